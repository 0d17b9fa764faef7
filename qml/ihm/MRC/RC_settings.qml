import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The calculation settings of the back-calculation: the identification method and how many grid combinations are
// kept. The window fills the fields from the project and writes them back on "Valider".
Rectangle {
    id: root

    property int method: 0
    property bool partial: false
    property int savedCount: 1

    signal cancelled()
    signal validated()

    color: myColor.colBackground

    GridLayout {
        anchors.centerIn: parent
        columns: 2
        rowSpacing: 2 * styleGraphique.k
        columnSpacing: 2 * styleGraphique.k

        Label {
            text: qsTr("Méthode de calcul : ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        ComboBox {
            objectName: "methodCombo"
            Layout.preferredWidth: 50 * styleGraphique.k
            enabled: false
            currentIndex: root.method
            font.pixelSize: styleGraphique.textSize

            model: WordList {
                words: [qsTr("Newton-Raphson") + traducteur.emptyString, qsTr("Calculs grille") + traducteur.emptyString]
            }

        }

        Label {
            text: qsTr("Résultats enregistrés : ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        ComboBox {
            objectName: "savedCombo"
            Layout.preferredWidth: 50 * styleGraphique.k
            currentIndex: root.partial ? 1 : 0
            font.pixelSize: styleGraphique.textSize
            onActivated: root.partial = index === 1

            model: WordList {
                words: [qsTr("Tous") + traducteur.emptyString, qsTr("Partiel") + traducteur.emptyString]
            }

        }

        Label {
            visible: root.partial
            text: qsTr("Nb. de résultats enregistrés : ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        // A whole number from 1: "2.5" is refused in the open rather than read as 25.
        RC_spin {
            objectName: "savedCountField"
            visible: root.partial
            Layout.preferredWidth: 50 * styleGraphique.k
            from: 1
            to: 1e+06
            value: root.savedCount
            font.pixelSize: styleGraphique.textSize
            onEdited: root.savedCount = shown
        }

        Button {
            objectName: "settingsCancel"
            text: qsTr("Annuler") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.cancelled()
        }

        Button {
            objectName: "settingsValidate"
            text: qsTr("Valider") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.validated()
        }

    }

}
