import QtQuick 2.15
import QtTest 1.15

// The admissible-values page and its windows as a user drives them: checking layers, filling the form, the guides
// and helps, the lock rules, and the calculation read back from the page and from the layers' records.
TestCase {
    id: tc

    property MainWindowHarness h

    function openAdmissiblePage() {
        h.open(true);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        press(h.findInPage("btnNewProject"));
        waitForPage("newProjectPage");
        press(h.findInPage("nextButton"));
        waitForPage("drWin");
        press(h.findInPage("stepButton3"));
        tryVerify(function() {
            return h.findInPage("valAdmPage").visible;
        });
        return h.findInPage("avForm");
    }

    function waitForPage(name) {
        tryVerify(function() {
            return h.page() && h.page().objectName === name;
        }, 5000, "page " + name);
    }

    function press(item) {
        verify(item.enabled && item.visible, item.objectName + " usable");
        item.clicked();
    }

    // A layer's check box ticked or cleared by the mouse (the rows are rebuilt after each change: the old ones go
    // first).
    function tick(row) {
        wait(0);
        var item = h.findInPage("avCheck" + row);
        verify(item.enabled && item.visible, item.objectName + " usable");
        mouseClick(item);
    }

    function enter(item, text) {
        verify(item.enabled && item.visible, item.objectName + " editable");
        item.forceActiveFocus();
        item.text = text;
        item.editingFinished();
    }

    // The form's fields are rebuilt after each edit: look them up again every time.
    function fieldOf(key) {
        return h.findInPage("av_" + key);
    }

    function record(row) {
        return h.find("mySession").getStdRoadProject().getStruct(0).getLayer(row).getAVStdRoad();
    }

    function popup(name) {
        return h.findInPage(name);
    }

    // A layer without library, of the given criterion, selected and checked.
    function freeLayer(form, row, criterion) {
        h.findInPage("structModelM").setLibrary(row, 0);
        form.reset();
        tick(row);
        compare(form.selectedRow, row);
        verify(form.criterionEditable(row));
        form.setCriterion(row, criterion);
        compare(form.criterion, criterion);
    }

    function cleanup() {
        h.close();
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
        verify(!fieldOf("edd").enabled);
        verify(!fieldOf("etf").enabled);
        verify(!fieldOf("epsi6").enabled);
        verify(fieldOf("epsi6").text !== "");
        // Without CAM, nothing can be computed: the row's value stays empty and the record holds 0.
        enter(fieldOf("cam"), "");
        press(h.findInPage("avCalculate"));
        compare(form.rows[0].value, "");
        compare(record(0).getEpsiT(), 0);
        // With CAM, risk and NE the value is the layer's own calculation.
        enter(fieldOf("cam"), "0,8");
        form.setRisk(50);
        fuzzyCompare(record(0).getDblR(), 0.05, 1e-12);
        enter(fieldOf("ne"), "1500000");
        form.setKsIndex(3);
        press(h.findInPage("avCalculate"));
        var value = record(0).getEpsiT();
        verify(value > 10 && value < 1000, "εt " + value);
        compare(form.rows[0].value, value.toFixed(3));
        compare(h.findInPage("avValue0").text, value.toFixed(3));
        verify(Number(form.text("kr")) > 0);
        // Clearing the box: no row selected, the form hidden, the record unchecked.
        tick(0);
        compare(form.selectedRow, -1);
        verify(!record(0).getBoxChecked());
        verify(!h.findInPage("avFormFields").visible);
    }

    function test_kdHelpNeverGivesAnInfiniteStress() {
        var form = openAdmissiblePage();
        freeLayer(form, 2, 2);
        enter(fieldOf("cam"), "0.8");
        form.setRisk(50);
        enter(fieldOf("ne"), "1000000");
        enter(fieldOf("sigma6"), "0.75");
        enter(fieldOf("munb"), "15");
        enter(fieldOf("sh"), "0.03");
        enter(fieldOf("sn"), "1");
        form.setKsIndex(3);
        press(h.findInPage("avButton_invkd"));
        var help = popup("kdHelp");
        var value147 = findChild(help.contentItem, "help_1_0");
        value147.clicked();
        compare(fieldOf("invkd").text, "1.47");
        fuzzyCompare(record(2).getDblKd(), 1 / 1.47, 1e-12);
        press(h.findInPage("avCalculate"));
        var stress = record(2).getSigmaT();
        verify(stress > 0 && isFinite(stress), "σt " + stress);
        // Clicking the highlighted value again writes 0: Kd is then not given, and no value is computed.
        value147.clicked();
        compare(Number(fieldOf("invkd").text), 0);
        verify(!isFinite(record(2).getDblKd()));
        press(h.findInPage("avCalculate"));
        compare(record(2).getSigmaT(), 0);
        compare(form.rows[2].value, "");
        help.close();
    }

    function test_baseThicknessGivesSh() {
        var form = openAdmissiblePage();
        h.findInPage("structModelM").setShAutomatic(false);
        freeLayer(form, 1, 1);
        verify(fieldOf("hs").enabled);
        form.setFineGrading(true);
        enter(fieldOf("hs"), "0.12");
        compare(fieldOf("sh").text, "0.015");
        form.setFineGrading(false);
        compare(fieldOf("sh").text, "0.016");
        fuzzyCompare(record(1).getDblSh(), 0.016, 0.0005);
    }

    function test_ksChoiceOfAStoredValue_data() {
        return [{
            "tag": "1/1.1",
            "ks": 0.909091,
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
        form.selectRow(1);
        compare(form.ksIndex, data.index);
        if (data.index === 4)
            compare(form.ksOther, "0.95");

    }

    function test_camAndRiskGuides() {
        var form = openAdmissiblePage();
        tick(0);
        press(h.findInPage("avButton_cam"));
        var cam = popup("camGuide");
        var guide = findChild(cam, "guide");
        // Bituminous materials on a transit road: 0.8.
        compare(guide.resultText, "0.8");
        guide.choose("norme", 2);
        guide.choose("type", 0);
        guide.choose("voie", 1);
        guide.choose("structure", 2);
        compare(guide.resultText, "0.8");
        findChild(cam.contentItem, "guideAccept").clicked();
        compare(fieldOf("cam").text, "0.8");
        fuzzyCompare(record(0).getDblCAM(), 0.8, 1e-12);
        press(h.findInPage("avButton_risk"));
        var risk = popup("riskGuide");
        var rg = findChild(risk, "guide");
        compare(rg.resultText, "30");
        // Urban avenues leave the choice between 15 % and 20 %.
        rg.choose("type", 1);
        rg.choose("voie", 1);
        verify(rg.riskChoiceShown);
        rg.setChosenRisk(18);
        findChild(risk.contentItem, "guideAccept").clicked();
        compare(form.risk, 180);
        fuzzyCompare(record(0).getDblR(), 0.18, 1e-12);
    }

    function test_historyWithoutSelection() {
        var form = openAdmissiblePage();
        compare(form.selectedRow, -1);
        var cam = record(0).getDblCAM();
        var criterion = record(0).getCritere();
        // With no row selected the export goes out as it is: no form is written into any layer.
        press(h.findInPage("avHistory"));
        compare(form.selectedRow, -1);
        compare(record(0).getDblCAM(), cam);
        compare(record(0).getCritere(), criterion);
    }

    name: "AdmissibleValues"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
