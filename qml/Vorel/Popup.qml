import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// The Material popup, its background drawn by every scene graph.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 12
    Material.elevation: 24

    enter: Transition {
        NumberAnimation {
            property: "scale"
            from: 0.9
            to: 1
            easing.type: Easing.OutQuint
            duration: 220
        }

        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.OutCubic
            duration: 150
        }

    }

    exit: Transition {
        NumberAnimation {
            property: "scale"
            from: 1
            to: 0.9
            easing.type: Easing.OutQuint
            duration: 220
        }

        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.OutCubic
            duration: 150
        }

    }

    background: Surface {
        radius: 2
        color: control.Material.dialogColor
        elevation: control.Material.elevation
        outlined: true
    }

    T.Overlay.modal: Rectangle {
        color: control.Material.backgroundDimColor

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }

        }

    }

    T.Overlay.modeless: Rectangle {
        color: control.Material.backgroundDimColor

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }

        }

    }

}
