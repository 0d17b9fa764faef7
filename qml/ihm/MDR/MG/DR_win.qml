import "../../common"
import FrostStructureModel 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import RoadLoadForm 1.0
import RoadNumbers 1.0
import RoadResultsModels 1.0
import RoadStructureModel 1.0
import RoadTrafficForm 1.0
import StructureCoupling 1.0
import "gel"
import "mech"
import "mech/structure"

// The road design window: tool bar, the mechanical design window (the frost side comes with the frost module), the
// project drawer, the message strip shared by every page, and the calculation settings panel. It holds the models
// that all its pages read and edit.
Item {
    id: root

    property bool mmWinLoading: false
    property string titreStructure: ""
    property bool ctrlKey: false
    property real htrTotStruct: structModelM.htrTotStruct
    property bool inMResults: false
    property bool inGVerif: false
    property real hs: structModelM.hs
    property bool isShAutomatic: false
    property string userLibURL: ""
    property string userProjectURL: ""
    property int messageCase: 0
    // What "Oui" to the question on unsaved changes goes on to: "home", or "open" another project file.
    property string afterUnsavedQuestion: "home"
    // The reason or the path the message names (see RoadMessageStrip).
    property string messageDetail: ""
    property bool isMessageBox: false
    property int couplingMG: 1
    property bool settingsShown: false
    property bool noteShown: false
    // Labels of the four result sections of the calculation note.
    property string libcb5meca: qsTr("Valeurs de dimensionnement") + traducteur.emptyString
    property string libcb6meca: qsTr("Contraintes") + traducteur.emptyString
    property string libcb7meca: qsTr("Déformations") + traducteur.emptyString
    property string libcb8meca: qsTr("Courbes 2D") + traducteur.emptyString
    // Work waiting for the busy indicator to be on screen.
    property var busyQueue: []
    property int drawerState: 0
    // The frost side: shown by the mechanics/frost switch, with its structure's title and the labels of the frost
    // note's graph sections.
    property bool frostShown: false
    property bool frostNoteShown: false
    property string titreStructureG: ""
    property string libcb5gel: qsTr("Ia et Is = f(Qpf)") + traducteur.emptyString
    property string libcb6gel: qsTr("Quantité de gel = f(t)") + traducteur.emptyString
    property string libcb7gel: qsTr("Profils θ = f(z)") + traducteur.emptyString
    property string libcb8gel: qsTr("θz = f(t) et Profondeur de gel = f(t)") + traducteur.emptyString
    readonly property var project: mySession.getStdRoadProject()
    // The window itself, for the pages that listen to its signals.
    readonly property Item drWinRoot: root

    signal nouveauProjetCharge()

    function initDrawerList(state) {
        drawerState = state;
        drawerModel.clear();
        drawerModel.append({
            "key": "load"
        });
        drawerModel.append({
            "key": "save"
        });
        drawerModel.append({
            "key": "saveAs"
        });
        if (state === 0)
            drawerModel.append({
            "key": "settings"
        });
        else if (state === 1)
            drawerModel.append({
            "key": "report"
        });
        else if (state === 2)
            drawerModel.append({
            "key": "frostReport"
        });
    }

    function drawerAction(key) {
        if (key === "save")
            save();
        else if (key === "saveAs")
            saveAs();
        else if (key === "load")
            unlessUnsaved("open");
        else if (key === "settings")
            settingsShown = true;
        else if (key === "report" && drawerState === 1)
            showNotePanel();
        else if (key === "frostReport" && frostShown)
            frostNoteShown = true;
    }

    function showMessage(code, detail) {
        messageCase = code;
        messageDetail = detail === undefined ? "" : detail;
        isMessageBox = true;
    }

    // A page's record added to the history log, then the separator line after it: a failure of either is said with
    // its reason.
    function addToHistory(written) {
        if (written && mySession.separateurDansLHistorique())
            return true;

        showMessage(24, mySession.lastWriteFailure());
        return false;
    }

    // The path an address names, as the messages show it.
    function pathOf(address) {
        return decodeURIComponent(address.toString().replace(/^file:\/\//, ""));
    }

    // After a note: a failure says why; a note no viewer could show says where it was written.
    function reportNote(path) {
        if (path === "")
            showMessage(22, mySession.lastWriteFailure());
        else if (!mySession.lastViewerOpened())
            showMessage(23, path);
    }

    function leaveToHome() {
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        mySession.removeStdRoadProject();
        mySession.removeFrostProject();
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
    }

    // Leaving, or opening another file over the project, drops what was not saved: with nothing changed since the
    // last save or opening it goes on at once, else once the user agreed (a save that failed leaves the changes).
    function unlessUnsaved(then) {
        afterUnsavedQuestion = then;
        if (mySession.isStdRoadChanged())
            showMessage(0);
        else
            afterUnsaved();
    }

    // The project file just written or read holds the load shown: a load read over it loses nothing, and its page asks
    // nothing first (the structures' state is the structure coupling's).
    function filed() {
        loadForm.keepAsFiled();
    }

    // What quitting would lose: the changes to the project file since it was opened or saved.
    function unsavedChanges() {
        return mySession.isStdRoadChanged();
    }

    function afterUnsaved() {
        if (afterUnsavedQuestion === "open")
            openProject();
        else
            leaveToHome();
    }

    function messageYes() {
        isMessageBox = false;
        if (messageCase === 0)
            afterUnsaved();
        else if (messageCase === 1)
            bibStruct.active = true;
    }

    function chargementMd_pbCharge(code) {
        var map = {
            "1": 9,
            "2": 10,
            "3": 11,
            "4": 12,
            "5": 13,
            "6": 15
        };
        showMessage(map[code] !== undefined ? map[code] : 14);
    }

    // Frost rows rebuilt from the frost structure.
    function updateGStruct() {
        structureCoupling.updateGStruct();
        titreStructureG = mySession.getFrostProject().getFrostStructureTitle();
    }

    function updateqmLayerModel() {
        qmLayerModel.clear();
        var names = structModelG.platformLayers;
        for (var i = 0; i < names.length; ++i) qmLayerModel.append({
            "name": names[i]
        })
    }

    function addLayer(position) {
        structureCoupling.addFrostLayer(position);
    }

    function eraseLayer(position) {
        structureCoupling.removeFrostLayer(position);
    }

    function showFrost(on) {
        structureCoupling.showFrost(on);
        // The layers above the platform again, now with the thermal data the frost side completed.
        if (on)
            updateqmLayerModel();

    }

    // The frost window shown, or the mechanical one, once the structure is handed over to it: before the rows are
    // rebuilt, so that the pages of the side left see none of it.
    function showFrostWindow(on) {
        // The frost page left last shows again at once: the Qpf page looks its layer up among the layers above the
        // platform as they are now, so their list is made before it shows.
        if (on)
            updateqmLayerModel();

        frostShown = on;
        if (on) {
            frostLoader.active = true;
            initDrawerList(inGVerif ? 2 : 10);
            titreStructureG = mySession.getFrostProject().getFrostStructureTitle();
        } else {
            initDrawerList(inMResults ? 1 : 0);
            titreStructure = structModelM.title;
        }
    }

    // What a user library just loaded could no longer give the layers, said once the library window has gone.
    function sayUserLayersNotice() {
        var said = structModelM.userLayersNotice();
        if (said === "")
            return ;

        userLayersNotice.text = said;
        userLayersNotice.open();
    }

    // What the project just opened took from its user library, which changed since it was saved, said once the window
    // shows the project.
    function sayOpenNotice() {
        var said = project.openNotice();
        if (said === "")
            return ;

        openNotice.text = said;
        openNotice.open();
    }

    // Long work runs once the busy indicator is on screen: the indicator starts now, the work on a later turn of the
    // event loop, after a frame with the indicator was drawn.
    function runBusy(work) {
        busyQueue.push(work);
        busy.running = true;
        busyTimer.restart();
    }

    // Runs action at once when nothing is at address, else only once the user agreed to replace the file there.
    function confirmReplace(address, action) {
        if (!project.isExistingFile(address)) {
            action();
            return ;
        }
        var q = questionTemplate.createObject(root, {
            "objectName": "replaceQuestion",
            "title": qsTr("Enregistrer sous") + traducteur.emptyString,
            "message": qsTr("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(root.pathOf(address)) + traducteur.emptyString
        });
        q.yes.connect(function() {
            q.destroy();
            action();
        });
        q.no.connect(function() {
            q.destroy();
        });
        q.open();
    }

    // A project never saved has no file of its own yet: it asks for a name rather than write the default address,
    // where another project may be.
    function save() {
        if (!project.getProjectUrl().toString() || !project.getSaveDate()) {
            saveAs();
            return ;
        }
        saveTo(project.getProjectUrl());
    }

    function saveTo(address) {
        // A failed save says why; the project stays unsaved, so leaving still asks.
        if (structureCoupling.saveProject(address) !== 0)
            showMessage(20, mySession.lastWriteFailure());

    }

    function saveAs() {
        var d = chooserTemplate.createObject(root, {
            "objectName": "saveAsChooser",
            "title": qsTr("Enregistrer sous") + traducteur.emptyString,
            "selectExisting": false,
            "asksBeforeReplacing": false,
            "nameFilters": [qsTr("Fichiers (*.zmsp)"), qsTr("Tous les fichiers (*)")]
        });
        d.folder = mySession.dialogFolder(mySession.getMdrProjectUrl());
        d.chosen.connect(root.saveAsChosen);
        d.open();
    }

    // The dialog gave the name its extension under the project filter; the window asks before replacing a file.
    function saveAsChosen(address) {
        confirmReplace(address, function() {
            root.saveTo(address);
        });
    }

    function showNotePanel() {
        notePanel.reset();
        noteShown = true;
    }

    function generateNote(name, conclusion, boxes) {
        noteShown = false;
        runBusy(function() {
            var path = project.generateCalculationNote(name, conclusion, boxes[0], boxes[1], boxes[2], boxes[3], boxes[7], boxes[4], boxes[5], boxes[6]);
            reportNote(path);
        });
    }

    // The design guides open over the window; each destroys itself when closed.
    function openGuide(which) {
        var component = which === "interfaces" ? interfacesGuide : offCarriagewayGuide;
        component.createObject(root).open();
    }

    function openMaterialLibrary() {
        matBibWin.active = true;
    }

    function afterOpen() {
        // The project read has loads and traffic of its own: the forms follow them.
        loadForm.jumelage = project.getJumelage(0);
        trafficForm.trafic = project.getTraficRoutier();
        isShAutomatic = project.getIsShAutomatic();
        initDrawerList(0);
        couplingMG = mySession.getCouplingMG();
        titreStructure = structModelM.title;
        filed();
        if (frostShown)
            updateqmLayerModel();

        root.forceActiveFocus();
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle + "    " + project.getProjectName();
    }

    function openProject() {
        var d = chooserTemplate.createObject(root, {
            "title": qsTr("Sélection du fichier projet") + traducteur.emptyString,
            "selectExisting": true,
            "nameFilters": [qsTr("Fichiers (*.zmsp)"), qsTr("Tous les fichiers (*)")]
        });
        d.folder = mySession.dialogFolder(project.getProjectUrl());
        d.chosen.connect(root.openChosenProject);
        d.open();
    }

    function openChosenProject(address) {
        userProjectURL = address;
        runBusy(function() {
            var result = structureCoupling.openProject(address, 1);
            if (result === 0) {
                afterOpen();
                // The project's own library loaded with some lines left out: the project opened with the others,
                // and the lines are named.
                var leftOut = project.libraryLinesLeftOut();
                if (leftOut !== "") {
                    projectLibraryLinesLeftOut.text = leftOut;
                    projectLibraryLinesLeftOut.open();
                } else {
                    root.sayOpenNotice();
                }
            } else if (result === 3) {
                userLibURL = project.readUserLibIF(address);
                libraryPanel.visible = true;
            } else {
                mySession.trace("Erreur dans le chargement");
                // A value of the file that no page takes is named, with its layer.
                var refusal = mySession.lastReadRefusal();
                showMessage(21, root.pathOf(address) + (refusal !== "" ? "\n" + refusal : ""));
            }
            root.nouveauProjetCharge();
            // Only a project read is the state there is nothing to lose of, once the pages have filled themselves
            // from it (the traffic page sets the flags of its mode): a file refused leaves the project open with its
            // changes, still to save.
            if (result === 0)
                mySession.keepStdRoadState();

        });
    }

    // Opens the project whose user library was not found again: 0 without a user library, 2 with the one loaded now.
    function reopenWith(option) {
        structureCoupling.openProject(userProjectURL, option);
        afterOpen();
        nouveauProjetCharge();
        mySession.keepStdRoadState();
        libraryPanel.visible = false;
        root.sayOpenNotice();
    }

    objectName: "drWin"
    focus: true
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Control)
            ctrlKey = true;
        else if (event.key === Qt.Key_S && (ctrlKey || (event.modifiers & Qt.ControlModifier)))
            save();
    }
    Keys.onReleased: function(event) {
        if (event.key === Qt.Key_Control)
            ctrlKey = false;

    }
    Component.onCompleted: {
        isShAutomatic = project.getIsShAutomatic();
        initDrawerList(0);
        couplingMG = mySession.getCouplingMG();
        root.forceActiveFocus();
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle + "    " + project.getProjectName();
        // Once every page has filled itself from the project, what is shown is the state there is nothing to lose of.
        Qt.callLater(mySession.keepStdRoadState);
        // A project opened from the start page says what it took from its user library.
        Qt.callLater(root.sayOpenNotice);
    }

    Connections {
        function onStdRoadSaved() {
            root.filed();
        }

        target: mySession
    }

    RoadStructureModel {
        id: structModelM

        objectName: "structModelM"
        materialDB: mySession.getMaterialDB()
        project: root.project
    }

    FrostStructureModel {
        id: structModelG

        objectName: "structModelG"
        materialDB: mySession.getMaterialDB()
        project: mySession.getFrostProject()
    }

    // What the window does with the structure its two sides share, for each action of the user on it: the frost
    // page's changes reach the road side through it.
    StructureCoupling {
        id: structureCoupling

        objectName: "structureCoupling"
        session: mySession
        roadModel: structModelM
        frostModel: structModelG
        onSideShown: root.showFrostWindow(on)
        // The frost window read the project it was made with: it is made again from the project read, and the frost
        // side, when shown, works on the structure read.
        onProjectRead: {
            frostLoader.active = false;
            root.inGVerif = false;
        }
    }

    ListModel {
        id: qmLayerModel

        objectName: "qmLayerModel"
    }

    ListModel {
        id: resultCalcEModel

        objectName: "resultCalcEModel"
    }

    RoadResultsModels {
        id: resultsModels

        objectName: "resultsModels"
        project: root.project
    }

    RoadLoadForm {
        id: loadForm

        objectName: "loadForm"
        jumelage: root.project.getJumelage(0)
    }

    RoadTrafficForm {
        id: trafficForm

        objectName: "trafficForm"
        trafic: root.project.getTraficRoutier()
        // An admissible value whose NE came from another traffic goes.
        onFormChanged: structModelM.dropStaleAdmissible()
    }

    RoadNumbers {
        id: numbers

        objectName: "numbersHelper"
    }

    ListModel {
        id: drawerModel
    }

    // The structure catalogue window, created when the catalogue notice is acknowledged and destroyed on closing.
    Loader {
        id: bibStruct

        objectName: "bibStruct"
        active: false
        source: "mech/structure/BiblioStruct.qml"
    }

    Component {
        id: interfacesGuide

        GuidesInterf {
        }

    }

    Component {
        id: offCarriagewayGuide

        GuideHSC {
        }

    }

    // The materials library window, created while active; closing it deactivates the loader.
    Loader {
        id: matBibWin

        objectName: "matBibWin"
        active: false

        sourceComponent: BiblioMateriaux {
            onClosing: matBibWin.active = false
            onLibraryLoaded: {
                structureCoupling.userLibraryLoaded();
                matBibWin.active = false;
                root.sayUserLayersNotice();
            }
        }

    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    // The layers whose material the library just loaded no longer holds, each with what it could not find.
    LibraryNoticeDialog {
        id: userLayersNotice

        objectName: "userLayersNotice"
    }

    LibraryNoticeDialog {
        id: projectLibraryLinesLeftOut

        objectName: "projectLibraryLinesLeftOut"
        // The lines of the library left out first, then what the project took from the library.
        onClosed: Qt.callLater(root.sayOpenNotice)
    }

    // What the project just opened took from its user library.
    LibraryNoticeDialog {
        id: openNotice

        objectName: "openNotice"
    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    Timer {
        id: busyTimer

        interval: 50
        onTriggered: {
            var queue = root.busyQueue;
            root.busyQueue = [];
            // A failing piece of work must not leave the window blocked behind the indicator.
            for (var i = 0; i < queue.length; ++i) {
                try {
                    queue[i]();
                } catch (e) {
                    mySession.trace("runBusy: " + e);
                }
            }
            if (root.busyQueue.length === 0)
                busy.running = false;

        }
    }

    Shortcut {
        sequence: StandardKey.Save
        onActivated: root.save()
    }

    ToolBar {
        id: toolBar

        objectName: "drToolBar"
        visible: !root.settingsShown && !root.noteShown && !root.frostNoteShown
        enabled: !root.isMessageBox
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            spacing: 2 * styleGraphique.k

            ToolButton {
                objectName: "menuButton"
                height: parent.height
                width: height
                icon.source: "../../images/wmenu.png"
                onClicked: drawer.open()
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Mécanique") + traducteur.emptyString
                color: myColor.colTitre1F
                font.pixelSize: styleGraphique.textSize
            }

            Switch {
                objectName: "mechFrostSwitch"
                anchors.verticalCenter: parent.verticalCenter
                enabled: mySession.getFrostProject() !== null
                checked: root.frostShown
                onToggled: root.showFrost(checked)
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Gel") + traducteur.emptyString
                color: myColor.colTitre1F
                font.pixelSize: styleGraphique.textSize
            }

        }

        ToolButton {
            objectName: "homeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            text: qsTr("Accueil") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            // Nothing to lose when the project is as it was last saved or opened: no question then.
            onClicked: root.unlessUnsaved("home")
        }

    }

    Loader {
        id: mechLoader

        objectName: "mechLoader"
        visible: !root.settingsShown && !root.noteShown && !root.frostShown && !root.frostNoteShown
        enabled: !root.isMessageBox
        anchors.top: toolBar.bottom
        // The message strip is drawn over the page's foot rather than squeezing the page, whose drawings would
        // lose their height while it is shown; nothing under it reacts until it closes.
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        source: "mech/MM_win.qml"
    }

    // The frost window, created the first time the frost side is shown.
    Loader {
        id: frostLoader

        objectName: "frostLoader"
        active: false
        visible: root.frostShown && !root.settingsShown && !root.noteShown && !root.frostNoteShown
        enabled: !root.isMessageBox
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        source: "gel/MG_win.qml"
    }

    FrostNotePanel {
        objectName: "frostNotePanel"
        visible: root.frostNoteShown
        anchors.fill: parent
        onClosed: root.frostNoteShown = false
    }

    RoadDrawer {
        id: drawer

        objectName: "drawer"
        width: Math.min(60 * styleGraphique.k, root.width * 0.6)
        height: root.height
        entryModel: drawerModel
        onChosen: root.drawerAction(key)
        onGuideChosen: root.openGuide(which)
    }

    RoadSettingsPanel {
        objectName: "settingsPanel"
        visible: root.settingsShown
        anchors.fill: parent
        shAutomatic: root.isShAutomatic
        onCancelled: root.settingsShown = false
        onAccepted: {
            root.isShAutomatic = automatic;
            structModelM.setShAutomatic(root.isShAutomatic);
            root.settingsShown = false;
        }
    }

    RoadNotePanel {
        id: notePanel

        objectName: "notePanel"
        visible: root.noteShown
        anchors.fill: parent
        project: root.project
        sectionLabels: [root.libcb5meca, root.libcb6meca, root.libcb7meca, root.libcb8meca]
        onCancelled: root.noteShown = false
        onAccepted: function(name, conclusion, boxes) {
            root.generateNote(name, conclusion, boxes);
        }
    }

    MissingLibraryPanel {
        id: libraryPanel

        objectName: "libraryPanel"
        visible: false
        anchors.fill: parent
        libraryAddress: root.userLibURL
        onReopen: root.reopenWith(option)
        onBack: libraryPanel.visible = false
    }

    // While a message is open nothing else reacts to the mouse.
    MouseArea {
        anchors.fill: parent
        visible: root.isMessageBox
    }

    RoadMessageStrip {
        id: messageStrip

        objectName: "messageStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        messageCase: root.messageCase
        detail: root.messageDetail
        shown: root.isMessageBox
        onYes: root.messageYes()
        onNo: root.isMessageBox = false
    }

    // While long work runs, nothing reacts to the mouse and the indicator shows that the program is working.
    MouseArea {
        anchors.fill: parent
        visible: busy.running
        hoverEnabled: true
    }

    BusyIndicator {
        id: busy

        objectName: "busy"
        anchors.centerIn: parent
        width: 12 * styleGraphique.k
        height: width
        running: false
    }

}
