import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The shared notice: a title, a message, optional ticks that only record an
// answer, and one agree button. One answer per opening.
MessageBoxFrame {
    id: box

    property alias agree_text: agreeLabel.text

    // What a caller declares inside the box goes into the dialog as it
    // stands, not into the frame's rows.
    default property alias boxContent: box.contentData

    signal agree()

    footer: Item {
        height: 50

        Rectangle {
            width: parent.width
            height: 1
            color: Colors.message_box.notice_line
        }
        MouseArea {
            objectName: "agreeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width / 2
            height: parent.height
            onClicked: {
                if (box.answered)
                    return
                box.answered = true
                console.log("Clicked `OK`")
                box.agree()
                box.accept()
                box.close()
            }

            ManropeText {
                id: agreeLabel
                objectName: "agreeLabel"
                anchors.centerIn: parent
                text: {
                    void (typeof appSettings !== "undefined" && appSettings ? appSettings.lang : "")
                    return qsTr("OK")
                }
                font.pixelSize: 14
                color: Colors.def_color_text
            }
        }
    }
}
