import QtQuick
import Mirelk 1.0
import App 254.0

// The acknowledgement the sign-in card shows before a new profile is made:
// what the user is responsible for, and one OK.
Rectangle {
    id: registrationNotice

    signal acknowledged()

    height: noticeColumn.implicitHeight + 20
    radius: 8
    color: Colors.login_page.notice_background

    Column {
        id: noticeColumn
        y: 10
        width: parent.width
        Text {
            width: parent.width
            height: Math.max(86, implicitHeight)
            text: qsTr("By creating an account,\nyou acknowledge that")
            color: Colors.login_page.notice_title
            font.family: Montserrat.manrope
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            textFormat: Text.RichText
            text: qsTr("You are solely responsible for maintaining<br>the security of your login credentials.<br><br>")
                  + qsTr("The company cannot recover access to<br>your account if these credentials are lost.<br><br>")
                  + qsTr("All actions performed using your account<br>will be attributed to you.")
            color: Colors.login_page.notice_text
            font.family: Montserrat.manrope
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 64
            Text {
                anchors.centerIn: parent
                text: qsTr("OK")
                color: Colors.mining_text_color
                font.family: Montserrat.manrope
                font.pixelSize: 18
                font.bold: true
                opacity: okArea.pressed ? 0.7 : 1.0
            }
            MouseArea {
                id: okArea
                objectName: "noticeOk"
                anchors.fill: parent
                onClicked: registrationNotice.acknowledged()
            }
        }
    }
}
