#pragma once

#include "Core/Networking/NetworkTestSupport.h"

#include "Core/Localization/SystemLocale.h"
#include "Core/Models/ChannelBean.h"
#include "Core/Networking/AppInfo.h"
#include "Core/Persistence/PreferencesStore.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "support/ManualClock.h"
#include "support/Envelope.h"
#include "support/ServicePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace mainpage_test {

using testsupport::kChannelAll;
using testsupport::kChannelNext;
using testsupport::kPolicy;

using testsupport::envelope;

inline QJsonObject spot(const QString& channel, qint64 spotId, const QString& title)
{
    return QJsonObject{{"channelCode", channel}, {"spotId", spotId}, {"title", title}};
}

// A channel with `count` items numbered from `firstSpotId`, titled
// "<code> <n>".
inline QJsonObject channel(const QString& code, int count, qint64 firstSpotId = 1)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(spot(code, firstSpotId + i, code + QLatin1Char(' ') + QString::number(firstSpotId + i)));
    return QJsonObject{{"channelCode", code}, {"list", list}};
}

inline QStringList codesOf(const QList<ChannelBean>& channels)
{
    QStringList out;
    for (const auto& c : channels)
        out << c.channelCode.value_or(QStringLiteral("<absent>"));
    return out;
}

inline QStringList titlesOf(const QList<SpotBean>& items)
{
    QStringList out;
    for (const auto& s : items)
        out << s.title.value_or(QStringLiteral("<absent>"));
    return out;
}

// How the policy request is answered.
struct PolicyAnswer {
    int status = 200;
    int delayMs = 0;
    ContentService::Route::BrokenBody broken = ContentService::Route::BrokenBody::None;
};

// The content service with a fresh settings file, a fixed system region and
// a clock that moves only when told.
class MainPageServiceTest : public RegionServiceTest {
protected:
    // Answers the policy request with `data` in the envelope.
    void servePolicy(const QJsonObject& data, PolicyAnswer answer = {})
    {
        ContentService::Route route;
        route.path = kPolicy;
        route.status = answer.status;
        route.headers.emplaceBack(QByteArray("Content-Type"), "application/json");
        route.body = envelope(data);
        route.delayMs = answer.delayMs;
        route.brokenBody = answer.broken;
        ASSERT_TRUE(service.addRoute(route));
    }

    static void setWorldCupChannelEnabled(bool on)
    {
        PreferencesStore::standard()->setValue(UserDefaultsStorage::kChannelWorldCup, on);
    }

    ManualClock clock;
};

}  // namespace mainpage_test
