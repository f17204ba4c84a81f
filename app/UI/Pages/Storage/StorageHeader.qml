import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The storage page's list header: the usage panel, the search field, the
// folder heading with its back and new-folder buttons, the folder grid and
// the title of the files.
ColumnLayout {
    id: headerColumn
    objectName: "dfsPageHeader"
    spacing: 5

    // The storage page: its state, folder actions and search.
    required property Item page
    // The window's settings: the tour's flag and the language.
    required property QtObject appSettings
    // The list this header heads: the folder grid follows its scroll.
    property Flickable view: null

    readonly property Item searchSlot: searchTFItem

    // The usage panel's slot.
    Item {
        id: dataInfo
        objectName: "dataInfo"
        Layout.fillWidth: true
        Layout.preferredHeight: headerColumn.page.mobileLayout ? 80 : 70
        Layout.topMargin: headerColumn.page.mobileLayout ? 10 : 0
        Layout.leftMargin: headerColumn.page.mobileLayout ? 8 : 0
        Layout.rightMargin: headerColumn.page.mobileLayout ? 8 : 0

        // The usage panel: used of the capacity, as a line and a bar.
        // At the tour's first step it sits in the tour's slot, above
        // the dimming, with sample figures.
        Rectangle {
            id: dataInfoTutorial
            objectName: "dataInfoTutorial"
            parent: headerColumn.page.tourRunning && headerColumn.page.tourStep === Mirelk.Onboarding.Storage_Space
                    ? dataInfoTutorialItem : dataInfo
            anchors.fill: parent
            color: Colors.background
            radius: 14
            border.width: 1
            border.color: Colors.border_color

            readonly property string usedText: headerColumn.page.tourRunning
                                               ? "23.4"
                                               : Number(headerColumn.page.fileModel ? headerColumn.page.fileModel.usedSpace : 0).toFixed(2)
            readonly property string maxText: headerColumn.page.tourRunning ? "100" : String(headerColumn.page.maxSizeStorage)
            readonly property real fillShare: headerColumn.page.tourRunning ? 0.234
                                                                  : Math.max(0, Math.min(100, headerColumn.page.storageUsageInPercent)) / 100

            Item {
                id: dataSpaceInfo
                objectName: "dataSpaceInfo"
                anchors.fill: parent
                anchors.margins: 16

                Text {
                    id: useStorageText
                    objectName: "useStorageText"
                    width: parent.width
                    height: 24
                    font.pixelSize: 16
                    font.family: Montserrat.manrope
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.RichText
                    text: Colors.dfs_page.storage_calc_text(dataInfoTutorial.usedText, dataInfoTutorial.maxText,
                                                            headerColumn.appSettings.lang)
                }

                Rectangle {
                    id: storageTrack
                    objectName: "storageTrack"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Colors.dfs_page.storage_used_background_indicator

                    Rectangle {
                        objectName: "storageFill"
                        width: storageTrack.width * dataInfoTutorial.fillShare
                        height: 8
                        radius: 4
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: Colors.dfs_page.space_info_gradient_begin }
                            GradientStop { position: 1.0; color: Colors.dfs_page.space_info_gradient_end }
                        }
                    }
                }
            }
        }
    }

    // The search field's slot.
    Item {
        id: searchTFItem
        objectName: "searchTFItem"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        Layout.topMargin: headerColumn.page.mobileLayout ? 10 : 0
        Layout.leftMargin: headerColumn.page.mobileLayout ? 8 : 0
        Layout.rightMargin: headerColumn.page.mobileLayout ? 8 : 0

        // Narrows the file list by name: the models search, once,
        // when the typing has stopped.
        TextField {
            id: searchTF
            objectName: "searchTF"
            // At the tour's search step the field sits in the tour's
            // slot, above the dimming.
            parent: headerColumn.page.tourStep === Mirelk.Onboarding.Storage_Search ? searchTutorialItem : searchTFItem
            anchors.fill: parent
            enabled: headerColumn.appSettings.onboard_dfs_finished
            focus: false
            placeholderText: qsTr("Search")
            placeholderTextColor: Colors.dfs_page.search_placeholder
            color: Colors.text_field_style.placeholder
            font.family: Montserrat.manrope
            font.pointSize: 16
            leftPadding: 38
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                color: Colors.text_field_style.background
                radius: 16
                border.width: 1
                border.color: Colors.dfs_page.search_border_color

                IconText {
                    objectName: "searchGlyph"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: IcoMoon.search
                    color: Colors.def_color_text
                    font.pixelSize: 18
                }
            }

            onActiveFocusChanged: {
                if (activeFocus)
                    tarvelController.logEvent2("dfs_search_click", "Storage Search Click")
            }
            onTextChanged: {
                headerColumn.page.searchText = text
                searchTimer.restart()
            }

            Timer {
                id: searchTimer
                objectName: "searchTimer"
                interval: headerColumn.page.searchDelayMs
                repeat: false
                onTriggered: headerColumn.page.runSearch(searchTF.text)
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: headerColumn.page.mobileLayout ? 16 : 24
    }

    Item {
        id: foldersSectionHeader
        objectName: "foldersSectionHeader"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredHeight: 32
        visible: headerColumn.appSettings.onboard_dfs_finished

        RowLayout {
            anchors.fill: parent
            spacing: 8

            ManropeText {
                objectName: "foldersTitle"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                visible: headerColumn.page.folderModel !== null && headerColumn.page.folderModel.count > 0
                         && !headerColumn.page.folderModel.canGoBack
                textFormat: Text.StyledText
                text: qsTr("Folders ") + "<font color=\"#6E6C79\">"
                      + (headerColumn.page.folderModel ? headerColumn.page.folderModel.count : 0) + "</font>"
                font.pixelSize: 16
                font.weight: 600
                color: Colors.def_color_text
            }

            RowLayout {
                id: recentFilesHeader
                objectName: "recentFilesHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 8
                visible: headerColumn.page.folderModel !== null && headerColumn.page.folderModel.canGoBack

                IconText {
                    id: backGlyph
                    objectName: "folderBack"
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    text: IcoMoon.back
                    font.pixelSize: 16
                    color: Colors.dfs_page.space_info_gradient_begin

                    MouseArea {
                        objectName: "folderBackArea"
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: headerColumn.page.folderModel.goBack()
                    }
                }

                ManropeText {
                    id: recentFilesText
                    objectName: "recentFilesText"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // A name the user typed: never markup.
                    textFormat: Text.PlainText
                    text: headerColumn.page.folderModel ? headerColumn.page.folderModel.currentFolderName : ""
                    font.pixelSize: 18
                    font.weight: 600
                    color: Colors.def_color_text
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight

                    MouseArea {
                        objectName: "folderNameBackArea"
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: headerColumn.page.folderModel.goBack()
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 20
            }

            Item {
                id: newFolderButton
                objectName: "newFolderButton"
                Layout.preferredWidth: newFolderRow.width + 16
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignVCenter
                opacity: newFolderMouse.pressed ? 0.7 : 1.0

                Row {
                    id: newFolderRow
                    anchors.centerIn: parent
                    spacing: 4

                    ManropeText {
                        objectName: "newFolderText"
                        text: qsTr("New Folder")
                        font.pixelSize: 16
                        font.weight: 600
                        color: Colors.accent_text
                    }
                }

                MouseArea {
                    id: newFolderMouse
                    objectName: "newFolderMouse"
                    anchors.fill: parent
                    onClicked: headerColumn.page.startNewFolder("header")
                }
            }
        }
    }

    // The folder grid's place, as tall as all its rows. The grid covers
    // only the part of it in the page list's view and follows the scroll,
    // so that it makes the cells that come into view, not every folder's.
    Item {
        id: folderArea
        objectName: "folderArea"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.topMargin: 8
        Layout.preferredHeight: headerColumn.page.folderGridHeight(visible, width, foldersGridView.cellWidth,
                                                         headerColumn.page.folderModel ? headerColumn.page.folderModel.count : 0)
        visible: headerColumn.appSettings.onboard_dfs_finished && headerColumn.page.folderModel !== null
                 && headerColumn.page.folderModel.count > 0

        // The part in view, in this item's coordinates (all of it without
        // a list).
        readonly property real viewTop: headerColumn.view
                                        ? headerColumn.view.contentY - (headerColumn.y + y) : 0
        readonly property real windowHeight: headerColumn.view
                                             ? Math.min(height, Math.max(0, headerColumn.view.height)) : height
        readonly property real windowTop: Math.max(0, Math.min(viewTop, height - windowHeight))

        GridView {
            id: foldersGridView
            objectName: "foldersGridView"
            width: parent.width
            y: folderArea.windowTop
            height: folderArea.windowHeight
            contentY: originY + folderArea.windowTop
            model: headerColumn.page.folderModel
            interactive: false
            clip: true
            cellWidth: headerColumn.page.mobileLayout ? width / 2 : 160
            cellHeight: 106

            delegate: Item {
                id: folderCell
                objectName: "folderCell"
                width: foldersGridView.cellWidth
                height: foldersGridView.cellHeight

                required property int index
                required property string name
                required property string fileId
                required property int fileCount

                MouseArea {
                    id: folderCardMouse
                    objectName: "folderCardMouse"
                    anchors.fill: parent
                    z: -1
                    onClicked: headerColumn.page.folderModel.openFolder(folderCell.index)
                }

                Rectangle {
                    id: folderCard
                    objectName: "folderCard"
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 16
                    color: Colors.storage.folder_card
                    // An edge in the light theme only: the dark card stands
                    // apart by its fill.
                    border.color: Colors.storage.folder_card_border
                    border.width: Colors.isDarkTheme ? 0 : 1
                    opacity: folderCardMouse.pressed ? 0.7 : 1.0
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Image {
                            objectName: "folderPicture"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            source: Colors.storage.folder_picture
                            antialiasing: true
                            smooth: true
                            sourceSize: Qt.size(48, 48)
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Image {
                            objectName: "folderOptions"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            source: Colors.storage.folder_options_picture
                            antialiasing: true
                            smooth: true
                            sourceSize: Qt.size(48, 48)
                            opacity: mouseFolderOptions.pressed ? 0.7 : 1.0

                            MouseArea {
                                id: mouseFolderOptions
                                objectName: "mouseFolderOptions"
                                anchors.fill: parent
                                anchors.margins: -8
                                onClicked: headerColumn.page.openFolderMenu(folderCell.index, folderCell.name,
                                                                  folderCell.fileId)
                            }
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }

                    ManropeText {
                        objectName: "folderName"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 22
                        // A name the user typed: never markup.
                        textFormat: Text.PlainText
                        text: folderCell.name
                        font.pixelSize: 14
                        font.weight: 600
                        color: Colors.dfs_page.folder_text
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }

                    ManropeText {
                        objectName: "folderFileCount"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: headerColumn.page.fileCountText(folderCell.fileCount)
                        font.pixelSize: 12
                        font.weight: 500
                        color: Colors.storage.folder_count
                    }
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: folderArea.visible ? 16 : 0
        visible: folderArea.visible
    }

    ManropeText {
        id: recentFilesTitle
        objectName: "recentFilesTitle"
        Layout.fillWidth: true
        Layout.preferredHeight: 22
        Layout.bottomMargin: 12
        leftPadding: 10
        visible: headerColumn.page.hasFiles
        text: qsTr("Recent files")
        font.pixelSize: 18
        font.weight: 600
        color: Colors.def_color_text
        verticalAlignment: Text.AlignVCenter
    }
}
