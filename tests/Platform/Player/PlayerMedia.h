#pragma once

#include "ContentService/LocalContentService.h"
#include "Core/Playback/PlayerManager.h"
#include "Platform/Player/MpvEngine.h"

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

    QString url(const QString& path) const { return server.url(path).toString(); }

    static PlayerManager::EngineFactory headlessEngines()
    {
        return [] {
            return std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("null"), QStringLiteral("null")});
        };
    }

    LocalContentService server;
};
