import "../../../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import RoadLoadForm 1.0

// The load page: the reference load of the project, the standard twin, another twin or a single wheel. The load form
// applies the two-of-three rule between radius, pressure and wheel load.
Item {
    id: root

    readonly property bool filesAvailable: typeof project.loadJumelage === "function"

    objectName: "chargePage"

    Connections {
        function onNouveauProjetCharge() {
            loadForm.load();
        }

        target: drWinRoot
    }

    Rectangle {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: styleGraphique.intLeftTbLrg
        color: myColor.colPrimary

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Charge") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                enabled: root.filesAvailable
                text: qsTr("Charger") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                enabled: root.filesAvailable && loadForm.option !== 0
                text: qsTr("Sauvegarder") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                enabled: root.filesAvailable
                text: qsTr("Inclure dans\nl'historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 3 * styleGraphique.k
        contentHeight: content.height
        clip: true

        Column {
            id: content

            width: parent.width
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Charge de référence") + traducteur.emptyString
                color: myColor.colForeground
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Row {
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Option") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "optionCombo"
                    width: 60 * styleGraphique.k
                    model: [qsTr("Jumelage standard français") + traducteur.emptyString, qsTr("Autre jumelage") + traducteur.emptyString, qsTr("Roue isolée") + traducteur.emptyString]
                    currentIndex: loadForm.option
                    font.pixelSize: styleGraphique.textSize
                    onActivated: loadForm.setOption(index)
                }

            }

            Row {
                spacing: 4 * styleGraphique.k

                Image {
                    width: 50 * styleGraphique.k
                    height: 38 * styleGraphique.k
                    fillMode: Image.PreserveAspectFit
                    source: loadForm.option === 0 ? "../../../../images/" + myChargeImg.chargeImg + "jumStand.png" : "../../../../images/" + myChargeImg.chargeImg + (loadForm.option === 2 ? "charge_roue.png" : "charge_jum.png")
                }

                GridLayout {
                    visible: loadForm.option !== 0
                    columns: 2
                    rowSpacing: styleGraphique.k

                    CheckBox {
                        objectName: "radiusBox"
                        checked: loadForm.radiusChecked
                        text: qsTr("rayon R (m) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Radius, checked);
                            checked = Qt.binding(function() {
                                return loadForm.radiusChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "radiusField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.radiusChecked
                        text: loadForm.radiusText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Radius, text)
                    }

                    CheckBox {
                        objectName: "pressureBox"
                        checked: loadForm.pressureChecked
                        text: qsTr("pression (MPa) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Pressure, checked);
                            checked = Qt.binding(function() {
                                return loadForm.pressureChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "pressureField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.pressureChecked
                        text: loadForm.pressureText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Pressure, text)
                    }

                    CheckBox {
                        objectName: "weightBox"
                        checked: loadForm.weightChecked
                        text: qsTr("poids/roue (kN) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Weight, checked);
                            checked = Qt.binding(function() {
                                return loadForm.weightChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "weightField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.weightChecked
                        text: loadForm.weightText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Weight, text)
                    }

                    Label {
                        visible: loadForm.option === 1
                        text: qsTr("entraxe d (m) =") + traducteur.emptyString
                        color: myColor.colForeground
                        font.pixelSize: styleGraphique.textSize
                    }

                    TextField {
                        objectName: "entraxeField"
                        visible: loadForm.option === 1
                        Layout.preferredWidth: 30 * styleGraphique.k
                        text: loadForm.entraxeText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Entraxe, text)
                    }

                }

            }

            Label {
                objectName: "totalLoad"
                text: loadForm.totalLoadText
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "loadMessage"
                width: parent.width
                wrapMode: Text.WordWrap
                text: loadForm.message
                color: myColor.colAttB
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

}
