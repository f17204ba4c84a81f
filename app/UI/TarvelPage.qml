import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// The base of every full-window page: the background colour, a faint square
// grid, fades at the top and bottom edges, an optional drifting blue glow and
// a diagonal light band in the top right corner. A press on any part of the
// page that no control of it takes moves the window (desktop platforms).
Rectangle {
    id: page

    property bool activeAnimation: false
    property bool useShadow: true
    property alias meshVisible: mesh.visible
    property alias animItemVisible: animItem.visible

    // The host window's layout flags; a window without them (a test window,
    // say) counts as a desktop window in the wide layout.
    readonly property bool _desktop: typeof isDesktop !== "undefined"
                                     ? isDesktop === true
                                     : ["windows", "linux", "osx", "macos"].indexOf(Qt.platform.os) >= 0
    readonly property bool _narrow: typeof isMobile !== "undefined" && isMobile === true
    // The glow drifts only on a shown page that asks for it.
    readonly property bool _drifting: activeAnimation && visible

    // A hidden page keeps its size, so that a resize of the window lays out
    // only the page in view; each page is laid out again as it shows. Until
    // it has had a size it follows its parent, so that a page made hidden is
    // laid out at its place all the same.
    property bool _sized: false
    anchors.fill: visible || !_sized ? parent : undefined
    onWidthChanged: _noteSize()
    onHeightChanged: _noteSize()
    function _noteSize() {
        if (!_sized && width > 0 && height > 0)
            Qt.callLater(_markSized)
    }
    function _markSized() { _sized = true }
    color: Colors.background

    // Lowest of all, so it only gets the presses the page's content leaves.
    // Only the left button moves the window: other buttons open menus or do
    // nothing.
    WindowMoveArea {
        id: windowDragArea
        objectName: "pageDragArea"
        anchors.fill: parent
        enabled: page._desktop
        acceptedButtons: Qt.LeftButton
    }

    // The grid, the edge fades and the glow, drawn into one picture while the
    // glow stands still: most pages are still, and a software renderer then
    // pays one picture a frame instead of four blended layers. A page that
    // is not shown keeps no picture.
    Item {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        layer.enabled: page.visible && !page._drifting

        // One small tile shared by every page, loaded at once so that the
        // grid is there from the first frame; the loader picks the @2x / @3x
        // variant by the screen's device pixel ratio.
        Image {
            id: mesh
            objectName: "mesh"
            anchors.fill: parent
            fillMode: Image.Tile
            smooth: true
            asynchronous: false
            source: "qrc:/new_design/UI/Images/new_design/mesh_tile.png"
        }

        Rectangle {
            id: topShadow
            objectName: "topShadow"
            anchors.top: parent.top
            width: parent.width
            height: parent.height * 0.3
            visible: page.useShadow
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colors.background }
                GradientStop { position: 1.0; color: Colors.background_start }
            }
        }

        Rectangle {
            id: bottomShadow
            objectName: "bottomShadow"
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * 0.3
            visible: page.useShadow
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colors.background_start }
                GradientStop { position: 1.0; color: Colors.background }
            }
        }

        Item {
            id: animItem
            objectName: "animItem"
            x: 120
            y: 20
            width: page.width
            height: page.height

            Image {
                objectName: "glow"
                anchors.centerIn: parent
                source: Colors.isDarkTheme ? "qrc:/new_design/UI/Images/new_design/dark_blue_shadow.svg"
                                           : "qrc:/new_design/UI/Images/new_design/light_blue_shadow.svg"
            }
        }
    }

    // Each drift restarts from where the glow stands when the page is shown
    // again; stopping leaves it where it is.
    SequentialAnimation {
        id: driftX
        objectName: "driftX"
        running: page._drifting
        loops: Animation.Infinite
        NumberAnimation { target: animItem; property: "x"; to: -120; duration: 5000; easing.type: Easing.InOutQuad }
        NumberAnimation { target: animItem; property: "x"; to: 120; duration: 4000; easing.type: Easing.InOutQuad }
    }

    SequentialAnimation {
        id: driftY
        objectName: "driftY"
        running: page._drifting
        loops: Animation.Infinite
        NumberAnimation { target: animItem; property: "y"; to: -20; duration: 6000; easing.type: Easing.InOutQuad }
        NumberAnimation { target: animItem; property: "y"; to: 20; duration: 3000; easing.type: Easing.InOutQuad }
    }

    Item {
        id: cornerBand
        objectName: "cornerBand"
        x: page.width - 250
        y: page.y - 500
        width: 500
        height: 1000
        rotation: -30
        visible: !page._narrow

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Colors.tarvel_page.gradient_begin }
                GradientStop { position: 1.0; color: Colors.tarvel_page.gradient_end }
            }
        }
    }
}
