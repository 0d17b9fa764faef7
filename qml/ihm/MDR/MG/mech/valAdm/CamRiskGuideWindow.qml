import CamRiskGuide 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The CAM guide (mode 0) or the risk guide (mode 1): the selectors that the chosen standard calls for, the value they
// give, and "Accepter" to hand it to the form. Created on demand, destroyed when closed.
Popup {
    id: root

    property alias mode: guide.mode

    signal acceptedValue(real value)

    objectName: mode === 0 ? "camGuide" : "riskGuide"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width : 600, 130 * styleGraphique.k)
    padding: 3 * styleGraphique.k
    onClosed: destroy()

    CamRiskGuide {
        id: guide

        objectName: "guide"
    }

    Column {
        width: parent.width
        spacing: 1.5 * styleGraphique.k

        Label {
            text: (guide.mode === 0 ? qsTr("Guide CAM") : qsTr("Guide Risque")) + traducteur.emptyString
            font.bold: true
            font.pixelSize: styleGraphique.title3Size
        }

        Repeater {
            model: guide.selectors

            Row {
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 45 * styleGraphique.k
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    text: qsTranslate("CamRiskGuide", modelData.label) + (modelData.starred ? "<font color=\"" + Material.accent + "\">*</font> :" : "") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "sel_" + modelData.key
                    width: root.availableWidth - 47 * styleGraphique.k
                    model: modelData.items.map(function(t) {
                        return qsTranslate("CamRiskGuide", t) + traducteur.emptyString;
                    })
                    currentIndex: modelData.index
                    font.pixelSize: styleGraphique.textSize
                    onActivated: guide.choose(modelData.key, index)
                }

            }

        }

        Row {
            visible: guide.riskChoiceShown
            spacing: 2 * styleGraphique.k

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Risque [15%,20%] :") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            SpinBox {
                objectName: "riskChoice"
                from: 15
                to: 20
                value: Math.round(guide.result)
                font.pixelSize: styleGraphique.textSize
                onValueModified: guide.setChosenRisk(value)
            }

        }

        Label {
            visible: guide.note !== ""
            text: qsTranslate("CamRiskGuide", guide.note) + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        Label {
            objectName: "guideResult"
            text: (guide.mode === 0 ? qsTr("CAM :") : qsTr("Risque (%) :")) + " " + guide.resultText + traducteur.emptyString
            font.bold: true
            font.pixelSize: styleGraphique.textSize
        }

        Row {
            spacing: 2 * styleGraphique.k

            Button {
                objectName: "guideAccept"
                text: qsTr("Accepter") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    root.acceptedValue(Math.round(guide.result * 100) / 100);
                    root.close();
                }
            }

            Button {
                text: qsTr("Annuler") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.close()
            }

        }

    }

    background: Rectangle {
        color: myColor.colBackground
        border.color: myColor.colForeground
        radius: 2
    }

}
