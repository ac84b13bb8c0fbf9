#pragma once

// What both players' window suites check of playback with the real mpv.

#include "Core/Playback/PlaybackControls.h"
#include "Core/Playback/PlayerManager.h"
#include "support/CoroutineRunner.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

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

// The test video (ffmpeg's testsrc2, 16:9) as the window shows it in
// `video`'s rectangle: scaled to fit, centred, upright, its six colour bars
// reaching the picture's edges, black beyond them. `shot` is the window's
// picture in device pixels.
inline void expectFillsTheItem(const QImage& shot, QQuickItem* video, const char* where)
{
    SCOPED_TRACE(where);
    const qreal ratio = shot.devicePixelRatio();
    const QRectF item = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
    const qreal scale = std::min(item.width() / 16, item.height() / 9);
    QRectF picture(0, 0, 16 * scale, 9 * scale);
    picture.moveCenter(item.center());
    const auto at = [&](qreal x, qreal y) {
        return shot.pixelColor(int((picture.left() + x * picture.width()) * ratio),
                               int((picture.top() + y * picture.height()) * ratio));
    };
    // Dimmed under the controls, a bar keeps its hue.
    const auto isHue = [](const QColor& c, int hue) {
        const int off = std::abs(c.hsvHue() - hue);
        return c.hsvSaturationF() > 0.5 && c.valueF() > 0.2 && std::min(off, 360 - off) < 25;
    };
    // Most points along a line just inside an edge show the bar there. The
    // pattern's diagonal band moves across the picture and can cover one
    // bar's stretch of the top or bottom edge whole, never two bars apart.
    struct Line {
        QPointF from, to;
        int hue;
    };
    struct Edge {
        std::vector<Line> lines;  // one showing its bar is enough
        const char* what;
    };
    const Edge edges[] = {
        {{{{0.02, 0.25}, {0.02, 0.97}, 0}}, "left edge, red bar"},
        {{{{0.98, 0.03}, {0.98, 0.97}, 180}}, "right edge, cyan bar"},
        {{{{0.36, 0.02}, {0.48, 0.02}, 60}, {{0.86, 0.02}, {0.96, 0.02}, 180}}, "top edge, yellow or cyan bar"},
        {{{{0.36, 0.98}, {0.48, 0.98}, 60}, {{0.02, 0.98}, {0.14, 0.98}, 0}}, "bottom edge, yellow or red bar"},
    };
    constexpr int kSteps = 12;
    for (const Edge& e : edges) {
        int best = 0;
        for (const Line& line : e.lines) {
            int hits = 0;
            for (int i = 0; i <= kSteps; ++i) {
                const QPointF p = line.from + (line.to - line.from) * i / kSteps;
                hits += isHue(at(p.x(), p.y()), line.hue) ? 1 : 0;
            }
            best = std::max(best, hits);
        }
        EXPECT_GT(best * 2, kSteps + 1) << e.what << ": " << best << " of " << kSteps + 1 << " points";
    }
    // Upright: the time code's dark box is at the top left (its size is
    // fixed in the video's pixels: a few points at its corner).
    float darkest = 1;
    for (const qreal x : {0.01, 0.02, 0.03})
        for (const qreal y : {0.04, 0.07, 0.1})
            darkest = std::min(darkest, at(x, y).valueF());
    EXPECT_LT(darkest, 0.35) << "no time code box at the top left";
    // The rest of the item is mpv's black, not what lies behind the item.
    const QSizeF spare = (item.size() - picture.size()) / 4;
    if (spare.width() >= 2 || spare.height() >= 2) {
        const QPointF corner = item.topLeft() + QPointF(std::max(spare.width(), 1.0), std::max(spare.height(), 1.0));
        const QColor c = shot.pixelColor(int(corner.x() * ratio), int(corner.y() * ratio));
        EXPECT_LT(c.valueF(), 0.1) << "beside the picture: " << c.name().toStdString();
    }
}

// The picture the display server holds for the window: what is on screen.
inline QImage onScreen(QQuickWindow* window)
{
    QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    shot.setDevicePixelRatio(window->effectiveDevicePixelRatio());
    return shot;
}

// Makes `window` wider in its proportions, as far as the screen the test has
// allows (xvfb-run's own is 1280x1024), its chrome above the content kept;
// returns the new width.
inline int widenWithinTheScreen(QQuickWindow* window)
{
    const QSize room = window->screen()->availableGeometry().size();
    const int chrome = window->height() - qRound(window->width() * 0.675);
    const int wider = std::min({1500, room.width(), int(std::floor((room.height() - chrome) / 0.675))});
    window->resize(wider, chrome + int(std::floor(wider * 0.675)));
    return wider;
}

