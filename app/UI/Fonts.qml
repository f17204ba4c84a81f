pragma Singleton
import QtQuick

// The three text families of the interface, loaded once from the resources.
// The family members are the names the font system reports for the files.
QtObject {
    readonly property string monserrat: monserratFontLoader.name
    readonly property string dmsans: dmsansFontLoader.name
    readonly property string manrope: manropeFontLoader.name

    readonly property FontLoader monserratFontLoader: FontLoader {
        source: "qrc:/fonts/UI/Fonts/Montserrat/static/Montserrat-Medium.ttf"
    }
    // Only makes the bold face of the family available to bold text.
    readonly property FontLoader monserratFontBoldLoader: FontLoader {
        source: "qrc:/fonts/UI/Fonts/Montserrat/static/Montserrat-Bold.ttf"
    }
    readonly property FontLoader dmsansFontLoader: FontLoader {
        source: "qrc:/fonts/UI/Fonts/DM_Sans/DMSans-VariableFont_opsz,wght.ttf"
    }
    // The Regular face of Manrope; its six other weights lie beside it in the
    // same family, so that a weight request takes the nearest face.
    readonly property FontLoader manropeFontLoader: FontLoader {
        source: "qrc:/fonts/UI/Fonts/Manrope-VariableFont_wght.ttf"
    }
    readonly property list<FontLoader> manropeWeightLoaders: [
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-ExtraLight.ttf" },
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-Light.ttf" },
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-Medium.ttf" },
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-SemiBold.ttf" },
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-Bold.ttf" },
        FontLoader { source: "qrc:/fonts/UI/Fonts/Manrope-ExtraBold.ttf" }
    ]
}
