/*
 * Saves the main window's placement as one JSON object under kPlacementKey and reads it back,
 * refusing the whole record when a field is missing, of the wrong type or out of range.
 * restoredGeometry then fits the saved rectangle to the available area of the screen it names.
 */
#include "Core/App/WindowPlacement.h"

#include "Core/Persistence/PreferencesStore.h"

#include <algorithm>

namespace WindowPlacement {

std::optional<QRect> restoredGeometry(const Placement& saved, const QList<Screen>& screens, QSize minimum)
{
    // An empty or negative saved size means no restore, and so do an unknown screen and a screen
    // with no available area.
    if (saved.geometry.width() <= 0 || saved.geometry.height() <= 0)
        return std::nullopt;
    const auto screen
        = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == saved.screen; });
    if (screen == screens.end() || screen->available.isEmpty())
        return std::nullopt;
    // The lower bound of each side is the minimum capped at the room, so std::clamp's low never
    // exceeds its high on a screen smaller than the minimum. For example, with a 1920x1080 room at
    // 0,0 and a saved 2000x900 at x 100, the width becomes 1920 and x becomes 0.
    const QRect room = screen->available;
    // Never larger than the screen's room, never smaller than the minimum.
    const QSize size(std::clamp(saved.geometry.width(), std::min(minimum.width(), room.width()), room.width()),
                     std::clamp(saved.geometry.height(), std::min(minimum.height(), room.height()), room.height()));
    // Moved back inside the room when the desktop shrank since.
    const int x = std::clamp(saved.geometry.x(), room.left(), room.left() + room.width() - size.width());
    // Since the size never exceeds the room, the upper bound of x and y stays at or above the
    // room's left and top edges.
    const int y = std::clamp(saved.geometry.y(), room.top(), room.top() + room.height() - size.height());
    return QRect(QPoint(x, y), size);
}

std::optional<Placement> load()
{
    const auto value = PreferencesStore::standard()->value(QString::fromLatin1(kPlacementKey));
    if (!value || !value->is_object())
        return std::nullopt;
    auto integer = [&](const char* name) -> std::optional<int> {
        const auto it = value->find(name);
        if (it == value->end() || !it->is_number_integer())
            return std::nullopt;
        const auto n = it->get<long long>();
        // A value beyond ±100000 rejects the whole placement rather than being cut down to fit an
        // int.
        if (n < -100000 || n > 100000)
            return std::nullopt;
        return static_cast<int>(n);
    };
    const auto screen = value->find("screen");
    const auto x = integer("x"), y = integer("y"), w = integer("width"), h = integer("height");
    if (screen == value->end() || !screen->is_string() || !x || !y || !w || !h)
        return std::nullopt;
    Placement placement;
    placement.screen = QString::fromStdString(screen->get<std::string>());
    placement.geometry = QRect(*x, *y, *w, *h);
    const auto maximized = value->find("maximized");
    // A missing or non-boolean "maximized" reads as false without rejecting the record.
    placement.maximized = maximized != value->end() && maximized->is_boolean() && maximized->get<bool>();
    return placement;
}

void save(const Placement& placement)
{
    PreferencesStore::standard()->setValue(QString::fromLatin1(kPlacementKey),
                                           {
                                               {"screen", placement.screen.toStdString()},
                                               {"x", placement.geometry.x()},
                                               {"y", placement.geometry.y()},
                                               {"width", placement.geometry.width()},
                                               {"height", placement.geometry.height()},
                                               {"maximized", placement.maximized},
                                           });
}

}  // namespace WindowPlacement
