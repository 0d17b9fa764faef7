import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// A new user's airfield projects through the real pages: home, airfield tile, new project, then the design window's
// damage chain for one and three aircraft, the empty traffic, an optimisation, the detailed results and the results
// plane's three drawings; and the ACR/PCR window to its PCR code and the admissibility run. Both windows' notes from
// their report pages and their way back home. The grid is kept coarse so that every calculation stays short.
PageCase {
    id: tc

    property MainWindowHarness h
    property var texts: []
    // The damages of a new project's default structure under ten movements a day for the default ten years, with
    // the test grid of a new airfield window, by calculated plane (the asphalt base's lower face, then the platform):
    // [with wander, without]. The airfield suite computes the same (airfield.ProjetAeroScreens, newProjectDamage). Written as text:
    // the formatter would cut a number to six digits.
    readonly property var knownDamages: ({
        "one": [["0.29898648558179736", "0.61450714177099663"], ["0.13972093552594159", "0.27751041147828615"]],
        "three": [["0.49725967504862167", "1.0220181726190587"], ["0.41916280657782479", "0.83253123443485844"]],
        "fleet": [["0.87237606423419523", "1.1563956722386841"], ["0.69408923822020552", "1.6057669652266193"]]
    })
    // Three aircraft at a mass of their rating tables, where their ACR is the table's own for each subgrade class
    // (Boeing B737-800 at 64.978 t, Airbus A320-200 std at 63.185 t, Airbus A321-100 std at 68.388 t). Written as
    // text: the formatter would cut a number to six digits.
    readonly property var acrFleet: [{
        "names": ["Boeing", "B737", "800"],
        "mass": "64978",
        "D": "399.8648",
        "C": "357.8046"
    }, {
        "names": ["Airbus", "A320", "200 std"],
        "mass": "63185",
        "D": "371.3688",
        "C": "335.3773"
    }, {
        "names": ["Airbus", "A321", "100 std"],
        "mass": "68388",
        "D": "409.5422",
        "C": "368.1366"
    }]

    function project() {
        return h.find("mySession").getProjetAero();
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
        input.click(h.findInPage("stepButton3"));
        tryCompare(calcWin(), "currentPage", 3, 60000);
        tryCompare(win, "progShown", false, 10000);
        compare(win.blockAllInputs, false);
    }

    // The largest cumulated damages of every calculated plane, with and without wander, against known ones.
    function compareDamages(grid, known) {
        compare(grid.getCalculatedPlans().length, known.length);
        for (var p = 0; p < known.length; ++p) {
            for (var w = 0; w < 2; ++w) {
                var expected = Number(known[p][w]);
                fuzzyCompare(grid.getDommCumMax(w === 0, p), expected, 1e-06 * expected);
            }
        }
    }

    // Whether the reason a number cell refused the text typed for is in sight: its note shows that reason.
    function reasonShown(cell) {
        var note = cell.refusalNote;
        return note.visible && note.opacity > 0 && note.children[0].text === cell.refusal;
    }

    function addAircraft(count) {
        for (var i = 0; i < count; ++i) input.click(h.findInPage("addAfter0"))
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        testHelper.liftFileSizeLimit();
        h.close();
    }

    function test_damageChain_data() {
        return [{
            "tag": "one aircraft",
            "added": 0,
            "damages": knownDamages.one
        }, {
            "tag": "three aircraft",
            "added": 2,
            "damages": knownDamages.three
        }];
    }

    function test_damageChain(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        compare(h.findInPage("structModelM").surfBitumLayersNb, 2);
        // Ten movements a day, copied to the aircraft added below the first.
        input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "10");
        addAircraft(data.added);
        var n = 1 + data.added;
        compare(project().getNbAvions(), n);
        // The steps pause on the relay's timer: the thread that waits leaves the core free.
        var relay = findChild(calcWin(), "damageRelay");
        var pauses = 0;
        var count = function count() {
            if (relay.pausing)
                ++pauses;

        };
        relay.pausingChanged.connect(count);
        runDamage();
        relay.pausingChanged.disconnect(count);
        // One pause a step: the start, the reference wheel, each aircraft, the sum, the curves and the slide.
        verify(pauses >= n + 5, pauses + " pauses");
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
        verify(/^RseR( = [0-9]+(,[0-9]+)? t| < 10 t| > 25 t)$/.test(h.findInPage("rserLabel").text), h.findInPage("rserLabel").text);
        // A new project's default structure gives the damage computed for it, the cumulated curve without wander
        // shown first; the step relay's pauses changed nothing of it.
        var grid = project().getCalculGrille();
        compareDamages(grid, data.damages);
        var shown = Number(data.damages[0][1]);
        fuzzyCompare(page.maxShown, shown, 1e-06 * shown);
        compare(h.findInPage("maxLabel").text, "valeur maximale : " + shown.toFixed(3).replace(".", ","));
        // The numbers follow the language shown, its decimal mark with them.
        traducteur.selectLanguage("en");
        verify(h.findInPage("maxLabel").text.endsWith(" " + shown.toFixed(3)), h.findInPage("maxLabel").text);
        verify(/^RseR( = [0-9]+(\.[0-9]+)? t| < 10 t| > 25 t)$/.test(h.findInPage("rserLabel").text), h.findInPage("rserLabel").text);
        traducteur.selectLanguage("fr");
        // A largest damage above 1 reads in red, still at a contrast of 4.5:1 on the page.
        if (shown > 1) {
            var ratio = Contrast.ratio(h.findInPage("maxLabel").color, h.find("myColor").colBackground);
            verify(ratio >= 4.5, "contrast " + ratio.toFixed(2));
        }
        compare(h.findInPage("damageTitle").text, "Couche 2, critère EpsilonT");
        // The report is offered after a damage computation only.
        compare(win.drawerVariant, 1);
        // The detailed results keep the grid calculation of the damage computation.
        input.click(h.findInPage("stepButton4"));
        verify(project().getCalculGrille() === grid);
    }

    // A damage too small for three decimals (one movement over the whole period) is shown with its first digits,
    // never as a damage of 0.000.
    function test_smallDamageShownWithItsDigits() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.pickText(findChild(traffic, "mvtUnit0"), "Mvts cumulés");
        input.typeInto(findChild(traffic, "nbMvtU0"), "1");
        compare(project().getAvion(0).getTrafic().getNbMvtU(), 1);
        runDamage();
        var page = h.findInPage("maDommages");
        verify(page.maxShown > 0 && page.maxShown < 0.0005, "a damage below half a thousandth: " + page.maxShown);
        // Its first three significant digits, read back as the number they write in French.
        var text = h.findInPage("maxLabel").text;
        verify(text.indexOf("valeur maximale : ") === 0, text);
        var shown = Number(text.substring(18).replace(",", "."));
        verify(shown > 0, text);
        compare(shown, Number(page.maxShown.toPrecision(3)), text);
    }

    // The traffic rows' lists picked with the mouse: a new aircraft, its mass kind and its movement unit, on the
    // design traffic page, the ACR/PCR traffic page and the admissibility page. Each pick replaces what the row shows
    // while the list's popup is still closing; the page lives on and shows what the project holds.
    function test_trafficListsPickedWithTheMouse_data() {
        return [{
            "tag": "design",
            "tile": "btnStandard",
            "page": "daWin",
            "step": 1,
            "adm": false
        }, {
            "tag": "rating",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "step": 1,
            "adm": false
        }, {
            "tag": "admissibility",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "step": 3,
            "adm": true
        }];
    }

    function test_trafficListsPickedWithTheMouse(data) {
        h.openAirfieldWindow(data.tile, data.page);
        // The admissibility page opens after a PCR: arranged here, the PCR itself is another test.
        if (data.adm)
            calcWin().admEnabled = true;

        var page = h.showAirfieldStep(data.step, data.adm ? "admTrafficPage" : "maTrafic");
        var aircraft = function aircraft() {
            return data.adm ? project().getAvionAdm(0) : project().getAvion(0);
        };
        var modele = findChild(page, "modele0");
        verify(modele.count > 1, "the first make has several models");
        input.pick(modele, 1);
        compare(aircraft().getModele(), 1);
        modele = findChild(page, "modele0");
        compare(modele.currentIndex, 1);
        compare(modele.popup.visible, false);
        var marque = findChild(page, "marque0");
        input.pick(marque, 2);
        compare(aircraft().getMarque(), 2);
        compare(findChild(page, "marque0").currentText, mySessionAvionDB().getStrMarque(2));
        input.pick(findChild(page, "typeMasse0"), 0);
        compare(aircraft().getTypeMasse(), 0);
        verify(findChild(page, "masse0").enabled, "the mass of kind \"Autre\" is typed");
        input.pick(findChild(page, "mvtUnit0"), 4);
        compare(aircraft().getTrafic().getMvtUnit(), 4);
        compare(findChild(page, "mvtUnit0").currentText, "Mvts cumulés");
        // The page still answers: one more aircraft below the first.
        input.click(findChild(page, "addAfter0"));
        compare(data.adm ? project().getNbAvionsAdm() : project().getNbAvions(), 2);
        verify(findChild(page, "modele1") !== null);
    }

    function mySessionAvionDB() {
        return h.find("mySession").getAvionDB();
    }

    // A row removed or inserted with its "-" or "+" button: every row's lists still show the aircraft the row holds,
    // on the design traffic, the rating traffic and the admissible traffic. The A321 and the MD-11 stand at the same
    // place in their makes' model lists: a row taking one for the other keeps its model index and changes its make,
    // whose models must not send the list back to its first model.
    function test_trafficRowsShowTheirAircraft_data() {
        var tables = [["design", "btnStandard", "daWin", 1, false], ["rating", "btnACRPCR", "dapWin", 1, false], ["admissibility", "btnACRPCR", "dapWin", 3, true]];
        var a340 = ["Airbus", "A340", "600"], a321 = ["Airbus", "A321", "100 std"], md11 = ["Mc Donnel Douglas", "MD-11", ""];
        var rows = [];
        for (var t = 0; t < tables.length; ++t) {
            rows.push({
                "tag": tables[t][0] + ", the middle row removed",
                "tile": tables[t][1],
                "page": tables[t][2],
                "step": tables[t][3],
                "adm": tables[t][4],
                "fleet": [a340, a321, md11],
                "button": "remove1",
                "after": [a340, md11]
            });
        }
        rows.push({
            "tag": "design, a row inserted",
            "tile": "btnStandard",
            "page": "daWin",
            "step": 1,
            "adm": false,
            "fleet": [md11, a321],
            "button": "addAfter0",
            "after": [md11, md11, a321]
        });
        return rows;
    }

    function test_trafficRowsShowTheirAircraft(data) {
        h.openAirfieldWindow(data.tile, data.page);
        if (data.adm)
            calcWin().admEnabled = true;

        var page = h.showAirfieldStep(data.step, data.adm ? "admTrafficPage" : "maTrafic");
        var count = function count() {
            return data.adm ? project().getNbAvionsAdm() : project().getNbAvions();
        };
        var aircraft = function aircraft(i) {
            return data.adm ? project().getAvionAdm(i) : project().getAvion(i);
        };
        for (var r = 0; r < data.fleet.length; ++r) {
            if (r > 0)
                input.click(findChild(page, "addAfter" + (r - 1)));

            input.pickText(findChild(page, "marque" + r), data.fleet[r][0]);
            input.pickText(findChild(page, "modele" + r), data.fleet[r][1]);
            // A model of one type takes it with the model.
            if (findChild(page, "type" + r).count > 1)
                input.pickText(findChild(page, "type" + r), data.fleet[r][2]);

        }
        compare(count(), data.fleet.length);
        var mass = aircraft(data.fleet.length - 1).getMasse();
        input.click(findChild(page, data.button));
        compare(count(), data.after.length);
        // The last aircraft moved to another row, unchanged.
        compare(aircraft(data.after.length - 1).getMasse(), mass);
        var db = mySessionAvionDB();
        for (var i = 0; i < data.after.length; ++i) {
            var a = aircraft(i);
            var held = [db.getStrMarque(a.getMarque()), db.getStrModele(a.getMarque(), a.getModele())];
            compare(held, data.after[i].slice(0, 2), "row " + i + " holds its aircraft");
            var lists = ["marque", "modele", "type"].map(function(name) {
                return findChild(page, name + i);
            });
            compare([lists[0].currentText, lists[1].currentText, lists[2].currentText], data.after[i], "row " + i + " shows the aircraft it holds");
            compare([lists[0].currentIndex, lists[1].currentIndex, lists[2].currentIndex], [a.getMarque(), a.getModele(), a.getType()], "row " + i);
        }
    }

    // The aircraft whose gear is drawn stays the one chosen when a row is added or removed above it or its row takes
    // another aircraft; when its row is removed no row is chosen and the drawing says to choose one. Three rows told
    // apart by their movements, 10, 20 and 30 a day. The ACR/PCR pages share the page.
    function test_chosenAircraftStaysChosen_data() {
        return [{
            "tag": "a row added at the front",
            "chosen": 1,
            "edit": ["addFront"],
            "shown": 2
        }, {
            "tag": "a row added below the chosen one",
            "chosen": 1,
            "edit": ["addAfter1"],
            "shown": 1
        }, {
            "tag": "the first row removed",
            "chosen": 2,
            "edit": ["remove0"],
            "shown": 1
        }, {
            "tag": "the chosen row removed",
            "chosen": 1,
            "edit": ["remove1"],
            "shown": -1
        }, {
            "tag": "another make picked on the chosen row",
            "chosen": 1,
            "edit": ["marque1", 2],
            "shown": 1,
            "changed": true
        }];
    }

    function test_chosenAircraftStaysChosen(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        var gear = findChild(page, "gearPanel");
        var none = function none() {
            var label = findChild(page, "gearNone");
            return label !== null && label.visible;
        };
        verify(findChild(page, "select0").checked, "the first row shown at first");
        for (var r = 0; r < 3; ++r) {
            if (r > 0)
                input.click(findChild(page, "addAfter" + (r - 1)));

            input.typeInto(findChild(page, "nbMvtU" + r), String(10 * (r + 1)));
        }
        input.click(findChild(page, "select" + data.chosen));
        var chosen = project().getAvion(data.chosen);
        verify(gear.avion === chosen);
        if (data.edit.length > 1)
            input.pick(findChild(page, data.edit[0]), data.edit[1]);
        else
            input.click(findChild(page, data.edit[0]));
        for (var i = 0; i < project().getNbAvions(); ++i) compare(findChild(page, "select" + i).checked, i === data.shown, "row " + i + " chosen")
        if (data.shown < 0) {
            verify(gear.avion === null, "no gear drawn");
            verify(none(), "the drawing says to choose a row");
            input.click(findChild(page, "select0"));
            verify(gear.avion === project().getAvion(0));
            verify(!none());
            return ;
        }
        var shown = project().getAvion(data.shown);
        verify(gear.avion === shown, "the gear of the row chosen");
        verify(!none());
        if (data.changed)
            compare(shown.getMarque(), 2);
        else
            verify(shown === chosen, "the aircraft chosen, with " + shown.getTrafic().getNbMvtU() + " movements");
    }

    function test_emptyTraffic() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        input.click(h.findInPage("remove0"));
        compare(project().getNbAvions(), 0);
        compare(calcWin().nbAvions, 0);
        verify(!h.findInPage("stepButton3").enabled);
        verify(!h.findInPage("stepButton4").enabled);
        verify(!h.findInPage("optStart").enabled);
        // Even when asked directly, the relays do not start. A relay answers its requests in the order they were
        // sent: the answer to a request sent after the refused starts comes after any step they would have started.
        var relays = [findChild(calcWin(), "damageRelay"), findChild(calcWin(), "optimisationRelay")];
        var answers = [[], []];
        var listeners = relays.map(function(relay, i) {
            var listen = function listen(m) {
                answers[i].push(m.action);
            };
            relay.message.connect(listen);
            return listen;
        });
        var shown = 0;
        var count = function count() {
            ++shown;
        };
        win.progShownChanged.connect(count);
        win.blockAllInputsChanged.connect(count);
        verify(!calcWin().startDamage());
        verify(!calcWin().startOptimisation());
        // A request the relays end at once: its answer is "stopProgress".
        for (var r = 0; r < relays.length; ++r) relays[r].sendMessage({
            "action": "probe"
        })
        tryVerify(function() {
            return answers[0].length > 0 && answers[1].length > 0;
        }, 20000, "the relays answered the probe");
        compare(answers, [["stopProgress"], ["stopProgress"]], "no step of a calculation came before the probe's answer");
        compare(shown, 0, "the progress display and the input block never changed");
        compare(win.progShown, false);
        compare(win.blockAllInputs, false);
        relays.forEach(function(relay, i) {
            relay.message.disconnect(listeners[i]);
        });
        win.progShownChanged.disconnect(count);
        win.blockAllInputsChanged.disconnect(count);
        input.click(h.findInPage("addFront"));
        verify(h.findInPage("stepButton3").enabled);
        // A second aircraft: a change the new project would lose. A new project (Ctrl+N), once the loss of changes is
        // confirmed, starts again from the airfield start page.
        input.click(h.findInPage("addFront"));
        compare(project().getNbAvions(), 2);
        h.shortcut("Ctrl+N");
        verify(h.findInPage("messageBox").visible);
        input.click(h.findInPage("messageYes"));
        h.waitForPage("aeroStarter");
        compare(h.find("mySession").getProjetAero(), null);
    }

    function test_optimisation() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        input.click(h.findInPage("stepButton2"));
        var layer = h.findInPage("optLayer");
        compare(layer.count, 2);
        compare(h.findInPage("optPlan").count, 2);
        input.typeInto(h.findInPage("optMin"), "5");
        input.typeInto(h.findInPage("optMax"), "40");
        input.typeInto(h.findInPage("optTarget"), "1.000");
        input.click(h.findInPage("optStart"));
        tryVerify(function() {
            return h.findInPage("optResults").text.indexOf("Epaisseur optimisée :") === 0;
        }, 120000, "optimisation result");
        tryCompare(win, "progShown", false, 10000);
        compare(win.blockAllInputs, false);
        // The console: its heading, one line per thickness tried, the final message with its unit.
        verify(win.outputText.indexOf("Epaisseur -> Dommage (RSER (t))<br>") === 0, win.outputText);
        // In the French decimal comma.
        verify(/[0-9,]+ -> [0-9,]+ \([0-9,]+\)<br>/.test(win.outputText), win.outputText);
        verify(/(Optimisation réussie\. Valeur trouvée|Valeur m..imale atteinte) : [0-9,]+ m$/.test(win.outputText), win.outputText);
        verify(h.findInPage("optResults").text.indexOf("Dommage maximal avec balayage :") > 0);
        compare(project().getCalculGrille(), null);
    }

    // The history buttons and the exports of the design window on a full disk: the window says the write failed and
    // why, naming the file, which keeps what an earlier write of the same action put in it.
    function test_writeFailuresSaid_data() {
        return [{
            "tag": "structure history",
            "step": 0,
            "page": "maStruct",
            "button": "historyStructure",
            "file": "historique.log",
            "failure": "La structure n'a pas pu être ajoutée à l'historique."
        }, {
            "tag": "traffic history",
            "step": 1,
            "page": "maTrafic",
            "button": "historyTraffic",
            "file": "historique.log",
            "failure": "Le trafic n'a pas pu être ajouté à l'historique."
        }, {
            "tag": "damage export",
            "step": 3,
            "page": "maDommages",
            "button": "exportDamage",
            "status": "damageExportStatus",
            "file": "results.txt",
            "failure": "L'exportation a échoué."
        }, {
            "tag": "point export",
            "step": 4,
            "page": "maResultats",
            "draw": "pointAdd",
            "button": "pointExport",
            "status": "pointExportStatus",
            "file": "results.txt",
            "failure": "L'exportation a échoué."
        }, {
            "tag": "line export",
            "step": 4,
            "page": "maResultats",
            "tab": 1,
            "draw": "lineDraw",
            "button": "lineExport",
            "status": "lineExportStatus",
            "file": "results.txt",
            "failure": "L'exportation a échoué."
        }, {
            "tag": "plane export",
            "step": 4,
            "page": "maResultats",
            "tab": 2,
            "draw": "planDraw",
            "button": "planExport",
            "status": "planExportStatus",
            "file": "results.txt",
            "failure": "L'exportation a échoué."
        }];
    }

    function test_writeFailuresSaid(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.saveAirfieldProject();
        var page = h.showAirfieldStep(data.step, data.page);
        tryCompare(win, "progShown", false, 60000);
        if (data.tab !== undefined)
            input.click(findChild(page, "resultTabs").itemAt(data.tab));

        if (data.draw) {
            input.click(findChild(page, data.draw));
            tryVerify(function() {
                return findChild(page, data.button).enabled && !win.progShown;
            }, 60000, "something to export");
        }
        var path = h.newProjectFolder + "/" + data.file;
        var button = findChild(page, data.button);
        var status = data.status ? findChild(page, data.status) : null;
        // With room on the disk the action writes, and says so where it has something to say.
        input.click(button);
        verify(!win.isMessageBox, h.findInPage("messageText").text);
        if (status)
            compare(status.text, "Exporté : " + project().getExportFile());

        var before = testHelper.readText(path);
        verify(before.length > 64, path + " written");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        input.click(button);
        testHelper.liftFileSizeLimit();
        // In the message box, in sight wherever the button stands.
        verify(win.isMessageBox, "the failure is said");
        var text = h.findInPage("messageText").text;
        verify(text.indexOf(data.failure + "\n") === 0, text);
        verify(text.indexOf(path) > 0, text);
        verify(text.indexOf("le disque est plein") > 0, text);
        // Its title reads at 4.5:1 on the box.
        var ratio = Contrast.ratio(h.findInPage("messageTitle").color, h.find("myColor").colBackground);
        verify(ratio >= 4.5, "contrast of the title " + ratio.toFixed(2));
        compare(testHelper.readText(path), before);
        // No export is said to have gone to the file.
        if (status)
            compare(status.text, "");

        input.click(h.findInPage("messageOk"));
        tryCompare(win, "isMessageBox", false);
    }

    // "Inclure dans l'historique" on the design window's structure and traffic pages: the record reads in the log
    // with its accents as written, and when the separator line after it cannot be added to the session's log, the
    // window says so and why, naming that log, which keeps its content.
    function test_historySeparatorFailureSaid_data() {
        return [{
            "tag": "structure",
            "step": 0,
            "page": "maStruct",
            "button": "historyStructure",
            "record": "\népaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\tindex bdd mat\ttempérature\tfréquence\tinterface inférieure\n",
            "failure": "La structure n'a pas pu être ajoutée à l'historique."
        }, {
            "tag": "traffic",
            "step": 1,
            "page": "maTrafic",
            "button": "historyTraffic",
            "record": "Vorel 2 Aéronautique\nTrafic\n",
            "failure": "Le trafic n'a pas pu être ajouté à l'historique."
        }];
    }

    function test_historySeparatorFailureSaid(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.saveAirfieldProject();
        var page = h.showAirfieldStep(data.step, data.page);
        var record = h.newProjectFolder + "/historique.log";
        var separators = testHelper.workDir() + "/UserLog.out";
        h.find("mySession").setHistoricalFile(separators);
        var button = findChild(page, data.button);
        // With room: the record with its date line at the log's end, then the separator below it. The folder's log
        // may hold the records of earlier projects.
        var earlier = testHelper.readText(record);
        input.click(button);
        verify(!win.isMessageBox, h.findInPage("messageText").text);
        var log = testHelper.readText(record);
        var added = log.substring(earlier.length);
        verify(added.indexOf(data.record) >= 0, added);
        verify(/\n[0-9]{2}\/[0-9]{2}\/[0-9]{4} à [0-9]{2}:[0-9]{2}:[0-9]{2}\n/.test(added), added);
        verify(testHelper.readText(separators).endsWith("=".repeat(80) + "\n"));
        // The session's log made larger than the limit below; the project's log stays under it with its next record.
        verify(testHelper.writeText(separators, testHelper.readText(separators) + "x".repeat(200000) + "\n"));
        var before = testHelper.readText(separators);
        verify(testHelper.limitFileSize(100000), "the file-size limit can be set");
        input.click(button);
        testHelper.liftFileSizeLimit();
        verify(win.isMessageBox, "the failure is said");
        var text = h.findInPage("messageText").text;
        verify(text.indexOf(data.failure + "\n") === 0, text);
        verify(text.indexOf(separators) > 0, text);
        verify(text.indexOf("le disque est plein") > 0, text);
        compare(testHelper.readText(separators), before);
        // The record itself went to the project's log.
        verify(testHelper.readText(record).length > log.length);
        input.click(h.findInPage("messageOk"));
        tryCompare(win, "isMessageBox", false);
    }

    function test_detailedResults() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.showAirfieldStep(4, "maResultats");
        verify(project().getCalculGrille() !== null);
        // From the structure page the detailed results start on a fresh grid calculation.
        var first = project().getCalculGrille();
        h.showAirfieldStep(0, "maStruct");
        var page = h.showAirfieldStep(4, "maResultats");
        verify(project().getCalculGrille() !== null && project().getCalculGrille() !== first);
        // A point: sigma_zz under the gear at the platform.
        input.click(h.findInPage("pointAdd"));
        compare(page.pointRows.length, 1);
        verify(/ = -?[0-9]+,[0-9]{3}$/.test(h.findInPage("pointValue0").text), h.findInPage("pointValue0").text);
        // A vertical line for the first aircraft.
        var tabs = h.findInPage("resultTabs");
        input.click(tabs.itemAt(1));
        input.click(h.findInPage("lineDraw"));
        compare(project().get2DDataLine().getNbFct(), 1);
        verify(page.lineCurves[0].x.length > 1);
        // The plane is computed behind the progress display, every input blocked, then drawn with its axis values
        // and colour scale in its three representations.
        input.click(tabs.itemAt(2));
        var busy = false;
        var watch = function watch() {
            if (win.progShown && win.blockAllInputs)
                busy = true;

        };
        win.progShownChanged.connect(watch);
        input.click(h.findInPage("planDraw"));
        var canvas = h.findInPage("planCanvas");
        tryVerify(function() {
            return canvas.elements > 0 && !win.progShown;
        }, 60000, "the plane drawn");
        win.progShownChanged.disconnect(watch);
        verify(busy, "the progress display was shown, inputs blocked, while the plane was computed");
        compare(win.blockAllInputs, false);
        var type = h.findInPage("planType");
        for (var t = 2; t >= 0; --t) {
            input.pick(type, t);
            verify(canvas.elements > 0, "representation " + t);
            tryVerify(function() {
                return canvas.scaleDrawn && canvas.paintedType === t;
            }, 20000, "axis values and colour scale of representation " + t);
        }
    }

    // Every quantity at the point under the gear's centre, where the shears and the offsets are zero up to rounding
    // noise of either sign: no value reads "-0.000".
    function test_pointValuesWithoutNegativeZero() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(4, "maResultats");
        var quantity = h.findInPage("pointQuantity");
        for (var q = 0; q < quantity.count; ++q) {
            input.pick(quantity, q);
            input.click(h.findInPage("pointAdd"));
        }
        compare(page.pointRows.length, quantity.count);
        for (var i = 0; i < page.pointRows.length; ++i) {
            var text = page.quantities[page.pointRows[i].q] + " = " + page.pointRows[i].value;
            verify(/^-?[0-9]+\.[0-9]{3}$/.test(page.pointRows[i].value), text);
            verify(!/^-0\.000$/.test(page.pointRows[i].value), text);
        }
        // The rows read as the list shows them, in the decimal mark of the language shown.
        var shown = findChild(h.findInPage("pointList"), "pointValue0");
        verify(shown.text.endsWith(" = " + page.pointRows[0].value.replace(".", ",")), shown.text);
        traducteur.selectLanguage("en");
        verify(shown.text.endsWith(" = " + page.pointRows[0].value), shown.text);
    }

    function test_stepBarsFollowTheLanguage_data() {
        return [{
            "tag": "design",
            "choice": "btnStandard",
            "window": "daWin",
            "french": ["Structure", "Trafic", "Optimisation", "Dommages", "Résultats détaillés"],
            "english": ["Structure", "Traffic", "Optimisation", "Damage", "Detailed results"]
        }, {
            "tag": "ACR/PCR",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "french": ["Structure", "Trafic", "PCR", "Admissibilité"],
            "english": ["Structure", "Traffic", "PCR", "Admissibility"]
        }];
    }

    // The step bar of an airfield window read in the language chosen while the window is open, and back.
    function test_stepBarsFollowTheLanguage(data) {
        h.openAirfieldWindow(data.choice, data.window);
        var read = function read() {
            var names = [];
            for (var i = 0; i < data.french.length; ++i) names.push(h.findInPage("stepButton" + i).text.split("\n")[0])
            return names;
        };
        compare(read(), data.french);
        traducteur.selectLanguage("en");
        compare(read(), data.english);
        traducteur.selectLanguage("fr");
        compare(read(), data.french);
    }

    // English chosen while the design window shows its optimisation page, then its damage page: the target planes,
    // the calculated planes, the curve list and the graph's title read in English on the page shown.
    function test_planeNamesFollowTheLanguage() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var optimisation = h.showAirfieldStep(2, "maOptimisation");
        var target = findChild(optimisation, "optPlan");
        // The plane chosen stays chosen.
        verify(target.count > 1);
        input.pick(target, 1);
        verify(/ (inférieur|supérieur)$/.test(target.displayText), target.displayText);
        traducteur.selectLanguage("en");
        tryVerify(function() {
            return / (bottom|top)$/.test(target.displayText);
        }, 20000, "the target plane in English: " + target.displayText);
        tryCompare(target, "currentIndex", 1);
        for (var i = 0; i < target.count; ++i) verify(!/rieur/.test(target.textAt(i)), target.textAt(i))
        traducteur.selectLanguage("fr");
        var damage = h.showAirfieldStep(3, "maDommages");
        var plane = findChild(damage, "damagePlane");
        verify(plane.count > 1);
        input.pick(plane, 1);
        var title = findChild(damage, "damageTitle").text;
        verify(/ plan (inférieur|supérieur)$/.test(plane.displayText), plane.displayText);
        traducteur.selectLanguage("en");
        tryVerify(function() {
            return / (bottom|top) plane$/.test(plane.displayText);
        }, 20000, "the calculated plane in English: " + plane.displayText);
        tryCompare(plane, "currentIndex", 1);
        compare(damage.plane1, 1);
        var second = findChild(damage, "damagePlane2");
        for (var j = 0; j < second.count; ++j) verify(!/rieur/.test(second.textAt(j)), second.textAt(j))
        compare(findChild(damage, "curve0").text, "Cumulated damage");
        compare(findChild(damage, "damageTitle").text, title.replace("Couche ", "Layer ").replace(", critère ", ", criterion "));
        traducteur.selectLanguage("fr");
    }

    // The damage page's drawing of the grid and the wheels, the nose gear not calculated: the main gear's wheels
    // fill the drawing, each a disc a few pixels wide, not dots beside a speck far ahead for the nose.
    function test_damageGridDrawingLegible_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "905x512",
            "w": 905,
            "h": 512
        }];
    }

    function test_damageGridDrawingLegible(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(data.w, data.h);
        compare(project().getIsNoseCalculated(), false);
        runDamage();
        var drawing = h.findInPage("gridDrawing");
        var avion = project().getAvion(0);
        var mainWheels = avion.getNbCharges() - avion.getNbRouesNez();
        verify(mainWheels > 0 && avion.getNbRouesNez() > 0);
        // The one aircraft's wheels are drawn in the colour of its curve.
        var hex = h.findInPage("maDommages").colour(1);
        var colour = [1, 3, 5].map(function(k) {
            return parseInt(hex.substr(k, 2), 16);
        });
        var painted = 0;
        tryVerify(function() {
            var image = drawing.getContext("2d").getImageData(0, 0, drawing.width, drawing.height);
            painted = 0;
            for (var i = 0; i < image.data.length; i += 4) {
                if (Math.abs(image.data[i] - colour[0]) < 8 && Math.abs(image.data[i + 1] - colour[1]) < 8 && Math.abs(image.data[i + 2] - colour[2]) < 8 && image.data[i + 3] > 200)
                    painted++;

            }
            // A disc of radius 3 covers about 28 pixels.
            return painted >= 20 * mainWheels;
        }, 20000, "every wheel a disc");
        compare(drawing.wheelsDrawn, mainWheels);
    }

    function test_damageCurveInsideItsFrame_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "905x512",
            "w": 905,
            "h": 512
        }];
    }

    // The damage graph as shown: the cumulated curve's peak, at the largest damage, meets the right edge of the
    // frame and stops there; no pixel of the curve lies outside the frame, on any side.
    function test_damageCurveInsideItsFrame(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(data.w, data.h);
        // Ten movements a day: a damage across the pavement, not a flat zero.
        input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "10");
        runDamage();
        var page = h.findInPage("maDommages");
        verify(page.maxShown > 0);
        var graph = h.findInPage("damageGraph");
        var m = graph.margin;
        var curve = page.colour(0);
        // Inside: the curve is drawn, up to the right edge where its peak stands.
        tryVerify(function() {
            return testHelper.countShown(graph, Qt.rect(m + 2, m + 2, graph.width - 2 * m - 4, graph.height - 2 * m - 4), curve, 0.1) > 100;
        }, 20000, "the curve drawn inside its frame");
        verify(testHelper.countShown(graph, Qt.rect(graph.width - m - 6, m, 4, graph.height - 2 * m), curve, 0.1) > 0, "the peak at the frame's right edge");
        // Right of the frame, a pixel and a half clear of its line and above the bottom labels, nothing is drawn:
        // every pixel shows the page as in the canvas's far corner. Anything else there, a blend of the curve's
        // colour included, is the curve drawn past its frame.
        var right = Qt.rect(graph.width - m + 1.5, 0, m - 1.5, graph.height - m);
        var ground = testHelper.shownColour(graph, graph.width - 2, 2);
        var pixels = testHelper.countShown(graph, right, ground, 1);
        verify(pixels > 0, "the strip right of the frame read");
        compare(testHelper.countShown(graph, right, ground, 0.02), pixels, "pixels other than the page right of the frame");
        // Nor anything in the curve's colour on the other sides.
        var outside = [{
            "side": "left",
            "area": Qt.rect(0, 0, m - 1.5, graph.height)
        }, {
            "side": "top",
            "area": Qt.rect(0, 0, graph.width, m - 1.5)
        }, {
            "side": "bottom",
            "area": Qt.rect(0, graph.height - m + 1.5, graph.width, m - 1.5)
        }];
        for (var o of outside) compare(testHelper.countShown(graph, o.area, curve, 0.1), 0, "curve pixels " + o.side + " of the frame")
    }

    // The traffic table's headers in both languages and both windows: each wraps between its words inside its own
    // column, a gap before the next one; the unit list reads its longest entry whole.
    function test_trafficHeadersReadWhole_data() {
        return [{
            "tag": "design fr",
            "choice": "btnStandard",
            "window": "daWin",
            "lang": "fr"
        }, {
            "tag": "design en",
            "choice": "btnStandard",
            "window": "daWin",
            "lang": "en"
        }, {
            "tag": "ACR/PCR fr",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "lang": "fr"
        }, {
            "tag": "ACR/PCR en",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "lang": "en"
        }];
    }

    function test_trafficHeadersReadWhole(data) {
        h.openAirfieldWindow(data.choice, data.window);
        h.resize(905, 512);
        traducteur.selectLanguage(data.lang);
        var page = h.showAirfieldStep(1, "maTrafic");
        var count = data.window === "dapWin" ? 14 : 13;
        for (var i = 0; i < count; ++i) {
            var header = findChild(page, "trafficHeader" + i);
            verify(header.text !== "", "header " + i);
            if (data.lang === "en")
                verify(!/[éè]|Valeur|Nombre|Unités/.test(header.text), header.text);

            // A few pixels between a header and the next one's first letter.
            verify(header.contentWidth + 4 <= header.width + 0.5, "\"" + header.text + "\" apart from the next header: " + header.contentWidth + " in " + header.width);
        }
        var unit = findChild(page, "mvtUnit0");
        input.pick(unit, unit.count - 1);
        var field = unit.contentItem;
        verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5, "\"" + unit.currentText + "\" whole: " + field.contentWidth + " in " + field.width);
    }

    // In English the traffic page names the catalogue's groups that are no maker, and the movement units, in English:
    // a military aircraft picked by its English group is the catalogue's "Militaires"; back in French every list
    // shows the row's choice, not its first entry.
    function test_trafficWordsInEnglish() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        traducteur.selectLanguage("en");
        var marque = findChild(page, "marque0");
        tryVerify(function() {
            return input.indexOfText(marque, "Military") >= 0;
        }, 20000, "the makes in English");
        for (var k = 0; k < marque.count; ++k) verify(["Helico", "Militaires", "Autres"].indexOf(marque.textAt(k)) < 0, marque.textAt(k))
        verify(input.indexOfText(marque, "Helicopters") >= 0 && input.indexOfText(marque, "Others") >= 0);
        input.pickText(marque, "Military");
        var db = h.find("mySession").getAvionDB();
        compare(db.getStrMarque(project().getAvion(0).getMarque()), "Militaires");
        marque = findChild(page, "marque0");
        compare(marque.currentText, "Military");
        var unit = findChild(page, "mvtUnit0");
        for (var u = 0; u < unit.count; ++u) verify(!/Mvts|cumulés/.test(unit.textAt(u)), unit.textAt(u))
        input.pick(unit, 0);
        compare(findChild(page, "mvtUnit0").currentText, "Movements/day");
        input.pick(findChild(page, "mvtUnit0"), 1);
        compare(findChild(page, "mvtUnit0").currentText, "Movements/week");
        compare(project().getAvion(0).getTrafic().getMvtUnit(), 1);
        input.pick(findChild(page, "typeMasse0"), 0);
        compare(findChild(page, "typeMasse0").currentText, "Other");
        // Each list shows the row's choice again in French.
        traducteur.selectLanguage("fr");
        tryCompare(findChild(page, "marque0"), "currentText", "Militaires");
        compare(findChild(page, "mvtUnit0").currentText, "Mvts/semaine");
        compare(findChild(page, "typeMasse0").currentText, "Autre");
    }

    // The detailed results in the smallest window: the point's aircraft list reads its name whole; on the line and
    // plane tabs the side controls scroll with their bar beside them, not over the lists' right edge.
    function test_detailedResultsSmallWindow() {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(905, 512);
        var page = h.showAirfieldStep(4, "maResultats");
        var aircraft = h.findInPage("pointAvion");
        var field = aircraft.contentItem;
        verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5, "\"" + aircraft.displayText + "\" whole: " + field.contentWidth + " in " + field.width);
        var tabs = h.findInPage("resultTabs");
        var sides = [[1, "lineSide", ["lineDir", "lineAbs", "lineOrd"]], [2, "planSide", ["planAvion", "planCode", "planQuantity", "planType"]]];
        for (var t = 0; t < sides.length; ++t) {
            input.click(tabs.itemAt(sides[t][0]));
            var side = h.findInPage(sides[t][1]);
            var bar = side.verticalBar;
            tryVerify(function() {
                return input.placed(side) && side.width > 0;
            }, 10000, sides[t][1] + " laid out");
            verify(bar.visible, sides[t][1] + " scrolls in the smallest window");
            for (var c = 0; c < sides[t][2].length; ++c) {
                var list = h.findInPage(sides[t][2][c]);
                var right = list.mapToItem(side, 0, 0).x + list.width;
                verify(right <= bar.x + 0.5, sides[t][2][c] + " ends at " + right + ", the bar starts at " + bar.x);
            }
        }
    }

    // Steps chosen in turn in both windows: once a page has slid into place the pages beside it are not drawn (the
    // software renderer showed the traffic table's units through the view's clip on the PCR page).
    function test_pagesBesideTheShownOneNotDrawn_data() {
        return [{
            "tag": "design",
            "choice": "btnStandard",
            "window": "daWin",
            "steps": [[1, "maTrafic", "trafficPage"], [2, "maOptimisation", "optimisationPage"], [0, "maStruct", "structurePage"]],
            "pages": ["structurePage", "trafficPage", "optimisationPage", "damagePage"]
        }, {
            "tag": "ACR/PCR",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "steps": [[1, "maTrafic", "trafficPage"], [2, "pcrPcr", "pcrPage"], [0, "maStruct", "structurePage"]],
            "pages": ["structurePage", "trafficPage", "pcrPage", "admPage"]
        }];
    }

    function test_pagesBesideTheShownOneNotDrawn(data) {
        h.openAirfieldWindow(data.choice, data.window);
        for (var s = 0; s < data.steps.length; ++s) {
            var shown = h.showAirfieldStep(data.steps[s][0], data.steps[s][1]);
            verify(shown.visible, data.steps[s][1] + " shown");
            for (var p = 0; p < data.pages.length; ++p) {
                if (data.pages[p] !== data.steps[s][2])
                    tryVerify(function() {
                    return !h.findInPage(data.pages[p]).visible;
                }, 10000, data.pages[p] + " not drawn beside " + data.steps[s][2]);

            }
        }
    }

    // A traffic of fifteen aircraft in the smallest window: the PCR page lists them all and scrolls, its bar in
    // sight, down to its Exporter button.
    function test_pcrPageScrollsALongTraffic() {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        h.resize(905, 512);
        h.showAirfieldStep(1, "maTrafic");
        addAircraft(14);
        compare(project().getNbAvions(), 15);
        var page = h.showAirfieldStep(2, "pcrPcr");
        var view = findChild(page, "pcrView");
        verify(view.contentHeight > view.height, "fifteen aircraft need more than the window");
        verify(findChild(page, "pcrBar").visible, "the page's scroll bar in sight");
        verify(findChild(page, "pcrCell" + (15 * 3 - 1)) !== null, "the last aircraft listed");
        var exportButton = findChild(page, "pcrExport");
        input.click(exportButton);
        tryCompare(h.findInPage("reportLoader"), "active", true);
    }

    // The colour of a value on the plane's scale, as [r, g, b] in 0..255.
    function scaleColour(t) {
        var c = Qt.hsla(0.66 * (1 - t), 0.9, 0.5, 1);
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)];
    }

    // The colour fill of a plane under a heavy gear leaves nothing of the plot unpainted, and its colours reach both
    // ends of the scale: the loaded spots are drawn in the colour of the plane's largest value.
    function test_planeColourFill_data() {
        return [{
            "tag": "B787-9, sigma_zz, top of layer 1",
            "aircraft": ["Boeing", "B787", "9"],
            "quantity": 2,
            "layer": 0,
            "plan": 0
        }, {
            "tag": "B747-400, epsilon_xx, bottom of the asphalt base",
            "aircraft": ["Boeing", "B747", "400"],
            "quantity": 6,
            "layer": 1,
            "plan": 1
        }];
    }

    function test_planeColourFill(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        pickAircraft(h.showAirfieldStep(1, "maTrafic"), 0, data.aircraft);
        h.showAirfieldStep(4, "maResultats");
        input.click(h.findInPage("resultTabs").itemAt(2));
        input.pick(h.findInPage("planLayer"), data.layer);
        input.pick(h.findInPage("planPlan"), data.plan);
        input.pick(h.findInPage("planQuantity"), data.quantity);
        input.pick(h.findInPage("planType"), 1);
        input.click(h.findInPage("planDraw"));
        var canvas = h.findInPage("planCanvas");
        tryVerify(function() {
            return canvas.elements > 0 && !win.progShown && canvas.paintedType === 1;
        }, 60000, "the plane drawn in colour");
        // Every pixel of the plot rectangle, a pixel in from its frame, on a grid of 3 px; the antialiased seams
        // between two triangles are all but opaque, a triangle left out is transparent. Read again until the plot is
        // whole: a canvas that changed size after that paint is blank until it has painted again.
        var x0 = Math.ceil(canvas.margin) + 2, y0 = Math.ceil(canvas.margin) + 2;
        var top = scaleColour(1), bottom = scaleColour(0);
        var bare = 0, samples = 0, nearTop = 0, nearBottom = 0;
        var look = function look() {
            var w = Math.floor(canvas.plotWidth) - 4, h2 = Math.floor(canvas.plotHeight) - 4;
            var pixels = canvas.getContext("2d").getImageData(x0, y0, w, h2).data;
            var near = function near(i, c) {
                return Math.abs(pixels[i] - c[0]) + Math.abs(pixels[i + 1] - c[1]) + Math.abs(pixels[i + 2] - c[2]) <= 24;
            };
            bare = samples = nearTop = nearBottom = 0;
            for (var y = 0; y < h2; y += 3) {
                for (var x = 0; x < w; x += 3) {
                    var i = 4 * (y * w + x);
                    ++samples;
                    if (pixels[i + 3] < 200)
                        ++bare;

                    if (near(i, top))
                        ++nearTop;

                    if (near(i, bottom))
                        ++nearBottom;

                }
            }
            return bare === 0;
        };
        for (var until = waitLimit(20000, "the plot painted whole"); !look() && Date.now() < until; ) wait(20)
        verify(samples > 1000, samples + " pixels looked at");
        compare(bare, 0, bare + " of " + samples + " pixels of the plot left unpainted");
        verify(nearTop > 0, "the colour of the largest value is drawn");
        verify(nearBottom > 0, "the colour of the smallest value is drawn");
    }

    // Two wheels of the gear clicked in turn give their distance, and its parts along x and y; the wheel under the
    // pointer is named.
    function test_gearMeasure() {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.showAirfieldStep(1, "maTrafic");
        var gear = h.findInPage("gearDrawing");
        var a = project().getAvion(0);
        // A nose wheel and a main-gear wheel, far apart.
        var last = a.getNbCharges() - 1;
        verify(last >= 1);
        tryCompare(gear, "wheelsDrawn", a.getNbCharges());
        // Where the drawing puts a wheel's centre: the travel downwards, x along the canvas's height.
        var at = function at(i) {
            var c = a.getCharge(i);
            return Qt.point(gear.originX + (c.getY() - gear.minY) * gear.scale, gear.originY + (c.getX() - gear.minX) * gear.scale);
        };
        var p0 = at(0), p1 = at(last);
        mouseClick(gear, p0.x, p0.y);
        mouseClick(gear, p1.x, p1.y);
        compare(gear.picked, [0, last]);
        var c0 = a.getCharge(0), c1 = a.getCharge(last);
        var d = Math.sqrt(Math.pow(c1.getX() - c0.getX(), 2) + Math.pow(c1.getY() - c0.getY(), 2));
        mouseMove(gear, 2, gear.height - 2);
        tryCompare(gear, "hovered", -1);
        var text = h.findInPage("wheelInfo").text;
        verify(text.indexOf("N : 1\nX : ") === 0, text);
        verify(text.indexOf("\nD : " + d.toFixed(3).replace(".", ",") + "\nDx : " + Math.abs(c1.getX() - c0.getX()).toFixed(3).replace(".", ",")) > 0, text);
        mouseMove(gear, p1.x, p1.y);
        tryCompare(gear, "hovered", last);
        compare(h.findInPage("wheelInfo").text, " x = " + c1.getX().toFixed(3).replace(".", ",") + "\n y = " + c1.getY().toFixed(3).replace(".", ",") + "\n Roue " + (last + 1));
        // A click beside every wheel lets the measure go.
        mouseClick(gear, 2, gear.height - 2);
        compare(gear.picked, []);
    }

    function test_settings() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var p = project();
        p.setPicThreshold(0.07);
        h.drawerEntry("settings");
        verify(h.findInPage("settingsPage").visible);
        verify(!h.findInPage("menuButton").visible);
        // A stored threshold that is not in the list reads as its last entry.
        compare(h.findInPage("settingSeuil").currentText, "10%");
        compare(h.findInPage("settingMethode").currentIndex, 0);
        verify(!h.findInPage("settingGrille").enabled);
        input.pick(h.findInPage("settingMethode"), 1);
        input.pick(h.findInPage("settingGrille"), 1);
        input.pick(h.findInPage("settingSeuil"), 2);
        input.typeInto(h.findInPage("settingMeshX"), "0,25");
        // A value that is not a number is refused where it is typed: the page stays until a value is typed.
        input.typeInto(h.findInPage("settingRser"), "abc");
        input.click(h.findInPage("settingsOk"));
        verify(h.findInPage("settingsPage").visible);
        fuzzyCompare(p.getXMeshSize(), 0.5, 1e-12);
        input.typeInto(h.findInPage("settingRser"), "16,5");
        input.click(h.findInPage("settingsOk"));
        verify(!h.findInPage("settingsPage").visible);
        compare(p.getBalayageMethod(), 1);
        compare(p.getOptiGrille(), 1);
        fuzzyCompare(p.getPicThreshold(), 0.03, 1e-12);
        fuzzyCompare(p.getXMeshSize(), 0.25, 1e-12);
        fuzzyCompare(p.getUserRser(), 16.5, 1e-12);
        // "Annuler" writes nothing.
        h.drawerEntry("settings");
        input.pick(h.findInPage("settingMethode"), 0);
        input.click(h.findInPage("settingsCancel"));
        compare(p.getBalayageMethod(), 1);
    }

    function test_settingsWithinReach_data() {
        return [{
            "tag": "a wheel's reach of 351909 m",
            "field": "settingDistance",
            "typed": "351909",
            "taken": false
        }, {
            "tag": "a wheel's reach of 100,5 m",
            "field": "settingDistance",
            "typed": "100,5",
            "taken": false
        }, {
            "tag": "a wheel's reach of 100 m",
            "field": "settingDistance",
            "typed": "100",
            "taken": true
        }, {
            "tag": "an x step of 1e-4 m",
            "field": "settingMeshX",
            "typed": "1e-4",
            "taken": false
        }, {
            "tag": "a y step of 0,009 m",
            "field": "settingMeshY",
            "typed": "0,009",
            "taken": false
        }, {
            "tag": "a y step of 0,01 m",
            "field": "settingMeshY",
            "typed": "0,01",
            "taken": true
        }];
    }

    // A grid setting typed beyond what a calculation can hold in memory is refused and leaves the setting as it was,
    // and the damage calculation then runs to its end.
    function test_settingsWithinReach(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var p = project();
        var read = {
            "settingDistance": p.getUsedWheelMaxDistance,
            "settingMeshX": p.getXMeshSize,
            "settingMeshY": p.getYMeshSize
        }[data.field];
        var before = read();
        h.drawerEntry("settings");
        var cell = h.findInPage(data.field);
        input.typeInto(cell, data.typed);
        compare(cell.refused, !data.taken, cell.refusal);
        input.click(h.findInPage(data.taken ? "settingsOk" : "settingsCancel"));
        verify(!h.findInPage("settingsPage").visible);
        fuzzyCompare(read(), data.taken ? Number(data.typed.replace(",", ".")) : before, 1e-12);
        runDamage();
        compare(calcWin().currentPage, 3);
    }

    // Every number cell of the settings page as a user types into it: a value the setting takes is the project's on
    // "Valider"; anything else is refused where it is typed, with the reason in sight in the interface's language and
    // its decimal mark, and "Valider" then keeps the page open on that cell, its reason in sight, until the user types
    // a value or leaves with "Annuler", which writes nothing. Each case is [typed, value taken (undefined: refused),
    // reason], "%k" standing for the value kept as the messages write it.
    function test_settingsRefuseWhereTyped_data() {
        var nb = "\u00a0";
        var fr = {
            "range": function range(typed, low, high) {
                return typed + " est hors de l'intervalle [" + low + " ; " + high + "] : la valeur %k est conservée.";
            },
            "decimals": function decimals(typed, count) {
                return typed + " : " + (count === 0 ? "un nombre entier est attendu" : count === 1 ? "une décimale au plus" : count + " décimales au plus") + " ; la valeur %k est conservée.";
            },
            "letter": function letter(typed) {
                return "« " + typed + " » n'est pas un nombre : la valeur %k est conservée.";
            },
            "empty": "Un nombre est attendu : la valeur %k est conservée."
        };
        var en = {
            "range": function range(typed, low, high) {
                return typed + " is outside the range [" + low + "; " + high + "]: the value %k is kept.";
            },
            "decimals": function decimals(typed, count) {
                return typed + ": " + (count === 0 ? "a whole number is expected" : count === 1 ? "one decimal at most" : count + " decimals at most") + "; the value %k is kept.";
            },
            "letter": function letter(typed) {
                return "“" + typed + "” is not a number: the value %k is kept.";
            },
            "empty": "A number is expected: the value %k is kept."
        };
        // A grid step and a wheel's reach: from a centimetre to 100 m, to the millimetre.
        var metres = function metres(w, mark) {
            var m = function m(text) {
                return text.replace(".", mark);
            };
            return [[m("0.25"), 0.25], ["2", 2], [m("0.01"), 0.01], ["100", 100], [m("0.009"), undefined, w.range(m("0.009"), m("0.01"), "100")], [m("100.001"), undefined, w.range(m("100.001"), m("0.01"), "100")], ["-3", undefined, w.range("-3", m("0.01"), "100")], ["0", undefined, w.range("0", m("0.01"), "100")], ["1e9", undefined, w.range("1" + nb + "000" + nb + "000" + nb + "000", m("0.01"), "100")], [m("0.0125"), undefined, w.decimals(m("0.0125"), 3)], ["a", undefined, w.letter("a")], ["", undefined, w.empty]];
        };
        var rows = [];
        for (var language of ["fr", "en"]) {
            var w = language === "fr" ? fr : en;
            var mark = language === "fr" ? "," : ".";
            var m = function m(text) {
                return text.replace(".", mark);
            };
            for (var field of ["settingMeshX", "settingMeshY", "settingDistance"]) rows.push({
                "tag": language + ", " + field,
                "language": language,
                "field": field,
                "cases": metres(w, mark)
            })
            rows.push({
                "tag": language + ", RseR",
                "language": language,
                "field": "settingRser",
                "cases": [[m("12.5"), 12.5], ["20", 20], [m("0.01"), 0.01], [m("0.001"), undefined, w.decimals(m("0.001"), 2)], ["0", undefined, w.range("0", m("0.01"), "1" + nb + "000")], ["-5", undefined, w.range("-5", m("0.01"), "1" + nb + "000")], [m("1000.01"), undefined, w.range("1" + nb + "000" + m(".01"), m("0.01"), "1" + nb + "000")], ["t", undefined, w.letter("t")], ["", undefined, w.empty], ["1000", 1000]]
            });
            rows.push({
                "tag": language + ", decimals of the exports",
                "language": language,
                "field": "settingDecimals",
                "cases": [["5", 5], ["0", 0], ["12", 12], ["13", undefined, w.range("13", "0", "12")], ["-1", undefined, w.range("-1", "0", "12")], [m("2.5"), undefined, w.decimals(m("2.5"), 0)], ["x", undefined, w.letter("x")], ["", undefined, w.empty]]
            });
        }
        return rows;
    }

    function test_settingsRefuseWhereTyped(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        traducteur.selectLanguage(data.language);
        var p = project();
        var read = {
            "settingMeshX": p.getXMeshSize,
            "settingMeshY": p.getYMeshSize,
            "settingDistance": p.getUsedWheelMaxDistance,
            "settingRser": p.getUserRser,
            "settingDecimals": p.getNbDecimals
        }[data.field];
        for (var c of data.cases) {
            var held = read();
            var kept = String(held).replace(".", data.language === "fr" ? "," : ".");
            h.drawerEntry("settings");
            var page = h.findInPage("settingsPage");
            verify(page.visible);
            var cell = h.findInPage(data.field);
            input.typeInto(cell, c[0]);
            if (c[1] !== undefined) {
                verify(!cell.refused, c[0] + " taken: " + cell.refusal);
                input.click(h.findInPage("settingsOk"));
                verify(!page.visible, "Valider leaves the page");
                fuzzyCompare(read(), c[1], 1e-12, "the project holds " + c[0]);
                continue;
            }
            var reason = c[2].replace("%k", kept);
            verify(cell.refused, c[0] + " refused");
            compare(cell.refusal, reason);
            verify(reasonShown(cell), "the reason in sight after " + c[0]);
            compare(cell.displayText, String(held).replace(".", data.language === "en" ? "." : ","), "the cell shows the value kept");
            input.click(h.findInPage("settingsOk"));
            verify(page.visible, "Valider keeps the page open on the text refused");
            verify(cell.activeFocus, "the cell refused takes the focus");
            verify(reasonShown(cell), "the reason in sight after Valider");
            compare(read(), held, "the project keeps its value");
            input.click(h.findInPage("settingsCancel"));
            verify(!page.visible, "Annuler leaves the page");
            compare(read(), held, "Annuler writes nothing");
        }
    }

    // Whether the whole item is drawn: inside the window and inside every clipping item above it.
    function wholeInSight(item) {
        var at = item.mapToItem(null, 0, 0);
        if (!item.visible || at.x < -0.5 || at.y < -0.5 || at.x + item.width > h.win.width + 0.5 || at.y + item.height > h.win.height + 0.5)
            return false;

        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip)
                continue;

            var r = item.mapToItem(p, 0, 0);
            if (r.x < -0.5 || r.y < -0.5 || r.x + item.width > p.width + 0.5 || r.y + item.height > p.height + 0.5)
                return false;

        }
        return true;
    }

    // The settings page of both airfield windows, opened as it is: its buttons are in sight without any scrolling;
    // a form taller than the window scrolls with its bar in sight.
    function test_settingsButtonsInView_data() {
        return [{
            "tag": "ACR/PCR 1280x800",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "w": 1280,
            "h": 800
        }, {
            "tag": "ACR/PCR 905x512",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "w": 905,
            "h": 512
        }, {
            "tag": "design 984x590",
            "choice": "btnStandard",
            "window": "daWin",
            "w": 984,
            "h": 590
        }];
    }

    function test_settingsButtonsInView(data) {
        h.openAirfieldWindow(data.choice, data.window);
        h.resize(data.w, data.h);
        h.drawerEntry("settings");
        var ok = h.findInPage("settingsOk");
        tryVerify(function() {
            return ok.visible && input.placed(ok);
        }, 10000, "the page laid out");
        verify(wholeInSight(ok), "Valider in sight");
        verify(wholeInSight(h.findInPage("settingsCancel")), "Annuler in sight");
        var form = h.findInPage("settingsForm");
        compare(form.contentY, 0);
        if (form.contentHeight > form.height + 1)
            verify(h.findInPage("settingsBar").visible, "the form's scroll bar in sight");

        // The last field can be reached, and Valider is taken where it is drawn.
        input.typeInto(h.findInPage("settingExportFile"), "walk.txt");
        mouseClick(h.findInPage("settingsOk"));
        tryCompare(h.findInPage("settingsPage"), "visible", false);
        compare(project().getExportFile(), "walk.txt");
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
        var win = h.openAirfieldWindow(data.tile, data.page);
        var session = h.find("mySession");
        addAircraft(1);
        // The top layer's modulus typed at and beyond what the project file carries and between its steps: a value
        // refused is said and changes nothing; the last one, taken, is saved and read back as it was shown.
        var moduli = [["1000000", false], ["999998,6", false], ["123456.7", false], ["0", false], ["abc", false], ["123457", true]];
        var cell = h.findInPage("module0");
        for (var m = 0; m < moduli.length; ++m) {
            var held = project().getStructure(0).getLayer(0).getModule();
            input.typeInto(cell, moduli[m][0]);
            if (moduli[m][1]) {
                verify(!cell.refused, moduli[m][0]);
                compare(project().getStructure(0).getLayer(0).getModule(), Number(moduli[m][0]));
            } else {
                verify(cell.refused, moduli[m][0]);
                compare(project().getStructure(0).getLayer(0).getModule(), held, moduli[m][0]);
            }
        }
        // In the suite's own folder; the address is what the file dialog of "Enregistrer sous" would give.
        var path = testHelper.workDir() + "/airfield-reopen" + data.ext;
        var address = testHelper.workFile("airfield-reopen" + data.ext);
        verify(testHelper.removeFile(path));
        session.setAeroProjectUrl(address);
        h.shortcut("Ctrl+S");
        compare(win.isMessageBox, false, "saved");
        verify(testHelper.readText(path).length > 0, "Ctrl+S writes " + path);
        input.typeInto(h.findInPage("thickness0"), "77");
        fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.077, 1e-09);
        input.click(h.findInPage("remove0"));
        compare(project().getNbAvions(), 1);
        // The open dialog is the platform's, which cannot be driven offscreen: its answer is given to the page's own
        // function, as the dialog gives it.
        win.loadFrom(address);
        compare(session.getCodeErreurChargement(), 0);
        compare(win.isMessageBox, false);
        compare(project().getNbAvions(), 2);
        fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.06, 1e-09);
        compare(h.findInPage("thickness0").displayText, "60");
        compare(project().getStructure(0).getLayer(0).getModule(), 123457);
        compare(h.findInPage("module0").displayText, "123457");
        compare(calcWin().nbAvions, 2);
        // The file damaged outside the program, a modulus written "12O0": refused, the message naming the key and
        // the value, and the project shown stays.
        verify(testHelper.setItemValue(path, "ModuleStructure\n", "12O0"));
        win.loadFrom(address);
        verify(win.isMessageBox);
        var said = h.findInPage("messageText").text;
        verify(said.indexOf("\nLa valeur « 12O0 » de la clé « ModuleStructure » de la couche 1 n'est pas un nombre.") > 0, said);
        input.click(h.findInPage("messageOk"));
        compare(project().getStructure(0).getLayer(0).getModule(), 123457);
        verify(testHelper.removeFile(path));
    }

    // With the static check on, what is typed goes to the design structure the file keeps, and the check's copy shows
    // it; a row the check computes as a free layer takes no modulus, the rigid bedrock's row no criterion. Saved and
    // read back, the project is the one left: its bedrock and the thickness typed.
    function test_staticCheckEditsAreSaved() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var session = h.find("mySession");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDimensionnement"));
        tryVerify(function() {
            return !page.design;
        });
        input.click(findChild(page, "switchStatique"));
        tryVerify(function() {
            return project().getVerifStatique();
        });
        verify(!h.findInPage("module0").enabled, "the check computes the top layer at its own modulus");
        input.typeInto(h.findInPage("thickness2"), "120");
        fuzzyCompare(project().getStructure(1).getLayer(2).getEpaisseur(), 0.12, 1e-09);
        compare(h.findInPage("thickness2").displayText, "120");
        input.click(findChild(page, "switchRigidBedrock"));
        tryVerify(function() {
            return project().getStructure(1).getLayerNb() === 6;
        });
        compare(project().getStructure(0).getLayerNb(), 6);
        compare(h.findInPage("critere5").count, 1, "a rigid bedrock is never checked");
        var path = testHelper.workDir() + "/airfield-static.zasp";
        var address = testHelper.workFile("airfield-static.zasp");
        verify(testHelper.removeFile(path));
        session.setAeroProjectUrl(address);
        h.shortcut("Ctrl+S");
        compare(win.isMessageBox, false, "saved");
        win.loadFrom(address);
        compare(session.getCodeErreurChargement(), 0);
        compare(win.isMessageBox, false);
        verify(project().getVerifStatique());
        compare(project().getStructure(0).getLayerNb(), 6);
        compare(project().getStructure(1).getLayerNb(), 6);
        verify(project().getStructure(1).getIsRigidBedrock());
        fuzzyCompare(project().getStructure(1).getLayer(2).getEpaisseur(), 0.12, 1e-09);
        compare(h.findInPage("thickness2").displayText, "120");
        verify(testHelper.removeFile(path));
    }

    // A number typed into a cell of the design or the rating project is read whole, its exponent as such, or refused
    // with the reason beside the cell and the value kept: never a number made of the keys a filter let through.
    function test_typedNumbersReadWhole_data() {
        var rows = [];
        var projects = [["design", "btnStandard", "daWin"], ["rating", "btnACRPCR", "dapWin"]];
        var cases = [{
            "what": "modulus beyond its range",
            "step": 0,
            "page": "maStruct",
            "field": "module0",
            "typed": "1e9",
            "says": "1\u00a0000\u00a0000\u00a0000 est hors de l'intervalle"
        }, {
            "what": "modulus with an exponent",
            "step": 0,
            "page": "maStruct",
            "field": "module0",
            "typed": "1,5e3",
            "taken": 1500
        }, {
            "what": "modulus of letters",
            "step": 0,
            "page": "maStruct",
            "field": "module0",
            "typed": "abc",
            "says": "« abc » n'est pas un nombre"
        }, {
            "what": "movements with an exponent",
            "step": 1,
            "page": "maTrafic",
            "field": "nbMvtU0",
            "typed": "1e4",
            "taken": 10000
        }, {
            "what": "movements with an exponent without digits",
            "step": 1,
            "page": "maTrafic",
            "field": "nbMvtU0",
            "typed": "2e",
            "says": "« 2e » n'est pas un nombre"
        }];
        for (var p = 0; p < projects.length; ++p) {
            for (var c = 0; c < cases.length; ++c) {
                var row = Object.assign({
                }, cases[c]);
                row.tag = projects[p][0] + ", " + cases[c].what;
                row.tile = projects[p][1];
                row.win = projects[p][2];
                rows.push(row);
            }
        }
        return rows;
    }

    function test_typedNumbersReadWhole(data) {
        h.openAirfieldWindow(data.tile, data.win);
        var held = function held() {
            return data.field === "module0" ? project().getStructure(0).getLayer(0).getModule() : project().getAvion(0).getTrafic().getNbMvtU();
        };
        var cell = findChild(h.showAirfieldStep(data.step, data.page), data.field);
        var before = held();
        var shownBefore = cell.displayText;
        input.typeInto(cell, data.typed);
        if (data.taken !== undefined) {
            verify(!cell.refused, data.typed + " taken: " + cell.refusal);
            compare(held(), data.taken, "the project holds the number typed");
            compare(cell.displayText, String(data.taken), "the cell shows the number in use");
        } else {
            verify(cell.refused, data.typed + " refused");
            verify(cell.refusal.indexOf(data.says) === 0, "the reason names what was typed: " + cell.refusal);
            verify(reasonShown(cell), "the reason is shown beside the cell");
            compare(held(), before, "the project keeps its value");
            compare(cell.displayText, shownBefore, "the cell shows the value kept");
        }
    }

    // A new ACR/PCR project's traffic arranged: its aircraft with the movements given in all over the period, and
    // the same admissible traffic.
    function arrangeRatingTraffic(movements) {
        compare(project().getNbAvionsAdm(), 1);
        var aircraft = [project().getAvion(0), project().getAvionAdm(0)];
        for (var i = 0; i < 2; ++i) {
            var t = aircraft[i].getTrafic();
            t.setMvtUnit(4);
            t.setNbMvtU(movements);
            t.calculerNbMvtT(10);
        }
    }

    // The PCR computed from the PCR page with the mouse.
    function computePcr() {
        h.showAirfieldStep(2, "pcrPcr");
        input.click(h.findInPage("pcrCalculer"));
        tryVerify(function() {
            return calcWin().admEnabled;
        }, 180000, "end of the PCR");
    }

    function test_pcr() {
        var win = h.openAirfieldWindow("btnACRPCR", "dapWin");
        arrangeRatingTraffic(300000);
        verify(!h.findInPage("stepButton3").enabled);
        computePcr();
        // The rating the airfield suite finds for this project, and finds again from the mass at which the damage
        // reaches 1 (airfield.ProjetAeroScreens, newRatingProjectPcr).
        compare(win.categorieSol, "D");
        // (Numbers of more than six digits are written as text: the formatter would cut them.)
        var known = Number("567.73600390641536");
        fuzzyCompare(project().getValuePCR(), known, known * 1e-06);
        compare(h.findInPage("pcrValue").text, "PCR = 568 F/D/W/T");
        verify(/^Durée de vie résiduelle [0-9]+,[0-9] ans?$/.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
        // The admissibility: traffic plus admissible traffic, then the traffic as it was. The admissible aircraft
        // shows its ACR from the start, not a 0 never computed.
        var admissible = h.showAirfieldStep(3, "admTrafficPage");
        verify(project().getAvionAdm(0).getAcr() > 0, "the admissible aircraft's ACR");
        compare(findChild(admissible, "acr0").text, Number(project().getAvionAdm(0).getAcr()).toFixed(1).replace(".", ","));
        input.click(h.findInPage("admStart"));
        tryVerify(function() {
            return calcWin().ddvAdm !== "" && !win.progShown;
        }, 60000, "end of the admissibility");
        compare(project().getNbAvions(), 1);
        verify(/^Durée de vie résiduelle [0-9]+,[0-9] ans?$/.test(h.findInPage("admLife").text), h.findInPage("admLife").text);
        fuzzyCompare(project().getDdvrAdm(), Number(calcWin().ddvAdm.split(" ")[0].replace(",", ".")), 1e-09);
        // Movements typed on the admissible traffic as they were keep the remaining life; other movements take it
        // from the page and from the note, which has none rather than 0, and the page says why.
        var admMovements = String(project().getAvionAdm(0).getTrafic().getNbMvtU());
        input.typeInto(findChild(admissible, "nbMvtU0"), admMovements);
        verify(/^Durée de vie résiduelle [0-9]+,[0-9] ans?$/.test(h.findInPage("admLife").text), h.findInPage("admLife").text);
        verify(!h.findInPage("admDropped").visible);
        input.typeInto(findChild(admissible, "nbMvtU0"), String(Number(admMovements) + 5));
        tryCompare(h.findInPage("admLife"), "text", "Durée de vie résiduelle ");
        verify(h.findInPage("admDropped").visible, "the page says why the remaining life went");
        verify(isNaN(project().getDdvrAdm()), "no remaining life for the note, not even 0: " + project().getDdvrAdm());
        // Back to the structure from the admissibility page: the admissibility waits for a new PCR.
        input.click(h.findInPage("stepButton0"));
        verify(!h.findInPage("stepButton3").enabled);
    }

    // A rating project saved, then opened again with the drawer's "Charger" or from the start page's recent list, in
    // French and in English: the PCR page shows the rating its file keeps and the admissibility is offered, as after
    // "Calculer"; the file keeps no remaining life, which the page says rather than show one. Reading changes nothing
    // of the project; "Calculer" on the same data gives the same rating with its remaining life, and leaves the
    // project unmodified. A setting changed then drops the rating, which marks the project modified. (A project opened
    // from the start page has the default settings, not the tests' coarse grid: it is not computed again.)
    function test_pcrReopened_data() {
        return [{
            "tag": "French, Charger",
            "recent": false,
            "language": "fr",
            "notKept": "Le fichier du projet garde le PCR, pas la durée de vie résiduelle : « Calculer » la calcule de nouveau.",
            "life": /^Durée de vie résiduelle [0-9]+,[0-9] ans?$/
        }, {
            "tag": "English, Charger",
            "recent": false,
            "language": "en",
            "notKept": "The project file keeps the PCR, not the residual life: \"Calculate\" calculates it again.",
            "life": /^Residual life [0-9]+\.[0-9] years?$/
        }, {
            "tag": "French, recent list",
            "recent": true,
            "language": "fr",
            "notKept": "Le fichier du projet garde le PCR, pas la durée de vie résiduelle : « Calculer » la calcule de nouveau.",
            "life": /^Durée de vie résiduelle [0-9]+,[0-9] ans?$/
        }, {
            "tag": "English, recent list",
            "recent": true,
            "language": "en",
            "notKept": "The project file keeps the PCR, not the residual life: \"Calculate\" calculates it again.",
            "life": /^Residual life [0-9]+\.[0-9] years?$/
        }];
    }

    function test_pcrReopened(data) {
        var win = h.openAirfieldWindow("btnACRPCR", "dapWin");
        traducteur.selectLanguage(data.language);
        var session = h.find("mySession");
        arrangeRatingTraffic(300000);
        computePcr();
        var file = h.saveAirfieldProject();
        verify(!session.isAeroChanged(), "saved");
        if (data.recent) {
            // Saved: home without a question.
            input.click(h.findInPage("homeButton"));
            h.waitForPage("homePage");
            h.openStarter("tileAirfield", "aeroStarter");
            input.click(h.findInPage("btnACRPCR"));
            tryVerify(function() {
                return findChild(h.page(), "recent0") !== null;
            });
            input.click(h.findInPage("recent0"));
            h.waitForPage("dapWin");
            win = h.page();
            // The home page puts the configured language back.
            traducteur.selectLanguage(data.language);
        } else {
            h.drawerEntry("load");
            tryVerify(function() {
                return testHelper.shownFileDialog().title !== undefined;
            }, 20000, "the file dialog");
            verify(testHelper.typeIntoFileDialog(file));
            tryVerify(function() {
                return testHelper.shownFileDialog().title === undefined;
            }, 20000, "the file dialog closes");
            input.activate(h.win.contentItem);
        }
        compare(session.getCodeErreurChargement(), 0);
        compare(win.isMessageBox, false);
        verify(isNaN(project().getDdvr()), "no remaining life read");
        h.showAirfieldStep(2, "pcrPcr");
        compare(h.findInPage("pcrValue").text, "PCR = 568 F/D/W/T");
        var notKept = h.findInPage("pcrLifeNotKept");
        verify(notKept.visible, "the page says why no remaining life is shown");
        compare(notKept.text, data.notKept);
        verify(!data.life.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
        verify(h.findInPage("stepButton3").enabled, "the admissibility offered");
        tryVerify(function() {
            return !session.isAeroChanged();
        }, 5000, "reading changes nothing");
        if (data.recent) {
            verify(testHelper.removeFile(file));
            return ;
        }
        input.click(h.findInPage("pcrCalculer"));
        tryVerify(function() {
            return !notKept.visible && !win.progShown && !win.blockAllInputs;
        }, 180000, "end of the PCR");
        compare(h.findInPage("pcrValue").text, "PCR = 568 F/D/W/T");
        verify(data.life.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
        fuzzyCompare(project().getDdvr(), Number(h.findInPage("pcrLife").text.split(" ")[data.language === "fr" ? 4 : 2].replace(",", ".")), 0.05);
        // The remaining life follows a change of language, its decimal mark and its unit with it.
        traducteur.selectLanguage(data.language === "fr" ? "en" : "fr");
        var other = data.language === "fr" ? /^Residual life [0-9]+\.[0-9] years?$/ : /^Durée de vie résiduelle [0-9]+,[0-9] ans?$/;
        verify(other.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
        traducteur.selectLanguage(data.language);
        verify(h.findInPage("stepButton3").enabled);
        verify(!session.isAeroChanged(), "the same rating computed again changes nothing of the file");
        editSettings("mesh");
        tryCompare(h.findInPage("pcrValue"), "text", "PCR = XXX F/D/W/T", 20000);
        verify(!notKept.visible);
        verify(session.isAeroChanged(), "the rating dropped");
        verify(testHelper.removeFile(file));
    }

    // A PCR computed, then an input of the rating changed with the mouse and the keyboard: the rating, its remaining
    // life and the admissibility go from the page, the project and its note, and the page says why; a value typed
    // again as it was keeps them.
    function test_pcrDroppedWhenItsInputsChange_data() {
        return [{
            "tag": "movements typed",
            "step": 1,
            "page": "maTrafic",
            "field": "nbMvtU0",
            "typed": "400000",
            "dropped": true
        }, {
            "tag": "the same movements typed again",
            "step": 1,
            "page": "maTrafic",
            "field": "nbMvtU0",
            "typed": "300000",
            "dropped": false
        }, {
            "tag": "a layer's thickness typed",
            "step": 0,
            "page": "maStruct",
            "field": "thickness1",
            "typed": "200",
            "dropped": true
        }, {
            "tag": "mesh typed on the settings page",
            "settings": "mesh",
            "dropped": true
        }, {
            "tag": "threshold picked on the settings page",
            "settings": "threshold",
            "dropped": true
        }, {
            "tag": "settings validated as they were",
            "settings": "none",
            "dropped": false
        }];
    }

    function test_pcrDroppedWhenItsInputsChange(data) {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        arrangeRatingTraffic(300000);
        computePcr();
        compare(h.findInPage("pcrValue").text, "PCR = 568 F/D/W/T");
        verify(h.findInPage("stepButton3").enabled);
        var check = function check(when) {
            if (data.dropped) {
                tryCompare(h.findInPage("pcrValue"), "text", "PCR = XXX F/D/W/T", 20000, when);
                compare(h.findInPage("pcrLife").text, "Durée de vie résiduelle ", when);
                verify(h.findInPage("pcrDropped").visible, "the page says why the rating went " + when);
                compare(project().getValuePCR(), 0, when);
                verify(isNaN(project().getDdvr()), "no remaining life for the note, not even 0: " + project().getDdvr());
                verify(!h.findInPage("stepButton3").enabled, "no admissibility without a rating " + when);
            } else {
                compare(h.findInPage("pcrValue").text, "PCR = 568 F/D/W/T", when);
                verify(/^Durée de vie résiduelle [0-9]+,[0-9] ans?$/.test(h.findInPage("pcrLife").text), h.findInPage("pcrLife").text);
                verify(!h.findInPage("pcrDropped").visible, when);
                fuzzyCompare(project().getValuePCR(), 567.736, 0.001);
                verify(h.findInPage("stepButton3").enabled, when);
            }
        };
        if (data.settings) {
            // The settings page covers the PCR page, which is in sight again once it is validated: no step button
            // is pressed to show it.
            editSettings(data.settings);
            verify(h.findInPage("pcrPcr").visible);
            check("on the page shown again");
        } else {
            var page = h.showAirfieldStep(data.step, data.page);
            input.typeInto(findChild(page, data.field), data.typed);
        }
        h.showAirfieldStep(2, "pcrPcr");
        check("once the page is chosen");
    }

    // The settings page opened from the drawer, a setting of the grid calculation changed on it ("mesh",
    // "threshold") or none, then "Valider": the page it covered is shown again.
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

    // The design window's damage page and detailed results page over a change of the calculation settings made on
    // them from the drawer: the damage is computed again from the settings as they are, and the note and export it
    // offers with it; the detailed results read from the former grid go, and the page says why. Settings validated
    // as they were keep what is shown.
    function test_designResultsFollowTheSettings_data() {
        return [{
            "tag": "damage, mesh typed",
            "step": 3,
            "settings": "mesh",
            "redone": true
        }, {
            "tag": "damage, settings as they were",
            "step": 3,
            "settings": "none",
            "redone": false
        }, {
            "tag": "detailed results, nose gear picked",
            "step": 4,
            "settings": "nose",
            "redone": true
        }, {
            "tag": "detailed results, settings as they were",
            "step": 4,
            "settings": "none",
            "redone": false
        }];
    }

    function test_designResultsFollowTheSettings(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var results;
        if (data.step === 3) {
            runDamage();
        } else {
            results = h.showAirfieldStep(4, "maResultats");
            input.click(findChild(results, "pointAdd"));
            compare(results.pointRows.length, 1);
            verify(results.pointRows[0].value !== "", "a value at the point");
        }
        var grid = project().getCalculGrille();
        if (data.settings === "nose") {
            var nose = project().getIsNoseCalculated();
            h.drawerEntry("settings");
            input.pick(h.findInPage("settingNez"), nose ? 0 : 1);
            input.click(h.findInPage("settingsOk"));
            compare(project().getIsNoseCalculated(), !nose);
        } else {
            editSettings(data.settings);
        }
        if (data.step === 3) {
            var computedAgain = function computedAgain() {
                return project().getCalculGrille() !== grid && calcWin().currentPage === 3 && !win.progShown;
            };
            if (data.redone)
                tryVerify(computedAgain, 60000, "the damage computed again");

            verify((project().getCalculGrille() !== grid) === data.redone);
            var page = h.findInPage("maDommages");
            var shown = project().getCalculGrille().getDommCumMax(false, 0);
            fuzzyCompare(page.maxShown, shown, 1e-09 * shown, "the damage of the grid computed");
            compare(h.findInPage("maxLabel").text, "valeur maximale : " + shown.toFixed(3).replace(".", ","));
            compare(win.drawerVariant, 1, "the note still offered, of the damage shown");
            return ;
        }
        verify((project().getCalculGrille() !== grid) === data.redone);
        results = h.findInPage("maResultats");
        var note = h.findInPage("resultsDropped");
        if (data.redone) {
            compare(results.pointRows.length, 0, "no value of the former grid");
            verify(note.visible, "the page says why");
            input.click(findChild(results, "pointAdd"));
            verify(results.pointRows[0].value !== "");
            verify(!note.visible, "a result made anew");
        } else {
            compare(results.pointRows.length, 1);
            verify(!note.visible);
        }
    }

    // The points asked for on the detailed results page outlive a visit to another page; a structure edit made there
    // lets them go, and the page says why when it is shown again.
    function test_detailedPointsAcrossPages() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var results = h.showAirfieldStep(4, "maResultats");
        input.click(findChild(results, "pointAdd"));
        compare(results.pointRows.length, 1);
        var value = results.pointRows[0].value;
        verify(value !== "", "a value at the point");
        // Pages visited, nothing changed: the point is shown again.
        h.showAirfieldStep(0, "maStruct");
        results = h.showAirfieldStep(4, "maResultats");
        compare(results.pointRows.length, 1, "the point kept");
        compare(results.pointRows[0].value, value);
        compare(findChild(results, "pointList").count, 1);
        verify(!findChild(results, "resultsDropped").visible);
        // A thickness typed on the structure page: the point goes, and the page says why.
        input.typeInto(findChild(h.showAirfieldStep(0, "maStruct"), "thickness0"), "70");
        fuzzyCompare(project().getStructure(0).getLayer(0).getEpaisseur(), 0.07, 1e-12);
        results = h.showAirfieldStep(4, "maResultats");
        compare(results.pointRows.length, 0, "no value of the former structure");
        compare(findChild(results, "pointList").count, 0);
        var note = findChild(results, "resultsDropped");
        verify(note.visible, "the page says why");
        compare(note.text, "Les données du calcul ont changé (structure, trafic ou paramètres) : les résultats affichés sont partis, refaites-les.");
    }

    // A light traffic: the critical aircraft's allowable mass is beyond its maximum mass and its rating table, and the
    // PCR page says so under the rating.
    function test_pcrBeyondItsData() {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        var t = project().getAvion(0).getTrafic();
        t.setMvtUnit(4);
        t.setNbMvtU(5000);
        t.calculerNbMvtT(10);
        h.showAirfieldStep(2, "pcrPcr");
        var note = h.findInPage("pcrRatingNote");
        verify(!note.visible);
        input.click(h.findInPage("pcrCalculer"));
        tryVerify(function() {
            return calcWin().admEnabled;
        }, 60000, "end of the PCR");
        verify(note.visible);
        var lines = note.text.split("\n");
        compare(lines.length, 2, note.text);
        verify(/^Masse admissible de l'avion critique \(0- .+\) : [0-9\u00a0]+,[0-9] t, au-delà de sa masse maximale \([0-9\u00a0]+,[0-9] t\)\.$/.test(lines[0]), lines[0]);
        compare(lines[1], "ACR à cette masse calculé hors de la table de l'avion.");
        compare(note.text, project().pcrRatingNote);
    }

    // The rows of an ACR/PCR traffic table made as a user makes them: a row added below the last for each aircraft,
    // its make, model and type picked, and its mass typed as a mass of its own.
    function arrangeAcrRows(page, adm) {
        for (var r = 0; r < acrFleet.length; ++r) {
            if (r > 0)
                input.click(findChild(page, "addAfter" + (r - 1)));

            pickAircraft(page, r, acrFleet[r].names);
            input.pick(findChild(page, "typeMasse" + r), 0);
            input.typeInto(findChild(page, "masse" + r), acrFleet[r].mass);
        }
        compare(adm ? project().getNbAvionsAdm() : project().getNbAvions(), acrFleet.length);
    }

    // Every row of a traffic table shows its aircraft's ACR on subgrade class `category`, and the aircraft holds it.
    function compareAcrRows(page, adm, category, when) {
        compare(h.page().categorieSol, category, when);
        for (var r = 0; r < acrFleet.length; ++r) {
            var known = Number(acrFleet[r][category]);
            var a = adm ? project().getAvionAdm(r) : project().getAvion(r);
            fuzzyCompare(a.getAcr(), known, 0.0001, "row " + r + " " + when);
            compare(findChild(page, "acr" + r).text, known.toFixed(1).replace(".", ","), "row " + r + " " + when);
        }
    }

    // The ACR of every row of both ACR/PCR traffic tables, the traffic's and the admissible traffic's, with several
    // aircraft: as the rows are made, after a change of subgrade class on the structure page, and in the project
    // saved and opened again.
    function test_acrOfEveryRow() {
        var win = h.openAirfieldWindow("btnACRPCR", "dapWin");
        var session = h.find("mySession");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        arrangeAcrRows(traffic, false);
        compareAcrRows(traffic, false, "D", "as the rows were made");
        // The admissible traffic is edited once a PCR was computed, which takes a traffic that moves.
        for (var i = 0; i < project().getNbAvions(); ++i) {
            var t = project().getAvion(i).getTrafic();
            t.setMvtUnit(4);
            t.setNbMvtU(300000);
            t.calculerNbMvtT(10);
        }
        computePcr();
        var admissible = h.showAirfieldStep(3, "admTrafficPage");
        arrangeAcrRows(admissible, true);
        compareAcrRows(admissible, true, "D", "as the admissible rows were made");
        // A subgrade of 80 MPa: class C.
        input.typeInto(findChild(h.showAirfieldStep(0, "maStruct"), "module4"), "80");
        traffic = h.showAirfieldStep(1, "maTrafic");
        compareAcrRows(traffic, false, "C", "after the subgrade changed");
        computePcr();
        admissible = h.showAirfieldStep(3, "admTrafficPage");
        compareAcrRows(admissible, true, "C", "after the subgrade changed");
        // Saved, then opened again: the address is what the file dialogs would give.
        var path = testHelper.workDir() + "/airfield-acr.pasp";
        var address = testHelper.workFile("airfield-acr.pasp");
        verify(testHelper.removeFile(path));
        session.setAeroProjectUrl(address);
        h.shortcut("Ctrl+S");
        compare(win.isMessageBox, false, "saved");
        verify(testHelper.readText(path).length > 0, "Ctrl+S writes " + path);
        win.loadFrom(address);
        compare(session.getCodeErreurChargement(), 0);
        compare(win.isMessageBox, false);
        traffic = h.showAirfieldStep(1, "maTrafic");
        compareAcrRows(traffic, false, "C", "in the project opened again");
        computePcr();
        admissible = h.showAirfieldStep(3, "admTrafficPage");
        compareAcrRows(admissible, true, "C", "in the project opened again");
        verify(testHelper.removeFile(path));
    }

    // Leaving for the home page, or opening another file, asks first only while the project holds changes its file
    // does not: after an edit, not after a save or a read. The ACR/PCR window asks in a warning dialog of its own and
    // leaves the interface in its standard colours, asked or not.
    function test_leaveForHome_data() {
        return [{
            "tag": "design",
            "tile": "btnStandard",
            "page": "daWin",
            "ext": ".zasp",
            "theme": 2
        }, {
            "tag": "rating",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "ext": ".pasp",
            "theme": 1
        }];
    }

    function test_leaveForHome(data) {
        var win = h.openAirfieldWindow(data.tile, data.page);
        h.win.changeColorTheme(2);
        var session = h.find("mySession");
        var question = win.leaveDialog;
        var button = function button(which) {
            return data.tag === "rating" ? findChild(question.footer, which === "yes" ? "questionYes" : "questionNo") : h.findInPage(which === "yes" ? "messageYes" : "messageNo");
        };
        var asked = function asked() {
            return data.tag === "rating" ? question.visible : win.isMessageBox;
        };
        var path = testHelper.workDir() + "/airfield-leave" + data.ext;
        verify(testHelper.removeFile(path));
        session.setAeroProjectUrl(testHelper.workFile("airfield-leave" + data.ext));
        h.shortcut("Ctrl+S");
        compare(win.isMessageBox, false, "saved");
        addAircraft(1);
        input.click(h.findInPage("homeButton"));
        tryVerify(asked, 5000, "an aircraft added: the question is asked");
        // One order of the answers everywhere: "Oui" on the left of "Non".
        compare(button("yes").text, "Oui");
        compare(button("no").text, "Non");
        verify(button("yes").mapToItem(null, 0, 0).x < button("no").mapToItem(null, 0, 0).x, "Oui before Non");
        // Only one of the two ways of asking is used.
        verify(data.tag === "rating" ? !win.isMessageBox : !question.visible);
        if (data.tag === "rating") {
            compare(question.title, "Attention");
            compare(findChild(question.contentItem, "questionText").text, "Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?");
        }
        input.click(button("no"));
        tryVerify(function() {
            return !asked();
        });
        compare(h.page(), win);
        verify(session.getProjetAero() !== null);
        compare(h.find("myColorTheme").themeNumber, 2);
        // "Charger" asks the same; "Oui", then the file saved before is read, and what is shown is what it holds.
        h.drawerEntry("load");
        tryVerify(asked, 5000, "asked before opening another file");
        input.click(button("yes"));
        tryVerify(function() {
            return !asked();
        });
        h.answerFileDialog(findChild(win, "openChooser"), testHelper.workFile("airfield-leave" + data.ext));
        tryVerify(function() {
            return project().getNbAvions() === 1;
        }, 10000, "the file read again");
        compare(h.page(), win);
        compare(h.find("myColorTheme").themeNumber, 2);
        // Nothing touched since: home at once.
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        verify(!asked());
        compare(session.getProjetAero(), null);
        compare(h.find("myColorTheme").themeNumber, data.theme);
        compare(h.win.title, "VOREL-MIRT " + h.find("myVersion").version_windowTitle);
        verify(testHelper.removeFile(path));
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
        var win = h.openAirfieldWindow(data.tile, data.page);
        var session = h.find("mySession");
        var file = testHelper.workFile("airfield-note" + data.ext);
        verify(testHelper.removeFile(file.toString().replace(/^file:\/\//, "")));
        session.setAeroProjectUrl(file);
        h.shortcut("Ctrl+S");
        compare(win.isMessageBox, false, "saved");
        if (data.tag === "design note") {
            // The report is offered after a damage computation.
            runDamage();
            compare(win.drawerVariant, 1);
            h.drawerEntry("report");
        } else {
            input.click(h.findInPage("stepButton2"));
            input.click(h.findInPage("pcrExport"));
        }
        var report = h.findInPage(data.report);
        verify(report.visible);
        var opened = testHelper.openedDocuments().length;
        input.typeInto(h.findInPage("noteName"), "note-" + data.page);
        input.typeText(h.findInPage("conclusion"), "Structure retenue.");
        input.click(h.findInPage("generateNote"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        verify(new RegExp("/note-" + data.page + "[^/]*\\.pdf$").test(pdf), pdf);
        compare(pdf.indexOf(testHelper.workDir()), 0);
        compare(testHelper.readText(pdf).indexOf("%PDF"), 0);
        verify(h.findInPage("noteStatus").text.indexOf(pdf) > 0, h.findInPage("noteStatus").text);
        // A note the disk cannot hold: the failure, with the project's folder and the reason, is said on lines within
        // the window, at the default window and the smallest; the note already there stays byte for byte, nothing is
        // added beside it, and nothing is handed to the viewer.
        var first = testHelper.readText(pdf);
        var files = testHelper.filesIn(testHelper.workDir());
        opened = testHelper.openedDocuments().length;
        var status = h.findInPage("noteStatus");
        verify(testHelper.limitFileSize(4096));
        input.click(h.findInPage("generateNote"));
        testHelper.liftFileSizeLimit();
        tryVerify(function() {
            return status.text.indexOf("La note n'a pas pu être écrite") === 0;
        }, 60000, "the failure said: " + status.text);
        verify(status.text.indexOf("n'a pas pu être écrit :") > 0, status.text);
        compare(testHelper.openedDocuments().length, opened);
        compare(testHelper.readText(pdf), first);
        compare(testHelper.filesIn(testHelper.workDir()), files);
        for (var size of [[1280, 800], [905, 512]]) {
            h.resize(size[0], size[1]);
            var right = status.mapToItem(h.win.contentItem, status.width, 0).x;
            verify(status.contentWidth <= status.width + 0.5 && right <= h.win.contentItem.width + 0.5, size + ": " + status.contentWidth + " wide, the label's right edge at " + right);
        }
        verify(testHelper.removeFile(pdf));
        input.click(h.findInPage("closeReport"));
        tryCompare(h.findInPage("reportLoader"), "active", false);
        // The file holds neither the calculation nor the note: saved before them, the project leaves without a
        // question.
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
    }

    // A user library loaded from the structure page replaces the one in memory: a layer whose library and material
    // the new file holds (the same file again, another one holding them after another library) stays bound to that
    // material with its values, and comes back so from the project saved and opened again; a layer whose material
    // the file lacks goes back to the catalogue's first asphalt, and the window says which and why. The layers of
    // the other libraries keep their materials.
    function test_userLibraryFromTheStructurePage() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var materials = h.find("mySession").getMaterialDB();
        var model = h.findInPage("structModelM");
        var a = "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;Labo;2350;1;2.0;2.1";
        var other = "!;ub-autre;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;15000;12000;8000;4000;1400;950;Autre;2350;1;2.0;2.1";
        var v = "!;ux-v;bitum;Labo V;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;Labo V;2350;1;2.0;2.1";
        var files = {
            "labo-a.csv": [a],
            "labo-va.csv": [v, other, a],
            "sans-labo.csv": [other]
        };
        for (var name in files) verify(testHelper.writeText(testHelper.workDir() + "/" + name, files[name].join("\n") + "\n"))
        var libraryIndex = function libraryIndex(library) {
            for (var b = 0; b < materials.get_nbBib(); ++b) {
                if (materials.get_bibName(b) === library)
                    return b;

            }
            return -1;
        };
        // Arranged: the library loaded, the first layer given its asphalt and a modulus of its own.
        verify(materials.loadMatFile2(testHelper.workFile("labo-a.csv"), true) > 0);
        var s = project().getStructure(0);
        var choices = model.materialChoices(0);
        for (var c = 0; c < choices.length; ++c) {
            if (choices[c].name === "ub-labo")
                model.setMaterial(0, c);

        }
        model.setModule(0, 6100);
        compare(s.getLayer(0).getMateriau(), "ub-labo");
        var aeroName = s.getLayer(1).getMateriau();
        var platform = s.getLayer(s.getLayerNb() - 1).getMateriau();
        var notice = h.findInPage("userLayersNotice");
        var load = function load(file) {
            input.click(h.findInPage("btnMaterials"));
            var loader = h.findInPage("matBibWin");
            tryVerify(function() {
                return loader.item !== null;
            });
            h.loadLibraryFile(loader.item, testHelper.workFile(file));
            compare(loader.item ? loader.item.loadMessage : "", "");
            tryCompare(loader, "active", false);
        };
        var firstLayer = function firstLayer() {
            var l = project().getStructure(0).getLayer(0);
            return [l.getBibName(), l.getMateriau(), l.getMatType(), l.getModule(), l.getNu()];
        };
        var bound = ["Labo A", "ub-labo", "bitum", 6100, 0.35];
        var loads = ["labo-a.csv", "labo-va.csv"];
        for (var k = 0; k < loads.length; ++k) {
            load(loads[k]);
            compare(firstLayer(), bound, loads[k]);
            verify(!notice.opened, loads[k] + ": " + notice.text);
            var l = project().getStructure(0).getLayer(0);
            compare(l.getBibNum() - 1, libraryIndex("Labo A"), loads[k]);
            compare(l.getBibMat(), materials.getMat(0, libraryIndex("Labo A"), 1, l.getMatNum()), loads[k]);
            compare(model.layers[0].materiau, "ub-labo");
        }
        // Saved, then opened again with the library the project names.
        var file = h.saveAirfieldProject();
        model.setModule(0, 6200);
        win.loadFrom("file://" + file);
        tryVerify(function() {
            return project().getStructure(0).getLayer(0).getModule() === 6100;
        }, 20000, "the project read again");
        compare(firstLayer(), bound);
        compare(model.layers[0].materiau, "ub-labo");
        // A file without ub-labo: the layer takes the catalogue's first asphalt, and the window says so.
        load("sans-labo.csv");
        tryCompare(notice, "opened", true);
        var first = materials.getMat(0, 2, 1, 0);
        compare(h.findInPage("userLayersNoticeText").text, "Couche 1 : la bibliothèque « Labo A » chargée n'a plus de matériau « ub-labo » de type bitum ; elle prend le matériau " + first.getNom() + " de NFP98-086 2019 et ses valeurs.");
        input.answer(notice, Dialog.Ok);
        s = project().getStructure(0);
        compare(s.getLayer(0).getBibName(), "NFP98-086 2019");
        compare(s.getLayer(0).getMateriau(), first.getNom());
        compare(s.getLayer(1).getMateriau(), aeroName);
        compare(s.getLayer(s.getLayerNb() - 1).getMateriau(), platform);
        // The table shows the rebound layer.
        compare(model.layers[0].materiau, s.getLayer(0).getMateriau());
    }

    // Make, model and type of traffic row r picked with the mouse.
    function pickAircraft(page, r, names) {
        input.pickText(findChild(page, "marque" + r), names[0]);
        input.pickText(findChild(page, "modele" + r), names[1]);
        input.pickText(findChild(page, "type" + r), names[2]);
    }

    // A new design project, its default structure untouched, and three aircraft picked with the mouse: the damage
    // computed is a real one on every plane.
    function test_newProjectDamageFromTheDefaultStructure() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        // Make, model, type as the list shows it, and the catalogue's type: the A320's list tells its variants apart.
        var fleet = [["Airbus", "A320", "200 std", "200"], ["Boeing", "B737", "800", "800"], ["Boeing", "B777", "300ER", "300ER"]];
        for (var r = 0; r < fleet.length; ++r) {
            if (r > 0)
                input.click(findChild(page, "addAfter" + (r - 1)));

            pickAircraft(page, r, fleet[r]);
            input.typeInto(findChild(page, "nbMvtU" + r), "10");
        }
        compare(project().getNbAvions(), 3);
        var db = h.find("mySession").getAvionDB();
        for (var i = 0; i < 3; ++i) {
            var a = project().getAvion(i);
            compare(db.getStrModele(a.getMarque(), a.getModele()) + " " + db.getStrType(a.getMarque(), a.getModele(), a.getType()), fleet[i][1] + " " + fleet[i][3]);
        }
        input.click(h.findInPage("stepButton3"));
        tryCompare(calcWin(), "currentPage", 3, 60000);
        tryCompare(win, "progShown", false, 10000);
        var grid = project().getCalculGrille();
        compareDamages(grid, knownDamages.fleet);
        // The damage page names the aircraft as the traffic lists do.
        compare(h.findInPage("maDommages").entries, ["Dommages Cumulés", "Airbus A320 200 std", "Boeing B737 800", "Boeing B777 300ER"]);
        var shown = Number(knownDamages.fleet[0][1]);
        fuzzyCompare(h.findInPage("maDommages").maxShown, shown, 1e-06 * shown);
    }

    // The aircraft lists of the traffic table read their entry whole once closed, and the type list of a model that
    // holds one type several times tells them apart by their weight variants.
    function test_aircraftListsReadWhole_data() {
        return [{
            "tag": "Bombardier",
            "aircraft": ["Bombardier", "Challenger", "604/605"]
        }, {
            "tag": "Gulfstream",
            "aircraft": ["Gulfstream", "G-V", "G500/G550"]
        }, {
            "tag": "Mc Donnel Douglas",
            "aircraft": ["Mc Donnel Douglas", "DC-10", "30"]
        }, {
            "tag": "B747 200B Combi",
            "aircraft": ["Boeing", "B747", "200B Combi"]
        }, {
            "tag": "A330 200 MRTT",
            "aircraft": ["Airbus", "A330", "200 MRTT"],
            "type": "200"
        }];
    }

    function test_aircraftListsReadWhole(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        pickAircraft(page, 0, data.aircraft);
        var db = h.find("mySession").getAvionDB();
        var a = project().getAvion(0);
        compare(db.getStrMarque(a.getMarque()) + " " + db.getStrModele(a.getMarque(), a.getModele()), data.aircraft[0] + " " + data.aircraft[1]);
        compare(db.getStrType(a.getMarque(), a.getModele(), a.getType()), data.type === undefined ? data.aircraft[2] : data.type);
        var names = ["marque0", "modele0", "type0"];
        for (var i = 0; i < 3; ++i) {
            var combo = findChild(page, names[i]);
            compare(combo.currentText, data.aircraft[i]);
            var field = combo.contentItem;
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5, names[i] + " reads \"" + combo.currentText + "\" whole");
            // No two entries of a list read the same.
            for (var k = 0; k < combo.count; ++k) {
                for (var m = k + 1; m < combo.count; ++m) verify(combo.textAt(k) !== combo.textAt(m), names[i] + ": \"" + combo.textAt(k) + "\" twice")
            }
        }
    }

    // The admissible-value fields of the structure details as typed into the asphalt base (layer 1): a number the
    // parameter takes is held and shown; anything else is refused beside the field with the reason, the field shows
    // the value in use again and the layer keeps it. The risk is one the method evaluates, 0.82 to 99.18 %: 0.5 % was
    // calculated as 0.82 % without a word. Each case is [typed, held (undefined: refused), reason's start, shown]. The
    // numbers of a reason are written as the French messages write them: a comma, groups of three digits.
    function test_admissibleFieldsTyped_data() {
        var billion = "1\u00a0000\u00a0000\u00a0000";
        var risk = " : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 5 est conservée.";
        var riskCases = [["2,5", 2.5, "", "2.5"], ["12", 12, "", "12"], ["1e1", 10, "", "10"], ["0,82", 0.82, "", "0.82"], ["99,18", 99.18, "", "99.18"], ["0,5", undefined, "0,5" + risk], ["0,1", undefined, "0,1" + risk], ["99,5", undefined, "99,5" + risk], ["150", undefined, "150" + risk], ["-3", undefined, "-3" + risk], ["0", undefined, "0" + risk], ["1e9", undefined, billion + risk], ["a", undefined, "« a » n'est pas un nombre : la valeur 5 est conservée."], ["", undefined, "Un nombre est attendu : la valeur 5 est conservée."]];
        var coefficient = function coefficient(typed, from, to, name, before) {
            return typed + " est hors de l'intervalle [" + from + " ; " + to + "], où " + name + " garde un sens dans la loi d'endommagement : la valeur " + before + " est conservée.";
        };
        var positive = function positive(typed) {
            return typed + " est hors de l'intervalle ]0 ; 999\u00a0999] : la valeur 7 est conservée.";
        };
        var positiveCases = [["2,5", 2.5, "", "2.5"], ["12", 12, "", "12"], ["0", undefined, positive("0")], ["-3", undefined, positive("-3")], ["1e9", undefined, positive(billion)], ["x", undefined, "« x » n'est pas un nombre : la valeur 7 est conservée."], ["", undefined, "Un nombre est attendu : la valeur 7 est conservée."]];
        var rows = [{
            "tag": "design, risk",
            "key": "R",
            "before": "5",
            "cases": riskCases
        }, {
            "tag": "rating, risk",
            "rating": true,
            "key": "R",
            "before": "5",
            "cases": riskCases
        }, {
            "tag": "design, Sn, 0 no spread",
            "key": "Sn",
            "before": "0.7",
            "cases": [["0", 0, "", ""], ["0,25", 0.25, "", "0.25"], ["2", 2, "", "2"], ["-0,1", undefined, coefficient("-0,1", "0", "2", "SN", "0.7")], ["2,5", undefined, coefficient("2,5", "0", "2", "SN", "0.7")], ["1e9", undefined, coefficient(billion, "0", "2", "SN", "0.7")]]
        }, {
            "tag": "rating, Hs",
            "rating": true,
            "key": "Hs",
            "before": "7",
            "cases": [["0,2", 0.2, "", "0.2"], ["1e9", undefined, positive(billion)], ["0", undefined, positive("0")], ["x", undefined, "« x » n'est pas un nombre : la valeur 7 est conservée."]]
        }];
        rows.push({
            "tag": "design, Epsi6",
            "key": "Epsi6",
            "before": "7",
            "cases": positiveCases
        });
        // The coefficients of the damage law take the values in which it means something, and say so.
        var coefficients = [["MUnB", "-1/b", "1", "30", "7", ["1", 1], ["30", 30], ["0,9"], ["31"]], ["Kr", "Kr", "0,1", "10", "0.7", ["0,1", 0.1], ["10", 10], ["0,001"], ["1e-300"], ["12"]], ["Ks", "1/Ks", "0,5", "2", "1.2", ["0,5", 0.5], ["2", 2], ["0,4"], ["7"]], ["Kd", "1/Kd", "0,5", "2", "1.2", ["0,5", 0.5], ["2", 2], ["0"], ["2,5"]]];
        for (var k of coefficients) {
            var cases = [["-3", undefined, coefficient("-3", k[2], k[3], k[1], k[4])], ["1e9", undefined, coefficient(billion, k[2], k[3], k[1], k[4])], ["x", undefined, "« x » n'est pas un nombre : la valeur " + k[4] + " est conservée."]];
            for (var c of k.slice(5)) cases.push(c.length > 1 ? [c[0], c[1], "", String(c[1])] : [c[0], undefined, coefficient(c[0], k[2], k[3], k[1], k[4])])
            rows.push({
                "tag": "design, " + k[0],
                "key": k[0],
                "before": k[4],
                "cases": cases
            });
        }
        return rows;
    }

    function test_admissibleFieldsTyped(data) {
        if (data.rating)
            h.openAirfieldWindow("btnACRPCR", "dapWin");
        else
            h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDetails"));
        var field = findChild(page, "admissible" + data.key + "1");
        verify(field, "the field of " + data.key);
        var av = project().getStructure(0).getLayer(1).getAVStdRoad();
        var held = function held() {
            return data.key === "R" ? av.getDblR() * 100 : data.key === "Hs" ? av.getHs() : av["getDbl" + data.key]();
        };
        // A value is shown with two decimals at least (Sh three), and with all its digits beyond, in the French decimal
        // comma.
        var shown = function shown(text) {
            if (text === "")
                return text;

            var fixed = Number(text).toFixed(data.key === "Sh" ? 3 : 2);
            return (Number(fixed) === Number(text) ? fixed : String(Number(text))).replace(".", ",");
        };
        for (var c of data.cases) {
            input.typeInto(field, data.before);
            verify(!field.refused, data.before + " taken: " + field.refusal);
            fuzzyCompare(held(), Number(data.before), 1e-12);
            input.typeInto(field, c[0]);
            var taken = c[1] !== undefined;
            fuzzyCompare(held(), taken ? c[1] : Number(data.before), 1e-12, "the layer holds after typing " + c[0]);
            compare(field.refused === true, !taken, "refusal after typing " + c[0] + ": " + field.refusal);
            compare(field.text, shown(taken ? c[3] : data.before), "the field shows after typing " + c[0]);
            if (!taken) {
                var reason = c[2].replace("la valeur " + data.before + " ", "la valeur " + shown(data.before).replace(".", ",") + " ");
                compare(field.refusal, reason);
                verify(reasonShown(field), "the reason is shown beside the field");
            } else {
                verify(!field.refusalNote.visible, "nothing is said of a value taken");
            }
        }
    }

    // The reasons beside the admissible-value fields in English: the risk's range, an interval, a text that is no
    // number.
    function test_admissibleRefusalsInEnglish() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        traducteur.selectLanguage("en");
        input.click(findChild(page, "switchDetails"));
        var cases = [["admissibleR1", "0,5", "0.5: the risk (%) is a number from 0.82 to 99.18, the risks the method evaluates; the value 5.00 is kept."], ["admissibleEpsi61", "-3", "-3 is outside the range ]0; 999\u00a0999]: the value 90.00 is kept."], ["admissibleSn1", "-3", "-3 is outside the range [0; 2], in which SN keeps a meaning in the damage law: the value 0.30 is kept."], ["admissibleKr1", "12", "12 is outside the range [0.1; 10], in which Kr keeps a meaning in the damage law: the value %1 is kept."], ["admissibleMUnB1", "x", "“x” is not a number: the value 5.00 is kept."], ["admissibleSh1", "0,0251234567", "0.0251234567: the project file keeps 6 significant digits and would read back 0.0251235; the value 0.025 is kept."]];
        for (var c of cases) {
            var field = findChild(page, c[0]);
            var kept = field.text;
            input.typeInto(field, c[1]);
            compare(field.refusal, c[2].replace("%1", kept), c[0]);
        }
    }

    // A layer whose criterion lacks a value stops the calculation with a message that names it; nothing is computed.
    // The fields refuse such values as they are typed: a project file may still carry one (arranged here on the
    // layer), as a risk the method does not evaluate, which was calculated as another one.
    function test_missingAdmissibleValueStopsTheCalculation_data() {
        return [{
            "tag": "eps6 of 0",
            "setter": "setDblEpsi6",
            "value": 0,
            "named": "eps6"
        }, {
            "tag": "risk of 0.5 %",
            "setter": "setDblR",
            "value": 0.005,
            "named": "Risque"
        }, {
            "tag": "risk of 99.5 %",
            "setter": "setDblR",
            "value": 0.995,
            "named": "Risque"
        }];
    }

    function test_missingAdmissibleValueStopsTheCalculation(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.showAirfieldStep(0, "maStruct");
        project().getStructure(0).getLayer(1).getAVStdRoad()[data.setter](data.value);
        var started = false;
        var watch = function watch() {
            started = started || win.progShown;
        };
        win.progShownChanged.connect(watch);
        input.click(h.findInPage("stepButton3"));
        tryCompare(win, "isMessageBox", true);
        win.progShownChanged.disconnect(watch);
        var text = h.findInPage("messageText").text;
        verify(text.indexOf("Couche 2 (eb-gb3)") === 0 && text.indexOf(data.named) > 0, text);
        verify(!started, "no calculation started");
        compare(calcWin().currentPage, 0);
        input.click(h.findInPage("messageOk"));
        compare(win.isMessageBox, false);
    }

    // A new project gets the folder shown on its page and its own name: its first save goes there, and a design
    // project saved before is left as it was.
    function test_firstSaveOfANewProject_data() {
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

    function test_firstSaveOfANewProject(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var session = h.find("mySession");
        // A design project saved earlier, then the module left for a new project.
        var earlier = testHelper.workDir() + "/earlier-design.zasp";
        verify(testHelper.removeFile(earlier));
        session.setAeroProjectUrl(testHelper.workFile("earlier-design.zasp"));
        h.shortcut("Ctrl+S");
        var before = testHelper.readText(earlier);
        verify(before.length > 0);
        // Saved: home without a question.
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        h.openStarter("tileAirfield", "aeroStarter");
        input.click(h.findInPage(data.tile));
        input.click(h.findInPage("btnNewProject"));
        h.waitForPage("newAeroProjectPage");
        var file = h.findInPage("folderField").text + "/" + h.findInPage("nameField").text + data.ext;
        verify(testHelper.removeFile(file));
        input.click(h.findInPage("nextButton"));
        h.waitForPage(data.page);
        compare(session.getAeroProjectUrl().toString(), "file://" + file);
        h.drawerEntry("save");
        tryVerify(function() {
            return testHelper.readText(file).length > 0;
        }, 5000, "the first save writes " + file);
        compare(h.page().isMessageBox, false);
        compare(testHelper.readText(earlier), before);
        verify(testHelper.removeFile(file));
        verify(testHelper.removeFile(earlier));
    }

    // Before its first save a new ACR/PCR project writes its note in the folder shown when it was created.
    function test_pcrNoteBeforeTheFirstSave() {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        var session = h.find("mySession");
        var url = session.getAeroProjectUrl().toString();
        var folder = decodeURIComponent(url.substring(7, url.lastIndexOf("/") + 1));
        verify(folder.length > 1, url);
        h.showAirfieldStep(2, "pcrPcr");
        input.click(h.findInPage("pcrExport"));
        var opened = testHelper.openedDocuments().length;
        input.click(h.findInPage("generateNote"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var pdf = testHelper.openedDocuments()[opened];
        compare(pdf.indexOf(folder), 0);
        compare(h.findInPage("noteStatus").text, "Note générée : " + pdf);
        verify(testHelper.removeFile(pdf));
    }

    // A file that is not a project is refused in words, in French and in English: what the file is comes as a
    // sentence of its own after the file's name; the start page stays and the project is as it was.
    function test_fileThatIsNotAProject_data() {
        return [{
            "tag": "fr",
            "what": "\nLe fichier ne commence pas par l'en-tête d'un projet de dimensionnement aéronautique : ce n'est pas un projet de ce module, ou son début est endommagé."
        }, {
            "tag": "en",
            "what": "missing from the catalogue.\nThe file does not begin with the head of an airfield design project: it is not a project of this module, or its beginning is damaged."
        }];
    }

    function test_fileThatIsNotAProject(data) {
        h.openStarter("tileAirfield", "aeroStarter");
        traducteur.selectLanguage(data.tag);
        input.click(h.findInPage("btnStandard"));
        var session = h.find("mySession");
        var p = session.getProjetAero();
        var address = session.getAeroProjectUrl().toString();
        var path = testHelper.workDir() + "/compte-rendu.zasp";
        verify(testHelper.writeText(path, "Compte rendu de chantier\nrien d'un projet\n"));
        // The open dialog is the platform's, which cannot be driven offscreen: its answer is given to the page's own
        // function, as the dialog gives it.
        h.page().openChosen(testHelper.workFile("compte-rendu.zasp"));
        var dialog = h.findInPage("loadErrorDialog");
        tryCompare(dialog, "opened", true);
        var text = findChild(dialog.contentItem, "loadErrorText").text;
        verify(text.indexOf(path) >= 0 && text.indexOf("Code") < 0, text);
        // What the file is, after its name.
        verify(text.endsWith(data.what), text);
        compare(h.page().objectName, "aeroStarter");
        verify(session.getProjetAero() === p);
        compare(p.getNbAvions(), 0);
        compare(session.getAeroProjectUrl().toString(), address);
        input.click(dialog.standardButton(Dialog.Ok));
        tryCompare(dialog, "visible", false);
        input.click(h.findInPage("btnNewProject"));
        h.waitForPage("newAeroProjectPage");
        verify(testHelper.removeFile(path));
    }

    // A file refused, here one that is not a project, is said in a dialog on the start page and in the window's
    // message box: each closes with Enter, the keypad's Enter and Escape, as the other dialogs do, and leaves the page
    // and the project's address as they were.
    function test_fileRefusalsCloseWithTheKeyboard_data() {
        var rows = [];
        var keys = [["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter], ["Escape", Qt.Key_Escape]];
        for (var k = 0; k < keys.length; ++k) {
            rows.push({
                "tag": "start page, " + keys[k][0],
                "key": keys[k][1],
                "window": false
            });
            rows.push({
                "tag": "window, " + keys[k][0],
                "key": keys[k][1],
                "window": true
            });
        }
        return rows;
    }

    function test_fileRefusalsCloseWithTheKeyboard(data) {
        if (data.window) {
            h.openAirfieldWindow("btnStandard", "daWin");
        } else {
            h.openStarter("tileAirfield", "aeroStarter");
            input.click(h.findInPage("btnStandard"));
        }
        var session = h.find("mySession");
        var address = session.getAeroProjectUrl().toString();
        var path = testHelper.workDir() + "/pas-un-projet.zasp";
        verify(testHelper.writeText(path, "Compte rendu de chantier\n"));
        // The open dialog is the platform's, which cannot be driven offscreen: its answer is given to the page's own
        // function, as the dialog gives it.
        if (data.window) {
            h.page().loadFrom(testHelper.workFile("pas-un-projet.zasp"));
            tryCompare(h.page(), "isMessageBox", true);
            var said = h.findInPage("messageText").text;
            verify(said.indexOf(path) >= 0, said);
            keyClick(data.key);
            tryCompare(h.page(), "isMessageBox", false);
            compare(h.page().objectName, "daWin");
        } else {
            h.page().openChosen(testHelper.workFile("pas-un-projet.zasp"));
            var dialog = h.findInPage("loadErrorDialog");
            tryCompare(dialog, "opened", true);
            keyClick(data.key);
            tryCompare(dialog, "visible", false);
            compare(h.page().objectName, "aeroStarter");
        }
        compare(session.getAeroProjectUrl().toString(), address);
        verify(testHelper.removeFile(path));
    }

    // A project of the other airfield module written where a test can type its name: "rating" for an ACR/PCR
    // project, else a design project, whatever the extension of the name. Arranged with the session's own save, the
    // window's project put back as it was. Returns the file's path.
    function otherModulesProject(name, rating) {
        var session = h.find("mySession");
        var path = testHelper.workDir() + "/" + name;
        verify(testHelper.removeFile(path));
        var address = session.getAeroProjectUrl();
        var p = session.getProjetAero();
        // The start page's project is made whole by the page that comes next.
        if (!p.getStructure(0)) {
            p.initStructureList();
            p.initAvionList();
        }
        var name0 = p.getProjectName();
        p.setProjectName("Autre module");
        session.setAeroProjectUrl(testHelper.workFile(name));
        compare(rating ? session.saveAeroPCRIF() : session.saveAeroIF(), 0);
        p.setProjectName(name0);
        session.setAeroProjectUrl(address);
        session.keepAeroState();
        verify(testHelper.fileItems(path).length > 20, path);
        return path;
    }

    // Each airfield module refuses the other's projects, told apart by what they hold: an ACR/PCR project typed past
    // the "*.zasp" filter of the design start page's "Ouvrir projet", under its own extension or renamed ".zasp", and a
    // design project typed past the "*.pasp" filter of the ACR/PCR window's "Charger". The message names the module
    // that opens the file; the page and the project stay as they were, the file joins no recent list and stays as it
    // is, the title keeps the project's name, and "Enregistrer" then writes the project open at its own address.
    function test_otherModulesProjectRefused_data() {
        return [{
            "tag": "ACR/PCR project typed in the design start page",
            "file": "autre-module.pasp",
            "module": "il s'ouvre dans le module ACR/PCR"
        }, {
            "tag": "ACR/PCR project renamed .zasp, typed in the design start page",
            "file": "autre-module.zasp",
            "module": "il s'ouvre dans le module ACR/PCR"
        }, {
            "tag": "design project typed in the ACR/PCR window's Charger",
            "file": "autre-module.zasp",
            "module": "il s'ouvre dans le module Chaussées souples",
            "window": true
        }];
    }

    function test_otherModulesProjectRefused(data) {
        var own = "";
        if (data.window) {
            h.openAirfieldWindow("btnACRPCR", "dapWin");
            own = h.saveAirfieldProject();
        } else {
            h.openStarter("tileAirfield", "aeroStarter");
            input.click(h.findInPage("btnStandard"));
        }
        var session = h.find("mySession");
        var p = session.getProjetAero();
        var path = otherModulesProject(data.file, !data.window);
        var file = testHelper.fileItems(path);
        var recent = [session.getAEROPDB().getNb(), session.getAEROPCRPDB().getNb()];
        var address = session.getAeroProjectUrl().toString();
        var layers = p.getStructure(0).getLayerNb();
        var title = h.win.title;
        if (data.window)
            h.drawerEntry("load");
        else
            input.click(h.findInPage("btnOpenProject"));
        tryVerify(function() {
            return testHelper.shownFileDialog().title !== undefined;
        }, 20000, "the file dialog");
        compare(testHelper.shownFileDialog().selectedNameFilter, data.window ? "Fichiers (*.pasp)" : "Fichiers (*.zasp)");
        verify(testHelper.typeIntoFileDialog(path));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined;
        }, 20000, "the file dialog closes");
        input.activate(h.win.contentItem);
        var said;
        if (data.window) {
            tryVerify(function() {
                return h.page().isMessageBox;
            }, 20000, "the refusal said");
            said = h.findInPage("messageText").text;
            input.click(h.findInPage("messageOk"));
            compare(h.page().objectName, "dapWin");
        } else {
            var dialog = h.findInPage("loadErrorDialog");
            tryCompare(dialog, "opened", true);
            said = findChild(dialog.contentItem, "loadErrorText").text;
            input.click(dialog.standardButton(Dialog.Ok));
            tryCompare(dialog, "visible", false);
            compare(h.page().objectName, "aeroStarter");
        }
        verify(said.indexOf("Le fichier « " + path + " » n'est pas un projet de ce module.") >= 0, said);
        verify(said.indexOf(data.module) > 0, said);
        verify(session.getProjetAero() === p);
        compare(p.getProjectName() === "Autre module", false);
        compare(p.getStructure(0).getLayerNb(), layers);
        compare(session.getAeroProjectUrl().toString(), address);
        compare([session.getAEROPDB().getNb(), session.getAEROPCRPDB().getNb()], recent);
        compare(h.win.title, title);
        compare(testHelper.fileItems(path), file);
        if (data.window) {
            h.drawerEntry("save");
            compare(h.page().isMessageBox, false);
            compare(testHelper.fileItems(path), file, "the design project is not written over");
            compare(testHelper.fileItems(own)[18], "valeurPCR\n");
            verify(testHelper.removeFile(own));
        }
        verify(testHelper.removeFile(path));
    }

    // Before any PCR the PCR page shows the traffic as it is and the subgrade class of the structure, its numbers in
    // the decimal mark of the language shown.
    function test_pcrPageBeforeCalculation() {
        var win = h.openAirfieldWindow("btnACRPCR", "dapWin");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        pickAircraft(traffic, 0, ["Boeing", "B737", "800"]);
        // A mass of the aircraft's rating table, typed: its rating on class C is the table's own.
        input.pick(findChild(traffic, "typeMasse0"), 0);
        input.typeInto(findChild(traffic, "masse0"), "64978");
        input.click(findChild(traffic, "addAfter0"));
        compare(project().getNbAvions(), 2);
        var structure = h.showAirfieldStep(0, "maStruct");
        input.typeInto(findChild(structure, "module4"), "80");
        compare(win.categorieSol, "C");
        var page = h.showAirfieldStep(2, "pcrPcr");
        compare(h.findInPage("pcrValue").text, "PCR = XXX F/C/W/T");
        compare(page.rows.length, 2);
        compare(page.rows[0].name, "Boeing B737 800");
        compare(h.findInPage("pcrCell0").text, page.rows[0].name);
        compare(h.findInPage("pcrCell1").text, "64978");
        // The B737-800's table at 64.978 t: 357.8046 on class C (399.8648 on class D).
        fuzzyCompare(page.rows[0].acr, Number("357.8046"), 0.0001);
        compare(h.findInPage("pcrCell2").text, "357,8");
        // The ACR in the decimal mark of the language shown.
        traducteur.selectLanguage("en");
        compare(h.findInPage("pcrCell2").text, "357.8");
        compare(h.findInPage("pcrCell1").text, "64978");
    }

    // The gear drawing's settings: wheels, rolling axes and nose gear shown or hidden with the mouse.
    function test_gearDrawingSettings() {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.showAirfieldStep(1, "maTrafic");
        var canvas = h.findInPage("gearDrawing");
        var a = project().getAvion(0);
        var all = a.getNbCharges();
        var nose = a.getNbRouesNez();
        verify(nose > 0 && all > nose);
        compare(h.findInPage("gearWheels").text, "roues");
        compare(h.findInPage("gearAxes").text, "axes de rlt");
        compare(h.findInPage("gearNose").text, "atterrisseur de nez");
        tryCompare(canvas, "wheelsDrawn", all);
        compare(canvas.axesDrawn, 0);
        input.click(h.findInPage("gearAxes"));
        tryVerify(function() {
            return canvas.axesDrawn > 1;
        }, 20000, "rolling axes drawn");
        input.click(h.findInPage("gearNose"));
        tryCompare(canvas, "wheelsDrawn", all - nose);
        input.click(h.findInPage("gearWheels"));
        tryCompare(canvas, "wheelsDrawn", 0);
        verify(canvas.axesDrawn > 1);
    }

    // Every wheel of the gear drawing reads as a wheel: a disc around its centre, 3 px in radius at least where its
    // neighbours leave room, apart from them; for the whole aircraft with its nose gear in the side panel, at the
    // default and the smallest window, for the default aircraft and one picked with the mouse.
    function test_gearWheelsLegible_data() {
        return [{
            "tag": "A300 984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "A300 905x512",
            "w": 905,
            "h": 512
        }, {
            "tag": "B747-400 984x590",
            "w": 984,
            "h": 590,
            "aircraft": ["Boeing", "B747", "400"]
        }];
    }

    function test_gearWheelsLegible(data) {
        function alpha(x, y) {
            return image.data[4 * (Math.floor(y) * w + Math.floor(x)) + 3];
        }

        function centre(i) {
            var c = a.getCharge(i);
            return Qt.point(gear.originX + (c.getY() - gear.minY) * gear.scale, gear.originY + (c.getX() - gear.minX) * gear.scale);
        }

        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(data.w, data.h);
        var page = h.showAirfieldStep(1, "maTrafic");
        if (data.aircraft)
            pickAircraft(page, 0, data.aircraft);

        var gear = h.findInPage("gearDrawing");
        var a = project().getAvion(0);
        var n = a.getNbCharges();
        tryCompare(gear, "wheelsDrawn", n);
        h.drawn(gear);
        var image = gear.getContext("2d").getImageData(0, 0, gear.width, gear.height);
        var w = image.width;
        for (var i = 0; i < n; ++i) {
            var p = centre(i);
            var nearest = -1, best = Infinity;
            for (var j = 0; j < n; ++j) {
                var q = centre(j);
                var dist = Math.sqrt(Math.pow(q.x - p.x, 2) + Math.pow(q.y - p.y, 2));
                if (j !== i && dist < best) {
                    best = dist;
                    nearest = j;
                }
            }
            // A disc of 3 px where its neighbours leave room for it, else a third of the way to the nearest one; the
            // pixel looked at lies inside by half a pixel.
            var r = Math.min(3, best / 3) - 0.5;
            for (var d of [[r, 0], [-r, 0], [0, r], [0, -r]]) verify(alpha(p.x + d[0], p.y + d[1]) > 200, "wheel " + (i + 1) + " painted " + r + " px from its centre, " + best + " px from the next one")
            // Halfway to the nearest other wheel nothing is painted: two wheels never merge into one blot.
            var m = centre(nearest);
            verify(alpha((p.x + m.x) / 2, (p.y + m.y) / 2) < 100, "wheels " + (i + 1) + " and " + (nearest + 1) + " apart, " + best + " px between centres");
        }
    }

    // The traffic cells take what they show, in either decimal mark, and refuse the rest in the open, the value in
    // use kept and shown.
    function test_trafficCellsTyped_data() {
        return [{
            "tag": "growth 2.5",
            "field": "tauxAcc0",
            "typed": "2.5",
            "value": 0.025,
            "shown": "2,5"
        }, {
            "tag": "growth 2,5",
            "field": "tauxAcc0",
            "typed": "2,5",
            "value": 0.025,
            "shown": "2,5"
        }, {
            "tag": "growth integer",
            "field": "tauxAcc0",
            "typed": "3",
            "value": 0.03,
            "shown": "3,0"
        }, {
            "tag": "growth out of range",
            "field": "tauxAcc0",
            "typed": "-150",
            "refused": true
        }, {
            "tag": "growth letter",
            "field": "tauxAcc0",
            "typed": "a",
            "refused": true
        }, {
            "tag": "growth empty",
            "field": "tauxAcc0",
            "typed": "",
            "refused": true
        }, {
            "tag": "wander 0.2",
            "field": "balayage0",
            "typed": "0.2",
            "value": 0.2,
            "shown": "0,20"
        }, {
            "tag": "movements with decimals",
            "field": "nbMvtU0",
            "typed": "2.5",
            "refused": true
        }, {
            "tag": "movements",
            "field": "nbMvtU0",
            "typed": "12",
            "value": 12,
            "shown": "12"
        }, {
            "tag": "speed 0",
            "field": "vitesse0",
            "typed": "0",
            "refused": true
        }, {
            "tag": "speed 1000",
            "field": "vitesse0",
            "typed": "1000",
            "value": 1000,
            "shown": "1000"
        }, {
            "tag": "speed 1001",
            "field": "vitesse0",
            "typed": "1001",
            "refused": true
        }];
    }

    function test_trafficCellsTyped(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        var read = {
            "tauxAcc0": function() {
                return project().getAvion(0).getTrafic().getTauxAcc();
            },
            "balayage0": function() {
                return project().getAvion(0).getTrafic().getBalayage();
            },
            "nbMvtU0": function() {
                return project().getAvion(0).getTrafic().getNbMvtU();
            },
            "vitesse0": function() {
                return project().getAvion(0).getTrafic().getVitesse();
            }
        }[data.field];
        var field = findChild(page, data.field);
        var before = read();
        var shownBefore = field.displayText;
        input.typeInto(field, data.typed);
        if (data.refused) {
            verify(field.refused, "refused in the open");
            compare(read(), before);
            compare(field.displayText, shownBefore);
        } else {
            verify(!field.refused);
            fuzzyCompare(read(), data.value, 1e-09);
            compare(field.displayText, data.shown);
        }
    }

    // At the default window and the smallest one: the traffic table scrolls with its bar in sight and its row buttons
    // in view, its last column and the unit list usable; the damage list reaches its last aircraft and the
    // cumulated damage; the structure's library button reads whole, in English too.
    function test_smallWindows_data() {
        return [{
            "tag": "984x590",
            "w": 984,
            "h": 590
        }, {
            "tag": "905x512",
            "w": 905,
            "h": 512
        }];
    }

    function test_smallWindows(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        // Once the start-up has fitted the window to the screen, which would otherwise undo the new size.
        h.resize(data.w, data.h);
        var page = h.showAirfieldStep(1, "maTrafic");
        addAircraft(2);
        var table = h.findInPage("trafficTable");
        tryVerify(function() {
            return table.horizontalBar.visible && table.horizontalBar.size < 1;
        }, 20000, "the table's horizontal scroll bar in sight");
        var removeRow = findChild(page, "remove2");
        var at = removeRow.mapToItem(table, 0, 0);
        verify(at.x >= 0 && at.x + removeRow.width <= table.width && at.y + removeRow.height <= table.height, "row buttons in view");
        input.typeInto(findChild(page, "tetaEq0"), "12.5");
        fuzzyCompare(project().getAvion(0).getTetaEq(), 12.5, 1e-09);
        var unit = findChild(page, "mvtUnit0");
        input.pick(unit, 1);
        compare(unit.currentText, "Mvts/semaine");
        verify(unit.contentItem.contentWidth <= unit.contentItem.width + 0.5, "the unit reads whole");
        input.click(h.findInPage("stepButton3"));
        tryCompare(calcWin(), "currentPage", 3, 60000);
        tryCompare(win, "progShown", false, 10000);
        var damage = h.findInPage("maDommages");
        compare(damage.entries.length, 4);
        input.click(findChild(damage, "curve3"));
        compare(damage.shown[3], true);
        input.click(findChild(damage, "curve0"));
        compare(damage.shown[0], false);
        var structure = h.showAirfieldStep(0, "maStruct");
        // The layer buttons beside the structure drawing, not under it.
        var remove = findChild(structure, "removeLayer1");
        var drawing = findChild(structure, "structureDrawing");
        verify(remove.visible && remove.mapToItem(structure, 0, 0).x + remove.width <= drawing.mapToItem(structure, 0, 0).x, "layer buttons in view");
        input.click(findChild(structure, "addLayer0"));
        compare(project().getStructure(0).getLayerNb(), 6);
        var button = findChild(structure, "btnMaterials");
        traducteur.selectLanguage("en");
        tryCompare(button, "text", "Material library");
        verify(button.mapToItem(null, 0, 0).x + button.width <= h.win.width, "the library button in the window");
        verify(button.contentItem.implicitWidth <= button.availableWidth + 0.5, "the library button reads whole");
        traducteur.selectLanguage("fr");
    }

    // A value typed into a cell of the structure table's first row and refused, at the smallest window: the bubble
    // that says why is wholly in the window, cut by no item that clips, and leaves the cell in sight.
    function test_firstRowRefusalInSight_data() {
        return [{
            "tag": "design modulus",
            "tile": "btnStandard",
            "page": "daWin",
            "cell": "module0",
            "typed": "1e9",
            "says": "1\u00a0000\u00a0000\u00a0000"
        }, {
            "tag": "design thickness",
            "tile": "btnStandard",
            "page": "daWin",
            "cell": "thickness0",
            "typed": "99999999",
            "says": "99\u00a0999\u00a0999"
        }, {
            "tag": "rating ratio, details shown",
            "tile": "btnACRPCR",
            "page": "dapWin",
            "cell": "nu0",
            "typed": "0,7",
            "details": true
        }];
    }

    function test_firstRowRefusalInSight(data) {
        h.openAirfieldWindow(data.tile, data.page);
        // Once the start-up has fitted the window to the screen, which would otherwise undo the new size.
        h.resize(905, 560);
        var structure = h.showAirfieldStep(0, "maStruct");
        if (data.details)
            input.click(findChild(structure, "switchDetails"));

        var cell = findChild(structure, data.cell);
        input.typeInto(cell, data.typed);
        verify(cell.refused, data.typed + " refused");
        tryVerify(function() {
            // The number typed, as it was read.
            return reasonShown(cell) && cell.refusal.indexOf(data.says || data.typed) === 0;
        }, 20000, "the reason said");
        var bubble = cell.refusalNote;
        var r = bubble.mapToItem(null, 0, 0, bubble.width, bubble.height);
        verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= h.win.width + 0.5 && r.y + r.height <= h.win.height + 0.5, "the bubble at " + r + " in the window");
        for (var p = bubble.parent; p; p = p.parent) {
            if (!p.clip)
                continue;

            var c = p.mapToItem(null, 0, 0, p.width, p.height);
            verify(r.x >= c.x - 0.5 && r.y >= c.y - 0.5 && r.x + r.width <= c.x + c.width + 0.5 && r.y + r.height <= c.y + c.height + 0.5, "the bubble at " + r + " cut by " + p + " at " + c);
        }
        var at = cell.mapToItem(null, 0, 0, cell.width, cell.height);
        verify(r.y + r.height <= at.y + 0.5 || r.y >= at.y + at.height - 0.5, "the cell at " + at + " in sight beside the bubble at " + r);
    }

    // The structure table's cells read whole at every window size and in both languages: the library names, the
    // closed lists of material, criterion and plane, the interface buttons and the headers; at rest the last column
    // lies inside the table's view. Outside design mode a plane picked with the mouse reads whole too.
    function test_structureColumnsReadWhole_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800,
            "language": "fr"
        }, {
            "tag": "984x590",
            "w": 984,
            "h": 590,
            "language": "fr"
        }, {
            "tag": "905x512",
            "w": 905,
            "h": 512,
            "language": "fr"
        }, {
            "tag": "905x512 en",
            "w": 905,
            "h": 512,
            "language": "en"
        }];
    }

    function test_structureColumnsReadWhole(data) {
        function readsWhole(row) {
            var library = findChild(page, "library" + row);
            verify(library.text.length > 0);
            verify(!library.truncated, "library " + row + " reads \"" + library.text + "\" whole");
            for (var name of ["material", "critere", "plan"]) {
                var combo = findChild(page, name + row);
                var field = combo.contentItem;
                verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding + 0.5, name + row + " reads \"" + combo.displayText + "\" whole in " + combo.width);
            }
            var bond = findChild(page, "interface" + row);
            verify(bond.contentItem.implicitWidth <= bond.availableWidth + 0.5, "interface " + row + " reads \"" + bond.text + "\" whole");
        }

        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(data.w, data.h);
        traducteur.selectLanguage(data.language);
        var page = h.showAirfieldStep(0, "maStruct");
        var n = project().getStructure(0).getLayerNb();
        var view = findChild(page, "plan0").parent;
        while (view && view.contentWidth === undefined)view = view.parent
        for (var i = 0; i < n; ++i) {
            readsWhole(i);
            var plan = findChild(page, "plan" + i);
            verify(plan.mapToItem(view, 0, 0).x + plan.width <= view.width + 0.5, "the plane of layer " + i + " in the view at rest: " + (plan.mapToItem(view, 0, 0).x + plan.width) + " in " + view.width);
        }
        compare(findChild(page, "library0").text, "NFP98-086 2019");
        for (var k = 0; k < 8; ++k) verify(!findChild(page, "header" + k).truncated, "header " + k + " whole")
        // Outside design mode the plane of a criterion layer is chosen from its list.
        input.click(findChild(page, "switchDimensionnement"));
        tryVerify(function() {
            return !page.design;
        });
        var layer = -1;
        for (var j = 0; j < n - 1 && layer < 0; ++j) {
            if (findChild(page, "plan" + j).enabled)
                layer = j;

        }
        verify(layer >= 0, "a layer whose plane can be chosen");
        var combo = findChild(page, "plan" + layer);
        var other = 1 - combo.currentIndex;
        input.pick(combo, other);
        compare(project().getStructure(0).getLayer(layer).getCalcPlan(), other);
        for (var r = 0; r < project().getStructure(0).getLayerNb(); ++r) readsWhole(r)
        traducteur.selectLanguage("fr");
    }

    // A project whose surface layer holds a thickness between millimetres and a ratio with more digits than the cells
    // type (as a user library gives one), and a granular base whose modulus the design rules compute with a fraction
    // (2.5 times a 55 MPa platform): each cell shows the value held with its digits, within its column. A cell passed
    // through unchanged leaves the value held; a value typed is taken, also the one the cell's step rounds the held
    // one to, and the arrow keys step from the value shown; the file opened again is shown as read. The same for the
    // admissible values of the details, but for the text a computed value shows, typed again.
    function test_structureCellsShowTheDigitsHeld() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        var path = testHelper.workDir() + "/chiffres.zasp";
        verify(testHelper.removeFile(path));
        h.find("mySession").setAeroProjectUrl(testHelper.workFile("chiffres.zasp"));
        h.shortcut("Ctrl+S");
        verify(testHelper.setItemValue(path, "EpaisseurStructure\n", "0.2525"));
        verify(testHelper.setItemValue(path, "NuStructure\n", "0.3125"));
        verify(testHelper.setItemValue(path, "VAEpsi6\n", "90.125"));
        // Typed on the surface layer: its own, which no action gives back to its library.
        verify(testHelper.setItemValue(path, "ValeursSaisies\n", "Epsi6"));
        win.loadFrom(testHelper.workFile("chiffres.zasp"));
        verify(!win.isMessageBox, win.loadErrorText);
        var page = h.showAirfieldStep(0, "maStruct");
        var layer = function layer(i) {
            return project().getStructure(0).getLayer(i);
        };
        var cell = function cell(name) {
            return findChild(page, name);
        };
        input.pick(cell("typeFond"), 2);
        var platform = project().getStructure(0).getLayerNb() - 1;
        input.typeInto(cell("module" + platform), "55");
        var granular = platform - 1;
        compare(layer(granular).getMateriau(), "gnt cg2");
        // [cell, layer, getter, value held, text shown]
        var held = [["thickness0", 0, "getEpaisseur", 0.2525, "252,5"], ["nu0", 0, "getNu", 0.3125, "0,3125"], ["module" + granular, granular, "getModule", 137.5, "137,5"]];
        for (var i = 0; i < held.length; ++i) {
            var c = cell(held[i][0]);
            compare(layer(held[i][1])[held[i][2]](), held[i][3], held[i][0]);
            compare(c.displayText, held[i][4], held[i][0]);
            verify(c.contentItem.contentWidth <= c.availableWidth + 0.5, held[i][0] + " reads \"" + c.displayText + "\" whole");
            // Into the cell and out with Tab, unchanged.
            var editor = input.focusedField(c);
            input.click(editor);
            tryVerify(function() {
                return editor.activeFocus;
            });
            keyClick(Qt.Key_Tab);
            tryVerify(function() {
                return !editor.activeFocus;
            });
            verify(!c.refused, held[i][0] + " passed through: " + c.refusal);
            compare(layer(held[i][1])[held[i][2]](), held[i][3], held[i][0] + " passed through");
            compare(c.displayText, held[i][4], held[i][0] + " passed through");
        }
        // Typed at the cells' step, onto the values their step rounds the held ones to.
        input.typeInto(cell("nu0"), "0.31");
        compare(layer(0).getNu(), 0.31);
        compare(cell("nu0").displayText, "0,31");
        input.typeInto(cell("thickness0"), "252");
        compare(layer(0).getEpaisseur(), 0.252);
        compare(cell("thickness0").displayText, "252");
        // The file opened again: each cell shows the value read, though the step it types stands where it stood.
        win.loadFrom(testHelper.workFile("chiffres.zasp"));
        verify(!win.isMessageBox, win.loadErrorText);
        compare([layer(0).getEpaisseur(), layer(0).getNu()], [0.2525, 0.3125]);
        compare([cell("thickness0").displayText, cell("nu0").displayText], ["252,5", "0,3125"]);
        // The arrow keys step from the value shown.
        for (var step of [["thickness0", Qt.Key_Down, "getEpaisseur", 0.252], ["nu0", Qt.Key_Down, "getNu", 0.31]]) {
            var stepped = input.focusedField(cell(step[0]));
            input.click(stepped);
            tryVerify(function() {
                return stepped.activeFocus;
            });
            keyClick(step[1]);
            compare(layer(0)[step[2]](), step[3], step[0]);
            keyClick(Qt.Key_Tab);
        }
        // The admissible-value details: a library's value with its digits; Kr, computed, shown as a result, which a
        // field passed through leaves as computed; a value typed taken.
        input.click(cell("switchDetails"));
        var av = layer(0).getAVStdRoad();
        compare(cell("admissibleEpsi60").text, "90,125");
        var kr = av.getDblKr();
        compare(cell("admissibleKr0").text, kr.toFixed(2).replace(".", ","));
        verify(Math.abs(kr - Number(kr.toFixed(2))) > 1e-06, "Kr computed with more than two decimals: " + kr);
        for (var name of ["admissibleEpsi60", "admissibleKr0"]) {
            input.click(cell(name));
            keyClick(Qt.Key_Tab);
        }
        compare([av.getDblEpsi6(), av.getDblKr()], [90.125, kr]);
        // The text shown typed again changes nothing: Kr stays computed. Another value is taken.
        input.typeInto(cell("admissibleKr0"), kr.toFixed(2).replace(".", ","));
        compare(av.getDblKr(), kr);
        input.typeInto(cell("admissibleKr0"), "0.8");
        compare(av.getDblKr(), 0.8);
    }

    // "+" is offered while the structure may take one more layer; once it may not, no row offers "+" and the page
    // says the limit: three bituminous layers in design mode, eighteen layers outside it. A layer taken out offers
    // "+" again.
    // Each row's "+" and "-" of the structure table at the limits of the structure: both stay where they stand,
    // the one that cannot act disabled on every row, a click on it changes nothing (the surface layer stays), and the
    // note above the table says why. The ACR/PCR window shares the design window's page outside design mode: its
    // 18 layers stand for both. There "+" inserts the asphalt base at the modulus the default structure gives it.
    function test_layerButtonsAtTheirLimits_data() {
        return [{
            "tag": "design mode, three asphalt layers",
            "window": ["btnStandard", "daWin"],
            "design": true,
            "button": "addLayer",
            "layers": 6,
            "said": "Dimensionnement : trois couches bitumineuses au plus ; aucune couche ne peut être ajoutée.\nDimensionnement : seules les couches bitumineuses sous la première peuvent être supprimées."
        }, {
            "tag": "outside design mode, 2 layers",
            "window": ["btnStandard", "daWin"],
            "design": false,
            "button": "removeLayer",
            "layers": 2,
            "said": "2 couches au moins : aucune couche ne peut être supprimée."
        }, {
            "tag": "ACR/PCR, 18 layers",
            "window": ["btnACRPCR", "dapWin"],
            "design": false,
            "button": "addLayer",
            "layers": 18,
            "said": "18 couches au plus : aucune couche ne peut être ajoutée."
        }];
    }

    function test_layerButtonsAtTheirLimits(data) {
        h.openAirfieldWindow(data.window[0], data.window[1]);
        var page = h.showAirfieldStep(0, "maStruct");
        if (data.window[1] === "daWin" && !data.design)
            input.click(findChild(page, "switchDimensionnement"));

        compare(page.design, data.design);
        var s = function s() {
            return project().getStructure(0);
        };
        var note = findChild(page, "layerButtonsNote");
        var adding = data.button === "addLayer";
        while (s().getLayerNb() !== data.layers) {
            var n = s().getLayerNb();
            var button = findChild(page, data.button + "0");
            input.reveal(button);
            var at = button.mapToItem(null, 0, 0);
            input.click(button);
            compare(s().getLayerNb(), n + (adding ? 1 : -1));
            // The note coming as the limit is reached moves no row: the pointer stays over the row's button.
            tryVerify(function() {
                return input.placed(findChild(page, data.button + "0"));
            });
            var now = findChild(page, data.button + "0").mapToItem(null, 0, 0);
            verify(now.x === at.x && now.y === at.y, "the button under the pointer stays at " + at + ", not " + now);
            if (data.window[1] === "dapWin" && n === 5) {
                // The asphalt base inserted below the surface: the default structure's modulus, on the page too.
                compare(s().getLayer(1).getMateriau(), "eb-gb3");
                compare(s().getLayer(1).getModule(), s().getLayer(2).getModule());
                compare(s().getLayer(1).getModule(), 9000);
                compare(findChild(page, "module1").shownValue, 9000);
            }
        }
        var surface = s().getLayer(0);
        for (var i = 0; i < data.layers; ++i) {
            var add = findChild(page, "addLayer" + i);
            var remove = findChild(page, "removeLayer" + i);
            verify(add.visible && remove.visible, "both buttons on row " + i);
            compare(remove.x, add.x + add.width, "\"-\" in its place on row " + i);
            verify(!findChild(page, data.button + i).enabled, data.button + i + " disabled");
        }
        var limited = findChild(page, data.button + "0");
        mouseClick(limited, limited.width / 2, limited.height / 2);
        compare(s().getLayerNb(), data.layers, "a click on the disabled button changes nothing");
        verify(s().getLayer(0) === surface, "the surface layer stays");
        verify(note.visible, "the limit said");
        compare(note.text, data.said);
        // One step back from the limit: the buttons act again and the limit is no longer said.
        input.click(findChild(page, (adding ? "removeLayer" : "addLayer") + (data.design ? "1" : "0")));
        if (data.design)
            compare(note.text, "Dimensionnement : le « + » de la première couche ajoute une couche bitumineuse, trois au plus.\nDimensionnement : seules les couches bitumineuses sous la première peuvent être supprimées.");
        else
            verify(!note.visible);
        verify(findChild(page, data.button + "0").enabled);
    }

    // The design window outside design mode, its structure page shown with its details unless `bare`: the layer under
    // test takes a material from its row's list with the mouse.
    function verificationStructure(material, bare) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDimensionnement"));
        tryVerify(function() {
            return !page.design;
        });
        if (material)
            input.pickText(findChild(page, "material1"), material);

        if (!bare)
            input.click(findChild(page, "switchDetails"));

        return page;
    }

    // The Kc(RseR) box of a layer: ticked, the layer takes its material's class; unticked, class 0; the law beside the
    // box says which. Untick then tick gives back the class. A material whose class is the one an untick gives leaves
    // the box ticked and out of use.
    function test_kcRseRBoxClicked_data() {
        return [{
            "tag": "eb-eme2",
            "material": "eb-eme2",
            "materialClass": 4,
            "law": "eme2 : Kc de 1 à 1,5"
        }, {
            "tag": "eb-gb3",
            "material": "eb-gb3",
            "materialClass": 1,
            "law": "gb3 : Kc de 1,3 à 2"
        }, {
            "tag": "eb-bbme2",
            "material": "eb-bbme2",
            "materialClass": 0,
            "law": "gb2 : Kc de 1,3 à 2"
        }];
    }

    function test_kcRseRBoxClicked(data) {
        var page = verificationStructure(data.material);
        var layer = function layer() {
            return project().getStructure(0).getLayer(1);
        };
        compare(layer().getMateriau(), data.material);
        var box = findChild(page, "kcRseR1");
        var law = findChild(page, "kcRseRLaw1");
        compare(layer().getCritKcRseR(), data.materialClass);
        verify(box.checked, "the material's class");
        compare(law.text, data.law);
        if (data.materialClass === 0) {
            verify(!box.enabled, "an untick would give the class the layer has");
            return ;
        }
        input.click(box);
        compare(layer().getCritKcRseR(), 0);
        verify(!box.checked);
        compare(law.text, "gb2 : Kc de 1,3 à 2");
        input.click(box);
        compare(layer().getCritKcRseR(), data.materialClass);
        verify(box.checked);
        compare(law.text, data.law);
    }

    // The details turned on with a click at the smallest and the default window, in both languages and in each mode
    // that shows the Kc(RseR) box: the table's content keeps within its view (no sideways scrolling where there was
    // none), and the law said for the tensile-strain layer, its box and the drawing's header are whole in sight. The
    // high-modulus law is the longer of the two laws in both languages.
    function test_kcRseRLawInSight_data() {
        var rows = [];
        for (var size of [[905, 560], [984, 590]]) {
            for (var language of ["fr", "en"]) {
                var at = size[0] + "x" + size[1] + " " + language;
                rows.push({
                    "tag": "design " + at,
                    "tile": "btnStandard",
                    "page": "daWin",
                    "size": size,
                    "language": language,
                    "design": true
                }, {
                    "tag": "verification eb-eme2 " + at,
                    "tile": "btnStandard",
                    "page": "daWin",
                    "size": size,
                    "language": language,
                    "material": "eb-eme2"
                }, {
                    "tag": "ACR/PCR " + at,
                    "tile": "btnACRPCR",
                    "page": "dapWin",
                    "size": size,
                    "language": language,
                    "design": true
                });
            }
        }
        return rows;
    }

    function test_kcRseRLawInSight(data) {
        h.openAirfieldWindow(data.tile, data.page);
        h.resize(data.size[0], data.size[1]);
        traducteur.selectLanguage(data.language);
        var page = h.showAirfieldStep(0, "maStruct");
        if (!data.design) {
            input.click(findChild(page, "switchDimensionnement"));
            tryVerify(function() {
                return !page.design;
            });
        }
        if (data.material)
            input.pickText(findChild(page, "material1"), data.material);

        var view = findChild(page, "structureTable");
        var bar = view.ScrollBar.horizontal;
        h.drawn(page);
        var barBefore = bar.visible;
        input.click(findChild(page, "switchDetails"));
        var law = findChild(page, "kcRseRLaw1");
        tryVerify(function() {
            return page.details && law.visible && input.placed(law);
        }, 10000, "the details laid out");
        h.drawn(page);
        compare(findChild(page, "critere1").displayText, "epsiT", "the layer checked in tensile strain");
        verify(law.text.indexOf("Kc") > 0, "the law said: \"" + law.text + "\"");
        verify(view.contentWidth <= view.availableWidth + 0.5, "the table's content " + view.contentWidth + " within its view " + view.availableWidth);
        compare(bar.visible, barBefore, "no sideways scroll bar comes with the details");
        verify(wholeInSight(law), "\"" + law.text + "\" whole in sight at " + law.mapToItem(null, 0, 0, law.width, law.height));
        verify(wholeInSight(findChild(page, "kcRseR1")), "the box in sight");
        var header = findChild(page, "totalHeight");
        var drawing = findChild(page, "structureDrawing");
        verify(header.contentWidth <= header.width + 0.5 && header.width <= drawing.width + 0.5, "\"" + header.text + "\" whole above the drawing: " + header.contentWidth + " in " + header.width + " of " + drawing.width);
        verify(wholeInSight(header), "\"" + header.text + "\" whole in sight at " + header.mapToItem(null, 0, 0, header.width, header.height));
    }

    // Values typed on a layer stay through the page's actions on other layers and through the switches: a thickness
    // on a layer without criterion, the risk the field shows typed again, the static check on and off. Another
    // material on the layer leaves them, and the page says so.
    function test_typedValuesStayOnTheirLayer() {
        var page = verificationStructure("eb-eme2");
        var av = function av() {
            return project().getStructure(project().getVerifStatique() ? 1 : 0).getLayer(1).getAVStdRoad();
        };
        var sh = findChild(page, "admissibleSh1");
        var kr = findChild(page, "admissibleKr1");
        var krBefore = kr.text;
        input.typeInto(sh, "0,05");
        compare(sh.text, "0,050");
        verify(kr.text !== krBefore, "Kr follows the SH typed");
        input.typeInto(kr, "0,5");
        var kept = function kept(after) {
            compare([av().getDblSh(), av().getDblKr()], [0.05, 0.5], after);
            compare([findChild(page, "admissibleSh1").text, findChild(page, "admissibleKr1").text], ["0,050", "0,50"], after);
        };
        input.typeInto(findChild(page, "thickness2"), "310");
        compare(project().getStructure(0).getLayer(2).getEpaisseur(), 0.31);
        kept("a thickness on the layer below");
        input.typeInto(findChild(page, "admissibleR1"), "5");
        kept("the risk shown typed again");
        for (var on of [true, false]) {
            input.click(findChild(page, "switchStatique"));
            tryVerify(function() {
                return project().getVerifStatique() === on;
            });
        }
        kept("the static check on and off");
        var notice = findChild(page, "ownValuesNotice");
        verify(!notice.visible, "nothing to say");
        input.pickText(findChild(page, "material1"), "eb-bbsg1");
        compare(av().getDblSh(), 0.025, "the new material's SH, from the base-course height");
        verify(notice.visible, "the values left are said");
        compare(notice.text, "Couche 2 : SH, Kr, donnés pour eb-eme2, ne valent pas pour eb-bbsg1 ; la couche prend les valeurs de son nouveau matériau.");
    }

    // A user material of a bound type chosen with the mouse on a layer outside design mode: the layer takes a
    // criterion the aircraft damage counts (none, as σT has no damage law under aircraft), and the calculation runs.
    // Its criterion list offers only what computes: σT, offered before, stopped every calculation once chosen.
    function test_boundUserMaterialTakesACriterionThatComputes_data() {
        return [{
            "tag": "trait",
            "line": "!;ut-air;trait;Labo T;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment;2250;3;1.8;1.9"
        }, {
            "tag": "beton",
            "line": "!;uc-air;beton;Labo B;35000;0.25;2.15;;16;;;;1;0.03;1;1;;;;;;;Beton;2400;3;1.8;1.9"
        }];
    }

    function test_boundUserMaterialTakesACriterionThatComputes(data) {
        var page = verificationStructure("", true);
        var file = testHelper.workDir() + "/bound-" + data.tag + ".csv";
        verify(testHelper.writeText(file, data.line + "\n"));
        input.click(h.findInPage("btnMaterials"));
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        });
        h.loadLibraryFile(loader.item, testHelper.workFile("bound-" + data.tag + ".csv"));
        compare(loader.item ? loader.item.loadMessage : "", "");
        tryCompare(loader, "active", false);
        var name = data.line.split(";")[1];
        input.pickText(findChild(page, "material2"), name);
        var layer = project().getStructure(0).getLayer(2);
        compare(layer.getMateriau(), name);
        compare(layer.getAVStdRoad().getCritere(), 0, "no criterion without a damage law");
        compare(findChild(page, "critere2").displayText, "Aucun");
        compare(project().missingAdmissibleValues(), "", "the calculation runs");
        // The list, opened with the mouse, offers "Aucun" alone.
        var critere = findChild(page, "critere2");
        mouseClick(critere);
        tryCompare(critere.popup, "opened", true);
        compare(critere.count, 1);
        compare(critere.model, ["Aucun"]);
        keyClick(Qt.Key_Escape);
        tryCompare(critere.popup, "visible", false);
        compare(layer.getAVStdRoad().getCritere(), 0);
        // A free layer offers every criterion the damage counts, σT not among them.
        input.pickText(findChild(page, "material2"), "Autre");
        compare(project().getStructure(0).getLayer(2).getBibNum(), 0);
        compare(findChild(page, "critere2").model, ["Aucun", "epsiT", "epsiZ"]);
    }

    // The structure's lists follow the language and stay on the row's choice: the criterion and the plane.
    function test_structureListsFollowTheLanguage() {
        var page = verificationStructure("eb-eme2", true);
        var critere = findChild(page, "critere0");
        var plan = findChild(page, "plan1");
        compare([critere.displayText, plan.displayText], ["Aucun", "inférieur"]);
        traducteur.selectLanguage("en");
        compare([critere.displayText, plan.displayText], ["None", "bottom"]);
        compare(project().getStructure(0).getLayer(1).getCalcPlan(), 1);
    }

    // A thickness of 0 mm, or "-0", is refused with its reason wherever a layer of that thickness would be made; in
    // design mode a granular layer typed as 0 still takes a granular layer away.
    function test_thicknessZeroRefused_data() {
        var rows = [];
        for (var w of [["design", "btnStandard", "daWin"], ["rating", "btnACRPCR", "dapWin"]]) {
            for (var typed of ["0", "-0"]) rows.push({
                "tag": w[0] + ", " + typed,
                "tile": w[1],
                "win": w[2],
                "typed": typed
            })
        }
        return rows;
    }

    function test_thicknessZeroRefused(data) {
        h.openAirfieldWindow(data.tile, data.win);
        var page = h.showAirfieldStep(0, "maStruct");
        var cell = findChild(page, "thickness0");
        var before = project().getStructure(0).getLayer(0).getEpaisseur();
        var shownBefore = cell.displayText;
        input.typeInto(cell, data.typed);
        verify(cell.refused, data.typed + " refused");
        compare(cell.refusal, "0 est hors de l'intervalle [1 ; 10\u00a0000] : la valeur " + shownBefore.replace(".", ",") + " est conservée.");
        verify(reasonShown(cell), "the reason is shown beside the cell");
        compare(project().getStructure(0).getLayer(0).getEpaisseur(), before);
        compare(cell.displayText, shownBefore);
        if (data.win === "daWin") {
            var n = project().getStructure(0).getLayerNb();
            var granular = findChild(page, "thickness2");
            input.typeInto(granular, data.typed);
            verify(!granular.refused, granular.refusal);
            compare(project().getStructure(0).getLayerNb(), n - 1, "a granular layer taken away");
        }
    }

    // The granular rows of a new design project, typed as a user types, in French and in English, leaving the cell with
    // Enter or Tab. The gnt rows hold 62.5 and 312.5 mm, as a project file may give them. A 0 (or "-0") on a gnt
    // while two lie between the bituminous layers and the platform takes away the one above the platform: the page
    // says which layer went, under the table. The only gnt left takes no less than 10 mm: "5" or "0" is raised to
    // it and the page says so; below 0 is refused with the range that row takes. Every number said has the decimal
    // mark of the language shown, and the notice goes with the next edit.
    function test_granularRowsSayWhatTheyDo_data() {
        var rows = [];
        var words = {
            "fr": {
                "notNumber": "« abc » n'est pas un nombre : la valeur 62,5 est conservée.",
                "removedUpper": "Couche 4 (gnt cg1, 312,5 mm) supprimée : 0 saisi sur la couche 3 retire la couche de gnt au-dessus de la plate-forme ; la couche 3 prend 250 mm.",
                "removedLower": "Couche 4 (gnt cg1, 312,5 mm) supprimée : 0 saisi sur la couche de gnt au-dessus de la plate-forme la retire.",
                "raised": "Couche 3 (gnt cg1) : %1 mm portés à 10 mm, l'épaisseur la plus faible de la seule couche entre les couches bitumineuses et la plate-forme.",
                "range": "-3 est hors de l'intervalle [0 ; 10\u00a0000] : la valeur 10 est conservée."
            },
            "en": {
                "notNumber": "“abc” is not a number: the value 62.5 is kept.",
                "removedUpper": "Layer 4 (gnt cg1, 312.5 mm) removed: 0 typed on layer 3 takes away the gnt layer above the platform; layer 3 takes 250 mm.",
                "removedLower": "Layer 4 (gnt cg1, 312.5 mm) removed: 0 typed on the gnt layer above the platform takes it away.",
                "raised": "Layer 3 (gnt cg1): %1 mm raised to 10 mm, the least thickness of the only layer between the bituminous layers and the platform.",
                "range": "-3 is outside the range [0; 10\u00a0000]: the value 10 is kept."
            }
        };
        for (var language of ["fr", "en"]) {
            for (var zero of [["-0", 2, "upper", "250"], ["0", 3, "lower", "62.5"]]) rows.push({
                "tag": language + ", " + zero[0] + " on row " + zero[1],
                "language": language,
                "zero": zero[0],
                "zeroRow": zero[1],
                "removed": words[language][zero[2] === "upper" ? "removedUpper" : "removedLower"],
                "upperShown": zero[3],
                "words": words[language],
                "leaveKey": zero[1] === 2 ? Qt.Key_Return : Qt.Key_Tab
            })
        }
        return rows;
    }

    function test_granularRowsSayWhatTheyDo(data) {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        traducteur.selectLanguage(data.language);
        var page = h.showAirfieldStep(0, "maStruct");
        var s = function s() {
            return project().getStructure(0);
        };
        var notice = findChild(page, "thicknessNotice");
        var cell = function cell(row) {
            return findChild(page, "thickness" + row);
        };
        // The gnt rows as a file may hold them.
        s().getLayer(2).setEpaisseur(0.0625);
        s().getLayer(3).setEpaisseur(0.3125);
        h.findInPage("structModelM").reload();
        // In the decimal mark of the language shown.
        var mark = function mark(text) {
            return data.language === "fr" ? text.replace(".", ",") : text;
        };
        compare([cell(2).displayText, cell(3).displayText], [mark("62.5"), mark("312.5")]);
        input.typeInto(cell(2), "abc", data.leaveKey);
        verify(cell(2).refused);
        compare(cell(2).refusal, data.words.notNumber);
        verify(!notice.visible, "nothing done to say");
        // Two gnt: a 0 takes the one above the platform away.
        input.typeInto(cell(data.zeroRow), data.zero, data.leaveKey);
        verify(!cell(data.zeroRow).refused, cell(data.zeroRow).refusal);
        compare(s().getLayerNb(), 4);
        compare(s().getLayer(3).getMatType(), "plateForme");
        compare(notice.text, data.removed);
        verify(notice.visible);
        var where = notice.mapToItem(h.win.contentItem, 0, 0);
        verify(where.y >= 0 && where.y + notice.height <= h.win.contentItem.height, "the notice in sight: " + where.y);
        // Right below the rows, where the user typed.
        var platform = findChild(page, "thicknessInfinite3");
        var rowsEnd = platform.mapToItem(h.win.contentItem, 0, platform.height).y;
        verify(where.y >= rowsEnd && where.y - rowsEnd < 2 * platform.height, "the notice at " + where.y + ", the rows ending at " + rowsEnd);
        compare(cell(2).displayText, mark(data.upperShown));
        // The only gnt left: raised to 10 mm, and said; below 0 refused with its row's range.
        for (var typed of ["5", "0"]) {
            input.typeInto(cell(2), typed, data.leaveKey);
            verify(!cell(2).refused, cell(2).refusal);
            fuzzyCompare(s().getLayer(2).getEpaisseur(), 0.01, 1e-12);
            compare(cell(2).displayText, "10");
            compare(notice.text, data.words.raised.arg(typed));
        }
        input.typeInto(cell(2), "-3", data.leaveKey);
        verify(cell(2).refused);
        compare(cell(2).refusal, data.words.range);
        fuzzyCompare(s().getLayer(2).getEpaisseur(), 0.01, 1e-12);
        input.typeInto(cell(2), "40", data.leaveKey);
        fuzzyCompare(s().getLayer(2).getEpaisseur(), 0.04, 1e-12);
        verify(!notice.visible, "a thickness taken as typed says nothing");
        input.typeInto(cell(2), "5", data.leaveKey);
        verify(notice.visible);
        input.typeInto(cell(0), "70", data.leaveKey);
        verify(!notice.visible, "the notice goes with the next edit");
        compare(s().getLayerNb(), 4);
    }

    // A second refusal in a row says its reason again, though the first one's was closed; in a number cell and in an
    // admissible-value field.
    function test_secondRefusalSaysWhy_data() {
        return [{
            "tag": "modulus cell",
            "field": "module0",
            "typed": "abc"
        }, {
            "tag": "admissible-value field",
            "field": "admissibleEpsi61",
            "typed": "abc"
        }];
    }

    function test_secondRefusalSaysWhy(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDetails"));
        var field = findChild(page, data.field);
        // Both say why in a note of their own, which takes no click.
        var note = field.refusalNote;
        var said = function said() {
            return reasonShown(field);
        };
        input.typeInto(field, data.typed);
        verify(field.refused);
        tryVerify(said, 5000, "the first reason said");
        // Its time over, the pointer elsewhere.
        mouseMove(page, 1, 1);
        tryVerify(function() {
            return !note.visible;
        }, 20000, "the first reason's time over");
        input.typeInto(field, data.typed);
        verify(field.refused);
        // Said again, and for a while, though the focus and the pointer went elsewhere.
        mouseMove(page, 1, 1);
        tryVerify(said, 5000, "the second reason said");
    }

    // A refused cell's reason lies over the row above, in sight, yet takes no click: the cell of the row above,
    // clicked at once where the reason is drawn, takes the focus and what is typed next. The reason clears under the
    // pointer, and gives way to the cell it covers once that cell has the focus, so that it hides nothing the user
    // points at or types into.
    function test_refusalLeavesTheRowAboveClickable_data() {
        return [{
            "tag": "design modulus",
            "tile": "btnStandard",
            "win": "daWin",
            "step": 0,
            "page": "maStruct",
            "cell": "module1",
            "above": "module0",
            "typed": "1e9",
            "then": "4321"
        }, {
            "tag": "rating thickness",
            "tile": "btnACRPCR",
            "win": "dapWin",
            "step": 0,
            "page": "maStruct",
            "cell": "thickness2",
            "above": "thickness1",
            "typed": "abc",
            "then": "123"
        }, {
            "tag": "traffic movements",
            "tile": "btnStandard",
            "win": "daWin",
            "step": 1,
            "page": "maTrafic",
            "cell": "nbMvtU1",
            "above": "nbMvtU0",
            "typed": "-5",
            "then": "777"
        }, {
            "tag": "admissible risk of the details under the layer's row",
            "tile": "btnStandard",
            "win": "daWin",
            "step": 0,
            "page": "maStruct",
            "details": true,
            "cell": "admissibleR1",
            "above": "thickness1",
            "typed": "0,5",
            "then": "123"
        }];
    }

    function test_refusalLeavesTheRowAboveClickable(data) {
        h.openAirfieldWindow(data.tile, data.win);
        var page = h.showAirfieldStep(data.step, data.page);
        if (data.step === 1)
            addAircraft(1);

        if (data.details)
            input.click(findChild(page, "switchDetails"));

        var held = function held() {
            if (data.above === "module0")
                return project().getStructure(0).getLayer(0).getModule();

            if (data.above === "thickness1")
                return Math.round(project().getStructure(0).getLayer(1).getEpaisseur() * 1000);

            return project().getAvion(0).getTrafic().getNbMvtU();
        };
        var cell = findChild(page, data.cell);
        var above = findChild(page, data.above);
        input.typeInto(cell, data.typed);
        verify(cell.refused, data.typed + " refused");
        verify(reasonShown(cell), "the reason in sight");
        // Where a reason drawn above the cell lies: the text of the cell above, whose middle is clicked.
        var editor = above.contentItem;
        var point = editor.mapToItem(null, editor.width / 2, editor.height / 2);
        var note = cell.refusalNote;
        var onNote = function onNote() {
            var n = note.mapToItem(null, 0, 0, note.width, note.height);
            return note.visible && note.opacity > 0 && point.x >= n.x && point.x <= n.x + n.width && point.y >= n.y && point.y <= n.y + n.height;
        };
        if (data.details)
            verify(onNote(), "the reason lies over the row above");

        mouseMove(editor, editor.width / 2, editor.height / 2);
        tryVerify(function() {
            return !onNote();
        }, 5000, "the cell under the pointer in sight");
        input.click(editor);
        verify(editor.activeFocus, "the click reached the cell above");
        var a = above.mapToItem(null, 0, 0, above.width, above.height);
        var n = note.mapToItem(null, 0, 0, note.width, note.height);
        verify(!note.visible || n.y >= a.y + a.height || n.y + n.height <= a.y || n.x >= a.x + a.width || n.x + n.width <= a.x, "the cell that has the focus in sight");
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Delete);
        for (var i = 0; i < data.then.length; ++i) keyClick(data.then.charAt(i))
        keyClick(Qt.Key_Tab);
        compare(held(), Number(data.then), "typed into the cell above");
        verify(!above.refused, above.refusal);
    }

    // SH is refused where it is typed beyond a metre, with its range; Kr stays as it was.
    function test_shRefusedWithItsRange() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDetails"));
        var av = project().getStructure(0).getLayer(1).getAVStdRoad();
        var field = findChild(page, "admissibleSh1");
        var kr = av.getDblKr();
        var shown = field.text;
        input.typeInto(field, "1,5e3");
        verify(field.refused);
        compare(field.refusal, "1\u00a0500 est hors de l'intervalle [0 ; 1] (m) : la valeur " + shown.replace(".", ",") + " est conservée.");
        compare(av.getDblKr(), kr);
        compare(field.text, shown);
        // The frame goes once the field holds a value again, here one another action gives it.
        input.typeInto(findChild(page, "thickness1"), "120");
        verify(field.text !== shown);
        verify(!field.refused, "the frame goes with the value refused");
    }

    // The project file keeps six significant digits of an admissible value: SH typed with ten is refused where it is
    // typed, the reason in sight in a note, with what the file would read back and the value kept; the layer keeps its
    // value. SH typed with six is taken as typed, and the note goes.
    function test_admissibleDigitsTheFileKeeps() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        input.click(findChild(page, "switchDetails"));
        var av = project().getStructure(0).getLayer(1).getAVStdRoad();
        var field = findChild(page, "admissibleSh1");
        var sh = av.getDblSh();
        var shown = field.text;
        input.typeInto(field, "0,0251234567");
        verify(field.refused, "ten digits refused");
        compare(field.refusal, "0,0251234567 : le fichier du projet garde 6 chiffres significatifs et relirait 0,0251235 ; la valeur " + shown.replace(".", ",") + " est conservée.");
        verify(reasonShown(field), "the reason in sight");
        compare(av.getDblSh(), sh);
        compare(field.text, shown);
        input.typeInto(field, "0,0251234");
        verify(!field.refused, field.refusal);
        verify(!field.refusalNote.visible, "nothing is said of a value taken");
        compare(av.getDblSh(), 0.0251234);
        verify(!field.activeFocus, "Tab left the field");
    }

    // A refused traffic cell's frame goes when the cell holds a value again: the cumulated movements computed again
    // after the movements of its row were typed.
    function test_trafficRefusalGoesWithANewValue() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(1, "maTrafic");
        var total = findChild(page, "nbMvtT0");
        input.typeInto(total, "1e12");
        verify(total.refused);
        input.typeInto(findChild(page, "nbMvtU0"), "12");
        verify(!findChild(page, "nbMvtU0").refused);
        verify(!total.refused, "the cumulated movements hold a value again");
    }

    // "-" on the last row outside design mode takes that row away, its own button with it: the page goes on without a
    // script error, and the window's refresh runs.
    function test_lastRowRemoved() {
        var page = verificationStructure("", true);
        var n = project().getStructure(0).getLayerNb();
        var printed = testHelper.qmlWarnings().length;
        input.click(findChild(page, "removeLayer" + (n - 1)));
        compare(project().getStructure(0).getLayerNb(), n - 1);
        compare(testHelper.qmlWarnings().slice(printed), []);
    }

    name: "Airfield"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
