import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The mechanical design window: the five steps of a road design as pages, a bottom tool bar to move between them,
// the quick calculation before the results page, and the schema of the structure at the side.
Item {
    id: root

    property int currentPage: 0
    property bool schemaOpen: true
    // The schema takes at most a quarter of the window, so that the tables beside it keep their columns in sight.
    property real schemaWidth: Math.min(1.2 * styleGraphique.intObjLrg, 0.24 * width)

    function pageLabel(i) {
        switch (i) {
        case 0:
            return qsTr("Structure");
        case 1:
            return qsTr("Charge");
        case 2:
            return qsTr("Trafic");
        case 3:
            return qsTr("Valeurs admissibles");
        }
        return qsTr("Résultats");
    }

    function showPage(i) {
        if (i === 4) {
            var code = loadForm.check();
            if (code !== 0) {
                chargementMd_pbCharge(code);
                return ;
            }
            runBusy(function() {
                resultsModels.calculate();
                resultsLoader.source = "";
                resultsLoader.source = "calcul/MM_calcul.qml";
                initDrawerList(1);
                inMResults = true;
                root.currentPage = 4;
            });
            return ;
        } else {
            initDrawerList(0);
            inMResults = false;
        }
        currentPage = i;
    }

    // The results page shows only results of the structure and load in use: when either changes while it is shown
    // (from the frost side, or a project opened), it calculates again.
    function refreshResults() {
        if (root.visible && root.currentPage === 4 && !resultsModels.isCurrent())
            showPage(4);

    }

    objectName: "mmWin"
    Component.onCompleted: {
        structureCoupling.windowOpened();
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle + "    " + project.getProjectName();
    }

    Connections {
        function onStructureChanged() {
            root.refreshResults();
        }

        target: structModelM
    }

    Connections {
        function onFormChanged() {
            root.refreshResults();
        }

        target: loadForm
    }

    StackLayout {
        id: pages

        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.left: parent.left
        anchors.right: schema.left
        currentIndex: root.currentPage

        Loader {
            objectName: "structurePage"
            source: "structure/MM_struct.qml"
        }

        Loader {
            objectName: "loadPage"
            source: "charge/MM_charge.qml"
        }

        Loader {
            objectName: "trafficPage"
            source: "trafic/MM_trafic.qml"
        }

        Loader {
            objectName: "admissiblePage"
            source: "valAdm/MM_valAdmV2.qml"
        }

        Loader {
            id: resultsLoader

            objectName: "resultsPage"
        }

    }

    StructureSchema {
        id: schema

        objectName: "schema"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.right: parent.right
        width: root.schemaOpen ? root.schemaWidth : 0.75 * 8 * styleGraphique.k
        open: root.schemaOpen
        onToggled: root.schemaOpen = !root.schemaOpen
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
                    width: Math.min(35 * styleGraphique.k, (bottomBar.width - 6 * styleGraphique.k) / 5)
                    highlighted: root.currentPage === index
                    text: root.pageLabel(index) + "\n " + (index + 1) + " " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.showPage(index)
                }

            }

        }

    }

}
