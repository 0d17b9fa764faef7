import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The user library loading page as the airfield screens show it: the message by load error code, another library
// file, the project without user library, and the way back to the page recorded in previousSource.
PageCase {
    id: tc

    property MainWindowHarness h
    readonly property string starter: "qrc:/ihm/MDR/starter/MM_starter.qml"

    function showPage(code) {
        h.open(true);
        // As the airfield start page does before it reads a project: the design window shown after this page has one.
        h.find("mySession").createProjetAero();
        h.find("mySession").setCodeErreurChargement(code);
        var loader = h.find("principalLoader");
        loader.previousSource = starter;
        loader.source = "qrc:/ihm/MDR/starter/loadUserMatLib.qml";
        tryVerify(function() {
            return h.page() && h.page().objectName === "loadUserMatLib";
        }, 5000);
        return h.page();
    }

    // Another library file chosen with "Autre chemin", the file dialog answered.
    function otherLibrary(page, url) {
        h.input.click(h.findInPage("otherPath"));
        h.answerFileDialog(findChild(page, "libraryChooser"), url);
    }

    function cleanup() {
        h.close();
    }

    function test_messageByCode_data() {
        var notFound = "La bibliothèque de matériaux utilisateurs n'a pas été trouvée.";
        return [{
            "tag": "3",
            "code": 3,
            "text": notFound
        }, {
            "tag": "4",
            "code": 4,
            "text": "Le projet contient de(s) matériau(x) non trouvé(s) dans la bibliothèque de matériaux utilisateurs."
        }, {
            "tag": "1",
            "code": 1,
            "text": notFound
        }, {
            "tag": "5",
            "code": 5,
            "text": notFound
        }];
    }

    function test_messageByCode(data) {
        showPage(data.code);
        compare(h.findInPage("message").text, data.text);
    }

    function test_backResetsTheCode() {
        showPage(4);
        h.input.click(h.findInPage("back"));
        compare(h.find("principalLoader").source.toString(), starter);
        compare(h.find("mySession").getCodeErreurChargement(), 0);
    }

    function test_otherPath() {
        var page = showPage(3);
        var opened = [];
        // Stands for the project read again: it leaves its code in the session, as the design window reads it.
        page.openProject = function(replace) {
            opened.push(replace);
            h.find("mySession").setCodeErreurChargement(0);
            return 0;
        };
        // No material in the file, then a file that is not there: the project is not read again and the page stays,
        // saying which file and why.
        var refusal = h.findInPage("libraryRefusal");
        verify(!refusal.visible);
        var missing = testHelper.workDir() + "/absente.csv";
        var cases = [[Qt.resolvedUrl("../../model/data/nomaterial.csv"), "ne contient aucun matériau"], [testHelper.workFile("absente.csv"), "La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : " + missing]];
        for (var i = 0; i < cases.length; ++i) {
            otherLibrary(page, cases[i][0]);
            compare(opened.length, 0);
            compare(h.page(), page);
            compare(h.page().objectName, "loadUserMatLib");
            verify(refusal.visible);
            verify(refusal.text.indexOf(cases[i][1]) >= 0, refusal.text);
        }
        // A library that gives materials: the project is read again, without replacement, and the design window shown.
        otherLibrary(page, Qt.resolvedUrl("../data/userlib.csv"));
        compare(opened, [false]);
        compare(h.find("principalLoader").source.toString(), "qrc:/ihm/MA/DA_win.qml");
        var db = h.find("mySession").getMaterialDB();
        var found = false;
        for (var b = 0; b < db.get_nbBib(); ++b) found = found || db.get_bibName(b) === "Aero"
        verify(found, "the airfield library survives the reset");
    }

    // A library some of whose lines cannot be read: its other materials load, and the page names the lines left out
    // (file, line, column, why) in the library's own words before the project is read again with it; the lines stay
    // said while the project still lacks a material.
    function test_otherPathWithLinesLeftOut() {
        var page = showPage(4);
        var codes = [4, 0];
        var opened = 0;
        // Stands for the project read again, which leaves its code in the session: first still lacking a material.
        page.openProject = function(replace) {
            h.find("mySession").setCodeErreurChargement(codes[opened]);
            return codes[opened++];
        };
        var lib = testHelper.workDir() + "/en-partie.csv";
        var line = "!;ub-f;bitum;Labo F;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Essai;2350;1;2.0;2.1";
        verify(testHelper.writeText(lib, line + "\n" + line.replace("ub-f", "ub-g").replace(";0.35;", ";0,35;") + "\n"));
        var said = "La bibliothèque de matériaux utilisateurs « " + lib + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\nligne 2, colonne 6 (nu) : « 0,35 » n'est pas un nombre écrit avec un point décimal.\nLes autres matériaux du fichier sont chargés.";
        for (var attempt = 0; attempt < 2; ++attempt) {
            otherLibrary(page, testHelper.workFile("en-partie.csv"));
            var leftOut = findChild(page, "linesLeftOut");
            tryCompare(leftOut, "opened", true);
            compare(findChild(page, "linesLeftOutText").text, said);
            compare(opened, attempt, "the project waits until the lines were read");
            h.input.answer(leftOut, Dialog.Ok);
            tryVerify(function() {
                return opened === attempt + 1;
            }, 5000, "the project read once the lines were read");
            if (attempt === 0) {
                compare(h.page(), page);
                compare(h.findInPage("libraryRefusal").text, said);
            }
        }
        compare(h.find("mySession").getMaterialDB().getMatByNom("ub-f").length, 4);
        tryCompare(h.find("principalLoader"), "source", "qrc:/ihm/MA/DA_win.qml");
    }

    function test_projectStillLacksAMaterial() {
        var page = showPage(4);
        var opened = 0;
        page.openProject = function(replace) {
            ++opened;
            return 4;
        };
        otherLibrary(page, Qt.resolvedUrl("../data/userlib.csv"));
        compare(opened, 1);
        compare(h.page(), page);
        compare(h.page().objectName, "loadUserMatLib");
    }

    function test_continueWithout() {
        var page = showPage(3);
        var opened = [];
        page.openProject = function(replace) {
            opened.push(replace);
            h.find("mySession").setCodeErreurChargement(2);
            return 2;
        };
        h.input.click(h.findInPage("withoutLibrary"));
        compare(opened, [true]);
        compare(h.find("principalLoader").source.toString(), "qrc:/ihm/MA/DA_win.qml");
    }

    // A road project whose user library is there but refused: the page says which file and why, not that it was not
    // found; another file chosen and refused is said too, "not found" only for one that is not there; one that leaves
    // lines out names them, then opens the project; a good one opens the project.
    function test_roadProjectLibraryRefused() {
        var win = h.openRoadWindow();
        var session = h.find("mySession");
        var lib = testHelper.workDir() + "/projet-lib.csv";
        var line = "!;ub-p;bitum;Labo P;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Essai;2350;1;2.0;2.1";
        verify(testHelper.writeText(lib, line + "\n"));
        // Arranged: the library loaded, the first layer given its material, the project saved.
        verify(session.getMaterialDB().loadMatFile2(testHelper.workFile("projet-lib.csv")) > 0);
        var model = h.findInPage("structModelM");
        model.reloadLibraries();
        model.setLibrary(0, 4);
        var project = testHelper.workFile("projet-lib.zmsp");
        session.setMdrProjectUrl(project);
        compare(session.saveSTDRIF(), 0);
        // The library damaged outside the program, then the project opened again (the open dialog's answer given to
        // the window, as the dialog gives it).
        verify(testHelper.writeText(lib, line.replace(";0.35;", ";abc;") + "\n"));
        win.openChosenProject(project);
        var panel = h.findInPage("libraryPanel");
        tryVerify(function() {
            return panel.visible;
        }, 20000, "the library panel");
        var notice = findChild(panel, "libraryNotice");
        compare(notice.text, "La bibliothèque de matériaux utilisateurs « " + lib + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\nligne 1, colonne 6 (nu) : « abc » n'est pas un nombre écrit avec un point décimal.\nAucun matériau du fichier n'est chargé : les bibliothèques chargées restent inchangées.\n");
        var chooseOther = function chooseOther(name) {
            h.input.click(findChild(panel, "libraryOtherPath"));
            h.answerFileDialog(findChild(panel, "libraryPanelChooser"), testHelper.workFile(name));
        };
        chooseOther("absente.csv");
        compare(notice.text, "La bibliothèque de matériaux utilisateurs n'a pas été trouvée au chemin : " + testHelper.workDir() + "/absente.csv\n");
        verify(panel.visible);
        // A file some of whose lines cannot be read: the lines left out are named, in the library's words, before
        // the project opens with the others.
        verify(testHelper.writeText(lib, line + "\n" + line.replace("ub-p", "ub-q").replace(";14000;", ";-5;") + "\n"));
        chooseOther("projet-lib.csv");
        var leftOut = findChild(panel, "linesLeftOut");
        tryCompare(leftOut, "opened", true);
        var said = findChild(panel, "linesLeftOutText").text;
        var head = "La bibliothèque de matériaux utilisateurs « " + lib + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\nligne 2, colonne 17 (E-10) : -5 est hors des modules qu'une couche prend";
        compare(said.substring(0, head.length), head);
        verify(said.endsWith("\nLes autres matériaux du fichier sont chargés."), said);
        verify(panel.visible, "the project waits until the lines were read");
        h.input.answer(leftOut, Dialog.Ok);
        tryVerify(function() {
            return !panel.visible;
        }, 20000, "the project opened");
        compare(session.getStdRoadProject().getStruct(0).getLayer(0).getMateriau(), "ub-p");
        // A file read whole: the project opens at once.
        verify(testHelper.writeText(lib, line.replace(";0.35;", ";abc;") + "\n"));
        win.openChosenProject(project);
        tryVerify(function() {
            return panel.visible;
        }, 20000, "the library panel");
        verify(testHelper.writeText(lib, line + "\n"));
        chooseOther("projet-lib.csv");
        tryVerify(function() {
            return !panel.visible;
        }, 20000, "the project opened");
        verify(!leftOut.opened);
        compare(session.getStdRoadProject().getStruct(0).getLayer(0).getMateriau(), "ub-p");
        // The project's own library with a line that cannot be read, the project opened again as it is: it opens
        // with the library's other materials, and the line left out is named, from the design window and from the
        // start page's recent list.
        verify(testHelper.writeText(lib, line + "\n" + line.replace("ub-p", "ub-q").replace(";14000;", ";-5;") + "\n"));
        var leftOutHead = "La bibliothèque de matériaux utilisateurs « " + lib + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\nligne 2, colonne 17 (E-10) : -5 est hors des modules qu'une couche prend";
        win.openChosenProject(project);
        var named = h.findInPage("projectLibraryLinesLeftOut");
        tryCompare(named, "opened", true, 20000);
        compare(h.findInPage("projectLibraryLinesLeftOutText").text.substring(0, leftOutHead.length), leftOutHead);
        verify(!panel.visible);
        compare(session.getStdRoadProject().getStruct(0).getLayer(0).getMateriau(), "ub-p");
        h.input.answer(named, Dialog.Ok);
        tryCompare(named, "opened", false);
        // Arranged: the library whole while the program starts again, so that the start itself says nothing; the
        // line that cannot be read is back before the project is opened.
        h.close();
        verify(testHelper.writeText(lib, line + "\n"));
        h.open(false);
        verify(testHelper.writeText(lib, line + "\n" + line.replace("ub-p", "ub-q").replace(";14000;", ";-5;") + "\n"));
        h.openStarter("tileRoad", "roadStarter");
        h.input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        h.input.click(h.findInPage("recent0"));
        named = h.findInPage("projectLibraryLinesLeftOut");
        tryCompare(named, "opened", true, 20000);
        compare(h.findInPage("projectLibraryLinesLeftOutText").text.substring(0, leftOutHead.length), leftOutHead);
        compare(h.find("principalLoader").source.toString(), starter, "the start page stays until the lines were read");
        h.input.answer(named, Dialog.Ok);
        h.waitForPage("drWin");
        compare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(0).getMateriau(), "ub-p");
    }

    // The library of the last session, some of whose lines cannot be read when the program starts again: the first
    // page says which file, which line and column and why, once, in the language chosen; the file's other materials
    // load. A library refused whole stays named in the configuration: mended, it loads at the next start.
    function test_startupLibraryRefused() {
        h.open(true);
        var lib = testHelper.workDir() + "/depart-lib.csv";
        var line = "!;ub-d;bitum;Labo D;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Essai;2350;1;2.0;2.1";
        var other = line.replace("ub-d", "ub-e");
        var bad = other.replace(";14000;", ";-5;");
        verify(testHelper.writeText(lib, line + "\n" + other + "\n"));
        // Arranged: loaded in this session, so that the configuration written on closing names it.
        verify(h.find("mySession").getMaterialDB().loadMatFile2(testHelper.workFile("depart-lib.csv")) > 0);
        h.find("mySession").setLanguage(data.language);
        verify(!h.find("libraryNotice").opened);
        h.close();
        verify(testHelper.writeText(lib, line + "\n" + bad + "\n"));
        h.open(false);
        var notice = h.find("libraryNotice");
        tryCompare(notice, "opened", true);
        var said = h.find("libraryNoticeText").text;
        var head = "La bibliothèque de matériaux utilisateurs « " + lib + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\nligne 2, colonne 17 (E-10) : -5 est hors des modules qu'une couche prend, de 1 à ";
        compare(said.substring(0, head.length), head);
        verify(/ MPa \(0 ou vide : module non donné\)\.\nLes autres matériaux du fichier sont chargés\.$/.test(said), said);
        compare(h.find("mySession").getMaterialDB().getMatByNom("ub-d").length, 4);
        compare(h.find("mySession").getMaterialDB().getMatByNom("ub-e").length, 0);
        h.input.answer(notice, Dialog.Ok);
        // Once: the first page shown again says nothing more.
        h.input.click(h.findInPage("tileRoad"));
        h.waitForPage("roadStarter");
        h.input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        verify(!h.find("libraryNotice").opened);
        // Arranged: English chosen, as the configuration page leaves it. Every line refused: no material loads.
        h.find("mySession").setLanguage(1);
        h.close();
        verify(testHelper.writeText(lib, bad + "\n"));
        h.open(false);
        notice = h.find("libraryNotice");
        tryCompare(notice, "opened", true);
        said = h.find("libraryNoticeText").text;
        head = "The user materials library “" + lib + "” has lines that cannot be read; these lines are not loaded:\nline 1, column 17 (E-10): -5 is beyond the moduli a layer takes, ";
        compare(said.substring(0, head.length), head);
        verify(/\nNo material of the file is loaded: the libraries loaded stay as they were\.$/.test(said), said);
        h.input.answer(notice, Dialog.Ok);
        h.close();
        // Mended, the library named by the configuration loads at the next start, without a word.
        verify(testHelper.writeText(lib, line + "\n" + other + "\n"));
        h.open(false);
        compare(h.find("mySession").getMaterialDB().getMatByNom("ub-e").length, 4);
        verify(!h.find("libraryNotice").opened);
    }

    // Once the equivalent-temperature module ran, its library "MURVA" is offered on the road structure page: a road
    // layer given a material of it keeps it when a user library is loaded, and, saved with the project, comes back
    // bound to that library and material, with its values and without a question about a user library, whether
    // opened again in the same session or in the next, where that module did not run.
    function test_roadLayerOfTheEquivalentTemperatureLibraryReopensBound() {
        h.open(true);
        h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
        h.input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        var win = h.openRoadWindow();
        h.input.pickText(h.findInPage("library1"), "MURVA");
        h.input.pickText(h.findInPage("material1"), "MG20");
        h.input.typeInto(h.findInPage("modulus1"), "400");
        var row = function row() {
            return [h.findInPage("library1").displayText, h.findInPage("material1").displayText, h.findInPage("modulus1").text, h.findInPage("nu1").text];
        };
        var shown = ["MURVA", "MG20", "400", "0,350"];
        compare(row(), shown);
        var bound = function bound() {
            var db = h.find("mySession").getMaterialDB();
            var l = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1);
            var m = db.getMat(3, l.getBibNum() - 1, 1, l.getMatNum());
            return [l.getBibName(), db.get_bibName(l.getBibNum() - 1), l.getMateriau(), m ? m.getNom() : "", l.getModule()];
        };
        var held = ["MURVA", "MURVA", "MG20", "MG20", 400];
        compare(bound(), held);
        // A user library loaded from the structure page, which replaces every library but the built-in ones: the
        // layer keeps its library all the same, without a word.
        h.input.click(h.findInPage("btnMaterials"));
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        }, 5000, "library window");
        h.loadLibraryFile(loader.item, Qt.resolvedUrl("../data/userlib.csv"));
        tryCompare(loader, "active", false);
        verify(!h.findInPage("userLayersNotice").opened, h.findInPage("userLayersNotice").text);
        compare(row(), shown);
        compare(bound(), held);
        var file = testHelper.workDir() + "/murva.zmsp";
        verify(testHelper.removeFile(file));
        win.saveAsChosen(testHelper.workFile("murva.zmsp"));
        verify(testHelper.readText(file).length > 0);
        // Opened again in this session.
        h.input.typeInto(h.findInPage("modulus1"), "390");
        win.openChosenProject(testHelper.workFile("murva.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && h.findInPage("modulus1").text === "400";
        }, 20000, "the project read again");
        verify(!h.findInPage("libraryPanel").visible);
        compare(row(), shown);
        compare(bound(), held);
        // In the next session, from the start page's recent list.
        h.close();
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        h.input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        h.input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        compare(row(), shown);
        compare(bound(), held);
    }

    function test_reloadedLibraryGivesItsValues_data() {
        return [{
            "tag": "French",
            "language": "fr",
            "width": 1280,
            "height": 800,
            "said": "Couche 1 (BBW) : valeurs de la bibliothèque : module 7\u00a0000 → 8\u00a0000 MPa, ε6 105 → 110, E(10°C, 10Hz) 8\u00a0500 → 9\u00a0500, E(θeq, f) 7\u00a0000 → 8\u00a0000 ; valeurs saisies gardées : ν 0,3 (bibliothèque 0,33)."
        }, {
            "tag": "English at 905",
            "language": "en",
            "width": 905,
            "height": 560,
            "said": "Layer 1 (BBW): values of the library: modulus 7\u00a0000 → 8\u00a0000 MPa, ε6 105 → 110, E(10°C, 10Hz) 8\u00a0500 → 9\u00a0500, E(θeq, f) 7\u00a0000 → 8\u00a0000; typed values kept: ν 0.3 (library 0.33)."
        }];
    }

    // A layer given the asphalt BBW of a user library, its ν typed; "Bibliothèque matériaux" → "Charger" of a file in
    // which BBW changed: the layer shows the file's modulus (8000 MPa at 15 °C where it was 7000) and keeps its ν, the
    // window says what changed, and the admissible-value page holds the file's ε6 and moduli.
    function test_reloadedLibraryGivesItsValues(data) {
        h.open(true);
        h.resize(data.width, data.height);
        h.openRoadWindow();
        traducteur.selectLanguage(data.language);
        var bbw = "!;BBW;bitum;Labo B;;0.35;;105;5;;;;0.3;0.02;1.2;;14000;11000;8500;5500;2500;1500;BBW;2350;1;2.0;2.1";
        var changed = "!;BBW;bitum;Labo B;;0.33;;110;5;;;;0.3;0.02;1.2;;15500;13000;9500;6500;3000;1500;BBW;2350;1;2.0;2.1";
        verify(testHelper.writeText(testHelper.workDir() + "/labo-b.csv", bbw + "\n"));
        verify(testHelper.writeText(testHelper.workDir() + "/labo-b-2.csv", changed + "\n"));
        var load = function load(file) {
            h.input.click(h.findInPage("btnMaterials"));
            var loader = h.findInPage("matBibWin");
            tryVerify(function() {
                return loader.item !== null;
            }, 5000, "library window");
            // Its "Charger", the file dialog answered (its filters are in the language shown).
            h.input.click(findChild(loader.item, "loadLibrary"));
            var chooser = null;
            tryVerify(function() {
                chooser = findChild(loader.item, "libraryFileChooser");
                return chooser !== null;
            }, 10000, "file dialog");
            h.answerFileDialog(chooser, testHelper.workFile(file));
            tryCompare(loader, "active", false);
        };
        load("labo-b.csv");
        h.input.pickText(h.findInPage("library0"), "Labo B");
        compare(h.findInPage("material0").displayText, "BBW");
        compare(h.findInPage("modulus0").text, "7000");
        h.input.typeInto(h.findInPage("nu0"), "0.3");
        var notice = h.findInPage("userLayersNotice");
        verify(!notice.opened);
        load("labo-b-2.csv");
        tryCompare(notice, "opened", true);
        compare(h.findInPage("userLayersNoticeText").text, data.said);
        h.input.answer(notice, Dialog.Ok);
        tryCompare(notice, "opened", false);
        compare(h.findInPage("material0").displayText, "BBW");
        compare(h.findInPage("modulus0").text, "8000");
        compare(h.findInPage("nu0").text, data.language === "en" ? "0.300" : "0,300");
        var av = h.find("mySession").getStdRoadProject().getStruct(0).getLayer(0).getAVStdRoad();
        compare([av.getDblEpsi6(), av.getDblEDD(), av.getDblETF()], [110, 9500, 8000]);
        // The same file again changes nothing, and says nothing.
        load("labo-b-2.csv");
        verify(!notice.opened, notice.text);
        compare(h.findInPage("modulus0").text, "8000");
        traducteur.selectLanguage("fr");
    }

    // An airfield project whose layer 2 is an asphalt of the user library, saved; the library file edited (ε6 100 →
    // 90, -1/b 5 → 6, E 14000 → 12000) and the program started again, the project opened from the start page's
    // recent list: the layer takes every value of the file, its modulus with the rest, the window says so, layer by
    // layer, and the project is one to save before leaving.
    function test_airfieldProjectOpenedAfterItsLibraryChanged() {
        h.open(true);
        var lib = testHelper.workDir() + "/labo-r.csv";
        var line = "!;ub-r;bitum;Labo R;5000;0.35;;100;5;;;;0.25;0.01;1.1;;30000;20000;14000;3500;1300;900;Labo;2350;1;2.0;2.1";
        verify(testHelper.writeText(lib, line + "\n"));
        // Arranged: loaded in this session, so that the configuration written on closing names it, and the layer
        // given its asphalt.
        verify(h.find("mySession").getMaterialDB().loadMatFile2(testHelper.workFile("labo-r.csv")) > 0);
        h.openAirfieldWindow("btnStandard", "daWin");
        var model = h.findInPage("structModelM");
        var choices = model.materialChoices(1);
        var chosen = -1;
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].name === "ub-r")
                chosen = i;

        }
        verify(chosen >= 0, "ub-r offered");
        model.setMaterial(1, chosen);
        compare(model.layers[1].module, 14000);
        h.saveAirfieldProject();
        h.close();
        verify(testHelper.writeText(lib, line.replace(";100;5;", ";90;6;").replace(";20000;14000;", ";20000;12000;") + "\n"));
        h.open(false);
        h.openStarter("tileAirfield", "aeroStarter");
        h.input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        h.input.click(h.findInPage("recent0"));
        h.waitForPage("daWin");
        var win = h.page();
        var notice = h.findInPage("userLayersNotice");
        tryCompare(notice, "opened", true);
        var said = h.findInPage("userLayersNoticeText").text;
        var parts = ["Couche 2 (ub-r) : la couche prend : ", "Module 14\u00a0000 → 12\u00a0000 MPa", "eps6 100 → 90", "-1/b 5 → 6"];
        for (var p = 0; p < parts.length; ++p) verify(said.indexOf(parts[p]) >= 0, said)
        verify(said.indexOf("Couche 1 ") < 0, said);
        h.input.answer(notice, Dialog.Ok);
        tryCompare(notice, "opened", false);
        model = h.findInPage("structModelM");
        compare(model.layers[1].module, 12000);
        var av = h.find("mySession").getProjetAero().getStructure(0).getLayer(1).getAVStdRoad();
        compare([av.getDblEpsi6(), av.getDblMUnB(), av.getDblEDD(), av.getDblETF()], [90, 6, 12000, 12000]);
        // Not what its file holds: leaving asks first.
        h.input.click(h.findInPage("homeButton"));
        tryVerify(function() {
            return win.isMessageBox;
        }, 5000, "asked before leaving");
        compare(h.page(), win);
    }

    // A road project whose layer 1 is an asphalt of the user library, saved; the library file edited (E at 10 °C
    // 8500 → 9500 MPa, ε6 105 → 110) and the program started again, the project opened from the start page's recent
    // list: the layer takes the file's values, the window says so, and the project is one to save before leaving.
    function test_roadProjectOpenedAfterItsLibraryChanged() {
        h.open(true);
        var line = "!;BBW;bitum;Labo B;;0.35;;105;5;;;;0.3;0.02;1.2;;14000;11000;8500;5500;2500;1500;BBW;2350;1;2.0;2.1";
        var lib = testHelper.workDir() + "/labo-road.csv";
        verify(testHelper.writeText(lib, line + "\n"));
        // Arranged: loaded in this session, so that the configuration written on closing names it.
        verify(h.find("mySession").getMaterialDB().loadMatFile2(testHelper.workFile("labo-road.csv")) > 0);
        var win = h.openRoadWindow();
        h.input.pickText(h.findInPage("library0"), "Labo B");
        compare(h.findInPage("material0").displayText, "BBW");
        compare(h.findInPage("modulus0").text, "7000");
        var file = testHelper.workDir() + "/labo-road.zmsp";
        testHelper.removeFile(file);
        win.saveAsChosen(testHelper.workFile("labo-road.zmsp"));
        tryVerify(function() {
            return testHelper.readText(file).length > 0;
        }, 20000, "the project saved");
        h.close();
        verify(testHelper.writeText(lib, line.replace(";105;5;", ";110;5;").replace(";8500;5500;", ";9500;5500;") + "\n"));
        h.open(false);
        h.openStarter("tileRoad", "roadStarter");
        h.input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        h.input.click(h.findInPage("recent0"));
        h.waitForPage("drWin");
        win = h.page();
        var notice = h.findInPage("openNotice");
        tryCompare(notice, "opened", true);
        var said = h.findInPage("openNoticeText").text;
        verify(said.indexOf("Couche 1 (BBW) : valeurs de la bibliothèque : module 7\u00a0000 → 7\u00a0500 MPa, ε6 105 → 110") >= 0, said);
        verify(said.indexOf("gardées") < 0, said);
        h.input.answer(notice, Dialog.Ok);
        tryCompare(notice, "opened", false);
        compare(h.findInPage("modulus0").text, "7500");
        // Not what its file holds: leaving asks first.
        h.input.click(h.findInPage("homeButton"));
        tryVerify(function() {
            return win.isMessageBox;
        }, 5000, "asked before leaving");
        compare(h.page(), win);
    }

    // An airfield project whose layers 2 and 3 are a material of the user library that the file no longer holds, the
    // program started again and the project opened: the loading page, then "Continuer sans bibliothèque
    // utilisateur": the window names each layer replaced with what it was and what it takes, and leaving asks first.
    function test_airfieldContinuedWithoutItsLibrary() {
        h.open(true);
        var lib = testHelper.workDir() + "/labo-gone.csv";
        var kept = "!;ub-k;bitum;Labo G;5000;0.35;;100;5;;;;0.25;0.01;1.1;;30000;20000;14000;3500;1300;900;Labo;2350;1;2.0;2.1";
        var gone = "!;ub-g;bitum;Labo G;5000;0.35;;95;5;;;;0.25;0.01;1.1;;30000;20000;8500;3500;1300;900;Labo;2350;1;2.0;2.1";
        verify(testHelper.writeText(lib, kept + "\n" + gone + "\n"));
        verify(h.find("mySession").getMaterialDB().loadMatFile2(testHelper.workFile("labo-gone.csv")) > 0);
        h.openAirfieldWindow("btnStandard", "daWin");
        var model = h.findInPage("structModelM");
        var pick = function pick(row, name) {
            var choices = model.materialChoices(row);
            for (var i = 0; i < choices.length; ++i) {
                if (choices[i].name === name) {
                    model.setMaterial(row, i);
                    return ;
                }
            }
            fail(name + " not offered");
        };
        pick(1, "ub-g");
        pick(0, "ub-k");
        compare(model.layers[1].module, 8500);
        h.saveAirfieldProject();
        h.close();
        verify(testHelper.writeText(lib, kept + "\n"));
        h.open(false);
        h.openStarter("tileAirfield", "aeroStarter");
        h.input.click(h.findInPage("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        }, 20000, "the project saved heads the recent list");
        h.input.click(h.findInPage("recent0"));
        h.waitForPage("loadUserMatLib");
        h.input.click(h.findInPage("withoutLibrary"));
        h.waitForPage("daWin");
        var win = h.page();
        var notice = h.findInPage("userLayersNotice");
        tryCompare(notice, "opened", true);
        var said = h.findInPage("userLayersNoticeText").text;
        var parts = ["Couche 1 : ub-k de Labo G remplacé par eb-bbsg1 de NFP98-086 2019", "Couche 2 : ub-g de Labo G remplacé par eb-bbsg1 de NFP98-086 2019", "Module 8\u00a0500 → 9\u00a0000 MPa", "eps6 95 → 100"];
        for (var p = 0; p < parts.length; ++p) verify(said.indexOf(parts[p]) >= 0, said)
        h.input.answer(notice, Dialog.Ok);
        tryCompare(notice, "opened", false);
        model = h.findInPage("structModelM");
        compare([model.layers[0].module, model.layers[1].module], [9000, 9000]);
        h.input.click(h.findInPage("homeButton"));
        tryVerify(function() {
            return win.isMessageBox;
        }, 5000, "asked before leaving");
        compare(h.page(), win);
    }

    function test_dialogOffersCsv() {
        var page = showPage(3);
        h.input.click(h.findInPage("otherPath"));
        var chooser = findChild(page, "libraryChooser");
        verify(chooser !== null);
        compare(chooser.nameFilters, ["Fichiers (*.csv)", "Tous les fichiers (*)"]);
        verify(chooser.selectExisting);
        // Cancelled as the platform's dialog cancels, which cannot be driven offscreen.
        chooser.reject();
    }

    name: "UserLibrary"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
