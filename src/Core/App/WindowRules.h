#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>

// Proportions of the main window: the content keeps 1 : 0.675 outside full
// screen and is never smaller than 960 x 648 (the same proportion as the
// default 1200 x 810).
namespace WindowRules {

inline constexpr double kAspectWidth = 1.0;
inline constexpr double kAspectHeight = 0.675;
inline constexpr double kMinimumWidth = 960;
inline constexpr double kMinimumHeight = 648;
inline constexpr double kDefaultWidth = 1200;
inline constexpr double kDefaultHeight = 810;
// Content height may differ from width x 0.675 by this much before the window
// is resized.
inline constexpr double kSizeTolerance = 1.0;
// The window is looked for at most kRetries + 1 times.
inline constexpr int kRetries = 20;

QSizeF aspectRatio();
QSizeF minimumContentSize();

struct WindowState {
    QSizeF contentSize;
    bool fullScreen = false;
    std::optional<QSizeF> aspectRatio;  // the content ratio currently set, if any
};

// What to change on the window; absent members stay as they are.
struct WindowChanges {
    std::optional<QSizeF> aspectRatio;
    std::optional<QSizeF> minimumContentSize;
    std::optional<QSizeF> contentSize;

    friend bool operator==(const WindowChanges&, const WindowChanges&) = default;
};

// The first configuration, once the window is found: the ratio (not in full
// screen), the minimum size and the height correction (both also in full
// screen).
WindowChanges configure(const WindowState& window);

// Every later update of the helper: the ratio only, outside full screen.
WindowChanges update(const WindowState& window);

// Runs `tryConfigure` as a task handed to `enqueue` (the main queue, after the
// current work) and, while it reports that there is no window yet, again as a
// new task, for attempts `attempt` to kRetries.
using Enqueue = std::function<void(std::function<void()>)>;
void applyWhenReady(const Enqueue& enqueue, const std::function<bool()>& tryConfigure, int attempt = 0);

// Keeping the ratio while the user resizes: the content size to take when the
// window is resized from `previous` to `requested`. The side that moved more
// (relatively) leads; the result is at least the minimum size. Returns
// `requested` when it already keeps the ratio within the tolerance.
QSizeF keepAspect(const QSizeF& previous, const QSizeF& requested);

// The window also shows its menu bar, `chromeHeight` high, above the content:
// the rules hold for the content, and the window is that much taller.
QSizeF contentSizeOf(const QSizeF& windowSize, double chromeHeight);
QSizeF windowSizeFor(const QSizeF& contentSize, double chromeHeight);
// The changes of configure() in window terms: the minimum and the new size
// grow by the chrome; the ratio stays the content's.
WindowChanges inWindowTerms(WindowChanges contentChanges, double chromeHeight);
// keepAspect() for the window as a whole.
QSizeF keepWindowAspect(const QSizeF& previousWindow, const QSizeF& requestedWindow, double chromeHeight);

// A window size never larger than the screen's available area: a size in
// ratio that would not fit shrinks, keeping the ratio, until it does (but
// not below the minimum). Sizes that fit are returned as they are.
QSizeF fitWithin(const QSizeF& window, const QSizeF& available, double chromeHeight);

// Where a window frame goes so that it lies inside the screen's available
// area: moved by as little as it takes, to the area's top-left corner
// where it is larger than the area. The frame's own place when it already
// lies inside, or when no area is known.
QPoint placeWithin(const QRect& frame, const QRect& available);

// The window's answer to a size the rules asked for comes later, and under a
// window manager a notice of the size it had before may come first (the
// move that went with the request, say). Such a notice is not the user's
// resize: taken as one, it would turn the window back to that size.
class SizeRequest {
public:
    // The rules asked for `to` while the window was at `from`.
    void asked(QSize from, QSize to);
    // The window reports `size`: true when it is the size it had before the
    // request, which still stands. Any other size ends the request (the
    // answer, or the user's own resize).
    bool isStale(QSize size);
    bool pending() const { return m_pending; }
    QSize target() const { return m_to; }

private:
    QSize m_from;
    QSize m_to;
    bool m_pending = false;
};

// Tells the window's own sizes from those it passes through while the
// desktop takes it into full screen, maximised or minimised state and gives
// it back: the rules that correct or remember the size act on its own sizes
// only. Under a window manager the state and the sizes arrive as separate
// notices, and the size given back comes after the state. The application
// sets the state at once and the desktop answers later: a window taken out
// of full screen before the desktop had answered is still at its own size
// when it comes back, and the desktop's full-screen size can follow.
class StateTransit {
public:
    // The window's state changed to `states`; `size` is its size at that
    // moment. Full screen, maximised and minimised windows are sized by the
    // desktop.
    void stateChanged(Qt::WindowStates states, QSize size);
    // The window reports `size` (a move reports its unchanged size). True when
    // it is the window's own size; false while the desktop sizes the window
    // or is giving back the size it had before, which is taken as it comes.
    bool sizeReported(QSize size);
    // Neither sized by the desktop nor on its way back from it.
    bool settled() const { return m_phase == Phase::normal; }
    // The last size the window had as its own.
    QSize normalSize() const { return m_normalSize; }

private:
    // `unanswered`: back at its own size from a state the desktop may not
    // have given it yet; any other size is the desktop's late answer.
    enum class Phase { normal, systemSized, unanswered, returning };
    Phase m_phase = Phase::normal;
    // The desktop gave the window a size of its own (full screen, maximised)
    // in the present or last system-sized state; a minimised one keeps it.
    bool m_resized = false;
    QSize m_normalSize;
    QSize m_givenBackAt;  // the desktop's size when it gave the window back
};

}  // namespace WindowRules
