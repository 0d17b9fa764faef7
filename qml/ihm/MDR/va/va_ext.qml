import "../../common"
import "../MG/mech/valAdm"
import AVMaterialChoice 1.0
import AVTrafficForm 1.0
import AVValuesForm 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The stand-alone admissible-values calculator: the heavy traffic from three of its five quantities, then the
// admissible value of one material and the two inverse problems, all on the calculator's own project.
Item {
    id: root

    readonly property var project: mySession.getAVRoadProject()
    readonly property int type: values.materialType
    readonly property real fieldWidth: 28 * styleGraphique.k
    // The materials library window reports its selected row here: family, library and row.
    property int i: 0
    property int j: 0
    property int l: 0
    property bool selected: false
    // The answer of the last calculation is kept in sight while the form lays itself out.
    property bool followAnswer: false

    // The calculator keeps nothing in a file: there is nothing to save, so leaving or quitting asks nothing.
    function unsavedChanges() {
        return false;
    }

    function leaveToHome() {
        window.title = "VOREL-MIRT " + myVersion.version_windowTitle;
        mySession.removeAVRoadProject();
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
    }

    // A library lists its materials of the chosen type and fills the form from the first; "autre" frees the fields.
    function refreshMaterials() {
        materialSelector.model = materialChoice.materialNames(librarySelector.currentIndex, values.materialType);
        materialSelector.currentIndex = materialSelector.count > 0 ? 0 : -1;
        materialChoice.select(librarySelector.currentIndex, values.materialType, materialSelector.currentIndex);
    }

    // The material chosen in the materials library window, when the calculator lists it.
    function chooseFromLibrary(type, library, index) {
        if (index < 0 || index >= materialChoice.materialNames(library + 1, type).length)
            return ;

        librarySelector.currentIndex = library + 1;
        values.materialType = type;
        typeSelector.currentIndex = type;
        materialSelector.model = materialChoice.materialNames(library + 1, type);
        materialSelector.currentIndex = index;
        materialChoice.select(library + 1, type, index);
    }

    // The CAM guide (0) or the risk guide (1): the calculator takes the guide's value as it is, the risk in percent.
    function openGuide(mode) {
        var popup = guideTemplate.createObject(root, {
            "mode": mode
        });
        popup.acceptedValue.connect(function(v) {
            values.setField(mode === 0 ? "cam" : "risk", said.cellHeld(v));
        });
        popup.open();
    }

    // The admissible value, or why there is none, once calculated: the part of the form that says it is brought into
    // sight, its heading first where the page is too low for the whole of it. The form lays itself out again once the
    // answer is shown (the reason takes room or gives it back): the answer is followed until the user moves the form
    // or types into it.
    function calculateAdmissible() {
        values.calcAdmissible();
        followAnswer = true;
        revealAnswer();
    }

    // An inverse window that does not open: why, and what to correct, brought into sight as an answer is.
    function showRefusal() {
        followAnswer = true;
        revealAnswer();
    }

    function revealAnswer() {
        if (!followAnswer)
            return ;

        var flick = content.contentItem;
        var top = resultsHeading.mapToItem(flick.contentItem, 0, 0).y;
        var bottom = resultsArea.mapToItem(flick.contentItem, 0, resultsArea.height).y;
        var y = flick.contentY;
        if (bottom > y + flick.height)
            y = bottom - flick.height;

        if (top < y)
            y = top;

        flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height));
    }

    // The Kd or the Sh help, in the calculator's wording; a value clicked again hands 0.
    function openHelp(kind) {
        var popup = helpTemplate.createObject(root, {
            "kind": kind,
            "calculator": true
        });
        popup.chosen.connect(function(v) {
            values.setField(kind === "kd" ? "invKd" : "sh", said.cellHeld(v));
        });
        popup.open();
    }

    objectName: "vaExt"
    onSelectedChanged: {
        if (selected)
            chooseFromLibrary(i, j, l);

    }

    MessageNumber {
        id: said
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

    AVTrafficForm {
        id: traffic

        objectName: "avTrafficForm"
        trafic: root.project ? root.project.getTraficRoutier() : null
        onFormChanged: values.trafficChanged(plValue())
    }

    AVValuesForm {
        id: values

        objectName: "avValuesForm"
        project: root.project
    }

    AVMaterialChoice {
        id: materialChoice

        objectName: "materialChoice"
        materialDB: mySession.getMaterialDB()
        form: values
    }

    Rectangle {
        anchors.fill: parent
        color: myColor.colBackground
    }

    PageToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Calcul des valeurs admissibles") + traducteur.emptyString
        onHomeClicked: root.leaveToHome()
    }

    Dialog {
        id: fourthWarning

        objectName: "fourthWarning"
        title: qsTr("Attention") + traducteur.emptyString
        modal: true
        standardButtons: Dialog.Ok
        anchors.centerIn: Overlay.overlay

        Label {
            text: qsTr("Vous ne pouvez sélectionner que 3 éléments !") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

    }

    ScrollView {
        id: sideBar

        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 36 * styleGraphique.k
        clip: true
        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        Column {
            width: sideBar.width
            padding: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Librairies") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.textSize
            }

            SideButton {
                objectName: "btnCam"
                text: qsTr("CAM") + traducteur.emptyString
                onClicked: root.openGuide(0)
            }

            SideButton {
                objectName: "btnRisk"
                visible: root.type !== AVValuesForm.GntSols
                text: qsTr("Risque") + traducteur.emptyString
                onClicked: root.openGuide(1)
            }

            SideButton {
                objectName: "btnMaterials"
                text: qsTr("Matériaux") + traducteur.emptyString
                onClicked: matBibWin.active = true
            }

            SideButton {
                objectName: "btnKd"
                visible: root.type === AVValuesForm.Beton
                enabled: materialChoice.lockedKeys.indexOf("invKd") < 0
                text: qsTr("Kd") + traducteur.emptyString
                onClicked: root.openHelp("kd")
            }

            SideButton {
                objectName: "btnSh"
                visible: root.type === AVValuesForm.Beton
                enabled: materialChoice.lockedKeys.indexOf("sh") < 0
                text: qsTr("Sh") + traducteur.emptyString
                onClicked: root.openHelp("sh")
            }

            Label {
                text: qsTr("Calculer") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.textSize
            }

            SideButton {
                objectName: "btnNE"
                text: qsTr("NE(CAM, PL)") + traducteur.emptyString
                onClicked: values.calcNE(traffic.plValue())
            }

            SideButton {
                objectName: "btnEpsiT"
                visible: root.type === AVValuesForm.Bitumineux
                text: qsTr("ε_T adm.") + traducteur.emptyString
                onClicked: root.calculateAdmissible()
            }

            SideButton {
                objectName: "btnSigmaT"
                visible: root.type === AVValuesForm.Mtlh || root.type === AVValuesForm.Beton
                text: qsTr("σ_T adm.") + traducteur.emptyString
                onClicked: root.calculateAdmissible()
            }

            SideButton {
                objectName: "btnEpsiZ"
                visible: root.type === AVValuesForm.GntSols
                text: qsTr("ε_Z adm.") + traducteur.emptyString
                onClicked: root.calculateAdmissible()
            }

            SideButton {
                objectName: "btnInvNE"
                text: (root.type === AVValuesForm.Bitumineux ? qsTr("NE(ε_T)") : root.type === AVValuesForm.GntSols ? qsTr("NE(ε_Z)") : qsTr("NE(σ_T)")) + traducteur.emptyString
                onClicked: {
                    if (values.prepareInverseNE())
                        invNEWindow.open();
                    else
                        root.showRefusal();
                }
            }

            SideButton {
                objectName: "btnInvR"
                text: (root.type === AVValuesForm.Bitumineux ? qsTr("risque(ε_T)") : root.type === AVValuesForm.GntSols ? qsTr("risque(ε_Z)") : qsTr("risque(σ_T)")) + traducteur.emptyString
                onClicked: {
                    if (values.prepareInverseRisk())
                        invRWindow.open();
                    else
                        root.showRefusal();
                }
            }

        }

    }

    ScrollView {
        id: content

        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: sideBar.right
        anchors.right: parent.right
        anchors.leftMargin: 2 * styleGraphique.k
        clip: true
        contentWidth: availableWidth
        // Shown whenever the form is taller than the page, not only while it moves.
        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        Connections {
            function onMovementStarted() {
                root.followAnswer = false;
            }

            function onContentHeightChanged() {
                root.revealAnswer();
            }

            target: content.contentItem
        }

        ColumnLayout {
            width: content.availableWidth - 2 * styleGraphique.k
            spacing: styleGraphique.k

            RowLayout {
                Label {
                    text: qsTr("Titre") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    font.pixelSize: styleGraphique.textSize
                }

            }

            Label {
                text: qsTr("1 Trafic") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            GridLayout {
                columns: 2
                columnSpacing: 2 * styleGraphique.k

                Repeater {
                    model: [{
                        "label": qsTr("MJA (-) :") + traducteur.emptyString,
                        "tip": qsTr("Moyenne journalière annuelle ") + traducteur.emptyString
                    }, {
                        "label": qsTr("TxAG (%) :") + traducteur.emptyString,
                        "tip": qsTr("Taux d'accroissement géométrique ") + traducteur.emptyString
                    }, {
                        "label": qsTr("TxAA (%) :") + traducteur.emptyString,
                        "tip": qsTr("Taux d'accroissement arithmétique ") + traducteur.emptyString
                    }, {
                        "label": qsTr("Service (années)") + traducteur.emptyString,
                        "tip": qsTr("Durée de service ") + traducteur.emptyString
                    }, {
                        "label": qsTr("PL (-)") + traducteur.emptyString,
                        "tip": qsTr("Trafic cumulé ") + traducteur.emptyString
                    }]

                    // The quantity's box and field, and under them why the text left last in the field was refused:
                    // the reason takes the pair's width, so that the field beside stays where it is.
                    delegate: Column {
                        Layout.alignment: Qt.AlignTop

                        RowLayout {
                            id: pair

                            CheckBox {
                                objectName: "trafficBox" + index
                                Layout.preferredWidth: 46 * styleGraphique.k
                                text: modelData.label + traducteur.emptyString
                                font.pixelSize: styleGraphique.textSize
                                checked: traffic.ticked[index]
                                ToolTip.visible: hovered
                                ToolTip.text: modelData.tip + traducteur.emptyString
                                // The box follows the form: a refused tick is undone once the click has ended.
                                onToggled: {
                                    var box = this;
                                    if (!traffic.setTicked(index, checked))
                                        fourthWarning.open();

                                    Qt.callLater(function() {
                                        box.checked = Qt.binding(function() {
                                            return traffic.ticked[index];
                                        });
                                    });
                                }
                            }

                            TextField {
                                // What the field showed when the user entered it: the value kept if the text typed is
                                // refused on leaving.
                                property string textOnEntry: ""

                                objectName: "trafficField" + index
                                Layout.preferredWidth: root.fieldWidth
                                readOnly: !traffic.ticked[index]
                                text: traffic.texts[index]
                                color: traffic.refused[index] ? myColor.colTabR : myColor.colForeground
                                font.pixelSize: styleGraphique.textSize
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        textOnEntry = text;

                                }
                                onTextEdited: traffic.setText(index, text)
                                onEditingFinished: traffic.leaveField(index, textOnEntry)

                                Rectangle {
                                    anchors.fill: parent
                                    color: "transparent"
                                    border.color: "red"
                                    border.width: 2
                                    visible: trafficReason.visible
                                }

                            }

                        }

                        Label {
                            id: trafficReason

                            objectName: "trafficReason" + index
                            width: pair.width
                            visible: text !== ""
                            wrapMode: Text.WordWrap
                            text: traffic.reasons[index] || ""
                            color: myColor.colAttB
                            font.pixelSize: styleGraphique.textSize * 0.85
                        }

                    }

                }

            }

            Label {
                objectName: "trafficError"
                visible: traffic.errorShown
                color: myColor.colTabR
                text: qsTr("Erreur lors du calcul, \nveuillez vérifier les champs") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            // What makes the inputs unusable, under the error line.
            Label {
                objectName: "trafficMessage"
                visible: traffic.errorShown && text !== ""
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: myColor.colTabR
                text: traffic.message
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("2 Valeurs admissibles") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            Flow {
                Layout.fillWidth: true
                spacing: 2 * styleGraphique.k

                ComboBox {
                    id: librarySelector

                    objectName: "librarySelector"
                    width: 40 * styleGraphique.k
                    font.pixelSize: styleGraphique.textSize
                    model: materialChoice.materialDB ? materialChoice.libraryNames() : []
                    onActivated: root.refreshMaterials()
                }

                ComboBox {
                    id: typeSelector

                    objectName: "typeSelector"
                    width: 40 * styleGraphique.k
                    font.pixelSize: styleGraphique.textSize
                    currentIndex: values.materialType
                    onActivated: {
                        values.materialType = index;
                        root.refreshMaterials();
                    }

                    model: WordList {
                        words: [qsTr("Bitumineux") + traducteur.emptyString, qsTr("MTLH") + traducteur.emptyString, qsTr("Béton") + traducteur.emptyString, qsTr("Gnt et sols") + traducteur.emptyString]
                    }

                }

                ComboBox {
                    id: materialSelector

                    objectName: "materialSelector"
                    visible: librarySelector.currentIndex > 0
                    enabled: visible
                    width: 40 * styleGraphique.k
                    font.pixelSize: styleGraphique.textSize
                    onActivated: materialChoice.select(librarySelector.currentIndex, values.materialType, index)
                }

            }

            GridLayout {
                columns: Math.max(1, Math.floor(content.availableWidth / (70 * styleGraphique.k)))
                columnSpacing: 3 * styleGraphique.k

                ValueField {
                    key: "cam"
                    label: qsTr("coefficient CAM") + traducteur.emptyString
                }

                ValueField {
                    key: "risk"
                    label: qsTr("risque (%)") + traducteur.emptyString
                    shown: root.type !== AVValuesForm.GntSols
                }

                ValueField {
                    key: "ne"
                    label: qsTr("trafic équivalent NE") + traducteur.emptyString
                }

                ValueField {
                    key: "epsi6"
                    label: qsTr("ε_6 (µ)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux
                }

                ValueField {
                    key: "sigma6"
                    label: qsTr("σ_6 (MPa)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Mtlh || root.type === AVValuesForm.Beton
                }

                ValueField {
                    key: "munb"
                    label: qsTr("-1/b") + traducteur.emptyString
                    shown: root.type !== AVValuesForm.GntSols
                }

                ValueField {
                    key: "edd"
                    label: qsTr("E(10°C, 10Hz) (MPa)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux
                }

                ValueField {
                    key: "etf"
                    label: qsTr("E(θ_eq, f) (MPa)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux
                }

                ValueField {
                    key: "freq"
                    label: qsTr("Fréquence (Hz)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux && materialChoice.libraryBituminous
                    commit: function(text) {
                        materialChoice.setFrequency(text);
                    }
                }

                ValueField {
                    key: "thetaEq"
                    label: qsTr("θ_eq (°C)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux && materialChoice.libraryBituminous
                    commit: function(text) {
                        materialChoice.setThetaEq(text);
                    }
                }

                ValueField {
                    key: "hs"
                    label: qsTr("H_struct MB (m)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Bitumineux && materialChoice.libraryBituminous
                    commit: function(text) {
                        materialChoice.setHs(text);
                    }
                }

                CheckBox {
                    objectName: "fineGradingBox"
                    visible: root.type === AVValuesForm.Bitumineux && materialChoice.libraryBituminous
                    text: said.marked(qsTr("PF réglage fin +/- 0.015 m")) + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onToggled: materialChoice.setFineGrading(checked)
                }

                ValueField {
                    key: "invKd"
                    label: qsTr("1/Kd (discontinuité)") + traducteur.emptyString
                    shown: root.type === AVValuesForm.Mtlh || root.type === AVValuesForm.Beton
                }

                ValueField {
                    key: "sh"
                    label: qsTr("S_h") + traducteur.emptyString
                    shown: root.type !== AVValuesForm.GntSols
                }

                ValueField {
                    key: "sn"
                    label: qsTr("S_n") + traducteur.emptyString
                    shown: root.type !== AVValuesForm.GntSols
                }

                RowLayout {
                    visible: root.type !== AVValuesForm.GntSols

                    Label {
                        Layout.preferredWidth: 36 * styleGraphique.k
                        text: qsTr("Kr (risque)") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                    }

                    TextField {
                        objectName: "krField"
                        Layout.preferredWidth: root.fieldWidth
                        readOnly: true
                        text: values.krText
                        font.pixelSize: styleGraphique.textSize
                    }

                }

                RowLayout {
                    visible: root.type !== AVValuesForm.GntSols

                    // When a library material gives Kc, its steps cannot act: the reason stands under the label, in
                    // the room the row has, so that nothing beside it moves.
                    Column {
                        Layout.preferredWidth: 36 * styleGraphique.k

                        Label {
                            width: parent.width
                            text: qsTr("Kc (calage)") + traducteur.emptyString
                            font.pixelSize: styleGraphique.textSize
                        }

                        Label {
                            objectName: "kcLockedReason"
                            width: parent.width
                            visible: !kcSpin.enabled
                            wrapMode: Text.WordWrap
                            text: qsTr("donné par le matériau") + traducteur.emptyString
                            color: myColor.colForeground
                            font.italic: true
                            font.pixelSize: styleGraphique.textSize * 0.85
                        }

                        // Why the text typed last was refused, shown until a value is taken.
                        Label {
                            objectName: "kcRefusal"
                            width: parent.width
                            visible: kcSpin.refused
                            wrapMode: Text.WordWrap
                            text: kcSpin.refusal
                            color: myColor.colAttB
                            font.pixelSize: styleGraphique.textSize * 0.85
                        }

                    }

                    // Typed in tenths, its step: a finer value is refused rather than rounded to one never typed.
                    DecimalSpinBox {
                        id: kcSpin

                        objectName: "kcSpin"
                        Layout.preferredWidth: root.fieldWidth
                        decimals: 1
                        exact: true
                        from: 10
                        to: 35
                        ToolTip.visible: false
                        // The spin box shows the form's Kc, which a library material may give and lock.
                        value: Math.round(Number(String(values.texts["kc"]).replace(",", "."))) || 10
                        enabled: materialChoice.lockedKeys.indexOf("kc") < 0
                        font.pixelSize: styleGraphique.textSize
                        onEdited: values.setField("kc", String(value))
                    }

                }

                RowLayout {
                    visible: root.type !== AVValuesForm.GntSols

                    Label {
                        Layout.preferredWidth: 36 * styleGraphique.k
                        text: qsTr("Ks : E(MPa) sous-jacent \n") + [qsTr("égal ou sup. à 120 MPa"), qsTr("compris dans [20,50["), qsTr("compris dans [50,80["), qsTr("compris dans [80,120[")][ksBox.currentIndex] + traducteur.emptyString
                        wrapMode: Text.WordWrap
                        font.pixelSize: styleGraphique.textSize * 0.85
                    }

                    ComboBox {
                        id: ksBox

                        objectName: "ksSelector"
                        Layout.preferredWidth: root.fieldWidth
                        // The ratios in the decimal mark of the language the page opened in: a list given anew at a change of language
                        // would take the box back to its first entry.
                        model: ["1", said.marked("1/1.2"), said.marked("1/1.1"), said.marked("1/1.065")]
                        currentIndex: 1
                        font.pixelSize: styleGraphique.textSize
                        onActivated: values.setField("ks", String(index))
                    }

                }

                ValueField {
                    key: "a"
                    label: qsTr("coefficient A") + traducteur.emptyString
                    shown: root.type === AVValuesForm.GntSols
                }

                ValueField {
                    key: "b"
                    label: qsTr("pente b") + traducteur.emptyString
                    shown: root.type === AVValuesForm.GntSols
                }

            }

            Label {
                id: resultsHeading

                text: qsTr("3 Résultats") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            // Why no value was computed and what to correct; the value of other inputs is no longer shown.
            Label {
                objectName: "valuesRefusal"
                visible: text !== ""
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: values.refusal
                color: myColor.colAttB
                font.pixelSize: styleGraphique.textSize
            }

            TextArea {
                id: resultsArea

                objectName: "resultsArea"
                onYChanged: root.revealAnswer()
                Layout.fillWidth: true
                Layout.preferredHeight: 20 * styleGraphique.k
                readOnly: true
                text: values.results
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

    Dialog {
        id: invNEWindow

        objectName: "invNEWindow"
        title: qsTr("Identification inverse de NE") + traducteur.emptyString
        modal: true
        anchors.centerIn: Overlay.overlay
        onOpened: {
            invNEValue.text = "";
            invNEResult.text = "";
            invNECam.text = "";
            invNEPl.text = "";
        }

        GridLayout {
            columns: 3

            Label {
                text: (root.type === AVValuesForm.Bitumineux ? qsTr("Déformation") + " εT [μ]" : root.type === AVValuesForm.GntSols ? qsTr("Déformation") + " εZ [μ]" : qsTr("Contrainte") + " σT [MPa]") + traducteur.emptyString
            }

            // NE and PL belong to the value they were computed from: another one typed takes them away.
            TextField {
                id: invNEValue

                objectName: "invNEValue"
                Layout.columnSpan: 2
                onTextEdited: {
                    invNEResult.text = "";
                    invNEPl.text = "";
                }
            }

            Label {
                text: qsTr("Trafic cumulé") + " NE [-]" + traducteur.emptyString
            }

            TextField {
                id: invNEResult

                objectName: "invNEResult"
                readOnly: true
            }

            Button {
                objectName: "btnCalcInvNE"
                text: qsTr("Calculer NE") + traducteur.emptyString
                onClicked: {
                    var r = values.inverseNE(invNEValue.text, invNECam.text);
                    invNEResult.text = r.ne;
                    invNEPl.text = r.pl;
                }
            }

            Label {
                text: qsTr("Coefficient") + " CAM [-]" + traducteur.emptyString
            }

            TextField {
                id: invNECam

                objectName: "invNECam"
                Layout.columnSpan: 2
                onTextEdited: invNEPl.text = values.plFromNE(invNEResult.text, text)
            }

            Label {
                text: qsTr("Trafic cumulé") + " PL [-]" + traducteur.emptyString
            }

            TextField {
                id: invNEPl

                objectName: "invNEPl"
                Layout.columnSpan: 2
                readOnly: true
            }

            Item {
                Layout.columnSpan: 2
            }

            Button {
                objectName: "btnQuitInvNE"
                text: qsTr("Quitter") + traducteur.emptyString
                onClicked: invNEWindow.close()
            }

        }

    }

    Dialog {
        id: invRWindow

        objectName: "invRWindow"
        title: qsTr("Identification inverse du risque") + traducteur.emptyString
        modal: true
        anchors.centerIn: Overlay.overlay
        onOpened: {
            invRValue.text = "";
            invRResult.text = "";
        }

        GridLayout {
            columns: 3

            Label {
                text: (root.type === AVValuesForm.Bitumineux ? qsTr("Déformation") + " εT [μ]" : qsTr("Contrainte") + " σT [MPa]") + traducteur.emptyString
            }

            TextField {
                id: invRValue

                objectName: "invRValue"
                Layout.columnSpan: 2
                // The risk belongs to the value it was computed from.
                onTextEdited: invRResult.text = ""
            }

            Label {
                text: qsTr("Risque") + " [%]" + traducteur.emptyString
            }

            TextField {
                id: invRResult

                objectName: "invRResult"
                readOnly: true
            }

            Button {
                objectName: "btnCalcInvR"
                text: qsTr("Calculer") + traducteur.emptyString
                onClicked: invRResult.text = values.inverseRisk(invRValue.text)
            }

            Item {
                Layout.columnSpan: 2
            }

            Button {
                objectName: "btnQuitInvR"
                text: qsTr("Quitter") + traducteur.emptyString
                onClicked: invRWindow.close()
            }

        }

    }

    // The materials library window, created while active; a user library loaded in it renews the library list.
    Loader {
        id: matBibWin

        objectName: "matBibWin"
        active: false

        sourceComponent: BiblioMateriaux {
            opener: root
            onClosing: matBibWin.active = false
            onLibraryLoaded: {
                librarySelector.model = materialChoice.libraryNames();
                librarySelector.currentIndex = 0;
                root.refreshMaterials();
                matBibWin.active = false;
            }
        }

    }

    component SideButton: Button {
        width: sideBar.width - 2 * styleGraphique.k
        height: styleGraphique.intObjHtr
        // Greek letters would read as Latin ones in capitals.
        font.capitalization: Font.MixedCase
        font.pixelSize: styleGraphique.textSize
    }

    component ValueField: RowLayout {
        id: valueField

        property string key
        property string label
        property bool shown: true
        // Where a typed text goes; most fields are plain inputs of the form.
        property var commit: null
        // What the field showed when the user entered it: the value kept if the text typed is refused on leaving.
        property string textOnEntry: ""
        // Why the text left last in the field was refused there.
        readonly property string refusal: values.fieldRefusals[key] || ""

        visible: shown
        // At the top of its cell: a reason that makes one field of a row taller moves none beside it.
        Layout.alignment: Qt.AlignTop

        // The reason stands under the label, so that the field beside it stays where it is.
        Column {
            Layout.preferredWidth: 36 * styleGraphique.k
            Layout.alignment: Qt.AlignTop

            Label {
                width: parent.width
                height: Math.max(implicitHeight, valueInput.height)
                verticalAlignment: Text.AlignVCenter
                text: valueField.label + traducteur.emptyString
                wrapMode: Text.WordWrap
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "refusal_" + valueField.key
                width: parent.width
                visible: valueField.refusal !== ""
                wrapMode: Text.WordWrap
                text: valueField.refusal
                color: myColor.colAttB
                font.pixelSize: styleGraphique.textSize * 0.85
            }

        }

        TextField {
            id: valueInput

            objectName: "field_" + valueField.key
            Layout.preferredWidth: root.fieldWidth
            Layout.alignment: Qt.AlignTop
            text: values.texts[valueField.key] || ""
            readOnly: materialChoice.lockedKeys.indexOf(valueField.key) >= 0
            color: materialChoice.refusedKeys.indexOf(valueField.key) >= 0 ? myColor.colTabR : myColor.colForeground
            font.pixelSize: styleGraphique.textSize
            onActiveFocusChanged: {
                if (activeFocus)
                    valueField.textOnEntry = text;

            }
            onTextEdited: {
                root.followAnswer = false;
                if (valueField.commit)
                    valueField.commit(text);
                else
                    values.setField(valueField.key, text);
            }
            onEditingFinished: {
                // A text refused gives way to the value in use, which the field's own handler takes again. A text
                // taken is the value in use from then on: Enter leaves the field in it, and a text refused next keeps
                // that one, not the one shown when the field was entered.
                if (values.leaveField(valueField.key, valueField.textOnEntry) === "")
                    valueField.textOnEntry = text;
                else if (valueField.commit)
                    valueField.commit(values.texts[valueField.key] || "");
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "red"
                border.width: 2
                visible: valueField.refusal !== ""
            }

        }

    }

}
