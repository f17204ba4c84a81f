import QtQuick
import QtQuick.Controls
import Mirelk 1.0
import App 254.0

// iOS only: the gallery or the files.
Popup {
    id: popupfromFMOrGallery

    // The storage page, whose width and height the sheet takes.
    required property Item page
    // The gallery's picker; the other entry asks the file picker.
    signal galleryChosen()
    objectName: "popupfromFMOrGallery"
    modal: true
    width: popupfromFMOrGallery.page.width
    height: 100
    padding: 0
    // The pop-up drives this item's opacity: the dimming is a child that
    // keeps its own 0.3, else the page behind turns opaque.
    Overlay.modal: Item {
        Rectangle {
            objectName: "pickersDim"
            anchors.fill: parent
            color: Colors.background
            opacity: 0.3
        }
    }
    background: Rectangle {
        color: Colors.menuPopup_old.background
        radius: 10
    }
    enter: Transition {
        NumberAnimation { property: "y"; from: popupfromFMOrGallery.page.height; to: popupfromFMOrGallery.page.height - 100; duration: 200 }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: popupfromFMOrGallery.page.height; duration: 0 }
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 17
        spacing: 15

        Repeater {
            model: [
                { name: "pickGallery", glyph: IcoMoon.gallery, text: qsTr("Gallery") },
                { name: "pickFile", glyph: IcoMoon.file, text: qsTr("File") }
            ]

            Item {
                id: pickEntry
                required property int index
                required property var modelData
                width: parent.width
                height: 25

                IconText {
                    id: pickGlyph
                    width: 25
                    height: 25
                    text: pickEntry.modelData.glyph
                    font.pixelSize: 25
                    color: Colors.menuPopup_old.text
                }
                ManropeText {
                    anchors.left: pickGlyph.right
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    height: 25
                    verticalAlignment: Text.AlignVCenter
                    text: pickEntry.modelData.text
                    font.pixelSize: 16
                    color: Colors.menuPopup_old.text
                    elide: Text.ElideRight
                }
                MouseArea {
                    objectName: pickEntry.modelData.name
                    anchors.fill: parent
                    onClicked: {
                        popupfromFMOrGallery.close()
                        if (pickEntry.index === 0)
                            popupfromFMOrGallery.galleryChosen()
                        else if (typeof filePicker !== "undefined" && filePicker)
                            filePicker.pickAnyFile()
                    }
                }
            }
        }
    }
}
