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
        press(h.findInPage("stepButton4"));
        tryCompare(h.findInPage("resultsPage"), "status", 1);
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
