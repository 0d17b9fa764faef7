import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import TypedNumber 1.0

// The optimisation page: the layer to optimise, the target plane, the thickness bounds and the target damage; the
// optimisation runs on the worker thread and the page shows the optimised thickness and the damages it gives.
Item {
    id: root

    readonly property var project: mdr_win.project
    property var layers: []
    // The planes the calculation computes, and those an optimisation may aim at; each carries its index in the
    // calculation's own list of planes, which is what the project is given.
    property var planes: []
    property var targets: []
    property bool used: false
    property string results: ""
    // The layer the running or last optimisation changes, by name.
    property string optimisedLayer: ""
    // The result shown went because the data it was computed from changed.
    property bool dropped: false
    // The structure the lists were last read from.
    property var listedStructure: null
    // An optimisation is running or just ran: it may have cut the granular layer it thickens into new layers.
    property bool rewritten: false
    // The console holds the run whose result is shown: only such a run goes into the history, never a refusal.
    property bool consoleOfAResult: false

    // The lists follow the structure. A layer or a target is known by what it is, not by its place: a layer added or
    // removed above it moves it in the lists. A choice the structure no longer offers is not replaced by another
    // entry: the list stays without a choice, and the page says so, until the user makes one.
    function refresh() {
        var s = project.getStructure(0);
        // A structure made anew (the design switch, the static check, a project read) or rewritten by an
        // optimisation has other layer objects: there a choice is found again by its name.
        var renewed = s !== listedStructure || rewritten;
        var layer = layerCombo.currentIndex >= 0 && layerCombo.currentIndex < layers.length ? layers[layerCombo.currentIndex] : null;
        var target = planCombo.currentIndex >= 0 && planCombo.currentIndex < targets.length ? targets[planCombo.currentIndex] : null;
        layers = withLayers(structModelM.optimisableLayers(), "index");
        planes = structModelM.calculatedPlanes();
        targets = withLayers(structModelM.targetPlanes(), "layer");
        listedStructure = s;
        var layerAt = keptIndex(layers, layer, renewed, layerCombo);
        var targetAt = keptIndex(targets, target, renewed, planCombo);
        layerCombo.currentIndex = layerAt;
        planCombo.currentIndex = targetAt;
        planCombo.chosen = targetAt;
        var said = [];
        if (layer && layerAt < 0)
            said.push(qsTr("La couche à optimiser choisie n'est plus proposée : choisissez-en une."));

        if (target && targetAt < 0)
            said.push(qsTr("Le plan visé choisi n'est plus calculé : choisissez-en un."));

        if (said.length > 0)
            message.text = said.join("\n");

    }

    // Where a choice made before is in a list read again: the entry of the same layer (and the same side of it), else,
    // in a structure made anew, the entry of the same material and side, the same one counted from the platform up;
    // -1 when it went. A structure made anew may have another layer count (the design switch gives the default
    // structure), so the layer's number, which the entry's name begins with, is no part of what is matched. With no
    // choice before, the first entry, unless the choice went and the user has not chosen since.
    function keptIndex(list, chosen, renewed, combo) {
        if (!chosen) {
            combo.lost = combo.lost && list.length > 0;
            return combo.lost || list.length === 0 ? -1 : 0;
        }
        for (var i = 0; i < list.length; ++i) {
            if (chosen.object && list[i].object === chosen.object && list[i].plan === chosen.plan)
                return i;

        }
        for (var k = 0; renewed && k < list.length; ++k) {
            if (list[k].material === chosen.material && list[k].plan === chosen.plan && list[k].rank === chosen.rank)
                return k;

        }
        combo.lost = true;
        return -1;
    }

    // Each entry with the layer it stands for, whose index in structure 0 is its `key`, that layer's material, and
    // its rank among the entries of the same material and side counted from the bottom of the list.
    function withLayers(list, key) {
        var s = project.getStructure(0);
        for (var i = 0; i < list.length; ++i) {
            var layer = s ? s.getLayer(list[i][key]) : null;
            list[i].object = layer;
            list[i].material = layer ? layer.getMateriau() : list[i].name;
        }
        for (var j = list.length - 1; j >= 0; --j) {
            var rank = 0;
            for (var b = j + 1; b < list.length; ++b) {
                if (list[b].material === list[j].material && list[b].plan === list[j].plan)
                    ++rank;

            }
            list[j].rank = rank;
        }
        return list;
    }

    // Read in the language shown: the target list is bound to it.
    function planeText(p) {
        return p.name + " " + (p.plan === 1 ? qsTr("inférieur") : qsTr("supérieur")) + traducteur.emptyString;
    }

    // The number a field holds, read whole as every number cell reads it, or NaN.
    function number(field) {
        var r = typedReader.judge(field.text);
        return r.ok ? r.value : NaN;
    }

    function start() {
        var low = number(minField), high = number(maxField), target = number(targetField);
        if (layerCombo.currentIndex < 0 || planCombo.currentIndex < 0) {
            message.text = layerCombo.currentIndex < 0 ? qsTr("Choisissez la couche à optimiser.") : qsTr("Choisissez le plan visé.");
            return ;
        }
        if (!(low > 0) || !(high > low) || !(target > 0)) {
            message.text = qsTr("Vérifier la couche, le plan, les bornes (0 < min < max, en cm) et le dommage visé.");
            return ;
        }
        message.text = "";
        dropped = false;
        optimisedLayer = layers[layerCombo.currentIndex].name;
        project.setCoucheOpt(layers[layerCombo.currentIndex].index);
        project.setPlanCritere(targets[planCombo.currentIndex].index);
        project.setMinEpaisseur(low / 100);
        project.setMaxEpaisseur(high / 100);
        project.setValeurCible(Math.round(target * 1000) / 1000);
        used = true;
        rewritten = mdr_win.calcWin.startOptimisation();
        // A run started writes a console of its own over the last one.
        if (rewritten)
            consoleOfAResult = false;

    }

    // The damages the optimisation computed at the thickness it found, plane by plane.
    function showResults(epaisseur) {
        var damages = project.getOptimisationDamages();
        var text = qsTr("Epaisseur optimisée :") + "<br>" + optimisedLayer + " : " + epaisseur + " cm" + "<br>" + qsTr("Dommage maximal avec balayage :") + "<br>";
        var over = false;
        for (var i = 0; i < planes.length && i < damages.length; ++i) {
            var d = damages[i];
            var line = planeText(planes[i]) + " : " + aeroScreens.withLanguageMark(aeroScreens.damageText(d));
            if (d > 1.001) {
                over = true;
                line = "<font color=\"" + mdr_win.alarmColour + "\">" + line + "</font>";
            }
            text += line + "<br>";
        }
        text += "<br>" + qsTr("Résultats du dernier calcul :") + "<br>" + mdr_win.outputText;
        results = text;
        consoleOfAResult = true;
        dropped = false;
        mdr_win.calcWin.holdOptimisation();
        if (over)
            mdr_win.showMessage(2);

    }

    objectName: "maOptimisation"
    Component.onCompleted: refresh()
    onVisibleChanged: {
        if (visible)
            refresh();

    }

    MessageNumber {
        id: said
    }

    TypedNumber {
        id: typedReader
    }

    Connections {
        function onFinDeMaJ(epaisseur) {
            root.showResults(epaisseur);
        }

        function onFinDOperation() {
            root.rewritten = false;
        }

        // The structure stays as it was: the page says why nothing ran.
        function onOptimisationRefusee(reason) {
            message.text = reason;
            root.consoleOfAResult = false;
        }

        target: root.project
    }

    Connections {
        function onStructureChanged() {
            root.refresh();
        }

        // The result and its console go with the inputs they were computed from.
        function onOptimisationDropped(outdated) {
            root.results = "";
            mdr_win.outputText = "";
            root.consoleOfAResult = false;
            root.dropped = outdated;
        }

        target: mdr_win.calcWin
        ignoreUnknownSignals: true
    }

    // A structure edit: the layers and targets offered are those of the structure shown.
    Connections {
        function onLayersChanged() {
            root.refresh();
        }

        target: structModelM
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 3 * styleGraphique.k
        spacing: 4 * styleGraphique.k

        GridLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Math.min(95 * styleGraphique.k, 0.5 * root.width)
            Layout.maximumWidth: Math.min(95 * styleGraphique.k, 0.5 * root.width)
            columns: 2
            rowSpacing: styleGraphique.k

            Label {
                text: qsTr("Couche à optimiser") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: layerCombo

                // The layer chosen went with an edit of the structure, and the user has not chosen another.
                property bool lost: false

                objectName: "optLayer"
                Layout.fillWidth: true
                model: root.layers.map(function(l) {
                    return l.name;
                })
                font.pixelSize: styleGraphique.textSize
                onActivated: {
                    lost = false;
                    message.text = "";
                }
            }

            Label {
                text: qsTr("Plan visé") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: planCombo

                // The target chosen: a list read again in another language starts from its first entry.
                property int chosen: 0
                // The target chosen went with an edit of the structure, and the user has not chosen another.
                property bool lost: false

                objectName: "optPlan"
                Layout.fillWidth: true
                model: root.targets.map(function(t) {
                    return root.planeText(t);
                })
                font.pixelSize: styleGraphique.textSize
                onActivated: {
                    chosen = index;
                    lost = false;
                    message.text = "";
                }
                onModelChanged: Qt.callLater(function() {
                    planCombo.currentIndex = Math.min(planCombo.chosen, planCombo.count - 1);
                })
            }

            Label {
                text: qsTr("Epaisseur minimale (cm)") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: minField

                objectName: "optMin"
                Layout.fillWidth: true
                text: "10"
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Epaisseur maximale (cm)") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: maxField

                objectName: "optMax"
                Layout.fillWidth: true
                text: "40"
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Dommage visé") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: targetField

                objectName: "optTarget"
                Layout.fillWidth: true
                // A damage of 1, in the decimal mark of the language the page opened in.
                text: said.cellFixed(1, 3)
                font.pixelSize: styleGraphique.textSize
            }

            Button {
                objectName: "optStart"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                enabled: mdr_win.calcWin && mdr_win.calcWin.nbAvions > 0
                text: qsTr("Lancer l'optimisation") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                palette.button: root.used ? "green" : undefined
                onClicked: root.start()
            }

            Label {
                id: message

                objectName: "optMessage"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: mdr_win.alarmColour
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "optDropped"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: root.dropped
                wrapMode: Text.WordWrap
                text: qsTr("Les données ont changé depuis la dernière optimisation : relancez-la pour en avoir le résultat.") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                font.italic: true
            }

            Button {
                objectName: "optHistory"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                enabled: root.consoleOfAResult && mdr_win.outputText !== ""
                text: qsTr("Inclure dans l'historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: mdr_win.afterHistory(root.project.saveOptimisationInFile(mdr_win.outputText, ""), qsTr("L'optimisation n'a pas pu être ajoutée à l'historique."))
            }

        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Label {
                objectName: "optResults"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: root.results
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

}
