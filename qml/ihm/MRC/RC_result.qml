import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The results page of the back-calculation: a combination of the grid with its moduli, its computed basin against the
// measured one and its gap; the moduli and gaps of every combination; the grid calculation and the optimisers.
Item {
    id: root

    readonly property var structure: projet.getStructureRC()
    property bool panelOpen: true
    property real panelWidth: 1.2 * styleGraphique.intObjLrg
    // "Calculer" is red until the whole grid has been calculated since the page was entered, then green: shown as the
    // button's colour under white text, readable in every theme.
    property bool calculated: false
    // What the last optimisation did (its sweeps, its gaps, each layer), or why it did nothing.
    property string optimisationMessage: ""
    // The number of the combination the message is about; -1 for a message about the click itself.
    property int messageNumber: -1
    // Why the combinations shown are not those of a whole grid any more; empty when they are.
    property string settingsNote: ""
    // Counts the maxima typed, so that the note on the maxima out of use is read again.
    property int maximaRevision: 0
    readonly property bool optimisationPanel: panelContent.currentIndex === 1
    readonly property bool multiLayers: typeCombo.currentIndex === 1
    // The columns of the moduli, as wide as their titles in either language.
    readonly property real youngWidth: Math.max(0.8 * styleGraphique.intTableCelLrg, youngHeader.implicitWidth + styleGraphique.k)
    readonly property real maxYoungWidth: Math.max(styleGraphique.intTableCelLrg, maxYoungHeader.implicitWidth + styleGraphique.k)

    // Called by the window each time it shows this page.
    function entered() {
        rc_win.updateNbStructures();
        calculated = false;
        optimisationMessage = "";
        messageNumber = -1;
        settingsNote = "";
        redraw();
    }

    // Called by the window when the number of results kept has changed: the combinations shown were kept under the
    // earlier number, and go with the model's own combination shown again.
    function savedResultsChanged() {
        settingsNote = qsTr("Nombre de résultats enregistrés modifié : les résultats calculés avant sont retirés ; « Calculer » calcule la grille avec ce nombre.");
    }

    // The message as it goes with the combination shown: the report of a run beside the combination it gave, or where
    // that combination is, or that it was deleted.
    function messageText(position, revision) {
        if (messageNumber < 0)
            return optimisationMessage;

        var index = projet.getGridIndexOfNumber(messageNumber);
        if (index < 0)
            return qsTr("La combinaison %1, objet du compte rendu de la dernière optimisation, a été supprimée.").arg(messageNumber);

        if (index !== position)
            return qsTr("Le compte rendu de la dernière optimisation porte sur la combinaison %1.").arg(messageNumber);

        return optimisationMessage;
    }

    // The layers to optimise or the maxima changed: the report of the last run, drawn from the earlier ones, goes, and
    // a message about a click goes with the choice it asked for.
    function optimisationInputChanged() {
        optimisationMessage = messageNumber >= 0 ? qsTr("Couches à optimiser ou modules maximaux modifiés : le compte rendu de la dernière optimisation est retiré.") : "";
        messageNumber = -1;
    }

    // The maxima the optimisers do not obey, with why; the revisions make a binding follow the grid and the maxima.
    function maxYoungNote(gridRevision, maximaRevision) {
        var shown = [];
        for (var i = 0; i < gridYoungModel.count; ++i) shown.push(gridYoungModel.get(i).young)
        return structure.getMaxYoungNote(shown);
    }

    // The gap of that kind of the combination at position, as the project writes it; the revision makes a binding
    // follow the grid's changes.
    function gapText(position, kind, revision) {
        return projet.getGridGapText(position, kind);
    }

    function redraw() {
        redrawBasin();
        if (rc_win.gridLength > 1) {
            redrawResults();
            viewCombo.enabled = true;
        } else {
            viewCombo.currentIndex = 0;
            viewCombo.enabled = false;
        }
    }

    function calculer() {
        projet.calculateGrid(false);
        rc_win.gridMessage = projet.getGridMessage();
        rc_win.initGridModel(false);
        redraw();
        calculated = rc_win.gridMessage === "";
        optimisationMessage = "";
        messageNumber = -1;
        settingsNote = "";
    }

    // An optimisation takes from a moment to a few seconds: it runs once the window's busy indicator is on screen,
    // with the choices made at the click.
    function optimiser() {
        var multi = multiLayers;
        var keep = keepLast.checked;
        var from = rc_win.gridPosition;
        // The layers chosen are kept with their layers through the structure's edits; a chosen layer removed leaves
        // no choice, and nothing is optimised in its place.
        var chosen = 0;
        for (var k = 0; k < structure.getNbOfLayers(); ++k) chosen += structure.getStToOpt(k) === 1 && !structure.isRigidBedrockLayer(k) ? 1 : 0
        messageNumber = -1;
        if (chosen === 0) {
            optimisationMessage = multi ? qsTr("Aucune couche à optimiser : cochez au moins une couche.") : qsTr("Aucune couche à optimiser : choisissez la couche à optimiser.");
            return ;
        }
        optimisationMessage = "";
        rc_win.runBusy(function() {
            var r = multi ? projet.calculateAlternativeResults(from) : projet.optimizeInGrid(from, keep);
            rc_win.gridLength = projet.getGridLength();
            if (r !== -1)
                rc_win.gridPosition = r;

            optimisationMessage = r !== -1 ? projet.getOptimizationMessage() : qsTr("L'optimisation n'a donné aucun résultat : la combinaison de départ ne peut être calculée.");
            messageNumber = r !== -1 ? projet.getGridNumber(r) : -1;
            rc_win.updateGridModel();
            redraw();
        });
    }

    function supprimer() {
        projet.deleteStructure(rc_win.gridPosition);
        rc_win.initGridModel(false);
        redraw();
    }

    function toggleRated() {
        rc_win.toRated = rc_win.toRated === 0 ? 1 : 0;
        projet.setToRated(rc_win.toRated);
        rc_win.gridPosition = 0;
        rc_win.updateGridModel();
        redraw();
    }

    function showCombination(i) {
        rc_win.gridPosition = i;
        rc_win.updateGridModel();
        redrawBasin();
    }

    function setToOpt(layer, on) {
        // "Par couche" optimises one layer: choosing one clears the others.
        if (!multiLayers && on) {
            for (var k = 0; k < structure.getNbOfLayers(); ++k) structure.setStToOpt(k, 0)
        }
        structure.setStToOpt(layer, on ? 1 : 0);
        for (var i = 0; i < gridYoungModel.count; ++i) gridYoungModel.setProperty(i, "toOpt", structure.getStToOpt(i))
        optimisationInputChanged();
    }

    function redrawBasin() {
        var measured = [];
        var computed = [];
        var lo = Infinity;
        var hi = -Infinity;
        for (var i = 0; i < gridDeflexionBasinModel.count; ++i) {
            var m = gridDeflexionBasinModel.get(i);
            measured.push([m.posX, m.measured]);
            computed.push([m.posX, m.deflexion]);
            lo = Math.min(lo, m.measured, m.deflexion);
            hi = Math.max(hi, m.measured, m.deflexion);
        }
        var data = projet.getFwdDataRC();
        basinPlot.xMin = data.getMinX();
        basinPlot.xMax = data.getMaxX();
        basinPlot.yMin = isFinite(lo) ? lo : 0;
        basinPlot.yMax = isFinite(hi) ? hi : 0;
        basinPlot.series = measured.length > 0 ? [{
            "points": measured,
            "color": myColor.colAccent,
            "width": 4
        }, {
            "points": computed,
            "color": myColor.colF,
            "width": 4
        }] : [];
    }

    function redrawResults() {
        var n = rc_win.gridLength;
        var series = [];
        gridDrawnFunctions.clear();
        for (var k = 0; k < structure.getNbOfLayers(); ++k) {
            if (structure.getStIncNb(k) <= 0)
                continue;

            var pts = [];
            for (var i = 0; i < n; ++i) {
                var e = projet.getGridYoung(i, k);
                if (e !== -1)
                    pts.push([i, e]);

            }
            series.push({
                "points": pts,
                "color": rc_win.getColor(k),
                "width": 2
            });
            gridDrawnFunctions.append({
                "i": k,
                "iName": qsTr("Couche ") + (k + 1),
                "iColor": String(rc_win.getColor(k))
            });
        }
        var lo = Infinity;
        var hi = -Infinity;
        for (var s = 0; s < series.length; ++s) {
            for (var p = 0; p < series[s].points.length; ++p) {
                lo = Math.min(lo, series[s].points[p][1]);
                hi = Math.max(hi, series[s].points[p][1]);
            }
        }
        youngPlot.xMax = Math.max(0, n - 1);
        youngPlot.yMin = isFinite(lo) ? lo : 0;
        youngPlot.yMax = isFinite(hi) ? hi : 0;
        youngPlot.series = series;
        var gaps = [];
        for (var g = 0; g < n; ++g) gaps.push([g, projet.getGridDeflexDistance(g)])
        gapPlot.xMax = Math.max(0, n - 1);
        gapPlot.yMin = Math.max(0, projet.getGridMinDeflexionDistance());
        gapPlot.yMax = Math.max(0, projet.getGridMaxDeflexionDistance());
        gapPlot.series = [{
            "points": gaps,
            "color": myColor.colF,
            "width": 2
        }];
    }

    objectName: "rcResultPage"

    Connections {
        function onGridProgress(done, total) {
            gridProgress.value = total > 0 ? done / total : 0;
        }

        target: projet
    }

    ToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: side.left
        height: styleGraphique.intTolBarHtr

        RowLayout {
            anchors.fill: parent
            spacing: styleGraphique.k

            Label {
                Layout.leftMargin: 2 * styleGraphique.k
                text: qsTr("Résultats") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            ComboBox {
                id: viewCombo

                objectName: "viewCombo"
                Layout.preferredWidth: 50 * styleGraphique.k
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    if (index === 1)
                        root.redrawResults();

                }

                model: WordList {
                    words: [qsTr("Bassins de déflexion") + traducteur.emptyString, qsTr("Graphe") + traducteur.emptyString]
                }

            }

            Item {
                Layout.fillWidth: true
            }

            ToolButton {
                objectName: "rateButton"
                text: (rc_win.toRated === 0 ? qsTr("Classer") : qsTr("Déclasser")) + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.toggleRated()
            }

            ToolButton {
                objectName: "historyButton"
                text: qsTr("Historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

    }

    StackLayout {
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: side.left
        anchors.margins: styleGraphique.k
        currentIndex: viewCombo.currentIndex

        // Basin view.
        RowLayout {
            spacing: 2 * styleGraphique.k

            Flickable {
                id: tableFlick

                objectName: "resultTable"
                Layout.fillHeight: true
                Layout.preferredWidth: tableColumn.width + 2 * styleGraphique.k
                contentHeight: tableColumn.height
                clip: true

                Column {
                    id: tableColumn

                    spacing: styleGraphique.k

                    Row {
                        spacing: styleGraphique.k

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Combinaison") + traducteur.emptyString
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        // Steps through the combinations in the order of the view, and shows and takes the
                        // combination's number, which names the same combination in either view.
                        SpinBox {
                            id: combinationSpin

                            property bool refused: false

                            // The number of the combination at position v; the revision makes a binding follow the
                            // grid's changes, which the spin box's own text does not.
                            function numberText(v, revision) {
                                return textFromValue(v);
                            }

                            objectName: "combinationSpin"
                            from: 0
                            to: Math.max(0, rc_win.gridLength - 1)
                            value: rc_win.gridPosition
                            editable: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            textFromValue: function(v) {
                                var number = projet.getGridNumber(v);
                                return number < 0 ? "" : String(number);
                            }
                            valueFromText: function(text) {
                                var t = String(text).trim();
                                var i = /^[0-9]+$/.test(t) ? projet.getGridIndexOfNumber(Number(t)) : -1;
                                refused = i < 0;
                                if (refused) {
                                    contentItem.text = Qt.binding(function() {
                                        return combinationSpin.numberText(combinationSpin.value, rc_win.gridRevision);
                                    });
                                    return value;
                                }
                                return i;
                            }
                            onValueModified: {
                                refused = false;
                                root.showCombination(value);
                            }
                            ToolTip.visible: refused
                            ToolTip.text: qsTr("Aucune combinaison ne porte ce numéro.") + traducteur.emptyString
                            ToolTip.timeout: 6000

                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                border.color: "red"
                                border.width: 2
                                visible: combinationSpin.refused
                            }

                            contentItem: TextInput {
                                text: combinationSpin.numberText(combinationSpin.value, rc_win.gridRevision)
                                font: combinationSpin.font
                                color: combinationSpin.Material.foreground
                                selectionColor: combinationSpin.Material.textSelectionColor
                                selectedTextColor: combinationSpin.Material.foreground
                                horizontalAlignment: Qt.AlignHCenter
                                verticalAlignment: Qt.AlignVCenter
                                readOnly: !combinationSpin.editable
                                validator: combinationSpin.validator
                                inputMethodHints: Qt.ImhDigitsOnly
                                selectByMouse: true

                                Rectangle {
                                    y: parent.height - height
                                    width: parent.width
                                    height: parent.activeFocus ? 2 : 1
                                    color: parent.activeFocus ? combinationSpin.Material.accentColor : combinationSpin.Material.hintTextColor
                                }

                            }

                            validator: RegExpValidator {
                                regExp: /[0-9\s]*/
                            }

                        }

                    }

                    Label {
                        objectName: "rankLabel"
                        visible: rc_win.toRated === 1 && rc_win.gridLength > 0
                        text: qsTr("Rang %1 sur %2").arg(rc_win.gridPosition + 1).arg(rc_win.gridLength) + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: gapCombo

                        objectName: "gapCombo"
                        width: 1.7 * styleGraphique.intTableCelLrg
                        font.pixelSize: styleGraphique.intBodyTxtSize

                        model: WordList {
                            words: [qsTr("Ecart (somme simple)") + traducteur.emptyString, qsTr("Ecart moyen") + traducteur.emptyString, qsTr("Ecart (somme des carrés)") + traducteur.emptyString, qsTr("Ecart moyen quadratique") + traducteur.emptyString]
                        }

                    }

                    // No gap without a combination shown: a grid refused leaves none. Written with the digits that
                    // tell it from the combinations ranked beside it.
                    Label {
                        objectName: "gapValue"
                        text: rc_win.gridLength === 0 ? "" : root.gapText(rc_win.gridPosition, gapCombo.currentIndex, rc_win.gridRevision) + (gapCombo.currentIndex === 2 ? " µm²" : " µm") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                    }

                    ProgressBar {
                        id: gridProgress

                        objectName: "gridProgress"
                        visible: value > 0 && value < 1
                        width: 1.7 * styleGraphique.intTableCelLrg
                    }

                    Label {
                        objectName: "settingsNote"
                        visible: text !== ""
                        width: 1.7 * styleGraphique.intTableCelLrg
                        wrapMode: Text.WordWrap
                        text: root.settingsNote
                        color: myColor.colAttB
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        objectName: "gridMessage"
                        visible: text !== ""
                        width: 1.7 * styleGraphique.intTableCelLrg
                        wrapMode: Text.WordWrap
                        text: rc_win.gridMessage
                        color: myColor.colAttB
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Row {
                        spacing: styleGraphique.k

                        Label {
                            id: youngHeader

                            objectName: "youngHeader"
                            width: root.youngWidth
                            text: qsTr("Module") + " (MPa)" + traducteur.emptyString
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        Label {
                            id: maxYoungHeader

                            objectName: "maxYoungHeader"
                            visible: root.optimisationPanel && maxLimitBox.checked
                            width: root.maxYoungWidth
                            text: qsTr("Module max.") + " (MPa)" + traducteur.emptyString
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                    ButtonGroup {
                        id: layerGroup
                    }

                    Repeater {
                        model: gridYoungModel

                        Row {
                            id: youngRow

                            readonly property int layerIndex: model.iLayer

                            spacing: styleGraphique.k

                            Label {
                                objectName: "gridYoung" + youngRow.layerIndex
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.youngWidth
                                text: model.young
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            RC_spin {
                                // A maximum is typed from the layer's modulus in the combination shown, not from its
                                // E0: a refusal names that modulus, as the note on the maxima out of use does.
                                function outOfRange(text, held, lower, upper) {
                                    if (held < lower)
                                        return qsTr("%1 MPa est inférieur à %2 MPa, le module de la couche dans la combinaison affichée, à partir duquel se saisit un module maximal : la valeur %3 est conservée.").arg(typedSpoken(text)).arg(spoken(lower)).arg(spoken(value)) + traducteur.emptyString;

                                    return qsTr("%1 MPa est supérieur à %2 MPa, le plus grand module maximal qui se saisit : la valeur %3 est conservée.").arg(typedSpoken(text)).arg(spoken(upper)).arg(spoken(value)) + traducteur.emptyString;
                                }

                                objectName: "maxYoung" + youngRow.layerIndex
                                visible: root.optimisationPanel && maxLimitBox.checked
                                width: root.maxYoungWidth
                                // Rows as tight as the text and its underline allow, so that five layers with their
                                // maxima fit beside the basin in the smallest window.
                                height: implicitContentHeight + topPadding + bottomPadding
                                topPadding: 4
                                bottomPadding: 12
                                // The maximum the optimisers use is the one shown, also where it lies below the
                                // modulus shown or above what may be typed; a maximum typed goes from the modulus up.
                                from: Math.min(Math.max(0, model.young), model.maxYoung)
                                to: Math.max(999999, model.maxYoung)
                                typedFrom: Math.max(0, model.young)
                                typedTo: 999999
                                stepSize: 500
                                value: model.maxYoung
                                // A maximum out of use is shown in the colour of a warning, said under the table.
                                Material.foreground: model.maxInUse ? myColor.colForeground : myColor.colAttB
                                onEdited: {
                                    root.structure.setStMaxYoung(youngRow.layerIndex, shown);
                                    gridYoungModel.setProperty(index, "maxYoung", shown);
                                    gridYoungModel.setProperty(index, "maxInUse", root.structure.isMaxYoungInUseAt(youngRow.layerIndex, model.young));
                                    ++root.maximaRevision;
                                    root.optimisationInputChanged();
                                }
                            }

                            // The rigid bedrock keeps its modulus: no optimiser moves it, so it offers no choice.
                            Label {
                                objectName: "layerFixed" + youngRow.layerIndex
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.optimisationPanel && model.fixed
                                text: qsTr("fixe") + traducteur.emptyString
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            RadioButton {
                                objectName: "layerRadio" + youngRow.layerIndex
                                visible: root.optimisationPanel && !root.multiLayers && !model.fixed
                                ButtonGroup.group: layerGroup
                                height: implicitIndicatorHeight + topPadding + bottomPadding
                                padding: 4
                                verticalPadding: 4
                                checked: model.toOpt === 1
                                onClicked: root.setToOpt(youngRow.layerIndex, true)
                            }

                            CheckBox {
                                objectName: "layerCheck" + youngRow.layerIndex
                                visible: root.optimisationPanel && root.multiLayers && !model.fixed
                                height: implicitIndicatorHeight + topPadding + bottomPadding
                                padding: 4
                                verticalPadding: 4
                                checked: model.toOpt === 1
                                onClicked: root.setToOpt(youngRow.layerIndex, checked)
                            }

                        }

                    }

                    Label {
                        objectName: "maxYoungNote"
                        visible: root.optimisationPanel && maxLimitBox.checked && text !== ""
                        width: 1.7 * styleGraphique.intTableCelLrg
                        wrapMode: Text.WordWrap
                        text: root.maxYoungNote(rc_win.gridRevision, root.maximaRevision)
                        color: myColor.colAttB
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Button {
                        objectName: "deleteButton"
                        visible: rc_win.gridLength > 1
                        text: qsTr("Supprimer") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.supprimer()
                    }

                }

                // A table longer than the page shows its scroll bar at all times, a table that fits shows none: shown
                // or hidden at once, never faded out, so that a length measured before the page was laid out leaves no
                // bar drawn over a table that fits.
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AlwaysOn
                    visible: size < 1
                }

            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Bassin de déflexion") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                RC_plot {
                    id: basinPlot

                    objectName: "basinPlot"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    downward: true
                    xTitle: qsTr("x (m)") + traducteur.emptyString
                    yTitle: qsTr("Déflexion (µm)") + traducteur.emptyString
                }

            }

        }

        // Graph view.
        ColumnLayout {
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1

                RC_plot {
                    id: youngPlot

                    objectName: "youngPlot"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    xStepBase: 1
                    yStepBase: 10
                    xDecimals: 0
                    yDecimals: 0
                    xTitle: qsTr("Structure") + traducteur.emptyString
                    yTitle: qsTr("Module (MPa)") + traducteur.emptyString
                }

                Column {
                    Repeater {
                        model: gridDrawnFunctions

                        Label {
                            // Named in the language shown, whichever it was drawn in.
                            text: qsTr("Couche ") + (model.i + 1) + traducteur.emptyString
                            color: model.iColor
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                }

            }

            RC_plot {
                id: gapPlot

                objectName: "gapPlot"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1
                xStepBase: 1
                yStepBase: 0.1
                xDecimals: 0
                yDecimals: 0
                xTitle: qsTr("Structure") + traducteur.emptyString
                yTitle: qsTr("Ecart (µm)") + traducteur.emptyString
            }

        }

    }

    // The side panel: collapsed to a button, or open with the grid and optimisation controls.
    Rectangle {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: root.panelOpen ? root.panelWidth : 0.75 * 8 * styleGraphique.k
        color: myColor.colPrimary

        Button {
            objectName: "panelToggle"
            visible: !root.panelOpen
            anchors.fill: parent
            flat: true
            onClicked: root.panelOpen = true

            Column {
                anchors.centerIn: parent
                spacing: styleGraphique.k

                Image {
                    width: 4 * styleGraphique.k
                    height: width
                    source: "../images/glow.png"
                }

                // The title turned a quarter, in a box of its turned size.
                Item {
                    width: turned.implicitHeight
                    height: turned.implicitWidth

                    Label {
                        id: turned

                        objectName: "collapsedTitle"
                        anchors.centerIn: parent
                        text: qsTr("Optimisation") + traducteur.emptyString
                        rotation: 90
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

        }

        // Drag the left edge to widen or narrow the panel.
        MouseArea {
            width: styleGraphique.k
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            visible: root.panelOpen
            cursorShape: Qt.SizeHorCursor
            onPositionChanged: {
                var w = root.panelWidth - mouse.x;
                root.panelWidth = Math.max(0.5 * styleGraphique.intObjLrg, Math.min(2 * styleGraphique.intObjLrg, w));
            }
        }

        Flickable {
            id: panelFlick

            objectName: "panelFlick"
            visible: root.panelOpen
            anchors.fill: parent
            anchors.margins: 1.5 * styleGraphique.k
            contentHeight: panelColumn.height
            clip: true

            Column {
                id: panelColumn

                // Clear of the scroll bar, so that a long report reads whole beside it.
                width: parent.width - (panelBar.visible ? panelBar.width : 0)
                spacing: styleGraphique.k

                Row {
                    width: parent.width

                    ComboBox {
                        id: panelContent

                        objectName: "panelContent"
                        width: parent.width - closeButton.width
                        font.pixelSize: styleGraphique.intBodyTxtSize

                        model: WordList {
                            words: [qsTr("Abaque") + traducteur.emptyString, qsTr("Optimisation") + traducteur.emptyString]
                        }

                    }

                    ToolButton {
                        id: closeButton

                        objectName: "panelClose"
                        text: "›"
                        onClicked: root.panelOpen = false
                    }

                }

                Button {
                    objectName: "calculateButton"
                    visible: !root.optimisationPanel
                    width: parent.width
                    text: qsTr("Calculer") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    Material.background: root.calculated ? "#2e7d32" : "#c62828"
                    Material.foreground: "white"
                    onClicked: root.calculer()
                }

                Label {
                    visible: root.optimisationPanel
                    text: qsTr("Type :") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                ComboBox {
                    id: typeCombo

                    objectName: "typeCombo"
                    visible: root.optimisationPanel
                    width: parent.width
                    font.pixelSize: styleGraphique.intBodyTxtSize

                    model: WordList {
                        words: [qsTr("Par couche") + traducteur.emptyString, qsTr("Multi-couches") + traducteur.emptyString]
                    }

                }

                Label {
                    visible: root.optimisationPanel
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: (root.multiLayers ? qsTr("Optimisation de toutes les couches sélectionnées du sol vers le roulement") : qsTr("Optimisation d'une couche sélectionnée")) + traducteur.emptyString
                    font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                }

                CheckBox {
                    id: maxLimitBox

                    objectName: "maxLimitBox"
                    visible: root.optimisationPanel
                    width: parent.width
                    checked: projet.getMaxLimit()
                    text: qsTr("Modules maximaux") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onToggled: {
                        projet.setMaxLimit(checked);
                        root.optimisationInputChanged();
                    }
                }

                CheckBox {
                    id: keepLast

                    objectName: "keepLastBox"
                    visible: root.optimisationPanel
                    width: parent.width
                    checked: true
                    text: qsTr("Conserver dernier calcul") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Button {
                    objectName: "optimiseButton"
                    visible: root.optimisationPanel
                    width: parent.width
                    text: qsTr("Optimiser") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.optimiser()
                }

                Label {
                    objectName: "optimisationMessage"
                    visible: root.optimisationPanel && text !== ""
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: root.messageText(rc_win.gridPosition, rc_win.gridRevision) + traducteur.emptyString
                    font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                }

            }

            // As the table's.
            ScrollBar.vertical: ScrollBar {
                id: panelBar

                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

        }

    }

}
