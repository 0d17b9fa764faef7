import "../"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The design calculation window: structure, traffic, optimisation, damage and detailed results pages, and the two
// step relays that pace the damage computation and the thickness optimisation on the GUI thread.
Item {
    id: ma_win

    readonly property var project: mySession.getProjetAero()
    property bool isDomCalculated: false
    property bool optFinie: false
    property real calculationStart: 0
    property real calculationEnd: 0
    property int calculationTime: 0
    property int currentPage: 0
    // The traffic cannot be emptied into a damage relay that never ends: the calculations need one aircraft at least.
    property int nbAvions: project.getNbAvions()
    // The detailed results shown went with a change of the settings or of the structure or the traffic.
    property bool resultsDropped: false
    // The points asked for on the detailed results page, with their values: kept while another page is shown, and
    // let go, the page saying why, once the inputs they were computed from change.
    property var resultPoints: []
    readonly property int swipeTime: 250
    readonly property var pageNames: [qsTr("Structure") + traducteur.emptyString, qsTr("Trafic") + traducteur.emptyString, qsTr("Optimisation") + traducteur.emptyString, qsTr("Dommages") + traducteur.emptyString, qsTr("Résultats détaillés") + traducteur.emptyString]

    signal damageShown()
    signal structureChanged()
    // The optimisation shown no longer holds: its inputs changed (outdated), or another project was read.
    signal optimisationDropped(bool outdated)

    // Whether a page at x in the sliding view is in sight: a page at rest beside the one shown is not drawn at all,
    // since the software renderer let some of its text through the view's clip.
    function inSight(x) {
        return Math.abs(x - pages.contentItem.contentX) < pages.width;
    }

    function countAircraft() {
        nbAvions = project.getNbAvions();
    }

    // After a project was read: every page reads it again, and nothing of an earlier optimisation is shown beside it.
    function reread() {
        countAircraft();
        optimisationInputs.release();
        damageInputs.release();
        resultInputs.release();
        resultPoints = [];
        resultsDropped = false;
        optimisationDropped(false);
        structureChanged();
    }

    // An input may have changed (a traffic, structure or settings edit): the check waits until the edit has been
    // applied whole.
    function inputsEdited() {
        Qt.callLater(checkInputs);
    }

    function checkInputs() {
        if (optimisationInputs.outdated())
            optimisationDropped(true);

        // The damage shown (and the note and export it offers) is computed again for the settings changed over it.
        if (damageInputs.outdated() && currentPage === 3)
            startDamage();

        // The detailed results shown were read from a grid made with the former inputs: they go, the page says
        // why, and it reads a grid made with the inputs as they are. Points asked for before another page was shown
        // go the same way, said when the page is shown again.
        if (resultInputs.outdated()) {
            if (currentPage === 4) {
                project.createCalculsGrille();
                resultInputs.hold();
                resultsDropped = true;
                resultPoints = [];
                resultsLoader.active = false;
                resultsLoader.active = Qt.binding(function() {
                    return ma_win.currentPage === 4;
                });
            } else if (resultPoints.length > 0) {
                resultPoints = [];
                resultsDropped = true;
            }
        }
    }

    // The optimisation page shows a result computed from the project's inputs as they are now.
    function holdOptimisation() {
        optimisationInputs.hold();
    }

    function showPage(index) {
        // The damage is computed whenever its page is chosen.
        if (index === 3)
            damageInputs.release();

        checkInputs();
        if (index === 0 || index === 1) {
            isDomCalculated = false;
            mdr_win.initDrawerList(0);
            currentPage = index;
        } else if (index === 2) {
            mdr_win.initDrawerList(0);
            currentPage = 2;
        } else if (index === 3) {
            mdr_win.initDrawerList(1);
            startDamage();
        } else if (index === 4) {
            if (currentPage === 0 || currentPage === 1 || !project.getCalculGrille())
                project.createCalculsGrille();

            resultInputs.hold();
            mdr_win.initDrawerList(0);
            currentPage = 4;
        }
    }

    function startDamage() {
        nbAvions = project.getNbAvions();
        if (nbAvions < 1 || !mdr_win.admissibleReady())
            return false;

        damageRelay.sendMessage({
            "action": "start"
        });
        return true;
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

    function onDamageStep(m) {
        var n = project.getNbAvions();
        var grid;
        switch (m.action) {
        case "startProgress":
            if (n < 1) {
                send(damageRelay, "stop", 0);
                return ;
            }
            calculationStart = Date.now();
            mdr_win.blockAllInputs = true;
            mdr_win.progTerm = false;
            mdr_win.progBar = 0;
            mdr_win.progTxt = qsTr("Initialisation du calcul");
            mdr_win.progShown = true;
            send(damageRelay, "inProgress", 100);
            break;
        case "init":
            project.createCalculsGrille();
            mdr_win.progBar = 0.05;
            mdr_win.progTxt = project.getIsRserCalculated() && !mdr_win.verifStatique ? qsTr("Calcul de RseR") : "";
            send(damageRelay, "initialized", 100);
            break;
        case "calculateRser":
            project.getCalculGrille().calculateRserElem6();
            mdr_win.progBar = 0.15;
            mdr_win.progTxt = qsTr("Calcul des dommages\nTrafic : 1/") + n;
            send(damageRelay, "rser", 100);
            break;
        case "calculatePlane":
            grid = project.getCalculGrille();
            var p = m.plane;
            if (p < n) {
                if (project.getIsRserCalculated() && !mdr_win.verifStatique)
                    grid.updateDommageAvionRser(p);
                else
                    grid.calculateDomAvionElem(p);
            }
            if (p >= n - 1) {
                mdr_win.progBar = 0.95;
                mdr_win.progTxt = qsTr("Calcul des dommages cumulés");
                send(damageRelay, "planesCalculated", 100);
            } else {
                mdr_win.progBar += 0.8 / n;
                mdr_win.progTxt = qsTr("Calcul des dommages\nTrafic : ") + (p + 2) + "/" + n;
                send(damageRelay, "planeCalculated", 100, p + 1);
            }
            break;
        case "calculateDomCum":
            project.getCalculGrille().calculateDomCumElem();
            mdr_win.progBar = 1;
            mdr_win.progTxt = qsTr("Préparation des courbes");
            send(damageRelay, "domCumCalculated", 100);
            break;
        case "draw":
            project.initDamageResultElem();
            send(damageRelay, "drawn", 100);
            break;
        case "swipe":
            calculationEnd = Date.now();
            mdr_win.blockAllInputs = false;
            calculationTime = Math.round((calculationEnd - calculationStart) / 1000);
            damageInputs.hold();
            isDomCalculated = true;
            currentPage = 3;
            damageShown();
            send(damageRelay, "swiped", 2 * swipeTime);
            break;
        case "stopProgress":
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            break;
        }
    }

    // The optimisation page writes its targets into the project, then starts this relay.
    function startOptimisation() {
        if (project.getNbAvions() < 1 || !mdr_win.admissibleReady())
            return false;

        optimisationRelay.sendMessage({
            "action": "start"
        });
        return true;
    }

    function onOptimisationStep(m) {
        switch (m.action) {
        case "startProgress":
            mdr_win.blockAllInputs = true;
            mdr_win.progShown = true;
            mdr_win.progTerm = true;
            mdr_win.outputText = qsTr("Epaisseur -> Dommage (RSER (t))") + "<br>" + "--------------------<br>";
            mdr_win.progBar = 0.15;
            mdr_win.progTxt = qsTr("Initialisation du calcul");
            optFinie = false;
            send(optimisationRelay, "inProgress", 250);
            break;
        case "init":
            project.createCalculsGrille2();
            send(optimisationRelay, "domCumCalculatedInit", 250);
            break;
        case "optimise":
            project.setOptimisationCalcul();
            project.lancerOptimisation("teste");
            break;
        case "stopProgress":
            break;
        }
    }

    objectName: "maWin"
    focus: true
    Keys.onPressed: {
        if (optFinie) {
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            optFinie = false;
        }
    }

    MessageNumber {
        id: said
    }

    StepRelay {
        id: damageRelay

        objectName: "damageRelay"
        onMessage: ma_win.onDamageStep(messageObject)
    }

    StepRelay {
        id: optimisationRelay

        objectName: "optimisationRelay"
        onMessage: ma_win.onOptimisationStep(messageObject)
    }

    // The inputs the optimisation and the damage shown were computed from.
    ResultInputs {
        id: optimisationInputs

        project: ma_win.project
    }

    ResultInputs {
        id: damageInputs

        project: ma_win.project
    }

    // The inputs of the grid the detailed results page reads.
    ResultInputs {
        id: resultInputs

        project: ma_win.project
    }

    // A structure edit on the structure page.
    Connections {
        function onLayersChanged() {
            ma_win.inputsEdited();
        }

        target: structModelM
    }

    Connections {
        function onUpdateProg(etape, prog, epaisseur) {
            if (etape === "pre") {
                mdr_win.progBar = 0.3;
                mdr_win.progTxt = qsTr("Analyse initiale de couches gnt ");
            } else if (etape === "opti") {
                mdr_win.progBar = prog;
                mdr_win.progTxt = epaisseur === 0 ? qsTr("Optimisation de la structure") : qsTr("Optimisation de la structure\n Epaisseur analysée : ") + said.cellHeld(epaisseur) + " m";
            } else {
                mdr_win.outputText += etape;
            }
        }

        function onLastOptiCalc(ep, dom, optRser) {
            mdr_win.outputText += said.cellFixed(ep, 2) + " -> " + said.cellFixed(dom, 3) + " (" + said.cellFixed(optRser, 2) + ")<br>";
        }

        function onFinDOptimisation(result) {
            mdr_win.progBar = 1;
            mdr_win.progTxt = qsTr("Fin d'opération\n") + result + " m\n" + qsTr("Appuyer sur Entrée pour continuer");
            mdr_win.outputText += result + " m";
            mdr_win.updateStruct();
            mdr_win.typeFond = ma_win.project.getTypeFondGNT();
            ma_win.structureChanged();
        }

        function onFinDOperation() {
            ma_win.optFinie = true;
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            ma_win.optFinie = false;
        }

        target: ma_win.project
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
            source: "MA_struct.qml"
        }

        Loader {
            objectName: "trafficPage"
            visible: ma_win.inSight(x)
            source: "MA_trafic.qml"
        }

        Loader {
            objectName: "optimisationPage"
            visible: ma_win.inSight(x)
            source: "MA_optimisation.qml"
        }

        Loader {
            objectName: "damagePage"
            visible: ma_win.inSight(x)
            source: "MA_dommages.qml"
        }

        Loader {
            id: resultsLoader

            objectName: "resultsPage"
            visible: ma_win.inSight(x)
            active: ma_win.currentPage === 4
            source: "MA_resultats.qml"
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
                model: 5

                ToolButton {
                    objectName: "stepButton" + index
                    height: parent.height
                    width: Math.min(38 * styleGraphique.k, (bottomBar.width - 6 * styleGraphique.k) / 5)
                    highlighted: ma_win.currentPage === index
                    // Without an aircraft there is nothing to compute: the damage and the optimisation wait for one.
                    enabled: index < 3 || ma_win.nbAvions > 0
                    text: ma_win.pageNames[index] + "\n " + (index + 1) + " " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: ma_win.showPage(index)
                }

            }

        }

    }

}
