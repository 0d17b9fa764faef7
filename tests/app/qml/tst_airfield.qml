import QtQuick 2.15
import QtTest 1.15

// A new user's airfield projects through the real pages: home, airfield tile, new project, then the design window's
// damage chain for one and three aircraft, the empty traffic, an optimisation, the detailed results and the results
// plane's three drawings; and the ACR/PCR window to its PCR code and the admissibility run. Both windows' notes from
// their report pages and their way back home. The grid is kept coarse so that every calculation stays short.
TestCase {
    id: tc

    property MainWindowHarness h
    property var texts: []

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 10000, "page " + name);
    }

    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    function project() {
        return h.find("mySession").getProjetAero();
    }

    // The module window, a new project in it, and a grid cheap enough for tests.
    function openWindow(tile, page) {
        h.open(true);
        press(h.findInPage("tileAirfield"));
        waitForPage("aeroStarter");
        press(h.findInPage(tile));
        verify(h.findInPage("choice").visible);
        press(h.findInPage("btnNewProject"));
        waitForPage("newAeroProjectPage");
        verify(h.findInPage("nameField").text.indexOf("Projet_") === 0);
        press(h.findInPage("nextButton"));
        waitForPage(page);
        var p = project();
        compare(p.getNbAvions(), 1);
        p.setIsNoseCalculated(false);
        p.setXMeshSize(0.5);
        p.setYMeshSize(0.5);
        p.setUsedWheelMaxDistance(1);
        return h.page();
    }

    function calcWin() {
        return h.page().calcWin;
    }

    function recordTexts() {
        texts = [];
        var win = h.page();
        win.progTxtChanged.connect(function() {
            tc.texts.push(win.progTxt);
        });
    }

    function runDamage() {
        var win = h.page();
        recordTexts();
        press(h.findInPage("stepButton3"));
        tryCompare(calcWin(), "currentPage", 3, 60000);
        tryCompare(win, "progShown", false, 10000);
        compare(win.blockAllInputs, false);
    }

    function addAircraft(count) {
        for (var i = 0; i < count; ++i) press(h.findInPage("addAfter0"))
    }

    function cleanup() {
        h.close();
    }

    function test_damageChain_data() {
        return [{
            "tag": "one aircraft",
            "added": 0
        }, {
            "tag": "three aircraft",
            "added": 2
        }];
    }

    function test_damageChain(data) {
        var win = openWindow("btnStandard", "daWin");
        compare(h.findInPage("structModelM").surfBitumLayersNb, 2);
        addAircraft(data.added);
        var n = 1 + data.added;
        compare(project().getNbAvions(), n);
        runDamage();
        // Every aircraft is one step, then the cumulated damage and the curves.
        verify(texts.indexOf("Calcul de RseR") >= 0, texts);
        for (var i = 1; i <= n; ++i) verify(texts.indexOf("Calcul des dommages\nTrafic : " + i + "/" + n) >= 0, texts)
        verify(texts.indexOf("Calcul des dommages cumulés") >= 0);
        verify(texts.indexOf("Préparation des courbes") >= 0);
        var planes = project().getCalculGrille().getCalculatedPlans().length;
        compare(planes, 2);
        compare(project().get2DDataDamage().getNbFct(), planes * (2 + 2 * n));
        // The damage page: the cumulated curve of the first plane drawn, the RseR and the largest damage shown.
        var page = h.findInPage("maDommages");
        compare(page.entries.length, n + 1);
        compare(page.drawn.length, 1);
        verify(page.drawn[0].x.length > 0);
        verify(/^RseR( = [0-9.]+ t| < 10 t| > 25 t)$/.test(h.findInPage("rserLabel").text), h.findInPage("rserLabel").text);
        verify(h.findInPage("maxLabel").text.indexOf("valeur maximale : ") === 0);
        compare(h.findInPage("damageTitle").text, "Couche 2, critère EpsilonT");
        // The report is offered after a damage computation only.
        compare(win.drawerVariant, 1);
        // The detailed results keep the grid calculation of the damage computation.
        var grid = project().getCalculGrille();
        press(h.findInPage("stepButton4"));
        verify(project().getCalculGrille() === grid);
    }

    function test_emptyTraffic() {
        var win = openWindow("btnStandard", "daWin");
        press(h.findInPage("remove0"));
        compare(project().getNbAvions(), 0);
        compare(calcWin().nbAvions, 0);
        verify(!h.findInPage("stepButton3").enabled);
        verify(!h.findInPage("stepButton4").enabled);
        verify(!h.findInPage("optStart").enabled);
        // Even when asked directly, the relay does not start.
        verify(!calcWin().startDamage());
        verify(!calcWin().startOptimisation());
        wait(300);
        compare(win.progShown, false);
        compare(win.blockAllInputs, false);
        press(h.findInPage("addFront"));
        verify(h.findInPage("stepButton3").enabled);
        // A new project, once the loss of changes is confirmed, starts again from the airfield start page.
        win.newProject();
        verify(h.findInPage("messageBox").visible);
        press(h.findInPage("messageYes"));
        waitForPage("aeroStarter");
        compare(h.find("mySession").getProjetAero(), null);
    }

    function test_optimisation() {
        var win = openWindow("btnStandard", "daWin");
        press(h.findInPage("stepButton2"));
        var layer = h.findInPage("optLayer");
        compare(layer.count, 2);
        compare(h.findInPage("optPlan").count, 2);
        h.findInPage("optMin").text = "5";
        h.findInPage("optMax").text = "40";
        h.findInPage("optTarget").text = "1.000";
        press(h.findInPage("optStart"));
        tryVerify(function() {
            return h.findInPage("optResults").text.indexOf("Epaisseur optimisée :") === 0;
        }, 120000, "optimisation result");
        tryCompare(win, "progShown", false, 10000);
        compare(win.blockAllInputs, false);
        // The console: its heading, one line per thickness tried, the final message with its unit.
        verify(win.outputText.indexOf("Epaisseur -> Dommage (RSER (t))<br>") === 0, win.outputText);
        verify(/[0-9.]+ -> [0-9.]+ \([0-9.]+\)<br>/.test(win.outputText), win.outputText);
        verify(/(Optimisation réussie\. Valeur trouvée|Valeur m..imale atteinte) : [0-9.]+ m$/.test(win.outputText), win.outputText);
        verify(h.findInPage("optResults").text.indexOf("Dommage maximal avec balayage :") > 0);
        compare(project().getCalculGrille(), null);
    }

    function test_detailedResults() {
        openWindow("btnStandard", "daWin");
        press(h.findInPage("stepButton4"));
        tryCompare(calcWin(), "currentPage", 4);
        verify(project().getCalculGrille() !== null);
        // From the structure page the detailed results start on a fresh grid calculation.
        var first = project().getCalculGrille();
        press(h.findInPage("stepButton0"));
        press(h.findInPage("stepButton4"));
        verify(project().getCalculGrille() !== null && project().getCalculGrille() !== first);
        var page = h.findInPage("maResultats");
        // A point: sigma_zz under the gear at the platform.
        press(h.findInPage("pointAdd"));
        compare(page.pointRows.length, 1);
        verify(/ = -?[0-9]+\.[0-9]{3}$/.test(h.findInPage("pointValue0").text), h.findInPage("pointValue0").text);
        // A vertical line for the first aircraft.
        h.findInPage("resultTabs").currentIndex = 1;
        press(h.findInPage("lineDraw"));
        compare(project().get2DDataLine().getNbFct(), 1);
        verify(page.lineCurves[0].x.length > 1);
        // The plane, drawn in its three representations.
        h.findInPage("resultTabs").currentIndex = 2;
        press(h.findInPage("planDraw"));
        var canvas = h.findInPage("planCanvas");
        var type = h.findInPage("planType");
        for (var t = 0; t < 3; ++t) {
            type.currentIndex = t;
            type.activated(t);
            verify(canvas.elements > 0, "representation " + t);
        }
    }

    // Two wheels of the gear picked in turn give their distance, and its parts along x and y.
    function test_gearMeasure() {
        openWindow("btnStandard", "daWin");
        press(h.findInPage("stepButton1"));
        var gear = h.findInPage("gearDrawing");
        var a = project().getAvion(0);
        verify(a.getNbCharges() >= 2);
        gear.picked = [0, 1];
        var c0 = a.getCharge(0), c1 = a.getCharge(1);
        var d = Math.sqrt(Math.pow(c1.getX() - c0.getX(), 2) + Math.pow(c1.getY() - c0.getY(), 2));
        var text = h.findInPage("wheelInfo").text;
        verify(text.indexOf("N : 1\nX : ") === 0, text);
        verify(text.indexOf("\nD : " + d.toFixed(3) + "\nDx : ") > 0, text);
        gear.hovered = 1;
        compare(h.findInPage("wheelInfo").text, " x = " + c1.getX().toFixed(3) + "\n y = " + c1.getY().toFixed(3) + "\n Roue 2");
    }

    function test_settings() {
        var win = openWindow("btnStandard", "daWin");
        var p = project();
        p.setPicThreshold(0.07);
        win.openSettings();
        verify(h.findInPage("settingsPage").visible);
        verify(!h.findInPage("menuButton").visible);
        // A stored threshold that is not in the list reads as its last entry.
        compare(h.findInPage("settingSeuil").currentText, "10%");
        compare(h.findInPage("settingMethode").currentIndex, 0);
        verify(!h.findInPage("settingGrille").enabled);
        h.findInPage("settingMethode").currentIndex = 1;
        h.findInPage("settingGrille").currentIndex = 1;
        h.findInPage("settingSeuil").currentIndex = 2;
        h.findInPage("settingMeshX").text = "0,25";
        h.findInPage("settingRser").text = "abc";
        press(h.findInPage("settingsOk"));
        verify(!h.findInPage("settingsPage").visible);
        compare(p.getBalayageMethod(), 1);
        compare(p.getOptiGrille(), 1);
        fuzzyCompare(p.getPicThreshold(), 0.03, 1e-12);
        fuzzyCompare(p.getXMeshSize(), 0.25, 1e-12);
        // A value that is not a number leaves the setting as it was.
        fuzzyCompare(p.getUserRser(), 15.86, 1e-12);
        // "Annuler" writes nothing.
        win.openSettings();
        h.findInPage("settingMethode").currentIndex = 0;
        press(h.findInPage("settingsCancel"));
        compare(p.getBalayageMethod(), 1);
    }

    // Save, change, re-open: the window shows the project as it was saved.
    function test_saveAndReopen_data() {
        return [{
            "tag": "design",
            "tile": "btnStandard",
            "page": "daWin",
            "ext": ".zasp"
        }, {
            "tag": "rating",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "ext": ".pasp"
        }];
    }

    function test_saveAndReopen(data) {
        var win = openWindow(data.tile, data.page);
        var session = h.find("mySession");
        if (typeof session.saveAeroIF !== "function" || typeof session.openAeroFF !== "function")
            skip("the airfield project files are not built in this branch");

        addAircraft(1);
        // One file per kind, written again at every run rather than piling up.
        var address = "file:///tmp/vorel-airfield-reopen" + data.ext;
        session.setAeroProjectUrl(address);
        win.save();
        compare(win.isMessageBox, false, "saved");
        var layer = project().getStructure(0).getLayer(0);
        h.findInPage("thickness0").text = "77";
        h.findInPage("thickness0").editingFinished();
        fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.077, 1e-09);
        press(h.findInPage("remove0"));
        compare(project().getNbAvions(), 1);
        win.loadProjectFile(false);
        compare(session.getCodeErreurChargement(), 0);
        compare(win.isMessageBox, false);
        compare(project().getNbAvions(), 2);
        fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.06, 1e-09);
        compare(h.findInPage("thickness0").text, "60");
        compare(calcWin().nbAvions, 2);
    }

    function test_pcr() {
        var win = openWindow("btnACRPCR", "dapWin");
        compare(project().getNbAvionsAdm(), 1);
        var aircraft = [project().getAvion(0), project().getAvionAdm(0)];
        for (var i = 0; i < 2; ++i) {
            var t = aircraft[i].getTrafic();
            t.setMvtUnit(4);
            t.setNbMvtU(50000);
            t.calculerNbMvtT(10);
        }
        verify(!h.findInPage("stepButton3").enabled);
        press(h.findInPage("stepButton2"));
        press(h.findInPage("pcrCalculer"));
        tryVerify(function() {
            return calcWin().admEnabled;
        }, 180000, "end of the PCR");
        verify(/^PCR = ([0-9]+|XXX) F\/[ABCD]\/W\/T$/.test(h.findInPage("pcrValue").text), h.findInPage("pcrValue").text);
        compare(h.findInPage("pcrValue").text.indexOf("F/" + win.categorieSol + "/W/T") > 0, true);
        verify(/^Durée de vie résiduelle [0-9]+\.[0-9] ans?$/.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
        // The admissibility: traffic plus admissible traffic, then the traffic as it was.
        press(h.findInPage("stepButton3"));
        press(h.findInPage("admStart"));
        tryVerify(function() {
            return calcWin().ddvAdm !== "" && !win.progShown;
        }, 60000, "end of the admissibility");
        compare(project().getNbAvions(), 1);
        verify(/^Durée de vie résiduelle [0-9]+\.[0-9] ans?$/.test(h.findInPage("admLife").text), h.findInPage("admLife").text);
        fuzzyCompare(project().getDdvrAdm(), Number(calcWin().ddvAdm.split(" ")[0]), 1e-09);
        // Back to the structure from the admissibility page: the admissibility waits for a new PCR.
        press(h.findInPage("stepButton0"));
        verify(!h.findInPage("stepButton3").enabled);
    }

    // A light traffic: the critical aircraft's allowable mass is beyond its maximum mass and its rating table, and the
    // PCR page says so under the rating.
    function test_pcrBeyondItsData() {
        openWindow("btnACRPCR", "dapWin");
        var input = Qt.createQmlObject("UserInput {}", tc);
        input.test = tc;
        var t = project().getAvion(0).getTrafic();
        t.setMvtUnit(4);
        t.setNbMvtU(5000);
        t.calculerNbMvtT(10);
        input.click(h.findInPage("stepButton2"));
        compare(calcWin().currentPage, 2);
        var pages = h.findInPage("pages");
        tryVerify(function() {
            return !pages.contentItem.moving && Math.abs(pages.contentItem.contentX - 2 * pages.width) < 1;
        }, 2000, "PCR page in place");
        var note = h.findInPage("pcrRatingNote");
        verify(!note.visible);
        input.click(h.findInPage("pcrCalculer"));
        tryVerify(function() {
            return calcWin().admEnabled;
        }, 60000, "end of the PCR");
        verify(note.visible);
        var lines = note.text.split("\n");
        compare(lines.length, 2, note.text);
        verify(/^Masse admissible de l'avion critique \(0- .+\) : [0-9.]+ t, au-delà de sa masse maximale \([0-9.]+ t\)\.$/.test(lines[0]), lines[0]);
        compare(lines[1], "ACR à cette masse calculé hors de la table de l'avion.");
        compare(note.text, project().pcrRatingNote);
    }

    // Leaving for the home page asks first; the ACR/PCR window asks in a warning dialog of its own and leaves the
    // interface in its standard colours.
    function test_leaveForHome_data() {
        return [{
            "tag": "design",
            "tile": "btnStandard",
            "page": "daWin",
            "theme": 2
        }, {
            "tag": "rating",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "theme": 1
        }];
    }

    function test_leaveForHome(data) {
        var win = openWindow(data.tile, data.page);
        h.win.changeColorTheme(2);
        var session = h.find("mySession");
        var question = win.leaveDialog;
        var yes = data.tag === "rating" ? function() {
            question.accept();
        } : function() {
            press(h.findInPage("messageYes"));
        };
        var no = data.tag === "rating" ? function() {
            question.reject();
        } : function() {
            press(h.findInPage("messageNo"));
        };
        var asked = function asked() {
            return data.tag === "rating" ? question.opened : win.isMessageBox;
        };
        press(h.findInPage("homeButton"));
        tryVerify(asked, 5000, "the question is asked");
        // Only one of the two ways of asking is used.
        verify(data.tag === "rating" ? !win.isMessageBox : !question.visible);
        if (data.tag === "rating") {
            compare(question.title, "Attention");
            compare(findChild(question.contentItem, "questionText").text, "Les modifications non sauvegardées vont être perdues. Voulez vous vraiment continuer ?");
        }
        no();
        tryVerify(function() {
            return !asked();
        });
        compare(h.page(), win);
        verify(session.getProjetAero() !== null);
        compare(h.find("myColorTheme").themeNumber, 2);
        press(h.findInPage("homeButton"));
        tryVerify(asked, 5000, "asked again");
        yes();
        waitForPage("homePage");
        compare(session.getProjetAero(), null);
        compare(h.find("myColorTheme").themeNumber, data.theme);
        compare(h.win.title, "VOREL-MIRT " + h.find("myVersion").version_windowTitle);
    }

    // The notes asked for from the report pages are written in the project's folder and handed to the viewer.
    function test_notesFromTheReportPages_data() {
        return [{
            "tag": "design note",
            "tile": "btnStandard",
            "page": "daWin",
            "ext": ".zasp",
            "report": "paramRapportAero"
        }, {
            "tag": "ACR/PCR note",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "ext": ".pasp",
            "report": "paramRapportPcr"
        }];
    }

    function test_notesFromTheReportPages(data) {
        var win = openWindow(data.tile, data.page);
        var session = h.find("mySession");
        var file = testHelper.workFile("airfield-note" + data.ext);
        verify(testHelper.removeFile(file.toString().replace(/^file:\/\//, "")));
        session.setAeroProjectUrl(file);
        win.save();
        compare(win.isMessageBox, false, "saved");
        if (data.tag === "design note") {
            // The report is offered after a damage computation.
            runDamage();
            compare(win.drawerVariant, 1);
            win.drawerAction("report");
        } else {
            press(h.findInPage("stepButton2"));
            press(h.findInPage("pcrExport"));
        }
        var report = h.findInPage(data.report);
        verify(report.visible);
        var opened = testHelper.openedDocuments().length;
        h.findInPage("noteName").text = "note-" + data.page;
        h.findInPage("conclusion").text = "Structure retenue.";
        press(h.findInPage("generateNote"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        verify(new RegExp("/note-" + data.page + "[^/]*\\.pdf$").test(pdf), pdf);
        compare(pdf.indexOf(testHelper.workDir()), 0);
        compare(testHelper.readText(pdf).indexOf("%PDF"), 0);
        verify(h.findInPage("noteStatus").text.indexOf(pdf) > 0, h.findInPage("noteStatus").text);
        verify(testHelper.removeFile(pdf));
        press(h.findInPage("closeReport"));
        tryCompare(h.findInPage("reportLoader"), "active", false);
    }

    // A user library loaded from the structure page replaces the one in memory: the layers of the old one go back
    // to the catalogue's first asphalt, the others keep their materials.
    function test_userLibraryFromTheStructurePage() {
        var win = openWindow("btnStandard", "daWin");
        var materials = h.find("mySession").getMaterialDB();
        verify(materials.loadMatFile2(Qt.resolvedUrl("../data/userlib.csv"), true) > 0);
        var user = -1;
        for (var b = 0; b < materials.get_nbBib(); ++b) {
            if (materials.get_bibName(b) === "Labo A")
                user = b;

        }
        verify(user >= 0);
        var s = project().getStructure(0);
        s.getLayer(0).setBibMat(0, user, 1, 0);
        compare(s.getLayer(0).getMateriau(), "ub-labo");
        var platform = s.getLayer(s.getLayerNb() - 1).getMateriau();
        press(h.findInPage("btnMaterials"));
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        });
        loader.item.load(Qt.resolvedUrl("../data/userlib.csv"));
        compare(loader.item ? loader.item.loadMessage : "", "");
        tryCompare(loader, "active", false);
        compare(s.getLayer(0).getBibName(), "NFP98-086 2019");
        compare(s.getLayer(0).getMateriau(), materials.getMat(0, 2, 1, 0).getNom());
        compare(s.getLayer(s.getLayerNb() - 1).getMateriau(), platform);
        // The table shows the rebound layer.
        compare(h.findInPage("structModelM").layers[0].materiau, s.getLayer(0).getMateriau());
    }

    name: "Airfield"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
