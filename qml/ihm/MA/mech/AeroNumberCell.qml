import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// A number cell of the airfield tables: the decimal spin box without its arrows, so that it fits a table column. It
// shows `shownValue` with `decimals` decimals, takes what it shows in either decimal mark, refuses in the open what
// cannot be read, lies outside from..to or has more decimals than it shows, and keeps showing the value in use. The
// reason is a note above the cell that takes no click (RefusalNote): the cells of a table lie close.
DecimalSpinBox {
    id: root

    // The value in use, in shown units (kg, movements, percent, metres...).
    property real shownValue: 0
    // The value in use is shown with all its digits where it holds more than the cell types (a granular modulus
    // computed from the layer below, a ratio from a library): the decimals are then the step of typing only.
    property bool showsHeldDigits: false
    // The value in use as the cell shows it while it is not being typed.
    readonly property string heldText: showsHeldDigits ? aeroScreens.cellText(shownValue, decimals) : shownText(Math.round(shownValue * factor))
    // The note that says why the text typed last was refused.
    property alias refusalNote: note

    // The user's accepted change, in shown units: the page writes it into the project.
    signal committed(real shown)

    // The value follows the one in use again, also when the project kept its value.
    function follow() {
        value = Qt.binding(function() {
            return Math.round(root.shownValue * root.factor);
        });
    }

    // The text of a value of the box: the value in use where the box stands on it, else the value at the box's step.
    function cellText(held) {
        return held === Math.round(shownValue * factor) ? heldText : shownText(held);
    }

    // Why a text that is not read whole as a number is refused, with the value kept as the cell shows it.
    function notNumber(text) {
        return qsTr("%1 : la valeur %2 est conservée.").arg(judged(text).reason).arg(typedSpoken(heldText)) + traducteur.emptyString;
    }

    // A number read from a text is the value in use: the digits shown, typed again or passed through.
    function isHeld(shown) {
        return showsHeldDigits && Math.abs(shown - shownValue) <= 1e-11 * Math.max(1, Math.abs(shownValue));
    }

    value: Math.round(shownValue * factor)
    leftPadding: styleGraphique.k
    rightPadding: styleGraphique.k
    font.pixelSize: styleGraphique.intBodyTxtSize
    textFromValue: function(held) {
        return root.cellText(held);
    }
    valueFromText: function(text) {
        // The value in use, left as shown, stays as it is held: no rounding to the typing step.
        if (isHeld(readShown(text))) {
            refused = false;
            contentItem.text = Qt.binding(function() {
                return root.displayText;
            });
            return value;
        }
        var shown = readShown(text);
        if (!isFinite(shown)) {
            refuse(notNumber(text));
            return value;
        }
        if (finerThan(shown, decimals)) {
            refuse(tooFine(text, decimals, typedSpoken(heldText)));
            return value;
        }
        var held = Math.round(shown * factor);
        if (held < typedFrom || held > typedTo) {
            refuse(qsTr("%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.").arg(typedSpoken(text)).arg(spoken(typedFrom)).arg(spoken(typedTo)).arg(typedSpoken(heldText)) + traducteur.emptyString);
            return value;
        }
        refused = false;
        // A value typed onto the step the value in use stands on (0.31 beside a held 0.3125) leaves the box's value
        // as it is, so the box would not hand it over: it is handed over here.
        if (held === value && !isHeld(shown)) {
            committed(held / factor);
            follow();
        }
        return held;
    }
    onEdited: {
        committed(shown);
        follow();
    }
    // A refusal lasts until the cell holds a value again: typed, or given by another edit (a period or a growth rate
    // changed, a row taken away above).
    onShownValueChanged: refused = false
    // Set again at every refusal, one in a row included: each is said anew.
    onRefusedChanged: {
        if (refused)
            noteTimer.restart();

    }
    ToolTip.visible: false
    // The arrow keys step from the value shown, not from the step the box stands on: from 137.5 up to 138, down to
    // 137.
    Keys.onPressed: function(event) {
        var at = shownValue * factor;
        if ((event.key !== Qt.Key_Up && event.key !== Qt.Key_Down) || !showsHeldDigits || Math.abs(at - Math.round(at)) < 1e-06)
            return ;

        event.accepted = true;
        var held = event.key === Qt.Key_Up ? Math.ceil(at) : Math.floor(at);
        if (held >= typedFrom && held <= typedTo) {
            committed(held / factor);
            follow();
        }
    }
    // The box writes its text when its value changes, not when the value in use changes within one step of it (a
    // project opened whose ratio is 0.31 where the one before held 0.3125): the value steps off and back, so that the
    // text shown is the value in use.
    onHeldTextChanged: {
        var at = Math.round(shownValue * factor);
        if (value !== at || from === to)
            return ;

        value = at === Math.max(from, to) ? at - 1 : at + 1;
        follow();
    }

    Timer {
        id: noteTimer

        interval: 6000
    }

    // Why the text typed last was refused, above the cell, taking no click. It shows for a few seconds, and again
    // while the cell has the focus or the pointer.
    RefusalNote {
        id: note

        field: root
        wanted: root.refused && root.refusal !== "" && root.visible && (noteTimer.running || root.activeFocus || root.hovered)
        text: root.refusal
    }

    up.indicator: Item {
    }

    down.indicator: Item {
    }

}
