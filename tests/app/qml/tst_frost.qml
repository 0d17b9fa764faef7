import QtQuick 2.15
import QtTest 1.15

// The frost side of the road design window, through the real pages: the switch, the structure page and its
// coupling with the road structure, the weather page, the Qpf page, the verification page with its verdicts, probes
// and graphs, and the frost note panel.
TestCase {
    id: tc

    property MainWindowHarness h
    property real roadLast: 0

    function openFrostSide() {
        h.open(true);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        press(h.findInPage("btnNewProject"));
        waitForPage("newProjectPage");
        press(h.findInPage("nextButton"));
        waitForPage("drWin");
        var road = session().getStdRoadProject().getStruct(0);
        roadLast = road.getLayer(road.getLayerNb() - 1).getEpaisseur();
        var sw = h.findInPage("mechFrostSwitch");
        verify(sw.enabled);
        sw.checked = true;
        sw.toggled();
        tryCompare(h.findInPage("frostLoader"), "status", Loader.Ready);
        return h.page();
    }

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 5000, "page " + name);
    }

    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    function field(name) {
        return h.findInPage(name);
    }

    function enter(item, text) {
        item.forceActiveFocus();
        item.text = text;
        item.editingFinished();
    }

    function session() {
        return h.find("mySession");
    }

    function frost() {
        return session().getFrostProject();
    }

    function cleanup() {
        h.close();
    }

    function test_structureAndPlatformMarker() {
        var win = openFrostSide();
        var model = field("structModelG");
        compare(model.count, 4);
        // Coupled: one structure for both sides.
        verify(frost().getStructure() === session().getStdRoadProject().getStruct(0));
        // The hand-over keeps the road structure's platform index; the user sets it on the platform's top here.
        compare(model.indexZpf, frost().getStructure().getIndexLayerZpf());
        if (model.indexZpf !== 2)
            press(field("zpfButton2"));

        compare(model.indexZpf, 2);
        verify(field("zpfButton2").highlighted);
        compare(field("zpfButton2").text, "Sommet de la plateforme Zpf");
        compare(field("zpfButton0").text, "");
        compare(field("baseLabel").text, "Température à la base (z = 40.340m)");
        // The marker moves the schematic's "Zpf " and the reminder's depths at once.
        press(field("zpfButton0"));
        compare(frost().getStructure().getIndexLayerZpf(), 0);
        verify(findChild(field("frostBand0"), "zpfMarker").visible);
        verify(!findChild(field("frostBand2"), "zpfMarker").visible);
        compare(field("baseLabel").text, "Température à la base (z = 40.080m)");
        compare(field("frostSidePanel").initialMarks, ["Z = 0", "Z = 0.080 m", "Z = 10.080 m", "Z = 40.080 m"]);
        verify(field("initialSchematic").visible);
        verify(!field("initialCurve").visible);
        // A thickness below the platform top shortens the last layer; the road side sees the same layer.
        field("thicknessG1").committed("0.2");
        fuzzyCompare(frost().getStructure().getLayer(1).getEpaisseur(), 0.2, 1e-09);
        fuzzyCompare(frost().getStructure().getLayer(3).getEpaisseur(), 40 - 0.2 - 0.13, 1e-09);
        fuzzyCompare(session().getStdRoadProject().getStruct(0).getLayer(1).getEpaisseur(), 0.2, 1e-09);
        // Layer count limits: 18 at most, 2 at least.
        while (model.count < 18)press(field("addTopG"))
        verify(!field("addTopG").enabled);
        verify(!field("addBelowG0").enabled);
        compare(session().getStdRoadProject().getStruct(0).getLayerNb(), 18);
        while (model.count > 2)press(field("removeG0"))
        verify(!field("removeG0").enabled);
        compare(model.indexZpf, 0);
        // Back on the road side, the shared last layer has the road's thickness again.
        var sw = field("mechFrostSwitch");
        sw.checked = false;
        sw.toggled();
        var road = session().getStdRoadProject().getStruct(0);
        compare(road.getLayer(road.getLayerNb() - 1).getEpaisseur(), roadLast);
        verify(field("mechLoader").visible);
    }

    function test_libraryChoiceFillsValues() {
        openFrostSide();
        var combo = field("libraryG1");
        combo.currentIndex = 0;
        combo.activated(0);
        verify(!field("roG1").readOnly);
        verify(!field("categoryG1").enabled);
        field("roG1").committed("2100");
        fuzzyCompare(frost().getStructure().getLayer(1).getRo(), 2100, 1e-09);
        combo.currentIndex = 3;
        combo.activated(3);
        verify(field("roG1").readOnly);
        compare(field("categoryG1").currentIndex, 1);
        compare(field("roG1").text, "2350");
    }

    // The structure page's library button opens the frost materials window, not the road library, and shows the
    // same window again on the next press.
    function test_materialsButtonOpensFrostMaterials() {
        openFrostSide();
        var page = field("frostStructurePageRoot");
        press(field("btnMaterialsG"));
        var w = page.frostMaterialsWindow;
        verify(w !== null);
        compare(w.objectName, "frostMaterialsWindow");
        tryCompare(w, "visible", true);
        verify(w.libraryBox.count > 0);
        verify(!field("matBibWin").active);
        w.close();
        tryCompare(w, "visible", false);
        press(field("btnMaterialsG"));
        verify(page.frostMaterialsWindow === w);
        tryCompare(w, "visible", true);
        w.close();
    }

    function test_weatherStationsAndSort() {
        openFrostSide();
        press(field("irBtn"));
        var page = field("weatherPageRoot");
        compare(field("kcrField").text, "0.7");
        compare(field("agglomeration").currentIndex, 0);
        verify(!field("stationSwitch").checked);
        compare(field("winterType").currentIndex, 0);
        var table = frost().getIrMeteo();
        var row = -1;
        for (var i = 0; i < table.rowCount(); ++i) {
            if (table.getStationByItem(i) === "Strasbourg")
                row = i;

        }
        verify(row >= 0);
        field("stationSwitch").checked = true;
        table.setHighlightedItem(row);
        page.takeHighlightedStation();
        compare(frost().getMeteoIRVal(), 410);
        compare(field("irListField").text, "Ir (°C.j) = 410");
        field("winterType").currentIndex = 1;
        compare(frost().getMeteoIRVal(), 165);
        compare(frost().getMeteoIRType(), 1);
        // Sorting by station, then reversed: Strasbourg stays the highlighted station.
        page.sortBy(1);
        compare(table.getStationByItem(table.getHighlightedItem()), "Strasbourg");
        var first = table.getStationByItem(0);
        page.sortBy(1);
        compare(page.orderedBY, 1);
        compare(table.getStationByItem(table.getHighlightedItem()), "Strasbourg");
        compare(table.getStationByItem(table.rowCount() - 1), first);
        // The saved station is the station, whatever row it is shown on.
        compare(table.getRowOfStation(frost().getMeteoStationNb()), table.getHighlightedItem());
        field("agglomeration").currentIndex = 2;
        compare(frost().getKi(), 0.8);
        // Switched off: the typed station takes the chosen one.
        field("stationSwitch").checked = false;
        compare(field("stationField").text, "Strasbourg");
        compare(field("irField").text, "165");
    }

    function test_qpfPage() {
        openFrostSide();
        press(field("qpfBtn"));
        var q = frost().getQpf();
        var config = field("configCombo");
        // The open list shows each group's header above its first configuration only.
        config.popup.open();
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
        config.popup.close();
        config.currentIndex = 0;
        compare(q.getConfigPlatForm(), 2);
        compare(q.getQpf(), -1);
        verify(field("notFrostSusceptible").visible);
        verify(!field("resultQpf").visible);
        verify(field("resultQm").visible);
        config.currentIndex = 1;
        compare(q.getConfigPlatForm(), 6);
        field("hnField").text = "abc";
        compare(q.getHn(), -1);
        compare(field("resultQpf").text.indexOf("Qpf = "), 0);
        verify(field("resultQpf").text.indexOf("Qpf =   [") === 0);
        field("hnField").text = "0.5";
        fuzzyCompare(q.getHn(), 0.5, 1e-12);
        // Treated material: "Cendres Volantes" gives An = 17, read-only, and its code.
        var treated = field("SGnTreated");
        treated.checked = true;
        treated.toggled();
        var cls = field("SGnClass");
        cls.currentIndex = 5;
        cls.activated(5);
        compare(q.getMatSGn(), "1\t5\t-1");
        compare(q.getAn(), 17);
        verify(field("SGnA").readOnly);
        field("pSGpField").text = "0.2";
        verify(q.getQpf() > 0);
        verify(field("resultQpf").text.indexOf("Qpf =   [") !== 0);
        // Thick pavement, automatic e without coupling: message 6 and e unchanged.
        field("qmCombo").currentIndex = 1;
        verify(q.getIsHeavyRoadWay());
        field("autoESwitch").checked = true;
        var drWin = h.page();
        drWin.couplingMG = 0;
        var e = q.getE();
        press(field("calculateEButton"));
        compare(drWin.messageCase, 6);
        verify(drWin.isMessageBox);
        compare(q.getE(), e);
        drWin.isMessageBox = false;
        // Coupled: "Calculer" fills the list and stores the last e.
        drWin.couplingMG = 1;
        press(field("calculateEButton"));
        var rows = field("resultCalcEModel").count;
        compare(rows, frost().getEn());
        if (rows > 0) {
            verify(q.getECalculAuto());
            fuzzyCompare(q.getE(), field("resultCalcEModel").get(rows - 1).e, 1e-12);
        }
    }

    function test_verificationVerdictsProbesAndGraphs() {
        var drWin = openFrostSide();
        press(field("calcBtn"));
        tryCompare(field("verificationPage"), "status", Loader.Ready);
        verify(drWin.inGVerif);
        compare(drWin.drawerState, 2);
        var page = field("mgCalcul");
        var canvas = field("drawCurveCanvas");
        // Verdicts at the boundaries.
        var q = frost().getQpf();
        frost().setMeteoIRVal(250);
        var cases = [[6, 250, "     =     ", "          Condition vérifiée"], [6, 249.999, "     >     ", "          Condition non vérifiée"], [2, 249.999, "          ", "Plateforme non gélive, vérification inutile"]];
        for (var i = 0; i < cases.length; ++i) {
            q.setConfigPlatForm(cases[i][0]);
            canvas.iAtm = cases[i][1];
            page.updateVerdict();
            var line = field("stationLine").text;
            compare(line.substring(line.length - cases[i][2].length), cases[i][2], "case " + i);
            compare(field("verdictText").text, cases[i][3], "case " + i);
        }
        q.setConfigPlatForm(6);
        frost().setMeteoIRVal(0);
        canvas.iAtm = 0;
        page.updateVerdict();
        compare(field("verdictText").text, "          Vérification impossible");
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
        // Probes: a time read back moves the other probes to the same pick.
        var res = frost().getFrostResult();
        if (res.getTabJourNb() > 1) {
            enter(field("timeProbe"), "10");
            compare(canvas.tQpf, Math.round(res.getTimeVal() * 1000) / 1000);
            compare(field("qpfProbe").text, "" + canvas.qpf);
        }
        // Graphs: profiles point the depth axis downwards; zoom and pan change the window.
        press(field("graphChoice2"));
        verify(canvas.inverseAxeY);
        press(field("graphChoice0"));
        verify(!canvas.inverseAxeY);
        var plot = field("frostCurvePlot");
        var dx = plot.dx;
        var xo = plot.xo;
        mouseWheel(canvas, canvas.width / 2, canvas.height / 2, 0, 120);
        verify(plot.dx < dx);
        mouseDrag(canvas, canvas.width / 2, canvas.height / 2, 40, 0);
        verify(plot.xo !== xo);
        // A second verification reloads the page and keeps the graph chosen.
        press(field("calcBtn"));
        tryCompare(field("verificationPage"), "status", Loader.Ready);
        verify(field("graphChoice0").checked);
    }

    // Structure, weather and Qpf set on the frost pages, saved with the road project and read back.
    function test_saveAndReopen() {
        var drWin = openFrostSide();
        press(field("zpfButton1"));
        press(field("irBtn"));
        field("agglomeration").currentIndex = 1;
        field("stationField").text = "Col";
        field("irField").text = "312.5";
        press(field("qpfBtn"));
        field("configCombo").currentIndex = 4;
        field("pSGtField").text = "0.25";
        var q = frost().getQpf();
        var qpf = q.getQpf();
        verify(qpf > 0);
        session().setMdrProjectUrl(testHelper.workFile("frost-flow.zmsp"));
        compare(session().saveSTDRIF(), 0);
        var url = session().getMdrProjectUrl();
        frost().setKi(1);
        frost().setMeteoStationName("autre");
        q.setConfigPlatForm(2);
        frost().getStructure().setIndexLayerZpf(2);
        compare(session().openSTDRFF(url, 0), 0);
        drWin.afterOpen();
        compare(frost().getKi(), 0.9);
        compare(frost().getMeteoStationName(), "Col");
        compare(frost().getMeteoIRVal(), 312.5);
        compare(frost().getQpf().getConfigPlatForm(), 5);
        fuzzyCompare(frost().getQpf().getPSGT(), 0.25, 1e-12);
        fuzzyCompare(frost().getQpf().getQpf(), qpf, 0.001);
        compare(frost().getStructure().getIndexLayerZpf(), 1);
        compare(frost().getStructure().getLayerNb(), 4);
    }

    function test_frostNotePanel() {
        var drWin = openFrostSide();
        press(field("calcBtn"));
        press(field("menuButton"));
        var drawer = field("drawer");
        tryCompare(drawer, "opened", true);
        var entry = findChild(drawer.contentItem, "drawer_frostReport");
        verify(entry !== null);
        compare(entry.text, "Rapport gel");
        entry.clicked();
        verify(drWin.frostNoteShown);
        compare(field("frostNoteProjectName").text, session().getStdRoadProject().getProjectName());
        verify(field("frostNoteProjectName").text.indexOf("Projet_") === 0);
        for (var i = 0; i < 4; ++i) {
            verify(field("frostNoteOption" + i).checked);
            verify(!field("frostNoteGraph" + i).checked);
        }
        compare(field("frostNoteGraph0").text, "Ia et Is = f(Qpf)");
        verify(field("frostNoteValidate").visible);
        press(field("frostNoteCancel"));
        verify(!drWin.frostNoteShown);
    }

    // "Valider" writes the frost note of the project beside its file and hands it to the viewer.
    function test_frostNoteGenerated() {
        var drWin = openFrostSide();
        verify(testHelper.removeFile(testHelper.workDir() + "/frost-note.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("frost-note.zmsp"));
        compare(session().saveSTDRIF(), 0);
        press(field("calcBtn"));
        tryCompare(field("verificationPage"), "status", Loader.Ready);
        press(field("menuButton"));
        var drawer = field("drawer");
        tryCompare(drawer, "opened", true);
        findChild(drawer.contentItem, "drawer_frostReport").clicked();
        verify(drWin.frostNoteShown);
        field("frostNoteAuthor").text = "A. Ingénieur";
        var opened = testHelper.openedDocuments().length;
        press(field("frostNoteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        verify(/Note_de_calcul_Gel_.*\.pdf$/.test(pdf), pdf);
        compare(pdf.indexOf(testHelper.workDir()), 0);
        compare(testHelper.readText(pdf).indexOf("%PDF"), 0);
        compare(frost().getFrostProjectAuthor(), "A. Ingénieur");
        verify(!drWin.frostNoteShown);
    }

    name: "Frost"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
