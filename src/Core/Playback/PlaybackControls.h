#pragma once

#include "Core/Utilities/Clock.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class PlayerManager;
class WindowFullScreen;

// The controls both players share over their engine: the controls shown and
// their automatic hiding (the delay is the screen's), play and pause, skips
// by the shared step, scrubbing on the progress bar, the time, speed and icon
// texts, the playback keys and the window's full screen. The screens add
// their own rules around it. Main thread only.
class PlaybackControls : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showControls READ showControls NOTIFY showControlsChanged)
    Q_PROPERTY(bool isScrubbing READ isScrubbing NOTIFY scrubChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY progressChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY progressChanged)
    Q_PROPERTY(QString playPauseIcon READ playPauseIcon NOTIFY playingChanged)
    Q_PROPERTY(float currentSpeed READ currentSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedChanged)
    Q_PROPERTY(QStringList speedEntries READ speedEntries CONSTANT)
    // The entry of the current speed in speedEntries; -1 when it lacks it.
    Q_PROPERTY(int speedEntry READ speedEntry NOTIFY speedChanged)
    // The window the screen stands in (see WindowFullScreen).
    Q_PROPERTY(QObject* window READ window WRITE setWindow NOTIFY fullScreenChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString fullScreenIcon READ fullScreenIcon NOTIFY fullScreenChanged)
public:
    static constexpr double kSkipSeconds = 10;

    PlaybackControls(PlayerManager* player, Clock* clock, std::chrono::milliseconds hideDelay,
                     QObject* parent = nullptr);

    bool showControls() const { return m_showControls; }
    void setShowControls(bool shown);
    bool isScrubbing() const { return m_isScrubbing; }
    double scrubPosition() const { return m_scrubPosition; }
    // The scrub position while scrubbing, else the engine's.
    double shownPosition() const;
    double progressFraction() const;
    QString positionText() const { return formatTime(shownPosition()); }
    QString durationText() const;
    QString playPauseIcon() const;
    float currentSpeed() const { return m_currentSpeed; }
    QString speedText() const { return formatSpeed(m_currentSpeed); }
    int speedEntry() const { return int(speedOptions().indexOf(m_currentSpeed)); }
    QObject* window() const { return m_window; }
    void setWindow(QObject* window);
    bool isFullScreen() const;
    QString fullScreenIcon() const;

    // Shows the controls for another `hideDelay` (restarted by each use).
    Q_INVOKABLE void resetAutoHideTimer();
    void cancelAutoHide();
    Q_INVOKABLE void toggleControls();
    // Movement over the screen brings hidden controls back; over shown ones
    // it does not keep them up.
    Q_INVOKABLE void pointerMoved();
    // The pointer over the screen at `at` (the screen's coordinates). The
    // window repeats a resting pointer's place with each frame drawn: only a
    // new place is movement.
    Q_INVOKABLE void pointerMovedTo(QPointF at);
    // The control row's buttons; each restarts the hiding. Play while the
    // engine shows an error asks for the retry (retryRequested).
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void skipBackward();
    Q_INVOKABLE void skipForward();
    Q_INVOKABLE void toggleFullScreen();
    // A drag on the progress bar at `x` of a bar `width` wide (along the
    // reading direction), and its end: one seek, at the end.
    Q_INVOKABLE void scrub(double x, double width);
    Q_INVOKABLE void endScrub();
    void setSpeed(float speed);
    // The keys both players share; true when used: Space, Left, Right (they
    // show the controls), F, Escape while the window is in full screen (it
    // leaves it), and Return or Enter while the engine shows an error (the
    // error panel's default button: retryRequested).
    bool handleKey(int key);
    // Enters full screen; false when the window already was (or there is
    // none). Leaving gives back what the window showed before.
    bool enterFullScreen();
    void leaveFullScreen();

    void skip(double delta);

    static const QList<float>& speedOptions();
    // The speed menus' texts ("1.0x"), in the order of speedOptions().
    static QStringList speedEntries();
    // Where a skip by `delta` seconds from `position` lands: within 0 and the
    // duration.
    static double skipTarget(double position, double duration, double delta);
    // How much of the bar is filled at `position`, 0 to 1.
    static double fraction(double position, double duration);
    // "mm:ss" below an hour, "h:mm:ss" from one; "00:00" for a value that is
    // negative or not a number, "--:--" for one beyond any real length.
    static QString formatTime(double seconds);
    // "1.0x" for a whole speed, the shortest decimal form otherwise ("0.75x").
    static QString formatSpeed(float speed);

signals:
    void showControlsChanged();
    void scrubChanged();
    void progressChanged();
    void playingChanged();
    void speedChanged();
    void fullScreenChanged();
    // Return on the error panel: the screen replays.
    void retryRequested();

private:
    WindowFullScreen* fullScreenOwner() const;

    PlayerManager* m_player;
    Clock* m_clock;
    std::chrono::milliseconds m_hideDelay;
    ClockSingleShot m_hideControls{this};
    bool m_showControls = true;
    std::optional<QPointF> m_pointerAt;
    bool m_isScrubbing = false;
    double m_scrubPosition = 0;
    float m_currentSpeed = 1.0f;
    QPointer<QObject> m_window;
    QMetaObject::Connection m_windowWatch;
};
