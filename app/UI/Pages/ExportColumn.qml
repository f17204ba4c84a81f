import QtQuick
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The export dialog's content in its least form, until the export lands:
// the recovery words (type 1) or the HEX text (type 2) it was given, the
// four confirmation boxes, and a close button.
ColumnLayout {
    id: column
    objectName: "exportColumn"
    spacing: 10

    property var _phrasesModel: []
    property string _hex: ""
    readonly property var checkBoxes: [check1, check2, check3, check4]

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

    ManropeText {
        objectName: "exportWords"
        Layout.fillWidth: true
        visible: exportDialog.type === 1
        color: Colors.def_color_text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: column._phrasesModel.join(" ")

        Item {
            id: wordsOnScreen
            visible: column.formShown
            Component.onCompleted: column.registerSecret(wordsOnScreen)
        }
    }
    ManropeText {
        objectName: "exportHex"
        Layout.fillWidth: true
        visible: exportDialog.type === 2
        color: Colors.def_color_text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        text: column._hex

        Item {
            id: hexOnScreen
            visible: column.formShown
            Component.onCompleted: column.registerSecret(hexOnScreen)
        }
    }
    TarvelCheckBox { id: check1; objectName: "exportCheck1"; checked: false }
    TarvelCheckBox { id: check2; objectName: "exportCheck2"; checked: false }
    TarvelCheckBox { id: check3; objectName: "exportCheck3"; checked: false }
    TarvelCheckBox { id: check4; objectName: "exportCheck4"; checked: false }
    DeepIndigoButton {
        objectName: "exportCloseButton"
        text: qsTr("Close")
        onClicked: column.close()
    }
}
