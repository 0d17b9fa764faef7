import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The airfield start page: the ACR/PCR and flexible pavement design tiles, then the choice between a new project, an
// existing one and the recent ones of that module.
Item {
    id: root

    property url pathFile: ""
    property bool choiceShown: false

    // No project is open here: quitting loses nothing.
    function unsavedChanges() {
        return false;
    }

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
        mySession.trace("createProjetAero");
        mySession.createProjetAero();
    }

    // Opens a project file into the module's project. A file that does not open leaves the start page shown and the
    // project as it was, and says what is wrong with the file; a design project whose user library is missing goes to
    // the library page first.
    function open(address) {
        var before = mySession.getAeroProjectUrl();
        mySession.setAeroProjectUrl(address);
        var pcr = mySession.getModuleProjet() === 0;
        var result = pcr ? mySession.openAeroPCRFF() : mySession.openAeroFF();
        mySession.setCodeErreurChargement(result);
        if (result === 0) {
            principalLoader.source = Qt.resolvedUrl(pcr ? "../DAP_win.qml" : "../DA_win.qml");
            return ;
        }
        if (!pcr && (result === 3 || result === 4)) {
            principalLoader.previousSource = "qrc:/ihm/MA/starter/MA_starter.qml";
            principalLoader.source = "qrc:/ihm/MDR/starter/loadUserMatLib.qml";
            return ;
        }
        loadError.text = mySession.aeroLoadErrorText(result);
        mySession.setAeroProjectUrl(before);
        mySession.setCodeErreurChargement(0);
        loadErrorDialog.open();
    }

    function openChosen(address) {
        open(address);
    }

    // A recent entry holds an absolute path: its address has three slashes before it, never four.
    function openRecent(path) {
        open("file:///" + path.replace(/^\/+/, ""));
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

    // A project file that did not open: what is wrong with it, in words; the start page stays. Escape and Enter close
    // it, as the other dialogs do.
    Dialog {
        id: loadErrorDialog

        objectName: "loadErrorDialog"
        modal: true
        focus: true
        width: Math.min(root.width - 10 * styleGraphique.k, 180 * styleGraphique.k)
        anchors.centerIn: Overlay.overlay
        title: qsTr("Le projet n'a pas pu être ouvert") + traducteur.emptyString
        standardButtons: Dialog.Ok

        Label {
            id: loadError

            objectName: "loadErrorText"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.textSize
            focus: true
            Keys.onReturnPressed: loadErrorDialog.accept()
            Keys.onEnterPressed: loadErrorDialog.accept()
        }

    }

    Image {
        anchors.fill: parent
        source: "image://pictures/fond.png"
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
            hoverText: qsTr("Chaussées souples") + "\n\n" + qsTr("Dimensionnement d'une chaussée souple neuve selon la méthode rationnelle de dimensionnement") + "\n" + traducteur.emptyString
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
                        "folder": mySession.dialogFolder(root.pathFile + "/"),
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
