import QtQuick 2.15
import QtTest 1.15

// Where the windows a page opens appear on a desktop: framed and placed by a window manager, each opens whole within
// the screen's available area, title bar and foot included. Runs on a virtual X display with a window manager, at the
// screen sizes its suite is given.
PageCase {
    id: tc

    property MainWindowHarness h

    function cleanup() {
        h.close();
    }

    function initTestCase() {
        verify(Qt.platform.pluginName === "xcb", "runs on an X display with a window manager, not on " + Qt.platform.pluginName);
    }

    // The window framed by the manager (a frame larger than the window), then that frame within the available area,
    // wherever the manager first put it.
    function openedWhole(win, what) {
        verify(win !== null && win !== undefined, what + " opened");
        var area = testHelper.availableArea(win);
        tryVerify(function() {
            var frame = testHelper.frameOf(win);
            return frame.height > win.height && frame.width >= win.width;
        }, 20000, what + ": framed by the window manager, " + testHelper.frameOf(win));
        tryVerify(function() {
            var f = testHelper.frameOf(win);
            return f.x >= area.x && f.y >= area.y && f.x + f.width <= area.x + area.width && f.y + f.height <= area.y + area.height;
        }, 20000, what + ": frame " + testHelper.frameOf(win) + " within " + area);
    }

    function test_windowsOpenWhole_data() {
        return [{
            "tag": "materials library",
            "button": "btnMaterials",
            "loader": "matBibWin"
        }, {
            "tag": "structure catalogue",
            "button": "btnCatalogue",
            "loader": "bibStruct"
        }, {
            "tag": "frost materials",
            "button": "btnMaterialsG"
        }];
    }

    // Each from the road design window of a new project, as a new user opens it; the main window first.
    function test_windowsOpenWhole(data) {
        h.openRoadWindow();
        openedWhole(h.win, "the main window");
        var win = null;
        if (data.loader === undefined) {
            input.click(h.findInPage("mechFrostSwitch"));
            tryCompare(h.findInPage("frostLoader"), "visible", true);
            input.click(h.findInPage(data.button));
            tryVerify(function() {
                win = findChild(h.page(), "frostMaterialsWindow");
                return win !== null && win.visible;
            }, 20000, "the frost materials window");
        } else {
            input.click(h.findInPage(data.button));
            // The catalogue first says which materials' catalogue it holds.
            if (data.button === "btnCatalogue") {
                tryVerify(function() {
                    return h.findInPage("messageYes").visible;
                });
                input.click(h.findInPage("messageYes"));
            }
            var loader = h.findInPage(data.loader);
            tryVerify(function() {
                return loader.item !== null && loader.item.visible;
            }, 20000, data.tag);
            win = loader.item;
        }
        openedWhole(win, data.tag);
        win.close();
    }

    name: "WindowPlacement"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
