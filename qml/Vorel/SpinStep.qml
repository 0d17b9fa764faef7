import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// One of a spin box's two step buttons: a plus or a minus drawn with bars, its background tinted while under the
// pointer or pressed.
Rectangle {
    id: root

    property T.SpinBox box
    // The plus (true) or the minus (false).
    property bool up: true
    readonly property bool pressed: box ? (up ? box.up.pressed : box.down.pressed) : false
    readonly property bool hovered: box ? (up ? box.up.hovered : box.down.hovered) : false
    // A step that cannot act is drawn as dim as a disabled text, the plus's two bars as one mark: each bar dimmed on
    // its own would leave their crossing twice as bright, a lit point on a button that does nothing.
    readonly property color markColour: enabled ? Material.foreground : Palette.mix(Material.background, Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: 44
    implicitHeight: 44
    height: box ? box.height : implicitHeight
    width: height
    radius: 2
    color: Palette.alpha(Material.foreground, pressed ? Palette.PRESSED : hovered ? Palette.HOVERED : 0)

    Rectangle {
        anchors.centerIn: parent
        width: Math.round(Math.min(parent.width, parent.height) / 3)
        height: 2
        color: root.markColour
    }

    Rectangle {
        visible: root.up
        anchors.centerIn: parent
        width: 2
        height: Math.round(Math.min(parent.width, parent.height) / 3)
        color: root.markColour
    }

}
