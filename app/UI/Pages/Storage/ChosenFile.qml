import QtQuick

// The fields of the file whose menu was opened last, for the menu and for
// what it opens. Never shown; it keeps them until the menu opens on another
// file, so a reload meanwhile changes nothing of what the menu acts on.
Item {
    id: blurredItem
    visible: false

    property string name: ""
    property bool encrypted: false
    property string type: ""
    property string size: "0"
    property int index: -1
    property string fileId: ""
    property string created: ""

    // Takes the fields of one row of the file model and the row's index.
    function take(row, rowIndex) {
        blurredItem.encrypted = row.encrypted === true
        blurredItem.type = row.type !== undefined ? String(row.type) : ""
        blurredItem.name = row.name !== undefined ? String(row.name) : ""
        blurredItem.size = row.size !== undefined ? String(row.size) : "0"
        blurredItem.index = rowIndex
        blurredItem.fileId = row.fileId !== undefined ? String(row.fileId) : ""
        blurredItem.created = row.created !== undefined ? String(row.created) : ""
    }
}
