import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Mirelk 1.0
import App 254.0

// The drop-down of a coin: the chosen coin's icon and name in the closed
// box, one row per coin of the model (roles `coin` and `icon`) in the list
// below it, an optional caption let into the top border. The holder binds
// `currentIcon` and `currentCoin` to the model's current row.
ComboBox {
    id: control

    property string currentIcon: ""
    property string currentCoin: ""
    property string placeholderText: ""

    readonly property bool mobileLayout: typeof isMobile !== "undefined" && isMobile === true
    readonly property real iconSize: height / 2

    topInset: 0
    bottomInset: 0
    leftPadding: 0
    topPadding: 0
    bottomPadding: 0
    rightPadding: 15

    background: Rectangle {
        objectName: "coinBoxBackground"
        width: control.width
        // The layout's own height, whatever height the holder gives the box.
        height: control.mobileLayout ? 58 : 44
        radius: 8
        color: Colors.tarvelComboBoxDefaultStyle.background
        border.width: 1
        border.color: Colors.tarvelComboBoxDefaultStyle.border

        // The caption hides the border behind it.
        Rectangle {
            objectName: "coinBoxNotch"
            x: 16
            y: -height / 2
            width: caption.paintedWidth + 8
            height: 16
            color: Colors.background
            visible: control.placeholderText !== ""

            ManropeText {
                id: caption
                objectName: "coinBoxCaption"
                height: parent.height
                leftPadding: 4
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12
                color: Colors.grape_gray_color
                text: control.placeholderText
            }
        }
    }

    contentItem: Item {
        objectName: "coinBoxContent"

        Image {
            id: closedIcon
            objectName: "coinBoxIcon"
            x: 15
            anchors.verticalCenter: parent.verticalCenter
            width: control.iconSize
            height: control.iconSize
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: control.currentIcon
        }

        Text {
            objectName: "coinBoxText"
            anchors.fill: parent
            leftPadding: closedIcon.width + 27
            rightPadding: control.indicator.width + control.spacing
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: control.font
            color: Colors.tarvelComboBoxDefaultStyle.selected_text
            text: control.currentCoin
        }
    }

    indicator: Item {
        objectName: "coinBoxIndicator"
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 12
        height: 8

        IconText {
            anchors.centerIn: parent
            font.pixelSize: 12
            color: Colors.tarvelComboBoxDefaultStyle.selected_text
            text: IcoMoon.down
        }
    }

    popup: Popup {
        objectName: "coinBoxPopup"
        y: control.height - 1
        width: control.width
        height: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 1

        background: Rectangle {
            radius: 12
            color: Colors.tarvelComboBoxDefaultStyle.background
        }

        contentItem: ListView {
            objectName: "coinBoxList"
            clip: true
            implicitHeight: contentHeight
            // Rows only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    delegate: ItemDelegate {
        id: row
        objectName: "coinBoxRow"
        required property int index
        required property var model
        width: control.width
        height: control.height
        highlighted: control.highlightedIndex === index

        contentItem: Item {
            Image {
                id: rowIcon
                anchors.verticalCenter: parent.verticalCenter
                width: control.iconSize
                height: control.iconSize
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: row.model.icon
            }

            Text {
                anchors.fill: parent
                leftPadding: closedIcon.width + 12
                rightPadding: control.indicator.width + control.spacing
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font: control.font
                color: Colors.tarvelComboBoxDefaultStyle.selected_text
                text: row.model.coin
            }
        }
    }
}
