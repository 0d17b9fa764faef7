import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import SchemaBands 1.0

// The schema of the current structure: a wheel over the road surface, one band per layer filled with the picture of
// its material type, the interfaces between them, and the base-course height.
Rectangle {
    id: root

    property bool open: true

    signal toggled()

    color: myColor.colBackground
    clip: true

    MessageNumber {
        id: said
    }

    Button {
        id: handle

        objectName: "schemaButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intObjHtr
        text: root.open ? qsTr("Schéma de structure") + traducteur.emptyString : ""
        font.pixelSize: styleGraphique.intBodyTxtSize
        icon.source: "../../../images/glow.png"
        icon.color: "transparent"
        onClicked: root.toggled()
    }

    Column {
        id: drawing

        // The bond captions between the layers.
        readonly property real interfaceHeight: 1.5 * styleGraphique.k + 0.8 * styleGraphique.intBodyTxtSize
        // Each layer's band, at least a line of its label high, a very thick layer drawn no higher than a thick one:
        // the room under the wheel less the bond captions, shared by the layers' weights.
        readonly property var bandHeights: bands.heights(structModelM.bandWeights, height - 14 * styleGraphique.k - interfaceHeight * (structModelM.count - 1), 1.4 * styleGraphique.intBodyTxtSize)

        visible: root.open
        anchors.top: handle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: styleGraphique.k
        // Thin layers keep a least height: what does not fit is cut here rather than drawn over the caption below.
        clip: true

        Item {
            width: parent.width
            height: 14 * styleGraphique.k

            Image {
                anchors.centerIn: parent
                height: parent.height
                fillMode: Image.PreserveAspectFit
                source: "../../../images/roue.png"
            }

            Label {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: loadForm.totalLoadText
                color: myColor.colForeground
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

        Repeater {
            model: structModelM

            Column {
                width: drawing.width

                Rectangle {
                    objectName: "band" + index
                    width: parent.width
                    height: drawing.bandHeights.length > index ? drawing.bandHeights[index] : 0
                    color: "grey"
                    border.color: "black"

                    Image {
                        anchors.fill: parent
                        fillMode: Image.Tile
                        source: "../../../images/" + (["beton", "bitum", "gntSo", "plateForme", "trait", "soTrait"].indexOf(model.typeMat) >= 0 ? model.typeMat : "autre") + ".png"
                    }

                    // The textures run from black to light grey: the name is written on a dark ground of its own,
                    // readable on every one of them and with either renderer.
                    Rectangle {
                        anchors.centerIn: bandLabel
                        width: Math.min(bandLabel.contentWidth + styleGraphique.k, parent.width)
                        height: Math.min(bandLabel.contentHeight, parent.height)
                        radius: 0.3 * styleGraphique.k
                        color: "#b0000000"
                    }

                    Label {
                        id: bandLabel

                        objectName: "bandLabel" + index
                        anchors.centerIn: parent
                        width: parent.width - styleGraphique.k
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        // A layer that names no material (one left to choose) still says what it is.
                        text: (model.materiau !== "" ? model.materiau : qsTr("sans matériau") + traducteur.emptyString) + " : " + (index === structModelM.count - 1 ? qsTr("infini") + traducteur.emptyString : said.cellFixed(model.epaisseur * 100, 1) + "cm") + traducteur.emptyString
                        color: "white"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

                Label {
                    visible: model.interf !== 0
                    width: parent.width
                    height: visible ? drawing.interfaceHeight : 0
                    horizontalAlignment: Text.AlignHCenter
                    text: model.interfTxt + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                }

            }

        }

    }

    SchemaBands {
        id: bands
    }

    Label {
        id: footer

        objectName: "schemaHs"
        visible: root.open
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        wrapMode: Text.WordWrap
        text: qsTr("Hauteur d'assise") + " (m) : " + said.cellFixed(structModelM.hs, 3) + traducteur.emptyString
        color: myColor.colForeground
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

}
