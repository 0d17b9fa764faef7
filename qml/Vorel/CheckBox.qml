import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A check box: an outlined square, filled with the accent and marked with a tick when checked, with a bar when
// partly checked. The marks are shown or hidden, never shrunk to nothing: an unchecked box is empty under every
// renderer.
T.CheckBox {
    id: control

    readonly property color textColour: enabled ? Material.foreground : Palette.alpha(Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    spacing: 8
    padding: 8
    verticalPadding: 15

    indicator: Rectangle {
        readonly property bool marked: control.checkState !== Qt.Unchecked
        readonly property color markColour: Palette.readable(control.Material.background, fill)
        readonly property color fill: control.enabled ? control.Material.accent : Palette.mix(control.Material.background, control.Material.foreground, Palette.OUTLINE)

        implicitWidth: 18
        implicitHeight: 18
        x: Palette.markX(control, width)
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 2
        color: marked ? fill : "transparent"
        border.width: marked ? 0 : 2
        border.color: control.enabled ? Palette.alpha(control.Material.foreground, 0.7) : Palette.alpha(control.Material.foreground, Palette.DISABLED_TEXT)

        // The tick, drawn once for its size and colour.
        Canvas {
            id: tick

            anchors.fill: parent
            anchors.margins: 2
            visible: control.checkState === Qt.Checked
            onVisibleChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = parent.markColour;
                ctx.lineWidth = Math.max(2, width / 7);
                ctx.lineCap = "square";
                ctx.lineJoin = "miter";
                ctx.beginPath();
                ctx.moveTo(width * 0.14, height * 0.52);
                ctx.lineTo(width * 0.4, height * 0.78);
                ctx.lineTo(width * 0.86, height * 0.26);
                ctx.stroke();
            }

            Connections {
                function onMarkColourChanged() {
                    tick.requestPaint();
                }

                target: tick.parent
            }

        }

        Rectangle {
            visible: control.checkState === Qt.PartiallyChecked
            anchors.centerIn: parent
            width: 12
            height: 3
            color: parent.markColour
        }

    }

    contentItem: MarkLabel {
        button: control
        color: control.textColour
    }

}
