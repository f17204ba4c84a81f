import QtQuick
import QtTest
import Mirelk 1.0
import "palette_table.js" as Palette

// The palette singleton: every entry in both themes, the theme flip, and the
// two rich-text builders.
TestCase {
    id: testCase
    name: "Palette"

    // Readers bound to entries, the way pages bind them.
    Rectangle { id: miningReader; color: Colors.mining_background }
    Rectangle { id: stepTextReader; color: Colors.onboarding.step_text }
    Rectangle { id: menuPopupReader; color: Colors.menuPopup.background }

    function cleanup() {
        Colors.isDarkTheme = true
    }

    function valueOf(path) {
        let value = Colors
        for (const part of path.split("."))
            value = value[part]
        return value
    }

    function checkValue(path, type, value, expected) {
        if (type === "color") {
            verify(value !== undefined && value.r !== undefined, path + " is a colour")
            verify(Qt.colorEqual(value, expected), path + ": " + value + " is not " + expected)
        } else if (type === "string") {
            compare(typeof value, "string", path + " is a string")
            compare(value, expected, path)
        } else if (type === "int") {
            verify(Number.isInteger(value), path + " is an integer")
            compare(value, expected, path)
        } else if (type === "real") {
            compare(typeof value, "number", path + " is a number")
            fuzzyCompare(value, expected, 1e-9, path)
        } else {
            fail(path + ": unknown type " + type)
        }
    }

    function test_entries_data() {
        return Palette.rows.map(row => ({ tag: row[0], path: row[0], type: row[1], dark: row[2], light: row[3] }))
    }

    function test_entries(data) {
        compare(Colors.isDarkTheme, true, "the palette starts dark")
        checkValue(data.path, data.type, valueOf(data.path), data.dark)
        Colors.isDarkTheme = false
        checkValue(data.path, data.type, valueOf(data.path), data.light)
        Colors.isDarkTheme = true
        checkValue(data.path, data.type, valueOf(data.path), data.dark)
    }

    function test_flipChangesEveryTwoValuedEntryAtOnce() {
        const dark = Palette.rows.map(row => String(valueOf(row[0])))
        Colors.isDarkTheme = false
        let changed = 0
        for (let i = 0; i < Palette.rows.length; ++i) {
            const row = Palette.rows[i]
            const twoValued = String(row[2]) !== String(row[3])
            const now = String(valueOf(row[0]))
            if (twoValued) {
                verify(now !== dark[i], row[0] + " changes with the theme")
                ++changed
            } else {
                compare(now, dark[i], row[0] + " keeps its one value")
            }
        }
        verify(changed > 100, "most entries have two values: " + changed)
        Colors.isDarkTheme = true
        for (let j = 0; j < Palette.rows.length; ++j)
            compare(String(valueOf(Palette.rows[j][0])), dark[j], Palette.rows[j][0] + " back to dark")
    }

    function test_boundEntriesFollow() {
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(Colors.mining_background, "#E3EDF2"))
        verify(Qt.colorEqual(Colors.location_background, "#E3EDF2"))
        verify(Qt.colorEqual(Colors.onboarding.description, "#575468"))
        verify(Qt.colorEqual(Colors.onboarding.step_text, "#575468"))
        verify(Qt.colorEqual(Colors.menuPopup.background, "#B5BFC6"))
        verify(Qt.colorEqual(Colors.checkBox.border, Colors.checkBox.text))
        verify(Qt.colorEqual(Colors.blue_button.disabled_text_color, "#575468"))
        // Items bound to the entries are recoloured by the same write.
        verify(Qt.colorEqual(miningReader.color, "#E3EDF2"))
        verify(Qt.colorEqual(stepTextReader.color, "#575468"))
        verify(Qt.colorEqual(menuPopupReader.color, "#B5BFC6"))
        Colors.isDarkTheme = true
        verify(Qt.colorEqual(Colors.mining_background, "#0D0A20"))
        verify(Qt.colorEqual(Colors.onboarding.step_text, "#8B8D98"))
        verify(Qt.colorEqual(Colors.blue_button.disabled_text_color, "#7B7891"))
        verify(Qt.colorEqual(miningReader.color, "#0D0A20"))
        verify(Qt.colorEqual(stepTextReader.color, "#8B8D98"))
        verify(Qt.colorEqual(menuPopupReader.color, "#181C33"))
    }

    function test_alphaByteComesFirst() {
        const colour = Colors.background_end
        fuzzyCompare(colour.a, 0x20 / 255, 1e-3)
        fuzzyCompare(colour.r, 0x0D / 255, 1e-3)
        fuzzyCompare(colour.g, 0x0A / 255, 1e-3)
        fuzzyCompare(colour.b, 0x20 / 255, 1e-3)
        verify(!Qt.colorEqual(colour, Qt.rgba(0x20 / 255, 0x0D / 255, 0x0A / 255, 0x20 / 255)))
    }

    function test_lowerCaseLiteralsAreTheSameColours_data() {
        return [
            { tag: "border_color", value: Colors.border_color, upper: "#1069839A" },
            { tag: "menu_selector.border_color", value: Colors.menu_selector.border_color, upper: "#1069839A" },
            { tag: "default_shadow", value: Colors.default_shadow, upper: "#80FFFFFF" },
            { tag: "image_preview.background", value: Colors.image_preview.background, upper: "#0D0D0D" },
            { tag: "image_preview.menu", value: Colors.image_preview.menu, upper: "#2F4156" },
            { tag: "export_page.text", value: Colors.export_page.text, upper: "#5E5E5E" },
        ]
    }

    function test_lowerCaseLiteralsAreTheSameColours(data) {
        verify(Qt.colorEqual(data.value, data.upper), data.tag + ": " + data.value)
    }

    function test_writableOnlyTheFlag() {
        let refused = false
        try {
            Colors.background = "#123456"
        } catch (error) {
            refused = true
        }
        verify(refused, "an entry is read-only")
        verify(Qt.colorEqual(Colors.background, "#0D0A20"))
    }

    function test_pnlText_data() {
        return [
            { tag: "zero", pnl: 0, text: '<font color="#4ACE9F">+0%</font>' },
            { tag: "positive", pnl: 12.75, text: '<font color="#4ACE9F">+12.75%</font>' },
            { tag: "minus 2.5", pnl: -2.5, text: '<font color="#ED6372">-2.5%</font>' },
            { tag: "markup is escaped", pnl: "<b>x</b>", text: '<font color="#4ACE9F">+&lt;b&gt;x&lt;/b&gt;%</font>' },
        ]
    }

    function test_pnlText(data) {
        const text = Colors.wallet_page_old.pnlText(data.pnl)
        compare(text, data.text)
        verify(text.indexOf("--") < 0, "never two minus signs")
    }

    function test_storageLine() {
        const dark = '<font color="#FFFFFF">1.50 GB</font><font color="#575468"> used of 15 GB</font>'
        const light = '<font color="#191919">1.50 GB</font><font color="#575468"> used of 15 GB</font>'
        for (const lang of ["", "de", undefined, 42])
            compare(Colors.dfs_page.storage_calc_text("1.50", 15, lang), dark, "lang " + lang + " is not read")
        Colors.isDarkTheme = false
        compare(Colors.dfs_page.storage_calc_text("1.50", 15, "en"), light)
    }

    function test_storageLineEscapesItsArguments() {
        const line = Colors.dfs_page.storage_calc_text("<img src=\"x\">", "15 & <b>more</b>", "")
        compare(line, '<font color="#FFFFFF">&lt;img src=&quot;x&quot;&gt; GB</font>'
                + '<font color="#575468"> used of 15 &amp; &lt;b&gt;more&lt;/b&gt; GB</font>')
        compare(Colors.dfs_page.storage_calc_text(2.5, 15, ""),
                '<font color="#FFFFFF">2.5 GB</font><font color="#575468"> used of 15 GB</font>', "numbers as they are")
    }
}
