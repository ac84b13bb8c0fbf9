#pragma once

#include "Core/Networking/NetworkTestSupport.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "support/ManualClock.h"
#include "support/Envelope.h"
#include "support/ServicePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace search_test {

using testsupport::kSearch;
using testsupport::kSuggest;

using testsupport::envelope;

inline QByteArray suggestions(const QStringList& keywords)
{
    QJsonArray list;
    for (const QString& k : keywords)
        list.append(QJsonObject{{"keyword", k}});
    return envelope(QJsonObject{{"list", list}});
}

// The content service with fresh settings, a fixed region and a clock that
// moves only when told.
class SearchServiceTest : public RegionServiceTest {
protected:
    // Keywords of the requests sent to `path`, in order.
    QStringList sentKeywords(const QString& path) const
    {
        QStringList out;
        for (const auto& r : service.requestsTo(path))
            out << r.json().object().value("keyword").toString();
        return out;
    }

    // Waits until the client has logged the end of `count` requests to
    // `endpoint` in all.
    bool waitForExchanges(const QString& endpoint, int count = 1)
    {
        const QString needle = QStringLiteral("POST ") + endpoint.mid(1);
        return testsupport::waitUntil([&] {
            int n = 0;
            for (const QString& line : log.lines())
                n += line.contains(needle) ? 1 : 0;
            return n >= count;
        });
    }

    ManualClock clock;
};

}  // namespace search_test
