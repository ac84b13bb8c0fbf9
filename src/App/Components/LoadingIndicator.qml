import QtQuick
import QtQuick.Controls

// The one "loading" spinner: light dots that read on the dark background.
BusyIndicator {
    palette.dark: Theme.text
    running: visible
}
