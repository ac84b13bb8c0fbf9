/*
 * Runs update checks against the feed. start() arms a timer for background checks,
 * checkForUpdates() starts a user check, and both lead to beginCheck, which records the check time
 * in settings and sends one GET whose reply goes to onReplyFinished. Both the early failures and
 * the reply path end in finish(), which logs, clears m_checking and emits checkFinished.
 * m_checking gates canCheckForUpdates and keeps a background check from starting over a running
 * one. m_timer holds the single pending background timer.
 */
#include "Core/Updates/Updater.h"

#include "Core/Debug/DebugLog.h"
#include "Core/Networking/TlsTrust.h"
#include "Core/Persistence/UserDefaultsStorage.h"
#include "Core/Utilities/Clock.h"
#include "Core/Utilities/WebAddress.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

Updater::Updater(QString feedAddress, QString currentVersion, QString currentBuild, Clock* clock, QObject* parent)
    : SoftwareUpdater(parent)
    , m_feedAddress(std::move(feedAddress))
    , m_currentVersion(std::move(currentVersion))
    , m_currentBuild(std::move(currentBuild))
    , m_clock(clock ? clock : Clock::system())
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // Registered so that UpdateCheckResult can be carried by queued signal connections.
    qRegisterMetaType<UpdateCheckResult>();
}

Updater::~Updater()
{
    // A running reply is first disconnected from this object, so that its abort cannot call
    // onReplyFinished on an updater being destroyed; it is then deleted at once.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply.data();
    }
    delete m_timer.data();
}

void Updater::start()
{
    if (m_started)
        return;
    m_started = true;
    const auto wait = untilDue(UserDefaultsStorage::lastUpdateCheck(), m_clock->nowMs());
    // Example: a last check 23 hours ago gives a wait of 1 hour. A check 30 hours ago, or none at
    // all, gives 0, which is raised to kFirstBackgroundCheck so nothing is fetched in the first
    // minute.
    scheduleBackgroundCheck(std::max<std::chrono::milliseconds>(wait, kFirstBackgroundCheck));
    // m_started has just made checks possible; m_checking cannot be set yet, because no check runs
    // before start.
    emit canCheckForUpdatesChanged(canCheckForUpdates());
}

bool Updater::canCheckForUpdates() const
{
    return m_started && !m_checking;
}

void Updater::checkForUpdates()
{
    if (!canCheckForUpdates())
        return;
    // The user's check stands for the day's: the next background one is a
    // day later.
    scheduleBackgroundCheck(kBackgroundInterval);
    beginCheck(true);
}

void Updater::skipRelease(const UpdateFeedItem& release)
{
    if (release.version.isEmpty())
        return;
    dlog(LogCategory::app, QStringLiteral("Update skipped by the user: ") + release.version);
    UserDefaultsStorage::setSkippedUpdate({release.version, release.build});
}

std::chrono::milliseconds Updater::untilDue(std::optional<qint64> lastCheckMs, qint64 nowMs)
{
    if (!lastCheckMs || *lastCheckMs > nowMs)
        return std::chrono::milliseconds(0);
    const qint64 interval = std::chrono::duration_cast<std::chrono::milliseconds>(kBackgroundInterval).count();
    // Example: with a last check at 1,000 ms and now at 50,000,000 ms, the wait is 1,000 +
    // 86,400,000 - 50,000,000 = 36,401,000 ms. Once the interval has passed, the wait clamps to 0.
    return std::chrono::milliseconds(std::max<qint64>(0, *lastCheckMs + interval - nowMs));
}

void Updater::scheduleBackgroundCheck(std::chrono::milliseconds delay)
{
    // Only one background timer exists at a time: rescheduling deletes the old timer, which
    // cancels it, before starting the new one.
    delete m_timer.data();
    m_timer = m_clock->startTimer(delay, this);
    connect(m_timer, &ClockTimer::fired, this, [this] {
        // deleteLater is used because this runs inside the timer's own fired signal. m_timer is
        // cleared so that the rescheduling below finds nothing to delete.
        m_timer->deleteLater();
        m_timer = nullptr;
        // Another running copy may have checked meanwhile.
        const auto wait = untilDue(UserDefaultsStorage::lastUpdateCheck(), m_clock->nowMs());
        if (wait > std::chrono::milliseconds(0)) {
            scheduleBackgroundCheck(wait);
            return;
        }
        // Rescheduled before checking, so the daily cycle goes on even when this check is skipped
        // or fails.
        scheduleBackgroundCheck(kBackgroundInterval);
        // A check already under way (the user's) stands for this one.
        if (!m_checking)
            beginCheck(false);
    });
}

void Updater::setChecking(bool checking)
{
    // The signal fires only when the combined value changes, not on every assignment to
    // m_checking.
    const bool before = canCheckForUpdates();
    m_checking = checking;
    if (before != canCheckForUpdates())
        emit canCheckForUpdatesChanged(canCheckForUpdates());
}

