import ".."
import CurvePlot 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15

// The verification page after a frost calculation: the verdict Ir against Ia, the probes at a frost quantity, a time
// or a frost depth, and the five families of result graphs with zoom and pan. The plot window and graduations are
// kept by CurvePlot; the verdict comes from the frost project.
Item {
    id: root

    readonly property var frostProject: mySession.getFrostProject()
    readonly property var res: frostProject.getFrostResult()
    readonly property var graphTitles: [QT_TR_NOOP("Ia et Is = f(Qpf)"), QT_TR_NOOP("Quantité de gel = f(t)"), QT_TR_NOOP("Profils θ = f(z)"), QT_TR_NOOP("θinterfaces et θsurface = f(t)"), QT_TR_NOOP("Profondeur de gel = f(t)")]
    property int axesShown: 0
    readonly property var axes: [[QT_TR_NOOP("Qpf (√(°C.h))"), QT_TR_NOOP("Ia et Is (°C.j)")], [QT_TR_NOOP("Temps (jours)"), QT_TR_NOOP("Quantité de gel (√(°C.h))")], [QT_TR_NOOP("Température (°C)"), QT_TR_NOOP("Profondeur (m)")], [QT_TR_NOOP("Temps (jours)"), QT_TR_NOOP("Température (°C)")], [QT_TR_NOOP("Temps (jours)"), QT_TR_NOOP("Profondeur (m)")]]
    property var verdict: ({
    })
    property int graph: -1
    property bool listOpen: true
    // The admissible frost quantity could be computed: the page opens on it. Without it the Qpf probe stays empty
    // until the user probes, and no verdict is given.
    readonly property bool qpfComputable: frostProject.getQpf().getQpf() >= 0
    property bool qpfProbed: qpfComputable
    // The probe reads a point of the run. A calculation that gave no series has none to read (the page says why), and
    // a frost quantity past the simulated curves reads none either (the verdict says where they end): the time, the
    // depth and the temperature are then left empty rather than shown as zeros. The page is made anew after each
    // calculation, so the series are looked at once.
    readonly property bool runRead: res.getQpfTab().length > 0
    readonly property bool probeRead: runRead && !verdict.beyond
    // A probe is shown once there is one: the admissible Qpf, or a value the user typed. A platform that needs no
    // verification, or a Qpf that cannot be computed, leaves the probes and their lines empty until the user probes,
    // rather than show the start of the run as if it were a verification.
    readonly property bool probeShown: probeRead && qpfProbed

    function round3(v) {
        return Math.round(v * 1000) / 1000;
    }

    // Reads the pick back from the results into the probes, the Ia label and the verdict.
    function readBack() {
        drawCurveCanvas.qpf = round3(res.getQpfVal());
        drawCurveCanvas.iAtm = round3(res.getIatmVal());
        drawCurveCanvas.tQpf = round3(res.getTimeVal());
        drawCurveCanvas.zGel = round3(res.getPgelVal());
        drawCurveCanvas.tpf = round3(res.getTetaInterSurfVal());
        updateVerdict();
        drawCurveCanvas.requestPaint();
    }

    function updateVerdict() {
        verdict = frostProject.getVerdict(drawCurveCanvas.iAtm);
    }

    function probeQpf(v) {
        qpfProbed = true;
        res.setQpfVal(v);
        readBack();
    }

    function probeTime(v) {
        if (probeShown && v === drawCurveCanvas.tQpf)
            return ;

        qpfProbed = true;
        res.setTimeVal(v);
        readBack();
    }

    function probeDepth(v) {
        if (probeShown && v === drawCurveCanvas.zGel)
            return ;

        qpfProbed = true;
        res.setPgelVal(v);
        readBack();
    }

    function groupOf(i) {
        return parseInt(plot.canvasData.getNomFct(i).split("\t")[0]);
    }

    function chooseGraph(k) {
        if (k < 0 || k > 4) {
            mySession.trace("Pas de graphe sélectionné");
            return ;
        }
        graph = k;
        mg_win.checkedGraphNb = k;
        plot.invZ = false;
        plot.refreshList();
        legendModel.clear();
        var rank = 0;
        var curves = plot.curves;
        for (var row = 0; row < curves.length; ++row) {
            var i = curves[row].index;
            if (groupOf(i) !== k)
                continue;

            plot.setSelected(row, true);
            legendModel.append({
                "row": row,
                "content": plot.canvasData.getNomFct(i).split("\t")[1],
                "colorCurve": "" + plot.curves[row].couleur,
                "groupFonction": k,
                "drawn": true
            });
        }
        plot.pltInit();
        drawCurveCanvas.inverseAxeY = k === 2 || k === 4;
        axesShown = k;
        nameAxes();
    }

    // The axes of the graph shown, named in the language shown.
    function nameAxes() {
        drawCurveCanvas.axeXName = qsTr(axes[axesShown][0]);
        drawCurveCanvas.axeYName = qsTr(axes[axesShown][1]);
        drawCurveCanvas.requestPaint();
    }

    objectName: "mgCalcul"
    Component.onCompleted: {
        var q = frostProject.getQpf().getQpf();
        if (q >= 0) {
            probeQpf(Math.round(q * 100) / 100);
        } else {
            // The pick the results still hold belongs to an earlier probe: the page starts from its own (Qpf 0).
            res.setQpfVal(drawCurveCanvas.qpf);
            readBack();
        }
        chooseGraph(mg_win.checkedGraphNb);
    }

    Connections {
        function onLanguageChanged() {
            root.nameAxes();
            // The verdict's numbers are written in the language's decimal mark.
            root.updateVerdict();
        }

        target: traducteur
    }

    MessageNumber {
        id: said
    }

    CurvePlot {
        id: plot

        objectName: "frostCurvePlot"
        canvasData: root.frostProject.get2DData()
        onViewChanged: drawCurveCanvas.requestPaint()
        onCurvesChanged: drawCurveCanvas.requestPaint()
    }

    ListModel {
        id: legendModel

        objectName: "legendModel"
    }

    ColorDialog {
        id: colourDialog

        property int row: -1
        property int legendRow: -1

        title: qsTr("Couleur de la courbe") + traducteur.emptyString
        onAccepted: {
            plot.setColour(row, color);
            legendModel.setProperty(legendRow, "colorCurve", "" + color);
        }
    }

    // The probes run across the whole page above the graph list, so that they hold on one line; the fields give up
    // width before the row would overflow.
    RowLayout {
        id: probeRow

        objectName: "probeRow"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        Label {
            text: qsTr("Qpf (√(°C.h)) :") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        FrostNumberField {
            id: qpfField

            objectName: "qpfProbe"
            Layout.fillWidth: true
            Layout.minimumWidth: 6 * styleGraphique.k
            Layout.maximumWidth: 15 * styleGraphique.k
            font.pixelSize: styleGraphique.intBodyTxtSize
            shown: root.qpfProbed ? said.cellHeld(drawCurveCanvas.qpf) + traducteur.emptyString : ""
            onEntered: root.probeQpf(value)
        }

        Label {
            text: qsTr("Temps (j) :") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        FrostNumberField {
            id: timeField

            objectName: "timeProbe"
            Layout.fillWidth: true
            Layout.minimumWidth: 6 * styleGraphique.k
            Layout.maximumWidth: 15 * styleGraphique.k
            font.pixelSize: styleGraphique.intBodyTxtSize
            shown: root.probeShown ? said.cellHeld(drawCurveCanvas.tQpf) + traducteur.emptyString : ""
            onEntered: root.probeTime(value)
        }

        Label {
            text: qsTr("Zgel (m) :") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        FrostNumberField {
            id: depthField

            objectName: "depthProbe"
            Layout.fillWidth: true
            Layout.minimumWidth: 6 * styleGraphique.k
            Layout.maximumWidth: 15 * styleGraphique.k
            font.pixelSize: styleGraphique.intBodyTxtSize
            shown: root.probeShown ? said.cellHeld(drawCurveCanvas.zGel) + traducteur.emptyString : ""
            onEntered: root.probeDepth(value)
        }

        Label {
            text: qsTr("Tpf (°C) :") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        TextField {
            id: tpfField

            objectName: "tpfProbe"
            Layout.fillWidth: true
            Layout.minimumWidth: 6 * styleGraphique.k
            Layout.maximumWidth: 15 * styleGraphique.k
            readOnly: true
            text: root.probeShown ? said.cellHeld(drawCurveCanvas.tpf) + traducteur.emptyString : ""
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

    Rectangle {
        id: listPanel

        objectName: "graphList"
        anchors.top: probeRow.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.listOpen ? sideBarProp.widthGraphs : 0.75 * 8 * styleGraphique.k
        color: myColor.colBackground
        clip: true

        SideHandle {
            objectName: "graphListHandle"
            z: 1
            visible: root.listOpen
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            direction: 1
            minimum: sideBarProp.minWidthGraphs
            maximum: sideBarProp.maxWidthGraphs
            current: sideBarProp.widthGraphs
            onResized: sideBarProp.widthGraphs = newWidth
        }

        Button {
            id: listHandle

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: styleGraphique.intObjHtr
            text: root.listOpen ? qsTr("Liste des graphes") + traducteur.emptyString : ""
            font.pixelSize: styleGraphique.intBodyTxtSize
            onClicked: root.listOpen = !root.listOpen
        }

        Flickable {
            visible: root.listOpen
            anchors.top: listHandle.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            contentHeight: listColumn.height
            clip: true

            Column {
                id: listColumn

                width: parent.width

                Label {
                    text: qsTr("Graphes") + traducteur.emptyString
                    font.bold: true
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Repeater {
                    model: 5

                    RadioButton {
                        objectName: "graphChoice" + index
                        width: listColumn.width
                        checked: root.graph === index
                        text: qsTr(root.graphTitles[index]) + traducteur.emptyString
                        font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                        onClicked: root.chooseGraph(index)
                    }

                }

                Label {
                    text: qsTr("Courbes") + traducteur.emptyString
                    font.bold: true
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Repeater {
                    model: legendModel

                    Row {
                        spacing: styleGraphique.k

                        Rectangle {
                            width: 3 * styleGraphique.k
                            height: width
                            color: colorCurve

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    colourDialog.row = row;
                                    colourDialog.legendRow = index;
                                    colourDialog.open();
                                }
                            }

                        }

                        Label {
                            width: listColumn.width - 5 * styleGraphique.k
                            text: content
                            elide: Text.ElideRight
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                        }

                    }

                }

            }

        }

    }

    ColumnLayout {
        anchors.top: probeRow.bottom
        anchors.bottom: parent.bottom
        anchors.left: listPanel.right
        anchors.right: parent.right
        anchors.margins: styleGraphique.k

        // The station, Ir, the comparison, Ia and the verdict, each whole: a narrow page puts them on more lines
        // rather than cut one, and a piece wider than the page wraps.
        Flow {
            id: verdictArea

            objectName: "verdictArea"
            Layout.fillWidth: true
            spacing: 2 * styleGraphique.k

            Label {
                objectName: "stationLine"
                width: Math.min(implicitWidth, verdictArea.width)
                text: root.verdict.station !== undefined ? root.verdict.station : ""
                wrapMode: Text.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "irLabel"
                width: Math.min(implicitWidth, verdictArea.width)
                text: root.verdict.irText !== undefined ? root.verdict.irText : ""
                wrapMode: Text.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "signLabel"
                visible: text !== ""
                text: root.verdict.sign !== undefined ? root.verdict.sign : ""
                font.bold: true
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "iaLabel"
                visible: text !== ""
                width: Math.min(implicitWidth, verdictArea.width)
                text: root.verdict.iaText ? root.verdict.iaText : root.verdict.showIa ? qsTr("Ia : ") + said.cellHeld(drawCurveCanvas.iAtm) + traducteur.emptyString : ""
                wrapMode: Text.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "verdictText"
                width: Math.min(implicitWidth, verdictArea.width)
                text: root.verdict.verdict !== undefined ? root.verdict.verdict.trim() : ""
                wrapMode: Text.Wrap
                color: root.verdict.verified ? myColor.colTabV : myColor.colTabR
                font.bold: true
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

        // Why the calculation gave nothing, when it did not run to its end.
        Label {
            objectName: "calculationMessage"
            visible: text !== ""
            Layout.fillWidth: true
            text: mg_win.calculationMessage
            color: myColor.colTabR
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        FrostGraphCanvas {
            id: drawCurveCanvas

            objectName: "drawCurveCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            plot: plot
            graph: root.graph
            probed: root.qpfProbed
            probeRead: root.probeRead
            active: mg_win.currentPage === 3
        }

    }

}
