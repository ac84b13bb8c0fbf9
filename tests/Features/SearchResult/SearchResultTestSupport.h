/*
 * Shared helpers for search-result tests. They build hits and enveloped page bodies, and provide a
 * fixture that narrows the region service's one-shot serving and request log to the search path.
 * webHit makes a type 1 item with its own address and title. zelturoHit makes a type 3 item with a
 * source set, which the view model drops from results.
 */
#pragma once

#include "Core/Networking/NetworkTestSupport.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/AppInfo.h"
#include "support/Envelope.h"
#include "support/ServicePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace result_test {

using testsupport::kSearch;

using testsupport::envelope;

inline QJsonObject webHit(const QString& id)
{
    return QJsonObject{{"id", id}, {"webUrl", "https://example.com/" + id}, {"title", "Title " + id}, {"type", 1}};
}

inline QJsonObject zelturoHit(const QString& id)
{
    return QJsonObject{
        {"id", id}, {"webUrl", "https://zelturo.example/" + id}, {"title", id}, {"type", 3}, {"source", "zelturo"}};
}

// totalPage and querySafeHit are inserted only when given, defaulting to 5 and 0; std::nullopt
// produces a page without that key.
inline QByteArray page(const QJsonArray& list, std::optional<int> totalPage = 5, std::optional<int> safeHit = 0)
{
    QJsonObject data{{"list", list}};
    if (totalPage)
        data.insert("totalPage", *totalPage);
    if (safeHit)
        data.insert("querySafeHit", *safeHit);
    return envelope(data);
}

class SearchResultServiceTest : public RegionServiceTest {
protected:
    // Serves `body` for the next search request only.
    void serveOnce(const QByteArray& body, int delayMs = 0, int status = 200)
    {
        RegionServiceTest::serveOnce(QString::fromLatin1(kSearch), body, delayMs, status);
    }

    QJsonObject lastBody() const
    {
        const auto requests = service.requestsTo(kSearch);
        // With no search request yet this is an empty object, so value() lookups return undefined
        // values instead of failing.
        return requests.isEmpty() ? QJsonObject{} : requests.last().json().object();
    }
};

}  // namespace result_test
