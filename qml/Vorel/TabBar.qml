import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A row of tabs on the page's colour, the current one marked by an accent line along its foot and the bar parted
// from its pages by a thin line. The bar gives each tab its width; the list only places them side by side.
T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    spacing: 1

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        orientation: ListView.Horizontal
        spacing: control.spacing
        interactive: false

        // The mark under the current tab.
        Rectangle {
            visible: control.currentItem !== null
            x: control.currentItem ? control.currentItem.x - parent.contentX : 0
            y: control.position === T.TabBar.Footer ? 0 : parent.height - height
            z: 1
            width: control.currentItem ? control.currentItem.width : 0
            height: 2
            color: control.Material.accent
        }

    }

    background: Rectangle {
        color: control.Material.background

        Rectangle {
            y: control.position === T.TabBar.Footer ? 0 : parent.height - height
            width: parent.width
            height: 1
            color: Palette.alpha(control.Material.foreground, 0.12)
        }

    }

}
