import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture tile with a label band at its foot; under the pointer the band grows over the whole tile and shows the
// longer text.
Item {
    id: root

    property alias source: picture.source
    property string text: ""
    property string hoverText: text
    property bool active: true

    signal clicked()

    opacity: active ? 1 : 0.3

    Image {
        id: picture

        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        smooth: true
    }

    Rectangle {
        id: band

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: mouse.containsMouse && root.active ? root.height : 8 * styleGraphique.k
        color: myColor.colBackground
        opacity: 0.85

        Behavior on height {
            NumberAnimation {
                duration: 150
            }

        }

    }

    Label {
        objectName: "tileLabel"
        anchors.fill: band
        anchors.margins: styleGraphique.k
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: mouse.containsMouse && root.active ? root.hoverText : root.text
        color: myColor.colForeground
        font.family: myFont.family
        font.pixelSize: styleGraphique.intSubTtleTxtSize
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: mouse.containsMouse && root.active ? myColor.colAccent : "transparent"
        border.width: 0.5 * styleGraphique.k
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        enabled: root.active
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }

}
