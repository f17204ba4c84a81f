import QtQuick
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// Test stand-in of Dfs, hosted by the page container: the members the
// container and its tests use, and its name.
TarvelPage {
    objectName: "dfsPage"
    visible: sellected_window === Mirelk.MenuSelector.Dfs

    // No grid until the storage tips are done.
    meshVisible: appSettings.onboard_dfs_finished

    ManropeText {
        anchors.centerIn: parent
        color: Colors.def_color_text
        font.pixelSize: 20
        text: "Dfs"
    }
}
