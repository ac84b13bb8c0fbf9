#pragma once

#include "Core/App/WindowRules.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QQuickWindow;

// Puts the main window where it was at the last close, and remembers where
// it is when the application quits.
class WindowPlacementKeeper final : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacementKeeper(QQuickWindow* window, QObject* parent = nullptr);
    ~WindowPlacementKeeper() override;

    void save();

private:
    void track();

    QPointer<QQuickWindow> m_window;
    QRect m_normalGeometry;
    QString m_screen;
    WindowRules::StateTransit m_transit;
    bool m_saved = false;
};
