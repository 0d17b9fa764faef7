import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The road expertise window: tool bar with the project drawer, and the step window that holds the module's pages.
Item {
    id: root

    readonly property var project: mySession.getExpRoadProject()

    function goHome() {
        Window.window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        mySession.removeExpRoadProject();
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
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
                onClicked: homeQuestion.open()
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

    QuestionDialog {
        id: homeQuestion

        width: Math.min(root.width * 0.9, 120 * styleGraphique.k)
        objectName: "homeQuestion"
        title: qsTr("Attention") + traducteur.emptyString
        message: qsTr("Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?") + traducteur.emptyString
        onYes: root.goHome()
    }

}
