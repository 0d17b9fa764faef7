import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15

// The background of what floats over a page (a popup, a dialog, an open list): the page's colour framed by a thin
// outline. A shadow would need an effect that the software renderer does not draw.
Rectangle {
    color: Material.background
    border.width: 1
    border.color: Palette.mix(Material.background, Material.foreground, Palette.OUTLINE)
}
