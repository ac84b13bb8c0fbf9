/*
 * Waits for the window's first swapped frame, then grabs it after kSettleMs and saves it.
 * m_scheduled keeps later frames from starting more timers.
 */
#include "App/ScreenshotTaker.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

ScreenshotTaker::ScreenshotTaker(QQuickWindow* window, QString path, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_path(std::move(path))
{
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (m_scheduled)
            return;
        m_scheduled = true;
        // Let images and the first layout passes finish.
        QTimer::singleShot(kSettleMs, this, &ScreenshotTaker::take);
    });
}

void ScreenshotTaker::take()
{
    if (!m_window) {
        // A window that is already gone counts as a failed screenshot.
        QCoreApplication::exit(1);
        return;
    }
    const QImage image = m_window->grabWindow();
    // An empty grab is never saved.
    const bool saved = !image.isNull() && image.save(m_path);
    std::fprintf(stderr, "%s %s (%dx%d)\n", saved ? "screenshot saved:" : "screenshot failed:", qPrintable(m_path),
                 image.width(), image.height());
    QCoreApplication::exit(saved ? 0 : 1);
}
