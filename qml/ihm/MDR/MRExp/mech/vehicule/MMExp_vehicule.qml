import "../../../../common"
import ExpInputFilter 1.0
import ExpLoadsDrawing 1.0
import ExpVehicleEditor 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The expertise vehicle page: named vehicles, their symmetry, their wheel footprints in a table, the linear
// repetition and twin-wheel panels, and the footprints drawn to scale. Every edit goes straight to the project.
Item {
    id: root

    readonly property var project: mySession.getExpRoadProject()
    property int vehicule: -1
    readonly property var veh: rev >= 0 && vehicule >= 0 && project ? project.getVehicule(vehicule) : null
    property bool pressionChecked: false
    property bool searchMode: false
    property string searchText: ""
    property int selectedRow: 0
    property int rev: 0
    // 0 none, 1 linear repetition of the selected load, 2 twin-wheel group
    property int panel: 0
    property bool sideShown: true
    readonly property int nbCharges: veh ? veh.getNbCharges() : 0
    readonly property real chargeMax: {
        var m = 0;
        for (var i = 0; i < nbCharges; ++i) m = Math.max(m, veh.getCharge(i).getF() / 1000)
        return m;
    }
    readonly property var shapeNames: [qsTr("Circulaire") + traducteur.emptyString, qsTr("Elliptique") + traducteur.emptyString, qsTr("Rectangulaire") + traducteur.emptyString]
    // Narrow enough that the whole load table, its shape and its row buttons fit beside the drawing at the default window.
    readonly property real cellW: styleGraphique.intTableCelLrg * 0.55
    readonly property real cellH: styleGraphique.intTableCelHtr * 0.8

    function round4(v) {
        return Math.round(v * 10000) / 10000;
    }

    function refresh() {
        rev++;
        drawing.refresh();
    }

    function rebuildList() {
        vehModel.clear();
        for (var i = 0; i < project.getNbVehicule(); ++i) vehModel.append({
            "name": project.getVehicule(i).getName(),
            "symetrie": project.getVehicule(i).getSymetrie()
        })
        rebuildMatches();
    }

    function rebuildMatches() {
        matchModel.clear();
        var t = searchText.toLowerCase();
        for (var i = 0; i < vehModel.count; ++i) {
            if (!searchMode || vehModel.get(i).name.toLowerCase().indexOf(t) >= 0)
                matchModel.append({
                "name": vehModel.get(i).name,
                "vehIndex": i
            });

        }
    }

    function selectVehicle(i) {
        vehicule = i;
        selectedRow = 0;
        panel = 0;
        searchMode = false;
        searchText = "";
        rebuildMatches();
        nameField.text = i >= 0 ? vehModel.get(i).name : "";
        refresh();
    }

    function enterSearch() {
        searchMode = true;
        searchText = "";
        nameField.text = "";
        rebuildMatches();
    }

    function leaveSearch() {
        searchMode = false;
        searchText = "";
        rebuildMatches();
        nameField.text = vehicule >= 0 ? vehModel.get(vehicule).name : "";
    }

    function commitName() {
        if (searchMode || vehicule < 0)
            return ;

        if (nameField.text.trim() !== "" && editor.rename(project, vehicule, nameField.text))
            vehModel.setProperty(vehicule, "name", project.getVehicule(vehicule).getName());

        nameField.text = vehModel.get(vehicule).name;
        rebuildMatches();
    }

    // Up and Down: the previous or next vehicle, among the matches while searching.
    function step(delta) {
        if (!searchMode) {
            commitName();
            var n = vehicule + delta;
            if (n >= 0 && n < vehModel.count)
                selectVehicle(n);

            return ;
        }
        var pos = -1;
        for (var k = 0; k < matchModel.count; ++k) if (matchModel.get(k).vehIndex === vehicule) {
            pos = k;
        }
        var next = pos + delta;
        if (pos < 0)
            next = delta > 0 ? 0 : matchModel.count - 1;

        if (next >= 0 && next < matchModel.count) {
            vehicule = matchModel.get(next).vehIndex;
            refresh();
        }
    }

    function addVehicle() {
        var i = editor.addVehicle(project);
        vehModel.append({
            "name": project.getVehicule(i).getName(),
            "symetrie": 0
        });
        selectVehicle(i);
        nameField.forceActiveFocus();
        nameField.selectAll();
    }

    function removeVehicle() {
        project.removeVehicule(vehicule);
        vehModel.remove(vehicule);
        selectVehicle(0);
    }

    function toggleSymmetry(bit) {
        var s = veh.getSymetrie();
        s = (s & bit) ? s - bit : s + bit;
        veh.setSymetrie(s);
        vehModel.setProperty(vehicule, "symetrie", s);
        refresh();
    }

    function editCell(row, column, v) {
        var c = veh.getCharge(row);
        switch (column) {
        case "x":
            c.setX(v);
            break;
        case "y":
            c.setY(v);
            break;
        case "rx":
        case "ry":
            if (column === "rx")
                c.setRx(v, pressionChecked);
            else
                c.setRy(v, pressionChecked);
            // The typed-in quantity is kept by the footprint; the other one follows its new area.
            if (c.getType() === 0)
                c.setRy(c.getRx(), pressionChecked);

            break;
        case "alpha":
            c.setAlpha(v);
            break;
        case "force":
            c.setF(v * 1000);
            break;
        case "pression":
            c.setP(v);
            break;
        case "forme":
            var p = c.getP();
            var f = c.getF();
            c.setType(v);
            if (v === 0)
                c.setRy(c.getRx(), true);

            if (pressionChecked)
                c.setP(p);
            else
                c.setF(f);
            break;
        }
        veh.updateExtremaGrille();
        refresh();
    }

    function insertRow(row) {
        veh.insertCharge(row + 1, 0, 0, 0, 0, 0, 0, 0);
        refresh();
    }

    function removeRow(row) {
        if (nbCharges < 2)
            return ;

        if (row === selectedRow)
            selectedRow = row === nbCharges - 1 ? row - 1 : row;
        else if (row < selectedRow)
            selectedRow--;
        veh.retirerCharge(row);
        refresh();
    }

    function openRepeat(row) {
        selectedRow = row;
        for (var f of [repX, repDx, repY, repDy]) f.set(0)
        panel = 1;
    }

    function preview() {
        if (!veh || panel === 0)
            return [];

        var list = [];
        var pos;
        if (panel === 1) {
            var c = veh.getCharge(selectedRow);
            if (!c)
                return [];

            pos = editor.repeatPositions(c.getX(), c.getY(), numbers.toCount(repX.text), numbers.toNumber(repDx.text), numbers.toCount(repY.text), numbers.toNumber(repDy.text));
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
        var rx = numbers.toNumber(twRx.text);
        pos = editor.twinPositions(numbers.toNumber(twX.text), numbers.toNumber(twY.text), numbers.toNumber(twD.text), numbers.toCount(twNx.text), numbers.toNumber(twSx.text), numbers.toCount(twNy.text), numbers.toNumber(twSy.text));
        for (var k = 0; k < pos.length; ++k) list.push({
            "forme": twShape.currentIndex,
            "x": pos[k].x,
            "y": pos[k].y,
            "rx": rx,
            "ry": twShape.currentIndex === 0 ? rx : numbers.toNumber(twRy.text),
            "alpha": 0
        })
        return list;
    }

    function validateRepeat() {
        var added = editor.repeatLoad(veh, selectedRow, numbers.toCount(repX.text), numbers.toNumber(repDx.text), numbers.toCount(repY.text), numbers.toNumber(repDy.text));
        repeatError.visible = added < 0;
        if (added >= 0) {
            panel = 0;
            refresh();
        }
    }

    function twinDependent() {
        var rx = numbers.toNumber(twRx.text);
        var ry = twShape.currentIndex === 0 ? rx : numbers.toNumber(twRy.text);
        if (twPressureCheck.checked)
            twLoad.set(editor.loadFromPressure(twShape.currentIndex, rx, ry, numbers.toNumber(twPressure.text)));
        else
            twPressure.set(editor.pressureFromLoad(twShape.currentIndex, rx, ry, numbers.toNumber(twLoad.text)));
        drawing.preview = preview();
    }

    function openTwin() {
        twStandard.checked = false;
        twShape.currentIndex = 0;
        for (var f of [twPressure, twLoad, twX, twY, twRx, twRy, twD, twNx, twSx, twNy, twSy]) f.set(0)
        twLoadCheck.checked = true;
        twPressureCheck.checked = false;
        panel = 2;
    }

    function validateTwin() {
        var rx = numbers.toNumber(twRx.text);
        var added = editor.addTwinGroup(veh, twShape.currentIndex, numbers.toNumber(twX.text), numbers.toNumber(twY.text), rx, twShape.currentIndex === 0 ? rx : numbers.toNumber(twRy.text), numbers.toNumber(twPressure.text), numbers.toNumber(twD.text), numbers.toCount(twNx.text), numbers.toNumber(twSx.text), numbers.toCount(twNy.text), numbers.toNumber(twSy.text));
        twinError.visible = added < 0;
        if (added >= 0) {
            panel = 0;
            refresh();
        }
    }

    objectName: "expVehicles"
    onPanelChanged: drawing.preview = preview()
    Component.onCompleted: {
        rebuildList();
        selectVehicle(vehModel.count > 0 ? 0 : -1);
    }

    ListModel {
        id: vehModel

        objectName: "vehicleList"
    }

    ListModel {
        id: matchModel
    }

    ExpInputFilter {
        id: numbers
    }

    ExpVehicleEditor {
        id: editor

        objectName: "vehicleEditor"
    }

    Flickable {
        id: left

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: side.visible ? side.left : sideToggle.left
        anchors.margins: 2 * styleGraphique.k
        clip: true
        contentWidth: Math.max(width, leftColumn.implicitWidth)
        contentHeight: leftColumn.implicitHeight

        Column {
            id: leftColumn

            spacing: styleGraphique.k

            // Vehicle row
            Row {
                spacing: styleGraphique.k

                Label {
                    height: styleGraphique.intObjHtr
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Véhicule") + traducteur.emptyString
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    id: nameField

                    objectName: "vehicleName"
                    width: styleGraphique.intObjLrg * 0.8
                    height: styleGraphique.intObjHtr
                    placeholderText: (root.searchMode ? qsTr("Rechercher") : qsTr("Renommer")) + traducteur.emptyString
                    color: root.searchMode && matchModel.count === 0 ? "red" : myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                    selectByMouse: true
                    onPressed: {
                        if (root.vehicule < 0 && text === "")
                            root.enterSearch();

                    }
                    onTextEdited: {
                        if (root.searchMode) {
                            root.searchText = text;
                            root.rebuildMatches();
                        }
                    }
                    onEditingFinished: root.commitName()
                    Keys.onReturnPressed: {
                        if (root.searchMode) {
                            if (matchModel.count > 0)
                                root.selectVehicle(matchModel.get(0).vehIndex);
                            else
                                root.leaveSearch();
                        } else {
                            root.commitName();
                        }
                        transBtn.forceActiveFocus();
                    }
                    Keys.onEnterPressed: Keys.onReturnPressed(event)
                    Keys.onUpPressed: root.step(-1)
                    Keys.onDownPressed: root.step(1)
                    Keys.onEscapePressed: {
                        if (root.searchMode)
                            root.leaveSearch();

                    }
                }

                ComboBox {
                    id: selector

                    objectName: "vehicleSelector"
                    width: styleGraphique.intObjLrg * 0.8
                    height: styleGraphique.intObjHtr
                    model: matchModel
                    textRole: "name"
                    displayText: root.vehicule >= 0 && root.vehicule < vehModel.count ? vehModel.get(root.vehicule).name : ""
                    font.pixelSize: styleGraphique.textSize
                    onActivated: root.selectVehicle(matchModel.get(index).vehIndex)
                    // Opening the selector searches: the field takes the typing and the matches show under it.
                    popup.onOpened: {
                        popup.close();
                        root.enterSearch();
                        nameField.forceActiveFocus();
                    }
                }

                ToolButton {
                    objectName: "addVehicle"
                    height: styleGraphique.intObjHtr
                    width: height
                    icon.source: "../../../../images/plus.png"
                    icon.color: "transparent"
                    onClicked: root.addVehicle()
                }

                ToolButton {
                    objectName: "removeVehicle"
                    height: styleGraphique.intObjHtr
                    width: height
                    enabled: root.vehicule >= 0 && vehModel.count >= 2
                    opacity: enabled ? 1 : 0.35
                    icon.source: "../../../../images/moins.png"
                    icon.color: "transparent"
                    onClicked: removeQuestion.open()
                }

            }

            // Symmetry row
            Row {
                visible: root.vehicule >= 0
                spacing: styleGraphique.k

                Label {
                    height: styleGraphique.intObjHtr
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Symétrie") + traducteur.emptyString
                    font.family: myFont.family
                    font.pixelSize: styleGraphique.textSize
                }

                Button {
                    id: transBtn

                    readonly property bool on: root.veh !== null && (root.veh.getSymetrie() % 2) === 1

                    objectName: "symTransversal"
                    height: styleGraphique.intObjHtr
                    text: qsTr("Transversale (Y = 0)") + traducteur.emptyString
                    highlighted: on
                    font.pixelSize: styleGraphique.textSize
                    font.underline: on
                    onClicked: root.toggleSymmetry(1)
                }

                Button {
                    readonly property bool on: root.veh !== null && root.veh.getSymetrie() > 1

                    objectName: "symLongitudinal"
                    height: styleGraphique.intObjHtr
                    text: qsTr("Longitudinale (X = 0)") + traducteur.emptyString
                    highlighted: on
                    font.pixelSize: styleGraphique.textSize
                    font.underline: on
                    onClicked: root.toggleSymmetry(2)
                }

            }

            // Load table
            Column {
                objectName: "loadTable"
                visible: root.vehicule >= 0

                Row {
                    Repeater {
                        model: [qsTr("x (m)") + traducteur.emptyString, qsTr("y (m)") + traducteur.emptyString, qsTr("Rx (m)") + traducteur.emptyString, qsTr("Ry (m)") + traducteur.emptyString, qsTr("alpha (°)") + traducteur.emptyString]

                        Label {
                            width: root.cellW
                            height: root.cellH
                            text: modelData + traducteur.emptyString
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: myFont.family
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            font.bold: true
                        }

                    }

                    CheckBox {
                        objectName: "forceCheck"
                        width: root.cellW * 1.1
                        height: root.cellH
                        padding: 0
                        text: qsTr("F (kN)") + traducteur.emptyString
                        checked: !root.pressionChecked
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onToggled: root.pressionChecked = !checked
                    }

                    CheckBox {
                        objectName: "pressureCheck"
                        width: root.cellW * 1.8
                        height: root.cellH
                        padding: 0
                        text: qsTr("Pression (MPa)") + traducteur.emptyString
                        checked: root.pressionChecked
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onToggled: root.pressionChecked = checked
                    }

                    Label {
                        width: root.cellW * 1.5
                        height: root.cellH
                        text: qsTr("Forme") + traducteur.emptyString
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: myFont.family
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        font.bold: true
                    }

                }

                Repeater {
                    objectName: "loadRows"
                    model: root.nbCharges

                    Rectangle {
                        id: rowItem

                        readonly property int row: index
                        readonly property var c: root.rev >= 0 && root.veh ? root.veh.getCharge(index) : null
                        readonly property bool circle: c !== null && c.getType() === 0

                        objectName: "loadRow" + index
                        width: rowContent.width
                        height: root.cellH
                        color: root.selectedRow === index ? Qt.rgba(myColor.colAccent.r, myColor.colAccent.g, myColor.colAccent.b, 0.3) : "transparent"

                        MouseArea {
                            anchors.fill: parent
                            onPressed: root.selectedRow = rowItem.row
                        }

                        Row {
                            id: rowContent

                            NumberCell {
                                objectName: "x"
                                width: root.cellW
                                height: root.cellH
                                filter: numbers
                                value: rowItem.c ? rowItem.c.getX() : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "x", number)
                            }

                            NumberCell {
                                objectName: "y"
                                width: root.cellW
                                height: root.cellH
                                filter: numbers
                                value: rowItem.c ? rowItem.c.getY() : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "y", number)
                            }

                            NumberCell {
                                objectName: "rx"
                                width: root.cellW
                                height: root.cellH
                                filter: numbers
                                value: rowItem.c ? rowItem.c.getRx() : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "rx", number)
                            }

                            NumberCell {
                                objectName: "ry"
                                width: root.cellW
                                height: root.cellH
                                filter: numbers
                                enabled: !rowItem.circle
                                value: rowItem.c ? (rowItem.circle ? rowItem.c.getRx() : rowItem.c.getRy()) : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "ry", number)
                            }

                            NumberCell {
                                objectName: "alpha"
                                width: root.cellW
                                height: root.cellH
                                filter: numbers
                                decimals: 3
                                enabled: !rowItem.circle
                                value: rowItem.c ? rowItem.c.getAlpha() : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "alpha", number)
                            }

                            NumberCell {
                                objectName: "force"
                                width: root.cellW * 1.1
                                height: root.cellH
                                filter: numbers
                                decimals: 3
                                enabled: !root.pressionChecked
                                value: rowItem.c ? rowItem.c.getF() / 1000 : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "force", number)
                            }

                            NumberCell {
                                objectName: "pression"
                                width: root.cellW * 1.8
                                height: root.cellH
                                filter: numbers
                                decimals: 3
                                enabled: root.pressionChecked
                                value: rowItem.c ? rowItem.c.getP() : 0
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        root.selectedRow = rowItem.row;

                                }
                                onCommitted: root.editCell(rowItem.row, "pression", number)
                            }

                            ComboBox {
                                objectName: "forme"
                                width: root.cellW * 1.5
                                leftPadding: 2
                                // A narrow arrow, so that the cell keeps its width for the name.
                                indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                                rightPadding: indicator.width
                                height: root.cellH
                                model: root.shapeNames
                                currentIndex: rowItem.c ? rowItem.c.getType() : 0
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.editCell(rowItem.row, "forme", index)
                            }

                            ToolButton {
                                objectName: "insertRow"
                                width: root.cellH
                                height: root.cellH
                                icon.source: "../../../../images/plus.png"
                                icon.color: "transparent"
                                onClicked: root.insertRow(rowItem.row)
                            }

                            ToolButton {
                                objectName: "removeRow"
                                width: root.cellH
                                height: root.cellH
                                visible: root.nbCharges > 1
                                enabled: root.nbCharges > 1
                                icon.source: "../../../../images/moins.png"
                                icon.color: "transparent"
                                onClicked: root.removeRow(rowItem.row)
                            }

                            ToolButton {
                                objectName: "duplicateRow"
                                width: root.cellH
                                height: root.cellH
                                icon.source: "../../../../images/duplicate.png"
                                icon.color: "transparent"
                                onClicked: root.openRepeat(rowItem.row)
                            }

                        }

                    }

                }

            }

            Button {
                objectName: "addTwin"
                visible: root.vehicule >= 0 && root.panel !== 2
                height: styleGraphique.intObjHtr
                text: qsTr("Ajouter un jumelage") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.openTwin()
            }

            // Linear repetition of the selected load
            GridLayout {
                objectName: "repeatPanel"
                visible: root.panel === 1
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
                    filter: numbers
                    decimals: 0
                    lower: 0
                    upper: 999
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    decimals: 0
                    lower: 0
                    upper: 999
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    onClicked: root.panel = 0
                }

                Button {
                    objectName: "repeatValidate"
                    text: qsTr("Valider") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: root.validateRepeat()
                }

            }

            // Twin-wheel group
            GridLayout {
                objectName: "twinPanel"
                visible: root.panel === 2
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
                        drawing.preview = root.preview();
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
                    onActivated: root.twinDependent()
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
                    filter: numbers
                    decimals: 3
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    enabled: twPressureCheck.checked && !twStandard.checked
                    onTextEdited: {
                        if (twPressureCheck.checked)
                            root.twinDependent();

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
                    filter: numbers
                    decimals: 3
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    enabled: twLoadCheck.checked && !twStandard.checked
                    onTextEdited: {
                        if (twLoadCheck.checked)
                            root.twinDependent();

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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    enabled: !twStandard.checked
                    onTextEdited: root.twinDependent()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    enabled: !twStandard.checked
                    onTextEdited: root.twinDependent()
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
                    filter: numbers
                    decimals: 3
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    enabled: !twStandard.checked
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    decimals: 0
                    lower: 0
                    upper: 999
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    decimals: 0
                    lower: 0
                    upper: 999
                    onTextChanged: drawing.preview = root.preview()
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
                    filter: numbers
                    lower: -Number("999999999")
                    upper: Number("999999999")
                    onTextChanged: drawing.preview = root.preview()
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
                    onClicked: root.panel = 0
                }

                Button {
                    objectName: "twinValidate"
                    text: qsTr("Valider") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: root.validateTwin()
                }

            }

        }

        ScrollBar.vertical: ScrollBar {
            // Always drawn while there is more to see, rather than only while scrolling.
            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

        ScrollBar.horizontal: ScrollBar {
            objectName: "vehicleHorizontalBar"
            // Always drawn while there is more to see, rather than only while scrolling.
            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

    }

    Rectangle {
        objectName: "matchList"
        visible: root.searchMode && matchModel.count > 0
        z: 10
        x: left.x + nameField.x + leftColumn.x
        y: left.y + nameField.height + 2 * styleGraphique.k
        width: nameField.width + selector.width + styleGraphique.k
        height: Math.min(matchModel.count, 6) * styleGraphique.intObjHtr * 0.8
        color: myColor.colBackground
        border.color: myColor.colAccent

        ListView {
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: matchModel

            delegate: ItemDelegate {
                objectName: "match" + index
                width: ListView.view.width
                height: styleGraphique.intObjHtr * 0.8
                text: model.name
                highlighted: model.vehIndex === root.vehicule
                font.pixelSize: styleGraphique.textSize
                onClicked: root.selectVehicle(model.vehIndex)
            }

        }

    }

    Button {
        id: sideToggle

        objectName: "sideToggle"
        anchors.right: side.visible ? side.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 4 * styleGraphique.k
        flat: true
        text: root.sideShown ? "›" : "‹"
        onClicked: root.sideShown = !root.sideShown
    }

    // Side panel: counts, the drawing and the selected load
    Rectangle {
        id: side

        property real dragged: 0

        objectName: "sidePanel"
        visible: root.sideShown
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        // One standard width to start with, so that the table keeps its columns; dragged up to three.
        width: Math.max(styleGraphique.intObjLrg, Math.min(styleGraphique.intObjLrg + dragged, 3 * styleGraphique.intObjLrg, root.width * 0.7))
        color: myColor.colBackground
        border.color: myColor.colGray2

        // Dragging the left edge widens or narrows the panel.
        MouseArea {
            property real startX: 0

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: styleGraphique.k
            z: 2
            cursorShape: Qt.SizeHorCursor
            onPressed: startX = mouse.x
            onPositionChanged: side.dragged = Math.max(0, Math.min(2 * styleGraphique.intObjLrg, side.dragged - (mouse.x - startX)))
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                objectName: "nbCharges"
                text: qsTr("Nb charges : ") + root.nbCharges + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "chargeMax"
                text: qsTr("Charge max : ") + Number(root.chargeMax.toFixed(3)) + " " + qsTr("kN") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ExpLoadsDrawing {
                id: drawing

                objectName: "loadsDrawing"
                Layout.fillWidth: true
                Layout.fillHeight: true
                vehicule: root.veh
                selected: root.selectedRow
                accentColor: myColor.colAccent
                infoColor: myColor.colInfoF
                foregroundColor: myColor.colForeground
            }

            Row {
                spacing: styleGraphique.k

                Label {
                    height: styleGraphique.intObjHtr * 0.8
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Charge : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                SpinBox {
                    objectName: "selectedLoad"
                    width: 0.5 * side.width
                    height: styleGraphique.intObjHtr * 0.8
                    up.indicator.width: 0.25 * width
                    down.indicator.width: 0.25 * width
                    from: 0
                    to: Math.max(0, root.nbCharges - 1)
                    value: root.selectedRow
                    font.pixelSize: styleGraphique.textSize
                    onValueModified: root.selectedRow = value
                }

            }

            Label {
                objectName: "selectedLoadValue"
                text: qsTr("Charge (kN) = ") + (root.veh && root.veh.getCharge(root.selectedRow) ? Number((root.veh.getCharge(root.selectedRow).getF() / 1000).toFixed(3)) : 0) + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

    QuestionDialog {
        id: removeQuestion

        width: Math.min(root.width * 0.9, 120 * styleGraphique.k)
        objectName: "removeQuestion"
        title: qsTr("Avertissment") + traducteur.emptyString
        message: qsTr("Êtes-vous sur de vouloir supprimer le véhicule ") + (root.vehicule >= 0 && root.vehicule < vehModel.count ? vehModel.get(root.vehicule).name : "") + qsTr(" ?") + traducteur.emptyString
        onYes: root.removeVehicle()
    }

}
