import QtQuick
import Mirelk 1.0
import App 254.0

// The storage page's empty state under the search slot: no results, an
// empty folder, or an empty store.
Item {
    id: emptyState
    objectName: "dfsEmptyState"

    // The storage page: what it shows and what is searched.
    required property Item page

    readonly property bool searching: emptyState.page.searchText.trim() !== ""

    Column {
        anchors.centerIn: parent
        spacing: 14

        IconText {
            objectName: "dfsEmptyGlyph"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            font.pixelSize: 32
            color: Colors.dusty_blue
            text: emptyState.searching ? IcoMoon.search : IcoMoon.folder
        }

        ManropeText {
            objectName: "dfsEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 20
            width: paintedWidth
            color: Colors.dusty_blue
            font.pixelSize: 16
            font.weight: 500
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.RichText
            text: {
                if (emptyState.searching)
                    return "<span style='font-size:18px;'>" + qsTr("No results found") + "</span>"
                if (emptyState.page.folderOpen)
                    return "<span style='font-size:18px;'>" + qsTr("Your folder is empty") + "</span>"
                return "<span style='font-size:18px;'>" + qsTr("Your storage is empty") + "</span><br>"
                       + "<span style='font-size:16px;'>" + qsTr("add your first file") + "</span>"
            }
        }
    }
}
