import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import TypedNumber 1.0

// A number typed on the frost pages. Any key is let through, so that what was typed can be named when it is refused;
// the text is judged when the user leaves the field (Enter, Tab or a click
// elsewhere): a number (decimal point or comma) within [low, high] is handed over with `entered`; anything else is
// refused in the open (red frame, a note in words under the field) and the field shows the value in use again, which
// stays in use. The note is drawn over the window without taking clicks, so that it never hides a control from the
// mouse; it shows for a few seconds, and again while the refused field has the focus or the pointer.
TextField {
    id: root

    // The value in use as the field shows it.
    property string shown: ""
    property real low: -Infinity
    property real high: Infinity
    // A value equal to low is refused too (a density or a conductivity of 0 cannot be calculated with).
    property bool lowExcluded: false
    // The least value above low that the files keep (a thickness is written to the millimetre): a value between low
    // and it is refused. low itself stays allowed.
    property real least: low
    property bool refused: false
    property string refusal: ""
    // When set, the rule of the value in C++: given the typed text, why it is not taken (empty when it is). It judges
    // in place of the bounds, so that the field takes what the files carry.
    property var check: null

    signal entered(real value)

    // The number a text holds, read whole as every number cell reads it (a decimal point or comma, an exponent), or
    // NaN.
    function read(t) {
        var r = typedReader.judge(String(t));
        return r.ok ? r.value : NaN;
    }

    // The field follows the value in use again.
    function follow() {
        text = Qt.binding(function() {
            return root.shown;
        });
    }

    function judge() {
        if (text === shown) {
            follow();
            return ;
        }
        var v = read(text);
        var typed = text;
        if (typed.trim() === "") {
            refuse(qsTr("Un nombre est attendu : la valeur %1 est conservée.").arg(said.typed(shown)));
            return ;
        }
        var why = check ? check(typed) : "";
        if (why !== "") {
            refuse(why + " " + qsTr("La valeur %1 est conservée.").arg(said.typed(shown)));
            return ;
        }
        if (!isFinite(v)) {
            refuse(qsTr("%1 : la valeur %2 est conservée.").arg(typedReader.judge(typed).reason).arg(said.typed(shown)));
            return ;
        }
        if (v < low || v > high || (lowExcluded && v === low)) {
            var range = (low === -Infinity ? "]-∞" : (lowExcluded ? "]" : "[") + said.held(low)) + " ; " + (high === Infinity ? "∞[" : said.held(high) + "]");
            refuse(qsTr("%1 est hors de l'intervalle %2 : la valeur %3 est conservée.").arg(said.typed(typed)).arg(range).arg(said.typed(shown)));
            return ;
        }
        if (v > low && v < least) {
            refuse(qsTr("%1 est entre %2 et %3, que les fichiers ne gardent pas : la valeur %4 est conservée.").arg(said.typed(typed)).arg(said.held(low)).arg(said.held(least)).arg(said.typed(shown)));
            return ;
        }
        refused = false;
        refusal = "";
        entered(v);
        // The value handed over comes back through `shown`, in its own format.
        follow();
    }

    function refuse(message) {
        refusal = message + traducteur.emptyString;
        refused = true;
        follow();
        // The newest refusal is the one read: a note still showing from an earlier field would lie over it.
        var content = note.content;
        if (content) {
            for (var i = 0; i < content.children.length; ++i) {
                var other = content.children[i];
                if (other !== note && other.frostRefusalNote === true)
                    other.quiet();

            }
        }
        noteTimer.restart();
    }

    text: shown
    selectByMouse: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    font.pixelSize: styleGraphique.intBodyTxtSize
    onEditingFinished: judge()
    onActiveFocusChanged: {
        if (!activeFocus)
            judge();

    }

    TypedNumber {
        id: typedReader
    }

    MessageNumber {
        id: said
    }

    Timer {
        id: noteTimer

        interval: 6000
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

    Rectangle {
        id: note

        // Marks the notes of these fields among the window's items, so that a new refusal can quiet the others.
        readonly property bool frostRefusalNote: true
        readonly property var content: root.Window.window ? root.Window.window.contentItem : null
        readonly property point at: visible && content ? root.mapToItem(content, 0, root.height + 2) : Qt.point(0, 0)

        // Hides the note unless its field has the focus or the pointer.
        function quiet() {
            noteTimer.stop();
        }

        objectName: root.objectName + "Refusal"
        parent: content ? content : root
        z: 1000
        visible: root.refused && root.refusal !== "" && root.visible && (noteTimer.running || root.activeFocus || root.hovered)
        x: content ? Math.max(0, Math.min(at.x, content.width - width)) : 0
        y: content && at.y + height > content.height ? at.y - root.height - height - 4 : at.y
        width: Math.min(noteText.implicitWidth, 70 * styleGraphique.k) + 12
        height: noteText.implicitHeight + 8
        radius: 2
        color: "#616161"

        Label {
            id: noteText

            anchors.centerIn: parent
            width: parent.width - 12
            wrapMode: Text.WordWrap
            text: root.refusal
            color: "white"
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

}
