import QtQuick
import "IconGlyphs.js" as IconGlyphs
import "IconSymbols.js" as IconSymbols

// One icon of the icon set, named by what it shows: Icon { name: "search" }.
// `symbol` takes a view model's name for it instead ("star.fill"). An icon
// that points along the reading direction (back, previous, next) sets
// `mirror`: it is flipped where the layout runs right to left.
Text {
    id: icon

    property string symbol
    property string name: IconSymbols.iconFor(symbol)
    property real size: Theme.fontBody
    property bool mirror: false

    readonly property bool mirrored: mirror && LayoutMirroring.enabled
    readonly property int codepoint: IconGlyphs.codepointOf(name)
    // The icon font is there: the glyph is drawn, not a stand-in box.
    readonly property bool ready: Theme.iconFont.status === FontLoader.Ready

    text: codepoint > 0 ? String.fromCodePoint(codepoint) : ""
    textFormat: Text.PlainText
    font.family: Theme.iconFont.font.family
    font.pixelSize: size
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon.mirrored ? -1 : 1
    }

    onCodepointChanged: {
        if (codepoint === 0 && name.length > 0)
            console.warn("Icon: the icon set has no icon named", name)
    }
}
