import QtQuick

// A control that writes its window's members, as the menu and the pages do.
Item {
    readonly property int shownWindow: sellected_window

    function open(page) {
        sellected_window = page
        settingsPage = this
    }
}
