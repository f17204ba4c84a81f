import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Mirelk 1.0
import App 254.0

// The VPN page's location pop-up: the country picker under its heading,
// and the spinner in its place while the country set changes. Where it
// sits, and the picker itself, are the page's.
Popup {
    id: selectLocationPopup
    objectName: "selectLocationPopup"
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    // The set of countries is changing: the list gives way to the spinner.
    required property bool busy
    // The window's settings: texts follow its language.
    required property QtObject appSettings
    // The spinner shows over a non-empty list too while a pulse runs.
    required property bool processAddCountry
    // The spinner turns only while the page is shown.
    required property bool pageVisible
    // The page's country picker, which the page puts into `listSlot`.
    required property Item countrySelect
    readonly property alias listSlot: listArea

    padding: 0
    background: Rectangle {
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.vpn.popup_gradient_begin }
            GradientStop { position: 1.0; color: Colors.vpn.popup_gradient_end }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 8
            color: Colors.location_background
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 3
        spacing: 0

        SquareButton {
            objectName: "popupCloseButton"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            Layout.minimumHeight: 50
            Layout.alignment: Qt.AlignRight
            size: 50
            icon: IcoMoon.close
            koef_icon_size: 1.0
            onClicked: selectLocationPopup.close()
        }

        ManropeText {
            objectName: "popupTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            font.pixelSize: 18
            font.bold: true
            color: Colors.location_select_color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: { void selectLocationPopup.appSettings.lang; return qsTr("Select Region for connection") }
        }

        ManropeText {
            objectName: "popupSubtitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            font.pixelSize: 12
            color: Colors.location_additional_color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: { void selectLocationPopup.appSettings.lang; return qsTr("Choose a country and we will connect you to its servers") }
        }

        Item {
            id: listArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The page's country picker lies here; during a busy pulse its
            // search is disabled, and only the list gives way.
            Binding {
                target: selectLocationPopup.countrySelect.searchField
                property: "enabled"
                value: !selectLocationPopup.busy
            }
            Binding {
                target: selectLocationPopup.countrySelect.listView
                property: "visible"
                value: !selectLocationPopup.busy && selectLocationPopup.countrySelect.count > 0
            }

            Item {
                id: busyArea
                objectName: "popupBusyArea"
                anchors.fill: parent
                // Above the picker, which the page adds after it.
                z: 1
                visible: selectLocationPopup.busy || selectLocationPopup.countrySelect.count === 0

                LoadingSpinner {
                    id: popupSpinner
                    objectName: "popupSpinner"
                    anchors.centerIn: parent
                    visible: selectLocationPopup.countrySelect.count === 0
                             ? !selectLocationPopup.countrySelect.searching
                             : selectLocationPopup.processAddCountry
                    running: visible && selectLocationPopup.visible && selectLocationPopup.pageVisible
                }
                // No country offered yet: why, and how to join a network.
                NetworkWaitNote {
                    objectName: "popupWaitNote"
                    anchors.top: popupSpinner.bottom
                    anchors.topMargin: 24
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 16
                    visible: selectLocationPopup.countrySelect.count === 0 && !selectLocationPopup.countrySelect.searching
                    busyText: { void selectLocationPopup.appSettings.lang; return qsTr("No VPN node offers a country yet.") }
                }
            }
        }
    }
}
