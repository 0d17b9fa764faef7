import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15

// The background of a control raised above the page (button, list, popup, dialog, tool bar). Its shadow is a shader
// effect drawn through a layer; the software scene graph (no OpenGL: virtual machines, remote desktops, the test
// runs) draws no shader, and a layer whose effect is not drawn hides the surface itself, leaving its text over the
// page. There the surface is drawn flat, and a floating one gets a thin edge in place of the shadow that tells it
// from the page beneath.
Rectangle {
    id: root

    // Whether the surface casts a shadow at all; the elevation gives its depth.
    property bool raised: elevation > 0
    property int elevation: 0
    // A thin edge where no shadow can be drawn: for surfaces that float over the page in the page's own colour.
    property bool outlined: false
    property bool fullWidth: false
    property bool fullHeight: false
    readonly property bool shadowDrawn: GraphicsInfo.api !== GraphicsInfo.Software

    layer.enabled: raised && shadowDrawn

    // Just outside the surface and beneath it, so that a dialog's title and buttons, drawn over the surface, do not
    // cover it.
    Rectangle {
        visible: root.outlined && !root.shadowDrawn
        z: -1
        anchors.fill: parent
        anchors.margins: -1
        radius: root.radius > 0 ? root.radius + 1 : 0
        color: Material.hintTextColor
    }

    layer.effect: ElevationEffect {
        elevation: root.elevation
        fullWidth: root.fullWidth
        fullHeight: root.fullHeight
    }

}
