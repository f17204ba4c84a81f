import QtQuick
import QtTest
import Mirelk 1.0

// The text families and the three text components.
TestCase {
    id: testCase
    name: "Fonts"
    when: windowShown
    // A test case is hidden by default; the items drawn here are its children.
    visible: true
    width: 400
    height: 200

    readonly property string sample: "Mirelk Ångström Привет 0123"

    // The components as the pages get them, from the resources.
    readonly property Component manropeText: Qt.createComponent("qrc:/UI/Controls/ManropeText.qml")
    readonly property Component dmsansText: Qt.createComponent("qrc:/UI/Controls/DmsansText.qml")
    readonly property Component monserratText: Qt.createComponent("qrc:/UI/Controls/MonserratText.qml")

    function make(component) {
        compare(component.status, Component.Ready, component.errorString())
        return createTemporaryObject(component, testCase,
                                     { text: testCase.sample, "font.pixelSize": 22, color: "black" })
    }

    function initTestCase() {
        for (const loader of [Montserrat.monserratFontLoader, Montserrat.monserratFontBoldLoader,
                              Montserrat.dmsansFontLoader, Montserrat.manropeFontLoader])
            tryCompare(loader, "status", FontLoader.Ready)
    }

    function test_familiesAreLoaded() {
        verify(Montserrat.monserrat.length > 0)
        verify(Montserrat.dmsans.length > 0)
        verify(Montserrat.manrope.length > 0)
        verify(Montserrat.monserrat !== Montserrat.manrope)
        verify(Montserrat.dmsans !== Montserrat.manrope)
        // The bold file and Manrope's other weights join their families.
        compare(Montserrat.monserratFontBoldLoader.name, Montserrat.monserrat)
        compare(Montserrat.manropeWeightLoaders.length, 6)
        for (let i = 0; i < Montserrat.manropeWeightLoaders.length; ++i) {
            const loader = Montserrat.manropeWeightLoaders[i]
            tryCompare(loader, "status", FontLoader.Ready)
            compare(loader.name, Montserrat.manrope)
        }
    }

    function test_componentsSetTheirFamily() {
        const manrope = make(manropeText)
        const dmsans = make(dmsansText)
        const monserrat = make(monserratText)
        compare(manrope.font.family, Montserrat.manrope)
        compare(dmsans.font.family, Montserrat.manrope)
        compare(monserrat.font.family, Montserrat.monserrat)
    }

    function grab(component) {
        const item = make(component)
        waitForRendering(item)
        const image = grabImage(item)
        // Out of the way of the next one, which lies at the same place.
        item.visible = false
        return { item: item, image: image }
    }

    function drawn(shot) {
        const corner = String(shot.image.pixel(0, 0))
        for (let y = 0; y < shot.image.height; ++y)
            for (let x = 0; x < shot.image.width; ++x)
                if (String(shot.image.pixel(x, y)) !== corner)
                    return true
        return false
    }

    function test_dmsansTextDrawsAsManropeText() {
        const manrope = grab(manropeText)
        const dmsans = grab(dmsansText)
        verify(drawn(manrope), "the text is drawn")
        compare(dmsans.image.width, manrope.image.width)
        compare(dmsans.image.height, manrope.image.height)
        verify(dmsans.image.equals(manrope.image), "pixel for pixel the same")
        // A text in another family does not look the same.
        const monserrat = grab(monserratText)
        verify(!monserrat.image.equals(manrope.image))
    }
}
