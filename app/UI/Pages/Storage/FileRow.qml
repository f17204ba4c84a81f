import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// A row of the storage page's file list, or during the tour its sample
// row. The click area opens the file menu: a right click on the desktop,
// press and hold on phones.
Item {
    id: fileRow
    objectName: "fileRow"
    height: 64

    required property int index
    required property var model
    // The storage page: its layout, file kinds and file menu.
    required property Item page
    // The window's settings: the tour's flag.
    required property QtObject appSettings
    readonly property bool sample: !appSettings.onboard_dfs_finished
    readonly property string fileType: !sample && model.type !== undefined ? String(model.type) : ""
    readonly property bool imageFile: fileRow.page.isImageFile(fileType)
    readonly property int pictureSize: fileRow.page.mobileLayout ? 42 : 48

    function runAction(pointerX) {
        if (fileRow.sample)
            return
        const corner = fileRow.mapToItem(fileRow.page, 0, 0)
        fileRow.page.openFileMenu(fileRow.model, fileRow.index, corner.x, corner.y, pointerX)
    }

    RowLayout {
        objectName: "sampleFileRow"
        anchors.fill: parent
        anchors.leftMargin: 2
        spacing: 8
        visible: fileRow.sample

        Image {
            objectName: "sampleFilePicture"
            Layout.preferredWidth: fileRow.pictureSize
            Layout.preferredHeight: fileRow.pictureSize
            Layout.alignment: Qt.AlignVCenter
            source: "qrc:/new_design/UI/Images/new_design/lorem_text.png"
            antialiasing: true
            smooth: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            ManropeText {
                objectName: "sampleFileName"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                text: qsTr("Non-Disclosure Agreement 2025")
                font.weight: 600
                color: Colors.def_color_text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "sampleFileSize"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                text: qsTr("2.1 MB")
                font.weight: 500
                color: Colors.dfs_page.file_size
                verticalAlignment: Text.AlignVCenter
            }
        }

        ManropeText {
            objectName: "sampleFileCreated"
            Layout.alignment: Qt.AlignVCenter
            // Off the edge by as much as a real row's time.
            Layout.rightMargin: 4
            Layout.preferredWidth: implicitWidth
            text: qsTr("May 20, 14:44")
            font.pixelSize: 14
            font.weight: 400
            color: Colors.dfs_page.created
        }
    }

    RowLayout {
        objectName: "fileRowContent"
        anchors.fill: parent
        anchors.leftMargin: 2
        visible: !fileRow.sample

        Rectangle {
            id: imageContainer
            objectName: "imageContainer"
            Layout.preferredWidth: fileRow.pictureSize
            Layout.preferredHeight: fileRow.pictureSize
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Colors.dfs_page.image_container
            // The picture takes the container's round corners; the
            // software renderer draws no shader effects.
            layer.enabled: fileRow.imageFile && !fileRow.page.softwareRendering
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: imageContainer.width
                    height: imageContainer.height
                    radius: 8
                }
            }

            Image {
                id: sourceImage
                objectName: "sourceImage"
                anchors.fill: parent
                anchors.margins: 4
                visible: fileRow.imageFile
                source: visible ? "qrc:/images/UI/Images/file.png" : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize.height: height * Screen.devicePixelRatio
                asynchronous: true
            }
            Image {
                objectName: "plainFileImage"
                anchors.fill: parent
                anchors.margins: 4
                visible: !fileRow.imageFile
                source: visible ? "qrc:/images/UI/Images/file.png" : ""
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(width, height)
                asynchronous: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignVCenter
            spacing: fileRow.page.mobileLayout ? 2 : 4

            ManropeText {
                id: nameFiletext
                objectName: "nameFiletext"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                // A name from the catalogue: never markup.
                textFormat: Text.PlainText
                text: !fileRow.sample && fileRow.model.name !== undefined ? String(fileRow.model.name) : ""
                font.pixelSize: 14
                color: Colors.def_color_text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            ManropeText {
                id: sizeFileText
                objectName: "sizeFileText"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                textFormat: Text.PlainText
                text: fileRow.sample ? "" : fileRow.page.sizeToMb(Number(fileRow.model.size) || 0)
                font.pixelSize: 14
                color: Colors.def_color_text
                verticalAlignment: Text.AlignVCenter
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
        }

        ManropeText {
            objectName: "createdFileText"
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 4
            // The time keeps its width; the name gives way.
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: implicitWidth
            textFormat: Text.PlainText
            text: !fileRow.sample && fileRow.model.created !== undefined ? String(fileRow.model.created) : ""
            font.pixelSize: 14
            font.weight: 400
            color: Colors.dfs_page.created
        }
    }

    MouseArea {
        id: fileMouse
        objectName: "fileMouse"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressAndHold: mouse => {
            if (fileRow.page.mobileLayout)
                fileRow.runAction(mouse.x)
        }
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton && !fileRow.page.mobileLayout)
                fileRow.runAction(mouse.x)
        }
    }
}
