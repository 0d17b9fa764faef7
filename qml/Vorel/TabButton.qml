import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A tab: its text in the accent while its page is shown; the tab bar draws the mark under it.
T.TabButton {
    id: control

    readonly property color textColour: !enabled ? Palette.alpha(Material.foreground, Palette.DISABLED_TEXT) : down || checked ? Material.accent : Material.foreground

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    spacing: 6
    icon.width: 24
    icon.height: 24
    icon.color: textColour

    contentItem: ButtonFace {
        button: control
        color: control.textColour
    }

    background: Rectangle {
        implicitHeight: 44
        color: Palette.alpha(control.Material.foreground, Palette.pressTint(control))
        border.width: control.visualFocus ? 2 : 0
        border.color: control.Material.accent
    }

}
