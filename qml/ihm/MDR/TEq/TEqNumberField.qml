import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import TypedNumber 1.0

// A number field of the equivalent-temperature pages. It shows the value in use; a typed number is read with a
// decimal point or a decimal comma (and an exponent, for the small coefficients of a law). What cannot be read, or
// lies outside lower..upper, is refused in the open: the field is framed in red, a tip says why, and the value in use
// is shown again and kept. Leaving the field unchanged is not an edit.
TextField {
    id: root

    property real value: 0
    // Decimals shown; -1 shows the number as it is (a coefficient such as 1e-05).
    property int decimals: 3
    property real lower: -Number.MAX_VALUE
    property real upper: Number.MAX_VALUE
    // Only a whole number is taken (a table read at whole degrees or hertz).
    property bool integer: false
    // When set, the rule of the value in C++: given the typed text, why it is not taken (empty when it is). It judges
    // in place of the bounds and the whole-number test, so that the field takes what the files carry.
    property var check: null
    property bool refused: false
    property string refusal: ""

    // A new number typed by the user, within the bounds.
    signal edited(real number)

    // In the language's decimal mark, again when the language changes.
    function shown(v) {
        return (decimals < 0 ? said.cellHeld(v) : said.cellFixed(v, decimals)) + traducteur.emptyString;
    }

    // A value as the messages write it: the digits the field shows, with the decimal mark of the language shown.
    function spoken(v) {
        return decimals < 0 ? said.held(v) : said.fixed(v, decimals);
    }

    // The number a text holds, read whole as every number cell reads it, or NaN.
    function readNumber(t) {
        var r = typedReader.judge(String(t));
        return r.ok ? r.value : NaN;
    }

    function refuse(message) {
        refusal = message;
        refused = true;
    }

    function judge() {
        if (readOnly || text === shown(value)) {
            refused = false;
            return ;
        }
        var v = readNumber(text);
        var why = check ? check(text) : "";
        if (check && why !== "") {
            refuse(why + " " + qsTr("La valeur %1 est conservée.").arg(spoken(value)) + traducteur.emptyString);
        } else if (check && isFinite(v)) {
            refused = false;
            if (v !== value)
                edited(v);

        } else if (!isFinite(v)) {
            refuse(qsTr("%1 : la valeur %2 est conservée.").arg(typedReader.judge(text).reason).arg(spoken(value)) + traducteur.emptyString);
        } else if (integer && v !== Math.round(v)) {
            refuse(qsTr("« %1 » n'est pas un nombre entier : la valeur %2 est conservée.").arg(said.typed(text)).arg(spoken(value)) + traducteur.emptyString);
        } else if (v < lower || v > upper) {
            refuse(qsTr("%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.").arg(said.typed(text)).arg(spoken(lower)).arg(spoken(upper)).arg(spoken(value)) + traducteur.emptyString);
        } else {
            refused = false;
            if (v !== value)
                edited(v);

        }
        // What is shown is the value in use, whether the typed one was taken or not.
        text = Qt.binding(function() {
            return root.shown(root.value);
        });
    }

    text: shown(value)
    selectByMouse: true
    // Fields side by side in a table keep a gap between their numbers and between their underlines.
    leftPadding: 2
    rightInset: 2
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onEditingFinished: judge()
    ToolTip.visible: refused && refusal !== ""
    ToolTip.text: refusal
    ToolTip.timeout: 6000

    TypedNumber {
        id: typedReader
    }

    MessageNumber {
        id: said
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

}
