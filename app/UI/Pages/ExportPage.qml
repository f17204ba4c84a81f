import QtCore
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Mirelk 1.0
import App 254.0
import "export_file.js" as ExportFile

// Asks a signed-in user whose profile holds no seed to save a copy of it to
// a file. Hidden at start; "Export Profile..." and "Skip>" both hide it, the
// export itself goes on in the folder chooser and, with confirmation on, in
// the answer of the biometric check.
TarvelPage {
    id: exportPage
    objectName: "exportPage"
    visible: false
    onVisibleChanged: if (visible && !logined) visible = false

    readonly property alias export_file_name: namefileTF.text
    property bool _pendingBiometricExportProfile: false
    property string _pendingExportPath: ""
    property string _pendingExportName: ""
    // From the button until the folder chooser closes: one chooser, one export.
    property bool choosingFolder: false

    function nameExportedFileName(text, when) {
        return ExportFile.nameExportedFileName(text, when)
    }

    function confirmationOn() {
        return appSettings.biometricEnabled && root.biometricAvailable
    }

    function askConfirmation(folder, name) {
        _pendingExportPath = folder
        _pendingExportName = name
        _pendingBiometricExportProfile = true
        tarvelController.verifyWithBiometric(qsTr("Confirm export"))
    }

    function exportProfile() {
        if (root.ios_platform || root.android_platform) {
            const name = nameExportedFileName(export_file_name)
            if (confirmationOn())
                askConfirmation("tmp", name)
            else if (root.ios_platform)
                filePicker.pickFolderAndSaveFile(name, tarvelController.exportedData())
            else
                tarvelController.exportProfile("tmp", name)
            return
        }
        if (choosingFolder)
            return
        choosingFolder = true
        folderChooser.choose(StandardPaths.standardLocations(StandardPaths.HomeLocation)[0])
    }

    // The chosen folder goes on as the dialog's URL: the controller reads it
    // as a file URL, whatever its name holds.
    function folderChosen(folderUrl) {
        choosingFolder = false
        const name = nameExportedFileName(export_file_name)
        if (confirmationOn())
            askConfirmation(String(folderUrl), name)
        else
            tarvelController.exportProfile(String(folderUrl), name)
    }

    function pressExport() {
        console.log("[new version] Press exprt profile")
        exportProfile()
        visible = false
    }

    Connections {
        target: tarvelController
        enabled: exportPage._pendingBiometricExportProfile
        ignoreUnknownSignals: true
        function onBiometricAuth(result) {
            if (!exportPage._pendingBiometricExportProfile)
                return
            exportPage._pendingBiometricExportProfile = false
            if (result) {
                if (root.ios_platform)
                    filePicker.pickFolderAndSaveFile(exportPage._pendingExportName, tarvelController.exportedData())
                else
                    tarvelController.exportProfile(exportPage._pendingExportPath, exportPage._pendingExportName)
            }
            exportPage._pendingExportPath = ""
            exportPage._pendingExportName = ""
        }
    }

    ExportColumn.FolderChooser {
        id: folderChooser
        objectName: "exportPageFolderChooser"
        transientParent: exportPage.Window.window
        onChosen: folderUrl => exportPage.folderChosen(folderUrl)
        onDismissed: exportPage.choosingFolder = false
    }

    ColumnLayout {
        id: content
        objectName: "exportPageColumn"
        anchors.centerIn: parent
        width: parent.width - 100
        spacing: 30

        MonserratText {
            objectName: "exportPageText"
            Layout.fillWidth: true
            text: qsTr("For safe usage and easier restoration of your wallet, please export your profile and save it at reliable place:")
            font.pixelSize: 18
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Colors.def_color_text
        }

        TarvelTextField {
            id: namefileTF
            objectName: "namefileTF"
            Layout.preferredHeight: 50
            Layout.preferredWidth: Math.min(content.width, 300)
            Layout.alignment: Qt.AlignHCenter
            font.family: Montserrat.manrope
            font.pointSize: 12
            placeholderText: qsTr("File name")
            text: "Mirelk"
            validator: RegularExpressionValidator { regularExpression: /^[a-zA-Z0-9]+$/ }
        }

        BlueButton {
            objectName: "exportPageButton"
            // As wide as its label needs, within the column.
            Layout.preferredWidth: Math.min(content.width, Math.max(130, _label.implicitWidth + 32))
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter
            filled: true
            text: qsTr("Export Profile...")
            onClicked: exportPage.pressExport()
        }

        Item {
            objectName: "exportPageSkip"
            Layout.preferredWidth: 130
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignHCenter

            ManropeText {
                anchors.centerIn: parent
                text: qsTr("Skip>")
                color: Colors.export_page.text
                opacity: skipArea.pressed ? 0.7 : 1.0
            }
            MouseArea {
                id: skipArea
                objectName: "exportPageSkipArea"
                anchors.fill: parent
                onClicked: {
                    console.log("pressed skip")
                    exportPage.visible = false
                }
            }
        }
    }
}
