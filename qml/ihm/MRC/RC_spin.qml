import QtQuick 2.15
import QtQuick.Controls 2.15

// A table cell of the back-calculation pages: a spin box holding a whole number of a small unit (thousandths of a
// metre, tenths of a µm...) shown in the user's locale with the page's decimals.
SpinBox {
    id: root

    property int decimals: 0
    // Held units per shown unit: 1000 for a length held in thousandths of a metre.
    property real factor: 1

    // The user's own change, in shown units.
    signal edited(real shown)

    editable: true
    leftPadding: down.indicator.width
    rightPadding: up.indicator.width
    font.pixelSize: styleGraphique.intBodyTxtSize
    textFromValue: function(value, locale) {
        return Number(value / factor).toLocaleString(locale, 'f', decimals);
    }
    valueFromText: function(text, locale) {
        var shown = NaN;
        try {
            shown = Number.fromLocaleString(locale, text);
        } catch (e) {
            shown = Number(text);
        }
        return isFinite(shown) ? Math.round(shown * factor) : value;
    }
    onValueModified: edited(value / factor)

    // Narrow steppers, so that a table cell keeps its width for the number.
    down.indicator: Label {
        x: 0
        height: root.height
        width: 0.22 * root.width
        text: "−"
        visible: root.enabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: styleGraphique.textSize
        opacity: root.down.pressed ? 0.5 : 1
    }

    up.indicator: Label {
        x: root.width - width
        height: root.height
        width: 0.22 * root.width
        text: "+"
        visible: root.enabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: styleGraphique.textSize
        opacity: root.up.pressed ? 0.5 : 1
    }

}
