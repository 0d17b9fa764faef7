import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The expertise vehicle page: vehicles with search and rename, symmetry, the load table and its input filter, the
// row buttons, the repetition and twin-wheel panels, and the drawing.
PageCase {
    id: tc

    property MainWindowHarness h

    function openVehicles() {
        h.open(true);
        // The default window: the load table and its row buttons must be in sight beside the drawing.
        h.resize(984, 590);
        h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
        return showVehicles();
    }

    // The vehicle step chosen on the step bar; its page once shown.
    function showVehicles() {
        input.click(h.findInPage("step2"));
        var loader = h.findInPage("vehicleLoader");
        tryVerify(function() {
            return loader.item && loader.item.objectName === "expVehicles" && loader.visible;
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

    // The whole of an item inside the window, not hidden by the side panel.
    function inSight(page, item) {
        var at = item.mapToItem(page, 0, 0);
        var side = findChild(page, "sidePanel");
        var right = side.visible ? side.mapToItem(page, 0, 0).x : page.width;
        return at.x >= 0 && at.x + item.width <= right + 0.5 && at.y >= 0 && at.y + item.height <= page.height + 0.5;
    }

    function cleanup() {
        h.close();
    }

    function test_newProject() {
        var page = openVehicles();
        // At the default window every column of the table, the shape and the row buttons are in sight.
        for (var name of ["x", "y", "rx", "ry", "alpha", "force", "pression", "forme", "insertRow", "duplicateRow"]) verify(inSight(page, rowCell(page, 0, name)), name + " in sight")
        compare(findChild(page, "vehicleName").text, "Véhicule 1");
        compare(page.nbCharges, 1);
        verify(!findChild(page, "removeVehicle").enabled);
        // The only load cannot be removed: its "-" is disabled where it stands, the button beside it stays in its
        // place, a click there changes nothing, and the note under the table says why.
        var remove = rowCell(page, 0, "removeRow");
        verify(remove.visible && !remove.enabled);
        compare(rowCell(page, 0, "duplicateRow").x, remove.x + remove.width);
        mouseClick(remove, remove.width / 2, remove.height / 2);
        compare(page.nbCharges, 1);
        verify(!findChild(page, "repeatPanel").visible, "no repetition asked for");
        var note = findChild(page, "loadRemovalNote");
        verify(note.visible);
        compare(note.text, "Un véhicule porte une charge au moins : elle ne peut pas être supprimée.");
        verify(!findChild(page, "loadsDrawing").drawn, "a load of zeros has nothing to draw");
    }

    // The handle beside the drawing shows its sign and folds the drawing away, which gives the table its room: at the
    // smallest window the row buttons come into sight; the handle unfolds it again.
    function test_sideHandle() {
        var page = openVehicles();
        h.resize(905, 512);
        var handle = findChild(page, "sideToggle");
        var side = findChild(page, "sidePanel");
        for (var shown of [true, false, true]) {
            compare(side.visible, shown);
            compare(handle.text, shown ? "›" : "‹");
            verify(handle.contentItem.implicitWidth > 0 && handle.contentItem.implicitWidth <= handle.contentItem.width + 0.5, "the sign \"" + handle.text + "\" whole in its handle, " + handle.contentItem.width + " wide");
            if (!shown)
                verify(inSight(page, rowCell(page, 0, "duplicateRow")), "the row buttons in sight");

            input.click(handle);
        }
    }

    function inputFilterCases() {
        return [{
            "tag": "decimal",
            "keys": "0.2",
            "shown": "0,2",
            "value": 0.2,
            "marked": false
        }, {
            "tag": "decimal comma",
            "keys": "2,5",
            "shown": "2,5",
            "value": 2.5,
            "marked": false
        }, {
            "tag": "integer",
            "keys": "12",
            "shown": "12",
            "value": 12,
            "marked": false
        }, {
            "tag": "four decimals",
            "keys": "1.23456",
            "shown": "1,2346",
            "value": 1.2346,
            "marked": false
        }, {
            "tag": "letter removed",
            "keys": "1a",
            "shown": "1",
            "value": 1,
            "marked": true
        }, {
            "tag": "above the bound",
            "keys": "123456789",
            "shown": "99999999",
            "value": Number("99999999"),
            "marked": true
        }, {
            "tag": "exponent read as one",
            "keys": "1e1",
            "shown": "10",
            "value": 10,
            "marked": false
        }, {
            "tag": "exponent after a decimal comma",
            "keys": "1,5e1",
            "shown": "15",
            "value": 15,
            "marked": false
        }, {
            "tag": "exponent left without its digits",
            "keys": "2e",
            "shown": "3,5",
            "value": 3.5,
            "marked": true
        }, {
            "tag": "lone minus",
            "keys": "-",
            "shown": "0",
            "value": 0,
            "marked": false
        }, {
            "tag": "empty",
            "keys": "",
            "shown": "0",
            "value": 0,
            "marked": false
        }];
    }

    // Typed into the x cell of the first load (3.5 typed before each case), then left with Tab: what it shows, what
    // the load holds, and whether a correction of the filter is still marked.
    function test_inputFilter() {
        var page = openVehicles();
        var x = rowCell(page, 0, "x");
        var cases = inputFilterCases();
        for (var i = 0; i < cases.length; ++i) {
            var data = cases[i];
            input.typeInto(x, "3.5");
            compare(project().getVehicule(0).getCharge(0).getX(), 3.5);
            input.typeInto(x, data.keys);
            compare(x.text, data.shown, data.tag);
            compare(x.marked, data.marked, data.tag);
            compare(project().getVehicule(0).getCharge(0).getX(), data.value, data.tag);
        }
    }

    function keys(text) {
        for (var i = 0; i < text.length; ++i) keyClick(text.charAt(i))
    }

    function test_vehiclesNamesAndSearch() {
        var page = openVehicles();
        input.click(findChild(page, "addVehicle"));
        input.click(findChild(page, "addVehicle"));
        compare(project().getNbVehicule(), 3);
        var name = findChild(page, "vehicleName");
        compare(name.text, "Véhicule 3");
        compare(page.vehicule, 2);
        verify(findChild(page, "removeVehicle").enabled);
        input.typeInto(name, "Tracteur");
        compare(project().getVehicule(2).getName(), "Tracteur");
        // Up goes to the vehicle before; renaming it to another vehicle's name is refused.
        input.click(name);
        keyClick(Qt.Key_Up);
        compare(page.vehicule, 1);
        input.typeInto(name, "Tracteur");
        compare(project().getVehicule(1).getName(), "Véhicule 2");
        compare(name.text, "Véhicule 2");
        // Removing "Véhicule 2" then adding: the new vehicle does not take a name already held.
        input.click(findChild(page, "removeVehicle"));
        var q = findChild(page, "removeQuestion");
        tryVerify(function() {
            return q.opened;
        });
        compare(q.title, "Avertissement");
        compare(q.message, "Êtes-vous sûr de vouloir supprimer le véhicule Véhicule 2 ?");
        input.click(findChild(q, "questionYes"));
        tryVerify(function() {
            return !q.visible;
        });
        compare(page.vehicule, 0);
        compare(project().getNbVehicule(), 2);
        input.click(findChild(page, "addVehicle"));
        var names = [];
        for (var i = 0; i < project().getNbVehicule(); ++i) names.push(project().getVehicule(i).getName())
        compare(names.length, 3);
        verify(names[0] !== names[2] && names[1] !== names[2], names.join(", "));
        // Search: opening the list searches, case-insensitively, red while nothing matches, Down among the matches.
        var selector = findChild(page, "vehicleSelector");
        input.click(selector);
        tryVerify(function() {
            return page.searchMode && name.activeFocus;
        });
        compare(name.placeholderText, "Rechercher");
        compare(name.text, "");
        keys("TRAC");
        compare(selector.count, 1);
        tryVerify(function() {
            return selector.popup.opened;
        }, 20000, "the list is open while searching");
        keyClick(Qt.Key_Down);
        compare(project().getVehicule(page.vehicule).getName(), "Tracteur");
        keySequence(StandardKey.SelectAll);
        keys("zzz");
        compare(String(name.color), "#ff0000");
        compare(selector.count, 0);
        keySequence(StandardKey.SelectAll);
        keys("hicule");
        compare(selector.count, 2);
        var second = null;
        tryVerify(function() {
            second = selector.popup.contentItem.itemAtIndex(1);
            return second !== null && second.objectName === "match1" && second.visible;
        });
        input.click(second);
        verify(!page.searchMode);
        compare(name.placeholderText, "Renommer");
        compare(name.text, project().getVehicule(page.vehicule).getName());
        verify(name.text.indexOf("hicule") > 0);
    }

    // The selector opened with the mouse keeps its list open while the field takes the search, and closes it on a
    // choice or on a click elsewhere; closing without a choice goes back to renaming the vehicle shown.
    function test_selectorListStaysOpen() {
        function openList() {
            input.click(selector);
            tryVerify(function() {
                return popup.opened && name.activeFocus;
            }, 20000, "the list opens and the field takes the typing");
        }

        var page = openVehicles();
        input.click(findChild(page, "addVehicle"));
        input.click(findChild(page, "addVehicle"));
        var name = findChild(page, "vehicleName");
        var selector = findChild(page, "vehicleSelector");
        var popup = selector.popup;
        openList();
        compare(name.placeholderText, "Rechercher");
        compare(selector.count, 3);
        keys("2");
        verify(popup.opened, "typing keeps the list open");
        compare(selector.count, 1);
        var match = null;
        tryVerify(function() {
            match = popup.contentItem.itemAtIndex(0);
            return match !== null && match.objectName === "match0" && match.visible && input.placed(match);
        });
        compare(match.text, "Véhicule 2");
        input.click(match);
        tryVerify(function() {
            return !popup.visible;
        });
        compare(page.vehicule, 1);
        compare(name.text, "Véhicule 2");
        // A click elsewhere on the page closes it too.
        openList();
        keys("hic");
        input.click(page, page.width / 3, page.height - 20);
        tryVerify(function() {
            return !popup.visible;
        });
        verify(!page.searchMode);
        compare(name.text, "Véhicule 2");
        compare(page.vehicule, 1);
    }

    // "Oui" to the removal clicked twice in a row, the second time on the question fading out: one vehicle goes,
    // the other stays shown.
    function test_removalAnsweredOnce() {
        var page = openVehicles();
        input.click(findChild(page, "addVehicle"));
        compare(project().getNbVehicule(), 2);
        input.click(findChild(page, "removeVehicle"));
        var q = findChild(page, "removeQuestion");
        tryVerify(function() {
            return q.opened;
        });
        var yes = findChild(q, "questionYes");
        mouseClick(yes);
        mouseClick(yes);
        tryVerify(function() {
            return !q.visible;
        });
        compare(project().getNbVehicule(), 1);
        compare(page.vehicule, 0);
        compare(findChild(page, "vehicleName").text, project().getVehicule(0).getName());
    }

    function test_symmetry() {
        var page = openVehicles();
        var v = project().getVehicule(0);
        var trans = findChild(page, "symTransversal");
        var longi = findChild(page, "symLongitudinal");
        input.click(trans);
        compare(v.getSymetrie(), 1);
        verify(trans.highlighted && trans.font.underline && !longi.highlighted);
        input.click(longi);
        compare(v.getSymetrie(), 3);
        input.click(trans);
        compare(v.getSymetrie(), 2);
        verify(!trans.highlighted && longi.highlighted);
    }

    function test_circleAndRows() {
        var page = openVehicles();
        var v = project().getVehicule(0);
        verify(!rowCell(page, 0, "ry").enabled && !rowCell(page, 0, "alpha").enabled);
        input.typeInto(rowCell(page, 0, "force"), "32.5");
        input.typeInto(rowCell(page, 0, "rx"), "0.125");
        compare(v.getCharge(0).getRy(), 0.125, "a circle keeps Ry = Rx");
        compare(rowCell(page, 0, "ry").text, "0,125");
        verify(Math.abs(v.getCharge(0).getP() - 0.6621) < 0.0005, "pressure of 32.5 kN over the disc");
        verify(findChild(page, "loadsDrawing").drawn);
        // An ellipse takes its own Ry: the shape picked from the list.
        input.pick(rowCell(page, 0, "forme"), 1);
        compare(v.getCharge(0).getType(), 1);
        verify(rowCell(page, 0, "ry").enabled);
        input.typeInto(rowCell(page, 0, "ry"), "0.2");
        compare(v.getCharge(0).getRy(), 0.2);
        // Insert two rows, select the last one and remove it: the selection moves to the row before.
        input.click(rowCell(page, 0, "insertRow"));
        input.click(rowCell(page, 1, "insertRow"));
        compare(page.nbCharges, 3);
        input.click(rowCell(page, 2, "x"));
        compare(page.selectedRow, 2);
        input.click(rowCell(page, 2, "removeRow"));
        compare(page.nbCharges, 2);
        compare(page.selectedRow, 1);
        // Removing another row leaves the selection on the same load.
        input.click(rowCell(page, 0, "x"));
        input.click(rowCell(page, 1, "removeRow"));
        compare(page.selectedRow, 0);
        compare(page.nbCharges, 1);
    }

    // The load selected stays on its load when a row is inserted or removed above or below it; when its own row is
    // removed the selection goes to the next row, or to the one before when it was the last. Three loads told apart
    // by x = 1, 2, 3 m; the side panel shows the load selected.
    function test_selectedLoadStaysOnItsLoad_data() {
        return [{
            "tag": "a row inserted above",
            "selected": 1,
            "button": ["insertRow", 0],
            "x": 2
        }, {
            "tag": "a row inserted below",
            "selected": 1,
            "button": ["insertRow", 1],
            "x": 2
        }, {
            "tag": "the row above removed",
            "selected": 2,
            "button": ["removeRow", 0],
            "x": 3
        }, {
            "tag": "the selected row removed",
            "selected": 1,
            "button": ["removeRow", 1],
            "x": 3
        }, {
            "tag": "the selected last row removed",
            "selected": 2,
            "button": ["removeRow", 2],
            "x": 2
        }];
    }

    function test_selectedLoadStaysOnItsLoad(data) {
        var page = openVehicles();
        var v = project().getVehicule(0);
        for (var r = 0; r < 3; ++r) {
            if (r > 0)
                input.click(rowCell(page, r - 1, "insertRow"));

            input.typeInto(rowCell(page, r, "x"), String(r + 1));
            input.typeInto(rowCell(page, r, "force"), String(10 * (r + 1)));
        }
        input.click(rowCell(page, data.selected, "x"));
        compare(page.selectedRow, data.selected);
        input.click(rowCell(page, data.button[1], data.button[0]));
        compare(v.getCharge(page.selectedRow).getX(), data.x, "the load selected");
        compare(findChild(page, "selectedLoad").value, page.selectedRow, "the side panel's load");
        compare(findChild(page, "selectedLoadValue").text, "Charge (kN) = " + 10 * data.x);
    }

    function test_repeatPanelKeepsWhatIsTyped() {
        var page = openVehicles();
        input.typeInto(rowCell(page, 0, "rx"), "0.1");
        input.click(rowCell(page, 0, "duplicateRow"));
        verify(findChild(page, "repeatPanel").visible);
        // Every value typed stays in its field after leaving it, and is the one used.
        var typed = {
            "repX": "2",
            "repDx": "1.5",
            "repY": "1",
            "repDy": "2"
        };
        for (var f in typed) {
            input.typeInto(findChild(page, f), typed[f]);
            // With the French decimal comma, whichever mark was typed.
            compare(findChild(page, f).text, typed[f].replace(".", ","), f + " keeps what was typed");
        }
        compare(findChild(page, "loadsDrawing").preview.length, 5, "the copies to come are drawn");
        input.click(findChild(page, "repeatValidate"));
        compare(page.nbCharges, 6);
        verify(!findChild(page, "repeatPanel").visible);
        var v = project().getVehicule(0);
        var at = [];
        for (var i = 0; i < 6; ++i) at.push(v.getCharge(i).getX() + ";" + v.getCharge(i).getY())
        at.sort();
        compare(at.join(" "), "0;0 0;2 1.5;0 1.5;2 3;0 3;2");
        // A repetition that would add too many loads is refused with a message.
        input.click(rowCell(page, 0, "duplicateRow"));
        input.typeInto(findChild(page, "repX"), "999");
        input.typeInto(findChild(page, "repY"), "999");
        input.click(findChild(page, "repeatValidate"));
        verify(findChild(page, "repeatError").visible);
        compare(page.nbCharges, 6);
        input.click(findChild(page, "repeatCancel"));
        verify(!findChild(page, "repeatPanel").visible);
    }

    // At the smallest window the page scrolls both ways; scrolled to its end, the twin panel's buttons stay clear of
    // the horizontal bar drawn over the page's lower edge, so they can be clicked.
    function test_twinPanelButtonsClearOfTheBarAtTheSmallestWindow() {
        var page = openVehicles();
        h.resize(905, 512);
        input.click(findChild(page, "addTwin"));
        var validate = findChild(page, "twinValidate");
        verify(validate.visible);
        var bar = findChild(page, "vehicleHorizontalBar");
        verify(bar.visible, "the page is wider than the window");
        var view = bar.parent;
        tryVerify(function() {
            return input.placed(validate);
        }, 20000, "the panel laid out");
        view.contentY = Math.max(0, view.contentHeight - view.height);
        h.drawn(view);
        var buttonBottom = validate.mapToItem(view, 0, validate.height).y;
        verify(buttonBottom <= bar.y + 0.5, "Valider ends at " + buttonBottom + ", the bar starts at " + bar.y);
    }

    function test_twinPanelKeepsWhatIsTyped() {
        var page = openVehicles();
        input.click(findChild(page, "addTwin"));
        verify(findChild(page, "twinPanel").visible);
        // An elliptic twin typed field by field: each value stays after leaving its field, and is the one used.
        input.pick(findChild(page, "twinShape"), 1);
        var typed = [["twinLoad", "30"], ["twinX", "1.5"], ["twinY", "-0.5"], ["twinRx", "0.15"], ["twinRy", "0.1"], ["twinD", "0.4"], ["twinNx", "1"], ["twinSx", "2"], ["twinNy", "1"], ["twinSy", "3"]];
        for (var k = 0; k < typed.length; ++k) {
            var field = findChild(page, typed[k][0]);
            input.typeInto(field, typed[k][1]);
            compare(field.text, typed[k][1].replace(".", ","), typed[k][0] + " keeps what was typed");
        }
        // The pressure follows the load per wheel over the ellipse: 30 kN / (π · 0.15 · 0.1) m².
        verify(Math.abs(TypedTexts.shownNumber(findChild(page, "twinPressure").text) - 0.03 / (Math.PI * 0.015)) < 0.001, findChild(page, "twinPressure").text);
        compare(findChild(page, "loadsDrawing").preview.length, 8, "the wheels to come are drawn");
        input.click(findChild(page, "twinValidate"));
        verify(!findChild(page, "twinPanel").visible);
        compare(page.nbCharges, 9);
        var v = project().getVehicule(0);
        var at = [];
        for (var i = 1; i < 9; ++i) {
            var c = v.getCharge(i);
            compare(c.getType(), 1);
            compare(c.getRx(), 0.15);
            compare(c.getRy(), 0.1);
            // The load typed is the load carried.
            fuzzyCompare(c.getF(), 30000, 1e-06, "load " + i);
            at.push(Math.round(c.getX() * 10000) / 10000 + ";" + Math.round(c.getY() * 10000) / 10000);
        }
        at.sort();
        // Two rows of twins, x 1.5 and 3.5; each twin 0.4 m apart about y -0.5 and y 2.5.
        compare(at.join(" "), "1.5;-0.3 1.5;-0.7 1.5;2.3 1.5;2.7 3.5;-0.3 3.5;-0.7 3.5;2.3 3.5;2.7");
    }

    // A load per wheel typed in the twin panel is the load of every wheel added, and the pressure beside it is shown
    // with four decimals: 28 kN over a disc of 0.125 m is 0.570411 MPa, shown 0.5704, and 30 kN is 0.611155 MPa.
    function test_twinLoadTypedIsTheLoadOfEveryWheel_data() {
        return [{
            "tag": "28 kN",
            "load": "28",
            "pressure": "0,5704"
        }, {
            "tag": "30 kN",
            "load": "30",
            "pressure": "0,6112"
        }];
    }

    function test_twinLoadTypedIsTheLoadOfEveryWheel(data) {
        var page = openVehicles();
        input.click(findChild(page, "addTwin"));
        for (var typed of [["twinLoad", data.load], ["twinRx", "0.125"], ["twinD", "0.375"], ["twinNx", "1"], ["twinSx", "1.5"]]) input.typeInto(findChild(page, typed[0]), typed[1])
        compare(findChild(page, "twinPressure").text, data.pressure);
        input.click(findChild(page, "twinValidate"));
        compare(page.nbCharges, 5);
        var v = project().getVehicule(0);
        for (var i = 1; i < 5; ++i) {
            compare(rowCell(page, i, "force").text, data.load, "the row of wheel " + i);
            fuzzyCompare(v.getCharge(i).getF(), 1000 * Number(data.load), 1e-06, "the load of wheel " + i + " in N");
            fuzzyCompare(v.getCharge(i).getP() * Math.PI * 0.125 * 0.125 * 1000, Number(data.load), 1e-09, "its pressure over its disc, in kN");
        }
    }

    // Values typed in the open twin-wheel and repetition panels, not yet validated, are still there after a visit to
    // another step (Trafic, then Definition des variantes), and are the ones used on "Valider".
    function test_panelsKeepTypedValuesAcrossSteps() {
        var page = openVehicles();
        input.click(findChild(page, "addTwin"));
        var typed = [["twinLoad", "30"], ["twinX", "1.5"], ["twinRx", "0.15"], ["twinD", "0.4"], ["twinNx", "1"], ["twinSx", "2"]];
        for (var k = 0; k < typed.length; ++k) input.typeInto(findChild(page, typed[k][0]), typed[k][1])
        for (var step of [3, 1]) {
            input.click(h.findInPage("step" + step));
            verify(!h.findInPage("vehicleLoader").visible, "step " + step + " hides the vehicles");
            var back = showVehicles();
            verify(findChild(back, "twinPanel").visible, "the twin panel is still open after step " + step);
            for (var f = 0; f < typed.length; ++f) compare(findChild(back, typed[f][0]).text, typed[f][1].replace(".", ","), typed[f][0] + " after step " + step)
            verify(back === page, "the same page, not a new one");
        }
        compare(findChild(page, "loadsDrawing").preview.length, 4, "the wheels to come are still drawn");
        input.click(findChild(page, "twinValidate"));
        compare(page.nbCharges, 5);
        var v = project().getVehicule(0);
        var xs = [];
        for (var i = 1; i < 5; ++i) {
            compare(v.getCharge(i).getRx(), 0.15);
            xs.push(v.getCharge(i).getX());
        }
        compare(xs.sort().join(" "), "1.5 1.5 3.5 3.5");
        // The repetition panel of a load the same way.
        input.click(rowCell(page, 0, "duplicateRow"));
        input.typeInto(findChild(page, "repX"), "2");
        input.typeInto(findChild(page, "repDx"), "1.5");
        input.click(h.findInPage("step3"));
        verify(showVehicles() === page);
        verify(findChild(page, "repeatPanel").visible);
        compare(findChild(page, "repX").text, "2");
        compare(findChild(page, "repDx").text, "1,5");
        input.click(findChild(page, "repeatValidate"));
        compare(page.nbCharges, 7);
    }

    function test_standardTwin() {
        var page = openVehicles();
        input.click(findChild(page, "addTwin"));
        // The French standard twin about (0, 5): two discs of 0.125 m, 0.375 m apart, 0.662 MPa, about 32.5 kN.
        input.click(findChild(page, "twinStandard"));
        verify(!findChild(page, "twinShape").enabled);
        compare(findChild(page, "twinPressure").text, "0,662");
        input.typeInto(findChild(page, "twinY"), "5");
        input.click(findChild(page, "twinValidate"));
        compare(page.nbCharges, 3);
        var v = project().getVehicule(0);
        var ys = [v.getCharge(1).getY(), v.getCharge(2).getY()].sort();
        verify(Math.abs(ys[0] - 4.8125) < 1e-09 && Math.abs(ys[1] - 5.1875) < 1e-09, ys.join(", "));
        for (var i = 1; i < 3; ++i) {
            compare(v.getCharge(i).getRx(), 0.125);
            compare(v.getCharge(i).getP(), 0.662);
            verify(Math.abs(v.getCharge(i).getF() / 1000 - 32.5) < 0.01);
        }
        verify(findChild(page, "loadsDrawing").drawn);
    }

    name: "ExpertVehicles"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
