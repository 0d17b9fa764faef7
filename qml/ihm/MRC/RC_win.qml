import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The back-calculation window: the structure, load, measurement and results pages in a swipe view moved by the bottom
// bar, the list models and functions the pages share, a menu drawer and the calculation settings panel.
Item {
    id: rc_win

    property var projet: mySession.getProjetRC()
    property string titreStructureM: ""
    property int computationMethod: 0
    property bool isRigidBedrock: false
    property int gridPosition: 0
    property int bassin: 0
    property bool mesuresNormalises: false
    property int gridLength: 0
    property int nbBassins: 0
    property int gridDeflexI: 0
    property int gridDeflexSqDistI: 0
    property int gridDeflexMeanI: 0
    property int gridDeflexMeanSqDistI: 0
    property int toRated: 0
    property int nbStructures: 0
    property int currentPage: 0
    property bool settingsShown: false
    // Why the last grid was refused; empty when it ran.
    property string gridMessage: ""
    // Counts the changes of the grid's combinations, so that what shows their numbers shows them again.
    property int gridRevision: 0
    // The unit of the deflections shown: per kN of force while they are normalised.
    readonly property string deflexionUnit: mesuresNormalises ? "µm/kN" : "µm"
    // Work waiting for the busy indicator to be on screen, and the frames drawn with it whole.
    property var busyWork: null
    property int busyFrames: 0
    readonly property bool busy: busyWork !== null

    // Long work runs once the busy indicator has been drawn: the indicator starts now, the work after two frames
    // with the indicator whole (with a threaded renderer a frame may have been prepared before the last change), or
    // after a few seconds where the window draws nothing (hidden), so that the work is never lost.
    function runBusy(work) {
        if (busy)
            return ;

        busyFrames = 0;
        busyWork = work;
        busyFallback.restart();
    }

    function runBusyWork() {
        var work = busyWork;
        if (work === null)
            return ;

        busyFallback.stop();
        // A failing piece of work must not leave the window blocked behind the indicator.
        try {
            work();
        } catch (e) {
            busyWork = null;
            throw e;
        }
        busyWork = null;
    }

    function pageLabel(i) {
        switch (i) {
        case 0:
            return qsTr("Structure");
        case 1:
            return qsTr("Charge");
        case 2:
            return qsTr("Mesures");
        }
        return qsTr("Résultats");
    }

    function showPage(i) {
        if (i === 3) {
            toRated = 0;
            projet.setToRated(0);
            projet.calculateGrid(true);
            gridMessage = projet.getGridMessage();
            initGridModel(true);
        }
        currentPage = i;
        if (i === 3 && resultsLoader.item)
            resultsLoader.item.entered();

        // The measurements shown under the plate's force follow the load page.
        if (i === 2 && measureLoader.item)
            measureLoader.item.entered();

    }

    function initDrawerList(opt) {
        drawerList.clear();
        if (opt === 0)
            drawerList.append({
            "title": QT_TR_NOOP("Paramétrer")
        });

    }

    function updateMStruct() {
        var s = projet.getStructureRC();
        titreStructureM = s.getTitle();
        isRigidBedrock = s.getIsRigidBedrock();
        structModelM.clear();
        var n = s.getNbOfLayers();
        for (var i = 0; i < n; ++i) structModelM.append({
            "layerIndex": i,
            "thickness": s.getStThickness(i),
            "young": s.getStYoung(i),
            "poisson": s.getStPoisson(i),
            "link": s.getStLink(i),
            "dyoung": s.getStDyoung(i),
            "incNb": s.getStIncNb(i),
            "interf": i < n - 1 ? s.getStInterf(i) + 1 : 0,
            "interfTxt": "",
            "isLayerRigidBedrock": isRigidBedrock && i === n - 1
        })
        majInterf();
        updateNbStructures();
    }

    function updateNbStructures() {
        var s = projet.getStructureRC();
        var count = 1;
        for (var i = 0; i < s.getNbOfLayers(); ++i) count *= Math.max(0, s.getStIncNb(i)) + 1
        nbStructures = count;
    }

    function updateFwdMeasuresModel() {
        var data = projet.getFwdDataRC();
        fwdMeasuresModel.clear();
        for (var i = 0; i < data.getNbOfMeasures(); ++i) {
            var d = projet.getMeasuredDeflexion(i, mesuresNormalises);
            fwdMeasuresModel.append({
                "measureIndex": i,
                "posX": data.getX(i),
                "posY": data.getY(i),
                "deflexion": d,
                "deflexionMoyenne": d
            });
        }
    }

    function updateFwdItineraireModel() {
        var data = projet.getFwdDataRC();
        fwdMeasuresModel.clear();
        var b = bassin - 1;
        var force = data.getForceBassin(b);
        for (var i = 0; i < data.getNbOfMeasures(); ++i) {
            var d = data.getDeflexion(i, b);
            fwdMeasuresModel.append({
                "measureIndex": i,
                "posX": data.getX(i),
                "posY": data.getY(i),
                "deflexion": mesuresNormalises && force > 0 ? d / force : d,
                "deflexionMoyenne": projet.getMeasuredDeflexion(i, mesuresNormalises)
            });
        }
    }

    function initGridModel(onlyInitiate) {
        gridLength = onlyInitiate ? Math.min(1, projet.getGridLength()) : projet.getGridLength();
        gridPosition = 0;
        updateGridModel();
    }

    function updateGridModel() {
        ++gridRevision;
        var s = projet.getStructureRC();
        var data = projet.getFwdDataRC();
        var n = Math.max(1, data.getNbOfMeasures());
        var valid = gridPosition >= 0 && gridPosition < gridLength;
        gridDeflexI = valid ? Math.round(projet.getGridDeflexDistance(gridPosition)) : 0;
        gridDeflexMeanI = valid ? Math.round(projet.getGridDeflexDistance(gridPosition) / n) : 0;
        gridDeflexSqDistI = valid ? Math.round(projet.getGridDeflexSqDistance(gridPosition)) : 0;
        gridDeflexMeanSqDistI = valid ? Math.round(Math.sqrt(projet.getGridDeflexSqDistance(gridPosition) / n)) : 0;
        gridYoungModel.clear();
        if (valid) {
            // A maximum below the layer's modulus in the combination shown is out of use, as the optimisers that
            // start from that combination judge it.
            for (var k = 0; k < s.getNbOfLayers(); ++k) gridYoungModel.append({
                "iLayer": k,
                "young": projet.getGridYoung(gridPosition, k),
                "toOpt": s.getStToOpt(k),
                "maxYoung": s.getStMaxYoung(k),
                "maxInUse": s.isMaxYoungInUseAt(k, projet.getGridYoung(gridPosition, k)),
                "fixed": s.isRigidBedrockLayer(k)
            })
        }
        gridDeflexionBasinModel.clear();
        for (var i = 0; valid && i < data.getNbOfMeasures(); ++i) gridDeflexionBasinModel.append({
            "measureIndex": i,
            "posX": data.getX(i),
            "posY": 0,
            "deflexion": projet.getGridDeflexBasin(gridPosition, i),
            "measured": projet.getMeasuredDeflexion(i, false)
        })
    }

    function interfText(code) {
        switch (code) {
        case 0:
            return qsTr("base");
        case 1:
            return qsTr("glissant");
        case 2:
            return qsTr("collé");
        case 3:
            return qsTr("1/2 collé");
        }
        return qsTr("erreur");
    }

    function majInterf() {
        for (var i = 0; i < structModelM.count; ++i) structModelM.setProperty(i, "interfTxt", interfText(structModelM.get(i).interf))
    }

    function importCalculationConfig() {
        computationMethod = projet.getIdentificationType();
        settings.method = computationMethod;
        settings.partial = projet.getNbSavedResults() > 0;
        if (settings.partial)
            settings.savedCount = projet.getNbSavedResults();

    }

    function exportCalculationConfig() {
        projet.setIdentificationType(settings.method);
        projet.setNbSavedResults(settings.partial ? Math.max(1, settings.savedCount) : 0);
        computationMethod = settings.method;
    }

    function getColor(i) {
        var c = [[255, 128, 0], [255, 0, 128], [128, 255, 0], [0, 255, 128], [128, 0, 255], [0, 128, 255], [255, 128, 128], [128, 255, 128], [128, 128, 255], [255, 0, 0], [0, 255, 0], [0, 0, 255]];
        var rgb = i >= 0 && i < c.length ? c[i] : [0, 0, 0];
        return Qt.rgba(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1);
    }

    function openSettings() {
        drawer.close();
        importCalculationConfig();
        settingsShown = true;
    }

    // An imported measurement and computed results go with the module: ask before leaving them.
    function goHome() {
        if (projet.holdsWork()) {
            // The question names what there is to lose, in the language shown.
            leaveQuestion.message = Qt.binding(function() {
                return projet.leaveQuestion() + traducteur.emptyString;
            });
            leaveQuestion.open();
        } else {
            leave();
        }
    }

    // Quitting would lose the imported measurement and the results, as leaving would; no file holds them.
    function unsavedChanges() {
        return projet.holdsWork();
    }

    function leave() {
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        principalLoader.source = Qt.resolvedUrl("../Home.qml");
    }

    objectName: "rcWin"
    focus: true
    Component.onCompleted: {
        importCalculationConfig();
        updateMStruct();
        updateFwdMeasuresModel();
        initDrawerList(0);
        forceActiveFocus();
    }

    Connections {
        // The indicator fades in: the work starts once a frame has been drawn with it whole, outside the renderer's
        // call.
        function onFrameSwapped() {
            if (!rc_win.busy || busyIndicator.contentItem.opacity < 1)
                return ;

            if (++rc_win.busyFrames === 2)
                Qt.callLater(rc_win.runBusyWork);

        }

        target: rc_win.Window.window
    }

    Timer {
        id: busyFallback

        interval: 3000
        onTriggered: rc_win.runBusyWork()
    }

    ListModel {
        id: drawerList

        objectName: "drawerList"
    }

    ListModel {
        id: structModelM

        objectName: "structModelM"
    }

    ListModel {
        id: fwdMeasuresModel

        objectName: "fwdMeasuresModel"
    }

    ListModel {
        id: fwdMultiForcesModel

        objectName: "fwdMultiForcesModel"
    }

    ListModel {
        id: fwdMultiDropsModel

        objectName: "fwdMultiDropsModel"
    }

    ListModel {
        id: linkModel

        ListElement {
            name: "Aucune"
        }

        ListElement {
            name: "E(i)/E(i+1)=cst"
        }

    }

    ListModel {
        id: gridYoungModel

        objectName: "gridYoungModel"
    }

    ListModel {
        id: gridDeflexionBasinModel

        objectName: "gridDeflexionBasinModel"
    }

    ListModel {
        id: gridDrawnFunctions

        objectName: "gridDrawnFunctions"
    }

    ToolBar {
        id: topBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr

        ToolButton {
            id: menuButton

            objectName: "menuButton"
            anchors.left: parent.left
            height: parent.height
            width: styleGraphique.intTopTbBtnLrg
            visible: !rc_win.settingsShown
            enabled: visible
            icon.source: "../images/wmenu.png"
            onClicked: drawer.open()
        }

        ToolButton {
            objectName: "homeButton"
            anchors.left: menuButton.right
            height: parent.height
            visible: !rc_win.settingsShown
            enabled: visible
            text: qsTr("Accueil") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: rc_win.goHome()
        }

        Label {
            anchors.centerIn: parent
            text: qsTr("Rétro calculs") + traducteur.emptyString
            color: myColor.colTitre1F
            font.pixelSize: styleGraphique.intTitleTxtSize
        }

    }

    SwipeView {
        id: pages

        objectName: "pages"
        visible: !rc_win.settingsShown
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        interactive: false
        clip: true
        currentIndex: rc_win.currentPage

        Loader {
            objectName: "structurePage"
            source: "RC_struct.qml"
        }

        Loader {
            objectName: "loadPage"
            source: "RC_charge.qml"
        }

        Loader {
            id: measureLoader

            objectName: "measurePage"
            source: "RC_mesure.qml"
        }

        Loader {
            id: resultsLoader

            objectName: "resultsPage"
            source: "RC_result.qml"
        }

    }

    RC_settings {
        id: settings

        objectName: "settingsPanel"
        visible: rc_win.settingsShown
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        onCancelled: rc_win.settingsShown = false
        onValidated: {
            var saved = projet.getNbSavedResults();
            rc_win.exportCalculationConfig();
            rc_win.settingsShown = false;
            // The combinations shown were kept under the earlier number: they go, and the results page says why.
            if (projet.getNbSavedResults() !== saved && rc_win.currentPage === 3 && rc_win.gridLength > 1) {
                rc_win.showPage(3);
                resultsLoader.item.savedResultsChanged();
            }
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
                    width: Math.min(35 * styleGraphique.k, (bottomBar.width - 5 * styleGraphique.k) / 4)
                    enabled: !rc_win.settingsShown
                    highlighted: rc_win.currentPage === index
                    text: rc_win.pageLabel(index) + "\n " + (index + 1) + " " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: rc_win.showPage(index)
                }

            }

        }

    }

    QuestionDialog {
        id: leaveQuestion

        objectName: "leaveQuestion"
        // A width of its own, as wide as its text and its buttons: a dialog whose width follows its natural width
        // reads its title's again as the window is resized, and loops.
        width: Math.max(contentWidth + leftPadding + rightPadding, implicitFooterWidth)
        title: qsTr("Attention") + traducteur.emptyString
        onYes: rc_win.leave()
    }

    Drawer {
        id: drawer

        objectName: "drawer"
        width: 2 / 3 * Math.min(rc_win.width, rc_win.height)
        height: rc_win.height

        Column {
            anchors.fill: parent

            Label {
                width: parent.width
                padding: 2 * styleGraphique.k
                text: qsTr("Projet") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Repeater {
                model: drawerList

                ItemDelegate {
                    objectName: "drawerEntry" + index
                    width: parent.width
                    text: qsTr(model.title) + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: rc_win.openSettings()
                }

            }

        }

    }

    // While long work runs, nothing reacts to the mouse and the indicator shows that the program is working.
    MouseArea {
        anchors.fill: parent
        visible: rc_win.busy
        hoverEnabled: true
    }

    BusyIndicator {
        id: busyIndicator

        objectName: "busy"
        anchors.centerIn: parent
        width: 12 * styleGraphique.k
        height: width
        running: rc_win.busy
        visible: running
    }

}
