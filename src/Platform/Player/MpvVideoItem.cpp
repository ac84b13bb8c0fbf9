#include "Platform/Player/MpvVideoItem.h"

#include "Platform/Player/MpvCore.h"
#include "Platform/Player/MpvEngine.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QRunnable>

#include <mpv/render_gl.h>

namespace {

class MpvRenderer;

// Lives with the renderer, on the render thread. mpv's wish for a new frame
// reaches the item on the GUI thread, which hands the render thread a job
// that draws the frame there: the render thread wakes at once, with no wait
// for the window's next update request and no synchronisation with the GUI.
// Drawn frames are reported to the item.
class RenderSignals : public QObject {
    Q_OBJECT
public:
    explicit RenderSignals(MpvRenderer* renderer)
        : m_renderer(renderer)
    { }

    // Render thread only.
    void repaint();

signals:
    void frameWanted();
    void frameRendered();

private:
    MpvRenderer* m_renderer;
};

void* procAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

class MpvRenderer final : public QQuickFramebufferObject::Renderer {
public:
    MpvRenderer()
        : notifier(this)
    { }

    ~MpvRenderer() override
    {
        // On the render thread, before the core can go.
        freeContext();
    }

    RenderSignals notifier;

    // Render thread only.
    void requestFrame() { update(); }

    void synchronize(QQuickFramebufferObject* item) override { m_wanted = static_cast<MpvVideoItem*>(item)->core(); }

    void render() override
    {
        if (m_wanted != m_core) {
            freeContext();
            m_core = m_wanted;
            createContext();
        }
        QOpenGLFramebufferObject* fbo = framebufferObject();
        if (!m_context) {
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        // Only asks whether mpv has a new video frame; drawing does not depend
        // on it.
        const bool newFrame = mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME;
        mpv_opengl_fbo target{static_cast<int>(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &target},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(m_context, params);
        QQuickOpenGLUtils::resetOpenGLState();
        if (newFrame)
            emit notifier.frameRendered();
    }

private:
    void createContext()
    {
        if (!m_core)
            return;
        mpv_opengl_init_params gl{procAddress, nullptr};
        const char* api = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(api)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (mpv_render_context_create(&m_context, m_core->handle(), params) < 0) {
            m_context = nullptr;
            m_core.reset();
            return;
        }
        // No advanced control: mpv calls back from its own threads.
        mpv_render_context_set_update_callback(
            m_context, [](void* target) { emit static_cast<RenderSignals*>(target)->frameWanted(); }, &notifier);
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

    std::shared_ptr<MpvCore> m_wanted;
    std::shared_ptr<MpvCore> m_core;
    mpv_render_context* m_context = nullptr;
};

void RenderSignals::repaint()
{
    // Marks the item's texture stale and asks the render loop for a frame;
    // on the render thread that needs no synchronisation with the GUI.
    m_renderer->requestFrame();
}

}  // namespace

MpvVideoItem::MpvVideoItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent)
{ }

MpvVideoItem::~MpvVideoItem() = default;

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

std::shared_ptr<MpvCore> MpvVideoItem::core() const
{
    return m_engine ? m_engine->core() : nullptr;
}

QQuickFramebufferObject::Renderer* MpvVideoItem::createRenderer() const
{
    auto* renderer = new MpvRenderer();
    auto* self = const_cast<MpvVideoItem*>(this);
    QPointer<RenderSignals> notifier(&renderer->notifier);
    connect(
        &renderer->notifier, &RenderSignals::frameWanted, self,
        [self, notifier] {
            // A hidden item or window draws nothing: the usual update,
            // which then asks for no frame either.
            QQuickWindow* window = self->window();
            if (!window || !window->isExposed() || !self->isVisible()) {
                self->update();
                return;
            }
            // Run by the render thread, where the renderer lives and goes.
            window->scheduleRenderJob(QRunnable::create([notifier] {
                                          if (notifier)
                                              notifier->repaint();
                                      }),
                                      QQuickWindow::NoStage);
        },
        Qt::QueuedConnection);
    connect(&renderer->notifier, &RenderSignals::frameRendered, self, &MpvVideoItem::onFrameRendered,
            Qt::QueuedConnection);
    return renderer;
}

void MpvVideoItem::onFrameRendered()
{
    ++m_framesRendered;
    emit framesRenderedChanged();
}

#include "MpvVideoItem.moc"
