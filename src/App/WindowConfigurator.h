#pragma once

#include "Core/App/WindowRules.h"

#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickWindow;

// An invisible helper in the root view that gives the hosting window its
// proportions: once the window is found, the content ratio 1 : 0.675 (outside
// full screen), the minimum size 960 x 648 and the height correction; after
// that the ratio is kept while the user resizes. The content is the window
// without its menu bar (`chromeHeight`). Full screen, maximised state and the
// way back from them are the desktop's: the sizes of those moments are left
// as they come.
class WindowConfigurator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool configured READ isConfigured NOTIFY configuredChanged)
    Q_PROPERTY(int attempts READ attempts NOTIFY configuredChanged)
    // Height of what the window shows besides the content (its menu bar).
    Q_PROPERTY(qreal chromeHeight READ chromeHeight WRITE setChromeHeight NOTIFY chromeHeightChanged)
public:
    explicit WindowConfigurator(QQuickItem* parent = nullptr);

    bool isConfigured() const { return m_configured; }
    int attempts() const { return m_attempts; }
    qreal chromeHeight() const { return m_chromeHeight; }
    void setChromeHeight(qreal height);

signals:
    void configuredChanged();
    void chromeHeightChanged();

protected:
    void componentComplete() override;

private:
    void applyWhenReady();
    void configure(QQuickWindow* window);
    // A later update: re-applies the ratio outside full screen.
    void update();
    void stateChanged();
    void enforceAspect();
    WindowRules::WindowState stateOf(QQuickWindow* window) const;
    static bool isFullScreen(QQuickWindow* window);
    static QSizeF availableSize(QQuickWindow* window);
    // Gives the window `size`, moved where its frame would run past the
    // screen's available area.
    void resizeInside(QSize size);
    static bool isSizedByTheSystem(QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
    std::optional<QSizeF> m_aspectRatio;
    // Sizes the window passes through on its way into and out of full
    // screen or maximised state are not the user's: no rule acts on them.
    WindowRules::StateTransit m_transit;
    WindowRules::SizeRequest m_request;
    QSize m_lastSize;
    bool m_configured = false;
    bool m_enforcePending = false;
    int m_attempts = 0;
    qreal m_chromeHeight = 0;
};
