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
    }
    ManropeText {
        objectName: "exportHex"
        Layout.fillWidth: true
        visible: exportDialog.type === 2
        color: Colors.def_color_text
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        text: column._hex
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
