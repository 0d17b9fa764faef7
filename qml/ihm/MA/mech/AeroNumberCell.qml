import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// A number cell of the airfield tables: the decimal spin box without its arrows, so that it fits a table column. It
// shows `shownValue` with `decimals` decimals, takes what it shows in either decimal mark, refuses in the open what
// cannot be read, lies outside from..to or has more decimals than it shows, and keeps showing the value in use.
DecimalSpinBox {
    id: root

    // The value in use, in shown units (kg, movements, percent, metres...).
    property real shownValue: 0

    // The user's accepted change, in shown units: the page writes it into the project.
    signal committed(real shown)

    // The value follows the one in use again, also when the project kept its value.
    function follow() {
        value = Qt.binding(function() {
            return Math.round(root.shownValue * root.factor);
        });
    }

    value: Math.round(shownValue * factor)
    leftPadding: styleGraphique.k
    rightPadding: styleGraphique.k
    font.pixelSize: styleGraphique.intBodyTxtSize
    valueFromText: function(text) {
        var t = String(text).trim().replace(",", ".");
        var dot = t.indexOf(".");
        if (dot >= 0 && /[1-9]/.test(t.substring(dot + 1 + decimals))) {
            refuse(qsTr("%1 : %2 décimale(s) au plus ; la valeur %3 est conservée.").arg(text).arg(decimals).arg(shownText(value)) + traducteur.emptyString);
            return value;
        }
        var shown = readShown(text);
        if (!isFinite(shown)) {
            refuse(qsTr("« %1 » n'est pas un nombre : la valeur %2 est conservée.").arg(text).arg(shownText(value)) + traducteur.emptyString);
            return value;
        }
        var held = Math.round(shown * factor);
        if (held < Math.min(from, to) || held > Math.max(from, to)) {
            refuse(qsTr("%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.").arg(text).arg(shownText(Math.min(from, to))).arg(shownText(Math.max(from, to))).arg(shownText(value)) + traducteur.emptyString);
            return value;
        }
        refused = false;
        return held;
    }
    onEdited: {
        committed(shown);
        follow();
    }

    up.indicator: Item {
    }

    down.indicator: Item {
    }

}
