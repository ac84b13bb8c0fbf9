/*
 * A gtest fixture base that serves the generated player media directory over a local HTTP service
 * and builds URLs into it. Derived suites must call this SetUp before adding their own routes or
 * requesting URLs, since the service is only started there.
 */
#pragma once

#include "ContentService/LocalContentService.h"
#include "Core/Playback/PlayerManager.h"
#include "Platform/Player/MpvEngine.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The generated test media, served over loopback HTTP.
class PlayerMediaTest : public ::testing::Test {
protected:
    static QString mediaDir() { return QStringLiteral(PELIMORA_PLAYER_TEST_MEDIA); }

    void SetUp() override
    {
        server.setRoot(mediaDir());
        ASSERT_TRUE(server.start(0));
    }

    // Maps a server path to a full URL string, so only valid after SetUp has started the service.
    QString url(const QString& path) const { return server.url(path).toString(); }

    // /cut.mp4: the clip's answer head, then the connection closes.
    void serveCutClip()
    {
        QFile clip(mediaDir() + QStringLiteral("/clip.mp4"));
        ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
        LocalContentService::Route cut;
        cut.path = QStringLiteral("/cut.mp4");
        cut.headers = {{"Content-Type", "video/mp4"}};
        cut.body = clip.readAll();
        cut.brokenBody = LocalContentService::Route::BrokenBody::TruncateAfterHeaders;
        ASSERT_TRUE(server.addRoute(cut));
    }

    static PlayerManager::EngineFactory headlessEngines()
    {
        // Each call of the returned factory builds a fresh engine, so every engine the manager
        // creates is new.
        return [] {
            return std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        };
    }

    LocalContentService server;
};
