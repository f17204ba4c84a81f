import QtQuick
import QtTest
import Mirelk 1.0
import "glyph_table.js" as GlyphTable

// The icon font's names and the icon text component.
TestCase {
    id: testCase
    name: "IconFont"
    when: windowShown
    // A test case is hidden by default; the items drawn here are its children.
    visible: true
    width: 200
    height: 200

    readonly property Component iconText: Qt.createComponent("qrc:/UI/Fonts/IconText.qml")

    function initTestCase() {
        tryCompare(IcoMoon.iconmoonFontLoader, "status", FontLoader.Ready)
    }

    function test_fontFamily() {
        compare(IcoMoon.iconmoon, "icomoon")
        compare(GlyphTable.glyphs.length, 114)
    }

    function test_everyMemberIsOneCharacter_data() {
        return GlyphTable.glyphs.map(glyph => ({ tag: glyph[0], name: glyph[0], code: glyph[1] }))
    }

    function test_everyMemberIsOneCharacter(data) {
        const text = IcoMoon[data.name]
        compare(typeof text, "string")
        compare(text.length, 1)
        compare(text.charCodeAt(0), data.code)
        verify(data.code >= 0xE900 && data.code <= 0xEA2A, "in the private use area")
    }

    function test_sharedPairs_data() {
        return [
            { tag: "menu", first: "menu", second: "chat_settings" },
            { tag: "card", first: "card", second: "user_create" },
            { tag: "back", first: "back", second: "frame" },
            { tag: "login", first: "login", second: "logout" },
        ]
    }

    function test_sharedPairs(data) {
        compare(IcoMoon[data.first], IcoMoon[data.second])
    }

    function test_bareIconTextShowsTheFunnelCentred() {
        compare(iconText.status, Component.Ready, iconText.errorString())
        // Only a box and a size for the picture: the text, family and
        // alignment are the component's own.
        const icon = createTemporaryObject(iconText, testCase, { width: 96, height: 96, "font.pixelSize": 48 })
        compare(icon.text, IcoMoon.funnel)
        compare(icon.font.family, IcoMoon.iconmoon)
        compare(icon.horizontalAlignment, Text.AlignHCenter)
        compare(icon.verticalAlignment, Text.AlignVCenter)
        waitForRendering(icon)
        const image = grabImage(icon)
        const background = String(image.pixel(0, 0))
        let left = image.width, right = -1, top = image.height, bottom = -1
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                if (String(image.pixel(x, y)) === background)
                    continue
                left = Math.min(left, x); right = Math.max(right, x)
                top = Math.min(top, y); bottom = Math.max(bottom, y)
            }
        }
        verify(right >= 0, "the glyph is drawn")
        // The funnel is wide at the top and narrow at the bottom: its top row
        // is wider than its bottom row.
        fuzzyCompare((left + right) / 2, image.width / 2, 3, "centred across")
        fuzzyCompare((top + bottom) / 2, image.height / 2, 6, "centred down")
        let topWidth = 0, bottomWidth = 0
        for (let x = 0; x < image.width; ++x) {
            if (String(image.pixel(x, top + 1)) !== background) ++topWidth
            if (String(image.pixel(x, bottom - 1)) !== background) ++bottomWidth
        }
        verify(topWidth > 2 * bottomWidth, "the funnel's shape: " + topWidth + " over " + bottomWidth)
    }
}
