// The programs the home page is measured beside: a bare Qt Quick Controls
// window (a button on a window of the application's size), and the same
// window in a program that, like a Qt player on mpv, links libmpv and makes
// its mpv core at start-up (built with PELIMORA_PEER_MPV). Each stays open
// for the given milliseconds after its first frame, then quits.
//
//   bench_bare_quick_window [ms]      bench_peer_quick_mpv [ms]
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <clocale>
#include <cstdlib>

#ifdef PELIMORA_PEER_MPV
#include <mpv/client.h>
#endif

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int stayMs = argc > 1 ? std::atoi(argv[1]) : 1500;
#ifdef PELIMORA_PEER_MPV
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "libmpv");
    mpv_set_option_string(mpv, "load-scripts", "no");
    mpv_initialize(mpv);
#endif
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1200; height: 810; visible: true; title: "bare"
    Button { anchors.centerIn: parent; text: "Play" }
}
)");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (first)
            QTimer::singleShot(stayMs, &app, &QCoreApplication::quit);
        first = false;
    });
    const int status = QGuiApplication::exec();
#ifdef PELIMORA_PEER_MPV
    mpv_terminate_destroy(mpv);
#endif
    return status;
}
