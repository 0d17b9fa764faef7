import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A scroll bar laid over the edge of what it scrolls: a rounded thumb, shown while it is asked to stay or while the
// view moves. It is there only while at least half a pixel is out of sight: a bar with nothing to scroll would still
// take the clicks along its strip, and the row or the cell under it would not get them.
T.ScrollBar {
    id: control

    // How far the view can move, in pixels: the part of the content out of sight.
    readonly property real hiddenLength: size > 0 && size < 1 ? (1 - size) / size * (horizontal ? width : height) : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    visible: policy !== T.ScrollBar.AlwaysOff && hiddenLength >= 0.5
    padding: 2
    minimumSize: horizontal ? height / Math.max(1, width) : width / Math.max(1, height)

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 12 : 4
        implicitHeight: control.interactive ? 12 : 4
        radius: Math.min(width, height) / 2
        color: Palette.alpha(control.Material.foreground, control.pressed ? 0.6 : control.hovered ? 0.45 : 0.32)
        opacity: control.policy === T.ScrollBar.AlwaysOn || control.active ? 1 : 0

        // Appears at once; goes a moment after the view stopped.
        Behavior on opacity {
            enabled: !(control.policy === T.ScrollBar.AlwaysOn || control.active)

            SequentialAnimation {
                PauseAnimation {
                    duration: 500
                }

                NumberAnimation {
                    duration: 200
                }

            }

        }

    }

}
