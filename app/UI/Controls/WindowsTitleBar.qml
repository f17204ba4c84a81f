import QtQuick
import QtQuick.Window
import QWindowKit 1.0
import Mirelk 1.0

// The caption strip of a window without a system caption: the application
// icon, the title and the minimise, maximise/restore and close buttons over
// the window's top edge. The window kit makes the strip (outside the four
// registered items) move the window and gives the buttons their roles.
Item {
    id: titleBar
    objectName: "windowsTitleBar"
    anchors.fill: parent

    readonly property color glyphColor: root.active ? Colors.def_color_text
                                                    : Colors.title_bar.title
    readonly property string iconFamily: Qt.fontFamilies().indexOf("Segoe Fluent Icons") >= 0
                                         ? "Segoe Fluent Icons" : "Segoe MDL2 Assets"
    readonly property alias agent: windowAgent
    readonly property bool maximized: root.visibility === Window.Maximized

    component CaptionButton: Item {
        id: button
        property string glyph: ""
        property bool danger: false
        // The strip's colour and glyph family, handed in by the strip.
        property color glyphColor: Colors.title_bar.glyph
        property string iconFamily: ""
        readonly property alias hovered: hover.hovered
        readonly property alias pressed: tap.pressed
        signal clicked()

        width: 46
        height: parent ? parent.height : 0

        HoverHandler { id: hover }
        TapHandler {
            id: tap
            onTapped: button.clicked()
        }

        Rectangle {
            objectName: "captionHighlight"
            anchors.fill: parent
            visible: button.hovered || button.pressed
            color: button.danger ? (button.pressed ? Colors.title_bar.close_pressed : Colors.title_bar.close)
                 : (button.pressed ? Colors.title_bar.pressed : Colors.title_bar.hover)
        }
        Text {
            objectName: "captionGlyph"
            anchors.centerIn: parent
            font.pixelSize: 10
            font.family: button.iconFamily
            renderType: Text.NativeRendering
            color: button.danger && (button.hovered || button.pressed) ? Colors.title_bar.glyph : button.glyphColor
            text: button.glyph
        }
    }

    WindowAgent {
        id: windowAgent
    }

    Component.onCompleted: {
        windowAgent.setup(root)
        windowAgent.setTitleBar(titleBar)
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Image {
            id: appIcon
            objectName: "titleBarIcon"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/UI/Images/mirelk.ico"
            sourceSize: Qt.size(32, 32)
            smooth: true
            mipmap: true
            Component.onCompleted: windowAgent.setSystemButton(WindowAgent.WindowIcon, appIcon)
        }
        Text {
            objectName: "titleBarTitle"
            anchors.verticalCenter: parent.verticalCenter
            color: titleBar.glyphColor
            font.pixelSize: 12
            font.family: root.general_font
            text: root.title
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height

        CaptionButton {
            id: minimizeButton
            objectName: "minimizeButton"
            glyphColor: titleBar.glyphColor
            iconFamily: titleBar.iconFamily
            glyph: "\uE921"
            onClicked: root.showMinimized()
            Component.onCompleted: windowAgent.setSystemButton(WindowAgent.Minimize, minimizeButton)
        }
        CaptionButton {
            id: maximizeButton
            objectName: "maximizeButton"
            glyphColor: titleBar.glyphColor
            iconFamily: titleBar.iconFamily
            glyph: titleBar.maximized ? "\uE923" : "\uE922"
            onClicked: titleBar.maximized ? root.showNormal() : root.showMaximized()
            Component.onCompleted: windowAgent.setSystemButton(WindowAgent.Maximize, maximizeButton)
        }
        CaptionButton {
            id: closeButton
            objectName: "closeButton"
            glyphColor: titleBar.glyphColor
            iconFamily: titleBar.iconFamily
            glyph: "\uE8BB"
            danger: true
            onClicked: root.close()
            Component.onCompleted: windowAgent.setSystemButton(WindowAgent.Close, closeButton)
        }
    }
}
