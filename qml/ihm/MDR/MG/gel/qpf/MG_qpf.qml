import ".."
import "../../../../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import RoadNumbers 1.0

// The Qpf page: the platform's configuration and parts, the pavement class and the thickness e, with the admissible
// frost quantity Qpf = Qg + Qng + Qm recomputed at every change by the project's Qpf.
Item {
    id: root

    // The quantities as the project last computed them, -1 for one it could not compute; written when shown, in the
    // language's decimal mark.
    property real qg: -1
    property real qng: -1
    property real qm: -1
    property real qpf: -1
    property bool isLoaded: false
    // Why the layer chosen for the automatic e no longer stands; empty otherwise.
    property string layerNote: ""
    // Why the automatic e in force is none, nearly 0 or past 1 m; empty otherwise.
    property string eMessage: ""
    readonly property var frostProject: mySession.getFrostProject()
    readonly property var q: frostProject.getQpf()
    readonly property var sGModel: [{
        "sensiGel": "SGn",
        "sgnpt": 2,
        "type": "a"
    }, {
        "sensiGel": "SGn/SGp",
        "sgnpt": 6,
        "type": "b"
    }, {
        "sensiGel": "SGn/SGt",
        "sgnpt": 10,
        "type": "b"
    }, {
        "sensiGel": "SGp",
        "sgnpt": 3,
        "type": "b"
    }, {
        "sensiGel": "SGt",
        "sgnpt": 5,
        "type": "b"
    }, {
        "sensiGel": "SGp/SGt",
        "sgnpt": 15,
        "type": "c"
    }, {
        "sensiGel": "SGn/SGp/SGt",
        "sgnpt": 30,
        "type": "c"
    }]
    readonly property int code: configCombo.currentIndex >= 0 ? sGModel[configCombo.currentIndex].sgnpt : 0
    readonly property bool thick: qmCombo.currentIndex === 1

    function shown(value) {
        return value === -1 ? "" : said.cellFixed(value, 3);
    }

    function majResult() {
        qg = q.getQg();
        qng = q.getQng();
        qm = q.getQm();
        qpf = q.getQpf();
    }

    // Stores the number a field read (-1 when it could not) and shows the results again.
    function store(v, getter, setter) {
        if (!isLoaded)
            return ;

        if (v !== getter())
            setter(v);

        majResult();
    }

    function fieldText(value) {
        return value === -1 ? "" : said.cellHeld(value);
    }

    // An e of the list as it reads: to the millimetre, as it is taken, or below half a millimetre, which that would
    // show as 0, with its own significant digits.
    function eListText(e) {
        return e !== 0 && Math.abs(e) < 0.0005 ? said.marked(numbers.shortest(e, 3)) : said.cellText(e, 3);
    }

    // The pairs of the last automatic e of this project, or none.
    function fillEList() {
        resultCalcEModel.clear();
        if (!q.getECalculAuto())
            return ;

        for (var i = 0; i < frostProject.getEn(); ++i) resultCalcEModel.append({
            "e": Math.round(frostProject.getEl(i) * 1000) / 1000,
            "eHeld": frostProject.getEl(i),
            "s": Math.round(frostProject.getSl(i) * 10000) / 10000
        })
    }

    // The layer the project holds as chosen for e, or the last one offered while it holds none.
    function showLayerChoice() {
        var at = q.getIndiceCouchePourCalculerE();
        var shown = at >= 0 && at < layerCombo.count ? at : layerCombo.count - 1;
        if (layerCombo.currentIndex !== shown)
            layerCombo.currentIndex = shown;

    }

    // What the project holds of the automatic e, which it keeps to the structure: the page only shows it.
    function showE() {
        fillEList();
        if (q.getECalculAuto())
            eField.text = fieldText(q.getE());

        layerNote = frostProject.getELayerNote();
        eMessage = q.getECalculAuto() ? frostProject.getEMessage() : "";
        majResult();
    }

    function calculateE() {
        if (couplingMG !== 1) {
            showMessage(6);
            return ;
        }
        if (layerCombo.currentIndex < 0) {
            showMessage(7);
            return ;
        }
        if (critCombo.currentIndex < 0) {
            showMessage(8);
            return ;
        }
        mySession.trace("qml : calcul de e");
        // The layer and criterion e is computed from are those shown, chosen or kept as preselected: the note names
        // them.
        frostProject.calculateAutomaticE(layerCombo.currentIndex, critCombo.currentIndex);
        showE();
    }

    objectName: "qpfPageRoot"
    onVisibleChanged: {
        if (visible && isLoaded) {
            showLayerChoice();
            showE();
        }
    }
    Component.onCompleted: {
        for (var i = 0; i < sGModel.length; ++i) {
            if (sGModel[i].sgnpt === q.getConfigPlatForm())
                configCombo.currentIndex = i;

        }
        hnField.text = fieldText(q.getHn());
        hpField.text = fieldText(q.getHp());
        pSGpField.text = fieldText(q.getPSGp());
        pSGtField.text = fieldText(q.getPSGT());
        eField.text = fieldText(q.getE());
        sgn.fill(q.getMatSGn(), q.getAn());
        sgp.fill(q.getMatSGp(), q.getAp());
        qmCombo.currentIndex = q.getIsHeavyRoadWay() ? 1 : 0;
        // An e computed, in this session or read from the project, shows with the layer and criterion it came from.
        autoSwitch.checked = q.getECalculAuto();
        if (q.getECalculAuto())
            critCombo.currentIndex = q.getIndiceCriterePourCalculerE();

        showLayerChoice();
        isLoaded = true;
        sgn.isLoaded = true;
        sgp.isLoaded = true;
        // The list shared with the road window may hold the pairs of a project read before this one.
        showE();
    }

    // The project computes e again whenever what it is drawn from changes, shown or not.
    Connections {
        function onAutomaticEChanged() {
            if (root.isLoaded)
                root.showE();

        }

        target: root.frostProject
    }

    RoadNumbers {
        id: numbers
    }

    MessageNumber {
        id: said
    }

    ColumnLayout {
        id: results

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k

        Label {
            visible: root.code !== 2
            Layout.fillWidth: true
            text: qsTr("Quantité de gel admissible par la plateforme : Qpf = Qg + Qng + Qm ") + traducteur.emptyString
            color: myColor.colTitre1F
            font.bold: true
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intSubTtleTxtSize
        }

        RowLayout {
            spacing: 6 * styleGraphique.k

            Repeater {
                model: [{
                    "name": "Qpf",
                    "value": root.qpf
                }, {
                    "name": "Qg",
                    "value": root.qg
                }, {
                    "name": "Qng",
                    "value": root.qng
                }, {
                    "name": "Qm",
                    "value": root.qm
                }]

                Label {
                    objectName: "result" + modelData.name
                    visible: modelData.name === "Qm" || root.code !== 2
                    textFormat: Text.RichText
                    text: modelData.name + " = " + root.shown(modelData.value) + "  " + qsTr("[°C.j]<sup>1/2</sup>") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

            }

        }

    }

    RowLayout {
        anchors.top: results.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        spacing: 2 * styleGraphique.k

        GroupBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: qsTr("Calcul de Qg et Qng") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize

            Flickable {
                id: qgArea

                objectName: "qgArea"
                anchors.fill: parent
                contentHeight: qgColumn.height
                clip: true

                ColumnLayout {
                    id: qgColumn

                    // Clear of the scroll bar, which is drawn over the column. Its room is kept whether it shows or not:
                    // a width that followed the bar would change the column's height, and so the bar again.
                    width: qgArea.width - qgBar.width

                    Label {
                        text: qsTr("Configuration de la plateforme : ") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    RowLayout {
                        ComboBox {
                            id: configCombo

                            objectName: "configCombo"
                            // Wide enough for the longest configuration, "SGn/SGp/SGt".
                            Layout.preferredWidth: 34 * styleGraphique.k
                            model: root.sGModel
                            textRole: "sensiGel"
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onCurrentIndexChanged: {
                                if (!root.isLoaded || currentIndex < 0)
                                    return ;

                                var c = root.sGModel[currentIndex].sgnpt;
                                if (c !== root.q.getConfigPlatForm()) {
                                    mySession.trace("currentIndexChanged : " + currentIndex + " sGModel.get(currentIndex).sgnpt : " + c);
                                    root.q.setConfigPlatForm(c);
                                }
                                root.majResult();
                            }

                            // The open list groups the configurations under "Type a", "Type b" and "Type c".
                            delegate: ItemDelegate {
                                readonly property bool opensGroup: index === 0 || root.sGModel[index - 1].type !== modelData.type

                                objectName: "configEntry" + index
                                width: configCombo.popup.width
                                highlighted: configCombo.highlightedIndex === index
                                font.pixelSize: styleGraphique.intBodyTxtSize

                                contentItem: Column {
                                    Label {
                                        objectName: "groupHeader"
                                        visible: opensGroup
                                        text: qsTr("Type ") + modelData.type + traducteur.emptyString
                                        font.bold: true
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                    }

                                    Label {
                                        leftPadding: 2 * styleGraphique.k
                                        text: modelData.sensiGel
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                    }

                                }

                            }

                        }

                    }

                    Label {
                        text: "Zpf"
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        visible: root.code % 2 === 0
                        text: "SGn"
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        objectName: "notFrostSusceptible"
                        visible: root.code === 2
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Plateforme non gélive : vérification au gel-dégel non nécessaire, Qng indéterminée") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    QpfField {
                        id: hnField

                        fieldName: "hnField"
                        visible: root.code % 2 === 0 && root.code !== 2
                        label: "Hn = "
                        unit: "m"
                        low: 0
                        calculatedUpTo: 40
                        tip: qsTr("épaisseur des matériaux non gélifs ∈[0 ; 40]") + traducteur.emptyString
                        problem: qsTr("Hn doit être un nombre de 0 à 40 m : Qng et Qpf ne sont pas calculés.") + traducteur.emptyString
                        onChanged: root.store(number(text), root.q.getHn, root.q.setHn)
                    }

                    MaterialClass {
                        id: sgn

                        Layout.fillWidth: true
                        name: "SGn"
                        visible: root.code % 2 === 0 && root.code !== 2
                        onCodeChanged: {
                            if (code !== root.q.getMatSGn()) {
                                mySession.trace("matToCpp sgn : " + code);
                                root.q.setMatSGn(code);
                            }
                        }
                        onAChanged: root.store(value, root.q.getAn, root.q.setAn)
                    }

                    Label {
                        visible: root.code % 3 === 0
                        text: "SGp"
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    QpfField {
                        id: hpField

                        fieldName: "hpField"
                        visible: root.code % 15 === 0
                        label: "Hp = "
                        unit: "m"
                        low: 0
                        calculatedUpTo: 40
                        tip: qsTr("épaisseur des matériaux peu gélifs ∈[0 ; 40-Hn]") + traducteur.emptyString
                        problem: qsTr("Hp doit être un nombre de 0 à 40 m : Qg et Qpf ne sont pas calculés.") + traducteur.emptyString
                        onChanged: root.store(number(text), root.q.getHp, root.q.setHp)
                    }

                    QpfField {
                        id: pSGpField

                        fieldName: "pSGpField"
                        visible: root.code % 3 === 0
                        label: qsTr("pente p =") + traducteur.emptyString
                        unit: "mm/(°C.h)<sup>1/2</sup>"
                        low: 0.05
                        tip: qsTr("pente de l'essai de gonflement du matériau peu gélif > 0.05") + traducteur.emptyString
                        problem: qsTr("La pente p doit être un nombre au moins égal à 0,05 : Qg et Qpf ne sont pas calculés.") + traducteur.emptyString
                        onChanged: root.store(number(text), root.q.getPSGp, root.q.setPSGp)
                    }

                    MaterialClass {
                        id: sgp

                        Layout.fillWidth: true
                        name: "SGp"
                        visible: root.code % 15 === 0
                        onCodeChanged: {
                            if (code !== root.q.getMatSGp()) {
                                mySession.trace("matToCpp sgp : " + code);
                                root.q.setMatSGp(code);
                            }
                        }
                        onAChanged: root.store(value, root.q.getAp, root.q.setAp)
                    }

                    Label {
                        visible: root.code % 5 === 0
                        text: "SGt"
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    QpfField {
                        id: pSGtField

                        fieldName: "pSGtField"
                        visible: root.code % 5 === 0
                        label: qsTr("pente p =") + traducteur.emptyString
                        unit: "mm/(°C.h)<sup>1/2</sup>"
                        low: 0.05
                        tip: qsTr("pente de l'essai de gonflement du matériau très gélif > 0.05") + traducteur.emptyString
                        problem: qsTr("La pente p doit être un nombre au moins égal à 0,05 : Qg et Qpf ne sont pas calculés.") + traducteur.emptyString
                        onChanged: root.store(number(text), root.q.getPSGT, root.q.setPSGT)
                    }

                }

                ScrollBar.vertical: ScrollBar {
                    id: qgBar

                    objectName: "qgBar"
                    policy: qgArea.height > 0 && qgArea.contentHeight > qgArea.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }

            }

        }

        GroupBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: qsTr("Calcul de Qm") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize

            ColumnLayout {
                anchors.fill: parent

                // The class is told by its threshold, at the end of its text: the text wraps rather than lose it.
                WrapComboBox {
                    id: qmCombo

                    objectName: "qmCombo"
                    Layout.fillWidth: true
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onCurrentIndexChanged: {
                        if (!root.isLoaded)
                            return ;

                        if ((currentIndex === 1) !== root.q.getIsHeavyRoadWay())
                            root.q.setIsHeavyRoadWay(currentIndex === 1);

                        root.majResult();
                    }

                    model: WordList {
                        words: [qsTr("Chaussée peu épaisse (matériaux liés <= 20cm)") + traducteur.emptyString, qsTr("Chaussée épaisse (matériaux liés > 20cm)") + traducteur.emptyString]
                    }

                }

                Switch {
                    id: autoSwitch

                    objectName: "autoESwitch"
                    visible: root.thick
                    checked: false
                    text: qsTr("Calcul automatique de e") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                QpfField {
                    id: eField

                    fieldName: "eField"
                    visible: root.thick && !autoSwitch.checked
                    Layout.fillWidth: true
                    label: "e (m) ="
                    low: 0
                    high: 1
                    tip: qsTr("épaisseur de la partie supérieure de la plateforme en état de dégel∈[0 ; 1]") + traducteur.emptyString
                    problem: qsTr("e doit être un nombre compris entre 0 et 1 m : Qm et Qpf ne sont pas calculés.") + traducteur.emptyString
                    onChanged: {
                        if (!root.isLoaded || !visible)
                            return ;

                        var v = number(text);
                        if (v !== root.q.getE()) {
                            root.q.setE(v);
                            root.q.setECalculAuto(false);
                        }
                        root.majResult();
                    }
                }

                GridLayout {
                    visible: root.thick && autoSwitch.checked
                    columns: 2

                    Label {
                        text: qsTr("Couche :") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: layerCombo

                        objectName: "layerCombo"
                        Layout.fillWidth: true
                        model: qmLayerModel
                        textRole: "name"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onCountChanged: root.showLayerChoice()
                        onActivated: {
                            root.frostProject.chooseELayer(index);
                            root.showE();
                        }
                    }

                    Label {
                        text: qsTr("Critère :") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: critCombo

                        objectName: "critCombo"
                        Layout.fillWidth: true
                        model: ["σT", "εT"]
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onActivated: {
                            root.frostProject.chooseECriterion(index);
                            root.showE();
                        }
                    }

                    Label {
                        objectName: "layerNote"
                        visible: text !== ""
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        text: root.layerNote
                        color: myColor.colTabR
                        wrapMode: Text.WordWrap
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        objectName: "eMessage"
                        visible: text !== ""
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        text: root.eMessage
                        color: myColor.colTabR
                        wrapMode: Text.WordWrap
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Button {
                        objectName: "calculateEButton"
                        Layout.columnSpan: 2
                        text: qsTr("Calculer") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.calculateE()
                    }

                }

                ListView {
                    id: eList

                    objectName: "resultCalcEList"
                    visible: root.thick && autoSwitch.checked
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: resultCalcEModel

                    header: Row {
                        Label {
                            width: 20 * styleGraphique.k
                            text: qsTr("e(m)") + traducteur.emptyString
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        Label {
                            text: qsTr("Critère") + traducteur.emptyString
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                    // Shown whenever the pairs are more than the room left, which a small window leaves short.
                    ScrollBar.vertical: ScrollBar {
                        objectName: "resultCalcEBar"
                        policy: eList.height > 0 && eList.contentHeight > eList.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Row {
                        Label {
                            objectName: "eListText" + index
                            width: 20 * styleGraphique.k
                            text: root.eListText(eHeld) + traducteur.emptyString
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        Label {
                            text: said.cellText(s, 4) + traducteur.emptyString
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                }

                Item {
                    Layout.fillHeight: true
                }

            }

        }

    }

}
