import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The expertise step window: seven steps on the bottom bar, of which the variants and the vehicles have pages.
Item {
    id: root

    property int currentStep: 1
    readonly property var stepNames: [qsTr("Structure") + traducteur.emptyString, qsTr("Définition des variantes") + traducteur.emptyString, qsTr("Définition des véhicules") + traducteur.emptyString, qsTr("Trafic") + traducteur.emptyString, qsTr("Valeurs admissibles") + traducteur.emptyString, qsTr("Paramètres de calcul") + traducteur.emptyString, qsTr("Résultats") + traducteur.emptyString]

    objectName: "expertSteps"
    onCurrentStepChanged: {
        if (currentStep === 2)
            vehicles.active = true;

    }

    // The variants page is made afresh each time its step is shown; the rules it shows are the project's.
    Loader {
        id: page

        objectName: "stepLoader"
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.left: parent.left
        anchors.right: parent.right
        source: root.currentStep === 1 ? "variantes/MMExp_variantes.qml" : ""
    }

    // The vehicle page, once shown, lives as long as the window: what is typed in its panels and not yet validated
    // is still there after a visit to another step.
    Loader {
        id: vehicles

        objectName: "vehicleLoader"
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.left: parent.left
        anchors.right: parent.right
        active: false
        visible: root.currentStep === 2
        source: "vehicule/MMExp_vehicule.qml"
    }

    ToolBar {
        id: bar

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 2.4 * styleGraphique.intTolBarHtr * 0.6

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: 7

                ToolButton {
                    objectName: "step" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    highlighted: root.currentStep === index
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.currentStep = index

                    contentItem: Label {
                        text: root.stepNames[index] + "\n" + " " + (index + 1) + " " + traducteur.emptyString
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        maximumLineCount: 3
                        color: parent.highlighted ? myColor.colAccent : myColor.colForeground
                        font: parent.font
                    }

                }

            }

        }

    }

}
