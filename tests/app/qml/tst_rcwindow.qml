import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The back-calculation window as a user drives it with the mouse and the keyboard: the structure, the load, a
// deflectometer file with a force level left out, the grid, the optimisers and the results, through the real pages
// and project. Every numeric cell takes a table of typed inputs; every list is opened with the mouse.
PageCase {
    id: tc

    property MainWindowHarness h

    function openWindow() {
        return h.openStarter("tileBackCalculation", "rcWin");
    }

    // Clicks the bottom bar's button of page i and waits until the page has slid into place.
    function showPage(i) {
        input.click(h.findInPage("stepButton" + i));
        var pages = h.findInPage("pages");
        tryVerify(function() {
            return pages.currentIndex === i && !pages.contentItem.moving && Math.abs(pages.contentItem.contentX - i * pages.contentItem.width) < 1;
        }, 20000, "page " + i + " shown");
    }

    function fixture(name) {
        return Qt.resolvedUrl("../../backcalc/data/" + name);
    }

    function project() {
        return h.find("mySession").getProjetRC();
    }

    // Route mode, "Sélectionner un nouveau fichier d'itinéraire", "Parcourir", and the file answered in the dialog.
    function chooseFile(url) {
        showPage(2);
        var mode = h.findInPage("modeCombo");
        if (mode.currentIndex !== 1)
            input.pick(mode, 1);

        if (!h.findInPage("importPanel").visible)
            input.click(h.findInPage("newFileButton"));

        verify(h.findInPage("importPanel").visible);
        input.click(h.findInPage("browseButton"));
        var chooser = null;
        tryVerify(function() {
            chooser = findChild(h.findInPage("rcMesurePage"), "measureFileChooser");
            return chooser !== null;
        }, 20000, "file dialog");
        compare(chooser.title, "Ouvrir fichier de mesure");
        compare(chooser.nameFilters, ["Fichiers (*.fwd)", "Tous les fichiers (*)"]);
        h.answerFileDialog(chooser, url);
    }

    // The three-layer model of the kernel-made measurements, each modulus on a grid around the truth, as a user types
    // it on the structure page.
    function threeLayerModel(win) {
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.1, 3000, 0.35, 0, 1000, 4);
        s.insertLayer(1, 0.3, 200, 0.35, 0, 50, 4);
        s.insertLayer(2, 1, 60, 0.35, 0, 10, 4);
        win.updateMStruct();
        wait(0);
        return s;
    }

    // Types each case into the cell and checks what the cell shows, what it holds and what the project stores.
    function typeCases(cellName, cases, stored) {
        for (var i = 0; i < cases.length; ++i) {
            var c = cases[i];
            var cell = h.findInPage(cellName);
            input.typeInto(cell, c.typed);
            var what = cellName + " typed \"" + c.typed + "\"";
            fuzzyCompare(stored(), c.stored, 1e-09, what + ": value stored");
            compare(cell.contentItem.text, c.shown, what + ": text shown");
            compare(cell.refused, c.refused, what + ": refusal shown");
            if (c.refused)
                verify(cell.refusal.length > 0, what + ": the refusal says why");

        }
    }

    // "Optimiser" clicked: the busy indicator shows at once, and the work waits until it has been drawn whole (it
    // fades in): the click leaves the combinations as they were, and when the result comes the indicator is fully
    // shown. The indicator goes once the result is shown.
    function optimise() {
        var busy = h.findInPage("busy");
        var lengthBefore = rc_win().gridLength;
        verify(!busy.running);
        var seen = createTemporaryObject(resultWatch, tc, {
            "target": h.findInPage("rcResultPage"),
            "indicator": busy
        });
        input.click(h.findInPage("optimiseButton"));
        verify(busy.running && busy.visible, "the indicator shows at the click");
        compare(rc_win().gridLength, lengthBefore, "the work waits for the indicator to be drawn");
        tryVerify(function() {
            return !busy.running;
        }, 60000, "the optimisation ends");
        verify(!busy.visible);
        compare(seen.opacityAtResult, 1, "the indicator was whole on screen while the work ran");
    }

    function rc_win() {
        return h.page();
    }

    // The simple sum and the sum of squares the page shows for the combination shown, as "123 µm" and "4567 µm²".
    function shownGaps() {
        var shown = [];
        for (var g of [0, 2]) {
            input.pick(h.findInPage("gapCombo"), g);
            shown.push(h.findInPage("gapValue").text);
        }
        return shown;
    }

    // A gap as the page or a message writes it ("14 949,27 µm²", "0,0312 µm"), as a number.
    function gapNumber(text) {
        return Number(String(text).split(" ")[0].replace(/\u00a0/g, "").replace(",", "."));
    }

    // Half the last digit a gap is written with: the written gap is within that of the gap itself.
    function gapHalfDigit(text) {
        var digits = String(text).split(" ")[0];
        var comma = digits.indexOf(",");
        return 0.5 * Math.pow(10, comma < 0 ? 0 : -(digits.length - comma - 1));
    }

    // Whether two writings of a gap, with their own digits, may be of the same gap.
    function sameGap(a, b) {
        return Math.abs(gapNumber(a) - gapNumber(b)) <= gapHalfDigit(a) + gapHalfDigit(b) + 1e-09;
    }

    // The sentences of an optimisation message on the gaps, against what the page showed before and shows after: each
    // gives the gaps the page shows (with the digits that tell the two apart), and its verdict is drawn from them; or
    // the start was kept, with the gaps shown.
    function checkGapSentences(message, before, after, what) {
        var number = "([0-9\u00a0]+(?:,[0-9]+)?)";
        var kept = new RegExp("Aucun ajustement ne réduit l'écart : les modules de départ sont conservés \\(" + number + " µm en somme simple, " + number + " µm² en somme des carrés\\)\\.");
        if (message.indexOf("Aucun ajustement") >= 0) {
            var k = kept.exec(message);
            verify(k !== null, what + "\nno kept sentence");
            verify(sameGap(k[1] + " µm", before[0]) && sameGap(k[2] + " µm²", before[1]), what + "\nexpected " + before.join(", "));
            compare(after, before, what);
            return ;
        }
        var heads = [["L'écart en somme des carrés, celui que l'optimisation réduit,", "µm²", 1], ["L'écart en somme simple", "µm", 0]];
        for (var h of heads) {
            var said = new RegExp(h[0] + " (a diminué|a augmenté|n'a pas changé) : (?:de " + number + " " + h[1] + " à " + number + " " + h[1] + "|" + number + " " + h[1] + ")\\.").exec(message);
            verify(said !== null, what + "\nno sentence for " + h[0]);
            var from = said[4] !== undefined ? said[4] : said[2];
            var to = said[4] !== undefined ? said[4] : said[3];
            verify(sameGap(from, before[h[2]]), what + "\n" + from + " is not the gap shown before, " + before[h[2]]);
            verify(sameGap(to, after[h[2]]), what + "\n" + to + " is not the gap shown after, " + after[h[2]]);
            var a = gapNumber(from);
            var b = gapNumber(to);
            compare(said[1], a === b ? "n'a pas changé" : b < a ? "a diminué" : "a augmenté", what);
            if (said[4] === undefined)
                verify(from !== to, what + "\na change said with the same number twice");

        }
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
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
        readable(h.findInPage("infinite4"));
        verify(!h.findInPage("interface4").visible);
        // A title typed is stored, and shown again on reopening.
        input.typeInto(h.findInPage("titleField"), "Section RN7");
        compare(s.getTitle(), "Section RN7");
        win.updateMStruct();
        // The rows are rebuilt: let the old ones go before looking for the new.
        wait(0);
        compare(h.findInPage("titleField").text, "Section RN7");
        // A bonded interface clicked three times: half-bonded, sliding, bonded, stored as 2, 0, 1.
        compare(h.findInPage("interface0").text, "collé");
        var expected = [["1/2 collé", 2], ["glissant", 0], ["collé", 1]];
        for (var i = 0; i < expected.length; ++i) {
            input.click(h.findInPage("interface0"));
            compare(h.findInPage("interface0").text, expected[i][0]);
            compare(s.getStInterf(0), expected[i][1]);
        }
        // Up to 18 layers: no more insertion, no rigid bedrock.
        while (model.count < 18)input.click(h.findInPage("addTop"))
        compare(s.getNbOfLayers(), 18);
        verify(!h.findInPage("addTop").enabled);
        // Each row's "+" is disabled where it stands, and the note under the table says why.
        var add = h.findInPage("add0");
        verify(add.visible && !add.enabled);
        compare(h.findInPage("layerButtonsNote").text, "18 couches au plus : aucune couche ne peut être ajoutée.");
        verify(!h.findInPage("rigidBedrock").enabled);
        // The table is longer than the page: its scroll bar shows.
        var table = h.findInPage("structureTable");
        verify(table.contentHeight > table.height);
        verify(table.ScrollBar.vertical.visible);
        // Down to two: no removal, and a rigid bedrock once on cannot be switched off.
        while (model.count > 2)input.click(h.findInPage("remove0"))
        compare(s.getNbOfLayers(), 2);
        var remove = h.findInPage("remove0");
        verify(remove.visible && !remove.enabled);
        mouseClick(remove, remove.width / 2, remove.height / 2);
        compare(s.getNbOfLayers(), 2, "a click on the disabled \"−\" removes nothing");
        compare(h.findInPage("layerButtonsNote").text, "2 couches au moins : aucune couche ne peut être supprimée.");
        input.click(h.findInPage("rigidBedrock"));
        compare(s.getNbOfLayers(), 3);
        verify(s.getIsRigidBedrock());
        // The bedrock row: no buttons, grid cells not editable.
        verify(!h.findInPage("remove2").visible);
        verify(!h.findInPage("add2").visible);
        verify(!h.findInPage("dyoung2").enabled);
        verify(!h.findInPage("incNb2").enabled);
        verify(h.findInPage("rigidBedrock").enabled);
        input.click(h.findInPage("remove0"));
        verify(!h.findInPage("rigidBedrock").enabled, "a bedrock under a single layer stays");
    }

    // Each cell of the structure with its table of typed inputs, in one window.
    function structureCellTable() {
        // The built-in structure's second layer: 0.140 m, ν 0.350, 3000 MPa, no grid step.
        return [{
            "tag": "thickness",
            "cell": "thickness1",
            "read": "getStThickness",
            "cases": [{
                "typed": "0.200",
                "shown": "0,200",
                "stored": 0.2,
                "refused": false
            }, {
                "typed": "0,25",
                "shown": "0,250",
                "stored": 0.25,
                "refused": false
            }, {
                "typed": "1",
                "shown": "1,000",
                "stored": 1,
                "refused": false
            }, {
                "typed": "1000",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }, {
                "typed": "a",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }, {
                "typed": "",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }]
        }, {
            "tag": "Poisson ratio",
            "cell": "poisson1",
            "read": "getStPoisson",
            "cases": [{
                "typed": "0.2",
                "shown": "0,200",
                "stored": 0.2,
                "refused": false
            }, {
                "typed": "0,3",
                "shown": "0,300",
                "stored": 0.3,
                "refused": false
            }, {
                "typed": "0",
                "shown": "0,000",
                "stored": 0,
                "refused": false
            }, {
                "typed": "0.6",
                "shown": "0,000",
                "stored": 0,
                "refused": true
            }, {
                "typed": "x",
                "shown": "0,000",
                "stored": 0,
                "refused": true
            }, {
                "typed": "",
                "shown": "0,000",
                "stored": 0,
                "refused": true
            }]
        }, {
            "tag": "modulus",
            "cell": "young1",
            "read": "getStYoung",
            "cases": [{
                "typed": "2500",
                "shown": "2500",
                "stored": 2500,
                "refused": false
            }, {
                "typed": "2.5",
                "shown": "2500",
                "stored": 2500,
                "refused": true
            }, {
                "typed": "2,5",
                "shown": "2500",
                "stored": 2500,
                "refused": true
            }, {
                "typed": "1000000",
                "shown": "2500",
                "stored": 2500,
                "refused": true
            }, {
                "typed": "-0",
                "shown": "2500",
                "stored": 2500,
                "refused": true
            }, {
                "typed": "2e",
                "shown": "2500",
                "stored": 2500,
                "refused": true
            }, {
                "typed": "3e3",
                "shown": "3000",
                "stored": 3000,
                "refused": false
            }, {
                "typed": "a",
                "shown": "3000",
                "stored": 3000,
                "refused": true
            }, {
                "typed": "",
                "shown": "3000",
                "stored": 3000,
                "refused": true
            }]
        }, {
            "tag": "grid step",
            "cell": "dyoung1",
            "read": "getStDyoung",
            "cases": [{
                "typed": "500",
                "shown": "500",
                "stored": 500,
                "refused": false
            }, {
                "typed": "0.2",
                "shown": "500",
                "stored": 500,
                "refused": true
            }, {
                "typed": "-1",
                "shown": "500",
                "stored": 500,
                "refused": true
            }, {
                "typed": "",
                "shown": "500",
                "stored": 500,
                "refused": true
            }]
        }, {
            "tag": "increments",
            "cell": "incNb1",
            "read": "getStIncNb",
            "cases": [{
                "typed": "3",
                "shown": "3",
                "stored": 3,
                "refused": false
            }, {
                "typed": "2.5",
                "shown": "3",
                "stored": 3,
                "refused": true
            }, {
                "typed": "101",
                "shown": "3",
                "stored": 3,
                "refused": true
            }, {
                "typed": "b",
                "shown": "3",
                "stored": 3,
                "refused": true
            }, {
                "typed": "",
                "shown": "3",
                "stored": 3,
                "refused": true
            }]
        }];
    }

    function test_structureCells() {
        var win = openWindow();
        var s = project().getStructureRC();
        var table = structureCellTable();
        for (var i = 0; i < table.length; ++i) {
            var read = table[i].read;
            typeCases(table[i].cell, table[i].cases, function() {
                return s[read](1);
            });
        }
        // The grid's size follows the increments typed.
        compare(win.nbStructures, 4);
    }

    // Each cell of a measure with its table of typed inputs, in one window. (Numbers of more than six digits are
    // written as text: the formatter would round them.)
    function measureCellTable() {
        // The built-in basin's second measure: x = 0.2 m, 345 µm under the plate.
        return [{
            "tag": "offset",
            "cell": "mx1",
            "read": "getX",
            "cases": [{
                "typed": "0.25",
                "shown": "0,250",
                "stored": 0.25,
                "refused": false
            }, {
                "typed": "0,3",
                "shown": "0,300",
                "stored": 0.3,
                "refused": false
            }, {
                "typed": "1",
                "shown": "1,000",
                "stored": 1,
                "refused": false
            }, {
                "typed": "10000",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }, {
                "typed": "a",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }, {
                "typed": "",
                "shown": "1,000",
                "stored": 1,
                "refused": true
            }]
        }, {
            "tag": "deflection",
            "cell": "md1",
            "read": "getDeflexion",
            "cases": [{
                "typed": "400",
                "shown": "400,000",
                "stored": 400,
                "refused": false
            }, {
                "typed": "2.5",
                "shown": "2,500",
                "stored": 2.5,
                "refused": false
            }, {
                "typed": "350,5",
                "shown": "350,500",
                "stored": 350.5,
                "refused": false
            }, {
                "typed": "-1",
                "shown": "350,500",
                "stored": 350.5,
                "refused": true
            }, {
                "typed": "a",
                "shown": "350,500",
                "stored": 350.5,
                "refused": true
            }, {
                "typed": "",
                "shown": "350,500",
                "stored": 350.5,
                "refused": true
            }, {
                "typed": "99999.999",
                "shown": "99999,999",
                "stored": Number("99999.999"),
                "refused": false
            }, {
                "typed": "100000",
                "shown": "99999,999",
                "stored": Number("99999.999"),
                "refused": true
            }]
        }];
    }

    // A cell that cannot be edited still shows a value to be read, at 4.5:1 at least as on screen.
    function readable(cell) {
        verify(!cell.enabled, cell.objectName);
        input.reveal(cell);
        // The page may still be drawing its table or the cell just brought into view: the text is read as it stays, the
        // frames on the way to it aside. Text that stays below 4.5:1 fails the wait.
        var read = null;
        tryVerify(function() {
            read = Contrast.shownText(testHelper, cell);
            return read.fill.valid && read.ratio >= 4.5;
        }, 20000, cell.objectName + " shown at 4.5:1 at least");
        verify(read.ratio >= 4.5, cell.objectName + ": text " + read.text + " on " + read.fill + ", contrast " + read.ratio.toFixed(2) + ":1");
    }

    function test_measureCells() {
        openWindow();
        showPage(2);
        // The transverse position is the drop's own, not typed here.
        readable(h.findInPage("my1"));
        var fwd = project().getFwdDataRC();
        var table = measureCellTable();
        for (var i = 0; i < table.length; ++i) {
            var read = table[i].read;
            typeCases(table[i].cell, table[i].cases, function() {
                return fwd[read](1);
            });
        }
    }

    function test_loadTwoOfThree() {
        openWindow();
        showPage(1);
        var jum = project().getJumelage();
        // The plate: radius and force fixed, the pressure derived.
        verify(h.findInPage("radiusBox").checked);
        verify(h.findInPage("weightBox").checked);
        verify(!h.findInPage("pressureBox").checked);
        fuzzyCompare(TypedTexts.shownNumber(h.findInPage("pressureField").text), 1.0044, 0.0001);
        // A third box is refused with a warning.
        input.click(h.findInPage("pressureBox"));
        verify(!h.findInPage("pressureBox").checked);
        tryCompare(h.findInPage("twoOfThreeDialog"), "visible", true);
        compare(jum.getNbItems(), 2);
        h.findInPage("twoOfThreeDialog").close();
    }

    function test_loadFields() {
        openWindow();
        showPage(1);
        var jum = project().getJumelage();
        // The plate's radius, with its force fixed: each value typed is the radius, a refused one keeps the last.
        var cases = [["0.2", 0.2, false], ["0,25", 0.25, false], ["1", 1, false], ["a", 1, true], ["-1", 1, true], ["", 1, true]];
        for (var i = 0; i < cases.length; ++i) {
            input.typeInto(h.findInPage("radiusField"), cases[i][0]);
            var what = "radius typed \"" + cases[i][0] + "\"";
            fuzzyCompare(jum.getRayon(), cases[i][1], 1e-09, what);
            compare(h.findInPage("loadMessage").text !== "", cases[i][2], what + ": refusal shown");
            // The force stays 71 kN: the pressure follows the radius in use.
            fuzzyCompare(jum.getPression(), 0.071 / (Math.PI * jum.getRayon() * jum.getRayon()), 1e-06, what + ": pressure");
        }
    }

    function test_settings_data() {
        return [{
            "tag": "Tous",
            "pick": 0,
            "saved": 0
        }, {
            "tag": "Partiel",
            "pick": 1,
            "saved": 8
        }];
    }

    function test_settings(data) {
        openWindow();
        input.click(h.findInPage("menuButton"));
        tryCompare(h.findInPage("drawer"), "opened", true);
        var entry = findChild(h.findInPage("drawer").contentItem, "drawerEntry0");
        verify(entry !== null);
        compare(entry.text, "Paramétrer");
        input.click(entry);
        tryCompare(h.findInPage("drawer"), "visible", false);
        verify(h.findInPage("settingsPanel").visible);
        verify(!h.findInPage("menuButton").visible);
        verify(!h.findInPage("homeButton").visible);
        input.pick(h.findInPage("savedCombo"), 1);
        // The number typed counts only for "Partiel"; it is a whole number from 1.
        var panel = h.findInPage("settingsPanel");
        typeCases("savedCountField", [{
            "typed": "7",
            "shown": "7",
            "stored": 7,
            "refused": false
        }, {
            "typed": "2.5",
            "shown": "7",
            "stored": 7,
            "refused": true
        }, {
            "typed": "0",
            "shown": "7",
            "stored": 7,
            "refused": true
        }, {
            "typed": "a",
            "shown": "7",
            "stored": 7,
            "refused": true
        }, {
            "typed": "",
            "shown": "7",
            "stored": 7,
            "refused": true
        }, {
            "typed": "8",
            "shown": "8",
            "stored": 8,
            "refused": false
        }], function() {
            return panel.savedCount;
        });
        // The refusal's tip goes with the refusal.
        var count = h.findInPage("savedCountField");
        tryVerify(function() {
            return !count.ToolTip.toolTip.visible;
        }, 20000, "the refusal's tip closed");
        if (data.pick === 0)
            input.pick(h.findInPage("savedCombo"), 0);

        input.click(h.findInPage("settingsValidate"));
        compare(project().getNbSavedResults(), data.saved);
        verify(!h.findInPage("settingsPanel").visible);
        verify(h.findInPage("homeButton").visible);
    }

    function test_measuresToResults() {
        var win = openWindow();
        var p = project();
        var s = threeLayerModel(win);
        chooseFile(fixture("kernel3.fwd"));
        verify(h.findInPage("pathField").text.indexOf("kernel3.fwd") > 0);
        compare(h.findInPage("stationCount").text, "1");
        compare(h.findInPage("basinCount").text, "6");
        compare(h.findInPage("plateRadius").text, "0,1500");
        compare(h.findInPage("fwdMultiForcesModel").count, 2);
        compare(h.findInPage("forceBox0").text, "50 kN");
        compare(h.findInPage("fwdMultiDropsModel").count, 6);
        compare(h.findInPage("fwdMultiDropsModel").get(5).label, "chute 6");
        // Leaving out the 50 kN level keeps the three drops at 65 kN; the levels shown stay as read.
        input.click(h.findInPage("forceBox0"));
        input.click(h.findInPage("importButton"));
        compare(h.findInPage("basinCount").text, "3");
        compare(p.getFwdDataRC().getNbBassin(), 3);
        compare(h.findInPage("fwdMultiForcesModel").count, 2);
        verify(h.findInPage("normalisedBox").checked);
        verify(!h.findInPage("warningLine").visible);
        compare(h.findInPage("fwdMeasuresModel").count, 9);
        // Shown per kN, and labelled so: the first sensor of the first basin left, 754 µm at 65.3 kN.
        fuzzyCompare(h.findInPage("fwdMeasuresModel").get(0).deflexion, 754 / 65.3, 1e-06);
        compare(h.findInPage("mheader2").text, "Déflexion\n(µm/kN)");
        compare(h.findInPage("mheader3").text, "Déf. moyenne\n(µm/kN)");
        compare(h.findInPage("measurePlot").yTitle, "Déflexion (µm/kN)");
        input.click(h.findInPage("normalisedBox"));
        verify(h.findInPage("warningLine").visible);
        fuzzyCompare(h.findInPage("fwdMeasuresModel").get(0).deflexion, 754, 1e-06);
        compare(h.findInPage("mheader2").text, "Déflexion\n(µm)");
        compare(h.findInPage("measurePlot").yTitle, "Déflexion (µm)");
        // The basin stepper says where each basin was measured: station, chainage, load level and drop.
        compare(h.findInPage("basinSpin").contentItem.text, "1 / 3");
        compare(h.findInPage("basinInfo").text, "Station 1 (0,000 m), 65 kN, chute 4");
        input.click(h.findInPage("basinSpin").up.indicator);
        compare(win.bassin, 2);
        compare(h.findInPage("basinSpin").contentItem.text, "2 / 3");
        compare(h.findInPage("basinInfo").text, "Station 1 (0,000 m), 65 kN, chute 5");
        // In route mode the deflections cannot be edited and rows cannot be added or removed.
        verify(!h.findInPage("md0").enabled);
        verify(!h.findInPage("mremove0").visible);
        verify(!h.findInPage("madd0").visible);
        // Entering the results computes and shows the model's own combination only.
        showPage(3);
        compare(win.gridLength, 1);
        verify(!h.findInPage("viewCombo").enabled);
        verify(!h.findInPage("deleteButton").visible);
        compare(h.findInPage("gridYoung0").text, "3000");
        // "Calculer" is red until the grid is calculated, then green: white text on either, readable.
        var calculate = h.findInPage("calculateButton");
        compare(String(calculate.Material.background), "#c62828");
        compare(String(calculate.Material.foreground), "#ffffff");
        input.click(calculate);
        compare(win.gridLength, 125);
        compare(String(calculate.Material.background), "#2e7d32");
        compare(String(calculate.contentItem.color), "#ffffff");
        // The progress of the grid ran to its end.
        compare(h.findInPage("gridProgress").value, 1);
        verify(!h.findInPage("gridProgress").visible);
        verify(h.findInPage("viewCombo").enabled);
        verify(h.findInPage("deleteButton").visible);
        // Combination 37, typed: 5000 / 300 / 70 MPa (row 2 + 2 × 5 + 1 × 25).
        input.typeInto(h.findInPage("combinationSpin"), "37");
        compare(win.gridPosition, 37);
        compare(h.findInPage("gridYoung2").text, "70");
        // "Par couche" on the platform adds a row, numbered after the grid, and shows it.
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("layerRadio2"));
        compare(s.getStToOpt(2), 1);
        compare(s.getStToOpt(0), 0);
        optimise();
        compare(win.gridLength, 126);
        compare(win.gridPosition, 125);
        compare(h.findInPage("combinationSpin").contentItem.text, "125");
        // The measurements were made with 80 MPa (recorded to the µm), and the optimisation says how it ended.
        verify(Math.abs(Number(h.findInPage("gridYoung2").text) - 80) <= 0.02 * 80, h.findInPage("gridYoung2").text);
        verify(h.findInPage("optimisationMessage").visible);
        verify(h.findInPage("optimisationMessage").text.indexOf("limite 60") > 0, h.findInPage("optimisationMessage").text);
        // "Classer": the combination of smallest gap first, at the truth; the number still names the result.
        input.click(h.findInPage("rateButton"));
        compare(h.findInPage("rateButton").text, "Déclasser");
        compare(win.gridPosition, 0);
        for (var i = 0; i < win.gridLength; ++i) verify(p.getGridDeflexDistance(0) <= p.getGridDeflexDistance(i))
        compare(h.findInPage("combinationSpin").contentItem.text, String(p.getGridNumber(0)));
        compare(h.findInPage("rankLabel").text, "Rang 1 sur 126");
        compare(h.findInPage("gridYoung0").text, "5000");
        compare(h.findInPage("gridYoung1").text, "300");
        verify(Math.abs(Number(h.findInPage("gridYoung2").text) - 80) <= 0.02 * 80, h.findInPage("gridYoung2").text);
        // The result keeps its number in the ranking.
        compare(p.getGridNumber(p.getGridIndexOfNumber(125)), 125);
        // In the ranking, combination 37 is still 5000 / 300 / 70 MPa; a number no combination has is refused.
        input.typeInto(h.findInPage("combinationSpin"), "37");
        compare(h.findInPage("gridYoung2").text, "70");
        verify(win.gridPosition > 0);
        var shown37 = win.gridPosition;
        input.typeInto(h.findInPage("combinationSpin"), "999");
        verify(h.findInPage("combinationSpin").refused);
        compare(win.gridPosition, shown37);
        compare(h.findInPage("combinationSpin").contentItem.text, "37");
        // The gaps are shown as numbers, in each of the four forms.
        var gaps = [/^[0-9\u00a0]+(,[0-9]+)? µm$/, /^[0-9\u00a0]+(,[0-9]+)? µm$/, /^[0-9\u00a0]+(,[0-9]+)? µm²$/, /^[0-9\u00a0]+(,[0-9]+)? µm$/];
        for (var g = 0; g < 4; ++g) {
            input.pick(h.findInPage("gapCombo"), g);
            verify(gaps[g].test(h.findInPage("gapValue").text), h.findInPage("gapValue").text);
        }
        // The graphs draw every point inside their frame, and no sentinel.
        input.pick(h.findInPage("viewCombo"), 1);
        for (var name of ["youngPlot", "gapPlot"]) {
            var plot = h.findInPage(name);
            tryVerify(function() {
                return plot.areaBottom > plot.areaTop;
            }, 20000, name + " painted");
            for (var k = 0; k < plot.series.length; ++k) {
                for (var q = 0; q < plot.series[k].points.length; ++q) {
                    var y = plot.series[k].points[q][1];
                    verify(y >= plot.axisYMin && y <= plot.axisYMax, name + ": " + y + " within [" + plot.axisYMin + ", " + plot.axisYMax + "]");
                    if (name === "youngPlot")
                        verify(y > 0);

                }
            }
        }
        compare(h.findInPage("youngPlot").series.length, 3);
        compare(h.findInPage("gridDrawnFunctions").get(2).iName, "Couche 3");
        input.pick(h.findInPage("viewCombo"), 0);
        // "Déclasser" goes back to grid order at combination 0, the model itself; "Supprimer" removes it.
        input.click(h.findInPage("rateButton"));
        compare(win.gridPosition, 0);
        compare(h.findInPage("gridYoung0").text, "3000");
        input.click(h.findInPage("deleteButton"));
        compare(win.gridLength, 125);
        compare(h.findInPage("combinationSpin").contentItem.text, "1");
        compare(h.findInPage("gridYoung0").text, "4000");
    }

    // In the smallest window the results column shows all it holds beside the basin (five layers, their maxima and
    // the layer choice of the optimisation, the rank and "Supprimer"), and a scroll bar is drawn over a column or
    // panel only while it is longer than its view: no full-length bar over one that fits, from the moment the page
    // is shown.
    function test_resultColumnInTheSmallestWindow() {
        function check(what) {
            verify(waitForItemPolished(column, 20000), what + ": the column laid out");
            for (var f of [table, panel]) {
                var bar = f.ScrollBar.vertical;
                var longer = f.contentHeight > f.height + 0.5;
                compare(bar.visible && bar.contentItem.opacity > 0, longer, what + ": " + f.objectName + " " + f.contentHeight + " in " + f.height + ", bar drawn");
            }
            verify(table.contentHeight <= table.height + 0.5, what + ": the column (" + table.contentHeight + ") fits its view (" + table.height + ")");
            var bottom = table.mapToItem(win, 0, table.height).y;
            verify(bottom <= h.findInPage("stepButton3").mapToItem(win, 0, 0).y + 0.5, what + ": the view ends above the bottom bar");
            for (var i = 0; i < column.children.length; ++i) {
                var c = column.children[i];
                if (!c.visible || c.height === 0)
                    continue;

                var y = c.mapToItem(table, 0, 0).y;
                verify(y >= -0.5 && y + c.height <= table.height + 0.5, what + ": " + c + " (" + y + ", " + c.height + ") shown whole");
            }
        }

        var win = openWindow();
        h.resize(905, 512);
        // The five layers of a new project, two of them on a grid of two moduli: four combinations.
        var s = project().getStructureRC();
        compare(s.getNbOfLayers(), 5);
        for (var l = 0; l < 2; ++l) {
            s.setStDyoung(l, 500);
            s.setStIncNb(l, 1);
        }
        win.updateMStruct();
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        var table = h.findInPage("resultTable");
        var panel = h.findInPage("panelFlick");
        var column = table.contentItem.children[0];
        check("page entered");
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 4);
        input.click(h.findInPage("rateButton"));
        verify(h.findInPage("rankLabel").visible);
        verify(h.findInPage("deleteButton").visible);
        check("calculated and ranked");
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("maxLimitBox"));
        verify(h.findInPage("maxYoung4").visible);
        verify(h.findInPage("layerRadio4").visible);
        check("one layer to optimise, with maxima");
        input.pick(h.findInPage("typeCombo"), 1);
        verify(h.findInPage("layerCheck4").visible);
        check("several layers to optimise, with maxima");
        // The titles of the moduli read whole above their columns, in English too.
        traducteur.selectLanguage("en");
        var failure = null;
        try {
            for (var name of ["youngHeader", "maxYoungHeader"]) {
                var title = h.findInPage(name);
                verify(title.implicitWidth <= title.width + 0.5, title.text + " (" + title.implicitWidth + ") in " + title.width);
            }
            check("in English");
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    function test_singleBasinTable() {
        openWindow();
        showPage(2);
        var data = project().getFwdDataRC();
        var model = h.findInPage("fwdMeasuresModel");
        // The built-in basin: seven measures, the largest 385 µm.
        compare(model.count, 7);
        compare(h.findInPage("measureCount").text, "Nombre de points de mesure : 7");
        compare(h.findInPage("measurePlot").series[0].points.length, 7);
        // A copy of a row goes below it; the header button adds an empty measure on top; minus removes.
        input.click(h.findInPage("madd1"));
        compare(data.getNbOfMeasures(), 8);
        fuzzyCompare(data.getX(2), data.getX(1), 1e-12);
        fuzzyCompare(data.getDeflexion(2), data.getDeflexion(1), 1e-12);
        input.click(h.findInPage("maddTop"));
        compare(data.getNbOfMeasures(), 9);
        compare(data.getDeflexion(0), 0);
        input.click(h.findInPage("mremove0"));
        input.click(h.findInPage("mremove1"));
        compare(data.getNbOfMeasures(), 7);
        fuzzyCompare(data.getDeflexion(0), 385, 1e-09);
        // A deflection typed under the plate is stored as typed; typed per kN, it is stored under the 71 kN plate.
        input.typeInto(h.findInPage("md0"), "400");
        fuzzyCompare(data.getDeflexion(0), 400, 1e-09);
        input.click(h.findInPage("normalisedBox"));
        fuzzyCompare(model.get(0).deflexion, 400 / 71, 1e-06);
        compare(h.findInPage("mheader2").text, "Déflexion\n(µm/kN)");
        input.typeInto(h.findInPage("md0"), "6");
        fuzzyCompare(data.getDeflexion(0), 6 * 71, 1e-06);
        // Down to one measure, which cannot be removed.
        while (model.count > 1)input.click(h.findInPage("mremove0"))
        verify(!h.findInPage("mremove0").enabled);
    }

    function test_filesRefusedOrListedAsRead_data() {
        var head = "Load plate radius [mm].\t150\nRadial offset [cm].....\t0\t30\n";
        var station = "Chainage[m]............\t0,000\nDate...................\t1\nTime...................\t1\nAir temperature [C]....\t1\nSurface temperature [C]\t1\nLane...................\t1\nComment................\t\n";
        var columns = "Drop\tD1\tD2\tT\tForce\nNo\tum\tum\tC\tkN\n";
        return [{
            "tag": "NUL bytes",
            "text": "\u0000\u0000\u0000\u0000",
            "refused": true,
            "drops": []
        }, {
            "tag": "2 000 000 000 drops declared",
            "text": head + station + "Drops..................\tNb of drops : 2000000000\n" + columns + "1\t400\t300\t15\t50,0\n",
            "refused": true,
            "drops": []
        }, {
            "tag": "drop number 2 000 000 000",
            "text": head + station + "Drops..................\tNb of drops : 1\n" + columns + "2000000000\t400\t300\t15\t50,0\n",
            "refused": true,
            "drops": []
        }, {
            "tag": "drops 1, 2 and 50",
            "text": head + station + "Drops..................\tNb of drops : 3\n" + columns + "1\t400\t300\t15\t50,0\n2\t400\t300\t15\t50,0\n50\t400\t300\t15\t50,0\n",
            "refused": false,
            "drops": ["chute 1", "chute 2", "chute 50"]
        }];
    }

    function test_filesRefusedOrListedAsRead(data) {
        openWindow();
        chooseFile(fixture("multi.fwd"));
        compare(h.findInPage("fwdMultiDropsModel").count, 5);
        var path = testHelper.workDir() + "/rc-file.fwd";
        verify(testHelper.writeText(path, data.text));
        chooseFile(testHelper.workFile("rc-file.fwd"));
        var message = h.findInPage("readMessage");
        var drops = h.findInPage("fwdMultiDropsModel");
        if (data.refused) {
            // Said in words, the measurements and the lists of the last good file kept, nothing to import.
            verify(message.visible);
            verify(message.text.length > 0);
            compare(project().getFwdDataRC().getNbBassin(), 5);
            compare(drops.count, 5);
            verify(!h.findInPage("importButton").enabled);
        } else {
            verify(!message.visible);
            compare(drops.count, data.drops.length);
            for (var d = 0; d < data.drops.length; ++d) compare(drops.get(d).label, data.drops[d])
            // Leaving out drop 50 imports the two others.
            input.click(findChild(h.findInPage("importPanel"), "dropBox2"));
            input.click(h.findInPage("importButton"));
            compare(project().getFwdDataRC().getNbBassin(), 2);
        }
    }

    // Lines of an export that are passed over are named in the panel with why: a drop with a deflection that is not a
    // number among them, the other drops read and imported. A file whose every drop is so is refused with its name,
    // lines and values, and the measurements of the file read before stay, the ones the fit uses.
    function test_measurementFileWithNonNumbers() {
        openWindow();
        var fwd = project().getFwdDataRC();
        chooseFile(fixture("multi.fwd"));
        compare(h.findInPage("basinCount").text, "5");
        var note = h.findInPage("skipNote");
        verify(note.visible);
        compare(note.text, "2 lignes de chute ignorées : ligne 31, champs manquants ; ligne 32, force nulle ou négative.");
        compare(fwd.getSkippedLines(), [31, 32]);
        // Drop 1 of the kernel-made export with its second deflection "abc", "473.5" or empty: that drop is passed
        // over and named, the five others imported.
        var text = testHelper.readText(String(fixture("kernel3.fwd")).replace(/^file:\/\//, ""));
        verify(text.indexOf("\n1\t580\t473\t") > 0);
        var bad = [["abc", "« abc » n'est pas un nombre à virgule décimale"], ["473.5", "« 473.5 » n'est pas un nombre à virgule décimale"], ["", "vide"]];
        for (var i = 0; i < bad.length; ++i) {
            verify(testHelper.writeText(testHelper.workDir() + "/rc-bad.fwd", text.replace("\n1\t580\t473\t", "\n1\t580\t" + bad[i][0] + "\t")));
            chooseFile(testHelper.workFile("rc-bad.fwd"));
            verify(!h.findInPage("readMessage").visible, bad[i][0]);
            verify(note.visible, bad[i][0]);
            compare(note.text, "1 ligne de chute ignorée : ligne 14, colonne 3" + (bad[i][0] === "" ? " " : " : ") + bad[i][1] + ".");
            compare(h.findInPage("basinCount").text, "5");
            compare(h.findInPage("fwdMultiDropsModel").count, 5);
            compare(h.findInPage("fwdMultiDropsModel").get(0).label, "chute 2");
            verify(h.findInPage("importButton").enabled);
        }
        input.click(h.findInPage("importButton"));
        compare(fwd.getNbBassin(), 5);
        fuzzyCompare(fwd.getDeflexion(0, 0), 575, 1e-09);
        var mean = fwd.getDeflexion(0);
        // Every drop with a deflection "abc": refused, with the file, each line and value; nothing of it is taken.
        var lines = text.split("\n");
        for (var l = 13; l < 19; ++l) {
            var fields = lines[l].split("\t");
            fields[2] = "abc";
            lines[l] = fields.join("\t");
        }
        verify(testHelper.writeText(testHelper.workDir() + "/rc-bad.fwd", lines.join("\n")));
        chooseFile(testHelper.workFile("rc-bad.fwd"));
        var message = h.findInPage("readMessage");
        verify(message.visible);
        compare(message.text.indexOf("Aucune chute de « rc-bad.fwd » n'est utilisable : ligne 14, colonne 3 : « abc » n'est pas un nombre à virgule décimale ; ligne 15, colonne 3 : « abc »"), 0, message.text);
        verify(message.text.indexOf("ligne 19, colonne 3 : « abc » n'est pas un nombre à virgule décimale. Le fichier n'est pas lu.") > 0, message.text);
        verify(!note.visible, "the note of the file kept is not shown beside the refusal");
        verify(!h.findInPage("importButton").enabled);
        compare(h.findInPage("basinCount").text, "5");
        compare(fwd.getNbBassin(), 5);
        compare(fwd.getDeflexion(0), mean);
        // The export as written loads whole: no refusal, no note.
        chooseFile(fixture("kernel3.fwd"));
        verify(!h.findInPage("readMessage").visible);
        verify(!note.visible);
        compare(note.text, "");
        compare(h.findInPage("basinCount").text, "6");
        input.click(h.findInPage("importButton"));
        compare(fwd.getNbBassin(), 6);
        fuzzyCompare(fwd.getDeflexion(0, 0), 580, 1e-09);
        fuzzyCompare(fwd.getDeflexion(1, 0), 473, 1e-09);
    }

    function test_homeAsksBeforeLosingWork() {
        // Nothing imported or calculated: "Accueil" leaves at once.
        openWindow();
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        h.close();
        // With an imported measurement it asks; "Non" stays with everything, "Oui" leaves.
        openWindow();
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        input.click(h.findInPage("homeButton"));
        var question = h.findInPage("leaveQuestion");
        tryCompare(question, "opened", true);
        // It names what there is to lose: the measurement only, no result was computed.
        compare(question.message, "La mesure importée va être perdue. Voulez-vous vraiment revenir à l'accueil ?");
        input.click(findChild(question, "questionNo"));
        tryCompare(question, "visible", false);
        compare(h.page().objectName, "rcWin");
        compare(project().getFwdDataRC().getNbBassin(), 6);
        input.click(h.findInPage("homeButton"));
        tryCompare(question, "opened", true);
        input.click(findChild(question, "questionYes"));
        h.waitForPage("homePage");
        h.close();
        // Results computed on the built-in basin, nothing imported: the question speaks of the results only, in the
        // language shown.
        openWindow();
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        traducteur.selectLanguage("en");
        input.click(h.findInPage("homeButton"));
        question = h.findInPage("leaveQuestion");
        tryCompare(question, "opened", true);
        compare(question.message, "The computed results will be lost. Do you really want to go back home?");
        traducteur.selectLanguage("fr");
        compare(question.message, "Les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l'accueil ?");
        input.click(findChild(question, "questionYes"));
        h.waitForPage("homePage");
    }

    // What the user typed is work: "Accueil" asks before leaving it, and "Non" keeps it where it was typed. Pages only
    // visited, or a value typed back to the one the window opened with, lose nothing and leave at once.
    function test_homeAsksBeforeLosingTypedValues_data() {
        return [{
            "tag": "E0 typed",
            "page": 0,
            "cell": "young0",
            "typed": ["2500"],
            "asks": true,
            "stored": function(p) {
                return p.getStructureRC().getStYoung(0);
            },
            "kept": 2500
        }, {
            "tag": "thickness typed",
            "page": 0,
            "cell": "thickness1",
            "typed": ["0.16"],
            "asks": true,
            "stored": function(p) {
                return p.getStructureRC().getStThickness(1);
            },
            "kept": 0.16,
            "shown": "0,160"
        }, {
            "tag": "plate load typed",
            "page": 1,
            "cell": "weightField",
            "typed": ["50"],
            "asks": true,
            "stored": function(p) {
                return p.getJumelage().getPoidsRoue() * 1000;
            },
            "kept": 50
        }, {
            "tag": "E0 typed back",
            "page": 0,
            "cell": "young0",
            "typed": ["2500", "2000"],
            "asks": false
        }, {
            "tag": "pages visited",
            "page": 2,
            "cell": "",
            "typed": [],
            "asks": false
        }];
    }

    function test_homeAsksBeforeLosingTypedValues(data) {
        openWindow();
        for (var page = 0; page <= data.page; ++page) showPage(page)
        for (var t = 0; t < data.typed.length; ++t) input.typeInto(h.findInPage(data.cell), data.typed[t])
        input.click(h.findInPage("homeButton"));
        if (!data.asks) {
            h.waitForPage("homePage");
            return ;
        }
        var question = h.findInPage("leaveQuestion");
        tryCompare(question, "opened", true);
        compare(question.message, "Les valeurs saisies vont être perdues. Voulez-vous vraiment revenir à l'accueil ?");
        input.click(findChild(question, "questionNo"));
        tryCompare(question, "visible", false);
        compare(h.page().objectName, "rcWin");
        fuzzyCompare(data.stored(project()), data.kept, 1e-09, "the value typed stays");
        var cell = h.findInPage(data.cell);
        compare(cell.contentItem ? cell.contentItem.text : cell.text, data.shown || data.typed[0], "and is shown");
        // Computed afterwards, the question names both.
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        input.click(h.findInPage("homeButton"));
        tryCompare(question, "opened", true);
        compare(question.message, "Les valeurs saisies et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l'accueil ?");
        traducteur.selectLanguage("en");
        compare(question.message, "The values typed and the computed results will be lost. Do you really want to go back home?");
        traducteur.selectLanguage("fr");
        input.click(findChild(question, "questionYes"));
        h.waitForPage("homePage");
    }

    // A grid around the moduli the measurements were made with, in steps small enough that many combinations meet the
    // basin within a fraction of a µm²: ranked, each combination shows its sum of squares with the digits that tell it
    // from those ranked beside it, never a 0 that is not one. "Multi-couches" from the best of them says how that gap
    // moved, its verdict drawn from the gaps themselves.
    function test_smallGapsToldApart() {
        var win = openWindow();
        var s = project().getStructureRC();
        var p = project();
        s.clearRCStructure();
        s.insertLayer(0, 0.1, 4990, 0.35, 0, 5, 4);
        s.insertLayer(1, 0.3, 298, 0.35, 0, 1, 4);
        s.insertLayer(2, 1, 78, 0.35, 0, 1, 4);
        win.updateMStruct();
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 125);
        input.click(h.findInPage("rateButton"));
        input.pick(h.findInPage("gapCombo"), 2);
        var shown = [];
        var good = 0;
        for (var i = 0; i < 8; ++i) {
            input.typeInto(h.findInPage("combinationSpin"), String(p.getGridNumber(i)));
            compare(win.gridPosition, i);
            var text = h.findInPage("gapValue").text;
            var sq = p.getGridDeflexSqDistance(i);
            good += sq < 0.5 ? 1 : 0;
            verify(/ µm²$/.test(text), text);
            verify(sameGap(text, sq + " µm²") && Math.abs(gapNumber(text) - sq) <= gapHalfDigit(text) * (1 + 1e-09), "rank " + (i + 1) + ": " + text + " for " + sq + " µm²");
            if (i > 0 && sq !== p.getGridDeflexSqDistance(i - 1))
                verify(text !== shown[i - 1], "ranks " + i + " and " + (i + 1) + " both read " + text);

            shown.push(text);
        }
        verify(good >= 3, "the case has several combinations within 0.5 µm²: " + shown.join(", "));
        // "Multi-couches" from the best combination, every layer ticked.
        input.typeInto(h.findInPage("combinationSpin"), String(p.getGridNumber(0)));
        var before = [p.getGridDeflexDistance(0), p.getGridDeflexSqDistance(0)];
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var k = 0; k < 3; ++k) {
            if (!h.findInPage("layerCheck" + k).checked)
                input.click(h.findInPage("layerCheck" + k));

        }
        optimise();
        var message = h.findInPage("optimisationMessage").text;
        var after = [p.getGridDeflexDistance(win.gridPosition), p.getGridDeflexSqDistance(win.gridPosition)];
        verify(after[1] <= before[1], message);
        if (after[1] < before[1]) {
            verify(message.indexOf("celui que l'optimisation réduit, a diminué : de ") >= 0, message);
            verify(message.indexOf("n'a pas changé : 0 µm²") < 0, message);
        }
        verify(message.indexOf(after[0] < before[0] ? "L'écart en somme simple a diminué" : after[0] > before[0] ? "L'écart en somme simple a augmenté" : "n'a pas changé") >= 0 || message.indexOf("Aucun ajustement") >= 0, message);
    }

    function test_multiLayersShowsTheBestResult() {
        var win = openWindow();
        var s = project().getStructureRC();
        // Two layers on the built-in basin; only the platform is optimised.
        s.clearRCStructure();
        s.insertLayer(0, 0.3, 1000, 0.35, 0, 1000, 1);
        s.insertLayer(1, 1, 50, 0.35, 0, 50, 1);
        s.setStToOpt(0, 0);
        s.setStToOpt(1, 1);
        win.updateMStruct();
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 4);
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        verify(h.findInPage("layerCheck1").visible);
        verify(h.findInPage("layerCheck1").checked);
        var before = project().getGridDeflexSqDistance(0);
        optimise();
        verify(win.gridLength > 4);
        verify(win.gridPosition >= 4 && win.gridPosition < win.gridLength, "shown " + win.gridPosition);
        // The combination shown is no worse than where it started, and the first in the ranking among the results that
        // are no worse.
        var p = project();
        var shown = win.gridPosition;
        verify(p.getGridDeflexSqDistance(shown) <= before);
        for (var i = 4; i < win.gridLength; ++i) {
            if (p.getGridDeflexSqDistance(i) <= before)
                verify(p.getGridDeflexDistance(shown) <= p.getGridDeflexDistance(i));

        }
        for (var k = 0; k < 2; ++k) verify(Number(h.findInPage("gridYoung" + k).text) > 0)
        verify(h.findInPage("viewCombo").enabled);
    }

    function test_maxModulusCell() {
        var win = openWindow();
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("maxLimitBox"));
        verify(project().getMaxLimit());
        var s = project().getStructureRC();
        // The surface layer of the built-in structure: 2000 MPa, at most 4000 MPa; the cell goes from the modulus up.
        typeCases("maxYoung0", [{
            "typed": "5000",
            "shown": "5000",
            "stored": 5000,
            "refused": false
        }, {
            "typed": "2.5",
            "shown": "5000",
            "stored": 5000,
            "refused": true
        }, {
            "typed": "1000",
            "shown": "5000",
            "stored": 5000,
            "refused": true
        }, {
            "typed": "x",
            "shown": "5000",
            "stored": 5000,
            "refused": true
        }, {
            "typed": "",
            "shown": "5000",
            "stored": 5000,
            "refused": true
        }], function() {
            return s.getStMaxYoung(0);
        });
    }

    // A grid computed, then a new measurement file and a model the grid refuses: the results page shows no
    // combination, gap or modulus computed from the earlier inputs, only why nothing was computed.
    function test_refusedGridLeavesNoOldResult() {
        var win = openWindow();
        threeLayerModel(win);
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 125);
        verify(/^[0-9\u00a0]+(,[0-9]+)? µm$/.test(h.findInPage("gapValue").text));
        chooseFile(fixture("kernel4.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(0);
        // The cell refuses a modulus of 0; a model holding one (as a file may give it) is set up directly.
        input.typeInto(h.findInPage("young0"), "0");
        verify(h.findInPage("young0").refused);
        project().getStructureRC().setStYoung(0, 0);
        win.updateMStruct();
        compare(project().getStructureRC().getStYoung(0), 0);
        showPage(3);
        verify(h.findInPage("gridMessage").visible);
        verify(h.findInPage("gridMessage").text.indexOf("Couche 1") >= 0, h.findInPage("gridMessage").text);
        compare(win.gridLength, 0);
        compare(project().getGridLength(), 0);
        compare(h.findInPage("gapValue").text, "");
        compare(h.findInPage("gridYoungModel").count, 0);
        compare(h.findInPage("basinPlot").series.length, 0);
        verify(!h.findInPage("deleteButton").visible);
        // "Calculer" refuses it the same way.
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 0);
        compare(h.findInPage("gapValue").text, "");
    }

    // A four-layer pavement surveyed at three stations with ±2 µm of noise (7000 / 12 000 / 250 / 50 MPa), its grid
    // through those moduli on the base and the platform: "Classer", then "Multi-couches" from the first row, the
    // surface and the sub-base held. Every fit the run chains from a layer held away from that row ends short of it:
    // the page keeps that row, says the start is kept with the gaps it shows, and no worse combination is added.
    function test_multiLayersNeverWorseThanTheirStart() {
        var win = openWindow();
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.08, 7000, 0.35, 0, 0, 0);
        s.insertLayer(1, 0.2, 10000, 0.35, 0, 1000, 4);
        s.insertLayer(2, 0.3, 250, 0.35, 0, 0, 0);
        s.insertLayer(3, 1, 30, 0.35, 0, 10, 4);
        win.updateMStruct();
        chooseFile(fixture("kernel4noisy3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 25);
        input.click(h.findInPage("rateButton"));
        compare(win.gridPosition, 0);
        var best = ["7000", "12000", "250", "50"];
        for (var k = 0; k < 4; ++k) compare(h.findInPage("gridYoung" + k).text, best[k])
        var number = h.findInPage("combinationSpin").contentItem.text;
        var before = shownGaps();
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        var ticked = [false, true, false, true];
        for (var t = 0; t < 4; ++t) {
            if (h.findInPage("layerCheck" + t).checked !== ticked[t])
                input.click(h.findInPage("layerCheck" + t));

            compare(s.getStToOpt(t), ticked[t] ? 1 : 0);
        }
        optimise();
        var message = h.findInPage("optimisationMessage").text;
        compare(win.gridLength, 25, "no combination added\n" + message);
        compare(win.gridPosition, 0);
        compare(h.findInPage("combinationSpin").contentItem.text, number);
        for (var l = 0; l < 4; ++l) compare(h.findInPage("gridYoung" + l).text, best[l])
        var after = shownGaps();
        compare(after, before);
        checkGapSentences(message, before, after, message);
        verify(message.indexOf("Aucun ajustement ne réduit l'écart") >= 0, message);
        verify(message.indexOf("Couche 2 : laissée à 12000 MPa") >= 0, message);
    }

    // "Multi-couches" on four layers, far from the answer, brings the gap down to a few µm, and says so with the gaps
    // the page shows for the combination it started from and for the result.
    function test_multiLayersSaysWhatHappened() {
        var win = openWindow();
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.08, 3000, 0.35, 0, 1500, 2);
        s.insertLayer(1, 0.2, 800, 0.35, 0, 400, 2);
        s.insertLayer(2, 0.3, 100, 0.35, 0, 50, 2);
        s.insertLayer(3, 1, 20, 0.35, 0, 15, 2);
        win.updateMStruct();
        chooseFile(fixture("kernel4.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 81);
        // 3000 / 800 / 200 / 20 MPa; the measurements were made with 6000 / 1500 / 200 / 50 MPa.
        input.typeInto(h.findInPage("combinationSpin"), "18");
        compare(h.findInPage("gridYoung2").text, "200");
        compare(h.findInPage("gridYoung3").text, "20");
        var before = shownGaps();
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var k = 0; k < 4; ++k) {
            if (!h.findInPage("layerCheck" + k).checked)
                input.click(h.findInPage("layerCheck" + k));

        }
        optimise();
        var after = shownGaps();
        var message = h.findInPage("optimisationMessage").text;
        checkGapSentences(message, before, after, message);
        verify(message.indexOf("celui que l'optimisation réduit, a diminué") >= 0, message);
        for (var l = 1; l <= 4; ++l) verify(message.indexOf("Couche " + l + " : ajustée") >= 0, message)
        verify(gapNumber(after[0]) < gapNumber(before[0]) / 100, after[0] + " against " + before[0]);
    }

    // The moduli the measurements were made with (5000 / 300 / 80 MPa) as the model's one combination, the surface and
    // the base ticked: "Multi-couches" moves the surface by a few MPa in the fit that holds the base, and the fit that
    // then frees both lowers the gap no further. The panel says the surface moved, from the combination's modulus to
    // the one shown, as the project holds them, and that the gap fell.
    function test_multiLayersSaysALayerMoved() {
        var win = openWindow();
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.1, 5000, 0.35);
        s.insertLayer(1, 0.3, 300, 0.35);
        s.insertLayer(2, 1, 80, 0.35);
        win.updateMStruct();
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 1);
        var start = [];
        for (var k = 0; k < 3; ++k) start.push(project().getGridYoung(0, k))
        compare(start, [5000, 300, 80]);
        var before = shownGaps();
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var t = 0; t < 3; ++t) {
            if (h.findInPage("layerCheck" + t).checked !== (t < 2))
                input.click(h.findInPage("layerCheck" + t));

            compare(s.getStToOpt(t), t < 2 ? 1 : 0);
        }
        optimise();
        var after = shownGaps();
        var message = h.findInPage("optimisationMessage").text;
        checkGapSentences(message, before, after, message);
        verify(message.indexOf("celui que l'optimisation réduit, a diminué") >= 0, message);
        var moved = project().getGridYoung(win.gridPosition, 0);
        verify(moved !== start[0], "the surface moved: " + moved + " MPa\n" + message);
        compare(h.findInPage("gridYoung0").text, String(moved));
        var lines = message.split("\n");
        verify(lines.indexOf("Couche 1 : ajustée de " + start[0] + " à " + moved + " MPa.") >= 0, message);
        for (var l of lines) verify(l.indexOf("Couche 1 : laissée") < 0, message)
    }

    // "Par couche" on the surface from a combination whose base is far too stiff ends beyond any pavement material,
    // near the top bound of the moduli: the panel says so.
    function test_singleLayerNearTheBoundIsFlagged() {
        var win = openWindow();
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.08, 3000, 0.35);
        s.insertLayer(1, 0.2, 2400, 0.35);
        s.insertLayer(2, 0.3, 200, 0.35);
        s.insertLayer(3, 1, 35, 0.35);
        win.updateMStruct();
        chooseFile(fixture("kernel4.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("layerRadio0"));
        optimise();
        var young = Number(h.findInPage("gridYoung0").text);
        verify(young > 66667 && young < 100000, young);
        var message = h.findInPage("optimisationMessage").text;
        verify(message.indexOf("Couche 1 : ajustée de 3000 à " + young + " MPa, proche de la borne de 100000 MPa.") >= 0, message);
    }

    // "Multi-couches" on a three-layer model of a two-layer ground (0.15 m at 200 MPa on 150 MPa, light drops recorded
    // with ±2 µm of noise), the base and the platform ticked and "Modules maximaux" at 4000 / 250 / 30000 MPa typed in
    // their cells. The surface, not ticked, starts on its maximum and is never moved. The message says what was done to
    // each layer, the surface held on its maximum, and each gap it gives is the one shown before and after, with its
    // own verdict: the sum of squares falls while the simple sum rises. A second run, from that result, says so again.
    function test_multiLayersSaysWhatWasDoneToEachLayer() {
        var win = openWindow();
        var s = project().getStructureRC();
        s.clearRCStructure();
        s.insertLayer(0, 0.1, 4000, 0.35, 0, 1000, 2);
        s.insertLayer(1, 0.3, 250, 0.35, 0, 50, 2);
        s.insertLayer(2, 1, 100, 0.35, 0, 20, 2);
        win.updateMStruct();
        chooseFile(fixture("kernel2noisy.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 27);
        compare(win.gridPosition, 0);
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var k = 0; k < 3; ++k) {
            if (h.findInPage("layerCheck" + k).checked !== (k > 0))
                input.click(h.findInPage("layerCheck" + k));

            compare(s.getStToOpt(k), k > 0 ? 1 : 0);
        }
        input.click(h.findInPage("maxLimitBox"));
        verify(project().getMaxLimit());
        var maxima = [4000, 250, 30000];
        for (var m = 0; m < 3; ++m) {
            input.typeInto(h.findInPage("maxYoung" + m), String(maxima[m]));
            compare(s.getStMaxYoung(m), maxima[m]);
        }
        compare(h.findInPage("combinationSpin").contentItem.text, "0");
        for (var run = 1; run <= 2; ++run) {
            var before = shownGaps();
            var was = [];
            for (var w = 0; w < 3; ++w) was.push(h.findInPage("gridYoung" + w).text)
            optimise();
            var after = shownGaps();
            var message = h.findInPage("optimisationMessage").text;
            var what = "run " + run + ": " + message;
            checkGapSentences(message, before, after, what);
            if (run === 1)
                verify(message.indexOf("L'écart en somme simple a augmenté : de " + before[0] + " à " + after[0] + ".") >= 0, what);

            compare(h.findInPage("gridYoung0").text, "4000", what);
            verify(message.indexOf("Couche 1 : tenue à 4000 MPa, son module maximal.") >= 0, what);
            for (var l = 1; l < 3; ++l) {
                var young = h.findInPage("gridYoung" + l).text;
                verify(Number(young) < maxima[l], what);
                // Said moved, from the modulus of the combination the run started from, exactly when it moved.
                if (young !== was[l])
                    verify(message.indexOf("Couche " + (l + 1) + " : ajustée de " + was[l] + " à " + young + " MPa.") >= 0, what);
                else
                    verify(message.indexOf("Couche " + (l + 1) + " : ajustée à " + young + " MPa.") >= 0 || message.indexOf("Couche " + (l + 1) + " : laissée à " + young + " MPa, l'ajustement ne réduisant pas l'écart.") >= 0, what);
            }
        }
    }

    // The built-in structure down to three rows with the minus buttons, then 0.100 / 0.300 / ∞ m at E0 4000 / 250 / 100
    // MPa typed, with the grid steps and increments given. The rows keep the maxima of the built-in layers they were:
    // 400 / 40 / 30000 MPa.
    function typedThreeLayers(dyoung, incNb) {
        var s = project().getStructureRC();
        showPage(0);
        input.click(h.findInPage("remove0"));
        input.click(h.findInPage("remove0"));
        compare(s.getNbOfLayers(), 3);
        input.typeInto(h.findInPage("thickness0"), "0.1");
        input.typeInto(h.findInPage("thickness1"), "0.3");
        var young = [4000, 250, 100];
        for (var k = 0; k < 3; ++k) {
            input.typeInto(h.findInPage("young" + k), String(young[k]));
            input.typeInto(h.findInPage("dyoung" + k), String(dyoung[k]));
            input.typeInto(h.findInPage("incNb" + k), String(incNb[k]));
            compare(s.getStYoung(k), young[k]);
            compare(s.getStDyoung(k), dyoung[k]);
            compare(s.getStIncNb(k), incNb[k]);
        }
        fuzzyCompare(s.getStThickness(0), 0.1, 1e-09);
        fuzzyCompare(s.getStThickness(1), 0.3, 1e-09);
        return s;
    }

    function test_tickedMaximaBoundTheResult_data() {
        return [{
            "tag": "2 increments, grid calculated, combination 0",
            "dyoung": [1000, 50, 20],
            "incNb": [2, 2, 2],
            "calculate": true,
            "combination": "0"
        }, {
            "tag": "2 increments, the model's combination alone",
            "dyoung": [1000, 50, 20],
            "incNb": [2, 2, 2],
            "calculate": false,
            "combination": "0"
        }, {
            "tag": "ΔE 0, no increment",
            "dyoung": [0, 0, 0],
            "incNb": [0, 0, 0],
            "calculate": true,
            "combination": "0"
        }, {
            "tag": "2 increments, last combination, beyond the maxima",
            "dyoung": [1000, 50, 20],
            "incNb": [2, 2, 2],
            "calculate": true,
            "combination": "26"
        }];
    }

    // A two-layer ground (0.15 m at 200 MPa on 150 MPa, drops of 50 kN recorded with ±2 µm of noise) in a three-layer
    // model whose rows kept other maxima than the moduli typed: with "Modules maximaux" ticked the cells show the
    // maxima kept, the maxima typed are the ones used, and "Multi-couches" with every layer ticked shows a result
    // within those in use for the combination it starts from (not below its moduli), from whatever combination and
    // grid, that meets the basin within its noise. The message names a layer only with a bound shown on the page.
    function test_tickedMaximaBoundTheResult(data) {
        var win = openWindow();
        var p = project();
        var s = typedThreeLayers(data.dyoung, data.incNb);
        chooseFile(fixture("kernel2heavy.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        if (data.calculate) {
            input.click(h.findInPage("calculateButton"));
            compare(win.gridLength, (data.incNb[0] + 1) * (data.incNb[1] + 1) * (data.incNb[2] + 1));
        }
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var k = 0; k < 3; ++k) {
            if (!h.findInPage("layerCheck" + k).checked)
                input.click(h.findInPage("layerCheck" + k));

            compare(s.getStToOpt(k), 1);
        }
        input.click(h.findInPage("maxLimitBox"));
        verify(p.getMaxLimit());
        // The maxima the rows kept are shown as they are; the two below the E0s typed since are out of use.
        var kept = [400, 40, 30000];
        for (var m = 0; m < 3; ++m) {
            compare(s.getStMaxYoung(m), kept[m]);
            compare(h.findInPage("maxYoung" + m).contentItem.text, String(kept[m]), "maximum of layer " + (m + 1));
            compare(s.getStMaxYoungInUse(m), m === 2, "maximum of layer " + (m + 1));
        }
        var maxima = [4000, 250, 30000];
        for (var t = 0; t < 3; ++t) {
            input.typeInto(h.findInPage("maxYoung" + t), String(maxima[t]));
            compare(s.getStMaxYoung(t), maxima[t], "typed maximum of layer " + (t + 1));
            compare(h.findInPage("maxYoung" + t).contentItem.text, String(maxima[t]));
        }
        input.typeInto(h.findInPage("combinationSpin"), data.combination);
        compare(h.findInPage("combinationSpin").contentItem.text, data.combination);
        // Beyond the maxima, the combination's moduli leave the maxima shown as they are; a maximum below its layer's
        // modulus in that combination is out of use, shown in the colour of a warning, and bounds nothing.
        var inUse = [];
        for (var c = 0; c < 3; ++c) {
            var maxCell = h.findInPage("maxYoung" + c);
            compare(maxCell.contentItem.text, String(maxima[c]));
            inUse.push(maxima[c] >= p.getGridYoung(win.gridPosition, c));
            compare(s.isMaxYoungInUseAt(c, p.getGridYoung(win.gridPosition, c)), inUse[c], "maximum of layer " + (c + 1) + " in use");
            verify(Qt.colorEqual(maxCell.contentItem.color, inUse[c] ? h.find("myColor").colForeground : h.find("myColor").colAttB), "maximum of layer " + (c + 1));
        }
        var stored = win.gridLength;
        optimise();
        var message = h.findInPage("optimisationMessage").text;
        // No fit the run stored lies beyond the maxima either.
        for (var row = stored; row < win.gridLength; ++row) {
            for (var j = 0; j < 3; ++j) {
                var e = p.getGridYoung(row, j);
                verify(e >= 1 && (!inUse[j] || e <= maxima[j]), "row " + row + ", layer " + (j + 1) + " at " + e + " MPa");
            }
        }
        var shown = [];
        for (var l = 0; l < 3; ++l) {
            var young = Number(h.findInPage("gridYoung" + l).text);
            shown.push(young);
            compare(p.getGridYoung(win.gridPosition, l), young);
            verify(young >= 1 && (!inUse[l] || young <= Number(h.findInPage("maxYoung" + l).contentItem.text)), "layer " + (l + 1) + " at " + young + " MPa\n" + message);
        }
        // Each layer has its line; every bound named is one the page shows for that layer, or the floor of 1 MPa, and
        // the layer is on it or within 1 % of it; every layer on its maximum is named so.
        for (var c2 = 0; c2 < 3; ++c2) {
            var line = message.split("\n").filter(function(t) {
                return t.indexOf("Couche " + (c2 + 1) + " : ") === 0;
            });
            compare(line.length, 1, message);
            var shownMax = h.findInPage("maxYoung" + c2).contentItem.text;
            var bound = /borne de (\d+) MPa/.exec(line[0]);
            if (bound !== null) {
                verify(bound[1] === "1" || (inUse[c2] && bound[1] === shownMax), message);
                verify(Math.abs(shown[c2] - Number(bound[1])) <= 0.01 * Number(bound[1]), message);
            }
            if (inUse[c2] && String(shown[c2]) === shownMax)
                verify(line[0].indexOf("module maximal") >= 0 || line[0].indexOf("borne de " + shownMax + " MPa") >= 0, message);

        }
        // The basin is met within its noise of ±2 µm: the mean gap shown, and the gap the message gives is the one
        // shown.
        input.pick(h.findInPage("gapCombo"), 0);
        var gap = h.findInPage("gapValue").text;
        verify(message.indexOf(" à " + gap + ".") >= 0 || message.indexOf("n'a pas changé : " + gap + ".") >= 0 || message.indexOf("(" + gap + " en somme simple") >= 0, gap + "\n" + message);
        input.pick(h.findInPage("gapCombo"), 1);
        var mean = gapNumber(h.findInPage("gapValue").text);
        verify(mean <= 2, "mean gap " + mean + " µm for " + shown.join(" / ") + " MPa\n" + message);
    }

    function test_maximaStayWithTheirLayers_data() {
        // The model of threeLayerModel, 3000 / 200 / 60 MPa, whose maxima are typed 4500 / 260 / 90 MPa on the
        // results page; a layer added by hand takes 500 MPa and a maximum of 5000 MPa.
        return [{
            "tag": "a layer added on top",
            "edit": "addTop",
            "young": [],
            "file": "",
            "maxima": ["5000", "4500", "260", "90"],
            "inUse": [true, true, true, true]
        }, {
            "tag": "a layer added on top, the E0s of another structure typed, its measurements imported",
            "edit": "addTop",
            "young": [7000, 12000, 250, 50],
            "file": "kernel4.fwd",
            "maxima": ["5000", "4500", "260", "90"],
            "inUse": [false, false, true, true],
            "optimise": true
        }, {
            "tag": "the top layer removed, an E0 typed below its maximum",
            "edit": "remove0",
            "young": [240],
            "file": "",
            "maxima": ["260", "90"],
            "inUse": [true, true]
        }, {
            "tag": "a layer added between, a maximum set below its E0, other measurements imported",
            "edit": "add0",
            "below": 2000,
            "young": [],
            "file": "kernel3.fwd",
            "maxima": ["2000", "5000", "260", "90"],
            "inUse": [false, true, true, true]
        }];
    }

    // Maxima typed on the results page stay with their layers when a layer is added or removed on the structure page;
    // an E0 typed above its layer's maximum, or measurements imported while a maximum lies below its E0, put that
    // maximum out of use: its cell shows it in the colour of a warning, a sentence under the table says which and why,
    // and "Optimiser" under "Modules maximaux" does not obey it (the layers not fitted keep the combination's moduli)
    // until a maximum is typed in its cell.
    function test_maximaStayWithTheirLayers(data) {
        var win = openWindow();
        var s = threeLayerModel(win);
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("maxLimitBox"));
        var typed = [4500, 260, 90];
        for (var t = 0; t < 3; ++t) {
            input.typeInto(h.findInPage("maxYoung" + t), String(typed[t]));
            compare(s.getStMaxYoung(t), typed[t]);
        }
        showPage(0);
        input.click(h.findInPage(data.edit));
        // Arranged: a maximum below its E0 as one typed beside an optimised modulus below that E0.
        if (data.below)
            s.setStMaxYoung(0, data.below);

        for (var y = 0; y < data.young.length; ++y) {
            input.typeInto(h.findInPage("young" + y), String(data.young[y]));
            compare(s.getStYoung(y), data.young[y]);
        }
        if (data.file !== "") {
            chooseFile(fixture(data.file));
            input.click(h.findInPage("importButton"));
        }
        showPage(3);
        var n = data.maxima.length;
        compare(s.getNbOfLayers(), n);
        var said = [];
        for (var k = 0; k < n; ++k) {
            var what = "layer " + (k + 1);
            var cell = h.findInPage("maxYoung" + k);
            verify(cell.visible, what);
            compare(cell.contentItem.text, data.maxima[k], what);
            compare(s.getStMaxYoungInUse(k), data.inUse[k], what);
            verify(Qt.colorEqual(cell.contentItem.color, data.inUse[k] ? h.find("myColor").colForeground : h.find("myColor").colAttB), what + ": " + cell.contentItem.color);
            if (!data.inUse[k])
                said.push("Couche " + (k + 1) + " : module maximal de " + data.maxima[k] + " MPa inférieur à son E0 de " + s.getStYoung(k) + " MPa, non utilisé tant qu'un maximum n'est pas saisi de nouveau, à partir de " + h.findInPage("gridYoung" + k).text + " MPa, le module de la couche dans la combinaison affichée.");

        }
        var note = h.findInPage("maxYoungNote");
        compare(note.text, said.join("\n"));
        compare(note.visible, said.length > 0);
        if (!data.optimise)
            return ;

        input.click(h.findInPage("layerRadio3"));
        optimise();
        var message = h.findInPage("optimisationMessage").text;
        for (var held = 0; held < 3; ++held) compare(h.findInPage("gridYoung" + held).text, String(data.young[held]), "layer " + (held + 1) + " held\n" + message)
        var platform = Number(h.findInPage("gridYoung3").text);
        verify(platform >= 1 && platform <= 90, platform + "\n" + message);
        verify(!/\b(5000|4500) MPa/.test(message), message);
        // A maximum typed is in use again, and said no more.
        input.typeInto(h.findInPage("maxYoung1"), "15000");
        verify(s.getStMaxYoungInUse(1));
        compare(note.text, said[0]);
        verify(Qt.colorEqual(h.findInPage("maxYoung1").contentItem.color, h.find("myColor").colForeground));
    }

    // A maximum is typed from the layer's modulus in the combination shown, which an optimisation moves away from the
    // layer's E0: the refusal of a maximum below it and the note on a maximum out of use both name that modulus, and
    // a maximum typed from it is taken.
    function test_maximumTypedFromTheModulusShown() {
        var win = openWindow();
        var s = threeLayerModel(win);
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("maxLimitBox"));
        input.typeInto(h.findInPage("maxYoung1"), "260");
        compare(s.getStMaxYoung(1), 260);
        // An E0 typed above that maximum puts it out of use.
        showPage(0);
        input.typeInto(h.findInPage("young1"), "300");
        showPage(3);
        verify(!s.getStMaxYoungInUse(1));
        input.click(h.findInPage("layerRadio1"));
        optimise();
        var shown = Number(h.findInPage("gridYoung1").text);
        verify(shown !== 300 && shown > 1, "the optimised modulus " + shown + " MPa, away from the E0");
        var from = "à partir de " + shown + " MPa, le module de la couche dans la combinaison affichée";
        var note = h.findInPage("maxYoungNote");
        compare(note.text, "Couche 2 : module maximal de 260 MPa inférieur à son E0 de 300 MPa, non utilisé tant qu'un maximum n'est pas saisi de nouveau, " + from + ".");
        var cell = h.findInPage("maxYoung1");
        input.typeInto(cell, String(shown - 1));
        verify(cell.refused);
        compare(cell.refusal, (shown - 1) + " MPa est inférieur à " + shown + " MPa, le module de la couche dans la combinaison affichée, à partir duquel se saisit un module maximal : la valeur 260 est conservée.");
        compare(s.getStMaxYoung(1), 260);
        verify(!s.getStMaxYoungInUse(1));
        input.typeInto(cell, String(shown));
        verify(!cell.refused);
        compare(s.getStMaxYoung(1), shown);
        verify(s.getStMaxYoungInUse(1));
        compare(note.text, "");
    }

    // A maximum below its layer's modulus in the combination shown is out of use: the structure of a new project on
    // a rigid bedrock, three layers on a grid, the built-in basin; "Par couche" on layer 4 fits it at 139 MPa, above
    // the 40 MPa maximum it has from its E0 of 20. Under "Modules maximaux" that maximum shows in the colour of a
    // warning with its sentence before any run; a maximum typed below 139 MPa is refused with the reason, the 40 kept;
    // "Optimiser" leaves the layer free rather than pulling it down to 40 MPa (309 µm became 2 190 µm); a maximum typed
    // from 139 MPa is in use and said no more.
    function test_maximumBelowTheModulusShown() {
        var win = openWindow();
        var s = project().getStructureRC();
        input.click(h.findInPage("rigidBedrock"));
        verify(s.getIsRigidBedrock());
        var grid = [[0, "500"], [3, "10"], [4, "2000"]];
        for (var g = 0; g < grid.length; ++g) {
            input.typeInto(h.findInPage("dyoung" + grid[g][0]), grid[g][1]);
            input.typeInto(h.findInPage("incNb" + grid[g][0]), "2");
            compare(s.getStDyoung(grid[g][0]), Number(grid[g][1]));
            compare(s.getStIncNb(grid[g][0]), 2);
        }
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("layerRadio3"));
        optimise();
        compare(h.findInPage("gridYoung3").text, "139");
        compare(h.findInPage("gapValue").text, "309 µm");
        input.pick(h.findInPage("typeCombo"), 1);
        input.click(h.findInPage("maxLimitBox"));
        verify(project().getMaxLimit());
        var cell = h.findInPage("maxYoung3");
        var colours = h.find("myColor");
        verify(cell.visible);
        compare(cell.contentItem.text, "40");
        verify(Qt.colorEqual(cell.contentItem.color, colours.colAttB), "layer 4's maximum in the warning colour: " + cell.contentItem.color);
        for (var other of [0, 1, 2, 4]) verify(Qt.colorEqual(h.findInPage("maxYoung" + other).contentItem.color, colours.colForeground), "layer " + (other + 1) + "'s maximum in use")
        var note = h.findInPage("maxYoungNote");
        var said = "Couche 4 : module maximal de 40 MPa inférieur à 139 MPa, le module de la couche dans la combinaison affichée, non utilisé tant qu'un maximum n'est pas saisi de nouveau, à partir de ce module.";
        verify(note.visible);
        compare(note.text, said);
        // A maximum typed is judged by the same floor.
        input.typeInto(cell, "100");
        verify(cell.refused);
        compare(cell.refusal, "100 MPa est inférieur à 139 MPa, le module de la couche dans la combinaison affichée, à partir duquel se saisit un module maximal : la valeur 40 est conservée.");
        compare(s.getStMaxYoung(3), 40);
        compare(cell.contentItem.text, "40");
        verify(Qt.colorEqual(cell.contentItem.color, colours.colAttB));
        compare(note.text, said);
        // The optimisers do not obey it: the fit from 139 MPa is no worse than 309 µm.
        optimise();
        var fitted = Number(h.findInPage("gridYoung3").text);
        var message = h.findInPage("optimisationMessage").text;
        verify(fitted > 40, fitted + " MPa\n" + message);
        verify(gapNumber(h.findInPage("gapValue").text) <= 309, h.findInPage("gapValue").text + "\n" + message);
        verify(message.indexOf("40 MPa") < 0, message);
        // A maximum typed from the modulus shown is in use.
        var floor = h.findInPage("gridYoung3").text;
        cell = h.findInPage("maxYoung3");
        input.typeInto(cell, floor);
        verify(!cell.refused, cell.refusal);
        compare(s.getStMaxYoung(3), Number(floor));
        verify(s.isMaxYoungInUseAt(3, Number(floor)));
        verify(Qt.colorEqual(cell.contentItem.color, colours.colForeground));
        compare(note.text, "");
        verify(!note.visible);
    }

    // The window keeps the size it had when back-calculation was opened in it, 905 x 560, through every page and the
    // settings panel, and each shows whole within it: its bottom bar and the settings' buttons in sight.
    function test_windowKeepsItsSize() {
        function check(what, item) {
            compare(main.width, 905, what + ": window width");
            compare(main.height, 560, what + ": window height");
            compare(win.width, 905, what + ": module width");
            compare(win.height, 560, what + ": module height");
            var r = item.mapToItem(main.contentItem, 0, 0, item.width, item.height);
            verify(item.visible && r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= 905.5 && r.y + r.height <= 560.5, what + ": " + item.objectName + " at " + r.x + ", " + r.y + ", " + r.width + " x " + r.height);
        }

        h.open(true);
        h.resize(905, 560);
        var win = openWindow();
        var main = h.win;
        check("opened", h.findInPage("stepButton3"));
        for (var p = 0; p < 4; ++p) {
            showPage(p);
            check("page " + (p + 1), h.findInPage("stepButton" + p));
        }
        input.click(h.findInPage("menuButton"));
        tryCompare(h.findInPage("drawer"), "opened", true);
        input.click(findChild(h.findInPage("drawer").contentItem, "drawerEntry0"));
        tryCompare(h.findInPage("drawer"), "visible", false);
        verify(h.findInPage("settingsPanel").visible);
        input.pick(h.findInPage("savedCombo"), 1);
        for (var name of ["savedCountField", "settingsCancel", "settingsValidate"]) check("settings", h.findInPage(name))
        input.click(h.findInPage("settingsCancel"));
        check("settings closed", h.findInPage("stepButton3"));
    }

    // The rigid bedrock keeps its modulus: neither "Par couche" nor "Multi-couches" offers it, the row says it is
    // fixed, and an optimisation of the layers above leaves it at 200 000 MPa.
    function test_rigidBedrockKeepsItsModulus() {
        var win = openWindow();
        var s = threeLayerModel(win);
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(0);
        input.click(h.findInPage("rigidBedrock"));
        verify(s.getIsRigidBedrock());
        compare(s.getNbOfLayers(), 4);
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        compare(h.findInPage("gridYoung3").text, "200000");
        for (var multi = 0; multi < 2; ++multi) {
            input.pick(h.findInPage("typeCombo"), multi);
            var choice = multi === 0 ? "layerRadio" : "layerCheck";
            verify(!h.findInPage(choice + "3").visible, choice + ": the bedrock offers no choice");
            verify(h.findInPage(choice + "2").visible);
            verify(h.findInPage("layerFixed3").visible);
            compare(h.findInPage("layerFixed3").text, "fixe");
            verify(!h.findInPage("layerFixed2").visible);
            if (multi === 0)
                input.click(h.findInPage("layerRadio2"));
            else if (!h.findInPage("layerCheck1").checked)
                input.click(h.findInPage("layerCheck1"));
            optimise();
            compare(h.findInPage("gridYoung3").text, "200000", choice);
            var message = h.findInPage("optimisationMessage").text;
            verify(message.indexOf("Couche 4 : ajust") < 0, message);
        }
    }

    function test_chosenLayersFollowTheirLayers_data() {
        // The built-in structure: 2000 / 3000 / 200 / 20 / 15000 MPa; a layer added by hand starts at 500 MPa.
        return [{
            "tag": "Par couche, a layer added on top",
            "multi": false,
            "chosen": [2],
            "edit": "addTop",
            "after": [3]
        }, {
            "tag": "Par couche, the layer above removed",
            "multi": false,
            "chosen": [2],
            "edit": "remove0",
            "after": [1]
        }, {
            "tag": "Par couche, the chosen layer removed",
            "multi": false,
            "chosen": [2],
            "edit": "remove2",
            "after": []
        }, {
            "tag": "Multi-couches, a layer added between",
            "multi": true,
            "chosen": [1, 3],
            "edit": "add0",
            "after": [2, 4]
        }, {
            "tag": "Multi-couches, one chosen layer removed",
            "multi": true,
            "chosen": [1, 3],
            "edit": "remove1",
            "after": [2]
        }, {
            "tag": "Multi-couches, the chosen layer removed",
            "multi": true,
            "chosen": [2],
            "edit": "remove2",
            "after": []
        }];
    }

    // The layers chosen for the optimisation on the results page, then a row added or removed on the structure page:
    // back on the results page the choice is on the same layers, wherever they now stand, and "Optimiser" works on
    // them alone. With the chosen layer removed nothing is chosen, and "Optimiser" says to choose, optimising nothing.
    function test_chosenLayersFollowTheirLayers(data) {
        var win = openWindow();
        var s = project().getStructureRC();
        var control = data.multi ? "layerCheck" : "layerRadio";
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), data.multi ? 1 : 0);
        var moduli = [];
        for (var c = 0; c < data.chosen.length; ++c) {
            input.click(h.findInPage(control + data.chosen[c]));
            moduli.push(s.getStYoung(data.chosen[c]));
        }
        showPage(0);
        input.click(h.findInPage(data.edit));
        showPage(3);
        var n = s.getNbOfLayers();
        for (var k = 0; k < n; ++k) {
            var at = data.after.indexOf(k);
            compare(h.findInPage(control + k).checked, at >= 0, "layer " + (k + 1) + " chosen");
            compare(s.getStToOpt(k), at >= 0 ? 1 : 0, "layer " + (k + 1) + " chosen");
            if (at >= 0)
                compare(s.getStYoung(k), moduli[data.chosen.length - data.after.length + at], "the same layer");

        }
        compare(win.gridLength, 1);
        var before = [];
        for (var b = 0; b < n; ++b) before.push(h.findInPage("gridYoung" + b).text)
        if (data.after.length === 0) {
            input.click(h.findInPage("optimiseButton"));
            verify(!h.findInPage("busy").running);
            compare(h.findInPage("optimisationMessage").text, data.multi ? "Aucune couche à optimiser : cochez au moins une couche." : "Aucune couche à optimiser : choisissez la couche à optimiser.");
            compare(win.gridLength, 1);
            compare(project().getGridLength(), 1);
            return ;
        }
        optimise();
        verify(win.gridLength > 1);
        // Only the chosen layers moved.
        for (var l = 0; l < n; ++l) {
            if (data.after.indexOf(l) < 0)
                compare(h.findInPage("gridYoung" + l).text, before[l], "layer " + (l + 1) + " held");

        }
        verify(data.after.some(function(i) {
            return h.findInPage("gridYoung" + i).text !== before[i];
        }), "a chosen layer fitted: " + h.findInPage("optimisationMessage").text);
    }

    // The layers chosen are the layers' own, whichever control chose them: a box ticked for "Multi-couches", then one
    // layer chosen for "Par couche" (which clears the others), then "Multi-couches" again, and again after two layers
    // added: every box and button shows what its layer holds, and "Optimiser" moves those layers alone.
    function test_ticksShowWhatTheLayerHolds() {
        var win = openWindow();
        var s = project().getStructureRC();
        while (s.getNbOfLayers() > 2)input.click(h.findInPage("remove0"))
        showPage(3);
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        input.click(h.findInPage("layerCheck0"));
        compare(s.getStToOpt(0), 1);
        input.pick(h.findInPage("typeCombo"), 0);
        input.click(h.findInPage("layerRadio1"));
        compare([s.getStToOpt(0), s.getStToOpt(1)], [0, 1], "Par couche optimises one layer");
        input.pick(h.findInPage("typeCombo"), 1);
        var shown = function shown(n) {
            var ticks = [];
            for (var k = 0; k < n; ++k) ticks.push([s.getStToOpt(k) === 1, h.findInPage("layerCheck" + k).checked, h.findInPage("layerRadio" + k).checked])
            return ticks;
        };
        compare(shown(2), [[false, false, false], [true, true, true]]);
        showPage(0);
        input.click(h.findInPage("addTop"));
        input.click(h.findInPage("add1"));
        showPage(3);
        compare(shown(4), [[false, false, false], [false, false, false], [false, false, false], [true, true, true]]);
        var before = [];
        for (var b = 0; b < 4; ++b) before.push(h.findInPage("gridYoung" + b).text)
        optimise();
        for (var l = 0; l < 3; ++l) compare(h.findInPage("gridYoung" + l).text, before[l], "layer " + (l + 1) + " held")
    }

    function test_ticksFollowTheirLayersFromTwoToFour_data() {
        return [{
            "tag": "two on top",
            "edits": ["addTop", "addTop"],
            "after": [2, 3]
        }, {
            "tag": "two between",
            "edits": ["add0", "add0"],
            "after": [0, 3]
        }, {
            "tag": "one on top, one between",
            "edits": ["addTop", "add1"],
            "after": [1, 3]
        }];
    }

    // The built-in structure brought to two layers on the structure page, the first varied by the grid, both ticked
    // for "Multi-couches" and the grid calculated; then two layers added: the ticks stand on the same two layers,
    // wherever they now are, in the table and in the project.
    function test_ticksFollowTheirLayersFromTwoToFour(data) {
        var win = openWindow();
        var s = project().getStructureRC();
        while (s.getNbOfLayers() > 2)input.click(h.findInPage("remove0"))
        input.typeInto(h.findInPage("dyoung0"), "500");
        input.typeInto(h.findInPage("incNb0"), "2");
        var moduli = [s.getStYoung(0), s.getStYoung(1)];
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 3);
        input.pick(h.findInPage("panelContent"), 1);
        input.pick(h.findInPage("typeCombo"), 1);
        for (var k = 0; k < 2; ++k) {
            input.click(h.findInPage("layerCheck" + k));
            compare(s.getStToOpt(k), 1);
        }
        showPage(0);
        for (var e = 0; e < data.edits.length; ++e) input.click(h.findInPage(data.edits[e]))
        compare(s.getNbOfLayers(), 4);
        showPage(3);
        input.pick(h.findInPage("panelContent"), 0);
        input.click(h.findInPage("calculateButton"));
        input.pick(h.findInPage("panelContent"), 1);
        for (var l = 0; l < 4; ++l) {
            var at = data.after.indexOf(l);
            compare(s.getStToOpt(l), at >= 0 ? 1 : 0, "layer " + (l + 1) + " in the project");
            compare(h.findInPage("layerCheck" + l).checked, at >= 0, "layer " + (l + 1) + " on the page");
            if (at >= 0)
                compare(s.getStYoung(l), moduli[at], "the same layer");

        }
    }

    // A deflectometer file imported in route mode, a basin chosen with the stepper; importing again with other force
    // levels or drops left out keeps the basin chosen where it still is, or says it is gone. The boxes of the force
    // levels apply to the levels they name, also when the file was written again in another order since it was chosen;
    // a file that no longer holds what the boxes name has them made again, and says so, before anything is imported.
    function test_importKeepsWhatWasChosen() {
        openWindow();
        var fwd = project().getFwdDataRC();
        var path = testHelper.workDir() + "/rc-route.fwd";
        var text = testHelper.readText(String(fixture("kernel3.fwd")).replace(/^file:\/\//, ""));
        var lines = text.split("\n");
        // Drops 4 to 6 (65 kN) before drops 1 to 3 (50 kN).
        var swapped = lines.slice(0, 13).concat(lines.slice(16, 19), lines.slice(13, 16), lines.slice(19)).join("\n");
        verify(testHelper.writeText(path, text));
        chooseFile(testHelper.workFile("rc-route.fwd"));
        input.click(h.findInPage("importButton"));
        var spin = h.findInPage("basinSpin");
        for (var up = 0; up < 4; ++up) input.click(spin.up.indicator)
        compare(h.findInPage("basinInfo").text, "Station 1 (0,000 m), 65 kN, chute 5");
        var steps = [{
            "what": "50 kN left out: drop 5 is the second of three",
            "boxes": ["forceBox0"],
            "spin": "2 / 3",
            "info": "Station 1 (0,000 m), 65 kN, chute 5",
            "note": ""
        }, {
            "what": "50 kN back, drop 5 left out: gone, the first shown",
            "boxes": ["forceBox0", "dropBox4"],
            "spin": "1 / 5",
            "info": "Station 1 (0,000 m), 50 kN, chute 1",
            "note": "Le bassin choisi (station 1, chute 5) n'est plus importé : le premier bassin est affiché."
        }, {
            "what": "the file written with the 65 kN drops first, 50 kN left out",
            "file": swapped,
            "boxes": ["dropBox4", "forceBox0"],
            "spin": "1 / 3",
            "info": "Station 1 (0,000 m), 65 kN, chute 4",
            "note": ""
        }];
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i];
            input.click(h.findInPage("newFileButton"));
            verify(h.findInPage("importPanel").visible, step.what);
            for (var b = 0; b < step.boxes.length; ++b) input.click(findChild(h.findInPage("importPanel"), step.boxes[b]))
            if (step.file)
                verify(testHelper.writeText(path, step.file));

            input.click(h.findInPage("importButton"));
            verify(!h.findInPage("importPanel").visible, step.what);
            compare(spin.contentItem.text, step.spin, step.what);
            compare(h.findInPage("basinInfo").text, step.info, step.what);
            compare(h.findInPage("basinNote").text, step.note, step.what);
            compare(h.findInPage("basinNote").visible, step.note !== "", step.what);
        }
        for (var f = 0; f < fwd.getNbBassin(); ++f) verify(fwd.getForceBassin(f) > 60, "basin " + (f + 1) + " at " + fwd.getForceBassin(f) + " kN")
        // A level the boxes do not name: they are made again, nothing is imported until the user imports again.
        verify(testHelper.writeText(path, swapped.replace("\t15,0\t65,1\n", "\t15,0\t80,0\n")));
        input.click(h.findInPage("newFileButton"));
        input.click(h.findInPage("importButton"));
        verify(h.findInPage("importPanel").visible);
        verify(h.findInPage("changeNote").visible);
        compare(h.findInPage("changeNote").text, "Le fichier a changé depuis qu'il a été choisi : vérifiez les niveaux de charge et les chutes à importer, puis importez de nouveau.");
        compare(h.findInPage("fwdMultiForcesModel").count, 3);
        var labels = [];
        for (var l = 0; l < 3; ++l) labels.push(h.findInPage("fwdMultiForcesModel").get(l).label)
        compare(labels.sort(), ["50 kN", "65 kN", "80 kN"]);
        verify(h.findInPage("importButton").enabled);
        input.click(h.findInPage("importButton"));
        verify(!h.findInPage("importPanel").visible);
        compare(fwd.getNbBassin(), 6);
        verify(!h.findInPage("changeNote").visible);
    }

    // What the results and measurement pages show after a calculation, each input it is drawn from changed in turn in
    // one walk: the optimisation's report goes with the combination it gave and goes, saying why, when the layers to
    // optimise, "Modules maximaux" or a maximum change or its combination is deleted; the measurements shown under the
    // plate's force and the plate's radius follow the load page, and the results are computed again from it; a new
    // number of results kept takes away the combinations kept under the earlier one, saying why.
    function test_resultsFollowTheirInputs() {
        function run() {
            optimise();
            result = h.findInPage("combinationSpin").contentItem.text;
            verify(message.text.indexOf("Optimisation : ") === 0, message.text);
        }

        var win = openWindow();
        var p = project();
        threeLayerModel(win);
        chooseFile(fixture("kernel3.fwd"));
        input.click(h.findInPage("importButton"));
        showPage(3);
        var modelGap = h.findInPage("gapValue").text;
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 125);
        input.pick(h.findInPage("panelContent"), 1);
        input.click(h.findInPage("layerRadio2"));
        var message = h.findInPage("optimisationMessage");
        var result = "";
        var removed = "Couches à optimiser ou modules maximaux modifiés : le compte rendu de la dernière optimisation est retiré.";
        var steps = [{
            "what": "another combination shown",
            "act": function() {
                run();
                input.typeInto(h.findInPage("combinationSpin"), "37");
            },
            "said": function() {
                return "Le compte rendu de la dernière optimisation porte sur la combinaison " + result + ".";
            }
        }, {
            "what": "its combination shown again",
            "act": function() {
                input.typeInto(h.findInPage("combinationSpin"), result);
            },
            "said": function() {
                return p.getOptimizationMessage();
            }
        }, {
            "what": "another layer chosen",
            "act": function() {
                input.click(h.findInPage("layerRadio1"));
            },
            "said": function() {
                return removed;
            }
        }, {
            "what": "\"Modules maximaux\" ticked",
            "act": function() {
                run();
                input.click(h.findInPage("maxLimitBox"));
            },
            "said": function() {
                return removed;
            }
        }, {
            "what": "a maximum typed",
            "act": function() {
                run();
                input.typeInto(h.findInPage("maxYoung1"), "5000");
            },
            "said": function() {
                return removed;
            }
        }, {
            "what": "its combination deleted",
            "act": function() {
                run();
                input.click(h.findInPage("deleteButton"));
            },
            "said": function() {
                return "La combinaison " + result + ", objet du compte rendu de la dernière optimisation, a été supprimée.";
            }
        }];
        for (var i = 0; i < steps.length; ++i) {
            steps[i].act();
            compare(message.text, steps[i].said(), steps[i].what);
            verify(message.visible, steps[i].what);
        }
        // The load's radius and force: the mean deflections shown in µm are those per kN under the new force, the
        // radius shown is the new one, and the results are those of the new load.
        showPage(2);
        input.click(h.findInPage("normalisedBox"));
        var fwd = p.getFwdDataRC();
        var model = h.findInPage("fwdMeasuresModel");
        fuzzyCompare(model.get(0).deflexionMoyenne, fwd.getDeflexion(0) * p.plateForce(), 1e-06);
        showPage(1);
        input.typeInto(h.findInPage("radiusField"), "0.2");
        input.typeInto(h.findInPage("weightField"), "50");
        fuzzyCompare(p.plateForce(), 50, 1e-06);
        showPage(2);
        fuzzyCompare(model.get(0).deflexionMoyenne, fwd.getDeflexion(0) * 50, 1e-06);
        compare(h.findInPage("mm0").contentItem.text, (fwd.getDeflexion(0) * 50).toFixed(3).replace(".", ","));
        input.click(h.findInPage("newFileButton"));
        compare(h.findInPage("plateRadius").text, "0,2000");
        input.click(h.findInPage("cancelImport"));
        showPage(3);
        compare(win.gridLength, 1);
        compare(h.findInPage("optimisationMessage").text, "");
        input.pick(h.findInPage("gapCombo"), 0);
        verify(sameGap(h.findInPage("gapValue").text, p.getGridDeflexDistance(0) + " µm"), h.findInPage("gapValue").text);
        verify(h.findInPage("gapValue").text !== modelGap, modelGap);
        // The number of results kept, changed while the grid is shown.
        input.pick(h.findInPage("panelContent"), 0);
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 125);
        input.click(h.findInPage("menuButton"));
        tryCompare(h.findInPage("drawer"), "opened", true);
        input.click(findChild(h.findInPage("drawer").contentItem, "drawerEntry0"));
        tryCompare(h.findInPage("drawer"), "visible", false);
        input.pick(h.findInPage("savedCombo"), 1);
        input.typeInto(h.findInPage("savedCountField"), "8");
        input.click(h.findInPage("settingsValidate"));
        compare(p.getNbSavedResults(), 8);
        compare(win.gridLength, 1);
        compare(h.findInPage("settingsNote").text, "Nombre de résultats enregistrés modifié : les résultats calculés avant sont retirés ; « Calculer » calcule la grille avec ce nombre.");
        verify(h.findInPage("settingsNote").visible);
        compare(String(h.findInPage("calculateButton").Material.background), "#c62828");
        input.click(h.findInPage("calculateButton"));
        compare(win.gridLength, 8);
        verify(!h.findInPage("settingsNote").visible);
    }

    function test_oversizedGridIsRefused() {
        var win = openWindow();
        var s = project().getStructureRC();
        for (var k = 0; k < s.getNbOfLayers(); ++k) s.setStIncNb(k, 100)
        win.updateMStruct();
        showPage(3);
        input.click(h.findInPage("calculateButton"));
        verify(h.findInPage("gridMessage").visible);
        // 101 candidates in each of five layers: 101^5, to six significant digits, its thousands apart.
        verify(h.findInPage("gridMessage").text.indexOf("10\u00a0510\u00a0100\u00a0000") >= 0, h.findInPage("gridMessage").text);
        compare(win.gridLength, 0);
        // Nothing calculated: "Calculer" stays red.
        compare(String(h.findInPage("calculateButton").Material.background), "#c62828");
    }

    name: "RCWindow"
    when: windowShown

    // Notes how visible the busy indicator was when the work's result reached the results page: its message, which
    // every run that ends says, whether it added a combination or kept the one it started from.
    Component {
        id: resultWatch

        Connections {
            property var indicator
            property real opacityAtResult: -1

            function onOptimisationMessageChanged() {
                if (target.optimisationMessage !== "")
                    opacityAtResult = indicator.contentItem.opacity;

            }

        }

    }

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
