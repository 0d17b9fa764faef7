import "../../Vorel/Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls 2.15

// One layer of the catalogue window's schema: the interface caption, the material picture with the interface bar
// under it, and the material text. The rows share the list's height by their shares, after the interface bars.
Rectangle {
    id: root

    property int rows: 1
    property int position: 0
    // The list's height available to the rows, bars included.
    property real available: 0
    property real share: 0
    property int interf: 0
    property string interfTxt
    property string texte
    property url picture
    readonly property real bar: 1.5 * styleGraphique.k
    readonly property real block: Math.max(0, (available - (rows - 1) * bar) * share)
    readonly property color barColour: interf === 2 ? myColor.colI1F : interf === 3 ? myColor.colI2F : interf === 1 ? myColor.colI3F : myColor.colFI

    height: block + (interf !== 0 ? bar : 0)
    color: myColor.colVoletB

    Label {
        objectName: "interfaceCaption"
        x: 0
        width: root.width / 4 - 5
        height: root.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignBottom
        elide: Text.ElideLeft
        text: root.interfTxt
        // The bar's colour, lightened where it would not read on the row.
        color: Palette.contrast(root.barColour, root.color) >= Palette.READABLE ? root.barColour : Qt.lighter(root.barColour, 1.5)
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    Rectangle {
        x: root.width / 4
        width: root.width / 4
        height: root.block
        color: "black"

        Image {
            objectName: "materialPicture" + root.position
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: 2
            anchors.topMargin: root.position === 0 ? 2 : 0
            anchors.bottomMargin: root.position === root.rows - 1 ? 2 : 0
            fillMode: Image.Tile
            source: root.picture
        }

    }

    Rectangle {
        x: root.width / 4
        y: root.block
        width: root.width / 4
        height: root.interf !== 0 ? root.bar : 0
        color: root.barColour
    }

    Label {
        objectName: "materialText"
        x: root.width / 2 + 5
        width: root.width / 2 - 5
        height: root.block
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.texte
        color: myColor.colVoletF
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

}
