#pragma once

#include "Core/Updates/SoftwareUpdater.h"

#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class ClockTimer;
class QNetworkAccessManager;
class QNetworkReply;

// The application's own updater: reads one JSON feed (see UpdateFeed.h) and
// tells whether a newer release exists, with the address of its download
// page. It never downloads or runs anything. Lives on the main thread.
class Updater final : public SoftwareUpdater {
    Q_OBJECT
public:
    // The name the start-up line gives the update framework.
    static constexpr auto kName = "PelimoraUpdater";
    // A due background check waits this long after launch.
    static constexpr std::chrono::minutes kFirstBackgroundCheck{1};
    // Checks of either kind are this far apart at least, across launches.
    static constexpr std::chrono::hours kBackgroundInterval{24};
    static constexpr qint64 kMaxFeedBytes = 1 << 20;

    Updater(QString feedAddress, QString currentVersion, QString currentBuild, Clock* clock, QObject* parent = nullptr);
    ~Updater() override;

    // Makes the updater ready and schedules its background checks: one a day,
    // counted from the last check of either kind (kept in the settings, so
    // across launches and running copies); one that is due waits
    // kFirstBackgroundCheck after launch. A background check reports only a
    // newer release that the user did not skip; failures and "up to date"
    // stay quiet.
    void start();
    bool isStarted() const { return m_started; }

    bool canCheckForUpdates() const override;
    void checkForUpdates() override;
    void skipRelease(const UpdateFeedItem& release) override;

    const QString& feedAddress() const { return m_feedAddress; }

    // How long until a background check is due after one at `lastCheckMs`
    // (none: due now). A last check in the future (the clock was set back)
    // makes it due.
    static std::chrono::milliseconds untilDue(std::optional<qint64> lastCheckMs, qint64 nowMs);

private:
    void scheduleBackgroundCheck(std::chrono::milliseconds delay);
    void beginCheck(bool userInitiated);
    void onReplyFinished(QNetworkReply* reply, bool userInitiated);
    void finish(UpdateCheckResult result);
    void setChecking(bool checking);

    QString m_feedAddress;
    QString m_currentVersion;
    QString m_currentBuild;
    Clock* m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    QPointer<ClockTimer> m_timer;
    bool m_started = false;
    bool m_checking = false;
    bool m_tooLarge = false;
};
