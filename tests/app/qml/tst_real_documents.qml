import QtQuick
import QtTest
import Mirelk 1.0
import "controls.js" as Controls

// A page case in the real main window: the document under test (here the
// login page) comes from the resources, the other hosted documents from
// their stand-ins.
MainWindowCase {
    id: testCase
    name: "RealDocuments"
    realDocuments: ["/UI/Pages/LoginPage.qml"]

    function test_theDocumentUnderTestIsTheRealOne() {
        open(onboarded)
        const login = child("loginPage")
        verify(login !== null)
        verify(Controls.find(login, "loginLoader") !== null, "the program's own login page")
        verify(login.presses === undefined, "not the stand-in, which counts presses")
        window.showVideoTutorialFor("vpn_page")
        const tutorial = Controls.find(window.contentItem, "",
                                       item => typeof item.text === "string" && item.text.indexOf("TarvelVideoTutorial stand-in") === 0)
        verify(tutorial !== null, "the video tutorial is still the stand-in")
        // The window's own members are the ones its pages write.
        signIn()
        verify(container() !== null)
    }
}
