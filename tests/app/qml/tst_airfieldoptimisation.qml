import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The airfield thickness optimisation as a user runs it, with the mouse and the keyboard on the real window: the plane
// optimised is the one aimed at, in design mode and outside it, and the damage page at the thickness found shows the
// damage the optimisation reported; the page's lists follow the structure; a result goes once an input of its
// calculation changes. The grid is kept coarse so that the calculations stay short.
PageCase {
    id: tc

    function project() {
        return h.find("mySession").getProjetAero();
    }

    function calcWin() {
        return h.page().calcWin;
    }

    function mdr() {
        return h.page();
    }

    // The number after "label : " in a text, in either decimal mark, NaN when absent.
    function numberAfter(text, label) {
        var at = text.indexOf(label + " : ");
        if (at < 0)
            return NaN;

        return parseFloat(text.substring(at + label.length + 3).replace(",", "."));
    }

    // The damages of the console, "thickness (m) -> damage (RseR (t))" lines in the French decimal comma: {thickness
    // in cm: damage}.
    function consoleDamages(text) {
        var found = {
        };
        var re = /([0-9]+,[0-9]+) -> ([0-9]+,[0-9]+) \(/g;
        var m;
        while ((m = re.exec(text)) !== null)found[Math.round(TypedTexts.shownNumber(m[1]) * 100)] = TypedTexts.shownNumber(m[2])
        return found;
    }

    function cleanup() {
        testHelper.liftFileSizeLimit();
        h.close();
    }

    // An optimisation run from its page with the mouse and the keyboard: the layer and the plane picked in their
    // lists, the bounds and the target typed, then the start button. Returns the results text once shown, the
    // message box the run may raise closed.
    function optimise(layer, plane, min, max, target) {
        var page = h.showAirfieldStep(2, "maOptimisation");
        input.pickText(findChild(page, "optLayer"), layer);
        input.pickText(findChild(page, "optPlan"), plane);
        return runOptimisation(min, max, target);
    }

    // The bounds and the target typed on the optimisation page shown, then the start button, for the layer and the
    // plane its lists show. Returns the results text once shown, the message box the run may raise closed.
    function runOptimisation(min, max, target) {
        var win = h.page();
        var page = h.findInPage("maOptimisation");
        input.typeInto(findChild(page, "optMin"), min);
        input.typeInto(findChild(page, "optMax"), max);
        input.typeInto(findChild(page, "optTarget"), target);
        input.click(findChild(page, "optStart"));
        var results = findChild(page, "optResults");
        tryVerify(function() {
            return results.text.indexOf("Epaisseur optimisée :") === 0;
        }, 300000, "optimisation result");
        tryCompare(win, "progShown", false, 10000);
        if (win.isMessageBox)
            input.click(h.findInPage("messageOk"));

        return results.text;
    }

    // The largest damage with wander that the damage page shows for a plane, as its list names it.
    function damageShown(plane) {
        var win = h.page();
        var damage = h.showAirfieldStep(3, "maDommages");
        tryCompare(win, "progShown", false, 60000);
        input.pickText(findChild(damage, "damagePlane"), plane);
        var balayage = findChild(damage, "switchBalayage");
        if (!balayage.checked)
            input.click(balayage);

        verify(balayage.checked);
        return numberAfter(findChild(damage, "maxLabel").text, "valeur maximale");
    }

    function test_optimisedPlaneIsTheOneReported() {
        h.openAirfieldWindow("btnStandard", "daWin");
        // Enough traffic for the base course to need more than its lower bound: movements typed on the traffic page.
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        verify(project().getAvion(0).getTrafic().getNbMvtU() === 40);
        // Another asphalt for the surface course, picked with the mouse.
        var structure = h.showAirfieldStep(0, "maStruct");
        var material = findChild(structure, "material0");
        input.pickText(material, "eb-bbme1");
        compare(project().getStructure(0).getLayer(0).getMateriau(), "eb-bbme1");
        // The base course, on its lower plane, between 10 and 40 cm, for a damage of 1.
        var results = optimise("eb-gb3", "2- eb-gb3 inférieur", "10", "40", "1.000");
        var thickness = numberAfter(results, "eb-gb3");
        var reported = numberAfter(results, "2- eb-gb3 inférieur");
        verify(thickness >= 10 && thickness <= 40, results);
        verify(isFinite(reported), results);
        // The structure holds the thickness found.
        fuzzyCompare(project().getStructure(0).getLayer(1).getEpaisseur() * 100, thickness, 1e-06);
        // The damage page at that thickness: the base course's lower plane, with wander.
        var shown = damageShown("2- eb-gb3 plan inférieur");
        compare(shown.toFixed(3), reported.toFixed(3), "the damage page shows the damage the optimisation reported");
        // The thickness found meets the target: within the optimisation's 0.1 % above it at most.
        verify(shown <= 1.001, "damage " + shown + " at " + thickness + " cm");
    }

    // Outside design mode the criteria are the user's, and the plane aimed at is the second one the calculation
    // computes: the platform's upper plane, below the asphalt base's lower one. The thickness found is the thinnest
    // whole centimetre at which that plane's damage meets the target: the centimetre below it exceeds the target on
    // that plane, and the damage page gives, on that plane, the damage the optimisation reported.
    function test_planeAimedAtOutsideDesignMode() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        var structure = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(structure, "switchDimensionnement"));
        verify(!project().getModeDim(), "outside design mode");
        var page = h.showAirfieldStep(2, "maOptimisation");
        compare(findChild(page, "optPlan").model, ["2- eb-gb3 inférieur", "5- pf2 supérieur"]);
        var target = 0.8;
        var results = optimise("eb-gb3", "5- pf2 supérieur", "5", "40", "0.800");
        var thickness = numberAfter(results, "eb-gb3");
        var reported = numberAfter(results, "5- pf2 supérieur");
        var other = numberAfter(results, "2- eb-gb3 inférieur");
        verify(thickness > 5 && thickness < 40, "a thickness within the bounds: " + results);
        // The optimisation's tolerance: 0.1 % above the target at most.
        verify(reported <= target * 1.001, "the plane aimed at meets the target: " + results);
        // The other plane does not govern here: it stays below the target, so that the thickness is the platform's.
        verify(other < reported, results);
        var tried = consoleDamages(mdr().outputText);
        verify(tried[thickness - 1] !== undefined, "the centimetre below was tried: " + mdr().outputText);
        verify(tried[thickness - 1] > target * 1.001, "one centimetre less exceeds the target: " + tried[thickness - 1]);
        fuzzyCompare(tried[thickness], reported, 0.0005);
        fuzzyCompare(project().getStructure(0).getLayer(1).getEpaisseur() * 100, thickness, 1e-06);
        var shown = damageShown("5- pf2 plan supérieur");
        // Both are shown with three decimals.
        compare(shown.toFixed(3), reported.toFixed(3), "the damage page shows the damage the optimisation reported");
    }

    // A cement-bound layer has no damage law under aircraft: its list offers no tensile-stress criterion, and it adds
    // no plane, neither to the page's list of planes to aim at nor to the grid the detailed results make from the
    // same structure.
    function test_targetBehindABoundLayer() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var structure = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(structure, "switchDimensionnement"));
        verify(!project().getModeDim(), "outside design mode");
        input.pickText(findChild(structure, "material2"), "gc3");
        compare(project().getStructure(0).getLayer(2).getAVStdRoad().getCritere(), 0, "no criterion by itself");
        compare(findChild(structure, "critere2").model, ["Aucun"], "no tensile stress offered");
        var page = h.showAirfieldStep(2, "maOptimisation");
        compare(findChild(page, "optPlan").model, ["2- eb-gb3 inférieur", "5- pf2 supérieur"]);
        // The detailed results chosen from the structure page make a grid for the structure as it is.
        h.showAirfieldStep(0, "maStruct");
        h.showAirfieldStep(4, "maResultats");
        compare(project().getCalculGrille().getCalculatedPlans(), [3, 8], "the base's lower and the platform's upper plane");
        verify(!win.isMessageBox);
    }

    // The plane aimed at, chosen in design mode, is still the one aimed at in the structure made anew outside it,
    // and after an edit that adds a plane above it, though its place in the lists and in the grid's planes moved: the
    // platform, with an asphalt surface checked in tension above it, or behind a cement-bound layer, which adds no
    // plane (its list offers no tensile stress). The thickness found is the thinnest whole centimetre at which the
    // platform meets the target, and the damage page gives, on the platform, the damage the optimisation reported.
    function test_planeChosenStaysAimedAt_data() {
        return [{
            "tag": "a tensile-strain plane added above",
            "row": 0,
            "material": "eb-bbme1",
            "planes": ["1- eb-bbme1 supérieur", "2- eb-gb3 inférieur", "5- pf2 supérieur"]
        }, {
            "tag": "a cement-bound layer above, which adds no plane",
            "row": 2,
            "material": "gc3",
            "planes": ["2- eb-gb3 inférieur", "5- pf2 supérieur"]
        }];
    }

    function test_planeChosenStaysAimedAt(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "40");
        var page = h.showAirfieldStep(2, "maOptimisation");
        var planes = findChild(page, "optPlan");
        input.pickText(findChild(page, "optLayer"), "eb-gb3");
        input.pickText(planes, "5- pf2 supérieur");
        // Out of design mode the structure is made anew, with the same planes.
        var structure = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(structure, "switchDimensionnement"));
        verify(!project().getModeDim(), "outside design mode");
        h.showAirfieldStep(2, "maOptimisation");
        compare(planes.currentText, "5- pf2 supérieur", "the plane chosen, among " + planes.model);
        structure = h.showAirfieldStep(0, "maStruct");
        input.pickText(findChild(structure, "material" + data.row), data.material);
        h.showAirfieldStep(2, "maOptimisation");
        compare(planes.currentText, "5- pf2 supérieur", "the plane chosen, among " + planes.model);
        compare(planes.model, data.planes);
        var target = 0.8;
        var results = runOptimisation("5", "40", "0.800");
        var thickness = numberAfter(results, "eb-gb3");
        var reported = numberAfter(results, "5- pf2 supérieur");
        verify(thickness > 5 && thickness < 40, "a thickness within the bounds: " + results);
        verify(reported <= target * 1.001, "the plane aimed at meets the target: " + results);
        var tried = consoleDamages(mdr().outputText);
        verify(tried[thickness - 1] > target * 1.001, "one centimetre less exceeds the target on the platform: " + mdr().outputText);
        fuzzyCompare(project().getStructure(0).getLayer(1).getEpaisseur() * 100, thickness, 1e-06);
        var shown = damageShown("5- pf2 plan supérieur");
        compare(shown.toFixed(3), reported.toFixed(3), "the damage page shows the damage the optimisation reported");
    }

    // The granular base is rebuilt from the platform upward: with a free layer inserted between it and the platform,
    // "Lancer" says why it cannot run and leaves the structure as it was (no layer replaced, none added).
    function test_granularBaseNotOnThePlatformRefused() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var structure = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(structure, "switchDimensionnement"));
        verify(!project().getModeDim(), "outside design mode");
        input.click(findChild(structure, "addLayer3"));
        var s = project().getStructure(0);
        var layers = function layers() {
            var list = [];
            for (var i = 0; i < s.getLayerNb(); ++i) list.push(s.getLayer(i).getMateriau() + " " + Math.round(s.getLayer(i).getEpaisseur() * 1000) + " " + Math.round(s.getLayer(i).getModule()))
            return list;
        };
        var before = layers();
        compare(before.length, 6, "a free layer between the granular base and the platform: " + before);
        compare(before[4], " 60 11000");
        // The free layer is named in the drawing as in the table.
        compare(findChild(structure, "drawingLabel4").text, findChild(structure, "library4").text);
        compare(findChild(structure, "drawingLabel4").text, "Autre");
        var page = h.showAirfieldStep(2, "maOptimisation");
        input.pickText(findChild(page, "optLayer"), "gnt cg1");
        input.pickText(findChild(page, "optPlan"), "6- pf2 supérieur");
        input.typeInto(findChild(page, "optMin"), "10");
        input.typeInto(findChild(page, "optMax"), "40");
        input.typeInto(findChild(page, "optTarget"), "1.000");
        input.click(findChild(page, "optStart"));
        var message = findChild(page, "optMessage");
        tryVerify(function() {
            return message.text !== "";
        }, 30000, "the refusal said");
        compare(message.text, "La couche granulaire « gnt cg1 » ne repose pas sur la plate-forme : la couche « Autre » l'en sépare. Son optimisation la reconstruit par sous-couches de 0,25 m à partir de la plate-forme et ne peut pas s'appliquer ici. La structure n'a pas été modifiée.");
        tryCompare(win, "progShown", false, 10000);
        compare(win.blockAllInputs, false);
        compare(findChild(page, "optResults").text, "");
        compare(layers(), before);
    }

    // "Inclure dans l'historique" records the console of a run that gave a result, never a refusal: it stays disabled
    // after a "Lancer" refused, and after a refused run that follows a result (whose console the refusal replaced),
    // and the history gets nothing of the refusal.
    function test_refusedRunNotRecorded() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.saveAirfieldProject();
        var history = h.newProjectFolder + "/historique.log";
        // A free layer between the granular base and the platform: the base cannot be optimised.
        var structure = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(structure, "switchDimensionnement"));
        input.click(findChild(structure, "addLayer3"));
        var page = h.showAirfieldStep(2, "maOptimisation");
        var button = findChild(page, "optHistory");
        var message = findChild(page, "optMessage");
        var refused = function refused(when) {
            input.pickText(findChild(page, "optLayer"), "gnt cg1");
            input.pickText(findChild(page, "optPlan"), "6- pf2 supérieur");
            input.typeInto(findChild(page, "optMin"), "10");
            input.typeInto(findChild(page, "optMax"), "40");
            input.click(findChild(page, "optStart"));
            tryVerify(function() {
                return message.text.indexOf("ne repose pas sur la plate-forme") > 0;
            }, 30000, "the refusal said " + when);
            tryCompare(win, "progShown", false, 10000);
            verify(!button.enabled, "nothing to record " + when);
            mouseClick(button);
            verify(testHelper.readText(history).indexOf("ne repose pas sur la plate-forme") < 0, "the refusal recorded " + when);
        };
        verify(!button.enabled, "nothing to record before a run");
        refused("as the first run");
        optimise("eb-gb3", "2- eb-gb3 inférieur", "10", "40", "1.000");
        verify(button.enabled, "a result to record");
        refused("after a result");
    }

    // The page's lists follow the structure as soon as it changes, before any optimisation, and keep the layer and
    // the plane chosen while the structure still has them.
    function test_listsFollowTheStructure() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var structure = h.showAirfieldStep(0, "maStruct");
        input.pickText(findChild(structure, "material1"), "eb-eme2");
        var page = h.showAirfieldStep(2, "maOptimisation");
        var layers = findChild(page, "optLayer");
        var planes = findChild(page, "optPlan");
        compare(layers.model, ["eb-eme2", "gnt cg1"]);
        compare(layers.currentText, "eb-eme2");
        compare(planes.model, ["2- eb-eme2 inférieur", "5- pf2 supérieur"]);
        compare(planes.currentText, "2- eb-eme2 inférieur");
        input.pickText(layers, "gnt cg1");
        input.pickText(planes, "5- pf2 supérieur");
        structure = h.showAirfieldStep(0, "maStruct");
        input.pickText(findChild(structure, "material1"), "eb-gb4");
        h.showAirfieldStep(2, "maOptimisation");
        compare(layers.model, ["eb-gb4", "gnt cg1"]);
        compare(planes.model, ["2- eb-gb4 inférieur", "5- pf2 supérieur"]);
        compare(layers.currentText, "gnt cg1");
        compare(planes.currentText, "5- pf2 supérieur");
    }

    // The layer and the plane chosen stay on what was chosen across an edit of the structure above them, in design
    // mode where "+" on the top row puts an asphalt layer under the surface and "-" takes a bituminous layer out, and
    // across the design switch, which makes the structure anew with another layer count; "Lancer" then optimises the
    // layer shown. A choice whose layer the edit took out leaves its list without a choice,
    // the page says so at once, and "Lancer" asks for a choice rather than optimise another layer.
    function test_choiceStaysOnWhatWasChosen_data() {
        return [{
            "tag": "a layer put above the chosen one, then taken out",
            "layer": "eb-gb3",
            "plane": "2- eb-gb3 inférieur",
            "edits": [["add", 0], ["remove", 1]],
            "layerShown": "eb-gb3",
            "planeShown": "2- eb-gb3 inférieur",
            "run": 1
        }, {
            "tag": "the layer above the chosen one taken out",
            "arrange": [["add", 0], ["material", 1, "bbtm"], ["material", 2, "eb-gb2"]],
            "layer": "eb-gb2",
            "plane": "6- pf2 supérieur",
            "edits": [["remove", 1]],
            "layerShown": "eb-gb2",
            "planeShown": "5- pf2 supérieur",
            "run": 1
        }, {
            "tag": "a layer put above the granular layer and the platform chosen",
            "layer": "gnt cg1",
            "plane": "5- pf2 supérieur",
            "edits": [["add", 0]],
            "layerShown": "gnt cg1",
            "planeShown": "6- pf2 supérieur"
        }, {
            "tag": "the design switch, the structure made anew with one layer less",
            "arrange": [["add", 0]],
            "layer": "gnt cg1",
            "plane": "6- pf2 supérieur",
            "edits": [["design"]],
            "layerShown": "gnt cg1",
            "planeShown": "5- pf2 supérieur"
        }, {
            "tag": "the chosen layer and its plane taken out",
            "arrange": [["add", 0]],
            "layer": "eb-gb3",
            "plane": "3- eb-gb3 inférieur",
            "edits": [["remove", 2]],
            "layerShown": "",
            "planeShown": "",
            "said": "La couche à optimiser choisie n'est plus proposée : choisissez-en une.\nLe plan visé choisi n'est plus calculé : choisissez-en un."
        }, {
            "tag": "the chosen plane's layer taken out, the layer kept",
            "arrange": [["add", 0]],
            "layer": "gnt cg1",
            "plane": "3- eb-gb3 inférieur",
            "edits": [["remove", 2]],
            "layerShown": "gnt cg1",
            "planeShown": "",
            "said": "Le plan visé choisi n'est plus calculé : choisissez-en un."
        }];
    }

    // The question a click on the control asks, once it is open: the design switch asks first on a structure that holds
    // a layer added, and the user lets the structure go.
    function askedBy(control) {
        input.click(control);
        var question = findChild(h.page(), "designSwitchQuestion");
        verify(question !== null, "asked first");
        return question;
    }

    function test_choiceStaysOnWhatWasChosen(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "40");
        var structureEdit = function structureEdit(edit) {
            var structure = h.showAirfieldStep(0, "maStruct");
            if (edit[0] === "material")
                input.pickText(findChild(structure, "material" + edit[1]), edit[2]);
            else if (edit[0] === "design")
                input.answer(askedBy(findChild(structure, "switchDimensionnement")), Dialog.No);
            else
                input.click(findChild(structure, (edit[0] === "add" ? "addLayer" : "removeLayer") + edit[1]));
            verify(!win.isMessageBox, "no confirmation with three bituminous layers");
        };
        (data.arrange || []).forEach(structureEdit);
        var page = h.showAirfieldStep(2, "maOptimisation");
        var layers = findChild(page, "optLayer");
        var planes = findChild(page, "optPlan");
        var message = findChild(page, "optMessage");
        input.pickText(layers, data.layer);
        input.pickText(planes, data.plane);
        data.edits.forEach(structureEdit);
        h.showAirfieldStep(2, "maOptimisation");
        compare(layers.currentText, data.layerShown, "the layer, among " + layers.model);
        compare(planes.currentText, data.planeShown, "the plane, among " + planes.model);
        compare(message.text, data.said || "", "what the page says of the choices");
        if (data.said) {
            // Nothing runs until the user chooses; then the page asks for the plane if it went too.
            input.click(findChild(page, "optStart"));
            compare(message.text, data.layerShown === "" ? "Choisissez la couche à optimiser." : "Choisissez le plan visé.");
            verify(!win.progShown && !win.blockAllInputs, "no optimisation started");
            compare(findChild(page, "optResults").text, "");
            if (data.layerShown === "") {
                input.pickText(layers, "gnt cg1");
                compare(message.text, "", "a choice made: nothing left to say");
                input.click(findChild(page, "optStart"));
                compare(message.text, "Choisissez le plan visé.");
                verify(!win.progShown);
            }
            return ;
        }
        if (!data.run)
            return ;

        // What "Lancer" thickens is the layer shown, at the place it has now.
        var s = project().getStructure(0);
        var before = [];
        for (var i = 0; i < s.getLayerNb(); ++i) before.push(s.getLayer(i).getEpaisseur())
        var results = runOptimisation("10", "40", "1.000");
        compare(s.getLayer(data.run).getMateriau(), data.layerShown);
        var thickness = numberAfter(results, data.layerShown);
        verify(isFinite(thickness), results);
        fuzzyCompare(s.getLayer(data.run).getEpaisseur() * 100, thickness, 1e-06);
        for (var k = 0; k < before.length; ++k) {
            if (k !== data.run)
                fuzzyCompare(s.getLayer(k).getEpaisseur(), before[k], 1e-12, "layer " + k + " as it was");

        }
    }

    // "Inclure dans l'historique" on a full disk: the page says the console was not recorded and why, naming the
    // history, which keeps what the same button put in it before.
    function test_historyOnAFullDisk() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.saveAirfieldProject();
        optimise("eb-gb3", "2- eb-gb3 inférieur", "10", "40", "1.000");
        var page = h.findInPage("maOptimisation");
        var button = findChild(page, "optHistory");
        var path = h.newProjectFolder + "/historique.log";
        input.click(button);
        verify(!win.isMessageBox, h.findInPage("messageText").text);
        var before = testHelper.readText(path);
        verify(before.indexOf(win.outputText) > 0, "the console recorded");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        input.click(button);
        testHelper.liftFileSizeLimit();
        verify(win.isMessageBox, "the failure is said");
        var text = h.findInPage("messageText").text;
        verify(text.indexOf("L'optimisation n'a pas pu être ajoutée à l'historique.\n") === 0, text);
        verify(text.indexOf(path) > 0, text);
        verify(text.indexOf("le disque est plein") > 0, text);
        compare(testHelper.readText(path), before);
        input.click(h.findInPage("messageOk"));
        tryCompare(win, "isMessageBox", false);
    }

    // After an optimisation, an edit of an input of the calculation takes the result and its console from the page,
    // which says why; an edit that leaves the inputs as they were keeps them. Two aircraft of 40 movements a day.
    function test_resultGoesWithItsInputs_data() {
        return [{
            "tag": "surface material picked",
            "edits": ["material"]
        }, {
            "tag": "surface thickness typed",
            "edits": ["thickness"]
        }, {
            "tag": "aircraft removed",
            "edits": ["remove"]
        }, {
            "tag": "aircraft added",
            "edits": ["add"]
        }, {
            "tag": "movements typed",
            "edits": ["movements"]
        }, {
            "tag": "period typed",
            "edits": ["period"]
        }, {
            "tag": "surface material and an aircraft removed, the platform aimed at",
            "edits": ["material", "remove"],
            "plane": "5- pf2 supérieur",
            "target": "0.800"
        }, {
            "tag": "movements typed as they were",
            "edits": ["sameMovements"],
            "kept": true
        }, {
            "tag": "mesh typed on the settings page",
            "edits": ["mesh"]
        }, {
            "tag": "threshold picked on the settings page",
            "edits": ["threshold"]
        }, {
            "tag": "settings validated as they were",
            "edits": ["sameSettings"],
            "kept": true
        }];
    }

    // The settings page opened from the drawer, a setting of the grid calculation changed on it (or none), then
    // "Valider": the page it covered is shown again.
    function editSettings(edit) {
        var p = project();
        var mesh = p.getXMeshSize();
        var threshold = p.getPicThreshold();
        h.drawerEntry("settings");
        verify(h.findInPage("settingsPage").visible);
        if (edit === "mesh") {
            mesh = 0.25;
            input.typeInto(h.findInPage("settingMeshX"), "0,25");
        } else if (edit === "threshold") {
            threshold = 0.03;
            input.pickText(h.findInPage("settingSeuil"), "3%");
        }
        input.click(h.findInPage("settingsOk"));
        verify(!h.findInPage("settingsPage").visible);
        fuzzyCompare(p.getXMeshSize(), mesh, 1e-12);
        fuzzyCompare(p.getPicThreshold(), threshold, 1e-12);
    }

    function test_resultGoesWithItsInputs(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        input.click(findChild(traffic, "addAfter0"));
        compare(project().getNbAvions(), 2);
        var results = optimise("eb-gb3", data.plane || "2- eb-gb3 inférieur", "10", "40", data.target || "1.000");
        var console = win.outputText;
        verify(console !== "");
        var page = h.findInPage("maOptimisation");
        verify(findChild(page, "optHistory").enabled);
        for (var i = 0; i < data.edits.length; ++i) {
            var edit = data.edits[i];
            if (edit === "material") {
                input.pickText(findChild(h.showAirfieldStep(0, "maStruct"), "material0"), "bbtm");
                compare(project().getStructure(0).getLayer(0).getMateriau(), "bbtm");
            } else if (edit === "thickness") {
                input.typeInto(findChild(h.showAirfieldStep(0, "maStruct"), "thickness0"), "70");
                fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.07, 1e-09);
            } else if (edit === "remove") {
                input.click(findChild(h.showAirfieldStep(1, "maTrafic"), "remove1"));
                compare(project().getNbAvions(), 1);
            } else if (edit === "add") {
                input.click(findChild(h.showAirfieldStep(1, "maTrafic"), "addAfter1"));
                compare(project().getNbAvions(), 3);
            } else if (edit === "movements") {
                input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "50");
                compare(project().getAvion(0).getTrafic().getNbMvtU(), 50);
            } else if (edit === "period") {
                input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "calcT"), "25");
                compare(project().getPeriodeCalcul(), 25);
            } else if (edit === "sameMovements") {
                input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "40");
            } else {
                editSettings(edit);
            }
        }
        var shown = findChild(page, "optResults");
        var dropped = findChild(page, "optDropped");
        var check = function check(when) {
            if (data.kept) {
                compare(shown.text, results, when);
                compare(win.outputText, console, when);
                verify(!dropped.visible, when);
                verify(findChild(page, "optHistory").enabled, when);
            } else {
                tryCompare(shown, "text", "", 20000, "no result beside other inputs " + when);
                compare(win.outputText, "", "no console beside other inputs " + when);
                verify(dropped.visible, "the page says why the result went " + when);
                verify(!findChild(page, "optHistory").enabled, "no console to record " + when);
            }
        };
        // The settings page covered the optimisation page, which is in sight again once it is validated: no step
        // button was pressed to show it.
        if (calcWin().currentPage === 2) {
            verify(page.visible);
            check("on the page shown again");
        }
        h.showAirfieldStep(2, "maOptimisation");
        check("once the page is chosen");
    }

    // The only granular layer of the design structure typed as 0 is raised to its least, and the structure page says
    // so; the optimisation that follows changes the layers that line is about: once it is over, the page says nothing
    // of an edit the structure no longer shows.
    function test_thicknessNoticeGoesWithTheOptimisation() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "40");
        var structure = h.showAirfieldStep(0, "maStruct");
        // Two granular layers over the platform: a 0 on the upper one takes the lower one away, a 0 on the one left
        // raises it to 10 mm.
        input.typeInto(findChild(structure, "thickness2"), "0");
        compare(project().getStructure(0).getLayer(3).getMatType(), "plateForme");
        input.typeInto(findChild(structure, "thickness2"), "0");
        var notice = findChild(structure, "thicknessNotice");
        compare(notice.text, "Couche 3 (gnt cg1) : 0 mm portés à 10 mm, l'épaisseur la plus faible de la seule couche entre les couches bitumineuses et la plate-forme.");
        var results = optimise("eb-gb3", "2- eb-gb3 inférieur", "10", "40", "1.000");
        verify(results !== "", results);
        structure = h.showAirfieldStep(0, "maStruct");
        compare(findChild(structure, "thicknessNotice").text, "", "no line of an edit before the optimisation");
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
