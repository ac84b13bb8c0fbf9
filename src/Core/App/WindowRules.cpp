#include "Core/App/WindowRules.h"

#include <algorithm>

#include <cmath>

namespace WindowRules {

QSizeF aspectRatio()
{
    return {kAspectWidth, kAspectHeight};
}

QSizeF minimumContentSize()
{
    return {kMinimumWidth, kMinimumHeight};
}

namespace {
bool hasExactRatio(const WindowState& window)
{
    // Exact comparison on purpose: the ratio is only ever set to these values.
    return window.aspectRatio && window.aspectRatio->width() == kAspectWidth
        && window.aspectRatio->height() == kAspectHeight;
}
}  // namespace

WindowChanges configure(const WindowState& window)
{
    WindowChanges changes;
    if (!window.fullScreen && !hasExactRatio(window))
        changes.aspectRatio = aspectRatio();
    changes.minimumContentSize = minimumContentSize();
    const double width = window.contentSize.width();
    const double wanted = width * kAspectHeight / kAspectWidth;
    if (std::abs(window.contentSize.height() - wanted) > kSizeTolerance)
        changes.contentSize = QSizeF(width, wanted);
    return changes;
}

WindowChanges update(const WindowState& window)
{
    WindowChanges changes;
    if (!window.fullScreen && !hasExactRatio(window))
        changes.aspectRatio = aspectRatio();
    return changes;
}

void applyWhenReady(const Enqueue& enqueue, const std::function<bool()>& tryConfigure, int attempt)
{
    enqueue([enqueue, tryConfigure, attempt] {
        if (tryConfigure())
            return;
        if (attempt < kRetries)
            applyWhenReady(enqueue, tryConfigure, attempt + 1);
    });
}

QSizeF keepAspect(const QSizeF& previous, const QSizeF& requested)
{
    const double ratio = kAspectHeight / kAspectWidth;
    if (std::abs(requested.height() - requested.width() * ratio) <= kSizeTolerance && requested.width() >= kMinimumWidth
        && requested.height() >= kMinimumHeight)
        return requested;

    const double dw = previous.width() > 0 ? std::abs(requested.width() - previous.width()) / previous.width() : 1;
    const double dh = previous.height() > 0 ? std::abs(requested.height() - previous.height()) / previous.height() : 0;
    double width = requested.width();
    double height = requested.height();
    if (dw >= dh)
        height = width * ratio;
    else
        width = height / ratio;
    if (width < kMinimumWidth || height < kMinimumHeight) {
        width = kMinimumWidth;
        height = kMinimumHeight;
    }
    return {width, height};
}

QSizeF contentSizeOf(const QSizeF& windowSize, double chromeHeight)
{
    return {windowSize.width(), windowSize.height() - std::max(0.0, chromeHeight)};
}

QSizeF windowSizeFor(const QSizeF& contentSize, double chromeHeight)
{
    return {contentSize.width(), contentSize.height() + std::max(0.0, chromeHeight)};
}

WindowChanges inWindowTerms(WindowChanges contentChanges, double chromeHeight)
{
    if (contentChanges.minimumContentSize)
        contentChanges.minimumContentSize = windowSizeFor(*contentChanges.minimumContentSize, chromeHeight);
    if (contentChanges.contentSize)
        contentChanges.contentSize = windowSizeFor(*contentChanges.contentSize, chromeHeight);
    return contentChanges;
}

QSizeF keepWindowAspect(const QSizeF& previousWindow, const QSizeF& requestedWindow, double chromeHeight)
{
    return windowSizeFor(
        keepAspect(contentSizeOf(previousWindow, chromeHeight), contentSizeOf(requestedWindow, chromeHeight)),
        chromeHeight);
}

QSizeF fitWithin(const QSizeF& window, const QSizeF& available, double chromeHeight)
{
    if (available.isEmpty() || (window.width() <= available.width() && window.height() <= available.height()))
        return window;
    const QSizeF content = contentSizeOf(window, chromeHeight);
    const QSizeF room = contentSizeOf(available, chromeHeight);
    if (content.width() <= 0 || content.height() <= 0)
        return window;
    const double scale = std::min(room.width() / content.width(), room.height() / content.height());
    double width = std::floor(content.width() * scale);
    double height = std::floor(width * kAspectHeight / kAspectWidth);
    if (width < kMinimumWidth || height < kMinimumHeight) {
        width = kMinimumWidth;
        height = kMinimumHeight;
    }
    return windowSizeFor({width, height}, chromeHeight);
}

QPoint placeWithin(const QRect& frame, const QRect& available)
{
    if (available.isEmpty() || available.contains(frame))
        return frame.topLeft();
    // The far edge first, then the near one, so the near edge wins when the
    // frame is larger than the area.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void SizeRequest::asked(QSize from, QSize to)
{
    m_from = from;
    m_to = to;
    m_pending = from != to;
}

bool SizeRequest::isStale(QSize size)
{
    if (!m_pending)
        return false;
    if (size == m_from)
        return true;
    m_pending = false;
    return false;
}

void StateTransit::stateChanged(Qt::WindowStates states, QSize size)
{
    if (states & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) {
        if (m_phase != Phase::systemSized)
            m_resized = false;
        if (states & (Qt::WindowFullScreen | Qt::WindowMaximized))
            m_resized = true;
        m_phase = Phase::systemSized;
        return;
    }
    if (m_phase != Phase::systemSized)
        return;
    // It never had a size of its own (it opened maximised): nothing is on
    // its way back.
    if (m_normalSize.isEmpty()) {
        m_phase = Phase::normal;
        return;
    }
    // Still at its own size: a minimised window keeps it, and nothing comes;
    // one taken out of full screen or maximised state before the desktop had
    // answered may yet be given the desktop's size, and then its own back.
    if (size == m_normalSize) {
        m_phase = m_resized ? Phase::unanswered : Phase::normal;
        return;
    }
    m_phase = Phase::returning;
    m_givenBackAt = size;
}

bool StateTransit::sizeReported(QSize size)
{
    switch (m_phase) {
    case Phase::normal:
        m_normalSize = size;
        return true;
    case Phase::systemSized:
        return false;
    case Phase::unanswered:
        // Its own size: the desktop's answer came and went, or none comes.
        if (size == m_normalSize) {
            m_phase = Phase::normal;
            return true;
        }
        // The desktop's size for the state the window left; it gives the
        // window back next.
        m_phase = Phase::returning;
        m_givenBackAt = size;
        return false;
    case Phase::returning:
        // The desktop has not resized the window yet.
        if (size == m_givenBackAt)
            return false;
        // The size the desktop gave back, whatever it is, is the window's.
        m_phase = Phase::normal;
        m_normalSize = size;
        return false;
    }
    return false;
}

}  // namespace WindowRules
