import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A progress bar: a thin track filled with the accent as the work goes on; with no known end, a short piece of
// accent runs along it. Plain rectangles, which every renderer draws.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        clip: true

        Rectangle {
            visible: !control.indeterminate
            x: control.mirrored ? parent.width - width : 0
            width: control.visualPosition * parent.width
            height: parent.height
            color: control.Material.accent
        }

        Rectangle {
            id: runner

            visible: control.indeterminate
            width: parent.width / 4
            height: parent.height
            color: control.Material.accent

            NumberAnimation on x {
                running: control.indeterminate && control.visible
                from: -runner.width
                to: runner.parent.width
                duration: 1200
                loops: Animation.Infinite
            }

        }

    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        y: (control.height - height) / 2
        height: 4
        color: Palette.alpha(control.Material.accent, 0.25)
    }

}
