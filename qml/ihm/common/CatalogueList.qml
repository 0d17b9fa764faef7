import "../../Vorel/Palette.js" as Palette
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// A list of the catalogue window: one name per row, the current row marked. A click or the arrow keys move the
// current row; the window redraws from it.
ListView {
    id: root

    // The model's role that each row shows.
    property string role
    // What lies under the rows that are not current; the current one lies on the highlight.
    property color rowBackground: myColor.colListB

    clip: true
    focus: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    highlightFollowsCurrentItem: true
    highlightMoveDuration: 0
    highlightResizeDuration: 0

    MessageNumber {
        id: said
    }

    highlight: Rectangle {
        objectName: root.objectName + "Highlight"
        color: myColor.colSLB
    }

    // A name longer than the column wraps onto a second line rather than being cut.
    delegate: Label {
        objectName: root.objectName + "_" + index
        width: root.width
        height: Math.max(styleGraphique.intTableCelHtr, implicitHeight)
        leftPadding: styleGraphique.k
        // Clear of the scroll bar, which is drawn over the rows.
        rightPadding: styleGraphique.k + (bar.visible ? bar.width : 0)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        // The catalogue keeps the names it was filled with at start-up, before a language was chosen: each is shown
        // in the language of the interface, its numbers (a class's bounds of traffic) in that language's decimal mark.
        text: said.marked(qsTranslate("StructureDB", model[root.role])) + traducteur.emptyString
        // Black or white on the accent of the current row, whichever reads.
        color: Palette.readable(myColor.colTextF, ListView.isCurrentItem ? myColor.colSLB : root.rowBackground)
        font.pixelSize: styleGraphique.intBodyTxtSize

        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.currentIndex = index;
                root.forceActiveFocus();
            }
        }

    }

    ScrollBar.vertical: ScrollBar {
        id: bar

        objectName: root.objectName + "Bar"
        // Always drawn while the list holds more than it shows, not only while it moves: the rows below are otherwise
        // hidden without a sign.
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        visible: root.contentHeight > root.height
    }

}
