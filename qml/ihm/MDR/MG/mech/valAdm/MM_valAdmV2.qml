import "../../../../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import RoadAdmissibleForm 1.0

// The admissible-values page: for every layer its criterion and admissible value, and the form of the selected layer.
// The form object writes every edit into the layer's admissible-value record and applies the field locks.
Item {
    id: root

    // The last refused input of the form and the field it was typed in.
    property string refusal: ""
    property string refusedKey: ""

    function fieldLabel(f) {
        // A number the label names (the fine-grading tolerance) in the language's decimal mark.
        var t = said.marked(qsTranslate("RoadAdmissibleForm", f.label));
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
                    avForm.setField("cam", said.cellHeld(v));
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
                avForm.setField(key, said.cellHeld(v));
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

    MessageNumber {
        id: said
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
        id: flick

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: adviceView.top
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
                    model: [qsTr("Couche") + traducteur.emptyString, qsTr("Critère") + traducteur.emptyString, qsTr("Valeurs") + traducteur.emptyString]

                    Label {
                        width: table.colW
                        text: modelData + traducteur.emptyString
                        font.bold: true
                        color: myColor.colForeground
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            // One row per layer, made again only when the number of layers changes: a choice in a row's list
            // rebuilds the rows' contents, never the list that is still closing.
            Repeater {
                id: rowRepeater

                model: avForm.rows.length

                Rectangle {
                    id: rowItem

                    readonly property var modelData: avForm.rows[index] || ({
                    })
                    // The row's index where a handler's own argument is named "index" too.
                    readonly property int row: index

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
                            font.pixelSize: styleGraphique.textSize
                            onActivated: {
                                var row = rowItem.row;
                                var code = currentIndex;
                                Qt.callLater(function() {
                                    avForm.setCriterion(row, code);
                                });
                            }

                            model: WordList {
                                words: ["-", qsTr("εT (μ)") + traducteur.emptyString, qsTr("σT (MPa)") + traducteur.emptyString, qsTr("εZ (μ)") + traducteur.emptyString]
                            }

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
                        addToHistory(project.saveAVInFile(0, annotation.text, "", 2));
                    }
                }

            }

            Column {
                objectName: "avFormFields"
                visible: avForm.selectedRow >= 0
                spacing: styleGraphique.k

                Repeater {
                    model: avForm.fields.length

                    Row {
                        readonly property var modelData: avForm.fields[index] || ({
                            "key": "",
                            "label": "",
                            "args": [],
                            "text": "",
                            "enabled": false,
                            "button": "",
                            "buttonShown": false,
                            "tooltip": []
                        })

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
                            }).join("") + traducteur.emptyString

                            MouseArea {
                                id: labelHover

                                anchors.fill: parent
                                hoverEnabled: true
                            }

                        }

                        FormField {
                            objectName: ["risk", "kc", "ks", "rf"].indexOf(modelData.key) < 0 ? "av_" + modelData.key : ""
                            key: modelData.key
                            visible: ["risk", "kc", "ks", "rf"].indexOf(modelData.key) < 0
                            width: 30 * styleGraphique.k
                            shownText: modelData.text
                            enabled: modelData.enabled
                            font.pixelSize: styleGraphique.textSize
                            commit: function(t) {
                                return avForm.setField(modelData.key, t);
                            }
                        }

                        // Kc in tenths. The risk is typed in tenths of a percent and held in hundredths: one read
                        // with a hundredth (a project file) shows it, since the calculation uses it. A hundredth
                        // typed in either box is refused with the step rather than rounded out of sight: a value
                        // rounded is one never typed, used without a word.
                        DecimalSpinBox {
                            id: avSpin

                            readonly property bool risk: modelData.key === "risk"
                            // The risks the arrows reach: the ends of the typed range, on the step's grid. A risk held
                            // beyond them (read from a file, or none given yet) is shown as held, and the arrows lead
                            // from it into the range, never further out.
                            readonly property int stepFrom: Math.ceil(typedFrom / stepSize) * stepSize
                            readonly property int stepTo: Math.floor(typedTo / stepSize) * stepSize
                            readonly property int held: modelData.key === "kc" ? avForm.kc : avForm.risk

                            // A risk the method's quantile does not reach is refused as it is typed, in the words the
                            // calculation uses, rather than taken and refused only when calculating.
                            function outOfRange(text, typed, lower, upper) {
                                if (!risk)
                                    return qsTr("%1 est hors de l'intervalle [%2 ; %3] : la valeur %4 est conservée.").arg(typedSpoken(text)).arg(spoken(lower)).arg(spoken(upper)).arg(spoken(value)) + traducteur.emptyString;

                                return avForm.riskRefusal(text, value) + traducteur.emptyString;
                            }

                            objectName: risk || modelData.key === "kc" ? "avSpin_" + modelData.key : ""
                            // A risk not given yet is held as 0, outside the range: no refusal says it is kept.
                            noValueWords: risk && held === 0 ? qsTr("aucun risque n'est encore donné") + traducteur.emptyString : ""
                            visible: risk || modelData.key === "kc"
                            enabled: modelData.enabled
                            width: 34 * styleGraphique.k
                            decimals: risk ? 2 : 1
                            leastDecimals: 1
                            typedDecimals: 1
                            exact: true
                            stepSize: risk ? 10 : 1
                            from: risk ? Math.min(stepFrom, held) : 10
                            to: risk ? Math.max(stepTo, held) : 35
                            // The risks the method evaluates on the box's step, in hundredths of a percent.
                            typedFrom: risk ? avForm.riskFrom : Math.min(from, to)
                            typedTo: risk ? avForm.riskTo : Math.max(from, to)
                            // Read with its bounds, so that it is set again once they follow a value held beyond the
                            // range: the box bounds the value to them when it is set.
                            value: Math.min(Math.max(held, from), to)
                            font.pixelSize: styleGraphique.textSize
                            onEdited: {
                                if (modelData.key === "kc") {
                                    avForm.setKc(value);
                                    return ;
                                }
                                // An arrow from a risk held beyond the range lands on its nearer end.
                                var stepped = value < typedFrom ? stepFrom : value > typedTo ? stepTo : value;
                                avForm.setRisk(Math.round(stepped / 10));
                            }
                            // The reason stands beside the box, not in a tip over the field above it.
                            ToolTip.visible: false
                        }

                        ComboBox {
                            objectName: modelData.key === "ks" ? "avKs" : ""
                            visible: modelData.key === "ks"
                            enabled: modelData.enabled
                            width: 50 * styleGraphique.k
                            currentIndex: avForm.ksIndex
                            font.pixelSize: styleGraphique.textSize
                            onActivated: {
                                var chosen = currentIndex;
                                Qt.callLater(function() {
                                    avForm.setKsIndex(chosen);
                                });
                            }

                            model: WordList {
                                // The ratios in the language's decimal mark.
                                words: [said.marked(qsTr("1/1.2 si E_sj<50")) + traducteur.emptyString, said.marked(qsTr("1/1.1 si E_sj∈[50,80[")) + traducteur.emptyString, said.marked(qsTr("1/1.065 si E_sj∈[80,120[")) + traducteur.emptyString, qsTr("1 si E_sj≥120") + traducteur.emptyString, qsTr("Autre") + traducteur.emptyString]
                            }

                        }

                        FormField {
                            objectName: modelData.key === "ks" ? "av_ksOther" : ""
                            key: "ksOther"
                            visible: modelData.key === "ks" && avForm.ksIndex === 4
                            width: 20 * styleGraphique.k
                            shownText: avForm.ksOther
                            font.pixelSize: styleGraphique.textSize
                            commit: function(t) {
                                return avForm.setKsOther(t);
                            }
                        }

                        CheckBox {
                            objectName: modelData.key === "rf" ? "avFine" : ""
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

                        // Why the text typed last in this row was refused, shown until a value is taken: at the row's
                        // end, so that no box or button of the row moves when it shows.
                        Label {
                            readonly property string spinRefusal: avSpin.visible && avSpin.refused ? avSpin.refusal : ""
                            readonly property string fieldRefusal: root.refusal !== "" && (root.refusedKey === modelData.key || (modelData.key === "ks" && root.refusedKey === "ksOther")) ? root.refusal : ""

                            objectName: avSpin.visible ? "avSpinReason_" + modelData.key : "avReason_" + modelData.key
                            visible: text !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 60 * styleGraphique.k
                            wrapMode: Text.WordWrap
                            text: spinRefusal !== "" ? spinRefusal : fieldRefusal
                            color: myColor.colAttB
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                }

            }

        }

        ScrollBar.vertical: ScrollBar {
            policy: flick.height > 0 && flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    // Why a checked layer has no admissible value, and what to do about it: under the form, in sight whatever the form
    // is scrolled to. Its lines come and go as the form's inputs change; pinned under the form, they take room from the
    // form's view without moving a field or a button under the pointer. A long advice scrolls on its own.
    Flickable {
        id: adviceView

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 2 * styleGraphique.k
        anchors.rightMargin: 2 * styleGraphique.k
        anchors.bottomMargin: advice.visible ? 2 * styleGraphique.k : 0
        height: advice.visible ? Math.min(advice.implicitHeight, root.height / 3) : 0
        contentHeight: advice.implicitHeight
        contentWidth: width
        clip: true

        Label {
            id: advice

            objectName: "avAdvice"
            visible: text !== ""
            // Clear of its own scroll bar.
            width: adviceView.width - adviceView.ScrollBar.vertical.width
            wrapMode: Text.WordWrap
            text: avForm.advice + traducteur.emptyString
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

        ScrollBar.vertical: ScrollBar {
            policy: adviceView.contentHeight > adviceView.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    // A form input handed over when editing ends. A refused text is framed in red, explained at the end of its row,
    // and the field shows the value in use again.
    component FormField: TextField {
        id: field

        property string key
        // The value in use, as the form shows it.
        property string shownText
        // Hands the text over; returns the refusal, empty when accepted.
        property var commit: null

        text: shownText
        selectByMouse: true
        onEditingFinished: {
            // Passing through a field is no edit: a refusal shown for another field stays.
            if (text === shownText && root.refusedKey !== key)
                return ;

            var why = commit ? commit(text) : "";
            root.refusal = why;
            root.refusedKey = why === "" ? "" : key;
            if (why !== "")
                field.text = Qt.binding(function() {
                return field.shownText;
            });

        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: "red"
            border.width: 2
            visible: root.refusal !== "" && root.refusedKey === field.key
        }

    }

}
