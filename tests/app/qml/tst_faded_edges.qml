import QtQuick
import QtTest
import "controls.js" as Controls

// The faded edges drawn with Mesa on the case's own X server (the bands are
// masks, shader effects): a red item on white shows white at the very edges,
// half red halfway through each band and red between the bands; the bands
// follow the item's changes; a press in a band reaches the item.
TestCase {
    id: testCase
    name: "FadedEdges"
    when: windowShown
    visible: true
    width: 200
    height: 400

    readonly property Component fadedEdges: Controls.component("FadedEdges")

    Component {
        id: redContent
        Rectangle {
            objectName: "content"
            anchors.fill: parent
            color: "red"
            property int presses: 0
            MouseArea {
                anchors.fill: parent
                onPressed: parent.presses++
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    function make() {
        compare(fadedEdges.status, Component.Ready, fadedEdges.errorString())
        const frame = createTemporaryObject(fadedEdges, testCase, { width: 200, height: 400 })
        verify(frame)
        const content = redContent.createObject(Controls.find(frame, "fadedEdgesClip"))
        verify(content)
        compare(frame.faded, content)
        return frame
    }

    // The share of red at (x, y): 0 for white, 1 for red.
    function redShare(image, x, y) {
        const c = image.pixel(x, y)
        return 1 - c.g
    }

    function test_bandsFadeTheItemOutAtTheEdges() {
        const frame = make()
        const band = Controls.find(frame, "fadedEdgesClip").edge
        compare(band, 16, "4 % of 400 px")
        waitForRendering(testCase)
        const image = grabImage(testCase)
        const rows = [
            { y: 0, low: 0, high: 0.1 },
            { y: band / 2, low: 0.4, high: 0.6 },
            { y: band - 1, low: 0.9, high: 1 },
            { y: band, low: 1, high: 1 },
            { y: 200, low: 1, high: 1 },
            { y: 400 - band - 1, low: 1, high: 1 },
            { y: 400 - band / 2 - 1, low: 0.4, high: 0.6 },
            { y: 399, low: 0, high: 0.1 },
        ]
        for (const row of rows) {
            const share = redShare(image, 100, row.y)
            verify(share >= row.low - 0.02 && share <= row.high + 0.02,
                   "row " + row.y + ": red share " + share.toFixed(3))
        }
    }

    function test_bandsFollowTheItem() {
        const frame = make()
        waitForRendering(testCase)
        frame.faded.color = "blue"
        waitForRendering(testCase)
        const image = grabImage(testCase)
        // Blue over white keeps red and green equal; the red of before would not.
        for (const y of [8, 391]) {
            const c = image.pixel(100, y)
            verify(c.b - c.r > 0.3 && Math.abs(c.r - c.g) < 0.05, "row " + y + " shows the new colour: " + c)
        }
    }

    function test_aPressInABandReachesTheItem() {
        const frame = make()
        waitForRendering(testCase)
        for (const y of [2, 200, 397])
            mouseClick(testCase, 100, y)
        compare(frame.faded.presses, 3)
    }
}
