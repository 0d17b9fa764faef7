import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// Why the text typed last into a field was refused, above the field (below it where the window has no room above),
// in the window's own layer so that no table or form clips it. It takes no press, click or wheel: they reach the
// control under it, which a tip, a popup, took for as long as it showed. It clears while the pointer lies on it, and
// gives way to a control it covers once that control has the focus, so that it never hides what the user points at or
// types into. The field says when the reason is wanted.
Rectangle {
    id: note

    // The field whose refusal the note says.
    property Item field
    // The reason is to be in sight: the field refused, and it is the moment to say why.
    property bool wanted: false
    property alias text: noteText.text
    readonly property Item content: field && field.Window.window ? field.Window.window.contentItem : null
    readonly property Item focused: field ? field.Window.activeFocusItem : null
    readonly property bool coversFocus: {
        if (!focused || !content || !field || field.activeFocus)
            return false;

        var r = focused.mapToItem(content, 0, 0, focused.width, focused.height);
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    // The items the field lies in, whose moves (a table scrolled, a page laid out) move the note with the field.
    property var followed: []

    function place() {
        if (!content || !field)
            return ;

        var at = field.mapToItem(content, 0, 0);
        x = Math.max(0, Math.min(at.x, content.width - width));
        y = at.y - height - 2 >= 0 ? at.y - height - 2 : at.y + field.height + 2;
    }

    function follow(on) {
        for (var i = 0; i < followed.length; ++i) {
            if (followed[i]) {
                followed[i].xChanged.disconnect(place);
                followed[i].yChanged.disconnect(place);
            }
        }
        var items = [];
        for (var p = field; on && p && p !== content; p = p.parent) {
            p.xChanged.connect(place);
            p.yChanged.connect(place);
            items.push(p);
        }
        followed = items;
        if (on)
            place();

    }

    objectName: field ? field.objectName + "Refusal" : ""
    parent: content ? content : field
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

}
