import QtQuick 2.15
import QtQuick.Controls 2.15
import "common"

// The first page of the main window and the page every module returns to: it applies the configured language and
// offers the modules as picture tiles.
Item {
    id: root

    property bool aboutShown: false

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

    function pageExists(page) {
        var component = Qt.createComponent(Qt.resolvedUrl(page));
        var ready = component.status === Component.Ready;
        component.destroy();
        return ready;
    }

    objectName: "homePage"
    Component.onCompleted: {
        mySession.langue = mySession.getLanguage();
        if (mySession.langue === 0) {
            traducteur.selectLanguage("fr");
            mySession.setLanguage(0);
        } else if (mySession.langue === 1) {
            traducteur.selectLanguage("en");
            mySession.setLanguage(1);
        } else {
            traducteur.selectLanguage("fr");
        }
        // What a damaged configuration file lost, then the user library of the last session that could not be
        // loaded again (which file, and why): each under its own title, the second once the first is read.
        var damage = mySession.takeConfigurationNotice();
        var notice = mySession.takeLibraryNotice();
        if (notice !== "")
            libraryNotice.text = notice;

        if (damage !== "") {
            configurationNotice.text = damage;
            configurationNotice.open();
        } else if (notice !== "") {
            libraryNotice.open();
        }
    }

    Image {
        anchors.fill: parent
        source: "image://pictures/fond.png"
        fillMode: Image.PreserveAspectCrop
    }

    Image {
        id: header

        objectName: "titlePicture"
        anchors.top: parent.top
        anchors.topMargin: 3 * styleGraphique.k
        anchors.horizontalCenter: parent.horizontalCenter
        height: 16 * styleGraphique.k
        width: parent.width - 20 * styleGraphique.k
        source: "images/titreVorel.png"
        fillMode: Image.PreserveAspectFit
    }

    Grid {
        id: tiles

        readonly property real gap: 3 * styleGraphique.k

        objectName: "tiles"
        visible: !root.aboutShown
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * styleGraphique.k
        columns: 2
        spacing: gap

        HomeTile {
            objectName: "tileRoad"
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - tiles.gap) / 2
            source: "images/MM.jpg"
            text: qsTr("Dimensionnement routier") + traducteur.emptyString
            hoverText: qsTr("Dimensionnement mécanique") + "\n\n" + qsTr("Vérification au gel") + traducteur.emptyString
            onClicked: root.openPage("MDR/starter/MM_starter.qml")
        }

        HomeTile {
            objectName: "tileAirfield"
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - tiles.gap) / 2
            source: "images/MA.jpg"
            text: qsTr("Dimensionnement aéronautique") + traducteur.emptyString
            onClicked: {
                mySession.trace("lancement fenetre");
                root.openPage("MA/starter/MA_starter.qml");
            }
        }

        HomeTile {
            objectName: "tileBackCalculation"
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - tiles.gap) / 2
            source: "images/fwd.jpg"
            text: qsTr("Rétro calculs") + traducteur.emptyString
            onClicked: {
                if (root.pageExists("MRC/RC_win.qml")) {
                    mySession.createProjetRC();
                    root.openPage("MRC/RC_win.qml");
                }
            }
        }

        HomeTile {
            objectName: "tileDatabases"
            width: (tiles.width - tiles.gap) / 2
            height: (tiles.height - tiles.gap) / 2
            source: "images/MBDD.jpg"
            text: qsTr("Gestion des bases de données") + traducteur.emptyString
            active: false
        }

    }

    Column {
        objectName: "aboutPanel"
        visible: root.aboutShown
        anchors.centerIn: parent
        spacing: 4 * styleGraphique.k

        Label {
            objectName: "aboutName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "VOREL-MIRT " + myVersion.version
            color: myColor.colForeground
            font.family: myFont.family
            font.pixelSize: styleGraphique.title1Size
            font.bold: true
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150 * styleGraphique.k
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Dimensionnement et vérification des chaussées routières et aéronautiques par la méthode rationnelle française") + traducteur.emptyString
            color: myColor.colForeground
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

        Button {
            objectName: "aboutBack"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Retour") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.aboutShown = false
        }

    }

    Row {
        id: footer

        objectName: "footer"
        visible: !root.aboutShown
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * styleGraphique.k
        anchors.horizontalCenter: parent.horizontalCenter
        height: styleGraphique.intObjHtr
        spacing: 5 * styleGraphique.k

        Button {
            objectName: "buttonConfiguration"
            height: parent.height
            text: qsTr("Configuration") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.openPage("MConf/MConf_win.qml")
        }

        Button {
            objectName: "buttonAbout"
            height: parent.height
            text: qsTr("A propos") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: root.aboutShown = true
        }

        Button {
            objectName: "buttonQuit"
            height: parent.height
            text: qsTr("Quitter") + traducteur.emptyString
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
            onClicked: window.close()
        }

    }

    LibraryNoticeDialog {
        id: configurationNotice

        objectName: "configurationNotice"
        title: qsTr("Fichier de configuration endommagé") + traducteur.emptyString
        onClosed: {
            if (libraryNotice.text !== "" && !libraryNotice.opened)
                libraryNotice.open();

        }
    }

    LibraryNoticeDialog {
        id: libraryNotice

        objectName: "libraryNotice"
    }

}
