#pragma once

#include "ContentService/LocalContentService.h"
#include "Core/Localization/SystemLocale.h"
#include "Core/Networking/APIClient.h"
#include "Core/Networking/AppInfo.h"

#include "support/CoroutineRunner.h"
#include "support/LogCapture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>

// A local content service standing in for the maker's site, with the API
// base pointed at it.
class ContentServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start(0));
        qputenv("PELIMORA_API_BASE", service.baseUrl().toString().toUtf8());
        APIClient::shared().setTimeouts(std::chrono::seconds(30), std::chrono::seconds(60));
        APIClient::shared().setMaxBodyBytes(APIClient::kDefaultMaxBodyBytes);
    }
    void TearDown() override { qunsetenv("PELIMORA_API_BASE"); }

    QString apiBaseWithoutSlash() const
    {
        QString s = service.baseUrl().toString();
        s.chop(1);
        return s;
    }

    // The connection that carried the newest request to `path` (0: none).
    quint64 connectionOfLast(const QString& path) const
    {
        const auto sent = service.requestsTo(path);
        return sent.isEmpty() ? 0 : sent.last().connectionId;
    }
    // Waits until `connection` is closed. The client closes a connection
    // whose answer is still due only when it gives the request up.
    bool waitUntilClosed(quint64 connection)
    {
        return connection != 0 && testsupport::waitUntil([&] { return !service.isConnectionOpen(connection); });
    }

    // Runs `task`, expecting it to throw E; gives the exception.
    template <typename E, typename T>
    E expectThrows(QCoro::Task<T> task)
    {
        try {
            testsupport::runTask(std::move(task));
        } catch (const E& e) {
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "threw another error: " << e.what();
            throw;
        }
        ADD_FAILURE() << "did not throw";
        throw std::runtime_error("did not throw");
    }

    // Serves `body` as JSON for the next POST to `path` only, after `delayMs`.
    void serveOnce(const QString& path, const QByteArray& body, int delayMs = 0, int status = 200)
    {
        ContentService::Route route;
        route.method = QStringLiteral("POST");
        route.path = path;
        route.status = status;
        route.body = body;
        route.delayMs = delayMs;
        route.times = 1;
        route.headers = {{"Content-Type", "application/json"}};
        ASSERT_TRUE(service.addRoute(route));
    }

    testsupport::TempSettings settings;
    testsupport::LogCapture log;
    LocalContentService service;
};

// The same with a fixed system region (France), so the region and time zone
// the requests carry are known.
class RegionServiceTest : public ContentServiceTest {
protected:
    void SetUp() override
    {
        ContentServiceTest::SetUp();
        SystemLocale::setRegionCodeForTesting(QStringLiteral("FR"));
        AppInfo::resetCachedZoneForTesting();
    }
    void TearDown() override
    {
        SystemLocale::setRegionCodeForTesting(std::nullopt);
        AppInfo::resetCachedZoneForTesting();
        ContentServiceTest::TearDown();
    }
};
