#pragma once

#include "Core/App/ScreenModel.h"
#include "Core/Playback/PlaybackControls.h"
#include "Core/Playback/PlayerManager.h"
#include "Core/Playback/SleepPrevention.h"
#include "Core/Playback/SubtitleRenderer.h"
#include "Core/Utilities/Clock.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class SubtitleFetcher;

// What both player screens are: a screen that owns one engine, the controls
// over it (PlaybackControls, hidden after the screen's own delay) and a
// subtitle renderer that follows the position; it shows the engine's error,
// keeps the system awake while it plays, and has the same way back and the
// same click on the video. Main thread only.
class PlayerScreenModel : public ScreenModel {
    Q_OBJECT
    Q_PROPERTY(PlayerManager* playerManager READ playerManager CONSTANT)
    Q_PROPERTY(PlaybackControls* controls READ controls CONSTANT)
    Q_PROPERTY(SubtitleRenderer* subtitleRenderer READ subtitleRenderer CONSTANT)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
public:
    static inline const QString kSleepReason = QStringLiteral("Video playback");

    ~PlayerScreenModel() override;

    PlayerManager* playerManager() const { return m_player; }
    PlaybackControls* controls() const { return m_controls; }
    SubtitleRenderer* subtitleRenderer() const { return m_subtitles; }
    bool hasError() const { return m_player->playerError().has_value(); }
    QString errorText() const { return m_player->playerError().value_or(QString()); }
    bool isPreventingSleep() const { return m_sleepToken.has_value(); }

    // A click on the video toggles the controls; without a player (the
    // screen has left) it does nothing.
    Q_INVOKABLE void tapVideo();
    // The back control.
    Q_INVOKABLE void goBack();

signals:
    void errorChanged();

protected:
    struct Parts {
        PlayerManager::EngineFactory engines;  // empty: the application's engine
        Clock* clock = nullptr;  // null: the system clock
        SubtitleFetcher* subtitleFetcher = nullptr;  // null: the shared fetcher
        SleepPrevention* sleepPrevention = nullptr;  // null: SleepPrevention::shared()
    };

    PlayerScreenModel(Parts parts, std::chrono::milliseconds autoHideDelay, QObject* parent);

    Clock* clock() const { return m_clock; }
    // One activity at a time: a token still held is ended first.
    void beginSleepPrevention();
    void endSleepPrevention();

private:
    Clock* m_clock;
    SleepPrevention* m_sleepPrevention;
    PlayerManager* m_player;
    PlaybackControls* m_controls;
    SubtitleRenderer* m_subtitles;
    std::optional<SleepPrevention::Token> m_sleepToken;
};
