import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import QtCore
import Qt.labs.folderlistmodel
import Mirelk 1.0
import App 254.0

// The program's file and folder chooser, drawn in the window's theme: a
// title, the folder shown with a way up, its list (folders first), a name
// field and the two answers. It speaks as Qt's choosers do (`fileMode` with
// FileDialog's values, `currentFolder`, `selectedFile`, `selectedFiles`,
// `selectedFolder`, `nameFilters`, `defaultSuffix`, `accepted`, `rejected`),
// so a page declares it as it would declare those.
//
// A name typed in the field is taken in the folder shown, a full path ("/…")
// or one below the home folder ("~/…") as that path; a folder typed is
// entered. In folder mode the folder shown is the answer until a folder of
// the list is picked, so a folder without subfolders can be chosen.
// One answer per opening; Escape answers as Cancel.
Dialog {
    id: chooser

    // FileDialog.OpenFile, FileDialog.OpenFiles, FileDialog.SaveFile.
    readonly property int openFile: 0
    readonly property int openFiles: 1
    readonly property int saveFile: 2
    property int fileMode: chooser.openFile
    property bool folderMode: false

    property url currentFolder: FileChooser.startFolder(StandardPaths.HomeLocation)
    property url selectedFile: ""
    property var selectedFiles: []
    property url selectedFolder: ""
    // Labels such as "Images (*.png *.jpg)": the patterns of all of them are
    // listed.
    property var nameFilters: []
    // Added to a saved name typed without one.
    property string defaultSuffix: ""
    property string acceptLabel: chooser.folderMode ? qsTr("Choose")
                                                    : chooser.fileMode === chooser.saveFile ? qsTr("Save") : qsTr("Open")
    property string rejectLabel: qsTr("Cancel")
    // A window of its own that the chooser fills (a small window's chooser
    // opens in a bigger one); without one it is centred in the window it
    // belongs to.
    property var parentWindow: null
    // Set by the first answer; the buttons ignore input until the next opening.
    property bool answered: false
    // The typed name did not name a file to open.
    property bool typedNameRefused: false

    readonly property bool _saving: !chooser.folderMode && chooser.fileMode === chooser.saveFile
    readonly property string _typed: nameField.text.trim()
    readonly property bool _canAnswer: chooser.folderMode ? String(chooser.selectedFolder) !== ""
        : chooser._saving ? chooser._typed !== "" || String(chooser.selectedFile) !== ""
        : chooser._typed !== "" || String(chooser.selectedFile) !== "" || chooser.selectedFiles.length > 0

    parent: chooser.parentWindow && chooser.parentWindow.contentItem ? chooser.parentWindow.contentItem : Overlay.overlay
    readonly property bool _ownWindow: !!chooser.parentWindow
    x: chooser._ownWindow ? 0 : Math.round(((chooser.parent ? chooser.parent.width : 0) - chooser.width) / 2)
    y: chooser._ownWindow ? 0 : Math.round(((chooser.parent ? chooser.parent.height : 0) - chooser.height) / 2)
    width: chooser.parent ? (chooser._ownWindow ? chooser.parent.width : Math.min(chooser.parent.width - 40, 720)) : 640
    height: chooser.parent ? (chooser._ownWindow ? chooser.parent.height : Math.min(chooser.parent.height - 40, 540)) : 480
    title: chooser.folderMode ? qsTr("Choose a folder")
         : chooser.fileMode === chooser.saveFile ? qsTr("Save as")
         : chooser.fileMode === chooser.openFiles ? qsTr("Open files") : qsTr("Open a file")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    topPadding: 0
    Overlay.modal: Item {
        BlackRectangle {}
    }

    // The patterns the list shows ("*.png"), from the filters' labels.
    function _patterns() {
        const found = []
        for (const label of chooser.nameFilters) {
            const inside = /\(([^)]*)\)/.exec(String(label))
            for (const part of (inside ? inside[1] : String(label)).split(/\s+/))
                if (part !== "")
                    found.push(part)
        }
        return found.length > 0 ? found : ["*"]
    }

    function _enter(folderUrl) {
        chooser.currentFolder = folderUrl
    }

    function _goUp() {
        const up = FileChooser.parentFolder(chooser.currentFolder)
        if (String(up) !== "")
            chooser._enter(up)
    }

    // A row picked: a file becomes the choice (added to or taken from the
    // choice with Ctrl where several are chosen), a folder is the choice in
    // folder mode.
    function _pick(index, toggle) {
        if (index < 0 || index >= folderModel.count)
            return
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Contain)
        const url = folderModel.get(index, "fileUrl")
        const isDir = folderModel.get(index, "fileIsDir")
        chooser.typedNameRefused = false
        if (chooser.folderMode) {
            if (isDir)
                chooser.selectedFolder = url
            return
        }
        if (isDir)
            return
        if (chooser.fileMode === chooser.openFiles && toggle) {
            const files = chooser.selectedFiles.slice()
            const at = files.findIndex(file => String(file) === String(url))
            if (at >= 0)
                files.splice(at, 1)
            else
                files.push(url)
            chooser.selectedFiles = files
            chooser.selectedFile = files.length > 0 ? files[files.length - 1] : ""
        } else {
            chooser.selectedFile = url
            chooser.selectedFiles = [url]
        }
        nameField.text = chooser._saving ? folderModel.get(index, "fileName") : ""
    }

    // A double click or Return on a row: a folder is entered, a file chosen.
    function _activate(index) {
        if (index < 0 || index >= folderModel.count)
            return
        if (folderModel.get(index, "fileIsDir")) {
            chooser._enter(folderModel.get(index, "fileUrl"))
            return
        }
        if (chooser.folderMode)
            return
        chooser._pick(index, false)
        chooser._answer()
    }

    // The accept button, Return in the name field: what was typed, else the
    // rows picked.
    function _answer() {
        if (chooser.answered || !chooser._canAnswer)
            return
        if (chooser._typed !== "") {
            const typed = FileChooser.typedPath(chooser._typed, chooser.currentFolder)
            if (FileChooser.isFolder(typed)) {
                nameField.text = ""
                chooser._enter(typed)
                return
            }
            if (chooser.folderMode) {
                chooser.typedNameRefused = true
                return
            }
            if (chooser._saving) {
                chooser.selectedFile = FileChooser.withSuffix(typed, chooser.defaultSuffix)
            } else if (FileChooser.isFile(typed)) {
                chooser.selectedFile = typed
            } else {
                chooser.typedNameRefused = true
                return
            }
            chooser.selectedFiles = [chooser.selectedFile]
        } else if (chooser._saving && String(chooser.selectedFile) !== "") {
            chooser.selectedFiles = [chooser.selectedFile]
        }
        chooser.answered = true
        chooser.accept()
    }

    function _cancel() {
        if (chooser.answered)
            return
        chooser.answered = true
        chooser.reject()
    }

    function _pickShownFolder() {
        if (chooser.folderMode && String(chooser.selectedFolder) === "" && String(chooser.currentFolder) !== "")
            chooser.selectedFolder = chooser.currentFolder
    }

    // The folder's listing exists only while the chooser shows: a closed
    // chooser on a page reads none of the user's folders and keeps no
    // listing thread or watcher.
    readonly property var folderModel: listing.object
    Instantiator {
        id: listing
        active: chooser.visible
        delegate: FolderListModel {
            folder: chooser.currentFolder
            nameFilters: chooser._patterns()
            showDirs: true
            showFiles: !chooser.folderMode
            showDirsFirst: true
            showDotAndDotDot: false
            showHidden: false
            sortCaseSensitive: false
            caseSensitive: false
        }
    }

    onAboutToShow: {
        chooser.answered = false
        chooser.typedNameRefused = false
        nameField.text = ""
        list.currentIndex = -1
        if (!chooser.folderMode) {
            chooser.selectedFile = ""
            chooser.selectedFiles = []
        }
        chooser._pickShownFolder()
    }
    onOpened: list.forceActiveFocus()
    // Filling a window of its own, the chooser is that window's content: it
    // shows at once, without the style's pop-up transitions.
    Component.onCompleted: {
        if (chooser._ownWindow) {
            chooser.enter = null
            chooser.exit = null
        }
    }
    onCurrentFolderChanged: {
        list.currentIndex = -1
        chooser.typedNameRefused = false
        if (chooser.folderMode) {
            chooser.selectedFolder = chooser.currentFolder
        } else {
            chooser.selectedFile = ""
            chooser.selectedFiles = []
        }
    }
    onSelectedFolderChanged: if (String(chooser.selectedFolder) === "") Qt.callLater(chooser._pickShownFolder)

    background: Rectangle {
        objectName: "fileChooserFrame"
        color: Colors.file_chooser.background
        radius: chooser._ownWindow ? 0 : 10
        border.width: chooser._ownWindow ? 0 : 1
        border.color: Colors.file_chooser.border
    }

    header: Item {
        implicitHeight: 56
        ManropeText {
            objectName: "fileChooserTitle"
            x: 20
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            text: chooser.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Colors.def_color_text
            font.pixelSize: 18
            font.bold: true
        }
    }

    contentItem: ColumnLayout {
        spacing: 12

        // The folder shown, and the way up.
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                objectName: "fileChooserUp"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: upArea.containsMouse ? Colors.file_chooser.row_hovered : Colors.file_chooser.list
                border.width: 1
                border.color: Colors.file_chooser.border
                opacity: upArea.enabled ? 1.0 : 0.5

                Text {
                    anchors.centerIn: parent
                    text: IcoMoon.down
                    rotation: 180
                    font.family: IcoMoon.iconmoon
                    font.pixelSize: 14
                    color: Colors.file_chooser.accent
                }
                MouseArea {
                    id: upArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: String(FileChooser.parentFolder(chooser.currentFolder)) !== ""
                    onClicked: chooser._goUp()
                }
            }
            ManropeText {
                objectName: "fileChooserPath"
                Layout.fillWidth: true
                text: FileChooser.shownPath(chooser.currentFolder)
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: Colors.def_color_text
                font.pixelSize: 14
                font.weight: 600
            }
        }

        // The folder's rows.
        Rectangle {
            objectName: "fileChooserListFrame"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 8
            color: Colors.file_chooser.list
            border.width: 1
            border.color: list.activeFocus ? Colors.focus_ring : Colors.file_chooser.border
            clip: true

            ListView {
                id: list
                // The names Qt's choosers give their lists.
                objectName: chooser.folderMode ? "folderDialogListView" : "fileDialogListView"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: false
                // Tab goes from the list to the name field and the answers.
                activeFocusOnTab: true
                highlightMoveDuration: 0
                ScrollBar.vertical: ScrollBar {}

                model: chooser.folderModel

                // The keyboard moves the pick as the pointer does.
                Keys.onUpPressed: chooser._pick(Math.max(0, list.currentIndex - 1), false)
                Keys.onDownPressed: chooser._pick(Math.min(folderModel.count - 1, list.currentIndex + 1), false)
                Keys.onReturnPressed: chooser._activate(list.currentIndex)
                Keys.onEnterPressed: chooser._activate(list.currentIndex)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace) {
                        chooser._goUp()
                        event.accepted = true
                    }
                }

                delegate: Rectangle {
                    id: row
                    objectName: "fileChooserRow"
                    required property int index
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    readonly property bool picked: chooser.folderMode
                        ? String(chooser.selectedFolder) === String(row.fileUrl)
                        : chooser.selectedFiles.some(file => String(file) === String(row.fileUrl))
                    width: ListView.view.width
                    height: 36
                    radius: 6
                    color: row.picked ? Colors.file_chooser.row_picked
                         : rowArea.containsMouse ? Colors.file_chooser.row_hovered : "transparent"

                    Text {
                        id: glyph
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        text: row.fileIsDir ? IcoMoon.folder : IcoMoon.file
                        font.family: IcoMoon.iconmoon
                        font.pixelSize: 16
                        color: row.fileIsDir ? Colors.file_chooser.accent : Colors.file_chooser.secondary
                    }
                    ManropeText {
                        anchors.left: glyph.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.fileName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: Colors.def_color_text
                        font.pixelSize: 14
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: mouse => {
                            list.forceActiveFocus()
                            chooser._pick(row.index, (mouse.modifiers & Qt.ControlModifier) !== 0)
                        }
                        onDoubleClicked: chooser._activate(row.index)
                    }
                }
            }

            ManropeText {
                objectName: "fileChooserEmpty"
                anchors.centerIn: parent
                visible: !!chooser.folderModel && chooser.folderModel.status === FolderListModel.Ready
                         && chooser.folderModel.count === 0
                text: qsTr("This folder is empty")
                color: Colors.file_chooser.secondary
                font.pixelSize: 14
            }
        }

        // A name or a path typed.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            visible: !chooser.folderMode

            ManropeText {
                text: qsTr("File name")
                color: Colors.file_chooser.secondary
                font.pixelSize: 14
                font.weight: 500
            }
            TextField {
                id: nameField
                objectName: "fileNameTextField"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                color: Colors.def_color_text
                selectionColor: Colors.file_chooser.accent
                selectedTextColor: Colors.file_chooser.background
                font.family: Montserrat.manrope
                font.pixelSize: 14
                selectByMouse: true
                leftPadding: 12
                rightPadding: 12
                verticalAlignment: TextInput.AlignVCenter
                background: Rectangle {
                    radius: 8
                    color: Colors.file_chooser.list
                    border.width: 1
                    border.color: chooser.typedNameRefused ? Colors.red
                                : nameField.activeFocus ? Colors.focus_ring : Colors.file_chooser.border
                }
                onTextEdited: chooser.typedNameRefused = false
                onAccepted: chooser._answer()
            }
            ManropeText {
                objectName: "fileChooserFilter"
                Layout.maximumWidth: 220
                // Left out where the field would be squeezed (a phone's width).
                visible: chooser.nameFilters.length > 0 && chooser.width >= 560
                text: chooser.nameFilters.join(", ")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Colors.file_chooser.secondary
                font.pixelSize: 12
            }
        }

        // The answers.
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            spacing: 12

            Item {
                Layout.fillWidth: true
            }
            TarvelButton {
                objectName: "fileChooserReject"
                Layout.preferredHeight: 40
                Layout.preferredWidth: Math.max(110, implicitContentWidth + 50)
                text: chooser.rejectLabel
                bgColor: "transparent"
                border_width: 1
                border_color: Colors.file_chooser.border
                text_color: Colors.def_color_text
                onClicked: chooser._cancel()
            }
            TarvelButton {
                objectName: "fileChooserAccept"
                Layout.preferredHeight: 40
                Layout.preferredWidth: Math.max(110, implicitContentWidth + 50)
                text: chooser.acceptLabel
                enabled: chooser._canAnswer
                onClicked: chooser._answer()
            }
        }
    }

    // Escape and closing the popup any other way answer as Cancel.
    onRejected: chooser.answered = true
}
