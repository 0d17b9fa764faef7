import "../../../../common"
import ExpInputFilter 1.0
import ExpVariantsModel 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SchemaBands 1.0

// The variants page: number of variants, the varying quantity, the reference and variant table, the rule of the
// selected layer and the structure scheme. The rules and their order are the model's; the project keeps the rules,
// so that the page shown again shows them, and applies them, as they were left.
Item {
    id: root

    readonly property var project: mySession.getExpRoadProject()
    readonly property var reference: project ? project.getStruct(0) : null
    property int lineSelected: 0
    property bool settingsShown: true
    property bool schemeShown: true
    property int schemeVariant: 0
    // Re-read on every change of the rules or of the variants.
    readonly property int rev: rules.revision
    readonly property var variants: rev >= 0 ? rules.variantValues() : []
    readonly property int nbLayers: rev >= 0 && reference ? reference.getLayerNb() : 0
    // The quantity that varies (0 thickness, 1 modulus, 2 temperature), read again with the variants.
    readonly property int variable: rev >= 0 && project ? project.getVariantCode() : 0
    readonly property var selectedSettings: rev >= 0 ? rules.settings(lineSelected) : ({
    })
    readonly property var candidates: rev >= 0 ? rules.referenceCandidates(lineSelected) : []
    // Narrow enough that the reference part and three variants fit beside the scheme at the default window.
    readonly property real cellW: styleGraphique.intTableCelLrg * 0.62
    readonly property real cellH: styleGraphique.intTableCelHtr * 0.75
    readonly property var headers: [qsTr("Couche") + traducteur.emptyString, qsTr("Epaisseur(m)") + traducteur.emptyString, qsTr("Module(MPa)") + traducteur.emptyString, qsTr("T (°C)") + traducteur.emptyString, qsTr("variante") + traducteur.emptyString]
    // Each column of the reference part at least as wide as its heading, with a gap before the next one: on a small
    // window the headings are read whole and the table scrolls.
    readonly property var columnWidths: headerFont.font.pixelSize > 0 ? headers.map(function(text, i) {
        var least = i === 0 ? cellW * 1.6 : cellW;
        return Math.max(least, Math.ceil(headerFont.advanceWidth(text)) + 2 * styleGraphique.k);
    }) : []
    readonly property real referenceWidth: columnWidths.reduce(function(a, b) {
        return a + b;
    }, 0)

    function fmt(v, decimals) {
        return said.cellText(v, decimals) + traducteur.emptyString;
    }

    function referenceValue(layer, code) {
        var l = reference.getLayer(layer);
        if (code === 0)
            return layer === nbLayers - 1 ? qsTr("infini") : fmt(l.getEpaisseur(), 3);

        if (code === 1)
            return fmt(l.getModule(), 0);

        return fmt(l.getTemperature(), 1);
    }

    // Read from the variants and the quantity on every path, so that a cell follows both whatever it showed last.
    function variantText(v, layer) {
        var value = variants[v][layer];
        if (variable === 0 && layer === nbLayers - 1)
            return qsTr("infini");

        return fmt(value, [3, 0, 1][variable]);
    }

    // The widest of the texts in the metrics' font (given too, so that a binding follows its changes).
    function widestText(metrics, texts, font) {
        var widest = 0;
        for (var i = 0; i < texts.length; ++i) widest = Math.max(widest, metrics.advanceWidth(texts[i]))
        return Math.ceil(widest);
    }

    function layerThickness(s, layer) {
        var st = project.getStruct(s);
        return st ? st.getLayer(layer).getEpaisseur() : 0;
    }

    objectName: "expVariants"

    MessageNumber {
        id: said
    }

    FontMetrics {
        id: headerFont

        font.family: myFont.family
        font.pixelSize: styleGraphique.intBodyTxtSize
        font.bold: true
    }

    FontMetrics {
        id: typeFont

        font: typeBox.font
    }

    ExpVariantsModel {
        id: rules

        objectName: "variantsModel"
        project: root.project
    }

    // On a small window the page scrolls rather than squeeze the table and the rule panel.
    Flickable {
        id: leftFlick

        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        anchors.rightMargin: (root.schemeShown ? scheme.width : 0) + schemeToggle.width + 3 * styleGraphique.k
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, 110 * styleGraphique.k)

        ColumnLayout {
            width: leftFlick.width
            height: leftFlick.contentHeight
            spacing: 2 * styleGraphique.k

            Flow {
                Layout.fillWidth: true
                spacing: 2 * styleGraphique.k

                Label {
                    height: styleGraphique.intObjHtr
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Nombre de Calculs : ") + traducteur.emptyString
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.textSize
                }

                SpinBox {
                    id: countBox

                    objectName: "variantCount"
                    height: styleGraphique.intObjHtr
                    from: 0
                    to: 100
                    editable: true
                    value: root.rev >= 0 && root.project ? root.project.getVariantNb() : 0
                    font.pixelSize: styleGraphique.textSize
                    onValueModified: rules.setVariantCount(value)
                }

                Label {
                    height: styleGraphique.intObjHtr
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Variable : ") + traducteur.emptyString
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "variableBox"
                    height: styleGraphique.intObjHtr
                    width: styleGraphique.intObjLrg * 0.7
                    currentIndex: root.variable
                    font.pixelSize: styleGraphique.textSize
                    onActivated: {
                        rules.setVariable(index);
                        root.lineSelected = Math.min(root.lineSelected, root.nbLayers - 1);
                    }

                    model: WordList {
                        words: [qsTr("Epaisseur") + traducteur.emptyString, qsTr("Module") + traducteur.emptyString, qsTr("Température") + traducteur.emptyString]
                    }

                }

            }

            Flickable {
                id: table

                objectName: "variantTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: root.cellH * 3
                clip: true
                contentWidth: tableRow.width
                contentHeight: tableRow.height

                Row {
                    id: tableRow

                    Column {
                        objectName: "referencePart"

                        Row {
                            Repeater {
                                model: root.headers

                                Label {
                                    objectName: "heading" + index
                                    width: root.columnWidths[index]
                                    height: root.cellH
                                    text: modelData + traducteur.emptyString
                                    font.family: myFont.family
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                    font.bold: true
                                    elide: Text.ElideRight
                                    verticalAlignment: Text.AlignVCenter
                                }

                            }

                        }

                        Repeater {
                            model: root.nbLayers

                            Rectangle {
                                readonly property var layerObj: root.rev >= 0 ? root.reference.getLayer(index) : null

                                objectName: "layerRow" + index
                                width: root.referenceWidth
                                height: root.cellH
                                color: root.lineSelected === index ? myColor.colAccent : "transparent"
                                opacity: root.lineSelected === index ? 0.85 : 1

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: root.lineSelected = index
                                }

                                Row {
                                    Repeater {
                                        model: [(index + 1) + " - " + parent.parent.layerObj.getMateriau(), root.referenceValue(index, 0) + traducteur.emptyString, root.referenceValue(index, 1), root.referenceValue(index, 2), rules.ruleText(index) + (root.rev ? "" : "")]

                                        Label {
                                            width: root.columnWidths[index]
                                            height: root.cellH
                                            text: modelData
                                            elide: Text.ElideRight
                                            verticalAlignment: Text.AlignVCenter
                                            font.family: myFont.family
                                            font.pixelSize: styleGraphique.intBodyTxtSize
                                        }

                                    }

                                }

                            }

                        }

                    }

                    Repeater {
                        model: root.variants.length

                        Column {
                            readonly property int variant: index + 1

                            objectName: "variantColumn" + variant

                            Label {
                                width: root.cellW
                                height: root.cellH
                                text: parent.variant
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: myFont.family
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                font.bold: true
                            }

                            Repeater {
                                model: root.nbLayers

                                TextField {
                                    id: valueCell

                                    readonly property int layerIndex: index
                                    readonly property int variant: parent.variant
                                    readonly property bool free: root.rev >= 0 && rules.settings(layerIndex).typeVariante === 1 && !(root.variable === 0 && layerIndex === root.nbLayers - 1)
                                    // Why the text typed last was not taken; shown beside the cell until a value is.
                                    property string refusal: ""

                                    objectName: "cell" + parent.variant + "_" + layerIndex
                                    width: root.cellW
                                    height: root.cellH
                                    padding: 1
                                    topPadding: 0
                                    bottomPadding: 0
                                    topInset: 0
                                    bottomInset: 0
                                    verticalAlignment: TextInput.AlignVCenter
                                    readOnly: !free
                                    text: root.variantText(parent.variant - 1, layerIndex) + traducteur.emptyString
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                    onPressed: root.lineSelected = layerIndex
                                    // Every key is let through and the whole text judged on leaving, so that a refusal names
                                    // what was typed; the cell then shows the value in use again.
                                    onEditingFinished: {
                                        if (!free)
                                            return ;

                                        refusal = rules.setCellValue(variant, layerIndex, text);
                                        text = Qt.binding(function() {
                                            return root.variantText(valueCell.variant - 1, valueCell.layerIndex) + traducteur.emptyString;
                                        });
                                    }
                                    ToolTip.visible: refusal !== ""
                                    ToolTip.text: refusal

                                    background: Rectangle {
                                        color: root.lineSelected === parent.layerIndex ? Qt.rgba(myColor.colAccent.r, myColor.colAccent.g, myColor.colAccent.b, 0.3) : "transparent"
                                        border.color: parent.refusal !== "" ? "red" : (parent.free ? myColor.colAccent : myColor.colGray2)
                                        border.width: parent.refusal !== "" ? 2 : (parent.free ? 1 : 0.5)
                                    }

                                }

                            }

                        }

                    }

                }

                ScrollBar.horizontal: ScrollBar {
                    objectName: "variantHorizontalBar"
                    // Always drawn while there is more to see, rather than only while scrolling.
                    policy: ScrollBar.AlwaysOn
                    visible: size < 1
                }

                ScrollBar.vertical: ScrollBar {
                    // Always drawn while there is more to see, rather than only while scrolling.
                    policy: ScrollBar.AlwaysOn
                    visible: size < 1
                }

            }

            Button {
                objectName: "settingsToggle"
                Layout.preferredHeight: styleGraphique.intObjHtr * 0.8
                text: (root.settingsShown ? "▾ " : "▸ ") + qsTr("Définition des variations") + traducteur.emptyString
                flat: true
                font.pixelSize: styleGraphique.textSize
                onClicked: root.settingsShown = !root.settingsShown
            }

            ColumnLayout {
                objectName: "settingsPanel"
                visible: root.settingsShown
                Layout.fillWidth: true
                spacing: styleGraphique.k

                Flow {
                    Layout.fillWidth: true
                    spacing: 2 * styleGraphique.k

                    Label {
                        height: styleGraphique.intObjHtr
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("Type de variation : ") + traducteur.emptyString
                        font.family: myFont.family
                        font.pixelSize: styleGraphique.textSize
                    }

                    // As wide as its longest type, so that the one chosen is read whole.
                    ComboBox {
                        id: typeBox

                        objectName: "typeBox"
                        width: Math.min(leftFlick.width, Math.max(styleGraphique.intObjLrg, root.widestText(typeFont, typeNames.words, typeFont.font) + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding))
                        height: styleGraphique.intObjHtr
                        enabled: root.rev >= 0 && rules.canVary(root.lineSelected)
                        currentIndex: root.selectedSettings.typeVariante
                        font.pixelSize: styleGraphique.textSize
                        onActivated: rules.setType(root.lineSelected, index)

                        model: WordList {
                            id: typeNames

                            words: [qsTr("Aucune") + traducteur.emptyString, qsTr("Libre manuelle") + traducteur.emptyString, qsTr("Arithmético-géométrique") + traducteur.emptyString, qsTr("Proportionnel à une autre couche") + traducteur.emptyString]
                        }

                    }

                    // Progression
                    Flow {
                        width: leftFlick.width
                        visible: root.selectedSettings.typeVariante === 2
                        spacing: styleGraphique.k

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("r1 : ") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        TextField {
                            id: r1Field

                            objectName: "r1Field"
                            width: root.cellW
                            text: root.fmt(root.selectedSettings.r1, 6)
                            font.pixelSize: styleGraphique.textSize
                            onEditingFinished: rules.setProgression(root.lineSelected, numbers.toNumber(text), numbers.toNumber(r2Field.text), dBox.value, pBox.value)
                        }

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("r2 : ") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        TextField {
                            id: r2Field

                            objectName: "r2Field"
                            width: root.cellW
                            text: root.fmt(root.selectedSettings.r2, 6)
                            font.pixelSize: styleGraphique.textSize
                            onEditingFinished: rules.setProgression(root.lineSelected, numbers.toNumber(r1Field.text), numbers.toNumber(text), dBox.value, pBox.value)
                        }

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Décalage(d) :") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        SpinBox {
                            id: dBox

                            objectName: "decalageBox"
                            height: styleGraphique.intObjHtr
                            from: 0
                            to: pBox.value - 1
                            value: root.selectedSettings.decalage
                            font.pixelSize: styleGraphique.textSize
                            onValueModified: rules.setProgression(root.lineSelected, numbers.toNumber(r1Field.text), numbers.toNumber(r2Field.text), value, pBox.value)
                        }

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("Période(p) :") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        SpinBox {
                            id: pBox

                            objectName: "periodeBox"
                            height: styleGraphique.intObjHtr
                            from: 1
                            to: 100
                            value: root.selectedSettings.periode
                            font.pixelSize: styleGraphique.textSize
                            onValueModified: rules.setProgression(root.lineSelected, numbers.toNumber(r1Field.text), numbers.toNumber(r2Field.text), Math.min(dBox.value, value - 1), value)
                        }

                    }

                    // Proportion
                    Row {
                        visible: root.selectedSettings.typeVariante === 3
                        spacing: styleGraphique.k

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("n : ") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        ComboBox {
                            id: refBox

                            objectName: "referenceBox"
                            width: root.cellW * 1.2
                            height: styleGraphique.intObjHtr
                            enabled: root.candidates.length > 0
                            model: root.candidates
                            textRole: "numCouche"
                            currentIndex: {
                                for (var i = 0; i < root.candidates.length; ++i) if (root.candidates[i].index === root.selectedSettings.n) {
                                    return i;
                                }
                                return 0;
                            }
                            font.pixelSize: styleGraphique.textSize
                            onActivated: rules.setProportion(root.lineSelected, root.candidates[index].index, numbers.toNumber(kField.text))
                        }

                        Label {
                            height: styleGraphique.intObjHtr
                            verticalAlignment: Text.AlignVCenter
                            text: qsTr("k : ") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        TextField {
                            id: kField

                            objectName: "kField"
                            width: root.cellW
                            text: root.fmt(root.selectedSettings.r2, 6)
                            font.pixelSize: styleGraphique.textSize
                            onEditingFinished: rules.setProportion(root.lineSelected, root.selectedSettings.n, numbers.toNumber(text))
                        }

                    }

                }

                Label {
                    objectName: "formulaText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: root.rev >= 0 ? rules.formulaText(root.lineSelected) + traducteur.emptyString : ""
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

        }

        ScrollBar.vertical: ScrollBar {
            // Always drawn while there is more to see, rather than only while scrolling.
            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

    }

    ExpInputFilter {
        id: numbers
    }

    SchemaBands {
        id: bands
    }

    Button {
        id: schemeToggle

        objectName: "schemeToggle"
        anchors.right: root.schemeShown ? scheme.left : parent.right
        anchors.top: parent.top
        width: 4 * styleGraphique.k
        height: parent.height
        flat: true
        text: root.schemeShown ? "›" : "‹"
        onClicked: root.schemeShown = !root.schemeShown
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Schéma de structure") + traducteur.emptyString
    }

    Rectangle {
        id: scheme

        // Each layer's weight in the drawing, top first, the platform drawn 5 high.
        readonly property var weights: {
            var w = [];
            var shown = root.rev >= 0 ? Math.min(root.schemeVariant, root.variants.length) : 0;
            for (var i = 0; i < root.nbLayers; ++i) w.push(i === root.nbLayers - 1 ? 5 : bands.weight(root.layerThickness(shown, i)))
            return w;
        }
        property real dragged: 0

        objectName: "structureScheme"
        visible: root.schemeShown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(styleGraphique.intObjLrg / 2, Math.min(styleGraphique.intObjLrg + dragged, 2 * styleGraphique.intObjLrg))
        color: myColor.colBackground
        border.color: myColor.colGray2

        // Dragging the left edge widens or narrows the scheme between half and twice the standard width.
        MouseArea {
            property real startX: 0

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: styleGraphique.k
            z: 2
            cursorShape: Qt.SizeHorCursor
            onPressed: startX = mouse.x
            onPositionChanged: scheme.dragged = Math.max(-styleGraphique.intObjLrg / 2, Math.min(styleGraphique.intObjLrg, scheme.dragged - (mouse.x - startX)))
        }

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                width: parent.width
                text: qsTr("Schéma de structure") + traducteur.emptyString
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
                font.bold: true
                elide: Text.ElideRight
            }

            SpinBox {
                objectName: "schemeVariantBox"
                visible: root.variable === 0
                height: styleGraphique.intObjHtr * 0.8
                from: 0
                to: root.variants.length
                value: root.schemeVariant
                font.pixelSize: styleGraphique.textSize
                onValueModified: root.schemeVariant = value
            }

            Item {
                id: blocks

                // One line of small text names the bond between two layers.
                readonly property real bandHeight: styleGraphique.intBodyTxtSize
                // Each layer's block, at least a line of its label high, a very thick layer drawn no higher than a
                // thick one: the room less the bond captions.
                readonly property var blockHeights: bands.heights(scheme.weights, height - (root.nbLayers - 1) * bandHeight, 1.4 * styleGraphique.intBodyTxtSize)

                width: parent.width
                height: parent.height - y

                Column {
                    width: parent.width

                    Repeater {
                        objectName: "schemeBlocks"
                        model: root.nbLayers

                        Column {
                            readonly property var layerObj: root.rev >= 0 ? root.project.getStruct(Math.min(root.schemeVariant, root.variants.length)).getLayer(index) : null
                            readonly property bool last: index === root.nbLayers - 1
                            readonly property string type: layerObj ? layerObj.getMatType() : ""

                            width: blocks.width

                            Item {
                                objectName: "expBand" + index
                                width: blocks.width
                                height: blocks.blockHeights.length > index ? blocks.blockHeights[index] : 0

                                Image {
                                    anchors.fill: parent
                                    fillMode: Image.Tile
                                    source: ["beton", "bitum", "gntSo", "plateForme", "trait", "soTrait"].indexOf(parent.parent.type) >= 0 ? "/ihm/images/Mat/" + parent.parent.type + ".png" : "/ihm/images/Mat/autre.png"
                                }

                                Label {
                                    objectName: "expBandLabel" + index
                                    anchors.centerIn: parent
                                    width: parent.width - 2
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    text: (parent.parent.layerObj ? parent.parent.layerObj.getMateriau() + " : " + (parent.parent.last ? qsTr("infini") : said.cellFixed(parent.parent.layerObj.getEpaisseur() * 100, 1) + "cm") : "") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                    color: "black"

                                    background: Rectangle {
                                        color: "#ccffffff"
                                    }

                                }

                            }

                            // The bond with the layer below: 0 sliding, 1 bonded, 2 semi-bonded.
                            Label {
                                objectName: "interfaceLabel"
                                visible: !parent.last
                                width: blocks.width
                                height: visible ? blocks.bandHeight : 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: {
                                    if (!parent.layerObj || parent.last)
                                        return "";

                                    var code = parent.layerObj.getInterface();
                                    return (code === 0 ? qsTr("glissant") : code === 1 ? qsTr("collé") : code === 2 ? qsTr("1/2 collé") : qsTr("erreur")) + traducteur.emptyString;
                                }
                                color: myColor.colForeground
                                font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                                font.italic: true
                            }

                        }

                    }

                }

            }

        }

    }

}
