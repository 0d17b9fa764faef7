import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// Shown when the user materials library of a road project being opened is not where the project says: open it
// with another library file, without a user library, or with the one already loaded; or go back. The road start page
// and the road design window both open projects, and both show it.
Rectangle {
    id: root

    // Where the project expected its library.
    property string libraryAddress: ""
    // Where the choice of another library file starts; the user's home folder when not given.
    property var folder
    // The notice above the buttons, for a page that gives it its own font.
    property alias notice: noticeLabel
    // Why the library was not loaded, naming the file: read from the session when the panel is shown, then from
    // the library once another file was chosen and refused.
    property string refusal: ""

    // Open the project again: 0 without a user library, 2 with the user library loaded now.
    signal reopen(int option)
    signal back()

    // The library file chosen with "Autre chemin": the project opens with it when it gave materials, once the lines
    // it left out, if any, were read; otherwise the panel says why and stays.
    function tryLibrary(address) {
        var db = mySession.getMaterialDB();
        if (db.loadMatFile2(address) <= 0) {
            refusal = db.lastLoadRefusal();
            return ;
        }
        var leftOut = db.lastLoadRefusal();
        if (leftOut === "") {
            reopen(2);
            return ;
        }
        linesLeftOut.text = leftOut;
        linesLeftOut.open();
    }

    color: myColor.colBackground
    onVisibleChanged: {
        if (visible)
            refusal = mySession.lastReadRefusal();

    }

    LibraryNoticeDialog {
        id: linesLeftOut

        objectName: "linesLeftOut"
        // Once the dialog has gone: the page it stands on may be replaced when the project opens.
        onClosed: Qt.callLater(root.reopen, 2)
    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 10 * styleGraphique.k, 160 * styleGraphique.k)
        spacing: 3 * styleGraphique.k

        Label {
            id: noticeLabel

            objectName: "libraryNotice"
            width: parent.width
            // Words wrap; a path, which has no blank, wraps where it must.
            wrapMode: Text.Wrap
            text: (root.refusal !== "" ? root.refusal : qsTr("La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : ") + "\n" + root.libraryAddress) + "\n" + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

        Button {
            objectName: "libraryOtherPath"
            width: parent.width
            text: qsTr("Autre chemin") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                var d = chooserTemplate.createObject(root, {
                    "objectName": "libraryPanelChooser",
                    "title": qsTr("Sélection d'un autre chemin") + traducteur.emptyString,
                    "selectExisting": true,
                    "nameFilters": [qsTr("Fichiers (*.csv)"), qsTr("Tous les fichiers (*)")]
                });
                d.folder = root.folder === undefined ? d.shortcuts.home : root.folder;
                d.chosen.connect(root.tryLibrary);
                d.open();
            }
        }

        Button {
            width: parent.width
            text: qsTr("Sans bibliothèque") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.reopen(0)
        }

        Button {
            width: parent.width
            height: 2 * styleGraphique.intObjHtr
            text: qsTr("Avec une bibliothèque utilisateur déjà chargée") + "\n" + qsTr("Attention : peut être différente de l'originale.") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.reopen(2)
        }

        Button {
            width: parent.width
            text: qsTr("Retour") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.back()
        }

    }

}
