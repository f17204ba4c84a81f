import QtQuick
import Mirelk 1.0
import App 254.0

// The session's figures under the globe: the time connected, and in the
// developer mode the bytes received and sent. The connection controller
// keeps them; they fade in while a tunnel is up.
Column {
    id: stats
    objectName: "sessionStats"
    spacing: 2

    // A tunnel is up.
    required property bool connected
    // The window's settings: texts follow its language.
    required property QtObject appSettings

    opacity: connected && connectController.sessionUptime !== "" ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
    }

    // A fixed width, and every digit in a cell of the widest digit's
    // advance (this Qt has no font features to ask for tabular
    // figures): the clock does not move sideways from tick to tick.
    Item {
        width: 64
        height: uptimeRow.height
        anchors.horizontalCenter: parent.horizontalCenter

        TextMetrics {
            id: digitMetrics
            font: uptimeFont.font
            text: "0"
        }
        ManropeText {
            id: uptimeFont
            visible: false
            font.pixelSize: 13
        }
        Row {
            id: uptimeRow
            objectName: "sessionUptime"
            readonly property string text: connectController.sessionUptime
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: uptimeRow.text.length
                ManropeText {
                    required property int index
                    readonly property string glyph: uptimeRow.text.charAt(index)
                    width: glyph >= "0" && glyph <= "9" ? Math.ceil(digitMetrics.advanceWidth) : implicitWidth
                    horizontalAlignment: Text.AlignHCenter
                    font: uptimeFont.font
                    color: Colors.grape_gray_color
                    textFormat: Text.PlainText
                    text: glyph
                }
            }
        }
    }
    ManropeText {
        objectName: "sessionDownload"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: UiSettings.debugMode && connectController.sessionDownload !== ""
        font.pixelSize: 12
        color: Colors.grape_gray_color
        textFormat: Text.PlainText
        text: { void stats.appSettings.lang; return qsTr("Received") + ": " + connectController.sessionDownload }
    }
    ManropeText {
        objectName: "sessionUpload"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: UiSettings.debugMode && connectController.sessionUpload !== ""
        font.pixelSize: 12
        color: Colors.grape_gray_color
        textFormat: Text.PlainText
        text: { void stats.appSettings.lang; return qsTr("Sent") + ": " + connectController.sessionUpload }
    }
}
