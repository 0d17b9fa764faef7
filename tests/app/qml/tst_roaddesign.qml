import QtQuick 2.15
import QtTest 1.15

// A new user's road design, through the real pages: home, road tile, Standard, new project, then every step of the
// mechanical design window, checking what the pages show against what the project holds.
TestCase {
    id: tc

    property MainWindowHarness h

    function openRoadWindow() {
        h.open(true);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        verify(h.findInPage("choice").visible);
        press(h.findInPage("btnNewProject"));
        waitForPage("newProjectPage");
        verify(h.findInPage("nameField").text.indexOf("Projet_") === 0);
        // The folder reads as a path of this system, its leading slash kept.
        compare(h.findInPage("folderField").text.charAt(0), "/");
        press(h.findInPage("nextButton"));
        waitForPage("drWin");
        return h.page();
    }

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 5000, "page " + name);
    }

    // Presses a tile or a button as a user would, through its own click signal.
    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    function field(name) {
        return h.findInPage(name);
    }

    function enter(item, text) {
        item.forceActiveFocus();
        item.selectAll();
        item.text = text;
        item.editingFinished();
    }

    function cleanup() {
        h.close();
    }

    function fileUrl(name) {
        return "file://" + testHelper.workDir() + "/" + name;
    }

    // Shows the results page as a user does; the calculation runs only once the busy indicator is shown.
    function showResults() {
        press(h.findInPage("stepButton4"));
        verify(h.findInPage("busy").running);
        compare(findChild(h.page(), "calculPage"), null);
        tryCompare(h.findInPage("resultsPage"), "status", 1);
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
    }

    // A structure file that cannot be used leaves the page and the project on the structure shown, and says why;
    // the warnings of a file that was taken are shown as well.
    function test_structureFiles_data() {
        function shortFile(count, last) {
            return "01/01/2020 à 10:00:00\nLue\n" + count + "\n0.100\t5400.0\t0.350\t1\tautre\t\n" + last + "\t50.0\t0.350\txxx\tautre\t\n0   0\n1\n";
        }

        return [{
            "tag": "missing file",
            "file": "missing.sru",
            "content": null,
            "loaded": false,
            "shown": "Erreur n°1."
        }, {
            "tag": "not a structure file",
            "file": "words.txt",
            "content": "bonjour\n",
            "loaded": false,
            "shown": "Erreur n°2."
        }, {
            "tag": "layer count out of range",
            "file": "count.txt",
            "content": shortFile(19, "infini"),
            "loaded": false,
            "shown": "Erreur n°12."
        }, {
            "tag": "taken with a warning",
            "file": "warned.txt",
            "content": shortFile(2, "10"),
            "loaded": true,
            "shown": "Avertissement n°11."
        }, {
            "tag": "taken silently",
            "file": "clean.txt",
            "content": shortFile(2, "infini"),
            "loaded": true,
            "shown": ""
        }];
    }

    function test_structureFiles(data) {
        openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        var project = h.find("mySession").getStdRoadProject();
        enter(field("thickness1"), "0.15");
        var before = project.getStruct(0);
        // Loading asks first about the unsaved edit; "No" goes on to the file choice.
        press(field("btnLoad"));
        var question = findChild(page, "saveBeforeReplacing");
        verify(question !== null);
        tryVerify(function() {
            return question.opened;
        });
        question.reject();
        var chooser = findChild(page, "structureFileChooser");
        verify(chooser !== null && chooser.selectExisting);
        chooser.destroy();
        wait(0);
        var path = testHelper.workDir() + "/" + data.file;
        verify(data.content === null ? testHelper.removeFile(path) : testHelper.writeText(path, data.content));
        page.loadStructureFile(fileUrl(data.file));
        verify(h.findInPage("busy").running);
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        var box = findChild(page, "structureFileReport");
        if (data.shown === "") {
            verify(box === null);
        } else {
            verify(box !== null);
            tryVerify(function() {
                return box.opened;
            });
            var text = box.text;
            verify(text.indexOf(data.shown) >= 0, text);
            verify(text.indexOf(path) >= 0, text);
            compare(box.critical, !data.loaded);
            box.close();
        }
        if (data.loaded) {
            verify(project.getStruct(0) !== before);
            compare(model.count, 2);
            compare(field("thickness0").text, "0.100");
            verify(!model.edited);
        } else {
            compare(project.getStruct(0), before);
            compare(model.count, 4);
            fuzzyCompare(Number(field("thickness1").text), 0.15, 1e-09);
            fuzzyCompare(before.getLayer(1).getEpaisseur(), 0.15, 1e-09);
        }
    }

    // A load written by the load page reads back; a file that is no load leaves the project's load and says why.
    function test_loadFiles() {
        openRoadWindow();
        press(h.findInPage("stepButton1"));
        var page = h.findInPage("chargePage");
        var form = h.findInPage("loadForm");
        var project = h.find("mySession").getStdRoadProject();
        verify(!h.findInPage("btnSaveFile").enabled);
        form.setOption(2);
        verify(h.findInPage("btnSaveFile").enabled);
        // A load that does not check is not written: the window says why.
        if (form.check() !== 0) {
            press(h.findInPage("btnSaveFile"));
            compare(findChild(page, "loadFileChooser"), null);
            verify(h.page().isMessageBox);
            h.page().isMessageBox = false;
        }
        verify(form.setChecked(0, true));
        verify(form.setChecked(1, true));
        form.setFieldText(0, "0.15");
        form.setFieldText(1, "0.6");
        compare(form.check(), 0);
        var path = testHelper.workDir() + "/roue.car";
        verify(testHelper.removeFile(path));
        press(h.findInPage("btnSaveFile"));
        var chooser = findChild(page, "loadFileChooser");
        verify(chooser !== null && !chooser.selectExisting);
        chooser.chosen(fileUrl("roue.car"));
        chooser.destroy();
        wait(0);
        verify(testHelper.readText(path).length > 0);
        // Back to the standard twin, then the saved single wheel is read again.
        form.setOption(0);
        compare(form.option, 0);
        verify(testHelper.writeText(testHelper.workDir() + "/mots.txt", "bonjour\n"));
        var before = project.getJumelage(0);
        page.loadLoadFile(fileUrl("mots.txt"));
        var box = findChild(page, "loadFileError");
        verify(box !== null);
        verify(box.text.indexOf("mots.txt") > 0, box.text);
        compare(project.getJumelage(0), before);
        compare(form.option, 0);
        box.close();
        page.loadLoadFile(fileUrl("roue.car"));
        verify(project.getJumelage(0) !== before);
        compare(form.jumelage, project.getJumelage(0));
        compare(form.option, 2);
        compare(h.findInPage("optionCombo").currentIndex, 2);
        fuzzyCompare(project.getJumelage(0).getRayon(), 0.15, 1e-09);
    }

    // "Enregistrer" of a project never saved asks for a name, and an existing file is replaced only when the user
    // agrees; once saved, Ctrl+S writes the project's own file without a question.
    function test_saveAsksForANameAndBeforeReplacing() {
        var win = openRoadWindow();
        var project = h.find("mySession").getStdRoadProject();
        var path = testHelper.workDir() + "/taken.zmsp";
        verify(testHelper.writeText(path, "another project"));
        h.win.requestActivate();
        tryVerify(function() {
            return h.win.active;
        });
        keyClick(Qt.Key_S, Qt.ControlModifier);
        var chooser = findChild(win, "saveAsChooser");
        verify(chooser !== null);
        verify(!chooser.selectExisting);
        verify(!project.isExistingFile(project.getProjectUrl()));
        chooser.destroy();
        wait(0);
        // The name of another file: a question, and "No" leaves that file alone.
        win.saveAsChosen(fileUrl("taken"));
        var question = findChild(win, "replaceQuestion");
        verify(question !== null);
        tryVerify(function() {
            return question.opened;
        });
        verify(question.message.indexOf(path) >= 0, question.message);
        question.reject();
        wait(0);
        compare(testHelper.readText(path), "another project");
        compare(project.getSaveDate(), "");
        // "Yes" replaces it with this project.
        win.saveAsChosen(fileUrl("taken.zmsp"));
        question = findChild(win, "replaceQuestion");
        verify(question !== null);
        question.accept();
        wait(0);
        verify(testHelper.readText(path) !== "another project");
        verify(project.getSaveDate() !== "");
        compare(project.getProjectUrl().toString(), fileUrl("taken.zmsp"));
        // Saved once: Ctrl+S writes there again without a dialog or a question.
        enter(field("thickness1"), "0.17");
        var saved = testHelper.readText(path);
        // The file dialog was a window of its own: the user comes back to the main window.
        h.win.requestActivate();
        tryVerify(function() {
            return h.win.active;
        });
        keyClick(Qt.Key_S, Qt.ControlModifier);
        compare(findChild(win, "saveAsChooser"), null);
        compare(findChild(win, "replaceQuestion"), null);
        verify(testHelper.readText(path) !== saved);
    }

    // Save, quit, start again and open the project from the recent list: the structure comes back as it was saved.
    function test_saveQuitReopenRecent() {
        var win = openRoadWindow();
        var name = h.find("mySession").getStdRoadProject().getProjectName();
        enter(field("thickness1"), "0.19");
        var path = testHelper.workDir() + "/reopened.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(fileUrl("reopened.zmsp"));
        verify(h.find("mySession").getStdRoadProject().isExistingFile(fileUrl("reopened.zmsp")));
        h.close();
        h.open(false);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        press(h.findInPage("recent0"));
        verify(h.findInPage("busy").running);
        waitForPage("drWin");
        var project = h.find("mySession").getStdRoadProject();
        compare(project.getProjectUrl().toString(), fileUrl("reopened.zmsp"));
        compare(project.getProjectName(), name);
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.19, 1e-09);
        tryCompare(field("thickness1"), "text", "0.190");
        // An opened project has its own file: "Enregistrer" writes it without asking for a name.
        var saved = testHelper.readText(path);
        enter(field("thickness1"), "0.21");
        h.page().save();
        compare(findChild(h.page(), "saveAsChooser"), null);
        verify(testHelper.readText(path) !== saved);
        // A recent project whose file is gone is reported on the start page, which stays.
        press(h.findInPage("homeButton"));
        tryVerify(function() {
            return h.findInPage("messageYes").visible;
        });
        press(h.findInPage("messageYes"));
        waitForPage("homePage");
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        verify(!h.findInPage("openError").visible);
        verify(testHelper.removeFile(path));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        press(h.findInPage("recent0"));
        tryVerify(function() {
            return h.findInPage("openError").visible;
        });
        compare(h.page().objectName, "roadStarter");
        verify(!h.findInPage("busy").running);
    }

    function openNotePanel() {
        var drawer = h.findInPage("drawer");
        drawer.open();
        tryVerify(function() {
            return drawer.opened;
        });
        press(findChild(drawer.contentItem, "drawer_report"));
        verify(h.findInPage("notePanel").visible);
    }

    // The calculation note of the results page: the form starts from the project, the texts are cut at 2000
    // characters, and "Valider" writes the note and hands it to the system viewer.
    function test_calculationNote() {
        var win = openRoadWindow();
        var project = h.find("mySession").getStdRoadProject();
        project.setProjectAuthor("A. Ingénieur");
        showResults();
        openNotePanel();
        var panel = h.findInPage("notePanel");
        verify(panel.visible);
        verify(!h.findInPage("drToolBar").visible);
        compare(h.findInPage("noteName").text, project.getProjectName());
        compare(h.findInPage("noteAuthor").text, "A. Ingénieur");
        var expected = [true, true, true, true, false, false, false, false];
        for (var i = 0; i < 8; ++i) compare(h.findInPage("noteBox" + (i + 1)).checked, expected[i], "box " + (i + 1))
        compare(h.findInPage("noteBox8").text, "Courbes 2D");
        var conclusion = h.findInPage("noteConclusion");
        conclusion.text = new Array(2101).join("x");
        compare(conclusion.text.length, 2000);
        conclusion.text = "Structure retenue.";
        h.findInPage("noteWarning").text = "Aucun";
        h.findInPage("noteBox8").checked = true;
        // "Annuler" changes nothing in the project.
        press(h.findInPage("noteCancel"));
        verify(!panel.visible);
        verify(h.findInPage("drToolBar").visible);
        compare(project.getProjectWarning(), "");
        compare(h.page().noteShown, false);
        // A note that cannot be written (the new project's folder does not exist yet) is reported, never opened.
        var opened = testHelper.openedDocuments().length;
        openNotePanel();
        press(h.findInPage("noteValidate"));
        tryVerify(function() {
            return h.page().isMessageBox;
        }, 60000);
        compare(h.findInPage("messageText").text.indexOf("La note de calcul n'a pas pu être écrite"), "Attention\n".length);
        compare(testHelper.openedDocuments().length, opened);
        tryVerify(function() {
            return h.findInPage("messageYes").visible;
        });
        press(h.findInPage("messageYes"));
        // Saved in a folder, the project's note is written there and handed to the viewer.
        verify(testHelper.removeFile(testHelper.workDir() + "/noted.zmsp"));
        win.saveAsChosen(fileUrl("noted.zmsp"));
        openNotePanel();
        h.findInPage("noteWarning").text = "Aucun";
        h.findInPage("noteName").text = "note-essai";
        press(h.findInPage("noteValidate"));
        verify(!panel.visible);
        compare(project.getProjectWarning(), "Aucun");
        verify(h.findInPage("busy").running);
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        verify(/note-essai.*\.pdf$/.test(pdf), pdf);
        compare(pdf.indexOf(testHelper.workDir()), 0);
        compare(testHelper.readText(pdf).indexOf("%PDF"), 0);
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        verify(!h.page().isMessageBox);
    }

    function test_defaultStructureShownAndRefusals() {
        openRoadWindow();
        var model = h.findInPage("structModelM");
        compare(model.count, 4);
        compare(field("thickness0").text, "0.080");
        // Passing through a cell without changing it is not an edit.
        field("thickness0").forceActiveFocus();
        field("thickness0").editingFinished();
        verify(!model.edited);
        // A thickness of 0, a negative or a text is refused, the field marked, the layer unchanged.
        var refused = ["0", "-0.05", "abc"];
        for (var i = 0; i < refused.length; ++i) {
            enter(field("thickness1"), refused[i]);
            verify(h.findInPage("structureMessage").text !== "", refused[i]);
            fuzzyCompare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1).getEpaisseur(), 0.13, 1e-09);
        }
        verify(!model.edited);
        enter(field("thickness1"), "0,15");
        compare(h.findInPage("structureMessage").text, "");
        verify(model.edited);
        fuzzyCompare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1).getEpaisseur(), 0.15, 1e-09);
        // A temperature outside the modulus table is refused.
        enter(field("temperature0"), "70");
        verify(h.findInPage("structureMessage").text !== "");
        compare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(0).getTemperature(), 15);
    }

    function test_layersAndInterfaces() {
        openRoadWindow();
        var model = h.findInPage("structModelM");
        // Interface cycling: collé -> 1/2 collé -> glissant -> collé.
        var button = field("interface0");
        compare(button.text, "collé");
        press(button);
        compare(field("interface0").text, "1/2 collé");
        press(field("interface0"));
        compare(field("interface0").text, "glissant");
        press(field("interface0"));
        compare(field("interface0").text, "collé");
        // Up to 18 layers, then the add buttons are disabled.
        while (model.count < 18)press(field("addTop"))
        compare(model.count, 18);
        verify(!field("addTop").enabled);
        // Down to two layers, then the remove buttons are hidden.
        while (model.count > 2)model.removeLayer(0)
        verify(!field("remove0").visible);
    }

    function test_resultsOfTheStandardTwin() {
        function heavyPlane(i) {
            return i % 2 === 0 ? 15 * (i / 2) : 15 * ((i - 1) / 2) + 14;
        }

        function shown(i, k) {
            return h.findInPage("resultCell_" + i + "_" + k).text;
        }

        var win = openRoadWindow();
        var session = h.find("mySession");
        var project = session.getStdRoadProject();
        press(h.findInPage("stepButton2"));
        showResults();
        var results = h.findInPage("resultsModels");
        verify(results.hasResult);
        var numbers = h.findInPage("numbersHelper");
        // What the page shows equals the dense calculation of the same structure and load, shown the same way: the
        // dense calculation has fifteen planes per layer, of which the first and the last are the shown top and
        // bottom of the layer.
        verify(project.calculateHeavy(0, 0));
        var rows = results.uResults.length;
        // Four layers: top and bottom of the three bound ones, and the top of the platform; twin wheels.
        compare(rows, 7);
        compare(results.obsCount, 2);
        var option = h.findInPage("resultOption");
        // Design values: depth, εT, σT, εZ, σZ of every plane (uResults columns 3, 12, 6, 15, 9).
        var design = [[2, 3, 3], [3, 12, 1], [5, 6, 3], [7, 15, 1], [9, 9, 3]];
        for (var i = 0; i < rows; ++i) {
            for (var d = 0; d < design.length; ++d) compare(shown(i, design[d][0]), numbers.fixed(project.getHeavyUResults(0, heavyPlane(i), design[d][1]), design[d][2]), "design value " + design[d][0] + " of plane " + i)
        }
        // Stresses and strains, X, Y, Z, XY, YZ, ZX, under the wheel centre and between the twin wheels.
        var comps = [0, 1, 2, 6, 7, 8];
        for (var opt = 1; opt <= 2; ++opt) {
            option.currentIndex = opt;
            option.activated(opt);
            for (var obs = 0; obs < results.obsCount; ++obs) {
                var profile = h.findInPage("profile");
                profile.currentIndex = obs;
                profile.activated(obs);
                for (; i < rows; ++i) {
                    for (var c = 0; c < comps.length; ++c) {
                        var heavy = opt === 1 ? project.getHeavySigma(0, heavyPlane(i), obs, comps[c]) : project.getHeavyEpsi(0, heavyPlane(i), obs, comps[c]);
                        compare(shown(i, 3 + c), numbers.fixed(heavy, opt === 1 ? 3 : 1), "option " + opt + " profile " + obs + " plane " + i + " component " + comps[c]);
                    }
                }
            }
        }
        option.currentIndex = 0;
        option.activated(0);
        // The deflection shown is the kernel's, in both units.
        var d = results.deflex[0].deflexion;
        verify(d > 0 && isFinite(d));
        compare(h.findInPage("numbersHelper").deflectionMm100(25.36), "25.4");
        compare(h.findInPage("numbersHelper").deflectionMicrons(25.36), "254");
        // On-the-spot thickness edit of the second layer recalculates.
        var before = results.uResults[1].epsiT_v;
        enter(h.findInPage("planThickness2"), "0.20");
        verify(h.findInPage("busy").running);
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.2, 1e-09);
        verify(Math.abs(results.uResults[1].epsiT_v - before) > 1e-06);
        // An edit made here is an unsaved edit of the structure.
        verify(h.findInPage("structModelM").edited);
    }

    function test_trafficValidation() {
        openRoadWindow();
        press(h.findInPage("stepButton2"));
        var form = h.findInPage("trafficForm");
        var traffic = h.find("mySession").getStdRoadProject().getTraficRoutier();
        form.setPlText("0");
        verify(!form.validatePL);
        compare(traffic.getPLOK(), 0);
        form.setPlText("2000000");
        verify(form.validatePL);
        compare(traffic.getPLOK(), 1);
        form.setCalculated(true);
        form.setMjaText("300");
        form.setRateText("2");
        form.setServiceText("");
        compare(form.plText, "");
        verify(!form.validatePL);
        form.setServiceText("0.5");
        verify(!form.validatePL);
        form.setServiceText("20");
        verify(form.validatePL);
        form.setRateText("-100");
        verify(!form.validatePL);
        verify(form.message !== "");
    }

    function test_loadTwoOfThree() {
        openRoadWindow();
        press(h.findInPage("stepButton1"));
        var form = h.findInPage("loadForm");
        form.setOption(2);
        verify(form.setChecked(0, true));
        verify(form.setChecked(1, true));
        verify(!form.setChecked(2, true));
        verify(!form.weightChecked);
        form.setFieldText(0, "0.125");
        form.setFieldText(1, "0.662");
        fuzzyCompare(Number(form.weightText), 32.4963, 0.001);
        form.setFieldText(1, "");
        compare(form.weightText, "");
    }

    function test_homeAsksFirst() {
        openRoadWindow();
        press(h.findInPage("homeButton"));
        verify(h.findInPage("messageStrip").height >= 0);
        compare(h.findInPage("messageText").text.indexOf("Attention"), 0);
        tryVerify(function() {
            return h.findInPage("messageYes").visible;
        });
        press(h.findInPage("messageYes"));
        waitForPage("homePage");
    }

    name: "RoadDesign"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
