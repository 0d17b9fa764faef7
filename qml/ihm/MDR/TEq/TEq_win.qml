import "../../common"
import "../MG/mech"
import "../MG/mech/structure"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import RoadLoadForm 1.0

// The equivalent-temperature window: six step pages (structure, load, traffic, profiles, ε6 law, calculation) chosen
// from the bottom tool bar, the project drawer with the design guides, and the state its pages share.
Item {
    id: root

    property bool teqWinLoading: false
    property string titreStructure: ""
    property string titreStructureM: ""
    property bool ctrlKey: false
    property int htrTotStruct: 44
    property bool isShAutomatic: true
    property real hs: 0
    property bool booEtatSauvegardeStructureM: false
    property int couplingMG: 0
    property string textResu: ""
    property bool isNuVariable: false
    property real tjPL: 500
    property bool weOption: false
    // The week-end rates in percent, to the tenth the slot file keeps.
    property real ttjS: 100
    property real ttjD: 100
    property int thMax: 0
    property real thetaMin: -20
    property real thetaMax: 40
    property real epsi6A: 0
    property real epsi6B: 0
    property real epsi6C: 0
    property real epsi6D: 0
    property int currentPage: 0
    property int drawerState: 0
    property bool schemaOpen: true
    property real schemaWidth: 1.2 * styleGraphique.intObjLrg
    // Raised by the structure page at each edit, so that the schema reads the layers again.
    property int structureRevision: 0
    readonly property var project: mySession.getProjetTEq()
    // What the structure and traffic files last saved or read hold, and the load and ε6 law as the window opened
    // (no file holds them): leaving asks first only when one of them changed since.
    property string filedStructure: ""
    property string filedTraffic: ""
    property string openingUnfiled: ""
    readonly property Item drWinRoot: root

    signal nouveauProjetCharge()
    // The structure was replaced (a new one, a file, the catalogue): the structure page reloads its rows.
    signal structureReplaced()

    function pageLabel(i) {
        switch (i) {
        case 0:
            return qsTr("Structure");
        case 1:
            return qsTr("Charge");
        case 2:
            return qsTr("Trafic(t)");
        case 3:
            return qsTr("θ(t,z)");
        case 4:
            return qsTr("ε6(θ)");
        }
        return qsTr("Calcul");
    }

    function showPage(i) {
        currentPage = i;
        drawerState = 0;
    }

    function initDrawerList(state) {
        drawerState = state;
    }

    function updateMStruct() {
        titreStructure = project.getStructure().getTitleText();
        structureRevision++;
        structureReplaced();
    }

    // The dialog keeps the code, not its text: a text written once would stay in the language it was written in.
    function chargementMd_pbCharge(code) {
        warning.code = code;
        warning.open();
    }

    function loadCheckText(code) {
        switch (code) {
        case 1:
            return qsTr("Load : au moins deux paramètres doivent être configurés.");
        case 2:
            return qsTr("Load : longueur de l'entraxe nulle.");
        case 3:
            return qsTr("Load : rayon nul.");
        case 4:
            return qsTr("Load : pression nulle.");
        case 5:
            return qsTr("Load : poids/roue nul.");
        }
        return qsTr("La charge est invalide");
    }

    function openGuide(which) {
        (which === "interfaces" ? interfacesGuide : offCarriagewayGuide).createObject(root).open();
    }

    function openMaterialLibrary() {
        matBibWin.active = true;
    }

    function structureFiled() {
        filedStructure = project.getStructureSignature();
    }

    // The structure the file read holds, which the one shown may no longer be.
    function structureRead() {
        filedStructure = project.getReadStructureSignature();
    }

    function trafficFiled() {
        filedTraffic = project.getTrafficData().getSignature();
    }

    function unsavedChanges() {
        return project.getStructureSignature() !== filedStructure || project.getTrafficData().getSignature() !== filedTraffic || project.getUnfiledSignature() !== openingUnfiled;
    }

    function leave() {
        if (unsavedChanges())
            homeQuestion.open();
        else
            goHome();
    }

    function goHome() {
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        mySession.removeStdRoadProject();
        mySession.removeFrostProject();
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
    }

    objectName: "teqWin"
    focus: true
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Control)
            ctrlKey = true;

    }
    Keys.onReleased: function(event) {
        if (event.key === Qt.Key_Control)
            ctrlKey = false;

    }
    Component.onCompleted: {
        drawerState = 0;
        isShAutomatic = project.getIsShAutomatic();
        titreStructure = project.getStructure().getTitleText();
        structureFiled();
        trafficFiled();
        openingUnfiled = project.getUnfiledSignature();
        root.forceActiveFocus();
    }

    RoadLoadForm {
        id: loadForm

        objectName: "loadForm"
        jumelage: root.project.getJumelage()
    }

    ToolBar {
        id: toolBar

        objectName: "teqToolBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr

        ToolButton {
            objectName: "menuButton"
            anchors.left: parent.left
            height: parent.height
            width: height
            icon.source: "../../images/wmenu.png"
            onClicked: drawer.open()
        }

        Label {
            anchors.centerIn: parent
            text: qsTr("Température équivalente") + traducteur.emptyString
            color: myColor.colTitre1F
            font.pixelSize: styleGraphique.intTitleTxtSize
        }

        ToolButton {
            objectName: "homeButton"
            anchors.right: parent.right
            height: parent.height
            text: qsTr("Accueil") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.leave()
        }

    }

    TEqSchema {
        id: schema

        objectName: "schema"
        anchors.top: toolBar.bottom
        anchors.bottom: bottomBar.top
        anchors.right: parent.right
        width: root.schemaOpen ? root.schemaWidth : 0.75 * 8 * styleGraphique.k
        revision: root.structureRevision
        open: root.schemaOpen
        onToggled: root.schemaOpen = !root.schemaOpen
    }

    StackLayout {
        id: pages

        anchors.top: toolBar.bottom
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: schema.left
        currentIndex: root.currentPage

        Loader {
            objectName: "structurePage"
            source: "structure/TEq_struct.qml"
        }

        Loader {
            objectName: "loadPage"
            source: "charge/TEq_charge.qml"
        }

        Loader {
            objectName: "trafficPage"
            source: "trafic/TEq_traficJ.qml"
        }

        Loader {
            objectName: "thetaPage"
            source: "theta/TEq_theta.qml"
        }

        Loader {
            objectName: "epsi6Page"
            source: "epsi6/TEq_epsi6.qml"
        }

        Loader {
            objectName: "calculPage"
            source: "calcul/TEq_calcul.qml"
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
                model: 6

                ToolButton {
                    objectName: "stepButton" + index
                    height: parent.height
                    width: Math.min(30 * styleGraphique.k, (bottomBar.width - 7 * styleGraphique.k) / 6)
                    highlighted: root.currentPage === index
                    text: root.pageLabel(index) + "\n " + (index + 1) + " " + traducteur.emptyString
                    // Greek letters keep their case: ε6(θ) is not E6(Θ).
                    font.capitalization: Font.MixedCase
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.showPage(index)
                }

            }

        }

    }

    Drawer {
        id: drawer

        objectName: "drawer"
        width: Math.min(60 * styleGraphique.k, root.width * 0.6)
        height: root.height

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Projet") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Repeater {
                model: [qsTr("Charger") + traducteur.emptyString, qsTr("Enregistrer") + traducteur.emptyString, qsTr("Enregistrer sous") + traducteur.emptyString]

                ItemDelegate {
                    objectName: "projectEntry" + index
                    width: parent.width
                    enabled: false
                    text: modelData + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

            Label {
                text: qsTr("Guides 2019") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            ItemDelegate {
                objectName: "guideInterfaces"
                width: parent.width
                text: qsTr("Interfaces") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    drawer.close();
                    root.openGuide("interfaces");
                }
            }

            ItemDelegate {
                objectName: "guideHSC"
                width: parent.width
                text: qsTr("Hors section courante") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    drawer.close();
                    root.openGuide("hsc");
                }
            }

        }

    }

    QuestionDialog {
        id: homeQuestion

        objectName: "homeQuestion"
        title: qsTr("Attention") + traducteur.emptyString
        message: qsTr("Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?") + traducteur.emptyString
        onYes: root.goHome()
    }

    TEqMessage {
        id: warning

        // The load-check code whose message is shown.
        property int code: 0

        objectName: "warningDialog"
        textObjectName: "warningText"
        text: root.loadCheckText(warning.code) + traducteur.emptyString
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

    // The structure catalogue, created when its notice is acknowledged; it stays open after a copy.
    Loader {
        id: bibStruct

        objectName: "bibStruct"
        active: false
        source: "structure/BiblioStruct.qml"
    }

    Loader {
        id: matBibWin

        objectName: "matBibWin"
        active: false

        sourceComponent: BiblioMateriaux {
            onClosing: matBibWin.active = false
            onLibraryLoaded: {
                // The layers bound to the library take what it now gives, and the window says what changed.
                var said = project.userLibraryLoaded();
                root.updateMStruct();
                matBibWin.active = false;
                if (said !== "") {
                    userLayersNotice.text = said;
                    userLayersNotice.open();
                }
            }
        }

    }

    // What a user library just loaded changed of the layers.
    LibraryNoticeDialog {
        id: userLayersNotice

        objectName: "userLayersNotice"
    }

}
