import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// Shown in the main loader when an airfield project could not be opened for its user material library: another
// library file, the project without user library, or back to the page recorded in the loader's previousSource.
Item {
    id: root

    readonly property int code: mySession.getCodeErreurChargement()
    // The layers of the project that the libraries loaded cannot bind, as the refused open named them.
    readonly property string layersConcerned: mySession.lastReadRefusal()
    readonly property string designWindow: "qrc:/ihm/MA/DA_win.qml"
    // Reads the airfield project again.
    property var openProject: function(replace) {
        return mySession.openAeroFF(replace);
    }
    // Why the last library file chosen was not loaded, or which of its lines were left out, naming it.
    property string refusal: ""

    // The project this page opens is not open yet: leaving drops it.
    function unsavedChanges() {
        return true;
    }

    // The library file chosen in the dialog: the project opens when the file gave materials and the project reads
    // with them, once the lines the file left out, if any, were read; otherwise the page stays, and says why when the
    // file itself was refused or left lines out.
    function tryLibrary(address) {
        var db = mySession.getMaterialDB();
        var loaded = db.loadMatFile2(address, true) > 0;
        var said = db.lastLoadRefusal();
        refusal = loaded ? "" : said;
        if (!loaded)
            return ;

        if (said === "") {
            openWithLibrary("");
            return ;
        }
        linesLeftOut.text = said;
        linesLeftOut.open();
    }

    // The project read again with the library loaded; the lines it left out stay said while the project cannot open.
    function openWithLibrary(leftOut) {
        if (openProject(false) === 0)
            principalLoader.source = designWindow;
        else
            refusal = leftOut;
    }

    function continueWithout() {
        openProject(true);
        principalLoader.source = designWindow;
    }

    function back() {
        mySession.setCodeErreurChargement(0);
        principalLoader.source = principalLoader.previousSource;
    }

    objectName: "loadUserMatLib"

    LibraryNoticeDialog {
        id: linesLeftOut

        objectName: "linesLeftOut"
        // Once the dialog has gone: the page it stands on is replaced when the project opens.
        onClosed: Qt.callLater(root.openWithLibrary, text)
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

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 10 * styleGraphique.k, 170 * styleGraphique.k)
        spacing: 3 * styleGraphique.k

        Label {
            objectName: "message"
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: (root.code === 4 ? qsTr("Le projet contient de(s) matériau(x) non trouvé(s) dans la bibliothèque de matériaux utilisateurs.") : qsTr("La bibliothèque de matériaux utilisateurs n'a pas été trouvée.")) + traducteur.emptyString
            color: myColor.colForeground
            font.family: myFont.family
            font.pixelSize: styleGraphique.title3Size
        }

        Label {
            objectName: "layersConcerned"
            visible: root.layersConcerned !== ""
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: root.layersConcerned
            color: myColor.colForeground
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            objectName: "libraryRefusal"
            visible: root.refusal !== ""
            width: parent.width
            // Words wrap; a path, which has no blank, wraps where it must.
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: root.refusal
            color: myColor.colForeground
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        Button {
            objectName: "otherPath"
            width: parent.width
            height: styleGraphique.intObjHtr
            text: qsTr("Autre chemin") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                var d = chooserTemplate.createObject(root, {
                    "objectName": "libraryChooser",
                    "title": qsTr("Sélection d'un autre chemin") + traducteur.emptyString,
                    "selectExisting": true,
                    "nameFilters": [qsTr("Fichiers (*.csv)"), qsTr("Tous les fichiers (*)")]
                });
                d.chosen.connect(root.tryLibrary);
                d.open();
            }
        }

        Button {
            objectName: "withoutLibrary"
            width: parent.width
            height: styleGraphique.intObjHtr
            text: qsTr("Continuer sans bibliothèque utilisateur") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.continueWithout()
        }

        Button {
            objectName: "back"
            width: parent.width
            height: styleGraphique.intObjHtr
            text: qsTr("Retour") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.back()
        }

    }

}
