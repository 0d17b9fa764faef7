import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The equivalent-temperature window as a new user meets it: the road start page's tile, then every step page, down
// to the calculation and its results, and the structure catalogue that stays open after a copy. What is tested is
// done through the real input path: clicks, keys, lists picked with the mouse.
PageCase {
    id: tc

    // The profiles a user would have: a week of summer profiles, and a file that is not one.
    readonly property url sampleWeek: Qt.resolvedUrl("../../teq/data/sample-week.txt")
    property MainWindowHarness h

    function openTEqWindow(width, height) {
        h.open(true);
        h.resize(width || 984, height || 590);
        h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
        // The step bar is laid out at the next frame: a click before would land on another step.
        h.win.update();
        verify(waitForRendering(h.page(), 60000), "the step bar laid out");
        return h.page();
    }

    function project() {
        return h.find("mySession").getProjetTEq();
    }

    function step(i) {
        input.click(h.findInPage("stepButton" + i));
        compare(h.page().currentPage, i);
    }

    // Profiles imported with a button of the page, the file dialog answered.
    function importProfiles(button, url) {
        input.click(h.findInPage(button));
        var chooser = null;
        tryVerify(function() {
            chooser = findChild(h.findInPage("teqThetaPage"), "thetaFileChooser");
            return chooser !== null;
        });
        h.answerFileDialog(chooser, url);
    }

    // The whole of an item inside `view` (a flickable's visible area), without scrolling.
    function inSight(view, item) {
        var at = item.mapToItem(view, 0, 0);
        return at.x >= -0.5 && at.x + item.width <= view.width + 0.5 && at.y >= -0.5 && at.y + item.height <= view.height + 0.5;
    }

    // The QML warnings printed since `mark` (a count of testHelper.qmlWarnings()), for a test that an action prints
    // none.
    function warningsSince(mark) {
        return testHelper.qmlWarnings().slice(mark);
    }

    // Everything each layer holds that the structure page shows or the calculation reads, one text per layer.
    function layerRecords() {
        var s = project().getStructure();
        var records = [];
        for (var i = 0; i < s.getLayerNb(); ++i) {
            var l = s.getLayer(i);
            var av = l.getAVStdRoad();
            records.push([l.getEpaisseur(), l.getModule(), l.getNu(), l.getMateriau(), l.getBibNum(), l.getMatType(), l.getTemperature(), l.getFrequence(), l.getCalcPlan(), av.getBoxChecked(), av.getCritere(), av.getDblEpsi6(), av.getDblMUnB(), av.getDblA(), av.getDblb()].join(" "));
        }
        return records;
    }

    // The visible items under `item` whose text is `text`.
    function shownWithText(item, text) {
        var found = [];
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i];
            if (!c.visible)
                continue;

            if (c.text === text)
                found.push(c);

            found = found.concat(shownWithText(c, text));
        }
        return found;
    }

    // A day of profiles written in the tests' folder: every hour of Wednesday 16 July 2003 at `celsius` at every
    // depth.
    function dayOfProfiles(name, celsius) {
        var text = "Date\tz=0.00\tz=0.10\tz=0.30\tz=1.00\n";
        for (var hour = 0; hour < 24; ++hour) text += "16/07/2003 " + hour + ":00\t" + celsius + "\t" + celsius + "\t" + celsius + "\t" + celsius + "\n"
        verify(testHelper.writeText(testHelper.workDir() + "/" + name, text));
        return h.fileUrl(name);
    }

    // The profiles imported, then "Calculer" on the calculation page.
    function calculateOn(url) {
        step(3);
        importProfiles("import1", url);
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("exportButton").enabled, h.findInPage("resultText").text);
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        testHelper.stopWatchingMessages();
        testHelper.liftFileSizeLimit();
        var loader = h.win && h.page() ? findChild(h.page(), "bibStruct") : null;
        if (loader)
            loader.active = false;

        h.close();
    }

    function test_tileOpensTheWindowOnANewProject() {
        var win = openTEqWindow();
        verify(project() !== null);
        for (var i = 0; i < 6; ++i) verify(h.findInPage("stepButton" + i).visible)
        // The project is not saved as a file: the drawer's project entries cannot be activated.
        for (var j = 0; j < 3; ++j) verify(!findChild(h.findInPage("drawer").contentItem, "projectEntry" + j).enabled)
        // "Accueil" answered No, after an edit, leaves the window and its project.
        var p = project();
        input.typeInto(h.findInPage("thickness0"), "0.25");
        input.click(h.findInPage("homeButton"));
        var question = h.findInPage("homeQuestion");
        tryCompare(question, "opened", true);
        var text = findChild(question.contentItem, "questionText");
        verify(text.width <= question.availableWidth + 0.5 && question.width <= h.win.width);
        input.click(findChild(question, "questionNo"));
        tryCompare(question, "visible", false);
        compare(h.page(), win);
        compare(project(), p);
        // The load page shows the project's twin.
        step(1);
        compare(h.findInPage("optionCombo").currentIndex, 1);
        compare(h.findInPage("entraxeField").text, "0,3050");
    }

    function test_structurePage() {
        openTEqWindow();
        compare(h.findInPage("layerCount").text.indexOf("4") >= 0, true);
        // A bituminous layer offers "Aucun" and "epsiT"; an unbound layer "Aucun" and "epsiZ".
        var crit0 = h.findInPage("criterion0");
        compare(crit0.count, 2);
        compare(crit0.currentText, "epsiT");
        compare(h.findInPage("criterion1").count, 2);
        compare(h.findInPage("criterion1").currentText, "Aucun");
        compare(project().getNbPlansToCalculate(), 2);
        compare(h.findInPage("plan0").currentIndex, 1);
        // The fatigue law comes from the material; an ε6 of 0 is shown as -1.
        verify(TypedTexts.shownNumber(h.findInPage("a0").text) > 0);
        input.typeInto(h.findInPage("a0"), "0");
        compare(h.findInPage("a0").text, "-1");
        // Choosing epsiZ on the second layer checks it with the plan list on "Sup.".
        input.pick(h.findInPage("criterion1"), 1);
        var plan1 = h.findInPage("plan1");
        verify(plan1.visible);
        compare(plan1.currentIndex, 0);
        compare(project().getNbPlansToCalculate(), 3);
        input.pick(plan1, 2);
        compare(project().getStructure().getLayer(1).getCalcPlan(), 2);
        compare(project().getNbPlansToCalculate(), 4);
        // Choosing a library material for the second layer binds it and takes its fatigue inputs.
        compare(h.findInPage("library1").currentText, "MURVA");
        input.pickText(h.findInPage("material1"), "GB20-PG58-34");
        compare(project().getStructure().getLayer(1).getMatType(), "bitum");
        compare(h.findInPage("material1").displayText, "GB20-PG58-34");
        // The new material starts unselected: the epsiZ chosen before does not apply to a bituminous layer.
        compare(h.findInPage("criterion1").count, 2);
        compare(h.findInPage("criterion1").currentText, "Aucun");
        compare(project().getNbPlansToCalculate(), 2);
    }

    function test_structureColumnsInSight() {
        openTEqWindow();
        var view = h.findInPage("structureTable");
        // Each title whole, at its own size (never set smaller to fit), and that size not below the rows' lists.
        var listSize = h.findInPage("library0").font.pixelSize;
        for (var t = 1; t < 12; ++t) {
            var title = h.findInPage("header" + t);
            compare(title.fontSizeMode, Text.FixedSize, title.text);
            verify(title.font.pixelSize >= listSize, title.text + " at " + title.font.pixelSize + " px");
            verify(title.contentWidth <= title.width + 0.5 && title.contentHeight <= title.height + 0.5, title.text + " whole");
        }
        // At the default window every column is in sight beside the schema, nothing to scroll.
        for (var i = 0; i < 12; ++i) verify(inSight(view, h.findInPage("header" + i)), "column " + i + " in sight")
        verify(inSight(view, h.findInPage("plan0")), "the plan of the first layer in sight");
        verify(!h.findInPage("tableHorizontalBar").visible);
        // An unbound layer has no temperature: its criterion stays under the "Critère" title all the same.
        var header = h.findInPage("header10");
        for (var r = 0; r < 4; ++r) compare(h.findInPage("criterion" + r).mapToItem(view, 0, 0).x, header.mapToItem(view, 0, 0).x)
        // At the smallest window the table scrolls, and the bar says so.
        h.resize(905, 512);
        tryVerify(function() {
            return h.findInPage("tableHorizontalBar").visible;
        });
        input.pick(h.findInPage("criterion3"), 0);
        compare(project().getNbPlansToCalculate(), 1);
    }

    function test_structureListsReadWhole_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "905x512",
            "w": 905,
            "h": 512
        }];
    }

    // The criterion and plan lists show their choice whole ("Bottom", "Top+Bottom", "Sup.+Inf."), and the numbers
    // theirs, in French and in English, wherever the window has the room or the table scrolls all the same. At the default window every
    // column stays in sight beside the schema: a choice the cell cannot hold whole there is said whole by its tip.
    function test_structureListsReadWhole(data) {
        openTEqWindow(data.w, data.h);
        var view = h.findInPage("structureTable");
        var table = view.contentItem.children[0];
        // The language goes back to French whatever the outcome.
        var failure = null;
        try {
            for (var language of ["en", "fr"]) {
                traducteur.selectLanguage(language);
                var cells = [];
                for (var i = 0; i < 3; ++i) cells.push({
                    "name": "plan0",
                    "choice": i
                })
                for (var r = 0; r < 4; ++r) cells.push({
                    "name": "criterion" + r,
                    "choice": -1
                })
                for (var c of cells) {
                    var cell = h.findInPage(c.name);
                    view.contentX = 0;
                    if (c.choice >= 0) {
                        input.pick(cell, c.choice);
                        compare(cell.currentIndex, c.choice);
                    }
                    verify(waitForItemPolished(table, 20000));
                    var what = data.tag + " " + language + ": \"" + cell.displayText + "\"";
                    if (data.w !== 984) {
                        verify(!cell.contentItem.truncated, what + " whole in its cell");
                        continue;
                    }
                    if (!cell.contentItem.truncated)
                        continue;

                    mouseMove(cell, cell.width / 2, cell.height / 2);
                    tryVerify(function() {
                        return cell.ToolTip.visible;
                    }, 20000, what + ": the tip shows");
                    compare(cell.ToolTip.text, cell.displayText, what + ": said whole by the tip");
                    mouseMove(h.findInPage("layerCount"), 1, 1);
                }
                // The numbers read whole in their fields, a gap between them.
                for (var row = 0; row < 4; ++row) {
                    for (var name of ["thickness", "modulus", "nu", "a", "ub"]) {
                        var field = h.findInPage(name + row);
                        verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5, data.tag + " " + language + ": " + name + row + " \"" + field.text + "\" whole, " + field.contentWidth + " in " + field.width);
                    }
                }
                if (data.w === 984) {
                    for (var t = 0; t < 12; ++t) verify(inSight(view, h.findInPage("header" + t)), language + ": column " + t + " in sight")
                    verify(!h.findInPage("tableHorizontalBar").visible, language + ": nothing to scroll");
                }
            }
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    function test_structureTitlesApart_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "905x560",
            "w": 905,
            "h": 560
        }];
    }

    // The column titles, in French and in English, stand apart from one another, "Température" and "Fréquence"
    // ("Temperature" and "Frequency") too: between the texts of two titles side by side, at least four tenths of the
    // body size, more than a word space, so that they never read as one title.
    function test_structureTitlesApart(data) {
        openTEqWindow(data.w, data.h);
        var view = h.findInPage("structureTable");
        var table = view.contentItem.children[0];
        var least = 0.4 * h.find("styleGraphique").intBodyTxtSize;
        var close = [];
        var failure = null;
        try {
            for (var language of ["fr", "en"]) {
                traducteur.selectLanguage(language);
                // The titles placed anew in the other language's words.
                h.drawn(table);
                var end = null;
                for (var t = 1; t < 12; ++t) {
                    var title = h.findInPage("header" + t);
                    var start = title.mapToItem(table, (title.width - title.contentWidth) / 2, 0).x;
                    if (end !== null && start - end.x < least)
                        close.push(language + ": \"" + end.text + "\" and \"" + title.text + "\" " + (start - end.x).toFixed(1) + " px apart");

                    end = {
                        "x": start + title.contentWidth,
                        "text": title.text
                    };
                }
            }
            verify(close.length === 0, data.tag + ": " + close.join("; "));
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    function structureNumberCases() {
        // Thickness of the first layer, 0.200 m to start with: each typed text ends as the value typed, or is
        // refused in the open with the value in use shown and kept.
        return [{
            "tag": "decimal point",
            "typed": "0.25",
            "held": 0.25,
            "shown": "0,250",
            "refused": false
        }, {
            "tag": "decimal comma",
            "typed": "0,12",
            "held": 0.12,
            "shown": "0,120",
            "refused": false
        }, {
            "tag": "integer",
            "typed": "1",
            "held": 1,
            "shown": "1,000",
            "refused": false
        }, {
            "tag": "negative",
            "typed": "-0.05",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "too thick",
            "typed": "10000",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "1 000 m, more than the files carry",
            "typed": "1000",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "the thickest the files carry",
            "typed": "999,999",
            "held": 999.999,
            "shown": "999,999",
            "refused": false
        }, {
            "tag": "finer than the millimetre the files write",
            "typed": "0.0004",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "between two millimetres",
            "typed": "0.0625",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "the thinnest the files carry",
            "typed": "0.001",
            "held": 0.001,
            "shown": "0,001",
            "refused": false
        }, {
            "tag": "none given",
            "typed": "0",
            "held": 0,
            "shown": "0,000",
            "refused": false
        }, {
            "tag": "letters",
            "typed": "abc",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }, {
            "tag": "empty",
            "typed": "",
            "held": 0.2,
            "shown": "0,200",
            "refused": true
        }];
    }

    // One window for the whole table: each case starts again from 0.200 m, typed.
    function test_structureNumbers() {
        openTEqWindow();
        var field = h.findInPage("thickness0");
        var cases = structureNumberCases();
        for (var i = 0; i < cases.length; ++i) {
            var data = cases[i];
            input.typeInto(field, "0.2");
            compare(project().getStructure().getLayer(0).getEpaisseur(), 0.2);
            input.typeInto(field, data.typed);
            compare(field.text, data.shown, data.tag);
            compare(field.refused, data.refused, data.tag);
            compare(project().getStructure().getLayer(0).getEpaisseur(), data.held, data.tag);
            if (data.refused)
                verify(field.refusal.indexOf("0,200") >= 0, data.tag + ": " + field.refusal);

        }
    }

    // The modulus and ratio of a free layer added on top, typed: the files write the modulus in whole MPa up to
    // 999 999 (0 for a modulus not given) and the ratio to the thousandth, so that a value between those steps or
    // beyond the bounds is refused in the open, the value in use kept.
    function test_structureModulusWithinWhatTheFilesCarry() {
        openTEqWindow();
        input.click(h.findInPage("insert0"));
        var layer = 0;
        compare(project().getStructure().getLayer(layer).getBibNum(), 0);
        var cells = [["modulus", "getModule", 0, [["0.5", -1], ["0,23", -1], ["999998.6", -1], ["1000000", -1], ["5400.4", -1], ["1,5", -1], ["999999", 999999], ["0", 0], ["1", 1], ["999998", 999998], ["120", 120]]], ["nu", "getNu", 3, [["0.3125", -1], ["0.6", -1], ["0,313", 0.313], ["0", 0], ["0.5", 0.5]]]];
        for (var c = 0; c < cells.length; ++c) {
            var field = h.findInPage(cells[c][0] + layer);
            verify(!field.readOnly);
            var cases = cells[c][3];
            var held = project().getStructure().getLayer(layer)[cells[c][1]]();
            for (var i = 0; i < cases.length; ++i) {
                input.typeInto(field, cases[i][0]);
                var refused = cases[i][1] < 0;
                if (!refused)
                    held = cases[i][1];

                compare(field.refused, refused, cases[i][0]);
                compare(project().getStructure().getLayer(layer)[cells[c][1]](), held, cases[i][0]);
                compare(field.text, held.toFixed(cells[c][2]).replace(".", ","), cases[i][0]);
                if (refused)
                    verify(field.refusal.indexOf("Valeurs admises pour") >= 0, field.refusal);

            }
        }
    }

    // The fatigue law typed: the structure file keeps ε6 and σ6 to four decimals, A, -1/b and b to three, so each
    // field takes that step within its bounds and shows the value as it is used (a σ6 of 0.75 MPa as 0.75); anything
    // else is refused in the open, the value in use kept, and each value shows whole in its cell. Saved and loaded
    // again through the page, the file gives back what was shown.
    function test_structureFatigueLawAtTheFileSteps() {
        openTEqWindow();
        // A cement-treated third layer: its column shows σ6.
        input.pickText(h.findInPage("library2"), "Catalogue 1998");
        input.pickText(h.findInPage("material2"), "gc3");
        compare(h.findInPage("a2").text, "0,75");
        var av = function av(row) {
            return project().getStructure().getLayer(row).getAVStdRoad();
        };
        var cells = [["a0", 0, "getDblEpsi6", [["100.5", 100.5, "100,5"], ["82,25", 82.25, "82,25"], ["186.00005", null], ["-5", null], ["10000.5", null], ["abc", null], ["", null], ["86.0001", 86.0001, "86,0001"]]], ["ub0", 0, "getDblMUnB", [["5.125", 5.125, "5,125"], ["5.1255", null], ["-5", null], ["6", 6, "6,000"]]], ["a1", 1, "getDblA", [["12000.5", 12000.5, "12000,5"], ["12000.0005", null], ["1000000", null]]], ["ub1", 1, "getDblb", [["-0.25", -0.25, "-0,250"], ["-0.2225", null], ["0.25", null]]], ["a2", 2, "getDblSigma6", [["0.7525", 0.7525, "0,7525"], ["0.75255", null], ["101", null], ["1,2", 1.2, "1,2"]]]];
        for (var c = 0; c < cells.length; ++c) {
            var field = h.findInPage(cells[c][0]);
            var row = cells[c][1];
            var getter = cells[c][2];
            var cases = cells[c][3];
            for (var i = 0; i < cases.length; ++i) {
                var tag = cells[c][0] + " typed \"" + cases[i][0] + "\"";
                var held = av(row)[getter]();
                var shown = field.text;
                input.typeInto(field, cases[i][0]);
                if (cases[i][1] === null) {
                    verify(field.refused, tag);
                    verify(field.refusal.indexOf("Valeurs admises pour") >= 0, tag + ": " + field.refusal);
                    compare(field.text, shown, tag);
                    compare(av(row)[getter](), held, tag);
                } else {
                    verify(!field.refused, tag + ": " + field.refusal);
                    compare(av(row)[getter](), cases[i][1], tag);
                    compare(field.text, cases[i][2], tag);
                }
            }
        }
        // Each value whole in its cell.
        var typed = ["a0", "ub0", "a1", "ub1", "a2"].map(function(name) {
            var f = h.findInPage(name);
            verify(f.contentWidth <= f.width - f.leftPadding - f.rightPadding + 0.5, name + ": " + f.text + " " + f.contentWidth + " wide in a cell of " + f.width);
            return f.text;
        });
        compare(typed, ["86,0001", "6,000", "12000,5", "-0,250", "1,2"]);
        verify(testHelper.removeFile(testHelper.workDir() + "/loi.sru"));
        input.click(h.findInPage("structAction2"));
        h.answerFileDialog(h.findInPage("structureFileChooser"), h.fileUrl("loi.sru"));
        verify(testHelper.readText(testHelper.workDir() + "/loi.sru") !== "", h.find("mySession").lastWriteFailure());
        var structure = project().getStructure();
        input.click(h.findInPage("structAction1"));
        h.answerFileDialog(h.findInPage("structureLoadChooser"), h.fileUrl("loi.sru"));
        verify(project().getStructure() !== structure, "the structure of the file in place of the one shown");
        compare(["a0", "ub0", "a1", "ub1", "a2"].map(function(name) {
            return h.findInPage(name).text;
        }), typed);
        compare([av(0).getDblEpsi6(), av(0).getDblMUnB(), av(1).getDblA(), av(1).getDblb(), av(2).getDblSigma6()], [86.0001, 6, 12000.5, -0.25, 1.2]);
    }

    // "Nouvelle" and "Charger" over a structure with edits ask first whether to save it, and the question can be set
    // aside: Escape or "Annuler" keep the structure shown with no file dialog, and a later "Sauvegarder" saves it
    // without making the structure new or loading another.
    function test_structureQuestionHasAWayBack() {
        openTEqWindow();
        var structure = project().getStructure();
        input.typeInto(h.findInPage("thickness0"), "0.25");
        var asked = function asked(action) {
            input.click(h.findInPage("structAction" + action));
            var question = h.findInPage("saveQuestion");
            tryCompare(question, "opened", true);
            verify(findChild(question, "questionCancel") !== null, "the question offers \"Annuler\"");
            return question;
        };
        var kept = function kept(what) {
            tryCompare(h.findInPage("saveQuestion"), "visible", false, 10000, what + " closes the question");
            compare(findChild(h.page(), "structureFileChooser"), null, "no file dialog after " + what);
            compare(findChild(h.page(), "structureLoadChooser"), null, "no file dialog after " + what);
            compare(project().getStructure(), structure, "the structure shown after " + what);
            fuzzyCompare(structure.getLayer(0).getEpaisseur(), 0.25, 1e-09, "the thickness typed after " + what);
        };
        asked(0);
        keyClick(Qt.Key_Escape);
        kept("Escape on \"Nouvelle\"");
        input.answer(asked(1), Dialog.Cancel);
        kept("\"Annuler\" on \"Charger\"");
        var path = testHelper.workDir() + "/apres-annuler.sru";
        verify(testHelper.removeFile(path));
        input.click(h.findInPage("structAction2"));
        h.answerFileDialog(h.findInPage("structureFileChooser"), h.fileUrl("apres-annuler.sru"));
        verify(testHelper.readText(path) !== "", h.find("mySession").lastWriteFailure());
        kept("\"Sauvegarder\"");
    }

    // A structure file refused says which file, which line, which value and what the value must be; the structure
    // shown stays.
    function test_structureFileRefusedNamesItsPlace() {
        openTEqWindow();
        var structure = project().getStructure();
        var path = testHelper.workDir() + "/refus.sru";
        verify(testHelper.removeFile(path));
        verify(project().saveStructureInFile("Refus", testHelper.workFile("refus.sru"), 1));
        var lines = testHelper.readText(path).split("\n");
        var row = lines[8].split("\t");
        row[2] = "5400.4";
        lines[8] = row.join("\t");
        verify(testHelper.writeText(path, lines.join("\n")));
        input.click(h.findInPage("structAction1"));
        h.answerFileDialog(h.findInPage("structureLoadChooser"), h.fileUrl("refus.sru"));
        var box = h.findInPage("loadMessages");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf(path) > 0, box.text);
        verify(box.text.indexOf("de la couche 2 est invalide : 5400.4 (ligne 9 : « 5400.4 » ; valeurs admises : de 1 à 999\u00a0999 MPa") > 0, box.text);
        compare(project().getStructure(), structure);
        box.close();
    }

    // The page's edits of library layers saved with "Sauvegarder" and opened again with "Charger": each layer comes
    // back with its material, the values typed, its criterion and plane, with nothing to say, and the calculation
    // takes the same planes. A modulus of 999 999 MPa reads whole in its cell. A file whose bituminous modulus was
    // changed by hand is read with its warning said on the page. Right after a file is read, "Accueil" leaves without
    // a question: nothing changed since.
    function test_structureEditsReopenAsSaved() {
        openTEqWindow();
        var layer = function layer(i) {
            return project().getStructure().getLayer(i);
        };
        // The bituminous layer's modulus follows its law; MG20, of the user library MURVA, takes a typed one.
        verify(h.findInPage("modulus0").readOnly);
        var modulus = h.findInPage("modulus1");
        input.typeInto(modulus, "999999");
        compare(layer(1).getModule(), 999999);
        compare(modulus.text, "999999");
        verify(modulus.contentWidth <= modulus.width - modulus.leftPadding - modulus.rightPadding + 0.5, "999999 whole: " + modulus.contentWidth + " in " + modulus.width);
        input.typeInto(modulus, "400");
        input.typeInto(h.findInPage("nu1"), "0.3");
        input.pick(h.findInPage("criterion1"), 1);
        input.pick(h.findInPage("plan1"), 2);
        input.typeInto(h.findInPage("temperature0"), "38");
        var edited = [layer(0).getModule(), layer(0).getTemperature(), layer(1).getModule(), layer(1).getNu(), layer(1).getCalcPlan()];
        compare(edited.slice(1), [38, 400, 0.3, 2]);
        var plans = project().getNbPlansToCalculate();
        compare(plans, 4);
        var path = testHelper.workDir() + "/edits.sru";
        verify(testHelper.removeFile(path));
        input.click(h.findInPage("structAction2"));
        h.answerFileDialog(h.findInPage("structureFileChooser"), h.fileUrl("edits.sru"));
        var saved = project().getStructure();
        input.click(h.findInPage("structAction1"));
        h.answerFileDialog(h.findInPage("structureLoadChooser"), h.fileUrl("edits.sru"));
        verify(project().getStructure() !== saved, "the structure of the file in place of the one shown");
        verify(!h.findInPage("loadMessages").opened, h.findInPage("loadMessages").text);
        compare([layer(0).getModule(), layer(0).getTemperature(), layer(1).getModule(), layer(1).getNu(), layer(1).getCalcPlan()], edited);
        compare([layer(1).getMateriau(), layer(1).getBibName(), layer(1).getMatType()], ["MG20", "MURVA", "gntSo"]);
        compare(layer(1).getAVStdRoad().getCritere(), 3);
        compare(h.findInPage("modulus1").text, "400");
        compare(h.findInPage("library1").displayText, "MURVA");
        compare(h.findInPage("plan1").currentIndex, 2);
        compare(project().getNbPlansToCalculate(), plans);
        // The bituminous modulus changed by hand: the layer cannot be that material, and the page says so.
        var lines = testHelper.readText(path).split("\n");
        var row = lines[7].split("\t");
        row[2] = "12345";
        lines[7] = row.join("\t");
        verify(testHelper.writeText(testHelper.workDir() + "/edits-hand.sru", lines.join("\n")));
        input.click(h.findInPage("structAction1"));
        h.answerFileDialog(h.findInPage("structureLoadChooser"), h.fileUrl("edits-hand.sru"));
        var box = h.findInPage("loadMessages");
        tryCompare(box, "opened", true);
        compare(box.title, "Avertissement");
        verify(box.text.indexOf("Avertissement n°26. Le module du matériau de la couche 1 ne correspond pas") > 0, box.text);
        verify(box.text.indexOf("(couche 1 : hors assise, plan de calcul « Sup. »)") > 0, box.text);
        input.answer(box, Dialog.Ok);
        compare(layer(0).getBibNum(), 0);
        compare(layer(0).getModule(), 12345);
        compare(h.findInPage("modulus0").text, "12345");
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
    }

    // A structure of a user library saved, the library file changed and loaded again, the structure read: the page
    // says what each layer took from the library as it now is, shows it, and the structure is not the file's, so
    // "Accueil" asks first.
    function test_structureOfAChangedUserLibrary() {
        openTEqWindow();
        var head = "Bibliothèque de matériaux utilisateur;;;\nMarque;Nom;Type;Bibliothèque;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
        var asphalt = "!;ub-r;bitum;Labo R;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;Labo;2350;1;2.0;2.1\n";
        var library = testHelper.workDir() + "/labo-r.csv";
        var db = h.find("mySession").getMaterialDB();
        verify(testHelper.writeText(library, head + asphalt));
        verify(db.loadMatFile2(testHelper.workFile("labo-r.csv")) > 0);
        // Arranged: the user library's asphalt on the first layer, saved.
        var bib = project().libraryNames().indexOf("Labo R");
        verify(bib >= 0);
        var material = project().libraryMaterials(bib)[0];
        compare(material.name, "ub-r");
        verify(project().setLayerMaterial(0, bib, material.type, material.index));
        var path = testHelper.workDir() + "/labo.sru";
        verify(testHelper.removeFile(path));
        verify(project().saveStructureInFile("Labo", testHelper.workFile("labo.sru"), 1));
        verify(testHelper.writeText(library, head + asphalt.replace(";100;5;", ";105;6;")));
        verify(db.loadMatFile2(testHelper.workFile("labo-r.csv")) > 0);
        input.click(h.findInPage("structAction1"));
        var question = h.findInPage("saveQuestion");
        if (question.opened)
            input.click(findChild(question, "questionNo"));

        h.answerFileDialog(h.findInPage("structureLoadChooser"), h.fileUrl("labo.sru"));
        var box = h.findInPage("loadMessages");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf(path) > 0, box.text);
        verify(box.text.indexOf("La bibliothèque de matériaux utilisateurs a changé") > 0, box.text);
        verify(box.text.indexOf("Couche 1 (ub-r) : valeurs de la bibliothèque : ε6 100 → 105, -1/b 5 → 6.") > 0, box.text);
        input.answer(box, Dialog.Ok);
        var layer = project().getStructure().getLayer(0);
        compare([layer.getBibName(), layer.getAVStdRoad().getDblEpsi6(), layer.getAVStdRoad().getDblMUnB()], ["Labo R", 105, 6]);
        compare([TypedTexts.shownNumber(h.findInPage("a0").text), TypedTexts.shownNumber(h.findInPage("ub0").text)], [105, 6]);
        input.click(h.findInPage("homeButton"));
        tryCompare(h.findInPage("homeQuestion"), "opened", true);
    }

    function temperatureFrequencyCases() {
        // The first layer at 15 °C and 10 Hz: the material's modulus table is read at whole degrees and hertz.
        return [{
            "tag": "warmer, softer",
            "field": "temperature0",
            "typed": "30",
            "celsius": 30,
            "hertz": 10,
            "refused": false
        }, {
            "tag": "faster, stiffer",
            "field": "frequency0",
            "typed": "25",
            "celsius": 15,
            "hertz": 25,
            "refused": false
        }, {
            "tag": "not a whole degree",
            "field": "temperature0",
            "typed": "2.5",
            "celsius": 15,
            "hertz": 10,
            "refused": true
        }, {
            "tag": "a tenth of a degree",
            "field": "temperature0",
            "typed": "20.5",
            "celsius": 15,
            "hertz": 10,
            "refused": true
        }, {
            "tag": "above the table",
            "field": "temperature0",
            "typed": "70",
            "celsius": 15,
            "hertz": 10,
            "refused": true
        }, {
            "tag": "letters",
            "field": "frequency0",
            "typed": "x",
            "celsius": 15,
            "hertz": 10,
            "refused": true
        }, {
            "tag": "empty",
            "field": "frequency0",
            "typed": "",
            "celsius": 15,
            "hertz": 10,
            "refused": true
        }];
    }

    function test_structureTemperatureFrequency() {
        openTEqWindow();
        var layer = project().getStructure().getLayer(0);
        var standard = layer.getModule();
        var cases = temperatureFrequencyCases();
        for (var i = 0; i < cases.length; ++i) {
            var data = cases[i];
            // Each case from 15 °C and 10 Hz again.
            input.typeInto(h.findInPage("temperature0"), "15");
            input.typeInto(h.findInPage("frequency0"), "10");
            compare(layer.getModule(), standard);
            var field = h.findInPage(data.field);
            input.typeInto(field, data.typed);
            compare(field.refused, data.refused, data.tag);
            compare(layer.getTemperature(), data.celsius, data.tag);
            compare(layer.getFrequence(), data.hertz, data.tag);
            compare(h.findInPage("temperature0").text, String(data.celsius), data.tag);
            compare(h.findInPage("frequency0").text, String(data.hertz), data.tag);
            // The modulus is read again from the material and shown.
            if (data.celsius > 15)
                verify(layer.getModule() < standard, data.tag);
            else if (data.hertz > 10)
                verify(layer.getModule() > standard, data.tag);
            else
                compare(layer.getModule(), standard, data.tag);
            compare(h.findInPage("modulus0").text, layer.getModule().toFixed(0), data.tag);
        }
        // Only bituminous library layers carry them: the platform shows neither.
        var last = project().getStructure().getLayerNb() - 1;
        verify(!h.findInPage("temperature" + last).visible);
        verify(!h.findInPage("frequency" + last).visible);
    }

    function test_schemaFollowsTheStructure() {
        openTEqWindow();
        var schema = h.findInPage("schema");
        verify(schema.visible && schema.open);
        var bands = findChild(schema, "schemaBands");
        compare(bands.count, project().getStructure().getLayerNb());
        // A thickness typed on the structure page is drawn at once.
        input.typeInto(h.findInPage("thickness0"), "0.12");
        compare(findChild(bands.itemAt(0), "teqBandLabel0").text.indexOf(" : 12,0 cm") > 0, true);
        // The bond under each layer is named between the bands; the platform has none below it.
        var bonds = [];
        for (var i = 0; i < 3; ++i) bonds.push(findChild(bands.itemAt(i), "interfaceLabel").text)
        compare(bonds.join(", "), "collé, glissant, glissant");
        verify(!findChild(bands.itemAt(3), "interfaceLabel").visible);
        // A layer of 999.999 m is drawn thick but bounded, as high as a 50 cm layer beside the 12 cm one, its thickness
        // written, and every label stays whole in its band.
        input.typeInto(h.findInPage("thickness1"), "999.999");
        compare(project().getStructure().getLayer(1).getEpaisseur(), 999.999);
        var heights = h.schemaBandsReadable(schema, "teqBand", "teqBandLabel", 4);
        verify(findChild(schema, "teqBandLabel1").text.indexOf(" : 99999,9 cm") > 0, findChild(schema, "teqBandLabel1").text);
        verify(Math.abs(heights[1] - 50 / 12 * heights[0]) < 0.5, heights);
        // A free layer ("+") names no material: its band shows its thickness alone, as the pages write a thickness in
        // the language shown.
        input.click(h.findInPage("insert0"));
        compare(project().getStructure().getLayer(0).getBibNum(), 0);
        compare(project().getStructure().getLayer(0).getEpaisseur(), 0.1);
        compare(findChild(schema, "teqBandLabel0").text, "10,0 cm");
        traducteur.selectLanguage("en");
        compare(findChild(schema, "teqBandLabel0").text, "10.0 cm");
        verify(findChild(schema, "teqBandLabel1").text.indexOf(" : 12.0 cm") > 0, findChild(schema, "teqBandLabel1").text);
        traducteur.selectLanguage("fr");
        input.click(h.findInPage("remove0"));
        compare(project().getStructure().getLayerNb(), 4);
        // Folding leaves a handle and gives the pages the room.
        var page = h.findInPage("structurePage");
        var wide = page.width;
        input.click(findChild(schema, "schemaButton"));
        verify(!schema.open);
        verify(page.width > wide);
    }

    // The equivalent-temperature pages' number cells, typed and left as a user does with the texts every number cell is
    // tried with (0, -0, 1e9, 1,5e3, the ends of what the cell takes and one step past them), in both languages: a text
    // the cell takes is taken, any other refused in the open, the value in use shown again and a tip in sight saying
    // why, with the decimal mark of the language shown.
    function test_cellsRefuseWhereTyped_data() {
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            var language = l === 0 ? "fr" : "en";
            var suffix = l === 0 ? ", French" : ", English";
            rows.push({
                "tag": "structure" + suffix,
                "language": language,
                "step": 0,
                "cells": [["thickness0", "0,2", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["999,999", true], ["1000", false]]], ["modulus0", "500", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", true], ["999999", true], ["1000000", false]]], ["nu0", "0,3", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["0,5", true], ["0,501", false]]]]
            });
            rows.push({
                "tag": "traffic" + suffix,
                "language": language,
                "step": 2,
                "cells": [["tjSpin", "1200", [["0", false], ["-0", false], ["1e9", false], ["1,5e3", true], ["1", true], ["999999", true], ["1000000", false]]], ["satSpin", "50", [["0", true], ["-0", true], ["1e9", false], ["1,5e3", false], ["100", true], ["100,1", false]]], ["count0", "300", [["0", true], ["-0", true], ["1e9", false], ["1e999", false], ["1,5e3", false], ["1200", true], ["1201", false], ["inf", false]]], ["share0", "5", [["0", true], ["1e999", false], ["100", true], ["100,1", false], ["1,5e3", false], ["nan", false]]]]
            });
        }
        return rows;
    }

    function test_cellsRefuseWhereTyped(data) {
        openTEqWindow();
        traducteur.selectLanguage(data.language);
        step(data.step);
        // A free layer on top, whose modulus and ratio are typed.
        if (data.step === 0)
            input.click(h.findInPage("insert0"));

        var window = h.win.contentItem;
        for (var c = 0; c < data.cells.length; ++c) {
            var name = data.cells[c][0];
            var cases = data.cells[c][2];
            var f = h.findInPage(name);
            var spin = f.contentItem !== undefined && f.editable !== undefined;
            var shown = function shown() {
                return spin ? f.contentItem.text : f.text;
            };
            for (var k = 0; k < cases.length; ++k) {
                var text = cases[k][0];
                var what = name + " typed " + text;
                input.typeInto(f, data.cells[c][1]);
                verify(!f.refused, what + ": from a value taken");
                var before = shown();
                input.typeInto(f, text);
                if (cases[k][1]) {
                    verify(!f.refused, what + ": taken, not " + f.refusal);
                    continue;
                }
                verify(f.refused, what + ": refused");
                compare(shown(), before, what + ": the value in use shown again");
                var tip = f.ToolTip.toolTip;
                verify(tip.visible, what + ": a tip says why");
                var at = tip.contentItem.mapToItem(window, 0, 0);
                verify(at.x >= 0 && at.y >= 0 && at.x + tip.contentItem.width <= window.width + 0.5 && at.y + tip.contentItem.height <= window.height + 0.5, what + ": the tip in sight");
                verify(f.refusal.indexOf(data.language === "fr" ? "conservée" : "kept") > 0, f.refusal);
                compare(TypedTexts.foreignMarks(f.refusal, data.language === "en"), [], f.refusal);
            }
            // The cell left on a value taken, so that its refusal's tip has gone before the next cell is clicked.
            input.typeInto(f, data.cells[c][1]);
            tryVerify(function() {
                return !f.ToolTip.toolTip.visible;
            }, 10000, name + ": the last refusal's tip gone");
        }
    }

    function test_trafficPage() {
        openTEqWindow();
        step(2);
        // The project starts on the hourly distribution of 24 slots with the week-end option.
        var zones = h.findInPage("zonesCombo");
        compare(zones.currentText, "24");
        verify(h.findInPage("satSpin").visible);
        input.pick(zones, 2);
        compare(project().getTrafficData().getZonesNb(), 3);
        compare(h.findInPage("slotRows").count, 3);
        // A share typed as "-5" is stored as 5 %; "2,5" as 2.5 %.
        input.typeInto(h.findInPage("share1"), "-5");
        fuzzyCompare(project().getTrafficData().getPropTrafficI(1), 0.05, 1e-12);
        input.typeInto(h.findInPage("share2"), "2,5");
        fuzzyCompare(project().getTrafficData().getPropTrafficI(2), 0.025, 1e-12);
        input.click(h.findInPage("weSwitch"));
        verify(!h.findInPage("satSpin").visible);
        verify(!project().getTrafficData().getIsWEOptionActivated());
        input.click(h.findInPage("example3"));
        compare(h.findInPage("slotRows").count, 24);
        compare(zones.currentText, "24");
    }

    // The hourly traffic page's numbers typed at, inside and beyond what the slot file carries and between its steps,
    // then saved with "Enregistrer" and imported again with "Importer": a value refused is said and changes nothing,
    // and what was taken is what comes back. A daily traffic of 0, which the file cannot take back, is not taken, nor
    // a start hour that would leave a slot without duration (slot 2 starts after 0 h and before its end at 2 h).
    function test_trafficTypedSavedAndImported() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        var page = h.findInPage("teqTrafficPage");
        var held = function held(name) {
            if (name === "tjSpin")
                return traffic.getTotalTraffic();

            if (name === "satSpin")
                return traffic.getSatCoeff() * 100;

            if (name === "sunSpin")
                return traffic.getSunCoeff() * 100;

            return traffic.getH1I(1);
        };
        // The field, the text typed, and whether it is taken; each field's last value is taken, so that its refusal's
        // tip has gone before the next field is clicked.
        var cases = [["tjSpin", "0", false], ["tjSpin", "1", true], ["tjSpin", "1000000", false], ["tjSpin", "999999", true], ["tjSpin", "12.5", false], ["tjSpin", "abc", false], ["tjSpin", "1200", true], ["satSpin", "12.55", false], ["satSpin", "100.1", false], ["satSpin", "12,5", true], ["sunSpin", "0", true], ["beginH1", "0.555", false], ["beginH1", "25", false], ["beginH1", "0", false], ["beginH1", "2", false], ["beginH1", "1.99", true], ["beginH1", "0.5", true]];
        for (var i = 0; i < cases.length; ++i) {
            var what = cases[i][0] + " typed " + cases[i][1];
            var spin = h.findInPage(cases[i][0]);
            tryVerify(function() {
                return i === 0 || cases[i][0] === cases[i - 1][0] || !spin.ToolTip.toolTip.visible;
            }, 10000, "the last refusal's tip gone");
            var before = held(cases[i][0]);
            input.typeInto(spin, cases[i][1]);
            if (cases[i][2]) {
                verify(!spin.refused, what);
                fuzzyCompare(held(cases[i][0]), Number(cases[i][1].replace(",", ".")), 1e-09, what);
            } else {
                verify(spin.refused, what);
                compare(held(cases[i][0]), before, what);
            }
        }
        verify(testHelper.removeFile(testHelper.workDir() + "/saisi.trt"));
        input.click(h.findInPage("saveButton"));
        h.answerFileDialog(findChild(page, "trafficSaveChooser"), h.fileUrl("saisi.trt"));
        verify(!h.findInPage("trafficSaveFailure").opened);
        input.click(h.findInPage("example1"));
        compare(traffic.getTotalTraffic(), 500);
        input.click(h.findInPage("example3"));
        input.click(h.findInPage("importButton"));
        h.answerFileDialog(findChild(page, "trafficImportChooser"), h.fileUrl("saisi.trt"));
        verify(!h.findInPage("trafficImportFailure").opened);
        compare(traffic.getTotalTraffic(), 1200);
        compare(h.findInPage("tjSpin").displayText, "1200");
        fuzzyCompare(traffic.getSatCoeff(), 0.125, 1e-12);
        compare(h.findInPage("satSpin").displayText, "12,5");
        compare(traffic.getSunCoeff(), 0);
        compare(traffic.getH1I(1), 0.5);
        compare(h.findInPage("beginH1").displayText, "0,5");
    }

    // "Importer" on the hourly traffic page with a slot file whose share is "abc", then "5,0": refused with the line,
    // the 24 slots of the project kept; the file as saved is taken.
    function test_trafficFileWithNonNumbersIsRefused() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        var path = testHelper.workDir() + "/plages.trt";
        // Arranged: a file of 8 slots written by the program itself, the project back on its 24.
        traffic.example2();
        verify(traffic.saveTrafficDataInFile(testHelper.workFile("plages.trt")));
        input.click(h.findInPage("example3"));
        compare(h.findInPage("slotRows").count, 24);
        var share0 = traffic.getPropTrafficI(0);
        var lines = testHelper.readText(path).split("\n");
        compare(lines[19].split("\t")[0], "Taux (%)");
        var page = h.findInPage("teqTrafficPage");
        var importFile = function importFile(name) {
            input.click(h.findInPage("importButton"));
            var chooser = null;
            tryVerify(function() {
                chooser = findChild(page, "trafficImportChooser");
                return chooser !== null;
            }, 20000, "the import asks for its file");
            h.answerFileDialog(chooser, h.fileUrl(name));
        };
        var bad = [["abc", "Ligne 20 : « abc » n'est pas un nombre écrit avec un point décimal."], ["5,0", "Ligne 20 : « 5,0 » n'est pas un nombre écrit avec un point décimal."], ["", "Ligne 20 : une valeur est vide alors qu'un nombre est attendu."]];
        for (var i = 0; i < bad.length; ++i) {
            var fields = lines[19].split("\t");
            fields[2] = bad[i][0];
            var copy = lines.slice();
            copy[19] = fields.join("\t");
            verify(testHelper.writeText(testHelper.workDir() + "/plages-bad.trt", copy.join("\n")));
            importFile("plages-bad.trt");
            var box = h.findInPage("trafficImportFailure");
            tryCompare(box, "opened", true);
            compare(h.findInPage("trafficImportFailureText").text, "Fichier : " + testHelper.workDir() + "/plages-bad.trt\nLe trafic n'a pas été importé.\n" + bad[i][1]);
            input.answer(box, Dialog.Ok);
            tryCompare(box, "visible", false);
            compare(h.findInPage("slotRows").count, 24);
            compare(traffic.getZonesNb(), 24);
            compare(traffic.getPropTrafficI(0), share0);
        }
        importFile("plages.trt");
        compare(h.findInPage("slotRows").count, 8);
        compare(traffic.getZonesNb(), 8);
        fuzzyCompare(traffic.getPropTrafficI(1), 0.08, 1e-12);
        verify(!h.findInPage("trafficImportFailure").opened);
    }

    // A slot file whose starts go back in the day (slot 1 from 6 h to 12 h with 300 vehicles, slot 2 from 5.5 h):
    // "Importer" refuses it with the file, the line of the starts and the hours, and the page keeps its three slots
    // of 0-8, 8-16 and 16-24 h. "−" on slot 2's start then moves that start and the end of slot 1 before it by one
    // hour, nothing else.
    function test_trafficSlotsOutOfOrderAreRefused() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        var page = h.findInPage("teqTrafficPage");
        input.pickText(h.findInPage("zonesCombo"), "3");
        input.click(h.findInPage("weSwitch"));
        input.typeInto(h.findInPage("tjSpin"), "900");
        compare(traffic.getHTrafficI(0), 300);
        var path = testHelper.workDir() + "/ordre.trt";
        verify(testHelper.removeFile(path));
        input.click(h.findInPage("saveButton"));
        h.answerFileDialog(findChild(page, "trafficSaveChooser"), h.fileUrl("ordre.trt"));
        var lines = testHelper.readText(path).split("\n");
        compare(lines[17], "H1 (h)\t0.00\t8.00\t16.00");
        compare(lines[18], "H2 (h)\t8.00\t16.00\t24.00");
        lines[17] = "H1 (h)\t6.00\t5.50\t12.00";
        lines[18] = "H2 (h)\t12.00\t6.00\t24.00";
        verify(testHelper.writeText(testHelper.workDir() + "/desordre.trt", lines.join("\n")));
        input.click(h.findInPage("importButton"));
        var chooser = null;
        tryVerify(function() {
            chooser = findChild(page, "trafficImportChooser");
            return chooser !== null;
        }, 20000, "the import asks for its file");
        h.answerFileDialog(chooser, h.fileUrl("desordre.trt"));
        var box = h.findInPage("trafficImportFailure");
        tryCompare(box, "opened", true);
        compare(h.findInPage("trafficImportFailureText").text, "Fichier : " + testHelper.workDir() + "/desordre.trt\nLe trafic n'a pas été importé.\nLigne 18 : la plage 2 commence à 5,5 h, avant la fin de la plage 1 à 12 h ; chaque plage commence où finit la précédente, dans l'ordre des heures.");
        input.answer(box, Dialog.Ok);
        tryCompare(box, "visible", false);
        var slots = function slots() {
            var shown = [];
            for (var i = 0; i < 3; ++i) shown.push([traffic.getH1I(i), traffic.getH2I(i), traffic.getHTrafficI(i), h.findInPage("beginH" + i).displayText].join(" "))
            return shown;
        };
        compare(h.findInPage("slotRows").count, 3);
        compare(slots(), ["0 8 300 0", "8 16 300 8", "16 24 300 16"]);
        input.click(h.findInPage("beginH1").down.indicator);
        compare(slots(), ["0 7 300 0", "7 16 300 7", "16 24 300 16"]);
        // The day's first hour outside every slot is a gap as any other, which the page could not close (the first
        // start has no cell): refused with its line.
        lines[17] = "H1 (h)\t1.00\t8.00\t16.00";
        lines[18] = "H2 (h)\t8.00\t16.00\t24.00";
        verify(testHelper.writeText(testHelper.workDir() + "/une-heure.txt", lines.join("\n")));
        input.click(h.findInPage("importButton"));
        tryVerify(function() {
            chooser = findChild(page, "trafficImportChooser");
            return chooser !== null;
        }, 20000, "the import asks for its file");
        h.answerFileDialog(chooser, h.fileUrl("une-heure.txt"));
        tryCompare(box, "opened", true);
        compare(h.findInPage("trafficImportFailureText").text, "Fichier : " + testHelper.workDir() + "/une-heure.txt\nLe trafic n'a pas été importé.\nLigne 18 : la plage 1 commence à 1 h, après le début de la journée à 0 h ; les plages couvrent la journée, de 0 à 24 h, chacune commençant où finit la précédente.");
        input.answer(box, Dialog.Ok);
        tryCompare(box, "visible", false);
        compare(slots(), ["0 7 300 0", "7 16 300 7", "16 24 300 16"]);
    }

    // "Exemple 3", "Enregistrer", then "Importer": the vehicles given to each slot, and those the calculation counts
    // on Saturdays and Sundays (each hour's whole ones: 76 of the preset's 0.2 × 380.96 in the first hour), come back
    // with the daily traffic of 100 443.427 the page shows, and the shares as they were; the daily traffic changed
    // with "+" then "−" gives them back. Right after the import, "Accueil" leaves without a question.
    function test_trafficImportedIsTheTrafficSaved() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        var page = h.findInPage("teqTrafficPage");
        input.click(h.findInPage("example3"));
        var shown = function shown() {
            var columns = [];
            for (var i = 0; i < 24; ++i) columns.push([h.findInPage("count" + i).text, h.findInPage("saturday" + i).text, h.findInPage("sunday" + i).text, h.findInPage("share" + i).text].join(" "))
            return columns;
        };
        var counted = function counted() {
            var columns = [];
            for (var i = 0; i < 24; ++i) columns.push([traffic.getSlotVehicles(i, 2), traffic.getSlotVehicles(i, 6), traffic.getSlotVehicles(i, 7)].join(" "))
            return columns;
        };
        var preset = shown();
        var presetCounted = counted();
        compare(preset[0], "380 76 19 0,379279");
        compare(preset[23], "507 101 25 0,505705");
        compare(presetCounted[0], "380 76 19");
        compare(h.findInPage("countNote").visible, false);
        var spin = h.findInPage("tjSpin");
        // The new project's daily traffic, written as text: a literal with that many digits is not kept whole by
        // every tool that formats this file.
        var daily = Number("100443.427");
        compare(spin.displayText, "100443,427");
        verify(testHelper.removeFile(testHelper.workDir() + "/exemple3.trt"));
        input.click(h.findInPage("saveButton"));
        h.answerFileDialog(findChild(page, "trafficSaveChooser"), h.fileUrl("exemple3.trt"));
        input.click(h.findInPage("example1"));
        input.click(h.findInPage("importButton"));
        h.answerFileDialog(findChild(page, "trafficImportChooser"), h.fileUrl("exemple3.trt"));
        verify(!h.findInPage("trafficImportFailure").opened);
        compare(traffic.getTotalTraffic(), daily);
        compare(spin.displayText, "100443,427");
        compare(shown(), preset);
        compare(counted(), presetCounted);
        input.click(spin.up.indicator);
        compare(traffic.getTotalTraffic(), Number("100543.427"));
        input.click(spin.down.indicator);
        compare(traffic.getTotalTraffic(), daily);
        compare(shown(), preset);
        compare(counted(), presetCounted);
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
    }

    // One slot of the whole day: 500 vehicles are 20.83 an hour, of which the calculation counts 20, 480 a day. The
    // count shows what was typed, and the note under the table says what is counted until the hours share the count
    // whole.
    function test_trafficCountShowsWhatWasTyped() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        input.click(h.findInPage("example1"));
        var count = h.findInPage("count0");
        var note = h.findInPage("countNote");
        // The text typed, the count shown, the vehicles counted and whether the note is.
        var cases = [["", "500", 480, true], ["500", "500", 480, true], ["480", "480", 480, false], ["481", "481", 480, true], ["240", "240", 240, false], ["500", "500", 480, true]];
        for (var i = 0; i < cases.length; ++i) {
            if (cases[i][0] !== "")
                input.typeInto(count, cases[i][0]);

            var what = "typed " + cases[i][0];
            compare(count.text, cases[i][1], what);
            compare(traffic.getHTrafficI(0), Number(cases[i][1]), what);
            compare(traffic.getSlotVehicles(0, 1), cases[i][2], what);
            compare(note.visible, cases[i][3], what);
        }
        compare(note.text, "Le calcul compte les poids lourds entiers de chaque heure. Plage\u00a01\u00a0: 480\u00a0PL comptés pour 500\u00a0PL donnés.");
        // A slot carries at most the day's 500 vehicles.
        input.typeInto(count, "504");
        verify(count.refused);
        compare(count.text, "500");
        compare(traffic.getHTrafficI(0), 500);
    }

    // Four slots of 6 h and 4 900 vehicles a day: 1 225 a slot, of which the calculation counts 204 an hour, 1 224.
    // The second slot given 1 224, the note names the three others and their counts, which never run on from the
    // list of slots, in French and in English.
    function test_trafficCountNoteListsItsSlots() {
        openTEqWindow();
        step(2);
        input.pickText(h.findInPage("zonesCombo"), "4");
        input.typeInto(h.findInPage("tjSpin"), "4900");
        input.typeInto(h.findInPage("count1"), "1224");
        var traffic = project().getTrafficData();
        compare(traffic.getTotalTraffic(), 4900);
        compare(traffic.getHTrafficI(1), 1224);
        var note = h.findInPage("countNote");
        verify(note.visible);
        // The new project's week-end rates, 20 % and 5 %: 245 and 61 given a slot on those days, 240 and 60 counted.
        compare(note.text, "Le calcul compte les poids lourds entiers de chaque heure. En semaine, plages 1, 3 et\u00a04\u00a0: 3\u00a0672\u00a0PL comptés pour 3\u00a0675\u00a0PL donnés. Le samedi, plages 1, 2, 3 et\u00a04\u00a0: 960\u00a0PL comptés pour 979\u00a0PL donnés. Le dimanche, plages 1, 2, 3 et\u00a04\u00a0: 240\u00a0PL comptés pour 244\u00a0PL donnés.");
        compare(h.findInPage("saturday0").text, "245");
        compare(h.findInPage("saturday1").text, "244");
        compare(h.findInPage("sunday0").text, "61");
        var failure = null;
        try {
            traducteur.selectLanguage("en");
            compare(note.text, "The calculation counts the whole heavy vehicles of each hour. On weekdays, slots 1, 3 and\u00a04: 3\u00a0672\u00a0HV counted out of 3\u00a0675\u00a0HV given. On Saturdays, slots 1, 2, 3 and\u00a04: 960\u00a0HV counted out of 979\u00a0HV given. On Sundays, slots 1, 2, 3 and\u00a04: 240\u00a0HV counted out of 244\u00a0HV given.");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // "1e999" typed in a slot's count, then in its share: refused with the reason, the slot's traffic and the chart
    // as they were, and the file saved then holds no infinite count and opens again.
    function test_trafficCountOfNoFiniteNumberIsRefused() {
        openTEqWindow();
        step(2);
        var traffic = project().getTrafficData();
        var page = h.findInPage("teqTrafficPage");
        var before = traffic.getHTrafficI(0);
        var share = traffic.getPropTrafficI(0);
        var count = h.findInPage("count0");
        input.typeInto(count, "1e999");
        verify(count.refused);
        compare(count.refusal, "Plage 1 : « 1e999 » n'est pas un nombre fini ; le trafic d'une plage va de 0 à 100\u00a0443,427 PL, le trafic journalier. La valeur 380 est conservée.");
        compare(count.text, "380");
        compare(traffic.getHTrafficI(0), before);
        input.typeInto(h.findInPage("share0"), "1e999");
        verify(h.findInPage("share0").refused);
        compare(traffic.getPropTrafficI(0), share);
        verify(testHelper.removeFile(testHelper.workDir() + "/infini.trt"));
        input.click(h.findInPage("saveButton"));
        h.answerFileDialog(findChild(page, "trafficSaveChooser"), h.fileUrl("infini.trt"));
        verify(!h.findInPage("trafficSaveFailure").opened);
        verify(testHelper.readText(testHelper.workDir() + "/infini.trt").indexOf("inf") < 0);
        input.click(h.findInPage("importButton"));
        h.answerFileDialog(findChild(page, "trafficImportChooser"), h.fileUrl("infini.trt"));
        verify(!h.findInPage("trafficImportFailure").opened);
        compare(traffic.getHTrafficI(0), before);
    }

    // The week-end columns show what the slots give on those days, as the weekday column does, and the note says what
    // the hours count of it: 4 900 vehicles in four slots of 6 h, 40 % on Saturdays, 10 % on Sundays.
    function test_trafficWeekEndColumnsShowWhatIsGiven() {
        openTEqWindow();
        step(2);
        input.pickText(h.findInPage("zonesCombo"), "4");
        input.typeInto(h.findInPage("tjSpin"), "4900");
        input.typeInto(h.findInPage("satSpin"), "40");
        input.typeInto(h.findInPage("sunSpin"), "10");
        var traffic = project().getTrafficData();
        compare(traffic.getSatCoeff(), 0.4);
        for (var i = 0; i < 4; ++i) {
            compare(h.findInPage("count" + i).text, "1225");
            compare(h.findInPage("saturday" + i).text, "490");
            compare(h.findInPage("sunday" + i).text, "122");
        }
        compare(h.findInPage("countNote").text, "Le calcul compte les poids lourds entiers de chaque heure. En semaine, plages 1, 2, 3 et\u00a04\u00a0: 4\u00a0896\u00a0PL comptés pour 4\u00a0900\u00a0PL donnés. Le samedi, plages 1, 2, 3 et\u00a04\u00a0: 1\u00a0944\u00a0PL comptés pour 1\u00a0960\u00a0PL donnés. Le dimanche, plages 1, 2, 3 et\u00a04\u00a0: 480\u00a0PL comptés pour 488\u00a0PL donnés.");
        compare(traffic.getSlotVehicles(0, 6), 486);
    }

    function test_trafficChartHoursInSight_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "905x560",
            "w": 905,
            "h": 560
        }];
    }

    // The hours under the traffic chart, from "0 h" to "24 h", each clear of the next and none past the chart's frame,
    // whatever the window: as a user sees them, nothing drawn beyond the frame's right end under it.
    function test_trafficChartHoursInSight(data) {
        openTEqWindow(data.w, data.h);
        step(2);
        var chart = h.findInPage("trafficChart");
        // The frame is drawn 4 units in from each side of the chart.
        var m = 4 * h.find("styleGraphique").k;
        var frame = Qt.rect(m, m, chart.width - 2 * m, chart.height - 2 * m);
        verify(testHelper.requestFrame(chart));
        verify(waitForRendering(chart, 60000));
        var right = Math.ceil(frame.x + frame.width) + 2;
        var below = Math.ceil(frame.y + frame.height) + 2;
        var strip = Qt.rect(right, below, Math.floor(chart.width) - right, Math.floor(chart.height) - below);
        verify(strip.width > 0 && strip.height > 0);
        compare(testHelper.countShown(chart, strip, h.find("myColor").colForeground, 0.25), 0, "nothing drawn right of the frame, under it");
        var labels = chart.hourLabels;
        verify(labels !== undefined && labels.length > 0, "the chart drew its hours");
        compare(labels[0].hour, 0);
        compare(labels[labels.length - 1].hour, 24);
        for (var i = 0; i < labels.length; ++i) {
            var l = labels[i];
            verify(l.x >= frame.x - 0.5 && l.x + l.width <= frame.x + frame.width + 0.5, l.hour + " h inside the frame, at " + l.x + " wide " + l.width + " in " + frame.x + " + " + frame.width);
            if (i > 0)
                verify(l.x >= labels[i - 1].x + labels[i - 1].width, l.hour + " h clear of " + labels[i - 1].hour + " h");

        }
    }

    function test_trafficLayout_data() {
        return [{
            "tag": "default window",
            "width": 984,
            "height": 590,
            "fits": true
        }, {
            "tag": "smallest window",
            "width": 905,
            "height": 512,
            "fits": false
        }];
    }

    function test_trafficLayout(data) {
        openTEqWindow(data.width, data.height);
        step(2);
        // Each rate beside its own label, on the same line, whatever the window.
        for (var name of ["sat", "sun"]) {
            var spin = h.findInPage(name + "Spin");
            var label = spin.parent.children[0];
            verify(label.text.indexOf(name === "sat" ? "sam." : "dim.") >= 0, label.text);
            compare(label.mapToItem(null, 0, 0).y, spin.mapToItem(null, 0, 0).y);
        }
        // The start hour sits under its title, and every column, Sunday's too, is in sight or reached by a bar.
        var view = h.findInPage("slotTableView");
        compare(h.findInPage("beginH1").mapToItem(view, 0, 0).x, h.findInPage("slotHeader1").mapToItem(view, 0, 0).x);
        compare(h.findInPage("slotHeader6").text, "Dimanche (PL)");
        var inView = inSight(view, h.findInPage("slotHeader6"));
        verify(inView || h.findInPage("slotHorizontalBar").visible, "Sunday in sight or a bar to reach it");
        if (data.fits)
            verify(inView && !h.findInPage("slotHorizontalBar").visible, "every column in sight at the default window");

        verify(h.findInPage("slotVerticalBar").visible, "24 slots are more than the page shows");
    }

    // The table's scroll bars are drawn over it: scrolled to its far end with the mouse wheel, as a user reaches
    // Sunday and the last slot, no column and no row stays under a bar; at the default window every column is in sight
    // beside the vertical bar without a horizontal one.
    function test_trafficTableClearOfItsScrollBars_data() {
        return [{
            "tag": "default window",
            "width": 984,
            "height": 590,
            "fits": true
        }, {
            "tag": "smallest window",
            "width": 905,
            "height": 512,
            "fits": false
        }];
    }

    function test_trafficTableClearOfItsScrollBars(data) {
        openTEqWindow(data.width, data.height);
        step(2);
        var view = h.findInPage("slotTableView");
        var vertical = h.findInPage("slotVerticalBar");
        var horizontal = h.findInPage("slotHorizontalBar");
        var sunday = h.findInPage("slotHeader6");
        verify(vertical.visible, "24 slots are more than the page shows");
        if (data.fits)
            verify(!horizontal.visible && sunday.mapToItem(view, sunday.width, 0).x <= vertical.x + 0.5, "Sunday in sight beside the bar");

        input.wheelToEnd(view);
        // The wheel stops within a pixel of the end: so may the table's edge from the bar.
        var last = h.findInPage("slotRow23");
        var sundayRight = sunday.mapToItem(view, sunday.width, 0).x;
        var lastBottom = last.mapToItem(view, 0, last.height).y;
        verify(sundayRight <= vertical.x + 1, "Sunday ends at " + sundayRight + ", the bar starts at " + vertical.x);
        verify(lastBottom <= (horizontal.visible ? horizontal.y : view.height) + 1, "the last slot ends at " + lastBottom + ", above the bar at " + horizontal.y);
    }

    // The part of an item the window shows, in window coordinates: its rectangle cut by every clipping item above it.
    function shownRect(item) {
        var r = item.mapToItem(null, 0, 0, item.width, item.height);
        var left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip)
                continue;

            var c = p.mapToItem(null, 0, 0, p.width, p.height);
            left = Math.max(left, c.x);
            top = Math.max(top, c.y);
            right = Math.min(right, c.x + c.width);
            bottom = Math.min(bottom, c.y + c.height);
        }
        return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top));
    }

    function overlap(a, b) {
        return a.width > 0 && a.height > 0 && a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;
    }

    // At the smallest windows the slot table scrolls both ways, and its bars lie beside it: as the page opens and
    // after a turn of the wheel, no row shows any of itself under the horizontal bar (the last row in sight ends
    // above it) and no column under the vertical one.
    function test_trafficRowsClearOfTheBars_data() {
        return [{
            "tag": "905x560",
            "width": 905,
            "height": 560
        }, {
            "tag": "905x512",
            "width": 905,
            "height": 512
        }];
    }

    function test_trafficRowsClearOfTheBars(data) {
        openTEqWindow(data.width, data.height);
        step(2);
        var view = h.findInPage("slotTableView");
        var horizontal = h.findInPage("slotHorizontalBar");
        var vertical = h.findInPage("slotVerticalBar");
        tryVerify(function() {
            return horizontal.visible && vertical.visible;
        }, 20000, "the table is larger than its room both ways");
        var bars = [horizontal.mapToItem(null, 0, 0, horizontal.width, horizontal.height), vertical.mapToItem(null, 0, 0, vertical.width, vertical.height)];
        for (var turn = 0; turn < 2; ++turn) {
            var shown = 0;
            for (var i = 0; i < 24; ++i) {
                var row = h.findInPage("slotRow" + i);
                for (var c = 0; c < row.children.length; ++c) {
                    var cell = row.children[c];
                    if (!cell.visible || cell.width <= 0)
                        continue;

                    var r = shownRect(cell);
                    if (r.width > 0 && r.height > 0)
                        ++shown;

                    for (var b = 0; b < 2; ++b) verify(!overlap(r, bars[b]), "row " + (i + 1) + ", cell " + c + " shown at " + r + " under the " + (b === 0 ? "horizontal" : "vertical") + " bar at " + bars[b])
                }
            }
            verify(shown > 0, "rows in sight");
            // A turn of the wheel scrolls by less than a row's height: a row is cut by the view's edge.
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120);
            tryVerify(function() {
                return !view.moving;
            }, 20000, "the view stops after the wheel");
            verify(view.contentY > 0, "the wheel scrolls the table");
        }
    }

    // In English the traffic page speaks of heavy vehicles as "HV", as the other pages and the notes do: the daily
    // traffic, the table's headers and the chart's pointer.
    function test_trafficPageInEnglish() {
        openTEqWindow();
        step(2);
        traducteur.selectLanguage("en");
        // The language goes back to French whatever the outcome.
        var failure = null;
        try {
            var texts = [h.findInPage("tjSpin").parent.children[0].text];
            for (var i = 4; i < 7; ++i) texts.push(h.findInPage("slotHeader" + i).text)
            var chart = h.findInPage("trafficChart");
            mouseMove(chart, chart.width / 2, chart.height / 2);
            mouseMove(chart, chart.width / 2 + 5, chart.height / 2 + 5);
            var pointer = h.findInPage("trafficPointer");
            tryVerify(function() {
                return pointer.text !== "";
            }, 20000, "the pointer shows the value under the mouse");
            texts.push(pointer.text);
            compare(texts.slice(0, 4), ["Daily (HV) : ", "Traffic (HV)", "Saturday (HV)", "Sunday (HV)"]);
            verify(/ y = [0-9]+ HV$/.test(pointer.text), pointer.text);
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    function test_profilesLawAndCalculation() {
        openTEqWindow();
        step(5);
        // Nothing loaded yet: the calculation says so and nothing can be exported.
        input.click(h.findInPage("calculateButton"));
        // (A text area gives back its spaces that do not break as spaces.)
        compare(h.findInPage("resultText").text, "Fichier non chargé : aucun fichier de profils de température n'est chargé. Importez-en un à l'étape « θ(t,z) » (4), avec « Importer 1 » ou « Importer 2 ».");
        verify(!h.findInPage("exportButton").enabled);
        step(3);
        compare(h.findInPage("thetaField1").text, "Non chargé");
        compare(h.findInPage("thetaField2").text, "");
        importProfiles("import1", sampleWeek);
        compare(h.findInPage("thetaField1").text, "Chargé");
        compare(h.findInPage("thetaField2").text, "168");
        compare(h.findInPage("thetaField6").text, "14/07/2003");
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("exportButton").enabled);
        var text = h.findInPage("resultText").text;
        verify(text.indexOf("Resultats") > 0);
        // No sentinel temperature for the unbound layers; one equivalent temperature per crossing.
        verify(text.indexOf("-273") < 0);
        // Six significant digits, the same in the text and on the graph.
        var teq = project().getTEqTemperatureTexts(0);
        compare(teq.length, 2);
        for (var k = 0; k < 2; ++k) compare(teq[k], String(Number(teq[k]).toPrecision(6)).replace(/\.?0+$/, ""))
        // The results text in the French decimal comma.
        verify(text.indexOf("teq ; " + teq[0].replace(".", ",") + " ; " + teq[1].replace(".", ",") + " ; \n") > 0);
        verify(project().getTEqDomm(0) > 0);
        input.pick(h.findInPage("viewCombo"), 1);
        var curves = h.findInPage("curveCombo");
        compare(curves.count, 2);
        compare(curves.currentText, "Critère 0");
        verify(h.findInPage("damagePlot").visible);
        compare(h.findInPage("teqSummary").text, "Température équivalente : " + teq[0].replace(".", ",") + " °C ; " + teq[1].replace(".", ",") + " °C");
        // The view is fitted to the curve, its greatest damage included, with at most 20 graduations per axis.
        var dv = h.findInPage("damageView");
        verify(dv.yo + dv.dy >= project().getTEqDomm(0));
        verify(dv.dy / dv.stepY <= 20 + 1e-09);
        verify(dv.dx / dv.stepX <= 20 + 1e-09);
        // Another criterion refits the view to its own curve.
        input.pick(curves, 1);
        verify(dv.yo + dv.dy >= project().getTEqDomm(1));
        compare(project().getTEqTemperatures(1).length, 1);
    }

    // "Graphe" before any result shows nothing, and the row of buttons stays where it was, at the top of the page.
    function test_graphViewWithoutResultKeepsTheRow() {
        openTEqWindow();
        step(5);
        var page = h.findInPage("teqCalculPage");
        var button = h.findInPage("calculateButton");
        h.drawn(page);
        var top = button.mapToItem(page, 0, 0).y;
        verify(top < button.height, "the row at the top in the text view: " + top);
        input.pick(h.findInPage("viewCombo"), 1);
        verify(!h.findInPage("damagePlot").visible);
        h.drawn(page);
        compare(button.mapToItem(page, 0, 0).y, top);
        // A calculation refused for want of profiles leaves nothing to draw either.
        input.click(button);
        h.drawn(page);
        compare(button.mapToItem(page, 0, 0).y, top);
    }

    function test_resultsSayWhatTheyCannotShow_data() {
        return [{
            "tag": "colder than the curves start",
            "celsius": -20.5,
            "curve": 1,
            "summary": "Température équivalente : < -20 °C",
            "notes": ["Une température équivalente est plus froide que -20 °C", "Les profils mettent la couche 1 (GB20-PG58-34) jusqu'à -20,5 °C, sous les températures où son module est donné"]
        }, {
            "tag": "warmer than the modulus table",
            "celsius": 50.1,
            "curve": 0,
            "summary": "Température équivalente : 40 à 50 °C",
            "notes": ["Le dommage est le même de 40 à 50 °C", "jusqu'à 50,1 °C, au-dessus des températures où son module est donné (de -10 à 40 °C) : il y reste celui de 40 °C."]
        }, {
            "tag": "both sides of a maximum",
            "celsius": 15,
            "curve": 0,
            "summary": "Température équivalente : 15 °C ; 27,2469 °C",
            "notes": ["La courbe de dommage n'est pas monotone"]
        }, {
            "tag": "one temperature, nothing to say",
            "celsius": 15,
            "curve": 1,
            "summary": "Température équivalente : 15 °C",
            "notes": []
        }];
    }

    // A pavement held at one temperature: the line above the graph reads its equivalent temperatures as the text
    // does, and under it what they cannot show: a temperature past the computed ones, a flat run, a curve met on both
    // sides of its maximum, profiles past the material's modulus table. Each note is in the text too.
    function test_resultsSayWhatTheyCannotShow(data) {
        openTEqWindow();
        calculateOn(dayOfProfiles("held.txt", data.celsius));
        input.pick(h.findInPage("viewCombo"), 1);
        if (data.curve > 0)
            input.pick(h.findInPage("curveCombo"), data.curve);

        compare(h.findInPage("teqSummary").text, data.summary);
        var notes = h.findInPage("teqNotes");
        var lines = notes.text === "" ? [] : notes.text.split("\n");
        compare(lines.length, data.notes.length, notes.text);
        compare(notes.visible, data.notes.length > 0);
        var text = h.findInPage("resultText").text;
        for (var i = 0; i < data.notes.length; ++i) {
            verify(lines[i].indexOf(data.notes[i]) >= 0, lines[i]);
            verify(text.indexOf("\nRemarque ; " + lines[i] + "\n") > 0, lines[i]);
        }
    }

    // The Poisson's ratio switch is kept with the structure, but the calculation does not read it: the page says so
    // beside it, and turning it changes no result.
    function test_poissonSwitchSaysItChangesNothing() {
        openTEqWindow();
        var note = h.findInPage("nuSwitchNote");
        verify(note.visible);
        compare(note.text, "Sans effet sur le calcul : il donne toujours aux couches bitumineuses un coefficient de Poisson fonction de leur module.");
        var sw = h.findInPage("nuSwitch");
        var at = note.mapToItem(sw.parent, 0, 0);
        verify(Math.abs(at.y + note.height / 2 - (sw.y + sw.height / 2)) < sw.height, "beside the switch");
        verify(at.x >= sw.x + sw.width - 0.5, "after the switch");
        calculateOn(dayOfProfiles("held.txt", 15));
        var before = h.findInPage("resultText").text;
        step(0);
        input.click(sw);
        verify(project().getIsNuVariable());
        step(5);
        input.click(h.findInPage("calculateButton"));
        compare(h.findInPage("resultText").text, before);
    }

    function test_homeAsksOnlyWhenSomethingWouldBeLost_data() {
        return [{
            "tag": "nothing changed, pages shown",
            "change": "",
            "asks": false
        }, {
            "tag": "the ε6 law",
            "change": "law",
            "asks": true
        }, {
            "tag": "the ε6 law changed and back",
            "change": "law back",
            "asks": false
        }, {
            "tag": "the load's wheel spacing",
            "change": "load",
            "asks": true
        }, {
            "tag": "the load's wheel spacing typed and back",
            "change": "load back",
            "asks": false
        }];
    }

    // No file holds the ε6 law or the load, so "Accueil" asks before they go once either was changed on its page, and
    // answered No keeps the window with the change; nothing changed, or changed and put back, it leaves at once.
    function test_homeAsksOnlyWhenSomethingWouldBeLost(data) {
        var win = openTEqWindow();
        step(4);
        if (data.change.indexOf("law") === 0) {
            input.pick(h.findInPage("lawCombo"), 1);
            compare(project().getEpsiData().getLoi(), 1);
            if (data.change === "law back")
                input.pick(h.findInPage("lawCombo"), 0);

        }
        step(1);
        if (data.change.indexOf("load") === 0) {
            input.typeInto(h.findInPage("entraxeField"), "0.34");
            compare(project().getJumelage().getEntreAxe(), 0.34);
            if (data.change === "load back")
                input.typeInto(h.findInPage("entraxeField"), "0.305");

        }
        step(5);
        input.click(h.findInPage("homeButton"));
        if (!data.asks) {
            h.waitForPage("homePage");
            return ;
        }
        var question = h.findInPage("homeQuestion");
        tryCompare(question, "opened", true);
        input.click(findChild(question, "questionNo"));
        tryCompare(question, "visible", false);
        compare(h.page(), win);
        if (data.change === "law")
            compare(project().getEpsiData().getLoi(), 1);
        else
            compare(project().getJumelage().getEntreAxe(), 0.34);
        input.click(h.findInPage("homeButton"));
        tryCompare(question, "opened", true);
        input.click(findChild(question, "questionYes"));
        h.waitForPage("homePage");
    }

    function test_labelsOfTheEquivalentTemperatures_data() {
        return [{
            "tag": "a peak inside one degree",
            "celsius": 21.58,
            "curve": 0,
            "teq": ["21,58", "21,5909"],
            "labels": ["θeq = 21,58 °C", "θeq = 21,5909 °C"]
        }, {
            "tag": "a flat run from 40 to 50 °C",
            "celsius": 40,
            "curve": 1,
            "teq": ["40 à 50"],
            "labels": ["θeq = 40 à 50 °C"]
        }];
    }

    // Every equivalent temperature of the text is labelled on the graph, a flat run by its range, whole and readable
    // inside the plot, whether the cumulated damage is at the top of the view (a peak inside one degree, a flat run)
    // or not; each label clear of the others.
    function test_labelsOfTheEquivalentTemperatures(data) {
        openTEqWindow();
        calculateOn(dayOfProfiles("uniform.txt", data.celsius));
        var text = h.findInPage("resultText").text;
        verify(text.indexOf("\nteq ; " + data.teq.join(" ; ") + " ; \n") > 0, text.substring(text.lastIndexOf("teq")));
        input.pick(h.findInPage("viewCombo"), 1);
        if (data.curve > 0)
            input.pick(h.findInPage("curveCombo"), data.curve);

        var plot = h.findInPage("damagePlot");
        var shown = data.labels;
        tryVerify(function() {
            return plot.labels && plot.labels.length === shown.length;
        }, 20000, "one label per equivalent temperature or run of them");
        compare(plot.labels.map(function(l) {
            return l.text;
        }), shown);
        // The view fitted to the curve: the cumulated damage near the top of the plot, where the labels went out of
        // sight.
        var view = h.findInPage("damageView");
        verify(view.yo + view.dy - project().getTEqDomm(data.curve) <= view.dy * 0.05, "the line near the top");
        for (var i = 0; i < plot.labels.length; ++i) {
            var l = plot.labels[i];
            verify(l.x >= plot.marginL - 0.5 && l.x + l.width <= plot.marginL + plot.plotW + 0.5, l.text + " across the plot");
            verify(l.y >= plot.marginT - 0.5 && l.y + l.height <= plot.marginT + plot.plotH + 0.5, l.text + " down the plot");
            for (var j = 0; j < i; ++j) {
                var o = plot.labels[j];
                verify(l.y >= o.y + o.height - 0.5 || o.y >= l.y + l.height - 0.5 || l.x >= o.x + o.width - 0.5 || o.x >= l.x + l.width - 0.5, l.text + " clear of " + o.text);
            }
            // Drawn where it is said to be: along the middle of its box, the text's pixels differ from its ground.
            var mid = l.y + l.height / 2;
            var ground = testHelper.shownColour(plot, l.x + 2, mid);
            var inked = 0;
            for (var x = l.x + 3; x < l.x + l.width - 2 && inked < 3; ++x) {
                if (!Qt.colorEqual(testHelper.shownColour(plot, x, mid), ground))
                    ++inked;

            }
            verify(inked >= 3, l.text + " drawn");
        }
        compare(h.findInPage("teqSummary").text, "Température équivalente : " + data.teq.join(" °C ; ") + " °C");
    }

    function test_flatRunLabelBesideItsCurve_data() {
        return [{
            "tag": "905x512",
            "w": 905,
            "h": 512
        }, {
            "tag": "984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }];
    }

    // A uniform 40 °C: the platform's damage rises to the cumulated damage at 40 °C and stays on it up to 50 °C, so
    // every whole degree from 40 to 50 is an equivalent temperature. The text, the export, the line above the graph
    // and its label give them as one range, the label clear of the curve, which shows on the level.
    function test_flatRunLabelBesideItsCurve(data) {
        openTEqWindow(data.w, data.h);
        calculateOn(dayOfProfiles("uniform.txt", 40));
        var teqLine = "\nteq ; 40 à 50 ; \n";
        var text = h.findInPage("resultText").text;
        verify(text.indexOf(teqLine) > 0, text.substring(text.lastIndexOf("teq")));
        input.click(h.findInPage("exportButton"));
        h.answerFileDialog(findChild(h.findInPage("teqCalculPage"), "exportChooser"), h.fileUrl("run.csv"));
        verify(testHelper.readText(testHelper.workDir() + "/run.csv").indexOf(teqLine) > 0, "the run exported");
        input.pick(h.findInPage("viewCombo"), 1);
        input.pick(h.findInPage("curveCombo"), 1);
        compare(h.findInPage("teqSummary").text, "Température équivalente : 40 à 50 °C");
        var plot = h.findInPage("damagePlot");
        tryVerify(function() {
            return plot.labels && plot.labels.length === 1;
        }, 20000, "one label for the run");
        var label = plot.labels[0];
        compare(label.text, "θeq = 40 à 50 °C");
        verify(label.x >= plot.marginL - 0.5 && label.x + label.width <= plot.marginL + plot.plotW + 0.5, "across the plot");
        verify(label.y >= plot.marginT - 0.5 && label.y + label.height <= plot.marginT + plot.plotH + 0.5, "down the plot");
        // The curve as drawn, in the plot's pixels: no stretch of it passes under the label's box.
        var curves = project().get2DDataDamage();
        var points = [];
        for (var j = 0; j < curves.getNbP(1); ++j) points.push(Qt.point(plot.px(curves.getX(1, j)), plot.py(curves.getY(1, j))))
        for (var k = 1; k < points.length; ++k) {
            var a = points[k - 1], b = points[k];
            var steps = Math.ceil(Math.max(Math.abs(b.x - a.x), Math.abs(b.y - a.y)) * 2) + 1;
            for (var i = 0; i <= steps; ++i) {
                var x = a.x + (b.x - a.x) * i / steps, y = a.y + (b.y - a.y) * i / steps;
                verify(x < label.x || x > label.x + label.width || y < label.y || y > label.y + label.height, "the curve under the label at " + x.toFixed(1) + ", " + y.toFixed(1));
            }
        }
        // On the level, between 45 and 46 °C, the curve shows in its own colour over the line of the cumulated
        // damage.
        var on = -1;
        for (var p = 0; p < curves.getNbP(1); ++p) {
            if (curves.getX(1, p) === 45)
                on = p;

        }
        verify(on >= 0 && curves.getX(1, on + 1) === 46, "the curve at 45 and 46 °C");
        var mid = Qt.point((points[on].x + points[on + 1].x) / 2, (points[on].y + points[on + 1].y) / 2);
        // A line two pixels wide over rows of pixels: the row nearest its middle shows it whole.
        var curveColour = Qt.rgba(31 / 255, 119 / 255, 180 / 255, 1);
        var seen = [];
        var onTop = false;
        for (var d = -1; d <= 1; d += 0.5) {
            var colour = testHelper.shownColour(plot, mid.x, mid.y + d);
            seen.push(String(colour));
            onTop = onTop || (Math.abs(colour.r - curveColour.r) < 0.1 && Math.abs(colour.g - curveColour.g) < 0.1 && Math.abs(colour.b - curveColour.b) < 0.1);
        }
        verify(onTop, "the curve shown on the level: " + seen.join(", "));
        // The markers of the run stay in the line's colour, apart from the curve's.
        var marker = testHelper.shownColour(plot, plot.px(43), plot.marginT + plot.plotH - 2);
        verify(marker.r > marker.b, "a marker in the line's colour: " + marker);
    }

    // The result text is longer and wider than the page: once the window grows, the lines run on into the room gained
    // on the right and more of them show in the room gained below, as a user sees them, without a scroll.
    function test_resultTextFillsAGrownWindow() {
        openTEqWindow(905, 512);
        calculateOn(sampleWeek);
        var text = h.findInPage("resultText");
        var view = h.findInPage("resultView");
        var before = Qt.size(view.width, view.height);
        h.resize(1280, 800);
        verify(view.width > before.width + 100 && view.height > before.height + 100, "the view grew to " + view.width + " x " + view.height);
        verify(text.contentWidth > view.width && text.contentHeight > view.height, "more text than the grown view holds");
        // Clear of the scroll bars, drawn over the text's edges.
        var barW = view.ScrollBar.vertical.width, barH = view.ScrollBar.horizontal.height;
        var right = Qt.rect(before.width + 2, 0, view.width - before.width - 2 - barW, view.height - barH);
        var below = Qt.rect(0, before.height + 2, view.width - barW, view.height - before.height - 2 - barH);
        tryVerify(function() {
            return testHelper.countShown(view, right, text.color, 0.25) > 100;
        }, 20000, "the lines drawn on into the room gained on the right");
        tryVerify(function() {
            return testHelper.countShown(view, below, text.color, 0.25) > 100;
        }, 20000, "more lines drawn in the room gained below");
    }

    // An export that fails says so and why; the file already there is kept byte for byte. With room, the same export
    // goes through.
    function test_exportThatFailsSaysWhy() {
        openTEqWindow();
        calculateOn(sampleWeek);
        var path = testHelper.workDir() + "/resultats.csv";
        verify(testHelper.writeText(path, "Resultats d'avant\n"));
        var before = testHelper.readText(path);
        var page = h.findInPage("teqCalculPage");
        input.click(h.findInPage("exportButton"));
        var chooser = findChild(page, "exportChooser");
        verify(chooser !== null, "the export asks for its file");
        compare(chooser.title, "Export des résultats");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        // The answer of the file dialog.
        chooser.chosen(h.fileUrl("resultats.csv"));
        testHelper.liftFileSizeLimit();
        chooser.destroy();
        var box = h.findInPage("exportFailure");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf("Les résultats n'ont pas pu être exportés dans ce fichier.") === 0, box.text);
        verify(box.text.indexOf(path) >= 0, box.text);
        verify(box.text.indexOf("le disque est plein") >= 0, box.text);
        compare(testHelper.readText(path), before);
        input.answer(box, Dialog.Ok);
        input.click(h.findInPage("exportButton"));
        h.answerFileDialog(findChild(page, "exportChooser"), h.fileUrl("resultats.csv"));
        compare(testHelper.readText(path), project().getQSResu());
        verify(!box.visible);
    }

    function test_trafficSaveThatFailsSaysWhy_data() {
        return [{
            "tag": "full disk",
            "name": "trafic.trt",
            "full": true,
            "why": "le disque est plein"
        }, {
            "tag": "a folder that is a file",
            "name": "trafic.trt/horaire.trt",
            "full": false,
            "why": "trafic.trt"
        }];
    }

    // "Enregistrer" on the hourly traffic page: a save that fails says so and why, and the file already there is
    // kept byte for byte.
    function test_trafficSaveThatFailsSaysWhy(data) {
        openTEqWindow();
        step(2);
        var path = testHelper.workDir() + "/trafic.trt";
        verify(testHelper.writeText(path, "Trafic d'avant\n"));
        var before = testHelper.readText(path);
        var page = h.findInPage("teqTrafficPage");
        input.click(h.findInPage("saveButton"));
        var chooser = findChild(page, "trafficSaveChooser");
        verify(chooser !== null, "the save asks for its file");
        if (data.full)
            verify(testHelper.limitFileSize(64), "the file-size limit can be set");

        // The answer of the file dialog.
        chooser.chosen(h.fileUrl(data.name));
        testHelper.liftFileSizeLimit();
        chooser.destroy();
        var box = h.findInPage("trafficSaveFailure");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf("Le trafic n'a pas pu être enregistré dans ce fichier.") === 0, box.text);
        verify(box.text.indexOf(data.why) >= 0, box.text);
        compare(testHelper.readText(path), before);
        input.answer(box, Dialog.Ok);
    }

    // A result stays only beside the inputs it was computed from: another profile file, a criterion or the twin
    // changed takes the text, the graph and the export away until the next calculation; going through the pages
    // without a change leaves them.
    function test_resultsGoWhenTheirInputsChange() {
        openTEqWindow();
        step(3);
        importProfiles("import1", sampleWeek);
        // Each calculation leaves the graph on show, the view a change finds the page in.
        var calculate = function calculate() {
            step(5);
            input.click(h.findInPage("calculateButton"));
            verify(h.findInPage("resultText").text.indexOf("Resultats") > 0);
            verify(h.findInPage("exportButton").enabled);
            input.pick(h.findInPage("viewCombo"), 1);
            verify(h.findInPage("damagePlot").visible);
        };
        var gone = function gone(what) {
            step(5);
            // Back on the text, which says why the results went.
            var text = h.findInPage("resultText");
            verify(text.visible, what + ": the text in sight");
            verify(text.text.indexOf("Resultats") < 0, what + ": the text of other data");
            verify(text.text.indexOf("Les données ont changé") === 0, what + ": " + text.text);
            verify(!h.findInPage("exportButton").enabled, what + ": the export of other data");
            input.pick(h.findInPage("viewCombo"), 1);
            verify(!h.findInPage("damagePlot").visible, what + ": the graph of other data");
            verify(!h.findInPage("teqSummary").visible, what + ": the label of other data");
            input.pick(h.findInPage("viewCombo"), 0);
        };
        calculate();
        step(3);
        step(0);
        step(5);
        verify(h.findInPage("damagePlot").visible, "nothing changed");
        input.pick(h.findInPage("viewCombo"), 0);
        verify(h.findInPage("exportButton").enabled, "nothing changed");
        verify(h.findInPage("resultText").text.indexOf("Resultats") > 0);
        step(3);
        importProfiles("import1", Qt.resolvedUrl("../../teq/data/summer-200.txt"));
        compare(project().getThetaData().getFileURL(), Qt.resolvedUrl("../../teq/data/summer-200.txt"));
        gone("another profile file");
        // Each other input, changed on its page after a calculation. Lists are changed with the mouse: the offscreen
        // test window leaves the keys to the closed file dialog until a field is clicked.
        var cases = [["a criterion left out", 0, function() {
            input.pick(h.findInPage("criterion0"), 0);
            verify(!project().getStructure().getLayer(0).getAVStdRoad().getBoxChecked());
        }], ["the criterion back", 0, function() {
            input.pick(h.findInPage("criterion0"), 1);
        }], ["a thickness", 0, function() {
            input.typeInto(h.findInPage("thickness0"), "0.07");
        }], ["a layer's temperature", 0, function() {
            input.typeInto(h.findInPage("temperature0"), "20");
        }], ["a layer's ε6", 0, function() {
            input.typeInto(h.findInPage("a0"), "90");
        }], ["a calculation plane", 0, function() {
            var plane = project().getStructure().getLayer(0).getCalcPlan() === 1 ? 0 : 1;
            input.pick(h.findInPage("plan0"), plane);
            compare(project().getStructure().getLayer(0).getCalcPlan(), plane);
        }], ["a share of the traffic", 2, function() {
            input.typeInto(h.findInPage("share1"), "5");
        }], ["the week-end traffic", 2, function() {
            input.click(h.findInPage("weSwitch"));
        }], ["the ε6 law", 4, function() {
            input.pick(h.findInPage("lawCombo"), 1);
            input.typeInto(h.findInPage("coefficient3"), "1");
        }], ["a coefficient of the ε6 law", 4, function() {
            input.typeInto(h.findInPage("coefficient2"), "0.001");
        }], ["the twin's layout", 1, function() {
            input.pick(h.findInPage("optionCombo"), 0);
            compare(project().getJumelage().getOptionJum(), 0);
        }]];
        for (var c = 0; c < cases.length; ++c) {
            calculate();
            step(cases[c][1]);
            cases[c][2]();
            gone(cases[c][0]);
        }
    }

    function test_refusedProfileFileKeepsTheLoadedOnes() {
        openTEqWindow();
        step(3);
        importProfiles("import1", sampleWeek);
        compare(h.findInPage("thetaField2").text, "168");
        // A file without its "Date" header: refused with the reason, the week stays loaded.
        var bad = testHelper.workDir() + "/no-header.txt";
        verify(testHelper.writeText(bad, "14/07/2003 00:00\t19.2\t20.9\n"));
        importProfiles("import2", "file://" + bad);
        var refusal = h.findInPage("refusalDialog");
        tryCompare(refusal, "opened", true);
        verify(h.findInPage("refusalText").text.indexOf("Date") >= 0, h.findInPage("refusalText").text);
        // The file refused is named; the page's file is still the week, whose profiles it shows.
        verify(h.findInPage("refusalText").text.indexOf("Fichier : " + bad + "\n") === 0, h.findInPage("refusalText").text);
        input.click(refusal.standardButton(Dialog.Ok));
        tryCompare(refusal, "visible", false);
        compare(h.findInPage("thetaField0").text, String(sampleWeek));
        compare(h.findInPage("thetaField1").text, "Chargé");
        compare(h.findInPage("thetaField2").text, "168");
        compare(project().getThetaData().getFileURL(), sampleWeek);
    }

    // A day of profiles every 30 minutes, given to "Importer 1" once the sample week is loaded: the two profiles of
    // each hour share its traffic, and the traffic page's note says so; the whole week, one profile an hour, needs
    // no word. A file every 2 hours, Sunday 12:00 to Monday 12:00, leaves every other hour without a profile: the note
    // says how many and the vehicles not counted, which with those counted make what the table gives.
    function test_profilesOfOneHourAndHoursWithoutOneAreSaid() {
        openTEqWindow();
        step(3);
        importProfiles("import1", sampleWeek);
        compare(h.findInPage("thetaField2").text, "168");
        step(2);
        var note = h.findInPage("countNote");
        compare(note.visible, false);
        compare(note.text, "");
        var text = "Date\tz=0.00\tz=0.10\n";
        for (var hour = 0; hour < 24; ++hour) text += "16/07/2003 " + hour + ":00\t20\t18\n16/07/2003 " + hour + ":30\t21\t18\n"
        verify(testHelper.writeText(testHelper.workDir() + "/demi-heures.txt", text));
        step(3);
        importProfiles("import1", h.fileUrl("demi-heures.txt"));
        verify(!h.findInPage("refusalDialog").opened);
        compare(h.findInPage("thetaField2").text, "48");
        step(2);
        verify(note.visible);
        // Wednesday 16 July 2003 at the new project's traffic: 100 443 a day, 100 429 counted in whole vehicles.
        compare(note.text, "Profils du 16/07/2003 0\u00a0h au 16/07/2003 23\u00a0h, 24 heures : 100\u00a0429\u00a0PL comptés pour 100\u00a0429\u00a0PL que le tableau donne à ces heures. 24 heures ont plusieurs profils, qui se partagent le trafic de leur heure : 16/07/2003 0\u00a0h (2 profils), 16/07/2003 1\u00a0h (2 profils), 16/07/2003 2\u00a0h (2 profils), 16/07/2003 3\u00a0h (2 profils), 16/07/2003 4\u00a0h (2 profils), 16/07/2003 5\u00a0h (2 profils), 16/07/2003 6\u00a0h (2 profils), 16/07/2003 7\u00a0h (2 profils), 16/07/2003 8\u00a0h (2 profils), 16/07/2003 9\u00a0h (2 profils), ….");
        text = "Date\tz=0.00\tz=0.10\n";
        for (var h2 = 12; h2 <= 36; h2 += 2) text += (h2 < 24 ? "07" : "08") + "/03/2004 " + (h2 % 24) + ":00\t8\t7\n"
        verify(testHelper.writeText(testHelper.workDir() + "/deux-heures.txt", text));
        step(3);
        importProfiles("import1", h.fileUrl("deux-heures.txt"));
        compare(h.findInPage("thetaField2").text, "13");
        step(2);
        compare(note.text, project().getCountNote());
        verify(note.text.indexOf("Profils du 07/03/2004 12\u00a0h au 08/03/2004 12\u00a0h, 25 heures : ") === 0, note.text);
        verify(note.text.indexOf(" 12 heures sans profil ne sont pas comptées, ") > 0, note.text);
        var numbers = note.text.replace(/\u00a0(?=\d)/g, "").match(/\d+(?=\u00a0PL)/g).map(Number);
        compare(numbers.length, 3);
        compare(numbers[0] + numbers[2], numbers[1], note.text);
    }

    // A new user's first file, given to "Importer 2" though its dates are written day first: no line is taken. The
    // dialog names the file with the lines and values it refused; the page shows no file as the current one beside
    // "Non chargé", its other fields empty.
    function test_refusedProfileFileIsNamed() {
        openTEqWindow();
        step(3);
        var name = "jour-mois-annee.txt";
        verify(testHelper.writeText(testHelper.workDir() + "/" + name, "Date\tz=0.00\tz=0.10\n16/07/2003 14:00\t31.2\t27.9\n"));
        importProfiles("import2", h.fileUrl(name));
        var refusal = h.findInPage("refusalDialog");
        tryCompare(refusal, "opened", true);
        var text = h.findInPage("refusalText").text;
        verify(text.indexOf("Fichier : " + testHelper.workDir() + "/" + name + "\n") === 0, text);
        verify(text.indexOf("Importer 2") > 0, text);
        input.click(refusal.standardButton(Dialog.Ok));
        tryCompare(refusal, "visible", false);
        compare(h.findInPage("thetaField0").text, "");
        compare(h.findInPage("thetaField1").text, "Non chargé");
        for (var i = 2; i < 8; ++i) compare(h.findInPage("thetaField" + i).text, "", "field " + i)
        compare(project().getThetaData().getState(), 0);
    }

    // The sample week with a unit line under its header and an hour whose temperature is "abc": the two lines are
    // passed over and named, the week loads with its 168 hours, and the equivalent temperatures are the week's own.
    function test_profilesWithNonNumbersAreSkippedAndNamed() {
        openTEqWindow();
        var lines = testHelper.readText(String(sampleWeek).replace(/^file:\/\//, "")).split("\n");
        compare(lines[2].indexOf("Date"), 0);
        // Line 4 the units, lines 5 to 28 the first day, line 29 the unreadable hour.
        lines.splice(3, 0, "jj/mm/aaaa hh:mm\t°C\t°C\t°C\t°C\t°C\t°C\t°C");
        lines.splice(28, 0, "15/07/2003 00:30\tabc\t20.9\t23.8\t25.8\t27.4\t28.6\t28.0");
        verify(testHelper.writeText(testHelper.workDir() + "/week-damaged.txt", lines.join("\n")));
        calculateOn(sampleWeek);
        var week = project().getTEqTemperatureTexts(0);
        compare(week.length, 2);
        step(3);
        importProfiles("import1", h.fileUrl("week-damaged.txt"));
        compare(h.findInPage("thetaField1").text, "Chargé");
        compare(h.findInPage("thetaField2").text, "168");
        var note = h.findInPage("thetaSkipNote");
        verify(note.visible);
        compare(note.text, "2 lignes de données ignorées, leurs valeurs n'étant pas toutes des nombres : lignes 4, 29");
        compare(project().getThetaData().getSkippedLines(), [4, 29]);
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("exportButton").enabled, h.findInPage("resultText").text);
        compare(project().getTEqTemperatureTexts(0), week);
        // The week itself again: no note.
        step(3);
        importProfiles("import1", sampleWeek);
        compare(h.findInPage("thetaField2").text, "168");
        verify(!note.visible);
        compare(note.text, "");
    }

    function test_polynomialLawAtZeroIsRefused() {
        openTEqWindow();
        step(3);
        importProfiles("import1", sampleWeek);
        step(4);
        input.pick(h.findInPage("lawCombo"), 1);
        compare(project().getEpsiData().getLoi(), 1);
        // A, B, C, D at 0: ε6 = 0 everywhere. The page says so at once, the calculation refuses it by its name.
        verify(h.findInPage("lawWarning").visible);
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("resultText").text.indexOf("« Polynôme 3ème degré » donne ε6 ≤ 0") > 0, h.findInPage("resultText").text);
        verify(h.findInPage("resultText").text.indexOf("inf") < 0);
        verify(!h.findInPage("exportButton").enabled);
        // D = 1: ε6 is the material's at every temperature; the graph is graduated between its ends.
        step(4);
        input.typeInto(h.findInPage("coefficient3"), "1");
        compare(project().getEpsiData().getP3(), 1);
        verify(!h.findInPage("lawWarning").visible);
        var graph = h.findInPage("epsi6Graph");
        tryVerify(function() {
            return graph.yLabels.length > 2 && graph.yLabels.some(function(l) {
                return TypedTexts.shownNumber(l) === 1;
            });
        }, 20000, "graduated between its ends");
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("exportButton").enabled);
    }

    function coefficientCases() {
        return [{
            "tag": "decimal",
            "typed": "0.2",
            "held": 0.2,
            "refused": false
        }, {
            "tag": "decimal comma",
            "typed": "2,5",
            "held": 2.5,
            "refused": false
        }, {
            "tag": "exponent",
            "typed": "-1.5e-5",
            "held": -1.5e-05,
            "refused": false
        }, {
            "tag": "integer",
            "typed": "3",
            "held": 3,
            "refused": false
        }, {
            "tag": "letters",
            "typed": "abc",
            "held": 0,
            "refused": true
        }, {
            "tag": "empty",
            "typed": "",
            "held": 0,
            "refused": true
        }];
    }

    // The coefficient C of the polynomial law: what is typed is held, or refused in the open with the value in use
    // (0, typed again before each case) kept.
    function test_polynomialCoefficients() {
        openTEqWindow();
        step(4);
        input.pick(h.findInPage("lawCombo"), 1);
        var field = h.findInPage("coefficient2");
        var cases = coefficientCases();
        for (var i = 0; i < cases.length; ++i) {
            var data = cases[i];
            input.typeInto(field, "0");
            compare(project().getEpsiData().getP2(), 0);
            input.typeInto(field, data.typed);
            compare(field.refused, data.refused, data.tag);
            compare(project().getEpsiData().getP2(), data.held, data.tag);
            compare(TypedTexts.shownNumber(field.text), data.held, data.tag);
        }
    }

    function test_singleWheelIsNotExportable() {
        openTEqWindow();
        project().getJumelage().setOptionJum(2);
        step(3);
        importProfiles("import1", sampleWeek);
        step(5);
        input.click(h.findInPage("calculateButton"));
        verify(!h.findInPage("exportButton").enabled);
        verify(h.findInPage("resultText").text.indexOf("roue isolée") > 0);
    }

    // The load check's message is in the language chosen, whether it was chosen before the message was raised or
    // while it is shown; its title and its text never in two languages. The load page of this window has no file
    // button to raise it (the project keeps no load file): the window's function that the road load page calls
    // raises it here.
    function test_loadCheckMessageInTheLanguageChosen() {
        openTEqWindow();
        step(1);
        var form = h.findInPage("loadForm");
        input.pick(h.findInPage("optionCombo"), 2);
        for (var box of ["radiusBox", "pressureBox", "weightBox"]) {
            if (h.findInPage(box).checked)
                input.click(h.findInPage(box));

        }
        compare(form.check(), 1);
        var failure = null;
        try {
            traducteur.selectLanguage("en");
            h.page().chargementMd_pbCharge(form.check());
            var dialog = h.findInPage("warningDialog");
            tryCompare(dialog, "opened", true);
            var text = h.findInPage("warningText");
            compare(dialog.title + " / " + text.text, "Warning / Load: at least two parameters must be set.");
            traducteur.selectLanguage("fr");
            compare(dialog.title + " / " + text.text, "Attention / Load : au moins deux paramètres doivent être configurés.");
            traducteur.selectLanguage("en");
            compare(dialog.title + " / " + text.text, "Warning / Load: at least two parameters must be set.");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // The project keeps no load file: "Charger", "Sauvegarder" and "Inclure dans l'historique" are shown disabled,
    // and there is no "Nouvelle". "Inclure dans l'historique", the click that once threw, and the two others clicked
    // do nothing and print nothing.
    function test_loadPageHasNoFiles() {
        openTEqWindow();
        step(1);
        var page = h.findInPage("chargePage");
        var mark = testHelper.qmlWarnings().length;
        var history = h.findInPage("btnLoadHistory");
        verify(history.visible);
        mouseClick(history);
        wait(0);
        compare(warningsSince(mark), []);
        for (var name of ["btnLoadFile", "btnSaveFile", "btnLoadHistory"]) {
            var b = h.findInPage(name);
            verify(b.visible, name + " shown");
            verify(!b.enabled, name + " disabled");
        }
        // The sentence on why the standard twin is not saved goes with the saving.
        verify(!h.findInPage("saveFileWhy").visible);
        compare(shownWithText(page, "Nouvelle").length, 0);
        var load = project().getJumelage().getEntreAxe();
        mouseClick(h.findInPage("btnLoadFile"));
        mouseClick(h.findInPage("btnSaveFile"));
        wait(0);
        compare(findChild(page, "loadFileChooser"), null);
        compare(project().getJumelage().getEntreAxe(), load);
        compare(warningsSince(mark), []);
    }

    function test_freeLayerMaterialCell_data() {
        return [{
            "tag": "Return on the open list",
            "keys": [Qt.Key_Return]
        }, {
            "tag": "Escape, then Home",
            "keys": [Qt.Key_Escape, Qt.Key_Home]
        }, {
            "tag": "Down, then Return",
            "keys": [Qt.Key_Down, Qt.Key_Return]
        }];
    }

    // A free layer ("+" makes one) has no library, so its material list is empty: a choice from it by the keyboard
    // names no material, changes no layer and prints nothing.
    function test_freeLayerMaterialCell(data) {
        openTEqWindow();
        input.click(h.findInPage("insert1"));
        compare(project().getStructure().getLayerNb(), 5);
        compare(project().getStructure().getLayer(1).getBibNum(), 0);
        var before = layerRecords();
        var mark = testHelper.qmlWarnings().length;
        var cell = h.findInPage("material1");
        compare(cell.count, 0);
        input.click(cell);
        tryCompare(cell.popup, "opened", true);
        for (var k = 0; k < data.keys.length; ++k) {
            keyClick(data.keys[k]);
            // Escape closes the list; the next key goes to the cell once it has gone.
            var closing = data.keys[k] === Qt.Key_Escape;
            tryVerify(function() {
                return !closing || !cell.popup.visible;
            }, 10000, "the list closed");
        }
        tryVerify(function() {
            return !cell.popup.visible;
        }, 10000, "the list closed");
        compare(warningsSince(mark), []);
        compare(layerRecords(), before);
        compare(cell.displayText, project().getStructure().getLayer(1).getMateriau());
    }

    // Another language, and back: every text of the window changes, its dialogs' too, and nothing is printed.
    function test_languageChangePrintsNothing() {
        openTEqWindow();
        var mark = testHelper.qmlWarnings().length;
        var failure = null;
        try {
            for (var language of ["en", "fr"]) {
                traducteur.selectLanguage(language);
                h.drawn(h.page());
                compare(h.findInPage("homeButton").text, language === "en" ? "Home" : "Accueil");
            }
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

        compare(warningsSince(mark), []);
    }

    // A new user calculates first: the page says which file is missing and where it is loaded, in the language of
    // the moment, with the names the step bar and the profile page show.
    function test_calculationWithoutProfilesSaysWhereToLoadThem() {
        openTEqWindow();
        var failure = null;
        try {
            for (var language of ["fr", "en"]) {
                traducteur.selectLanguage(language);
                step(5);
                input.click(h.findInPage("calculateButton"));
                var text = h.findInPage("resultText").text;
                verify(!h.findInPage("exportButton").enabled);
                verify(text.indexOf(language === "fr" ? "Fichier non chargé : " : "File not loaded: ") === 0, text);
                verify(text.indexOf(h.findInPage("stepButton3").text.split("\n")[0]) > 0, text);
                verify(text.indexOf("(4)") > 0, text);
                step(3);
                for (var b of ["import1", "import2"]) verify(text.indexOf(h.findInPage(b).text) > 0, text + " names " + h.findInPage(b).text)
            }
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

        // Profiles loaded, and no layer left with a criterion: the page says so, with its accents.
        step(3);
        importProfiles("import1", sampleWeek);
        step(0);
        input.pick(h.findInPage("criterion0"), 0);
        input.pick(h.findInPage("criterion3"), 0);
        compare(project().getNbPlansToCalculate(), 0);
        step(5);
        input.click(h.findInPage("calculateButton"));
        compare(h.findInPage("resultText").text, "Aucun critère à calculer.");
        verify(!h.findInPage("exportButton").enabled);
    }

    function test_catalogueStaysOpenAfterCopy() {
        openTEqWindow();
        input.click(h.findInPage("structAction3"));
        var notice = h.findInPage("readFirst");
        tryCompare(notice, "opened", true);
        input.click(notice.standardButton(Dialog.Ok));
        var loader = h.findInPage("bibStruct");
        tryCompare(loader, "status", 1);
        var win = loader.item;
        verify(win.teq);
        // The network switch, the platform list, a row of each list and "Ok", with the mouse.
        h.drawn(win.contentItem);
        input.click(findChild(win.contentItem, "switchTypeVoie"));
        verify(findChild(win.contentItem, "switchTypeVoie").checked);
        input.pick(findChild(win.contentItem, "comboPortance"), 2);
        compare(findChild(win.contentItem, "comboPortance").currentIndex, 2);
        input.clickRow(findChild(win.contentItem, "lstvStructure"), 27);
        input.clickRow(findChild(win.contentItem, "lstvTrafic"), 7);
        // Picking a structure is normal use: it prints nothing on the error output.
        testHelper.watchMessages();
        input.click(findChild(win.contentItem, "btnOk"));
        testHelper.stopWatchingMessages();
        compare(testHelper.watchedMessages(), []);
        compare(project().getStructure().getLayer(1).getMateriau(), "bc5");
        // The structure page shows the copy, and the catalogue is still there for another choice.
        tryCompare(h.findInPage("layerCount"), "text", "Nombre de couches : 4");
        verify(loader.active);
        verify(win.visible);
    }

    name: "TEqWindow"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
