import QtQuick 2.15
import QtTest 1.15

// The expertise vehicle page: vehicles with search and rename, symmetry, the load table and its input filter, the
// row buttons, the repetition and twin-wheel panels, and the drawing.
TestCase {
    id: tc

    property MainWindowHarness h

    function openVehicles() {
        h.open(true);
        h.findInPage("tileRoad").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "roadStarter";
        }, 5000);
        h.findInPage("btnExpert").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "expertWindow";
        }, 5000);
        h.findInPage("step2").clicked();
        var loader = h.findInPage("stepLoader");
        tryVerify(function() {
            return loader.item && loader.item.objectName === "expVehicles";
        }, 5000);
        return loader.item;
    }

    function project() {
        return h.find("mySession").getExpRoadProject();
    }

    function rowCell(page, row, name) {
        var r = findChild(page, "loadRow" + row);
        verify(r !== null, "row " + row);
        return findChild(r, name);
    }

    // Types into a field key by key, as a user would (an insertion is an edit: the filter runs on each).
    function typeInto(field, keys) {
        field.forceActiveFocus();
        field.text = "";
        for (var i = 0; i < keys.length; ++i) {
            field.insert(field.length, keys[i]);
            field.cursorPosition = field.length;
        }
    }

    function commit(field, text) {
        field.forceActiveFocus();
        field.text = text;
        field.editingFinished();
    }

    function cleanup() {
        h.close();
    }

    function test_newProject() {
        var page = openVehicles();
        compare(findChild(page, "vehicleName").text, "Véhicule 1");
        compare(page.nbCharges, 1);
        verify(!findChild(page, "removeVehicle").enabled);
        verify(!rowCell(page, 0, "removeRow").visible);
        verify(!findChild(page, "loadsDrawing").drawn, "a load of zeros has nothing to draw");
    }

    function test_inputFilter_data() {
        return [{
            "tag": "letter removed",
            "keys": "1a",
            "shown": "1",
            "marked": true
        }, {
            "tag": "lone minus stays",
            "keys": "-",
            "shown": "-",
            "marked": false
        }, {
            "tag": "four decimals",
            "keys": "1.23456",
            "shown": "1.2346",
            "marked": false
        }, {
            "tag": "upper bound",
            "keys": "123456789",
            "shown": "99999999.0000",
            "marked": true
        }];
    }

    function test_inputFilter(data) {
        var page = openVehicles();
        var x = rowCell(page, 0, "x");
        typeInto(x, data.keys);
        compare(x.text, data.shown);
        compare(x.marked, data.marked);
        x.editingFinished();
        verify(!x.marked);
        compare(project().getVehicule(0).getCharge(0).getX(), Number(data.shown === "-" ? 0 : data.shown));
    }

    function test_vehiclesNamesAndSearch() {
        var page = openVehicles();
        findChild(page, "addVehicle").clicked();
        findChild(page, "addVehicle").clicked();
        compare(project().getNbVehicule(), 3);
        compare(findChild(page, "vehicleName").text, "Véhicule 3");
        compare(page.vehicule, 2);
        verify(findChild(page, "removeVehicle").enabled);
        // Renaming to another vehicle's name is refused; a new name is taken.
        var name = findChild(page, "vehicleName");
        commit(name, "Véhicule 1");
        compare(project().getVehicule(2).getName(), "Véhicule 3");
        compare(name.text, "Véhicule 3");
        commit(name, "Tracteur");
        compare(project().getVehicule(2).getName(), "Tracteur");
        // Removing "Véhicule 2" then adding: the new vehicle does not take a name already held.
        page.selectVehicle(1);
        findChild(page, "removeVehicle").clicked();
        var q = findChild(page, "removeQuestion");
        tryVerify(function() {
            return q.opened;
        });
        verify(q.message.indexOf("Véhicule 2") >= 0);
        q.accept();
        compare(page.vehicule, 0);
        wait(0);
        compare(project().getNbVehicule(), 2);
        findChild(page, "addVehicle").clicked();
        var names = [];
        for (var i = 0; i < project().getNbVehicule(); ++i) names.push(project().getVehicule(i).getName())
        compare(names.length, 3);
        verify(names[0] !== names[2] && names[1] !== names[2], names.join(", "));
        // Search: case-insensitive, red while nothing matches, Up and Down among the matches.
        var selector = findChild(page, "vehicleSelector");
        selector.popup.open();
        tryVerify(function() {
            return page.searchMode;
        });
        compare(name.placeholderText, "Rechercher");
        compare(name.text, "");
        typeInto(name, "TRAC");
        compare(selector.count, 1);
        var list = findChild(page, "matchList");
        verify(list.visible);
        page.step(1);
        compare(project().getVehicule(page.vehicule).getName(), "Tracteur");
        typeInto(name, "zzz");
        compare(String(name.color), "#ff0000");
        verify(!list.visible);
        typeInto(name, "hicule");
        compare(selector.count, 2);
        var second = null;
        tryVerify(function() {
            second = findChild(list, "match1");
            return second !== null;
        });
        second.clicked();
        verify(!page.searchMode);
        compare(name.placeholderText, "Renommer");
        compare(name.text, project().getVehicule(page.vehicule).getName());
        verify(name.text.indexOf("hicule") > 0);
    }

    function test_symmetry() {
        var page = openVehicles();
        var v = project().getVehicule(0);
        var trans = findChild(page, "symTransversal");
        var longi = findChild(page, "symLongitudinal");
        trans.clicked();
        compare(v.getSymetrie(), 1);
        verify(trans.highlighted && trans.font.underline && !longi.highlighted);
        longi.clicked();
        compare(v.getSymetrie(), 3);
        trans.clicked();
        compare(v.getSymetrie(), 2);
        verify(!trans.highlighted && longi.highlighted);
    }

    function test_circleAndRows() {
        var page = openVehicles();
        var v = project().getVehicule(0);
        verify(!rowCell(page, 0, "ry").enabled && !rowCell(page, 0, "alpha").enabled);
        commit(rowCell(page, 0, "force"), "32.5");
        commit(rowCell(page, 0, "rx"), "0.125");
        compare(v.getCharge(0).getRy(), 0.125, "a circle keeps Ry = Rx");
        compare(rowCell(page, 0, "ry").text, "0.125");
        verify(Math.abs(v.getCharge(0).getP() - 0.6621) < 0.0005, "pressure of 32.5 kN over the disc");
        verify(findChild(page, "loadsDrawing").drawn);
        // Insert two rows, select the last one and remove it: the selection moves to the row before.
        rowCell(page, 0, "insertRow").clicked();
        rowCell(page, 1, "insertRow").clicked();
        compare(page.nbCharges, 3);
        page.selectedRow = 2;
        rowCell(page, 2, "removeRow").clicked();
        compare(page.nbCharges, 2);
        compare(page.selectedRow, 1);
        // Removing another row leaves the selection on the same load.
        page.selectedRow = 0;
        rowCell(page, 1, "removeRow").clicked();
        compare(page.selectedRow, 0);
        compare(page.nbCharges, 1);
    }

    function test_duplicateAndTwin() {
        var page = openVehicles();
        commit(rowCell(page, 0, "rx"), "0.1");
        rowCell(page, 0, "duplicateRow").clicked();
        verify(findChild(page, "repeatPanel").visible);
        findChild(page, "repX").text = "2";
        findChild(page, "repDx").text = "1.5";
        findChild(page, "repY").text = "1";
        findChild(page, "repDy").text = "2";
        compare(findChild(page, "loadsDrawing").preview.length, 5, "the copies to come are drawn");
        findChild(page, "repeatValidate").clicked();
        compare(page.nbCharges, 6);
        verify(!findChild(page, "repeatPanel").visible);
        // A repetition that would add too many loads is refused with a message.
        rowCell(page, 0, "duplicateRow").clicked();
        findChild(page, "repX").text = "999";
        findChild(page, "repY").text = "999";
        findChild(page, "repeatValidate").clicked();
        verify(findChild(page, "repeatError").visible);
        compare(page.nbCharges, 6);
        findChild(page, "repeatCancel").clicked();
        // The French standard twin about (0, 5): two discs of 0.125 m, 0.375 m apart, 0.662 MPa, about 32.5 kN.
        findChild(page, "addTwin").clicked();
        var std = findChild(page, "twinStandard");
        std.checked = true;
        std.toggled();
        verify(!findChild(page, "twinShape").enabled);
        findChild(page, "twinY").text = "5";
        findChild(page, "twinValidate").clicked();
        compare(page.nbCharges, 8);
        var v = project().getVehicule(0);
        var ys = [v.getCharge(6).getY(), v.getCharge(7).getY()].sort();
        verify(Math.abs(ys[0] - 4.8125) < 1e-09 && Math.abs(ys[1] - 5.1875) < 1e-09, ys.join(", "));
        for (var i = 6; i < 8; ++i) {
            compare(v.getCharge(i).getRx(), 0.125);
            compare(v.getCharge(i).getP(), 0.662);
            verify(Math.abs(v.getCharge(i).getF() / 1000 - 32.5) < 0.01);
        }
        verify(findChild(page, "loadsDrawing").drawn);
    }

    name: "ExpertVehicles"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
