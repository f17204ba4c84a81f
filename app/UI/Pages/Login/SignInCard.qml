import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Mirelk 1.0
import Mirelk 1.0 as Mirelk
import App 254.0

// The sign-in card: the credentials (and, for a new profile, their
// confirmation and the first node), the options, and the acknowledgement
// before a profile is made.
TarvelPage {
    id: startRegisterPage
    objectName: "signInCard"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The window's phone layout, and the height of the caption it draws.
    required property bool mobile
    required property real captionHeight
    // The window's version line and its biometric unlock.
    required property string versionStr
    required property bool biometricAvailable
    required property string biometricText
    // The page's language list is open.
    required property bool languageListOpen
    // What the page or the window opens: the import, the language list, the
    // developer pop-up; and the VPN page, chosen as a registration starts.
    signal importRequested()
    signal languageRequested()
    signal developerRequested()
    signal registrationStarting()

    property int step: 0
    readonly property bool wideLayout: page.width >= 740 && !startRegisterPage.mobile
    property alias loginTF: loginField
    property alias passwordTF: passwordField
    property alias confirmPasswordTF: confirmPasswordField
    property alias ipTextField: ipField

    readonly property bool pickerShown: UiSettings.debugMode && step === 0
    readonly property bool applyShown: pickerShown && ipField.text !== page.appliedServerIp
    readonly property bool actionEnabled: step === 1 ? consentBox.checked
                                         : applyShown ? false
                                         : page.isSignInStage || chechFillInForSignUp()
    readonly property bool passwordsDiffer: confirmPasswordField.text !== ""
                                            && confirmPasswordField.text !== passwordField.text
    readonly property bool profilesListed: page._client !== null && !page._client.isProfileEmpty()

    anchors.topMargin: -startRegisterPage.captionHeight

    function chechFillInForSignUp() {
        return loginField.text.trim().length >= 3 && passwordField.text.length >= 3
                && confirmPasswordField.text === passwordField.text
    }

    function backToCredentials() {
        consentBox.checked = false
        autologinCheck.checked = false
        biometricCheck.checked = false
        step = 0
    }

    function runAction() {
        console.log("start login", ipField.text, "ip:", page._etUtils ? page._etUtils.serverIp() : "")
        if (!page.isSignInStage) {
            tarvelController.logEvent2("login_register_click", "Login Register Click")
            // The typed first node counts only where the picker shows it.
            const ip = UiSettings.debugMode ? ipField.text : page.appliedServerIp
            if (UiSettings.debugMode && !(page._etUtils && page._etUtils.isValidNode(ip))) {
                console.log("ip is not validate")
                return
            }
            page.registration_current_ip = ip
            page.registration_current_login = loginField.text.trim()
            page.registration_current_password = passwordField.text
            page.registration_current_confirm_password = confirmPasswordField.text
            page.visibleRegistationNotification = true
            // The card's fields are disabled behind it: Return goes to the card.
            startRegisterPage.forceActiveFocus()
            return
        }
        tarvelController.logEvent2("login_signin_click", "Login Sign In Click")
        page.signInWithCredentials(loginField.text.trim(), passwordField.text,
                                        autologinCheck.checked, biometricCheck.checked)
    }

    function act() {
        if (!actionEnabled)
            return
        if (step === 0) {
            step = 1
            consentBox.forceActiveFocus()
        } else {
            runAction()
        }
    }

    function acknowledge() {
        if (page._registrationStarted)
            return
        const welcome = page._welcome()
        if (!welcome)
            return
        page._registrationStarted = true
        registrationStarting()
        welcome.startReg(page.registration_current_login, page.registration_current_password)
    }

    function openImport() {
        tarvelController.logEvent2("login_import_click", "Login Import Click")
        importRequested()
    }

    // Return answers the form as its button would.
    Keys.onReturnPressed: page.visibleRegistationNotification ? acknowledge() : act()
    Keys.onEnterPressed: page.visibleRegistationNotification ? acknowledge() : act()

    function takeFocus() {
        if (step === 0)
            loginField.focusTf = true
        else
            consentBox.forceActiveFocus()
    }

    Connections {
        target: page
        function onIsSignInStageChanged() { startRegisterPage.backToCredentials() }
    }
    onStepChanged: if (step === 0) loginField.focusTf = true

    Item {
        id: cardContent
        objectName: "cardContent"
        anchors.fill: parent
        enabled: !page.visibleRegistationNotification

        Flickable {
            id: flick
            objectName: "cardFlickable"
            anchors.fill: parent
            anchors.topMargin: startRegisterPage.captionHeight + (startRegisterPage.mobile ? 72 : 88)
            anchors.bottomMargin: 20
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            contentWidth: width
            contentHeight: panes.y + panes.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Row {
                id: panes
                objectName: "panes"
                anchors.horizontalCenter: parent.horizontalCenter
                // Centred in a tall window; from the top where it scrolls.
                y: Math.max(0, Math.floor((flick.height - height) / 2))
                spacing: page.width < 880 ? 36 : 64

                SignInFeatures {
                    id: leftPane
                    objectName: "leftPane"
                    visible: startRegisterPage.wideLayout
                    width: Math.max(220, Math.min(380, flick.width - rightPane.width - panes.spacing))
                    anchors.verticalCenter: parent.verticalCenter
                    compact: page.width < 880
                    appSettings: startRegisterPage.appSettings
                }

                Column {
                    id: rightPane
                    objectName: "rightPane"
                    readonly property real rowWidth: Math.min(flick.width, startRegisterPage.wideLayout ? 980 : 420)
                    width: startRegisterPage.wideLayout
                           ? Math.max(340, Math.min(440, rowWidth - 220 - panes.spacing))
                           : Math.min(Math.max(rowWidth, 0), 440)
                    spacing: 16

                    Rectangle {
                        id: card
                        objectName: "card"
                        width: parent.width
                        height: cardColumn.implicitHeight + 56
                        radius: 20
                        border.width: 1
                        border.color: Colors.login_card.border
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: Colors.login_card.background }
                            GradientStop {
                                position: 1.0
                                color: startRegisterPage.mobile ? Colors.login_card.background_end_mobile
                                                     : Colors.login_card.background_end
                            }
                        }

                        Column {
                            id: cardColumn
                            x: 28
                            y: 28
                            width: card.width - 56
                            spacing: 18

                            Column {
                                width: parent.width
                                spacing: 6
                                ManropeText {
                                    id: title
                                    objectName: "cardTitle"
                                    text: startRegisterPage.step === 1 ? qsTr("Sign-in options")
                                        : page.isSignInStage ? qsTr("Welcome back") : qsTr("Create your profile")
                                    font.bold: true
                                    font.pixelSize: startRegisterPage.wideLayout ? 26 : 22
                                    color: Colors.def_color_text

                                    DevActivator {
                                        objectName: "devActivator"
                                        anchors.fill: parent
                                    }
                                }
                                ManropeText {
                                    objectName: "cardSubtitle"
                                    width: parent.width
                                    text: startRegisterPage.step === 1 ? qsTr("How this device should treat your session")
                                        : page.isSignInStage ? qsTr("Let’s get you in Mirelk") : qsTr("Enter your details to begin")
                                    font.pixelSize: 13
                                    color: Colors.grape_gray_color
                                    wrapMode: Text.Wrap
                                }
                            }

                            TarvelTextField {
                                id: loginField
                                objectName: "loginField"
                                width: parent.width
                                height: 48
                                _radius: 12
                                visible: startRegisterPage.step === 0
                                placeholderText: qsTr("Login")
                                text: page._release ? "" : "User"
                            }
                            TarvelTextField {
                                id: passwordField
                                objectName: "passwordField"
                                width: parent.width
                                height: 48
                                _radius: 12
                                visible: startRegisterPage.step === 0
                                placeholderText: qsTr("Password")
                                echoMode: TextInput.Password
                                text: page._release ? "" : "User"
                            }
                            Column {
                                width: parent.width
                                spacing: 4
                                visible: startRegisterPage.step === 0 && !page.isSignInStage
                                TarvelTextField {
                                    id: confirmPasswordField
                                    objectName: "confirmPasswordField"
                                    width: parent.width
                                    height: 48
                                    _radius: 12
                                    placeholderText: qsTr("Confirm password")
                                    echoMode: TextInput.Password
                                    hasError: startRegisterPage.passwordsDiffer
                                    text: page._release ? "" : "User"
                                }
                                Text {
                                    objectName: "passwordsDiffer"
                                    visible: startRegisterPage.passwordsDiffer
                                    text: qsTr("Passwords do not match")
                                    font.family: Montserrat.manrope
                                    font.pixelSize: 12
                                    color: Colors.mismatch_text
                                }
                            }

                            // The developer's first-node picker.
                            Column {
                                objectName: "nodePicker"
                                width: parent.width
                                spacing: 8
                                visible: startRegisterPage.pickerShown

                                Row {
                                    width: parent.width
                                    spacing: 8
                                    TarvelTextField {
                                        id: ipField
                                        objectName: "ipTextField"
                                        property bool invalid: false
                                        readonly property string shownPreset: text === page.appliedServerIp
                                                                              ? page.presetName(text) : ""
                                        width: parent.width - (applyButton.visible ? applyButton.width + 8 : 0)
                                        height: 48
                                        _radius: 12
                                        placeholderText: qsTr("First node")
                                        validator: RegularExpressionValidator { regularExpression: /^[0-9a-fA-F.:]+$/ }
                                        text: page._release ? page._publicFirstNode : page.appliedServerIp
                                        hasError: invalid
                                        rigthPadding: shownPreset !== "" ? presetLabel.width + 16 : 12
                                        onTextChanged: invalid = text !== "" && text !== page.appliedServerIp
                                                       && !(page._etUtils && page._etUtils.isValidNode(text))

                                        Text {
                                            id: presetLabel
                                            objectName: "presetName"
                                            anchors.right: parent.right
                                            anchors.rightMargin: 12
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: ipField.shownPreset !== ""
                                            text: ipField.shownPreset
                                            font.pixelSize: 12
                                            color: Colors.grape_gray_color
                                            opacity: 0.7
                                        }
                                    }
                                    Rectangle {
                                        id: applyButton
                                        objectName: "applyButton"
                                        readonly property bool valid: page._etUtils !== null
                                                                      && page._etUtils.isValidNode(ipField.text)
                                        width: 40
                                        height: 40
                                        radius: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: startRegisterPage.applyShown
                                        color: valid ? Colors.blue_button.filled_color
                                                     : Colors.login_page.apply_disabled
                                        opacity: applyArea.pressed ? 0.8 : 1.0
                                        IconText {
                                            anchors.fill: parent
                                            text: IcoMoon.checkmark
                                            font.pixelSize: 16
                                            color: applyButton.valid ? Colors.blue_button.filled_text_color
                                                                     : Colors.grape_gray_color
                                        }
                                        MouseArea {
                                            id: applyArea
                                            objectName: "applyArea"
                                            anchors.fill: parent
                                            enabled: applyButton.valid
                                            onClicked: {
                                                const address = ipField.text
                                                if (page._etUtils.setServerIp(address)) {
                                                    page.appliedServerIp = address
                                                    ipField.invalid = false
                                                    startRegisterPage.toolTip.showMessage(qsTr("Server IP: ") + address)
                                                } else {
                                                    ipField.text = page.appliedServerIp
                                                    startRegisterPage.toolTip.showMessage(qsTr("Invalid IP address"), Tooltip.ErrorMessage)
                                                }
                                            }
                                        }
                                    }
                                }
                                Row {
                                    spacing: 8
                                    Repeater {
                                        model: page.firstNodePresets
                                        delegate: Rectangle {
                                            objectName: "preset" + modelData.name
                                            visible: modelData.address !== ""
                                            width: presetColumn.implicitWidth + 20
                                            height: presetColumn.implicitHeight + 10
                                            radius: 8
                                            color: "transparent"
                                            border.width: 1
                                            border.color: Colors.text_field_style.border_color
                                            Column {
                                                id: presetColumn
                                                anchors.centerIn: parent
                                                ManropeText {
                                                    anchors.horizontalCenter: parent.horizontalCenter
                                                    text: modelData.name
                                                    font.pixelSize: 13
                                                    color: Colors.def_color_text
                                                }
                                                ManropeText {
                                                    anchors.horizontalCenter: parent.horizontalCenter
                                                    text: "(" + modelData.note + ")"
                                                    font.pixelSize: 9
                                                    opacity: 0.6
                                                    color: Colors.def_color_text
                                                }
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: ipField.text = modelData.address
                                            }
                                        }
                                    }
                                }
                            }

                            // Step 1: the options of this device.
                            TarvelCheckBox {
                                id: consentBox
                                objectName: "consentBox"
                                width: parent.width
                                visible: startRegisterPage.step === 1
                                checked: false
                                text: qsTr("I understand and accept my responsibility for account security")
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                visible: startRegisterPage.step === 1
                                color: Colors.login_card.separator
                            }
                            Column {
                                width: parent.width
                                spacing: 4
                                visible: startRegisterPage.step === 1
                                TarvelCheckBox {
                                    id: autologinCheck
                                    objectName: "autologinCheck"
                                    width: parent.width
                                    checked: false
                                    text: qsTr("Allow automatic sign-in on next use?")
                                    onCheckedChanged: page._useAutologin = checked
                                }
                                Text {
                                    x: 30
                                    text: qsTr("Use only on a device you trust")
                                    font.family: Montserrat.manrope
                                    font.pixelSize: 11
                                    color: Colors.mining_text_color
                                }
                            }
                            TarvelCheckBox {
                                id: biometricCheck
                                objectName: "biometricCheck"
                                width: parent.width
                                visible: startRegisterPage.step === 1 && startRegisterPage.biometricAvailable
                                checked: false
                                text: startRegisterPage.biometricText
                                onCheckedChanged: page._useBiometric = checked
                            }

                            Column {
                                width: parent.width
                                spacing: 6
                                OutlineButton {
                                    id: actionButton
                                    objectName: "actionButton"
                                    width: parent.width
                                    height: 52
                                    fontSize: 16
                                    enabled: startRegisterPage.actionEnabled
                                    text: startRegisterPage.step === 0 ? qsTr("Continue")
                                        : page.isSignInStage ? qsTr("Log In") : qsTr("Register")
                                    onClicked: startRegisterPage.act()
                                }
                                Item {
                                    width: parent.width
                                    height: backText.implicitHeight + 8
                                    visible: startRegisterPage.step === 1
                                    ManropeText {
                                        id: backText
                                        objectName: "backLink"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: qsTr("Back")
                                        font.pixelSize: 13
                                        color: Colors.grape_gray_color
                                        MouseArea {
                                            objectName: "backArea"
                                            anchors.fill: parent
                                            anchors.margins: -10
                                            onClicked: startRegisterPage.backToCredentials()
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // The links under the card.
                    Item {
                        objectName: "linkRowOne"
                        width: parent.width
                        height: Math.max(startRegisterPage.mobile ? 44 : 24, rowOneText.implicitHeight)
                        visible: startRegisterPage.step === 0
                                 && (!page.isSignInStage || !startRegisterPage.profilesListed)
                        Text {
                            id: rowOneText
                            objectName: "linkRowOneText"
                            anchors.centerIn: parent
                            textFormat: Text.StyledText
                            font.family: Montserrat.manrope
                            font.pixelSize: startRegisterPage.mobile ? 16 : 14
                            color: Colors.grape_gray_color
                            readonly property string lead: !page.isSignInStage
                                ? (startRegisterPage.profilesListed ? qsTr("Back to sign in?") : qsTr("Already have an account?"))
                                : qsTr("Don't have an account?")
                            readonly property string link: !page.isSignInStage ? qsTr("Log In") : qsTr("Create account")
                            text: page.escaped(lead) + " <u><font color=\"" + Colors.mining_text_color + "\">"
                                  + page.escaped(link) + "</font></u>"
                        }
                        MouseArea {
                            objectName: "linkRowOneArea"
                            anchors.fill: rowOneText
                            anchors.margins: -8
                            onClicked: {
                                if (!startRegisterPage.profilesListed)
                                    startRegisterPage.openImport()
                                else
                                    page.isSignInStage = !page.isSignInStage
                            }
                        }
                    }
                    Column {
                        objectName: "linkRowTwo"
                        width: parent.width
                        spacing: 6
                        visible: startRegisterPage.step === 0 && page.isSignInStage
                                 && startRegisterPage.profilesListed
                        ManropeText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Need another profile?")
                            font.pixelSize: startRegisterPage.mobile ? 16 : 14
                            color: Colors.grape_gray_color
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 24
                            Repeater {
                                model: [
                                    { name: "createLink", text: qsTr("Create") },
                                    { name: "importLink", text: qsTr("Import") }
                                ]
                                delegate: ManropeText {
                                    objectName: modelData.name
                                    text: modelData.text
                                    font.pixelSize: startRegisterPage.mobile ? 16 : 14
                                    font.underline: true
                                    color: Colors.mining_text_color
                                    MouseArea {
                                        objectName: modelData.name + "Area"
                                        anchors.fill: parent
                                        anchors.margins: -12
                                        onClicked: {
                                            if (modelData.name === "createLink")
                                                page.isSignInStage = false
                                            else
                                                startRegisterPage.openImport()
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The top strip: logo, language, developer button.
        LoginTopStrip {
            objectName: "topStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            y: startRegisterPage.captionHeight
            height: 72
            mobile: startRegisterPage.mobile
            languageCode: page.currentLanguage()
            languageListOpen: startRegisterPage.languageListOpen
            onLogoClicked: startRegisterPage.toolTip.showMessage(startRegisterPage.versionStr)
            onLanguageRequested: startRegisterPage.languageRequested()
            onDeveloperRequested: startRegisterPage.developerRequested()
        }
    }

    // The card blurred behind the acknowledgement where the renderer
    // can draw a blur. The card itself is hidden meanwhile: its ground is
    // clear, so its sharp texts would show through the blurred copy.
    ShaderEffectSource {
        id: cardPicture
        objectName: "cardPicture"
        anchors.fill: cardContent
        sourceItem: cardContent
        hideSource: cardBlur.active
        visible: false
    }
    // Made only while it shows: the blur builds its passes as it is made,
    // a cost the card's first frame need not carry.
    Loader {
        id: cardBlur
        objectName: "cardBlur"
        anchors.fill: cardContent
        active: page.visibleRegistationNotification
                && GraphicsInfo.api !== GraphicsInfo.Software
        sourceComponent: FastBlur {
            source: cardPicture
            radius: 22
        }
    }

    // The acknowledgement before a profile is made.
    RegistrationNotice {
        id: notice
        objectName: "registrationNotice"
        visible: page.visibleRegistationNotification
        anchors.centerIn: parent
        width: startRegisterPage.mobile ? page.width - 20 : 330
        onAcknowledged: startRegisterPage.acknowledge()
    }
}
