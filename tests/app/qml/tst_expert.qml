import QtQuick 2.15
import QtTest 1.15

// The road expertise window reached from the road start page: the step bar, the variants page and the way home.
TestCase {
    id: tc

    property MainWindowHarness h

    function openExpert() {
        h.open(true);
        h.findInPage("tileRoad").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "roadStarter";
        }, 5000);
        h.findInPage("btnExpert").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "expertWindow";
        }, 5000);
        return h.find("mySession").getExpRoadProject();
    }

    function variantsPage() {
        var loader = h.findInPage("stepLoader");
        tryVerify(function() {
            return loader.item !== null && loader.item.objectName === "expVariants";
        }, 5000);
        return loader.item;
    }

    function choose(page, name, index) {
        var box = findChild(page, name);
        verify(box.enabled, name + " enabled");
        // As a user's choice: the page's model moves the box, so its binding stays.
        box.activated(index);
        compare(box.currentIndex, index, name);
    }

    function setCount(page, n) {
        var box = findChild(page, "variantCount");
        box.value = n;
        box.valueModified();
    }

    function cell(page, variant, layer) {
        return findChild(page, "cell" + variant + "_" + layer);
    }

    function cleanup() {
        h.close();
    }

    function test_windowAndSteps() {
        var project = openExpert();
        verify(project !== null);
        compare(project.getNbVehicule(), 1);
        // The two steps with content load their pages; the others are empty.
        var loader = h.findInPage("stepLoader");
        variantsPage();
        verify(h.findInPage("step1").highlighted);
        h.findInPage("step2").clicked();
        tryVerify(function() {
            return loader.item && loader.item.objectName === "expVehicles";
        }, 5000);
        verify(h.findInPage("step2").highlighted && !h.findInPage("step1").highlighted);
        for (var s of [0, 3, 4, 5, 6]) {
            h.findInPage("step" + s).clicked();
            compare(loader.item, null, "step " + s + " has no page");
        }
        // Home: a question, then the project is removed.
        h.findInPage("homeButton").clicked();
        var question = h.findInPage("homeQuestion");
        tryVerify(function() {
            return question.opened;
        });
        question.accept();
        tryVerify(function() {
            return h.page() && h.page().objectName !== "expertWindow";
        }, 5000);
        compare(h.find("mySession").getExpRoadProject(), null);
        compare(h.win.title, "VOREL-MIRT 2.0");
    }

    function test_variantCountAndProgression() {
        var project = openExpert();
        var page = variantsPage();
        verify(findChild(page, "referencePart") !== null);
        verify(findChild(page, "variantColumn1") === null, "no variant, reference part only");
        setCount(page, 2);
        compare(project.getVariantNb(), 2);
        // Layer 1 grows by 0.01 m per variant from 0.08 m.
        mouseClick(findChild(page, "layerRow0"));
        compare(page.lineSelected, 0);
        choose(page, "typeBox", 2);
        var r2 = findChild(page, "r2Field");
        r2.text = "0.01";
        r2.editingFinished();
        compare(cell(page, 1, 0).text, "0.09");
        compare(cell(page, 2, 0).text, "0.1");
        // Three more columns, computed from the rule; lowering drops the last columns only.
        setCount(page, 5);
        compare(project.getVariantNb(), 5);
        compare(cell(page, 5, 0).text, "0.13");
        setCount(page, 2);
        compare(project.getVariantNb(), 2);
        verify(findChild(page, "variantColumn3") === null);
        compare(cell(page, 2, 0).text, "0.1");
        compare(cell(page, 1, 3).text, "infini");
    }

    function test_bottomLayerAndVariableSwitch() {
        var project = openExpert();
        var page = variantsPage();
        setCount(page, 1);
        page.lineSelected = 3;
        verify(!findChild(page, "typeBox").enabled, "the infinite layer takes no thickness rule");
        page.lineSelected = 0;
        choose(page, "typeBox", 3);
        for (var i = 0; i < page.candidates.length; ++i) verify(page.candidates[i].index !== 3 && page.candidates[i].index !== 0)
        choose(page, "typeBox", 2);
        var r2 = findChild(page, "r2Field");
        r2.text = "0.02";
        r2.editingFinished();
        compare(project.getStruct(1).getLayer(0).getEpaisseur().toFixed(3), "0.100");
        // Switching to the modulus brings the thicknesses back to the reference first, and the rules back to none.
        choose(page, "variableBox", 1);
        compare(project.getVariantCode(), 1);
        compare(project.getStruct(1).getLayer(0).getEpaisseur(), 0.08);
        compare(findChild(page, "typeBox").currentIndex, 0);
        compare(cell(page, 1, 0).text, "7000");
        page.lineSelected = 3;
        verify(findChild(page, "typeBox").enabled, "with the modulus the bottom layer may vary");
    }

    function test_freeCellsAndChain() {
        var project = openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 1);
        setCount(page, 2);
        // Layer 1 free: its cells are editable and write into the variant.
        page.lineSelected = 1;
        choose(page, "typeBox", 1);
        var c = cell(page, 2, 1);
        verify(!c.readOnly);
        c.text = "12345";
        c.editingFinished();
        compare(project.getStruct(2).getLayer(1).getModule(), 12345);
        verify(cell(page, 2, 0).readOnly);
        // Layer 0 proportional to layer 1 (k = 2): follows the free values.
        page.lineSelected = 0;
        choose(page, "typeBox", 3);
        var k = findChild(page, "kField");
        k.text = "2";
        k.editingFinished();
        compare(project.getStruct(2).getLayer(0).getModule(), 24690);
        // Layer 1 may no longer refer to layer 0: that would close a loop.
        page.lineSelected = 1;
        choose(page, "typeBox", 3);
        for (var i = 0; i < page.candidates.length; ++i) verify(page.candidates[i].index !== 0)
    }

    name: "Expert"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
