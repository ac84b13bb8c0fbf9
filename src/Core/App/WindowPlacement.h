#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Where the main window was when the application last closed, and where it
// opens at the next launch: on the same screen when that screen is still
// there, kept inside its available area; otherwise where the desktop puts it.
namespace WindowPlacement {

// Settings key of the saved placement.
inline constexpr auto kPlacementKey = "pelimora_window_placement";

struct Placement {
    QString screen;  // the screen's name
    QRect geometry;  // the window's normal (not maximised) frame-less geometry
    bool maximized = false;

    friend bool operator==(const Placement&, const Placement&) = default;
};

struct Screen {
    QString name;
    QRect available;
};

// The geometry to open with; none to leave the window where the desktop
// puts it (no saved placement, the screen is gone, or the saved one is not
// a usable size).
std::optional<QRect> restoredGeometry(const Placement& saved, const QList<Screen>& screens, QSize minimum);

std::optional<Placement> load();
void save(const Placement& placement);

}  // namespace WindowPlacement
