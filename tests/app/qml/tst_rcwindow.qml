import QtQuick 2.15
import QtTest 1.15

// The back-calculation window as a new user meets it: home, "Rétro calculs", the structure, the load, a deflectometer
// file with a force level left out, the grid, the optimiser and the results, through the real pages and project.
TestCase {
    id: tc

    property MainWindowHarness h

    function openWindow() {
        h.open(true);
        press(h.findInPage("tileBackCalculation"));
        tryVerify(function() {
            return h.page() && h.page().objectName === "rcWin";
        }, 5000, "back-calculation window");
        return h.page();
    }

    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    function toggle(box, on) {
        verify(box.visible && box.enabled, box.objectName + " usable");
        box.checked = on;
        box.toggled();
    }

    function fixture(name) {
        return Qt.resolvedUrl("../../backcalc/data/" + name);
    }

    function project() {
        return h.find("mySession").getProjetRC();
    }

    function cleanup() {
        h.close();
    }

    function test_structurePage() {
        var win = openWindow();
        var s = project().getStructureRC();
        var model = h.findInPage("structModelM");
        compare(model.count, 5);
        compare(h.findInPage("layerCount").text, "Nombre de couches : 5");
        // The last layer has no thickness and no interface button.
        verify(!h.findInPage("thickness4").visible);
        compare(h.findInPage("infinite4").text, "infini");
        verify(!h.findInPage("infinite4").enabled);
        verify(!h.findInPage("interface4").visible);
        // A title typed is stored, and shown again on reopening.
        var title = h.findInPage("titleField");
        title.text = "Section RN7";
        title.textEdited();
        compare(s.getTitle(), "Section RN7");
        win.updateMStruct();
        compare(h.findInPage("titleField").text, "Section RN7");
        // A sliding interface clicked three times: bonded, half-bonded, sliding, stored as 1, 2, 0.
        s.setStInterf(0, 0);
        win.updateMStruct();
        compare(h.findInPage("interface0").text, "glissant");
        var expected = [["collé", 1], ["1/2 collé", 2], ["glissant", 0]];
        for (var i = 0; i < expected.length; ++i) {
            press(h.findInPage("interface0"));
            compare(h.findInPage("interface0").text, expected[i][0]);
            compare(s.getStInterf(0), expected[i][1]);
        }
        // A modulus typed in a cell is stored.
        var young = h.findInPage("young1");
        young.value = 1234;
        young.valueModified();
        compare(s.getStYoung(1), 1234);
        // Up to 18 layers: no more insertion, no rigid bedrock.
        while (model.count < 18)press(h.findInPage("addTop"))
        compare(s.getNbOfLayers(), 18);
        verify(!h.findInPage("addTop").enabled);
        verify(!h.findInPage("add0").visible);
        verify(!h.findInPage("rigidBedrock").enabled);
        // Down to two: no removal, and a rigid bedrock once on cannot be switched off.
        while (model.count > 2)press(h.findInPage("remove0"))
        compare(s.getNbOfLayers(), 2);
        verify(!h.findInPage("remove0").visible);
        toggle(h.findInPage("rigidBedrock"), true);
        compare(s.getNbOfLayers(), 3);
        verify(s.getIsRigidBedrock());
        // The bedrock row: no buttons, grid cells not editable.
        verify(!h.findInPage("remove2").visible);
        verify(!h.findInPage("add2").visible);
        verify(!h.findInPage("dyoung2").enabled);
        verify(!h.findInPage("incNb2").enabled);
        verify(h.findInPage("rigidBedrock").enabled);
        press(h.findInPage("remove0"));
        verify(!h.findInPage("rigidBedrock").enabled, "a bedrock under a single layer stays");
    }

    function test_loadTwoOfThree() {
        openWindow();
        press(h.findInPage("stepButton1"));
        var jum = project().getJumelage();
        // The plate: radius and force fixed, the pressure derived.
        verify(h.findInPage("radiusBox").checked);
        verify(h.findInPage("weightBox").checked);
        verify(!h.findInPage("pressureBox").checked);
        fuzzyCompare(Number(h.findInPage("pressureField").text), 1.0044, 0.0001);
        // A third box is refused with a warning.
        var box = h.findInPage("pressureBox");
        box.checked = true;
        box.clicked();
        verify(!h.findInPage("pressureBox").checked);
        tryCompare(h.findInPage("twoOfThreeDialog"), "visible", true);
        compare(jum.getNbItems(), 2);
        h.findInPage("twoOfThreeDialog").close();
    }

    function test_settings_data() {
        return [{
            "tag": "Tous",
            "partial": false,
            "saved": 0
        }, {
            "tag": "Partiel",
            "partial": true,
            "saved": 7
        }];
    }

    function test_settings(data) {
        var win = openWindow();
        press(h.findInPage("menuButton"));
        tryCompare(h.findInPage("drawer"), "opened", true);
        var entry = findChild(h.findInPage("drawer").contentItem, "drawerEntry0");
        verify(entry !== null);
        compare(entry.text, "Paramétrer");
        press(entry);
        verify(h.findInPage("settingsPanel").visible);
        verify(!h.findInPage("menuButton").visible);
        verify(!h.findInPage("homeButton").visible);
        var saved = h.findInPage("savedCombo");
        saved.currentIndex = data.partial ? 1 : 0;
        saved.activated(saved.currentIndex);
        // The number typed counts only for "Partiel".
        h.findInPage("settingsPanel").savedCount = 7;
        press(h.findInPage("settingsValidate"));
        compare(project().getNbSavedResults(), data.saved);
        verify(!h.findInPage("settingsPanel").visible);
        verify(h.findInPage("homeButton").visible);
    }

    function test_measuresToResults() {
        var win = openWindow();
        var p = project();
        // The model of the kernel-made measurements: three layers, each modulus on a grid around the truth.
        var s = p.getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.1, 3000, 0.35, 0, 1000, 4);
        s.insertLayer(1, 0.3, 200, 0.35, 0, 50, 4);
        s.insertLayer(2, 1, 60, 0.35, 0, 10, 4);
        win.updateMStruct();
        press(h.findInPage("stepButton2"));
        var modeCombo = h.findInPage("modeCombo");
        modeCombo.currentIndex = 1;
        modeCombo.activated(1);
        press(h.findInPage("newFileButton"));
        verify(h.findInPage("importPanel").visible);
        h.findInPage("rcMesurePage").fileChosen(fixture("kernel3.fwd"));
        verify(h.findInPage("pathField").text.indexOf("kernel3.fwd") > 0);
        compare(h.findInPage("stationCount").text, "1");
        compare(h.findInPage("basinCount").text, "6");
        compare(h.findInPage("plateRadius").text, "0.1500");
        compare(h.findInPage("fwdMultiForcesModel").count, 2);
        compare(h.findInPage("forceBox0").text, "50 kN");
        compare(h.findInPage("fwdMultiDropsModel").count, 6);
        compare(h.findInPage("dropBox5").text, "chute 6");
        // Leaving out the 50 kN level keeps the three drops at 65 kN; the levels shown stay as read.
        toggle(h.findInPage("forceBox0"), false);
        press(h.findInPage("importButton"));
        compare(h.findInPage("basinCount").text, "3");
        compare(p.getFwdDataRC().getNbBassin(), 3);
        compare(h.findInPage("fwdMultiForcesModel").count, 2);
        verify(h.findInPage("normalisedBox").checked);
        verify(!h.findInPage("warningLine").visible);
        compare(h.findInPage("fwdMeasuresModel").count, 9);
        // Shown per kN: the first sensor of the first basin left, 754 µm at 65.3 kN.
        fuzzyCompare(h.findInPage("fwdMeasuresModel").get(0).deflexion, 754 / 65.3, 1e-06);
        toggle(h.findInPage("normalisedBox"), false);
        verify(h.findInPage("warningLine").visible);
        fuzzyCompare(h.findInPage("fwdMeasuresModel").get(0).deflexion, 754, 1e-06);
        // In route mode the deflections cannot be edited and rows cannot be added or removed.
        verify(!h.findInPage("md0").enabled);
        verify(!h.findInPage("mremove0").visible);
        verify(!h.findInPage("madd0").visible);
        // Entering the results computes and shows the model's own combination only.
        press(h.findInPage("stepButton3"));
        compare(win.gridLength, 1);
        verify(!h.findInPage("viewCombo").enabled);
        verify(!h.findInPage("deleteButton").visible);
        compare(h.findInPage("gridYoung0").text, "3000");
        // "Calculer" computes the whole grid.
        press(h.findInPage("calculateButton"));
        compare(win.gridLength, 125);
        // The progress of the grid ran to its end.
        compare(h.findInPage("gridProgress").value, 1);
        verify(!h.findInPage("gridProgress").visible);
        verify(h.findInPage("viewCombo").enabled);
        verify(h.findInPage("deleteButton").visible);
        compare(h.findInPage("youngPlot").series.length, 3);
        compare(h.findInPage("gridDrawnFunctions").get(2).iName, "Couche 3");
        // Optimising the platform of the combination 5000 / 300 / 70 MPa (row 2 + 2 × 5 + 1 × 25) adds a row and shows it.
        h.findInPage("combinationSpin").value = 37;
        h.findInPage("combinationSpin").valueModified();
        compare(h.findInPage("gridYoung2").text, "70");
        var panel = h.findInPage("panelContent");
        panel.currentIndex = 1;
        press(h.findInPage("layerRadio2"));
        compare(s.getStToOpt(2), 1);
        compare(s.getStToOpt(0), 0);
        var before = win.gridLength;
        var r = h.findInPage("rcResultPage").optimiser();
        compare(r, before);
        compare(win.gridLength, before + 1);
        compare(win.gridPosition, r);
        // One run stops once its Newton steps are within 2 MPa; the measurements were made with 80 MPa.
        var e = p.getGridYoung(r, 2);
        verify(Math.abs(e - 80) <= 0.05 * 80, "platform " + e);
        // "Classer" shows the combination of smallest gap, at the truth: 5000 / 300 / 80 MPa.
        press(h.findInPage("rateButton"));
        compare(h.findInPage("rateButton").text, "Déclasser");
        compare(win.gridPosition, 0);
        for (var i = 0; i < win.gridLength; ++i) verify(p.getGridDeflexDistance(0) <= p.getGridDeflexDistance(i))
        compare(h.findInPage("gridYoung0").text, "5000");
        compare(h.findInPage("gridYoung1").text, "300");
        verify(Math.abs(Number(h.findInPage("gridYoung2").text) - 80) <= 0.05 * 80);
        // The gaps are shown as whole numbers.
        verify(/^[0-9]+ µm$/.test(h.findInPage("gapValue").text), h.findInPage("gapValue").text);
        // "Déclasser" goes back to grid order at combination 0, the model itself.
        press(h.findInPage("rateButton"));
        compare(win.gridPosition, 0);
        compare(h.findInPage("gridYoung0").text, "3000");
        // "Supprimer" removes the shown combination and shows combination 0 again.
        press(h.findInPage("deleteButton"));
        compare(win.gridLength, before);
        compare(h.findInPage("gridYoung0").text, "4000");
        // The graphs draw no sentinel: every modulus drawn is a modulus.
        var series = h.findInPage("youngPlot").series;
        for (var k = 0; k < series.length; ++k) {
            for (var q = 0; q < series[k].points.length; ++q) verify(series[k].points[q][1] > 0)
        }
        // Home.
        press(h.findInPage("homeButton"));
        tryVerify(function() {
            return h.page() && h.page().objectName === "homePage";
        });
    }

    function test_singleBasinTable() {
        openWindow();
        press(h.findInPage("stepButton2"));
        var data = project().getFwdDataRC();
        var model = h.findInPage("fwdMeasuresModel");
        // The built-in basin: seven measures, the largest 385 µm.
        compare(model.count, 7);
        compare(h.findInPage("measureCount").text, "Nombre de points de mesure : 7");
        compare(h.findInPage("measurePlot").series[0].points.length, 7);
        // A copy of a row goes below it; the header button adds an empty measure on top; minus removes.
        press(h.findInPage("madd1"));
        compare(data.getNbOfMeasures(), 8);
        fuzzyCompare(data.getX(2), data.getX(1), 1e-12);
        fuzzyCompare(data.getDeflexion(2), data.getDeflexion(1), 1e-12);
        press(h.findInPage("maddTop"));
        compare(data.getNbOfMeasures(), 9);
        compare(data.getDeflexion(0), 0);
        press(h.findInPage("mremove0"));
        press(h.findInPage("mremove1"));
        compare(data.getNbOfMeasures(), 7);
        fuzzyCompare(data.getDeflexion(0), 385, 1e-09);
        // A deflection typed under the plate is stored as typed; typed per kN, it is stored under the 71 kN plate.
        var cell = h.findInPage("md0");
        cell.value = 400000;
        cell.valueModified();
        fuzzyCompare(data.getDeflexion(0), 400, 1e-09);
        toggle(h.findInPage("normalisedBox"), true);
        fuzzyCompare(model.get(0).deflexion, 400 / 71, 1e-06);
        cell = h.findInPage("md0");
        cell.value = 6000;
        cell.valueModified();
        fuzzyCompare(data.getDeflexion(0), 6 * 71, 1e-06);
        // Down to one measure, which cannot be removed.
        while (model.count > 1)press(h.findInPage("mremove0"))
        verify(!h.findInPage("mremove0").enabled);
    }

    function test_multiLayersShowsAnExistingCombination() {
        var win = openWindow();
        var s = project().getStructureRC();
        // Two layers on the built-in basin; only the platform is optimised.
        s.clearRCStructure();
        s.insertLayer(0, 0.3, 1000, 0.35, 0, 1000, 1);
        s.insertLayer(1, 1, 50, 0.35, 0, 50, 1);
        s.setStToOpt(0, 0);
        s.setStToOpt(1, 1);
        win.updateMStruct();
        press(h.findInPage("stepButton3"));
        press(h.findInPage("calculateButton"));
        compare(win.gridLength, 4);
        h.findInPage("panelContent").currentIndex = 1;
        var type = h.findInPage("typeCombo");
        type.currentIndex = 1;
        verify(h.findInPage("layerCheck1").visible);
        verify(h.findInPage("layerCheck1").checked);
        var r = h.findInPage("rcResultPage").optimiser();
        verify(win.gridLength > 4);
        verify(r >= 0 && r < win.gridLength, "shown " + r);
        compare(win.gridPosition, r);
        for (var k = 0; k < 2; ++k) verify(Number(h.findInPage("gridYoung" + k).text) > 0)
        verify(h.findInPage("viewCombo").enabled);
    }

    function test_oversizedGridIsRefused() {
        var win = openWindow();
        var s = project().getStructureRC();
        for (var k = 0; k < s.getNbOfLayers(); ++k) s.setStIncNb(k, 100)
        win.updateMStruct();
        press(h.findInPage("stepButton3"));
        press(h.findInPage("calculateButton"));
        verify(h.findInPage("gridMessage").visible);
        // 101 candidates in each of five layers.
        verify(h.findInPage("gridMessage").text.indexOf("1.05101e+10") >= 0, h.findInPage("gridMessage").text);
        compare(win.gridLength, 0);
    }

    name: "RCWindow"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
