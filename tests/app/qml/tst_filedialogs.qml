import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The file dialogs as a user meets them: a dialog with a file-name field that has the keyboard, the filters and the
// places, opened on the folder its page gives, in the interface's language, wide enough for its title; a name typed
// without extension is given one when saving (the filter's, or the dialog's first under "Tous les fichiers (*)") and is
// looked for with the dialog's extensions when opening, under any filter; an extension typed is the user's; replacing
// a file is asked once, in the program's words.
PageCase {
    id: tc

    readonly property url sampleWeek: Qt.resolvedUrl("../../teq/data/sample-week.txt")
    property MainWindowHarness h

    function field(name) {
        return h.findInPage(name);
    }

    // Waits for a file dialog and returns what it shows.
    function dialogShown() {
        tryVerify(function() {
            return testHelper.shownFileDialog().title !== undefined;
        }, 20000, "a file dialog is shown");
        return testHelper.shownFileDialog();
    }

    // Waits until the file dialog has gone; the keyboard is back in the main window.
    function dialogGone() {
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined;
        }, 20000, "the file dialog closes");
        h.input.activate(h.win.contentItem);
    }

    function waitIdle() {
        tryVerify(function() {
            return !field("busy").running;
        }, 60000, "the busy indicator stops");
    }

    // The equivalent-temperature window with a result, ready to export: the profiles are read (their dialog answered
    // to arrange it), then "Calculer".
    function teqResult() {
        if (!h.win)
            h.open(true);

        h.resize(984, 590);
        h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
        h.win.update();
        verify(waitForRendering(h.page(), 60000), "the step bar laid out");
        h.input.click(field("stepButton3"));
        h.input.click(field("import1"));
        var chooser = null;
        tryVerify(function() {
            chooser = findChild(field("teqThetaPage"), "thetaFileChooser");
            return chooser !== null;
        });
        h.answerFileDialog(chooser, sampleWeek);
        h.input.click(field("stepButton5"));
        h.input.click(field("calculateButton"));
        verify(field("exportButton").enabled, field("resultText").text);
    }

    // Opens the file dialog of `way` as a user does, the interface switched to `language` (when given) just before;
    // returns the folder it is to open on.
    function openDialog(way, language) {
        function speak() {
            if (language)
                traducteur.selectLanguage(language);

        }

        if (way === "newRoadProject") {
            h.openStarter("tileRoad", "roadStarter");
            h.input.click(field("btnStandard"));
            h.input.click(field("btnNewProject"));
            h.waitForPage("newProjectPage");
            var folder = field("folderField").text;
            speak();
            h.input.click(field("browseButton"));
            return folder;
        }
        if (way === "roadStarterOpen") {
            h.openStarter("tileRoad", "roadStarter");
            h.input.click(field("btnStandard"));
            speak();
            h.input.click(field("btnOpenProject"));
            return decodeURIComponent(h.page().pathFile.toString().replace(/^file:\/\//, ""));
        }
        if (way === "roadSaveAs") {
            h.openRoadWindow();
            speak();
            h.drawerEntry("saveAs");
            return h.newProjectFolder;
        }
        if (way === "roadStructureSave") {
            h.openRoadWindow();
            speak();
            h.input.click(field("btnSave"));
            h.input.answer(findChild(field("structurePageRoot"), "saveCopyQuestion"), Dialog.No);
            return testHelper.homeFolder();
        }
        if (way === "teqExport") {
            teqResult();
            speak();
            h.input.click(field("exportButton"));
            return testHelper.homeFolder();
        }
        if (way === "airfieldSaveAs" || way === "ratingSaveAs") {
            h.openAirfieldWindow(way === "airfieldSaveAs" ? "btnStandard" : "btnACRPCR", way === "airfieldSaveAs" ? "daWin" : "dapWin");
            speak();
            h.drawerEntry("saveAs");
            return h.newProjectFolder;
        }
        if (way === "frostStructureSave") {
            h.openRoadWindow();
            h.input.click(field("mechFrostSwitch"));
            tryCompare(field("frostLoader"), "status", Loader.Ready);
            speak();
            h.input.click(field("btnSaveG"));
            h.input.answer(findChild(field("frostStructurePageRoot"), "saveCopyQuestion"), Dialog.No);
            return testHelper.homeFolder();
        }
        if (way === "teqStructureSave") {
            h.drawn(h.win.contentItem);
            h.input.click(field("tileRoad"));
            h.waitForPage("roadStarter");
            h.input.click(field("btnTEq"));
            h.waitForPage("teqWin");
            h.drawn(h.page());
            h.input.typeInto(field("a0"), "123");
            speak();
            h.input.click(field("structAction0"));
            h.input.answer(field("saveQuestion"), Dialog.Yes);
            return testHelper.homeFolder();
        }
        fail("no way " + way);
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        if (testHelper.shownFileDialog().title !== undefined)
            testHelper.cancelFileDialog();

        h.close();
    }

    function test_eachDialogAsItsPageGivesIt_data() {
        var structureTitle = "Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)";
        return [{
            "tag": "road structure, Sauvegarder",
            "way": "roadStructureSave",
            "title": structureTitle,
            "saves": true,
            "filters": ["Fichiers Structure (*.sru)", "Fichiers data (*.dat)", "Fichiers Texte (*.txt)", "Tous les fichiers (*)"]
        }, {
            "tag": "new road project, Parcourir",
            "way": "newRoadProject",
            "title": "Sauvegarde du fichier projet",
            "saves": true,
            "filters": ["Fichiers (*.zmsp)", "Tous les fichiers (*)"]
        }, {
            "tag": "road start page, Ouvrir projet",
            "way": "roadStarterOpen",
            "title": "Sélection du fichier projet",
            "saves": false,
            "filters": ["Fichiers (*.zmsp)", "Tous les fichiers (*)"]
        }, {
            "tag": "road start page, Ouvrir projet, in English",
            "way": "roadStarterOpen",
            "language": "en",
            "title": "Project file selection",
            "saves": false,
            "filters": ["Files (*.zmsp)", "All files (*)"]
        }, {
            "tag": "airfield window, Enregistrer sous",
            "way": "airfieldSaveAs",
            "title": "Enregistrer sous",
            "saves": true,
            "filters": ["Fichiers (*.zasp)", "Tous les fichiers (*)"]
        }, {
            "tag": "ACR/PCR window, Enregistrer sous, in English",
            "way": "ratingSaveAs",
            "language": "en",
            "title": "Save as",
            "saves": true,
            "filters": ["Files (*.pasp)", "All files (*)"]
        }, {
            "tag": "frost structure, Sauvegarder",
            "way": "frostStructureSave",
            "title": structureTitle,
            "saves": true,
            "filters": ["Fichiers Structure (*.dag)", "Fichiers data (*.dat)", "Fichiers Texte (*.txt)", "Tous les fichiers (*)"]
        }, {
            "tag": "equivalent temperature structure, Nouvelle then save",
            "way": "teqStructureSave",
            "title": structureTitle,
            "saves": true,
            "filters": ["Tous les fichiers (*)", "Fichiers Texte (*.txt)", "Fichiers Structure (*.sru)", "Fichiers data (*.dat)"]
        }];
    }

    // Each dialog shows its page's title, mode and filters (the first in force), opens on the folder the page gives,
    // offers the home folder among its places and has the keyboard in its name field; it is wide enough for its
    // title in a title bar, where the screen allows; Escape closes it.
    function test_eachDialogAsItsPageGivesIt(data) {
        h.open(true);
        var folder = openDialog(data.way, data.language);
        var shown = dialogShown();
        compare(shown.title, data.title);
        verify(shown.width >= Math.min(shown.titleRoom, shown.screenWidth), "the dialog is " + shown.width + " px wide, its title takes " + shown.titleRoom + " px, the screen has " + shown.screenWidth + " px");
        compare(shown.saves, data.saves);
        compare(shown.existingOnly, !data.saves);
        verify(shown.applicationModal);
        compare(shown.nameFilters, data.filters);
        compare(shown.selectedNameFilter, data.filters[0]);
        compare(shown.folder, folder);
        verify(shown.places.indexOf(testHelper.homeFolder()) >= 0, "the places: " + shown.places);
        verify(shown.nameField, "the keyboard is in the file-name field");
        verify(testHelper.cancelFileDialog());
        dialogGone();
    }

    // "Enregistrer sous" in the project's folder: the name typed there, without extension, is the project's new file
    // with the project filter's. "Charger" asks first, since the project was edited after; the name typed again
    // without extension opens the project file, and the page shows what was saved, not the later edit.
    // Escape where the keyboard is, over an open file dialog: the dialog closes and its window goes while the key is
    // down; the key is let go without harm and the page goes on answering. (The suites' own key click let go over the
    // window gone and crashed the run playing random input.)
    function test_escapeClosesADialogWithTheKeyDown() {
        h.openRoadWindow();
        h.input.click(field("btnLoad"));
        dialogShown();
        tryVerify(function() {
            return testHelper.focusWindowIsFileDialog();
        }, 20000, "the dialog has the keyboard");
        verify(testHelper.keyClick(Qt.Key_Escape));
        dialogGone();
        wait(0);
        verify(testHelper.requestFrame(h.win.contentItem));
        verify(waitForRendering(h.win.contentItem, 60000), "the page draws again");
        compare(field("thickness1").text, "0,130");
    }

    function test_saveUnderATypedNameThenOpenIt() {
        h.openRoadWindow();
        var folder = h.newProjectFolder;
        var project = h.find("mySession").getStdRoadProject();
        var path = folder + "/Risque725.zmsp";
        verify(testHelper.removeFile(path));
        verify(testHelper.removeFile(folder + "/Risque725"));
        h.input.typeInto(field("thickness1"), "0.19");
        h.drawerEntry("saveAs");
        var shown = dialogShown();
        compare(shown.title, "Enregistrer sous");
        verify(shown.saves);
        compare(shown.folder, folder);
        verify(shown.nameField, "the keyboard is in the file-name field");
        verify(testHelper.typeIntoFileDialog("Risque725"));
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(path);
        }, 20000, "the project is written under the typed name and the filter's extension");
        verify(!testHelper.exists(folder + "/Risque725"));
        compare(project.getProjectUrl().toString(), "file://" + path);
        verify(project.getSaveDate() !== "");
        // An edit after the save, which the file does not hold: opening another project asks first.
        h.input.typeInto(field("thickness1"), "0.21");
        h.drawerEntry("load");
        tryVerify(function() {
            return field("messageYes").visible;
        }, 20000, "the question on unsaved changes");
        compare(field("messageText").text, "Attention\nLes modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?");
        h.input.click(field("messageYes"));
        shown = dialogShown();
        compare(shown.title, "Sélection du fichier projet");
        verify(shown.existingOnly);
        compare(shown.folder, folder);
        compare(shown.selectedNameFilter, "Fichiers (*.zmsp)");
        verify(shown.nameField, "the keyboard is in the file-name field");
        // "Ouvrir" is offered for the name as it is for Enter.
        verify(testHelper.typeIntoFileDialogThenClick("Risque725"), "the dialog's Ouvrir button is offered for Risque725");
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        waitIdle();
        tryCompare(field("thickness1"), "text", "0,190");
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.19, 1e-09);
        compare(project.getProjectUrl().toString(), "file://" + path);
    }

    // Structure, "Sauvegarder", "Non" to the copy in the former format, "StructB6" typed under the structure filter:
    // the file written is StructB6.sru, which "Charger", whose first filter is the same, opens by the same name.
    function test_structureSavedByItsNameIsLoadedByIt() {
        h.openRoadWindow();
        var home = testHelper.homeFolder();
        verify(testHelper.removeFile(home + "/StructB6.sru"));
        verify(testHelper.removeFile(home + "/StructB6"));
        h.input.typeInto(field("thickness1"), "0.19");
        h.input.click(field("btnSave"));
        h.input.answer(findChild(field("structurePageRoot"), "saveCopyQuestion"), Dialog.No);
        var shown = dialogShown();
        compare(shown.selectedNameFilter, "Fichiers Structure (*.sru)");
        verify(testHelper.typeIntoFileDialog("StructB6"));
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(home + "/StructB6.sru");
        }, 20000, "the structure is written as StructB6.sru");
        verify(!testHelper.exists(home + "/StructB6"));
        h.input.typeInto(field("thickness1"), "0.21");
        h.input.click(field("btnLoad"));
        h.input.answer(findChild(field("structurePageRoot"), "saveBeforeReplacing"), Dialog.No);
        shown = dialogShown();
        compare(shown.title, "Sélection du répertoire et du nom du fichier structure à charger");
        compare(shown.selectedNameFilter, "Fichiers Structure (*.sru)");
        verify(testHelper.typeIntoFileDialog("StructB6"));
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        waitIdle();
        tryCompare(field("thickness1"), "text", "0,190");
    }

    function test_aNameWithoutExtensionTakesTheFilters_data() {
        return [{
            "tag": "road structure, its own filter",
            "way": "roadStructureSave",
            "typed": "StructB6",
            "file": "StructB6.sru"
        }, {
            "tag": "road structure, a dot in the name",
            "way": "roadStructureSave",
            "typed": "PR3.250",
            "file": "PR3.250.sru"
        }, {
            "tag": "road structure, an extension the dialog offers",
            "way": "roadStructureSave",
            "typed": "StructB6.txt",
            "file": "StructB6.txt"
        }, {
            "tag": "road structure, the data filter picked",
            "way": "roadStructureSave",
            "filter": "Fichiers data (*.dat)",
            "typed": "StructB6",
            "file": "StructB6.dat"
        }, {
            "tag": "road structure, every file: the dialog's first extension",
            "way": "roadStructureSave",
            "filter": "Tous les fichiers (*)",
            "typed": "StructB6",
            "file": "StructB6.sru"
        }, {
            "tag": "road structure, a word after a dot: its reader's extension",
            "way": "roadStructureSave",
            "typed": "RN7.PR12",
            "file": "RN7.PR12.sru"
        }, {
            "tag": "frost structure",
            "way": "frostStructureSave",
            "typed": "gel1",
            "file": "gel1.dag"
        }, {
            "tag": "equivalent-temperature results, the only filter",
            "way": "teqExport",
            "typed": "teq987",
            "file": "teq987.csv"
        }, {
            "tag": "equivalent-temperature results, an extension typed is the user's",
            "way": "teqExport",
            "filters": ["Fichiers (*.csv)", "Tous les fichiers (*)"],
            "typed": "teq988.txt",
            "file": "teq988.txt",
            "notWritten": "teq988.txt.csv"
        }, {
            "tag": "road project, Enregistrer sous",
            "way": "roadSaveAs",
            "typed": "route1",
            "file": "route1.zmsp"
        }, {
            "tag": "road project, every file: the project's extension",
            "way": "roadSaveAs",
            "filter": "Tous les fichiers (*)",
            "typed": "route1",
            "file": "route1.zmsp"
        }, {
            "tag": "airfield project, Enregistrer sous",
            "way": "airfieldSaveAs",
            "typed": "aero1",
            "file": "aero1.zasp"
        }];
    }

    // A name typed into a save dialog, the filter picked first with the mouse where the row names one: the file
    // written is the one the filter in force makes of it.
    function test_aNameWithoutExtensionTakesTheFilters(data) {
        h.open(true);
        var folder = openDialog(data.way);
        var shown = dialogShown();
        verify(shown.saves);
        if (data.filters)
            compare(shown.nameFilters, data.filters);

        verify(testHelper.removeFile(folder + "/" + data.file));
        verify(testHelper.removeFile(folder + "/" + data.typed));
        if (data.filter)
            verify(testHelper.pickFileDialogFilter(data.filter), "the filter " + data.filter + " picked");

        verify(testHelper.typeIntoFileDialog(data.typed));
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(folder + "/" + data.file);
        }, 20000, data.file + " is written in " + folder);
        if (data.file !== data.typed)
            verify(!testHelper.exists(folder + "/" + data.typed), data.typed + " is not written");

        if (data.notWritten)
            verify(!testHelper.exists(folder + "/" + data.notWritten), data.notWritten + " is not written");

    }

    // The equivalent-temperature structure saved under the dialog's first filter, "Tous les fichiers (*)", by a name
    // without extension: written with the dialog's first extension, which its reader takes, and "Charger", under the
    // same filter, opens it by the same name with the thickness that was shown.
    function test_savedUnderEveryFileOpensAgain() {
        h.open(true);
        var home = testHelper.homeFolder();
        verify(testHelper.removeFile(home + "/teqs2"));
        verify(testHelper.removeFile(home + "/teqs2.txt"));
        h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
        h.drawn(h.page());
        h.input.typeInto(field("thickness0"), "0.123");
        h.input.click(field("structAction2"));
        var shown = dialogShown();
        compare(shown.selectedNameFilter, "Tous les fichiers (*)");
        verify(testHelper.typeIntoFileDialog("teqs2"));
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(home + "/teqs2.txt");
        }, 20000, "the structure is written as teqs2.txt");
        verify(!testHelper.exists(home + "/teqs2"));
        h.input.typeInto(field("thickness0"), "0.2");
        compare(field("thickness0").text, "0,200");
        h.input.click(field("structAction1"));
        h.input.answer(field("saveQuestion"), Dialog.No);
        shown = dialogShown();
        compare(shown.selectedNameFilter, "Tous les fichiers (*)");
        verify(testHelper.typeIntoFileDialog("teqs2"));
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        tryCompare(field("thickness0"), "text", "0,123");
        verify(!field("loadMessages").opened, field("loadMessages").text);
    }

    // Open dialogs take the file meant: on the load page, whose dialog starts under "Tous les fichiers (*)", a load
    // saved by its name is opened by that name; on the structure page, under the structure filter, a file named as
    // typed is opened (and its reader says why it refuses it) rather than the dialog closing on nothing.
    function test_openDialogsTakeTheFileThere() {
        h.openRoadWindow();
        var home = testHelper.homeFolder();
        verify(testHelper.removeFile(home + "/ChargeB7.car"));
        verify(testHelper.removeFile(home + "/ChargeB7"));
        h.input.click(field("stepButton1"));
        var form = field("loadForm");
        h.input.pick(field("optionCombo"), 2);
        if (!form.radiusChecked)
            h.input.click(field("radiusBox"));

        if (!form.pressureChecked)
            h.input.click(field("pressureBox"));

        h.input.typeInto(field("radiusField"), "0.15");
        h.input.typeInto(field("pressureField"), "0.6");
        compare(form.check(), 0);
        h.input.click(field("btnSaveFile"));
        var shown = dialogShown();
        compare(shown.selectedNameFilter, "Fichiers Load (*.car)");
        verify(testHelper.typeIntoFileDialog("ChargeB7"));
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(home + "/ChargeB7.car");
        }, 20000, "the load is written as ChargeB7.car");
        h.input.pick(field("optionCombo"), 0);
        compare(form.option, 0);
        // The standard twin is not saved: "Charger" goes straight to the file.
        h.input.click(field("btnLoadFile"));
        shown = dialogShown();
        verify(shown.existingOnly);
        compare(shown.selectedNameFilter, "Tous les fichiers (*)");
        verify(testHelper.typeIntoFileDialog("ChargeB7"));
        compare(testHelper.heldQuestions(), [], "the dialog finds ChargeB7.car");
        dialogGone();
        tryCompare(form, "option", 2);
        compare(findChild(field("chargePage"), "loadFileError"), null);
        fuzzyCompare(h.find("mySession").getStdRoadProject().getJumelage(0).getRayon(), 0.15, 1e-09);
        // A structure file kept without extension, opened under the structure filter by its name.
        var project = h.find("mySession").getStdRoadProject();
        verify(project.saveStructureInFile(0, "Essai", "file://" + home + "/notes", 0, 0, 2));
        verify(testHelper.removeFile(home + "/notes.sru"));
        h.input.click(field("stepButton0"));
        var page = field("structurePageRoot");
        h.input.typeInto(field("thickness1"), "0.19");
        h.input.click(field("btnLoad"));
        h.input.answer(findChild(page, "saveBeforeReplacing"), Dialog.No);
        shown = dialogShown();
        compare(shown.selectedNameFilter, "Fichiers Structure (*.sru)");
        verify(testHelper.typeIntoFileDialog("notes"));
        compare(testHelper.heldQuestions(), []);
        dialogGone();
        waitIdle();
        var box = findChild(page, "structureFileReport");
        verify(box !== null, "the reader says why the file is not read");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf(home + "/notes") >= 0, box.text);
        verify(box.text.indexOf("Erreur n°2") >= 0, box.text);
        h.input.answer(box, Dialog.Ok);
        fuzzyCompare(TypedTexts.shownNumber(field("thickness1").text), 0.19, 1e-09);
    }

    function test_replacingAFileIsAskedOnce_data() {
        return [{
            "tag": "road project, Enregistrer sous: the window asks",
            "way": "roadSaveAs",
            "file": "pris.zmsp",
            "windowAsks": true
        }, {
            "tag": "road structure: the page asks",
            "way": "roadStructureSave",
            "file": "pris.sru",
            "windowAsks": true
        }, {
            "tag": "frost structure: the dialog asks",
            "way": "frostStructureSave",
            "file": "pris.dag"
        }, {
            "tag": "airfield project, Enregistrer sous: the dialog asks",
            "way": "airfieldSaveAs",
            "file": "pris.zasp"
        }, {
            "tag": "equivalent-temperature results: the dialog asks",
            "way": "teqExport",
            "file": "pris.csv"
        }, {
            "tag": "frost structure, in English",
            "way": "frostStructureSave",
            "language": "en",
            "file": "pris.dag"
        }];
    }

    // The name of a file that is there typed into a save dialog: one question, in the program's words. Where the
    // window asks once the dialog has closed, the dialog asks nothing; elsewhere the dialog asks, and "Non" leaves the
    // user in it with the file untouched, "Oui" replaces it.
    function test_replacingAFileIsAskedOnce(data) {
        h.open(true);
        var folder = openDialog(data.way, data.language);
        var path = folder + "/" + data.file;
        verify(testHelper.writeText(path, "autre"));
        dialogShown();
        verify(testHelper.typeIntoFileDialog(data.file));
        compare(testHelper.heldQuestions(), [], "the dialog holds no question of its own");
        var words = data.language === "en" ? "The file " + path + " already exists. Do you want to replace it?" : "Le fichier " + path + " existe déjà. Voulez-vous le remplacer ?";
        if (data.windowAsks) {
            dialogGone();
            compare(testHelper.shownQuestion().text, undefined);
            var question = findChild(h.page(), "replaceQuestion");
            verify(question !== null, "the window asks");
            tryVerify(function() {
                return question.opened;
            });
            compare(question.message, words);
            h.input.answer(question, Dialog.No);
            compare(testHelper.readText(path), "autre");
            return ;
        }
        tryVerify(function() {
            return testHelper.shownQuestion().text !== undefined;
        }, 20000, "the dialog asks");
        compare(testHelper.shownQuestion().text, words);
        compare(testHelper.shownQuestion().title, data.language === "en" ? "Save as" : "Enregistrer sous");
        verify(testHelper.answerQuestion(false));
        tryVerify(function() {
            return testHelper.shownQuestion().text === undefined;
        }, 20000, "the question closes");
        verify(testHelper.shownFileDialog().title !== undefined, "the dialog stays for another name");
        compare(testHelper.readText(path), "autre");
        // Enter again on the same name: the same question, and "Oui" replaces the file.
        verify(testHelper.typeIntoFileDialog(""));
        tryVerify(function() {
            return testHelper.shownQuestion().text !== undefined;
        }, 20000, "the dialog asks again");
        verify(testHelper.answerQuestion(true));
        dialogGone();
        tryVerify(function() {
            return testHelper.readText(path) !== "autre";
        }, 20000, "the file is replaced");
        compare(findChild(h.page(), "replaceQuestion"), null);
    }

    name: "FileDialogs"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
