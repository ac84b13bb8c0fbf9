#include "Platform/Player/MpvVideoItem.h"

#include "Platform/Player/MpvCore.h"
#include "Platform/Player/MpvEngine.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>

#include <mpv/render_gl.h>

#include <cmath>

namespace {

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// A render context drawing with the current OpenGL context; null when mpv
// cannot make one.
mpv_render_context* makeRenderContext(mpv_handle* handle)
{
    mpv_opengl_init_params gl{procAddress, nullptr};
    const char* api = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(api)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context* context = nullptr;
    if (mpv_render_context_create(&context, handle, params) < 0)
        return nullptr;
    return context;
}

void renderInto(mpv_render_context* context, int fbo, const QSize& area, bool flip)
{
    mpv_opengl_fbo target{fbo, area.width(), area.height(), 0};
    int flipY = flip ? 1 : 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(context, params);
}

}  // namespace

// Holds the mpv render context; lives on the render thread, where it draws
// in one of two places each frame:
//  - beneath the scene: into the framebuffer the window's render pass
//    targets, right after the pass has cleared it (beforeRenderPassRecording);
//  - into its own framebuffer object, which the item's texture node shows,
//    before the scene is drawn (beforeRendering).
// What it draws and where is copied from the item while the GUI thread waits.
class MpvRenderer : public QObject {
    Q_OBJECT
public:
    explicit MpvRenderer(QQuickWindow* window)
        : m_window(window)
    {
        connect(window, &QQuickWindow::beforeRendering, this, &MpvRenderer::renderToTexture, Qt::DirectConnection);
        connect(window, &QQuickWindow::beforeRenderPassRecording, this, &MpvRenderer::renderBeneath,
                Qt::DirectConnection);
    }

    ~MpvRenderer() override
    {
        // With the window's context current, before the core can go.
        freeContext();
        delete m_fbo;
    }

    // Copied during synchronisation.
    std::shared_ptr<MpvCore> wanted;
    bool active = false;
    bool direct = false;
    QSize size;

    // During synchronisation, for the texture node.
    QOpenGLFramebufferObject* framebuffer(const QSize& size)
    {
        if (m_fbo && m_fbo->size() != size) {
            delete m_fbo;
            m_fbo = nullptr;
        }
        if (!m_fbo)
            m_fbo = new QOpenGLFramebufferObject(size);
        return m_fbo;
    }

signals:
    // From mpv's threads.
    void frameWanted();
    // A new video frame was drawn.
    void frameRendered();

private:
    void renderToTexture()
    {
        if (!active || direct || !m_fbo)
            return;
        m_window->beginExternalCommands();
        if (prepare()) {
            // mpv's rows run top down, as the scene graph samples a texture.
            draw(static_cast<int>(m_fbo->handle()), m_fbo->size(), false);
        } else {
            m_fbo->bind();
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
        }
        QQuickOpenGLUtils::resetOpenGLState();
        m_window->endExternalCommands();
    }

    void renderBeneath()
    {
        if (!active || !direct)
            return;
        // The texture node went in the same synchronisation.
        delete m_fbo;
        m_fbo = nullptr;
        m_window->beginExternalCommands();
        QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
        // The pass's target, bound once the commands recorded so far ran.
        GLint target = 0;
        gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        // The scene graph leaves its state behind: depth and stencil tests
        // against the window's buffers would drop what mpv draws.
        QQuickOpenGLUtils::resetOpenGLState();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        // mpv fills the rectangle of this size from the framebuffer's
        // bottom-left corner, where the item lies (see usesDirectPath()).
        if (prepare()) {
            // The window's framebuffer runs bottom up.
            draw(target, size, true);
        } else {
            gl->glEnable(GL_SCISSOR_TEST);
            gl->glScissor(0, 0, size.width(), size.height());
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            gl->glDisable(GL_SCISSOR_TEST);
        }
        QQuickOpenGLUtils::resetOpenGLState();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        m_window->endExternalCommands();
    }

