import "../../../../common"
import "../structure"
import LayerLimits 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The results page: design values, stresses or strains of the quick calculation, with the thickness of a layer
// editable on the spot (which recalculates), and the curve window.
Item {
    id: root

    property int option: 0
    property int obs: 0
    property bool shWarning: false
    // The plane whose typed thickness was refused, and why.
    property int refusedPlane: -1
    property string refusal: ""
    // The columns share the page's room in proportion to what they show, down to a least width below which the
    // table scrolls: depth and moduli, the four design values with their directions, and the admissible value. The
    // thickness and the depth hold up to seven digits (999.999 m, 1 000 m and more down).
    readonly property var columnWeights: option === 0 ? [1.1, 0.9, 0.8, 1.1, 0.95, 0.75, 1, 0.75, 0.95, 0.75, 1, 0.75, 1] : [1.1, 0.9, 0.8, 1.1, 1, 1, 1, 1, 1, 1]
    readonly property real weightSum: columnWeights.reduce(function(a, b) {
        return a + b;
    }, 0)
    readonly property real fittingCell: (area.width - 2 * styleGraphique.k) / weightSum
    // The page's first layout passes through sizes it does not keep: the scroll bars follow the sizes once settled.
    property bool settled: false
    readonly property real leastCell: styleGraphique.intTableCelLrg * 0.4
    readonly property real cell: Math.max(leastCell, Math.min(styleGraphique.intTableCelLrg * 0.62, fittingCell))
    readonly property real rowH: styleGraphique.intTableCelHtr * 0.7
    // Figures of two columns side by side read as one number unless some room separates them: a column is never
    // narrower than its widest value with three quarters of an em, or the widest word of its heading (a heading
    // breaks between words and after a hyphen) with half of one.
    readonly property real columnGap: 0.75 * styleGraphique.intBodyTxtSize
    readonly property real headerGap: 0.5 * styleGraphique.intBodyTxtSize
    readonly property var headers: option === 0 ? [QT_TR_NOOP("Ep. (m)"), QT_TR_NOOP("Mod. (MPa)"), QT_TR_NOOP("Nu (-)"), QT_TR_NOOP("Zcalc (m)"), "εT val. (µ)", "dir-loc", "σT val. (MPa)", "dir-loc", "εZ val. (µ)", "dir-loc", "σZ val. (MPa)", "dir-loc", ""] : option === 1 ? [QT_TR_NOOP("Ep. (m)"), QT_TR_NOOP("Mod. (MPa)"), QT_TR_NOOP("Nu (-)"), QT_TR_NOOP("Zcalc (m)"), "σX (MPa)", "σY (MPa)", "σZ (MPa)", "σXY (MPa)", "σYZ (MPa)", "σZX (MPa)"] : [QT_TR_NOOP("Ep. (m)"), QT_TR_NOOP("Mod. (MPa)"), QT_TR_NOOP("Nu (-)"), QT_TR_NOOP("Zcalc (m)"), "εX (µ)", "εY (µ)", "εZ (µ)", "εXY (µ)", "εYZ (µ)", "εZX (µ)"]
    readonly property var rows: option === 0 ? resultsModels.uResults : (resultsModels.sigEpsi.length > obs ? resultsModels.sigEpsi[obs].plans : [])
    readonly property var leastWidths: {
        var least = [];
        var widen = function widen(c, width) {
            least[c] = Math.max(least[c] || 0, width);
        };
        for (var c = 0; c < headers.length; ++c) {
            var words = (qsTr(headers[c]) + traducteur.emptyString).replace(/-/g, "- ").split(" ");
            for (var w = 0; w < words.length; ++w) widen(c, headerMetrics.advanceWidth(words[w]) + headerGap)
        }
        for (var i = 0; i < rows.length; ++i) {
            widen(0, cellMetrics.advanceWidth(thicknessText(rows[i])) + columnGap);
            var values = rowTexts(rows[i]);
            for (var v = 0; v < values.length; ++v) widen(v + 1, cellMetrics.advanceWidth(values[v]) + columnGap)
            if (option === 0 && i % 2 === 0 && resultsModels.hasResult)
                widen(12, cellMetrics.advanceWidth(structModelM.admissibleOfLayer(structModelM.layerOfPlane(i))) + columnGap);

        }
        return least;
    }
    // The curve window drawn from these results, while it is open.
    property var curvesWindow: null

    // In the language's decimal mark: the texts made with it are made again when the language changes.
    function fixed(v, d) {
        return numbers.fixed(v, d) + traducteur.emptyString;
    }

    function columnWidth(c) {
        return Math.max(columnWeights[c] * cell, leastWidths[c] || 0);
    }

    // A layer too thick to be edited here still shows its thickness; the platform has none.
    function thicknessText(r) {
        return r.platform ? qsTr("infini") + traducteur.emptyString : fixed(r.epaisseur, 3);
    }

    // The values of a plane after its thickness, as the option shows them.
    function rowTexts(r) {
        if (option === 0)
            return [said.cellFixed(r.module, 0), limits.pageText(LayerLimits.Nu, r.nu), fixed(r.zcalc, 3), fixed(r.epsiT_v, 1), r.epsiT_dl, fixed(r.sigmaT_v, 3), r.sigmaT_dl, fixed(r.epsiZ_v, 1), r.epsiZ_dl, fixed(r.sigmaZ_v, 3), r.sigmaZ_dl];

        if (option === 1)
            return [said.cellFixed(r.module, 0), limits.pageText(LayerLimits.Nu, r.nu), fixed(r.zcalc, 3), fixed(r.sigX, 3), fixed(r.sigY, 3), fixed(r.sigZ, 3), fixed(r.sigXY, 3), fixed(r.sigYZ, 3), fixed(r.sigZX, 3)];

        return [said.cellFixed(r.module, 0), limits.pageText(LayerLimits.Nu, r.nu), fixed(r.zcalc, 3), fixed(r.epsiX, 1), fixed(r.epsiY, 1), fixed(r.epsiZ, 1), fixed(r.epsiXY, 1), fixed(r.epsiYZ, 1), fixed(r.epsiZX, 1)];
    }

    function changeThickness(plane, text) {
        var layer = structModelM.layerOfPlane(plane);
        var why = structModelM.thicknessRefusal(text);
        if (why !== "") {
            refusedPlane = plane;
            refusal = why;
            return ;
        }
        var value = Number(String(text).trim().replace(",", "."));
        refusedPlane = -1;
        refusal = "";
        if (!isShAutomatic)
            shWarning = true;

        runBusy(function() {
            if (resultsModels.changeThickness(layer, value)) {
                // The structure changed here, not through the structure page: what follows from its layers (S_h, the
                // admissible values shown beside the results) is derived again, and it has changes to save.
                structModelM.takeOutsideEdit();
                resultsModels.rebuild();
            }
        });
    }

    // Curves are of the inputs they were computed from: once the structure, the load or an admissible value drawn
    // beside the profiles differs, or the results are calculated again, the curve window closes rather than draw them
    // beside other inputs.
    function closeStaleCurves(always) {
        if (curvesWindow && (always || !resultsModels.curvesCurrent()))
            curvesWindow.close();

    }

    objectName: "calculPage"

    MessageNumber {
        id: said
    }

    // A ratio with more digits than the pages type (a user library's 0.49999) is shown with them, as on the structure
    // page: it is the one calculated with.
    LayerLimits {
        id: limits
    }

    FontMetrics {
        id: cellMetrics

        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: headerMetrics

        font.bold: true
        font.pixelSize: 0.85 * styleGraphique.intBodyTxtSize
    }

    Connections {
        function onStructureChanged() {
            root.closeStaleCurves(false);
            // A refused thickness speaks of a plane of the structure it was typed on.
            root.refusedPlane = -1;
            root.refusal = "";
        }

        function onAdmissibleChanged() {
            root.closeStaleCurves(false);
        }

        target: structModelM
    }

    Connections {
        function onFormChanged() {
            root.closeStaleCurves(false);
        }

        target: loadForm
    }

    Connections {
        function onResultsChanged() {
            root.closeStaleCurves(true);
        }

        target: resultsModels
    }

    Timer {
        running: true
        interval: 300
        onTriggered: root.settled = true
    }

    Rectangle {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: styleGraphique.intLeftTbLrg
        color: myColor.colPrimary

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Calcul") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                objectName: "btnResultsHistory"
                text: qsTr("Inclure dans\nl'historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: addToHistory(project.saveFastResultsInFile(0, "0", "", 2))
            }

            SideButton {
                objectName: "curvesButton"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Courbes 2D") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    runBusy(function() {
                        if (!resultsModels.prepareCurves())
                            return ;

                        root.closeStaleCurves(true);
                        var component = Qt.createComponent("Courbe2D.qml");
                        var w = component.createObject(root);
                        if (w) {
                            root.curvesWindow = w;
                            w.show();
                        } else {
                            mySession.trace(component.errorString());
                        }
                    });
                }
            }

        }

    }

    Column {
        id: head

        anchors.top: parent.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        // The option and the profile go onto a second line rather than under the schema when the page is narrow.
        Flow {
            width: parent.width
            spacing: 2 * styleGraphique.k

            Label {
                height: optionCombo.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Résultats du calcul") + "   " + qsTr("Option") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: optionCombo

                objectName: "resultOption"
                width: 60 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                onActivated: root.option = index

                model: WordList {
                    words: [qsTr("Valeurs de dimensionnement") + traducteur.emptyString, qsTr("Contraintes") + traducteur.emptyString, qsTr("Déformations") + traducteur.emptyString]
                }

            }

            // The profile's label and list stay together.
            Row {
                visible: root.option !== 0
                spacing: 2 * styleGraphique.k

                Label {
                    height: optionCombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Profil") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "profile"
                    width: 45 * styleGraphique.k
                    enabled: resultsModels.obsCount === 2
                    font.pixelSize: styleGraphique.textSize
                    onActivated: root.obs = index

                    model: WordList {
                        words: [qsTr("centre de la roue") + traducteur.emptyString, qsTr("milieu du jumelage") + traducteur.emptyString]
                    }

                }

            }

        }

        Label {
            objectName: "deflection"
            visible: root.option !== 0 && resultsModels.obsCount > root.obs
            text: visible ? qsTr("Déflexion = ") + numbers.deflectionMm100(resultsModels.deflex[root.obs].deflexion) + " mm/100 = " + numbers.deflectionMicrons(resultsModels.deflex[root.obs].deflexion) + " µm" + "     " + qsTr("Rayon de courbure = ") + root.fixed(resultsModels.rdc[root.obs].rdc, 0) + " m" + traducteur.emptyString : ""
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

    }

    Flickable {
        id: area

        objectName: "resultsArea"
        anchors.top: head.bottom
        anchors.bottom: warning.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        contentWidth: table.width
        contentHeight: table.height
        clip: true

        Column {
            id: table

            Row {
                Repeater {
                    model: root.headers

                    // A header longer than its column goes onto two lines, then shrinks a little, never cut.
                    Label {
                        objectName: "resultHeader" + index
                        width: root.columnWidth(index)
                        height: 1.6 * root.rowH
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr(modelData) + traducteur.emptyString
                        font.bold: true
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 0.6 * styleGraphique.intBodyTxtSize
                        color: myColor.colForeground
                        font.pixelSize: 0.85 * styleGraphique.intBodyTxtSize
                    }

                }

            }

            Repeater {
                objectName: "resultRows"
                model: root.rows

                Column {
                    readonly property var r: modelData
                    readonly property int rowIndex: index

                    Row {
                        CellField {
                            objectName: "planThickness" + index
                            width: root.columnWidth(0)
                            height: root.rowH
                            enabled: r.editable
                            refused: root.refusedPlane === index
                            text: root.thicknessText(r)
                            onCommitted: root.changeThickness(index, value)
                        }

                        Repeater {
                            model: root.rowTexts(r)

                            Label {
                                objectName: "resultCell_" + rowIndex + "_" + index
                                width: root.columnWidth(index + 1)
                                height: root.rowH
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                color: myColor.colForeground
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                        Label {
                            readonly property int layerNo: structModelM.layerOfPlane(index)

                            objectName: "admissible" + index
                            visible: root.option === 0 && index % 2 === 0
                            width: root.columnWidth(12)
                            height: root.rowH
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: visible && resultsModels.hasResult ? structModelM.admissibleOfLayer(layerNo) : ""
                            color: myColor.colTabV
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                    Rectangle {
                        width: table.width
                        height: r.pcou !== 0 ? 2 : 1
                        color: r.pcou !== 0 ? myColor.colForeground : myColor.colGray3
                    }

                }

            }

        }

        // Shown whenever the table is larger than the page, not only while it moves.
        ScrollBar.vertical: ScrollBar {
            policy: root.settled && area.contentHeight > area.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ScrollBar.horizontal: ScrollBar {
            policy: root.settled && area.contentWidth > area.width + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    Column {
        id: warning

        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: styleGraphique.k

        // A structure or a load that cannot be calculated gives no results: the page says which layer and why.
        Label {
            objectName: "calculationRefusal"
            visible: resultsModels.refusal !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Calcul impossible : %1.").arg(resultsModels.refusal) + traducteur.emptyString
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            objectName: "thicknessRefusal"
            visible: root.refusal !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.refusal
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

        // An admissible value gone from the table, and why.
        Label {
            objectName: "admissibleDropped"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: structModelM.admissibleDropped + traducteur.emptyString
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            objectName: "shWarning"
            visible: root.shWarning
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Attention : la hauteur de l'assise a pu être modifiée pour le calcul de valeurs admissibles") + traducteur.emptyString
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

    }

}
