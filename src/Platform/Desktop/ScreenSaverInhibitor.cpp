/*
 * Keeps the desktop awake by calling the session bus's screen-saver Inhibit and UnInhibit methods
 * without waiting for their answers. begin hands out a token at once and marks it waiting. When
 * the answer comes, the granted cookie is stored under that token, or released straight away if
 * end came first. end either drops a waiting token, leaving the release to the answer handler, or
 * releases the stored cookie.
 */
#include "Platform/Desktop/ScreenSaverInhibitor.h"

#include "Core/Debug/DebugLog.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent)
    : ScreenSaverInhibitor(QDBusConnection::sessionBus(), parent)
{ }

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{ }

// The service lifts the inhibits of a client that leaves the bus.
ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

SleepPrevention::Token ScreenSaverInhibitor::begin(const QString& reason)
{
    // Tokens are issued even when nothing is sent, so callers can always pair begin with end. end
    // on such a token finds it in neither set and does nothing.
    const Token token = m_next++;
    if (!m_bus.isConnected())
        return token;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    const QString app = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Pelimora")
                                                                      : QCoreApplication::applicationName();
    call << app << reason;
    // Marked before the call goes out, so an end that comes before the answer can be told apart.
    m_waiting.insert(token);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, token](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // False when end already removed the token while the call was pending.
        const bool stillWanted = m_waiting.remove(token);
        // On an error the token is already out of the waiting set, so it never counts as active
        // and a later end does nothing.
        if (reply.isError()) {
            dlog(LogCategory::player, QStringLiteral("screen saver inhibit unavailable: ") + reply.error().name(),
                 LogLevel::warn);
            return;
        }
        if (stillWanted)
            m_cookies.insert(token, reply.value());
        else
            unInhibit(reply.value());  // ended before the answer came
    });
    return token;
}

void ScreenSaverInhibitor::end(Token token)
{
    if (m_waiting.remove(token))
        return;  // the answer handler lets go of it
    if (auto it = m_cookies.find(token); it != m_cookies.end()) {
        const uint cookie = it.value();
        m_cookies.erase(it);
        unInhibit(cookie);
    }
}

void ScreenSaverInhibitor::unInhibit(uint cookie)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << cookie;
    // The answer is not awaited, so a failed release is not reported.
    m_bus.asyncCall(call);
}
