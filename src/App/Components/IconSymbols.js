.pragma library

// The view models name their symbols in their own words ("star.fill"); this
// is the icon of the icon set that draws each of them.
const icons = {
    "globe": "language",
    "doc.text": "description",
    "star": "star_border",
    "star.fill": "star"
}

// The icon's name for a view model's symbol; empty for an unknown one.
function iconFor(symbol) {
    return Object.prototype.hasOwnProperty.call(icons, symbol) ? icons[symbol] : ""
}
