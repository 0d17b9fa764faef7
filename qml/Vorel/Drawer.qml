import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A drawer sliding in from a window's edge: the page's colour, parted from the page by a thin line along its open
// edge. Nothing of the page beneath shows through it under any renderer.
T.Drawer {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    // The drawer moves its position from closed (0) to open (1) through these.
    enter: Transition {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }

    }

    exit: Transition {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }

    }

    background: Rectangle {
        color: control.Material.background

        Rectangle {
            readonly property bool vertical: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge

            x: control.edge === Qt.LeftEdge ? parent.width - width : 0
            y: control.edge === Qt.TopEdge ? parent.height - height : 0
            width: vertical ? 1 : parent.width
            height: vertical ? parent.height : 1
            color: Palette.mix(control.Material.background, control.Material.foreground, Palette.OUTLINE)
        }

    }

    T.Overlay.modal: Dim {
    }

    T.Overlay.modeless: Dim {
    }

}
