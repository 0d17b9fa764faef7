import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The frost side of the road design window, driven as a user drives it (clicks, keys, lists opened with the mouse):
// the switch, the structure page and its coupling with the road structure, the weather page, the Qpf page, the
// verification page with its verdicts, probes and graphs, the side panels, saving and re-opening, and the frost note.
PageCase {
    id: tc

    property MainWindowHarness h
    property real roadLast: 0

    // A new road project from the start screen, then the switch to its frost side.
    function openFrostSide() {
        h.openRoadWindow();
        var road = session().getStdRoadProject().getStruct(0);
        roadLast = road.getLayer(road.getLayerNb() - 1).getEpaisseur();
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        verify(h.page().frostShown);
        return h.page();
    }

    // "Vérification": the calculation runs once the busy indicator shows, then the result page replaces the last one.
    function runVerification() {
        var loader = field("verificationPage");
        var before = loader.item;
        input.click(field("calcBtn"));
        tryVerify(function() {
            return loader.item !== before && loader.item !== null && loader.item.objectName === "mgCalcul";
        }, 30000, "the verification page after the calculation");
        tryVerify(function() {
            return !field("busy").running;
        }, 20000, "the busy indicator stops");
        return loader.item;
    }

    function field(name) {
        return h.findInPage(name);
    }

    function session() {
        return h.find("mySession");
    }

    function frost() {
        return session().getFrostProject();
    }

    // Types each row's text into a number field of the frost pages and leaves it; `expected` is the value the field
    // and the project then hold, or null when the text must be refused with the value in use kept and shown.
    function typeTable(fieldName, rows, read) {
        for (var i = 0; i < rows.length; ++i) {
            var f = field(fieldName);
            var before = read();
            var shownBefore = f.text;
            input.typeInto(f, rows[i].text);
            if (rows[i].expected === null) {
                verify(f.refused, fieldName + " refuses \"" + rows[i].text + "\"");
                verify(f.refusal !== "", fieldName + " says why it refuses \"" + rows[i].text + "\"");
                compare(f.text, shownBefore, fieldName + " shows the value in use again");
                compare(read(), before, fieldName + " keeps the value in use");
            } else {
                verify(!f.refused, fieldName + " takes \"" + rows[i].text + "\"");
                fuzzyCompare(read(), rows[i].expected, 1e-09, fieldName + " holds \"" + rows[i].text + "\"");
                fuzzyCompare(TypedTexts.shownNumber(f.text), rows[i].expected, 1e-09, fieldName + " shows \"" + rows[i].text + "\"");
                verify(f.text.indexOf(".") < 0, fieldName + " shows \"" + f.text + "\" in the French decimal comma");
            }
        }
    }

    // Drags the grip by dx with the mouse; positions are taken on the window, which does not move with the grip.
    function dragGrip(grip, dx) {
        var p = grip.mapToItem(h.win.contentItem, grip.width / 2, grip.height / 2);
        mouseDrag(h.win.contentItem, p.x, p.y, dx, 0);
    }

    // Pixels of the probe lines' yellow on the graph as drawn (a thin line blends with the background). The frame
    // read is one drawn after the graph's last change: asked for, since an unchanged window draws none, and waited
    // for however busy the machine.
    function probeLinePixels(canvas) {
        h.drawn(canvas);
        return testHelper.countShown(canvas, Qt.rect(0, 0, canvas.width, canvas.height), "yellow", 0.45);
    }

    // What the weather page shows in each of its fields, one text per field.
    function weatherShown() {
        return ["kcrField", "agglomeration", "stationSwitch", "winterType", "stationField", "irField"].map(function(name) {
            var f = field(name);
            return name + " " + (f.checked !== undefined ? f.checked : f.currentIndex !== undefined ? f.currentIndex : f.text);
        });
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        h.close();
    }

    // A new project's frost side: the platform top of the default frost structure (under the third layer, 0.340 m),
    // the same on screen and in the file, and a verification of that structure; the window keeps the project's name
    // in its title.
    function test_newProjectPlatformTopAndTitle() {
        var drWin = openFrostSide();
        var model = field("structModelG");
        compare(model.indexZpf, 2);
        verify(field("zpfButton2").highlighted);
        compare(field("zpfButton2").text, "Sommet de la plateforme Zpf");
        compare(field("zpfDepth").text, "Zpf : Z = 0,340 m");
        compare(field("baseLabel").text, "Température à la base (z = 40,340m)");
        verify(findChild(field("frostBand2"), "zpfMarker").visible);
        // "Vérification" on that structure as it is: the calculation runs, keeps one freezing-index series per layer
        // top, and leaves the structure as it was.
        runVerification();
        compare(field("calculationMessage").text, "");
        verify(frost().getResultsCurrent());
        compare(frost().getFrostResult().getIGLen(), 4);
        verify(frost().getFrostResult().getTabJourNb() > 1);
        compare(frost().getStructure().getLayerNb(), 4);
        compare(model.indexZpf, 2);
        var name = session().getStdRoadProject().getProjectName();
        verify(name !== "");
        compare(h.win.title, "VOREL-MIRT " + h.find("myVersion").version_windowTitle + "    " + name);
        // The file holds that platform top: read back, the frost part gives index 2.
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-new.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-new.zmsp"));
        compare(session().saveSTDRIF(), 0);
        compare(session().openSTDRFF(testHelper.workFile("frost-new.zmsp"), 0), 0);
        compare(frost().getStructure().getIndexLayerZpf(), 2);
        // Back on the road side, the title stays the project's.
        input.click(field("mechFrostSwitch"));
        verify(h.win.title.indexOf(name) > 0);
    }

    function test_structureAndPlatformMarker() {
        openFrostSide();
        var model = field("structModelG");
        compare(model.indexZpf, 2);
        compare(field("baseLabel").text, "Température à la base (z = 40,340m)");
        // The marker moves the schematic's "Zpf " and the reminder's depths at once.
        input.click(field("zpfButton0"));
        compare(frost().getStructure().getIndexLayerZpf(), 0);
        verify(field("zpfButton0").highlighted);
        compare(field("zpfButton2").text, "");
        verify(findChild(field("frostBand0"), "zpfMarker").visible);
        verify(!findChild(field("frostBand2"), "zpfMarker").visible);
        compare(field("baseLabel").text, "Température à la base (z = 40,080m)");
        compare(field("frostSidePanel").initialMarks, ["Z = 0", "Z = 0,080 m", "Z = 10,080 m", "Z = 40,080 m"]);
        verify(field("initialSchematic").visible);
        verify(!field("initialCurve").visible);
        // Thicknesses typed below the platform top shorten the last layer; the road side sees the same layer. The files
        // write the millimetre: a layer of no thickness is taken, one thinner than a millimetre or between two is not.
        var layer = frost().getStructure().getLayer(1);
        typeTable("thicknessG1", [{
            "text": "0.2",
            "expected": 0.2
        }, {
            "text": "0,25",
            "expected": 0.25
        }, {
            "text": "1",
            "expected": 1
        }, {
            "text": "1000",
            "expected": null
        }, {
            "text": "999,999",
            "expected": 999.999
        }, {
            "text": "0.0004",
            "expected": null
        }, {
            "text": "0.0625",
            "expected": null
        }, {
            "text": "0",
            "expected": 0
        }, {
            "text": "0.001",
            "expected": 0.001
        }, {
            "text": "-0.05",
            "expected": null
        }, {
            "text": "abc",
            "expected": null
        }, {
            "text": "",
            "expected": null
        }, {
            "text": "0.15",
            "expected": 0.15
        }], function() {
            return layer.getEpaisseur();
        });
        fuzzyCompare(frost().getStructure().getLayer(3).getEpaisseur(), 40 - 0.15 - 0.13, 1e-09);
        fuzzyCompare(session().getStdRoadProject().getStruct(0).getLayer(1).getEpaisseur(), 0.15, 1e-09);
        // Layer count limits: 18 at most, 2 at least.
        while (model.count < 18)input.click(field("addTopG"))
        verify(!field("addTopG").enabled);
        verify(!field("addBelowG0").enabled);
        compare(session().getStdRoadProject().getStruct(0).getLayerNb(), 18);
        while (model.count > 2)input.click(field("removeG0"))
        verify(!field("removeG0").enabled);
        compare(model.indexZpf, 0);
        // Back on the road side, the shared last layer has the road's thickness again.
        input.click(field("mechFrostSwitch"));
        var road = session().getStdRoadProject().getStruct(0);
        compare(road.getLayer(road.getLayerNb() - 1).getEpaisseur(), roadLast);
        verify(field("mechLoader").visible);
    }

    // Two refusals in turn: the note of the newest is the one shown, the earlier one no longer lies over it.
    function test_refusalNotesOneAtATime() {
        openFrostSide();
        var content = h.win.contentItem;
        input.typeInto(field("thicknessG1"), "x");
        verify(field("thicknessG1").refused);
        var first = findChild(content, "thicknessG1Refusal");
        verify(first.visible, "the first refusal's note shows");
        input.typeInto(field("thicknessG2"), "y");
        verify(field("thicknessG2").refused);
        verify(findChild(content, "thicknessG2Refusal").visible, "the second refusal's note shows");
        verify(!first.visible, "the first refusal's note is gone");
        // Back in the first field, its note shows again while the field has the focus.
        input.click(field("thicknessG1"));
        tryVerify(function() {
            return first.visible;
        }, 10000, "the first note with its field");
    }

    // A free layer's thermal values as typed: the frost files carry the density in whole kg/m3, the water content to
    // the tenth of a percent and the conductivities to the hundredth of a W/m.°C, so each field takes and shows that
    // step and no other; a density or a conductivity of 0 cannot be calculated with. A library's values are shown as
    // they are used (λng 2.35), and a project saved and opened again shows the values typed.
    function test_libraryChoiceFillsValues() {
        openFrostSide();
        var layer = frost().getStructure().getLayer(1);
        input.pick(field("libraryG1"), 0);
        verify(!field("roG1").readOnly);
        verify(!field("categoryG1").enabled);
        var tables = [["roG1", "getRo", [["2100", 2100], ["1950,0", 1950], ["2100.5", null], ["0", null], ["1000000", null], ["999999", 999999], ["abc", null], ["", null], ["1", 1], ["2150", 2150]]], ["wG1", "getW", [["2.5", 2.5], ["0", 0], ["101", null], ["2.55", null], ["100", 100], ["x", null], ["", null], ["7,5", 7.5]]], ["ldangG1", "getLdang", [["1,25", 1.25], ["2", 2], ["1.255", null], ["0", null], ["100.01", null], ["0.01", 0.01], ["abc", null], ["", null], ["1.42", 1.42]]], ["ldagG1", "getLdag", [["1,8", 1.8], ["0", null], ["-1", null], ["0.93", 0.93]]]];
        for (var t = 0; t < tables.length; ++t) {
            var getter = tables[t][1];
            typeTable(tables[t][0], tables[t][2].map(function(c) {
                return {
                    "text": c[0],
                    "expected": c[1]
                };
            }), function() {
                return layer[getter]();
            });
        }
        compare([field("roG1").text, field("wG1").text, field("ldangG1").text, field("ldagG1").text], ["2150", "7,5", "1,42", "0,93"]);
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-values.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-values.zmsp"));
        compare(session().saveSTDRIF(), 0);
        compare(session().openSTDRFF(testHelper.workFile("frost-values.zmsp"), 0), 0);
        layer = frost().getStructure().getLayer(1);
        compare([layer.getRo(), layer.getW(), layer.getLdang(), layer.getLdag()], [2150, 7.5, 1.42, 0.93]);
        // A library of its own gives its categories' values, which the user cannot type.
        input.pick(field("libraryG1"), 3);
        verify(field("roG1").readOnly);
        // The list holds the categories only, the first chosen: no empty entry before them.
        compare(field("categoryG1").currentIndex, 0);
        compare(field("categoryG1").model[0].name, field("categoryG1").currentText);
        compare(field("roG1").text, "2350");
        input.pick(field("categoryG1"), 1);
        compare(layer.getBibNumMatType(), 1);
        compare(field("categoryG1").currentIndex, 1);
        // Its conductivities to the hundredth, shown as the calculation uses them.
        input.pick(field("categoryG1"), 2);
        compare(field("categoryG1").currentText, "eme");
        compare([layer.getLdang(), layer.getLdag()], [2.35, 2.4]);
        compare([field("ldangG1").text, field("ldagG1").text], ["2,35", "2,40"]);
    }

    // A frost structure file (".dag") whose layer holds a thickness and thermal values with more digits than the page
    // types (written from a user library's values), loaded with "Charger": each cell shows the value with its digits,
    // the value used.
    function test_valuesShownWithTheirDigits() {
        openFrostSide();
        var path = testHelper.workDir() + "/chiffres.dag";
        verify(testHelper.removeFile(path));
        verify(frost().saveStructureInFile(0, "Chiffres", testHelper.workFile("chiffres.dag"), 0, 0, 2));
        var lines = testHelper.readText(path).split("\r\n");
        var row = lines[8].split("\t");
        row[0] = "0.2525";
        row[6] = "2150.5";
        row[7] = "5.25";
        row[8] = "1.234";
        lines[8] = row.join("\t");
        verify(testHelper.writeText(path, lines.join("\r\n")));
        // An edit no file holds, so that the load asks first; answered "Non", the edit goes with the structure.
        var shown = field("thicknessG0").text;
        input.typeInto(field("thicknessG0"), "0.09");
        input.click(field("btnLoadG"));
        var page = field("frostStructurePageRoot");
        input.answer(findChild(page, "saveBeforeLoading"), Dialog.No);
        var chooser = findChild(page, "frostStructureFileChooser");
        verify(chooser !== null, "the load asks for its file");
        chooser.chosen(h.fileUrl("chiffres.dag"));
        chooser.destroy();
        tryCompare(field("thicknessG1"), "text", "0,2525");
        compare([field("roG1").text, field("wG1").text, field("ldangG1").text], ["2150,5", "5,25", "1,234"]);
        compare(field("thicknessG0").text, shown, "the thickness typed before the load");
        var layer = frost().getStructure().getLayer(1);
        compare([layer.getEpaisseur(), layer.getRo(), layer.getW(), layer.getLdang()], [0.2525, 2150.5, 5.25, 1.234]);
    }

    // The structure page's library button opens the frost materials window, not the road library, and shows the
    // same window again on the next press.
    function test_materialsButtonOpensFrostMaterials() {
        openFrostSide();
        var page = field("frostStructurePageRoot");
        input.click(field("btnMaterialsG"));
        var w = page.frostMaterialsWindow;
        verify(w !== null);
        compare(w.objectName, "frostMaterialsWindow");
        tryCompare(w, "visible", true);
        verify(w.libraryBox.count > 0);
        verify(!field("matBibWin").active);
        // The window's close button is the window manager's, which the offscreen platform does not draw: the window
        // is closed as that button closes it.
        w.close();
        tryCompare(w, "visible", false);
        input.click(field("btnMaterialsG"));
        verify(page.frostMaterialsWindow === w);
        tryCompare(w, "visible", true);
        w.close();
    }

    // The weather page's lists picked, then the language changed while the page is open: each list shows its entry in
    // the other language and keeps it, and what it gives the project (Ki, the winter type) stays as picked.
    function test_weatherChoicesKeptInAnotherLanguage() {
        openFrostSide();
        input.click(field("irBtn"));
        var town = field("agglomeration");
        var winter = field("winterType");
        input.pick(town, 2);
        input.pick(winter, 1);
        compare(frost().getKi(), 0.8);
        compare(frost().getMeteoIRType(), 1);
        var ir = frost().getMeteoIRVal();
        traducteur.selectLanguage("en");
        compare(town.currentIndex, 2);
        compare(town.displayText, "Town of more than 1 000 000 inhabitants");
        compare(winter.currentIndex, 1);
        compare(winter.displayText, winter.textAt(1));
        verify(winter.displayText !== "Rigoureux non exceptionnel", winter.displayText);
        compare(field("irListField").text, "Ir (°C.d) = " + ir);
        compare(frost().getKi(), 0.8);
        compare(frost().getMeteoIRType(), 1);
        compare(frost().getMeteoIRVal(), ir);
        traducteur.selectLanguage("fr");
        compare(town.displayText, "Agglomération de plus de 1 000 000 d'habitants");
        compare(winter.displayText, "Rigoureux non exceptionnel");
        compare(field("irListField").text, "Ir (°C.j) = " + ir);
        compare(frost().getKi(), 0.8);
    }

    // The frost pages' number cells, typed and left as a user does with the texts every number cell is tried with
    // (0, -0, 1e9, 1,5e3, the ends of what the cell takes and one step past them), in both languages. The structure,
    // weather and Kcr cells refuse in the open: the value in use stays, a note says why, in sight, with the decimal
    // mark of the language shown. The Qpf page keeps what was typed, as it always has, and says under the field, in
    // sight, why nothing is calculated from it.
    function test_cellsRefuseWhereTyped_data() {
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            var language = l === 0 ? "fr" : "en";
            var suffix = l === 0 ? ", French" : ", English";
            rows.push({
                "tag": "structure" + suffix,
                "language": language,
                "page": "structBtn",
                "cells": [["thicknessG1", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["0,001", true], ["0,0009", false], ["999,999", true], ["1000", false]]], ["roG1", [["0", false], ["-0", false], ["1e9", false], ["1,5e3", true], ["1", true], ["999999", true], ["1000000", false]]], ["wG1", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["100", true], ["100,1", false]]], ["ldangG1", [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["0,01", true], ["100", true], ["100,01", false]]], ["ldagG1", [["0", false], ["1,5e3", false], ["0,01", true], ["100,01", false]]]]
            });
            rows.push({
                "tag": "weather" + suffix,
                "language": language,
                "page": "irBtn",
                "cells": [["kcrField", [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["0,3", true], ["0,29", false], ["3", true], ["3,01", false], ["0,7", true]]], ["irField", [["0", true], ["-0", true], ["1e9", true], ["1,5e3", true], ["-1", false]]]]
            });
            rows.push({
                "tag": "Qpf" + suffix,
                "language": language,
                "page": "qpfBtn",
                "cells": [["hnField", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["40", true], ["40,1", false]]], ["hpField", [["0", true], ["1e9", false], ["40", true], ["40,1", false]]], ["pSGpField", [["0", false], ["-0", false], ["1e9", true], ["1,5e3", true], ["0,05", true], ["0,049", false]]], ["eField", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["1", true], ["1,01", false]]]]
            });
        }
        return rows;
    }

    function test_cellsRefuseWhereTyped(data) {
        openFrostSide();
        traducteur.selectLanguage(data.language);
        input.click(field(data.page));
        if (data.page === "structBtn") {
            // A free layer, whose thermal values are typed.
            input.pick(field("libraryG1"), 0);
        } else if (data.page === "qpfBtn") {
            // Every part of the platform, and a thick pavement whose e is typed.
            input.pick(field("configCombo"), 6);
            input.pick(field("qmCombo"), 1);
        }
        var window = h.win.contentItem;
        var inSight = function inSight(item) {
            var at = item.mapToItem(window, 0, 0);
            return item.visible && at.x >= 0 && at.y >= 0 && at.x + item.width <= window.width + 0.5 && at.y + item.height <= window.height + 0.5;
        };
        for (var c = 0; c < data.cells.length; ++c) {
            var name = data.cells[c][0];
            var cases = data.cells[c][1];
            var qpfCell = data.page === "qpfBtn";
            for (var k = 0; k < cases.length; ++k) {
                var text = cases[k][0];
                var f = field(name);
                // From a value the cell takes.
                input.typeInto(f, name === "pSGpField" ? "0,1" : name === "kcrField" ? "0,8" : "1");
                var before = f.text;
                input.typeInto(f, text);
                var what = name + " typed " + text;
                if (qpfCell) {
                    var problem = field(name + "Problem");
                    compare(f.text, text, what + ": kept as typed");
                    compare(problem.visible, !cases[k][1], what + (cases[k][1] ? ": taken" : ": why nothing is calculated"));
                    if (problem.visible) {
                        verify(inSight(problem), what + ": the reason in sight");
                        compare(TypedTexts.foreignMarks(problem.text, data.language === "en"), [], problem.text);
                    }
                    continue;
                }
                if (cases[k][1]) {
                    verify(!f.refused, what + ": taken, not " + f.refusal);
                    continue;
                }
                verify(f.refused, what + ": refused");
                compare(f.text, before, what + ": the value in use shown again");
                var note = findChild(window, name + "Refusal");
                verify(note !== null && note.visible, what + ": the note says why");
                verify(inSight(note), what + ": the note in sight");
                verify(f.refusal.indexOf(data.language === "fr" ? "conservée" : "kept") > 0, f.refusal);
                compare(TypedTexts.foreignMarks(f.refusal, data.language === "en"), [], f.refusal);
            }
        }
    }

    function test_weatherStationsAndSort() {
        openFrostSide();
        input.click(field("irBtn"));
        compare(field("kcrField").text, "0,7");
        compare(field("agglomeration").currentIndex, 0);
        verify(!field("stationSwitch").checked);
        compare(field("winterType").currentIndex, 0);
        var model = frost().getMirtDolveModel();
        typeTable("kcrField", [{
            "text": "0.8",
            "expected": 0.8
        }, {
            "text": "1",
            "expected": 1
        }, {
            "text": "0",
            "expected": null
        }, {
            "text": "abc",
            "expected": null
        }, {
            "text": "",
            "expected": null
        }, {
            "text": "0,55",
            "expected": 0.55
        }, {
            "text": "1e308",
            "expected": null
        }, {
            "text": "4.9e-324",
            "expected": null
        }, {
            "text": "0,2",
            "expected": null
        }, {
            "text": "3,5",
            "expected": null
        }, {
            "text": "-5",
            "expected": null
        }, {
            "text": "0,7",
            "expected": 0.7
        }], function() {
            return model.getA();
        });
        typeTable("irField", [{
            "text": "312.5",
            "expected": 312.5
        }, {
            "text": "-5",
            "expected": null
        }, {
            "text": "",
            "expected": null
        }], function() {
            return frost().getMeteoIRVal();
        });
        // The list appears with its first row, the project's station, under its titles and readable.
        input.click(field("stationSwitch"));
        var list = field("stationList");
        var header = field("sortHeader0");
        tryVerify(function() {
            return list.itemAtIndex(0) !== null;
        });
        var first = list.itemAtIndex(0);
        // The page lays itself out again once its notes are filled in: the rows settle under the titles then.
        tryVerify(function() {
            return first.mapToItem(null, 0, 0).y >= header.mapToItem(null, 0, header.height).y - 0.5;
        }, 5000, "row 01 below the titles");
        tryVerify(function() {
            return first.mapToItem(null, 0, first.height).y <= list.mapToItem(null, 0, list.height).y;
        }, 5000, "row 01 inside the list");
        compare(list.currentIndex, 0);
        var label = findChild(first, "stationCell0");
        verify(Qt.colorEqual(label.color, h.find("myColor").colFI), "the current row's text takes the colour drawn on the accent");
        // Strasbourg clicked in the list, then the winter type picked: Ir 410, then 165.
        var table = frost().getIrMeteo();
        var row = -1;
        for (var i = 0; i < table.rowCount(); ++i) {
            if (table.getStationByItem(i) === "Strasbourg")
                row = i;

        }
        verify(row >= 0);
        list.positionViewAtIndex(row, ListView.Center);
        input.click(list.itemAtIndex(row));
        compare(frost().getMeteoIRVal(), 410);
        compare(field("irListField").text, "Ir (°C.j) = 410");
        input.pick(field("winterType"), 1);
        compare(frost().getMeteoIRVal(), 165);
        compare(frost().getMeteoIRType(), 1);
        // Sorting by station, then reversed: Strasbourg stays the highlighted station.
        var page = field("weatherPageRoot");
        input.click(field("sortHeader1"));
        compare(table.getStationByItem(table.getHighlightedItem()), "Strasbourg");
        var firstStation = table.getStationByItem(0);
        input.click(field("sortHeader1"));
        compare(page.orderedBY, 1);
        compare(table.getStationByItem(table.getHighlightedItem()), "Strasbourg");
        compare(table.getStationByItem(table.rowCount() - 1), firstStation);
        // The saved station is the station, whatever row it is shown on.
        compare(table.getRowOfStation(frost().getMeteoStationNb()), table.getHighlightedItem());
        input.pick(field("agglomeration"), 2);
        compare(frost().getKi(), 0.8);
        // Switched off: the typed station takes the chosen one.
        input.click(field("stationSwitch"));
        compare(field("stationField").text, "Strasbourg");
        compare(field("irField").text, "165");
    }

    function test_qpfPage() {
        openFrostSide();
        input.click(field("qpfBtn"));
        var q = frost().getQpf();
        var config = field("configCombo");
        // The open list shows each group's header above its first configuration only.
        mouseClick(config);
        tryCompare(config.popup, "opened", true);
        var headers = ["Type a", "Type b", "", "", "", "Type c", ""];
        for (var k = 0; k < headers.length; ++k) {
            var entry = config.popup.contentItem.itemAtIndex(k);
            verify(entry !== null, "entry " + k);
            var header = findChild(entry, "groupHeader");
            compare(header.visible, headers[k] !== "", "entry " + k);
            if (headers[k] !== "")
                compare(header.text, headers[k]);

        }
        mouseClick(config.popup.contentItem.itemAtIndex(0));
        tryCompare(config.popup, "visible", false);
        compare(q.getConfigPlatForm(), 2);
        compare(q.getQpf(), -1);
        verify(field("notFrostSusceptible").visible);
        verify(!field("resultQpf").visible);
        verify(field("resultQm").visible);
        input.pick(config, 1);
        compare(q.getConfigPlatForm(), 6);
        // Hn: a text that is not a finite number of at least 0 is stored as -1 and said in words; 400 digits are more
        // than a real holds.
        var hnRows = [["0.5", 0.5], ["abc", -1], ["", -1], ["-1", -1], ["1" + "0".repeat(400), -1], ["2,5", 2.5]];
        for (var r = 0; r < hnRows.length; ++r) {
            input.typeInto(field("hnField"), hnRows[r][0]);
            fuzzyCompare(q.getHn(), hnRows[r][1], 1e-12, "Hn after \"" + hnRows[r][0] + "\"");
            compare(field("hnFieldProblem").visible, hnRows[r][1] === -1, "the Hn message after \"" + hnRows[r][0] + "\"");
        }
        // Treated material: "Cendres volantes" gives An = 17, read-only, and its code.
        input.click(field("SGnTreated"));
        input.pickText(field("SGnClass"), "Cendres volantes");
        compare(q.getMatSGn(), "1\t5\t-1");
        compare(q.getAn(), 17);
        // Every class whole, in the box and in the list it opens.
        var classes = field("SGnClass");
        var box = classes.contentItem;
        verify(box.contentWidth <= box.width - box.leftPadding - box.rightPadding + 0.5, "Cendres volantes whole in the box");
        mouseClick(classes);
        tryCompare(classes.popup, "opened", true);
        for (var c = 0; c < classes.count; ++c) {
            var entry = null;
            tryVerify(function() {
                classes.popup.contentItem.positionViewAtIndex(c, ListView.Contain);
                entry = classes.popup.contentItem.itemAtIndex(c);
                return entry !== null;
            });
            verify(entry.contentItem.implicitWidth <= entry.availableWidth + 0.5, entry.text + " whole in the list");
        }
        keyClick(Qt.Key_Escape);
        tryCompare(classes.popup, "visible", false);
        verify(field("SGnA").readOnly);
        input.typeInto(field("pSGpField"), "0.2");
        verify(q.getQpf() > 0);
        verify(field("resultQpf").text.indexOf("Qpf =   [") !== 0);
        // The pavement classes show their 20 cm threshold whole.
        var qm = field("qmCombo");
        compare(field("qmComboText").text, "Chaussée peu épaisse (matériaux liés <= 20cm)");
        verify(!field("qmComboText").truncated);
        input.pick(qm, 1);
        verify(q.getIsHeavyRoadWay());
        verify(!field("qmComboText").truncated);
        // e in [0 ; 1] m: out of it, or not a number, Qm and Qpf are not calculated and the page says why.
        var eRows = [["0.2", 0.2], ["1.5", -1], ["0,3", 0.3], ["abc", -1], ["1", 1], ["", -1], ["-0.1", -1], ["0.25", 0.25]];
        for (var e = 0; e < eRows.length; ++e) {
            input.typeInto(field("eField"), eRows[e][0]);
            var valid = eRows[e][1] !== -1;
            fuzzyCompare(q.getE(), eRows[e][1], 1e-12, "e after \"" + eRows[e][0] + "\"");
            compare(field("eFieldProblem").visible, !valid, "the e message after \"" + eRows[e][0] + "\"");
            compare(field("resultQm").text.indexOf("Qm =   [") === 0, !valid, "Qm after \"" + eRows[e][0] + "\"");
            compare(field("resultQpf").text.indexOf("Qpf =   [") === 0, !valid, "Qpf after \"" + eRows[e][0] + "\"");
            if (!valid)
                verify(field("eFieldProblem").text.indexOf("e doit être un nombre compris entre 0 et 1 m") === 0);

        }
        // Automatic e without coupling: message 6 and e unchanged.
        input.click(field("autoESwitch"));
        var drWin = h.page();
        drWin.couplingMG = 0;
        input.click(field("calculateEButton"));
        compare(drWin.messageCase, 6);
        verify(drWin.isMessageBox);
        fuzzyCompare(q.getE(), 0.25, 1e-12);
        input.click(field("messageYes"));
        tryCompare(drWin, "isMessageBox", false);
        // Coupled, with the preselected layer and criterion kept: "Calculer" fills the list, stores the last e, and
        // the layer and the criterion e was computed from (the frost note names them).
        drWin.couplingMG = 1;
        var layers = field("layerCombo");
        compare(layers.currentIndex, layers.count - 1);
        compare(field("critCombo").currentIndex, 0);
        input.click(field("calculateEButton"));
        compare(q.getIndiceCouchePourCalculerE(), layers.count - 1);
        compare(q.getIndiceCriterePourCalculerE(), 0);
        var rows = field("resultCalcEModel").count;
        compare(rows, frost().getEn());
        verify(rows > 0);
        verify(q.getECalculAuto());
        fuzzyCompare(q.getE(), field("resultCalcEModel").get(rows - 1).e, 1e-12);
        input.pick(field("critCombo"), 1);
        compare(q.getIndiceCriterePourCalculerE(), 1);
    }

    // The structure table's headers read whole at the smallest window in either language: the λ columns' unit on
    // a third line makes the header row taller, and the English names are the frost materials window's.
    function test_structureHeadersReadWhole() {
        openFrostSide();
        h.resize(905, 512);
        var failure = null;
        try {
            for (var language of ["fr", "en"]) {
                traducteur.selectLanguage(language);
                h.drawn(h.win.contentItem);
                // Each header whole in its height; across, clear of its neighbours' texts (a word longer than a
                // narrow column may spread into the room its centred neighbours leave).
                var last = -Infinity;
                for (var i = 0; i < 7; ++i) {
                    var header = field("frostHeader" + i);
                    verify(header.contentHeight <= header.height + 0.5, language + ": \"" + header.text + "\" " + header.contentHeight + " high in " + header.height);
                    var left = header.mapToItem(null, (header.width - header.contentWidth) / 2, 0).x;
                    verify(left >= last - 0.5, language + ": \"" + header.text + "\" runs into the header before it");
                    last = left + header.contentWidth;
                }
                if (language === "en") {
                    verify(field("frostHeader5").text.indexOf("λnf") === 0, field("frostHeader5").text);
                    verify(field("frostHeader6").text.indexOf("λf") === 0, field("frostHeader6").text);
                }
            }
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // The platform materials' classes read in English in an English interface, in the box and in the list it opens,
    // whole; a change of language keeps the class the project holds.
    function test_qpfClassesInEnglish() {
        openFrostSide();
        h.resize(905, 512);
        input.click(field("qpfBtn"));
        var q = frost().getQpf();
        input.pick(field("configCombo"), 1);
        // Both lists of a class with sub-classes inside the column, clear of its scroll bar, as wide as their names.
        var area = field("qgArea");
        var bar = field("qgBar");
        var room = bar.visible ? bar.x : area.width;
        for (var name of ["SGnClass", "SGnSubClass"]) {
            var list = field(name);
            verify(list.visible, name + " shown");
            var right = list.mapToItem(area, 0, 0).x + list.width;
            verify(right <= room + 0.5, name + " ends at " + right + ", the column's room at " + room);
            var text = list.contentItem;
            verify(text.contentWidth <= text.width - text.leftPadding - text.rightPadding + 0.5, name + " reads \"" + list.displayText + "\" whole");
        }
        // The long French text of the treated box on as many lines as it needs, inside the column too.
        var treated = field("SGnTreated");
        verify(treated.mapToItem(area, 0, 0).x + treated.width <= room + 0.5, "the treated box inside the column");
        verify(!treated.contentItem.truncated && treated.contentItem.contentWidth <= treated.contentItem.width + 0.5, "\"" + treated.text + "\" whole");
        input.click(field("SGnTreated"));
        input.pick(field("SGnClass"), 5);
        compare(q.getMatSGn(), "1\t5\t-1");
        traducteur.selectLanguage("en");
        var failure = null;
        try {
            var classes = field("SGnClass");
            compare(classes.currentIndex, 5);
            compare(classes.displayText, "Fly ash");
            var box = classes.contentItem;
            verify(box.contentWidth <= box.width - box.leftPadding - box.rightPadding + 0.5, "Fly ash whole in the box");
            mouseClick(classes);
            tryCompare(classes.popup, "opened", true);
            var shown = [];
            for (var c = 0; c < classes.count; ++c) {
                var entry = null;
                tryVerify(function() {
                    classes.popup.contentItem.positionViewAtIndex(c, ListView.Contain);
                    entry = classes.popup.contentItem.itemAtIndex(c);
                    return entry !== null;
                });
                verify(entry.contentItem.implicitWidth <= entry.availableWidth + 0.5, entry.text + " whole in the list");
                shown.push(entry.text);
            }
            compare(shown, ["C1", "D1", "D2", "D3", "R1", "Fly ash", "Other"]);
            // "Other" picked with the mouse in English is the same class as "Autre": A can be typed.
            mouseClick(classes.popup.contentItem.itemAtIndex(6));
            tryCompare(classes.popup, "visible", false);
            compare(q.getMatSGn(), "1\t6\t-1");
            verify(!field("SGnA").readOnly);
            compare(field("SGpClass").displayText, "C1");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

        compare(field("SGnClass").displayText, "Autre");
    }

    function test_verificationVerdictsProbesAndGraphs() {
        var drWin = openFrostSide();
        var page = runVerification();
        verify(drWin.inGVerif);
        compare(drWin.drawerState, 2);
        var canvas = field("drawCurveCanvas");
        // A new project's platform does not freeze (SGn): no verification is made, so no probe value and no probe
        // line until the user probes.
        compare(frost().getQpf().getConfigPlatForm(), 2);
        compare(field("verdictText").text, "Plateforme non gélive, vérification inutile");
        for (var shown of ["qpfProbe", "timeProbe", "depthProbe", "tpfProbe"]) compare(field(shown).text, "", shown)
        compare(probeLinePixels(canvas), 0, "no probe line");
        input.typeInto(field("qpfProbe"), "5", Qt.Key_Return);
        verify(field("timeProbe").text !== "" && field("tpfProbe").text !== "");
        verify(probeLinePixels(canvas) > 0, "the probe typed is drawn");
        // Verdicts at the boundaries.
        var q = frost().getQpf();
        frost().setMeteoIRVal(250);
        // The Qpf of a platform that freezes, so that there is something to compare.
        q.setConfigPlatForm(5);
        q.setPSGT(0.25);
        verify(q.getQpf() > 0);
        var cases = [[5, 250, "=", "Condition vérifiée"], [5, 249.999, ">", "Condition non vérifiée"], [2, 249.999, "", "Plateforme non gélive, vérification inutile"]];
        for (var i = 0; i < cases.length; ++i) {
            q.setConfigPlatForm(cases[i][0]);
            canvas.iAtm = cases[i][1];
            page.updateVerdict();
            compare(field("stationLine").text, "Station : Ambérieu", "case " + i);
            compare(field("irLabel").text, "Ir Exceptionnel : 250", "case " + i);
            compare(field("signLabel").text, cases[i][2], "case " + i);
            compare(field("signLabel").visible, cases[i][2] !== "", "case " + i);
            compare(field("verdictText").text, cases[i][3], "case " + i);
        }
        q.setConfigPlatForm(5);
        frost().setMeteoIRVal(0);
        canvas.iAtm = 0;
        page.updateVerdict();
        compare(field("verdictText").text, "Vérification impossible");
        compare(field("iaLabel").text, "");
        // The probe row holds on one line inside the page, every field usable, even in a window narrower than the
        // default one.
        var k = h.find("styleGraphique").k;
        verify(h.win.width <= 250 * k);
        var probes = ["qpfProbe", "timeProbe", "depthProbe", "tpfProbe"];
        for (var p = 0; p < probes.length; ++p) {
            var probe = field(probes[p]);
            var corner = probe.mapToItem(page, 0, 0);
            verify(corner.x >= 0 && corner.x + probe.width <= page.width + 0.5, probes[p] + " inside the page");
            verify(probe.width >= 6 * k - 0.5, probes[p] + " wide enough");
            compare(corner.y, field("qpfProbe").mapToItem(page, 0, 0).y);
        }
        // Probes: a time typed moves the other probes to the same pick; what is not a number is refused.
        var res = frost().getFrostResult();
        verify(res.getTabJourNb() > 1);
        var timeRows = [["10", true], ["abc", false], ["", false], ["12,5", true]];
        for (var t = 0; t < timeRows.length; ++t) {
            var before = canvas.tQpf;
            input.typeInto(field("timeProbe"), timeRows[t][0], Qt.Key_Return);
            if (timeRows[t][1]) {
                fuzzyCompare(canvas.tQpf, Number(timeRows[t][0].replace(",", ".")), 1e-09);
                compare(canvas.tQpf, Math.round(res.getTimeVal() * 1000) / 1000);
                compare(field("qpfProbe").text, String(canvas.qpf).replace(".", ","));
            } else {
                verify(field("timeProbe").refused);
                compare(canvas.tQpf, before);
                compare(field("timeProbe").text, "" + before);
            }
        }
        // Graphs: profiles point the depth axis downwards; zoom and pan change the window.
        input.click(field("graphChoice2"));
        verify(canvas.inverseAxeY);
        input.click(field("graphChoice0"));
        verify(!canvas.inverseAxeY);
        var plot = field("frostCurvePlot");
        var dx = plot.dx;
        var xo = plot.xo;
        mouseWheel(canvas, canvas.width / 2, canvas.height / 2, 0, 120);
        verify(plot.dx < dx);
        mouseDrag(canvas, canvas.width / 2, canvas.height / 2, 40, 0);
        verify(plot.xo !== xo);
        // A second verification reloads the page and keeps the graph chosen.
        runVerification();
        verify(field("graphChoice0").checked);
    }

    // A thick pavement verified with e = 0.4 m, then e typed out of its range: Qpf cannot be computed. The next
    // verification gives no verdict (not the one of the earlier probe) and says why, and so does the note.
    function test_noVerdictWithoutQpf() {
        var drWin = openFrostSide();
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-noqpf.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-noqpf.zmsp"));
        compare(session().saveSTDRIF(), 0);
        input.click(field("qpfBtn"));
        input.pick(field("configCombo"), 4);
        input.typeInto(field("pSGtField"), "0.25");
        input.pick(field("qmCombo"), 1);
        input.typeInto(field("eField"), "0.4");
        var q = frost().getQpf();
        verify(q.getQpf() > 0);
        runVerification();
        compare(field("qpfProbe").text, "" + Number(Number(q.getQpf()).toFixed(2)));
        var probes = ["timeProbe", "depthProbe", "tpfProbe"];
        for (var name of probes) verify(field(name).text !== "", name + " shows the probe at Qpf")
        verify(field("iaLabel").text.indexOf("Ia : ") === 0);
        verify(/^Condition (non )?vérifiée$/.test(field("verdictText").text.trim()), field("verdictText").text);
        input.click(field("qpfBtn"));
        input.typeInto(field("eField"), "1.5");
        compare(q.getQpf(), -1);
        compare(field("resultQpf").text.indexOf("Qpf =   ["), 0);
        runVerification();
        var reason = "Vérification impossible : Qpf n'est pas calculable (voir la page Qpf)";
        compare(field("verdictText").text, reason);
        compare(field("iaLabel").text, "");
        verify(!field("signLabel").visible);
        compare(field("qpfProbe").text, "");
        // No verification, no probe: neither the earlier probe's values nor those of the start of the run.
        for (var i = 0; i < probes.length; ++i) compare(field(probes[i]).text, "", probes[i])
        compare(probeLinePixels(field("drawCurveCanvas")), 0, "no probe line");
        compare(field("stationLine").text, "Station : Ambérieu");
        // Probing the results at a frost quantity typed by hand reads them there, and still decides nothing.
        input.typeInto(field("qpfProbe"), "6,76", Qt.Key_Return);
        compare(field("drawCurveCanvas").qpf, Math.round(frost().getFrostResult().getQpfVal() * 1000) / 1000);
        verify(field("timeProbe").text !== "");
        compare(field("verdictText").text, reason);
        compare(field("iaLabel").text, "");
        // The note, written from the drawer as a user does.
        h.drawerEntry("frostReport");
        var opened = testHelper.openedDocuments().length;
        input.click(field("frostNoteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var text = testHelper.pdfText(testHelper.openedDocuments()[opened]);
        if (text === "")
            skip("pdftotext (poppler-utils) is not installed");

        var flat = text.replace(/\s+/g, " ");
        verify(flat.indexOf("Qpf : non calculable") >= 0, flat);
        verify(flat.indexOf("La quantité de gel admissible Qpf n'est pas calculable") >= 0, flat);
        for (var word of ["-1.000", "Vérification satisfaite", "Vérification rejetée", "≥"]) verify(flat.indexOf(word) < 0, word + " in the note")
    }

    // A layer of no thickness, which the structure page takes, cannot be calculated: "Vérification" says which layer
    // and why on the verification page, not a kernel code; a thickness typed again lets the verification run.
    function test_layerWithoutThicknessNamed() {
        openFrostSide();
        input.typeInto(field("thicknessG1"), "0");
        compare(frost().getStructure().getLayer(1).getEpaisseur(), 0);
        runVerification();
        var message = field("calculationMessage");
        verify(message.visible);
        compare(message.text, "La couche 2 (gb) a une épaisseur de 0 m : le calcul au gel demande une épaisseur positive à chaque couche.");
        compare(frost().getFrostResult().getTabJourNb(), 0);
        // Nothing was read: no time, depth or temperature shows as 0.
        for (var name of ["timeProbe", "depthProbe", "tpfProbe"]) compare(field(name).text, "", name)
        input.click(field("structBtn"));
        input.typeInto(field("thicknessG1"), "0.13");
        runVerification();
        verify(!field("calculationMessage").visible);
        verify(frost().getFrostResult().getTabJourNb() > 1);
    }

    // Embrun, rigorous winter (Ir 95), a thick pavement with e = 0.6 m: Qpf 11.65 lies past the simulated curves,
    // which end after 60 days where Ia already passes Ir. The page says so, with the bound, and shows no zero read at
    // that Qpf; a time probed inside the run reads the run again.
    function test_verdictBeyondTheCurves() {
        openFrostSide();
        input.click(field("irBtn"));
        input.click(field("stationSwitch"));
        var list = field("stationList");
        var table = frost().getIrMeteo();
        var row = -1;
        for (var i = 0; i < table.rowCount(); ++i) {
            if (table.getStationByItem(i) === "Embrun")
                row = i;

        }
        verify(row >= 0);
        list.positionViewAtIndex(row, ListView.Center);
        input.click(list.itemAtIndex(row));
        input.pick(field("winterType"), 1);
        compare(frost().getMeteoIRVal(), 95);
        input.click(field("qpfBtn"));
        input.pick(field("configCombo"), 2);
        input.typeInto(field("hnField"), "0.3");
        input.typeInto(field("pSGtField"), "0.4");
        input.pick(field("qmCombo"), 1);
        input.typeInto(field("eField"), "0.6");
        fuzzyCompare(frost().getQpf().getQpf(), 11.65, 1e-09);
        runVerification();
        var res = frost().getFrostResult();
        var last = res.getTabJourNb() - 1;
        verify(res.getQpfTab()[last] < 11.65, "the curves end before Qpf");
        var bound = "" + Math.round(res.getIatmTab()[last] * 1000) / 1000;
        verify(res.getIatmTab()[last] > 95, "the last point already passes Ir");
        compare(field("qpfProbe").text, "11,65");
        compare(field("irLabel").text, "Ir Rigoureux non exceptionnel : 95");
        compare(field("signLabel").text, "<");
        compare(field("iaLabel").text, "Ia ≥ " + bound.replace(".", ","));
        var verdict = field("verdictText").text;
        verify(verdict.indexOf("Condition vérifiée a fortiori : Qpf (11,65) dépasse les courbes simulées, qui s'arrêtent à Qpf = " + String(Math.round(res.getQpfTab()[last] * 1000) / 1000).replace(".", ",") + " au bout de 60 jours, où Ia vaut " + bound.replace(".", ",")) === 0, verdict);
        verify(verdict.indexOf("Ia ≥ " + bound.replace(".", ",") + " ≥ Ir") > 0, verdict);
        for (var name of ["timeProbe", "depthProbe", "tpfProbe"]) compare(field(name).text, "", name + " shows no value read past the run")
        // A time inside the run reads it: the probes and the usual verdict come back.
        input.typeInto(field("timeProbe"), "30", Qt.Key_Return);
        compare(field("timeProbe").text, "30");
        verify(field("depthProbe").text !== "");
        verify(field("iaLabel").text.indexOf("Ia : ") === 0, field("iaLabel").text);
        verify(/^Condition (non )?vérifiée$/.test(field("verdictText").text), field("verdictText").text);
    }

    // What the verification page shows after an input changed on a frost page is computed from that input: each row
    // changes one input as a user does, verifies again, and reads the page against the results it was drawn from.
    // (An input changed on the road side takes the verification away with a word: see the test after the next.)
    function test_resultsFollowTheirInputs() {
        openFrostSide();
        // A coarser mesh than the default, so that the verifications of the table run quickly.
        frost().getFrostResult().setPointGelNb(400);
        input.click(field("qpfBtn"));
        input.pick(field("configCombo"), 4);
        input.typeInto(field("pSGtField"), "0.25");
        runVerification();
        var res = frost().getFrostResult();
        // The platform's last Qpf before a layer above it is thickened.
        var thinnerLast = 0;
        var round3 = function round3(v) {
            return Math.round(v * 1000) / 1000;
        };
        var rows = [{
            "input": "Kcr",
            "edit": function() {
                input.click(field("irBtn"));
                input.typeInto(field("kcrField"), "0.8");
            },
            "check": function() {
                var isurf = res.getIsurfTab();
                var iatm = res.getIatmTab();
                for (var i = 0; i < isurf.length; i += 100) fuzzyCompare(iatm[i], isurf[i] / 0.8 + 10, 1e-09, "Ia at step " + i)
            }
        }, {
            "input": "the localisation",
            "edit": function() {
                input.click(field("irBtn"));
                input.pick(field("agglomeration"), 2);
            },
            "check": function() {
                var isurf = res.getIsurfTab();
                var iatm = res.getIatmTab();
                for (var i = 0; i < isurf.length; i += 100) fuzzyCompare(iatm[i], (isurf[i] / 0.8 + 10) / 0.8, 1e-09, "Ia at step " + i)
            }
        }, {
            "input": "Ir",
            "edit": function() {
                input.click(field("irBtn"));
                input.typeInto(field("irField"), "150");
            },
            "check": function() {
                compare(field("irLabel").text, "Ir Exceptionnel : 150");
            }
        }, {
            "input": "the platform's slope",
            "edit": function() {
                input.click(field("qpfBtn"));
                input.typeInto(field("pSGtField"), "0.5");
            },
            "check": function() {
                compare(frost().getQpf().getQpf(), 2);
                compare(field("qpfProbe").text, "2");
            }
        }, {
            "input": "a thickness",
            "edit": function() {
                var q = res.getQpfTab();
                thinnerLast = q[q.length - 1];
                input.click(field("structBtn"));
                input.typeInto(field("thicknessG1"), "0.2");
            },
            "check": function() {
                var q = res.getQpfTab();
                verify(q[q.length - 1] < thinnerLast, "less frost reaches the platform under a thicker layer: " + q[q.length - 1] + " after " + thinnerLast);
            }
        }, {
            "input": "the platform's top",
            "edit": function() {
                input.click(field("structBtn"));
                input.click(field("zpfButton1"));
            },
            "check": function() {
                var platform = res.getQpfTab();
                var ig = res.getIG(1);
                compare(res.getIGLen(), 4);
                for (var i = 0; i < platform.length; i += 100) fuzzyCompare(platform[i], Math.sqrt(ig[i]), 1e-12, "Qpf at the top of layer 3, step " + i)
            }
        }];
        for (var r = 0; r < rows.length; ++r) {
            var before = field("iaLabel").text + "|" + field("irLabel").text + "|" + field("qpfProbe").text + "|" + field("timeProbe").text;
            rows[r].edit();
            runVerification();
            verify(frost().getResultsCurrent(), rows[r].input + ": the results are those of the inputs");
            compare(field("calculationMessage").text, "", rows[r].input);
            rows[r].check();
            // The page reads the new results at the admissible Qpf and compares them with Ir as they are now.
            var q = frost().getQpf().getQpf();
            compare(field("qpfProbe").text, String(Number(Number(q).toFixed(2))).replace(".", ","), rows[r].input + ": the probe at Qpf");
            compare(field("iaLabel").text, "Ia : " + String(round3(res.getIatmVal())).replace(".", ","), rows[r].input + ": Ia read at Qpf");
            compare(field("irLabel").text, "Ir Exceptionnel : " + frost().getMeteoIRVal(), rows[r].input);
            var verdict = frost().getVerdict(round3(res.getIatmVal())).verdict.trim();
            compare(field("verdictText").text, verdict, rows[r].input + ": the verdict");
            var after = field("iaLabel").text + "|" + field("irLabel").text + "|" + field("qpfProbe").text + "|" + field("timeProbe").text;
            verify(after !== before, rows[r].input + " changes what the page shows: " + after);
        }
    }

    // Every list choice the frost pages keep across an edit stays on what was chosen (the layer, the material, the
    // localisation), or the page says why it cannot; a computed e follows its layer and criterion. One walk, a table
    // of edits, each with what the page must show afterwards.
    function test_choicesKeptAcrossEdits() {
        var drWin = openFrostSide();
        drWin.couplingMG = 1;
        var q = frost().getQpf();
        var structure = function structure() {
            return frost().getStructure();
        };
        var roadStructure = function roadStructure() {
            return session().getStdRoadProject().getStruct(0);
        };
        // The automatic e on the page is the one of the layer and criterion shown, on the structure as it is.
        var eFollows = function eFollows(what) {
            var layers = field("layerCombo");
            var list = field("resultCalcEModel");
            verify(list.count > 0, what + ": the pairs of e shown");
            verify(frost().getECurrent(roadStructure(), layers.currentIndex, field("critCombo").currentIndex), what + ": e computed from what the page shows");
            // The last of the list, or none when the search found none for that layer (the page says why).
            if (frost().getEFound())
                fuzzyCompare(q.getE(), list.get(list.count - 1).e, 1e-12, what + ": the e in force is the last of the list");
            else
                verify(q.getE() === -1 && field("eMessage").visible, what + ": no e, and why: " + field("eMessage").text);
            compare(q.getIndiceCouchePourCalculerE(), layers.currentIndex, what + ": the layer the note names");
            compare(q.getIndiceCriterePourCalculerE(), field("critCombo").currentIndex, what + ": the criterion the note names");
        };
        var steps = [{
            "what": "a material chosen on the second layer",
            "edit": function() {
                input.pick(field("categoryG1"), 2);
            },
            "check": function() {
                compare(field("categoryG1").displayText, "eme");
                compare(structure().getLayer(1).getBibNumMatType(), 2);
            }
        }, {
            "what": "a layer added on top",
            "edit": function() {
                input.click(field("addTopG"));
            },
            "check": function() {
                compare(field("categoryG2").displayText, "eme");
                compare(structure().getLayer(2).getBibNumMatType(), 2);
            }
        }, {
            "what": "the layer on top removed",
            "edit": function() {
                input.click(field("removeG0"));
            },
            "check": function() {
                compare(field("categoryG1").displayText, "eme");
            }
        }, {
            "what": "the first layer chosen for e, on a thick pavement",
            "edit": function() {
                input.click(field("qpfBtn"));
                input.pick(field("qmCombo"), 1);
                input.click(field("autoESwitch"));
                input.pick(field("layerCombo"), 0);
            },
            "check": function() {
                compare(field("layerCombo").displayText, "Couche 1 bb");
                compare(q.getIndiceCouchePourCalculerE(), 0);
            }
        }, {
            "what": "a layer added on top, the Qpf page shown again",
            "edit": function() {
                input.click(field("structBtn"));
                input.click(field("addTopG"));
                input.click(field("qpfBtn"));
            },
            "check": function() {
                compare(field("layerCombo").currentIndex, 1);
                compare(field("layerCombo").displayText, "Couche 2 bb");
                compare(q.getIndiceCouchePourCalculerE(), 1);
                verify(!field("layerNote").visible);
            }
        }, {
            "what": "e computed",
            "edit": function() {
                input.click(field("calculateEButton"));
            },
            "check": function() {
                eFollows("e computed");
            }
        }, {
            "what": "the criterion changed",
            "edit": function() {
                input.pick(field("critCombo"), 1);
            },
            "check": function() {
                eFollows("the criterion changed");
            }
        }, {
            "what": "the layer on top thickened, the Qpf page shown again",
            "edit": function() {
                input.click(field("structBtn"));
                input.typeInto(field("thicknessG0"), "0.3");
                input.click(field("qpfBtn"));
            },
            "check": function() {
                eFollows("the structure changed");
                compare(field("layerCombo").displayText, "Couche 2 bb");
            }
        }, {
            "what": "the chosen layer removed",
            "edit": function() {
                input.click(field("structBtn"));
                input.click(field("removeG1"));
                input.click(field("qpfBtn"));
            },
            "check": function() {
                var layers = field("layerCombo");
                compare(layers.currentIndex, layers.count - 1);
                verify(field("layerNote").visible);
                verify(field("layerNote").text.indexOf("La couche choisie pour le calcul de e n'est plus") === 0, field("layerNote").text);
            }
        }, {
            "what": "a Ki none of the localisations' (as a file may hold)",
            "edit": function() {
                frost().setKi(0.95);
                input.click(field("irBtn"));
            },
            "check": function() {
                compare(field("agglomeration").currentIndex, -1);
                compare(frost().getKi(), 0.95);
                verify(field("kiNote").visible);
                compare(field("kiNote").text, "Ki = 0,95 ne correspond à aucune de ces localisations : choisissez-en une.");
                // Read again in English: the language's mark, without showing the page again.
                traducteur.selectLanguage("en");
                compare(field("kiNote").text, "Ki = 0.95 matches none of these locations: choose one.");
                traducteur.selectLanguage("fr");
            }
        }, {
            "what": "a localisation chosen",
            "edit": function() {
                input.pick(field("agglomeration"), 1);
            },
            "check": function() {
                compare(frost().getKi(), 0.9);
                verify(!field("kiNote").visible);
            }
        }, {
            "what": "Kcr and the localisation set on the verification's start form",
            "edit": function() {
                runVerification();
                frost().setKi(0.95);
                // The road side changes the shared structure: back on the frost side, the start form.
                input.click(field("mechFrostSwitch"));
                input.typeInto(field("thickness1"), "0.2");
                input.click(field("mechFrostSwitch"));
                tryVerify(function() {
                    return field("verificationPage").item && field("verificationPage").item.objectName === "calculStarter";
                }, 20000, "the start form");
                compare(field("starterKi").currentIndex, 0);
                verify(field("starterKiNote").text.indexOf("Ki = 0,95 ne correspond à aucune localisation") === 0, field("starterKiNote").text);
                traducteur.selectLanguage("en");
                verify(field("starterKiNote").text.indexOf("Ki = 0.95 matches no location") === 0, field("starterKiNote").text);
                traducteur.selectLanguage("fr");
                compare(frost().getKi(), 0.95);
                input.typeInto(field("starterKcr"), "0.8");
                input.pick(field("starterKi"), 2);
                input.click(field("starterValidate"));
                tryVerify(function() {
                    return field("verificationPage").item && field("verificationPage").item.objectName === "mgCalcul";
                }, 30000, "the verification page");
                input.click(field("irBtn"));
            },
            "check": function() {
                compare(frost().getMirtDolveModel().getA(), 0.8);
                compare(frost().getKi(), 0.8);
                compare(field("kcrField").text, "0,8");
                compare(field("agglomeration").currentIndex, 2);
                verify(!field("kiNote").visible);
            }
        }];
        for (var i = 0; i < steps.length; ++i) {
            steps[i].edit();
            steps[i].check();
        }
    }

    // A verification left open on the frost side while the road side changes the structure they share: back on the
    // frost side the verdict has gone, the page says why, and "Valider" verifies the structure as it is now.
    function test_verificationDroppedWhenTheRoadChangesTheStructure() {
        var drWin = openFrostSide();
        runVerification();
        compare(drWin.drawerState, 2);
        // Only going to the road side and back, nothing changed: the verification stays.
        input.click(field("mechFrostSwitch"));
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "visible", true);
        // What the window does once it is shown again is put off to the event loop.
        deferredWorkDone();
        compare(field("verificationPage").item.objectName, "mgCalcul");
        // A thickness typed on the road side, then back.
        input.click(field("mechFrostSwitch"));
        input.typeInto(field("thickness1"), "0.2");
        fuzzyCompare(frost().getStructure().getLayer(1).getEpaisseur(), 0.2, 1e-12);
        input.click(field("mechFrostSwitch"));
        tryVerify(function() {
            return field("verificationPage").item && field("verificationPage").item.objectName === "calculStarter";
        }, 20000, "the verification taken away");
        verify(field("staleMessage").visible);
        verify(field("staleMessage").text.indexOf("Les données ont changé") === 0);
        verify(!drWin.inGVerif);
        compare(drWin.drawerState, 10);
        // "Valider" verifies again, and the notice goes.
        input.click(field("starterValidate"));
        tryVerify(function() {
            return field("verificationPage").item && field("verificationPage").item.objectName === "mgCalcul";
        }, 30000, "the verification page again");
        verify(frost().getResultsCurrent());
        compare(field("mgWin").staleMessage, "");
    }

    // At 984 x 590 with both side panels dragged to their widest, the verification's station, Ir, comparison, Ia and
    // verdict are all there and whole, on as many lines as they need.
    // At the smallest window the graphs draw their axis texts no smaller than the page's small text: the side panel's
    // temperature reminders and the verification graph.
    function test_graphTextsReadableAtTheSmallestWindow() {
        openFrostSide();
        h.resize(905, 512);
        runVerification();
        var least = 0.8 * h.find("styleGraphique").intBodyTxtSize;
        for (var name of ["initialSchematic", "surfaceCurve", "baseCurve", "drawCurveCanvas"]) {
            var graph = field(name);
            verify(graph.visible && graph.height > 0, name + " shown");
            verify(graph.labelPixelSize >= least, name + " writes at " + graph.labelPixelSize + " px, less than " + least);
        }
    }

    function test_verdictNeverCut() {
        openFrostSide();
        h.resize(984, 590);
        input.click(field("irBtn"));
        input.typeInto(field("irField"), "312.5");
        input.click(field("qpfBtn"));
        input.pick(field("configCombo"), 4);
        input.typeInto(field("pSGtField"), "0.25");
        dragGrip(field("frostSideHandle"), -2000);
        runVerification();
        dragGrip(field("graphListHandle"), 2000);
        var bar = field("sideBarProp");
        fuzzyCompare(field("graphList").width, bar.maxWidthGraphs, 0.5);
        fuzzyCompare(field("frostSidePanel").width, bar.maxWidthStruct, 0.5);
        // Every piece of the verdict area shown whole inside it; Ir and the comparison among them.
        var area = field("verdictText").parent;
        var shown = "";
        for (var i = 0; i < area.children.length; ++i) {
            var label = area.children[i];
            if (!label.visible || label.text === undefined || label.text === "")
                continue;

            shown += label.text + " ";
            var at = label.mapToItem(area, 0, 0);
            verify(at.x >= -0.5 && at.x + label.width <= area.width + 0.5, label.text + " inside the verdict area");
            verify(at.y >= -0.5 && at.y + label.height <= area.height + 0.5, label.text + " inside the verdict area");
            verify(label.contentWidth <= label.width + 0.5, label.text + " whole: " + label.contentWidth + " > " + label.width);
            verify(label.height >= label.contentHeight - 0.5, label.text + " not cut at the bottom");
        }
        verify(/Ir Exceptionnel : 312.5/.test(shown), shown);
        verify(/ [<=>] /.test(shown), shown);
        verify(/Ia : \d/.test(shown), shown);
        verify(/Condition (non )?vérifiée/.test(shown), shown);
        // The graph below starts under the verdict area.
        verify(field("drawCurveCanvas").mapToItem(area, 0, 0).y >= area.height - 0.5);
    }

    // Waits until the window is at rest: a look at the window finds no frame drawn since the look before. What runs
    // after a change (a fade, a last repaint) ends and the window comes to rest; an animation left running draws a
    // frame between any two looks, and the wait runs out.
    function settles(what) {
        var seen = -1;
        tryVerify(function() {
            var quiet = frames.count === seen;
            seen = frames.count;
            return quiet;
        }, 20000, what);
    }

    // Waits until the work the pages put off with Qt.callLater has run: the calls queued so far run in their order,
    // then this one.
    function deferredWorkDone() {
        var done = false;
        Qt.callLater(function() {
            done = true;
        });
        tryVerify(function() {
            return done;
        }, 20000, "the work put off by the pages has run");
    }

    // Once a verification has been shown, the idle window draws nothing: nothing is left animating (it drew about 60
    // frames a second for as long as the frost side was shown).
    function test_idleAfterVerification() {
        openFrostSide();
        frames.target = h.win;
        settles("the frost side at rest draws nothing");
        runVerification();
        settles("the verification page at rest draws nothing");
        input.click(field("structBtn"));
        settles("the structure page at rest draws nothing after a verification");
    }

    // The side panels are dragged by their grip between their least and largest widths, and folded and restored.
    function test_sidePanelsDragged() {
        openFrostSide();
        var side = field("frostSidePanel");
        var bar = field("sideBarProp");
        var grip = field("frostSideHandle");
        var start = side.width;
        dragGrip(grip, -40);
        tryVerify(function() {
            return Math.abs(side.width - (start + 40)) < 2;
        }, 20000, "the panel widens as its grip moves left");
        dragGrip(grip, -2000);
        fuzzyCompare(side.width, bar.maxWidthStruct, 0.5);
        dragGrip(grip, 2000);
        fuzzyCompare(side.width, bar.minWidthStruct, 0.5);
        var dragged = side.width;
        input.click(field("frostSchemaButton"));
        verify(side.width < dragged);
        verify(!grip.visible);
        input.click(field("frostSchemaButton"));
        fuzzyCompare(side.width, dragged, 0.5);
        // The reminder graphs name their axes.
        compare(field("surfaceCurve").xTitle, "Temps (heures)");
        compare(field("surfaceCurve").yTitle, "θsurface (°C)");
        compare(field("baseCurve").xTitle, "Temps (heures)");
        compare(field("baseCurve").yTitle, "θbase (°C)");
        compare(field("initialCurve").xTitle, "Température Initiale (°C)");
        compare(field("initialCurve").yTitle, "Profondeur (m)");
        // The verification page's graph list.
        runVerification();
        var list = field("graphList");
        var listGrip = field("graphListHandle");
        var listStart = list.width;
        dragGrip(listGrip, 30);
        tryVerify(function() {
            return Math.abs(list.width - (listStart + 30)) < 2;
        }, 20000, "the graph list widens as its grip moves right");
        dragGrip(listGrip, 2000);
        fuzzyCompare(list.width, bar.maxWidthGraphs, 0.5);
    }

    // A layer of 999.999 m on the frost side, at the smallest window: the schema draws it thick but bounded, drawn as a
    // 50 cm layer would be, with its thickness written, and every label stays whole in its band, clear of the others.
    function test_thickLayerSchema() {
        openFrostSide();
        h.resize(905, 512);
        input.typeInto(field("thicknessG1"), "999.999");
        fuzzyCompare(frost().getStructure().getLayer(1).getEpaisseur(), 999.999, 1e-09);
        var panel = field("frostSidePanel");
        h.drawn(panel);
        var heights = h.schemaBandsReadable(panel, "frostBand", "frostBandLabel", 4);
        verify(findChild(panel, "frostBandLabel1").text.indexOf("99999,9cm") > 0, findChild(panel, "frostBandLabel1").text);
        // Beside the 13 cm layer under it, no higher than a 50 cm layer.
        verify(heights[1] <= 50 / 13 * heights[2] + 0.5, heights);
        verify(heights[1] > 2 * heights[2], heights);
    }

    // Structure, weather and Qpf set on the frost pages, saved with the road project and opened again from the start
    // screen's recent list: the road side draws its schema as saved, the frost side finds its platform top, its
    // platform's frost quantities as computed and its verdict, and the note prints what the page showed. SGp over SGt
    // with Hp 0.3 m and slopes 0.3 and 0.08 gives a Qg a hair above 3.8375, which the file holds as "3.8375".
    function test_saveAndReopen() {
        openFrostSide();
        input.click(field("zpfButton1"));
        input.click(field("irBtn"));
        // A Kcr of its own, which the verification and the note use.
        input.typeInto(field("kcrField"), "0.6");
        input.pick(field("agglomeration"), 1);
        input.typeInto(field("stationField"), "Col");
        input.typeInto(field("irField"), "312.5");
        var weather = weatherShown();
        input.click(field("qpfBtn"));
        input.pick(field("configCombo"), 5);
        input.typeInto(field("hpField"), "0.3");
        input.typeInto(field("pSGpField"), "0.3");
        input.typeInto(field("pSGtField"), "0.08");
        // A thick pavement whose e is computed at the bottom of the second layer with εT.
        var q = frost().getQpf();
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 1);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        verify(frost().getEFound(), field("eMessage").text);
        var e = q.getE();
        verify(e > 0 && q.getECalculAuto());
        var qpf = frost().getQpf().getQpf();
        var shown = ["resultQpf", "resultQg", "resultQng", "resultQm"].map(function(name) {
            return field(name).text;
        });
        verify(shown[1].indexOf("Qg = 3,838 ") === 0, shown[1]);
        runVerification();
        var verdict = field("verdictText").text;
        var ia = field("iaLabel").text;
        verify(ia !== "");
        var name = session().getStdRoadProject().getProjectName();
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-flow.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-flow.zmsp"));
        compare(session().saveSTDRIF(), 0);
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        // The road side as saved: its platform has the road's thickness, and the schema its layers' heights.
        var road = session().getStdRoadProject().getStruct(0);
        compare(road.getLayer(road.getLayerNb() - 1).getEpaisseur(), roadLast);
        verify(field("structModelM").htrTotStruct < 100, "the road schema draws the platform with its road thickness");
        compare(h.win.title.indexOf(name) > 0, true);
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        compare(field("structModelG").indexZpf, 1);
        compare(field("zpfDepth").text, "Zpf : Z = 0,210 m");
        verify(h.win.title.indexOf(name) > 0);
        compare(frost().getKi(), 0.9);
        compare(frost().getMeteoStationName(), "Col");
        compare(frost().getMeteoIRVal(), 312.5);
        compare(frost().getMirtDolveModel().getA(), 0.6);
        // The weather page shows what was typed on it.
        input.click(field("irBtn"));
        compare(weatherShown(), weather);
        compare(frost().getQpf().getConfigPlatForm(), 15);
        compare(frost().getQpf().getPSGT(), 0.08);
        compare(frost().getQpf().getQpf(), qpf);
        input.click(field("qpfBtn"));
        compare(["resultQpf", "resultQg", "resultQng", "resultQm"].map(function(name) {
            return field(name).text;
        }), shown);
        // How e was found is kept: computed, on that layer, with that criterion, and its pairs listed again.
        q = frost().getQpf();
        verify(q.getECalculAuto());
        compare(q.getE(), e);
        verify(field("autoESwitch").checked);
        compare(field("layerCombo").currentIndex, 1);
        compare(field("critCombo").currentIndex, 1);
        verify(field("resultCalcEModel").count > 0);
        compare(field("resultCalcEModel").get(field("resultCalcEModel").count - 1).e, e);
        runVerification();
        compare(field("verdictText").text, verdict);
        compare(field("iaLabel").text, ia);
        // The note's platform part prints the Qg the page shows.
        h.drawerEntry("frostReport");
        var opened = testHelper.openedDocuments().length;
        input.click(field("frostNoteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var text = testHelper.pdfText(testHelper.openedDocuments()[opened]);
        if (text === "")
            skip("pdftotext (poppler-utils) is not installed");

        var flat = text.replace(/\s+/g, " ");
        verify(flat.indexOf("Valeur de Qg 3,838") >= 0, flat);
        verify(flat.indexOf("3,837") < 0 && flat.indexOf("3.837") < 0, flat);
        verify(flat.indexOf("Calcul automatique basé sur la couche et le critère sélectionnés") >= 0, flat);
        verify(flat.indexOf("Valeur saisie par l'utilisateur") < 0, flat);
    }

    // e raises the tension at the bottom of the chosen layer by 5 %. The bottom of an 8 cm surface course bonded to
    // the base over a soft platform is in compression: no e is drawn from it, the page says why, and Qm waits for one;
    // the bottom of the base gives one.
    function test_automaticEOnlyFromATension() {
        openFrostSide();
        var road = session().getStdRoadProject().getStruct(0);
        var arranged = [[0.08, 5500], [0.13, 5500], [0.13, 600], [10, 50]];
        for (var i = 0; i < arranged.length; ++i) {
            road.getLayer(i).setEpaisseur(arranged[i][0]);
            road.getLayer(i).setModule(arranged[i][1]);
            road.getLayer(i).setInterface(1);
        }
        input.click(field("qpfBtn"));
        input.pick(field("qmCombo"), 1);
        input.typeInto(field("eField"), "0.3");
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 0);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        var q = frost().getQpf();
        verify(frost().getSl(0) > 0, "compression at the bottom of the first layer: " + frost().getSl(0));
        var message = field("eMessage");
        verify(message.visible);
        // The numbers of the messages with the French decimal mark.
        var fr = function fr(x, decimals) {
            return x.toFixed(decimals).replace(".", ",");
        };
        verify(message.text.indexOf("À la base de la couche 1, εT = " + fr(frost().getSl(0), 2) + " µdef : ce n'est pas une traction") === 0, message.text);
        compare(q.getE(), -1);
        compare(field("resultQm").text.indexOf("Qm =   ["), 0);
        // The bottom of the second layer is in tension: its e, and no message.
        input.pick(field("layerCombo"), 1);
        verify(frost().getEFound());
        verify(!message.visible);
        verify(q.getE() > 0);
        verify(field("resultQm").text.indexOf("Qm =   [") < 0);
        // The platform top put right under the first layer, made 12 cm thick: its bottom is barely in tension, and
        // the soft layer against it raises that 5 % within a fraction of a millimetre. e is kept as shown, 0.000 m,
        // and the page gives the thickness found.
        input.click(field("structBtn"));
        input.click(field("zpfButton0"));
        input.typeInto(field("thicknessG0"), "0.12");
        input.click(field("qpfBtn"));
        compare(field("layerCombo").count, 1);
        input.click(field("calculateEButton"));
        verify(frost().getEFound(), message.text);
        var n = frost().getEn();
        var found = frost().getEl(n - 1);
        verify(found > 0 && found < 0.0005, "e of " + found + " m");
        compare(q.getE(), 0);
        compare(field("eField").text, "0");
        compare(field("resultCalcEModel").get(n - 1).e, 0);
        // The list shows the e found with its digits, not as the 0 it counts for: its last pair, scrolled to as the
        // user would where the window leaves the list short.
        field("resultCalcEList").positionViewAtEnd();
        var last = field("eListText" + (n - 1));
        verify(last !== null);
        compare(last.text, String(Number(found.toPrecision(3))).replace(".", ","));
        verify(TypedTexts.shownNumber(last.text) > 0, last.text);
        compare(message.text, "e = " + fr(found * 1000, 3) + " mm, moins d'un demi-millimètre, compte pour 0,000 m : à la base de la couche 1, εT = " + fr(frost().getSl(0), 2) + " µdef, une couche ajoutée de " + fr(found * 1000, 3) + " mm l'augmente déjà de 5 %.");
        verify(message.visible);
        verify(field("resultQm").text.indexOf("Qm = 0,000 ") === 0, field("resultQm").text);
    }

    // "Charger" asks whether to save the structure shown only while it has edits that no structure file holds: not as
    // handed over from the road side, not right after "Sauvegarder", but after an edit. The drawer's "Charger" right
    // after "Enregistrer" asks nothing either.
    function test_loadAsksOnlyWithEdits() {
        openFrostSide();
        var page = field("frostStructurePageRoot");
        var load = function load(what, asked) {
            input.click(field("btnLoadG"));
            var question = findChild(page, "saveBeforeLoading");
            compare(question !== null, asked, what);
            if (asked)
                input.answer(question, Dialog.No);

            var chooser = findChild(page, "frostStructureFileChooser");
            verify(chooser !== null, what + ": the load asks for its file");
            // The dialog is cancelled, and the keyboard comes back to the main window.
            chooser.reject();
            if (question)
                question.destroy();

            wait(0);
            input.activate(h.win.contentItem);
        };
        load("as handed over", false);
        input.typeInto(field("thicknessG0"), "0.09");
        load("a thickness typed", true);
        input.typeInto(field("thicknessG0"), "0.1");
        input.click(field("btnSaveG"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
        var path = testHelper.workDir() + "/gel-avant-charger.dag";
        verify(testHelper.removeFile(path));
        h.answerFileDialog(findChild(page, "frostStructureFileChooser"), testHelper.workFile("gel-avant-charger.dag"));
        verify(testHelper.readText(path).length > 0, "saved");
        load("right after the save", false);
        // The project: saved, then "Charger" from the drawer.
        verify(testHelper.removeFile(testHelper.workDir() + "/gel-projet.zmsp"));
        h.page().saveAsChosen(testHelper.workFile("gel-projet.zmsp"));
        verify(!h.page().isMessageBox);
        h.drawerEntry("load");
        verify(!h.page().isMessageBox, field("messageText").text);
    }

    // The project saved or opened holds the frost structure shown: "Charger" right after either asks nothing, though
    // the structure was edited before. After an edit it asks, and the question is set aside by Escape or "Annuler"
    // with the structure as edited and no file dialog.
    function test_loadAfterTheProjectSavedOrOpened() {
        openFrostSide();
        var loadAsksNothing = function loadAsksNothing(what) {
            var page = field("frostStructurePageRoot");
            input.click(field("btnLoadG"));
            compare(findChild(page, "saveBeforeLoading"), null, "asked " + what);
            var chooser = findChild(page, "frostStructureFileChooser");
            verify(chooser !== null, what + ": the load asks for its file");
            chooser.reject();
            wait(0);
            input.activate(h.win.contentItem);
        };
        var asked = function asked() {
            var page = field("frostStructurePageRoot");
            input.click(field("btnLoadG"));
            var question = findChild(page, "saveBeforeLoading");
            verify(question !== null, "asked after an edit");
            tryCompare(question, "opened", true);
            verify(findChild(question, "questionCancel") !== null, "the question offers \"Annuler\"");
            return question;
        };
        var setAside = function setAside(what) {
            var page = field("frostStructurePageRoot");
            tryVerify(function() {
                return findChild(page, "saveBeforeLoading") === null;
            }, 10000, what + " closes the question");
            compare(findChild(page, "frostStructureFileChooser"), null, "no file dialog after " + what);
            fuzzyCompare(frost().getStructure().getLayer(0).getEpaisseur(), 0.1, 1e-09, "the thickness typed, after " + what);
        };
        var path = testHelper.workDir() + "/gel-enregistre.zmsp";
        verify(testHelper.removeFile(path));
        input.typeInto(field("thicknessG0"), "0.09");
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile("gel-enregistre.zmsp"));
        verify(!h.page().isMessageBox, field("messageText").text);
        verify(testHelper.readText(path).length > 0, "the project saved");
        loadAsksNothing("right after the project was saved");
        input.typeInto(field("thicknessG0"), "0.1");
        asked();
        keyClick(Qt.Key_Escape);
        setAside("Escape");
        input.answer(asked(), Dialog.Cancel);
        setAside("\"Annuler\"");
        // The project opened again over the edit, from the drawer: the edit is dropped once the user agreed.
        h.drawerEntry("load");
        verify(h.page().isMessageBox, "leaving the edit asks");
        input.click(field("messageYes"));
        tryVerify(function() {
            return testHelper.shownFileDialog().title !== undefined;
        }, 20000, "the project's file dialog");
        verify(testHelper.typeIntoFileDialog(path));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined && !field("busy").running;
        }, 20000, "the project read");
        input.activate(h.win.contentItem);
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        fuzzyCompare(frost().getStructure().getLayer(0).getEpaisseur(), 0.09, 1e-09);
        loadAsksNothing("right after the project was opened");
    }

    // A new road project from the start screen as setup leaves it: "coupled" as made, "roadAlone" without its frost
    // project, "frostOwn" uncoupled, the frost side working on a structure of its own.
    function openRoadWindowAs(setup) {
        h.newProject("tileRoad", "roadStarter", "btnStandard", "newProjectPage", "drWin", function() {
            if (setup === "roadAlone")
                session().removeFrostProject();
            else if (setup === "frostOwn")
                session().setCouplingMG(0);
        });
        compare(session().getFrostProject() !== null, setup !== "roadAlone", setup + ": the frost project");
        compare(session().getCouplingMG(), setup === "frostOwn" ? 0 : 1, setup + ": the coupling");
        return h.page();
    }

    // The structure page whose cell is named (the frost page's cells end in G): true for the frost page.
    function showStructurePageOf(cell) {
        var frostCell = cell.charAt(cell.length - 1) === "G";
        if (frostCell) {
            input.click(field("mechFrostSwitch"));
            tryCompare(field("frostLoader"), "status", Loader.Ready);
            input.click(field("structBtn"));
        } else {
            input.click(field("stepButton0"));
        }
        return frostCell;
    }

    // A structure cell retyped with the value it shows (as shown, then in another spelling of the same value) is no
    // edit: neither side has anything to save, so that "Nouvelle" and "Charger" would ask nothing, nor "Accueil". A
    // cell that a library layer does not take is tried on a free layer ("autre"), made so and saved first.
    function test_valueRetypedAsShownLeavesNothingToSave_data() {
        var rows = [];
        var sides = [["roadAlone", ["thickness", "modulus", "nu"]], ["coupled", ["thickness", "modulus", "nu", "thicknessG", "wG"]], ["frostOwn", ["thicknessG", "roG", "ldagG"]]];
        sides.forEach(function(side) {
            side[1].forEach(function(cell) {
                rows.push({
                    "tag": side[0] + " " + cell,
                    "setup": side[0],
                    "cell": cell,
                    "free": cell !== "thickness" && cell !== "thicknessG"
                });
            });
        });
        return rows;
    }

    function test_valueRetypedAsShownLeavesNothingToSave(data) {
        openRoadWindowAs(data.setup);
        var coupling = field("structureCoupling");
        var frostCell = showStructurePageOf(data.cell);
        var row = 1;
        if (data.free) {
            input.pick(field(frostCell ? "libraryG1" : "library1"), 0);
            var file = "retape-" + data.setup + ".zmsp";
            verify(testHelper.removeFile(testHelper.workDir() + "/" + file));
            h.page().saveAsChosen(testHelper.workFile(file));
            verify(!h.page().isMessageBox, field("messageText").text);
        }
        compare([coupling.roadEdited, coupling.frostEdited], [false, false], data.tag + ": the project as made or saved");
        var cell = field(data.cell + row);
        verify(cell.enabled && !cell.readOnly, data.tag + ": the cell takes a value");
        var shown = cell.text;
        verify(shown !== "", data.tag + ": the cell shows a value");
        // As shown, with the French decimal comma, and with the other mark.
        var spellings = [shown, shown.indexOf(",") >= 0 ? shown.replace(",", ".") : shown + ".0"];
        for (var i = 0; i < spellings.length; ++i) {
            var said = data.tag + ": \"" + spellings[i] + "\" typed over " + shown;
            input.typeInto(cell, spellings[i], i === 0 ? Qt.Key_Tab : Qt.Key_Return);
            verify(!cell.refused, said + ", taken");
            compare(TypedTexts.shownNumber(cell.text), TypedTexts.shownNumber(shown), said + ", the cell's value");
            compare([coupling.roadEdited, coupling.frostEdited], [false, false], said + " leaves nothing to save");
        }
        var drWin = h.page();
        input.click(field("homeButton"));
        verify(drWin.isMessageBox !== true, data.tag + ": \"Accueil\" asks");
        h.waitForPage("homePage");
    }

    // A project saved, a thickness edited on one side, then the project opened again from the drawer once the user
    // agreed to drop the edit: the file holds what both sides show, so neither has anything left to save and
    // "Accueil" asks nothing. On a road project without its frost project, coupled, and uncoupled with each side on a
    // structure of its own.
    function test_projectOpenedOverAnEditLeavesNothingToSave_data() {
        return [["roadAlone", "thickness"], ["coupled", "thickness"], ["coupled", "thicknessG"], ["frostOwn", "thickness"], ["frostOwn", "thicknessG"]].map(function(r) {
            return {
                "tag": r[0] + " " + r[1],
                "setup": r[0],
                "cell": r[1]
            };
        });
    }

    function test_projectOpenedOverAnEditLeavesNothingToSave(data) {
        openRoadWindowAs(data.setup);
        var coupling = field("structureCoupling");
        var frostCell = showStructurePageOf(data.cell);
        var thickness = function thickness() {
            var s = frostCell ? frost().getStructure() : session().getStdRoadProject().getStruct(0);
            return s.getLayer(0).getEpaisseur();
        };
        input.typeInto(field(data.cell + "0"), "0.09");
        var file = "rouvert-" + data.setup + ".zmsp";
        var path = testHelper.workDir() + "/" + file;
        verify(testHelper.removeFile(path));
        h.page().saveAsChosen(testHelper.workFile(file));
        verify(!h.page().isMessageBox, field("messageText").text);
        compare([coupling.roadEdited, coupling.frostEdited], [false, false], data.tag + ": saved");
        input.typeInto(field(data.cell + "0"), "0.1");
        fuzzyCompare(thickness(), 0.1, 1e-09);
        verify(frostCell ? coupling.frostEdited : coupling.roadEdited, data.tag + ": edited after the save");
        h.drawerEntry("load");
        verify(h.page().isMessageBox, data.tag + ": leaving the edit asks");
        input.click(field("messageYes"));
        tryVerify(function() {
            return testHelper.shownFileDialog().title !== undefined;
        }, 20000, "the project's file dialog");
        verify(testHelper.typeIntoFileDialog(path));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined && !field("busy").running;
        }, 20000, "the project read");
        input.activate(h.win.contentItem);
        compare(session().getCouplingMG(), data.setup === "frostOwn" ? 0 : 1, data.tag + ": the coupling read");
        fuzzyCompare(thickness(), 0.09, 1e-09);
        compare([coupling.roadEdited, coupling.frostEdited], [false, false], data.tag + ": opened over the edit");
        var drWin = h.page();
        input.click(field("homeButton"));
        verify(drWin.isMessageBox !== true, data.tag + ": \"Accueil\" asks");
        h.waitForPage("homePage");
    }

    // What the road structure page shows of each layer: material, modulus, Poisson's ratio, interface and base-course
    // mark, top first.
    function roadRows() {
        var model = field("structModelM");
        var rows = [];
        for (var i = 0; i < model.count; ++i) {
            var last = i === model.count - 1;
            rows.push([field("material" + i).displayText, field("modulus" + i).text, field("nu" + i).text, last ? "" : field("interface" + i).text, field("assise" + i).color.toString()].join(" | "));
        }
        return rows;
    }

    // What the frost structure page shows of each layer: library, category and the four thermal values.
    function frostRows() {
        var rows = [];
        for (var i = 0; i < field("structModelG").count; ++i) rows.push([field("libraryG" + i).displayText, field("categoryG" + i).displayText, field("roG" + i).text, field("wG" + i).text, field("ldangG" + i).text, field("ldagG" + i).text].join(" | "))
        return rows;
    }

    function showRoadSide() {
        input.click(field("mechFrostSwitch"));
        tryCompare(field("mechLoader"), "visible", true);
    }

    function showFrostSide() {
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "visible", true);
    }

    // The frost page's "+" above and inside the base course and a thickness typed on one of its layers: the base course
    // stays on its layers (a layer put between two of them joins it), the top of the platform under its layer, and the
    // height is the sum of their thicknesses, on the road side at once (with the automatic Sh it gives) and in the
    // project saved and re-opened.
    function test_marksStayOnTheirLayers() {
        openFrostSide();
        var s = frost().getStructure();
        var gb1 = s.getLayer(1);
        var gb2 = s.getLayer(2);
        var road = field("structModelM");
        var flags = function flags() {
            var out = [];
            for (var i = 0; i < s.getLayerNb(); ++i) out.push(s.getLayer(i).getAssise())
            return out;
        };
        input.click(field("addBelowG0"));
        verify(s.getLayer(2) === gb1 && s.getLayer(3) === gb2);
        compare(flags(), [0, 0, 1, 2, 0]);
        compare(road.hs.toFixed(3), "0.260");
        verify(s.getLayer(s.getIndexLayerZpf()) === gb2);
        compare(field("zpfDepth").text, "Zpf : Z = 0,440 m");
        // Under the first eb-gb3, inside the base course.
        input.click(field("addBelowG2"));
        compare(flags(), [0, 0, 1, 3, 2, 0]);
        compare(road.hs.toFixed(3), "0.360");
        verify(s.getLayer(s.getIndexLayerZpf()) === gb2);
        input.typeInto(field("thicknessG2"), "0.144");
        compare(road.hs.toFixed(3), "0.374");
        verify(session().getStdRoadProject().getIsShAutomatic());
        compare(gb1.getAVStdRoad().getHs().toFixed(3), "0.374");
        verify(testHelper.removeFile(testHelper.workDir() + "/marks.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("marks.zmsp"));
        compare(session().saveSTDRIF(), 0);
        compare(session().openSTDRFF(testHelper.workFile("marks.zmsp"), 0), 0);
        s = session().getStdRoadProject().getStruct(0);
        compare(flags(), [0, 0, 1, 3, 2, 0]);
        compare(s.getHAssise().toFixed(3), "0.374");
        compare(frost().getStructure().getIndexLayerZpf(), 4);
    }

    // An e computed at the bottom of the base course, then a layer added by the road page's "+" on row 1: the top of
    // the platform stays under that layer, so the Qpf page, shown again, still draws e from it, and Qm keeps a value.
    function test_automaticEFollowsItsLayerAcrossARoadPlus() {
        openFrostSide();
        input.click(field("qpfBtn"));
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 2);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        var q = frost().getQpf();
        verify(frost().getEFound(), field("eMessage").text);
        verify(q.getE() > 0);
        var s = frost().getStructure();
        var chosen = s.getLayer(2);
        showRoadSide();
        input.click(field("addBelow0"));
        showFrostSide();
        compare(field("layerNote").text, "");
        compare(field("layerCombo").currentIndex, 3);
        verify(s.getLayer(q.getIndiceCouchePourCalculerE()) === chosen);
        verify(q.getECalculAuto());
        verify(frost().getEFound(), field("eMessage").text);
        verify(q.getE() > 0, "e " + q.getE());
        verify(field("resultQm").text.indexOf("Qm =   [") < 0, field("resultQm").text);
    }

    // The automatic e is the project's, kept to the structure whatever page is shown: the surface course thickened on
    // the frost structure page, then on the road one, computes e and Qpf again at once, and the page worked on says so;
    // the Qpf page shown afterwards shows what the project holds, and computes nothing of its own on showing.
    function test_qpfPageOnlyShowsTheAutomaticE() {
        openFrostSide();
        input.click(field("qpfBtn"));
        // A very frost-susceptible platform of slope 0.2 (Qg 4) under a thick pavement: Qpf = 4 + e / 0.1.
        input.pick(field("configCombo"), 4);
        input.typeInto(field("pSGtField"), "0.2");
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 1);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        var q = frost().getQpf();
        verify(frost().getEFound(), field("eMessage").text);
        var e0 = q.getE();
        verify(e0 > 0 && e0 <= 1, "e " + e0);
        input.click(field("structBtn"));
        input.typeInto(field("thicknessG0"), "0.16");
        var e1 = q.getE();
        verify(e1 > 0 && e1 !== e0, "e " + e0 + " then " + e1);
        verify(frost().getECurrent(frost().getStructure(), 1, 1), "e computed from the structure as it is");
        fuzzyCompare(q.getQpf(), 4 + e1 / 0.1, 1e-09);
        var said = field("automaticENoteG");
        verify(said.visible && said.text.indexOf("e calculée de nouveau, la structure ayant changé : ") === 0, said.text);
        // The Qpf page shows the project's e, its pairs and its Qpf.
        input.click(field("qpfBtn"));
        var list = field("resultCalcEModel");
        compare(list.get(list.count - 1).e, e1);
        verify(field("resultQpf").text.indexOf("Qpf = " + q.getQpf().toFixed(3).replace(".", ",") + " ") === 0, field("resultQpf").text);
        // The road page's thickness back to 0.08 m: the first e again, said there.
        showRoadSide();
        input.typeInto(field("thickness0"), "0.08");
        compare(q.getE(), e0);
        said = field("automaticENote");
        verify(said.visible && said.text.indexOf("la structure ayant changé") > 0, said.text);
        showFrostSide();
        input.click(field("structBtn"));
        // An e set aside from what the structure gives (arranged), then the Qpf page shown: it shows that e and
        // computes none.
        q.setE(0.5);
        input.click(field("qpfBtn"));
        compare(q.getE(), 0.5);
        verify(field("resultQm").text.indexOf("Qm = 5,000 ") === 0, field("resultQm").text);
    }

    // A new project: the frost side works on the road structure from the first, every road layer is of its material's
    // frost category before any page switch or save, and a look at the frost side leaves nothing to save.
    function test_newProjectSharedAtOnce() {
        h.openRoadWindow();
        var road = session().getStdRoadProject().getStruct(0);
        verify(frost().getStructure() === road, "the frost side works on the road structure");
        var db = session().getMaterialDB();
        var categories = [];
        for (var i = 0; i < road.getLayerNb(); ++i) {
            var l = road.getLayer(i);
            var category = db.getFrostMat(l.getBibNum() - 1, l.getBibNumMatType());
            categories.push(category ? category.getName() : "none");
        }
        compare(categories, ["bb", "gb", "gb", "solA"]);
        verify(!session().isStdRoadChanged());
        showFrostSide();
        compare(frostRows().map(function(r) {
            return r.split(" | ")[1];
        }), categories);
        showRoadSide();
        verify(!session().isStdRoadChanged(), "nothing to save after a look at the frost side");
    }

    // A project opened again, then its frost side shown ("Gel"): nothing changed, so "Accueil" leaves at once, asking
    // nothing.
    function test_reopenedProjectLooksAtFrostAndLeavesUnasked() {
        openFrostSide();
        showRoadSide();
        verify(testHelper.removeFile(testHelper.workDir() + "/regarde.zmsp"));
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile("regarde.zmsp"));
        verify(!h.page().isMessageBox, "message " + h.page().messageCase);
        // The file dialog's answer, as the drawer's "Charger" gets it.
        h.page().openChosenProject(testHelper.workFile("regarde.zmsp"));
        tryVerify(function() {
            return !field("busy").running;
        });
        showFrostSide();
        input.click(field("homeButton"));
        verify(!h.page().isMessageBox, "asked before leaving: message " + h.page().messageCase);
        h.waitForPage("homePage");
    }

    // The hand-over notice made in French reads whole in English once the language is switched, and in French again
    // after: each line's words, not only its "Couche N (…)" opening.
    function test_handOverNoticeFollowsTheLanguage() {
        openFrostSide();
        frostNew(false);
        input.pickText(field("categoryG1"), "eme");
        showRoadSide();
        var notice = field("handOverNotice");
        var french = notice.text;
        verify(french.indexOf("Couche 2 (eb-eme1) : le premier matériau de la catégorie eme ; module 14\u00a0000 MPa et ν 0,35") >= 0, french);
        verify(french.indexOf("Couche 4 (pf1) : à la place de pf2 ; le premier matériau de la catégorie solA") >= 0, french);
        traducteur.selectLanguage("en");
        var english = notice.text;
        traducteur.selectLanguage("fr");
        // The numbers too: the notice made in French reads with the point in English.
        verify(english.indexOf("Layer 2 (eb-eme1): the first material of category eme; modulus 14\u00a0000 MPa and ν 0.35") >= 0, english);
        verify(english.indexOf("Layer 4 (pf1): in place of pf2; the first material of category solA") >= 0, english);
        ["à la place", "matériau", "bibliothèque", "collée", "assise"].forEach(function(words) {
            verify(english.indexOf(words) < 0, words + " in " + english);
        });
        compare(notice.text, french);
    }

    // Every header of the road and frost structure tables whole, at the smallest window and at the default one of a
    // full-HD screen, in French and in English: each line of a header within its column and its height, no word or
    // unit split over two lines; and the default structure's tables hold in the page's width, with no sideways scroll.
    function test_structureHeadersWhole_data() {
        var rows = [];
        [[905, 560], [984, 590]].forEach(function(size) {
            ["fr", "en"].forEach(function(language) {
                rows.push({
                    "tag": size[0] + "x" + size[1] + ", " + language,
                    "width": size[0],
                    "height": size[1],
                    "language": language
                });
            });
        });
        return rows;
    }

    function test_structureHeadersWhole(data) {
        // Each header of a table: within its column and its height, each of its lines (words for the road table,
        // whose headers wrap between words; the lines a frost header is made of) a line of its own.
        function checkHeaders(prefix, count, lines) {
            for (var i = 0; i < count; ++i) {
                var header = field(prefix + i);
                var what = prefix + i + " \"" + header.text + "\"";
                verify(header.contentWidth <= header.width + 0.5, what + ": " + header.contentWidth + " wide in " + header.width);
                verify(header.contentHeight <= header.height + 0.5, what + ": " + header.contentHeight + " high in " + header.height);
                verify(header.lineCount <= lines(header.text), what + ": " + header.lineCount + " lines");
            }
        }

        function noSidewaysScroll(area) {
            verify(area.contentWidth <= area.width + 0.5, area.objectName + ": " + area.contentWidth + " wide in " + area.width);
            verify(!area.ScrollBar.horizontal || !area.ScrollBar.horizontal.visible, area.objectName + " shows a sideways scroll bar");
        }

        h.openRoadWindow();
        h.resize(data.width, data.height);
        traducteur.selectLanguage(data.language);
        var failure = null;
        try {
            h.drawn(h.win.contentItem);
            checkHeaders("structHeader", 8, function(text) {
                return text.split(" ").length;
            });
            noSidewaysScroll(field("structureArea"));
            showFrostSide();
            h.drawn(h.win.contentItem);
            checkHeaders("frostHeader", 7, function(text) {
                return text.split("\n").length;
            });
            noSidewaysScroll(field("frostStructureArea"));
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // At the smallest window, in English, after frost "Nouvelle" hands the road side a notice longer than its room and
    // a layer makes the table taller than its view: the notice shows whole lines with its scroll bar in sight, and the
    // table's last column, "Base course", lies clear of the table's own vertical bar, whose room the table keeps beside
    // it without scrolling sideways.
    function test_roadPageAtTheSmallestWindow() {
        openFrostSide();
        frostNew(false);
        showRoadSide();
        h.resize(905, 560);
        traducteur.selectLanguage("en");
        var failure = null;
        try {
            input.click(field("addTop"));
            h.drawn(h.win.contentItem);
            var notice = field("handOverNotice");
            var text = notice.contentChildren[0];
            verify(text.implicitHeight > notice.height + 0.5, "the notice is longer than its room");
            var lines = notice.height / (text.implicitHeight / text.lineCount);
            verify(lines >= 1 && Math.abs(lines - Math.round(lines)) < 1e-06, "the notice shows " + lines + " lines");
            var noticeBar = notice.ScrollBar.vertical;
            tryVerify(function() {
                return noticeBar.visible && noticeBar.contentItem.opacity > 0;
            }, 10000, "the notice's scroll bar in sight");
            var header = field("structHeader7");
            compare(header.text, "Base course");
            var area = field("structureArea");
            var tableBar = area.ScrollBar.vertical;
            verify(tableBar.visible, "the table is taller than its view");
            var right = header.mapToItem(area.contentItem, header.width, 0).x;
            verify(right <= area.contentWidth - tableBar.width + 0.5, "\"Base course\" ends at " + right + ", the bar covers the table from " + (area.contentWidth - tableBar.width));
            // The columns hold beside the bar: nothing to scroll sideways.
            verify(area.contentWidth <= area.width + 0.5, "the table is " + area.contentWidth + " wide in " + area.width);
            verify(!area.ScrollBar.horizontal.visible, "a sideways scroll bar");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // At the smallest window (and at what a screen of that size leaves inside a window's frame), with more frost
    // layers than the page shows at once: every column of every row, λg the last, and its header end left of the
    // table's vertical bar, which stands beside the table rather than over it; each thickness and λg reads whole; and
    // the columns still hold in the page's width. The headers' words differ between the languages.
    function test_frostTableBesideItsBar_data() {
        var rows = [];
        [[905, 560], [903, 535]].forEach(function(size) {
            ["fr", "en"].forEach(function(language) {
                rows.push({
                    "tag": size[0] + "x" + size[1] + ", " + language,
                    "width": size[0],
                    "height": size[1],
                    "language": language
                });
            });
        });
        return rows;
    }

    function test_frostTableBesideItsBar(data) {
        openFrostSide();
        h.resize(data.width, data.height);
        traducteur.selectLanguage(data.language);
        var failure = null;
        try {
            for (var n = field("structModelG").count; n < 8; ++n) input.click(field("addBelowG0"))
            h.drawn(h.win.contentItem);
            var area = field("frostStructureArea");
            var bar = field("frostStructureBar");
            verify(bar.visible, "the table is taller than its view: " + area.contentHeight + " in " + area.height);
            var barLeft = bar.mapToItem(area, 0, 0).x;
            var cells = ["frostHeader6"];
            for (var i = 0; i < field("structModelG").count; ++i) {
                cells.push("ldagG" + i);
            }
            for (var k = 0; k < cells.length; ++k) {
                var cell = field(cells[k]);
                var right = cell.mapToItem(area, cell.width, 0).x;
                verify(right <= barLeft + 0.5, cells[k] + " ends at " + right + ", the bar begins at " + barLeft);
            }
            // The bottom layer's thickness is the longest the table shows.
            var last = field("structModelG").count - 1;
            ["thicknessG" + last, "ldagG" + last].forEach(function(name) {
                var f = field(name);
                verify(f.contentWidth <= f.width - f.leftPadding - f.rightPadding + 0.5, name + " \"" + f.text + "\" is " + f.contentWidth + " wide in " + f.width);
            });
            verify(area.contentWidth <= area.width + 0.5, "the table is " + area.contentWidth + " wide in " + area.width);
            verify(!area.ScrollBar.horizontal.visible, "a sideways scroll bar");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // At the smallest window, a frost structure of ten layers: the side schema has no room for a readable band each,
    // so it scrolls, its bar in sight, and every layer down to the platform can be brought into view with the wheel,
    // its band whole and its name within it.
    function test_frostSchemaReachesEveryLayer() {
        openFrostSide();
        h.resize(905, 560);
        for (var n = field("structModelG").count; n < 10; ++n) input.click(field("addBelowG0"))
        var view = field("frostSchemaView");
        h.drawn(view);
        tryVerify(function() {
            return field("frostSchemaBar").visible;
        }, 10000, "the schema's bar in sight: " + view.contentHeight + " of bands in " + view.height);
        for (var i = field("structModelG").count - 1; i >= 0; --i) {
            var band = field("frostBand" + i);
            var label = field("frostBandLabel" + i);
            input.reveal(band);
            var top = band.mapToItem(view, 0, 0).y;
            verify(top >= -0.5 && top + band.height <= view.height + 0.5, "band " + i + " at " + top + ", " + band.height + " high, in a view " + view.height + " high");
            verify(label.contentHeight <= band.height + 0.5, label.text + ": " + label.contentHeight + " high in a band of " + band.height);
        }
    }

    // The hand-overs of a coupled project, driven from the pages: a structure file of the frost side read back gives
    // the road side the layers it had, with their values; frost "Nouvelle" over a change asks before replacing the
    // road structure ("Annuler" keeps it), then gives each layer its material's values and says on the road page what
    // nobody chose; an edit of one value on the frost page changes only that value, on both sides and across the next
    // hand-overs.
    function test_handOversKeepTheLayers() {
        openFrostSide();
        var frostShown = frostRows();
        compare(frostShown[0], "NFP98-086 2019 | bb | 2350 | 1,0 | 2,00 | 2,10");
        compare(frostShown[3], "NFP98-086 2019 | solA | 1300 | 32,0 | 1,10 | 1,80");
        showRoadSide();
        var roadShown = roadRows();
        compare(roadShown[1].split(" | ").slice(0, 4), ["eb-gb3", "9000", "0,350", "collé"]);
        compare(roadShown[3].split(" | ").slice(0, 3), ["pf2", "50", "0,350"]);
        verify(!field("handOverNotice").visible || field("handOverNotice").height === 0);
        showFrostSide();
        // "Sauvegarder", then "Charger" that file.
        verify(testHelper.removeFile(testHelper.workDir() + "/coupled.dag"));
        input.click(field("btnSaveG"));
        input.answer(findChild(field("frostStructurePageRoot"), "saveCopyQuestion"), Dialog.No);
        h.answerFileDialog(findChild(field("frostStructurePageRoot"), "frostStructureFileChooser"), h.fileUrl("coupled.dag"));
        verify(testHelper.readText(testHelper.workDir() + "/coupled.dag").indexOf("eb-gb3") > 0);
        // Just saved: nothing to lose, so no question before the file dialog.
        input.click(field("btnLoadG"));
        h.answerFileDialog(findChild(field("frostStructurePageRoot"), "frostStructureFileChooser"), h.fileUrl("coupled.dag"));
        compare(frostRows(), frostShown);
        showRoadSide();
        compare(roadRows(), roadShown);
        compare(field("handOverNotice").text, "");
        // A thickness typed, then "Nouvelle": asked first; "Annuler" changes nothing.
        showFrostSide();
        input.typeInto(field("thicknessG0"), "0.09");
        input.click(field("btnNewG"));
        var question = findChild(field("frostStructurePageRoot"), "saveBeforeNew");
        verify(question !== null, "frost \"Nouvelle\" over a change asks first");
        input.answer(question, Dialog.Cancel);
        tryVerify(function() {
            return findChild(field("frostStructurePageRoot"), "saveBeforeNew") === null;
        });
        compare(frostRows(), frostShown);
        compare(session().getStdRoadProject().getStruct(0).getLayer(0).getMateriau(), "eb-bbsg3");
        fuzzyCompare(frost().getStructure().getLayer(0).getEpaisseur(), 0.09, 1e-12);
        // "Non" to saving it: every layer named and valued by its own category.
        frostNew(true);
        var fresh = ["NFP98-086 2019 | bb | 2350 | 1,0 | 2,00 | 2,10", "NFP98-086 2019 | gb | 2350 | 1,0 | 1,90 | 1,90", "NFP98-086 2019 | gnt | 2200 | 4,0 | 1,80 | 2,00", "NFP98-086 2019 | solA | 1300 | 32,0 | 1,10 | 1,80"];
        compare(frostRows(), fresh);
        // A thickness typed changes that thickness only.
        input.typeInto(field("thicknessG1"), "0.14");
        fuzzyCompare(frost().getStructure().getLayer(1).getEpaisseur(), 0.14, 1e-12);
        compare(frostRows(), fresh);
        // The road page: each layer's material at 15 °C and 10 Hz, bonded, and what nobody chose said.
        showRoadSide();
        var rows = roadRows().map(function(r) {
            return r.split(" | ").slice(0, 4).join(" | ");
        });
        compare(rows, ["eb-bbsg1 | 5500 | 0,350 | collé", "eb-gb2 | 9000 | 0,350 | collé", "gnt cg1 | 600 | 0,350 | collé", "pf1 | 20 | 0,350 | "]);
        var notice = field("handOverNotice").text;
        verify(field("handOverNotice").height > 0);
        verify(notice.indexOf("Couche 4 (pf1) : à la place de pf2 ; le premier matériau de la catégorie solA") >= 0, notice);
        verify(notice.indexOf("aucun matériau routier") < 0, notice);
        verify(notice.indexOf("Couche 2 (eb-gb2) : à la place de eb-gb3 ; le premier matériau de la catégorie gb") >= 0, notice);
        verify(notice.indexOf("hors de l'assise, elle a changé") >= 0, notice);
        // Back and forth between the sides changes nothing on either.
        showFrostSide();
        compare(frostRows(), fresh);
        showRoadSide();
        compare(roadRows().map(function(r) {
            return r.split(" | ").slice(0, 4).join(" | ");
        }), rows);
        // Another category on the frost page: the road page names the material it gave the layer.
        showFrostSide();
        input.pickText(field("categoryG1"), "eme");
        compare(frostRows()[1], "NFP98-086 2019 | eme | 2390 | 1,0 | 2,35 | 2,40");
        compare(frostRows()[2], fresh[2]);
        showRoadSide();
        compare(field("material1").displayText, "eb-eme1");
        verify(field("handOverNotice").text.indexOf("Couche 2 (eb-eme1) : le premier matériau de la catégorie eme") >= 0, field("handOverNotice").text);
        verify(field("handOverNotice").text.indexOf("Couche 2 (eb-gb2)") < 0, field("handOverNotice").text);
        // The notice takes room from the table, whose last row then lies along the foot of its view: a click on the
        // row's material opens its list there as anywhere else; no scroll bar with nothing to scroll takes it.
        // Arranged: a window height at which that row ends within the last 12 pixels of the view.
        var platform = field("material3");
        var area = field("structureArea");
        var placed = false;
        for (var height = 600; height >= 440 && !placed; height -= 4) {
            h.resize(905, height);
            var foot = platform.mapToItem(area, 0, platform.height).y;
            placed = foot > area.height - 12 && foot <= area.height;
        }
        verify(placed, "no window height puts the platform's row at the foot of the table");
        input.click(platform, platform.width / 2, platform.height - 3);
        tryCompare(platform.popup, "opened", true);
        keyClick(Qt.Key_Escape);
        tryCompare(platform.popup, "opened", false);
    }

    // Structure files of the frost side read back in a coupled project give the road side the layers it had: the copy
    // in the older form, which carries no modulus, interface or base course and names a free layer by the first frost
    // category (the save says so), and a file holding a layer of a frost category with no road material. A road
    // material changed is of its frost category at once, before the frost side is shown again.
    function test_structureFilesKeepTheRoad() {
        openFrostSide();
        // The frost page is made again each time the frost side is shown.
        var page = function page() {
            return field("frostStructurePageRoot");
        };
        // The page keeps the questions it asked: the one answered goes, so that the next is found.
        var answerCopyQuestion = function answerCopyQuestion(button) {
            var question = findChild(page(), "saveCopyQuestion");
            input.answer(question, button);
            question.destroy();
            wait(0);
        };
        var structure = session().getStdRoadProject().getStruct(0);
        showRoadSide();
        input.pickText(field("material1"), "bbtm");
        compare(structure.getLayer(1).getBibNumMatType(), 0, "bbtm is of the category bb");
        compare(structure.getLayer(1).getLdang(), 2);
        // The top layer made free on the road page keeps its modulus and thermal values.
        input.pick(field("library0"), 0);
        var roadShown = roadRows();
        showFrostSide();
        compare(frostRows()[1], "NFP98-086 2019 | bb | 2350 | 1,0 | 2,00 | 2,10");
        var frostShown = frostRows();
        // "Sauvegarder", "Oui" to the copy in the older form: the current form, then the copy.
        verify(testHelper.removeFile(testHelper.workDir() + "/courant.dag"));
        verify(testHelper.removeFile(testHelper.workDir() + "/ancien.dag"));
        input.click(field("btnSaveG"));
        answerCopyQuestion(Dialog.Yes);
        h.answerFileDialog(findChild(page(), "frostStructureFileChooser"), h.fileUrl("courant.dag"));
        h.answerFileDialog(findChild(page(), "frostStructureFileChooser"), h.fileUrl("ancien.dag"));
        var report = findChild(page(), "loadReport");
        tryCompare(report, "opened", true);
        verify(report.text.indexOf("Couche 1 : couche sans bibliothèque, écrite « bb »") >= 0, report.text);
        // Read back here, it stays the free layer, as the "Charger" below shows.
        verify(report.text.indexOf("relue dans ce projet") >= 0 && report.text.indexOf("elle reste la couche libre") >= 0, report.text);
        input.answer(report, Dialog.Ok);
        verify(testHelper.readText(testHelper.workDir() + "/ancien.dag").indexOf("\tbb\r\n") > 0);
        // "Charger" the copy.
        input.click(field("btnLoadG"));
        h.answerFileDialog(findChild(page(), "frostStructureFileChooser"), h.fileUrl("ancien.dag"));
        verify(!report.opened, report.text);
        compare(frostRows(), frostShown);
        showRoadSide();
        compare(roadRows(), roadShown);
        compare(field("handOverNotice").text, "");
        // A category with no road material (sb) on the frost page, saved in the current form and read back.
        showFrostSide();
        input.pickText(field("categoryG2"), "sb");
        showRoadSide();
        roadShown = roadRows();
        compare(roadShown[2].split(" | ").slice(0, 3), ["", "9000", "0,350"]);
        showFrostSide();
        verify(testHelper.removeFile(testHelper.workDir() + "/courant.dag"));
        input.click(field("btnSaveG"));
        answerCopyQuestion(Dialog.No);
        h.answerFileDialog(findChild(page(), "frostStructureFileChooser"), h.fileUrl("courant.dag"));
        input.click(field("btnLoadG"));
        h.answerFileDialog(findChild(page(), "frostStructureFileChooser"), h.fileUrl("courant.dag"));
        showRoadSide();
        compare(roadRows(), roadShown);
        // The base course stays on its two layers, 0.13 m each.
        fuzzyCompare(session().getStdRoadProject().getStruct(0).getHAssise(), 0.26, 1e-09);
    }

    // A layer of a user library: the category chosen for it on the frost page (that of another material of the
    // library) stays across the switches between the sides.
    function test_userMaterialCategoryStays() {
        // Arranged: the library loaded before the road window lists its libraries.
        h.open(true);
        verify(session().getMaterialDB().loadMatFile2(Qt.resolvedUrl("../data/userlib.csv")) > 0);
        openFrostSide();
        showRoadSide();
        input.pickText(field("library1"), "Labo A");
        input.pickText(field("material1"), "ub-labo");
        showFrostSide();
        compare(frostRows()[1].split(" | ").slice(0, 2), ["Labo A", "ub-labo"]);
        input.pickText(field("categoryG1"), "ug-labo");
        compare(frostRows()[1].split(" | ").slice(0, 2), ["Labo A", "ug-labo"]);
        showRoadSide();
        compare(field("material1").displayText, "ug-labo");
        showFrostSide();
        compare(frostRows()[1].split(" | ").slice(0, 2), ["Labo A", "ug-labo"]);
    }

    // Frost "Nouvelle" as a user clicks it: it asks whether to save the structure shown first exactly when `asked` (the
    // structure changed since it was saved or read), answered "Non".
    function frostNew(asked) {
        input.click(field("btnNewG"));
        var question = findChild(field("frostStructurePageRoot"), "saveBeforeNew");
        compare(question !== null, asked, "frost \"Nouvelle\" asks");
        if (question)
            input.answer(question, Dialog.No);

    }

    // Saves the frost structure shown to a structure file of the work folder, from the frost structure page.
    function saveFrostStructure(name) {
        verify(testHelper.removeFile(testHelper.workDir() + "/" + name));
        input.click(field("structBtn"));
        input.click(field("btnSaveG"));
        input.answer(findChild(field("frostStructurePageRoot"), "saveCopyQuestion"), Dialog.No);
        h.answerFileDialog(findChild(field("frostStructurePageRoot"), "frostStructureFileChooser"), h.fileUrl(name));
    }

    // "Charger" on the frost structure page, answering "Non" to saving first when it asks.
    function loadFrostStructure(name) {
        input.click(field("structBtn"));
        input.click(field("btnLoadG"));
        var ask = findChild(field("frostStructurePageRoot"), "saveBeforeLoading");
        if (ask && ask.visible)
            input.answer(ask, Dialog.No);

        h.answerFileDialog(findChild(field("frostStructurePageRoot"), "frostStructureFileChooser"), h.fileUrl(name));
    }

    // A structure file read back after the road side changed layer 3 says, on the road page, that one layer and all it
    // got, once, numbered where the layer is; the base course stays on the layers that did not change; the structure
    // read has nothing to save. The Qpf page keeps layer 3 for the automatic e and says when e changes with the
    // structure.
    function test_handOverSaysWhatItChanged() {
        openFrostSide();
        var q = frost().getQpf();
        var road = session().getStdRoadProject();
        // Automatic e at the bottom of layer 3, with εT.
        input.click(field("qpfBtn"));
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 2);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        verify(frost().getEFound(), field("eMessage").text);
        var e = q.getE();
        // Layer 1 joins the base course (layers 1 to 3), and the structure is saved to a file.
        showRoadSide();
        input.click(field("assise0"));
        showFrostSide();
        saveFrostStructure("walk.dag");
        // Layer 3 becomes an eb-eme2 on the road side: the e of that structure differs, it is taken at once, and the
        // road page says so.
        showRoadSide();
        input.pickText(field("material2"), "eb-eme2");
        compare(road.getStruct(0).getLayer(2).getMateriau(), "eb-eme2");
        var eOfEme = q.getE();
        verify(eOfEme !== e && eOfEme > 0, e + " then " + eOfEme);
        compare(field("automaticENote").text, "e calculée de nouveau, la structure ayant changé : " + e.toFixed(3).replace(".", ",") + " m devient " + eOfEme.toFixed(3).replace(".", ",") + " m.");
        // The file read back: e takes the value of the structure read, as the frost page says; the road page says
        // what layer 3 got, once.
        showFrostSide();
        loadFrostStructure("walk.dag");
        var eNow = q.getE();
        verify(eNow > 0 && eNow !== eOfEme, eOfEme + " then " + eNow);
        compare(field("automaticENoteG").text, "e calculée de nouveau, la structure ayant changé : " + eOfEme.toFixed(3).replace(".", ",") + " m devient " + eNow.toFixed(3).replace(".", ",") + " m.");
        showRoadSide();
        compare(field("material2").displayText, "eb-gb3");
        var lines = field("handOverNotice").text.split("\n");
        compare(lines.length, 2, lines.join("\n"));
        verify(lines[1].indexOf("Couche 3 (eb-gb3) : à la place de eb-eme2 ; module 9\u00a0000 MPa et ν 0,35 de la bibliothèque à 15 °C et 10 Hz ; données des valeurs admissibles du matériau : ε6 ") === 0, lines[1]);
        verify(lines[1].indexOf(" ; hors de l'assise, elle a changé") > 0, lines[1]);
        // The base course stays on layers 1 and 2; its height is theirs.
        var s = road.getStruct(0);
        compare([0, 1, 2].map(function(i) {
            return s.getLayer(i).getAssise() !== 0;
        }), [true, true, false]);
        fuzzyCompare(field("structModelM").hs, s.getLayer(0).getEpaisseur() + s.getLayer(1).getEpaisseur(), 1e-12);
        verify(!field("structureCoupling").roadEdited, "read: nothing to save");
        // A layer added above: the line follows its layer; removed again, back where it was.
        input.click(field("addTop"));
        tryVerify(function() {
            return field("handOverNotice").text.split("\n")[1].indexOf("Couche 4 (eb-gb3) : à la place de eb-eme2") === 0;
        }, 5000, field("handOverNotice").text);
        input.click(field("remove0"));
        tryCompare(field("handOverNotice"), "text", lines.join("\n"));
        // Layer 3 is still above the platform: it stays chosen for e, which takes the value of the structure read.
        showFrostSide();
        input.click(field("qpfBtn"));
        compare(field("layerNote").text, "");
        verify(!field("layerNote").visible);
        compare(field("layerCombo").currentIndex, 2);
        compare(q.getIndiceCouchePourCalculerE(), 2);
        compare(q.getE(), eNow);
        compare(field("resultCalcEModel").get(field("resultCalcEModel").count - 1).e, eNow);
    }

    // A structure file of 4 layers read back after the road side added a fifth: the road page names the layer of the
    // file that took the free layer's place and the road layer left out, in a line that does not read as one about a
    // layer shown and says what the hand-over did, which the road page's "+" and "−" leave true; the notice goes with
    // the structure it was about.
    function test_shorterStructureFileNamesWhatItLeavesOut() {
        openFrostSide();
        saveFrostStructure("four.dag");
        showRoadSide();
        input.click(field("addBelow2"));
        compare(field("structModelM").count, 5);
        showFrostSide();
        loadFrostStructure("four.dag");
        showRoadSide();
        compare(field("structModelM").count, 4);
        var lines = field("handOverNotice").text.split("\n");
        compare(lines.length, 3, lines.join("\n"));
        verify(lines[1].indexOf("Couche 4 (pf2) : à la place de autre ; module 50 MPa") === 0, lines[1]);
        compare(lines[2], "Structure précédente : sa couche 5 (pf2) n'a pas été reprise, la structure reçue n'en ayant que 4");
        // A road "+": five layers, the layer's line numbered where it is, the line about the previous structure kept;
        // a "−" of that layer, and the notice is as it was.
        input.click(field("addTop"));
        tryCompare(field("structModelM"), "count", 5);
        compare(field("handOverNotice").text.split("\n").slice(1), ["Couche 5 (pf2) : " + lines[1].split(" : ").slice(1).join(" : "), lines[2]]);
        input.click(field("remove0"));
        tryCompare(field("handOverNotice"), "text", lines.join("\n"));
        // The "+" and "−" are changes to save: a new structure asks first. The notice is then the new structure's:
        // where the frost side put its platform top.
        input.click(field("btnNew"));
        input.answer(findChild(field("structurePageRoot"), "saveBeforeReplacing"), Dialog.No);
        tryCompare(field("handOverNotice"), "text", "Structure partagée avec le module gel :\nZpf placé sous la couche 3, au sommet de la plate-forme : Z = 0,340 m");
        verify(!field("structureCoupling").roadEdited);
    }

    // Frost "Nouvelle" on a road structure of five layers, then the road page's "+" and "−", in French and in English:
    // every line of the notice holds for the structure shown. The layer left out is named apart from the layers shown,
    // in a line that says what the hand-over did and stays through a "+"; the layer that becomes the platform has no bond
    // said; the free layer added in French is named in the language shown; nothing is said of the airfield
    // calibration (eb-gb3 and eb-gb2 are of two of its families).
    function test_noticeHoldsForTheStructureShown_data() {
        return [{
            "tag": "French",
            "language": "fr",
            "layer": "Couche",
            "previous": "Structure précédente : sa couche 5 (pf2) n'a pas été reprise, la structure reçue n'en ayant que 4",
            "inPlaceOfFree": "Couche 2 (eb-gb2) : à la place de autre ;",
            "inPlaceOfGb3": "Couche 3 (gnt cg1) : à la place de eb-gb3 ;",
            "bonded": "collée à la couche suivante",
            "family": "famille Kc"
        }, {
            "tag": "English",
            "language": "en",
            "layer": "Layer",
            "previous": "Previous structure: its layer 5 (pf2) was not taken, the structure received having only 4 layers",
            "inPlaceOfFree": "Layer 2 (eb-gb2): in place of other;",
            "inPlaceOfGb3": "Layer 3 (gnt cg1): in place of eb-gb3;",
            "bonded": "bonded to the layer below",
            "family": "Kc family"
        }];
    }

    function test_noticeHoldsForTheStructureShown(data) {
        openFrostSide();
        showRoadSide();
        // A free layer under the surface, added while the page is in French.
        input.click(field("addBelow0"));
        compare(field("material1").displayText, "autre");
        traducteur.selectLanguage(data.language);
        showFrostSide();
        frostNew(true);
        showRoadSide();
        compare(field("structModelM").count, 4);
        var lines = field("handOverNotice").text.split("\n").slice(1);
        var notice = lines.join("\n");
        compare(lines[lines.length - 1], data.previous);
        verify(notice.indexOf(data.inPlaceOfFree) >= 0, notice);
        verify(notice.indexOf(data.family) < 0, notice);
        verify(data.language === "fr" || notice.indexOf("autre") < 0, notice);
        var aboveThePlatform = lines.filter(function(line) {
            return line.indexOf(data.inPlaceOfGb3) === 0;
        });
        compare(aboveThePlatform.length, 1, notice);
        verify(aboveThePlatform[0].indexOf(data.bonded) > 0, aboveThePlatform[0]);
        // "+" above the table: five layers, one line a layer, and the line about the structure replaced still there.
        input.click(field("addTop"));
        tryCompare(field("structModelM"), "count", 5);
        lines = field("handOverNotice").text.split("\n").slice(1);
        compare(lines.filter(function(line) {
            return line === data.previous;
        }).length, 1, lines.join("\n"));
        compare(lines.filter(function(line) {
            return line.indexOf(data.layer + " 5 ") === 0;
        }).length, 1, lines.join("\n"));
        input.click(field("remove0"));
        tryCompare(field("structModelM"), "count", 4);
        // "−" of the platform: the gnt cg1 layer is the platform now, and its line says no bond.
        input.click(field("remove3"));
        tryCompare(field("structModelM"), "count", 3);
        lines = field("handOverNotice").text.split("\n").slice(1);
        var platform = lines.filter(function(line) {
            return line.indexOf(data.inPlaceOfGb3) === 0;
        });
        compare(platform.length, 1, lines.join("\n"));
        verify(platform[0].indexOf(data.bonded) < 0, platform[0]);
        traducteur.selectLanguage("fr");
    }

    // A structure file whose platform top (Zpf) names the platform, in either form, loaded with "Charger": refused,
    // saying the line and the value and what it must be, and the structure shown stays.
    function test_structureFilePlatformTopRefused_data() {
        return [{
            "tag": "current form",
            "form": 2,
            "language": "fr",
            "said": "Erreur n°22.1. La plate-forme est la couche 4 : le sommet de la plate-forme Zpf, indice à partir de 0 de la dernière couche au-dessus de lui, doit désigner l'une des couches au-dessus d'elle (ligne 12 : « 3 » ; valeurs admises : de 0 à 2, en nombre entier)"
        }, {
            "tag": "older form",
            "form": 1,
            "language": "fr",
            "said": "Erreur n°12.1. La plate-forme est la couche 4 : le sommet de la plate-forme Zpf, indice à partir de 0 de la dernière couche au-dessus de lui, doit désigner l'une des couches au-dessus d'elle (ligne 3 : « 3 » ; valeurs admises : de 0 à 2, en nombre entier)"
        }, {
            "tag": "current form, English",
            "form": 2,
            "language": "en",
            "said": "Error no. 22.1. The platform is layer 4: the platform top Zpf, the index from 0 of the last layer above it, must name one of the layers above the platform (line 12: “3”; values admitted: from 0 to 2, as a whole number)"
        }, {
            "tag": "older form, English",
            "form": 1,
            "language": "en",
            "said": "Error no. 12.1. The platform is layer 4: the platform top Zpf, the index from 0 of the last layer above it, must name one of the layers above the platform (line 3: “3”; values admitted: from 0 to 2, as a whole number)"
        }];
    }

    function test_structureFilePlatformTopRefused(data) {
        openFrostSide();
        var name = "zpf-" + data.form + ".dag";
        var path = testHelper.workDir() + "/" + name;
        verify(testHelper.removeFile(path));
        verify(frost().saveStructureInFile(0, "Zpf", testHelper.workFile(name), 0, 0, data.form));
        var lines = testHelper.readText(path).split("\r\n");
        // The platform top put under the platform, 3 in place of 2.
        var at = data.form === 2 ? 11 : 2;
        var before = lines[at];
        lines[at] = data.form === 2 ? lines[at].replace(":\t2\t", ":\t3\t") : lines[at].replace("4  2  0", "4  3  0");
        verify(lines[at] !== before, before);
        verify(testHelper.writeText(path, lines.join("\r\n")));
        traducteur.selectLanguage(data.language);
        var shown = frostRows();
        input.click(field("btnLoadG"));
        var page = field("frostStructurePageRoot");
        var chooser = findChild(page, "frostStructureFileChooser");
        verify(chooser !== null, "the load asks for its file");
        chooser.chosen(h.fileUrl(name));
        chooser.destroy();
        var report = findChild(page, "loadReport");
        tryCompare(report, "opened", true);
        verify(report.text.indexOf(data.said) > 0, report.text);
        // The report's head, whole and in the language shown.
        verify(report.text.indexOf(data.language === "fr" ? "Des problèmes ont été rencontrés lors de la lecture du fichier" : "Problems were found while reading the file") > 0, report.text);
        compare(report.text.indexOf(data.language === "fr" ? "n'est pas reconnu" : "not recognised"), -1, report.text);
        input.answer(report, Dialog.Ok);
        compare(frostRows(), shown);
        compare(field("structModelG").indexZpf, 2);
        traducteur.selectLanguage("fr");
    }

    // A structure file of the older form written by hand with the road layers' names, loaded with "Charger" on a
    // coupled project: each layer is the road layer at its place, kept, and nothing is said of a material not found.
    function test_olderFormWithRoadNamesSaysNothing() {
        openFrostSide();
        showRoadSide();
        var roadShown = roadRows();
        showFrostSide();
        var path = testHelper.workDir() + "/route.dag";
        verify(testHelper.writeText(path, ["16/12/2026 à 10:00:00", "écrite à la main", "4  2  0", "0.08\t2350\t1\t2\t2.1\teb-bbsg3", "0.13\t2350\t1\t1.9\t1.9\teb-gb3", "0.13\t2350\t1\t1.9\t1.9\teb-gb3", "1\t1300\t32\t1.1\t1.8\tpf2", ""].join("\r\n")));
        input.click(field("btnLoadG"));
        var page = field("frostStructurePageRoot");
        var chooser = findChild(page, "frostStructureFileChooser");
        verify(chooser !== null, "the load asks for its file");
        chooser.chosen(h.fileUrl("route.dag"));
        chooser.destroy();
        // A report opens at once, before its opening transition ends.
        var report = findChild(page, "loadReport");
        verify(!report.visible, report.text);
        showRoadSide();
        compare(roadRows(), roadShown);
        compare(field("handOverNotice").text, "");
    }

    // A layer added on the frost page of a coupled project reaches the road page named, drawn with its name, and said.
    // Added under the base course, whose marks are another matter.
    function test_frostAddedLayerOnTheRoadPage() {
        openFrostSide();
        input.click(field("structBtn"));
        input.click(field("addBelowG2"));
        compare(field("structModelG").count, 5);
        showRoadSide();
        compare(field("material3").displayText, "autre");
        compare(field("modulus3").text, "500");
        var notice = field("handOverNotice").text;
        verify(notice.indexOf("Couche 4 (autre) : couche sans bibliothèque, module 500 MPa et ν 0,35 à vérifier") >= 0, notice);
        var schema = h.findInPage("schema");
        compare(findChild(schema, "bandLabel3").text, "autre : 10,0cm");
    }

    // A free layer's line ("à vérifier") is held by the layer: the frost page's "−" of a layer above it, or of one of
    // the base course, leaves it, numbered where the layer now is.
    function test_freeLayerLineStaysThroughAMinusAbove() {
        openFrostSide();
        input.click(field("structBtn"));
        input.click(field("addBelowG2"));
        input.pick(field("libraryG1"), 0);
        input.click(field("removeG0"));
        compare(field("structModelG").count, 4);
        showRoadSide();
        var notice = field("handOverNotice").text;
        verify(notice.indexOf("Couche 3 (autre) : couche sans bibliothèque, module 500 MPa et ν 0,35 à vérifier") >= 0, notice);
        verify(notice.indexOf("Couche 1 (eb-gb3) : couche sans bibliothèque, module 9\u00a0000 MPa et ν 0,35 à vérifier") >= 0, notice);
        showFrostSide();
        input.click(field("removeG1"));
        showRoadSide();
        notice = field("handOverNotice").text;
        verify(notice.indexOf("Couche 2 (autre) : couche sans bibliothèque, module 500 MPa et ν 0,35 à vérifier") >= 0, notice);
        verify(notice.indexOf("Couche 1 (eb-gb3) : couche sans bibliothèque") >= 0, notice);
    }

    // A coupled project just saved: the road structure holds no edit. Each change made on the frost structure page is
    // the road structure's change too: the road page's "Nouvelle" then asks whether to save it first, and "Annuler"
    // keeps the structure as changed.
    function test_frostChangesAskBeforeTheRoadReplacesThem() {
        openFrostSide();
        var path = testHelper.workDir() + "/gel-changes.zmsp";
        verify(testHelper.removeFile(path));
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile("gel-changes.zmsp"));
        verify(!h.page().isMessageBox, field("messageText").text);
        var changes = [{
            "what": "a thickness typed",
            "make": function() {
                input.typeInto(field("thicknessG1"), "0.15");
            }
        }, {
            "what": "a category picked",
            "make": function() {
                input.pickText(field("categoryG1"), "eme");
            }
        }, {
            "what": "the library autre picked",
            "make": function() {
                input.pick(field("libraryG0"), 0);
            }
        }, {
            "what": "ρ typed on the free layer",
            "make": function() {
                input.typeInto(field("roG0"), "2100");
            }
        }, {
            "what": "a layer added",
            "make": function() {
                input.click(field("addBelowG1"));
            }
        }, {
            "what": "a layer removed",
            "make": function() {
                input.click(field("removeG2"));
            }
        }, {
            "what": "the platform top moved",
            "make": function() {
                input.click(field("zpfButton1"));
            }
        }, {
            "what": "a title typed",
            "make": function() {
                input.typeInto(field("frostTitleField"), "Variante gel");
            }
        }];
        for (var i = 0; i < changes.length; ++i) {
            var what = changes[i].what;
            h.drawerEntry("save");
            verify(!h.page().isMessageBox, what + ": " + field("messageText").text);
            verify(!field("structureCoupling").roadEdited, what + ": the structure saved with the project");
            input.click(field("structBtn"));
            changes[i].make();
            var shown = frostRows();
            showRoadSide();
            input.click(field("stepButton0"));
            input.click(field("btnNew"));
            var question = findChild(field("structurePageRoot"), "saveBeforeReplacing");
            verify(question !== null, what + ": the road page's \"Nouvelle\" replaces the change without asking");
            input.answer(question, Dialog.Cancel);
            tryVerify(function() {
                return findChild(field("structurePageRoot"), "saveBeforeReplacing") === null;
            }, 10000, what + ": the question closes");
            showFrostSide();
            compare(frostRows(), shown, what + ": the change kept");
        }
    }

    // A layer's admissible value ticked and calculated on the road side, then its frost category changed on the frost
    // page: the layer keeps its box, risk, CAM, NE and Ks, and the road page shows at once the value of its new
    // material, the method's value from the inputs the form now shows.
    function test_frostCategoryKeepsTheAdmissibleValue() {
        openFrostSide();
        showRoadSide();
        input.click(field("stepButton3"));
        tryVerify(function() {
            return field("valAdmPage").visible;
        });
        var record = function record() {
            return session().getStdRoadProject().getStruct(0).getLayer(1).getAVStdRoad();
        };
        input.click(field("avCheck1"));
        input.typeInto(field("av_cam"), "0,8");
        input.typeInto(field("avSpin_risk"), "5.0");
        input.typeInto(field("av_ne"), "1500000");
        input.pick(field("avKs"), 3);
        input.click(field("avCalculate"));
        var before = record().getEpsiT();
        verify(before > 0, "εt " + before);
        showFrostSide();
        input.click(field("structBtn"));
        input.pickText(field("categoryG1"), "eme");
        showRoadSide();
        tryVerify(function() {
            return field("valAdmPage").visible;
        });
        verify(field("avCheck1").checked, "the box stays ticked");
        verify(record().getBoxChecked());
        var value = record().getEpsiT();
        verify(value > 0 && value !== before, "εt " + before + " then " + value);
        compare(field("avValue1").text, value.toFixed(3).replace(".", ","));
        // The row's form: the traffic settings kept, the new material's fatigue data.
        input.click(field("avLabel1"));
        compare(field("avForm").selectedRow, 1);
        compare(field("av_cam").text, "0,8");
        compare(field("av_ne").text, "1500000");
        fuzzyCompare(record().getDblR(), 0.05, 1e-12);
        compare(field("avForm").ksIndex, 3);
        // X6·(NE/10⁶)^b·kr·kc·ks·√(E(10 °C, 10 Hz)/E(θeq, f)), b = -1/(-1/b), kr = 10^(-u·b·δ), δ = √(Sn² + (2·Sh/b)²),
        // u = -1.6442 for 5 % in the method's table.
        var n = function n(key) {
            return TypedTexts.shownNumber(field("av_" + key).text);
        };
        var b = -1 / n("munb");
        var delta = Math.sqrt(n("sn") * n("sn") + Math.pow(2 * n("sh") / b, 2));
        var kr = Math.pow(10, 1.6442 * b * delta);
        var expected = n("epsi6") * Math.pow(1.5, b) * kr * field("avForm").kc / 10 * Math.sqrt(n("edd") / n("etf"));
        verify(Math.abs(value - expected) <= 0.0001 * expected, "εt " + value + ", expected " + expected);
        compare(session().getStdRoadProject().getStruct(0).getLayer(1).getMateriau(), "eb-eme1");
    }

    // A frost category whose road material is of another class (cement-bound for a bituminous layer): the layer's
    // admissible value starts again from a new layer's settings, which the frost page says where the category was
    // chosen, and the road page with what else the layer got; the next change takes the frost page's line away.
    function test_frostCategoryOfAnotherClassSaid() {
        openFrostSide();
        var layer = session().getStdRoadProject().getStruct(0).getLayer(1);
        var av = layer.getAVStdRoad();
        av.setBoxChecked(true);
        av.setDblCAM(0.8);
        av.setDblR(0.05);
        av.setDblNE(1.5e+06);
        av.setDblKs(1);
        input.click(field("structBtn"));
        input.pickText(field("categoryG1"), "gc");
        compare(layer.getMatType(), "trait");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblR(), av.getDblNE(), av.getDblKs()], [false, 0, 0, 0, 0]);
        var said = field("frostStructureMessage").text;
        verify(said.indexOf("Couche 2 : " + layer.getMateriau() + " n'est pas de la classe de matériau de eb-gb3 : ") === 0, said);
        verify(said.indexOf("CAM 0,8, risque 5 %, NE 1\u00a0500\u00a0000 et Ks 1 non repris, case décochée") > 0, said);
        input.pickText(field("categoryG0"), "gb");
        compare(field("frostStructureMessage").text, "");
        showRoadSide();
        var notice = field("handOverNotice").text;
        verify(notice.indexOf("n'est pas de la classe de matériau de eb-gb3") > 0, notice);
    }

    // A frost category chosen in two picks, its library and then the category, is judged from the layer before the
    // library was picked: the platform pf2 moved to the category gnt of another library keeps its ticked box and
    // traffic settings, and the frost page says nothing once the category is picked; moved to the category scv, of a
    // treated material, the settings go and the last pick's line names them all.
    function test_frostCategoryChosenInTwoPicks() {
        openFrostSide();
        var layer = session().getStdRoadProject().getStruct(0).getLayer(3);
        var av = layer.getAVStdRoad();
        av.setBoxChecked(true);
        av.setDblCAM(1);
        av.setDblNE(123456);
        input.click(field("structBtn"));
        input.pickText(field("libraryG3"), "NFP98-086 2011");
        verify(field("frostStructureMessage").text.indexOf("CAM 1 et NE 123\u00a0456 non repris, case décochée") > 0, field("frostStructureMessage").text);
        input.pickText(field("categoryG3"), "gnt");
        compare(layer.getMatType(), "gntSo");
        compare(field("frostStructureMessage").text, "");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblNE()], [true, 1, 123456]);
        var was = layer.getMateriau();
        input.pickText(field("libraryG3"), "NFP98-086 2019");
        input.pickText(field("categoryG3"), "scv");
        compare(layer.getMatType(), "trait");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblNE()], [false, 0, 0]);
        compare(field("frostStructureMessage").text, "Couche 4 : " + layer.getMateriau() + " n'est pas de la classe de matériau de " + was + " : sa valeur admissible repart des réglages d'une nouvelle couche (CAM 1 et NE 123\u00a0456 non repris, case décochée), à saisir de nouveau sur la page des valeurs admissibles.");
    }

    // The platform's admissible value ticked and calculated on the road side, then its frost library and category
    // changed on the frost page: as a layer above it, the platform keeps its box and traffic settings while its
    // material stays unbound, and the road page shows at once the value "Calcul" gives for what it now holds. Another
    // library gives it its first category's material, bituminous: of another class, its value starts again from a new
    // layer's settings, which the frost page says.
    function test_frostChangeOnThePlatformKeepsItsValue() {
        openFrostSide();
        showRoadSide();
        input.click(field("stepButton3"));
        tryVerify(function() {
            return field("valAdmPage").visible;
        });
        var record = function record() {
            return session().getStdRoadProject().getStruct(0).getLayer(3).getAVStdRoad();
        };
        input.click(field("avCheck3"));
        input.typeInto(field("av_cam"), "0,8");
        input.typeInto(field("av_ne"), "1500000");
        input.click(field("avCalculate"));
        var before = record().getEpsiZ();
        verify(before > 0, "εz " + before);
        var steps = [["category gnt", function() {
            input.pickText(field("categoryG3"), "gnt");
        }], ["category solA", function() {
            input.pickText(field("categoryG3"), "solA");
        }], ["another library", function() {
            input.pick(field("libraryG3"), 1);
        }]];
        for (var i = 0; i < steps.length; ++i) {
            showFrostSide();
            input.click(field("structBtn"));
            steps[i][1]();
            var said = field("frostStructureMessage").text;
            showRoadSide();
            tryVerify(function() {
                return field("valAdmPage").visible;
            });
            if (i === 2) {
                compare(session().getStdRoadProject().getStruct(0).getLayer(3).getMatType(), "bitum");
                verify(!record().getBoxChecked(), steps[i][0] + ": a new layer's box");
                // Unticked, the layer has no value to show until "Calcul" is asked for it again.
                compare(field("avValue3").text, "", steps[i][0] + ": no value shown for the unticked box");
                compare([record().getDblCAM(), record().getDblNE()], [0, 0]);
                verify(said.indexOf("Couche 4 : ") === 0 && said.indexOf("CAM 0,8") > 0 && said.indexOf("case décochée") > 0, said);
                continue;
            }
            compare(said, "", steps[i][0] + ": nothing to say on the frost page");
            verify(record().getBoxChecked(), steps[i][0] + ": the box stays ticked");
            var shown = field("avValue3").text;
            input.click(field("avLabel3"));
            input.click(field("avCalculate"));
            compare(shown, field("avValue3").text, steps[i][0] + ": the value shown is the one \"Calcul\" gives");
            verify(shown !== "", steps[i][0] + ": a value");
        }
    }

    // A road structure replacing the shown one on a coupled project, by "Nouvelle" or by "Charger" of a structure
    // file: the frost side takes it at once, each library layer of its material's frost category, the platform top on
    // the top of the platform (a road structure carries none; before "Nouvelle" it was put under layer 1), which the
    // road page says with what of the frost side's values went; the project saved then holds it as its frost part,
    // and the frost page shows it.
    function test_roadReplacementIsTheFrostSidesAtOnce_data() {
        return [{
            "tag": "Nouvelle",
            "replace": function() {
                input.click(field("zpfButton0"));
                compare(field("zpfDepth").text, "Zpf : Z = 0,080 m");
                showRoadSide();
                input.click(field("stepButton0"));
                input.typeInto(field("thickness0"), "0.09");
                input.click(field("btnNew"));
                input.answer(findChild(field("structurePageRoot"), "saveBeforeReplacing"), Dialog.No);
                fuzzyCompare(session().getStdRoadProject().getStruct(0).getLayer(0).getEpaisseur(), 0.08, 1e-12);
            },
            "file": "gel-nouvelle.zmsp",
            "firstLibraryLayer": 0,
            "layers": 4,
            "depth": "0.340",
            "notice": ["Zpf placé sous la couche 3, au sommet de la plate-forme : Z = 0,340 m", "Structure précédente, valeurs de gel non reprises (une structure routière n'en porte pas) : Zpf sous sa couche 1 (Z = 0,090 m)"],
            "frostRows": ["NFP98-086 2019 | bb", "NFP98-086 2019 | gb", "NFP98-086 2019 | gb", "NFP98-086 2019 | solA"]
        }, {
            "tag": "Charger",
            "replace": function() {
                showRoadSide();
                input.click(field("stepButton0"));
                var page = field("structurePageRoot");
                input.click(field("addTop"));
                compare(field("structModelM").count, 5);
                verify(testHelper.removeFile(testHelper.workDir() + "/cinq.sru"));
                input.click(field("btnSave"));
                input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
                h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl("cinq.sru"));
                input.click(field("remove0"));
                compare(field("structModelM").count, 4);
                input.click(field("btnLoad"));
                input.answer(findChild(page, "saveBeforeReplacing"), Dialog.No);
                h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl("cinq.sru"));
                tryVerify(function() {
                    return !field("busy").running && field("structModelM").count === 5;
                }, 20000, "the structure file read");
            },
            "file": "gel-charger.zmsp",
            "firstLibraryLayer": 1,
            "layers": 5,
            "depth": "0.440",
            "notice": ["Zpf placé sous la couche 4, au sommet de la plate-forme : Z = 0,440 m"],
            "frostRows": ["autre | ", "NFP98-086 2019 | bb", "NFP98-086 2019 | gb", "NFP98-086 2019 | gb", "NFP98-086 2019 | solA"]
        }];
    }

    function test_roadReplacementIsTheFrostSidesAtOnce(data) {
        openFrostSide();
        data.replace();
        var road = session().getStdRoadProject().getStruct(0);
        verify(frost().getStructure() === road, "the frost side works on the structure " + data.tag + " gave");
        compare(road.getLayerNb(), data.layers);
        compare([0, 1, 2, 3].map(function(i) {
            return road.getLayer(data.firstLibraryLayer + i).getBibNumMatType();
        }), [0, 1, 1, 13]);
        compare(road.getIndexLayerZpf(), data.layers - 2);
        compare(road.getDepthZpf().toFixed(3), data.depth);
        compare(field("handOverNotice").text.split("\n").slice(1), data.notice);
        var path = testHelper.workDir() + "/" + data.file;
        verify(testHelper.removeFile(path));
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile(data.file));
        verify(!h.page().isMessageBox, field("messageText").text);
        var items = testHelper.fileItems(path);
        var count = items.indexOf("NbCoucheStructure\n");
        verify(count > 0, "no frost structure in the file");
        compare(items[count + 1], String(data.layers));
        verify(items.slice(count).indexOf("eb-gb3") > 0, "the frost part's layers are the road's");
        showFrostSide();
        input.click(field("structBtn"));
        compare(frostRows().map(function(r) {
            return r.split(" | ").slice(0, 2).join(" | ");
        }), data.frostRows);
        compare(field("zpfDepth").text, "Zpf : Z = " + data.depth.replace(".", ",") + " m");
    }

    // An automatic e on a structure whose platform has no modulus: the page says which layer and what to do, and names
    // the modulus to be typed rather than show the 0 that marks it.
    function test_automaticEWithoutAModulus() {
        openFrostSide();
        input.click(field("qpfBtn"));
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.pick(field("layerCombo"), 1);
        input.pick(field("critCombo"), 1);
        input.click(field("calculateEButton"));
        verify(frost().getEFound(), field("eMessage").text);
        // Arranged: the platform left without a modulus, as a structure whose platform has no road material gives it;
        // the next action on the structure (a look at the road side) takes it into e.
        session().getStdRoadProject().getStruct(0).getLayer(3).setModule(0);
        showRoadSide();
        showFrostSide();
        input.click(field("structBtn"));
        input.click(field("qpfBtn"));
        var message = field("eMessage");
        verify(message.visible);
        compare(message.text.split("\n").slice(-1)[0], "Couche 4 (pf2) : module à saisir, ν 0,350 : le calcul élastique ne la prend pas, e n'est pas calculée. Donnez-lui un matériau routier ou un module et un ν sur la page Structure du calcul mécanique.");
        compare(frost().getQpf().getE(), -1);
        compare(field("resultQm").text.indexOf("Qm =   ["), 0);
    }

    function test_frostNotePanel() {
        var drWin = openFrostSide();
        runVerification();
        var entry = h.drawerEntry("frostReport");
        compare(entry.text, "Rapport gel");
        verify(drWin.frostNoteShown);
        compare(field("frostNoteProjectName").text, session().getStdRoadProject().getProjectName());
        verify(field("frostNoteProjectName").text.indexOf("Projet_") === 0);
        for (var i = 0; i < 4; ++i) {
            verify(field("frostNoteOption" + i).checked);
            verify(!field("frostNoteGraph" + i).checked);
        }
        compare(field("frostNoteGraph0").text, "Ia et Is = f(Qpf)");
        verify(field("frostNoteValidate").visible);
        input.click(field("frostNoteCancel"));
        verify(!drWin.frostNoteShown);
    }

    // "Valider" writes the frost note of the project beside its file and hands it to the viewer.
    function test_frostNoteGenerated() {
        var drWin = openFrostSide();
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-note.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-note.zmsp"));
        compare(session().saveSTDRIF(), 0);
        runVerification();
        h.drawerEntry("frostReport");
        verify(drWin.frostNoteShown);
        input.typeInto(field("frostNoteAuthor"), "A. Ingenieur");
        var opened = testHelper.openedDocuments().length;
        input.click(field("frostNoteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        verify(/Note_de_calcul_Gel_.*\.pdf$/.test(pdf), pdf);
        compare(pdf.indexOf(testHelper.workDir()), 0);
        compare(testHelper.readText(pdf).indexOf("%PDF"), 0);
        // Its structure table names the libraries and categories as the frost structure page does.
        var text = testHelper.pdfText(pdf).replace(/\s+/g, " ");
        if (text !== "")
            verify(text.indexOf("NFP98-086 2019 bb 0,08") >= 0 && text.indexOf("NFP98-086 2019 solA 40") >= 0, text);

        compare(frost().getFrostProjectAuthor(), "A. Ingenieur");
        verify(!drWin.frostNoteShown);
        verify(!drWin.isMessageBox);
        // A project whose folder cannot be made (its name is a file's): the note cannot be written, and the window
        // says so.
        verify(testHelper.writeText(testHelper.workDir() + "/taken", "x"));
        session().setMdrProjectUrl(testHelper.workFile("taken/frost-note.zmsp"));
        h.drawerEntry("frostReport");
        opened = testHelper.openedDocuments().length;
        input.click(field("frostNoteValidate"));
        verify(!drWin.frostNoteShown);
        compare(drWin.messageCase, 22);
        verify(drWin.isMessageBox);
        compare(testHelper.openedDocuments().length, opened);
    }

    // A project with the special hypotheses (A 0.65, B 12), Ki 0.8, saved and opened again from the recent list: the
    // weather page keeps its Kcr of 0.7 and says, in both languages, that Ia is computed with A 0.65 and B 12; each Ia
    // of the verification is (Is / 0.65 + 12) / 0.8; the note's weather section names those coefficients and no Kcr.
    // The initial profile θo = f(z) of the side panel runs its depths down the depth axis, from the surface at the
    // top, and its temperatures along the temperature axis.
    function test_specialHypothesesSayTheirCoefficients() {
        openFrostSide();
        input.click(field("irBtn"));
        input.pick(field("agglomeration"), 2);
        compare(frost().getKi(), 0.8);
        // Arranged: the special hypotheses, which only a project file brings.
        frost().setIsSpecialModel(true);
        frost().initSpecialModelWithStandardCil();
        frost().getSpecialModel().setA(0.65);
        frost().getSpecialModel().setB(12);
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-special.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-special.zmsp"));
        compare(session().saveSTDRIF(), 0);
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        verify(frost().getIsSpecialModel());
        input.click(field("irBtn"));
        compare(field("kcrField").text, "0,7");
        var note = field("indexCoefficientsNote");
        verify(note.visible);
        compare(note.text, "Hypothèses spéciales : Ia = (Is / A + B) / Ki est calculé avec leurs A = 0,65 et B = 12, et non avec Kcr.");
        traducteur.selectLanguage("en");
        compare(note.text, "Special assumptions: Ia = (Is / A + B) / Ki is computed with their A = 0.65 and B = 12, not with Kcr.");
        traducteur.selectLanguage("fr");
        // The initial profile: 1 °C at the surface, 14 °C 10 m and 40 m under the platform top (0.340 m).
        var curve = field("initialCurve");
        verify(curve.visible);
        h.drawn(curve);
        tryVerify(function() {
            return curve.points.length === 3;
        }, 10000, "the profile drawn");
        compare(curve.verticalValues[0], -1);
        compare(curve.verticalValues[curve.verticalValues.length - 1], 42);
        compare(curve.horizontalValues[0], 0);
        compare(curve.horizontalValues[curve.horizontalValues.length - 1], 15);
        var p = curve.points;
        verify(p[0].y < p[1].y && p[1].y < p[2].y, JSON.stringify(p));
        verify(p[0].x < p[1].x, JSON.stringify(p));
        fuzzyCompare(p[1].x, p[2].x, 1e-09);
        runVerification();
        var result = frost().getFrostResult();
        var is = result.getIsurfTab();
        var ia = result.getIatmTab();
        verify(is.length > 10);
        compare(ia.length, is.length);
        for (var i = 0; i < is.length; ++i) {
            var expected = (is[i] / 0.65 + 12) / 0.8;
            // The same formula in double precision, its operations in another order.
            fuzzyCompare(ia[i], expected, 1e-09 * (1 + Math.abs(expected)), "Ia at step " + i);
        }
        h.drawerEntry("frostReport");
        var opened = testHelper.openedDocuments().length;
        input.click(field("frostNoteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var text = testHelper.pdfText(testHelper.openedDocuments()[opened]);
        if (text === "")
            skip("pdftotext (poppler-utils) is not installed");

        var flat = text.replace(/\s+/g, " ");
        verify(flat.indexOf("Hypothèses spéciales : Ia = (Is / A + B) / Ki avec A = 0,65 et B = 12") >= 0, flat);
        verify(flat.indexOf("Kcr") < 0, flat);
    }

    // A road project file whose frost part holds a value that no cell takes and that the model's own check refuses
    // (a Kcr of 1e308 or 4.9e-324, the special hypotheses' A 0.2 and B 60 marked not validated, an initial profile of
    // one point), chosen with "Charger": the file is refused, the message names it, the key, the item, the value and
    // the bounds, and the project open keeps its values.
    function test_frostValuesOutOfBoundsRefusedOnOpening_data() {
        return [{
            "tag": "Kcr 1e308",
            "special": false,
            "edits": [["KcrMirtDolve\n", "1e308"]],
            "said": "la valeur « 1e308 » est hors de l'intervalle [0,3 ; 3] que Kcr prend sur la page des conditions météo"
        }, {
            "tag": "Kcr 4.9e-324",
            "special": false,
            "edits": [["KcrMirtDolve\n", "4.9e-324"]],
            "said": "la valeur « 4.9e-324 » est hors de l'intervalle [0,3 ; 3]"
        }, {
            "tag": "special A 0.2 and B 60, not validated",
            "special": true,
            "edits": [["ATemp\n", "0.2"], ["BTemp\n", "60"], ["IsValideTemp\n", "0"]],
            "said": "la valeur « 0.2 » est hors de l'intervalle [0,3 ; 3] que le contrôle des hypothèses spéciales admet pour A"
        }, {
            "tag": "special initial profile of one point",
            "special": true,
            "edits": [["PointsInitNbTemp\n", "1"]],
            "said": "annonce 1 point : le profil des températures initiales To = f(z) en demande deux au moins"
        }];
    }

    function test_frostValuesOutOfBoundsRefusedOnOpening(data) {
        var win = openFrostSide();
        if (data.special) {
            // Arranged: the special hypotheses, which only a project file brings.
            frost().setIsSpecialModel(true);
            frost().initSpecialModelWithStandardCil();
            frost().getSpecialModel().setIsValide(true);
        }
        var path = testHelper.workDir() + "/bornes.zmsp";
        verify(testHelper.removeFile(path));
        session().setMdrProjectUrl(testHelper.workFile("bornes.zmsp"));
        compare(session().saveSTDRIF(), 0);
        // Arranged: the file as edited outside the program.
        for (var i = 0; i < data.edits.length; ++i) verify(testHelper.setItemValue(path, data.edits[i][0], data.edits[i][1]), data.edits[i][0])
        input.click(field("irBtn"));
        input.typeInto(field("kcrField"), "0,8");
        var structure = frost().getStructure();
        var layers = structure.getLayerNb();
        win.openChosenProject(testHelper.workFile("bornes.zmsp"));
        tryVerify(function() {
            return !field("busy").running && win.isMessageBox;
        }, 20000, "the refusal said");
        var text = field("messageText").text;
        verify(text.indexOf("Le fichier projet n'a pas pu être lu.") > 0, text);
        verify(text.indexOf(path) > 0, text);
        verify(text.indexOf(data.edits[0][0].trim()) > 0, text);
        verify(text.indexOf(data.said) > 0, text);
        compare(frost().getMirtDolveModel().getA(), 0.8);
        compare(frost().getStructure(), structure);
        compare(structure.getLayerNb(), layers);
        compare(frost().getIsSpecialModel(), data.special);
        if (data.special) {
            compare(frost().getSpecialModel().getA(), 0.7);
            compare(frost().getSpecialModel().getPointsInitNb(), 3);
        }
        input.click(field("messageYes"));
        tryCompare(win, "isMessageBox", false);
        compare(field("kcrField").text, "0,8");
    }

    // Special hypotheses whose initial profile has a single point (0 m, 1 °C): the side panel's profile spans 0 to
    // 2 °C, and its temperature axis writes no label twice; "Vérification" gives no verdict and says the cause, the
    // profile's single point, rather than a kernel error code.
    function test_initialProfileOfOnePoint() {
        h.openRoadWindow();
        // Arranged: the special hypotheses, which only a project file brings, left with the first point of their
        // profile.
        frost().setIsSpecialModel(true);
        frost().initSpecialModelWithStandardCil();
        var model = frost().getSpecialModel();
        model.setIsValide(true);
        // A platform that freezes, so that there is a verdict to give.
        frost().getQpf().setConfigPlatForm(5);
        frost().getQpf().setPSGT(0.25);
        while (model.getPointsInitNb() > 1)model.modifTabTempInit(model.getPointsInitNb() - 1, -1, 0)
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        var curve = field("initialCurve");
        verify(curve.visible);
        h.drawn(curve);
        tryVerify(function() {
            return curve.points.length === 1;
        }, 10000, "the profile drawn");
        compare(curve.horizontalValues[0], 0);
        compare(curve.horizontalValues[curve.horizontalValues.length - 1], 2);
        var labels = curve.horizontalLabels;
        verify(labels.length >= 2, JSON.stringify(labels));
        for (var i = 0; i < labels.length; ++i) {
            for (var j = i + 1; j < labels.length; ++j) verify(labels[i] !== labels[j], "labels " + JSON.stringify(labels))
        }
        runVerification();
        verify(field("verdictText").text.indexOf("Vérification impossible") === 0, field("verdictText").text);
        compare(field("calculationMessage").text, "Le profil des températures initiales To = f(z) des hypothèses spéciales n'a qu'un point : il en faut deux au moins pour le calcul au gel.");
        compare(frost().getFrostResult().getTabJourNb(), 0);
    }

    // Special hypotheses with A 0.2 and B 60, marked not validated, arranged as a file of an earlier version could
    // bring them: "Vérification" (from the tool bar, which the start form's validation does not guard) gives no
    // verdict and names A and its bounds, where the same structure with A 0.65 and B 12 is judged.
    function test_specialCoefficientsOutOfBoundsGiveNoVerdict() {
        h.openRoadWindow();
        frost().setIsSpecialModel(true);
        frost().initSpecialModelWithStandardCil();
        var model = frost().getSpecialModel();
        model.setIsValide(false);
        model.setA(0.2);
        model.setB(60);
        // A platform that freezes, so that there is a verdict to give.
        frost().getQpf().setConfigPlatForm(5);
        frost().getQpf().setPSGT(0.25);
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        runVerification();
        verify(field("verdictText").text.indexOf("Vérification impossible") === 0, field("verdictText").text);
        compare(field("calculationMessage").text, "Le coefficient A des hypothèses spéciales vaut 0,2, hors de [0,3 ; 3] : la relation Ia = (Is / A + B) / Ki n'a de sens que dans cet intervalle.");
        traducteur.selectLanguage("en");
        runVerification();
        compare(field("calculationMessage").text, "The coefficient A of the special hypotheses is 0.2, outside [0.3 ; 3]: the relation Ia = (Is / A + B) / Ki means something only within that interval.");
        traducteur.selectLanguage("fr");
        model.setA(0.65);
        model.setB(12);
        runVerification();
        compare(field("calculationMessage").text, "");
        verify(field("verdictText").text.indexOf("Condition") >= 0, field("verdictText").text);
    }

    name: "Frost"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    SignalSpy {
        id: frames

        signalName: "frameSwapped"
    }

    h: MainWindowHarness {
        test: tc
    }

}
