import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A radio button: an outlined ring, a dot in the accent inside it when chosen. The dot is shown or hidden, never
// shrunk to nothing.
T.RadioButton {
    id: control

    readonly property color textColour: enabled ? Material.foreground : Palette.alpha(Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    spacing: 8
    padding: 8
    verticalPadding: 14

    indicator: Rectangle {
        readonly property color ring: !control.enabled ? Palette.alpha(control.Material.foreground, Palette.DISABLED_TEXT) : control.checked ? control.Material.accent : Palette.alpha(control.Material.foreground, 0.7)

        implicitWidth: 20
        implicitHeight: 20
        x: Palette.markX(control, width)
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: ring

        Rectangle {
            visible: control.checked
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            color: parent.ring
        }

    }

    contentItem: MarkLabel {
        button: control
        color: control.textColour
    }

}
