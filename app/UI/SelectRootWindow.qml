import QtQuick
import QtQuick.Window

// Asks for the data root on the first start.
Window {
    id: selectRootWindow
    objectName: "selectRootWindow"
    width: 520
    height: 200
    visible: true
    color: "#200a0d"
    title: qsTr("Choose Mirelk data folder")

    signal folderSelected(string path)

    // The platform's name, read once; tests give another (`platformOverride`).
    readonly property string platformOs: typeof platformOverride !== "undefined" && platformOverride !== ""
                                         ? platformOverride : Qt.platform.os
    // One answer per window: a second OK (double click, Enter then click)
    // would load a second main window.
    property bool answered: false
    property string pathError: ""

    // A file URL of a local path, each part encoded, so that "#", "%" or "?"
    // in a folder name do not cut the URL.
    function pathToUrl(path) {
        const encoded = String(path).split("/").map(part => encodeURIComponent(part).replace(/%3A/gi, ":")).join("/")
        return (String(path).startsWith("/") ? "file://" : "file:///") + encoded
    }

    // The local path of a file URL; a malformed escape leaves the text as it is.
    function urlToPath(value, os) {
        const platform = os === undefined ? platformOs : os
        let text = String(value)
        try {
            text = decodeURIComponent(text)
        } catch (e) {
        }
        if (text.startsWith("file:///"))
            return platform === "windows" ? text.substring(8) : "/" + text.substring(8)
        if (text.startsWith("file://"))
            return text.substring(7)
        return text
    }

    // Only an absolute folder names the same place at every start.
    function isAbsolutePath(text, os) {
        const platform = os === undefined ? platformOs : os
        if (platform === "windows")
            return /^[A-Za-z]:[\\/]/.test(text) || text.startsWith("\\\\")
        return text.startsWith("/")
    }

    function accept() {
        if (answered)
            return
        const text = folderField.text
        // Blanks only are sent as they are: the start-up then asks or takes the default.
        if (text.trim() !== "" && !isAbsolutePath(text.trim())) {
            pathError = qsTr("Enter a full folder path, for example %1").arg(platformOs === "windows" ? "C:/Mirelk" : "/home/user/Mirelk")
            return
        }
        pathError = ""
        answered = true
        selectRootWindow.folderSelected(text)
        selectRootWindow.close()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16
        width: parent.width - 48

        Text {
            color: "#ffffff"
            font.pixelSize: 16
            text: qsTr("Data folder")
        }
        Rectangle {
            width: parent.width
            height: 36
            radius: 4
            color: "#ffffff"
            TextInput {
                id: folderField
                objectName: "folderField"
                anchors.fill: parent
                anchors.margins: 8
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: defaultDataRoot
            }
        }
        Text {
            objectName: "pathError"
            visible: selectRootWindow.pathError !== ""
            color: "#ff8080"
            font.pixelSize: 12
            textFormat: Text.PlainText
            text: selectRootWindow.pathError
        }
        Rectangle {
            objectName: "okButton"
            enabled: !selectRootWindow.answered
            anchors.right: parent.right
            width: 120
            height: 36
            radius: 6
            color: "#3c5aff"
            Text {
                anchors.centerIn: parent
                color: "#ffffff"
                text: qsTr("OK")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: selectRootWindow.accept()
            }
        }
    }
}
