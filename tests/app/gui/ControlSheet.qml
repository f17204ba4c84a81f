import QtQuick
import QtQuick.Window
import Mirelk 1.0
import App 254.0

// A window for a person to look at: the shared controls in the theme the test
// sets. Text fields with a caption, an error, the search glyph, "Max" with a
// coin and the copy glyph; check boxes ticked and not; square, back and push
// buttons, each twice: the second (pressedSample) is pressed by the test.
Window {
    id: sheet
    width: 1000
    height: 760
    visible: true
    color: Colors.background
    title: "Control sheet"

    property int framesDrawn: 0
    onFrameSwapped: ++framesDrawn

    function setDarkTheme(dark) {
        Colors.isDarkTheme = dark
    }

    Column {
        x: 40
        y: 40
        spacing: 28

        TarvelTextField {
            objectName: "captionedField"
            width: 320
            height: 44
            placeholderText: "Login"
            text: "velmor.user"
        }
        TarvelTextField {
            width: 320
            height: 44
            placeholderText: "Repeat the password"
            text: "not the same"
            hasError: true
        }
        TarvelTextField {
            width: 320
            height: 44
            useSearchIcon: true
            text: "Nether"
        }
        TarvelTextField {
            width: 320
            height: 44
            placeholderText: "Amount"
            text: "12.5"
            coin_name: "KELT"
            useButtonMax: true
        }
        TarvelTextField {
            width: 320
            height: 44
            placeholderText: "Your key"
            text: "0f3a9c5e77d2"
            readOnly: true
            useCopyButton: true
        }
        TarvelTextField {
            width: 320
            height: 44
            placeholderText: "Password"
            text: "hidden"
            echoMode: TextInput.Password
        }
        TarvelCheckBox {
            width: 320
            text: "Sign me in automatically"
        }
        TarvelCheckBox {
            width: 320
            checked: false
            text: "I have written down my recovery phrase and keep it in a safe place"
        }
    }

    Grid {
        x: 420
        y: 40
        columns: 2
        columnSpacing: 40
        rowSpacing: 20

        SquareButton { icon: IcoMoon.settings; text: "Settings" }
        SquareButton { icon: IcoMoon.settings; text: "Settings"; property bool pressedSample: true }
        SquareButton { icon: IcoMoon.close; selected: true }
        SquareButton { icon: IcoMoon.close; property bool pressedSample: true }
        BackButton {}
        BackButton { property bool pressedSample: true }
        TarvelButton { width: 180; height: 50 }
        TarvelButton { width: 180; height: 50; property bool pressedSample: true }
        TarvelButton { width: 180; height: 50; text: "Create"; style: Colors.button_deposit_style; border_width: 2 }
        TarvelButton { width: 180; height: 50; text: "Disabled"; enabled: false }
        TarvelIconButton {}
        TarvelIconButton { property bool pressedSample: true }
        TarvelIconButton { text: "Delete file"; _icon: IcoMoon.trash; style: Colors.button_lightblue_style_old }
        TarvelIconButton { text: "Export file"; _icon: IcoMoon.download; enabled: false }
        TarvelIconTextButton { text: "Delete file"; icon: IcoMoon.trash }
        ImageButton {}
        ImageButton { property bool pressedSample: true }
    }
}