    void draw(int fbo, const QSize& area, bool flip)
    {
        // Only asks whether mpv has a new video frame; drawing does not depend
        // on it.
        const bool newFrame = mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME;
        renderInto(m_context, fbo, area, flip);
        if (newFrame)
            emit frameRendered();
    }

    // Whether there is a context to draw with, made for the wanted core.
    bool prepare()
    {
        if (wanted != m_core) {
            freeContext();
            m_core = wanted;
            createContext();
        }
        return m_context != nullptr;
    }

    void createContext()
    {
        if (!m_core)
            return;
        m_context = makeRenderContext(m_core->handle());
        if (!m_context) {
            m_core.reset();
            return;
        }
        // No advanced control: mpv calls back from its own threads.
        mpv_render_context_set_update_callback(
            m_context, [](void* target) { emit static_cast<MpvRenderer*>(target)->frameWanted(); }, this);
        m_core->renderContextCreated();
    }

    void freeContext()
    {
        if (m_context) {
            mpv_render_context_free(m_context);
            m_context = nullptr;
            m_core->renderContextFreed();
        }
        m_core.reset();
    }

    QQuickWindow* m_window;
    std::shared_ptr<MpvCore> m_core;
    mpv_render_context* m_context = nullptr;
    QOpenGLFramebufferObject* m_fbo = nullptr;
};

void MpvVideoItem::prepareRenderer(MpvEngine* engine, QQuickWindow* window)
{
    if (!engine || !engine->core() || !window)
        return;
    // Runs before the scene's pass, which clears what mpv drew. One frame
    // holds both the making and the freeing, so no video item of the same
    // core can find its context taken; the core lives until then.
    auto job = [window, core = engine->core()] {
        QOpenGLContext* gl = QOpenGLContext::currentContext();
        if (!gl || core->hasRenderContext())
            return;
        window->beginExternalCommands();
        QQuickOpenGLUtils::resetOpenGLState();
        if (mpv_render_context* context = makeRenderContext(core->handle())) {
            // As the direct path draws: into the window's framebuffer, bottom
            // up.
            renderInto(context, static_cast<int>(gl->defaultFramebufferObject()), QSize(64, 64), true);
            mpv_render_context_free(context);
        }
        QQuickOpenGLUtils::resetOpenGLState();
        window->endExternalCommands();
    };
    window->scheduleRenderJob(QRunnable::create(std::move(job)), QQuickWindow::BeforeRenderingStage);
    window->update();
}

namespace {

class VideoTextureNode : public QSGSimpleTextureNode {
public:
    GLuint texture = 0;
};

bool closeTo(qreal a, qreal b)
{
    return std::abs(a - b) < 0.5;
}

}  // namespace

MpvVideoItem::MpvVideoItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

MpvVideoItem::~MpvVideoItem()
{
    // Gone without leaving the window first: releaseResources() was not ours.
    if (m_renderer && m_window) {
        MpvRenderer* renderer = m_renderer;
        m_window->scheduleRenderJob(QRunnable::create([renderer] { delete renderer; }),
                                    QQuickWindow::BeforeSynchronizingStage);
    }
}

QObject* MpvVideoItem::engine() const
{
    return m_engine.data();
}

