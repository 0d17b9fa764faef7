import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A push button: a plain fill a step from its surface towards the text colour, its text in a colour that reads on
// it. A colour given to the button itself (Material.background) is its fill; a highlighted or checked button is
// filled with the accent; a flat one shows its surface. Hover and press change the fill's own colour: nothing is
// laid over the button that a renderer could leave behind.
T.Button {
    id: control

    // The surface beneath the button, and whether the fill was given to the button itself.
    readonly property color surface: parent ? parent.Material.background : Material.background
    readonly property bool ownFill: Palette.ownColour(Material.background, parent ? parent.Material.background : undefined)
    readonly property color restingFill: ownFill ? Material.background : (highlighted || checked) ? Material.accent : Palette.mix(surface, Material.foreground, Palette.RAISED)
    // A disabled button is drawn faintly, whatever its colours.
    readonly property color disabledFill: Palette.mix(surface, Material.foreground, Palette.HOVERED)
    readonly property color textColour: !enabled ? Palette.mix(flat ? surface : disabledFill, Material.foreground, Palette.DISABLED_TEXT) : flat ? (highlighted || checked ? Material.accent : Material.foreground) : Palette.readable(Material.foreground, restingFill)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: 8
    spacing: 6
    icon.width: 24
    icon.height: 24
    icon.color: textColour

    contentItem: ButtonFace {
        button: control
        color: control.textColour
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 32
        radius: 2
        color: {
            if (!control.enabled)
                return control.flat ? "transparent" : control.disabledFill;

            var tint = Palette.pressTint(control);
            if (control.flat)
                return Palette.alpha(control.Material.foreground, tint);

            return Palette.mix(control.restingFill, control.Material.foreground, tint);
        }
        border.width: control.visualFocus ? 2 : 0
        border.color: control.Material.accent
    }

}
