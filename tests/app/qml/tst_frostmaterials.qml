import QtQuick 2.15
import QtTest 1.15

// The frost materials window: libraries, the four family pages and the folding lists of materials, driven with the
// mouse.
PageCase {
    id: tc

    property MainWindowHarness h
    property var win: null

    function openWindow() {
        h.open(true);
        h.find("principalLoader").source = Qt.resolvedUrl("FrostWindowHost.qml");
        tryVerify(function() {
            return h.page() && h.page().objectName === "frostWindowHost";
        }, 5000);
        win = h.page().openWindow();
        verify(win !== null);
        h.drawn(win.contentItem);
        return win;
    }

    function table(page) {
        var t = win.table(page);
        verify(t !== null, "page " + page);
        return t;
    }

    function waitForRow(t, i) {
        var r = null;
        tryVerify(function() {
            r = findChild(t, "frostRow" + i);
            return r !== null;
        }, 20000, "row " + i + " shown");
        return r;
    }

    function rowCount() {
        var n = 0;
        for (var p = 0; p < 4; ++p) n += table(p).rows.count
        return n;
    }

    function cleanup() {
        if (win) {
            win.destroy();
            win = null;
        }
        h.close();
    }

    function test_librariesAndGroups_data() {
        return [{
            "tag": "Catalogue 1998",
            "library": 0,
            "count": 13
        }, {
            "tag": "NFP98-086 2011",
            "library": 1,
            "count": 14
        }, {
            "tag": "NFP98-086 2019",
            "library": 2,
            "count": 17
        }];
    }

    function test_librariesAndGroups(data) {
        openWindow();
        var box = win.libraryBox;
        compare(box.currentIndex, 2, "opens on NFP98-086 2019");
        if (data.library !== box.currentIndex)
            input.pick(box, data.library);

        compare(box.currentIndex, data.library);
        compare(rowCount(), data.count);
        // The treated soils sit with the hydraulic-bound materials: no page holds a frost material of another family.
        var db = h.find("mySession").getMaterialDB();
        for (var p = 0; p < 4; ++p) {
            var rows = table(p).rows;
            for (var i = 0; i < rows.count; ++i) {
                var type = db.getFrostMat(data.library, rows.get(i).frIndex).getType();
                compare(type === 4 ? 1 : type, p, rows.get(i).name);
            }
        }
    }

    function test_pagesAndFolding() {
        openWindow();
        var button = win.groupButton(1);
        input.click(button);
        verify(button.highlighted);
        verify(!win.groupButton(0).highlighted);
        compare(win.page, 1);
        // The first bituminous frost material that materials refer to: unfold, pick a name, fold again.
        var t = table(0);
        var row = -1;
        for (var i = 0; i < t.rows.count && row < 0; ++i) if (t.rows.get(i).nbMat > 0) {
            row = i;
        }
        verify(row >= 0);
        input.click(win.groupButton(0));
        var rowItem = waitForRow(t, row);
        var fold = findChild(rowItem, "foldButton");
        verify(fold.visible);
        input.click(fold);
        verify(!t.rows.get(row).listMatHide);
        var name = findChild(rowItem, "material0");
        verify(name !== null && name.visible);
        // The unfolded list is laid out before the user points at one of its names.
        h.drawn(win.contentItem);
        input.click(name);
        compare(t.rows.get(row).selectedMat, 0);
        input.click(fold);
        verify(t.rows.get(row).listMatHide);
        compare(t.rows.get(row).selectedMat, -1, "folding clears the highlighted name");
    }

    // With every list of a page unfolded the table holds more than it shows: its scroll bar says so, drawn and not
    // only while it moves, and no column lies under it; no header is cut.
    function test_unfoldedTableShowsItsBar() {
        openWindow();
        var t = table(0);
        for (var i = 0; i < t.rows.count; ++i) {
            if (t.rows.get(i).nbMat > 0) {
                var fold = findChild(waitForRow(t, i), "foldButton");
                input.click(fold);
                verify(!t.rows.get(i).listMatHide);
            }
        }
        var list = findChild(t, "frostTable");
        var bar = findChild(t, "frostTableBar");
        tryVerify(function() {
            return list.contentHeight > list.height;
        }, 20000, "the unfolded lists are more than the page shows");
        tryVerify(function() {
            return bar.visible && bar.contentItem.opacity > 0;
        }, 20000, "the table shows its scroll bar");
        var lastValue = findChild(waitForRow(t, 0), "value3");
        verify(lastValue.mapToItem(list, lastValue.width, 0).x <= bar.x + 0.5, "the last column ends before the bar");
        for (var c = 0; c < win.headers.length; ++c) {
            var header = findChild(t, "frostHeader" + c);
            verify(!header.truncated && header.contentWidth <= header.width + 0.5 && header.contentHeight <= header.height + 0.5, "\"" + header.text + "\" whole");
        }
    }

    // In English every header of the table begins as an English header does, with a capital letter or a symbol.
    function test_headersInEnglish() {
        openWindow();
        traducteur.selectLanguage("en");
        var t = table(0);
        var lower = [];
        for (var c = 0; c < win.headers.length; ++c) {
            var text = findChild(t, "frostHeader" + c).text;
            if (/^[a-z]/.test(text))
                lower.push(text);

        }
        traducteur.selectLanguage("fr");
        compare(lower.join(", "), "", "headers in lower case");
    }

    function test_unreferencedHasNoFoldButton() {
        openWindow();
        var found = false;
        for (var p = 0; p < 4; ++p) {
            var t = table(p);
            for (var i = 0; i < t.rows.count; ++i) {
                if (t.rows.get(i).nbMat === 0) {
                    input.click(win.groupButton(p));
                    var rowItem = waitForRow(t, i);
                    if (rowItem) {
                        verify(!findChild(rowItem, "foldButton").visible, t.rows.get(i).name);
                        found = true;
                    }
                }
            }
        }
        if (!found)
            skip("every frost material of the library is referred to");

    }

    function test_userLibraryListed() {
        h.open(true);
        verify(h.find("mySession").getMaterialDB().loadMatFile2(Qt.resolvedUrl("../data/userlib.csv")) > 0);
        h.find("principalLoader").source = Qt.resolvedUrl("FrostWindowHost.qml");
        tryVerify(function() {
            return h.page() && h.page().objectName === "frostWindowHost";
        }, 5000);
        win = h.page().openWindow();
        h.drawn(win.contentItem);
        var box = win.libraryBox;
        var index = box.find("Labo A");
        verify(index >= 3);
        input.pick(box, index);
        compare(rowCount(), 2);
        var t = table(0);
        compare(t.rows.get(0).name, "ub-labo");
        compare(findChild(waitForRow(t, 0), "statusLabel").text, "User");
    }

    name: "FrostMaterials"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
