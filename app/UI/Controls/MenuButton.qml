import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// One entry of the navigation menu: an icon over a label. A click selects
// the entry's page and reports a switch to another page as an analytics
// event; a dot marks an entry whose onboarding tips are not done.
MouseArea {
    id: ma

    property bool selected: sellected_window === page
    required property string text
    required property string image_activate
    required property string image_inactivate
    required property int page
    property alias imgWidth: icon.width
    property alias imgHeight: icon.height
    property bool visibleNotificationRect: false

    readonly property real iconScale: isMobile ? 1.2 : 1.0

    function pageName(p) {
        switch (p) {
        case Mirelk.MenuSelector.Vpn: return "vpn"
        case Mirelk.MenuSelector.Locations: return "locations"
        case Mirelk.MenuSelector.Dfs: return "storage"
        case Mirelk.MenuSelector.Wallet: return "wallet"
        case Mirelk.MenuSelector.Alerts: return "notifications"
        case Mirelk.MenuSelector.Settings: return "settings"
        case Mirelk.MenuSelector.Notification: return "notifications"
        }
        return "unknown"
    }

    function logSwitch(name) {
        if (tarvelController)
            tarvelController.logEvent2("main_menu_click", "Main Menu Click", { page: name })
    }

    onClicked: {
        if (sellected_window !== page)
            logSwitch(pageName(page))
        root.sellected_window = page
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        width: 72
        spacing: -2

        Item {
            id: iconBox
            width: 40
            height: 40
            anchors.horizontalCenter: parent.horizontalCenter

            Image {
                id: icon
                objectName: "menuIcon"
                anchors.centerIn: parent
                width: (ma.selected ? 44 : 22) * ma.iconScale
                height: width
                fillMode: Image.PreserveAspectCrop
                smooth: true
                antialiasing: true
                source: ma.selected ? ma.image_activate : ma.image_inactivate
            }

            Rectangle {
                objectName: "onboardingDot"
                width: 8
                height: 8
                radius: 4
                x: parent.width - width
                y: 0
                color: Colors.menu_button.badge
                opacity: 0.8
                visible: ma.visibleNotificationRect && !ma.selected
            }
        }

        ManropeText {
            id: label
            objectName: "menuLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 70
            height: paintedHeight
            horizontalAlignment: Text.AlignHCenter
            font.weight: 600
            font.pixelSize: isMobile ? 12 : 11
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            color: ma.selected ? Colors.menu_button.selected : Colors.menu_button.idle
            text: ma.text
        }
    }
}
