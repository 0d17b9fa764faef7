import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A table cell of the back-calculation pages: the decimal spin box, holding a whole number of a small unit
// (thousandths of a metre, hundredths of a metre, MPa...) shown with the page's decimals, with narrow steppers so that
// the cell keeps its width for the number.
DecimalSpinBox {
    id: root

    // The share of the cell's width each stepper takes.
    readonly property real stepperShare: 0.22

    // A cell of whole units (MPa, increments) takes no decimals: "2.5" is refused there rather than rounded.
    function readShown(text) {
        var r = judged(text);
        return r.ok && (decimals > 0 || r.value === Math.round(r.value)) ? r.value : NaN;
    }

    function notNumber(text) {
        var r = judged(text);
        if (r.ok)
            return qsTr("%1 n'est pas un nombre entier : la valeur %2 est conservée.").arg(typedSpoken(text)).arg(spoken(value)) + traducteur.emptyString;

        return qsTr("%1 : la valeur %2 est conservée.").arg(r.reason).arg(spoken(value)) + traducteur.emptyString;
    }

    decimals: 0
    factor: 1
    // The steppers take a share of the width the cell is given: its natural width counts the number and that share,
    // never the steppers' own width, which follows the width itself.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentItem.implicitWidth / (1 - 2 * root.stepperShare))
    leftPadding: down.indicator.width
    rightPadding: up.indicator.width
    font.pixelSize: styleGraphique.intBodyTxtSize

    // A cell that cannot be edited here (a measured basin in the route mode, a mean) still holds a value to be read:
    // it is drawn in the secondary text colour rather than the faint grey of a disabled field.
    Binding {
        target: root.contentItem
        property: "color"
        value: root.enabled ? root.Material.foreground : root.Material.secondaryTextColor
    }

    down.indicator: Label {
        x: 0
        height: root.height
        width: root.stepperShare * root.width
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
        width: root.stepperShare * root.width
        text: "+"
        visible: root.enabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: styleGraphique.textSize
        opacity: root.up.pressed ? 0.5 : 1
    }

}
