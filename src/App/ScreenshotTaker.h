#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QQuickWindow;

// Saves a picture of the window once it has been drawn and settled, then ends
// the application (exit code 0 when the file was written). For automated
// checks of the running program.
class ScreenshotTaker final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 1500;

    ScreenshotTaker(QQuickWindow* window, QString path, QObject* parent = nullptr);

private:
    void take();

    QPointer<QQuickWindow> m_window;
    QString m_path;
    bool m_scheduled = false;
};
