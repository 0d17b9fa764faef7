import QtQuick 2.15
import QtQuick.Controls 2.15

// The side panel of the frost window: the schematic of the frost structure (one band per layer, the platform marked
// "Zpf ") and a reminder of the temperature model in force with the depth of the top of the platform.
Rectangle {
    id: root

    property bool open: true
    property bool specialModel: false
    readonly property var frostProject: mySession.getFrostProject()
    readonly property var tempModel: specialModel ? frostProject.getSpecialModel() : frostProject.getMirtDolveModel()
    // Bumped when the structure changes, so that the reminder graphs are drawn again.
    property int revision: 0
    readonly property real zDisplay: structModelG.depthZpf

    signal toggled()

    color: myColor.colBackground
    clip: true

    Connections {
        function onStructureChanged() {
            root.revision++;
        }

        target: structModelG
    }

    Button {
        id: handle

        objectName: "frostSchemaButton"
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

        visible: root.open
        anchors.top: handle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: reminder.top
        anchors.margins: styleGraphique.k

        Repeater {
            model: structModelG

            Rectangle {
                readonly property bool last: model.layerIndex === structModelG.count - 1

                objectName: "frostBand" + index
                width: drawing.width
                height: Math.max(0, drawing.height - 5) * (last ? 10 : Math.max(5, 100 * model.epaisseur)) / Math.max(structModelG.htrTotStruct, 1)
                color: "grey"
                border.color: "black"

                Image {
                    anchors.fill: parent
                    fillMode: Image.Tile
                    source: "../../../images/" + (["beton", "bitum", "gntSo", "plateForme", "trait"].indexOf(model.matTyp) >= 0 ? model.matTyp : "autre") + ".png"
                }

                Label {
                    anchors.centerIn: parent
                    width: parent.width - styleGraphique.k
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: model.frostName + " : " + (100 * model.epaisseur).toFixed(1) + "cm" + traducteur.emptyString
                    color: "white"
                    style: Text.Outline
                    styleColor: "black"
                    font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                }

                Label {
                    objectName: "zpfMarker"
                    visible: model.zpf
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: styleGraphique.k
                    text: qsTr("Zpf ") + traducteur.emptyString
                    color: "yellow"
                    style: Text.Outline
                    styleColor: "black"
                    font.bold: true
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

        }

    }

    Column {
        id: reminder

        visible: root.open
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        spacing: 0.5 * styleGraphique.k

        Label {
            width: parent.width
            text: qsTr("Courbes des températures") + traducteur.emptyString
            color: myColor.colTitre1F
            font.bold: true
            font.pixelSize: styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "modelName"
            width: parent.width
            text: (root.specialModel ? qsTr("Hypothèses spéciales") : qsTr("Modèle Mirt-Dolve")) + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        Label {
            width: parent.width
            text: qsTr("Température à la surface (z = 0)") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        ModelCurve {
            objectName: "surfaceCurve"
            width: parent.width
            height: 0.12 * root.height
            model: root.tempModel
            table: "Surface"
            revision: root.revision
        }

        Label {
            objectName: "baseLabel"
            width: parent.width
            text: qsTr("Température à la base (z = ") + (root.zDisplay + 40).toFixed(3) + "m)" + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        ModelCurve {
            objectName: "baseCurve"
            width: parent.width
            height: 0.12 * root.height
            model: root.tempModel
            table: "Base"
            revision: root.revision
        }

        Label {
            objectName: "zpfDepth"
            width: parent.width
            text: "Zpf : Z = " + root.zDisplay.toFixed(3) + " m"
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
        }

    }

}