void Updater::beginCheck(bool userInitiated)
{
    setChecking(true);
    // Recorded before the early failures below, so a missing or insecure feed address still counts
    // as a check and is not retried until the interval passes.
    UserDefaultsStorage::setLastUpdateCheck(m_clock->nowMs());
    const QUrl url = WebAddress::parse(m_feedAddress);
    if (m_feedAddress.isEmpty()) {
        finish(
            {UpdateCheckResult::Outcome::failed, userInitiated, {}, QStringLiteral("No update feed is configured.")});
        return;
    }
    if (!isAcceptableFeedUrl(url)) {
        finish({UpdateCheckResult::Outcome::failed,
                userInitiated,
                {},
                QStringLiteral("The update feed address is not a secure (https) address.")});
        return;
    }
    QNetworkRequest request(url);
    // Redirects are followed only when they do not step down from https to http. The final URL is
    // vetted again in onReplyFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(30'000);
    // Reset for each check; otherwise the flag left by an earlier oversized reply would mark this
    // one too large.
    m_tooLarge = false;
    const auto send = [this, request, userInitiated] {
        m_reply = m_network->get(request);
        QNetworkReply* reply = m_reply;
        connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
            // The reply is aborted at the first progress report past kMaxFeedBytes. The flag keeps
            // abort from being called twice and tells onReplyFinished why the reply ended.
            if (received > kMaxFeedBytes && !m_tooLarge) {
                m_tooLarge = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, userInitiated] { onReplyFinished(reply, userInitiated); });
    };
    // While TlsTrust requires waiting, sending is deferred until the whenTrusted future finishes;
    // m_checking stays true meanwhile.
    if (TlsTrust::mustWaitFor(url)) {
        // Sent once the extra roots are read, so that it carries them.
        auto* waiting = new QFutureWatcher<bool>(this);
        connect(waiting, &QFutureWatcherBase::finished, this, [waiting, send] {
            waiting->deleteLater();
            send();
        });
        waiting->setFuture(TlsTrust::whenTrusted());
        return;
    }
    send();
}

void Updater::onReplyFinished(QNetworkReply* reply, bool userInitiated)
{
    // deleteLater is used because this runs from the reply's own finished signal.
    reply->deleteLater();
    m_reply = nullptr;
    UpdateCheckResult result;
    result.userInitiated = userInitiated;

    // A redirect may not leave the secure addresses either.
    const QUrl finalUrl = reply->url();
    // Status 0 means there is no HTTP status, as on a connection failure; that case falls through
    // to the reply's error test.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested first because the abort also sets a reply error, which would otherwise hide the size
    // as the cause.
    if (m_tooLarge) {
        result.error = QStringLiteral("The update feed is too large.");
    } else if (status != 0 && (status < 200 || status > 299)) {
        result.error = QStringLiteral("The update feed could not be read (HTTP %1).").arg(status);
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = QStringLiteral("The update server could not be reached: %1").arg(reply->errorString());
    } else if (!isAcceptableFeedUrl(finalUrl)) {
        result.error = QStringLiteral("The update feed address is not a secure (https) address.");
    } else {
        const UpdateFeedParse parsed = parseUpdateFeed(reply->read(kMaxFeedBytes + 1));
        if (!parsed.item) {
            result.error = parsed.error;
        } else {
            result.item = *parsed.item;
            result.outcome = isNewerRelease(result.item, m_currentVersion, m_currentBuild)
                ? UpdateCheckResult::Outcome::updateAvailable
                : UpdateCheckResult::Outcome::upToDate;
            // A skipped release is news only to a user who asks.
            const auto skipped = UserDefaultsStorage::skippedUpdate();
            // Example: with 1.4.0 build 57 skipped, a feed naming 1.4.0 build 57 is not newer than
            // the skip, so a background check reports it as up to date. A feed naming 1.4.1 is
            // newer and is still reported.
            if (result.outcome == UpdateCheckResult::Outcome::updateAvailable && !userInitiated && skipped
                && !isNewerRelease(result.item, skipped->version, skipped->build)) {
                dlog(LogCategory::app, QStringLiteral("Update available, skipped by the user: ") + result.item.version);
                result.outcome = UpdateCheckResult::Outcome::upToDate;
            }
        }
    }
    finish(std::move(result));
}

void Updater::finish(UpdateCheckResult result)
{
    switch (result.outcome) {
    case UpdateCheckResult::Outcome::updateAvailable:
        dlog(LogCategory::app, QStringLiteral("Update available: ") + result.item.version);
        break;
    case UpdateCheckResult::Outcome::upToDate:
        break;
    case UpdateCheckResult::Outcome::failed:
        dlog(LogCategory::app, QStringLiteral("Update check failed: ") + result.error, LogLevel::warn);
        break;
    }
    // m_checking is cleared before the signal, so a handler may start another check at once.
    setChecking(false);
    emit checkFinished(result);
}
