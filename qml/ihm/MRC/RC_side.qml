import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The left tool bar of a back-calculation page: its title and the file buttons, which this module does not offer.
Rectangle {
    id: root

    property string title: ""
    property var buttons: [qsTr("Nouvelle") + traducteur.emptyString, qsTr("Ouvrir") + traducteur.emptyString]

    width: styleGraphique.intLeftTbLrg
    color: myColor.colPrimary

    Column {
        anchors.fill: parent
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.title
            color: myColor.colTitre1F
            font.bold: true
            font.pixelSize: styleGraphique.intSubTtleTxtSize
        }

        Repeater {
            model: root.buttons

            SideButton {
                width: parent.width
                enabled: false
                text: modelData + traducteur.emptyString
            }

        }

    }

}
