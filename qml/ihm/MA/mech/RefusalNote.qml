import QtQuick 2.15
import QtQuick.Controls 2.15

// Why the text typed last into a cell of the airfield tables was refused, above the cell (below it where the window
// has no room above), in the window's own layer so that no table clips it. It takes no press, click or wheel: the
// cells of a table lie close, and a tip, which is a popup, took the clicks meant for the cell of the row above for as
// long as it showed. It shows for a few seconds after each refusal (restart), and again while the cell has the focus
// or the pointer; it clears while the pointer lies on it, and gives way to a control it covers once that control has
// the focus, so that it never hides what the user points at or types into.
Rectangle {
    id: note

    // The cell the note speaks for, the content of its window and the item of that window that has the focus: given
    // by the cell, whose window the note's own parent follows.
    property Item cell: null
    property Item content: null
    property Item focused: null
    // The cell refuses the text typed last, for this reason.
    property bool refused: false
    property string text: ""
    readonly property bool wanted: refused && text !== "" && cell !== null && cell.visible && (shownFor.running || cell.activeFocus || cell.hovered)
    readonly property bool coversFocus: {
        if (!focused || !content || !cell || cell.activeFocus)
            return false;

        var r = focused.mapToItem(content, 0, 0, focused.width, focused.height);
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    // The items the cell lies in, whose moves (a table scrolled, a page laid out) move the note with the cell.
    property var followed: []

    // A refusal, one in a row included: said anew for a while.
    function restart() {
        shownFor.restart();
    }

    function place() {
        if (!content || !cell)
            return ;

        var at = cell.mapToItem(content, 0, 0);
        x = Math.max(0, Math.min(at.x, content.width - width));
        y = at.y - height - 2 >= 0 ? at.y - height - 2 : at.y + cell.height + 2;
    }

    function follow(on) {
        for (var i = 0; i < followed.length; ++i) {
            if (followed[i]) {
                followed[i].xChanged.disconnect(place);
                followed[i].yChanged.disconnect(place);
            }
        }
        var items = [];
        for (var p = cell; on && p && p !== content; p = p.parent) {
            p.xChanged.connect(place);
            p.yChanged.connect(place);
            items.push(p);
        }
        followed = items;
        if (on)
            place();

    }

    parent: content ? content : cell
    z: 1000
    visible: wanted && !coversFocus
    opacity: pointer.containsMouse ? 0 : 1
    width: Math.min(noteText.implicitWidth, 70 * styleGraphique.k) + 12
    height: noteText.implicitHeight + 8
    radius: 2
    color: "#616161"
    onWantedChanged: follow(wanted)
    onWidthChanged: place()
    onHeightChanged: place()
    Component.onDestruction: follow(false)

    Label {
        id: noteText

        anchors.centerIn: parent
        width: parent.width - 12
        wrapMode: Text.WordWrap
        text: note.text
        color: "white"
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    // Hover only: a press, a click or the wheel goes through to the control under the note.
    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Timer {
        id: shownFor

        interval: 6000
    }

}
