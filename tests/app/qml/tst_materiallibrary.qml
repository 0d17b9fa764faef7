import QtQuick 2.15
import QtTest 1.15

// The materials library window opened from the structure page, and the design guides opened from the drawer and the
// structure page, as a user drives them.
TestCase {
    id: tc

    property MainWindowHarness h

    function openRoadWindow() {
        h.open(true);
        press(h.findInPage("tileRoad"));
        waitForPage("roadStarter");
        press(h.findInPage("btnStandard"));
        press(h.findInPage("btnNewProject"));
        waitForPage("newProjectPage");
        press(h.findInPage("nextButton"));
        waitForPage("drWin");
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

    function openLibrary() {
        press(h.findInPage("btnMaterials"));
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        });
        return loader.item;
    }

    function cellText(browser, page, row, column) {
        return browser.rows(page)[row].cells[column];
    }

    function cleanup() {
        h.close();
    }

    function test_tablesAndModuli() {
        openRoadWindow();
        var win = openLibrary();
        var browser = findChild(win, "browser");
        compare(browser.libraries.length >= 3, true);
        for (var page = 0; page < 4; ++page) verify(browser.rowCount(page) > 0, "page " + page)
        // The window shows the rows of the chosen page, and follows the temperature.
        tryVerify(function() {
            return findChild(win, "materialRows").count === browser.rowCount(0);
        });
        var bitumE = cellText(browser, 0, 0, 2);
        var boundE = cellText(browser, 1, 0, 2);
        browser.temp = 60;
        browser.freq = 30;
        verify(cellText(browser, 0, 0, 2) !== bitumE);
        verify(Number(cellText(browser, 0, 0, 2)) < Number(bitumE));
        compare(cellText(browser, 1, 0, 2), boundE);
        // The temperature stays within the material tables.
        browser.temp = 70;
        compare(browser.temp, 60);
    }

    function test_selectionToggles() {
        openRoadWindow();
        var win = openLibrary();
        var browser = findChild(win, "browser");
        var spy = createTemporaryObject(signalSpy, tc, {
            "target": win,
            "signalName": "selectedChanged"
        });
        browser.pressRow(0, 1);
        verify(win.selected);
        compare(browser.selectedIndex, 1);
        compare(browser.rows(0)[1].select, true);
        browser.pressRow(0, 2);
        verify(win.selected);
        compare(browser.selectedIndex, 2);
        compare(browser.rows(0)[1].select, false);
        browser.pressRow(0, 2);
        verify(!win.selected);
        verify(spy.count >= 3);
        // Each page keeps its own selection.
        browser.pressRow(0, 0);
        browser.page = 1;
        verify(!browser.selected);
        browser.page = 0;
        verify(browser.selected);
        compare(browser.selectedIndex, 0);
    }

    function test_failedLoadKeepsLayersAttached() {
        openRoadWindow();
        var model = h.findInPage("structModelM");
        var project = h.find("mySession").getStdRoadProject();
        verify(h.find("mySession").getMaterialDB().loadMatFile2(Qt.resolvedUrl("../data/userlib.csv")) > 0);
        model.reloadLibraries();
        model.setLibrary(0, 4);
        var layer = project.getStruct(0).getLayer(0);
        compare(layer.getBibNum(), 4);
        var name = layer.getMateriau();
        var win = openLibrary();
        var libraries = findChild(win, "browser").libraries.length;
        // A file cut short: the window says why, the library and the layer stay as they were.
        win.load(Qt.resolvedUrl("../../model/data/shortline.csv"));
        verify(win.loadMessage !== "");
        verify(findChild(win, "loadMessage").visible);
        compare(layer.getBibNum(), 4);
        compare(layer.getMateriau(), name);
        compare(findChild(win, "browser").libraries.length, libraries);
        win.load(Qt.resolvedUrl("../data/missing-library.csv"));
        verify(win.loadMessage !== "");
        compare(layer.getBibNum(), 4);
        // A good file replaces the user library: the layers that used the old one become free layers first.
        win.load(Qt.resolvedUrl("../data/userlib.csv"));
        compare(win.loadMessage, "");
        compare(project.getStruct(0).getLayer(0).getBibNum(), 0);
        tryCompare(h.findInPage("matBibWin"), "active", false);
    }

    function test_interfacesGuide() {
        openRoadWindow();
        press(h.findInPage("btnInterfaces"));
        var guide = h.findInPage("guideInterfaces");
        compare(findChild(guide, "interfaceRows").count, 1);
        guide.family = 2;
        compare(findChild(guide, "interfaceRows").count, 10);
        compare(findChild(guide, "interfaceReference").text, "Cf norme NF P98-086, Section 8.5.1.3");
        guide.close();
    }

    function test_offCarriagewayGuide() {
        openRoadWindow();
        press(h.findInPage("menuButton"));
        press(h.findInPage("drawer_guideHSC"));
        var guide = h.findInPage("guideHSC");
        compare(findChild(guide, "ruleRows").count, 3);
        guide.caseIndex = 3;
        compare(findChild(guide, "ruleRows").count, 4);
        guide.close();
    }

    name: "MaterialLibrary"
    when: windowShown

    Component {
        id: signalSpy

        SignalSpy {
        }

    }

    h: MainWindowHarness {
        test: tc
    }

}
