import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// Shows that work is running: a three-quarter ring in the accent, turning. Drawn once on a canvas and turned as a
// whole, which every renderer does; it shows at once when the work starts and goes when it ends.
T.BusyIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 6

    contentItem: Canvas {
        readonly property color colour: control.Material.accent

        implicitWidth: 44
        implicitHeight: 44
        opacity: control.running ? 1 : 0
        visible: control.running
        onColourChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var line = Math.max(2, Math.min(width, height) / 10);
            var r = Math.min(width, height) / 2 - line;
            ctx.strokeStyle = colour;
            ctx.lineWidth = line;
            ctx.lineCap = "round";
            ctx.beginPath();
            ctx.arc(width / 2, height / 2, r, 0, 1.5 * Math.PI, false);
            ctx.stroke();
        }

        RotationAnimator on rotation {
            running: control.running && control.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }

    }

}
