// Ends the application while the shared network managers still have
// requests under way, one of them a POST whose connection closed without an
// answer (its resend waits for the application's thread), then prints the
// threads left in the process: "left: none" when only this one is.
//
//   pelimora_network_at_exit   exit status 0 once it has printed the list
#include "ContentService/LocalContentService.h"
#include "Core/Analytics/Analytics.h"
#include "Core/Networking/APIClient.h"
#include "support/CoroutineRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

struct Nothing {
    static Nothing decode(jsonc::Value, const std::string&) { return {}; }
};

QCoro::Task<> post(QString endpoint, bool* answered)
{
    try {
        co_await APIClient::shared().request<Nothing>(std::move(endpoint), jsonc::Json::object(), {}, false);
        *answered = true;
    } catch (const std::exception&) {
        // Given up or failed: only an answer counts here.
    }
}

// The names of this process's threads but the calling one.
QStringList otherThreads()
{
    QStringList names;
    const QString self = QString::number(gettid());
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        names << (comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    {
        QCoreApplication app(argc, argv);
        LocalContentService service;
        if (!service.start(0))
            return 2;
        using Route = LocalContentService::Route;
        service.addRoute(Route{.method = QStringLiteral("POST"),
                               .path = QStringLiteral("/answered"),
                               .headers = {{"Content-Type", "application/json"}},
                               .body = "{}"});
        service.addRoute(Route{.method = QStringLiteral("POST"),
                               .path = QStringLiteral("/closed"),
                               .brokenBody = Route::BrokenBody::CloseWithoutReply});
        service.addRoute(Route{.method = QStringLiteral("POST"),
                               .path = QStringLiteral("/mp/collect"),
                               .brokenBody = Route::BrokenBody::NeverAnswer});
        qputenv("PELIMORA_API_BASE", service.baseUrl().toString().toUtf8());
        qputenv("PELIMORA_GA4_ENDPOINT", service.baseUrl().toString().toUtf8());
        qputenv("PELIMORA_GA4_MEASUREMENT_ID", "G-EXIT");
        qputenv("PELIMORA_GA4_API_SECRET", "exit-secret");

        // The network works up to the end.
        bool answered = false;
        QCoro::Task<> first = post(QStringLiteral("answered"), &answered);
        if (!testsupport::waitUntil([&] { return answered; }))
            return 3;

        bool never = false;
        QCoro::Task<> closed = post(QStringLiteral("closed"), &never);
        Analytics::log(QStringLiteral("exit_probe"));
        if (!testsupport::waitUntil([&] {
                return !service.requestsTo(QStringLiteral("/closed")).isEmpty()
                    && !service.requestsTo(QStringLiteral("/mp/collect")).isEmpty();
            }))
            return 4;
        // From here on the application's thread takes no more events, as when
        // it has left its event loop.
    }
    // A thread that has ended still shows for a moment while the system takes
    // it down; one left running never goes.
    const auto since = std::chrono::steady_clock::now();
    QStringList left = otherThreads();
    while (!left.isEmpty() && std::chrono::steady_clock::now() - since < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = otherThreads();
    }
    std::printf("left: %s\n", left.isEmpty() ? "none" : qPrintable(left.join(QStringLiteral(", "))));
    return 0;
}
