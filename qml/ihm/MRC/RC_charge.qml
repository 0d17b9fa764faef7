import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import RoadLoadForm 1.0

// The load page of the back-calculation: the deflectometer plate as a single wheel, two of radius, pressure and load
// fixed and the third derived.
Item {
    id: root

    objectName: "rcChargePage"
    Component.onCompleted: loadForm.load()

    RoadLoadForm {
        id: loadForm

        objectName: "rcLoadForm"
        jumelage: projet.getJumelage()
    }

    Dialog {
        id: refusal

        objectName: "twoOfThreeDialog"
        // A width of its own, as wide as its text and its button: a dialog whose width follows its natural width
        // reads its title's again as the window is resized, and loops.
        width: Math.max(contentWidth + leftPadding + rightPadding, implicitFooterWidth)
        title: qsTr("Attention") + traducteur.emptyString
        modal: true
        standardButtons: Dialog.Ok
        anchors.centerIn: Overlay.overlay

        Label {
            text: qsTr("Vous ne pouvez sélectionner que 2 éléments !") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

    }

    RC_side {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        title: qsTr("Charge") + traducteur.emptyString
        buttons: [qsTr("Charger") + traducteur.emptyString, qsTr("Sauvegarder") + traducteur.emptyString, qsTr("Inclure dans\nl'historique") + traducteur.emptyString]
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
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Row {
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Option") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "optionCombo"
                    width: 60 * styleGraphique.k
                    enabled: false
                    currentIndex: projet.getJumelage().getOptionJum()
                    font.pixelSize: styleGraphique.textSize

                    model: WordList {
                        words: [qsTr("Jumelage standard français") + traducteur.emptyString, qsTr("Autre jumelage") + traducteur.emptyString, qsTr("FWD") + traducteur.emptyString]
                    }

                }

            }

            Row {
                spacing: 4 * styleGraphique.k

                Image {
                    width: 50 * styleGraphique.k
                    height: 38 * styleGraphique.k
                    fillMode: Image.PreserveAspectFit
                    source: "../images/" + myChargeImg.chargeImg + "charge_roue.png"
                }

                GridLayout {
                    columns: 2
                    rowSpacing: styleGraphique.k

                    Repeater {
                        model: [{
                            "name": "radius",
                            "label": qsTr("rayon R (m) =") + traducteur.emptyString,
                            "field": RoadLoadForm.Radius
                        }, {
                            "name": "pressure",
                            "label": qsTr("pression (MPa) =") + traducteur.emptyString,
                            "field": RoadLoadForm.Pressure
                        }, {
                            "name": "weight",
                            "label": qsTr("poids (kN) =") + traducteur.emptyString,
                            "field": RoadLoadForm.Weight
                        }]

                        delegate: RowLayout {
                            readonly property bool isChecked: modelData.field === RoadLoadForm.Radius ? loadForm.radiusChecked : modelData.field === RoadLoadForm.Pressure ? loadForm.pressureChecked : loadForm.weightChecked

                            Layout.columnSpan: 2

                            CheckBox {
                                objectName: modelData.name + "Box"
                                Layout.preferredWidth: 45 * styleGraphique.k
                                checked: parent.isChecked
                                text: modelData.label + traducteur.emptyString
                                font.pixelSize: styleGraphique.textSize
                                onClicked: {
                                    if (!loadForm.setChecked(modelData.field, checked))
                                        refusal.open();

                                    checked = Qt.binding(function() {
                                        return parent.isChecked;
                                    });
                                }
                            }

                            TextField {
                                objectName: modelData.name + "Field"
                                Layout.preferredWidth: 30 * styleGraphique.k
                                readOnly: !parent.isChecked
                                text: modelData.field === RoadLoadForm.Radius ? loadForm.radiusText : modelData.field === RoadLoadForm.Pressure ? loadForm.pressureText : loadForm.weightText
                                font.pixelSize: styleGraphique.textSize
                                onEditingFinished: loadForm.setFieldText(modelData.field, text)
                            }

                        }

                    }

                }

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
