import QtQuick 2.15
import QtQuick.Controls 2.15

// The top bar of a shell page: the page title and, when wanted, the "Accueil" button.
ToolBar {
    id: root

    property string title: ""
    property bool homeButton: true

    signal homeClicked()

    height: styleGraphique.intTolBarHtr

    ToolButton {
        id: home

        objectName: "homeButton"
        visible: root.homeButton
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        text: qsTr("Accueil") + traducteur.emptyString
        font.family: myFont.family
        font.pixelSize: styleGraphique.textSize
        onClicked: root.homeClicked()
    }

    Label {
        anchors.centerIn: parent
        text: root.title
        color: myColor.colTitre1F
        font.family: myFont.family
        font.pixelSize: styleGraphique.intTitleTxtSize
    }

}
