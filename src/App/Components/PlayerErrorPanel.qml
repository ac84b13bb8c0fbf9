import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Both players' error panel: what failed, in the interface language, and the
// engine's own text as a smaller second line; "Retry" (Return chooses it,
// through the screen's keys) and, where the screen has one, a way back. Its
// buttons never take the keyboard from the screen.
Rectangle {
    id: panel

    property string title
    // What failed, in the interface language.
    property string message
    // Advice under it; none when empty.
    property string hint
    // The engine's own text.
    property string detail
    // The text of the way back; none when empty.
    property string backText

    signal retryClicked
    signal backClicked

    anchors.centerIn: parent
    width: column.implicitWidth + 2 * Theme.spacingXXLarge
    height: column.implicitHeight + 2 * Theme.spacingXXLarge
    radius: 14
    color: Theme.tint(Theme.black, 0.85)

    // Clicks on the panel stay on it.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.spacingRegular

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "warning"
            size: Theme.fontDisplay
            color: Theme.orange
        }
        Text {
            objectName: "errorTitle"
            Layout.alignment: Qt.AlignHCenter
            text: panel.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontTitle3
            color: Theme.white
        }
        Text {
            objectName: "errorMessage"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 420
            visible: text.length > 0
            text: panel.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCallout
            color: Theme.secondaryText
        }
        Text {
            objectName: "errorHint"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 380
            visible: text.length > 0
            text: panel.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCallout
            color: Theme.secondaryText
        }
        Text {
            objectName: "errorText"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 420
            text: panel.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption2
            color: Theme.secondaryText
            opacity: 0.6
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacingRegular

            Button {
                objectName: "backToWebButton"
                visible: panel.backText.length > 0
                text: panel.backText
                focusPolicy: Qt.NoFocus
                onClicked: panel.backClicked()
            }
            Button {
                objectName: "retryButton"
                text: Texts.tr("Retry")
                highlighted: true
                focusPolicy: Qt.NoFocus
                onClicked: panel.retryClicked()
            }
        }
    }
}
