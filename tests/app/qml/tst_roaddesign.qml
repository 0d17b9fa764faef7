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

    function test_defaultStructureShownAndRefusals() {
        openRoadWindow();
        var model = h.findInPage("structModelM");
        compare(model.count, 4);
        compare(field("thickness0").text, "0.080");
        // A thickness of 0, a negative or a text is refused, the field marked, the layer unchanged.
        var refused = ["0", "-0.05", "abc"];
        for (var i = 0; i < refused.length; ++i) {
            enter(field("thickness1"), refused[i]);
            verify(h.findInPage("structureMessage").text !== "", refused[i]);
            fuzzyCompare(h.find("mySession").getStdRoadProject().getStruct(0).getLayer(1).getEpaisseur(), 0.13, 1e-09);
        }
        enter(field("thickness1"), "0,15");
        compare(h.findInPage("structureMessage").text, "");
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
        var win = openRoadWindow();
        var session = h.find("mySession");
        var project = session.getStdRoadProject();
        press(h.findInPage("stepButton2"));
        press(h.findInPage("stepButton4"));
        tryCompare(h.findInPage("resultsPage"), "status", 1);
        var results = h.findInPage("resultsModels");
        verify(results.hasResult);
        // What the page shows equals the dense calculation of the same structure and load at the same planes (a
        // depth at an interface holds two planes, matched in order).
        verify(project.calculateHeavy(0, 0));
        var rows = results.uResults;
        var heavyRows = 0;
        while (project.getHeavyUResults(0, heavyRows, 1) > 0)++heavyRows
        verify(heavyRows >= rows.length);
        // Under the wheel centre, the stresses and strains of each plane.
        var plans = results.sigEpsi[0].plans;
        var keys = ["sigX", "sigY", "sigZ"];
        var comps = [0, 1, 2];
        for (var i = 0; i < rows.length; ++i) {
            var occurrence = 0;
            for (var p = 0; p < i; ++p) {
                if (Math.abs(rows[p].zcalc - rows[i].zcalc) < 1e-09)
                    ++occurrence;

            }
            var match = -1;
            for (var q = 0; q < heavyRows && match < 0; ++q) {
                if (Math.abs(project.getHeavyUResults(0, q, 3) - rows[i].zcalc) < 1e-09) {
                    if (occurrence === 0)
                        match = q;
                    else
                        --occurrence;
                }
            }
            verify(match >= 0, "plane at " + rows[i].zcalc);
            for (var k = 0; k < 3; ++k) {
                var heavy = project.getHeavySigma(0, match, 0, comps[k]);
                // The two calculations integrate over different plane sets: they agree to a few parts in ten thousand.
                verify(Math.abs(plans[i][keys[k]] - heavy) <= 0.002 * Math.max(1, Math.abs(heavy)), keys[k] + " at " + rows[i].zcalc + ": " + plans[i][keys[k]] + " vs " + heavy);
            }
        }
        // The deflection shown is the kernel's, in both units.
        var d = results.deflex[0].deflexion;
        verify(d > 0 && isFinite(d));
        compare(h.findInPage("numbersHelper").deflectionMm100(25.36), "25.4");
        compare(h.findInPage("numbersHelper").deflectionMicrons(25.36), "254");
        // On-the-spot thickness edit of the second layer recalculates.
        var before = results.uResults[1].epsiT_v;
        enter(h.findInPage("planThickness2"), "0.20");
        fuzzyCompare(project.getStruct(0).getLayer(1).getEpaisseur(), 0.2, 1e-09);
        verify(Math.abs(results.uResults[1].epsiT_v - before) > 1e-06);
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