// mpv draws straight into the window, and the picture of the video item in
// `screen` fills it across the window's width, in the window's picture and
// on screen, once the controls are off its edges and a few new frames have
// been drawn.
inline void expectDrawnStraightAcrossTheWindow(QQuickWindow* window, QQuickItem* screen, QQuickItem* video,
                                               PlaybackControls* controls, const char* where)
{
    SCOPED_TRACE(where);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return video->property("directRendering").toBool() && qRound(video->width()) == window->width();
    })) << "mpv draws into a framebuffer object of its own, or the video is "
        << video->width() << " of " << window->width();
    controls->setShowControls(false);
    const int frames = framesRendered(screen);
    ASSERT_TRUE(testsupport::waitUntil([&] { return framesRendered(screen) > frames + 2; }, std::chrono::seconds(10)));
    expectFillsTheItem(window->grabWindow(), video, "the window's picture");
    expectFillsTheItem(onScreen(window), video, "on screen");
}

// The players' top bar over the test video, which is wider than the window
// and so leaves a black border above it that the bar straddles: the title
// lies beside the back button, on its reading side, inside the window and
// drawn within its box; the back button's circle reads as one circle (its
// fill where the picture begins is that over the border), and the shade
// beneath the bar's lower edge keeps the picture as dark as at the window's
// top, so the texts there stay legible. `shot` is the window's picture in
// device pixels.
inline void expectTopBarReadsOverThePicture(const QImage& shot, QQuickItem* video, QQuickItem* topBar)
{
    const qreal ratio = shot.devicePixelRatio();
    const auto inScene
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const std::function<QQuickItem*(QQuickItem*, const char*)> find = [&](QQuickItem* root, const char* name) {
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* titleText = find(topBar, "titleText");
    QQuickItem* backButton = find(topBar, "backButton");
    ASSERT_TRUE(titleText && backButton);
    const QRectF title = inScene(titleText);
    const QRectF back = inScene(backButton);
    const bool rightToLeft = back.center().x() > topBar->mapToScene(topBar->boundingRect().center()).x();
    EXPECT_GT(title.width(), 0) << "no room for the title";
    EXPECT_LE(titleText->property("contentWidth").toReal(), titleText->width() + 0.5) << "drawn past its box";
    EXPECT_GE(title.left(), 0) << "the title leaves the window";
    EXPECT_LE(title.right(), shot.width() / ratio) << "the title leaves the window";
    if (rightToLeft)
        EXPECT_LE(title.right(), back.left()) << "the title reaches the back button, at " << back.left();
    else
        EXPECT_GE(title.left(), back.right()) << "the title reaches the back button, at " << back.right();
    EXPECT_TRUE(title.center().y() > back.top() && title.center().y() < back.bottom()) << "beside it, not under";
    const QRectF item = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
    const qreal scale = std::min(item.width() / 16, item.height() / 9);
    QRectF picture(0, 0, 16 * scale, 9 * scale);
    picture.moveCenter(item.center());
    const QRectF bar = topBar->mapRectToScene(QRectF(0, 0, topBar->width(), topBar->height()));
    ASSERT_LT(bar.top(), picture.top()) << "the bar starts above the picture";
    ASSERT_GT(bar.bottom(), picture.top()) << "and reaches into it";
    const auto at = [&](qreal x, qreal y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };

    // Left of the chevron, where the circle reaches into the picture.
    if (back.bottom() > picture.top() + 4) {
        const qreal x = back.left() + back.width() * 0.3;
        const QColor overBorder = at(x, std::max(back.top() + 3, item.top() + 1));
        const QColor overPicture = at(x, std::min(back.bottom() - 3, picture.top() + 6));
        const int apart = std::max({std::abs(overBorder.red() - overPicture.red()),
                                    std::abs(overBorder.green() - overPicture.green()),
                                    std::abs(overBorder.blue() - overPicture.blue())});
        EXPECT_LE(apart, 32) << "the circle over the border " << overBorder.name().toStdString()
                             << ", over the picture " << overPicture.name().toStdString();
    }

    // The cyan bar at the picture's right edge, just under the bar's lower
    // edge and at the picture's middle (no shade there).
    const qreal right = picture.left() + picture.width() * 0.97;
    const QColor underBar = at(right, std::max(bar.bottom() + 1, picture.top() + 2));
    const QColor middle = at(right, picture.center().y());
    ASSERT_GT(middle.valueF(), 0.6) << "the cyan bar: " << middle.name().toStdString();
    EXPECT_LT(underBar.valueF() / middle.valueF(), 0.4)
        << "under the bar " << underBar.name().toStdString() << ", unshaded " << middle.name().toStdString();
}

}  // namespace guitest
