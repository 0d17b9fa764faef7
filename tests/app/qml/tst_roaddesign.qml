import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// A new user's road design, through the real pages: home, road tile, Standard, new project, then every step of the
// mechanical design window, checking what the pages show against what the project holds. The file dialogs are the
// platform's, which cannot be driven offscreen: they are answered as they answer, through the dialog's `chosen` or
// the page's own function that takes their answer (saveAsChosen, loadStructureFile).
PageCase {
    id: tc

    property MainWindowHarness h

    function field(name) {
        return h.findInPage(name);
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        h.close();
    }

    // The load page's option picked, then the language changed while the page is open: the list shows the option in
    // the other language and keeps it, and so does the load.
    function test_choicesKeptInAnotherLanguage() {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var option = h.findInPage("optionCombo");
        var form = h.findInPage("loadForm");
        input.pick(option, 2);
        compare(form.option, 2);
        traducteur.selectLanguage("en");
        compare(option.currentIndex, 2);
        compare(option.displayText, "Single wheel");
        compare(form.option, 2);
        traducteur.selectLanguage("fr");
        compare(option.displayText, "Roue isolée");
        compare(form.option, 2);
    }

    // Shows the results page as a user does; the calculation runs only once the busy indicator is shown.
    // True when the busy indicator was on while `action` ran (or still is): long work starts only once it is shown.
    // Watched rather than read after the click, since a loaded machine may run the work before the click returns.
    function busyDuring(action) {
        var busy = h.findInPage("busy");
        var seen = false;
        var watch = function watch() {
            seen = seen || busy.running;
        };
        busy.runningChanged.connect(watch);
        action();
        // The page that showed it is gone when the action opened another.
        if (busy.runningChanged)
            busy.runningChanged.disconnect(watch);

        return seen || busy.running === true;
    }

    function showResults() {
        verify(busyDuring(function() {
            input.click(h.findInPage("stepButton4"));
        }));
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
        h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        var project = h.find("mySession").getStdRoadProject();
        input.typeInto(field("thickness1"), "0.15");
        var before = project.getStruct(0);
        // Loading asks first about the unsaved edit; "No" goes on to the file choice.
        input.click(field("btnLoad"));
        var question = findChild(page, "saveBeforeReplacing");
        verify(question !== null);
        input.answer(question, Dialog.No);
        var chooser = findChild(page, "structureFileChooser");
        verify(chooser !== null && chooser.selectExisting);
        chooser.destroy();
        wait(0);
        var path = testHelper.workDir() + "/" + data.file;
        verify(data.content === null ? testHelper.removeFile(path) : testHelper.writeText(path, data.content));
        // The file dialog is the platform's, which cannot be driven offscreen: its answer is given to the page's own
        // function, as the dialog gives it.
        verify(busyDuring(function() {
            page.loadStructureFile(h.fileUrl(data.file));
        }));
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
            input.answer(box, Dialog.Ok);
        }
        if (data.loaded) {
            verify(project.getStruct(0) !== before);
            compare(model.count, 2);
            compare(field("thickness0").text, "0,100");
            verify(!h.findInPage("structureCoupling").roadEdited);
        } else {
            compare(project.getStruct(0), before);
            compare(model.count, 4);
            fuzzyCompare(TypedTexts.shownNumber(field("thickness1").text), 0.15, 1e-09);
            fuzzyCompare(before.getLayer(1).getEpaisseur(), 0.15, 1e-09);
        }
    }

    // A structure read from a short-form file, whose platform that form gives as 10 m, with a layer of 999.999 m and
    // a modulus of 999 999 MPa, at the smallest window: the schema draws the thick layer as high as a thick layer and
    // the platform as a platform, every label whole within its band and clear of the others, the drawing within the
    // panel; the results
    // table shows the thick layer's thickness, which is not edited there, and the platform as infinite, and keeps half
    // an em at least between the texts of two columns, headings included.
    function test_thickLayersDrawnAndShown() {
        function apart(cells, what) {
            var em = h.find("styleGraphique").intBodyTxtSize;
            var table = h.findInPage("calculPage");
            var right = -Infinity;
            for (var c = 0; c < cells.length; ++c) {
                var centre = cells[c].mapToItem(table, cells[c].width / 2, 0).x;
                var left = centre - cells[c].contentWidth / 2;
                verify(left - right >= 0.5 * em - 0.01, what + ": " + (c > 0 ? cells[c - 1].text : "") + " and " + cells[c].text + " " + (left - right) + " px apart");
                right = centre + cells[c].contentWidth / 2;
            }
        }

        h.openRoadWindow();
        h.resize(905, 512);
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        verify(testHelper.writeText(testHelper.workDir() + "/epais.txt", "01/01/2020 à 10:00:00\nEpais\n4\n0.080\t5400.0\t0.350\t1\tautre\t\n999.999\t200.0\t0.350\t1\tautre\t\n0.020\t999999.0\t0.350\t1\tautre\t\ninfini\t50.0\t0.350\txxx\tautre\t\n0   0\n1\n"));
        page.loadStructureFile(h.fileUrl("epais.txt"));
        tryVerify(function() {
            return !h.findInPage("busy").running && model.count === 4;
        });
        var report = findChild(page, "structureFileReport");
        verify(report === null, report ? report.text : "");
        fuzzyCompare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(3).getEpaisseur(), 10, 1e-09);
        var schema = h.findInPage("schema");
        h.drawn(schema);
        var heights = h.schemaBandsReadable(schema, "band", "bandLabel", 4);
        for (var i = 0; i < 4; ++i) {
            var band = findChild(schema, "band" + i);
            verify(band.mapToItem(schema, 0, band.height).y <= h.findInPage("schemaHs").mapToItem(schema, 0, 0).y + 0.5, "band " + i + " within the panel");
        }
        verify(findChild(schema, "bandLabel1").text.indexOf("99999,9cm") > 0, findChild(schema, "bandLabel1").text);
        verify(findChild(schema, "bandLabel3").text.indexOf("infini") > 0, findChild(schema, "bandLabel3").text);
        verify(heights[1] > 3 * heights[0], "a thick layer is drawn thick");
        verify(heights[3] < heights[1], "the platform drawn as a platform, not as 10 m");
        showResults();
        // The planes of a layer are its top and its bottom: the thick layer's are 2 and 3.
        for (var plane = 2; plane <= 3; ++plane) {
            var thickness = h.findInPage("planThickness" + plane);
            compare(thickness.text, "999,999");
            verify(!thickness.enabled);
            verify(thickness.contentWidth <= thickness.width - thickness.leftPadding - thickness.rightPadding + 0.5, "999.999 in a cell of " + thickness.width);
            // Its depth, over 1000 m, within its cell too.
            var depth = h.findInPage("resultCell_" + (plane + 1) + "_2");
            verify(depth.contentWidth <= depth.width + 0.5, depth.text + " " + depth.contentWidth + " wide in a cell of " + depth.width);
        }
        compare(h.findInPage("planThickness0").text, "0,080");
        verify(h.findInPage("planThickness0").enabled);
        compare(h.findInPage("planThickness6").text, "infini");
        verify(!h.findInPage("planThickness6").enabled);
        var headings = [];
        for (var c = 0; c < 12; ++c) headings.push(h.findInPage("resultHeader" + c))
        apart(headings, "headings");
        for (var row = 0; row < 7; ++row) {
            var cells = [h.findInPage("planThickness" + row)];
            for (var k = 0; k < 11; ++k) cells.push(h.findInPage("resultCell_" + row + "_" + k))
            apart(cells, "plane " + row);
        }
        compare(h.findInPage("resultCell_4_0").text, "999999");
    }

    // A user library's ratio with more digits than the page types (0.49999), on a layer, at the smallest window: the
    // structure page's cell shows it whole, and the results table shows it with its digits rather than as 0.500.
    function test_libraryRatioShownWithItsDigits() {
        h.openRoadWindow();
        h.resize(905, 512);
        var model = h.findInPage("structModelM");
        var session = h.find("mySession");
        verify(testHelper.writeText(testHelper.workDir() + "/nu-lib.csv", "!;ug-nu;trait;Labo N;23000;0.49999;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Nu;2150;5;1.2;1.9\n"));
        verify(session.getMaterialDB().loadMatFile2(testHelper.workFile("nu-lib.csv")) > 0);
        model.reloadLibraries();
        input.pick(field("library1"), model.matBibs.length - 1);
        input.pickText(field("material1"), "ug-nu");
        compare(session.getStdRoadProject().getStruct(0).getLayer(1).getNu(), 0.49999);
        var cell = field("nu1");
        compare(cell.text, "0,49999");
        verify(cell.contentWidth <= cell.width - cell.leftPadding - cell.rightPadding + 0.5, "0.49999 " + cell.contentWidth + " wide in a cell of " + cell.width);
        showResults();
        // The top and bottom planes of layer 1 are rows 2 and 3; column 1 is the ratio.
        for (var plane = 2; plane <= 3; ++plane) {
            var shown = h.findInPage("resultCell_" + plane + "_1");
            compare(shown.text, "0,49999");
            verify(shown.contentWidth <= shown.width + 0.5, shown.text + " " + shown.contentWidth + " wide in a cell of " + shown.width);
        }
    }

    // One structure, one drawing: saved in its project and as a short-form structure file (which gives the platform
    // as 10 m), it is drawn with the same band heights when the project is opened and when the file is read.
    function test_sameDrawingFromProjectAndStructureFile() {
        function bandHeights() {
            var schema = h.findInPage("schema");
            h.drawn(schema);
            return h.schemaBandsReadable(schema, "band", "bandLabel", 4);
        }

        h.openRoadWindow();
        var session = h.find("mySession");
        verify(testHelper.removeFile(testHelper.workDir() + "/dessin.zmsp"));
        session.setMdrProjectUrl(testHelper.workFile("dessin.zmsp"));
        compare(session.saveSTDRIF(), 0);
        verify(session.getStdRoadProject().saveStructureInFile(0, "Dessin", h.fileUrl("dessin.txt"), 0, 0, 1));
        h.page().openChosenProject(testHelper.workFile("dessin.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 20000, "the project read");
        var fromProject = bandHeights();
        h.findInPage("structurePageRoot").loadStructureFile(h.fileUrl("dessin.txt"));
        tryVerify(function() {
            return !h.findInPage("busy").running && session.getStdRoadProject().getStruct(0).getLayer(3).getEpaisseur() === 10;
        }, 20000, "the structure file read");
        var fromFile = bandHeights();
        for (var i = 0; i < 4; ++i) fuzzyCompare(fromFile[i], fromProject[i], 0.5, "band " + i)
    }

    // A load written by the load page reads back; a file that is no load leaves the project's load and says why.
    // The save side writes only names its own reader takes: a name without extension gets ".car", a name with the
    // previous generation's ".chg" (which the reader refuses) is written with ".car" and the user is told.
    function test_loadFiles() {
        function saveAs(name) {
            input.click(h.findInPage("btnSaveFile"));
            var chooser = findChild(page, "loadFileChooser");
            verify(chooser !== null && !chooser.selectExisting);
            // The load files' own extension is the one the dialog proposes first.
            verify(chooser.nameFilters[0].indexOf("*.car") >= 0, chooser.nameFilters[0]);
            h.answerFileDialog(chooser, h.fileUrl(name));
        }

        function loadFrom(name) {
            input.click(h.findInPage("btnLoadFile"));
            // The standard twin cannot be saved: no save is offered before loading over it.
            var asked = findChild(page, "saveLoadQuestion");
            if (form.option === 0)
                compare(asked, null, "a save offered over the standard twin");
            else
                input.answer(asked, Dialog.No);
            var chooser = findChild(page, "loadFileChooser");
            verify(chooser !== null && chooser.selectExisting);
            h.answerFileDialog(chooser, h.fileUrl(name));
        }

        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var page = h.findInPage("chargePage");
        var form = h.findInPage("loadForm");
        var project = h.find("mySession").getStdRoadProject();
        // The standard twin is not saved, and the page says why beside the button.
        verify(!h.findInPage("btnSaveFile").enabled);
        var why = h.findInPage("saveFileWhy");
        verify(why.visible);
        verify(why.text.indexOf("Le jumelage standard français ne s'enregistre pas") === 0, why.text);
        input.pick(h.findInPage("optionCombo"), 2);
        compare(form.option, 2);
        verify(h.findInPage("btnSaveFile").enabled);
        verify(!why.visible);
        // A load that does not check is not written: the window says why.
        if (form.check() !== 0) {
            input.click(h.findInPage("btnSaveFile"));
            compare(findChild(page, "loadFileChooser"), null);
            verify(h.page().isMessageBox);
            input.click(h.findInPage("messageYes"));
        }
        if (!form.radiusChecked)
            input.click(h.findInPage("radiusBox"));

        if (!form.pressureChecked)
            input.click(h.findInPage("pressureBox"));

        // The radius typed at and beyond what the load file carries and between its steps: a value refused is said
        // and the field shows the value in use; the last one typed is the one saved and read back.
        var radii = [["0,00004", false], ["0.12345", false], ["999999", false], ["abc", false], ["0.0001", true], ["0.15", true]];
        for (var t = 0; t < radii.length; ++t) {
            var inUse = h.findInPage("radiusField").text;
            input.typeInto(h.findInPage("radiusField"), radii[t][0]);
            var said = h.findInPage("loadMessage").text;
            if (radii[t][1]) {
                compare(said, "", radii[t][0]);
            } else {
                verify(said.indexOf("il faut un rayon de 0 à 999\u00a0998,9999 m, par pas de 0,0001 m") >= 0, said);
                compare(h.findInPage("radiusField").text, inUse, radii[t][0]);
            }
        }
        input.typeInto(h.findInPage("pressureField"), "0,6");
        compare(form.check(), 0);
        var car = testHelper.workDir() + "/roue.car";
        verify(testHelper.removeFile(car));
        saveAs("roue");
        verify(testHelper.readText(car).length > 0, "a name without extension is given .car");
        compare(findChild(page, "loadFileError"), null);
        var chg = testHelper.workDir() + "/charge80.chg";
        var written = testHelper.workDir() + "/charge80.car";
        verify(testHelper.removeFile(chg));
        verify(testHelper.removeFile(written));
        saveAs("charge80.chg");
        compare(testHelper.readText(chg), "", "no file the reader would refuse");
        verify(testHelper.readText(written).length > 0);
        var told = findChild(page, "loadFileError");
        verify(told !== null);
        verify(told.text.indexOf(written) >= 0, told.text);
        verify(told.text.indexOf(".chg") >= 0, told.text);
        input.answer(told, Dialog.Ok);
        // A single wheel can be saved: once edited, "Charger" offers to save it first.
        input.typeInto(h.findInPage("pressureField"), "0,7");
        input.click(h.findInPage("btnLoadFile"));
        input.answer(findChild(page, "saveLoadQuestion"), Dialog.No);
        var offered = findChild(page, "loadFileChooser");
        verify(offered !== null && offered.selectExisting);
        offered.destroy();
        wait(0);
        // Back to the standard twin, then files that are no loads, then the saved single wheel.
        input.pick(h.findInPage("optionCombo"), 0);
        compare(form.option, 0);
        verify(testHelper.writeText(testHelper.workDir() + "/mots.txt", "bonjour\n"));
        var before = project.getJumelage(0);
        loadFrom("mots.txt");
        var box = findChild(page, "loadFileError");
        verify(box !== null);
        verify(box.text.indexOf("mots.txt") > 0, box.text);
        compare(project.getJumelage(0), before);
        compare(form.option, 0);
        input.answer(box, Dialog.Ok);
        // A previous-generation load is refused for its name, and the message says so rather than that the file
        // cannot be opened.
        verify(testHelper.writeText(chg, testHelper.readText(written)));
        loadFrom("charge80.chg");
        box = findChild(page, "loadFileError");
        verify(box !== null);
        verify(box.text.indexOf("ancien format") > 0, box.text);
        verify(box.text.indexOf("Impossible d'ouvrir") < 0, box.text);
        input.answer(box, Dialog.Ok);
        compare(project.getJumelage(0), before);
        // A load file whose radius no page takes: the box says the line, the value and what a radius may be.
        verify(testHelper.writeText(testHelper.workDir() + "/rayon.car", testHelper.readText(written).replace("\t0.1500\t", "\t-0.1500\t")));
        loadFrom("rayon.car");
        box = findChild(page, "loadFileError");
        verify(box !== null);
        verify(box.text.indexOf("La valeur du rayon est invalide\nligne 12 : « -0.1500 » n'est pas un rayon de 0 à 999\u00a0998,9999 m") > 0, box.text);
        input.answer(box, Dialog.Ok);
        compare(project.getJumelage(0), before);
        loadFrom("charge80.car");
        verify(project.getJumelage(0) !== before);
        compare(form.jumelage, project.getJumelage(0));
        compare(form.option, 2);
        compare(h.findInPage("optionCombo").currentIndex, 2);
        fuzzyCompare(project.getJumelage(0).getRayon(), 0.15, 1e-09);
        fuzzyCompare(project.getJumelage(0).getPression(), 0.6, 1e-09);
        // A load holding a radius the file cannot carry (arranged as a project file may hold it, to six digits):
        // "Sauvegarder" over the file there writes nothing, keeps that file and says why.
        project.getJumelage(0).setRayon(0.12345);
        form.load();
        var kept = testHelper.readText(car);
        saveAs("roue.car");
        input.answer(findChild(h.page(), "replaceQuestion"), Dialog.Yes);
        told = findChild(page, "loadFileError");
        verify(told !== null);
        verify(told.text.indexOf("0,12345 m n'est pas un rayon de 0 à 999\u00a0998,9999 m, par pas de 0,0001 m") > 0, told.text);
        verify(told.text.indexOf("Le fichier déjà présent n'a pas été modifié.") > 0, told.text);
        compare(testHelper.readText(car), kept);
        input.answer(told, Dialog.Ok);
    }

    // Waits for a file dialog that saves (or opens) with the keyboard in its name field, where a name typed goes.
    function fileDialogShown(saves) {
        tryVerify(function() {
            var shown = testHelper.shownFileDialog();
            return shown.title !== undefined && shown.saves === saves;
        }, 20000, saves ? "a file dialog to save" : "a file dialog to open");
        verify(testHelper.shownFileDialog().nameField, "the keyboard in the dialog's name field");
    }

    // Waits until the file dialog has gone; the keyboard is back in the main window.
    function fileDialogGone() {
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined;
        }, 20000, "the file dialog closes");
        input.activate(h.win.contentItem);
    }

    // A question of `page` named `name`, asked by a click on `button`, once it is on screen.
    function askedBy(button, page, name) {
        input.click(button);
        var question = findChild(page, name);
        verify(question !== null, name + " asked");
        tryCompare(question, "opened", true);
        return question;
    }

    // A question answered, or set aside, goes; nothing else is left on screen.
    function questionGone(page, name, what) {
        tryVerify(function() {
            return findChild(page, name) === null;
        }, 10000, what + " closes the question");
        compare(testHelper.shownFileDialog().title, undefined, "no file dialog after " + what);
    }

    // "Charger" on the load page offers to save the load shown only while it has changes that no load file holds:
    // right after "Sauvegarder" or after a load was read, the file dialog comes at once and takes the name typed.
    // Asked, the question is set aside by Escape or "Annuler" with the load as typed; "Oui" saves the load, then the
    // file dialog to read one follows; "Non" goes to it at once.
    function test_loadAsksOnlyWhenChanged() {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var page = h.findInPage("chargePage");
        var form = h.findInPage("loadForm");
        var project = h.find("mySession").getStdRoadProject();
        var radius = function radius() {
            return project.getJumelage(0).getRayon();
        };
        input.pick(h.findInPage("optionCombo"), 2);
        if (!form.radiusChecked)
            input.click(h.findInPage("radiusBox"));

        if (!form.pressureChecked)
            input.click(h.findInPage("pressureBox"));

        input.typeInto(h.findInPage("radiusField"), "0.15");
        input.typeInto(h.findInPage("pressureField"), "0.6");
        compare(form.check(), 0);
        var home = testHelper.homeFolder();
        verify(testHelper.removeFile(home + "/roue-a.car"));
        verify(testHelper.removeFile(home + "/roue-b.car"));
        input.click(h.findInPage("btnSaveFile"));
        fileDialogShown(true);
        verify(testHelper.typeIntoFileDialog("roue-a"));
        fileDialogGone();
        verify(testHelper.readText(home + "/roue-a.car").length > 0, "saved");
        // Right after the save, then right after the load read: no question, the dialog takes the name typed.
        input.click(h.findInPage("btnLoadFile"));
        compare(findChild(page, "saveLoadQuestion"), null, "asked right after the save");
        fileDialogShown(false);
        verify(testHelper.typeIntoFileDialog("roue-a"));
        fileDialogGone();
        compare(findChild(page, "loadFileError"), null);
        fuzzyCompare(radius(), 0.15, 1e-09);
        input.click(h.findInPage("btnLoadFile"));
        compare(findChild(page, "saveLoadQuestion"), null, "asked right after a load read");
        fileDialogShown(false);
        verify(testHelper.cancelFileDialog());
        fileDialogGone();
        // A radius typed: asked, with a way back.
        input.typeInto(h.findInPage("radiusField"), "0.16");
        var question = askedBy(h.findInPage("btnLoadFile"), page, "saveLoadQuestion");
        verify(findChild(question, "questionCancel") !== null, "the question offers \"Annuler\"");
        keyClick(Qt.Key_Escape);
        questionGone(page, "saveLoadQuestion", "Escape");
        fuzzyCompare(radius(), 0.16, 1e-09);
        input.answer(askedBy(h.findInPage("btnLoadFile"), page, "saveLoadQuestion"), Dialog.Cancel);
        questionGone(page, "saveLoadQuestion", "\"Annuler\"");
        fuzzyCompare(radius(), 0.16, 1e-09);
        // "Oui": the load saved, then the file to read.
        input.answer(askedBy(h.findInPage("btnLoadFile"), page, "saveLoadQuestion"), Dialog.Yes);
        fileDialogShown(true);
        verify(testHelper.typeIntoFileDialog("roue-b"));
        fileDialogShown(false);
        verify(testHelper.readText(home + "/roue-b.car").length > 0, "saved before the load");
        verify(testHelper.typeIntoFileDialog("roue-a"));
        fileDialogGone();
        fuzzyCompare(radius(), 0.15, 1e-09);
        // "Non": the file to read at once; given up, the load stays as typed.
        input.typeInto(h.findInPage("radiusField"), "0.17");
        input.answer(askedBy(h.findInPage("btnLoadFile"), page, "saveLoadQuestion"), Dialog.No);
        fileDialogShown(false);
        verify(testHelper.cancelFileDialog());
        fileDialogGone();
        fuzzyCompare(radius(), 0.17, 1e-09);
        // The project saved holds the load: "Charger" right after asks nothing either.
        verify(testHelper.removeFile(testHelper.workDir() + "/charge-projet.zmsp"));
        h.drawerEntry("saveAs");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), testHelper.workFile("charge-projet.zmsp"));
        verify(!h.page().isMessageBox, h.findInPage("messageText").text);
        input.click(h.findInPage("btnLoadFile"));
        compare(findChild(page, "saveLoadQuestion"), null, "asked right after the project was saved");
        fileDialogShown(false);
        verify(testHelper.cancelFileDialog());
        fileDialogGone();
    }

    // "Nouvelle" over a structure with edits asks first whether to save it, and the question can be set aside:
    // Escape or "Annuler" keep the structure shown, edits and all, with no file dialog; "Non" makes the new structure.
    function test_newStructureQuestionHasAWayBack() {
        h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        var layer = function layer() {
            return h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1);
        };
        input.typeInto(h.findInPage("thickness1"), "0.19");
        verify(h.findInPage("structureCoupling").roadEdited);
        var question = askedBy(h.findInPage("btnNew"), page, "saveBeforeReplacing");
        verify(findChild(question, "questionCancel") !== null, "the question offers \"Annuler\"");
        keyClick(Qt.Key_Escape);
        questionGone(page, "saveBeforeReplacing", "Escape");
        input.answer(askedBy(h.findInPage("btnNew"), page, "saveBeforeReplacing"), Dialog.Cancel);
        questionGone(page, "saveBeforeReplacing", "\"Annuler\"");
        fuzzyCompare(layer().getEpaisseur(), 0.19, 1e-09);
        fuzzyCompare(TypedTexts.shownNumber(h.findInPage("thickness1").text), 0.19, 1e-09);
        verify(h.findInPage("structureCoupling").roadEdited, "the edits still to save");
        input.answer(askedBy(h.findInPage("btnNew"), page, "saveBeforeReplacing"), Dialog.No);
        questionGone(page, "saveBeforeReplacing", "\"Non\"");
        verify(!h.findInPage("structureCoupling").roadEdited, "a new structure");
        verify(Math.abs(layer().getEpaisseur() - 0.19) > 1e-06, "the new structure's own thickness");
    }

    // "Enregistrer" of a project never saved asks for a name, and an existing file is replaced only when the user
    // agrees; once saved, Ctrl+S writes the project's own file without a question.
    function test_saveAsksForANameAndBeforeReplacing() {
        var win = h.openRoadWindow();
        var project = h.find("mySession").getStdRoadProject();
        var path = testHelper.workDir() + "/taken.zmsp";
        verify(testHelper.writeText(path, "another project"));
        h.shortcut("Ctrl+S");
        var chooser = findChild(win, "saveAsChooser");
        verify(chooser !== null);
        verify(!chooser.selectExisting);
        verify(!project.isExistingFile(project.getProjectUrl()));
        chooser.destroy();
        wait(0);
        // The name of another file: a question, and "No" leaves that file alone. The dialog's answer, the extension
        // given, is handed to the window's own function (the dialog itself is driven in the file dialogs' suite).
        win.saveAsChosen(h.fileUrl("taken.zmsp"));
        var question = findChild(win, "replaceQuestion");
        verify(question !== null);
        tryVerify(function() {
            return question.opened;
        });
        verify(question.message.indexOf(path) >= 0, question.message);
        input.answer(question, Dialog.No);
        compare(testHelper.readText(path), "another project");
        compare(project.getSaveDate(), "");
        // "Yes" replaces it with this project.
        win.saveAsChosen(h.fileUrl("taken.zmsp"));
        question = findChild(win, "replaceQuestion");
        verify(question !== null);
        input.answer(question, Dialog.Yes);
        verify(testHelper.readText(path) !== "another project");
        verify(project.getSaveDate() !== "");
        compare(project.getProjectUrl().toString(), h.fileUrl("taken.zmsp"));
        // Saved once: Ctrl+S writes there again without a dialog or a question.
        input.typeInto(field("thickness1"), "0.17");
        var saved = testHelper.readText(path);
        // The file dialog was a window of its own: the user comes back to the main window.
        h.shortcut("Ctrl+S");
        compare(findChild(win, "saveAsChooser"), null);
        compare(findChild(win, "replaceQuestion"), null);
        verify(testHelper.readText(path) !== saved);
    }

    // Save, quit, start again and open the project from the recent list: the structure comes back as it was saved.
    function test_saveQuitReopenRecent() {
        var win = h.openRoadWindow();
        var name = h.find("mySession").getStdRoadProject().getProjectName();
        input.typeInto(field("thickness1"), "0.19");
        var path = testHelper.workDir() + "/reopened.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("reopened.zmsp"));
        verify(h.find("mySession").getStdRoadProject().isExistingFile(h.fileUrl("reopened.zmsp")));
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        verify(busyDuring(function() {
            input.click(h.findInPage("recent0"));
        }));
        h.waitForPage("drWin");
        var project = h.find("mySession").getStdRoadProject();
        compare(project.getProjectUrl().toString(), h.fileUrl("reopened.zmsp"));
        compare(project.getProjectName(), name);
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.19, 1e-09);
        tryCompare(field("thickness1"), "text", "0,190");
        // An opened project has its own file: "Enregistrer" writes it without asking for a name.
        var saved = testHelper.readText(path);
        input.typeInto(field("thickness1"), "0.21");
        h.drawerEntry("save");
        compare(findChild(h.page(), "saveAsChooser"), null);
        verify(testHelper.readText(path) !== saved);
        // Saved, the project has nothing to lose: home without a question.
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        // A recent project whose file is gone is reported on the start page, which stays.
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        verify(!h.findInPage("openError").visible);
        verify(testHelper.removeFile(path));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        input.click(h.findInPage("recent0"));
        tryVerify(function() {
            return h.findInPage("openError").visible;
        });
        compare(h.page().objectName, "roadStarter");
        verify(!h.findInPage("busy").running);
    }

    function openNotePanel() {
        h.drawerEntry("report");
        verify(h.findInPage("notePanel").visible);
    }

    // The calculation note of the results page: the form starts from the project, the texts are cut at 2000
    // characters, and "Valider" writes the note and hands it to the system viewer.
    function test_calculationNote() {
        var win = h.openRoadWindow();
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
        input.typeText(conclusion, new Array(2101).join("x"));
        compare(conclusion.text.length, 2000);
        input.typeText(conclusion, "Structure retenue.");
        input.typeText(h.findInPage("noteWarning"), "Aucun");
        input.click(h.findInPage("noteBox8"));
        verify(h.findInPage("noteBox8").checked);
        // "Annuler" changes nothing in the project.
        input.click(h.findInPage("noteCancel"));
        verify(!panel.visible);
        verify(h.findInPage("drToolBar").visible);
        compare(project.getProjectWarning(), "");
        compare(h.page().noteShown, false);
        // A note that cannot be written (the project's folder cannot be made: its name is a file's) is reported,
        // never opened.
        verify(testHelper.writeText(testHelper.workDir() + "/taken", "x"));
        h.find("mySession").setMdrProjectUrl(testHelper.workFile("taken/route.zmsp"));
        var opened = testHelper.openedDocuments().length;
        openNotePanel();
        input.click(h.findInPage("noteValidate"));
        tryVerify(function() {
            return h.page().isMessageBox;
        }, 60000);
        compare(h.findInPage("messageText").text.indexOf("La note de calcul n'a pas pu être écrite"), "Attention\n".length);
        compare(testHelper.openedDocuments().length, opened);
        tryVerify(function() {
            return h.findInPage("messageYes").visible;
        });
        input.click(h.findInPage("messageYes"));
        // Saved in a folder (arranged: the answer of the "Enregistrer sous" dialog), the project's note is written
        // there and handed to the viewer.
        verify(testHelper.removeFile(testHelper.workDir() + "/noted.zmsp"));
        win.saveAsChosen(h.fileUrl("noted.zmsp"));
        openNotePanel();
        input.typeText(h.findInPage("noteWarning"), "Aucun");
        input.typeInto(h.findInPage("noteName"), "note-essai");
        var busyShown = busyDuring(function() {
            input.click(h.findInPage("noteValidate"));
        });
        verify(!panel.visible);
        compare(project.getProjectWarning(), "Aucun");
        verify(busyShown);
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

    // A value no page takes and no project file carries back: a modulus of 1 000 000 MPa handed over by a library
    // material is not saved ("Enregistrer" says which layer and why, the file already there stays); a project file
    // holding one (a modulus of 0.23 MPa, edited outside the program) is refused when opened through the "Charger"
    // dialog's answer, with the value and its layer, and the project open stays as it was.
    function test_projectWithAValueNoPageTakesRefused() {
        var win = h.openRoadWindow();
        var session = h.find("mySession");
        var project = session.getStdRoadProject();
        var path = testHelper.workDir() + "/faible.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("faible.zmsp"));
        var saved = testHelper.readText(path);
        verify(saved.length > 0);
        // Arranged: the second layer's modulus as a library material of an older library file gives it.
        project.getStruct(0).getLayer(1).setModule(1e+06);
        h.shortcut("Ctrl+S");
        tryVerify(function() {
            return win.isMessageBox;
        }, 5000, "the save refused says why");
        var said = h.findInPage("messageText").text;
        verify(said.indexOf("la couche 2 a un module de 1\u00a0000\u00a0000 MPa") >= 0, said);
        compare(testHelper.readText(path), saved);
        input.click(h.findInPage("messageYes"));
        tryCompare(win, "isMessageBox", false);
        project.getStruct(0).getLayer(1).setModule(9000);
        verify(testHelper.setItemValue(path, "ModuleStructure\n", "0.23"));
        var structure = project.getStruct(0);
        win.openChosenProject(testHelper.workFile("faible.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && win.isMessageBox;
        }, 20000, "the refusal said");
        var text = h.findInPage("messageText").text;
        verify(text.indexOf("Le fichier projet n'a pas pu être lu.") > 0, text);
        verify(text.indexOf("faible.zmsp") > 0, text);
        verify(text.indexOf("la couche 1 a un module de 0,23 MPa") > 0, text);
        compare(project.getStruct(0), structure);
        compare(structure.getLayer(1).getModule(), 9000);
        compare(field("modulus1").text, "9000");
    }

    // A project file holding layer values with more digits than the page types (from a user library, another file),
    // opened through the "Charger" dialog's answer: each cell shows the value with its digits, the value used, not a
    // rounding of it; a cell passed through without a change hands nothing over, so the value stays.
    function test_structureCellsShowTheDigitsHeld() {
        var win = h.openRoadWindow();
        var project = h.find("mySession").getStdRoadProject();
        var path = testHelper.workDir() + "/chiffres.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("chiffres.zmsp"));
        verify(testHelper.readText(path).length > 0);
        var held = [["EpaisseurStructure\n", "0.2525", "thickness0", "getEpaisseur"], ["ModuleStructure\n", "23000.5", "modulus0", "getModule"], ["NuStructure\n", "0.3125", "nu0", "getNu"], ["TempStructure\n", "20.55", "temperature0", "getTemperature"], ["FreqStructure\n", "10.05", "frequency0", "getFrequence"]];
        for (var i = 0; i < held.length; ++i) verify(testHelper.setItemValue(path, held[i][0], held[i][1]), held[i][0])
        win.openChosenProject(testHelper.workFile("chiffres.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 20000, "the project read");
        verify(!win.isMessageBox, win.isMessageBox ? h.findInPage("messageText").text : "");
        var layer = project.getStruct(0).getLayer(0);
        for (var k = 0; k < held.length; ++k) {
            compare(field(held[k][2]).text, held[k][1].replace(".", ","), held[k][2]);
            compare(layer[held[k][3]](), Number(held[k][1]), held[k][3]);
        }
        // Into the thickness's cell and out with Tab, unchanged.
        var model = h.findInPage("structModelM");
        var editor = input.focusedField(field("thickness0"));
        input.click(editor);
        tryVerify(function() {
            return editor.activeFocus;
        });
        keyClick(Qt.Key_Tab);
        verify(!h.findInPage("structureCoupling").roadEdited);
        compare(project.getStruct(0).getLayer(0).getEpaisseur(), 0.2525);
        compare(field("thickness0").text, "0,2525");
        compare(h.findInPage("structureMessage").text, "");
    }

    // The structure page's cells as typed: a value the files carry is taken (point or comma), anything else is refused
    // in the open while the cell shows the value in use again, also after a visit to the results. The modulus and the
    // ratio are typed into a free layer added on top. The files write the thickness to the millimetre (below 1 000 m),
    // the modulus in whole MPa (up to 999 999) and the ratio to the thousandth; 0 is a thickness or a modulus not
    // given, and a modulus cell shows no number for it but the words saying it is to be typed. The temperature is read
    // from the material's table at whole degrees.
    function test_structureCellsTyped_data() {
        return [{
            "tag": "thickness",
            "cell": "thickness1",
            "layer": 1,
            "getter": "getEpaisseur",
            "before": "0,130",
            "cases": [["0,15", 0.15, "0,150"], ["0.2", 0.2, "0,200"], ["1", 1, "1,000"], ["abc", -1], ["-0.05", -1], ["0", 0, "0,000"], ["", -1], ["99999", -1], ["9999", -1], ["9998,5", -1], ["1000", -1], ["999,999", 999.999, "999,999"], ["0.0004", -1], ["0.0625", -1], ["1,5", 1.5, "1,500"], ["0,001", 0.001, "0,001"], ["0.13", 0.13, "0,130"]]
        }, {
            "tag": "temperature",
            "cell": "temperature0",
            "layer": 0,
            "getter": "getTemperature",
            "before": "15",
            "cases": [["20", 20, "20"], ["20.5", -1], ["70", -1], ["30", 30, "30"], ["x", -1], ["", -1]]
        }, {
            "tag": "modulus",
            "add": "addTop",
            "cell": "modulus0",
            "layer": 0,
            "getter": "getModule",
            "before": "500",
            "cases": [["0.23", -1], ["0,5", -1], ["0", 0, ""], ["-3", -1], ["1", 1, "1"], ["1,5", -1], ["5400.4", -1], ["2500", 2500, "2500"], ["999999", 999999, "999999"], ["1000000", -1], ["999998.6", -1], ["999998", 999998, "999998"], ["abc", -1], ["", -1]]
        }, {
            "tag": "ratio",
            "add": "addTop",
            "cell": "nu0",
            "layer": 0,
            "getter": "getNu",
            "before": "0,350",
            "cases": [["0.3125", -1], ["0,313", 0.313, "0,313"], ["0.6", -1], ["0.5", 0.5, "0,500"], ["0", 0, "0,000"], ["x", -1]]
        }];
    }

    function test_structureCellsTyped(data) {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        var layer = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(data.layer);
        compare(model.count, 4);
        compare(field("thickness0").text, "0,080");
        // Passing through a cell without changing it is not an edit.
        input.typeInto(field("thickness0"), "0.080");
        verify(!h.findInPage("structureCoupling").roadEdited);
        if (data.add) {
            input.click(field(data.add));
            layer = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(data.layer);
        }
        var shown = data.before;
        var used = layer[data.getter]();
        for (var c = 0; c < data.cases.length; ++c) {
            var typed = data.cases[c][0];
            input.typeInto(field(data.cell), typed);
            if (data.cases[c][1] >= 0) {
                shown = data.cases[c][2];
                used = data.cases[c][1];
                compare(h.findInPage("structureMessage").text, "", "typed " + typed);
                verify(!field(data.cell).refused);
            } else {
                verify(h.findInPage("structureMessage").text !== "", "typed " + typed);
                verify(field(data.cell).refused);
            }
            compare(field(data.cell).text, shown, "shown after typing " + typed);
            fuzzyCompare(layer[data.getter](), used, 1e-09, "used after typing " + typed);
        }
        // The results and back: the cell still shows the value in use.
        showResults();
        input.click(h.findInPage("stepButton0"));
        compare(field(data.cell).text, shown);
        verify(h.findInPage("structureCoupling").roadEdited);
    }

    // A modulus being typed when the layer takes a material that sets its own (the material chosen in a list opened
    // before, the cell still holding the keyboard): the cell becomes read-only and the typed text is not handed over,
    // the layer has the material's modulus and the cell shows it, unframed, and the page prints no warning (the hand-
    // over from inside the change that disabled the cell was a binding loop).
    function test_cellDisabledWhileTyped() {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        input.click(field("addTop"));
        var cell = field("modulus0");
        verify(cell.enabled);
        input.typeText(cell, "12");
        verify(cell.activeFocus);
        var bib = 1;
        var names = model.matBibs[bib].mat;
        var chosen = -1;
        for (var m = 0; m < names.length && chosen < 0; ++m) {
            if (names[m].name === "gb3")
                chosen = m;

        }
        verify(chosen >= 0, "gb3 in the first library");
        // Arranged: the list's choice, as its popup hands it over without taking the keyboard from the cell.
        model.setLibrary(0, bib);
        model.setMaterial(0, chosen);
        tryVerify(function() {
            return !cell.enabled;
        }, 5000, "the cell of a modulus the material sets is read-only");
        var layer = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(0);
        verify(layer.getModule() !== 12, "the typed text was not handed over");
        compare(cell.text, String(layer.getModule()));
        verify(!cell.refused);
        compare(h.findInPage("structureMessage").text, "");
    }

    // A refusal speaks of the value typed: once the structure changes (a layer added above or below, one removed
    // above, another value taken) the cell showing the value in use is no longer framed, and the message goes; no
    // frame is left on the row number the refused layer had.
    function test_refusalGoesWithTheNextChange_data() {
        return [{
            "tag": "layer added below",
            "button": "addBelow1"
        }, {
            "tag": "layer added on top",
            "button": "addTop"
        }, {
            "tag": "layer added just above",
            "button": "addBelow0"
        }, {
            "tag": "layer removed above",
            "button": "remove0"
        }, {
            "tag": "another value taken",
            "cell": "thickness0"
        }];
    }

    function test_refusalGoesWithTheNextChange(data) {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        input.typeInto(field("thickness1"), "0.0004");
        verify(field("thickness1").refused);
        verify(h.findInPage("structureMessage").text !== "");
        if (data.button)
            input.click(field(data.button));
        else
            input.typeInto(field(data.cell), "0.09");
        for (var row = 0; row < model.count - 1; ++row) verify(!field("thickness" + row).refused, "row " + row + " framed")
        compare(h.findInPage("structureMessage").text, "");
    }

    // A thickness refused on the results page marks its plane. Once the structure changes elsewhere (a layer added
    // on top on the frost side, which shares it), the planes are no longer those it was typed on: the mark and its
    // message go rather than frame another layer's plane.
    function test_refusedPlaneGoesWithTheStructure() {
        h.openRoadWindow();
        showResults();
        input.typeInto(field("planThickness2"), "0.0004");
        verify(field("planThickness2").refused);
        verify(field("thicknessRefusal").visible);
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        input.click(field("addTopG"));
        compare(h.find("mySession").getStdRoadProject().getStruct(0).getLayerNb(), 5);
        input.click(field("mechFrostSwitch"));
        var rows = field("resultRows");
        for (var plane = 0; plane < rows.count; ++plane) verify(!field("planThickness" + plane).refused, "plane " + plane + " framed")
        verify(!field("thicknessRefusal").visible, field("thicknessRefusal").text);
    }

    // The road page's "+" and "−" on a coupled project leave the frost top of the platform under the layer that held
    // it and the base course on its two layers: the frost page shows the top of the platform at that layer's bottom,
    // the e of the Qpf page is still drawn from its layer, and the frost structure file saved from the page is read
    // back by it.
    function test_platformTopStaysOnItsLayer_data() {
        return [{
            "tag": "+ on row 1",
            "button": "addBelow0",
            "depth": "0.440"
        }, {
            "tag": "+ above the table",
            "button": "addTop",
            "depth": "0.440"
        }, {
            "tag": "- of layer 1",
            "button": "remove0",
            "depth": "0.260"
        }];
    }

    function test_platformTopStaysOnItsLayer(data) {
        h.openRoadWindow();
        var session = h.find("mySession");
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        var s = session.getFrostProject().getStructure();
        compare(s.getIndexLayerZpf(), 2);
        var held = s.getLayer(2);
        var base = [s.getLayer(1), s.getLayer(2)];
        input.click(field("mechFrostSwitch"));
        tryCompare(field("mechLoader"), "visible", true);
        input.click(field(data.button));
        verify(s === session.getStdRoadProject().getStruct(0), "one structure for both sides");
        verify(s.getLayer(s.getIndexLayerZpf()) === held, "the top of the platform under layer " + (s.getIndexLayerZpf() + 1));
        var marked = [];
        for (var i = 0; i < s.getLayerNb(); ++i) {
            if (s.getLayer(i).getAssise() !== 0)
                marked.push(s.getLayer(i));

        }
        verify(marked.length === 2 && marked[0] === base[0] && marked[1] === base[1], "the base course on its layers");
        compare(field("structModelM").hs.toFixed(3), "0.260");
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "visible", true);
        compare(field("zpfDepth").text, "Zpf : Z = " + data.depth.replace(".", ",") + " m");
        // "Sauvegarder" then "Charger" of that file: read back without an error, the top of the platform as saved.
        var page = field("frostStructurePageRoot");
        verify(testHelper.removeFile(testHelper.workDir() + "/zpf.dag"));
        input.click(field("btnSaveG"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
        h.answerFileDialog(findChild(page, "frostStructureFileChooser"), h.fileUrl("zpf.dag"));
        input.click(field("btnLoadG"));
        h.answerFileDialog(findChild(page, "frostStructureFileChooser"), h.fileUrl("zpf.dag"));
        verify(!findChild(page, "loadReport").opened, findChild(page, "loadReport").text);
        compare(field("zpfDepth").text, "Zpf : Z = " + data.depth.replace(".", ",") + " m");
    }

    // Every text of the table lies within its cell, and every cell's line too: nothing is cut at the top of a free
    // layer's material name, and no line crosses the notes under the table.
    function test_tableTextsWithinTheirCells() {
        h.openRoadWindow();
        input.pick(h.findInPage("library1"), 0);
        var model = h.findInPage("structModelM");
        var last = model.count - 1;
        var cells = ["materialText1", "thickness0", "modulus" + last, "nu" + last, "thickness" + last];
        for (var c = 0; c < cells.length; ++c) {
            var cell = field(cells[c]);
            verify(cell.visible, cells[c]);
            // The first character's place in the field.
            var text = cell.positionToRectangle(0);
            verify(text.y >= -0.5 && text.y + text.height <= cell.height + 0.5, cells[c] + " text from " + text.y + " to " + (text.y + text.height) + " in a cell of " + cell.height);
            verify(cell.background.y >= -0.5 && cell.background.y + cell.background.height <= cell.height + 0.5, cells[c] + " line at " + cell.background.y + " in a cell of " + cell.height);
        }
        compare(field("materialText1").text, h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1).getMateriau());
    }

    // "Autre jumelage" as typed: what the load files can hold, with twin wheels side by side, is taken; a value
    // beyond what they hold and wheels closer than their diameter are refused with a sentence saying what is
    // accepted, and the load keeps, and the page shows, the values in use. Radius 0.125 m, pressure
    // 0.662 MPa, wheel load 32.5 kN and spacing 0.375 m before each case.
    function test_otherTwinOutOfReach_data() {
        return [{
            "tag": "wheel load 50 kN",
            "given": ["pressureBox", "weightBox"],
            "field": "weightField",
            "text": "50",
            "radius": Math.sqrt(0.05 / (Math.PI * 0.662))
        }, {
            "tag": "wheel load 1e9 kN",
            "given": ["pressureBox", "weightBox"],
            "field": "weightField",
            "text": "1e9",
            "says": "999\u00a0998,9 kN"
        }, {
            "tag": "wheel load 999 999 kN",
            "given": ["pressureBox", "weightBox"],
            "field": "weightField",
            "text": "999999",
            "says": "999\u00a0998,9 kN"
        }, {
            "tag": "wheel load making the wheels overlap",
            "given": ["pressureBox", "weightBox"],
            "field": "weightField",
            "text": "100",
            "says": "2 R"
        }, {
            "tag": "spacing 0.1 m",
            "given": ["radiusBox", "pressureBox"],
            "field": "entraxeField",
            "text": "0.1",
            "says": "2 R"
        }, {
            "tag": "spacing of one diameter",
            "given": ["radiusBox", "pressureBox"],
            "field": "entraxeField",
            "text": "0,25",
            "radius": 0.125
        }, {
            "tag": "radius 0.2 m",
            "given": ["radiusBox", "pressureBox"],
            "field": "radiusField",
            "text": "0.2",
            "says": "2 R"
        }, {
            "tag": "pressure 1e6 MPa",
            "given": ["radiusBox", "pressureBox"],
            "field": "pressureField",
            "text": "1000000",
            "says": "999\u00a0998,9999 MPa"
        }];
    }

    function test_otherTwinOutOfReach(data) {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var form = h.findInPage("loadForm");
        var load = h.find("mySession").getStdRoadProject().getJumelage(0);
        input.pick(h.findInPage("optionCombo"), 1);
        compare(form.option, 1);
        // Two boxes given, the third derived.
        var boxes = ["radiusBox", "pressureBox", "weightBox"];
        for (var b = 0; b < boxes.length; ++b) {
            if (data.given.indexOf(boxes[b]) < 0 && h.findInPage(boxes[b]).checked)
                input.click(h.findInPage(boxes[b]));

        }
        for (var g = 0; g < data.given.length; ++g) {
            if (!h.findInPage(data.given[g]).checked)
                input.click(h.findInPage(data.given[g]));

        }
        verify(h.findInPage(data.given[0]).checked && h.findInPage(data.given[1]).checked);
        input.typeInto(h.findInPage("entraxeField"), "0.375");
        // The derived radius of the standard wheel load and pressure.
        fuzzyCompare(load.getRayon(), 0.125, 0.001);
        fuzzyCompare(load.getPression(), 0.662, 1e-09);
        var before = [load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()];
        var shown = ["radiusField", "pressureField", "weightField", "entraxeField"].map(function(name) {
            return h.findInPage(name).text;
        });
        input.typeInto(h.findInPage(data.field), data.text);
        var message = h.findInPage("loadMessage").text;
        if (data.says === undefined) {
            compare(message, "", "typed " + data.text);
            fuzzyCompare(load.getRayon(), data.radius, 1e-09);
            verify(load.getEntreAxe() >= 2 * load.getRayon() - 1e-12);
            compare(form.check(), 0);
            return ;
        }
        verify(message.indexOf(data.says) >= 0, message);
        compare([load.getRayon(), load.getPression(), load.getPoidsRoue(), load.getEntreAxe()], before, "the load keeps its values");
        var now = ["radiusField", "pressureField", "weightField", "entraxeField"].map(function(name) {
            return h.findInPage(name).text;
        });
        compare(now, shown, "the page shows the values in use");
        compare(form.check(), 0, "the load in use still calculates");
        // The results page calculates the load in use.
        showResults();
        verify(h.findInPage("resultsModels").hasResult);
    }

    // A single wheel wider than the spacing becomes two overlapping wheels when "Autre jumelage" is chosen: the page
    // says so at once and the results are refused until the spacing is widened.
    function test_overlappingTwinNotCalculated() {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var form = h.findInPage("loadForm");
        input.pick(h.findInPage("optionCombo"), 2);
        if (!form.radiusChecked)
            input.click(h.findInPage("radiusBox"));

        if (!form.pressureChecked)
            input.click(h.findInPage("pressureBox"));

        input.typeInto(h.findInPage("radiusField"), "0.3");
        compare(h.findInPage("loadMessage").text, "");
        input.pick(h.findInPage("optionCombo"), 1);
        // The option starts with no box given; the radius and pressure shown are given again.
        input.click(h.findInPage("radiusBox"));
        input.click(h.findInPage("pressureBox"));
        verify(form.radiusChecked && form.pressureChecked);
        verify(h.findInPage("loadMessage").text.indexOf("2 R") >= 0, h.findInPage("loadMessage").text);
        input.click(h.findInPage("stepButton4"));
        tryVerify(function() {
            return h.page().isMessageBox;
        });
        verify(h.findInPage("messageText").text.indexOf("chevauchent") >= 0, h.findInPage("messageText").text);
        // The message follows a change of language while it is shown, its title with it.
        traducteur.selectLanguage("en");
        var english = h.findInPage("messageText").text;
        traducteur.selectLanguage("fr");
        compare(english, "Warning\nLoad: the wheels overlap or a value reaches 999 999; see the Load page.");
        input.click(h.findInPage("messageYes"));
        compare(h.findInPage("mmWin").currentPage, 1);
        input.typeInto(h.findInPage("entraxeField"), "0.7");
        compare(h.findInPage("loadMessage").text, "");
        showResults();
        verify(h.findInPage("resultsModels").hasResult);
    }

    // Results and curves are of the inputs they were computed from. The curve window lists every stored curve with
    // its scroll bar, and closes once the structure changes; results shown while the structure changes elsewhere
    // (as the frost side does) are calculated again.
    function test_resultsFollowTheInputs() {
        h.openRoadWindow();
        var results = h.findInPage("resultsModels");
        showResults();
        input.click(h.findInPage("curvesButton"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        var curves = h.findInPage("calculPage").curvesWindow;
        verify(curves !== null);
        tryVerify(function() {
            return curves.visible;
        });
        var list = findChild(curves.contentItem, "curveList");
        verify(list.count > 20, "curves stored: " + list.count);
        verify(list.contentHeight > list.height);
        tryCompare(findChild(curves.contentItem, "curveListBar"), "policy", ScrollBar.AlwaysOn);
        var last = findChild(curves.contentItem, "curveBox" + (list.count - 1));
        list.positionViewAtEnd();
        wait(0);
        last = findChild(curves.contentItem, "curveBox" + (list.count - 1));
        verify(last !== null);
        verify(last.mapToItem(list, 0, last.height).y <= list.height + 0.5, "the last curve can be brought into sight");
        // Back to the structure, a layer added: the curves of the old structure go.
        input.click(h.findInPage("stepButton0"));
        verify(h.findInPage("calculPage").curvesWindow !== null, "looking at another page changes nothing");
        input.click(field("addBelow1"));
        tryVerify(function() {
            return h.findInPage("calculPage").curvesWindow === null;
        });
        verify(!results.isCurrent());
        showResults();
        verify(results.isCurrent());
        // The structure changed from elsewhere while the results are shown: they are calculated again.
        var model = h.findInPage("structModelM");
        compare(model.setThickness(1, "0.2"), "");
        tryVerify(function() {
            return results.isCurrent() && !h.findInPage("busy").running;
        });
        fuzzyCompare(results.uResults[2].epaisseur, 0.2, 1e-09);
        compare(h.findInPage("planThickness2").text, "0,200");
    }

    // Every input of the results and curves changed on its page while the curve window is open: the window closes,
    // and the results page shows the results of the inputs now in use. One walk, the inputs in a table.
    function test_resultsAndCurvesOfEveryInput() {
        function openCurves() {
            input.click(h.findInPage("curvesButton"));
            tryVerify(function() {
                return !h.findInPage("busy").running && h.findInPage("calculPage").curvesWindow !== null;
            }, 30000, "the curve window");
            // The user goes back to the main window, the curves left open beside it.
            h.win.requestActivate();
            tryVerify(function() {
                return h.win.activeFocusItem !== null;
            }, 10000, "the main window has the keyboard");
        }

        function cell(plane, column) {
            return h.findInPage("resultCell_" + plane + "_" + column).text;
        }

        h.open(true);
        h.resize(1600, 1200);
        h.openRoadWindow();
        var results = h.findInPage("resultsModels");
        // A layer outside the libraries, whose modulus and Poisson ratio are typed; a twin whose radius, pressure and
        // spacing are.
        input.click(h.findInPage("stepButton0"));
        input.pick(h.findInPage("library1"), 0);
        input.click(h.findInPage("stepButton1"));
        input.pick(h.findInPage("optionCombo"), 1);
        for (var b = 0; b < 2; ++b) {
            var box = h.findInPage(["radiusBox", "pressureBox"][b]);
            if (!box.checked)
                input.click(box);

        }
        input.typeInto(h.findInPage("entraxeField"), "0.375");
        var cases = [[0, "thickness1", "0.15", 2, -1, "0,150"], [0, "modulus1", "6000", 2, 0, "6000"], [0, "nu1", "0.3", 2, 1, "0,300"], [0, "interface0", "", 1, 3, ""], [1, "pressureField", "0.7", 1, 3, ""], [1, "radiusField", "0.13", 1, 3, ""], [1, "entraxeField", "0.4", 1, 3, ""]];
        for (var c = 0; c < cases.length; ++c) {
            var step = cases[c][0];
            var name = cases[c][1];
            var plane = cases[c][3];
            var column = cases[c][4];
            showResults();
            var before = cell(plane, 3);
            openCurves();
            input.click(h.findInPage("stepButton" + step));
            if (cases[c][2] === "")
                input.click(h.findInPage(name));
            else
                input.typeInto(h.findInPage(name), cases[c][2]);
            tryVerify(function() {
                return h.findInPage("calculPage").curvesWindow === null;
            }, 10000, name + ": the curves go");
            verify(!results.isCurrent(), name);
            showResults();
            verify(results.isCurrent(), name);
            if (column < 0)
                compare(h.findInPage("planThickness" + plane).text, cases[c][5], name);
            else if (cases[c][5] !== "")
                compare(cell(plane, column), cases[c][5], name);
            verify(cell(plane, 3) !== before, name + ": εT " + before + " then " + cell(plane, 3));
        }
        // An admissible value drawn beside the profiles, calculated after the curves: they go too.
        openCurves();
        input.click(h.findInPage("stepButton3"));
        input.click(h.findInPage("avCheck0"));
        input.typeInto(h.findInPage("av_cam"), "0.8");
        input.typeInto(h.findInPage("av_ne"), "1500000");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        verify(h.findInPage("avValue0").text !== "");
        tryVerify(function() {
            return h.findInPage("calculPage").curvesWindow === null;
        }, 10000, "the curves go with the admissible value");
        showResults();
        compare(h.findInPage("admissible0").text, TypedTexts.shownNumber(h.findInPage("avValue0").text).toFixed(1).replace(".", ","));
        // A new layer, of no library, is drawn by its name in the language shown, whatever the name the project keeps.
        input.click(h.findInPage("stepButton0"));
        input.click(h.findInPage("addBelow1"));
        showResults();
        openCurves();
        var curves = h.findInPage("calculPage").curvesWindow;
        compare(curves.layerLabels()[2], "autre");
        traducteur.selectLanguage("en");
        compare(curves.layerLabels()[2], "other");
        traducteur.selectLanguage("fr");
        compare(curves.layerLabels()[0], h.findInPage("material0").displayText);
    }

    // A layer given no thickness or no modulus (0 typed, as the page takes for a value not given) cannot be
    // calculated: the results page says which layer and what to give it, rather than stay empty; once the value is
    // given, the results come and the words go.
    function test_resultsNameALayerGivenNoValue() {
        h.openRoadWindow();
        input.click(field("addTop"));
        var cases = [["thickness2", "0", "la couche 3 a une épaisseur nulle", "0.13"], ["modulus0", "0", "la couche 1 a un module nul", "500"]];
        for (var c = 0; c < cases.length; ++c) {
            input.typeInto(field(cases[c][0]), cases[c][1]);
            verify(!field(cases[c][0]).refused, cases[c][0]);
            showResults();
            var said = h.findInPage("calculationRefusal");
            verify(said.visible, cases[c][0]);
            verify(said.text.indexOf("Calcul impossible") === 0, said.text);
            verify(said.text.indexOf(cases[c][2]) > 0, said.text);
            compare(h.findInPage("resultsModels").uResults.length, 0);
            input.click(h.findInPage("stepButton0"));
            input.typeInto(field(cases[c][0]), cases[c][3]);
            showResults();
            verify(!h.findInPage("calculationRefusal").visible, cases[c][0]);
            verify(h.findInPage("resultsModels").uResults.length > 0);
            input.click(h.findInPage("stepButton0"));
        }
    }

    // A treated soil, whose library leaves its modulus to be typed, chosen in the material cell: the modulus cell says
    // it is to be typed rather than show the 0 that marks it, the results page names the layer and what to give it,
    // and the modulus typed gives the results.
    function test_materialWithoutModulus() {
        h.openRoadWindow();
        var project = h.find("mySession").getStdRoadProject();
        input.pick(field("library1"), 3);
        input.pickText(field("material1"), "ssp-t1");
        compare(project.getStruct(0).getLayer(1).getMateriau(), "ssp-t1");
        compare(project.getStruct(0).getLayer(1).getModule(), 0);
        var cell = field("modulus1");
        compare(cell.text, "");
        compare(cell.placeholderText, "à saisir");
        verify(cell.enabled);
        showResults();
        var said = h.findInPage("calculationRefusal");
        verify(said.visible);
        verify(said.text.indexOf("la couche 2 a un module nul : donnez-lui un module") > 0, said.text);
        verify(said.text.indexOf(" 0 MPa") < 0, said.text);
        compare(h.findInPage("resultsModels").uResults.length, 0);
        input.click(h.findInPage("stepButton0"));
        input.typeInto(field("modulus1"), "1500");
        compare(field("modulus1").text, "1500");
        compare(project.getStruct(0).getLayer(1).getModule(), 1500);
        showResults();
        verify(!h.findInPage("calculationRefusal").visible);
        verify(h.findInPage("resultsModels").uResults.length > 0);
    }

    // A material chosen on the structure page: of the layer's class (bituminous), the traffic settings of its
    // admissible value stay; of another class (cement-bound), the value starts again from a new layer's settings and
    // the page says which it had.
    function test_materialOfAnotherClassSaid() {
        h.openRoadWindow();
        var layer = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1);
        var av = layer.getAVStdRoad();
        av.setBoxChecked(true);
        av.setDblCAM(0.8);
        av.setDblR(0.05);
        av.setDblNE(2e+06);
        av.setDblKs(1);
        input.pickText(field("material1"), "eb-gb2");
        compare(layer.getMateriau(), "eb-gb2");
        compare(field("structureMessage").text, "");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblR(), av.getDblNE(), av.getDblKs()], [true, 0.8, 0.05, 2e+06, 1]);
        input.pickText(field("material1"), "gc-t3");
        compare(layer.getMateriau(), "gc-t3");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblR(), av.getDblNE(), av.getDblKs()], [false, 0, 0, 0, 0]);
        compare(field("structureMessage").text, "Couche 2 : gc-t3 n'est pas de la classe de matériau de eb-gb2 : sa valeur admissible repart des réglages d'une nouvelle couche (CAM 0,8, risque 5 %, NE 2\u00a0000\u00a0000 et Ks 1 non repris, case décochée), à saisir de nouveau sur la page des valeurs admissibles.");
        // The next change of the structure takes the message away.
        input.typeInto(field("thickness0"), "0.09");
        compare(field("structureMessage").text, "");
    }

    // A material chosen in two picks, its library and then the material, is judged from the layer before the library
    // was picked: the platform pf2 of one library moved to pf2 of another keeps its ticked box and traffic settings,
    // and nothing is said once the material is picked; moved to a material of another class (scv-t1), the settings go
    // and the last pick's message names them all, as a platform's value holds them (no risk nor Ks).
    function test_materialChosenInTwoPicks() {
        h.openRoadWindow();
        var layer = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(3);
        var av = layer.getAVStdRoad();
        av.setBoxChecked(true);
        av.setDblCAM(1);
        av.setDblNE(123456);
        input.pickText(field("library3"), "NFP98-086 2011");
        // On the way, the layer is the library's first material, bituminous: the page says what it does not keep.
        verify(field("structureMessage").text.indexOf("CAM 1 et NE 123\u00a0456 non repris, case décochée") > 0, field("structureMessage").text);
        input.pickText(field("material3"), "pf2");
        compare(layer.getMateriau(), "pf2");
        compare(layer.getBibName(), "NFP98-086 2011");
        compare(field("structureMessage").text, "");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblNE()], [true, 1, 123456]);
        input.pickText(field("library3"), "NFP98-086 2019");
        input.pickText(field("material3"), "scv-t1");
        compare(layer.getMateriau(), "scv-t1");
        compare([av.getBoxChecked(), av.getDblCAM(), av.getDblNE()], [false, 0, 0]);
        compare(field("structureMessage").text, "Couche 4 : scv-t1 n'est pas de la classe de matériau de pf2 : sa valeur admissible repart des réglages d'une nouvelle couche (CAM 1 et NE 123\u00a0456 non repris, case décochée), à saisir de nouveau sur la page des valeurs admissibles.");
    }

    // A structure file of the older form gives its platform no bond (-1). The "+" under the platform makes it a layer
    // above the new one, bonded: the page shows its bond, and the structure file is saved.
    function test_olderFormPlatformGivenABondByThePlus() {
        h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var project = h.find("mySession").getStdRoadProject();
        verify(testHelper.writeText(testHelper.workDir() + "/ancienne.txt", "01/01/2020 à 10:00:00\nLue\n2\n0.100\t5400.0\t0.350\t1\tautre\t\ninfini\t50.0\t0.350\txxx\tautre\t\n0   0\n1\n"));
        page.loadStructureFile(h.fileUrl("ancienne.txt"));
        tryVerify(function() {
            return !field("busy").running && field("structModelM").count === 2;
        }, 20000, "the structure file read");
        compare(project.getStruct(0).getLayer(1).getInterface(), -1);
        input.click(field("addBelow1"));
        compare(field("structModelM").count, 3);
        compare(project.getStruct(0).getLayer(1).getInterface(), 1);
        compare(field("interface1").text, "collé");
        var path = testHelper.workDir() + "/apres-plus.sru";
        verify(testHelper.removeFile(path));
        input.click(field("btnSave"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
        h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl("apres-plus.sru"));
        compare(field("structureMessage").text, "");
        compare(testHelper.readText(path).indexOf("Vorel 2"), 0);
    }

    // A cell that cannot be edited still shows a value to be read: the platform's "infini" on the structure page and
    // on the results page read at 4.5:1 at least, as on screen.
    function test_cellsThatCannotBeEditedRead() {
        function check(cell) {
            compare(cell.text, "infini");
            verify(!cell.enabled, cell.objectName);
            // The page may still be drawing its table or the cell just brought into view: the text is read as it
            // stays, the frames on the way to it aside. Text that stays below 4.5:1 fails the wait.
            var read = null;
            tryVerify(function() {
                read = Contrast.shownText(testHelper, cell);
                return read.fill.valid && read.ratio >= 4.5;
            }, 20000, cell.objectName + " shown at 4.5:1 at least");
            verify(read.ratio >= 4.5, cell.objectName + ": text " + read.text + " on " + read.fill + ", contrast " + read.ratio.toFixed(2) + ":1");
        }

        h.openRoadWindow();
        check(field("thickness" + (h.findInPage("structModelM").count - 1)));
        showResults();
        var rows = field("resultRows");
        var platform = null;
        for (var plane = 0; plane < rows.count; ++plane) {
            if (field("planThickness" + plane).text === "infini")
                platform = field("planThickness" + plane);

        }
        verify(platform !== null, "the platform's plane");
        check(platform);
    }

    // A structure saved to a text file and loaded back comes back checkable as before: its base course (which the
    // file does not carry) is kept, the platform keeps its type.
    function test_structureTextFileKeepsWhatItDoesNotCarry() {
        h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        var project = h.find("mySession").getStdRoadProject();
        fuzzyCompare(model.hs, 0.26, 1e-09);
        compare(project.getStruct(0).getLayer(3).getMatType(), "plateForme");
        var path = testHelper.workDir() + "/kept.txt";
        verify(testHelper.removeFile(path));
        input.click(field("btnSave"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
        var chooser = findChild(page, "structureFileChooser");
        verify(chooser !== null && !chooser.selectExisting);
        h.answerFileDialog(chooser, h.fileUrl("kept.txt"));
        verify(testHelper.readText(path).length > 0);
        input.click(field("btnLoad"));
        chooser = findChild(page, "structureFileChooser");
        verify(chooser !== null && chooser.selectExisting);
        h.answerFileDialog(chooser, h.fileUrl("kept.txt"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        compare(findChild(page, "structureFileReport"), null);
        fuzzyCompare(model.hs, 0.26, 1e-09);
        verify(h.findInPage("schemaHs").text.indexOf("0,260") > 0, h.findInPage("schemaHs").text);
        compare(project.getStruct(0).getLayer(1).getAssise(), 1);
        compare(project.getStruct(0).getLayer(2).getAssise(), 2);
        compare(project.getStruct(0).getLayer(3).getMatType(), "plateForme");
    }

    // Every edit the structure page makes on a layer bound to a library, each on a layer of its own, then the
    // structure saved in both file forms and with the project, and each read back over another structure: every
    // layer comes back with its library, material, values, temperature, frequency, interface and base-course mark,
    // without a warning (the file was written by this program from those edits, not against another library).
    function test_pageEditsReopenedByEveryWriter() {
        var win = h.openRoadWindow();
        var page = h.findInPage("structurePageRoot");
        var model = h.findInPage("structModelM");
        var session = h.find("mySession");
        var project = session.getStdRoadProject();
        // Arranged: a user library with a bituminous table, an unbound material and a bound one of 999 999 MPa.
        var lib = testHelper.workDir() + "/couches-lib.csv";
        verify(testHelper.writeText(lib, ["!;ub-t;bitum;Labo C;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Enrobé;2350;1;2.0;2.1", "!;ug-t;gntSo;Labo C;400;0.35;9;9;9;-0.222;16000;12000;9;0.02;9;9;;;;;;;Gnt;2200;4;1.8;2.0", "!;ut-max;trait;Labo C;999999;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Très rigide;2250;3;1.8;1.9"].join("\n") + "\n"));
        verify(session.getMaterialDB().loadMatFile2(testHelper.workFile("couches-lib.csv")) > 0);
        model.reloadLibraries();
        var user = model.matBibs.length - 1;
        compare(model.matBibs[user].name.indexOf("Labo C"), 0, model.matBibs[user].name);
        var builtIn = 3;
        // Three layers more on top: seven in all, each row below given its case through the page.
        for (var k = 0; k < 3; ++k) input.click(field("addTop"))
        compare(model.count, 7);
        var cases = [{
            "tag": "user bituminous, ν typed at 38 °C and 17 Hz",
            "library": user,
            "material": "ub-t",
            "temperature": "38",
            "frequency": "17",
            "nu": "0.3"
        }, {
            "tag": "user unbound, modulus typed",
            "library": user,
            "material": "ug-t",
            "modulus": "450"
        }, {
            "tag": "built-in treated soil, modulus typed",
            "library": builtIn,
            "material": "sfp-t1",
            "modulus": "1500"
        }, {
            "tag": "built-in bituminous at 38 °C and 17 Hz",
            "library": builtIn,
            "material": "eb-bbsg3",
            "temperature": "38",
            "frequency": "17"
        }, {
            "tag": "library modulus 999 999 MPa",
            "library": user,
            "material": "ut-max"
        }];
        for (var r = 0; r < cases.length; ++r) {
            var c = cases[r];
            input.pick(field("library" + r), c.library);
            input.pickText(field("material" + r), c.material);
            if (c.temperature)
                input.typeInto(field("temperature" + r), c.temperature);

            if (c.frequency)
                input.typeInto(field("frequency" + r), c.frequency);

            if (c.nu)
                input.typeInto(field("nu" + r), c.nu);

            if (c.modulus)
                input.typeInto(field("modulus" + r), c.modulus);

            compare(h.findInPage("structureMessage").text, "", c.tag);
        }
        // The interface of the first layer and the base course, moved from what a new structure has.
        input.click(field("interface0"));
        input.click(field("assise4"));
        input.click(field("assise0"));
        var s = project.getStruct(0);
        compare(s.getLayer(0).getInterface(), 2);
        verify(s.getTopAssise() === 0 && s.getBottomAssise() >= 4, s.getTopAssise() + ".." + s.getBottomAssise());
        fuzzyCompare(s.getLayer(0).getNu(), 0.3, 1e-09);
        compare(s.getLayer(0).getTemperature(), 38);
        compare(s.getLayer(0).getFrequence(), 17);
        compare(s.getLayer(4).getModule(), 999999, "the library's modulus, at its own 15 °C and 10 Hz");
        var held = layersOf(s);
        // The two structure files through the page's "Sauvegarder", the copy in the short form asked for.
        var files = ["couches.sru", "couches.txt"];
        for (var f = 0; f < files.length; ++f) verify(testHelper.removeFile(testHelper.workDir() + "/" + files[f]))
        input.click(field("btnSave"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.Yes);
        h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl(files[0]));
        h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl(files[1]));
        compare(h.findInPage("structureMessage").text, "");
        // And the project, through the window's save dialog answer.
        verify(testHelper.removeFile(testHelper.workDir() + "/couches.zmsp"));
        win.saveAsChosen(h.fileUrl("couches.zmsp"));
        verify(testHelper.readText(testHelper.workDir() + "/couches.zmsp").length > 0);
        var writers = [{
            "tag": "long form",
            "file": files[0],
            "platform": false
        }, {
            "tag": "short form",
            "file": files[1],
            "platform": false
        }, {
            "tag": "project",
            "file": "couches.zmsp",
            "platform": true
        }];
        // Every value that does not come back, by writer and layer, so that one run shows the whole table.
        var faults = [];
        for (var w = 0; w < writers.length; ++w) {
            // Another structure shown first, so that nothing is kept from the one saved: right after a save or a
            // read, with nothing to lose, "Nouvelle" asks nothing.
            input.click(field("btnNew"));
            compare(findChild(page, "saveBeforeReplacing"), null, writers[w].tag + ": asked after a save or a read");
            compare(project.getStruct(0).getLayerNb(), 4);
            if (writers[w].file === "couches.zmsp") {
                win.openChosenProject(h.fileUrl(writers[w].file));
            } else {
                input.click(field("btnLoad"));
                h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl(writers[w].file));
            }
            tryVerify(function() {
                return !h.findInPage("busy").running;
            });
            var report = findChild(page, "structureFileReport");
            if (report !== null) {
                faults.push(writers[w].tag + ": " + report.text);
                input.answer(report, Dialog.Ok);
            }
            var read = layersOf(project.getStruct(0));
            compare(read.length, held.length, writers[w].tag);
            for (var i = 0; i < held.length; ++i) {
                var last = i === held.length - 1;
                var what = writers[w].tag + ", layer " + i + (i < cases.length ? " (" + cases[i].tag + ")" : "") + ", ";
                for (var key in held[i]) {
                    // The structure files give the semi-infinite platform a thickness of their own and no bond below.
                    if (last && !writers[w].platform && (key === "epaisseur" || key === "interface"))
                        continue;

                    var same = typeof held[i][key] === "number" ? Math.abs(read[i][key] - held[i][key]) < 1e-09 : read[i][key] === held[i][key];
                    if (!same)
                        faults.push(what + key + ": " + held[i][key] + " read back " + read[i][key]);

                }
            }
            var shown = project.getStruct(0);
            if (shown.getTopAssise() !== held.top || shown.getBottomAssise() !== held.bottom || model.hs.toFixed(3) !== held.hs.toFixed(3))
                faults.push(writers[w].tag + ", base course " + held.top + ".." + held.bottom + " (" + held.hs.toFixed(3) + " m) read back " + shown.getTopAssise() + ".." + shown.getBottomAssise() + " (" + model.hs.toFixed(3) + " m)");

            // The page shows what is held.
            if (field("nu0").text !== "0,300" || field("temperature0").text !== "38" || field("modulus4").text !== "999999")
                faults.push(writers[w].tag + ", shown: " + [field("nu0").text, field("temperature0").text, field("modulus4").text].join(" "));

        }
        compare(faults, [], faults.join("\n"));
    }

    // A road project whose layers 1 to 3 use the user library "Labo W", each with values of its own typed: its
    // library loaded again with the library window's "Charger" (the same file, then another file holding that
    // library and its materials elsewhere, after another library) leaves every layer bound to its material, with its
    // values, on the road rows and on the coupled frost side, without a word; a file without one of those materials
    // frees that layer alone, keeping its values, and the page says which layer and what it no longer finds. Saved
    // and opened again, the project gives back what was shown.
    function test_userLibraryLoadedAgainKeepsItsLayers_data() {
        return [{
            "tag": "French at 1280",
            "language": "fr",
            "width": 1280,
            "height": 800,
            "other": "autre",
            "said": "Couche 2 : la bibliothèque « Labo W » chargée n'a plus de matériau « ut-w » de type trait ; elle garde ses valeurs, sans bibliothèque (« autre »)."
        }, {
            "tag": "English at 905",
            "language": "en",
            "width": 905,
            "height": 560,
            "other": "other",
            "said": "Layer 2: the loaded library “Labo W” no longer has a material “ut-w” of type trait; it keeps its values, without a library (“other”)."
        }];
    }

    function test_userLibraryLoadedAgainKeepsItsLayers(data) {
        h.open(true);
        h.resize(data.width, data.height);
        var win = h.openRoadWindow();
        traducteur.selectLanguage(data.language);
        var model = h.findInPage("structModelM");
        var session = h.find("mySession");
        var db = session.getMaterialDB();
        var project = session.getStdRoadProject();
        var ub = "!;ub-w;bitum;Labo W;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Enrobé;2350;1;2.0;2.1";
        var ut = "!;ut-w;trait;Labo W;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment;2250;3;1.8;1.9";
        var ug = "!;ug-w;gntSo;Labo W;400;0.35;9;9;9;-0.222;16000;12000;9;0.02;9;9;;;;;;;Gnt;2200;4;1.8;2.0";
        var uz = "!;ub-z;bitum;Labo W;;0.35;;110;5;;;;0.25;;1.1;;15000;12000;8000;4000;1400;950;Autre;2300;2;2.2;2.3";
        var uv = "!;ux-v;bitum;Labo V;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Labo V;2350;1;2.0;2.1";
        var files = {
            "labo-w.csv": [ub, ut, ug],
            "labo-vw.csv": [uv, ug, uz, ut, ub],
            "sans-ut.csv": [ug, ub]
        };
        for (var name in files) verify(testHelper.writeText(testHelper.workDir() + "/" + name, files[name].join("\n") + "\n"))
        var notice = h.findInPage("userLayersNotice");
        var load = function load(file) {
            input.click(field("btnMaterials"));
            var loader = h.findInPage("matBibWin");
            tryVerify(function() {
                return loader.item !== null;
            }, 5000, "library window");
            h.drawn(loader.item.contentItem);
            // Its "Charger", the file dialog answered (its filters are in the language shown).
            input.click(findChild(loader.item, "loadLibrary"));
            var chooser = null;
            tryVerify(function() {
                chooser = findChild(loader.item, "libraryFileChooser");
                return chooser !== null;
            }, 10000, "file dialog");
            h.answerFileDialog(chooser, testHelper.workFile(file));
            tryCompare(loader, "active", false);
        };
        load("labo-w.csv");
        var names = ["ub-w", "ut-w", "ug-w"];
        for (var r = 0; r < 3; ++r) {
            input.pickText(field("library" + r), "Labo W");
            input.pickText(field("material" + r), names[r]);
        }
        input.typeInto(field("temperature0"), "25");
        input.typeInto(field("nu0"), "0.3");
        input.typeInto(field("modulus1"), "21000");
        input.typeInto(field("modulus2"), "450");
        input.click(field("interface0"));
        compare(field("structureMessage").text, "");
        var s = project.getStruct(0);
        var held = layersOf(s);
        // The rows as shown, and the layers as held but for their places in the lists.
        var rows = function rows() {
            var out = [];
            for (var i = 0; i < model.count; ++i) {
                var last = i === model.count - 1;
                out.push([field("library" + i).displayText, field("material" + i).displayText, field("modulus" + i).text, field("nu" + i).text, last ? "" : field("interface" + i).text].join(" | "));
            }
            return out;
        };
        var placeless = function placeless(layers) {
            return layers.map(function(l) {
                var out = {
                };
                for (var key in l) {
                    if (key !== "bibNum" && key !== "matNum")
                        out[key] = l[key];

                }
                return JSON.stringify(out);
            });
        };
        var shown = rows();
        compare(shown.slice(0, 3).map(function(row) {
            return row.split(" | ").slice(0, 2).join(" ");
        }), ["Labo W ub-w", "Labo W ut-w", "Labo W ug-w"]);
        var loads = ["labo-w.csv", "labo-vw.csv"];
        for (var k = 0; k < loads.length; ++k) {
            load(loads[k]);
            compare(rows(), shown, loads[k]);
            compare(placeless(layersOf(project.getStruct(0))), placeless(held), loads[k]);
            verify(!notice.opened, loads[k] + ": " + notice.text);
            // Each row's list stands on its material, in the library where it now is.
            for (var row = 0; row < 3; ++row) {
                var l = project.getStruct(0).getLayer(row);
                compare(db.get_bibName(l.getBibNum() - 1), "Labo W", loads[k]);
                compare(field("material" + row).currentText, names[row], loads[k]);
            }
        }
        // The coupled frost side shows the layers of their library and category.
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "visible", true);
        for (var g = 0; g < 3; ++g) {
            compare(field("libraryG" + g).displayText, "Labo W", "frost row " + g);
            compare(field("categoryG" + g).displayText, names[g], "frost row " + g);
        }
        input.click(field("mechFrostSwitch"));
        tryCompare(field("mechLoader"), "visible", true);
        // A file without ut-w: layer 2 alone is freed, keeping its values, and the page says so.
        load("sans-ut.csv");
        tryCompare(notice, "opened", true);
        compare(h.findInPage("userLayersNoticeText").text, data.said);
        input.answer(notice, Dialog.Ok);
        // It keeps its material's name too, the one the notice gives it: one name on every page.
        var after = rows();
        compare(after[1], [data.other, "ut-w", "21000", data.language === "en" ? "0.250" : "0,250", shown[1].split(" | ")[4]].join(" | "));
        compare([after[0], after[2], after[3]], [shown[0], shown[2], shown[3]]);
        var freed = project.getStruct(0).getLayer(1);
        compare([freed.getBibNum(), freed.getMateriau(), freed.getModule(), freed.getEpaisseur()], [0, "ut-w", 21000, held[1].epaisseur]);
        compare(findChild(h.findInPage("schema"), "bandLabel1").text.indexOf("ut-w : "), 0);
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "visible", true);
        compare(h.findInPage("frostBandLabel1").text.indexOf("ut-w : "), 0);
        input.click(field("mechFrostSwitch"));
        tryCompare(field("mechLoader"), "visible", true);
        // Saved and opened again, with the library the project names.
        var kept = layersOf(project.getStruct(0));
        verify(testHelper.removeFile(testHelper.workDir() + "/labo-w.zmsp"));
        win.saveAsChosen(h.fileUrl("labo-w.zmsp"));
        verify(testHelper.readText(testHelper.workDir() + "/labo-w.zmsp").length > 0);
        // Just saved: "Nouvelle" asks nothing.
        input.click(field("btnNew"));
        compare(findChild(h.findInPage("structurePageRoot"), "saveBeforeReplacing"), null, "asked right after a save");
        win.openChosenProject(h.fileUrl("labo-w.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && model.count === kept.length;
        });
        compare(layersOf(project.getStruct(0)), kept);
        compare(rows(), after);
        traducteur.selectLanguage("fr");
    }

    // What a road layer is made of, as the files must give it back.
    function layersOf(s) {
        var out = [];
        for (var i = 0; i < s.getLayerNb(); ++i) {
            var l = s.getLayer(i);
            out.push({
                "epaisseur": l.getEpaisseur(),
                "module": l.getModule(),
                "nu": l.getNu(),
                "bibNum": l.getBibNum(),
                "bibName": l.getBibName(),
                "matNum": l.getMatNum(),
                "materiau": l.getMateriau(),
                "matType": l.getMatType(),
                "temperature": l.getTemperature(),
                "frequence": l.getFrequence(),
                "interface": l.getInterface(),
                "assise": l.getAssise()
            });
        }
        out.top = s.getTopAssise();
        out.bottom = s.getBottomAssise();
        out.hs = s.getHAssise();
        return out;
    }

    function test_layersAndInterfaces() {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        // Interface cycling: collé -> 1/2 collé -> glissant -> collé.
        var button = field("interface0");
        compare(button.text, "collé");
        input.click(button);
        compare(field("interface0").text, "1/2 collé");
        input.click(field("interface0"));
        compare(field("interface0").text, "glissant");
        input.click(field("interface0"));
        compare(field("interface0").text, "collé");
        // Up to 18 layers, then the add buttons are disabled, and the notes under the table say why.
        while (model.count < 18)input.click(field("addTop"))
        compare(model.count, 18);
        verify(!field("addTop").enabled);
        verify(!field("addBelow0").enabled);
        verify(model.notes.indexOf("18 couches au plus : aucune couche ne peut être ajoutée.") >= 0, model.notes);
        // Taller than the page, the table shows its scroll bar without being scrolled.
        var area = h.findInPage("structureArea");
        verify(area.contentHeight > area.height);
        tryCompare(area.ScrollBar.vertical, "policy", ScrollBar.AlwaysOn);
        // Down to two layers, then the remove buttons are disabled where they stand: the "+" beside them stays in
        // its place, and a click where the "-" is removes nothing. The notes under the table say why.
        while (model.count > 2)input.click(field("remove0"))
        var remove = field("remove0");
        verify(remove.visible && !remove.enabled);
        compare(field("addBelow0").x, remove.x + remove.width, "the \"+\" beside it, in its place");
        mouseClick(remove, remove.width / 2, remove.height / 2);
        compare(model.count, 2);
        verify(model.notes.indexOf("2 couches au moins : aucune couche ne peut être supprimée.") >= 0, model.notes);
    }

    function test_resultsOfTheStandardTwin() {
        function heavyPlane(i) {
            return i % 2 === 0 ? 15 * (i / 2) : 15 * ((i - 1) / 2) + 14;
        }

        function shown(i, k) {
            return h.findInPage("resultCell_" + i + "_" + k).text;
        }

        var win = h.openRoadWindow();
        var session = h.find("mySession");
        var project = session.getStdRoadProject();
        input.click(h.findInPage("stepButton2"));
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
            input.pick(option, opt);
            for (var obs = 0; obs < results.obsCount; ++obs) {
                input.pick(h.findInPage("profile"), obs);
                for (var plane = 0; plane < rows; ++plane) {
                    for (var c = 0; c < comps.length; ++c) {
                        var heavy = opt === 1 ? project.getHeavySigma(0, heavyPlane(plane), obs, comps[c]) : project.getHeavyEpsi(0, heavyPlane(plane), obs, comps[c]);
                        compare(shown(plane, 3 + c), numbers.fixed(heavy, opt === 1 ? 3 : 1), "option " + opt + " profile " + obs + " plane " + plane + " component " + comps[c]);
                    }
                }
            }
        }
        input.pick(option, 0);
        // The deflection shown is the kernel's, in both units.
        var d = results.deflex[0].deflexion;
        verify(d > 0 && isFinite(d));
        compare(h.findInPage("numbersHelper").deflectionMm100(25.36), "25,4");
        compare(h.findInPage("numbersHelper").deflectionMicrons(25.36), "254");
        // On-the-spot thickness edit of the second layer recalculates.
        var before = results.uResults[1].epsiT_v;
        verify(busyDuring(function() {
            input.typeInto(h.findInPage("planThickness2"), "0.20");
        }));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.2, 1e-09);
        verify(Math.abs(results.uResults[1].epsiT_v - before) > 1e-06);
        // An edit made here is an unsaved edit of the structure.
        verify(h.findInPage("structureCoupling").roadEdited);
    }

    // The traffic page as a new user meets it and types it: no message before anything is typed, the growth rate
    // starting at 1 %, refused texts giving the field back its value in use; then the figures typed come back as they
    // were typed once the project is saved and opened again, and so do the admissible values.
    function test_trafficTypedSavedAndReopened() {
        var win = h.openRoadWindow();
        input.click(h.findInPage("stepButton2"));
        var form = h.findInPage("trafficForm");
        var traffic = h.find("mySession").getStdRoadProject().getTraficRoutier();
        compare(h.findInPage("trafficMessage").text, "", "no message before the user typed anything");
        // The given cumulated traffic, typed.
        var cases = [["0", false, ""], ["2000000", true, "2000000"], ["1,5e6", true, "1,5e6"], ["abc", false, "1,5e6"], ["-5", false, "1,5e6"], ["1064225", true, "1064225"]];
        for (var c = 0; c < cases.length; ++c) {
            input.typeInto(h.findInPage("plField"), cases[c][0]);
            compare(h.findInPage("plField").text, cases[c][2], "shown after typing " + cases[c][0]);
            if (cases[c][1]) {
                verify(form.validatePL, cases[c][0]);
                compare(h.findInPage("trafficMessage").text, "");
            } else {
                verify(h.findInPage("trafficMessage").text !== "", cases[c][0]);
            }
        }
        compare(traffic.getPl(), Number("1064225"));
        compare(traffic.getPLOK(), 1);
        // The calculated traffic: a new project's rate is 1 %.
        input.click(h.findInPage("calculatedSwitch"));
        verify(form.calculated);
        compare(h.findInPage("rateField").text, "1");
        input.typeInto(h.findInPage("mjaField"), "150");
        input.typeInto(h.findInPage("serviceField"), "20");
        verify(form.validatePL);
        input.typeInto(h.findInPage("rateField"), "2");
        verify(form.validatePL);
        // A service life under a year and a rate at -100 % are refused, the values in use kept.
        input.typeInto(h.findInPage("serviceField"), "0.5");
        compare(h.findInPage("serviceField").text, "20");
        verify(h.findInPage("trafficMessage").text !== "");
        input.typeInto(h.findInPage("rateField"), "-100");
        compare(h.findInPage("rateField").text, "2");
        verify(form.validatePL);
        var pl = traffic.getPl();
        fuzzyCompare(pl, 365 * 150 * (Math.pow(1.02, 20) - 1) / 0.02, 1e-06);
        // An admissible value from a seven-digit NE.
        input.click(h.findInPage("stepButton3"));
        input.click(h.findInPage("avCheck0"));
        input.typeInto(h.findInPage("av_cam"), "0.8");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.typeInto(h.findInPage("av_ne"), "1064225");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        var project = h.find("mySession").getStdRoadProject();
        var value = project.getStruct(0).getLayer(0).getAVStdRoad().getEpsiT();
        verify(value > 0);
        var path = testHelper.workDir() + "/traffic.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("traffic.zmsp"));
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        input.click(h.findInPage("stepButton2"));
        compare(h.findInPage("mjaField").text, "150");
        compare(h.findInPage("rateField").text, "2");
        compare(h.findInPage("serviceField").text, "20");
        project = h.find("mySession").getStdRoadProject();
        compare(project.getTraficRoutier().getPl(), pl);
        var av = project.getStruct(0).getLayer(0).getAVStdRoad();
        compare(av.getDblNE(), Number("1064225"));
        input.click(h.findInPage("stepButton3"));
        compare(av.getEpsiT(), value);
        compare(h.findInPage("avValue0").text, value.toFixed(3).replace(".", ","));
    }

    // Each traffic cell refuses, where it is typed and with its reason, what its calculation cannot use: the field shows
    // the value in use again, the message says why (naming the number the text was read as), and the cumulated traffic
    // shown is a number the field holds whole.
    function test_trafficCellsRefuseWhatTheCalculationCannotUse_data() {
        var years = "Durée de service : %1 n'est pas une valeur que le calcul prend ; un nombre d'années de 1 à 100 est attendu.";
        var rate = "Taux d'accroissement : %1 n'est pas une valeur que le calcul prend ; un nombre supérieur à -100 % et d'au plus 100 % est attendu.";
        var daily = "Moyenne journalière annuelle : %1 n'est pas une valeur que le calcul prend ; un nombre strictement positif, au plus 100\u00a0000 PL par jour, est attendu.";
        return [{
            "tag": "period 1e9",
            "field": "serviceField",
            "typed": "1e9",
            "reason": years.arg("1\u00a0000\u00a0000\u00a0000")
        }, {
            "tag": "period of 10 000 years",
            "field": "serviceField",
            "typed": "10000",
            "reason": years.arg("10\u00a0000")
        }, {
            "tag": "period -0",
            "field": "serviceField",
            "typed": "-0",
            "reason": years.arg("0")
        }, {
            "tag": "rate 1e4",
            "field": "rateField",
            "typed": "1e4",
            "reason": rate.arg("10\u00a0000")
        }, {
            "tag": "rate 1,5e3",
            "field": "rateField",
            "typed": "1,5e3",
            "reason": rate.arg("1\u00a0500")
        }, {
            "tag": "MJA 1e9",
            "field": "mjaField",
            "typed": "1e9",
            "reason": daily.arg("1\u00a0000\u00a0000\u00a0000")
        }, {
            "tag": "MJA -0",
            "field": "mjaField",
            "typed": "-0",
            "reason": daily.arg("0")
        }, {
            "tag": "a period of a century",
            "field": "serviceField",
            "typed": "100"
        }, {
            "tag": "ten digits of traffic",
            "period": "90",
            "field": "mjaField",
            "typed": "100000"
        }];
    }

    function test_trafficCellsRefuseWhatTheCalculationCannotUse(data) {
        h.openRoadWindow();
        // The smallest window, where the cells are narrowest.
        h.resize(905, 560);
        input.click(h.findInPage("stepButton2"));
        var traffic = h.find("mySession").getStdRoadProject().getTraficRoutier();
        input.click(h.findInPage("calculatedSwitch"));
        input.typeInto(h.findInPage("mjaField"), "150");
        input.typeInto(h.findInPage("rateField"), "2");
        input.typeInto(h.findInPage("serviceField"), data.period || "20");
        var pl = traffic.getPl();
        var before = {
            "mjaField": "150",
            "rateField": "2",
            "serviceField": data.period || "20"
        };
        input.typeInto(h.findInPage(data.field), data.typed);
        var message = h.findInPage("trafficMessage");
        if (data.reason === undefined) {
            compare(h.findInPage(data.field).text, data.typed);
            compare(message.text, "");
        } else {
            compare(h.findInPage(data.field).text, before[data.field], "the value in use shown again");
            compare(message.text, "« " + data.typed + " » refusé. " + data.reason + " La valeur " + before[data.field] + " est conservée.");
            compare(traffic.getPl(), pl);
        }
        compare(traffic.getPLOK(), 1);
        // The cumulated traffic whole in its field.
        var shown = h.findInPage("plField");
        verify(/^\d+$/.test(shown.text), shown.text);
        verify(shown.contentWidth <= shown.width - shown.leftPadding - shown.rightPadding + 0.5, shown.text + " cut: " + shown.contentWidth + " in " + shown.width);
        fuzzyCompare(TypedTexts.shownNumber(shown.text), traffic.getPl(), 5e-05 * traffic.getPl());
    }

    // Every traffic cell, typed and left as a user does, in both languages, with the texts the calculator's traffic
    // section is tried with: a text the rules take is taken, any other is refused with the value in use shown again and
    // the reason under the cells, in sight, with the decimal mark of the language shown.
    function test_trafficCellsTyped_data() {
        var cells = [["mja", "mjaField"], ["rate", "rateField"], ["arithmetic", "rateField"], ["service", "serviceField"], ["pl", "plField"]];
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            for (var c = 0; c < cells.length; ++c) rows.push({
                "tag": cells[c][0] + (l === 0 ? ", French" : ", English"),
                "language": l === 0 ? "fr" : "en",
                "cell": cells[c][0],
                "field": cells[c][1]
            })
        }
        return rows;
    }

    function test_trafficCellsTyped(data) {
        h.openRoadWindow();
        h.resize(905, 560);
        traducteur.selectLanguage(data.language);
        input.click(h.findInPage("stepButton2"));
        var traffic = h.find("mySession").getStdRoadProject().getTraficRoutier();
        var before = TypedTexts.TRAFFIC_BEFORE;
        if (data.cell === "pl") {
            input.typeInto(h.findInPage("plField"), before.pl);
        } else {
            input.click(h.findInPage("calculatedSwitch"));
            if (data.cell === "arithmetic")
                input.pick(h.findInPage("rateKind"), 1);

            input.typeInto(h.findInPage("mjaField"), before.mja);
            input.typeInto(h.findInPage("rateField"), before.rate);
            input.typeInto(h.findInPage("serviceField"), before.service);
        }
        var field = h.findInPage(data.field);
        var message = h.findInPage("trafficMessage");
        var cases = TypedTexts.TRAFFIC[data.cell];
        for (var c = 0; c < cases.length; ++c) {
            var text = cases[c][0];
            input.typeInto(field, before[data.cell]);
            compare(traffic.getPLOK(), 1, "the value in use makes a traffic");
            var pl = traffic.getPl();
            input.typeInto(field, text);
            if (cases[c][1]) {
                compare(field.text, text, text + " taken");
                compare(message.text, "", text + " taken");
                compare(traffic.getPLOK(), 1, text + " makes a traffic");
                continue;
            }
            compare(field.text, before[data.cell], text + " refused, the value in use shown again");
            verify(message.visible && message.text.indexOf(data.language === "fr" ? "refusé" : "refused") > 0, message.text);
            var bottom = message.mapToItem(null, 0, message.height).y;
            verify(bottom <= h.win.contentItem.height, text + ": the reason in sight");
            compare(TypedTexts.foreignMarks(message.text, data.language === "en"), [], message.text);
            compare(traffic.getPl(), pl, text + ": the traffic in use is the one before");
        }
    }

    // A project saved before its traffic page was used, opened and saved again: showing the traffic page then is no
    // change, so leaving or opening another file does not ask, and the traffic saved back is the one read.
    function test_trafficPageShownIsNoChange() {
        var win = h.openRoadWindow();
        var path = testHelper.workDir() + "/untouched.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("untouched.zmsp"));
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        var session = h.find("mySession");
        // Saved again as it was opened: "Charger" would now have nothing to ask.
        verify(testHelper.removeFile(testHelper.workDir() + "/untouched-again.zmsp"));
        h.page().saveAsChosen(h.fileUrl("untouched-again.zmsp"));
        verify(!session.isStdRoadChanged(), "nothing changed once saved");
        input.click(h.findInPage("stepButton2"));
        verify(h.findInPage("trafficForm") !== null);
        verify(!session.isStdRoadChanged(), "showing the traffic page changes nothing");
        compare(session.getStdRoadProject().getTraficRoutier().getConfigAccGeom(), 0);
    }

    function test_loadTwoOfThree() {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton1"));
        var form = h.findInPage("loadForm");
        input.pick(h.findInPage("optionCombo"), 2);
        if (!form.radiusChecked)
            input.click(h.findInPage("radiusBox"));

        if (!form.pressureChecked)
            input.click(h.findInPage("pressureBox"));

        // A third box is refused: two of the three are given, the third derived.
        input.click(h.findInPage("weightBox"));
        verify(!form.weightChecked);
        verify(!h.findInPage("weightBox").checked);
        input.typeInto(h.findInPage("radiusField"), "0.125");
        input.typeInto(h.findInPage("pressureField"), "0.662");
        fuzzyCompare(TypedTexts.shownNumber(form.weightText), 32.4963, 0.001);
        compare(h.findInPage("weightField").text, form.weightText);
        // An emptied field is refused: it shows the value in use again and the derived weight stays.
        var weight = form.weightText;
        input.typeInto(h.findInPage("pressureField"), "");
        compare(h.findInPage("pressureField").text, form.pressureText);
        fuzzyCompare(TypedTexts.shownNumber(form.pressureText), 0.662, 1e-09);
        compare(form.weightText, weight);
        verify(h.findInPage("loadMessage").text !== "", "the refusal is shown");
    }

    // "Accueil" asks before leaving only when something would be lost: not for a project as it was created, saved or
    // opened (whatever pages were looked at), but after an edit.
    function test_homeAsksOnlyWhenSomethingWouldBeLost() {
        var win = h.openRoadWindow();
        for (var p = 0; p < 5; ++p) {
            input.click(h.findInPage("stepButton" + p));
            tryVerify(function() {
                return !h.findInPage("busy").running;
            });
        }
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        win = h.openRoadWindow();
        input.typeInto(field("thickness1"), "0.17");
        input.click(h.findInPage("homeButton"));
        tryVerify(function() {
            return h.findInPage("messageNo").visible;
        });
        compare(h.findInPage("messageText").text.indexOf("Attention"), 0);
        input.click(h.findInPage("messageNo"));
        compare(h.page().objectName, "drWin");
        var path = testHelper.workDir() + "/asked.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("asked.zmsp"));
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        // Opened again and only looked at: nothing to lose either.
        h.openStarter("tileRoad", "roadStarter");
        input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        for (var again = 0; again < 5; ++again) {
            input.click(h.findInPage("stepButton" + again));
            tryVerify(function() {
                return !h.findInPage("busy").running;
            });
        }
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
    }

    // At the default window and the smallest one, the road pages show their working columns and buttons: every
    // header of the structure and design-value tables, the profile list clear of the schema, the note's buttons.
    function test_pagesShowTheirColumns_data() {
        return [{
            "tag": "984x590",
            "width": 984,
            "height": 590,
            "results": true
        }, {
            "tag": "905x512",
            "width": 905,
            "height": 512,
            "results": false
        }];
    }

    function test_pagesShowTheirColumns(data) {
        function inside(item, view, what) {
            var at = item.mapToItem(view, 0, 0);
            verify(item.visible, what + " shown");
            verify(at.x >= -0.5 && at.x + item.width <= view.width + 0.5, what + " within the page: " + at.x + " + " + item.width + " > " + view.width);
        }

        h.openRoadWindow();
        // Once the start-up has fitted the window to the screen, which would otherwise undo the new size.
        h.resize(data.width, data.height);
        var area = h.findInPage("structureArea");
        for (var i = 0; i < 8; ++i) inside(h.findInPage("structHeader" + i), area, "structure column " + i)
        inside(h.findInPage("assise0"), area, "base-course mark");
        showResults();
        var results = h.findInPage("resultsArea");
        for (var column = 0; column < 13 && data.results; ++column) inside(h.findInPage("resultHeader" + column), results, "results column " + column)
        // A scroll bar shown, not only while scrolling, exactly where the table is wider than the page.
        tryVerify(function() {
            return (results.ScrollBar.horizontal.policy === ScrollBar.AlwaysOn) === (results.contentWidth > results.width + 1);
        }, 20000, "a scroll bar where the table is wider");
        input.pick(h.findInPage("resultOption"), 2);
        var profile = h.findInPage("profile");
        var schema = h.findInPage("schema");
        verify(profile.mapToItem(h.win.contentItem, profile.width, 0).x <= schema.mapToItem(h.win.contentItem, 0, 0).x + 0.5, "the profile list is clear of the schema");
        input.pick(profile, 1);
        h.drawerEntry("report");
        var validate = h.findInPage("noteValidate");
        verify(validate.mapToItem(h.win.contentItem, 0, validate.height).y <= h.win.height, "Valider in sight");
        input.click(h.findInPage("noteCancel"));
        verify(!h.findInPage("notePanel").visible);
    }

    // The structure table's headers read as one row of one size at every window, in either language: none shrinks
    // alone to fit its column, none has a word cut, and the library names stay whole.
    function test_structureHeadersOfOneSize_data() {
        return [{
            "tag": "984x590",
            "width": 984,
            "height": 590,
            "language": "fr"
        }, {
            "tag": "905x512",
            "width": 905,
            "height": 512,
            "language": "fr"
        }, {
            "tag": "905x512 English",
            "width": 905,
            "height": 512,
            "language": "en"
        }];
    }

    function test_structureHeadersOfOneSize(data) {
        h.openRoadWindow();
        h.resize(data.width, data.height);
        traducteur.selectLanguage(data.language);
        // The language goes back to French whatever the outcome.
        var failure = null;
        try {
            h.drawn(h.win.contentItem);
            var body = h.find("styleGraphique").intBodyTxtSize;
            var first = h.findInPage("structHeader0");
            // The height of one line of text tells the size it is drawn at.
            var line = first.contentHeight / first.lineCount;
            for (var i = 0; i < 8; ++i) {
                var header = h.findInPage("structHeader" + i);
                verify(header.contentWidth <= header.width + 0.5, header.text + ": " + header.contentWidth + " wide in a column of " + header.width);
                verify(header.lineCount <= 2 && header.contentHeight <= header.height + 0.5, header.text + " on at most two lines");
                verify(Math.abs(header.contentHeight / header.lineCount - line) < 0.5, header.text + " drawn at the size of " + first.text);
                verify(header.font.pixelSize >= 0.8 * body - 1, header.text + " at " + header.font.pixelSize + " px");
            }
            for (var row = 0; row < 4; ++row) verify(!h.findInPage("library" + row).contentItem.truncated, "library name of layer " + row + " whole")
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    // The steps of the bottom bar, road and frost, read whole at the smallest window in either language: both lines
    // of each tab (its name and its number) inside the tab, and the tab inside the window.
    function test_stepTabsReadWhole_data() {
        return [{
            "tag": "905x512",
            "language": "fr",
            "zoom": 1
        }, {
            "tag": "905x512 English",
            "language": "en",
            "zoom": 1
        }, {
            "tag": "905x512 smallest zoom",
            "language": "fr",
            "zoom": 0.5
        }];
    }

    function test_stepTabsReadWhole(data) {
        function readsWhole(tab) {
            var label = null;
            var row = tab.contentItem.children[0];
            for (var c = 0; c < row.children.length; ++c) {
                if (row.children[c].text !== undefined)
                    label = row.children[c];

            }
            verify(label !== null, tab.objectName + " has a text");
            var shown = label.mapToItem(tab, 0, 0);
            verify(label.lineCount === 2 && !label.truncated, tab.objectName + " reads \"" + label.text + "\" on two lines");
            verify(shown.y >= -0.5 && shown.y + label.contentHeight <= tab.height + 0.5, tab.objectName + ": \"" + label.text + "\" " + label.contentHeight + " high from " + shown.y + " in a tab of " + tab.height);
            verify(label.contentWidth <= tab.width + 0.5, tab.objectName + ": \"" + label.text + "\" " + label.contentWidth + " wide in a tab of " + tab.width);
            var inWindow = tab.mapToItem(h.win.contentItem, 0, 0);
            verify(inWindow.y + tab.height <= h.win.contentItem.height + 0.5, tab.objectName + " inside the window");
        }

        h.openRoadWindow();
        // Arranged: the zoom of the configuration page.
        h.find("config").zoomRatio = data.zoom;
        h.resize(905, 512);
        traducteur.selectLanguage(data.language);
        var failure = null;
        try {
            for (var i = 0; i < 5; ++i) readsWhole(h.findInPage("stepButton" + i))
            input.click(h.findInPage("mechFrostSwitch"));
            tryCompare(h.findInPage("frostLoader"), "status", Loader.Ready);
            for (var name of ["structBtn", "irBtn", "qpfBtn", "calcBtn"]) readsWhole(h.findInPage(name))
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        h.find("config").zoomRatio = 1;
        if (failure)
            throw failure;

    }

    name: "RoadDesign"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
