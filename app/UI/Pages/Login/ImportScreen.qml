import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// The profile import: a wizard of three steps, the method, the secret (the
// 24 words, the HEX text or a profile file), then the credentials. The
// phrase and HEX roads make the profile here and sign in; the file road goes
// through the page's importAction. The blocking imports are asked only after
// a frame has shown that work is under way, and only once per press.
TarvelPage {
    id: importPage
    objectName: "importScreen"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout, and the height of the caption it draws.
    required property bool mobile
    required property real captionHeight
    // The window's version line, and whether it runs on iOS.
    required property string versionStr
    required property bool iosPlatform
    // The view showing the words or the HEX, for the window's secret views.
    signal secretViewShown(Item view)
    // The auto-login question is put with the imported credentials.
    signal autologinOffered(string login, string password)

    anchors.topMargin: -importPage.captionHeight

    readonly property int methodPhrase: 0
    readonly property int methodHex: 1
    readonly property int methodFile: 2
    property int method: methodPhrase
    property int step: 0
    readonly property string methodTitle: method === methodHex ? qsTr("HEX")
                                        : method === methodFile ? qsTr("Profile file") : qsTr("Seed phrase")
    readonly property bool secretReady: method === methodHex ? hexInputField.text.trim() !== ""
                                      : method === methodFile ? pathToFencFileTF.text !== ""
                                      : phrasesFlow.completed
    readonly property bool createsCredentials: method !== methodFile
    readonly property bool credentialsValid: loginEcrypt.text.trim().length >= 3
                                             && passwordEcrypt.text.length >= 3
                                             && (!createsCredentials
                                                 || confirmPasswordEcrypt.text === passwordEcrypt.text)
    readonly property bool passwordsDiffer: confirmPasswordEcrypt.text !== ""
                                            && confirmPasswordEcrypt.text !== passwordEcrypt.text
    // The chosen file as the dialog gave it; native code takes it whole.
    property string fileUrl: ""
    // One import per press: set before the import, released when it or
    // the sign-in after it fails.
    property bool submitting: false
    property bool _importing: false
    readonly property bool busy: _importing || (submitting && page._signInPending)
    // The import waits for the frame that shows the busy state, with
    // the credentials taken at the press.
    property bool _awaitingFrame: false
    property string _pendingLogin: ""
    property string _pendingPassword: ""
    readonly property bool secretShown: step === 1 && method !== methodFile
    readonly property bool wideDesktop: !importPage.mobile && page.width > 500
    // The field kept in view while an on-screen keyboard takes room.
    property var _revealed: null

    function takeFocus() { importPage.forceActiveFocus() }

    function showError(text) {
        importPage.toolTip.showMessage(text, Tooltip.ErrorMessage)
    }

    function goToStep(next) {
        Qt.inputMethod.hide()
        _revealed = null
        importFlick.contentY = 0
        step = next
    }

    function back() {
        if (step > 0)
            goToStep(step - 1)
        else
            page.backToCard()
    }

    function selectMethod(which) {
        method = which
        goToStep(1)
        if (which === methodPhrase)
            Qt.callLater(phrasesFlow.focusLastEmpty)
    }

    function pickFile() {
        if (importPage.iosPlatform) {
            if (typeof filePicker !== "undefined" && filePicker)
                filePicker.pickProfileFile()
            return
        }
        profileFileDialog.open()
    }

    // The local path a file URL names, decoded for showing.
    function shownPath(url) {
        const text = String(url)
        if (!text.startsWith("file:"))
            return text
        const path = text.replace(/^file:\/\//, "")
        try {
            return decodeURIComponent(path)
        } catch (e) {
            return path
        }
    }

    function fileChosen(url) {
        fileUrl = String(url)
        if (importPage.iosPlatform && typeof filePicker !== "undefined" && filePicker)
            filePicker.readFileContents(shownPath(fileUrl))
    }

    function dropImportFocus() {
        loginEcrypt.focusTf = false
        passwordEcrypt.focusTf = false
        confirmPasswordEcrypt.focusTf = false
        hexInputField.focusTf = false
        importPage.forceActiveFocus()
    }

    function continueToCredentials() {
        if (!secretReady)
            return
        if (method === methodPhrase && !(page._client
                                         && page._client.validatePhrase(phrasesFlow.getPhrasesString()))) {
            showError(qsTr("Can't validate phrase"))
            return
        }
        goToStep(2)
    }

    function act() {
        if (step === 1)
            continueToCredentials()
        else if (step === 2)
            submit()
    }

    function clearCredentials() {
        loginEcrypt.text = ""
        passwordEcrypt.text = ""
        confirmPasswordEcrypt.text = ""
    }

    function submit() {
        if (submitting || !credentialsValid)
            return
        const login = loginEcrypt.text.trim()
        const password = passwordEcrypt.text
        dropImportFocus()
        if (method === methodFile) {
            page.importAction(fileUrl, login, password)
            return
        }
        if (!page._client)
            return
        submitting = true
        _importing = true
        _pendingLogin = login
        _pendingPassword = password
        // The import runs once the busy state has been drawn (at once in
        // a window that draws nothing).
        const window = importPage.Window.window
        _awaitingFrame = true
        if (!window || !window.visible || !importPage.visible) {
            runAfterFrame()
            return
        }
        window.update()
        frameFallback.restart()
    }

    function runAfterFrame() {
        frameFallback.stop()
        if (!_awaitingFrame)
            return
        _awaitingFrame = false
        const login = _pendingLogin
        const password = _pendingPassword
        _pendingLogin = ""
        _pendingPassword = ""
        finishImport(login, password)
    }

    function finishImport(login, password) {
        const client = page._client
        if (method === methodHex) {
            const imported = client !== null && client.importHex(login, password, hexInputField.text.trim())
            _importing = false
            if (!imported) {
                submitting = false
                showError(qsTr("Incorrect HEX or login or password"))
                return
            }
            clearCredentials()
            hexInputField.text = ""
            if (!page.signInWithCredentials(login, password))
                submitting = false
            return
        }
        const imported = client !== null && client.importPhrase(login, password, phrasesFlow.getPhrasesString())
        _importing = false
        if (!imported) {
            submitting = false
            showError(qsTr("Incorrect phrase"))
            return
        }
        // The auto-login question first; its answer starts the one sign-in.
        autologinOffered(login, password)
    }

    function reveal(field) {
        if (!field)
            return
        _revealed = field
        if (!field.visible || importFlick.height <= 0)
            return
        const top = field.mapToItem(importColumn, 0, 0).y
        const bottom = top + field.height + 16
        const largest = Math.max(0, importFlick.contentHeight - importFlick.height)
        if (bottom > importFlick.contentY + importFlick.height)
            importFlick.contentY = Math.min(largest, bottom - importFlick.height)
        else if (top < importFlick.contentY)
            importFlick.contentY = Math.max(0, top - 16)
    }

    function fieldFocus(field, focused) {
        if (focused)
            Qt.callLater(reveal, field)
        else if (_revealed === field)
            _revealed = null
    }

    // A press on the page's background, in the phrase step: typing
    // goes on in the last (empty) slot.
    function backgroundTapped() {
        if (step !== 1 || method !== methodPhrase)
            return
        phrasesFlow.currentInputText = ""
        phrasesFlow.addEmptySlot()
        phrasesFlow.focusLastEmpty()
    }

    Component.onCompleted: {
        method = methodPhrase
        step = 0
        Qt.inputMethod.hide()
        dropImportFocus()
    }

    Keys.onReturnPressed: act()
    Keys.onEnterPressed: act()

    Timer {
        id: frameFallback
        interval: 250
        onTriggered: importPage.runAfterFrame()
    }
    Connections {
        target: importPage._awaitingFrame ? importPage.Window.window : null
        ignoreUnknownSignals: true
        function onFrameSwapped() { Qt.callLater(importPage.runAfterFrame) }
    }
    Connections {
        target: page._client
        ignoreUnknownSignals: true
        function onLoginError(error) { importPage.submitting = false }
    }
    Connections {
        target: typeof tarvelController !== "undefined" ? tarvelController : null
        ignoreUnknownSignals: true
        function onExportImportKeystore(message) {
            importPage.fileUrl = ""
            importPage.clearCredentials()
        }
    }
    Connections {
        target: typeof filePicker !== "undefined" ? filePicker : null
        ignoreUnknownSignals: true
        function onFilePicked(file_path, data) {
            importPage.fileUrl = String(file_path)
            page.ios_data = data
        }
    }

    // While the words or the HEX are on screen the bug report's capture refuses.
    Item {
        id: secretMarker
        objectName: "importSecretMarker"
        visible: importPage.secretShown
        Component.onCompleted: importPage.secretViewShown(secretMarker)
    }

    TarvelFileChooser {
        id: profileFileDialog
        objectName: "profileFileDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Profile") + " (*.profile)"]
        currentFolder: FileChooser.startFolder(StandardPaths.HomeLocation)
        onAccepted: importPage.fileChosen(FileChooser.typedFile(selectedFile, currentFolder))
    }

    // Presses on the background are passed on (the window moves).
    MouseArea {
        objectName: "importBackground"
        anchors.fill: parent
        onPressed: mouse => {
            mouse.accepted = false
            Qt.callLater(importPage.backgroundTapped)
        }
    }

    BackButton {
        objectName: "importBack"
        x: 10
        y: importPage.captionHeight + 20
        z: 2
        text: {
            void importPage.appSettings.lang
            return importPage.step === 0 ? qsTr("Back to Login") : qsTr("Back")
        }
        onClickedBack: importPage.back()
    }

    Item {
        objectName: "importLogo"
        visible: importPage.wideDesktop
        z: 1
        x: (parent.width - width) / 2
        y: importPage.captionHeight + 20 + (50 - height) / 2
        width: 157
        height: 157 / 8.78
        RectangularGlow {
            anchors.fill: parent
            glowRadius: 20
            cornerRadius: 20
            spread: 0.1
            color: Colors.login_page.logo_glow
            visible: GraphicsInfo.api !== GraphicsInfo.Software
        }
        Image {
            anchors.fill: parent
            source: Colors.logo_and_text
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            anchors.fill: parent
            onClicked: importPage.toolTip.showMessage(importPage.versionStr)
        }
    }

    Flickable {
        id: importFlick
        objectName: "importFlickable"
        anchors.fill: parent
        anchors.topMargin: importPage.captionHeight + (importPage.mobile ? 76 : 100)
        anchors.bottomMargin: importPage.mobile ? 16 : 30
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        contentWidth: width
        contentHeight: importColumn.height
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        onHeightChanged: if (importPage._revealed) Qt.callLater(importPage.reveal, importPage._revealed)

        Column {
            id: importColumn
            objectName: "importColumn"
            x: (importFlick.width - width) / 2
            width: Math.min(610, importFlick.width - 8)
            spacing: importPage.mobile ? 16 : 24

            // Step indicator: three dots joined by lines.
            ImportStepIndicator {
                objectName: "stepIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                step: importPage.step
                mobile: importPage.mobile
            }

            Column {
                width: parent.width
                spacing: 8
                ManropeText {
                    objectName: "importTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: importPage.step === 0 ? qsTr("Restore your profile")
                        : importPage.step === 1 ? importPage.methodTitle : qsTr("Set your credentials")
                    font.pixelSize: importPage.mobile ? 26 : 32
                    font.bold: true
                    color: Colors.def_color_text
                }
                ManropeText {
                    objectName: "importSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: importPage.step === 0 ? qsTr("Choose how you saved your profile")
                        : importPage.step === 2 ? (importPage.createsCredentials
                                                   ? qsTr("These are new credentials for this device")
                                                   : qsTr("Enter the login and password of this file"))
                        : importPage.method === importPage.methodHex ? qsTr("Paste the HEX you exported from this profile")
                        : importPage.method === importPage.methodFile ? qsTr("Pick the .profile file you exported")
                        : qsTr("Enter all 24 words in order")
                    font.pixelSize: 14
                    font.weight: 500
                    color: Colors.grape_gray_color
                }
            }

            // Step 0: the three ways.
            Column {
                objectName: "methodCards"
                visible: importPage.step === 0
                width: parent.width
                spacing: 12
                Repeater {
                    model: [
                        { glyph: IcoMoon.key, title: qsTr("Seed phrase"), subtitle: qsTr("24 words you wrote down"),
                          method: importPage.methodPhrase, name: "methodPhraseCard" },
                        { glyph: IcoMoon.import_keystore, title: qsTr("HEX"),
                          subtitle: qsTr("The one you exported, locked with your login and password"),
                          method: importPage.methodHex, name: "methodHexCard" },
                        { glyph: IcoMoon.file, title: qsTr("Profile file"),
                          subtitle: qsTr("A .profile you exported from the app"),
                          method: importPage.methodFile, name: "methodFileCard" }
                    ]
                    delegate: Rectangle {
                        id: methodCard
                        required property var modelData
                        objectName: modelData.name
                        width: parent.width
                        height: 76
                        radius: 12
                        border.width: 1
                        border.color: Colors.login_card.border
                        opacity: cardArea.pressed ? 0.8 : 1.0
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: Colors.login_card.background }
                            GradientStop {
                                position: 1.0
                                color: importPage.mobile ? Colors.login_card.background_end_mobile
                                                     : Colors.login_card.background_end
                            }
                        }
                        IconText {
                            id: cardGlyph
                            x: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 26
                            text: methodCard.modelData.glyph
                            font.pixelSize: 26
                            color: Colors.grape_gray_color
                        }
                        Column {
                            anchors.left: cardGlyph.right
                            anchors.leftMargin: 16
                            anchors.right: cardArrow.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            ManropeText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: methodCard.modelData.title
                                font.pixelSize: 16
                                font.weight: 600
                                color: Colors.def_color_text
                            }
                            ManropeText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: methodCard.modelData.subtitle
                                font.pixelSize: 12
                                color: Colors.grape_gray_color
                            }
                        }
                        IconText {
                            id: cardArrow
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            text: IcoMoon.arrow_forward
                            font.pixelSize: 16
                            color: Colors.grape_gray_color
                        }
                        MouseArea {
                            id: cardArea
                            objectName: "methodCardArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: importPage.selectMethod(methodCard.modelData.method)
                        }
                    }
                }
            }

            // Step 1, phrase: the word slots.
            Column {
                objectName: "phraseStep"
                visible: importPage.step === 1 && importPage.method === importPage.methodPhrase
                width: parent.width
                spacing: 8

                Rectangle {
                    objectName: "phraseEditorBox"
                    width: parent.width
                    height: phrasesFlow.height + 24
                    radius: 8
                    color: Colors.background
                    border.width: 1
                    border.color: Colors.grape_gray_color

                    PhraseEditor {
                        id: phrasesFlow
                        objectName: "phrasesFlow"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        focusKeeper: keyboardKeeper
                        pasteSource: clipboardReader
                        clipboardGuard: page._etUtils
                        onRefused: message => importPage.showError(message)
                    }
                }

                ManropeText {
                    objectName: "wordCounter"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("%1 of 24 words").arg(phrasesFlow.filledCount)
                    font.pixelSize: 12
                    color: phrasesFlow.completed ? Colors.green : Colors.grape_gray_color
                }
            }

            // Step 1, HEX.
            TarvelTextField {
                id: hexInputField
                objectName: "hexInputField"
                visible: importPage.step === 1 && importPage.method === importPage.methodHex
                width: parent.width
                height: 48
                _radius: 12
                placeholderText: qsTr("Enter HEX")
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onActiveFocusTfChanged: importPage.fieldFocus(hexInputField, activeFocusTf)
            }

            // Step 1, file.
            Rectangle {
                objectName: "fileRow"
                visible: importPage.step === 1 && importPage.method === importPage.methodFile
                width: parent.width
                height: 68
                radius: 8
                color: Colors.login_page.secret_box
                border.width: 1
                border.color: Colors.login_page.file_row_border
                TextInput {
                    id: pathToFencFileTF
                    objectName: "pathToFencFileTF"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: selectFileButton.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    readOnly: true
                    clip: true
                    text: importPage.shownPath(importPage.fileUrl)
                    font.family: Montserrat.manrope
                    font.pixelSize: 14
                    color: Colors.login_page.secret_box_text
                    onTextChanged: cursorPosition = 0
                    Text {
                        anchors.fill: parent
                        visible: parent.text === ""
                        text: qsTr("Select Profile File for Import")
                        elide: Text.ElideRight
                        font: parent.font
                        color: Colors.grape_gray_color
                    }
                }
                OutlineButton {
                    id: selectFileButton
                    objectName: "selectFileButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    height: 36
                    width: Math.max(110, implicitContentWidth + 28)
                    fontSize: 14
                    text: pathToFencFileTF.text !== "" ? qsTr("Change") : qsTr("Select File...")
                    onClicked: importPage.pickFile()
                }
            }

            // Step 2, the credentials.
            Column {
                objectName: "credentialsStep"
                visible: importPage.step === 2
                width: parent.width
                spacing: 12
                TarvelTextField {
                    id: loginEcrypt
                    objectName: "loginEcrypt"
                    width: parent.width
                    height: 48
                    _radius: 12
                    placeholderText: qsTr("Login")
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    onActiveFocusTfChanged: importPage.fieldFocus(loginEcrypt, activeFocusTf)
                }
                TarvelTextField {
                    id: passwordEcrypt
                    objectName: "passwordEcrypt"
                    width: parent.width
                    height: 48
                    _radius: 12
                    placeholderText: qsTr("Password")
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                    onActiveFocusTfChanged: importPage.fieldFocus(passwordEcrypt, activeFocusTf)
                }
                TarvelTextField {
                    id: confirmPasswordEcrypt
                    objectName: "confirmPasswordEcrypt"
                    visible: importPage.createsCredentials
                    width: parent.width
                    height: 48
                    _radius: 12
                    placeholderText: qsTr("Confirm password")
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                    hasError: importPage.passwordsDiffer
                    onActiveFocusTfChanged: importPage.fieldFocus(confirmPasswordEcrypt, activeFocusTf)
                }
                Text {
                    objectName: "importPasswordsDiffer"
                    visible: importPage.createsCredentials && importPage.passwordsDiffer
                    text: qsTr("Passwords do not match")
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    color: Colors.mismatch_text
                }
            }

            OutlineButton {
                id: importActionButton
                objectName: "importActionButton"
                visible: importPage.step > 0
                width: parent.width
                height: 48
                text: importPage.step === 1 ? qsTr("Continue") : qsTr("Restore Profile")
                enabled: importPage.step === 1 ? importPage.secretReady
                                               : importPage.credentialsValid && !importPage.submitting
                onClicked: importPage.act()
                BusyIndicator {
                    objectName: "importBusy"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height - 12
                    width: height
                    visible: importPage.busy
                    running: importPage.busy
                }
            }
        }
    }

    // Takes the focus between slots, so that an on-screen keyboard stays up.
    TextInput {
        id: keyboardKeeper
        objectName: "keyboardKeeper"
        width: 1
        height: 1
        opacity: 0
        readOnly: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
    }
    // Reads the clipboard as it is, before the slots' filter.
    TextInput {
        id: clipboardReader
        visible: false
    }
}
