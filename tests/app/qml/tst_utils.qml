import QtQuick
import QtTest
import Mirelk 1.0
import "flag_paths.js" as FlagPaths

// The shared helpers: language names, flag pictures, translated country
// names and the masking of sensitive values.
TestCase {
    id: testCase
    name: "Utils"

    readonly property string flagFolder: "qrc:/flags/UI/Images/flags/"

    function cleanup() {
        harness.useTranslation("")
        appSettings.lang = ""
    }

    // --- Language names -------------------------------------------------------

    function test_languageName_data() {
        return [
            { tag: "empty", code: "", name: "" },
            { tag: "missing", code: undefined, name: "" },
            { tag: "null", code: null, name: "" },
            { tag: "de", code: "de", name: "Deutsch" },
            { tag: "sl", code: "sl", name: "Slovenščina" },
            { tag: "ja", code: "ja", name: "日本語" },
            { tag: "unknown", code: "xx", name: "XX" },
            { tag: "not own member", code: "constructor", name: "CONSTRUCTOR" },
        ]
    }

    function test_languageName(data) {
        compare(Utils.languageName(data.code), data.name)
    }

    function test_languageNamesTable() {
        compare(Object.keys(Utils.languageNames).length, 23)
        compare(Utils.languageName("en"), "English")
        compare(Utils.languageName("ar"), "العربية")
        let refused = false
        try {
            Utils.languageNames = {}
        } catch (error) {
            refused = true
        }
        verify(refused, "the table is read-only")
    }

    // --- Flags -------------------------------------------------------------------

    function test_everyKnownNameHasItsPicture() {
        compare(FlagPaths.paths.length, 298)
        for (const row of FlagPaths.paths)
            compare(Utils.getFlagByNameCountry(row[0]), row[1], row[0])
    }

    function test_flagEdgeCases() {
        compare(Utils.getFlagByNameCountry("Netherlands"), flagFolder + "netherlands.png")
        compare(Utils.getFlagByNameCountry("The Netherlands"), flagFolder + "netherlands.png")
        compare(Utils.getFlagByNameCountry("Algeria"), flagFolder + "Algeria.png")
        compare(Utils.getFlagByNameCountry("Sri Lanka"), flagFolder + "sri lanka.png")
    }

    // Peers announce the names: nothing but a name of the table gives a path.
    function test_unknownNamesGiveNothing_data() {
        return [
            { tag: "unknown", name: "Atlantis" },
            { tag: "empty", name: "" },
            { tag: "missing", name: undefined },
            { tag: "null", name: null },
            { tag: "lower case", name: "netherlands" },
            { tag: "blank after", name: "Netherlands " },
            { tag: "slash", name: "../../Main.qml" },
            { tag: "slash only", name: "Pages/Vpn" },
            { tag: "dots", name: ".." },
            { tag: "url", name: "qrc:/flags/UI/Images/flags/france.png" },
            { tag: "file", name: "/etc/passwd" },
            { tag: "prototype", name: "__proto__" },
            { tag: "constructor", name: "constructor" },
            { tag: "to string", name: "toString" },
        ]
    }

    function test_unknownNamesGiveNothing(data) {
        compare(Utils.getFlagByNameCountry(data.name), "")
    }

    // 260 pictures, every one used by a name, every one in the resources,
    // each loading as an image of 144 x 108.
    function test_everyPictureLoads() {
        const used = new Set(FlagPaths.paths.map(row => row[1]))
        compare(used.size, 260)
        const files = harness.resourceFiles(":/flags/UI/Images/flags")
        compare(files.length, 260)
        compare(Array.from(used).sort(), files.map(file => flagFolder + file).sort(), "no picture unused")
        for (const url of used) {
            const image = createTemporaryQmlObject(
                    "import QtQuick; Image { asynchronous: false; cache: false }", testCase)
            image.source = url
            compare(image.status, Image.Ready, url)
            compare(image.implicitWidth, 144, url)
            compare(image.implicitHeight, 108, url)
            image.destroy()
        }
    }

    // --- Country names -----------------------------------------------------------

    function test_translationOfUnknownTextIsTheText() {
        compare(Utils.getCountryTranslation("Atlantis"), "Atlantis")
        compare(Utils.getCountryTranslation(""), "")
        compare(Utils.getCountryTranslation("Germany"), "Germany", "English without a translation")
        for (const row of FlagPaths.paths)
            compare(Utils.getCountryTranslation(row[0]), row[0])
    }

    Text {
        id: countryLabel
        text: (appSettings.lang, Utils.getCountryTranslation("Germany"))
    }
    Text {
        id: secondNameLabel
        text: (appSettings.lang, Utils.getCountryTranslation("The Netherlands"))
    }

    function test_translationFollowsTheLanguage() {
        compare(countryLabel.text, "Germany")
        verify(harness.useTranslation(":/test_translations/utils_fr.qm"))
        compare(Utils.getCountryTranslation("Germany"), "Allemagne")
        compare(Utils.getCountryTranslation("Netherlands"), "Netherlands", "an entry without translation")
        compare(Utils.getCountryTranslation("Atlantis"), "Atlantis")
        appSettings.lang = "fr"
        compare(countryLabel.text, "Allemagne", "a binding naming the language key follows it")
        compare(secondNameLabel.text, "Pays-Bas")
        harness.useTranslation("")
        appSettings.lang = "en"
        compare(countryLabel.text, "Germany")
        compare(secondNameLabel.text, "The Netherlands")
    }

    // --- Masking -------------------------------------------------------------------

    readonly property string ticker: "<span style=\"font-size:16px\">KELT</span>"

    function test_mask_data() {
        return [
            { tag: "balance with ticker", value: "1.234" + ticker, masked: "*.********" },
            { tag: "number", value: 12345, masked: "*****" },
            { tag: "decimal number", value: 0.5, masked: "*.*" },
            { tag: "empty", value: "", masked: "" },
            { tag: "no dots", value: "Wallet one", masked: "**********" },
            { tag: "null", value: null, masked: "" },
            { tag: "undefined", value: undefined, masked: "" },
            { tag: "ticker any case",
              value: "2.5<SPAN STYLE='color:red; FONT-SIZE: 16PX'>kelt</SPAN>", masked: "*.******" },
            { tag: "ticker with blanks",
              value: "7<span style=\"font-size:   16px; font-weight:600\">K E L T</span>", masked: "******" },
            { tag: "other size kept as text",
              value: "1<span style=\"font-size:12px\">x</span>", masked: "*".repeat(38) },
            { tag: "first closing tag",
              value: "1.0<span style=\"font-size:16px\">a</span>.b</span>", masked: "*.******.********" },
            { tag: "line end stops the span",
              value: "1.<span style=\"font-size:16px\">\n</span>", masked: "*." + "*".repeat(37) },
            { tag: "two tickers",
              value: "1" + ticker + ".2" + ticker, masked: "******.******" },
            { tag: "character beyond the basic plane", value: "a😀.b", masked: "**.*" },
        ]
    }

    function test_mask(data) {
        compare(Utils.mask(data.value, true), data.masked)
    }

    function test_maskOffReturnsTheArgument() {
        compare(Utils.mask("1.234" + ticker, false), "1.234" + ticker)
        compare(Utils.mask("abc"), "abc", "securityState defaults to false")
        const number = Utils.mask(42, false)
        compare(typeof number, "number")
        compare(number, 42)
        compare(Utils.mask(null, false), null)
        compare(Utils.mask(undefined), undefined)
    }

    // The window's hide flag drives a page's binding.
    Text {
        id: balance
        text: Utils.mask("3.75", securityState)
    }

    function test_maskFollowsTheHideFlag() {
        compare(balance.text, "3.75")
        harness.setWindowMember("securityState", true)
        compare(balance.text, "*.**")
        harness.setWindowMember("securityState", false)
        compare(balance.text, "3.75")
    }

    // --- Wallet figures ---------------------------------------------------------------

    function test_formatAmount_data() {
        return [
            { tag: "four decimals, rounded up", value: "12.3456", figure: "12.346" },
            { tag: "half rounds up", value: "0.0005", figure: "0.001" },
            { tag: "below half rounds down", value: "0.00049999", figure: "0.000" },
            { tag: "carry through every digit", value: "999.9995", figure: "1000.000" },
            { tag: "whole number", value: "7", figure: "7.000" },
            { tag: "zero", value: "0", figure: "0.000" },
            { tag: "trailing point", value: "12.", figure: "12.000" },
            { tag: "leading point", value: ".5", figure: "0.500" },
            { tag: "leading zeros", value: "000012.3", figure: "12.300" },
            { tag: "large, no exponent", value: "1000000000000000000000", figure: "1000000000000000000000.000" },
            { tag: "beyond a double's digits", value: "123456789012345678901234567890.1234",
              figure: "123456789012345678901234567890.123" },
            { tag: "negative", value: "-2.5", figure: "-2.500" },
            { tag: "negative rounding to zero", value: "-0.0001", figure: "0.000" },
            { tag: "blanks around", value: " 3.25 ", figure: "3.250" },
            { tag: "a number value", value: 12.5, figure: "12.500" },
            { tag: "unknown", value: "~", figure: "" },
            { tag: "empty (chain not ready)", value: "", figure: "" },
            { tag: "point alone", value: ".", figure: "" },
            { tag: "exponent", value: "1e21", figure: "" },
            { tag: "comma", value: "1,5", figure: "" },
            { tag: "two points", value: "1.2.3", figure: "" },
            { tag: "text", value: "abc", figure: "" },
            { tag: "null", value: null, figure: "" },
            { tag: "undefined", value: undefined, figure: "" },
        ]
    }

    function test_formatAmount(data) {
        compare(Utils.formatAmount(data.value), data.figure)
    }
}
