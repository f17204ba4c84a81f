import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The registration screen: the new profile's recovery words and HEX, two
// acknowledgements, then the registration is finished once. While it shows,
// the window's bug report capture refuses, and the copies go to the
// clipboard as secrets.
TarvelPage {
    id: registrationScreen
    objectName: "registrationScreen"
    // The page that hosts this screen: its state and functions.
    required property Item page
    // The window's settings.
    required property QtObject appSettings
    // The window's notification tooltip.
    required property QtObject toolTip
    // The height of the caption the window draws.
    required property real captionHeight
    // The view showing the new profile's secrets, for the window's secret views.
    signal secretViewShown(Item view)

    property bool started: false
    readonly property var words: page._phraseWords
    anchors.topMargin: -registrationScreen.captionHeight

    Component.onCompleted: registrationScreen.secretViewShown(registrationScreen)

    function takeFocus() { lostBox.forceActiveFocus() }

    function copySecret(text, message) {
        if (text === "" || !page._etUtils)
            return
        page._etUtils.copySensitiveText(text)
        registrationScreen.toolTip.showMessage(message)
    }

    function copyPhrase() {
        copySecret(words.join(" "), qsTr("Recovery Phrase copied"))
    }

    function copyHex() {
        copySecret(hexField.text, qsTr("HEX copied"))
    }

    function finish() {
        if (started || !lostBox.checked || !shareBox.checked)
            return
        started = true
        registrationScreen.appSettings.autologin = page._useAutologin
        registrationScreen.appSettings.biometricEnabled = page._useBiometric
        tarvelController.sighUp(page.registration_current_ip, page.registration_current_login,
                                page.registration_current_password,
                                page.registration_current_confirm_password)
    }

    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    // A window lower than the screen's content scrolls it rather than
    // cutting off its top and bottom.
    Flickable {
        id: registrationFlick
        objectName: "registrationFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, registrationColumn.height + 40)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: registrationColumn
            objectName: "registrationColumn"
            x: (registrationFlick.width - width) / 2
            y: (registrationFlick.contentHeight - height) / 2
            width: Math.min(page.width - 20, 610)
            height: Math.max(implicitHeight, page.height - 150)
            spacing: 0

            ManropeText {
                objectName: "registrationTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Your Recovery Phrase")
                font.pixelSize: 32
                font.weight: 700
                color: Colors.def_color_text
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: 12 }
            ManropeText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("This is your unique 24-word recovery phrase. It is the only way to recover access to your profile.Write it down and store it in a secure place — preferably offline and out of sight.")
                font.pixelSize: 14
                color: Colors.def_color_text
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }

            // The words in a frame whose caption sits in its top border.
            Item {
                objectName: "phraseBox"
                Layout.fillWidth: true
                implicitHeight: phraseFrame.y + phraseFrame.height

                Rectangle {
                    id: phraseFrame
                    objectName: "phraseFrame"
                    y: 8
                    width: parent.width
                    height: phraseRow.height + 20
                    radius: 8
                    color: Colors.login_page.secret_box
                    border.width: 1
                    border.color: Colors.login_page.phrase_box_border

                    Row {
                        id: phraseRow
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 8
                        Flow {
                            id: chips
                            objectName: "phraseChips"
                            width: parent.width - copyButton.width
                            spacing: 4
                            Repeater {
                                objectName: "phraseChipRepeater"
                                model: registrationScreen.words
                                delegate: Rectangle {
                                    objectName: "phraseChip"
                                    readonly property string word: modelData
                                    height: 24
                                    width: chipRow.implicitWidth + 16
                                    radius: 4
                                    color: Colors.login_page.mnemonic_background
                                    border.width: 1
                                    border.color: Colors.grape_gray_color
                                    Row {
                                        id: chipRow
                                        anchors.centerIn: parent
                                        spacing: 7
                                        Text {
                                            objectName: "chipNumber"
                                            text: index + 1
                                            font.family: Montserrat.manrope
                                            font.pixelSize: 12
                                            color: Colors.green
                                        }
                                        Text {
                                            objectName: "chipWord"
                                            textFormat: Text.PlainText
                                            text: modelData
                                            font.family: Montserrat.manrope
                                            font.pixelSize: 12
                                            color: Colors.def_color_text
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            id: copyButton
                            objectName: "phraseCopy"
                            width: 44
                            height: 44
                            IconText {
                                anchors.fill: parent
                                text: IcoMoon.copy
                                font.pixelSize: 20
                                color: Colors.mining_text_color
                                opacity: copyArea.pressed ? 0.7 : 1.0
                            }
                            MouseArea {
                                id: copyArea
                                objectName: "phraseCopyArea"
                                anchors.fill: parent
                                onClicked: registrationScreen.copyPhrase()
                            }
                        }
                    }
                }
                // The border seems to pass behind the caption.
                Rectangle {
                    x: 16 - 4
                    y: phraseFrame.y
                    width: phraseCaption.implicitWidth + 8
                    height: 8
                    color: Colors.background
                }
                Text {
                    id: phraseCaption
                    objectName: "phraseCaption"
                    x: 16
                    y: phraseFrame.y - 8
                    height: 16
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Recovery Phrase")
                    font.family: Montserrat.manrope
                    font.pixelSize: 12
                    color: Colors.grape_gray_color
                }
            }

            Item { Layout.preferredHeight: 20 }
            // The HEX is far longer than a line: it wraps in its box, whole,
            // beside the copy button, with the caption in the top border as
            // the text fields have it. It cannot be edited.
            Item {
                id: hexField
                objectName: "hexField"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(45, hexText.implicitHeight + 2 * hexText.y)

                readonly property string text: page._hex
                readonly property bool readOnly: true
                readonly property string placeholderText: qsTr("Hex Phrase (encrypted by login and password)")
                signal copy()
                onCopy: registrationScreen.copyHex()

                Rectangle {
                    objectName: "box"
                    anchors.fill: parent
                    radius: 8
                    color: Colors.text_field_style.background
                    border.width: 1
                    border.color: Colors.text_field_style.border_color
                }
                Text {
                    id: hexText
                    objectName: "hexText"
                    x: 12
                    y: 12
                    width: hexCopy.x - 8 - x
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    text: hexField.text
                    font.family: Montserrat.manrope
                    font.pixelSize: 14
                    color: Colors.def_color_text
                }
                IconText {
                    id: hexCopy
                    objectName: "copyIcon"
                    x: parent.width - 12 - width
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    text: IcoMoon.copy
                    font.pixelSize: 20
                    verticalAlignment: Text.AlignTop
                    color: Colors.tarvelTextFieldDefaultStyle.max_button
                    opacity: hexCopyArea.pressed ? 0.6 : 1.0

                    MouseArea {
                        id: hexCopyArea
                        objectName: "hexCopyArea"
                        anchors.fill: parent
                        anchors.margins: -8
                        onClicked: hexField.copy()
                    }
                }
                Item {
                    objectName: "caption"
                    x: 16
                    y: -8
                    width: hexCaption.paintedWidth + 8
                    height: 16

                    Rectangle {
                        y: 8
                        width: parent.width
                        height: 8
                        color: Colors.background
                    }
                    ManropeText {
                        id: hexCaption
                        objectName: "hexCaption"
                        text: hexField.placeholderText
                        leftPadding: 4
                        font.pixelSize: 12
                        color: Colors.grape_gray_color
                    }
                }
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
            TarvelCheckBox {
                id: lostBox
                objectName: "phraseLostBox"
                Layout.fillWidth: true
                checked: false
                // Said in the log so that what drives the window by keys knows
                // when they reach this screen.
                onActiveFocusChanged: if (activeFocus) console.log("[Registration] The recovery phrase screen takes keys")
                text: qsTr("I understand that if I lose my recovery phrase, I will permanently lose access to my profile and funds")
            }
            Item { Layout.preferredHeight: 20 }
            TarvelCheckBox {
                id: shareBox
                objectName: "phraseShareBox"
                Layout.fillWidth: true
                checked: false
                text: qsTr("I understand that I must never share my recovery phrase with anyone")
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
            BlueButton {
                objectName: "registrationContinue"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 140
                Layout.preferredHeight: 40
                filled: true
                text: qsTr("Continue")
                enabled: lostBox.checked && shareBox.checked
                onClicked: registrationScreen.finish()
            }
        }
    }
}
