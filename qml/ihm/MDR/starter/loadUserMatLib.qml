import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// Shown in the main loader when an airfield project could not be opened for its user material library: another
// library file, the project without user library, or back to the page recorded in the loader's previousSource.
Item {
    id: root

    readonly property int code: mySession.getCodeErreurChargement()
    readonly property string designWindow: "qrc:/ihm/MA/DA_win.qml"
    // Reads the airfield project again.
    property var openProject: function(replace) {
        return mySession.openAeroFF(replace);
    }

    // The library file chosen in the dialog: the project opens when the file gave materials and the project reads
    // with them; otherwise the page stays as it is.
    function tryLibrary(address) {
        if (mySession.getMaterialDB().loadMatFile2(address, true) > 0 && openProject(false) === 0) {
            principalLoader.source = designWindow;
            return true;
        }
        return false;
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
