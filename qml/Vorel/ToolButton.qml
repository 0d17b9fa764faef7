import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A button of a bar: no fill of its own, its text in the accent while it stands for the page shown. Hover and press
// tint its own background rectangle, which follows them and so leaves nothing behind once the pointer has gone.
T.ToolButton {
    id: control

    readonly property color textColour: !enabled ? Palette.alpha(Material.foreground, Palette.DISABLED_TEXT) : highlighted || checked ? Material.accent : Material.foreground

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    spacing: 6
    icon.width: 24
    icon.height: 24
    icon.color: textColour

    contentItem: ButtonFace {
        button: control
        color: control.textColour
    }

    background: Rectangle {
        implicitWidth: 44
        implicitHeight: 44
        radius: 2
        color: Palette.alpha(control.Material.foreground, Palette.pressTint(control))
        border.width: control.visualFocus ? 2 : 0
        border.color: control.Material.accent
    }

}
