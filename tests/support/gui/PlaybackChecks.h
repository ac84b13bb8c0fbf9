#pragma once

// What both players' window suites check of playback with the real mpv.

#include "Core/Playback/PlayerManager.h"
#include "support/CoroutineRunner.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace guitest {

// Video frames the video item under `item` has drawn.
inline int framesRendered(QQuickItem* item)
{
    if (!item)
        return 0;
    if (item->objectName() == QLatin1String("video"))
        return item->property("framesRendered").toInt();
    for (QQuickItem* child : item->childItems())
        if (const int frames = framesRendered(child))
            return frames;
    return 0;
}

// Seeks to the item's last second and waits until mpv holds it paused at
// its end.
inline bool playToTheEnd(PlayerManager* player)
{
    const double length = player->duration();
    player->seek(length - 1);
    return testsupport::waitUntil([&] { return !player->isPlaying() && player->currentPosition() > length - 1.5; },
                                  std::chrono::seconds(20));
}

// After `press` (the user's keys), playback goes on: the position gets to
// where `reached` holds, the player says it plays, and new frames are drawn.
inline void expectPlaysOn(PlayerManager* player, QQuickItem* screen, const std::function<void()>& press,
                          const std::function<bool(double)>& reached, const char* where)
{
    press();
    const int frames = framesRendered(screen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return reached(player->currentPosition()); }, std::chrono::seconds(10)))
        << where << ": " << player->currentPosition();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(testsupport::waitUntil([&] { return framesRendered(screen) > frames + 3; }, std::chrono::seconds(10)));
}

}  // namespace guitest
