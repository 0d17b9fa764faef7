import QtQuick 2.15
import QtTest 1.15

// The airfield windows' side panes and notes as a user meets them in a new project: the gear's pane beside the traffic
// table in the smallest window, the damage page's buttons and export line there, the PCR page opened and calculated,
// and a traffic without movement said where the damage and the PCR are shown.
PageCase {
    id: tc

    property MainWindowHarness h
    property UserInput input: h.input

    function project() {
        return h.find("mySession").getProjetAero();
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        h.close();
    }

    // Whether the item is drawn whole within the view that clips it.
    function wholeIn(item, view) {
        var at = item.mapToItem(view, 0, 0);
        return at.x >= -0.5 && at.y >= -0.5 && at.x + item.width <= view.width + 0.5 && at.y + item.height <= view.height + 0.5;
    }

    function test_gearPaneBesideTheTable_data() {
        return [{
            "tag": "design, French",
            "choice": "btnStandard",
            "window": "daWin",
            "language": "fr"
        }, {
            "tag": "design, English",
            "choice": "btnStandard",
            "window": "daWin",
            "language": "en"
        }, {
            "tag": "ACR/PCR, French",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "language": "fr"
        }, {
            "tag": "ACR/PCR, English",
            "choice": "btnACRPCR",
            "window": "dapWin",
            "language": "en"
        }];
    }

    // In the smallest window the traffic table keeps its columns through the mass kind whole, the next column is not
    // shown cut against the gear's pane, and the pane stands in a frame of its own beside the table, its settings
    // inside it.
    function test_gearPaneBesideTheTable(data) {
        h.openAirfieldWindow(data.choice, data.window);
        h.resize(905, 560);
        traducteur.selectLanguage(data.language);
        var page = h.showAirfieldStep(1, "maTrafic");
        h.drawn(page);
        var table = findChild(page, "trafficTable");
        var frame = findChild(page, "gearFrame");
        verify(frame !== null && frame.visible, "the gear's pane has a frame");
        var tableRight = table.mapToItem(page, table.width, 0).x;
        verify(frame.mapToItem(page, 0, 0).x >= tableRight, "the pane's frame beside the table, not over it");
        for (var i = 0; i < 14; ++i) {
            var header = findChild(page, "trafficHeader" + i);
            var left = header.mapToItem(table, 0, 0).x;
            var right = left + header.width - header.rightPadding;
            if (i <= 3)
                verify(right <= table.width + 0.5, header.text + " whole in the table");
            else if (header.text !== "")
                verify(left >= table.width - 0.5 || right <= table.width + 0.5, header.text + " cut at the table's edge, against the pane");
        }
        var cells = ["marque0", "modele0", "type0", "typeMasse0"];
        for (var c = 0; c < cells.length; ++c) verify(wholeIn(findChild(page, cells[c]), table), cells[c] + " whole in the table")
        var boxes = ["gearWheels", "gearAxes", "gearNose"];
        for (var b = 0; b < boxes.length; ++b) verify(wholeIn(findChild(page, boxes[b]), frame), boxes[b] + " inside the pane's frame")
    }

    // The lists a page shows, each with the width its text has: every list item under root, visible or not.
    function listsUnder(root) {
        var found = [];
        var pending = [root];
        while (pending.length > 0) {
            var item = pending.pop();
            if (item.textAt !== undefined && item.indicator !== undefined && item.displayText !== undefined)
                found.push(item);

            for (var i = 0; i < item.children.length; ++i) pending.push(item.children[i])
        }
        return found;
    }

    // Each list shown on the page reads its choice whole in its closed cell, and a plane list each of its entries (a
    // column that changes width with a row's plane would move the columns beside it): the text in the list's font
    // within the room the cell leaves it.
    function entriesWhole(page, what) {
        var lists = listsUnder(page);
        var checked = 0;
        for (var l = 0; l < lists.length; ++l) {
            var list = lists[l];
            if (!list.visible || list.width <= 0)
                continue;

            var text = list.contentItem;
            var room = text.width - (text.leftPadding || 0) - (text.rightPadding || 0);
            var texts = [list.displayText];
            if (list.objectName.indexOf("plan") === 0) {
                for (var i = 0; i < list.count; ++i) {
                    texts.push(list.textAt(i));
                }
            }
            entryMetrics.font = list.font;
            for (var t = 0; t < texts.length; ++t) {
                entryMetrics.text = texts[t];
                verify(entryMetrics.advanceWidth <= room + 0.5, what + ": " + (list.objectName || "a list") + " shows \"" + texts[t] + "\" " + entryMetrics.advanceWidth + " wide in " + room);
                ++checked;
            }
        }
        verify(checked > 0, what + ": lists checked");
    }

    function test_listEntriesWhole_data() {
        return [{
            "tag": "French",
            "language": "fr"
        }, {
            "tag": "English",
            "language": "en"
        }];
    }

    // In the smallest window, the structure page (design on and off, the plane lists then enabled) and the results
    // over a plane show every entry of their lists whole, the calculation planes' "supérieur"/"inférieur" included.
    function test_listEntriesWhole(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(905, 560);
        traducteur.selectLanguage(data.language);
        var structure = h.showAirfieldStep(0, "maStruct");
        h.drawn(structure);
        entriesWhole(structure, "design structure");
        input.click(findChild(structure, "switchDimensionnement"));
        tryCompare(findChild(structure, "switchDimensionnement"), "checked", false);
        h.drawn(structure);
        entriesWhole(structure, "structure");
        var results = h.showAirfieldStep(4, "maResultats");
        input.click(findChild(results, "resultTabs").itemAt(2));
        h.drawn(results);
        entriesWhole(results, "results over a plane");
    }

    // In the smallest window, after "Exporter" on the damage page: the RseR guide stays beside the export button,
    // both whole in the side panel, and the line that says where the export went is in sight under them.
    function test_exportLeavesTheButtonsWhole() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(905, 560);
        h.saveAirfieldProject();
        var damage = h.showAirfieldStep(3, "maDommages");
        var side = findChild(damage, "damageSide");
        var exportButton = findChild(damage, "exportDamage");
        var guide = findChild(damage, "guideRser");
        verify(wholeIn(guide, side), "the guide whole before the export");
        input.click(exportButton);
        verify(!win.isMessageBox, h.findInPage("messageText").text);
        var status = findChild(damage, "damageExportStatus");
        compare(status.text, "Exporté : " + project().getExportFile());
        tryVerify(function() {
            return wholeIn(status, side);
        }, 10000, "the export's line in sight");
        h.drawn(damage);
        verify(wholeIn(status, side), "the export's line in sight");
        verify(wholeIn(exportButton, side), "the export button whole");
        verify(wholeIn(guide, side), "the guide whole after the export");
        compare(guide.mapToItem(side, 0, 0).y, exportButton.mapToItem(side, 0, 0).y, "the guide beside the export button");
    }

    // The PCR page, opened and calculated in the default window and the smallest, lays its column out once: its width
    // leaves the scroll bar's room whether the bar shows or not, and no binding of it runs into itself (the suites
    // fail on the warning that says so).
    function test_pcrPageLaidOut_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "905x560",
            "w": 905,
            "h": 560
        }];
    }

    function test_pcrPageLaidOut(data) {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        h.resize(data.w, data.h);
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "300000");
        for (var i = 0; i < 3; ++i) input.click(findChild(traffic, "addAfter0"))
        var page = h.showAirfieldStep(2, "pcrPcr");
        input.click(findChild(page, "pcrCalculer"));
        tryVerify(function() {
            return h.page().calcWin.admEnabled;
        }, 180000, "end of the PCR");
        var view = findChild(page, "pcrView");
        var bar = findChild(page, "pcrBar");
        var column = view.contentItem.children[0];
        compare(column.width, view.width - bar.width, "the bar's room kept beside the column");
        compare(view.contentHeight, column.height);
    }

    function test_trafficWithoutMovementSaid_data() {
        return [{
            "tag": "French"
        }, {
            "tag": "English",
            "english": "The traffic has no movement"
        }];
    }

    // A new project's traffic has no movement: the PCR page says so after "Calculer" rather than leave "PCR = XXX"
    // unexplained, and the damage page beside its zero damage; once a movement count is typed, neither says it.
    function test_trafficWithoutMovementSaid(data) {
        h.openAirfieldWindow("btnACRPCR", "dapWin");
        if (data.english)
            traducteur.selectLanguage("en");

        var page = h.showAirfieldStep(2, "pcrPcr");
        input.click(findChild(page, "pcrCalculer"));
        // The calculation's time shows once it ends, rating or not.
        tryVerify(function() {
            return h.page().calcWin.pcrTime !== "" && !h.page().progShown;
        }, 180000, "end of the PCR");
        compare(findChild(page, "pcrValue").text.indexOf("XXX") >= 0, true);
        // No rating, no admissibility to show: its step stays out of reach, and a click on it leaves the PCR page.
        var admissibility = h.findInPage("stepButton3");
        verify(!admissibility.enabled, "no admissibility without a rating");
        mouseClick(admissibility);
        compare(h.page().calcWin.currentPage, 2);
        var said = findChild(page, "pcrNoMovement");
        verify(said.visible, "the PCR page says the traffic has no movement");
        verify(said.text.indexOf(data.english || "Le trafic n'a aucun mouvement") === 0, said.text);
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "300000");
        h.showAirfieldStep(2, "pcrPcr");
        verify(!said.visible, "said no more once the traffic moves");
        h.close();
        h.openAirfieldWindow("btnStandard", "daWin");
        if (data.english)
            traducteur.selectLanguage("en");

        var damage = h.showAirfieldStep(3, "maDommages");
        // No damage, in the decimal mark of the language shown.
        compare(findChild(damage, "maxLabel").text.indexOf(data.english ? "0.000" : "0,000") > 0, true);
        var note = findChild(damage, "damageNoMovement");
        verify(note.visible, "the damage page says the traffic has no movement");
        verify(note.text.indexOf(data.english || "Le trafic n'a aucun mouvement") === 0, note.text);
        input.typeInto(findChild(h.showAirfieldStep(1, "maTrafic"), "nbMvtU0"), "10");
        h.showAirfieldStep(3, "maDommages");
        verify(!note.visible, "said no more once the traffic moves");
    }

    name: "AirfieldPanes"
    when: windowShown

    TextMetrics {
        id: entryMetrics
    }

    h: MainWindowHarness {
        test: tc
    }

}
