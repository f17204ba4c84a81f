import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The chain mode for the next start: the free space and a switch for light
// mode. Below the full chain's minimum only light mode can be kept or chosen.
ColumnLayout {
    id: lightChainPage
    objectName: "lightChainPage"
    spacing: 0

    // The settings page's figure of the free space, shown here.
    property string availableGB: ""
    property alias lightSwitch: cmbxLightSwitchControl

    signal back()
    // A new measurement, for the settings page to keep and show.
    signal measured(string availableGB)

    // The controller's figure read as a number; no measurement is no reason
    // to refuse the full chain.
    function belowMinimum() {
        if (!tarvelController)
            return false
        const text = String(tarvelController.availableGB)
        const free = Number(text)
        return text !== "" && isFinite(free) && free < tarvelController.fullDagModeMinSize
    }

    function measure() {
        if (!tarvelController)
            return
        tarvelController.availableFullModeInit()
        measured(String(tarvelController.availableGB))
    }

    function save() {
        if (belowMinimum() && !cmbxLightSwitchControl.checked) {
            cmbxLightSwitchControl.checked = true
            notificationToolTip.showMessage(qsTr("Not enough storage available.\nOnly Light Mode can be enabled"),
                                            Tooltip.ErrorMessage)
            return
        }
        uiController.setBlockchainLight(cmbxLightSwitchControl.checked)
        saveButton.originalIsLight = cmbxLightSwitchControl.checked
        notificationToolTip.showMessage(qsTr("Changes will take effect after restart"), Tooltip.Message)
        back()
    }

    // Shown when pushed or uncovered, hidden when covered, popped or left
    // with the settings page: each change measures again.
    onVisibleChanged: measure()

    SectionHeader {
        title: qsTr("Light Chain")
        titleWeight: Font.Normal
        titleHeight: 24
        menuButton: true
        onBack: lightChainPage.back()
    }

    Item { Layout.fillHeight: true; Layout.fillWidth: true }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 50
        spacing: 0

        ManropeText {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 50
            text: qsTr("Available storage")
            font.pixelSize: 16
            color: Colors.green
            verticalAlignment: Text.AlignVCenter
        }
        ManropeText {
            objectName: "availableFigure"
            Layout.preferredWidth: 100
            Layout.preferredHeight: 50
            textFormat: Text.PlainText
            text: lightChainPage.availableGB + qsTr(" GB")
            font.pixelSize: 16
            color: Colors.green
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 50
        spacing: 0

        ManropeText {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 50
            text: qsTr("Light Chain")
            font.pixelSize: 16
            color: Colors.def_color_text
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 30
            TarvelSwitch {
                id: cmbxLightSwitchControl
                objectName: "cmbxLightSwitchControl"
                anchors.centerIn: parent
            }
        }
    }

    BlueButton {
        id: saveButton
        objectName: "lightChainSave"
        // The mode stored or found on opening.
        property bool originalIsLight: false
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 140
        Layout.preferredHeight: 48
        filled: true
        text: qsTr("Save")
        enabled: cmbxLightSwitchControl.checked !== originalIsLight
        opacity: enabled ? 1.0 : 0.7
        onClicked: lightChainPage.save()

        Component.onCompleted: {
            // The figure on screen and the comparison come from one measurement.
            lightChainPage.measure()
            cmbxLightSwitchControl.checked = uiController ? uiController.isBlockchainLight() : false
            if (lightChainPage.belowMinimum() && !cmbxLightSwitchControl.checked)
                cmbxLightSwitchControl.checked = true
            originalIsLight = cmbxLightSwitchControl.checked
        }
    }

    Item { Layout.fillHeight: true; Layout.fillWidth: true }
}
