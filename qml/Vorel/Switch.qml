import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A switch: a round handle on a rounded track, the handle in the accent at the right end when on. The handle has a
// thin outline in place of a shadow, so that it stands out from a track of its own colour under every renderer.
T.Switch {
    id: control

    readonly property color textColour: enabled ? Material.foreground : Palette.alpha(Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 8
    spacing: 8

    indicator: Item {
        implicitWidth: 38
        implicitHeight: 32
        x: Palette.markX(control, width)
        y: control.topPadding + (control.availableHeight - height) / 2

        // The track.
        Rectangle {
            y: (parent.height - height) / 2
            width: parent.width
            height: 14
            radius: height / 2
            color: !control.enabled ? Palette.alpha(control.Material.foreground, 0.12) : control.checked ? Palette.alpha(control.Material.accent, 0.5) : Palette.alpha(control.Material.foreground, 0.3)
        }

        // The handle.
        Rectangle {
            x: Math.max(0, Math.min(parent.width - width, control.visualPosition * parent.width - width / 2))
            y: (parent.height - height) / 2
            width: 20
            height: 20
            radius: width / 2
            color: !control.enabled ? Palette.mix(control.Material.background, control.Material.foreground, 0.3) : control.checked ? control.Material.accent : Palette.mix(control.Material.background, control.Material.foreground, 0.7)
            border.width: control.visualFocus ? 2 : 1
            border.color: control.visualFocus ? control.Material.foreground : Palette.alpha(Qt.rgba(0, 0, 0, 1), 0.3)

            Behavior on x {
                enabled: !control.down

                NumberAnimation {
                    duration: 150
                }

            }

        }

    }

    contentItem: MarkLabel {
        button: control
        color: control.textColour
    }

}
