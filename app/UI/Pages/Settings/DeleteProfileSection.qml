import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The profile deletion section: what goes, and the confirmation.
Item {
    objectName: "disconnectPage"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The settings' navigation stack: sections are pushed on it and popped.
    required property StackView stack
    // The user asks to delete the profile: the page confirms first.
    signal deleteRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            Layout.maximumHeight: 64
            spacing: 8
            SquareButton {
                objectName: "sectionBack"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                size: 32
                icon: IcoMoon.down
                rotation_icon: 90
                onClicked: stack.pop()
            }
            ManropeText {
                objectName: "sectionTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: qsTr("Disconnect profile")
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Colors.red
                verticalAlignment: Text.AlignVCenter
            }
        }
        Flickable {
            id: delFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: delColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ColumnLayout {
                id: delColumn
                width: delFlick.width
                spacing: 14
                ManropeText {
                    Layout.fillWidth: true
                    text: qsTr("This removes the profile from this device only. The profile itself is not deleted: it lives on the network, and you can sign back in on any device with your seed phrase, file or HEX.")
                    font.pixelSize: 14
                    color: Colors.def_color_text
                    wrapMode: Text.WordWrap
                }
                ManropeText {
                    Layout.fillWidth: true
                    text: qsTr("Records already published to the network stay there — a distributed ledger has no owner who could withdraw them.")
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
                ManropeText {
                    Layout.fillWidth: true
                    text: qsTr("Keep your seed phrase, file or HEX: that copy is how you sign back in. Without it there is no way back into this profile.")
                    font.pixelSize: 14
                    color: Colors.grape_gray_color
                    wrapMode: Text.WordWrap
                }
                Item {
                    objectName: "disconnectButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.topMargin: 8
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        border.width: 1
                        border.color: Colors.red
                        color: deleteMa.containsMouse ? Qt.rgba(0.85, 0.25, 0.25, 0.18)
                                                      : Qt.rgba(0.85, 0.25, 0.25, 0.07)
                        Behavior on color { ColorAnimation { duration: 160 } }
                    }
                    ManropeText {
                        anchors.centerIn: parent
                        text: qsTr("Disconnect on this device")
                        color: Colors.red
                        font.bold: true
                        font.pixelSize: 15
                    }
                    MouseArea {
                        id: deleteMa
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: deleteRequested()
                    }
                }
                Item { Layout.preferredHeight: 20 }
            }
        }
    }
}
