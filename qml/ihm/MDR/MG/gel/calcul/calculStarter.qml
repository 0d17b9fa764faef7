import ".."
import "../../../../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The verification page before the first verification: the observation length, the output step, Kcr and the
// agglomeration class, then "Valider" runs the calculation and opens the result page.
Item {
    id: root

    readonly property var frostProject: mySession.getFrostProject()
    readonly property var kiValues: [1, 0.9, 0.8]
    // Kcr as the field shows it: the value "Valider" gives the standard model.
    property real kcr: 0.7
    // The observation length and the output step, as the results hold them.
    property real duration: 0
    property real deltaT: 0
    readonly property bool special: frostProject.getIsSpecialModel()
    readonly property bool needsValidation: special && !frostProject.getSpecialModel().getIsValide()
    // Said when the project's Ki is none of the localisations' (a file can hold one): "Valider" takes the one chosen
    // in its place. Named in the language shown; NaN when there is none.
    property real unmatchedKi: NaN
    readonly property string kiNote: isNaN(unmatchedKi) ? "" : qsTr("Ki = %1 ne correspond à aucune localisation : « Valider » prend celle choisie ci-dessus.").arg(said.held(unmatchedKi)) + traducteur.emptyString

    objectName: "calculStarter"
    Component.onCompleted: {
        duration = frostProject.getFrostResult().getLenghtObsv();
        deltaT = frostProject.getFrostResult().getDeltaT();
        kcr = frostProject.getMirtDolveModel().getA();
        // A Ki that is none of the localisations' (a file can hold one) is replaced by the first's when "Valider"
        // is pressed, which the form says beforehand; the form is made with the window, long before it is seen.
        var ki = frostProject.getKi();
        var k = kiValues.indexOf(ki);
        if (k < 0) {
            k = 0;
            unmatchedKi = ki;
        }
        kiCombo.currentIndex = k;
    }

    MessageNumber {
        id: said
    }

    GridLayout {
        anchors.centerIn: parent
        columns: 2
        rowSpacing: 2 * styleGraphique.k

        Label {
            text: qsTr("Durée d'observation = ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        TextField {
            id: durationField

            enabled: false
            readOnly: root.special
            text: said.cellHeld(root.duration) + traducteur.emptyString
            // Shown to be read, not as a greyed-out field.
            color: Material.secondaryTextColor
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            text: qsTr(" DeltaT sortie = ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        RowLayout {
            TextField {
                id: deltaField

                enabled: false
                text: said.cellFixed(root.deltaT, 3) + traducteur.emptyString
                color: Material.secondaryTextColor
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("heures") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

        }

        Label {
            text: qsTr(" Kcr = ") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            ToolTip.visible: kcrHover.containsMouse
            ToolTip.timeout: 2000
            ToolTip.text: qsTr("Calage de l'indice de gel admissible") + traducteur.emptyString

            MouseArea {
                id: kcrHover

                anchors.fill: parent
                hoverEnabled: true
            }

        }

        FrostNumberField {
            id: kcrField

            objectName: "starterKcr"
            shown: said.cellHeld(root.kcr) + traducteur.emptyString
            // Kcr means something only within the bounds of the coefficient A it is.
            low: root.frostProject.getMirtDolveModel().lowestA()
            high: root.frostProject.getMirtDolveModel().highestA()
            font.pixelSize: styleGraphique.textSize
            onEntered: root.kcr = value
        }

        WrapComboBox {
            id: kiCombo

            objectName: "starterKi"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            font.pixelSize: styleGraphique.intBodyTxtSize

            model: WordList {
                words: [qsTr("Hors agglomération ou agglomération de moins de 100 000 habitants") + traducteur.emptyString, qsTr("Agglomération comprenant entre 100 000 et 1 000 000 d'habitants") + traducteur.emptyString, qsTr("Agglomération de plus de 1 000 000 d'habitants") + traducteur.emptyString]
            }

        }

        Label {
            objectName: "starterKiNote"
            visible: text !== ""
            Layout.columnSpan: 2
            Layout.maximumWidth: root.width - 4 * styleGraphique.k
            text: root.kiNote
            color: myColor.colTabR
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.textSize
        }

        // A verification taken away because its inputs changed.
        Label {
            objectName: "staleMessage"
            visible: text !== ""
            Layout.columnSpan: 2
            Layout.maximumWidth: root.width - 4 * styleGraphique.k
            text: mg_win.staleMessage
            color: myColor.colTabR
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            visible: root.needsValidation
            Layout.columnSpan: 2
            text: qsTr("Veuillez valider les données de température avant de procéder au calcul") + traducteur.emptyString
            color: myColor.colTabR
            font.pixelSize: styleGraphique.textSize
        }

        Button {
            objectName: "starterValidate"
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignHCenter
            enabled: !root.needsValidation
            text: qsTr("Valider") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                // The fields only show these: the values held are given back as they are.
                root.frostProject.getFrostResult().setLenghtObsv(root.duration);
                root.frostProject.getFrostResult().setDeltaT(root.deltaT);
                root.frostProject.getMirtDolveModel().setA(root.kcr);
                root.frostProject.setKi(root.kiValues[kiCombo.currentIndex]);
                mg_win.runVerification();
            }
        }

    }

}
