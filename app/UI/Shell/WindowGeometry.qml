import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// The window's place, size and state: written to the geometry settings as
// the user changes them, and brought back at start inside the screens there
// are now.
QtObject {
    id: geometry

    // The window it keeps, the settings that hold its geometry (winX, winY,
    // winWidth, winHeight, winVisibility), and whether it runs on a desktop
    // (only there has the window a geometry of its own).
    required property Window window
    required property QtObject store
    required property bool isDesktop

    // Remembering is held back while a restore applies its values: each
    // assignment fires the change handlers, which would otherwise write the
    // other, not yet applied, values over the stored ones.
    property bool _restoring: false

    function rememberGeometry() {
        if (!isDesktop || _restoring)
            return
        // A hidden window (closing) keeps the visibility it had when shown.
        if (window.visibility === Window.Hidden)
            return
        if (window.visibility === Window.Windowed) {
            store.winX = window.x
            store.winY = window.y
            store.winWidth = window.width
            store.winHeight = window.height
        }
        store.winVisibility = window.visibility
    }

    // The screens as rectangles with their available sizes (the virtual
    // desktop's available size on the screen it belongs to).
    function screenAreas() {
        const screens = Qt.application.screens
        const areas = []
        for (let i = 0; i < screens.length; ++i)
            areas.push(Utils.screenArea(screens[i], screens.length))
        return areas
    }

    // The area of the screen nearest the rectangle's centre (inside it when
    // the centre lies on one); null without screens.
    function nearestArea(rect, areas) {
        const cx = rect.x + rect.width / 2
        const cy = rect.y + rect.height / 2
        let best = null
        let bestDistance = Infinity
        for (const area of areas) {
            const dx = Math.max(area.x - cx, 0, cx - (area.x + area.width))
            const dy = Math.max(area.y - cy, 0, cy - (area.y + area.height))
            const distance = dx * dx + dy * dy
            if (distance < bestDistance) {
                best = area
                bestDistance = distance
            }
        }
        return best
    }

    // The rectangle cut to the area and moved into it.
    function clampedInto(rect, area) {
        const width = Math.min(rect.width, area.width)
        const height = Math.min(rect.height, area.height)
        return {
            x: Math.max(area.x, Math.min(rect.x, area.x + area.width - width)),
            y: Math.max(area.y, Math.min(rect.y, area.y + area.height - height)),
            width: width,
            height: height
        }
    }

    function clampToAvailableScreen() {
        if (!isDesktop || window.visibility !== Window.Windowed && window.visibility !== Window.AutomaticVisibility
                && window.visibility !== Window.Hidden)
            return
        const rect = { x: window.x, y: window.y, width: window.width, height: window.height }
        const area = nearestArea(rect, screenAreas())
        if (!area)
            return
        const clamped = clampedInto(rect, area)
        window.width = clamped.width
        window.height = clamped.height
        window.x = clamped.x
        window.y = clamped.y
    }

    function restoreGeometry() {
        if (!isDesktop || store.winWidth <= 0)
            return
        // All four are read before any is applied.
        const stored = { x: store.winX, y: store.winY,
                         width: store.winWidth, height: store.winHeight }
        const visibility = store.winVisibility
        applyGeometry(stored)
        if (visibility === Window.Maximized)
            window.visibility = Window.Maximized
        rememberGeometry()
    }

    function applyGeometry(rect) {
        _restoring = true
        window.width = rect.width
        window.height = rect.height
        window.x = rect.x
        window.y = rect.y
        clampToAvailableScreen()
        _restoring = false
    }

    readonly property Connections _changes: Connections {
        target: geometry.window
        function onXChanged() { geometry.rememberGeometry() }
        function onYChanged() { geometry.rememberGeometry() }
        function onWidthChanged() { geometry.rememberGeometry() }
        function onHeightChanged() { geometry.rememberGeometry() }
        function onVisibilityChanged() { geometry.rememberGeometry() }
    }
}
