pragma Singleton
import QtQml

// The switches that show or hide the interface's debugging and developer
// items. A release build (etUtils.isRelease) hides them all; the developer
// switch of the main window may turn debugMode on at run time.
QtObject {
    // Qt's platform name, taken once when the object is made.
    property string platformName: Qt.platform.os
    // Not a release build. Without the utility object (it is cleared when
    // the program ends) the items stay hidden.
    readonly property bool notRelease: etUtils !== null && etUtils.isRelease === false

    readonly property bool visible_select_network: notRelease
    property bool visible_indicator_connection: debugMode
    property bool allow_jump_to_folder: notRelease
    property bool debugMode: notRelease && platformName !== "ios"
}
