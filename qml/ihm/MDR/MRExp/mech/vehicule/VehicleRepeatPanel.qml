import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Copies of one load of a vehicle along X and Y: how many more and how far apart. The copies to come are given by
// preview() while the numbers are typed; "Valider" adds them to the vehicle, or says that they are too many.
GridLayout {
    id: root

    property var veh: null
    // The load repeated.
    property int row: 0
    property var filter
    property var editor
    property real cellW: 0

    // The numbers typed changed: the copies to come are to be drawn again.
    signal edited()
    signal cancelled()
    // The copies were added to the vehicle.
    signal accepted()

    function reset() {
        for (var f of [repX, repDx, repY, repDy]) f.set(0)
    }

    function preview() {
        var c = veh ? veh.getCharge(row) : null;
        if (!c)
            return [];

        var list = [];
        var pos = editor.repeatPositions(c.getX(), c.getY(), filter.toCount(repX.text), filter.toNumber(repDx.text), filter.toCount(repY.text), filter.toNumber(repDy.text));
        for (var i = 0; i < pos.length; ++i) list.push({
            "forme": c.getType(),
            "x": pos[i].x,
            "y": pos[i].y,
            "rx": c.getRx(),
            "ry": c.getRy(),
            "alpha": c.getAlpha()
        })
        return list;
    }

    function validate() {
        var added = editor.repeatLoad(veh, row, filter.toCount(repX.text), filter.toNumber(repDx.text), filter.toCount(repY.text), filter.toNumber(repDy.text));
        repeatError.visible = added < 0;
        if (added >= 0)
            accepted();

    }

    columns: 2
    columnSpacing: styleGraphique.k
    rowSpacing: 0

    Label {
        text: qsTr("Nombre de charges supplémentaires suivant l'axe X =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: repX

        keepsTyped: true
        objectName: "repX"
        width: root.cellW
        filter: root.filter
        decimals: 0
        lower: 0
        upper: 999
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Espacement suivant l'axe X=") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: repDx

        keepsTyped: true
        objectName: "repDx"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Nombre de charges supplémentaires suivant l'axe Y =") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: repY

        keepsTyped: true
        objectName: "repY"
        width: root.cellW
        filter: root.filter
        decimals: 0
        lower: 0
        upper: 999
        onTextChanged: root.edited()
    }

    Label {
        text: qsTr("Espacement suivant l'axe Y=") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    NumberCell {
        id: repDy

        keepsTyped: true
        objectName: "repDy"
        width: root.cellW
        filter: root.filter
        lower: -Number("999999999")
        upper: Number("999999999")
        onTextChanged: root.edited()
    }

    Label {
        id: repeatError

        objectName: "repeatError"
        visible: false
        Layout.columnSpan: 2
        color: "red"
        text: qsTr("Trop de charges à ajouter en une fois.") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    Button {
        objectName: "repeatCancel"
        text: qsTr("Annuler") + traducteur.emptyString
        font.pixelSize: styleGraphique.textSize
        onClicked: root.cancelled()
    }

    Button {
        objectName: "repeatValidate"
        text: qsTr("Valider") + traducteur.emptyString
        font.pixelSize: styleGraphique.textSize
        onClicked: root.validate()
    }

}
