import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The road expertise window: tool bar with the project drawer, and the step window that holds the module's pages.
Item {
    id: root

    readonly property var project: mySession.getExpRoadProject()

    // The expertise project has no file to save: it stays, with its variants, their rules and its vehicles, while the
    // program runs, and the module opens on it again. Leaving loses nothing, so it asks nothing.
    function goHome() {
        Window.window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
    }

    // Nothing of this module is lost on quitting that a file could have kept.
    function unsavedChanges() {
        return false;
    }

    objectName: "expertWindow"

    Rectangle {
        anchors.fill: parent
        color: myColor.colBackground
    }

    ToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr

        Row {
            anchors.left: parent.left
            height: parent.height

            ToolButton {
                objectName: "menuButton"
                height: parent.height
                width: height
                icon.source: "../../images/wmenu.png"
                onClicked: drawer.open()
            }

            ToolButton {
                objectName: "homeButton"
                height: parent.height
                text: qsTr("Accueil") + traducteur.emptyString
                font.family: myFont.family
                font.pixelSize: styleGraphique.textSize
                onClicked: root.goHome()
            }

        }

        Label {
            anchors.centerIn: parent
            text: qsTr("Mécanique Expert") + traducteur.emptyString
            color: myColor.colTitre1F
            font.family: myFont.family
            font.pixelSize: styleGraphique.intTitleTxtSize
        }

    }

    Loader {
        objectName: "stepWindowLoader"
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        source: "mech/MMExp_win.qml"
    }

    // The expertise project has no file: the entries only close the drawer.
    Drawer {
        id: drawer

        objectName: "projectDrawer"
        width: Math.min(root.width * 0.4, styleGraphique.intObjLrg * 1.5)
        height: root.height

        Column {
            anchors.fill: parent

            Label {
                width: parent.width
                padding: 2 * styleGraphique.k
                text: qsTr("Projet") + traducteur.emptyString
                font.family: myFont.family
                font.pixelSize: styleGraphique.intSubTtleTxtSize
                font.bold: true
            }

            Repeater {
                model: [qsTr("Charger") + traducteur.emptyString, qsTr("Enregistrer") + traducteur.emptyString, qsTr("Enregistrer sous") + traducteur.emptyString]

                ItemDelegate {
                    width: parent.width
                    text: modelData + traducteur.emptyString
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.textSize
                    onClicked: drawer.close()
                }

            }

        }

    }

}
