import QtCore
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Dialogs
import Mirelk 1.0
import App 254.0
import "export_file.js" as ExportFile

// The content of the export dialog the settings page opens: the profile as a
// file (type 0), its recovery words (type 1) or its HEX text (type 2), each
// after the user has ticked what the export means. The mode is read from the
// general pages' `exportDialog`, whichever container shows the column.
ColumnLayout {
    id: column
    objectName: "exportColumn"
    spacing: 0

    property var _phrasesModel: []
    property string _hex: ""
    readonly property var checkBoxes: [protectCheckBox, protectCheckBox2, phase1, phase2]

    readonly property int mode: exportDialog.type === 1 || exportDialog.type === 2 ? exportDialog.type : 0
    readonly property string recoveryWord: mode === 1 ? qsTr("phrase") : qsTr("HEX")
    // Header and description: the file texts unless `is_new_version`, then
    // HEX for type 2 and the phrase for anything else.
    readonly property int textMode: !exportDialog.is_new_version ? 0 : exportDialog.type === 2 ? 2 : 1

    // The file name the field would give: one plain name in the folder.
    readonly property bool nameIsPlain: ExportFile.isPlainName(exportProfileTf.text)
    readonly property bool actionEnabled: {
        switch (mode) {
        case 1: return phase1.checked && phase2.checked
        case 2: return protectCheckBox.checked && phase1.checked && phase2.checked
        }
        return protectCheckBox.checked && protectCheckBox2.checked && exportProfileTf.text.length >= 5
            && nameIsPlain && !choosingFolder
    }
    // From "Export profile" until the folder chooser closes: one chooser,
    // one export.
    property bool choosingFolder: false

    // The words and the seed are secrets: while either form shows them, the
    // window keeps them out of screenshots that leave the machine.
    readonly property bool formShown: exportDialog.visible || exportMobileDialog.visible

    function registerSecret(marker) {
        if (typeof root !== "undefined" && root && typeof root.registerSecretView === "function")
            root.registerSecretView(marker)
    }

    function reset() {
        for (const box of checkBoxes)
            box.checked = false
    }

    function close() {
        if (isMobile)
            exportMobileDialog.visible = false
        else
            exportDialog.close()
    }

    function confirmationOn() {
        return appSettings.biometricEnabled && root.biometricAvailable
    }

    // The words in order, one space between them and none at the ends.
    function phraseText() {
        const words = []
        for (const word of _phrasesModel) {
            const text = String(word).trim()
            if (text.length > 0)
                words.push(text)
        }
        return words.join(" ")
    }

    function copyPhrase() {
        console.log("Copy recovery phrase")
        etUtils.copySensitiveText(phraseText())
        notificationToolTip.showMessage(qsTr("Recovery Phrase copied"), Tooltip.CopiedAddress)
    }

    function copyHex() {
        etUtils.copySensitiveText(_hex)
        notificationToolTip.showMessage(qsTr("HEX copied"), Tooltip.CopiedAddress)
    }

    function changeCredentials() {
        close()
        settingsPage.openCredentials()
    }

    // A file name that the field's text gives at this moment.
    function exportFileName() {
        return ExportFile.nameExportedFileName(exportProfileTf.text)
    }

    function exportToFile() {
        if (!actionEnabled)
            return
        if (root.ios_platform || root.android_platform) {
            const name = exportFileName()
            if (confirmationOn())
                settingsPage.requestExportFileConfirmation("tmp", name)
            else if (root.ios_platform)
                filePicker.pickFolderAndSaveFile(name, tarvelController.exportedData())
            else
                tarvelController.exportProfile("tmp", name)
            return
        }
        choosingFolder = true
        folderChooser.choose(StandardPaths.standardLocations(StandardPaths.HomeLocation)[0])
    }

    // The chosen folder goes on as the dialog's URL: the controller reads
    // it as a file URL, whatever its name holds.
    function folderChosen(folderUrl) {
        choosingFolder = false
        const name = exportFileName()
        if (!ExportFile.isPlainName(name))
            return
        if (confirmationOn())
            settingsPage.requestExportFileConfirmation(String(folderUrl), name)
        else
            tarvelController.exportProfile(String(folderUrl), name)
        close()
    }

    function act() {
        switch (mode) {
        case 1: copyPhrase(); break
        case 2: copyHex(); break
        default: exportToFile()
        }
    }

    Timer {
        id: showExportMessageTimer
        objectName: "showExportMessageTimer"
        interval: 500
        repeat: false
        onTriggered: {
            console.log("profile exported.")
            notificationToolTip.showMessage(qsTr("Profile exported."))
        }
    }

    Connections {
        target: typeof filePicker !== "undefined" ? filePicker : null
        ignoreUnknownSignals: true
        function onProfileExported() { showExportMessageTimer.restart() }
    }

    // A folder chooser in a window of its own: the export window is too
    // small to show its folder list.
    component FolderChooser: Window {
        id: chooser

        signal chosen(string folderUrl)
        signal dismissed()
        readonly property alias dialog: folderDialog

        function choose(startFolder) {
            folderDialog.currentFolder = startFolder
            folderDialog.selectedFolder = startFolder
            show()
            folderDialog.open()
        }

        modality: Qt.ApplicationModal
        title: qsTr("Choose a folder for the profile file")
        width: 640
        height: 520
        minimumWidth: 480
        minimumHeight: 400
        color: Colors.background
        visible: false
        onClosing: {
            if (folderDialog.visible)
                folderDialog.reject()
        }

        TarvelFolderDialog {
            id: folderDialog
            objectName: "exportFolderDialog"
            parentWindow: chooser
            title: chooser.title
            acceptLabel: qsTr("Save here")
            onAccepted: {
                // Accepted with no folder of the list picked: the one shown.
                const folder = String(selectedFolder) !== "" ? String(selectedFolder) : String(currentFolder)
                chooser.close()
                chooser.chosen(folder)
            }
            onRejected: {
                chooser.close()
                chooser.dismissed()
            }
        }
    }

    FolderChooser {
        id: folderChooser
        objectName: "exportFolderChooser"
        transientParent: column.Window.window
        onChosen: folderUrl => column.folderChosen(folderUrl)
        onDismissed: column.choosingFolder = false
    }

    // --- Header and description --------------------------------------------------------
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        spacing: 12

        SquareButton {
            objectName: "exportBack"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            size: 32
            icon: IcoMoon.down
            rotation: 90
            menu_button: true
            onClicked: column.close()
        }
        ManropeText {
            objectName: "exportHeader"
            Layout.fillWidth: true
            text: column.textMode === 0 ? qsTr("Export as a file")
                : column.textMode === 2 ? qsTr("Export as HEX") : qsTr("Export as a phrase")
            font.pixelSize: 24
            font.weight: 600
            color: Colors.def_color_text
            elide: Text.ElideRight
        }
    }

    ManropeText {
        objectName: "exportDescription"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 24
        text: column.textMode === 0 ? qsTr("An encrypted file. Anyone holding it and your credentials can sign in as you.")
            : column.textMode === 2 ? qsTr("One line, encrypted with your current login and password. Change either and this line stops working.")
            : qsTr("24 words in order. They restore the profile on their own, whatever the password.")
        font.pixelSize: 13
        color: Colors.grape_gray_color
        wrapMode: Text.Wrap
    }

    // --- The mode's content --------------------------------------------------------------
    TarvelTextField {
        id: exportProfileTf
        objectName: "exportProfileTf"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        Layout.bottomMargin: 20
        visible: column.mode === 0
        text: "Mirelk"
        placeholderText: qsTr("File name")
        hasError: !column.nameIsPlain && text.length > 0
    }

    Rectangle {
        id: hexBox
        objectName: "exportHexBox"
        Layout.fillWidth: true
        Layout.preferredHeight: hexText.implicitHeight + 24
        visible: column.mode === 2
        radius: 12
        color: Colors.text_field_style.background
        border.width: 1
        border.color: Colors.text_field_style.border_color

        ManropeText {
            id: hexText
            objectName: "exportHex"
            anchors.fill: parent
            anchors.margins: 12
            text: column._hex
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Colors.def_color_text
            wrapMode: Text.WrapAnywhere
        }

        Item {
            id: hexOnScreen
            visible: column.formShown
            Component.onCompleted: column.registerSecret(hexOnScreen)
        }
    }

    RowLayout {
        objectName: "exportHexNote"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: column.mode === 2
        spacing: 8

        ManropeText {
            Layout.fillWidth: true
            text: qsTr("Tied to your current login and password.")
            font.pixelSize: 12
            color: Colors.grape_gray_color
            wrapMode: Text.Wrap
        }
        ManropeText {
            id: changeLink
            objectName: "exportChangeCredentials"
            text: qsTr("Change them")
            font.pixelSize: 12
            font.underline: true
            color: Colors.mining_text_color

            MouseArea {
                objectName: "exportChangeArea"
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: column.changeCredentials()
            }
        }
    }

    Flow {
        id: chips
        objectName: "exportWords"
        Layout.fillWidth: true
        visible: column.mode === 1
        spacing: 4

        Repeater {
            objectName: "exportWordRepeater"
            model: column._phrasesModel
            delegate: Rectangle {
                objectName: "exportChip"
                readonly property string word: modelData
                height: 24
                width: chipRow.implicitWidth + 16
                radius: 4
                color: Colors.login_page.mnemonic_background
                border.width: 1
                border.color: Colors.grape_gray_color

                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 7
                    Text {
                        objectName: "exportChipNumber"
                        text: index + 1
                        font.family: Montserrat.manrope
                        font.pixelSize: 12
                        color: Colors.green
                    }
                    Text {
                        objectName: "exportChipWord"
                        textFormat: Text.PlainText
                        text: modelData
                        font.family: Montserrat.manrope
                        font.pixelSize: 12
                        color: Colors.def_color_text
                    }
                }
            }
        }

        Item {
            id: wordsOnScreen
            width: 0
            height: 0
            visible: column.formShown
            Component.onCompleted: column.registerSecret(wordsOnScreen)
        }
    }

    // --- Acknowledgements ---------------------------------------------------------------
    TarvelCheckBox {
        id: protectCheckBox
        objectName: "protectCheckBox"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(50, implicitHeight)
        Layout.topMargin: column.mode === 2 ? 20 : 0
        visible: column.mode === 0 || column.mode === 2
        checked: false
        text: qsTr("I understand that my wallet data will be securely encrypted with my login and password.")
    }
    TarvelCheckBox {
        id: protectCheckBox2
        objectName: "protectCheckBox2"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(50, implicitHeight)
        visible: column.mode === 0
        checked: false
        text: qsTr("I understand that if I lose my recovery file, I will permanently lose access to my wallet and funds.")
    }
    TarvelCheckBox {
        id: phase1
        objectName: "phase1"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(30, implicitHeight)
        Layout.topMargin: column.mode === 1 ? 20 : 0
        Layout.bottomMargin: 20
        visible: column.mode !== 0
        checked: false
        text: qsTr("I understand that if I lose my recovery %1, I will permanently lose access to my wallet and funds.")
            .arg(column.recoveryWord)
    }
    TarvelCheckBox {
        id: phase2
        objectName: "phase2"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(30, implicitHeight)
        visible: column.mode !== 0
        checked: false
        text: qsTr("I understand that I must never share my recovery %1 with anyone").arg(column.recoveryWord)
    }

    // --- The mode's button ----------------------------------------------------------------
    BlueButton {
        id: actionButton
        objectName: "exportAction"
        readonly property real labelWidth: _label.implicitWidth
        Layout.topMargin: 34
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: column.mode === 0 ? 140 : Math.max(labelWidth + 24, 180)
        Layout.preferredHeight: column.mode === 0 ? 48 : 40
        filled: true
        enabled: column.actionEnabled
        text: column.mode === 0 ? qsTr("Export profile")
            : qsTr("Copy Recovery %1").arg(column.mode === 1 ? qsTr("Phrase") : qsTr("HEX"))
        onClicked: column.act()
    }
}
