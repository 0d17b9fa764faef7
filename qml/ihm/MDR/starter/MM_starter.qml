import "../../common"
import "../MG"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The road start page: the road modules as tiles, then for the standard road design the choice between a new
// project, an existing one and the recent ones.
Item {
    id: root

    property string userLibURL: ""
    property string userProjectURL: ""
    property url pathFile: ""
    property bool choiceShown: false
    property bool libraryPanelShown: false
    property bool openFailed: false
    // The file that did not open, as the message names it.
    property string failedPath: ""

    // Shows a page of the loader when its document exists; a module that is not built yet leaves this page as it is.
    function openPage(page) {
        var url = Qt.resolvedUrl(page);
        var component = Qt.createComponent(url);
        var ready = component.status === Component.Ready;
        component.destroy();
        if (ready)
            principalLoader.source = url;

        return ready;
    }

    // No project is open here: quitting loses nothing.
    function unsavedChanges() {
        return false;
    }

    function startStandard() {
        mySession.updateRecentPath();
        mySession.createStdRoadProject();
        mySession.getStdRoadProject().addNewJumelage();
        mySession.createFrostProject();
        pathFile = mySession.getQUrlRecentPath();
        var list = mySession.getSTDRPDB();
        recentModel.clear();
        for (var i = 0; i < list.getNb(); ++i) {
            recentModel.append({
                "name": list.getName(i),
                "path": list.getPath(i),
                "hour": list.getHour(i),
                "date": list.getDate(i)
            });
        }
        choiceShown = true;
    }

    function openProject(address) {
        userProjectURL = address;
        mySession.trace(address.toString());
        // The reading starts once the busy indicator is on screen.
        openFailed = false;
        busy.running = true;
        openTimer.start();
    }

    function readProject() {
        var address = userProjectURL;
        var result = mySession.openSTDRFF(address, 1);
        busy.running = false;
        if (result === 0) {
            // The project's own library loaded with some lines left out: they are named before the design window
            // replaces this page.
            var leftOut = mySession.getStdRoadProject().libraryLinesLeftOut();
            if (leftOut !== "") {
                linesLeftOut.text = leftOut;
                linesLeftOut.open();
                return ;
            }
            principalLoader.source = Qt.resolvedUrl("../MG/DR_win.qml");
        } else if (result === 3) {
            userLibURL = mySession.getStdRoadProject().readUserLibIF(address);
            libraryPanelShown = true;
        } else {
            mySession.trace("Erreur dans le chargement");
            failedPath = decodeURIComponent(address.toString().replace(/^file:\/\//, ""));
            // A value of the file that no page takes is named, with its layer.
            if (mySession.lastReadRefusal() !== "")
                failedPath += "\n" + mySession.lastReadRefusal();

            openFailed = true;
        }
    }

    function reopen(option) {
        mySession.openSTDRFF(userProjectURL, option);
        libraryPanelShown = false;
        principalLoader.source = Qt.resolvedUrl("../MG/DR_win.qml");
    }

    objectName: "roadStarter"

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
        source: "image://pictures/fond.png"
        fillMode: Image.PreserveAspectCrop
    }

    PageToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Dimensionnement routier") + traducteur.emptyString
        onHomeClicked: principalLoader.source = Qt.resolvedUrl("../../Home.qml")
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
            objectName: "btnStandard"
            x: 0
            y: 0
            width: (tiles.width - tiles.gap) / 2
            height: tiles.height
            source: "../../images/construction.png"
            text: qsTr("Standard") + traducteur.emptyString
            hoverText: qsTr("Standard") + "\n\n" + qsTr("Dimensionnement d'une chaussée en 3 minutes") + "\n" + traducteur.emptyString
            onClicked: root.startStandard()
        }

        HomeTile {
            objectName: "btnCalcValAdm"
            x: (tiles.width + tiles.gap) / 2
            y: 0
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - 2 * tiles.gap) / 3
            source: "../../images/fatigue.jpg"
            text: qsTr("Calcul de valeurs admissibles") + traducteur.emptyString
            hoverText: qsTr("Calcul de valeurs admissibles") + "\n\n" + qsTr("Calcul des déformations et contraintes admissibles dans un matériau") + traducteur.emptyString
            onClicked: {
                // The calculator reads its project when it is built, so the project comes first.
                mySession.createAVRoadProject();
                if (!root.openPage("../va/va_ext.qml"))
                    mySession.removeAVRoadProject();

            }
        }

        HomeTile {
            objectName: "btnExpert"
            x: (tiles.width + tiles.gap) / 2
            y: (tiles.height + tiles.gap) / 3
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - 2 * tiles.gap) / 3
            source: "../../images/expert.jpg"
            text: qsTr("Expert") + traducteur.emptyString
            hoverText: qsTr("Expert\n\n") + qsTr("Fonctionnalités étendues") + traducteur.emptyString
            onClicked: {
                // The window reads its project when it is built, so the project comes first: the one of an earlier
                // visit, which lives while the program runs, or a new one.
                mySession.updateRecentPath();
                var created = !mySession.getExpRoadProject();
                if (created)
                    mySession.createExpRoadProject();

                if (!root.openPage("../MRExp/DRExp_win.qml") && created)
                    mySession.removeExpRoadProject();

            }
        }

        HomeTile {
            objectName: "btnTEq"
            x: (tiles.width + tiles.gap) / 2
            y: 2 * (tiles.height + tiles.gap) / 3
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - 2 * tiles.gap) / 3
            source: "../../images/teq.jpg"
            text: qsTr("Température équivalente") + traducteur.emptyString
            hoverText: qsTr("Température équivalente") + "\n\n" + qsTr("Recherche") + traducteur.emptyString
            onClicked: {
                mySession.updateRecentPath();
                mySession.createProjetTEq();
                root.openPage("../TEq/TEq_win.qml");
            }
        }

    }

    Row {
        id: choice

        objectName: "choice"
        visible: root.choiceShown && !root.libraryPanelShown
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
                    principalLoader.source = Qt.resolvedUrl("newProject.qml");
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
                        "nameFilters": [qsTr("Fichiers (*.zmsp)"), qsTr("Tous les fichiers (*)")]
                    });
                    d.chosen.connect(function(address) {
                        root.openProject(address);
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

            Label {
                objectName: "openError"
                width: parent.width
                visible: root.openFailed
                wrapMode: Text.WordWrap
                text: qsTr("Le fichier projet n'a pas pu être lu.") + "\n" + root.failedPath + traducteur.emptyString
                color: myColor.colAttB
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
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
                    onClicked: root.openProject("file:///" + model.path.replace(/^\/+/, ""))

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

    MissingLibraryPanel {
        objectName: "libraryPanel"
        visible: root.libraryPanelShown
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        libraryAddress: root.userLibURL
        folder: root.pathFile
        notice.font.family: myFont.family
        onReopen: root.reopen(option)
        onBack: root.libraryPanelShown = false
    }

    LibraryNoticeDialog {
        id: linesLeftOut

        objectName: "projectLibraryLinesLeftOut"
        // Once the dialog has gone: the design window replaces this page.
        onClosed: Qt.callLater(function() {
            principalLoader.source = Qt.resolvedUrl("../MG/DR_win.qml");
        })
    }

    Timer {
        id: openTimer

        interval: 50
        onTriggered: root.readProject()
    }

    BusyIndicator {
        id: busy

        objectName: "busy"
        anchors.centerIn: parent
        running: false
    }

}
