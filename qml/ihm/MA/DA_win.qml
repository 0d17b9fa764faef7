import "../common"
import AeroScreens 1.0
import AeroStructureModel 1.0
import AeroWindowSteps 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The airfield module window, for the design project and (with pcr set) the ACR/PCR project: tool bar, project
// drawer, settings page, message box, progress display, and the calculation window. It holds the state its pages
// share and the structure model they edit.
Item {
    id: mdr_win

    property bool pcr: false
    readonly property var project: mySession.getProjetAero()
    // The window's steps, which its pages call for what goes beyond one page.
    readonly property alias steps: aeroSteps
    property int surfBitumLayersNb: structModelM.surfBitumLayersNb
    property real dblHauteurAssise: structModelM.dblHauteurAssise
    readonly property real risqueGlobal: structModelM.risqueGlobal
    property int calcT: 20
    property int typeFond: 0
    property int couplingMG: 1
    property bool modeDimensionnement: !pcr
    property bool modeRecherche: false
    property bool verifStatique: false
    property bool isRigidBedrock: false
    property bool isLoadingFile: true
    property string exportFile: ""
    property string outputText: ""
    property int messageCase: 0
    property bool isMessageBox: false
    property int messageVar1: 0
    property string messageDetail: ""
    // Why the last load failed, naming the file chosen; why the last save failed, naming the file and the reason.
    property string loadErrorText: ""
    property string saveErrorText: ""
    property real progBar: 0
    property string progTxt: ""
    property bool progShown: false
    property bool progTerm: false
    property bool blockAllInputs: false
    property bool settingsShown: false
    property int drawerVariant: 0
    property bool secondLayerDeleted: structModelM.secondLayerDeleted
    property string categorieSol: structModelM.categorieSol
    property int indexCategorieSol: structModelM.indexCategorieSol
    // The PCR computed or read, and its code with the subgrade category as the structure has it now.
    property real pcrValue: 0
    readonly property string pcrID: aeroScreens.pcrID(pcrValue, categorieSol)
    // Where a confirmed leave goes: the home page, or the airfield start page for a new project.
    property string leaveTo: "../Home.qml"
    // What "Oui" to the question on unsaved changes goes on to: "leave" the window, or "open" another project file.
    property string afterUnsavedQuestion: "leave"
    // The calculation window, for the pages and the tests.
    readonly property Item calcWin: calcLoader.item
    // The ACR/PCR window asks before leaving in a warning dialog of its own.
    readonly property var leaveDialog: leaveQuestion
    // The colour of a value above its limit and of a warning on the pages: the theme's alarm red, which keeps a
    // contrast of 4.5:1 on the theme's background.
    readonly property color alarmColour: myColor.colTabR

    function initDrawerList(variant) {
        drawerVariant = variant;
        drawerModel.clear();
        var keys = variant === 0 ? ["load", "save", "saveAs", "settings"] : variant === 1 ? ["save", "saveAs", "settings", "report"] : ["load", "save", "saveAs"];
        if (pcr)
            keys = ["load", "save", "saveAs", "settings"];

        for (var i = 0; i < keys.length; ++i) drawerModel.append({
            "key": keys[i]
        })
    }

    function drawerText(key) {
        switch (key) {
        case "load":
            return qsTr("Charger");
        case "save":
            return qsTr("Enregistrer");
        case "saveAs":
            return qsTr("Enregistrer sous");
        case "settings":
            return qsTr("Paramétrer");
        case "report":
            return qsTr("Rapport aéronautique");
        }
        return "";
    }

    function drawerAction(key) {
        drawer.close();
        if (key === "load")
            openOverUnsaved();
        else if (key === "save")
            save();
        else if (key === "saveAs")
            saveAs();
        else if (key === "settings")
            openSettings();
        else if (key === "report")
            reportLoader.active = true;
    }

    function showMessage(code) {
        messageCase = code;
        isMessageBox = true;
    }

    function messageTitle(code) {
        return code === 1 ? qsTr("Confirmer la suppression de la couche de base ?") : qsTr("Attention");
    }

    function messageText(code) {
        switch (code) {
        case 0:
            return qsTr("Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?");
        case 1:
            return qsTr("L'utilisation des structures sans couche de base bitumineuse est réservée aux faibles trafics \n(avions du groupe 1 ou 2, et RseR < 10 tonnes)");
        case 2:
            return qsTr("La présente procédure d’optimisation conduit à une valeur de dommage maximale supérieure à 1 pour un des critères de calculs.") + "\n" + qsTr("Veuillez vérifier vos données d’entrée et/ou relancer l’optimisation en choisissant l’autre couche afin d’obtenir un dommage inférieur à 1 pour l’ensemble des critères. ");
        case 3:
            return qsTr("L'enregistrement du projet a échoué.") + (saveErrorText ? "\n" + saveErrorText : "");
        case 4:
            return qsTr("Le fichier projet n'a pas pu être lu.") + "\n" + loadErrorText;
        case 5:
            return messageDetail;
        }
        return "";
    }

    function leave() {
        // The ACR/PCR module hands the next page back in the standard colours.
        if (pcr)
            window.changeColorTheme(1);

        window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        mySession.removeProjetAero();
        principalLoader.source = Qt.resolvedUrl(leaveTo);
    }

    function goHome() {
        leaveTo = "../Home.qml";
        askUnsaved("leave");
    }

    // Leaving, a new project or another project file drops what the file does not hold yet: with nothing changed of
    // what it holds since it was opened or saved (a calculation or a note changes nothing of it) it goes on at once;
    // else the user is asked first, in the window's own form: a warning dialog for ACR/PCR, the message box else. A
    // save that failed leaves the changes.
    function askUnsaved(then) {
        afterUnsavedQuestion = then;
        if (!unsavedChanges())
            unsavedAccepted();
        else if (pcr)
            leaveQuestion.open();
        else
            showMessage(0);
    }

    function unsavedChanges() {
        return mySession.isAeroChanged();
    }

    function openOverUnsaved() {
        askUnsaved("open");
    }

    function unsavedAccepted() {
        if (afterUnsavedQuestion === "open")
            openDialog();
        else
            leave();
    }

    function messageYes() {
        isMessageBox = false;
        if (messageCase === 0) {
            unsavedAccepted();
        } else if (messageCase === 1) {
            aeroSteps.removeLayerConfirmed(messageVar1);
            structureState();
        }
    }

    // The refresh after layers were added or removed and after a switch.
    function updateStruct() {
        aeroSteps.updateStruct();
        structureState();
    }

    // The window's state of the structure, as the project holds it.
    function structureState() {
        verifStatique = project.getVerifStatique();
        isRigidBedrock = structModelM.isRigidBedrock;
    }

    function readProject() {
        modeRecherche = project.getModeResearch();
        exportFile = project.getExportFile();
        // A layer whose user library gives other values now than the file holds takes them, and the window says so.
        var said = aeroSteps.projectRead();
        structureState();
        if (said !== "") {
            userLayersNotice.text = said;
            userLayersNotice.open();
        }
        couplingMG = mySession.getCouplingMG();
        calcT = project.getPeriodeCalcul();
        typeFond = project.getTypeFondGNT();
        if (pcr)
            pcrValue = project.getValuePCR();

        window.title = "VOREL-MIRT " + myVersion.version_windowTitle + "    " + project.getProjectName();
    }

    function afterLoad(code) {
        if (code === 0) {
            readProject();
            calcLoader.active = true;
            // A project just read has no calculation yet: its pages read it again from the structure page.
            if (calcLoader.item && calcLoader.item.reread) {
                calcLoader.item.reread();
                calcLoader.item.showPage(0);
            }
        } else if (code === 3 || code === 4) {
            principalLoader.previousSource = pcr ? "qrc:/ihm/MA/DAP_win.qml" : "qrc:/ihm/MA/DA_win.qml";
            var page = "qrc:/ihm/MDR/starter/loadUserMatLib.qml";
            var component = Qt.createComponent(page);
            var ready = component.status === Component.Ready;
            component.destroy();
            if (ready)
                principalLoader.source = page;
            else
                showMessage(4);
        } else {
            messageVar1 = code;
            loadErrorText = mySession.aeroLoadErrorText(code);
            showMessage(4);
            readProject();
            calcLoader.active = true;
        }
    }

    // A project that has no file yet asks for one rather than fail; a new project whose address names a file that
    // exists already asks too, in that folder, rather than write over another project.
    // `then`, when given, goes on once the project is saved, and only then.
    function save(then) {
        var address = mySession.getAeroProjectUrl().toString();
        if (!address || (project.getIsNewProject() && mySession.aeroProjectFileExists())) {
            saveAs(then);
            return ;
        }
        saveTo(then);
    }

    // Saves at the project's address; a failure says why, and the project stays unsaved.
    function saveTo(then) {
        if ((pcr ? mySession.saveAeroPCRIF() : mySession.saveAeroIF()) === 0) {
            if (then)
                then();

            return ;
        }
        saveErrorText = mySession.lastWriteFailure();
        showMessage(3);
    }

    // The folder of a file address, where the file dialogs open: the one the address shows, made when missing.
    function folderOf(address) {
        return mySession.dialogFolder(address);
    }

    function saveAs(then) {
        var d = chooserTemplate.createObject(mdr_win, {
            "objectName": "saveAsChooser",
            "title": qsTr("Enregistrer sous") + traducteur.emptyString,
            "selectExisting": false,
            "nameFilters": [pcr ? qsTr("Fichiers (*.pasp)") : qsTr("Fichiers (*.zasp)"), qsTr("Tous les fichiers (*)")]
        });
        d.folder = folderOf(mySession.getAeroProjectUrl());
        // The dialog gives a name typed without extension the project filter's, and asks before replacing a file.
        d.chosen.connect(function(address) {
            mySession.setAeroProjectUrl(address);
            saveTo(then);
        });
        d.open();
    }

    function openDialog() {
        var d = chooserTemplate.createObject(mdr_win, {
            "objectName": "openChooser",
            "title": qsTr("Sélection du fichier projet") + traducteur.emptyString,
            "selectExisting": true,
            "nameFilters": [pcr ? qsTr("Fichiers (*.pasp)") : qsTr("Fichiers (*.zasp)"), qsTr("Tous les fichiers (*)")]
        });
        d.folder = folderOf(mySession.getAeroProjectUrl());
        d.chosen.connect(function(address) {
            loadFrom(address);
        });
        d.open();
    }

    function loadProjectFile(replaceUserMat) {
        var code = pcr ? mySession.openAeroPCRFF() : mySession.openAeroFF(replaceUserMat === true);
        mySession.setCodeErreurChargement(code);
        afterLoad(code);
    }

    // Another project file: one that does not open leaves the project shown, and its address, as they were.
    function loadFrom(address) {
        var before = mySession.getAeroProjectUrl();
        mySession.setAeroProjectUrl(address);
        var code = pcr ? mySession.openAeroPCRFF() : mySession.openAeroFF(false);
        if (code === 0 || (!pcr && (code === 3 || code === 4))) {
            mySession.setCodeErreurChargement(code);
            afterLoad(code);
            Qt.callLater(mySession.keepAeroState);
            return ;
        }
        // The message names the file chosen, before the project's own address is put back.
        loadErrorText = mySession.aeroLoadErrorText(code);
        mySession.setAeroProjectUrl(before);
        mySession.setCodeErreurChargement(0);
        messageVar1 = code;
        showMessage(4);
    }

    // A write the user asked for that failed, said in the message box with the writer's reason when it gave one:
    // wherever the page's button stands, the box is in sight.
    function sayWriteFailure(what) {
        var reason = mySession.lastWriteFailure();
        messageDetail = what + (reason ? "\n" + reason : "");
        showMessage(5);
    }

    // After an export: the file it went to, for the page to show beside its button; empty when it failed, which the
    // message box says.
    function afterExport(written) {
        if (written)
            return qsTr("Exporté : ") + project.getExportFile();

        sayWriteFailure(qsTr("L'exportation a échoué."));
        return "";
    }

    // After a record was appended to the history: the separator below it; a failure of either is said with its
    // reason, which names the file.
    function afterHistory(written, what) {
        if (!written || !mySession.separateurDansLHistorique())
            sayWriteFailure(what);

    }

    // Before a calculation: a layer whose criterion lacks its admissible values stops it, named in the message.
    function admissibleReady() {
        var missing = project.missingAdmissibleValues();
        if (missing === "")
            return true;

        messageDetail = missing;
        showMessage(5);
        return false;
    }

    function newProject() {
        leaveTo = "starter/MA_starter.qml";
        askUnsaved("leave");
    }

    function openSettings() {
        settings.read();
        settingsShown = true;
    }

    // Once a user library replaced the one in memory: a layer whose material it still holds stays bound to it; any
    // other goes back to the first asphalt of the catalogue, and the window says which and why.
    function userLayersToOther() {
        var said = aeroSteps.userLibraryLoaded();
        structureState();
        if (said !== "") {
            userLayersNotice.text = said;
            userLayersNotice.open();
        }
    }

    // The design switch replaces the structure by the default one of the mode chosen: where the structure shown holds
    // something of the user's, the user is asked first whether to save the project before, or to keep the structure
    // ("Annuler", Escape).
    function switchDesign(on) {
        if (!aeroSteps.designSwitchLoses()) {
            designSwitched(on);
            return ;
        }
        var q = questionTemplate.createObject(mdr_win, {
            "objectName": "designSwitchQuestion",
            "title": qsTr("Dimensionnement") + traducteur.emptyString,
            "message": (on ? qsTr("Passer en dimensionnement remplace la structure par la structure par défaut : les couches, leurs matériaux, le substratum rigide et les valeurs saisies de la structure affichée seront perdus.") : qsTr("Quitter le dimensionnement remplace la structure par la structure par défaut : les couches, leurs matériaux, le substratum rigide et les valeurs saisies de la structure affichée seront perdus.")) + "\n" + qsTr("Voulez-vous enregistrer le projet avant ?") + traducteur.emptyString,
            "cancellable": true
        });
        q.yes.connect(function() {
            q.destroy();
            save(function() {
                designSwitched(on);
            });
        });
        q.no.connect(function() {
            q.destroy();
            designSwitched(on);
        });
        q.cancelled.connect(function() {
            q.destroy();
        });
        q.open();
    }

    function designSwitched(on) {
        aeroSteps.setDesign(on);
        structureState();
    }

    function openMaterialLibrary() {
        matBibWin.active = true;
    }

    objectName: pcr ? "dapWin" : "daWin"
    Component.onCompleted: {
        initDrawerList(0);
        afterLoad(mySession.getCodeErreurChargement());
        // Once every page has filled itself from the project, what is shown is the state there is nothing to lose of.
        Qt.callLater(mySession.keepAeroState);
    }

    // The text and arithmetic rules of the airfield pages, for this window and every page it loads.
    AeroScreens {
        id: aeroScreens
    }

    AeroStructureModel {
        id: structModelM

        objectName: "structModelM"
        project: mdr_win.project
        pcrMode: mdr_win.pcr
    }

    AeroWindowSteps {
        id: aeroSteps

        objectName: "aeroSteps"
        project: mdr_win.project
        model: structModelM
    }

    ListModel {
        id: drawerModel
    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    QuestionDialog {
        id: leaveQuestion

        objectName: "leaveQuestion"
        title: qsTr("Attention") + traducteur.emptyString
        message: qsTr("Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?") + traducteur.emptyString
        onYes: mdr_win.unsavedAccepted()
    }

    // The layers whose material a user library just loaded no longer holds, each with what it could not find.
    LibraryNoticeDialog {
        id: userLayersNotice

        objectName: "userLayersNotice"
    }

    // The materials library window, created while active. A user library it loads replaces the one in memory: the
    // layers whose material it no longer holds are rebound, the library lists rebuilt and the structure redrawn.
    Loader {
        id: matBibWin

        objectName: "matBibWin"
        active: false

        sourceComponent: BiblioMateriaux {
            onClosing: matBibWin.active = false
            onLibraryLoaded: {
                mdr_win.userLayersToOther();
                matBibWin.active = false;
            }
        }

    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Shortcut {
        sequence: "Ctrl+S"
        onActivated: mdr_win.save()
    }

    Shortcut {
        sequence: "Ctrl+O"
        onActivated: mdr_win.openDialog()
    }

    Shortcut {
        sequence: "Ctrl+N"
        onActivated: mdr_win.newProject()
    }

    Rectangle {
        anchors.fill: parent
        color: myColor.colBackground
    }

    ToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr

        Row {
            anchors.left: parent.left
            height: parent.height
            visible: !mdr_win.settingsShown

            ToolButton {
                objectName: "menuButton"
                height: parent.height
                text: "☰"
                font.pixelSize: styleGraphique.textSize
                onClicked: drawer.open()
            }

            ToolButton {
                objectName: "homeButton"
                height: parent.height
                text: qsTr("Accueil") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: mdr_win.goHome()
            }

        }

        Label {
            anchors.centerIn: parent
            width: parent.width - 70 * styleGraphique.k
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: (mdr_win.pcr ? qsTr("ACR/PCR") : qsTr("Dimensionnement aéronautique")) + " - " + mdr_win.project.getProjectName() + traducteur.emptyString
            color: myColor.colTitre1F
            font.pixelSize: styleGraphique.intTitleTxtSize
        }

    }

    Drawer {
        id: drawer

        objectName: "drawer"
        y: toolBar.height
        width: 60 * styleGraphique.k
        height: mdr_win.height - toolBar.height

        ListView {
            anchors.fill: parent
            model: drawerModel

            delegate: ItemDelegate {
                objectName: "drawer_" + model.key
                width: parent ? parent.width : 0
                text: mdr_win.drawerText(model.key) + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: mdr_win.drawerAction(model.key)
            }

        }

    }

    Loader {
        id: calcLoader

        objectName: "calcLoader"
        active: false
        visible: !mdr_win.settingsShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        source: mdr_win.pcr ? "pcr/PCR_win.qml" : "mech/MA_win.qml"
        opacity: mdr_win.progShown ? 0 : 1
    }

    AeroSettings {
        id: settings

        objectName: "settingsPage"
        visible: mdr_win.settingsShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        onClosed: mdr_win.settingsShown = false
    }

    Loader {
        id: reportLoader

        objectName: "reportLoader"
        active: false
        anchors.fill: parent
        source: mdr_win.pcr ? "param/param_rapport_pcr.qml" : "param/param_rapport_aero.qml"
        z: 5
    }

    Connections {
        function onClosed() {
            reportLoader.active = false;
        }

        target: reportLoader.item
        ignoreUnknownSignals: true
    }

    // The progress display of the calculations: bar, text and, for an optimisation, the console.
    Rectangle {
        objectName: "progressDisplay"
        visible: mdr_win.progShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        color: myColor.colBackground
        z: 6

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 6 * styleGraphique.k
            spacing: 3 * styleGraphique.k

            ProgressBar {
                objectName: "progBar"
                Layout.fillWidth: true
                value: mdr_win.progBar
            }

            Label {
                objectName: "progTxt"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: mdr_win.progTxt
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            ScrollView {
                visible: mdr_win.progTerm
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                // The text is drawn only as far as the view showed it: a new size asks for it to be drawn again, or
                // the lines would stay cut at the former edges until a scroll.
                onWidthChanged: progTermText.update()
                onHeightChanged: progTermText.update()

                TextArea {
                    id: progTermText

                    objectName: "progTerm"
                    readOnly: true
                    textFormat: TextEdit.RichText
                    text: mdr_win.outputText
                    font.family: "monospace"
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

        }

    }

    // Above everything while a calculation runs, so that no input reaches the pages (or the kernel) meanwhile.
    MouseArea {
        objectName: "blockAllInputs"
        anchors.fill: parent
        enabled: mdr_win.blockAllInputs
        visible: enabled
        hoverEnabled: true
        z: 10
        onWheel: wheel.accepted = true
    }

    // A message with "Ok" alone (a file refused, a write that failed) closes with Enter and Escape, as the dialogs
    // do; a question waits for its answer. While it is shown it has the keys, which the item that had them before
    // has again once it goes.
    Rectangle {
        id: messageBox

        property Item keysBefore: null

        objectName: "messageBox"
        visible: mdr_win.isMessageBox
        anchors.fill: parent
        color: "#80000000"
        z: 20
        Keys.onPressed: function(event) {
            if (mdr_win.messageCase < 2 || (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Escape))
                return ;

            event.accepted = true;
            mdr_win.isMessageBox = false;
        }
        onVisibleChanged: {
            if (visible) {
                keysBefore = Window.activeFocusItem;
                forceActiveFocus();
            } else if (keysBefore) {
                keysBefore.forceActiveFocus();
                keysBefore = null;
            }
        }

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 10 * styleGraphique.k, 180 * styleGraphique.k)
            height: box.implicitHeight + 8 * styleGraphique.k
            color: myColor.colBackground
            radius: styleGraphique.k

            ColumnLayout {
                id: box

                anchors.fill: parent
                anchors.margins: 4 * styleGraphique.k
                spacing: 3 * styleGraphique.k

                Label {
                    objectName: "messageTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: mdr_win.messageTitle(mdr_win.messageCase) + traducteur.emptyString
                    color: mdr_win.alarmColour
                    font.bold: true
                    font.pixelSize: styleGraphique.title3Size
                }

                Label {
                    objectName: "messageText"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: mdr_win.messageText(mdr_win.messageCase) + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                Row {
                    Layout.alignment: Qt.AlignRight
                    spacing: 3 * styleGraphique.k

                    Button {
                        objectName: "messageYes"
                        visible: mdr_win.messageCase === 0 || mdr_win.messageCase === 1
                        text: qsTr("Oui") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: mdr_win.messageYes()
                    }

                    Button {
                        objectName: "messageNo"
                        visible: mdr_win.messageCase === 0 || mdr_win.messageCase === 1
                        text: qsTr("Non") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: mdr_win.isMessageBox = false
                    }

                    Button {
                        objectName: "messageOk"
                        visible: mdr_win.messageCase >= 2
                        text: qsTr("Ok") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: mdr_win.isMessageBox = false
                    }

                }

            }

        }

    }

}
