import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import SchemaBands 1.0

// The schema of the project's structure at the side of the window: the twin wheels over the surface, one band per
// layer filled with the picture of its material type, and the base-course height. It folds to a narrow handle.
Rectangle {
    id: root

    // Raised by the window whenever the layers change, so that the bands are read again.
    property int revision: 0
    property bool open: true
    readonly property int layerCount: revision >= 0 ? project.getStructure().getLayerNb() : 0
    // Height of the band that names the bond between two layers: one line of small text.
    readonly property real bandHeight: styleGraphique.intBodyTxtSize

    signal toggled()

    // Layers are read from the project at each use: a structure replaced from a file or the catalogue is deleted, and
    // a kept reference would outlive it.
    function layerAt(i) {
        return i < project.getStructure().getLayerNb() ? project.getStructure().getLayer(i) : null;
    }

    // Each layer's weight in the drawing, top first, the platform drawn 5 high.
    function weights() {
        var w = [];
        for (var i = 0; i < layerCount; ++i) w.push(i === layerCount - 1 || !layerAt(i) ? 5 : bands.weight(layerAt(i).getEpaisseur()))
        return w;
    }

    // The bond under layer i as the structure pages name it; the last layer has none.
    function interfaceText(i) {
        var layer = layerAt(i);
        if (!layer || i >= layerCount - 1)
            return "";

        var code = layer.getInterface();
        return code === 0 ? qsTr("glissant") : code === 1 ? qsTr("collé") : code === 2 ? qsTr("1/2 collé") : qsTr("erreur");
    }

    // A band's label: the material, then the thickness as the pages write a quantity, a space before its unit and the
    // decimal mark of the language; a free layer has no material to name.
    function bandText(layer, last) {
        var thickness = last ? qsTr("infini") : said.cellFixed(layer.getEpaisseur() * 100, 1) + " cm";
        var name = layer.getMateriau();
        return name !== "" ? name + " : " + thickness : thickness;
    }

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
        onClicked: root.toggled()
    }

    Column {
        id: drawing

        // Each layer's band, at least a line of its label high, a very thick layer drawn no higher than a thick one:
        // the room under the wheels less the bond captions.
        readonly property var bandHeights: root.revision >= 0 ? bands.heights(root.weights(), height - 14 * styleGraphique.k - (root.layerCount - 1) * root.bandHeight, 1.4 * styleGraphique.intBodyTxtSize) : []

        visible: root.open
        anchors.top: handle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: styleGraphique.k
        clip: true

        Image {
            width: parent.width
            height: 14 * styleGraphique.k
            fillMode: Image.PreserveAspectFit
            source: "../../images/roue.png"
        }

        Repeater {
            objectName: "schemaBands"
            model: root.layerCount

            Column {
                readonly property bool last: index === root.layerCount - 1

                width: drawing.width

                Rectangle {
                    objectName: "teqBand" + index
                    width: drawing.width
                    height: drawing.bandHeights.length > index ? drawing.bandHeights[index] : 0
                    color: "grey"
                    border.color: "black"

                    Image {
                        anchors.fill: parent
                        fillMode: Image.Tile
                        source: "../../images/" + (root.revision >= 0 && root.layerAt(index) && ["beton", "bitum", "gntSo", "plateForme", "trait", "soTrait"].indexOf(root.layerAt(index).getMatType()) >= 0 ? root.layerAt(index).getMatType() : "autre") + ".png"
                    }

                    Label {
                        objectName: "teqBandLabel" + index
                        anchors.centerIn: parent
                        width: parent.width - styleGraphique.k
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: root.revision < 0 || !root.layerAt(index) ? "" : root.bandText(root.layerAt(index), parent.parent.last) + traducteur.emptyString
                        color: "white"
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: 0.85 * styleGraphique.intBodyTxtSize
                    }

                }

                // The bond with the layer below.
                Label {
                    objectName: "interfaceLabel"
                    visible: !parent.last
                    width: drawing.width
                    height: visible ? root.bandHeight : 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: root.revision >= 0 ? root.interfaceText(index) + traducteur.emptyString : ""
                    color: myColor.colForeground
                    font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                    font.italic: true
                }

            }

        }

    }

    SchemaBands {
        id: bands
    }

    Label {
        id: footer

        objectName: "schemaFooter"
        visible: root.open
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        wrapMode: Text.WordWrap
        text: qsTr("Hauteur d'assise") + " (m) : " + said.cellFixed(root.revision >= 0 ? project.getStructure().getHAssise() : 0, 3) + traducteur.emptyString
        color: myColor.colForeground
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

}
