import "../../../../common"
import ExpInputFilter 1.0
import ExpVehicleEditor 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The expertise vehicle page: named vehicles and their symmetry, with the load table, the linear repetition and
// twin-wheel panels and the side panel that draws the footprints to scale. Every edit goes straight to the project.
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

    function refresh() {
        rev++;
        side.refresh();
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
        selector.popup.close();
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
        selector.popup.close();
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

    function openRepeat(row) {
        selectedRow = row;
        repeatPanel.reset();
        panel = 1;
    }

    // The loads the open panel would add, drawn apart from the vehicle's.
    function preview() {
        if (!veh || panel === 0)
            return [];

        return panel === 1 ? repeatPanel.preview() : twinPanel.preview();
    }

    function openTwin() {
        twinPanel.reset();
        panel = 2;
    }

    function panelAccepted() {
        panel = 0;
        refresh();
    }

    objectName: "expVehicles"
    onPanelChanged: side.preview = preview()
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
        // Room below the last row for the horizontal bar, which is drawn over the content: without it the bar covers
        // the panels' buttons when the page is scrolled to its end.
        contentHeight: leftColumn.implicitHeight + (horizontalBar.visible ? horizontalBar.height : 0)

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
                            selector.popup.open();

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
                    // The field keeps the focus while the list is open, so that what is typed searches: a selector
                    // holding the focus closes its list as soon as the field takes it.
                    focusPolicy: Qt.NoFocus
                    model: matchModel
                    textRole: "name"
                    displayText: root.vehicule >= 0 && root.vehicule < vehModel.count ? vehModel.get(root.vehicule).name : ""
                    font.pixelSize: styleGraphique.textSize
                    onActivated: root.selectVehicle(matchModel.get(index).vehIndex)
                    // Opening the selector searches; closing it without a choice goes back to renaming.
                    popup.onAboutToShow: {
                        if (!root.searchMode)
                            root.enterSearch();

                    }
                    popup.onOpened: nameField.forceActiveFocus()
                    popup.onClosed: {
                        if (root.searchMode)
                            root.leaveSearch();

                    }

                    delegate: MenuItem {
                        objectName: "match" + index
                        width: ListView.view.width
                        text: model.name
                        highlighted: model.vehIndex === root.vehicule
                        font: selector.font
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

            VehicleLoadTable {
                objectName: "loadTable"
                visible: root.vehicule >= 0
                veh: root.veh
                rev: root.rev
                nbCharges: root.nbCharges
                selectedRow: root.selectedRow
                pressionChecked: root.pressionChecked
                filter: numbers
                shapeNames: root.shapeNames
                cellW: root.cellW
                cellH: root.cellH
                onEdited: root.refresh()
                onRowSelected: root.selectedRow = row
                onPressureChosen: root.pressionChecked = on
                onRepeatRequested: root.openRepeat(row)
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
            VehicleRepeatPanel {
                id: repeatPanel

                objectName: "repeatPanel"
                visible: root.panel === 1
                veh: root.veh
                row: root.selectedRow
                filter: numbers
                editor: editor
                cellW: root.cellW
                onEdited: side.preview = root.preview()
                onCancelled: root.panel = 0
                onAccepted: root.panelAccepted()
            }

            // Twin-wheel group
            VehicleTwinPanel {
                id: twinPanel

                objectName: "twinPanel"
                visible: root.panel === 2
                veh: root.veh
                filter: numbers
                editor: editor
                shapeNames: root.shapeNames
                cellW: root.cellW
                onEdited: side.preview = root.preview()
                onCancelled: root.panel = 0
                onAccepted: root.panelAccepted()
            }

        }

        ScrollBar.vertical: ScrollBar {
            // Always drawn while there is more to see, rather than only while scrolling.
            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

        ScrollBar.horizontal: ScrollBar {
            id: horizontalBar

            objectName: "vehicleHorizontalBar"
            // Always drawn while there is more to see, rather than only while scrolling.
            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

    }

    Button {
        id: sideToggle

        objectName: "sideToggle"
        anchors.right: side.visible ? side.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 4 * styleGraphique.k
        // The whole of the narrow handle for its sign.
        horizontalPadding: 0
        flat: true
        text: root.sideShown ? "›" : "‹"
        onClicked: root.sideShown = !root.sideShown
    }

    // Side panel: counts, the drawing and the selected load
    VehicleSidePanel {
        id: side

        objectName: "sidePanel"
        visible: root.sideShown
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        pageWidth: root.width
        veh: root.veh
        nbCharges: root.nbCharges
        chargeMax: root.chargeMax
        selectedRow: root.selectedRow
        onRowSelected: root.selectedRow = row
    }

    QuestionDialog {
        id: removeQuestion

        width: Math.min(root.width * 0.9, 120 * styleGraphique.k)
        objectName: "removeQuestion"
        title: qsTr("Avertissement") + traducteur.emptyString
        message: qsTr("Êtes-vous sûr de vouloir supprimer le véhicule ") + (root.vehicule >= 0 && root.vehicule < vehModel.count ? vehModel.get(root.vehicule).name : "") + qsTr(" ?") + traducteur.emptyString
        onYes: root.removeVehicle()
    }

}
