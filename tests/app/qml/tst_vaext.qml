import QtQuick 2.15
import QtTest 1.15

// The stand-alone admissible-values calculator as a user reaches it from the road start page: the three-of-five
// traffic rule, the material sections, and the inverse windows.
TestCase {
    id: tc

    property MainWindowHarness h

    function openCalculator() {
        h.open(true);
        h.findInPage("tileRoad").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "roadStarter";
        }, 5000);
        h.findInPage("btnCalcValAdm").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "vaExt";
        }, 5000);
        verify(h.find("mySession").getAVRoadProject() !== null);
    }

    function tick(i) {
        var box = h.findInPage("trafficBox" + i);
        mouseClick(box);
    }

    function type(name, text) {
        var f = h.findInPage(name);
        f.text = text;
        f.textEdited();
    }

    function cleanup() {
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
        }];
    }

    function test_threeOfFiveTraffic(data) {
        openCalculator();
        for (var i = 0; i < data.ticks.length; ++i) tick(data.ticks[i])
        for (var k in data.inputs) type("trafficField" + k, data.inputs[k])
        verify(!h.findInPage("trafficError").visible);
        var shown = Number(h.findInPage("trafficField" + data.field).text);
        verify(Math.abs(shown - data.expected) <= data.expected * 0.0001, "got " + shown + ", expected " + data.expected);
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
        h.findInPage("fourthWarning").close();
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
        type("trafficField" + data.field, data.text);
        verify(h.findInPage("trafficError").visible);
        compare(h.findInPage("trafficField4").text, pl);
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

    function test_bituminousValueAndInverses() {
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
            "sn": "0.25"
        };
        for (var k in fields) type("field_" + k, fields[k])
        h.findInPage("btnEpsiT").clicked();
        verify(h.findInPage("resultsArea").text.indexOf("εT = ") === 0, h.findInPage("resultsArea").text);
        verify(h.findInPage("krField").text !== "");
        h.findInPage("btnInvR").clicked();
        tryVerify(function() {
            return h.findInPage("invRWindow").opened;
        });
        h.findInPage("btnQuitInvR").clicked();
        h.findInPage("btnInvNE").clicked();
        tryVerify(function() {
            return h.findInPage("invNEWindow").opened;
        });
        h.findInPage("btnQuitInvNE").clicked();
    }

    function test_concreteInverseAndGranular() {
        openCalculator();
        var selector = h.findInPage("typeSelector");
        selector.currentIndex = 2;
        selector.activated(2);
        compare(h.find("mySession").getAVRoadProject().getAVStdRoad().getCritere(), 2);
        // Incomplete inputs open nothing.
        h.findInPage("btnInvNE").clicked();
        wait(50);
        verify(!h.findInPage("invNEWindow").opened);
        var fields = {
            "risk": "5",
            "sigma6": "2.15",
            "munb": "15",
            "invKd": "1",
            "sh": "0.03",
            "sn": "1"
        };
        for (var k in fields) type("field_" + k, fields[k])
        h.findInPage("btnInvNE").clicked();
        tryVerify(function() {
            return h.findInPage("invNEWindow").opened;
        });
        h.findInPage("btnQuitInvNE").clicked();
        selector.currentIndex = 3;
        selector.activated(3);
        type("field_a", "12000");
        type("field_b", "-0.222");
        h.findInPage("btnInvR").clicked();
        wait(50);
        verify(!h.findInPage("invRWindow").opened);
    }

    name: "VaExt"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
