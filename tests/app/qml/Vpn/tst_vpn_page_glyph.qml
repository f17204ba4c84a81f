import QtQuick
import QtTest
import Mirelk 1.0
import ".."
import "../controls.js" as Controls

// The VPN page in the real main window shows the power glyph in its idle
// look, dimmed, in the middle of the page.
MainWindowCase {
    id: testCase
    name: "VpnPageGlyph"
    realDocuments: ["/UI/Pages/Vpn.qml"]

    function test_idleGlyphInTheMiddle() {
        open(onboarded)
        signIn()
        window.sellected_window = MenuSelector.Vpn
        const page = child("vpnPage")
        tryVerify(() => page.visible, 5000)
        const glyph = childOf(page, "powerGlyph")
        verify(glyph !== null)
        compare(glyph.width, 96)
        compare(glyph.height, 96)
        compare(glyph.mode, 0)
        tryCompare(glyph, "state", "off")
        compare(glyph.opacity, 0.2)
        const centre = glyph.mapToItem(page, 48, 48)
        verify(Math.abs(centre.x - page.width / 2) <= 0.5, "centred across: " + centre.x)
        verify(Math.abs(centre.y - page.height / 2) <= 0.5, "and down: " + centre.y)
        verify(childOf(glyph, "glyphLayer").visible)
        verify(!childOf(glyph, "spinnerLayer").visible)
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(harness.outputFolder() + "/vpn_page_glyph.png")
        // Drawn at full strength, the ring's ink is the idle colour, at a
        // point of the ring clear of the spokes' places.
        glyph.opacity = 1
        waitForRendering(window.contentItem)
        const shot = grabImage(window.contentItem)
        const at = glyph.mapToItem(window.contentItem, 36, 78)
        const ink = shot.pixel(Math.round(at.x), Math.round(at.y))
        const idle = Qt.color("#2E375F")
        for (const channel of ["r", "g", "b"])
            verify(Math.abs(ink[channel] - idle[channel]) < 0.05, "idle ink " + ink)
    }
}
