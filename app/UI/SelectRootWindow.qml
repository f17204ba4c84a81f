import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Dialogs
import QtCore
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import App 254.0

// Asks for the data root on the first start: the logo, a heading, the folder
// field with its browse button, and OK. The answer goes to the start-up,
// which applies it and loads the main window before this window closes.
Window {
    id: wnd
    objectName: "selectRootWindow"

    readonly property int calculatedWidth: contentRow.implicitWidth + 20
    readonly property int calculatedHeight: 140
    // Shared controls read the onboarding flag from their window.
    readonly property bool isOnboardingState: false

    width: calculatedWidth
    minimumWidth: calculatedWidth
    maximumWidth: calculatedWidth
    height: calculatedHeight
    minimumHeight: calculatedHeight
    maximumHeight: calculatedHeight
    visible: true
    color: Colors.background
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    title: qsTr("Choose Mirelk data folder")

    signal folderSelected(string folder)

    // The platform's name, read once; tests give another (`platformOverride`).
    readonly property string platformOs: typeof platformOverride !== "undefined" && platformOverride !== ""
                                         ? platformOverride : Qt.platform.os
    // The user's home folders, first one first; a property so that tests can
    // give none.
    property var homeLocations: Array.from(StandardPaths.standardLocations(StandardPaths.HomeLocation), String)
    // One answer per window: a second OK (double click, Enter then click)
    // would load a second main window.
    property bool answered: false
    property string pathError: ""

    // The folder to prefill: the default data root, else the home folder,
    // never the desktop (OK pressed without looking puts gigabytes there).
    function defaultFolder() {
        const root = typeof defaultDataRoot !== "undefined" ? defaultDataRoot : ""
        if (typeof root === "string" && root.length > 0)
            return root
        return homeLocations && homeLocations.length > 0 ? urlToPath(homeLocations[0]) : ""
    }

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

    // The OK button: with text in the field, the answer; without, the chooser.
    function accept() {
        if (answered)
            return
        const text = tfPath.text
        if (text.length === 0) {
            openChooser()
            return
        }
        // Blanks only are sent as they are: the start-up then asks or takes the default.
        if (text.trim() !== "" && !isAbsolutePath(text.trim())) {
            pathError = qsTr("Enter a full folder path, for example %1").arg(platformOs === "windows" ? "C:/Mirelk" : "/home/user/Mirelk")
            return
        }
        pathError = ""
        answered = true
        console.log("Selected " + text)
        wnd.folderSelected(text)
        wnd.close()
    }

    Component.onCompleted: {
        const screens = Qt.application.screens
        const place = Utils.centredIn(Utils.screenArea(wnd.screen, screens.length), wnd.width, wnd.height)
        wnd.x = place.x
        wnd.y = place.y
        tfPath.text = defaultFolder()
    }

    // Opens the chooser in its own window, at the folder in the field (else
    // the default one).
    function openChooser() {
        const typed = tfPath.text.trim()
        folderDialog.currentFolder = wnd.pathToUrl(isAbsolutePath(typed) ? typed : wnd.defaultFolder())
        folderDialog.selectedFolder = folderDialog.currentFolder
        const place = Utils.centredIn(Utils.screenArea(wnd.screen, Qt.application.screens.length),
                                      chooserWindow.width, chooserWindow.height)
        chooserWindow.x = place.x
        chooserWindow.y = place.y
        chooserWindow.show()
        chooserWindow.raise()
        chooserWindow.requestActivate()
        folderDialog.open()
    }

    // The chooser draws inside the window it belongs to, and this one is
    // far too small to show its folder list: it gets a window of its own,
    // a size at which the list, the path and both buttons show.
    Window {
        id: chooserWindow
        objectName: "chooserWindow"
        transientParent: wnd
        modality: Qt.ApplicationModal
        title: qsTr("Choose a folder for Mirelk data")
        width: 640
        height: 520
        minimumWidth: 480
        minimumHeight: 400
        color: Colors.background
        onClosing: {
            if (folderDialog.visible)
                folderDialog.reject()
        }
    }

    TarvelFolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        parentWindow: chooserWindow
        title: qsTr("Choose a folder for Mirelk data")
        acceptLabel: qsTr("Use this folder")
        currentFolder: wnd.pathToUrl(wnd.defaultFolder())
        onAccepted: {
            tfPath.text = wnd.urlToPath(selectedFolder)
            chooserWindow.close()
            tfPath.focusTf = true
        }
        onRejected: chooserWindow.close()
    }

    Row {
        id: contentRow
        anchors.centerIn: parent
        spacing: 10
        height: wnd.height - 20

        Image {
            id: logo
            objectName: "logo"
            height: parent.height
            width: height
            source: "qrc:/images/UI/Images/tarvel_logo.png"
            sourceSize.height: height * Screen.devicePixelRatio
            antialiasing: true
            layer.enabled: !(typeof isSoftwareRendering !== "undefined" && isSoftwareRendering)
            layer.effect: DropShadow {
                horizontalOffset: 1
                verticalOffset: 0
                radius: 10
                samples: 32
                color: Colors.default_shadow
            }
        }

        ColumnLayout {
            id: column
            width: Math.ceil(Math.max(heading.implicitWidth, 360))
            height: parent.height
            spacing: 0

            ManropeText {
                id: heading
                objectName: "heading"
                Layout.fillWidth: true
                color: Colors.message_window_text
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18
                font.weight: 600
                text: qsTr("Please select folder for Tarvel data")
            }

            Item { Layout.fillHeight: true }

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                spacing: 8

                TarvelTextField {
                    id: tfPath
                    objectName: "folderField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    focusTf: true
                    onTextChanged: wnd.pathError = ""
                    // Enter answers as OK does.
                    Keys.onReturnPressed: wnd.accept()
                    Keys.onEnterPressed: wnd.accept()
                }

                Rectangle {
                    objectName: "browseFrame"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 40
                    radius: 8
                    color: Colors.text_field_style.background
                    border.width: 1
                    border.color: Colors.text_field_style.border_color
                    opacity: browseHover.hovered || browseFolderButton.pressedDown ? 0.9 : 1.0

                    HoverHandler { id: browseHover }

                    SquareButton {
                        id: browseFolderButton
                        objectName: "browseFolderButton"
                        property bool pressedDown: false
                        anchors.fill: parent
                        icon: IcoMoon.folder
                        koef_icon_size: 0.5
                        size: 40
                        onPressed: pressedDown = true
                        onReleased: pressedDown = false
                        onClicked: wnd.openChooser()
                    }
                }
            }

            ManropeText {
                objectName: "pathError"
                Layout.fillWidth: true
                visible: wnd.pathError !== ""
                color: Colors.message_window_text
                font.pixelSize: 11
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: wnd.pathError
            }

            Item { Layout.fillHeight: true }

            BlueButton {
                objectName: "okButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 120
                Layout.preferredHeight: 35
                filled: true
                enabled: !wnd.answered
                text: tfPath.text.length > 0 ? qsTr("OK") : qsTr("Select")
                Component.onCompleted: _label.font.weight = 600
                onClicked: wnd.accept()
            }
        }
    }
}
