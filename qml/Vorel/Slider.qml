import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A slider: a thin track, in the accent up to a round handle. The handle is outlined while pressed or focused
// rather than grown, so nothing larger than it is ever drawn around it.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 6

    handle: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))
        radius: width / 2
        color: control.enabled ? control.Material.accent : Palette.mix(control.Material.background, control.Material.foreground, Palette.OUTLINE)
        border.width: control.pressed || control.visualFocus ? 2 : 0
        border.color: control.Material.foreground
    }

    background: Item {
        implicitWidth: control.horizontal ? 200 : 48
        implicitHeight: control.horizontal ? 48 : 200
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            x: control.horizontal ? 0 : (parent.width - width) / 2
            y: control.horizontal ? (parent.height - height) / 2 : 0
            width: control.horizontal ? parent.width : 4
            height: control.horizontal ? 4 : parent.height
            radius: 2
            color: Palette.alpha(control.enabled ? control.Material.accent : control.Material.foreground, 0.3)

            // The filled part, from the start to the handle.
            Rectangle {
                x: control.horizontal ? (control.mirrored ? parent.width - width : 0) : 0
                y: control.horizontal ? 0 : parent.height - height
                width: control.horizontal ? (control.mirrored ? 1 - control.visualPosition : control.visualPosition) * parent.width : parent.width
                height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
                radius: 2
                color: control.enabled ? control.Material.accent : Palette.mix(control.Material.background, control.Material.foreground, Palette.OUTLINE)
            }

        }

    }

}
