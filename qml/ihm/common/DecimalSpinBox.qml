import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import TypedNumber 1.0

// A spin box for a number with decimals. A SpinBox holds whole numbers, so the value is held in small units
// (`factor` of them per shown unit: tenths of a percent, thousandths of a metre...). The editor takes what it shows:
// a decimal point or a decimal comma, digits, a sign and an exponent, read whole. What cannot be read, or lies outside
// from..to, is refused in the open: the field is framed in red, a tip says why, and the value in use is shown again and
// kept.
SpinBox {
    id: root

    property int decimals: 1
    // Held units per shown unit.
    property real factor: Math.pow(10, decimals)
    // Decimals a typed number keeps (fewer than shown when the field takes a coarser step than the values it may
    // hold and show, as a risk typed in tenths beside one read with its hundredth).
    property int typedDecimals: decimals
    // A typed number with more decimals than typedDecimals is refused rather than rounded: where the value goes to a
    // file that keeps that many, or where another screen takes the same value to more decimals, a rounded one would
    // not be the value typed.
    property bool exact: false
    // Zeros ending the decimals are not shown beyond this many: 7.3 beside 7.25, not 7.30.
    property int leastDecimals: decimals
    property bool refused: false
    // The range a typed value must lie in, in held units: from..to, unless a page narrows it to show a value held
    // outside what may be typed.
    property int typedFrom: Math.min(from, to)
    property int typedTo: Math.max(from, to)
    property string refusal: ""
    // Where the box holds no value yet (shown as its least, outside what it takes), the words a refusal ends with in
    // place of a value said to be kept; empty while it holds one.
    property string noValueWords: ""

    // The user's own change, in shown units.
    signal edited(real shown)

    // A held value as the box shows it, in the decimal mark of the language shown.
    function shownText(held) {
        var t = said.cellFixed(held / factor, decimals);
        for (var d = decimals; d > leastDecimals && t.charAt(t.length - 1) === "0"; --d) t = t.slice(0, -1)
        // A whole number shown without decimals has no decimal mark either.
        var last = t.charAt(t.length - 1);
        return last === "." || last === "," ? t.slice(0, -1) : t;
    }

    // {"ok", "value", "reason"}: a typed text read whole as a number, or why it is none.
    function judged(text) {
        return typedReader.judge(String(text));
    }

    // The shown number of a typed text, or NaN where the text is not read whole as a number.
    function readShown(text) {
        var r = judged(text);
        return r.ok ? r.value : NaN;
    }

    // A held value as the messages write it: the digits the box shows, with the decimal mark of the language shown.
    function spoken(held) {
        var t = shownText(held);
        var mark = Math.max(t.indexOf("."), t.indexOf(","));
        return said.fixed(held / factor, mark < 0 ? 0 : t.length - mark - 1);
    }

    // A typed text as the messages name it: the number read, with the decimal mark of the language shown.
    function typedSpoken(text) {
        return said.typed(String(text));
    }

    // Why a text that readShown gives no number for is not one, as a sentence ending with the value kept.
    function notNumber(text) {
        if (noValueWords !== "")
            return qsTr("%1 : %2.").arg(judged(text).reason).arg(noValueWords) + traducteur.emptyString;

        return qsTr("%1 : la valeur %2 est conservée.").arg(judged(text).reason).arg(spoken(value)) + traducteur.emptyString;
    }

    // Whether a number holds more decimals than `count`; read from the number, not from its text, so that an
    // exponent ("1,5e3") counts as the whole number it makes.
    function finerThan(shown, count) {
        var scaled = shown * Math.pow(10, count);
        return Math.abs(scaled - Math.round(scaled)) > 1e-09 * Math.max(1, Math.abs(scaled));
    }

    // Why a number read whole, `held` in held units, lies outside lower..upper, as a sentence ending with the value
    // kept. A page whose bound is another value's names it here.
    function outOfRange(text, held, lower, upper) {
        return qsTr("%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.").arg(said.typed(text)).arg(spoken(lower)).arg(spoken(upper)).arg(spoken(value)) + traducteur.emptyString;
    }

    // Why a typed text holding more decimals than `count` is refused, as a sentence ending with the value kept, or
    // with noValueWords where no value is given yet.
    function tooFine(text, count, kept) {
        var rest = noValueWords !== "" ? noValueWords : qsTr("la valeur %1 est conservée").arg(kept);
        if (count <= 0)
            return qsTr("%1 : un nombre entier est attendu ; %2.").arg(said.typed(text)).arg(rest) + traducteur.emptyString;

        if (count === 1)
            return qsTr("%1 : une décimale au plus ; %2.").arg(said.typed(text)).arg(rest) + traducteur.emptyString;

        return qsTr("%1 : %2 décimales au plus ; %3.").arg(said.typed(text)).arg(count).arg(rest) + traducteur.emptyString;
    }

    function refuse(message) {
        refusal = message;
        // Said again at every refusal, also one in a row after the reason was closed: the tip is shown anew.
        refused = false;
        refused = true;
        reasonShown.restart();
        // The value did not change, so the editor would keep the refused text: show the value in use again, and
        // keep the editor following the value afterwards.
        contentItem.text = Qt.binding(function() {
            return root.displayText;
        });
    }

    editable: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    textFromValue: function(held) {
        return shownText(held);
    }
    valueFromText: function(text) {
        var shown = readShown(text);
        var lower = typedFrom;
        var upper = typedTo;
        if (!isFinite(shown)) {
            refuse(notNumber(text));
            return value;
        }
        // The value in use, typed again as shown (a hundredth read from a file in a box that takes tenths), stays.
        if (Math.round(shown * factor) === value && Math.abs(shown * factor - value) < 1e-06) {
            refused = false;
            contentItem.text = Qt.binding(function() {
                return root.displayText;
            });
            return value;
        }
        if (exact && finerThan(shown, typedDecimals)) {
            refuse(tooFine(text, typedDecimals, spoken(value)));
            return value;
        }
        var typedFactor = Math.pow(10, typedDecimals);
        var held = Math.round(shown * typedFactor) * (factor / typedFactor);
        if (held < lower || held > upper) {
            refuse(outOfRange(text, held, lower, upper));
            return value;
        }
        refused = false;
        return held;
    }
    onValueModified: {
        refused = false;
        edited(value / factor);
    }
    // The reason shows for a while after each refusal, and again while the refused box has the focus or the pointer.
    ToolTip.visible: refused && refusal !== "" && (reasonShown.running || activeFocus || hovered)
    ToolTip.text: refusal

    Timer {
        id: reasonShown

        interval: 6000
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

    TypedNumber {
        id: typedReader
    }

    // The value is shown again in the mark of the language chosen: the box writes its text anew at a change of its
    // locale, which its texts do not otherwise use.
    Connections {
        function onLanguageChanged() {
            var kept = root.locale;
            root.locale = Qt.locale(kept.name === "fr_FR" ? "en_GB" : "fr_FR");
            root.locale = kept;
        }

        target: traducteur
    }

    MessageNumber {
        id: said
    }

    // Lets every key through: the whole text is judged when editing ends, so that a refusal names what was typed
    // rather than a number made of the keys a filter kept ("1e9" made 19).
    validator: RegExpValidator {
        regExp: /.*/
    }

}
