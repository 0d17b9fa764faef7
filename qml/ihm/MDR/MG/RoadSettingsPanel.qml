import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15

// The calculation settings of the road design window: whether the base course height Sh is calculated. The window
// applies the choice on accepted().
Rectangle {
    id: root

    property bool shAutomatic: false

    signal cancelled()
    signal accepted(bool automatic)

    color: myColor.colBackground

    Column {
        anchors.centerIn: parent
        spacing: 4 * styleGraphique.k

        Row {
            spacing: 3 * styleGraphique.k

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Calcul automatique de Sh (assise) : ") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: shCombo

                objectName: "shCombo"
                width: 30 * styleGraphique.k
                currentIndex: root.shAutomatic ? 1 : 0
                font.pixelSize: styleGraphique.textSize

                model: WordList {
                    words: [qsTr("Non") + traducteur.emptyString, qsTr("Oui") + traducteur.emptyString]
                }

            }

        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4 * styleGraphique.k

            Button {
                text: qsTr("Annuler") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.cancelled()
            }

            Button {
                objectName: "settingsValidate"
                text: qsTr("Valider") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.accepted(shCombo.currentIndex === 1)
            }

        }

    }

}
