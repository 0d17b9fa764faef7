import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// The Material tool bar, its background drawn by every scene graph.
T.ToolBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: 16
    Material.elevation: 4
    Material.foreground: Material.toolTextColor

    background: Surface {
        implicitHeight: 48
        color: control.Material.toolBarColor
        elevation: control.Material.elevation
        fullWidth: true
    }

}
