import QtQml
import Mirelk 1.0

// `root`, the main window, with its functions recorded, and the objects of
// the window that controls reach by name (the notification tooltip, the
// header, the page loader, the login, storage and log pages, the filter
// catalogue). The harness puts the objects under their own names as well.
RecordingMock {
    id: window
    property real width: 1000
    property real height: 720
    // The layout flag as a member of the window (the harness also offers it
    // as a plain name).
    property bool isMobile: false
    // The stealth mode, which the banner announces.
    property bool securityState: false
    property bool isOnboardingState: false
    property bool ios_platform: false
    property bool android_platform: false
    property int sellected_window: 0
    // What the login page reads and writes on its window.
    property bool logined: false
    property bool isNewProfile: false
    property int onboarding_current_page: 0
    // The tutorial tooltip's flag, which the pages toggle and clear.
    property bool visibleTutorial: false
    property bool isDesktop: true
    property bool biometricAvailable: false
    property string biometricText: "Use biometrics"
    property int drawnCaptionHeight: 0
    property string versionStr: "version 0.5.2.5 x86_64"
    property string biometricBrand: "Windows Hello"
    property string general_font: "DM Sans"
    // The resolver table, as the window lists it.
    property var vpnDnsProviders: [
        { name: "Automatic", doh: "", plain: "" },
        { name: "Cloudflare", doh: "cloudflare-dns.com", plain: "1.1.1.1" },
        { name: "Google", doh: "dns.google", plain: "8.8.8.8" },
        { name: "Cloudflare Security", doh: "security.cloudflare-dns.com", plain: "1.1.1.2" },
        { name: "Cloudflare Family", doh: "family.cloudflare-dns.com", plain: "1.1.1.3" },
        { name: "Quad9", doh: "dns.quad9.net", plain: "9.9.9.9" },
        { name: "Custom", doh: "", plain: "", custom: true }
    ]
    function registerSecretView(item) { record("registerSecretView", arguments) }

    function showVideoTutorialFor(namePage) { record("showVideoTutorialFor", arguments) }
    function startSystemMove() { record("startSystemMove", arguments) }
    // As the main window does: the developer switch inverts debugMode.
    function reverseDevMode() {
        record("reverseDevMode", arguments)
        UiSettings.debugMode = !UiSettings.debugMode
    }

    property QtObject notificationToolTip: RecordingMock {
        function showMessage(message, type, description) { record("showMessage", arguments) }
    }
    property QtObject tarvelHeader: QtObject {
        property bool visible: false
        property real height: 0
        property int prev_window: 0
    }
    // The window's shared notice: what a page fills, its tick and its tag;
    // close() hides it and says so, as the dialog does.
    property QtObject warningMessageBox: RecordingMock {
        property string nameCallFunction: ""
        property string title: ""
        property string info_text: ""
        property bool use_check_box: false
        property string check_box_text: ""
        property bool confirmed: false
        property bool visible: false
        signal closed()
        function close() {
            record("close", arguments)
            visible = false
            closed()
        }
    }
    property QtObject loader_Item: QtObject {
        property var item: null
    }
    property QtObject loginPage: QtObject {
        property real width: window.width
        property string keychainName: "HashDebug"
        readonly property string keychainProfileKey: keychainName + ".profile"
    }
    property bool forceClose: false
    // The shared export dialog and its sheet: what a page sets before showing.
    property QtObject exportDialog: QtObject {
        property int type: 0
        property bool is_new_version: false
        property bool visible: false
        function close() { visible = false }
    }
    property QtObject exportMobileDialog: QtObject {
        property bool visible: false
    }
    property QtObject dfsPage: QtObject {}
    property QtObject settingsWindow: QtObject {
        property int sellectedWindow: 0
    }
    property QtObject logPage: QtObject {
        property bool visible: false
    }
    property QtObject logExportPage: QtObject {
        property bool visible: false
    }
    property var vpnFilterCatalog: ({
        ads: { light: [], enhanced: [] },
        nsfw: { light: [], enhanced: [] },
        gambling: { light: [], enhanced: [] },
        malware: { light: [], enhanced: [] }
    })
}
