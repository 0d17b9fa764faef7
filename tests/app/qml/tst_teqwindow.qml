import QtQuick 2.15
import QtTest 1.15

// The equivalent-temperature window as a new user meets it: the road start page's tile, then every step page, down
// to the calculation and its results, and the structure catalogue that stays open after a copy.
TestCase {
    id: tc

    property MainWindowHarness h

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 5000, "page " + name);
    }

    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    function enter(item, text) {
        item.forceActiveFocus();
        item.selectAll();
        item.text = text;
        item.editingFinished();
    }

    function openTEqWindow() {
        h.open(true);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnTEq"));
        waitForPage("teqWin");
        return h.page();
    }

    function project() {
        return h.find("mySession").getProjetTEq();
    }

    function step(i) {
        press(h.findInPage("stepButton" + i));
        compare(h.page().currentPage, i);
    }

    function cleanup() {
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
        // "Accueil" answered No leaves the window and its project.
        var p = project();
        press(h.findInPage("homeButton"));
        var question = h.findInPage("homeQuestion");
        tryCompare(question, "opened", true);
        question.reject();
        compare(h.page(), win);
        compare(project(), p);
        // The load page shows the project's twin; the load has no file here, so its file buttons are disabled.
        step(1);
        compare(h.findInPage("optionCombo").currentIndex, 1);
        compare(h.findInPage("entraxeField").text, "0.3050");
    }

    function test_structurePage() {
        openTEqWindow();
        compare(h.findInPage("layerCount").text.indexOf("4") >= 0, true);
        // A bituminous layer offers "Aucun" and "epsiT"; an unbound layer "Aucun" and "epsiZ".
        var crit0 = h.findInPage("criterion0");
        compare(crit0.count, 2);
        compare(crit0.currentText, "epsiT");
        // The new material starts unselected: the epsiZ chosen before does not apply to a bituminous layer.
        compare(h.findInPage("criterion1").count, 2);
        compare(h.findInPage("criterion1").currentText, "Aucun");
        compare(project().getNbPlansToCalculate(), 2);
        compare(h.findInPage("plan0").currentIndex, 1);
        // The fatigue law comes from the material; an ε6 of 0 is shown as -1.
        verify(Number(h.findInPage("a0").text) > 0);
        enter(h.findInPage("a0"), "0");
        compare(h.findInPage("a0").text, "-1");
        // Choosing epsiZ on the second layer checks it with the plan list on "Sup.".
        var crit1 = h.findInPage("criterion1");
        crit1.currentIndex = 1;
        crit1.activated(1);
        var plan1 = h.findInPage("plan1");
        verify(plan1.visible);
        compare(plan1.currentIndex, 0);
        compare(project().getNbPlansToCalculate(), 3);
        // Choosing a library material for the second layer binds it and takes its fatigue inputs.
        var library = h.findInPage("library1");
        compare(library.currentText, "MURVA");
        var material = h.findInPage("material1");
        var gb = -1;
        for (var k = 0; k < material.count; ++k) {
            if (material.model[k].name === "GB20-PG58-34")
                gb = k;

        }
        verify(gb >= 0);
        material.activated(gb);
        compare(project().getStructure().getLayer(1).getMatType(), "bitum");
        compare(h.findInPage("material1").displayText, "GB20-PG58-34");
        // The new material starts unselected: the epsiZ chosen before does not apply to a bituminous layer.
        compare(h.findInPage("criterion1").count, 2);
        compare(h.findInPage("criterion1").currentText, "Aucun");
        compare(project().getNbPlansToCalculate(), 2);
    }

    function test_structureTemperatureFrequency() {
        openTEqWindow();
        var layer = project().getStructure().getLayer(0);
        var standard = layer.getModule();
        var temperature = h.findInPage("temperature0");
        var frequency = h.findInPage("frequency0");
        verify(temperature.visible && frequency.visible);
        compare(temperature.value, 15);
        compare(frequency.value, 10);
        // A warmer layer is softer: its modulus is read again from the material and shown.
        temperature.value = 30;
        temperature.valueModified();
        compare(layer.getTemperature(), 30);
        verify(layer.getModule() < standard);
        compare(h.findInPage("modulus0").text, layer.getModule().toFixed(0));
        // A faster load stiffens it again.
        var warm = layer.getModule();
        frequency.value = 25;
        frequency.valueModified();
        compare(layer.getFrequence(), 25);
        verify(layer.getModule() > warm);
        // Only bituminous library layers carry them: the platform shows neither.
        var last = project().getStructure().getLayerNb() - 1;
        verify(!h.findInPage("temperature" + last).visible);
        verify(!h.findInPage("frequency" + last).visible);
    }

    function test_schemaFollowsTheStructure() {
        var win = openTEqWindow();
        h.win.width = 984;
        h.win.height = 590;
        var schema = h.findInPage("schema");
        verify(schema.visible && schema.open);
        var bands = findChild(schema, "schemaBands");
        compare(bands.count, project().getStructure().getLayerNb());
        // A thickness typed on the structure page is drawn at once.
        enter(h.findInPage("thickness0"), "0.12");
        compare(bands.itemAt(0).children[1].text.indexOf("12.0cm") > 0, true);
        // At the smallest window the structure table keeps its longest texts whole.
        var material = h.findInPage("material0");
        verify(material.contentItem.implicitWidth <= material.contentItem.width + 1, "material name cut");
        var plan = h.findInPage("plan0");
        verify(plan.contentItem.implicitWidth <= plan.contentItem.width + 1, "plan name cut");
        // Folding leaves a handle and gives the pages the room.
        var page = h.findInPage("structurePage");
        var wide = page.width;
        press(findChild(schema, "schemaButton"));
        verify(!schema.open);
        verify(page.width > wide);
    }

    function test_trafficPage() {
        openTEqWindow();
        step(2);
        // The project starts on the hourly distribution of 24 slots with the week-end option.
        compare(h.findInPage("zonesCombo").currentText, "24");
        verify(h.findInPage("satSpin").visible);
        var zones = h.findInPage("zonesCombo");
        zones.currentIndex = 2;
        zones.activated(2);
        compare(project().getTrafficData().getZonesNb(), 3);
        compare(h.findInPage("slotRows").count, 3);
        // A share typed as "-5" is stored as 5 %.
        enter(h.findInPage("share1"), "-5");
        fuzzyCompare(project().getTrafficData().getPropTrafficI(1), 0.05, 1e-12);
        var we = h.findInPage("weSwitch");
        we.toggle();
        we.toggled();
        verify(!h.findInPage("satSpin").visible);
        press(h.findInPage("example3"));
        compare(h.findInPage("slotRows").count, 24);
        compare(zones.currentText, "24");
    }

    function test_profilesLawAndCalculation() {
        openTEqWindow();
        step(5);
        // Nothing loaded yet: the calculation says so and nothing can be exported.
        press(h.findInPage("calculateButton"));
        compare(h.findInPage("resultText").text, "Fichier non charge");
        verify(!h.findInPage("exportButton").enabled);
        step(3);
        compare(h.findInPage("thetaField1").text, "Non chargé");
        compare(h.findInPage("thetaField2").text, "");
        press(h.findInPage("sampleButton"));
        compare(h.findInPage("thetaField1").text, "Chargé");
        compare(h.findInPage("thetaField2").text, "168");
        compare(h.findInPage("thetaField6").text, "14/07/2003");
        step(4);
        // Typing a text in a coefficient changes nothing.
        var law = h.findInPage("lawCombo");
        law.currentIndex = 1;
        law.activated(1);
        compare(project().getEpsiData().getLoi(), 1);
        enter(h.findInPage("coefficient3"), "abc");
        compare(project().getEpsiData().getP3(), 0);
        enter(h.findInPage("coefficient3"), "1");
        compare(project().getEpsiData().getP3(), 1);
        law.currentIndex = 0;
        law.activated(0);
        step(5);
        press(h.findInPage("calculateButton"));
        verify(h.findInPage("exportButton").enabled);
        verify(h.findInPage("resultText").text.indexOf("Resultats") > 0);
        verify(project().getTEqDomm(0) > 0);
        var view = h.findInPage("viewCombo");
        view.currentIndex = 1;
        compare(h.findInPage("curveCombo").count, 2);
        verify(h.findInPage("damagePlot").visible);
        // The view is fitted to the curve, its greatest damage included, with at most 20 graduations per axis.
        var dv = h.findInPage("damageView");
        verify(dv.yo + dv.dy >= project().getTEqDomm(0));
        verify(dv.dy / dv.stepY <= 20 + 1e-09);
        verify(dv.dx / dv.stepX <= 20 + 1e-09);
        // A zoom by hand is undone when another criterion is chosen: the view is refitted to its curve.
        verify(dv.zoom(0.5, dv.xo, dv.yo, true, true));
        // Another criterion refits the view to its own curve.
        var curves = h.findInPage("curveCombo");
        curves.currentIndex = 1;
        curves.activated(1);
        verify(dv.yo + dv.dy >= project().getTEqDomm(1));
    }

    function test_singleWheelIsNotExportable() {
        openTEqWindow();
        project().getJumelage().setOptionJum(2);
        step(3);
        press(h.findInPage("sampleButton"));
        step(5);
        press(h.findInPage("calculateButton"));
        verify(!h.findInPage("exportButton").enabled);
        verify(h.findInPage("resultText").text.indexOf("roue isolée") > 0);
    }

    function test_catalogueStaysOpenAfterCopy() {
        openTEqWindow();
        press(h.findInPage("structAction3"));
        var notice = h.findInPage("readFirst");
        tryCompare(notice, "opened", true);
        notice.accept();
        var loader = h.findInPage("bibStruct");
        tryCompare(loader, "status", 1);
        var win = loader.item;
        verify(win.teq);
        findChild(win.contentItem, "switchTypeVoie").checked = true;
        findChild(win.contentItem, "lstvStructure").currentIndex = 27;
        findChild(win.contentItem, "lstvTrafic").currentIndex = 7;
        findChild(win.contentItem, "comboPortance").currentIndex = 2;
        press(findChild(win.contentItem, "btnOk"));
        compare(project().getStructure().getLayer(1).getMateriau(), "bc5");
        // The structure page shows the copy, and the catalogue is still there for another choice.
        tryCompare(h.findInPage("layerCount"), "text", "Nombre de couches : 4");
        verify(loader.active);
        verify(win.visible);
    }

    name: "TEqWindow"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
