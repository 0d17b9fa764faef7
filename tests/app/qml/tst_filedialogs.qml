import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The file dialogs as a user meets them: a dialog with a file-name field that has the keyboard, the filters and the
// places, opened on the folder its page gives, in the interface's language; a project saved under a name typed into
// it, and opened again by typing its name.
TestCase {
    id: tc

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
            waitForRendering(h.win.contentItem);
            h.input.click(field("tileRoad"));
            h.waitForPage("roadStarter");
            h.input.click(field("btnTEq"));
            h.waitForPage("teqWin");
            waitForRendering(h.page(), 2000);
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
        h.close();
    }

    function test_eachDialogAsItsPageGivesIt_data() {
        var structureTitle = "Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)";
        return [{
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
    // offers the home folder among its places and has the keyboard in its name field; Escape closes it.
    function test_eachDialogAsItsPageGivesIt(data) {
        h.open(true);
        var folder = openDialog(data.way, data.language);
        var shown = dialogShown();
        compare(shown.title, data.title);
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

    // "Enregistrer sous" in the project's folder: the name typed there is the project's new file. "Charger" then opens
    // it by its typed name, and the page shows what was saved, not the later edit.
    function test_saveUnderATypedNameThenOpenIt() {
        h.openRoadWindow();
        var folder = h.newProjectFolder;
        var project = h.find("mySession").getStdRoadProject();
        var path = folder + "/essai-renomme.zmsp";
        verify(testHelper.removeFile(path));
        h.input.typeInto(field("thickness1"), "0.19");
        h.drawerEntry("saveAs");
        var shown = dialogShown();
        compare(shown.title, "Enregistrer sous");
        verify(shown.saves);
        compare(shown.folder, folder);
        verify(shown.nameField, "the keyboard is in the file-name field");
        verify(testHelper.typeIntoFileDialog("essai-renomme"));
        dialogGone();
        tryVerify(function() {
            return testHelper.exists(path);
        }, 20000, "the project is written under the typed name");
        compare(project.getProjectUrl().toString(), "file://" + path);
        verify(project.getSaveDate() !== "");
        // An edit after the save, which the file does not hold.
        h.input.typeInto(field("thickness1"), "0.21");
        h.drawerEntry("load");
        shown = dialogShown();
        compare(shown.title, "Sélection du fichier projet");
        verify(shown.existingOnly);
        compare(shown.folder, folder);
        verify(shown.nameField, "the keyboard is in the file-name field");
        verify(testHelper.typeIntoFileDialog("essai-renomme.zmsp"));
        dialogGone();
        waitIdle();
        tryCompare(field("thickness1"), "text", "0.190");
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.19, 1e-09);
        compare(project.getProjectUrl().toString(), "file://" + path);
    }

    name: "FileDialogs"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
