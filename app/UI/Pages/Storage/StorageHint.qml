import QtQuick
import App 254.0

// The storage page's help button and the tutorial offer it shows, over the
// whole page: the button in the bottom-right corner above the add button,
// the offer at the bottom, ending above the add button.
Item {
    id: storageHint

    // The offer is up (the window's tutorial flag): the button gives way.
    required property bool offerShown
    // The button gives way anyway (phones; the add menu, which opens over it).
    required property bool buttonHidden
    // Room the offer keeps free under it.
    required property real bottomClearance

    signal toggleRequested()
    signal closeRequested()
    // The offer was followed: the storage tutorial's video.
    signal videoRequested()

    ImageButton {
        id: dfsHelpButton
        objectName: "dfsHelpButton"
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        visible: !storageHint.buttonHidden && !storageHint.offerShown
        onClicked: storageHint.toggleRequested()
    }

    TarvelTutorialToolTip {
        objectName: "dfsTutorialToolTip"
        visible: storageHint.offerShown
        pageName: "dfs_page"
        bottomClearance: storageHint.bottomClearance
        tooltipText: qsTr("Hey, learn the benefits of secured storage!")
        onClose: storageHint.closeRequested()
        onTapped: storageHint.videoRequested()
    }
}
