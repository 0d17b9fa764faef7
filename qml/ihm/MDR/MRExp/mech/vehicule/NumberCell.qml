import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// A numeric field of the vehicle page: every edit goes through the page's filter, a corrected edit marks the field,
// and leaving it hands the number over. A table cell then shows its row's value again (the row decides); a field of
// a panel keeps what was typed (`keepsTyped`).
TextField {
    id: root

    property double value: 0
    // Bounds through a call: a nine-digit literal would not survive the formatter.
    property real lower: -Number("99999999")
    property real upper: Number("99999999")
    property int decimals: 4
    // Decimals of the value shown; a value computed from other fields may be shown finer than it can be typed.
    property int shownDecimals: decimals
    property var filter
    property bool marked: false
    property bool keepsTyped: false

    signal committed(real number)

    function show() {
        text = said.cellText(value, shownDecimals);
    }

    // Shows v as the field's value (a panel's default, or a value computed from the other fields).
    function set(v) {
        value = v;
        show();
    }

    implicitWidth: 20 * styleGraphique.k
    implicitHeight: 7 * styleGraphique.k
    padding: 2
    topPadding: 0
    bottomPadding: 0
    topInset: 0
    bottomInset: 0
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: styleGraphique.intBodyTxtSize
    color: enabled ? myColor.colForeground : myColor.colGray3
    onValueChanged: {
        if (!activeFocus)
            show();

    }
    Component.onCompleted: show()
    onTextEdited: {
        var r = filter.filter(text, cursorPosition, lower, upper, decimals);
        marked = r.refused;
        if (r.text !== text) {
            text = r.text;
            cursorPosition = r.cursor;
        }
    }
    // A corrected edit stays marked after leaving, so that the correction is seen; the next edit judges again.
    onEditingFinished: {
        // An exponent left without its digits ("1e") is no number: the value in use stays, the field marked.
        if (text.trim() !== "" && text !== "-" && !filter.holdsNumber(text)) {
            marked = true;
            show();
            return ;
        }
        var v = filter.toNumber(text);
        if (v !== value) {
            if (keepsTyped)
                value = v;

            committed(v);
        }
        show();
    }

    MessageNumber {
        id: said
    }

    background: Rectangle {
        color: "transparent"
        border.color: root.marked ? "red" : (root.activeFocus ? myColor.colAccent : myColor.colGray2)
        border.width: root.marked ? 2 : 1
    }

}
