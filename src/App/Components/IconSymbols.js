.pragma library

// The view models name their symbols in their own words ("star.fill"); this
// is the icon of the icon set that draws each of them.
const icons = {
    "globe": "language",
    "doc.text": "description",
    "star": "star_border",
    "star.fill": "star",
    "chevron.left": "chevron_left",
    "gobackward.10": "replay_10",
    "goforward.10": "forward_10",
    "play.fill": "play_arrow",
    "pause.fill": "pause",
    "captions.bubble": "closed_caption_off",
    "captions.bubble.fill": "closed_caption",
    "speedometer": "speed",
    "arrow.up.left.and.arrow.down.right": "fullscreen",
    "arrow.down.right.and.arrow.up.left": "fullscreen_exit",
    "exclamationmark.triangle": "warning",
    "checkmark": "check",
    "slider.horizontal.3": "tune",
    "waveform": "graphic_eq",
    "list.bullet": "format_list_bulleted",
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