void MpvVideoItem::setEngine(QObject* engine)
{
    auto* mpv = qobject_cast<MpvEngine*>(engine);
    if (mpv == m_engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = mpv;
    if (m_engine)
        connect(m_engine, &QObject::destroyed, this, [this] { update(); });
    update();
    emit engineChanged();
}

// The one place the way to draw is chosen. mpv draws the whole rectangle it
// is given from the framebuffer's bottom-left corner (it takes no offset), so
// the direct path needs the item upright, unscaled, opaque, unclipped, at
// the window's left and bottom edges: as both players lie, under the menu
// bar or in full screen. The framebuffer object serves the rest, as while a
// screen slides in.
bool MpvVideoItem::usesDirectPath() const
{
    // For measurements and diagnosis: the framebuffer object everywhere.
    static const bool framebufferOnly = qEnvironmentVariableIsSet("PELIMORA_VIDEO_FRAMEBUFFER");
    QQuickWindow* w = window();
    if (framebufferOnly || !w || !isVisible() || w->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return false;
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(width(), 0)) - origin;
    const QPointF down = mapToScene(QPointF(0, height())) - origin;
    if (!closeTo(across.x(), width()) || !closeTo(across.y(), 0) || !closeTo(down.x(), 0)
        || !closeTo(down.y(), height()))
        return false;
    const QRectF area(origin, size());
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return false;
        if (item != this && item->clip()
            && !item->mapRectToScene(item->clipRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(area))
            return false;
    }
    return closeTo(area.left(), 0) && closeTo(area.bottom(), w->height()) && area.right() < w->width() + 0.5
        && area.top() > -0.5;
}

void MpvVideoItem::choosePath()
{
    const bool direct = usesDirectPath();
    if (direct == m_direct)
        return;
    m_direct = direct;
    // Adds or drops the texture node.
    update();
    emit directRenderingChanged();
}

void MpvVideoItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = value.window;
        if (m_window) {
            connect(m_window, &QQuickWindow::beforeSynchronizing, this, &MpvVideoItem::synchronize,
                    Qt::DirectConnection);
            connect(m_window, &QQuickWindow::sceneGraphInvalidated, this, &MpvVideoItem::cleanup, Qt::DirectConnection);
            // Each frame, on the GUI thread before synchronisation: catches
            // moves of the items around this one too.
            connect(m_window, &QQuickWindow::afterAnimating, this, &MpvVideoItem::choosePath);
        }
        choosePath();
    } else if (change == ItemVisibleHasChanged) {
        choosePath();
    }
}

void MpvVideoItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    choosePath();
    update();
}

void MpvVideoItem::synchronize()
{
    if (!m_renderer) {
        m_renderer = new MpvRenderer(window());
        connect(m_renderer, &MpvRenderer::frameWanted, this, &MpvVideoItem::onFrameWanted, Qt::QueuedConnection);
        connect(m_renderer, &MpvRenderer::frameRendered, this, &MpvVideoItem::onFrameRendered, Qt::QueuedConnection);
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    m_renderer->wanted = m_engine ? m_engine->core() : nullptr;
    m_renderer->size = QSize(qRound(width() * ratio), qRound(height() * ratio));
    m_renderer->active = isVisible() && !m_renderer->size.isEmpty();
    m_renderer->direct = m_direct;
}

QSGNode* MpvVideoItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<VideoTextureNode*>(oldNode);
    if (m_direct || !m_renderer || !m_renderer->active) {
        delete node;
        return nullptr;
    }
    QOpenGLFramebufferObject* fbo = m_renderer->framebuffer(m_renderer->size);
    if (!node) {
        node = new VideoTextureNode;
        node->setOwnsTexture(true);
    }
    if (node->texture != fbo->texture()) {
        node->texture = fbo->texture();
        node->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(fbo->texture(), window(), fbo->size()));
    }
    node->setRect(boundingRect());
    return node;
}

void MpvVideoItem::cleanup()
{
    // The scene graph goes: so does the render context, on the render thread.
    delete m_renderer;
    m_renderer = nullptr;
}

void MpvVideoItem::releaseResources()
{
    if (!m_renderer)
        return;
    MpvRenderer* renderer = m_renderer;
    m_renderer = nullptr;
    window()->scheduleRenderJob(QRunnable::create([renderer] { delete renderer; }),
                                QQuickWindow::BeforeSynchronizingStage);
}

void MpvVideoItem::onFrameWanted()
{
    // A hidden item or window draws nothing and asks for no frame.
    QQuickWindow* w = window();
    if (!w || !w->isExposed() || !isVisible())
        return;
    // Run by the render thread: a window update from there draws the next
    // frame at once, with no wait for the GUI thread and no synchronisation.
    QPointer<QQuickWindow> target(w);
    w->scheduleRenderJob(QRunnable::create([target] {
                             if (target)
                                 target->update();
                         }),
                         QQuickWindow::NoStage);
}

void MpvVideoItem::onFrameRendered()
{
    ++m_framesRendered;
    emit framesRenderedChanged();
}

#include "MpvVideoItem.moc"
