import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The bug report: a picture of the window taken when it is called, a title,
// a description and more pictures, annotated in the screenshot editor and
// sent through trackerHelper. Pictures are written into the private
// temporary folder only (etUtils.savePrivateImage). The tracker token lives
// in appSettings.trackerToken (memory; the credential store behind it) and
// is shown masked only. Every opening starts a fresh report.
Popup {
    id: dialog
    objectName: "trackerDialog"

    property var captureTarget: null
    readonly property bool capturing: _capturing
    property bool _capturing: false
    property int captureDelayMs: 100
    property int successCloseMs: 2000
    // What one report may carry (the tracker client refuses more as well).
    readonly property int maxImages: 20

    property var _images: []
    property int _editingIndex: -1
    // The entry whose drawing the editor holds; another entry starts empty.
    property int _drawnIndex: -1
    readonly property var _editorInstance: editorLoader.item
    property bool _sending: false

    readonly property string _token: typeof appSettings !== "undefined" && appSettings ? appSettings.trackerToken : ""
    readonly property bool _configured: trackerHelper.configured
    property alias currentScreen: mainStack.currentIndex

    function captureScreenshot() {
        if (_capturing)
            return
        if (!captureTarget) {
            openWithScreenshot("")
            return
        }
        close()
        _capturing = true
        captureDelay.interval = captureDelayMs
        captureDelay.restart()
    }

    function finishCapture() {
        // Checked again: the target is gone while a secret is on screen.
        const target = captureTarget
        if (!target || !target.visible || target.width <= 0 || target.height <= 0) {
            _capturing = false
            openWithScreenshot("")
            return
        }
        let started = false
        try {
            started = target.grabToImage(result => dialog._captured(result))
        } catch (e) {
            console.log("[Tracker] grabToImage failed: " + e)
            started = false
        }
        if (!started) {
            _capturing = false
            openWithScreenshot("")
        }
    }

    function _captured(result) {
        _capturing = false
        const folder = etUtils.privateTempFolder()
        let path = ""
        if (folder !== "") {
            trackerHelper.cleanupOldScreenshots(folder)
            path = etUtils.savePrivateImage(result.image, "tracker_screenshot_" + Date.now() + ".png")
        }
        openWithScreenshot(path)
    }

    function openWithScreenshot(url) {
        trackerHelper.refreshClipboard()
        editorLoader.active = false
        _editingIndex = -1
        _drawnIndex = -1
        _images = url === "" ? [] : [{ path: String(url), edited: "" }]
        titleField.text = ""
        descriptionField.text = ""
        sendError.text = ""
        sendSuccess.visible = false
        successTimer.stop()
        _sending = false
        tokenField.text = _token
        mainStack.currentIndex = _token === "" ? 0 : 1
        open()
    }

    function addImage(path) {
        if (!path)
            return
        if (_images.length >= maxImages) {
            sendError.text = qsTr("A report holds at most %1 images").arg(maxImages)
            return
        }
        _images = _images.concat([{ path: path, edited: "" }])
    }

    function removeImage(index) {
        if (index < 0 || index >= _images.length)
            return
        const copy = _images.slice()
        copy.splice(index, 1)
        _images = copy
        if (index === _drawnIndex) {
            if (_editorInstance)
                _editorInstance.clear()
            _drawnIndex = -1
        } else if (index < _drawnIndex) {
            _drawnIndex -= 1
        }
    }

    function _finalPathAt(index) {
        const entry = _images[index]
        return entry.edited !== "" ? entry.edited : entry.path
    }

    function _setEdited(index, path) {
        if (index < 0 || index >= _images.length)
            return
        const copy = _images.slice()
        copy[index] = { path: copy[index].path, edited: path }
        _images = copy
    }

    // A local path as a file: URL. Each segment is encoded, so that a
    // picture named with "#", "%" or "?" is still the file it names.
    function _fileUrl(path) {
        return "file://" + String(path).split("/").map(encodeURIComponent).join("/")
    }

    function _localPath(url) {
        const text = String(url)
        if (!text.startsWith("file:"))
            return text
        return decodeURIComponent(text.replace(/^file:\/\//, ""))
    }

    function openGallery() {
        galleryFileDialog.open()
    }

    function openScreenshotEditor(index) {
        if (index < 0 || index >= _images.length)
            return
        _editingIndex = index
        titleField.focusTf = false
        descriptionField.focus = false
        if (captureTarget)
            captureTarget.forceActiveFocus()
        editorLoader.active = true
        if (_drawnIndex !== index && _editorInstance)
            _editorInstance.clear()
        _drawnIndex = index
        _editorInstance.open()
    }

    function saveToken() {
        const token = tokenField.text.trim()
        if (token === "")
            return
        appSettings.trackerToken = token
        tokenField.text = token
        mainStack.currentIndex = 1
        titleField.focusTf = true
    }

    function clearToken() {
        tokenField.text = ""
        appSettings.trackerToken = ""
    }

    function sendBug() {
        if (_token === "") {
            mainStack.currentIndex = 0
            return
        }
        const title = titleField.text.trim()
        if (title === "" || _sending)
            return
        dialog.contentItem.forceActiveFocus()
        _sending = true
        sendError.text = ""
        const paths = []
        for (let i = 0; i < _images.length; ++i)
            paths.push(_finalPathAt(i))
        trackerHelper.sendBug(_token, title, descriptionField.text.trim(), paths,
                              typeof tarvelVersion !== "undefined" ? tarvelVersion : "")
    }

    function _escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min((parent ? parent.width : 0) - 48, 480)
    height: Math.min((mainStack.currentIndex === 0 ? tokenScreen.implicitHeight : formScreen.implicitHeight) + 48,
                     (parent ? parent.height : 0) - 48)
    padding: 24
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Colors.shade.scrim }
    // The keyboard goes where the screen expects typing.
    onOpened: {
        if (mainStack.currentIndex === 0)
            tokenField.focusTf = true
        else
            titleField.focusTf = true
    }
    background: Rectangle {
        color: Colors.background
        radius: 16
        border.width: 1
        border.color: Colors.menu_selector.border_color
    }

    Timer {
        id: captureDelay
        interval: dialog.captureDelayMs
        onTriggered: dialog.finishCapture()
    }

    Timer {
        id: successTimer
        interval: dialog.successCloseMs
        onTriggered: {
            sendSuccess.visible = false
            dialog.close()
        }
    }

    Connections {
        target: trackerHelper
        function onSuccess(issueId) {
            if (!dialog._sending)
                return
            sendError.text = ""
            sendSuccess.text = qsTr("Bug report sent! #") + issueId
            sendSuccess.visible = true
            titleField.text = ""
            descriptionField.text = ""
            editorLoader.active = false
            dialog._drawnIndex = -1
            successTimer.restart()
        }
        function onError(message) {
            if (!dialog._sending)
                return
            sendError.text = qsTr("Error: ") + message
            dialog._sending = false
        }
    }

    Loader {
        id: editorLoader
        active: false
        sourceComponent: ScreenshotEditor {
            imageSource: dialog._editingIndex >= 0 && dialog._editingIndex < dialog._images.length
                         ? dialog._fileUrl(dialog._images[dialog._editingIndex].path) : ""
            onPreviewReady: path => {
                if (dialog._editingIndex >= 0)
                    dialog._setEdited(dialog._editingIndex, path)
            }
            onSaveFailed: sendError.text = qsTr("Error: the edited image could not be saved")
        }
    }

    TarvelFileChooser {
        id: galleryFileDialog
        objectName: "galleryFileDialog"
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Images") + " (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        currentFolder: FileChooser.startFolder(StandardPaths.PicturesLocation)
        onAccepted: {
            for (const url of selectedFiles)
                dialog.addImage(dialog._localPath(url))
        }
    }

    component Pill: Rectangle {
        property alias text: pillLabel.text
        signal clicked()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 44
        radius: 22
        color: Colors.plain.clear
        border.width: 1
        border.color: Colors.menu_selector.border_color
        opacity: enabled ? 1 : 0.5
        DmsansText {
            id: pillLabel
            anchors.centerIn: parent
            font.pixelSize: 15
            color: Colors.mining_text_color
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    contentItem: StackLayout {
        id: mainStack
        objectName: "mainStack"
        currentIndex: 0

        ColumnLayout {
            id: tokenScreen
            objectName: "tokenScreen"
            spacing: 16

            DmsansText {
                text: qsTr("Tracker")
                font.pixelSize: 18
                font.weight: 600
                color: Colors.mining_text_color
            }
            DmsansText {
                Layout.fillWidth: true
                text: qsTr("Enter your Tracker API token to send bug reports.")
                font.pixelSize: 13
                color: Colors.grape_gray_color
                wrapMode: Text.Wrap
            }
            DmsansText {
                objectName: "notConfiguredText"
                Layout.fillWidth: true
                visible: !dialog._configured
                text: qsTr("Bug tracker is not configured")
                font.pixelSize: 13
                color: Colors.status.error
                wrapMode: Text.Wrap
            }
            DmsansText {
                id: tokenLink
                objectName: "tokenLink"
                Layout.fillWidth: true
                visible: dialog._configured && trackerHelper.profileUrl !== ""
                readonly property string shown: String(trackerHelper.profileUrl).replace(/^[a-z]+:\/\//i, "")
                // Styled text: rich text ignores linkColor and draws links
                // in a dark blue that the dark dialog swallows.
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Colors.grape_gray_color
                linkColor: Colors.blue_button.filled_color
                text: dialog._escaped(qsTr("Get your token at")) + " <a href=\"" + dialog._escaped(trackerHelper.profileUrl)
                      + "\">" + dialog._escaped(shown) + "</a>"
                onLinkActivated: link => Qt.openUrlExternally(link)
                HoverHandler {
                    cursorShape: tokenLink.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            TarvelTextField {
                id: tokenField
                objectName: "tokenField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                echoMode: TextInput.Password
                Keys.onReturnPressed: dialog.saveToken()
                Keys.onEnterPressed: dialog.saveToken()
                placeholderText: qsTr("Token") + " (" + trackerHelper.tokenPrefix + "...)"
                rigthPadding: tokenActions.width + 24

                Row {
                    id: tokenActions
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    DmsansText {
                        objectName: "tokenClear"
                        visible: tokenField.text !== ""
                        text: "\u2715"
                        font.pixelSize: 14
                        color: Colors.grape_gray_color
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8
                            onClicked: dialog.clearToken()
                        }
                    }
                    DmsansText {
                        objectName: "tokenPaste"
                        visible: trackerHelper.clipboardHasToken
                        text: qsTr("Paste")
                        font.pixelSize: 14
                        color: Colors.blue_button.filled_color
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8
                            onClicked: tokenField.pasteFromClipboard()
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Pill {
                    objectName: "tokenCancel"
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                BlueButton {
                    objectName: "tokenSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 44
                    filled: true
                    text: qsTr("Save")
                    enabled: tokenField.text.trim() !== ""
                    onClicked: dialog.saveToken()
                }
            }
        }

        ColumnLayout {
            id: formScreen
            objectName: "formScreen"
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                DmsansText {
                    Layout.fillWidth: true
                    text: qsTr("Bug Report")
                    font.pixelSize: 18
                    font.weight: 600
                    color: Colors.mining_text_color
                }
                DmsansText {
                    objectName: "showTokenScreen"
                    text: qsTr("Token")
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            tokenField.text = dialog._token
                            mainStack.currentIndex = 0
                        }
                    }
                }
            }
            TarvelTextField {
                id: titleField
                objectName: "titleField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                placeholderText: qsTr("Title")
                Keys.onReturnPressed: dialog.sendBug()
                Keys.onEnterPressed: dialog.sendBug()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 130
                color: Colors.text_field_style.background
                radius: 8
                border.width: 1
                border.color: Colors.text_field_style.border_color
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 1
                    TextArea {
                        id: descriptionField
                        objectName: "descriptionField"
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        font.family: Montserrat.dmsans
                        font.pointSize: 14
                        color: Colors.text_field_style.placeholder
                        placeholderText: qsTr("Description (optional)")
                        placeholderTextColor: Colors.grape_gray_color
                        background: null
                    }
                }
            }
            DmsansText {
                text: qsTr("Images")
                font.pixelSize: 13
                color: Colors.mining_text_color
            }
            ListView {
                id: strip
                objectName: "imageStrip"
                Layout.fillWidth: true
                Layout.preferredHeight: 82
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: dialog._images
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "thumbnail" + index
                    width: 100
                    height: 75
                    radius: 6
                    color: Colors.text_field_style.background
                    clip: true
                    Image {
                        objectName: "thumbnailImage"
                        anchors.fill: parent
                        anchors.margins: 1
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        cache: false
                        source: dialog._fileUrl(modelData.edited !== "" ? modelData.edited : modelData.path)
                    }
                    // The frame over the picture, so that its edges show on every side.
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: Colors.plain.clear
                        border.width: 1
                        border.color: Colors.text_field_style.border_color
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.openScreenshotEditor(index)
                    }
                    Rectangle {
                        objectName: "removeImage"
                        width: 20
                        height: 20
                        radius: 10
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 3
                        color: Colors.shade.thumbnail_scrim
                        DmsansText {
                            anchors.centerIn: parent
                            text: "\u2715"
                            font.pixelSize: 11
                            color: Colors.plain.white
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: dialog.removeImage(index)
                        }
                    }
                }
                footer: Item {
                    width: 108
                    height: 75
                    Rectangle {
                        objectName: "addImageTile"
                        x: strip.count > 0 ? 8 : 0
                        width: 100
                        height: 75
                        radius: 6
                        color: Colors.plain.clear
                        border.width: 1
                        border.color: Colors.menu_selector.border_color
                        DmsansText {
                            anchors.centerIn: parent
                            text: "+"
                            font.pixelSize: 28
                            color: Colors.grape_gray_color
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: dialog.openGallery()
                        }
                    }
                }
            }
            DmsansText {
                id: sendError
                objectName: "sendError"
                Layout.fillWidth: true
                visible: text !== ""
                font.pixelSize: 12
                color: Colors.status.error
                wrapMode: Text.Wrap
            }
            DmsansText {
                id: sendSuccess
                objectName: "sendSuccess"
                Layout.fillWidth: true
                visible: false
                font.pixelSize: 12
                color: Colors.status.success
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Pill {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    enabled: !dialog._sending
                    onClicked: dialog.close()
                }
                BlueButton {
                    objectName: "sendButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 44
                    filled: true
                    text: qsTr("Send")
                    enabled: dialog._configured && titleField.text.trim() !== "" && !dialog._sending
                    onClicked: dialog.sendBug()
                }
            }
        }
    }
}
