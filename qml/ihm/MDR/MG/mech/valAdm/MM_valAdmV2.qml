import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import RoadAdmissibleForm 1.0

// The admissible-values page: for every layer its criterion and admissible value, and the form of the selected layer.
// The form object writes every edit into the layer's admissible-value record and applies the field locks.
Item {
    id: root

    function fieldLabel(f) {
        var t = qsTranslate("RoadAdmissibleForm", f.label);
        for (var i = 0; i < f.args.length; ++i) t = t.arg(f.args[i])
        return t;
    }

    function openHelp(key) {
        var popup;
        if (key === "cam" || key === "risk") {
            popup = guideTemplate.createObject(root, {
                "mode": key === "cam" ? 0 : 1
            });
            popup.acceptedValue.connect(function(v) {
                if (key === "cam")
                    avForm.setField("cam", String(v));
                else
                    avForm.setRisk(Math.round(v * 10));
            });
        } else if (key === "ne") {
            avForm.computeNE();
            return ;
        } else {
            popup = helpTemplate.createObject(root, {
                "kind": key === "invkd" ? "kd" : "sh"
            });
            popup.chosen.connect(function(v) {
                avForm.setField(key, String(v));
            });
        }
        popup.open();
    }

    objectName: "valAdmPage"
    onVisibleChanged: {
        if (visible) {
            structModelM.reload();
            structModelM.calculateAutoSh();
            avForm.reset();
        }
    }

    RoadAdmissibleForm {
        id: avForm

        objectName: "avForm"
        structureModel: structModelM
    }

    Connections {
        function onNouveauProjetCharge() {
            avForm.reset();
            avForm.calculate();
        }

        target: drWinRoot
    }

    Connections {
        function onIsShAutomaticChanged() {
            avForm.reset();
        }

        target: drWinRoot
    }

    Component {
        id: guideTemplate

        CamRiskGuideWindow {
        }

    }

    Component {
        id: helpTemplate

        HelpValues {
        }

    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        contentHeight: content.height
        contentWidth: width
        clip: true

        Column {
            id: content

            width: parent.width
            spacing: 2 * styleGraphique.k

            Row {
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Annotation libre") + " :" + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    id: annotation

                    objectName: "annotation"
                    width: Math.min(80 * styleGraphique.k, content.width / 2)
                    font.pixelSize: styleGraphique.textSize
                    selectByMouse: true
                }

            }

            Grid {
                id: table

                property real colW: Math.min(45 * styleGraphique.k, (content.width - 10 * styleGraphique.k) / 3)

                columns: 3
                columnSpacing: styleGraphique.k
                rowSpacing: 0.5 * styleGraphique.k

                Repeater {
                    model: [qsTr("Couche"), qsTr("Critère"), qsTr("Valeurs")]

                    Label {
                        width: table.colW
                        text: modelData + traducteur.emptyString
                        font.bold: true
                        color: myColor.colForeground
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            Repeater {
                id: rowRepeater

                model: avForm.rows

                Rectangle {
                    width: 3 * table.colW + 2 * styleGraphique.k
                    height: styleGraphique.intObjHtr
                    color: avForm.selectedRow === index ? Material.color(Material.Grey, Material.Shade300) : "transparent"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: avForm.selectRow(index)
                    }

                    Row {
                        anchors.fill: parent
                        spacing: styleGraphique.k

                        CheckBox {
                            objectName: "avCheck" + index
                            anchors.verticalCenter: parent.verticalCenter
                            checked: modelData.checked
                            onClicked: avForm.setChecked(index, checked)
                        }

                        Label {
                            objectName: "avLabel" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: table.colW - 5 * styleGraphique.k
                            elide: Text.ElideRight
                            text: modelData.label
                            color: avForm.selectedRow === index ? "black" : myColor.colForeground
                            font.pixelSize: styleGraphique.textSize
                        }

                        ComboBox {
                            objectName: "avCrit" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: table.colW
                            height: styleGraphique.intObjHtr
                            enabled: modelData.critEditable
                            currentIndex: modelData.crit
                            model: ["-", qsTr("εT (μ)") + traducteur.emptyString, qsTr("σT (MPa)") + traducteur.emptyString, qsTr("εZ (μ)") + traducteur.emptyString]
                            font.pixelSize: styleGraphique.textSize
                            onActivated: avForm.setCriterion(index, currentIndex)
                        }

                        Label {
                            objectName: "avValue" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: table.colW
                            text: modelData.value
                            color: avForm.selectedRow === index ? "black" : myColor.colForeground
                            font.pixelSize: styleGraphique.textSize
                        }

                    }

                }

            }

            Row {
                spacing: 2 * styleGraphique.k

                Button {
                    objectName: "avCalculate"
                    text: qsTr("Calcul des valeurs admissibles") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: avForm.calculate()
                }

                Button {
                    objectName: "avHistory"
                    text: qsTr("Inclure dans l'historique") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: {
                        avForm.store();
                        project.saveAVInFile(0, annotation.text, "", 2);
                        mySession.separateurDansLHistorique();
                    }
                }

            }

            Column {
                objectName: "avFormFields"
                visible: avForm.selectedRow >= 0
                spacing: styleGraphique.k

                Repeater {
                    model: avForm.fields

                    Row {
                        spacing: 2 * styleGraphique.k

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(50 * styleGraphique.k, content.width / 3)
                            wrapMode: Text.WordWrap
                            text: root.fieldLabel(modelData) + traducteur.emptyString
                            color: myColor.colForeground
                            font.pixelSize: styleGraphique.textSize
                            visible: modelData.key !== "rf"
                            ToolTip.visible: modelData.tooltip.length > 0 && labelHover.containsMouse
                            ToolTip.text: modelData.tooltip.map(function(t) {
                                return qsTranslate("RoadAdmissibleForm", t);
                            }).join("")

                            MouseArea {
                                id: labelHover

                                anchors.fill: parent
                                hoverEnabled: true
                            }

                        }

                        TextField {
                            objectName: "av_" + modelData.key
                            visible: ["risk", "kc", "ks", "rf"].indexOf(modelData.key) < 0
                            width: 30 * styleGraphique.k
                            text: modelData.text
                            enabled: modelData.enabled
                            selectByMouse: true
                            font.pixelSize: styleGraphique.textSize
                            onEditingFinished: avForm.setField(modelData.key, text)
                        }

                        SpinBox {
                            objectName: "av_" + modelData.key
                            visible: modelData.key === "risk" || modelData.key === "kc"
                            enabled: modelData.enabled
                            editable: true
                            from: modelData.key === "kc" ? 10 : 0
                            to: modelData.key === "kc" ? 35 : 1000
                            value: modelData.key === "kc" ? avForm.kc : avForm.risk
                            font.pixelSize: styleGraphique.textSize
                            textFromValue: function(v) {
                                return (v / 10).toFixed(1);
                            }
                            valueFromText: function(t) {
                                return Math.round(Number(t.replace(",", ".")) * 10);
                            }
                            onValueModified: {
                                if (modelData.key === "kc")
                                    avForm.setKc(value);
                                else
                                    avForm.setRisk(value);
                            }
                        }

                        ComboBox {
                            objectName: "av_ks"
                            visible: modelData.key === "ks"
                            enabled: modelData.enabled
                            width: 50 * styleGraphique.k
                            currentIndex: avForm.ksIndex
                            model: [qsTr("1/1.2 si E_sj<50"), qsTr("1/1.1 si E_sj∈[50,80["), qsTr("1/1.065 si E_sj∈[80,120["), qsTr("1 si E_sj≥120"), qsTr("Autre")]
                            font.pixelSize: styleGraphique.textSize
                            onActivated: avForm.setKsIndex(currentIndex)
                        }

                        TextField {
                            objectName: "av_ksOther"
                            visible: modelData.key === "ks" && avForm.ksIndex === 4
                            width: 20 * styleGraphique.k
                            text: avForm.ksOther
                            font.pixelSize: styleGraphique.textSize
                            onEditingFinished: avForm.setKsOther(text)
                        }

                        CheckBox {
                            objectName: "av_rf"
                            visible: modelData.key === "rf"
                            enabled: modelData.enabled
                            checked: avForm.fineGrading
                            text: root.fieldLabel(modelData) + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                            onClicked: avForm.setFineGrading(checked)
                        }

                        Button {
                            objectName: "avButton_" + modelData.key
                            visible: modelData.buttonShown
                            enabled: modelData.key !== "invkd" || modelData.enabled
                            text: qsTranslate("RoadAdmissibleForm", modelData.button) + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                            onClicked: root.openHelp(modelData.key)
                        }

                    }

                }

            }

        }

        ScrollBar.vertical: ScrollBar {
        }

    }

}
