import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// An entry of a list or a drawer: its text on the list's own colour, the highlighted entry and the one under the
// pointer tinted by their background rectangle alone.
T.ItemDelegate {
    id: control

    readonly property color textColour: enabled ? Material.foreground : Palette.alpha(Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 16
    verticalPadding: 8
    spacing: 16
    icon.width: 24
    icon.height: 24
    icon.color: textColour

    contentItem: ButtonFace {
        button: control
        color: control.textColour
        alignment: Qt.AlignLeft
    }

    background: Rectangle {
        implicitHeight: 40
        color: Palette.alpha(control.Material.foreground, Palette.entryTint(control))
    }

}
