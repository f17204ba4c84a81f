import QtQuick
import QtQuick.Controls

// The storage page's one scrolling list: the file rows under a header that
// holds the usage, search and folder sections. The page gives the rows, the
// header and the delegate.
ListView {
    id: filesView

    // A tap on the list outside the search field (the page takes the focus
    // from the field, as a tap on the page does).
    signal tapped()

    // Room under the last row, clear of the add button floating over the
    // bottom-right corner.
    bottomMargin: 78
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    // No current row: the view must not move to follow one.
    currentIndex: -1
    highlightFollowsCurrentItem: false
    // A header that grows (folders loaded) while the list is at its top
    // keeps the top in view.
    property bool keepTop: true
    onMovementEnded: keepTop = atYBeginning
    onOriginYChanged: {
        if (keepTop)
            positionViewAtBeginning()
    }

    TapHandler {
        objectName: "filesViewTap"
        onTapped: filesView.tapped()
    }
}
