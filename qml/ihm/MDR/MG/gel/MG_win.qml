import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The frost window: the four steps of a frost verification as pages (structure, weather, Qpf, verification), a bottom
// tool bar to move between them, and at the side the schematic of the structure and the temperature model in force.
Rectangle {
    id: mg_win

    property bool ctrlKey: false
    property int checkedGraphNb: 0
    property int currentPage: 0
    property bool schemaOpen: true
    // What the last frost calculation reported when it did not complete; empty when it did.
    property string calculationMessage: ""
    // Why the verification shown before was taken away; empty while none was.
    property string staleMessage: ""
    readonly property var frostProject: mySession.getFrostProject()
    readonly property bool isSpecialModel: frostProject.getIsSpecialModel()

    function pageLabel(i) {
        switch (i) {
        case 0:
            return qsTr("Structure");
        case 1:
            return qsTr("Conditions météo");
        case 2:
            return "   " + qsTr("Qpf") + "   ";
        }
        return qsTr("Vérification");
    }

    function showPage(i) {
        if (i === 3) {
            runVerification();
            return ;
        }
        if (i === 2)
            updateqmLayerModel();

        currentPage = i;
        initDrawerList(10);
        inGVerif = false;
    }

    // The whole frost calculation, the graph series, then a fresh verification page. The calculation takes a moment:
    // it runs once the window's busy indicator is on screen.
    function runVerification() {
        mySession.trace(["Tests météo", kcrVal, kiVal, meteoIRVal, meteoIRType, meteoStationType, meteoStationNb, meteoStationName].join(" "));
        runBusy(function() {
            staleMessage = "";
            var status = frostProject.calculateFrost();
            calculationMessage = status === 0 ? "" : frostProject.getCalculationMessage();
            mySession.trace("Tests calculateFrost");
            frostProject.update2DData();
            mySession.trace("Tests update2DData");
            verificationLoader.source = "";
            verificationLoader.source = "calcul/MG_calcul.qml";
            currentPage = 3;
            initDrawerList(2);
            inGVerif = true;
        });
    }

    // A verdict stays only beside the inputs it was computed from: an input changed while this window was hidden
    // (the road side edits a coupled structure) takes the verification page back to its start form, which says why.
    function dropStaleVerification() {
        if (!visible || currentPage !== 3 || !inGVerif || frostProject.getResultsCurrent())
            return ;

        staleMessage = qsTr("Les données ont changé depuis la dernière vérification : cliquez sur « Valider » pour la refaire.");
        calculationMessage = "";
        verificationLoader.source = "calcul/calculStarter.qml";
        initDrawerList(10);
        inGVerif = false;
    }

    objectName: "mgWin"
    color: myColor.colBackground
    Component.onCompleted: {
        updateGStruct();
        currentPage = 0;
        forceActiveFocus();
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle + "    " + frostProject.getFrostProjectName();
    }
    Keys.onReleased: {
        if (event.key === Qt.Key_Control)
            ctrlKey = false;

    }
    // Shown again once the road window has finished handing the structure back.
    onVisibleChanged: {
        if (visible)
            Qt.callLater(dropStaleVerification);

    }

    // The side panels' geometry: the drag of a panel's grip, the height units of the structure schematic, and the
    // least, largest and current widths of the schematic panel and of the verification page's graph list.
    QtObject {
        id: sideBarProp

        property bool mousePressed: false
        property real mouseXo: 0
        readonly property real htrTotStruct: structModelG.htrTotStruct
        readonly property real minWidthStruct: 0.7 * styleGraphique.intObjLrg
        readonly property real maxWidthStruct: 2 * styleGraphique.intObjLrg
        property real widthStruct: 1.1 * styleGraphique.intObjLrg
        readonly property real minWidthGraphs: 0.6 * styleGraphique.intObjLrg
        readonly property real maxWidthGraphs: 1.6 * styleGraphique.intObjLrg
        property real widthGraphs: 0.9 * styleGraphique.intObjLrg

        objectName: "sideBarProp"
    }

    StackLayout {
        id: pages

        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: side.left
        currentIndex: mg_win.currentPage

        Loader {
            objectName: "frostStructurePage"
            source: "structure/MG_struct.qml"
        }

        Loader {
            objectName: "weatherPage"
            source: "irMeteoTab/irMeteoTab.qml"
        }

        Loader {
            objectName: "qpfPage"
            source: "qpf/MG_qpf.qml"
        }

        Loader {
            id: verificationLoader

            objectName: "verificationPage"
            source: "calcul/calculStarter.qml"
        }

    }

    FrostSidePanel {
        id: side

        objectName: "frostSidePanel"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.right: parent.right
        width: mg_win.schemaOpen ? sideBarProp.widthStruct : 0.75 * 8 * styleGraphique.k
        open: mg_win.schemaOpen
        specialModel: mg_win.isSpecialModel
        onToggled: mg_win.schemaOpen = !mg_win.schemaOpen

        SideHandle {
            objectName: "frostSideHandle"
            visible: mg_win.schemaOpen
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            direction: -1
            minimum: sideBarProp.minWidthStruct
            maximum: sideBarProp.maxWidthStruct
            current: sideBarProp.widthStruct
            onResized: sideBarProp.widthStruct = newWidth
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
                model: ["structBtn", "irBtn", "qpfBtn", "calcBtn"]

                ToolButton {
                    objectName: modelData
                    height: parent.height
                    width: Math.min(35 * styleGraphique.k, (bottomBar.width - 6 * styleGraphique.k) / 4)
                    highlighted: mg_win.currentPage === index
                    text: mg_win.pageLabel(index) + "\n " + (index + 1) + " " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    focusPolicy: index === 3 ? Qt.StrongFocus : Qt.NoFocus
                    onClicked: mg_win.showPage(index)
                }

            }

        }

    }

}
