import QtQuick
import Mirelk 1.0

// Stand-in for the login page until its own document lands: it covers the
// content and shows its name. Signing in hides it (tests hide it directly).
Rectangle {
    id: loginPage
    objectName: "loginPage"
    color: Colors.background
    visible: true

    Text {
        objectName: "pageName"
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "LoginPage"
    }
}
