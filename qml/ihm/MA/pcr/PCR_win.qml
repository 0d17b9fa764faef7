import "../"
import "../mech"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The ACR/PCR calculation window: structure, traffic, PCR and admissibility pages; the PCR runs on the worker
// thread, the admissibility (traffic plus admissible traffic) step by step on the GUI thread.
Item {
    id: ma_win

    readonly property var project: mySession.getProjetAero()
    property bool optFinie: false
    property real calculationStart: 0
    property real calculationEnd: 0
    property int calculationTime: 0
    property int currentPage: 0
    property int nbAvions: project.getNbAvions()
    property bool admEnabled: false
    property string pcrTime: ""
    // The remaining lives computed, in years (undefined: none), and as the pages show them in the language shown.
    property var ddvYears: undefined
    readonly property string ddv: ddvYears === undefined ? "" : aeroScreens.withLanguageMark(aeroScreens.lifeText(ddvYears)) + traducteur.emptyString
    property string ddvTime: ""
    property var ddvAdmYears: undefined
    readonly property string ddvAdm: ddvAdmYears === undefined ? "" : aeroScreens.withLanguageMark(aeroScreens.lifeText(ddvAdmYears)) + traducteur.emptyString
    property string ddvAdmTime: ""
    // Why the last results were dropped, said on the PCR page until the next PCR, and on the admissibility page until
    // the next admissibility.
    property bool pcrDropped: false
    property bool admDropped: false
    // The rating shown is the one its project file holds: the file keeps no remaining life with it.
    property bool pcrRead: false
    readonly property int swipeTime: 250
    readonly property var pageNames: [qsTr("Structure") + traducteur.emptyString, qsTr("Trafic") + traducteur.emptyString, qsTr("PCR") + traducteur.emptyString, qsTr("Admissibilité") + traducteur.emptyString]

    signal structureChanged()

    // Whether a page at x in the sliding view is in sight: a page at rest beside the one shown is not drawn at all,
    // since the software renderer let some of its text through the view's clip.
    function inSight(x) {
        return Math.abs(x - pages.contentItem.contentX) < pages.width;
    }

    function countAircraft() {
        nbAvions = project.getNbAvions();
    }

    // After a project was read: every page reads it again. The rating read with it belongs to its inputs; nothing of
    // an earlier calculation is shown beside them. A rating read opens the admissibility as one computed does.
    function reread() {
        countAircraft();
        pcrTime = "";
        ddvYears = undefined;
        ddvTime = "";
        ddvAdmYears = undefined;
        ddvAdmTime = "";
        pcrRead = aeroScreens.isRating(project.getValuePCR());
        admEnabled = pcrRead;
        pcrDropped = false;
        admDropped = false;
        admInputs.release();
        if (project.getValuePCR() > 0)
            pcrInputs.hold();
        else
            pcrInputs.release();
        structureChanged();
    }

    // An input may have changed (a traffic, structure or settings edit): the check waits until the edit has been
    // applied whole, then drops each result whose inputs are no longer those it was computed from.
    function inputsEdited() {
        Qt.callLater(checkInputs);
    }

    function checkInputs() {
        // A life not computed is none in the note either: not a number, never a life of 0.
        if (admInputs.outdated()) {
            ddvAdmYears = undefined;
            ddvAdmTime = "";
            project.setDdvrAdm(NaN);
            admDropped = true;
        }
        if (!pcrInputs.outdated())
            return ;

        mdr_win.pcrValue = 0;
        // The rating goes with its remaining lives and its note.
        project.setValuePCR(0);
        pcrTime = "";
        ddvYears = undefined;
        ddvTime = "";
        admEnabled = false;
        pcrDropped = true;
        pcrRead = false;
    }

    function showPage(index) {
        checkInputs();
        mdr_win.initDrawerList(0);
        if ((index === 0 || index === 1) && currentPage === 3)
            admEnabled = false;

        currentPage = index;
    }

    function send(relay, action, duration, plane) {
        var m = {
            "action": action,
            "duration": duration
        };
        if (plane !== undefined)
            m.plane = plane;

        relay.sendMessage(m);
    }

    function startPcr() {
        if (project.getNbAvions() < 1 || !mdr_win.admissibleReady())
            return false;

        pcrRelay.sendMessage({
            "action": "start"
        });
        return true;
    }

    function onPcrStep(m) {
        switch (m.action) {
        case "startProgress":
            mdr_win.blockAllInputs = true;
            mdr_win.progTerm = false;
            mdr_win.progTxt = qsTr("Initialisation du calcul");
            mdr_win.progShown = true;
            optFinie = false;
            mdr_win.updateStruct();
            send(pcrRelay, "inProgress", 250);
            break;
        case "init":
            project.createCalculsGrille2();
            send(pcrRelay, "domCumCalculatedInit", 250);
            break;
        case "optimise":
            project.lancerCalculPcr(mdr_win.indexCategorieSol);
            break;
        }
    }

    function startAdmissibility() {
        if (project.getNbAvions() + project.getNbAvionsAdm() < 1 || !mdr_win.admissibleReady())
            return false;

        admRelay.sendMessage({
            "action": "start"
        });
        return true;
    }

    function onAdmStep(m) {
        var n = project.getNbAvions();
        switch (m.action) {
        case "startProgress":
            calculationStart = Date.now();
            mdr_win.blockAllInputs = true;
            mdr_win.progTerm = false;
            mdr_win.progBar = 0;
            project.copyTraficAdmToTrafic();
            mdr_win.progTxt = qsTr("Initialisation du calcul");
            mdr_win.progShown = true;
            send(admRelay, "inProgress", 100);
            break;
        case "init":
            project.createCalculsGrille();
            mdr_win.progBar = 0.05;
            mdr_win.progTxt = project.getIsRserCalculated() ? qsTr("Calcul de RseR") : "";
            send(admRelay, "initialized", 100);
            break;
        case "calculateRser":
            project.getCalculGrille().calculateRserElem6();
            mdr_win.progBar = 0.15;
            mdr_win.progTxt = qsTr("Calcul des dommages\nTrafic : 1/") + n;
            send(admRelay, "rser", 100);
            break;
        case "calculatePlane":
            var p = m.plane;
            if (p < n)
                project.getCalculGrille().calculateDomAvionElem(p);

            if (p >= n - 1) {
                mdr_win.progBar = 0.95;
                mdr_win.progTxt = qsTr("Calcul des dommages cumulés");
                send(admRelay, "planesCalculated", 100);
            } else {
                mdr_win.progBar += 0.8 / n;
                mdr_win.progTxt = qsTr("Calcul des dommages\nTrafic : ") + (p + 2) + "/" + n;
                send(admRelay, "planeCalculated", 100, p + 1);
            }
            break;
        case "calculateDomCum":
            var grid = project.getCalculGrille();
            grid.calculateDomCumElem();
            var life = grid.calculateDdVR();
            var rounded = isFinite(life) ? Math.round(life * 10) / 10 : 0;
            ddvAdmYears = rounded;
            project.setDdvrAdm(rounded);
            mdr_win.progBar = 1;
            mdr_win.progTxt = qsTr("Préparation des courbes");
            send(admRelay, "domCumCalculated", 100);
            break;
        case "draw":
            project.initDamageResultElem();
            send(admRelay, "drawn", 100);
            break;
        case "swipe":
            calculationEnd = Date.now();
            mdr_win.blockAllInputs = false;
            ddvAdmTime = Math.round((calculationEnd - calculationStart) / 1000);
            project.removeTraficAdmOfTrafic();
            admInputs.hold();
            admDropped = false;
            currentPage = 3;
            send(admRelay, "swiped", 2 * swipeTime);
            break;
        case "stopProgress":
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            break;
        }
    }

    objectName: "pcrWin"

    // The inputs the PCR and the admissibility shown were computed from.
    ResultInputs {
        id: pcrInputs

        project: ma_win.project
    }

    ResultInputs {
        id: admInputs

        project: ma_win.project
        admissible: true
    }

    StepRelay {
        id: pcrRelay

        onMessage: ma_win.onPcrStep(messageObject)
    }

    StepRelay {
        id: admRelay

        onMessage: ma_win.onAdmStep(messageObject)
    }

    Connections {
        function onUpdateProg(etape, prog, epaisseur) {
            mdr_win.progTxt = etape;
        }

        function onFinDeCalculPcr(result, pcr, pcrTotalTime, ddvr, ddvrTime) {
            mdr_win.progTxt = qsTr("Fin d'opération\n") + result;
            ma_win.structureChanged();
            ma_win.ddvYears = Math.round(ddvr * 10) / 10;
            ma_win.ddvTime = ddvrTime;
            mdr_win.pcrValue = pcr;
            ma_win.pcrTime = pcrTotalTime;
            pcrInputs.hold();
            ma_win.pcrDropped = false;
            ma_win.pcrRead = false;
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            // A calculation that gave no rating ("XXX") leaves no admissibility to show.
            ma_win.admEnabled = aeroScreens.isRating(pcr);
            ma_win.optFinie = false;
        }

        function onFinDOperation() {
            ma_win.optFinie = true;
        }

        target: ma_win.project
    }

    // A structure edit on the structure page.
    Connections {
        function onLayersChanged() {
            ma_win.inputsEdited();
        }

        target: structModelM
    }

    // Beneath the pages: a press on the background after a PCR hides what is left of the progress display.
    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (ma_win.optFinie) {
                mdr_win.progShown = false;
                ma_win.optFinie = false;
            }
        }
    }

    SwipeView {
        id: pages

        objectName: "pages"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        interactive: false
        clip: true
        currentIndex: ma_win.currentPage

        Loader {
            objectName: "structurePage"
            visible: ma_win.inSight(x)
            source: "PCR_struct.qml"
        }

        Loader {
            objectName: "trafficPage"
            visible: ma_win.inSight(x)
            source: "PCR_trafic.qml"
        }

        Loader {
            objectName: "pcrPage"
            visible: ma_win.inSight(x)
            source: "PCR_pcr.qml"
        }

        Loader {
            objectName: "admPage"
            visible: ma_win.inSight(x)
            source: "PCR_admissibilite.qml"
        }

    }

    ToolBar {
        id: bottomBar

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1.3 * styleGraphique.intTolBarHtr

        Row {
            anchors.centerIn: parent
            height: parent.height
            spacing: styleGraphique.k

            Repeater {
                model: 4

                ToolButton {
                    objectName: "stepButton" + index
                    height: parent.height
                    width: Math.min(40 * styleGraphique.k, (bottomBar.width - 6 * styleGraphique.k) / 4)
                    highlighted: ma_win.currentPage === index
                    enabled: index !== 3 || ma_win.admEnabled
                    opacity: index === 3 && !ma_win.admEnabled ? 0.5 : 1
                    text: ma_win.pageNames[index] + "\n " + (index + 1) + " " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: ma_win.showPage(index)
                }

            }

        }

    }

}
