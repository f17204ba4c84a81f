import QtQuick
import QtTest
import Mirelk 1.0
import "palette_table.js" as Palette

// The palette's groups: objects made once with the palette, whose members a
// reader holding the group sees change with the theme.
TestCase {
    name: "PaletteGroups"

    // A control that takes a whole group as its style, as the buttons do.
    QtObject {
        id: styledControl
        property QtObject style: Colors.button_blue_style
        readonly property color face: style.background
        readonly property color label: style.color_text
    }

    function cleanup() {
        Colors.isDarkTheme = true
        styledControl.style = Colors.button_blue_style
    }

    function groupOf(path) {
        let value = Colors
        for (const part of path.split("."))
            value = value[part]
        return value
    }

    function groupPaths() {
        const paths = []
        for (const row of Palette.rows) {
            const dot = row[0].lastIndexOf(".")
            if (dot > 0 && paths.indexOf(row[0].slice(0, dot)) < 0)
                paths.push(row[0].slice(0, dot))
        }
        return paths
    }

    function test_groupsAreObjectsMadeOnce_data() {
        return groupPaths().map(path => ({ tag: path, path: path }))
    }

    function test_groupsAreObjectsMadeOnce(data) {
        const held = groupOf(data.path)
        verify(held !== null && typeof held === "object", data.path + " is an object")
        verify(held.objectName !== undefined, data.path + " is a QtObject")
        const members = Palette.rows.filter(row => row[0].lastIndexOf(".") === data.path.length
                                                     && row[0].indexOf(data.path + ".") === 0)
        const dark = members.map(row => String(held[row[0].slice(data.path.length + 1)]))
        Colors.isDarkTheme = false
        verify(groupOf(data.path) === held, data.path + " is the same object after the flip")
        for (let i = 0; i < members.length; ++i) {
            const row = members[i]
            const now = String(held[row[0].slice(data.path.length + 1)])
            if (String(row[2]) !== String(row[3]))
                verify(now !== dark[i], row[0] + " changed in the held group")
            else
                compare(now, dark[i], row[0])
        }
        Colors.isDarkTheme = true
        verify(groupOf(data.path) === held)
    }

    function test_groupsCannotBeReplaced() {
        let refused = false
        try {
            Colors.vpn = Qt.createQmlObject("import QtQml; QtObject {}", styledControl)
        } catch (error) {
            refused = true
        }
        verify(refused, "a group is read-only")
        verify(Qt.colorEqual(Colors.vpn.status_connected, "#70FFD4"))
    }

    function test_innerGroup() {
        const back = Colors.wallet_withdraw_page.button_back_style
        verify(Qt.colorEqual(back.pressed_color_icon, "#FFFFFF"))
        Colors.isDarkTheme = false
        verify(Colors.wallet_withdraw_page.button_back_style === back)
        verify(Qt.colorEqual(back.pressed_color_icon, "#090909"))
        verify(Qt.colorEqual(back.color_icon, "#B5B5B5"))
    }

    function test_checkBoxBorderFollowsItsText() {
        for (const dark of [true, false]) {
            Colors.isDarkTheme = dark
            verify(Qt.colorEqual(Colors.checkBox.border, Colors.checkBox.text))
            verify(Qt.colorEqual(Colors.checkBox.border, "#70C8FF"))
        }
    }

    function test_styleHandedToAControl() {
        verify(Qt.colorEqual(styledControl.face, "#043567"))
        verify(Qt.colorEqual(styledControl.label, "#FFFFFF"))
        Colors.isDarkTheme = false
        verify(Qt.colorEqual(styledControl.face, "#D0E8F5"))
        verify(Qt.colorEqual(styledControl.label, "#090909"))

        styledControl.style = Colors.button_lightblue_style_old
        for (const dark of [false, true]) {
            Colors.isDarkTheme = dark
            verify(Qt.colorEqual(styledControl.label, "#FFFFFF"), "white label, dark " + dark)
        }
        styledControl.style = Colors.button_withdrawal_style_old
        compare(Colors.button_withdrawal_style_old.background, "transparent")
        compare(styledControl.face.a, 0, "no face drawn")
    }
}
