#include "PlayerMedia.h"
#include "StderrCapture.h"

#include "Core/Playback/SubtitleRenderer.h"
#include "Platform/Player/MpvVideoItem.h"
#include "support/CoroutineRunner.h"
#include "support/Fixtures.h"
#include "support/gui/PlaybackChecks.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace {

const char kScene[] = R"(
import QtQuick
import QtQuick.Window
import Pelimora.Platform
import Pelimora.Player

Window {
    width: 640; height: 400; visible: true; color: "black"
    property alias manager: manager
    property alias subtitles: subtitles
    property alias video: video
    property alias caption: caption

    PlayerManager { id: manager }
    SubtitleRenderer { id: subtitles }

    MpvVideoItem {
        id: video
        width: 640; height: 360
        engine: manager.player
    }
    Text {
        id: caption
        y: 360; width: 640; height: 40
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        text: subtitles.currentText
    }
}
)";

// Distinct colours in a region, counted coarsely.
int colourCount(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    return colours.size();
}

double brightness(const QImage& image, const QRect& area)
{
    double sum = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n)
            sum += qGray(image.pixel(x, y));
    return n ? sum / n : 0;
}

void saveArtifact(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(PELIMORA_TEST_ARTIFACTS);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

class MpvVideoItemTest : public PlayerMediaTest {
protected:
    void SetUp() override
    {
        PlayerMediaTest::SetUp();
        // No sound card here: the rest is the application's engine.
        PlayerManager::setDefaultEngineFactory([] {
            return std::make_unique<MpvEngine>(MpvEngineOptions{QStringLiteral("libmpv"), QStringLiteral("null")});
        });
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(kScene, QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/VideoScene.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component->create()));
        ASSERT_NE(window, nullptr) << component->errorString().toStdString();
        manager = window->property("manager").value<PlayerManager*>();
        subtitles = window->property("subtitles").value<SubtitleRenderer*>();
        video = window->property("video").value<MpvVideoItem*>();
        caption = window->property("caption").value<QQuickItem*>();
        ASSERT_TRUE(manager && subtitles && video && caption);
        // As the screens' models do.
        QObject::connect(manager, &PlayerManager::currentPositionChanged, subtitles,
                         [this] { subtitles->update(manager->currentPosition()); });
    }

    void TearDown() override
    {
        window.reset();
        PlayerManager::setDefaultEngineFactory(nullptr);
    }

    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<QQuickWindow> window;
    PlayerManager* manager = nullptr;
    SubtitleRenderer* subtitles = nullptr;
    MpvVideoItem* video = nullptr;
    QQuickItem* caption = nullptr;
};

TEST_F(MpvVideoItemTest, ShowsFramesOfTheStreamWithSubtitlesByPosition)
{
    server.addRoute([] {
        LocalContentService::Route r;
        r.path = QStringLiteral("/subs/sample.srt");
        r.body = testsupport::readFixture(QStringLiteral("subtitles/sample.srt"));
        return r;
    }());
    // Played at once, before the window has drawn anything: the engine holds
    // the file back until the item can show it.
    manager->play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    subtitles->load(url(QStringLiteral("/subs/sample.srt")), QStringLiteral("en"));

    ASSERT_TRUE(waitUntil([&] { return caption->property("text").toString() == QStringLiteral("First line"); }, 20s))
        << "position " << manager->currentPosition();
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > 5; }, 10s));
    const QImage shot = window->grabWindow();
    saveArtifact(shot, QStringLiteral("video-item.png"));
    const QRect videoArea(0, 0, 640, 360);
    EXPECT_GT(colourCount(shot, videoArea), 20) << "the video area is blank";
    // The test picture has its dark time-code box at the top left, above a
    // bright bar: an image drawn upside down has it at the bottom.
    EXPECT_LT(brightness(shot, QRect(4, 4, 90, 30)) + 30, brightness(shot, QRect(4, 326, 90, 30)));

    ASSERT_TRUE(waitUntil(
        [&] { return caption->property("text").toString() == QStringLiteral("Second bold line\nwith two lines"); },
        10s));
    ASSERT_TRUE(waitUntil([&] { return !manager->isPlaying(); }, 10s));
    EXPECT_GE(manager->currentPosition(), 2.5);
}

