import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// The round bug button of the bug report. Out of the Tab chain: from a
// page's last field Tab goes on to that page's controls, never to a report
// (a mouse click reaches it).
Button {
    id: bugReportButton

    focusPolicy: Qt.NoFocus
    width: 56
    height: 56
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    text: "🐛"
    font.pixelSize: 22
    contentItem: Text {
        objectName: "bugReportGlyph"
        // Laid out only when shown: finding a face for the emoji asks
        // the font configuration about every installed family.
        text: bugReportButton.visible ? bugReportButton.text : ""
        font: bugReportButton.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: Colors.mobile_notification_settings_box
        border.width: 1
        border.color: Colors.menu_selector.border_color
    }
}
