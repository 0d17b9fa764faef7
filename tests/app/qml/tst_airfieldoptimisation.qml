import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The airfield thickness optimisation as a user runs it, with the mouse and the keyboard on the real window: a new
// design project, another asphalt picked for the surface course, the base course optimised on its own plane; then the
// damage page at the thickness found must show the damage the optimisation reported, and that damage meets the
// target. The grid is kept coarse so that the calculations stay short.
TestCase {
    id: tc

    function project() {
        return h.find("mySession").getProjetAero();
    }

    function calcWin() {
        return h.page().calcWin;
    }

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 10000, "page " + name);
    }

    // A step of the calculation window chosen with the mouse, once its page has slid into place.
    function showStep(step, pageName) {
        input.click(h.findInPage("stepButton" + step));
        tryCompare(calcWin(), "currentPage", step, 60000);
        var view = findChild(calcWin(), "pages");
        tryVerify(function() {
            var item = view.itemAt(step);
            return item && Math.abs(item.mapToItem(view, 0, 0).x) < 0.5;
        }, 3000, "step " + step + " in place");
        var page = findChild(calcWin(), pageName);
        verify(page !== null, "no page " + pageName);
        return page;
    }

    function newDesignProject() {
        h.open(true);
        input.click(h.findInPage("tileAirfield"));
        waitForPage("aeroStarter");
        input.click(h.findInPage("btnStandard"));
        input.click(h.findInPage("btnNewProject"));
        waitForPage("newAeroProjectPage");
        input.click(h.findInPage("nextButton"));
        waitForPage("daWin");
        // Arranged, not tested here: a grid coarse enough for a test.
        var p = project();
        p.setIsNoseCalculated(false);
        p.setXMeshSize(0.5);
        p.setYMeshSize(0.5);
        p.setUsedWheelMaxDistance(1);
    }

    // The number after "label : " in a text, NaN when absent.
    function numberAfter(text, label) {
        var at = text.indexOf(label + " : ");
        if (at < 0)
            return NaN;

        return parseFloat(text.substring(at + label.length + 3));
    }

    function cleanup() {
        h.close();
    }

    function test_optimisedPlaneIsTheOneReported() {
        newDesignProject();
        var win = h.page();
        // Enough traffic for the base course to need more than its lower bound: movements typed on the traffic page.
        var traffic = showStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        verify(project().getAvion(0).getTrafic().getNbMvtU() === 40);
        // Another asphalt for the surface course, picked with the mouse.
        var structure = showStep(0, "maStruct");
        var material = findChild(structure, "material0");
        input.pickText(material, "eb-bbme1");
        compare(project().getStructure(0).getLayer(0).getMateriau(), "eb-bbme1");
        // The optimisation page: the base course, on its lower plane, between 10 and 40 cm, for a damage of 1.
        var page = showStep(2, "maOptimisation");
        var layerCombo = findChild(page, "optLayer");
        input.pickText(layerCombo, "eb-gb3");
        var planCombo = findChild(page, "optPlan");
        input.pickText(planCombo, "2- eb-gb3 inférieur");
        input.typeInto(findChild(page, "optMin"), "10");
        input.typeInto(findChild(page, "optMax"), "40");
        input.typeInto(findChild(page, "optTarget"), "1.000");
        input.click(findChild(page, "optStart"));
        var results = findChild(page, "optResults");
        tryVerify(function() {
            return results.text.indexOf("Epaisseur optimisée :") === 0;
        }, 300000, "optimisation result");
        tryCompare(win, "progShown", false, 10000);
        if (win.isMessageBox)
            input.click(h.findInPage("messageOk"));

        var thickness = numberAfter(results.text, "eb-gb3");
        var reported = numberAfter(results.text, "2- eb-gb3 inférieur");
        verify(thickness >= 10 && thickness <= 40, results.text);
        verify(isFinite(reported), results.text);
        // The structure holds the thickness found.
        fuzzyCompare(project().getStructure(0).getLayer(1).getEpaisseur() * 100, thickness, 1e-06);
        // The damage page at that thickness: the base course's lower plane, with wander.
        var damage = showStep(3, "maDommages");
        tryCompare(win, "progShown", false, 60000);
        input.pickText(findChild(damage, "damagePlane"), "2- eb-gb3 plan inférieur");
        var balayage = findChild(damage, "switchBalayage");
        if (!balayage.checked)
            input.click(balayage);

        verify(balayage.checked);
        var shown = numberAfter(findChild(damage, "maxLabel").text, "valeur maximale");
        compare(shown.toFixed(3), reported.toFixed(3), "the damage page shows the damage the optimisation reported");
        // The thickness found meets the target: within the optimisation's 0.1 % above it at most.
        verify(shown <= 1.001, "damage " + shown + " at " + thickness + " cm");
    }

    name: "AirfieldOptimisation"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    MainWindowHarness {
        id: h

        test: tc
    }

}
