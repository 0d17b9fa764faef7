import "../../../../common"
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

    // The entry of `key` among the shown selectors, null when the guide does not ask for it.
    function selectorOf(selectors, key) {
        for (var i = 0; i < selectors.length; ++i) {
            if (selectors[i].key === key)
                return selectors[i];

        }
        return null;
    }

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

        // One row per selector the guide may ask for, made once: a choice only changes what the rows show. Rows made
        // again after each choice would destroy the list that was just used while its popup is still closing.
        Repeater {
            model: guide.mode === 0 ? ["norme", "type", "voie", "material", "structure", "classtrafic"] : ["norme", "type", "voie", "structure", "material", "classtrafic"]

            Row {
                id: selectorRow

                readonly property string key: modelData
                readonly property var selector: root.selectorOf(guide.selectors, key)

                visible: selector !== null
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 45 * styleGraphique.k
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    text: selectorRow.selector ? qsTranslate("CamRiskGuide", selectorRow.selector.label) + (selectorRow.selector.starred ? "<font color=\"" + Material.accent + "\">*</font> :" : "") + traducteur.emptyString : ""
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    objectName: "sel_" + selectorRow.key
                    width: root.availableWidth - 47 * styleGraphique.k
                    currentIndex: selectorRow.selector ? selectorRow.selector.index : -1
                    font.pixelSize: styleGraphique.textSize
                    // The lists change once the clicked entry has finished its own handling.
                    onActivated: {
                        var key = selectorRow.key;
                        var chosen = index;
                        Qt.callLater(function() {
                            guide.choose(key, chosen);
                        });
                    }

                    model: WordList {
                        words: selectorRow.selector ? selectorRow.selector.items.map(function(t) {
                            return qsTranslate("CamRiskGuide", t) + traducteur.emptyString;
                        }) : []
                    }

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

            DecimalSpinBox {
                objectName: "riskChoice"
                decimals: 0
                from: 15
                to: 20
                value: Math.round(guide.result)
                font.pixelSize: styleGraphique.textSize
                onEdited: guide.setChosenRisk(value)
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
