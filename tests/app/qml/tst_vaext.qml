import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// The stand-alone admissible-values calculator as a user reaches it from the road start page: the three-of-five
// traffic rule, the material sections, and the inverse windows.
PageCase {
    id: tc

    property MainWindowHarness h

    function openCalculator() {
        h.openTool("tileRoad", "roadStarter", "btnCalcValAdm", "vaExt");
        verify(h.find("mySession").getAVRoadProject() !== null);
    }

    function tick(i) {
        input.click(h.findInPage("trafficBox" + i));
    }

    function type(name, text) {
        input.typeInto(h.findInPage(name), text);
    }

    // Whether an item is drawn within the page's view of the form, not scrolled out of it.
    function inSight(item) {
        var view = item.parent;
        while (view && view.contentY === undefined)view = view.parent
        var at = item.mapToItem(view, 0, 0);
        return item.visible && at.y >= -0.5 && at.y + item.height <= view.height + 0.5 && at.x >= -0.5 && at.x + item.width <= view.width + 0.5;
    }

    function cleanup() {
        // A test that stopped half-way in English leaves the next one in French.
        traducteur.selectLanguage("fr");
        h.close();
    }

    function test_threeOfFiveTraffic_data() {
        // MJA 100, 2 % geometric growth over 20 years: PL = 365 x 100 x ((1.02^20 - 1) / 0.02).
        return [{
            "tag": "MJA, TxAG, service -> PL",
            "ticks": [0, 1, 3],
            "inputs": {
                "0": "100",
                "1": "2",
                "3": "20"
            },
            "field": 4,
            "expected": 886871
        }, {
            "tag": "MJA, TxAA, service -> PL",
            "ticks": [0, 2, 3],
            "inputs": {
                "0": "100",
                "2": "2",
                "3": "20"
            },
            "field": 4,
            "expected": 365 * 100 * 20 * (1 + 19 * 0.02 / 2)
        }, {
            "tag": "MJA, TxAG, service -> PL of millions",
            "ticks": [0, 1, 3],
            "inputs": {
                "0": "800",
                "1": "2",
                "3": "20"
            },
            "field": 4,
            "expected": 365 * 800 * (Math.pow(1.02, 20) - 1) / 0.02
        }];
    }

    function test_threeOfFiveTraffic(data) {
        openCalculator();
        for (var i = 0; i < data.ticks.length; ++i) tick(data.ticks[i])
        for (var k in data.inputs) type("trafficField" + k, data.inputs[k])
        verify(!h.findInPage("trafficError").visible);
        var text = h.findInPage("trafficField" + data.field).text;
        var shown = Number(text);
        verify(Math.abs(shown - data.expected) <= data.expected * 0.0001, "got " + shown + ", expected " + data.expected);
        // Five significant digits, written out as a number of vehicles is.
        verify(/^\d+$/.test(text), text);
    }

    function test_fourthTickRefusedAndRatesExclusive() {
        openCalculator();
        tick(0);
        tick(1);
        tick(3);
        tick(4);
        compare(h.findInPage("avTrafficForm").ticked[4], false);
        tryVerify(function() {
            return !h.findInPage("trafficBox4").checked;
        });
        verify(h.findInPage("trafficField4").readOnly);
        tryVerify(function() {
            return h.findInPage("fourthWarning").opened;
        });
        input.answer(h.findInPage("fourthWarning"), Dialog.Ok);
        tryVerify(function() {
            return !h.findInPage("fourthWarning").visible;
        });
        // Ticking the arithmetic rate clears the geometric one.
        tick(2);
        tryVerify(function() {
            return h.findInPage("trafficBox2").checked && !h.findInPage("trafficBox1").checked;
        });
        compare(h.find("mySession").getAVRoadProject().getTraficRoutier().getConfigAccGeom(), 0);
        compare(h.find("mySession").getAVRoadProject().getTraficRoutier().getConfigAccArit(), 1);
    }

    // A traffic cell typed while it holds what the calculation cannot use computes nothing: the quantities computed
    // from the inputs before go, the error line says why, and NE(CAM, PL) takes none. A field emptied stays empty
    // (nothing to refuse); a text refused gives way, when the field is left, to the value in use, from which the
    // others are computed again.
    function test_badTrafficInputsRefused_data() {
        return [{
            "tag": "service under a year",
            "field": 3,
            "text": "0.5"
        }, {
            "tag": "rate of -100 %",
            "field": 1,
            "text": "-100"
        }, {
            "tag": "text",
            "field": 0,
            "text": "abc"
        }, {
            "tag": "emptied",
            "field": 0,
            "text": ""
        }];
    }

    function test_badTrafficInputsRefused(data) {
        openCalculator();
        tick(0);
        tick(1);
        tick(3);
        type("trafficField0", "100");
        type("trafficField1", "2");
        type("trafficField3", "20");
        var pl = h.findInPage("trafficField4").text;
        verify(Number(pl) > 0);
        var field = h.findInPage("trafficField" + data.field);
        var before = field.text;
        // Typed, not yet left.
        input.usable(field, "traffic field");
        mouseClick(field, field.width / 2, field.height / 2);
        tryVerify(function() {
            return field.activeFocus;
        });
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Delete);
        for (var i = 0; i < data.text.length; ++i) keyClick(data.text.charAt(i))
        verify(h.findInPage("trafficError").visible);
        compare(h.findInPage("trafficField4").text, "");
        if (data.text !== "")
            verify(h.findInPage("trafficMessage").visible && h.findInPage("trafficMessage").text !== "", "why nothing is computed");

        // Left: the value in use again, and the cumulated traffic of it.
        keyClick(Qt.Key_Tab);
        wait(0);
        if (data.text === "") {
            compare(field.text, "");
            verify(h.findInPage("trafficError").visible);
            compare(h.findInPage("trafficField4").text, "");
            type("field_cam", "0.8");
            input.click(h.findInPage("btnNE"));
            compare(h.findInPage("field_ne").text, "");
            verify(h.findInPage("valuesRefusal").text.indexOf("PL (-)") >= 0, h.findInPage("valuesRefusal").text);
            type("trafficField" + data.field, before);
        } else {
            compare(field.text, before);
            verify(h.findInPage("trafficReason" + data.field).visible);
        }
        verify(!h.findInPage("trafficError").visible);
        compare(h.findInPage("trafficField4").text, pl);
    }

    // Every traffic cell, typed and left as a user does, in both languages: a text the road traffic page takes is taken
    // and computes the others; any other is refused where it was typed, the field shows the value in use again, the
    // others are the ones of that value, and the reason stands under the field, in sight, with the decimal mark of the
    // language shown.
    function test_trafficCellsRefuseWhereTyped_data() {
        var cells = [["mja", 0, [0, 1, 3], 4], ["rate", 1, [0, 1, 3], 4], ["arithmetic", 2, [0, 2, 3], 4], ["service", 3, [0, 1, 3], 4], ["pl", 4, [1, 3, 4], 0]];
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            for (var c = 0; c < cells.length; ++c) rows.push({
                "tag": cells[c][0] + (l === 0 ? ", French" : ", English"),
                "language": l === 0 ? "fr" : "en",
                "cell": cells[c][0],
                "field": cells[c][1],
                "ticks": cells[c][2],
                "computed": cells[c][3]
            })
        }
        return rows;
    }

    function test_trafficCellsRefuseWhereTyped(data) {
        openCalculator();
        traducteur.selectLanguage(data.language);
        var before = [TypedTexts.TRAFFIC_BEFORE.mja, data.cell === "arithmetic" ? "" : TypedTexts.TRAFFIC_BEFORE.rate, data.cell === "arithmetic" ? TypedTexts.TRAFFIC_BEFORE.arithmetic : "", TypedTexts.TRAFFIC_BEFORE.service, TypedTexts.TRAFFIC_BEFORE.pl];
        for (var t = 0; t < data.ticks.length; ++t) tick(data.ticks[t])
        for (var u = 0; u < data.ticks.length; ++u) type("trafficField" + data.ticks[u], before[data.ticks[u]])
        var field = h.findInPage("trafficField" + data.field);
        var reason = h.findInPage("trafficReason" + data.field);
        var computed = h.findInPage("trafficField" + data.computed);
        var cases = TypedTexts.TRAFFIC[data.cell];
        for (var c = 0; c < cases.length; ++c) {
            var text = cases[c][0];
            type("trafficField" + data.field, before[data.field]);
            verify(!h.findInPage("trafficError").visible, "the value in use computes the others: " + h.findInPage("trafficMessage").text);
            var shown = computed.text;
            verify(shown !== "");
            type("trafficField" + data.field, text);
            if (cases[c][1]) {
                compare(field.text, text, text + " taken");
                verify(!reason.visible, text + " taken: " + reason.text);
                verify(!h.findInPage("trafficError").visible, text + " computes the others: " + h.findInPage("trafficMessage").text);
                verify(computed.text !== "", text + " computes the others");
                continue;
            }
            compare(field.text, before[data.field], text + " refused, the value in use shown again");
            verify(reason.visible, text + " refused, and why");
            verify(inSight(reason), text + ": the reason in sight");
            verify(reason.text.indexOf(data.language === "fr" ? "refusé" : "refused") > 0, reason.text);
            compare(TypedTexts.foreignMarks(reason.text, data.language === "en"), [], reason.text);
            compare(computed.text, shown, text + ": the others are those of the value in use");
        }
    }

    // Every input of the admissible value, typed and left in a free material's form, in both languages: a text the
    // road's admissible-values page takes is taken; any other is refused where it was typed, the field shows the value
    // in use again and the reason stands under its label, in sight, with the decimal mark of the language shown. The
    // risk takes, to the hundredth, the risks the method's quantile reaches.
    function test_valueCellsRefuseWhereTyped_data() {
        var types = [[0, ["cam", "ne", "epsi6", "munb", "edd", "etf", "sh", "sn", "risk"]], [1, ["sigma6", "invkd"]], [3, ["a", "b"]]];
        var rows = [];
        for (var l = 0; l < 2; ++l) {
            for (var t = 0; t < types.length; ++t) {
                for (var k = 0; k < types[t][1].length; ++k) rows.push({
                    "tag": types[t][1][k] + (l === 0 ? ", French" : ", English"),
                    "language": l === 0 ? "fr" : "en",
                    "type": types[t][0],
                    "key": types[t][1][k]
                })
            }
        }
        return rows;
    }

    function test_valueCellsRefuseWhereTyped(data) {
        openCalculator();
        traducteur.selectLanguage(data.language);
        if (data.type !== 0)
            input.pick(h.findInPage("typeSelector"), data.type);

        var key = data.key === "invkd" ? "invKd" : data.key;
        var cases = data.key === "risk" ? [["0", false], ["-0", false], ["1e9", false], ["1,5e3", false], ["0,82", true], ["0,81", false], ["99,18", true], ["99,19", false]] : TypedTexts.ADMISSIBLE[data.key];
        var before = data.key === "b" ? "-2" : TypedTexts.ADMISSIBLE_BEFORE;
        var field = h.findInPage("field_" + key);
        var reason = h.findInPage("refusal_" + key);
        for (var c = 0; c < cases.length; ++c) {
            var text = cases[c][0];
            type("field_" + key, before);
            verify(!reason.visible);
            type("field_" + key, text);
            if (cases[c][1]) {
                compare(field.text, text, text + " taken");
                verify(!reason.visible, text + " taken: " + reason.text);
                continue;
            }
            compare(field.text, before, text + " refused, the value in use shown again");
            verify(reason.visible, text + " refused, and why");
            verify(inSight(reason), text + ": the reason in sight");
            verify(reason.text.indexOf(data.language === "fr" ? "la valeur " : "the value ") > 0, reason.text);
            compare(TypedTexts.foreignMarks(reason.text, data.language === "en"), [], reason.text);
        }
    }

    function test_nothingShownIsNotANumber() {
        openCalculator();
        // PL, service and MJA given: a geometric rate that no growth can give shows "Nc".
        tick(0);
        tick(3);
        tick(4);
        type("trafficField0", "100");
        type("trafficField3", "20");
        type("trafficField4", "1");
        for (var i = 0; i < 5; ++i) {
            var t = h.findInPage("trafficField" + i).text;
            verify(t.indexOf("nan") < 0 && t.indexOf("inf") < 0 && t.indexOf("999999") < 0, t);
        }
    }

    // εT adm. for a bituminous material of the user's own: the value shown is the one the law gives, computed here
    // from the inputs typed, the Kc and Ks the page shows and the normal law's quantile of the risk; so is Kr. Then
    // the inverses take the value shown back to the risk and the traffic typed.
    function test_bituminousValueAndInverses() {
        openCalculator();
        var fields = {
            "cam": "0.8",
            "risk": "10",
            "ne": "1000000",
            "epsi6": "100",
            "munb": "5",
            "edd": "7000",
            "etf": "6000",
            "sh": "0.025",
            "sn": "0.25"
        };
        for (var k in fields) type("field_" + k, fields[k])
        input.click(h.findInPage("btnEpsiT"));
        var shown = h.findInPage("resultsArea").text;
        verify(/^εT = \d+,\d{3} μ$/.test(shown), shown);
        var value = shown.replace("εT = ", "").replace(" μ", "");
        // The page's own Kc (its spin box, in tenths) and Ks (the second entry, 1/1.2, as it opens).
        compare(h.findInPage("kcSpin").value, 10);
        compare(h.findInPage("ksSelector").currentIndex, 1);
        var kc = 1, ks = 1 / 1.2;
        // The normal law's quantile of a 10 % risk, u = -1.2815516, and b = -1 / 5.
        var u = -1.28155, b = -1 / 5;
        var delta = Math.sqrt(0.25 * 0.25 + Math.pow(2 * 0.025 / b, 2));
        var kr = Math.pow(10, -u * b * delta);
        var expected = 100 * Math.pow(1e+06 / 1e+06, b) * Math.sqrt(7000 / 6000) * kr * kc * ks;
        // To 5e-4 of the value: the method reads its quantile off its own trapezoid sums, which lie within 2e-3 of the
        // normal law's (2e-4 of Kr here); a wrong factor of the law (Kc, Ks, the moduli, the traffic) is off by far
        // more.
        verify(Math.abs(TypedTexts.shownNumber(value) - expected) <= 0.0005 * expected, shown + " against " + expected.toFixed(4) + " computed from the inputs (to 5e-4 of it)");
        verify(Math.abs(TypedTexts.shownNumber(h.findInPage("krField").text) - kr) <= 0.0005 * kr + 0.0005, "Kr " + h.findInPage("krField").text + " against " + kr.toFixed(4) + " (to 5e-4 of it, shown to the thousandth)");
        // The risk of the value shown is the risk typed; another value typed takes that risk away.
        input.click(h.findInPage("btnInvR"));
        tryVerify(function() {
            return h.findInPage("invRWindow").opened;
        });
        type("invRValue", value);
        input.click(h.findInPage("btnCalcInvR"));
        verify(Math.abs(TypedTexts.shownNumber(h.findInPage("invRResult").text) - 10) < 0.05, h.findInPage("invRResult").text);
        type("invRValue", "90");
        compare(h.findInPage("invRResult").text, "");
        input.click(h.findInPage("btnQuitInvR"));
        tryVerify(function() {
            return !h.findInPage("invRWindow").visible;
        });
        // The traffic of the value shown is the NE typed, and its PL follows CAM; another value typed takes both away.
        input.click(h.findInPage("btnInvNE"));
        tryVerify(function() {
            return h.findInPage("invNEWindow").opened;
        });
        type("invNEValue", value);
        type("invNECam", "0.5");
        input.click(h.findInPage("btnCalcInvNE"));
        // The value shown to three decimals gives NE to 1e-4 of itself (NE goes as the value to the power 1/b = -5).
        verify(Math.abs(TypedTexts.shownNumber(h.findInPage("invNEResult").text) - 1e+06) <= 100, h.findInPage("invNEResult").text);
        verify(Math.abs(TypedTexts.shownNumber(h.findInPage("invNEPl").text) - 2e+06) <= 200, h.findInPage("invNEPl").text);
        type("invNEValue", "90");
        compare(h.findInPage("invNEResult").text, "");
        compare(h.findInPage("invNEPl").text, "");
        input.click(h.findInPage("btnQuitInvNE"));
    }

    // A quantity given, then its box cleared with the mouse: the error line and its reason, drawn from the three
    // given before, go; the text the user typed stays in its field, is not taken by a later input, and computes again
    // once its box is ticked again.
    function test_boxClearedKeepsTheTextAndDropsTheError() {
        openCalculator();
        var form = h.findInPage("avTrafficForm");
        for (var t of [0, 1, 3]) tick(t)
        type("trafficField0", "100000");
        type("trafficField1", "2");
        // The service is ticked but empty: the error line says why nothing is computed.
        verify(h.findInPage("trafficError").visible);
        verify(h.findInPage("trafficMessage").text !== "");
        tick(3);
        verify(!h.findInPage("trafficBox3").checked);
        verify(!h.findInPage("trafficError").visible, "the error line goes with the box cleared");
        verify(!h.findInPage("trafficMessage").visible, h.findInPage("trafficMessage").text);
        // Ticked and given: PL computed. MJA cleared: its text stays, and a later input leaves it.
        tick(3);
        type("trafficField3", "20");
        verify(!h.findInPage("trafficError").visible, h.findInPage("trafficMessage").text);
        verify(h.findInPage("trafficField4").text !== "");
        tick(0);
        compare(h.findInPage("trafficField0").text, "100000");
        type("trafficField1", "3");
        compare(h.findInPage("trafficField0").text, "100000", "the text typed stays");
        compare(h.findInPage("trafficField4").text, "", "PL computed from the three before goes");
        compare(form.texts[0], "100000");
        // Ticked again, it computes.
        tick(0);
        type("trafficField3", "21");
        verify(!h.findInPage("trafficError").visible, h.findInPage("trafficMessage").text);
        var pl = 365 * 100000 * (Math.pow(1.03, 21) - 1) / 0.03;
        verify(Math.abs(Number(h.findInPage("trafficField4").text) - pl) <= pl * 0.0001, h.findInPage("trafficField4").text + " against " + pl);
    }

    // "ε_T adm." with NE typed and no CAM: CAM enters only "NE(CAM, PL)", so the value is computed and nothing asks
    // for CAM.
    function test_admissibleValueWithoutCam() {
        openCalculator();
        var fields = {
            "risk": "10",
            "ne": "1000000",
            "epsi6": "100",
            "munb": "5",
            "edd": "7000",
            "etf": "7000",
            "sh": "0.025",
            "sn": "0.25"
        };
        for (var k in fields) type("field_" + k, fields[k])
        compare(h.findInPage("field_cam").text, "");
        input.click(h.findInPage("btnEpsiT"));
        var shown = h.findInPage("resultsArea").text;
        verify(shown.indexOf("εT = ") === 0, shown);
        verify(shown.indexOf("CAM") < 0, shown);
    }

    function test_concreteInverseAndGranular() {
        openCalculator();
        var selector = h.findInPage("typeSelector");
        input.pick(selector, 2);
        compare(h.find("mySession").getAVRoadProject().getAVStdRoad().getCritere(), 2);
        // Incomplete inputs open nothing (an opened window is visible from the click on), and the page says what to
        // correct.
        input.click(h.findInPage("btnInvNE"));
        verify(!h.findInPage("invNEWindow").visible);
        var refusal = h.findInPage("valuesRefusal");
        verify(refusal.visible && refusal.text.indexOf("NE non identifié. À corriger :\n- ") === 0, refusal.text);
        tryVerify(function() {
            return inSight(refusal);
        }, 10000, "the reason in sight");
        var fields = {
            "risk": "5",
            "sigma6": "2.15",
            "munb": "15",
            "invKd": "1",
            "sh": "0.03",
            "sn": "1"
        };
        for (var k in fields) type("field_" + k, fields[k])
        input.click(h.findInPage("btnInvNE"));
        tryVerify(function() {
            return h.findInPage("invNEWindow").opened;
        });
        input.click(h.findInPage("btnQuitInvNE"));
        tryVerify(function() {
            return !h.findInPage("invNEWindow").visible;
        });
        // Granular materials and soils: "risque(ε_Z)" opens nothing, with empty fields or given ones, and says why.
        input.pick(selector, 3);
        for (var given of [false, true]) {
            if (given) {
                type("field_a", "12000");
                type("field_b", "-0.222");
            }
            verify(!refusal.visible, refusal.text);
            input.click(h.findInPage("btnInvR"));
            verify(!h.findInPage("invRWindow").visible);
            verify(refusal.visible, "the page says why nothing opens");
            compare(refusal.text, "Risque non identifié : la déformation admissible des graves non traitées et des sols, εZ = A · NE^b, ne dépend d'aucun risque.");
            tryVerify(function() {
                return inSight(refusal);
            }, 10000, "the reason in sight");
        }
    }

    // The left bar's guides and helps, opened and used with the mouse: the calculator takes the CAM and the risk (in %)
    // as the guides give them, and its Kd and Sh helps are worded for concrete structures.
    function test_leftBarGuidesAndHelps() {
        openCalculator();
        var values = h.findInPage("avValuesForm");
        verify(!h.findInPage("btnKd").visible);
        verify(!h.findInPage("btnSh").visible);
        input.click(h.findInPage("btnCam"));
        var cam = h.findInPage("camGuide");
        tryVerify(function() {
            return cam.opened;
        });
        var guide = findChild(cam, "guide");
        input.pick(findChild(cam.contentItem, "sel_type"), 1);
        input.pick(findChild(cam.contentItem, "sel_classtrafic"), 3);
        var camValue = guide.resultText;
        input.click(findChild(cam.contentItem, "guideAccept"));
        tryVerify(function() {
            return !cam || !cam.visible;
        });
        compare(h.findInPage("field_cam").text, camValue);
        input.click(h.findInPage("btnRisk"));
        var risk = h.findInPage("riskGuide");
        tryVerify(function() {
            return risk.opened;
        });
        input.pick(findChild(risk.contentItem, "sel_classtrafic"), 2);
        var riskValue = findChild(risk, "guide").resultText;
        verify(TypedTexts.shownNumber(riskValue) > 1, "a risk in percent: " + riskValue);
        input.click(findChild(risk.contentItem, "guideAccept"));
        tryVerify(function() {
            return !risk || !risk.visible;
        });
        compare(h.findInPage("field_risk").text, riskValue);
        compare(values.texts["risk"], riskValue);
        // Concrete: the Kd and Sh helps, in the calculator's wording.
        input.pick(h.findInPage("typeSelector"), 2);
        input.click(h.findInPage("btnKd"));
        var kd = h.findInPage("kdHelp");
        tryVerify(function() {
            return kd.opened;
        });
        compare(findChild(kd.contentItem, "helpHeading").text, "Valeur de 1/Kd pour les structures rigides");
        input.click(findChild(kd.contentItem, "help_1_0"));
        compare(h.findInPage("field_invKd").text, "1,47");
        input.click(findChild(kd.contentItem, "helpClose"));
        tryVerify(function() {
            return !kd || !kd.visible;
        });
        input.click(h.findInPage("btnSh"));
        var sh = h.findInPage("shHelp");
        tryVerify(function() {
            return sh.opened;
        });
        compare(findChild(sh.contentItem, "helpHeading").text, "Valeur de Sh");
        compare(findChild(sh.contentItem, "helpRow0").text, "Couche unique de béton sur couche de forme");
        compare(findChild(sh.contentItem, "helpRow1").text, "Couche base/fondation en GH, BM ou enrobé");
        input.click(findChild(sh.contentItem, "help_1_2"));
        compare(h.findInPage("field_sh").text, "0,01");
        input.click(findChild(sh.contentItem, "helpClose"));
        tryVerify(function() {
            return !sh || !sh.visible;
        });
        // No risk for unbound materials, and no Kd or Sh help.
        input.pick(h.findInPage("typeSelector"), 3);
        verify(!h.findInPage("btnRisk").visible);
        verify(!h.findInPage("btnKd").visible);
        verify(h.findInPage("btnCam").visible);
    }

    // Kc as typed: a decimal is taken as it is (1.5 and not 15), anything else refused in the open with the value kept,
    // a hundredth among them rather than rounded, the reason beside the box.
    function test_kcTyped() {
        openCalculator();
        var spin = h.findInPage("kcSpin");
        var values = h.findInPage("avValuesForm");
        var cases = [["1.5", 15], ["2,5", 25], ["3", 30], ["1,5e0", 15], ["1,35", -1], ["1.25", -1], ["4", -1], ["0.5", -1], ["x", -1], ["", -1]];
        for (var c = 0; c < cases.length; ++c) {
            input.typeInto(spin, "1.2");
            compare(values.texts["kc"], "12");
            input.typeInto(spin, cases[c][0]);
            var held = cases[c][1] < 0 ? 12 : cases[c][1];
            compare(spin.value, held, "held after typing " + cases[c][0]);
            compare(spin.contentItem.text, (held / 10).toFixed(1).replace(".", ","), "shown after typing " + cases[c][0]);
            compare(values.texts["kc"], String(held));
            compare(spin.refused, cases[c][1] < 0);
            var reason = h.findInPage("kcRefusal");
            compare(reason.visible, cases[c][1] < 0, "reason beside the box after typing " + cases[c][0]);
            if (reason.visible)
                verify(reason.text === spin.refusal && reason.text.indexOf("la valeur 1,2 est conservée") > 0, reason.text);

        }
    }

    // The calculator keeps nothing in a file, so it has nothing to save: "Accueil" leaves at once, without a question
    // on unsaved changes, and the main window has its own title back, whatever a module left in it.
    function test_homeLeavesWithoutAQuestion() {
        openCalculator();
        type("field_cam", "0.8");
        h.win.title = "VOREL-MIRT 2.0    ancien projet";
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        compare(h.find("mySession").getAVRoadProject(), null);
        compare(h.win.title, "VOREL-MIRT 2.0");
    }

    // A risk typed after a result: the result goes at once (it belongs to the inputs before), and "σT adm." either
    // computes the value of the typed risk (decimal point or comma, the road page's marks) or says what to correct,
    // never showing the previous value again. A risk the method does not evaluate is refused where it is typed, as
    // the road page refuses it: on leaving the field, which shows the risk in use again with the reason beside it, and
    // "σT adm." computes the value of that risk.
    function test_riskTypedAfterAResult_data() {
        return [{
            "tag": "7,5",
            "risk": "7,5",
            "fraction": 0.075
        }, {
            "tag": "7.5",
            "risk": "7.5",
            "fraction": 0.075
        }, {
            "tag": "12",
            "risk": "12",
            "fraction": 0.12
        }, {
            "tag": "0,82",
            "risk": "0,82",
            "fraction": 0.0082
        }, {
            "tag": "0,5, below the risks the method evaluates",
            "risk": "0,5",
            "refused": "0,5 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 10 est conservée."
        }, {
            "tag": "99,5, above them",
            "risk": "99,5",
            "refused": "99,5 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 10 est conservée."
        }, {
            "tag": "-5",
            "risk": "-5",
            "refused": "-5 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 10 est conservée."
        }, {
            "tag": "150",
            "risk": "150",
            "refused": "150 : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 10 est conservée."
        }, {
            "tag": "letters",
            "risk": "abc",
            "refused": "« abc » n'est pas un nombre : le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue ; la valeur 10 est conservée."
        }, {
            "tag": "empty",
            "risk": ""
        }];
    }

    // A risk left with Enter is the one in use, the field keeping the focus: a text refused after it keeps that one,
    // not the one the field showed when it was entered (here none, the field emptied; then 12).
    function test_refusedRiskKeepsTheRiskInUse() {
        openCalculator();
        var field = h.findInPage("field_risk");
        var reason = h.findInPage("refusal_risk");
        var range = "le risque (%) est un nombre de 0,82 à 99,18, les risques que la méthode évalue";
        type("field_risk", "99,18");
        input.typeInto(field, "", Qt.Key_Return);
        compare(field.text, "");
        verify(!reason.visible, reason.text);
        input.typeInto(field, "abc", Qt.Key_Return);
        verify(reason.visible);
        compare(reason.text, "« abc » n'est pas un nombre : " + range + " ; le champ reste vide.");
        compare(field.text, "", "the field stays as it was in use: empty");
        input.typeInto(field, "12", Qt.Key_Return);
        verify(!reason.visible, reason.text);
        input.typeInto(field, "150", Qt.Key_Return);
        compare(reason.text, "150 : " + range + " ; la valeur 12 est conservée.");
        compare(field.text, "12");
    }

    function test_riskTypedAfterAResult(data) {
        openCalculator();
        input.pick(h.findInPage("typeSelector"), 1);
        var fields = {
            "cam": "0.8",
            "risk": "10",
            "ne": "1000000",
            "sigma6": "0.75",
            "munb": "12",
            "sh": "0.03",
            "sn": "1"
        };
        for (var k in fields) type("field_" + k, fields[k])
        input.click(h.findInPage("btnSigmaT"));
        var results = h.findInPage("resultsArea");
        var kr = h.findInPage("krField");
        var refusal = h.findInPage("valuesRefusal");
        verify(results.text.indexOf("σT = ") === 0, results.text);
        var before = results.text;
        var krBefore = kr.text;
        verify(kr.text !== "");
        verify(!refusal.visible);
        type("field_risk", data.risk);
        compare(results.text, "", "no result beside the risk typed");
        compare(kr.text, "");
        if (data.refused !== undefined) {
            compare(h.findInPage("field_risk").text, "10", "the risk in use shown again");
            var reason = h.findInPage("refusal_risk");
            verify(reason.visible);
            compare(reason.text, data.refused);
            fuzzyCompare(h.find("mySession").getAVRoadProject().getAVStdRoad().getDblR(), 0.1, 1e-12);
            input.click(h.findInPage("btnSigmaT"));
            compare(results.text, before, "the value of the risk in use");
            compare(kr.text, krBefore);
            verify(!refusal.visible, refusal.text);
            // The reason stays until the field is typed into again.
            verify(reason.visible);
            type("field_risk", "10");
            verify(!reason.visible);
            return ;
        }
        compare(h.findInPage("field_risk").text, data.risk);
        verify(!h.findInPage("refusal_risk").visible, h.findInPage("refusal_risk").text);
        input.click(h.findInPage("btnSigmaT"));
        if (data.fraction === undefined) {
            compare(results.text, "");
            compare(kr.text, "");
            verify(refusal.visible);
            verify(refusal.text.indexOf("risque (%) : un nombre de 0,82 à 99,18, les risques que la méthode évalue") >= 0, refusal.text);
            return ;
        }
        verify(!refusal.visible, refusal.text);
        verify(results.text !== before, results.text);
        // σ6·(NE/10⁶)^b·kr·kc·ks·kd with b = -1/12, kr = 10^(-u·b·δ), δ = √(Sn² + (2·Sh/b)²), Kc 1, Ks 1/1.2
        // (the list's opening choice), Kd 1; u the normal quantile of the risk.
        var quantiles = {
            "0.075": -1.4395,
            "0.12": -1.175,
            "0.0082": -2.3999
        };
        var u = quantiles[String(data.fraction)];
        var b = -1 / 12;
        var delta = Math.sqrt(1 + Math.pow(2 * 0.03 / b, 2));
        var krValue = Math.pow(10, -u * b * delta);
        var expected = 0.75 * Math.pow(1, b) * krValue / 1.2;
        var shown = TypedTexts.shownNumber(results.text.replace("σT = ", "").replace(" MPa", ""));
        // The method's quantile differs from the exact one by less than 1e-3.
        verify(Math.abs(shown - expected) <= 0.002 * expected, "σT " + shown + ", expected " + expected);
        verify(Math.abs(TypedTexts.shownNumber(kr.text) - krValue) <= 0.002 * krValue, "Kr " + kr.text + ", expected " + krValue);
        fuzzyCompare(h.find("mySession").getAVRoadProject().getAVStdRoad().getDblR(), data.fraction, 1e-12);
    }

    // At the smallest window the form is taller than the page: "ε_T adm." brings what it says into sight, the reason
    // when it computes nothing, the value when it does.
    function test_answerBroughtIntoSight() {
        // The view the form scrolls in: the first one that holds the results.
        function viewOf(item) {
            for (var v = item.parent; v; v = v.parent) {
                if (v.contentY !== undefined && v.flickableDirection !== undefined)
                    return v;

            }
            return null;
        }

        function inSight(item) {
            var view = viewOf(item);
            var at = item.mapToItem(view, 0, 0);
            return item.visible && at.y >= -0.5 && at.y + item.height <= view.height + 0.5;
        }

        h.open(true);
        h.resize(905, 560);
        openCalculator();
        var fields = {
            "cam": "0.8",
            "risk": "10",
            "ne": "1000000",
            "epsi6": "100",
            "munb": "5",
            "edd": "7000",
            "etf": "7000",
            "sh": "0.025",
            "sn": ""
        };
        for (var k in fields) type("field_" + k, fields[k])
        var results = h.findInPage("resultsArea");
        var refusal = h.findInPage("valuesRefusal");
        // Arranged: the form at its top, as the page opens.
        viewOf(results).contentY = 0;
        verify(!inSight(results), "the results lie below the fold at this size");
        input.click(h.findInPage("btnEpsiT"));
        verify(refusal.visible);
        tryVerify(function() {
            return inSight(refusal);
        }, 10000, "the reason in sight");
        type("field_sn", "0.25");
        viewOf(results).contentY = 0;
        input.click(h.findInPage("btnEpsiT"));
        verify(results.text.indexOf("εT = ") === 0, results.text);
        tryVerify(function() {
            return inSight(results);
        }, 10000, "the value in sight");
    }

    // Each input changed after a result takes the result and its Kr away, for each kind of material, a library
    // material's temperature, frequency and base thickness among them; so does the traffic NE was computed from.
    // One walk: each case computes the value first, then changes the one input.
    function test_resultGoesWithEachInput() {
        function fill(fields) {
            for (var k in fields) type("field_" + k, fields[k])
        }

        h.open(true);
        h.resize(1600, 1200);
        openCalculator();
        var results = h.findInPage("resultsArea");
        fill({
            "cam": "0.8",
            "risk": "10",
            "ne": "1000000",
            "epsi6": "100",
            "munb": "5",
            "edd": "7000",
            "etf": "7000",
            "sh": "0.025",
            "sn": "0.25"
        });
        // An empty spread would give Kr 0 and a value 0: refused, and said.
        type("field_sn", "");
        input.click(h.findInPage("btnEpsiT"));
        compare(results.text, "");
        verify(h.findInPage("valuesRefusal").text.indexOf("S_n") >= 0, h.findInPage("valuesRefusal").text);
        type("field_sn", "0.25");
        verify(!h.findInPage("valuesRefusal").visible, "a refusal goes with the edit that answers it");
        // The traffic NE is taken from: MJA, service life and PL given.
        tick(0);
        tick(3);
        tick(4);
        type("trafficField0", "100");
        type("trafficField3", "20");
        type("trafficField4", "3000000");
        var cases = [["btnEpsiT", "CAM", function() {
            type("field_cam", "0.9");
        }], ["btnEpsiT", "risk", function() {
            type("field_risk", "12");
        }], ["btnEpsiT", "NE", function() {
            type("field_ne", "2000000");
        }], ["btnEpsiT", "ε6", function() {
            type("field_epsi6", "110");
        }], ["btnEpsiT", "-1/b", function() {
            type("field_munb", "6");
        }], ["btnEpsiT", "E(10°C, 10Hz)", function() {
            type("field_edd", "7500");
        }], ["btnEpsiT", "E(θeq, f)", function() {
            type("field_etf", "6500");
        }], ["btnEpsiT", "S_h", function() {
            type("field_sh", "0.03");
        }], ["btnEpsiT", "S_n", function() {
            type("field_sn", "0.3");
        }], ["btnEpsiT", "Kc", function() {
            input.typeInto(h.findInPage("kcSpin"), "1.3");
        }], ["btnEpsiT", "Ks", function() {
            input.pick(h.findInPage("ksSelector"), 0);
        }], ["btnEpsiT", "NE(CAM, PL)", function() {
            input.click(h.findInPage("btnNE"));
            compare(h.findInPage("field_ne").text, String(0.9 * 3e+06));
        }], ["btnEpsiT", "the traffic NE came from", function() {
            type("trafficField4", "2500000");
            verify(h.findInPage("valuesRefusal").text.indexOf("NE(CAM, PL)") > 0, h.findInPage("valuesRefusal").text);
        }], ["btnEpsiT", "a library material", function() {
            input.pick(h.findInPage("librarySelector"), 3);
            input.pick(h.findInPage("materialSelector"), 12);
            // Its S_h comes from the thickness of the bituminous structure.
            type("field_hs", "0.2");
            type("field_cam", "0.8");
            type("field_ne", "1000000");
            type("field_risk", "10");
        }], ["btnEpsiT", "another material", function() {
            input.pick(h.findInPage("materialSelector"), 11);
        }], ["btnEpsiT", "θeq", function() {
            type("field_thetaEq", "20");
        }], ["btnEpsiT", "frequency", function() {
            type("field_freq", "5");
        }], ["btnEpsiT", "H_struct", function() {
            type("field_hs", "0.12");
        }], ["btnEpsiT", "fine grading", function() {
            input.click(h.findInPage("fineGradingBox"));
        }], ["btnEpsiT", "the material's type", function() {
            input.pick(h.findInPage("librarySelector"), 0);
            input.pick(h.findInPage("typeSelector"), 2);
        }], ["btnSigmaT", "σ6", function() {
            type("field_sigma6", "2");
        }], ["btnSigmaT", "1/Kd", function() {
            type("field_invKd", "1.47");
        }], ["btnSigmaT", "the material's type again", function() {
            input.pick(h.findInPage("typeSelector"), 3);
        }], ["btnEpsiZ", "A", function() {
            type("field_a", "16000");
        }], ["btnEpsiZ", "b", function() {
            type("field_b", "-0.2");
        }]];
        // The inputs of each kind of material, typed when the calculator first shows it.
        var given = {
            "btnSigmaT": {
                "cam": "0.8",
                "ne": "1000000",
                "risk": "10",
                "sigma6": "2.15",
                "munb": "15",
                "invKd": "1",
                "sh": "0.03",
                "sn": "1"
            },
            "btnEpsiZ": {
                "cam": "0.8",
                "ne": "1000000",
                "a": "12000",
                "b": "-0.222"
            }
        };
        for (var c = 0; c < cases.length; ++c) {
            var what = cases[c][1];
            if (given[cases[c][0]] !== undefined) {
                fill(given[cases[c][0]]);
                delete given[cases[c][0]];
            }
            input.click(h.findInPage(cases[c][0]));
            verify(results.text !== "", what + ": a result to start from " + h.findInPage("valuesRefusal").text);
            cases[c][2]();
            compare(results.text, "", what + ": the result goes");
            compare(h.findInPage("krField").text, "", what + ": its Kr goes");
        }
    }

    name: "VaExt"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
