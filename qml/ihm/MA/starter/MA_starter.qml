import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The airfield start page: the ACR/PCR and flexible pavement design tiles, then the choice between a new project, an
// existing one and the recent ones of that module.
Item {
    id: root

    property url pathFile: ""
    property bool choiceShown: false

    function start(module) {
        mySession.updateRecentPath();
        choiceShown = true;
        pathFile = mySession.getQUrlRecentPath();
        mySession.setModuleProjet(module);
        var list = module === 0 ? mySession.getAEROPCRPDB() : mySession.getAEROPDB();
        recentModel.clear();
        for (var i = 0; i < list.getNb(); ++i) {
            recentModel.append({
                "name": list.getName(i),
                "path": list.getPath(i),
                "hour": list.getHour(i),
                "date": list.getDate(i)
            });
        }
        console.log("createProjetAero");
        mySession.createProjetAero();
    }

    // From the open dialog the window is shown whatever the result: the design window reads the load code itself.
    function openChosen(address) {
        mySession.setAeroProjectUrl(address);
        if (mySession.getModuleProjet() === 0) {
            if (typeof mySession.openAeroPCRFF === "function")
                mySession.openAeroPCRFF();

            principalLoader.source = Qt.resolvedUrl("../DAP_win.qml");
        } else {
            if (typeof mySession.openAeroFF === "function")
                mySession.setCodeErreurChargement(mySession.openAeroFF());

            principalLoader.source = Qt.resolvedUrl("../DA_win.qml");
        }
    }

    function openRecent(path) {
        mySession.setAeroProjectUrl("file:///" + path);
        if (mySession.getModuleProjet() === 0) {
            if (typeof mySession.openAeroPCRFF === "function")
                mySession.openAeroPCRFF();

            principalLoader.source = Qt.resolvedUrl("../DAP_win.qml");
            return ;
        }
        var result = typeof mySession.openAeroFF === "function" ? mySession.openAeroFF() : 1;
        mySession.setCodeErreurChargement(result);
        if (result !== 0) {
            console.log("ERREUR DE CHARGEMENT!!!!!!!!!!!");
            principalLoader.previousSource = "qrc:/ihm/MA/starter/MA_starter.qml";
            var page = "qrc:/ihm/MDR/starter/loadUserMatLib.qml";
            var component = Qt.createComponent(page);
            var ready = component.status === Component.Ready;
            component.destroy();
            if (ready)
                principalLoader.source = page;
            else
                principalLoader.source = Qt.resolvedUrl("../DA_win.qml");
        } else {
            principalLoader.source = Qt.resolvedUrl("../DA_win.qml");
        }
    }

    objectName: "aeroStarter"

    ListModel {
        id: recentModel

        objectName: "recentModel"
    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Image {
        anchors.fill: parent
        source: "../../images/fond.png"
        fillMode: Image.PreserveAspectCrop
    }

    PageToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Dimensionnement aéronautique") + traducteur.emptyString
        onHomeClicked: {
            mySession.removeProjetAero();
            principalLoader.source = Qt.resolvedUrl("../../Home.qml");
        }
    }

    Item {
        id: tiles

        readonly property real gap: 3 * styleGraphique.k

        objectName: "tiles"
        visible: !root.choiceShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * styleGraphique.k

        HomeTile {
            objectName: "btnACRPCR"
            x: 0
            y: 0
            width: (tiles.width - tiles.gap) / 2
            height: tiles.height
            source: "../../images/MA.jpg"
            text: qsTr("ACR/PCR") + traducteur.emptyString
            hoverText: qsTr("ACR/PCR") + "\n\n" + qsTr("Calcul des critères selon la méthode ACR/PCR ") + traducteur.emptyString
            onClicked: root.start(0)
        }

        HomeTile {
            objectName: "btnStandard"
            x: (tiles.width + tiles.gap) / 2
            y: 0
            width: (tiles.width - tiles.gap) / 2
            height: tiles.height
            source: "../../images/MA.jpg"
            text: qsTr("Chaussées souples") + traducteur.emptyString
            hoverText: qsTr("Chaussées souples") + "\n\n" + qsTr("Dimensionnement d'une chaussée souple neuve selon la méthode rationelle de dimensionnement") + "\n" + traducteur.emptyString
            onClicked: root.start(1)
        }

    }

    Row {
        id: choice

        objectName: "choice"
        visible: root.choiceShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8 * styleGraphique.k
        spacing: 8 * styleGraphique.k

        Column {
            width: styleGraphique.intObjLrg
            spacing: 4 * styleGraphique.k

            Button {
                objectName: "btnNewProject"
                width: parent.width
                height: styleGraphique.intObjHtr
                text: qsTr("Nouveau projet") + traducteur.emptyString
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    root.choiceShown = false;
                    principalLoader.source = Qt.resolvedUrl("newProjectAero.qml");
                }
            }

            Button {
                objectName: "btnOpenProject"
                width: parent.width
                height: styleGraphique.intObjHtr
                text: qsTr("Ouvrir projet") + traducteur.emptyString
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    var d = chooserTemplate.createObject(root, {
                        "title": qsTr("Sélection du fichier projet") + traducteur.emptyString,
                        "folder": root.pathFile,
                        "selectExisting": true,
                        "nameFilters": [mySession.getModuleProjet() === 0 ? qsTr("Fichiers (*.pasp)") : qsTr("Fichiers (*.zasp)"), qsTr("Tous les fichiers (*)")]
                    });
                    d.chosen.connect(function(address) {
                        root.openChosen(address);
                    });
                    d.open();
                }
            }

        }

        Column {
            width: choice.width - styleGraphique.intObjLrg - choice.spacing
            height: parent.height
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Récents") + traducteur.emptyString
                color: myColor.colForeground
                font.family: myFont.family
                font.pixelSize: styleGraphique.title3Size
                font.bold: true
            }

            ListView {
                id: recents

                objectName: "recentList"
                width: parent.width
                height: parent.height - 8 * styleGraphique.k
                clip: true
                model: recentModel
                spacing: styleGraphique.k

                delegate: ItemDelegate {
                    objectName: "recent" + index
                    width: recents.width
                    height: 11 * styleGraphique.k
                    onClicked: root.openRecent(model.path)

                    Column {
                        anchors.fill: parent
                        anchors.leftMargin: 2 * styleGraphique.k

                        Label {
                            width: parent.width
                            elide: Text.ElideRight
                            text: model.name + "   " + model.hour + " " + model.date
                            color: parent.parent.hovered ? myColor.colAccent : myColor.colForeground
                            font.family: myFont.family
                            font.pixelSize: styleGraphique.textSize
                        }

                        Label {
                            width: parent.width
                            elide: Text.ElideMiddle
                            text: model.path
                            color: parent.parent.hovered ? myColor.colAccent : myColor.colForeground
                            font.family: myFont.family
                            font.pixelSize: styleGraphique.intBodyTxtSize * 0.85
                        }

                    }

                }

            }

        }

    }

}
