import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The admissible-values page and its windows as a user drives them with the mouse and the keyboard: checking layers,
// typing the form, the guides and helps, the lock rules, and the calculation read back from the page and from the
// layers' records.
PageCase {
    id: tc

    property MainWindowHarness h

    function openAdmissiblePage() {
        h.openRoadWindow();
        input.click(h.findInPage("stepButton3"));
        tryVerify(function() {
            return h.findInPage("valAdmPage").visible;
        });
        return h.findInPage("avForm");
    }

    // A layer's check box ticked or cleared by the mouse.
    function tick(row) {
        input.click(h.findInPage("avCheck" + row));
    }

    function fieldOf(key) {
        return h.findInPage("av_" + key);
    }

    function record(row) {
        return h.find("mySession").getStdRoadProject().getStruct(0).getLayer(row).getAVStdRoad();
    }

    function popup(name) {
        return h.findInPage(name);
    }

    // Layer `row` made a free layer on the structure page (library "autre" picked from its list), then checked on
    // this page with the criterion picked from its list: every input of the form can then be typed.
    function freeLayer(row, criterion) {
        input.click(h.findInPage("stepButton0"));
        input.pick(h.findInPage("library" + row), 0);
        input.click(h.findInPage("stepButton3"));
        var form = h.findInPage("avForm");
        // A layer keeps its box through a change of library: one already ticked is chosen by its label.
        if (h.findInPage("avCheck" + row).checked)
            input.click(h.findInPage("avLabel" + row));
        else
            tick(row);
        compare(form.selectedRow, row);
        verify(form.criterionEditable(row));
        input.pick(h.findInPage("avCrit" + row), criterion);
        tryCompare(form, "criterion", criterion);
        return form;
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        h.close();
    }

    // The admissible value of the French method from the inputs: X6·(NE/10⁶)^b·kr·kc·ks, times kθ = √(E(10 °C,
    // 10 Hz)/E(θeq, f)) for a strain or kd for a stress, with b = -1/(-1/b), kr = 10^(-u·b·δ) and δ = √(Sn² + (2·Sh/b)²)
    // (Sh in metres). u is the method's normal quantile of the risk, given by its tables to four decimals.
    function expectedValue(criterion, v) {
        // 7.25 %, 7.3 %, 12.9 % and 13 % are not in the tables: their quantiles are the normal law's, to five decimals.
        var quantiles = {
            "0.05": -1.6442,
            "0.25": -0.6745,
            "0.0725": -1.45742,
            "0.073": -1.45381,
            "0.129": -1.13113,
            "0.13": -1.12639
        };
        var u = quantiles[String(v.risk)];
        verify(u !== undefined, "no quantile for a risk of " + v.risk);
        var b = -1 / v.munb;
        var delta = Math.sqrt(v.sn * v.sn + Math.pow(2 * v.sh / b, 2));
        var kr = Math.pow(10, -u * b * delta);
        var law = v.fatigue * Math.pow(v.ne / 1e+06, b) * kr * v.kc * v.ks;
        return criterion === 1 ? law * Math.sqrt(v.edd / v.etf) : law * v.kd;
    }

    // The advice on why a layer has no value follows what is typed: the risk stepped up after a calculation that
    // lacked it turns one line ("à renseigner") into two ("ses données ont changé"). At the smallest window, no field
    // or button of the form moves under the pointer, and the advice stays in sight.
    function test_adviceMovesNothingUnderThePointer() {
        h.open(true);
        h.resize(905, 560);
        var form = openAdmissiblePage();
        tick(1);
        input.click(h.findInPage("avCalculate"));
        var advice = h.findInPage("avAdvice");
        verify(advice.visible);
        var said = advice.text;
        var lines = advice.lineCount;
        var up = h.findInPage("avSpin_risk").up.indicator;
        var watched = [up, h.findInPage("avCalculate"), fieldOf("cam")];
        var places = watched.map(function(item) {
            return item.mapToItem(null, 0, 0);
        });
        mouseClick(up, up.width / 2, up.height / 2);
        tryVerify(function() {
            return advice.text !== said;
        }, 5000, "the advice follows the risk given");
        verify(advice.lineCount > lines, "the advice grew: " + advice.text);
        wait(0);
        for (var i = 0; i < watched.length; ++i) {
            var now = watched[i].mapToItem(null, 0, 0);
            compare(now.x, places[i].x, (watched[i].objectName || "risk up") + " stays");
            compare(now.y, places[i].y, (watched[i].objectName || "risk up") + " stays");
        }
        var bottom = advice.mapToItem(null, 0, advice.height).y;
        verify(bottom <= h.findInPage("valAdmPage").mapToItem(null, 0, h.findInPage("valAdmPage").height).y, "the advice in sight");
    }

    function test_bituminousLayerCalculation() {
        var form = openAdmissiblePage();
        compare(form.rows.length, 4);
        tick(0);
        compare(form.selectedRow, 0);
        compare(form.criterion, 1);
        verify(record(0).getBoxChecked());
        // A built-in bituminous material: its fatigue data are locked, the library criterion cannot be changed.
        verify(!form.criterionEditable(0));
        verify(!h.findInPage("avCrit0").enabled);
        verify(!fieldOf("edd").enabled);
        verify(!fieldOf("etf").enabled);
        verify(!fieldOf("epsi6").enabled);
        verify(fieldOf("epsi6").text !== "");
        // Without CAM, nothing can be computed: the row's value stays empty, the record holds 0, and the page says
        // what is missing.
        input.click(h.findInPage("avCalculate"));
        compare(form.rows[0].value, "");
        compare(record(0).getEpsiT(), 0);
        verify(h.findInPage("avAdvice").visible);
        verify(h.findInPage("avAdvice").text.indexOf("CAM") >= 0, h.findInPage("avAdvice").text);
        // With CAM, risk, NE and Ks typed and picked, the value is the layer's own calculation.
        input.typeInto(fieldOf("cam"), "0,8");
        fuzzyCompare(record(0).getDblCAM(), 0.8, 1e-12);
        input.typeInto(h.findInPage("avSpin_risk"), "5.0");
        fuzzyCompare(record(0).getDblR(), 0.05, 1e-12);
        input.typeInto(fieldOf("ne"), "1500000");
        input.pick(h.findInPage("avKs"), 3);
        tryCompare(form, "ksIndex", 3);
        fuzzyCompare(record(0).getDblKs(), 1, 1e-15);
        input.click(h.findInPage("avCalculate"));
        var value = record(0).getEpsiT();
        // The library's fatigue data as the locked fields show them, with what was typed and picked.
        var expected = expectedValue(1, {
            "risk": 0.05,
            "ne": 1.5e+06,
            "fatigue": TypedTexts.shownNumber(fieldOf("epsi6").text),
            "munb": TypedTexts.shownNumber(fieldOf("munb").text),
            "sh": TypedTexts.shownNumber(fieldOf("sh").text),
            "sn": TypedTexts.shownNumber(fieldOf("sn").text),
            "kc": form.kc / 10,
            "ks": 1,
            "edd": TypedTexts.shownNumber(fieldOf("edd").text),
            "etf": TypedTexts.shownNumber(fieldOf("etf").text)
        });
        verify(Math.abs(value - expected) <= 0.0001 * expected, "εt " + value + ", expected " + expected);
        compare(form.rows[0].value, value.toFixed(3).replace(".", ","));
        compare(h.findInPage("avValue0").text, value.toFixed(3).replace(".", ","));
        verify(TypedTexts.shownNumber(form.text("kr")) > 0);
        compare(form.advice, "");
        verify(!h.findInPage("avAdvice").visible);
        // Clearing the box: no row selected, the form hidden, the record unchecked.
        tick(0);
        compare(form.selectedRow, -1);
        verify(!record(0).getBoxChecked());
        verify(!h.findInPage("avFormFields").visible);
    }

    // Picking an entry of a guide's list with the mouse: the guide follows the choice, its window stays usable, and
    // "Accepter" hands its value to the form. In both languages.
    function test_guidesPickedWithTheMouse_data() {
        return [{
            "tag": "CAM, French",
            "language": "fr",
            "button": "avButton_cam",
            "window": "camGuide"
        }, {
            "tag": "risk, French",
            "language": "fr",
            "button": "avButton_risk",
            "window": "riskGuide"
        }, {
            "tag": "CAM, English",
            "language": "en",
            "button": "avButton_cam",
            "window": "camGuide"
        }, {
            "tag": "risk, English",
            "language": "en",
            "button": "avButton_risk",
            "window": "riskGuide"
        }];
    }

    function test_guidesPickedWithTheMouse(data) {
        var form = openAdmissiblePage();
        traducteur.selectLanguage(data.language);
        tick(0);
        input.click(h.findInPage(data.button));
        var w = popup(data.window);
        tryVerify(function() {
            return w.opened;
        });
        var guide = findChild(w, "guide");
        var site = findChild(w.contentItem, "sel_type");
        // The site list: its second entry, then the lists that depend on it.
        input.pick(site, 1);
        compare(guide.code("type"), 1);
        compare(findChild(w.contentItem, "sel_type").currentIndex, 1);
        if (data.window === "camGuide") {
            // A road serving its area: the classes are asked, and the guide's value follows the class picked.
            var classes = findChild(w.contentItem, "sel_classtrafic");
            verify(classes.visible);
            input.pick(classes, 2);
            compare(guide.code("classtrafic"), 2);
            input.pick(findChild(w.contentItem, "sel_material"), 1);
            compare(guide.code("material"), 1);
        } else {
            // Urban roads: the lanes are asked; avenues leave the risk to choose between 15 % and 20 %.
            var lanes = findChild(w.contentItem, "sel_voie");
            verify(lanes.visible);
            input.pick(lanes, 1);
            compare(guide.code("voie"), 1);
            tryVerify(function() {
                return guide.riskChoiceShown;
            });
            var chosen = findChild(w.contentItem, "riskChoice");
            input.typeInto(chosen, "18");
            compare(guide.result, 18);
            // Outside 15 to 20 the choice is refused in the open and 18 stays.
            input.typeInto(chosen, "25");
            verify(chosen.refused);
            compare(guide.result, 18);
        }
        // The standard list too: every list below it goes back to its first entry.
        input.pick(findChild(w.contentItem, "sel_norme"), 2);
        compare(guide.code("norme"), 2);
        compare(guide.code("type"), 0);
        verify(w.opened);
        var result = guide.result;
        verify(isFinite(result) && result > 0, "guide value " + result);
        verify(findChild(w.contentItem, "guideResult").text.indexOf(guide.resultText) > 0);
        input.click(findChild(w.contentItem, "guideAccept"));
        tryVerify(function() {
            return !w || !w.visible;
        });
        if (data.window === "camGuide") {
            compare(TypedTexts.shownNumber(fieldOf("cam").text), Math.round(result * 100) / 100);
            fuzzyCompare(record(0).getDblCAM(), result, 0.005);
        } else {
            compare(form.risk, 10 * Math.round(result * 10));
            fuzzyCompare(record(0).getDblR(), Math.round(result * 10) / 1000, 1e-12);
        }
    }

    // The risk (in %, typed in tenths) and Kc (held in tenths) as typed: the value typed, or a refusal shown in the
    // open that keeps the value in use (7.5 % or 1.5, typed first). A risk the method does not evaluate on the box's
    // step (below 0,9 % or above 99,1 %) is refused as it is typed, not taken and refused only at the calculation, its
    // reason saying the range the box takes and the value kept with one decimal mark. A risk with a hundredth is refused with the step,
    // not rounded to another risk than the one the calculator would take from the same text.
    function test_riskAndKcTyped_data() {
        return [{
            "tag": "risk",
            "key": "risk",
            "before": 75,
            "cases": [["5.0", 50], ["2.5", 25], ["2,5", 25], ["7.25", -1, "7,25 : une décimale au plus ; la valeur 7,5 est conservée."], ["2,45", -1, "2,45 : une décimale au plus ; la valeur 7,5 est conservée."], ["2.40", 24], ["12", 120], ["0,9", 9], ["99,1", 991], ["0,82", -1, "0,82 : une décimale au plus ; la valeur 7,5 est conservée."], ["99,2", -1, "99,2 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["1e1", 100], ["0", -1, "0 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["0,5", -1, "0,5 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["0,8", -1, "0,8 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["99,5", -1, "99,5 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["150", -1], ["-1", -1], ["1e9", -1, "1\u00a0000\u00a0000\u00a0000 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 7,5 est conservée."], ["a", -1], ["", -1]]
        }, {
            "tag": "Kc",
            "key": "kc",
            "before": 15,
            "cases": [["2.5", 25], ["1", 10], ["1,3", 13], ["1,35", -1, "1,35 : une décimale au plus ; la valeur 1,5 est conservée."], ["1.25", -1, "1,25 : une décimale au plus ; la valeur 1,5 est conservée."], ["1,5e0", 15], ["3.6", -1], ["0.9", -1], ["x", -1], ["", -1]]
        }];
    }

    function test_riskAndKcTyped(data) {
        openAdmissiblePage();
        var form = freeLayer(1, 1);
        var spin = h.findInPage("avSpin_" + data.key);
        verify(spin.enabled);
        for (var c = 0; c < data.cases.length; ++c) {
            var typed = data.cases[c][0];
            input.typeInto(spin, (data.before / 10).toFixed(1));
            // The form holds the risk in hundredths of a percent.
            var unit = data.key === "risk" ? 10 : 1;
            compare(data.key === "risk" ? form.risk : form.kc, unit * data.before);
            input.typeInto(spin, typed);
            var held = data.cases[c][1] < 0 ? data.before : data.cases[c][1];
            compare(data.key === "risk" ? form.risk : form.kc, unit * held, "value held after typing " + typed);
            compare(spin.contentItem.text, (held / 10).toFixed(1).replace(".", ","), "value shown after typing " + typed);
            compare(spin.refused, data.cases[c][1] < 0, "refusal shown after typing " + typed);
            if (data.cases[c].length > 2)
                compare(spin.refusal, data.cases[c][2]);

            // The reason stands beside the box while the refusal holds, and nothing is said of a value taken.
            var reason = h.findInPage("avSpinReason_" + data.key);
            compare(reason.visible, data.cases[c][1] < 0, "reason beside the box after typing " + typed);
            if (reason.visible)
                compare(reason.text, spin.refusal);

            if (data.key === "risk")
                fuzzyCompare(record(1).getDblR(), held / 1000, 1e-12);
            else
                fuzzyCompare(record(1).getDblKc(), held / 10, 1e-12);
        }
        // The risk's reason in English too.
        if (data.key === "risk") {
            traducteur.selectLanguage("en");
            input.typeInto(spin, "0,5");
            var english = spin.refusal;
            traducteur.selectLanguage("fr");
            compare(english, "0.5: the risk (%) is a number from 0.9 to 99.1, the risks the method evaluates; the value 7.5 is kept.");
        }
    }

    // The other inputs of the form as typed into a free layer's form: a number the law can use is taken (with a point
    // or a comma); anything else is refused in the open, the field shows the value in use again and the layer keeps
    // it. 0 is a value of S_n (no spread) only.
    function test_formFieldsTyped_data() {
        var keys = [["cam", "getDblCAM", false], ["ne", "getDblNE", false], ["epsi6", "getDblEpsi6", false], ["munb", "getDblMUnB", false], ["sn", "getDblSn", true]];
        var rows = [];
        for (var k = 0; k < keys.length; ++k) rows.push({
            "tag": keys[k][0],
            "key": keys[k][0],
            "getter": keys[k][1],
            "cases": [["0.8", true, 0.8], ["1,25", true, 1.25], ["2", true, 2], ["0", keys[k][2], 0], ["x", false, 0], ["", false, 0], ["-1", false, 0]]
        })
        return rows;
    }

    function test_formFieldsTyped(data) {
        openAdmissiblePage();
        freeLayer(1, 1);
        for (var c = 0; c < data.cases.length; ++c) {
            var typed = data.cases[c][0];
            verify(fieldOf(data.key).enabled, data.key + " editable");
            input.typeInto(fieldOf(data.key), "3");
            compare(record(1)[data.getter](), 3);
            input.typeInto(fieldOf(data.key), typed);
            // The reason stands at the end of the field's row, in sight where the field was typed.
            var reason = h.findInPage("avReason_" + data.key);
            if (data.cases[c][1]) {
                fuzzyCompare(record(1)[data.getter](), data.cases[c][2], 1e-12, "typed " + typed);
                verify(!reason.visible, "typed " + typed + ": " + reason.text);
            } else {
                compare(record(1)[data.getter](), 3, "the layer keeps the value in use after " + typed);
                compare(fieldOf(data.key).text, "3", "the field shows it again after " + typed);
                verify(reason.visible, "typed " + typed);
                verify(reason.text.indexOf("la valeur 3 est conservée") > 0, reason.text);
            }
        }
    }

    // "Calcul des valeurs admissibles" with no layer ticked calculates nothing and says why, in the language shown;
    // the words go once a layer is ticked.
    function test_calculationWithNoLayerTickedSaysWhy() {
        var form = openAdmissiblePage();
        var advice = h.findInPage("avAdvice");
        for (var i = 0; i < form.rows.length; ++i) verify(!form.rows[i].checked, "layer " + i + " not ticked")
        verify(!advice.visible);
        input.click(h.findInPage("avCalculate"));
        verify(advice.visible, "the click says why it calculated nothing");
        compare(advice.text, "Aucune couche n'est cochée : cochez dans le tableau les couches dont calculer la valeur admissible.");
        traducteur.selectLanguage("en");
        input.click(h.findInPage("avCalculate"));
        var english = advice.text;
        traducteur.selectLanguage("fr");
        compare(english, "No layer is ticked: tick in the table the layers whose admissible value to calculate.");
        tick(1);
        verify(advice.text.indexOf("Aucune couche") < 0, advice.text);
    }

    // Every input of a free layer's form, typed and left as a user does, in both languages, with the texts the
    // calculator's inputs are tried with: a text the rules take is taken; any other is refused where it was typed,
    // with the value in use shown again and the reason at the end of its row, in sight, with the decimal mark of the
    // language shown. The risk and Kc boxes take their ends on their step, and say the range they take.
    function test_cellsRefuseWhereTyped_data() {
        var criteria = [[1, ["cam", "ne", "epsi6", "munb", "edd", "etf", "sn", "risk", "kc"]], [2, ["sigma6", "invkd", "sh"]], [3, ["a", "b"]]];
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            for (var k = 0; k < criteria.length; ++k) {
                for (var f = 0; f < criteria[k][1].length; ++f) rows.push({
                    "tag": criteria[k][1][f] + (l === 0 ? ", French" : ", English"),
                    "language": l === 0 ? "fr" : "en",
                    "criterion": criteria[k][0],
                    "key": criteria[k][1][f]
                })
            }
        }
        return rows;
    }

    function test_cellsRefuseWhereTyped(data) {
        openAdmissiblePage();
        h.resize(905, 560);
        traducteur.selectLanguage(data.language);
        freeLayer(1, data.criterion);
        var spin = data.key === "risk" || data.key === "kc";
        var cases = data.key === "risk" ? [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["0,9", true], ["0,8", false], ["99,1", true], ["99,2", false]] : data.key === "kc" ? [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["1", true], ["0,9", false], ["3,5", true], ["3,6", false]] : TypedTexts.ADMISSIBLE[data.key];
        var before = data.key === "b" ? "-2" : spin ? "2.5" : TypedTexts.ADMISSIBLE_BEFORE;
        var field = spin ? h.findInPage("avSpin_" + data.key) : fieldOf(data.key);
        var reason = h.findInPage((spin ? "avSpinReason_" : "avReason_") + data.key);
        var shown = function shown() {
            return spin ? field.contentItem.text : field.text;
        };
        for (var c = 0; c < cases.length; ++c) {
            var text = cases[c][0];
            input.typeInto(field, before);
            var kept = shown();
            verify(!reason.visible, "no reason for " + before + ": " + reason.text);
            input.typeInto(field, text);
            if (cases[c][1]) {
                verify(!reason.visible, text + " taken: " + reason.text);
                if (!spin)
                    compare(field.text, text, text + " taken");

                continue;
            }
            compare(shown(), kept, text + " refused, the value in use shown again");
            verify(reason.visible, text + " refused, and why");
            var at = reason.mapToItem(h.findInPage("valAdmPage"), 0, 0);
            verify(at.x >= 0 && at.x + reason.width <= h.findInPage("valAdmPage").width + 0.5, text + ": the reason in sight, across");
            verify(at.y >= 0 && at.y + reason.height <= h.findInPage("valAdmPage").height + 0.5, text + ": the reason in sight, down");
            compare(TypedTexts.foreignMarks(reason.text, data.language === "en"), [], reason.text);
        }
    }

    // A bituminous value with an automatic S_h needs the base course: without one the page says so and what to do,
    // and once the base course is marked on the structure page the value is computed.
    function test_noBaseCourseSaysWhatToDo() {
        var form = openAdmissiblePage();
        var model = h.findInPage("structModelM");
        // The user unmarks the base course of the default structure (layers 2 and 3): a click on its top layer
        // leaves that layer alone in it, a second click clears it.
        input.click(h.findInPage("stepButton0"));
        input.click(h.findInPage("assise1"));
        input.click(h.findInPage("assise1"));
        compare(model.hs, 0);
        input.click(h.findInPage("stepButton3"));
        tick(1);
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.typeInto(fieldOf("ne"), "1000000");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        compare(form.rows[1].value, "");
        compare(record(1).getEpsiT(), 0);
        var advice = h.findInPage("avAdvice");
        verify(advice.visible);
        verify(advice.text.indexOf("Assise") >= 0, advice.text);
        // Marked on the structure page, the base course gives the value.
        input.click(h.findInPage("stepButton0"));
        input.click(h.findInPage("assise1"));
        input.click(h.findInPage("assise2"));
        verify(model.hs > 0);
        input.click(h.findInPage("stepButton3"));
        // The layer stays checked; its row is selected by a click.
        verify(h.findInPage("avCheck1").checked);
        input.click(h.findInPage("avLabel1"));
        input.click(h.findInPage("avCalculate"));
        verify(record(1).getEpsiT() > 0);
        compare(form.rows[1].value, record(1).getEpsiT().toFixed(3).replace(".", ","), form.advice);
        compare(form.advice, "");
    }

    function test_kdHelpNeverGivesAnInfiniteStress() {
        // The help is modal: a value is clicked in it, then it is closed before calculating.
        function help() {
            input.click(h.findInPage("avButton_invkd"));
            var w = popup("kdHelp");
            tryVerify(function() {
                return w.opened;
            });
            return w;
        }

        function close(w) {
            input.click(findChild(w.contentItem, "helpClose"));
            tryVerify(function() {
                return !w || !w.visible;
            });
        }

        openAdmissiblePage();
        var form = freeLayer(2, 2);
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.typeInto(fieldOf("ne"), "1000000");
        input.typeInto(fieldOf("sigma6"), "0.75");
        input.typeInto(fieldOf("munb"), "15");
        input.typeInto(fieldOf("sh"), "0.03");
        input.typeInto(fieldOf("sn"), "1");
        input.pick(h.findInPage("avKs"), 3);
        var w = help();
        var value147 = findChild(w.contentItem, "help_1_0");
        input.click(value147);
        compare(fieldOf("invkd").text, "1,47");
        fuzzyCompare(record(2).getDblKd(), 1 / 1.47, 1e-12);
        close(w);
        input.click(h.findInPage("avCalculate"));
        var stress = record(2).getSigmaT();
        verify(stress > 0 && isFinite(stress), "σt " + stress + " " + form.advice);
        compare(form.rows[2].value, stress.toFixed(3).replace(".", ","));
        // Clicking the highlighted value again writes 0: Kd is then not given, and no value is computed.
        w = help();
        value147 = findChild(w.contentItem, "help_1_0");
        input.click(value147);
        input.click(value147);
        compare(TypedTexts.shownNumber(fieldOf("invkd").text), 0);
        compare(record(2).getDblKd(), 0);
        close(w);
        input.click(h.findInPage("avCalculate"));
        compare(record(2).getSigmaT(), 0);
        compare(form.rows[2].value, "");
        verify(form.advice.indexOf("1/Kd") >= 0, form.advice);
    }

    function test_baseThicknessGivesSh() {
        openAdmissiblePage();
        h.findInPage("structModelM").setShAutomatic(false);
        freeLayer(1, 1);
        verify(fieldOf("hs").enabled);
        input.click(h.findInPage("avFine"));
        input.typeInto(fieldOf("hs"), "0.12");
        compare(fieldOf("sh").text, "0,015");
        input.click(h.findInPage("avFine"));
        compare(fieldOf("sh").text, "0,016");
        fuzzyCompare(record(1).getDblSh(), 0.016, 0.0005);
    }

    // Every input of a free bituminous layer typed, Ks picked with the mouse in the open list: the layer holds the Ks
    // of the choice, and the value shown is the law's value of the typed inputs.
    function test_admissibleValueOfTheTypedInputs_data() {
        return [{
            "tag": "Ks 1/1.2",
            "index": 0,
            "ks": 1 / 1.2
        }, {
            "tag": "Ks 1/1.1",
            "index": 1,
            "ks": 1 / 1.1
        }, {
            "tag": "Ks 1/1.065",
            "index": 2,
            "ks": 1 / 1.065
        }, {
            "tag": "Ks 1",
            "index": 3,
            "ks": 1
        }, {
            "tag": "Ks other",
            "index": 4,
            "other": "0,95",
            "ks": 0.95
        }];
    }

    function test_admissibleValueOfTheTypedInputs(data) {
        openAdmissiblePage();
        h.findInPage("structModelM").setShAutomatic(false);
        var form = freeLayer(1, 1);
        var typed = [["cam", "0.8"], ["ne", "2500000"], ["epsi6", "100"], ["munb", "5"], ["edd", "9000"], ["etf", "6000"], ["sh", "0,025"], ["sn", "0.25"]];
        for (var t = 0; t < typed.length; ++t) input.typeInto(fieldOf(typed[t][0]), typed[t][1])
        input.typeInto(h.findInPage("avSpin_risk"), "25");
        input.typeInto(h.findInPage("avSpin_kc"), "1.3");
        // From another choice first, so that the pick is a change.
        input.pick(h.findInPage("avKs"), data.index === 3 ? 0 : 3);
        input.pick(h.findInPage("avKs"), data.index);
        tryCompare(form, "ksIndex", data.index);
        if (data.other !== undefined)
            input.typeInto(h.findInPage("av_ksOther"), data.other);

        fuzzyCompare(record(1).getDblKs(), data.ks, 1e-15);
        input.click(h.findInPage("avCalculate"));
        compare(form.advice, "");
        var value = record(1).getEpsiT();
        var expected = expectedValue(1, {
            "risk": 0.25,
            "ne": 2.5e+06,
            "fatigue": 100,
            "munb": 5,
            "sh": 0.025,
            "sn": 0.25,
            "kc": 1.3,
            "ks": data.ks,
            "edd": 9000,
            "etf": 6000
        });
        verify(Math.abs(value - expected) <= 0.0001 * expected, "εt " + value + ", expected " + expected);
        compare(h.findInPage("avValue1").text, value.toFixed(3).replace(".", ","));
    }

    function test_ksChoiceOfAStoredValue_data() {
        return [{
            "tag": "1/1.1",
            "ks": 1 / 1.1,
            "index": 1
        }, {
            "tag": "other",
            "ks": 0.95,
            "index": 4
        }, {
            "tag": "1",
            "ks": 1,
            "index": 3
        }];
    }

    function test_ksChoiceOfAStoredValue(data) {
        var form = openAdmissiblePage();
        h.findInPage("structModelM").setLibrary(1, 0);
        record(1).setCritere(1);
        record(1).setDblKs(data.ks);
        form.reset();
        tick(1);
        compare(form.ksIndex, data.index);
        compare(h.findInPage("avKs").currentIndex, data.index);
        if (data.index === 4)
            compare(h.findInPage("av_ksOther").text, "0,95");

    }

    // A project file may carry a risk with a hundredth, which the calculation uses (7.25 %; the box takes tenths).
    // Opened as the "Charger" dialog hands it to the window, the box shows that risk, the admissible value and the
    // note are drawn from it, and another field typed in the form keeps it; a risk typed follows the box's tenths.
    function test_riskWithAHundredthShownAsUsed() {
        var form = openAdmissiblePage();
        var session = h.find("mySession");
        // Arranged: the first layer's inputs with a risk of 7.25 %, saved in a project file.
        var av = record(0);
        av.setBoxChecked(true);
        av.setDblCAM(0.8);
        av.setDblNE(1.5e+06);
        av.setDblKs(1);
        av.setDblR(0.0725);
        verify(testHelper.removeFile(testHelper.workDir() + "/risque.zmsp"));
        session.setMdrProjectUrl(testHelper.workFile("risque.zmsp"));
        compare(session.saveSTDRIF(), 0);
        record(0).setDblR(0.05);
        h.page().openChosenProject(testHelper.workFile("risque.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && record(0).getDblR() === 0.0725;
        }, 20000, "the project read");
        input.click(h.findInPage("avLabel0"));
        compare(form.selectedRow, 0);
        var spin = h.findInPage("avSpin_risk");
        compare(spin.contentItem.text, "7,25");
        compare(form.risk, 725);
        input.click(h.findInPage("avCalculate"));
        var value = record(0).getEpsiT();
        var inputs = {
            "risk": 0.0725,
            "ne": 1.5e+06,
            "fatigue": TypedTexts.shownNumber(fieldOf("epsi6").text),
            "munb": TypedTexts.shownNumber(fieldOf("munb").text),
            "sh": TypedTexts.shownNumber(fieldOf("sh").text),
            "sn": TypedTexts.shownNumber(fieldOf("sn").text),
            "kc": form.kc / 10,
            "ks": 1,
            "edd": TypedTexts.shownNumber(fieldOf("edd").text),
            "etf": TypedTexts.shownNumber(fieldOf("etf").text)
        };
        // The method integrates the normal law by trapezoids: its quantiles lie some 7e-4 above the exact ones (its
        // table's 5 % is -1.6442, the exact -1.6449), which moves this value by 1.2e-4 of itself, while 7.3 % instead
        // of 7.25 % would move it by 5.9e-4. Within 2.5e-4 of the exact law's value, it is the value at 7.25 %.
        var expected = expectedValue(1, inputs);
        verify(Math.abs(value - expected) <= 0.00025 * expected, "εt " + value + ", expected " + expected);
        inputs.risk = 0.073;
        var rounded = expectedValue(1, inputs);
        verify(Math.abs(value - rounded) > 0.00025 * rounded, "εt " + value + " is that of 7.3 %: " + rounded);
        compare(h.findInPage("avValue0").text, value.toFixed(3).replace(".", ","));
        // The note prints the risk used.
        input.click(h.findInPage("stepButton4"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 20000);
        var opened = testHelper.openedDocuments().length;
        h.drawerEntry("report");
        input.click(h.findInPage("noteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var text = testHelper.pdfText(testHelper.openedDocuments()[opened]);
        if (text !== "") {
            var flat = text.replace(/\s+/g, " ");
            verify(flat.indexOf("Risque: 7,25 %") >= 0, flat);
            verify(flat.indexOf("Risque: 7,3 %") < 0, flat);
        }
        // Another field typed keeps the risk, and so does the risk in use typed again; another hundredth is refused
        // with the step, a tenth is taken.
        input.click(h.findInPage("stepButton3"));
        input.click(h.findInPage("avLabel0"));
        input.typeInto(fieldOf("cam"), "0,9");
        compare(record(0).getDblR(), 0.0725);
        spin = h.findInPage("avSpin_risk");
        compare(spin.contentItem.text, "7,25");
        input.typeInto(spin, "7,25");
        compare(form.risk, 725);
        verify(!spin.refused);
        compare(spin.contentItem.text, "7,25");
        input.typeInto(spin, "7,35");
        verify(spin.refused);
        compare(form.risk, 725);
        compare(spin.contentItem.text, "7,25");
        input.typeInto(spin, "7,3");
        compare(form.risk, 730);
        compare(spin.contentItem.text, "7,3");
        fuzzyCompare(record(0).getDblR(), 0.073, 1e-15);
        if (text === "")
            skip("pdftotext (poppler-utils) is not installed: the note's text was not read");

    }

    // The value of a layer whose risk is moved by one step after its calculation: gone from the page, the results and
    // the note, its Kr with it, and the page says why; the project file keeps no Kr of the former risk, and read
    // again it gives the value of the risk shown. The Kr field shows nothing before the first calculation.
    function test_valueGoesWithTheRiskItWasCalculatedAt() {
        var form = openAdmissiblePage();
        input.click(h.findInPage("stepButton0"));
        input.pickText(h.findInPage("material1"), "eb-gb4");
        input.click(h.findInPage("stepButton3"));
        tick(1);
        compare(form.selectedRow, 1);
        compare(fieldOf("kr").text, "", "no Kr before the first calculation");
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(fieldOf("ne"), "1500000");
        input.pick(h.findInPage("avKs"), 3);
        var spin = h.findInPage("avSpin_risk");
        input.typeInto(spin, "12.9");
        input.click(h.findInPage("avCalculate"));
        var inputs = {
            "risk": 0.129,
            "ne": 1.5e+06,
            "fatigue": TypedTexts.shownNumber(fieldOf("epsi6").text),
            "munb": TypedTexts.shownNumber(fieldOf("munb").text),
            "sh": TypedTexts.shownNumber(fieldOf("sh").text),
            "sn": TypedTexts.shownNumber(fieldOf("sn").text),
            "kc": form.kc / 10,
            "ks": 1,
            "edd": TypedTexts.shownNumber(fieldOf("edd").text),
            "etf": TypedTexts.shownNumber(fieldOf("etf").text)
        };
        // 12.9 % and 13 % move the value by 9e-4 of itself: within 2.5e-4 of the law's value, it is that risk's.
        var at129 = record(1).getEpsiT();
        var expected = expectedValue(1, inputs);
        verify(Math.abs(at129 - expected) <= 0.00025 * expected, "εt " + at129 + ", expected " + expected);
        var kr129 = record(1).getDblKr().toFixed(3).replace(".", ",");
        compare(fieldOf("kr").text, kr129);
        compare(h.findInPage("avValue1").text, at129.toFixed(3).replace(".", ","));
        // "+" on the risk, no calculation.
        input.click(spin.up.indicator);
        compare(form.risk, 1300);
        fuzzyCompare(record(1).getDblR(), 0.13, 1e-12);
        compare(h.findInPage("avValue1").text, "");
        compare(record(1).getEpsiT(), 0);
        compare(fieldOf("kr").text, "");
        var advice = h.findInPage("avAdvice");
        verify(advice.visible);
        verify(advice.text.indexOf("Couche 2 (eb-gb4)") >= 0 && advice.text.indexOf("(risque)") > 0, advice.text);
        // The results: no value at the layer's planes, and why.
        input.click(h.findInPage("stepButton4"));
        tryCompare(h.findInPage("resultsPage"), "status", Loader.Ready, 30000);
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 30000);
        compare(h.findInPage("admissible2").text, "");
        verify(h.findInPage("admissible0").text === "" && h.findInPage("admissibleDropped").visible);
        verify(h.findInPage("admissibleDropped").text.indexOf("(risque)") > 0, h.findInPage("admissibleDropped").text);
        // The note prints the risk of 13 %, and neither the value nor the Kr of 12.9 %: it says, as the page does,
        // that the value was withdrawn and why.
        var opened = testHelper.openedDocuments().length;
        h.drawerEntry("report");
        input.click(h.findInPage("noteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        var text = testHelper.pdfText(testHelper.openedDocuments()[opened]).replace(/\s+/g, " ");
        if (text !== "") {
            verify(text.indexOf("Risque: 13,0 %") >= 0, text);
            verify(text.indexOf(at129.toFixed(3).replace(".", ",")) < 0, text);
            verify(text.indexOf("Kr: " + kr129) < 0 && text.indexOf("Kr: -") >= 0, text);
            verify(text.indexOf("σT retirée") >= 0 || text.indexOf("εT retirée") >= 0, text);
            verify(text.indexOf("Couche 2 : valeur admissible retirée, ses données ont changé depuis son calcul (risque) ; elle n'est pas calculée dans cette note.") >= 0, text);
        }
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 30000);
        // The file holds the risk of 13 % and no Kr beside it.
        var path = testHelper.workDir() + "/risque13.zmsp";
        verify(testHelper.removeFile(path));
        h.page().saveAsChosen(h.fileUrl("risque13.zmsp"));
        var items = testHelper.fileItems(path);
        var layer = items.indexOf("VABegin\n");
        for (var k = 0; k < 2; ++k) layer = items.indexOf("\nVACritere\n", layer + 1)
        verify(layer > 0, "the second layer's admissible values in the file");
        compare(Number(items[items.indexOf("VAR\n", layer) + 1]), 0.13);
        compare(Number(items[items.indexOf("VAKr\n", layer) + 1]), 0);
        // Read again: the value of the risk of 13 %, beside it on the page.
        h.page().openChosenProject(h.fileUrl("risque13.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && record(1).getEpsiT() > 0;
        }, 20000, "the project read");
        input.click(h.findInPage("stepButton3"));
        inputs.risk = 0.13;
        var at13 = record(1).getEpsiT();
        expected = expectedValue(1, inputs);
        verify(Math.abs(at13 - expected) <= 0.00025 * expected, "εt " + at13 + ", expected " + expected);
        compare(h.findInPage("avValue1").text, at13.toFixed(3).replace(".", ","));
        input.click(h.findInPage("avLabel1"));
        compare(fieldOf("kr").text, record(1).getDblKr().toFixed(3).replace(".", ","));
        compare(form.advice, "");
        if (text === "")
            skip("pdftotext (poppler-utils) is not installed: the note's text was not read");

    }

    // Every input of an admissible value changed through the pages after a calculation: the value is calculated
    // again where the method does it (S_h of an automatic base course), else it goes with its Kr and the page names
    // the input. One walk: each case calculates the layer's value first, then changes the one input.
    function test_everyInputRecalculatesOrDropsTheValue() {
        function lineOf(row) {
            var lines = h.findInPage("avAdvice").text.split("\n");
            for (var i = 0; i < lines.length; ++i) {
                if (lines[i].indexOf("Couche " + (row + 1)) === 0)
                    return lines[i];

            }
            return "";
        }

        function calculated(row, tag) {
            if (form.selectedRow !== row)
                input.click(h.findInPage("avLabel" + row));

            input.click(h.findInPage("avCalculate"));
            verify(h.findInPage("avValue" + row).text !== "", tag + ": a value to start from " + form.advice);
            if (form.criterion !== 3)
                compare(fieldOf("kr").text, record(row).getDblKr().toFixed(3).replace(".", ","), tag + ": Kr shown");

            return record(row)[["", "getEpsiT", "getSigmaT", "getEpsiZ"][form.criterion]]();
        }

        function typeAll(typed) {
            for (var t = 0; t < typed.length; ++t) input.typeInto(fieldOf(typed[t][0]), typed[t][1])
        }

        function page(step) {
            input.click(h.findInPage("stepButton" + step));
        }

        function typeOnPage(step, name, text) {
            page(step);
            input.typeInto(h.findInPage(name), text);
            page(3);
        }

        // A window tall enough for the whole form: no field to scroll to.
        h.open(true);
        h.resize(1600, 1500);
        var form = openAdmissiblePage();
        // With an automatic S_h, a thinner base course gives another S_h: the value is calculated again.
        tick(1);
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(fieldOf("ne"), "1500000");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        var before = calculated(1, "base course");
        var sh = record(1).getDblSh();
        typeOnPage(0, "thickness1", "0.01");
        verify(record(1).getDblSh() !== sh);
        var after = record(1).getEpsiT();
        verify(after > 0 && Math.abs(after - before) > 0.001, "recalculated: " + before + " then " + after);
        compare(h.findInPage("avValue1").text, after.toFixed(3).replace(".", ","));
        input.click(h.findInPage("avLabel1"));
        compare(fieldOf("kr").text, record(1).getDblKr().toFixed(3).replace(".", ","));
        // Another material of the library: the layer stays where it is, under the same traffic: it keeps its box, CAM,
        // NE, risk and Ks, and shows at once the value of its new material, the one "Calcul" then gives. A material of
        // another class (cement-bound), whose CAM and risk are others, starts again from a new layer's settings, which
        // the structure page says: ticked and given them again, it has the value of its criterion, which came with it.
        page(0);
        input.pickText(h.findInPage("material1"), "eb-gb4");
        page(3);
        var gb4 = record(1).getEpsiT();
        verify(gb4 > 0 && Math.abs(gb4 - after) > 0.001, "eb-gb4: " + after + " then " + gb4);
        compare(h.findInPage("avValue1").text, gb4.toFixed(3).replace(".", ","));
        compare(record(1).getDblNE(), 1.5e+06);
        fuzzyCompare(record(1).getDblR(), 0.05, 1e-12);
        fuzzyCompare(calculated(1, "eb-gb4"), gb4, 1e-09);
        page(0);
        input.pickText(h.findInPage("material1"), "gc-t3");
        var said = h.findInPage("structureMessage").text;
        verify(said.indexOf("Couche 2 : gc-t3 n'est pas de la classe de matériau de eb-gb4 : ") === 0 && said.indexOf("CAM 0,8, risque 5 %, NE 1\u00a0500\u00a0000") > 0, said);
        page(3);
        verify(!h.findInPage("avCheck1").checked);
        compare([record(1).getDblCAM(), record(1).getDblR(), record(1).getDblNE()], [0, 0, 0]);
        tick(1);
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(fieldOf("ne"), "1500000");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        var gc = record(1).getSigmaT();
        verify(gc > 0, "gc-t3: " + gc);
        compare(h.findInPage("avValue1").text, gc.toFixed(3).replace(".", ","));
        fuzzyCompare(calculated(1, "gc-t3"), gc, 1e-09);
        // Free layers of each criterion, every input typed, S_h typed too.
        h.findInPage("structModelM").setShAutomatic(false);
        freeLayer(1, 1);
        typeAll([["cam", "0.8"], ["ne", "1500000"], ["epsi6", "100"], ["munb", "5"], ["edd", "9000"], ["etf", "6000"], ["hs", "0.2"], ["sh", "0.025"], ["sn", "0.25"]]);
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        freeLayer(2, 2);
        typeAll([["cam", "0.8"], ["ne", "1500000"], ["sigma6", "0.75"], ["munb", "15"], ["invkd", "1.47"], ["sh", "0.03"], ["sn", "1"]]);
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        freeLayer(0, 3);
        typeAll([["cam", "0.8"], ["ne", "1500000"], ["a", "12000"], ["b", "-0.222"]]);
        // The traffic that NE is taken from.
        typeOnPage(2, "plField", "2000000");
        var cases = [[1, "CAM", function() {
            input.typeInto(fieldOf("cam"), "0.9");
        }], [1, "NE", function() {
            input.typeInto(fieldOf("ne"), "2000000");
        }], [1, "risque", function() {
            input.typeInto(h.findInPage("avSpin_risk"), "6");
        }], [1, "ε6", function() {
            input.typeInto(fieldOf("epsi6"), "110");
        }], [1, "-1/b", function() {
            input.typeInto(fieldOf("munb"), "6");
        }], [1, "E(10°C, 10Hz)", function() {
            input.typeInto(fieldOf("edd"), "9500");
        }], [1, "E(θeq, f)", function() {
            input.typeInto(fieldOf("etf"), "6500");
        }], [1, "S_h", function() {
            input.typeInto(fieldOf("sh"), "0.03");
        }], [1, "S_n", function() {
            input.typeInto(fieldOf("sn"), "0.3");
        }], [1, "Kc", function() {
            input.typeInto(h.findInPage("avSpin_kc"), "1.2");
        }], [1, "Ks", function() {
            input.pick(h.findInPage("avKs"), 1);
        }], [1, "S_h", function() {
            // H_assise gives S_h.
            input.typeInto(fieldOf("hs"), "0.12");
        }], [1, "S_h", function() {
            input.click(h.findInPage("avFine"));
        }], [1, "E(θeq, f)", function() {
            // The modulus of a layer outside the libraries is its E(θeq, f).
            typeOnPage(0, "modulus1", "6100");
        }], [1, "NE", function() {
            input.click(h.findInPage("avButton_ne"));
            compare(record(1).getDblNE(), 0.9 * 2e+06);
        }], [1, "trafic PL", function() {
            typeOnPage(2, "plField", "2500000");
        }], [2, "σ6", function() {
            input.typeInto(fieldOf("sigma6"), "0.8");
        }], [2, "1/Kd", function() {
            input.typeInto(fieldOf("invkd"), "1.2");
        }], [2, "risque", function() {
            input.click(h.findInPage("avSpin_risk").down.indicator);
        }], [0, "A", function() {
            input.typeInto(fieldOf("a"), "11000");
        }], [0, "pente b", function() {
            input.typeInto(fieldOf("b"), "-0.23");
        }], [2, "critère", function() {
            input.pick(h.findInPage("avCrit2"), 1);
        }]];
        for (var c = 0; c < cases.length; ++c) {
            var row = cases[c][0];
            var name = cases[c][1];
            var tag = "row " + row + ", " + name;
            calculated(row, tag);
            cases[c][2]();
            compare(h.findInPage("avValue" + row).text, "", tag + ": the value goes");
            compare(record(row).getEpsiT() + record(row).getSigmaT() + record(row).getEpsiZ(), 0, tag);
            compare(record(row).getDblKr(), 0, tag + ": its Kr goes");
            var line = lineOf(row);
            verify(line.indexOf(name) > 0, tag + ": the page names it: " + line);
            if (form.selectedRow !== row)
                input.click(h.findInPage("avLabel" + row));

            if (form.criterion !== 3)
                compare(fieldOf("kr").text, "", tag + ": no Kr shown");

        }
    }

    // A structure saved to a file and loaded back with "Charger", then its base-course layer checked and calculated:
    // its automatic S_h is shown from the start, and one click gives the value, with nothing left to say.
    function test_structureFileLoadedThenCalculated() {
        var form = openAdmissiblePage();
        var page = h.findInPage("structurePageRoot");
        input.click(h.findInPage("stepButton0"));
        verify(testHelper.removeFile(testHelper.workDir() + "/charge.txt"));
        input.click(h.findInPage("btnSave"));
        input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
        h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl("charge.txt"));
        input.click(h.findInPage("btnLoad"));
        h.answerFileDialog(findChild(page, "structureFileChooser"), h.fileUrl("charge.txt"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        });
        compare(findChild(page, "structureFileReport"), null);
        input.click(h.findInPage("stepButton3"));
        tick(1);
        compare(form.selectedRow, 1);
        compare(form.criterion, 1);
        // 0.26 m of base course: S_h 0.025 m.
        fuzzyCompare(TypedTexts.shownNumber(fieldOf("sh").text), 0.025, 1e-12);
        input.typeInto(fieldOf("cam"), "0.8");
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.typeInto(fieldOf("ne"), "1500000");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        var value = record(1).getEpsiT();
        verify(value > 0, "εt " + value + " " + form.advice);
        compare(h.findInPage("avValue1").text, value.toFixed(3).replace(".", ","));
        compare(form.advice, "");
    }

    // A project file whose layer carries a risk the method's quantile does not reach (0.81 %, 99.19 %) gives no
    // admissible value, and no Kr either: the Kr of the quantile's end would be that of another risk. The page says
    // which input to correct.
    function test_riskOutOfReachShowsNoKr_data() {
        return [{
            "tag": "0.81 %",
            "risk": 0.0081,
            "shown": "0,81"
        }, {
            "tag": "99.19 %",
            "risk": 0.9919,
            "shown": "99,19"
        }];
    }

    function test_riskOutOfReachShowsNoKr(data) {
        var form = openAdmissiblePage();
        var session = h.find("mySession");
        // Arranged: the first layer's inputs with that risk, saved in a project file.
        var av = record(0);
        av.setBoxChecked(true);
        av.setDblCAM(0.8);
        av.setDblNE(1.5e+06);
        av.setDblKs(1);
        av.setDblR(data.risk);
        verify(testHelper.removeFile(testHelper.workDir() + "/horsrisque.zmsp"));
        session.setMdrProjectUrl(testHelper.workFile("horsrisque.zmsp"));
        compare(session.saveSTDRIF(), 0);
        record(0).setDblR(0.05);
        h.page().openChosenProject(testHelper.workFile("horsrisque.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running && record(0).getDblR() === data.risk;
        }, 20000, "the project read");
        input.click(h.findInPage("avLabel0"));
        compare(form.selectedRow, 0);
        compare(h.findInPage("avSpin_risk").contentItem.text, data.shown);
        compare(record(0).getEpsiT(), 0);
        compare(fieldOf("kr").text, "", "no Kr for a risk the method does not evaluate");
        input.click(h.findInPage("avCalculate"));
        compare(h.findInPage("avValue0").text, "");
        compare(fieldOf("kr").text, "");
        compare(record(0).getDblKr(), 0);
        verify(form.advice.indexOf("risque") > 0, form.advice);
    }

    // The risk box's arrows stop at the ends of what the box takes (0,9 and 99,1 %, the tenths within the method's
    // reach): from none given, the first step up gives 0,9; from a risk read beyond the range, they lead into it.
    // A risk refused says the range and the value kept with one decimal mark, in either language.
    function test_riskArrowsStopAtTheEnds() {
        // A click on an arrow where it is drawn, taken or not: an arrow at its end is greyed and does nothing.
        function arrow(indicator, enabled) {
            compare(indicator.enabled, enabled, "arrow " + (enabled ? "in use" : "greyed"));
            mouseClick(indicator, indicator.width / 2, indicator.height / 2);
            wait(0);
        }

        var form = openAdmissiblePage();
        freeLayer(1, 1);
        var spin = h.findInPage("avSpin_risk");
        input.reveal(spin);
        compare(form.risk, 0, "no risk given yet");
        arrow(spin.down.indicator, false);
        compare(form.risk, 0);
        arrow(spin.up.indicator, true);
        compare(form.risk, 90);
        compare(spin.contentItem.text, "0,9");
        arrow(spin.down.indicator, false);
        compare(form.risk, 90, "the arrow stops at 0,9");
        compare(spin.contentItem.text, "0,9");
        fuzzyCompare(record(1).getDblR(), 0.009, 1e-15);
        input.typeInto(spin, "0,5");
        verify(spin.refused);
        compare(h.findInPage("avSpinReason_risk").text, "0,5 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; la valeur 0,9 est conservée.");
        traducteur.selectLanguage("en");
        input.typeInto(spin, "0,5");
        var english = h.findInPage("avSpinReason_risk").text;
        traducteur.selectLanguage("fr");
        compare(english, "0.5: the risk (%) is a number from 0.9 to 99.1, the risks the method evaluates; the value 0.9 is kept.");
        input.typeInto(spin, "99,1");
        compare(form.risk, 9910);
        arrow(spin.up.indicator, false);
        compare(form.risk, 9910, "the arrow stops at 99,1");
        arrow(spin.down.indicator, true);
        compare(form.risk, 9900);
        // A risk read beyond the range, as a file gives it: shown as read; the arrows lead into the range only.
        input.click(h.findInPage("avLabel0"));
        record(1).setDblR(0.0081);
        input.click(h.findInPage("avLabel1"));
        compare(form.risk, 81);
        compare(spin.contentItem.text, "0,81");
        arrow(spin.down.indicator, false);
        compare(form.risk, 81, "no step further out");
        arrow(spin.up.indicator, true);
        compare(form.risk, 90, "the first step lands on the range's end");
        // None given: refused, and no value is said to be kept.
        input.click(h.findInPage("avLabel0"));
        record(1).setDblR(0);
        input.click(h.findInPage("avLabel1"));
        input.typeInto(spin, "150");
        compare(h.findInPage("avSpinReason_risk").text, "150 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; aucun risque n'est encore donné.");
        compare(form.risk, 0);
    }

    // A layer given no risk yet holds 0, outside what the box takes: a text refused there says that no risk is given,
    // whatever the reason, never that a risk of 0,0 is kept; and the risk stays none. A risk given is the one kept.
    function test_noRiskGivenIsNoneKept_data() {
        return [{
            "tag": "letters",
            "typed": "abc",
            "said": "« abc » n'est pas un nombre : aucun risque n'est encore donné."
        }, {
            "tag": "a hundredth",
            "typed": "0,05",
            "said": "0,05 : une décimale au plus ; aucun risque n'est encore donné."
        }, {
            "tag": "above the range",
            "typed": "150",
            "said": "150 : le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode évalue ; aucun risque n'est encore donné."
        }, {
            "tag": "letters, 5 % given",
            "given": "5",
            "typed": "abc",
            "said": "« abc » n'est pas un nombre : la valeur 5,0 est conservée."
        }, {
            "tag": "a hundredth, 5 % given",
            "given": "5",
            "typed": "0,05",
            "said": "0,05 : une décimale au plus ; la valeur 5,0 est conservée."
        }];
    }

    function test_noRiskGivenIsNoneKept(data) {
        var form = openAdmissiblePage();
        freeLayer(1, 1);
        var spin = h.findInPage("avSpin_risk");
        compare(form.risk, 0, "no risk given yet");
        if (data.given !== undefined)
            input.typeInto(spin, data.given);

        var held = record(1).getDblR();
        input.typeInto(spin, data.typed);
        verify(spin.refused);
        compare(h.findInPage("avSpinReason_risk").text, data.said);
        compare(record(1).getDblR(), held);
        compare(form.risk, data.given === undefined ? 0 : 500);
    }

    // A field left blank is saved and re-opened blank: the save goes through (a blank field holds no value that is not
    // a number), and the project opened again shows every field of the layer as it was shown.
    function test_blankFieldSavedAndReopened_data() {
        return [{
            "tag": "library asphalt, CAM blank",
            "row": 0,
            "criterion": 0,
            "blank": "cam",
            "typed": [["ne", "1500000"]]
        }, {
            "tag": "free layer of σT, 1/Kd blank",
            "row": 1,
            "criterion": 2,
            "blank": "invkd",
            "typed": [["cam", "0,8"], ["ne", "1500000"], ["sigma6", "0.75"], ["munb", "12"], ["sh", "0.03"], ["sn", "1"]]
        }];
    }

    function test_blankFieldSavedAndReopened(data) {
        var form = openAdmissiblePage();
        if (data.criterion > 0)
            freeLayer(data.row, data.criterion);
        else
            tick(data.row);
        compare(form.selectedRow, data.row);
        compare(fieldOf(data.blank).text, "");
        for (var i = 0; i < data.typed.length; ++i) input.typeInto(fieldOf(data.typed[i][0]), data.typed[i][1])
        input.typeInto(h.findInPage("avSpin_risk"), "5");
        input.pick(h.findInPage("avKs"), 3);
        input.click(h.findInPage("avCalculate"));
        compare(fieldOf(data.blank).text, "");
        var shown = {
        };
        // The text fields (risk, Kc and Ks are a spin box and a list).
        for (var f = 0; f < form.fields.length; ++f) {
            var field = findChild(h.page(), "av_" + form.fields[f].key);
            if (field)
                shown[form.fields[f].key] = field.text;

        }
        verify(shown[data.blank] === "" && shown.ne === "1500000", JSON.stringify(shown));
        var path = testHelper.workDir() + "/vide.zmsp";
        verify(testHelper.removeFile(path));
        h.drawerEntry("save");
        h.answerFileDialog(findChild(h.page(), "saveAsChooser"), h.fileUrl("vide.zmsp"));
        verify(!h.page().isMessageBox, "the save is refused: " + h.find("mySession").lastWriteFailure());
        verify(testHelper.readText(path).length > 0, "saved");
        h.page().openChosenProject(h.fileUrl("vide.zmsp"));
        tryVerify(function() {
            return !h.findInPage("busy").running;
        }, 20000, "the project read");
        input.click(h.findInPage("stepButton3"));
        input.click(h.findInPage("avLabel" + data.row));
        compare(form.selectedRow, data.row);
        // The same numbers (a point typed reads back with the comma of the French pages).
        for (var key in shown) {
            var back = fieldOf(key).text;
            verify(back === shown[key] || (back !== "" && TypedTexts.shownNumber(back) === TypedTexts.shownNumber(shown[key])), key + ": " + shown[key] + " shown, " + back + " re-opened");
        }
        compare(h.findInPage("avSpin_risk").contentItem.text, "5,0");
        compare(form.ksIndex, 3);
    }

    function test_historyWithoutSelection() {
        var form = openAdmissiblePage();
        compare(form.selectedRow, -1);
        var cam = record(0).getDblCAM();
        var criterion = record(0).getCritere();
        // With no row selected the export goes out as it is: no form is written into any layer.
        input.click(h.findInPage("avHistory"));
        compare(form.selectedRow, -1);
        compare(record(0).getDblCAM(), cam);
        compare(record(0).getCritere(), criterion);
    }

    name: "AdmissibleValues"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
