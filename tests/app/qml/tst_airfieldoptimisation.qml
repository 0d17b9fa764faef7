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
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        // Enough traffic for the base course to need more than its lower bound: movements typed on the traffic page.
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        verify(project().getAvion(0).getTrafic().getNbMvtU() === 40);
        // Another asphalt for the surface course, picked with the mouse.
        var structure = h.showAirfieldStep(0, "maStruct");
        var material = findChild(structure, "material0");
        input.pickText(material, "eb-bbme1");
        compare(project().getStructure(0).getLayer(0).getMateriau(), "eb-bbme1");
        // The optimisation page: the base course, on its lower plane, between 10 and 40 cm, for a damage of 1.
        var page = h.showAirfieldStep(2, "maOptimisation");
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
        var damage = h.showAirfieldStep(3, "maDommages");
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