// Nothing of the media layer reaches the terminal while an engine starts
// (mpv loads no hardware interop: CUDA's loader says where it is missing),
// draws, loads and plays an item, and fails another.
TEST_F(MpvVideoItemTest, NothingOfTheMediaLayerReachesTheTerminal)
{
    LocalContentService::Route forbidden;
    forbidden.path = QStringLiteral("/denied/index.m3u8");
    forbidden.status = 403;
    ASSERT_TRUE(server.addRoute(forbidden));
    StderrCapture terminal;
    manager->cleanup();
    manager->setSpeed(3.0f);
    manager->play(url(QStringLiteral("/hls/index.m3u8")), 0, std::nullopt);
    ASSERT_NE(manager->player(), nullptr) << "a new engine started";
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > 5; }, 20s));
    ASSERT_TRUE(waitUntil([&] { return manager->hasEnded(); }, 20s));
    manager->play(url(QStringLiteral("/denied/index.m3u8")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return manager->playerError().has_value(); }, 20s));
    const QStringList lines = terminal.lines();
    EXPECT_TRUE(lines.filter(QStringLiteral("libcuda")).isEmpty()) << lines.join(u'\n').toStdString();
    // The program's own log lines are written there in tests; nothing else.
    QStringList media;
    for (const QString& line : lines)
        if (!line.contains(QLatin1String("[Pelimora][")))
            media << line;
    EXPECT_TRUE(media.isEmpty()) << media.join(u'\n').toStdString();
}

TEST_F(MpvVideoItemTest, ReleasingThePlayerLeavesABlackItem)
{
    manager->play(url(QStringLiteral("/clip.mp4")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > 5; }, 20s));
    ASSERT_GT(colourCount(window->grabWindow(), QRect(0, 0, 640, 360)), 20);

    manager->cleanup();
    EXPECT_EQ(video->engine(), nullptr);
    waitUntil([] { return false; }, 300ms);
    const QImage shot = window->grabWindow();
    saveArtifact(shot, QStringLiteral("video-item-released.png"));
    EXPECT_LE(colourCount(shot, QRect(0, 0, 640, 360)), 1);

    // The same item shows the next player.
    manager->play(url(QStringLiteral("/clip.mp4")), 0, std::nullopt);
    EXPECT_NE(video->engine(), nullptr);
    const int before = video->framesRendered();
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > before + 5; }, 20s));
    EXPECT_GT(colourCount(window->grabWindow(), QRect(0, 0, 640, 360)), 20);
}

// A renderer made ahead and freed again in one frame of the window's render
// thread leaves the core to the video item that draws it, whose picture
// then shows; one asked for an engine that goes at once changes nothing.
TEST_F(MpvVideoItemTest, ARendererPreparedAheadLeavesTheCoreToTheItem)
{
    auto* engine = qobject_cast<MpvEngine*>(manager->player());
    ASSERT_TRUE(engine);
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    MpvVideoItem::prepareRenderer(engine, window.get());
    {
        MpvEngine gone(MpvEngineOptions{QStringLiteral("libmpv"), QStringLiteral("null")});
        MpvVideoItem::prepareRenderer(&gone, window.get());
    }
    // The frames that ran the jobs.
    ASSERT_TRUE(waitUntil([&] { return swapped.count() >= 2; }, 10s));

    manager->play(url(QStringLiteral("/clip.mp4")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > 5; }, 20s));
    EXPECT_GT(colourCount(window->grabWindow(), QRect(0, 0, 640, 360)), 20);
}

}  // namespace

namespace {

// mpv draws straight into the window beneath the scene only where the
// window's framebuffer can hold the picture at the item's place; elsewhere
// into a framebuffer object of its own. Either way the picture shows.
TEST_F(MpvVideoItemTest, ChoosesTheWayToDrawByTheItemsPlaceAndShowsThePictureEither)
{
    struct Case {
        const char* name;
        QRectF geometry;
        qreal rotation;
        qreal opacity;
        bool direct;
    };
    const Case cases[] = {
        {"at the window's bottom-left corner", {0, 40, 640, 360}, 0, 1, true},
        {"the whole window", {0, 0, 640, 400}, 0, 1, true},
        {"above the window's bottom edge", {0, 0, 640, 360}, 0, 1, false},
        {"off the window's left edge", {40, 40, 600, 360}, 0, 1, false},
        {"upside down", {0, 40, 640, 360}, 180, 1, false},
        {"translucent", {0, 40, 640, 360}, 0, 0.5, false},
    };
    // Held on one picture: each window frame draws it again, either way.
    manager->play(url(QStringLiteral("/clip.mp4")), 0, std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return video->framesRendered() > 5; }, 20s));
    manager->pause();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        video->setPosition(c.geometry.topLeft());
        video->setSize(c.geometry.size());
        video->setRotation(c.rotation);
        video->setOpacity(c.opacity);
        ASSERT_TRUE(waitUntil([&] { return video->directRendering() == c.direct; }, 5s));
        // The window has drawn and shown the new place.
        waitUntil([] { return false; }, 300ms);
        const QImage shot = window->grabWindow();
        EXPECT_GT(colourCount(shot, c.geometry.toRect().adjusted(0, 0, -1, -1)), 20) << "the video area is blank";
        if (c.rotation == 0 && c.opacity == 1)
            guitest::expectFillsTheItem(shot, video, c.name);
        if (c.direct)
            guitest::expectFillsTheItem(guitest::onScreen(window.get()), video, "on screen");
    }
    saveArtifact(window->grabWindow(), QStringLiteral("video-item-translucent.png"));
}

}  // namespace
