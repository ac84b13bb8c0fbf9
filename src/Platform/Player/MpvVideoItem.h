#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MpvCore;
class MpvEngine;

// Shows the frames of an MpvEngine in Qt Quick (OpenGL scene graph). Both
// player screens bind `engine` to their PlayerManager's `player`; with no
// engine the item is black.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(int framesRendered READ framesRendered NOTIFY framesRenderedChanged)
public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    QObject* engine() const;
    void setEngine(QObject* engine);
    // Video frames drawn so far (for diagnostics, tests and benchmarks).
    int framesRendered() const { return m_framesRendered; }

    Renderer* createRenderer() const override;

    // Read by the renderer during synchronisation, while the GUI thread waits.
    std::shared_ptr<MpvCore> core() const;

signals:
    void engineChanged();
    void framesRenderedChanged();

private slots:
    void onFrameRendered();

private:
    QPointer<MpvEngine> m_engine;
    int m_framesRendered = 0;
};
