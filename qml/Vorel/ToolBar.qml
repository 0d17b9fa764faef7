import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A window's bar, in the theme's bar colour (or a colour given to the bar itself), its buttons' text in black or
// white, whichever reads on it.
T.ToolBar {
    id: control

    readonly property color barColour: Palette.ownColour(Material.background, parent ? parent.Material.background : undefined) ? Material.background : Material.primary

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    Material.foreground: Palette.readable(Qt.rgba(1, 1, 1, 1), barColour)

    background: Rectangle {
        implicitHeight: 48
        color: control.barColour
    }

}
