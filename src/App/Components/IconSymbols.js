.pragma library

// The view models name their symbols in their own words ("star.fill"); this
// is the icon of the icon set that draws each of them.
const icons = {
    "globe": "language",
    "doc.text": "description",
    "star": "star_border",
    "star.fill": "star",
    "chevron.left": "chevron_left",
    "chevron.right": "chevron_right",
    "arrow.clockwise": "refresh",
    "house": "home",
    "lock.fill": "lock",
    "magnifyingglass": "search",
    "play.rectangle.fill": "smart_display",
    "shield.fill": "shield",
    "shield.slash": "remove_moderator",
    "wifi.exclamationmark": "wifi_off"
}

// The icon's name for a view model's symbol; empty for an unknown one.
function iconFor(symbol) {
    return Object.prototype.hasOwnProperty.call(icons, symbol) ? icons[symbol] : ""
}
