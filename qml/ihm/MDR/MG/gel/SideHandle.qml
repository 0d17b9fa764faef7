import QtQuick 2.15

// The grip on a side panel's inner edge: dragging it sets the panel's width, kept between its least and largest
// widths. The drag's state is the frost window's side-bar geometry.
MouseArea {
    id: root

    property real minimum: 0
    property real maximum: 0
    property real current: 0
    // 1 when the panel widens as the grip moves right (a panel on the left), -1 for a panel on the right.
    property int direction: 1
    property real startWidth: 0

    signal resized(real newWidth)

    width: styleGraphique.k
    cursorShape: Qt.SizeHorCursor
    preventStealing: true
    onPressed: {
        var p = mapToItem(null, mouse.x, mouse.y);
        sideBarProp.mousePressed = true;
        sideBarProp.mouseXo = p.x;
        startWidth = current;
    }
    onPositionChanged: {
        if (!sideBarProp.mousePressed)
            return ;

        var p = mapToItem(null, mouse.x, mouse.y);
        resized(Math.max(minimum, Math.min(maximum, startWidth + direction * (p.x - sideBarProp.mouseXo))));
    }
    onReleased: sideBarProp.mousePressed = false
    onCanceled: sideBarProp.mousePressed = false

    // The panel's edge drawn along its whole height, lit while the grip is under the mouse: a short mark alone would
    // read as a stray stroke over the panel's drawings.
    Rectangle {
        objectName: "gripEdge"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.pressed || root.containsMouse ? 2 : 1
        color: root.pressed || root.containsMouse ? myColor.colAccent : myColor.colTextB
    }

}
