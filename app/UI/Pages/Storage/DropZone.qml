import QtQuick
import Mirelk 1.0
import App 254.0

// The storage page's drop target: only drags that carry URLs are taken,
// anything else leaves the page as it is; a drag over it says where to drop.
DropArea {
    id: fileDropArea
    objectName: "fileDropArea"

    signal urlsDropped(bool hasUrls, var urls)

    onEntered: drag => {
        if (!drag.hasUrls)
            drag.accepted = false
    }
    onDropped: drop => fileDropArea.urlsDropped(drop.hasUrls, drop.urls)

    Rectangle {
        id: dropIndicator
        objectName: "dropIndicator"
        anchors.fill: parent
        anchors.margins: -8
        color: Colors.dfs_page.drop_indicator_background
        opacity: 0.2
        radius: 12
        visible: fileDropArea.containsDrag
    }

    ManropeText {
        objectName: "dropIndicatorText"
        anchors.centerIn: parent
        visible: fileDropArea.containsDrag
        text: qsTr("Drop file here to upload")
        font.pixelSize: 24
        color: Colors.dfs_page.drop_indicator_text
    }
}
