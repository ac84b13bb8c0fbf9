#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MpvCore;
class MpvEngine;
class MpvRenderer;

// Shows the frames of an MpvEngine in Qt Quick (OpenGL scene graph). Both
// player screens bind `engine` to their PlayerManager's `player`; with no
// engine the item is black.
//
// Two ways to draw, chosen per frame in usesDirectPath():
//  - direct: mpv draws straight into the window's framebuffer before the
//    scene is drawn, and the scene is drawn over it; one full-window pass a
//    frame. Whatever lies behind the item must then leave its rectangle
//    clear (bind an opaque background's visibility to !directRendering).
//  - framebuffer object: mpv draws into a texture the scene graph shows like
//    any item; used wherever the window's framebuffer cannot hold the video
//    at the item's place (moved off the window's bottom-left corner, scaled,
//    rotated, clipped, translucent).
class MpvVideoItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(int framesRendered READ framesRendered NOTIFY framesRenderedChanged)
    Q_PROPERTY(bool directRendering READ directRendering NOTIFY directRenderingChanged)
public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    QObject* engine() const;
    void setEngine(QObject* engine);
    // Video frames drawn so far (for diagnostics, tests and benchmarks).
    int framesRendered() const { return m_framesRendered; }
    // Whether mpv draws straight into the window beneath the scene.
    bool directRendering() const { return m_direct; }

    // Makes a render context for `engine` on `window`'s render thread, draws
    // once into the window's framebuffer before the scene covers it, and
    // frees it again: the graphics driver compiles mpv's shaders then (with
    // a software rasteriser a few hundred milliseconds) instead of in a
    // player's first frame, and keeps them in its shader cache. The engine
    // loads nothing for it; a video item that draws it later makes its own
    // context.
    static void prepareRenderer(MpvEngine* engine, QQuickWindow* window);

signals:
    void engineChanged();
    void framesRenderedChanged();
    void directRenderingChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void releaseResources() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool usesDirectPath() const;
    void choosePath();
    // Render thread, while the GUI thread waits.
    void synchronize();
    void cleanup();
    void onFrameWanted();
    void onFrameRendered();

    QPointer<MpvEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    int m_framesRendered = 0;
    bool m_direct = false;
    // Lives on the render thread.
    MpvRenderer* m_renderer = nullptr;
};
