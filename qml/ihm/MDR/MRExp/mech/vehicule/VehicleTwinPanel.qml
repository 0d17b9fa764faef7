import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A group of twin wheels added to a vehicle: the twin (shape, radii, spacing, pressure or load per wheel, the other
// one following), its centre, and its repetition along X and Y. The wheels to come are given by preview() while the
// numbers are typed; "Valider" adds them to the vehicle, or says that they are too many.
GridLayout {
    id: root

    property var veh: null
    property var filter
    property var editor
    property var shapeNames: []
    property real cellW: 0

    // The numbers typed changed: the wheels to come are to be drawn again.
    signal edited()
    signal cancelled()
    // The wheels were added to the vehicle.
    signal accepted()

    function reset() {
        twStandard.checked = false;
        twShape.currentIndex = 0;
        for (var f of [twPressure, twLoad, twX, twY, twRx, twRy, twD, twNx, twSx, twNy, twSy]) f.set(0)
        twLoadCheck.checked = true;
        twPressureCheck.checked = false;
    }

    function preview() {
        var list = [];
        var rx = filter.toNumber(twRx.text);
        var pos = editor.twinPositions(filter.toNumber(twX.text), filter.toNumber(twY.text), filter.toNumber(twD.text), filter.toCount(twNx.text), filter.toNumber(twSx.text), filter.toCount(twNy.text), filter.toNumber(twSy.text));
        for (var k = 0; k < pos.length; ++k) list.push({
            "forme": twShape.currentIndex,
            "x": pos[k].x,
            "y": pos[k].y,
            "rx": rx,
            "ry": twShape.currentIndex === 0 ? rx : filter.toNumber(twRy.text),
            "alpha": 0
        })
        return list;
    }

    // The pressure follows the load per wheel over the footprint, or the other way round.
    function dependent() {
        var rx = filter.toNumber(twRx.text);
        var ry = twShape.currentIndex === 0 ? rx : filter.toNumber(twRy.text);
        if (twPressureCheck.checked)
            twLoad.set(editor.loadFromPressure(twShape.currentIndex, rx, ry, filter.toNumber(twPressure.text)));
        else
            twPressure.set(editor.pressureFromLoad(twShape.currentIndex, rx, ry, filter.toNumber(twLoad.text)));
        edited();
    }

    function validate() {
        var rx = filter.toNumber(twRx.text);
        // A load typed is carried as typed; the pressure shown beside it is rounded.
        var added = editor.addTwinGroup(veh, twShape.currentIndex, filter.toNumber(twX.text), filter.toNumber(twY.text), rx, twShape.currentIndex === 0 ? rx : filter.toNumber(twRy.text), filter.toNumber(twPressure.text), twLoadCheck.checked, filter.toNumber(twLoad.text), filter.toNumber(twD.text), filter.toCount(twNx.text), filter.toNumber(twSx.text), filter.toCount(twNy.text), filter.toNumber(twSy.text));
        twinError.visible = added < 0;
        if (added >= 0)
            accepted();

    }

    columns: 2
    columnSpacing: styleGraphique.k
    rowSpacing: 0

    CheckBox {
        id: twStandard

        objectName: "twinStandard"
        Layout.columnSpan: 2
        text: qsTr("Jumelage standard français") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        onToggled: {
            if (checked) {
                twShape.currentIndex = 0;
                twPressureCheck.checked = true;
                twLoadCheck.checked = false;
                twPressure.set(0.662);
                twD.set(0.375);
                twRx.set(0.125);
                twRy.set(0.125);
                twLoad.set(32.5);
            }
            root.edited();
        }
    }

    Label {
        text: qsTr("Forme : ") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    ComboBox {
        id: twShape

        objectName: "twinShape"
        enabled: !twStandard.checked
        model: root.shapeNames
        font.pixelSize: styleGraphique.intBodyTxtSize
        onActivated: root.dependent()
    }

    CheckBox {
        id: twPressureCheck

        objectName: "twinPressureCheck"
        enabled: !twStandard.checked
        text: qsTr("Pression (MPa) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        onToggled: twLoadCheck.checked = !checked
    }

    NumberCell {
        id: twPressure

        keepsTyped: true
        objectName: "twinPressure"
        width: root.cellW
        filter: root.filter
        decimals: 3
        // Typed with three decimals; following the load per wheel, with four.
        shownDecimals: twLoadCheck.checked ? 4 : 3
        lower: -Number("999999999")
        upper: Number("999999999")
        enabled: twPressureCheck.checked && !twStandard.checked
        onTextEdited: {
            if (twPressureCheck.checked)
                root.dependent();

        }
    }

    CheckBox {
        id: twLoadCheck

        objectName: "twinLoadCheck"
        enabled: !twStandard.checked
        checked: true
        text: qsTr("Poids/roue (kN) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        onToggled: twPressureCheck.checked = !checked
    }

    NumberCell {
        id: twLoad

        keepsTyped: true
        objectName: "twinLoad"
        width: root.cellW
        filter: root.filter
        decimals: 3
        lower: -Number("999999999")
        upper: Number("999999999")
        enabled: twLoadCheck.checked && !twStandard.checked
        onTextEdited: {
            if (twLoadCheck.checked)
                root.dependent();

        }
    }

    Label {
        text: qsTr("x centre du jumelage =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twX

        keepsTyped: true
        objectName: "twinX"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("y centre du jumelage =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twY

        keepsTyped: true
        objectName: "twinY"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        text: (twShape.currentIndex === 0 ? qsTr("Rayon R (m) =") : qsTr("Rayon Rx (m) =")) + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twRx

        keepsTyped: true
        objectName: "twinRx"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        enabled: !twStandard.checked
        onTextEdited: root.dependent()
    }

    Label {
        visible: twShape.currentIndex !== 0
        text: qsTr("Rayon Ry (m) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twRy

        keepsTyped: true
        objectName: "twinRy"
        visible: twShape.currentIndex !== 0
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        enabled: !twStandard.checked
        onTextEdited: root.dependent()
    }

    Label {
        text: qsTr("Entre-axe d (m) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twD

        keepsTyped: true
        objectName: "twinD"
        width: root.cellW
        filter: root.filter
        decimals: 3
        lower: -Number("999999999")
        upper: Number("999999999")
        enabled: !twStandard.checked
        onTextChanged: root.edited()
    }

    Label {
        Layout.columnSpan: 2
        text: qsTr("Répétition linéaire") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        font.bold: true
    }

    Label {
        text: qsTr("Nombre de jumelages supplémentaires suivant l'axe X =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twNx

        keepsTyped: true
        objectName: "twinNx"
        width: root.cellW
        filter: root.filter
        decimals: 0
        lower: 0
        upper: 999
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Espacement suivant l'axe X (m) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twSx

        keepsTyped: true
        objectName: "twinSx"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Nombre de jumelages supplémentaires suivant l'axe Y =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twNy

        keepsTyped: true
        objectName: "twinNy"
        width: root.cellW
        filter: root.filter
        decimals: 0
        lower: 0
        upper: 999
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Espacement suivant l'axe Y (m) =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: twSy

        keepsTyped: true
        objectName: "twinSy"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        id: twinError

        objectName: "twinError"
        visible: false
        Layout.columnSpan: 2
        color: "red"
        text: qsTr("Trop de charges à ajouter en une fois.") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    Button {
        objectName: "twinCancel"
        text: qsTr("Annuler") + traducteur.emptyString
        font.pixelSize: styleGraphique.textSize
        onClicked: root.cancelled()
    }

    Button {
        objectName: "twinValidate"
        text: qsTr("Valider") + traducteur.emptyString
        font.pixelSize: styleGraphique.textSize
        onClicked: root.validate()
    }

}
