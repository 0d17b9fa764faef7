import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The road expertise window reached from the road start page: the step bar, the variants page and the way home.
PageCase {
    id: tc

    property MainWindowHarness h

    function openExpert() {
        h.open(true);
        h.resize(984, 590);
        h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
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
        input.pick(box, index);
        compare(box.currentIndex, index, name);
    }

    function setCount(page, n) {
        input.typeInto(findChild(page, "variantCount"), String(n), Qt.Key_Return);
        compare(page.project.getVariantNb(), n);
    }

    function selectLayer(page, i) {
        input.click(findChild(page, "layerRow" + i), 10);
        compare(page.lineSelected, i);
    }

    function cell(page, variant, layer) {
        return findChild(page, "cell" + variant + "_" + layer);
    }

    // The width of a text in a font, as a control lays it out.
    function textWidth(text, font) {
        metrics.font = font;
        metrics.text = text;
        return metrics.advanceWidth;
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        h.close();
    }

    // At the smallest window, in French and in English, the table's headings and the chosen variation type are read
    // whole.
    function test_textsReadWholeAtTheSmallestWindow() {
        openExpert();
        h.resize(905, 512);
        var page = variantsPage();
        for (var language of ["fr", "en"]) {
            traducteur.selectLanguage(language);
            h.drawn(page);
            for (var i = 0; i < 5; ++i) {
                var heading = findChild(page, "heading" + i);
                verify(heading.implicitWidth <= heading.width + 0.5, language + ": \"" + heading.text + "\" needs " + heading.implicitWidth + ", has " + heading.width);
            }
            var type = findChild(page, "typeBox");
            for (var t = 0; t < type.count; ++t) {
                var shown = type.contentItem;
                var room = shown.width - shown.leftPadding - shown.rightPadding;
                verify(type.font.pixelSize > 0);
                verify(textWidth(type.textAt(t), type.font) <= room + 0.5, language + ": \"" + type.textAt(t) + "\" in " + room);
            }
        }
        traducteur.selectLanguage("fr");
    }

    // The step bar and the variants page read with their accents in French, and in English: the step, the settings
    // heading, the variable and its name in the rule of a layer.
    function test_wordsWithTheirAccents() {
        openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 2);
        selectLayer(page, 1);
        choose(page, "typeBox", 2);
        var words = {
            "fr": ["Définition des variantes", "Définition des variations", "Température", "Température(n+1)"],
            "en": ["Variant definition", "Variation definition", "Temperature", "Temperature(n+1)"]
        };
        for (var language of ["fr", "en"]) {
            traducteur.selectLanguage(language);
            var w = words[language];
            compare(h.findInPage("step1").contentItem.text.split("\n")[0], w[0]);
            verify(findChild(page, "settingsToggle").text.indexOf(w[1]) > 0, findChild(page, "settingsToggle").text);
            compare(findChild(page, "variableBox").textAt(2), w[2]);
            verify(findChild(page, "formulaText").text.indexOf(w[3]) > 0, findChild(page, "formulaText").text);
        }
        traducteur.selectLanguage("fr");
    }

    function test_windowAndSteps() {
        var project = openExpert();
        verify(project !== null);
        compare(project.getNbVehicule(), 1);
        // The two steps with content load their pages; the others are empty.
        var loader = h.findInPage("stepLoader");
        variantsPage();
        verify(h.findInPage("step1").highlighted);
        input.click(h.findInPage("step2"));
        var vehicles = h.findInPage("vehicleLoader");
        tryVerify(function() {
            return vehicles.item && vehicles.item.objectName === "expVehicles" && vehicles.visible;
        }, 5000);
        compare(loader.item, null, "the variants page goes");
        verify(h.findInPage("step2").highlighted && !h.findInPage("step1").highlighted);
        for (var s of [0, 3, 4, 5, 6]) {
            input.click(h.findInPage("step" + s));
            compare(loader.item, null, "step " + s + " has no page");
            verify(!vehicles.visible, "step " + s + " hides the vehicles");
        }
        // Home: the module has no file, and its project stays while the program runs: nothing to ask.
        h.win.title = "VOREL-MIRT 2.0    expertise";
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        compare(h.find("mySession").getExpRoadProject(), project);
        compare(h.win.title, "VOREL-MIRT 2.0");
    }

    // The rules of the layers and the values typed under "Libre manuelle" stay as they were left: after a visit to
    // another step a rule changed on another layer makes only that layer again, and after leaving the module, which
    // asks nothing, it opens again on the same variants with their rules.
    function test_rulesAndTypedValuesKept() {
        var project = openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 1);
        setCount(page, 2);
        selectLayer(page, 1);
        choose(page, "typeBox", 1);
        input.typeInto(cell(page, 1, 1), "11111");
        input.typeInto(cell(page, 2, 1), "12345");
        selectLayer(page, 2);
        choose(page, "typeBox", 2);
        input.typeInto(findChild(page, "r2Field"), "100");
        var reference = project.getStruct(0).getLayer(2).getModule();
        var walks = ["another step and back", "home and back"];
        for (var w = 0; w < walks.length; ++w) {
            if (w === 0) {
                input.click(h.findInPage("step2"));
                input.click(h.findInPage("step1"));
            } else {
                input.click(h.findInPage("homeButton"));
                h.waitForPage("homePage");
                h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
                compare(h.find("mySession").getExpRoadProject(), project, walks[w]);
            }
            page = variantsPage();
            compare(findChild(page, "variableBox").currentIndex, 1, walks[w]);
            selectLayer(page, 1);
            compare(findChild(page, "typeBox").currentIndex, 1, walks[w] + ": layer 2 still free");
            verify(!cell(page, 2, 1).readOnly, walks[w]);
            selectLayer(page, 2);
            compare(findChild(page, "typeBox").currentIndex, 2, walks[w] + ": layer 3 still a progression");
            compare(findChild(page, "r2Field").text, "100", walks[w]);
            // A rule given to another layer: the values typed and those of the progression stay.
            selectLayer(page, 0);
            choose(page, "typeBox", 2);
            input.typeInto(findChild(page, "r2Field"), String(500 * (w + 1)));
            compare(cell(page, 2, 0).text, String(project.getStruct(0).getLayer(0).getModule() + 1000 * (w + 1)), walks[w]);
            compare(cell(page, 1, 1).text, "11111", walks[w]);
            compare(cell(page, 2, 1).text, "12345", walks[w]);
            compare(cell(page, 1, 2).text, String(reference + 100), walks[w]);
            compare(cell(page, 2, 2).text, String(reference + 200), walks[w]);
        }
    }

    // A temperature typed into a free cell is read whole, its exponent as such, or refused with the reason beside
    // the cell, the variant keeping its temperature: letters never empty the cell, an exponent is never dropped.
    function test_typedCellReadWhole_data() {
        return [{
            "tag": "exponent after a decimal comma",
            "typed": "1,5e1",
            "taken": 15
        }, {
            "tag": "exponent without digits",
            "typed": "2e",
            "says": "« 2e » n'est pas un nombre"
        }, {
            "tag": "letters",
            "typed": "abc",
            "says": "« abc » n'est pas un nombre"
        }, {
            "tag": "nothing",
            "typed": "",
            "says": "Un nombre est attendu"
        }, {
            "tag": "exponent out of range",
            "typed": "1e9",
            "says": "1e9 est hors de l'intervalle"
        }, {
            "tag": "more decimals than the cell keeps",
            "typed": "12,3456",
            "says": "12,3456 : 3 décimales au plus"
        }];
    }

    function test_typedCellReadWhole(data) {
        var project = openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 2);
        setCount(page, 2);
        selectLayer(page, 1);
        choose(page, "typeBox", 1);
        var c = cell(page, 2, 1);
        input.typeInto(c, "20");
        compare(project.getStruct(2).getLayer(1).getTemperature(), 20);
        compare(c.refusal, "");
        input.typeInto(c, data.typed);
        if (data.taken !== undefined) {
            compare(c.refusal, "", "taken");
            compare(project.getStruct(2).getLayer(1).getTemperature(), data.taken);
            compare(c.text, String(data.taken));
        } else {
            verify(c.refusal.indexOf(data.says) === 0, "the reason names what was typed: " + c.refusal);
            verify(c.ToolTip.visible, "the reason is shown beside the cell");
            compare(project.getStruct(2).getLayer(1).getTemperature(), 20, "the variant keeps its temperature");
            compare(c.text, "20", "the cell shows the temperature in use");
            // The next value taken clears the reason.
            input.typeInto(c, "25");
            compare(c.refusal, "");
            compare(project.getStruct(2).getLayer(1).getTemperature(), 25);
        }
    }

    // Every cell shows the values of the quantity chosen as soon as it is chosen, the bottom row included ("infini"
    // for a thickness only), and each quantity keeps its rules while the program runs: the chained temperature rules
    // and the moduli typed for a free layer come back when their quantity is chosen again.
    function test_variableSwitchShowsItsValuesAndKeepsItsRules() {
        var project = openExpert();
        var page = variantsPage();
        setCount(page, 3);
        var bottom = project.getStruct(0).getLayer(3);
        var steps = [[1, String(bottom.getModule())], [2, bottom.getTemperature().toFixed(1).replace(/\.0$/, "")], [0, "infini"]];
        for (var s = 0; s < steps.length; ++s) {
            choose(page, "variableBox", steps[s][0]);
            for (var v = 1; v <= 3; ++v) compare(cell(page, v, 3).text, steps[s][1], "variable " + steps[s][0] + ", variant " + v)
        }
        // Moduli typed for the platform, then a chain of temperatures: layer 1 grows by 1 °C, layer 2 twice layer 1.
        choose(page, "variableBox", 1);
        selectLayer(page, 3);
        choose(page, "typeBox", 1);
        var typed = ["80", "120", "200"];
        for (var v = 1; v <= 3; ++v) input.typeInto(cell(page, v, 3), typed[v - 1])
        choose(page, "variableBox", 0);
        for (var v = 1; v <= 3; ++v) compare(cell(page, v, 3).text, "infini", "thickness, variant " + v)
        compare(cell(page, 1, 0).text, "0,08");
        choose(page, "variableBox", 2);
        var t0 = project.getStruct(0).getLayer(0).getTemperature();
        selectLayer(page, 0);
        choose(page, "typeBox", 2);
        input.typeInto(findChild(page, "r2Field"), "1");
        selectLayer(page, 1);
        choose(page, "typeBox", 3);
        input.pick(findChild(page, "referenceBox"), 0);
        input.typeInto(findChild(page, "kField"), "2");
        compare(cell(page, 3, 1).text, String(2 * (t0 + 3)));
        // Temperature -> modulus: the moduli typed come back with their rule, the temperatures go back to the
        // reference.
        choose(page, "variableBox", 1);
        for (var v = 1; v <= 3; ++v) {
            compare(cell(page, v, 3).text, typed[v - 1], "modulus typed for variant " + v);
            compare(project.getStruct(v).getLayer(3).getModule(), Number(typed[v - 1]));
            compare(project.getStruct(v).getLayer(1).getTemperature(), project.getStruct(0).getLayer(1).getTemperature());
        }
        selectLayer(page, 3);
        compare(findChild(page, "typeBox").currentIndex, 1, "the platform still free");
        // Modulus -> temperature: the chain is there again and made again, the moduli back to the reference.
        choose(page, "variableBox", 2);
        selectLayer(page, 0);
        compare(findChild(page, "typeBox").currentIndex, 2);
        compare(findChild(page, "r2Field").text, "1");
        selectLayer(page, 1);
        compare(findChild(page, "typeBox").currentIndex, 3);
        compare(findChild(page, "kField").text, "2");
        for (var v = 1; v <= 3; ++v) {
            compare(cell(page, v, 0).text, String(t0 + v), "temperature of layer 1, variant " + v);
            compare(cell(page, v, 1).text, String(2 * (t0 + v)), "temperature of layer 2, variant " + v);
            compare(project.getStruct(v).getLayer(3).getModule(), bottom.getModule());
        }
    }

    function test_variantCountAndProgression() {
        var project = openExpert();
        var page = variantsPage();
        verify(findChild(page, "referencePart") !== null);
        verify(findChild(page, "variantColumn1") === null, "no variant, reference part only");
        setCount(page, 2);
        // Layer 1 grows by 0.01 m per variant from 0.08 m.
        selectLayer(page, 0);
        choose(page, "typeBox", 2);
        input.typeInto(findChild(page, "r2Field"), "0.01");
        compare(cell(page, 1, 0).text, "0,09");
        compare(cell(page, 2, 0).text, "0,1");
        // Three more columns, computed from the rule; lowering drops the last columns only.
        setCount(page, 5);
        compare(cell(page, 5, 0).text, "0,13");
        setCount(page, 2);
        verify(findChild(page, "variantColumn3") === null);
        compare(cell(page, 2, 0).text, "0,1");
        compare(cell(page, 1, 3).text, "infini");
    }

    function test_bottomLayerAndVariableSwitch() {
        var project = openExpert();
        var page = variantsPage();
        setCount(page, 1);
        selectLayer(page, 3);
        verify(!findChild(page, "typeBox").enabled, "the infinite layer takes no thickness rule");
        selectLayer(page, 0);
        choose(page, "typeBox", 3);
        for (var i = 0; i < page.candidates.length; ++i) verify(page.candidates[i].index !== 3 && page.candidates[i].index !== 0)
        choose(page, "typeBox", 2);
        input.typeInto(findChild(page, "r2Field"), "0.02");
        compare(project.getStruct(1).getLayer(0).getEpaisseur().toFixed(3), "0.100");
        // Switching to the modulus brings the thicknesses back to the reference first; the modulus has no rule yet.
        choose(page, "variableBox", 1);
        compare(project.getVariantCode(), 1);
        compare(project.getStruct(1).getLayer(0).getEpaisseur(), 0.08);
        compare(findChild(page, "typeBox").currentIndex, 0);
        compare(cell(page, 1, 0).text, "7000");
        selectLayer(page, 3);
        verify(findChild(page, "typeBox").enabled, "with the modulus the bottom layer may vary");
    }

    function test_freeCellsAndChain() {
        var project = openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 1);
        setCount(page, 2);
        // Layer 1 free: its cells are editable and write into the variant.
        selectLayer(page, 1);
        choose(page, "typeBox", 1);
        var c = cell(page, 2, 1);
        verify(!c.readOnly);
        input.typeInto(c, "12345");
        compare(project.getStruct(2).getLayer(1).getModule(), 12345);
        verify(cell(page, 2, 0).readOnly);
        // Layer 0 proportional to layer 1 (k = 2): follows the free values.
        selectLayer(page, 0);
        choose(page, "typeBox", 3);
        input.typeInto(findChild(page, "kField"), "2");
        compare(project.getStruct(2).getLayer(0).getModule(), 24690);
        // Layer 1 may no longer refer to layer 0: that would close a loop.
        selectLayer(page, 1);
        choose(page, "typeBox", 3);
        for (var i = 0; i < page.candidates.length; ++i) verify(page.candidates[i].index !== 0)
    }

    // A variant value computed by a rule follows each input of that rule, the values of the layer it is proportional
    // to among them: no value stays beside the rules and values it was not computed from.
    function test_variantValuesFollowTheirInputs() {
        var project = openExpert();
        var page = variantsPage();
        choose(page, "variableBox", 1);
        setCount(page, 2);
        // Layer 1 free, layer 0 twice layer 1, layer 2 growing by r1 and r2.
        selectLayer(page, 1);
        choose(page, "typeBox", 1);
        input.typeInto(cell(page, 2, 1), "12345");
        selectLayer(page, 0);
        choose(page, "typeBox", 3);
        input.typeInto(findChild(page, "kField"), "2");
        compare(cell(page, 2, 0).text, "24690");
        selectLayer(page, 2);
        choose(page, "typeBox", 2);
        var reference = project.getStruct(0).getLayer(2).getModule();
        input.typeInto(findChild(page, "r2Field"), "100");
        compare(cell(page, 2, 2).text, String(reference + 200));
        var cases = [["a value of the layer referred to", 1, function() {
            input.typeInto(cell(page, 2, 1), "10000");
        }, 2, 0, "20000"], ["k", 0, function() {
            input.typeInto(findChild(page, "kField"), "3");
        }, 2, 0, "30000"], ["r1", 2, function() {
            input.typeInto(findChild(page, "r1Field"), "2");
        }, 1, 2, String(2 * reference + 100)], ["the rule of the layer referred to", 1, function() {
            choose(page, "typeBox", 0);
        }, 2, 0, String(3 * project.getStruct(0).getLayer(1).getModule())], ["the number of variants", 2, function() {
            setCount(page, 3);
        }, 3, 2, String(2 * (2 * (2 * reference + 100) + 100) + 100)]];
        for (var c = 0; c < cases.length; ++c) {
            selectLayer(page, cases[c][1]);
            cases[c][2]();
            compare(cell(page, cases[c][3], cases[c][4]).text, cases[c][5], cases[c][0]);
        }
    }

    // The whole of an item inside the page and left of the structure scheme.
    function inSight(page, item) {
        var at = item.mapToItem(page, 0, 0);
        var scheme = findChild(page, "structureScheme");
        var right = scheme.visible ? scheme.mapToItem(page, 0, 0).x : page.width;
        return at.x >= 0 && at.x + item.width <= right + 0.5 && at.y >= 0 && at.y + item.height <= page.height + 0.5;
    }

    function test_defaultWindowShowsThreeVariants() {
        openExpert();
        var page = variantsPage();
        setCount(page, 3);
        for (var v = 1; v <= 3; ++v) verify(inSight(page, cell(page, v, 0)), "variant " + v + " in sight")
        verify(!findChild(page, "variantHorizontalBar").visible, "nothing more to see");
        // More variants than the width shows: the bar shows that there is more.
        setCount(page, 8);
        // The columns are laid out at the next frame.
        tryVerify(function() {
            return findChild(page, "variantHorizontalBar").visible;
        }, 20000, "the horizontal bar in sight");
        // The scheme names the bond between each pair of layers: the default structure is bonded throughout.
        var blocks = findChild(page, "schemeBlocks");
        compare(blocks.count, 4);
        for (var i = 0; i < 3; ++i) compare(findChild(blocks.itemAt(i), "interfaceLabel").text, "collé")
        verify(!findChild(blocks.itemAt(3), "interfaceLabel").visible, "the platform has no bond below it");
        page.project.getStruct(0).getLayer(1).setInterface(0);
        page.project.getStruct(0).getLayer(2).setInterface(2);
        input.typeInto(findChild(page, "variantCount"), "2", Qt.Key_Return);
        compare(findChild(blocks.itemAt(1), "interfaceLabel").text, "glissant");
        compare(findChild(blocks.itemAt(2), "interfaceLabel").text, "1/2 collé");
        // Arranged: a reference layer of 999.999 m. It is drawn thick but bounded, as high as a 50 cm layer, its
        // thickness written, and every label stays whole in its block.
        page.project.getStruct(0).getLayer(1).setEpaisseur(999.999);
        setCount(page, 1);
        var scheme = findChild(page, "structureScheme");
        h.drawn(scheme);
        var heights = h.schemaBandsReadable(scheme, "expBand", "expBandLabel", 4);
        verify(findChild(scheme, "expBandLabel1").text.indexOf("99999,9cm") > 0, findChild(scheme, "expBandLabel1").text);
        var top = page.project.getStruct(0).getLayer(0).getEpaisseur() * 100;
        verify(Math.abs(heights[1] - 50 / top * heights[0]) < 0.5, heights);
    }

    name: "Expert"
    when: windowShown

    TextMetrics {
        id: metrics
    }

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
