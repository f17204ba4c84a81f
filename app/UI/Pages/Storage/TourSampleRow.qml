import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The sample file row, where the first row of the list would be.
Rectangle {
    id: itemOnboardingFile
    objectName: "itemOnboardingFile"

    // The storage page: its tour step and layout.
    required property Item page
    // The page's file list: the row sits under its header.
    required property ListView view
    width: itemOnboardingFile.page.width
    height: 64
    y: {
        void itemOnboardingFile.view.contentY
        void itemOnboardingFile.view.originY
        const header = itemOnboardingFile.view.headerItem
        return header ? header.mapToItem(itemOnboardingFile.page, 0, header.height).y + 1 : 1
    }
    color: Colors.dfs_page.onboarding_file
    visible: itemOnboardingFile.page.tourRunning && itemOnboardingFile.page.tourStep === Mirelk.Onboarding.Storage_View_Options

    Row {
        anchors.centerIn: parent
        width: parent.width - 32
        height: parent.height
        spacing: 8

        Image {
            objectName: "examplePicture"
            anchors.verticalCenter: parent.verticalCenter
            width: itemOnboardingFile.page.mobileLayout ? 42 : 48
            height: width
            source: "qrc:/new_design/UI/Images/new_design/example.png"
            sourceSize: Qt.size(96, 96)
            antialiasing: true
            smooth: true
        }

        Column {
            id: exampleTexts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 8 * 2 - (itemOnboardingFile.page.mobileLayout ? 42 : 48) - exampleCreated.width
            height: 48
            spacing: 4

            ManropeText {
                objectName: "exampleName"
                width: parent.width
                height: 22
                verticalAlignment: Text.AlignVCenter
                text: "example.jpg"
                font.pixelSize: 14
                font.weight: 600
                color: Colors.def_color_text
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "exampleSize"
                width: parent.width
                height: 22
                verticalAlignment: Text.AlignVCenter
                text: qsTr("2.1 MB")
                font.pixelSize: 12
                font.weight: 500
                color: Colors.dfs_page.file_size
            }
        }

        ManropeText {
            id: exampleCreated
            objectName: "exampleCreated"
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 4
            text: qsTr("May 20, 14:44")
            font.pixelSize: 14
            font.weight: 400
            color: Colors.dfs_page.file_size
        }
    }
}
