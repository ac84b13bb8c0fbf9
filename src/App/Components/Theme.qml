pragma Singleton
import QtQuick

// The one look of the application: colours, type sizes, spacing, corner
// radii, the keyboard focus ring and motion. Screens take every one of these
// from here; a new look is a change of this file alone.
QtObject {
    // Surfaces, darkest first.
    readonly property color clear: "transparent"
    readonly property color shadow: "#000000"
    readonly property color shade: "#0b0b0e"
    readonly property color background: "#101114"
    readonly property color field: "#1b1c21"
    readonly property color surface: "#1e1f24"
    readonly property color fieldAlternate: "#23242a"
    readonly property color controlDim: "#26272d"
    readonly property color control: "#2a2b31"
    readonly property color controlMidlight: "#303137"
    readonly property color controlRaised: "#3a3b42"
    readonly property color controlPressed: "#4a4b52"

    // Text and plain colours.
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color text: "#f2f2f5"
    readonly property color secondaryText: Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6)
    readonly property color placeholderText: "#8b8d98"
    readonly property color gray: "#8e8e93"

    // Accents: the platform's blue for selection and links, its orange for
    // warnings and the watch action, the brand's red for the logo.
    readonly property color accent: "#0a84ff"
    readonly property color accentPressed: "#0068d6"
    readonly property color accentDisabled: "#2f3a4a"
    readonly property color orange: "#ff9f0a"
    // Where the watch action's gradient from orange ends.
    readonly property color orangeLight: Qt.rgba(1.0, 0.62, 0.16, 1.0)
    readonly property color red: Qt.rgba(1.0, 0.23, 0.19, 1.0)
    readonly property color yellow: "#ffd60a"
    readonly property color brand: "#e5484d"
    // The World Cup card's gradient.
    readonly property color pitchGreen: Qt.rgba(0.1, 0.3, 0.15, 1.0)
    readonly property color pitchBlue: Qt.rgba(0.05, 0.15, 0.3, 1.0)

    // White laid over the dark surfaces at the given strength (0 to 1):
    // fills of bars, chips and rows, their hover and focus states, outlines.
    function veil(strength) {
        return Qt.rgba(1, 1, 1, strength)
    }
    // What a white veil of `strength` shows over black, kept mostly opaque:
    // a control over the video reads the same over a black border and over a
    // bright picture.
    function veilOnPicture(strength) {
        const cover = 0.8
        return Qt.rgba(strength / cover, strength / cover, strength / cover, cover)
    }
    // A colour of this theme at another opacity.
    function tint(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // Outlines of bars, buttons and sheets.
    readonly property int outlineWidth: 1

    // Keyboard focus ring.
    readonly property color focusRing: "#7aa7ff"
    readonly property int focusRingWidth: 3
    // Room between a control and its ring.
    readonly property int focusRingGap: 3

    // Type sizes, in pixels, by text style.
    readonly property int fontCaption2: 10
    readonly property int fontCaption: 11
    readonly property int fontFootnote: 12
    readonly property int fontSubheadline: 13
    readonly property int fontCallout: 14
    readonly property int fontBody: 15
    readonly property int fontHeadline: 16
    readonly property int fontTitle3: 18
    readonly property int fontTitle2: 20
    readonly property int fontTitle: 22
    readonly property int fontLargeTitle: 28
    readonly property int fontDisplay: 44

    // Icons drawn larger than the text they stand beside.
    readonly property int iconLarge: 24
    readonly property int iconPlaceholderSmall: 26
    readonly property int iconPlaceholder: 34
    readonly property int iconState: 48
    readonly property int iconHero: 64

    // Spacing, in pixels: between items and inside controls.
    readonly property int spacingHair: 2
    readonly property int spacingXXSmall: 4
    readonly property int spacingXSmall: 6
    readonly property int spacingSmall: 8
    readonly property int spacingCompact: 10
    readonly property int spacingMedium: 12
    readonly property int spacingSnug: 14
    readonly property int spacingRegular: 16
    readonly property int spacingRoomy: 18
    readonly property int spacingLarge: 20
    readonly property int spacingXLarge: 24
    readonly property int spacingXXLarge: 32
    // Page layout: margins of a screen's content and the card grid's gaps.
    readonly property int pageTopMargin: 30
    readonly property int pageMargin: 60
    readonly property int pageMarginWide: 80
    readonly property int gridColumnSpacing: 30
    readonly property int gridRowSpacing: 40
    // Laid over a page while a sheet stands over it.
    readonly property color sheetDim: Qt.rgba(0, 0, 0, 0.5)
    // How far a sheet keeps from the window's edges.
    readonly property int sheetMargin: 40

    // Corner radii.
    readonly property int radiusXSmall: 4
    readonly property int radiusSmall: 6
    readonly property int radiusMedium: 8
    readonly property int radiusLarge: 10
    readonly property int radiusXLarge: 12
    // How far a frame in the page's colour reaches around a picture to round
    // its corners (radiusXLarge): at least the corner's depth along the
    // diagonal, 12 x (sqrt 2 - 1), and one pixel for the smoothed edge.
    readonly property int cornerCover: 6

    // The soft shadow under a floating notice: how far it spreads and how
    // far it falls.
    readonly property int toastShadowRadius: 6
    readonly property real toastShadowOpacity: 0.3
    readonly property point toastShadowOffset: Qt.point(0, 2)

    // Motion: durations in milliseconds and the one easing curve.
    readonly property int durationFast: 100
    readonly property int durationMedium: 150
    readonly property int durationSlow: 200
    readonly property int easing: Easing.InOutQuad

    // The icon font, loaded once for every Icon.
    readonly property FontLoader iconFont: FontLoader {
        source: Qt.resolvedUrl("fonts/MaterialIcons-Regular.ttf")
    }
}
