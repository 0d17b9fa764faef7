import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// What the renderer actually draws for the raised controls (buttons, lists, dialogs, tool bars, drawers, switches),
// read back from the window's frame: the suites run with the software scene graph, which draws no shadow effect,
// and a control whose background hides behind such an effect leaves its text floating over the page. And the open
// list of a combo box, as wide as its longest entry and inside the window.
TestCase {
    id: tc

    property MainWindowHarness h
    property UserInput input
    property int frames: 0
    readonly property color markerColour: "#ff00ff"

    function countFrame() {
        ++frames;
    }

    // A frame drawn after everything arranged so far: a frame read earlier may still show the previous state.
    function nextFrame(window) {
        var before = frames;
        window.update();
        tryVerify(function() {
            return frames > before;
        }, 20000, "the window draws a new frame");
    }

    // The colour shown at (x, y) of `item` in a frame drawn now.
    function shown(item, x, y) {
        nextFrame(item.Window.window);
        var c = testHelper.shownColour(item, x, y);
        verify(c.valid, "the window's frame can be read at " + x + ", " + y);
        return c;
    }

    // Colours as read from a frame: eight bits a channel, and the blending of antialiased edges.
    function near(a, b, tolerance) {
        return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance && Math.abs(a.b - b.b) <= tolerance;
    }

    function describe(c) {
        return "rgb(" + Math.round(c.r * 255) + ", " + Math.round(c.g * 255) + ", " + Math.round(c.b * 255) + ")";
    }

    function expectShown(item, x, y, expected, what) {
        var c = shown(item, x, y);
        verify(near(c, expected, 0.03), what + ": " + describe(expected) + " expected at " + Math.round(x) + ", " + Math.round(y) + ", " + describe(c) + " shown");
    }

    function openWindow(width, height) {
        h.open(true);
        h.resize(width, height);
        frames = 0;
        h.win.frameSwapped.connect(countFrame);
    }

    function openRoadWindow() {
        openWindow(984, 590);
        h.openRoadWindow();
    }

    function openList(combo) {
        input.click(combo);
        tryVerify(function() {
            return combo.popup.opened;
        }, 20000, (combo.objectName || "list") + " opens");
        return combo.popup;
    }

    // A plain colour over everything the window's pages draw, below the popups, dialogs and drawers: wherever one of
    // them leaves its background undrawn, the marker shows through.
    function coverPage() {
        return createTemporaryObject(marker, h.win.contentItem);
    }

    function expectListOverMarker(popup, what) {
        // Inside the entries' side paddings, where no text is drawn, at the top, middle and bottom of the list.
        var xs = [6, popup.width - 6];
        var ys = [6, popup.height / 2, popup.height - 6];
        for (var i = 0; i < xs.length; ++i) {
            for (var j = 0; j < ys.length; ++j) {
                var c = shown(popup.background, xs[i], ys[j]);
                verify(!near(c, markerColour, 0.3), what + ": the page shows through the list at " + Math.round(xs[i]) + ", " + Math.round(ys[j]) + " (" + describe(c) + ")");
            }
        }
    }

    function expectInside(popup, window) {
        var left = popup.background.mapToItem(null, 0, 0).x;
        verify(left >= 0 && left + popup.width <= window.width, "list from " + left + " to " + (left + popup.width) + " inside a window " + window.width + " wide");
    }

    // The width an entry needs to show its whole text.
    function textWidth(entry) {
        return entry.implicitContentWidth + entry.leftPadding + entry.rightPadding;
    }

    // Every entry of the open list shown whole, the list inside the window; returns the widest entry's width.
    function expectEntriesWhole(combo) {
        var popup = combo.popup;
        var view = popup.contentItem;
        var widest = 0;
        for (var i = 0; i < combo.count; ++i) {
            view.positionViewAtIndex(i, ListView.Contain);
            var entry = null;
            tryVerify(function() {
                entry = view.itemAtIndex(i);
                return entry !== null;
            }, 20000, "entry " + i + " made");
            var wanted = textWidth(entry);
            widest = Math.max(widest, wanted);
            verify(entry.width >= wanted, "\"" + combo.textAt(i) + "\" whole: " + wanted + " wanted, " + entry.width + " given");
        }
        verify(popup.width >= widest, "list " + popup.width + " wide for an entry of " + widest);
        expectInside(popup, combo.Window.window);
        return widest;
    }

    function cleanup() {
        h.close();
    }

    // The buttons of the quit bar and of the home page stand out from what surrounds them, their text in another
    // colour than their background.
    function test_buttonsShowTheirBackground_data() {
        return [{
            "tag": "quit bar, Quitter",
            "name": "quitConfirm",
            "quitBar": true
        }, {
            "tag": "quit bar, Annuler",
            "name": "quitCancel",
            "quitBar": true
        }, {
            "tag": "home, Configuration",
            "name": "buttonConfiguration",
            "quitBar": false
        }];
    }

    function test_buttonsShowTheirBackground(data) {
        openWindow(984, 590);
        if (data.quitBar) {
            input.click(h.findInPage("buttonQuit"));
            tryCompare(h.find("quitBox"), "height", h.find("styleGraphique").intObjHtr);
        }
        var button = data.quitBar ? h.find(data.name) : h.findInPage(data.name);
        input.usable(button, data.name);
        // Left of the text inside the background, and just left of the button.
        var inside = shown(button, 3, button.height / 2);
        var outside = testHelper.shownColour(button, -3, button.height / 2);
        verify(!near(inside, outside, 0.03), data.name + " stands out: " + describe(inside) + " inside, " + describe(outside) + " beside it");
        verify(!near(inside, button.contentItem.color, 0.3), data.name + ": text " + describe(button.contentItem.color) + " on " + describe(inside));
        if (button.background.color.a > 0.99)
            verify(near(inside, button.background.color, 0.03), data.name + ": " + describe(inside) + " shown for " + describe(button.background.color));

    }

    function test_configurationPageSurfaces() {
        openWindow(984, 590);
        input.click(h.findInPage("buttonConfiguration"));
        h.waitForPage("configurationPage");
        // The tool bar's own colour, right of its title.
        var bar = h.findInPage("toolBar");
        expectShown(bar, bar.width - 4, bar.height / 2, bar.background.color, "tool bar");
        // The language list drawn over the page.
        var popup = openList(h.findInPage("languageBox"));
        var cover = coverPage();
        expectShown(cover, 2, cover.height - 2, markerColour, "marker");
        expectListOverMarker(popup, "language list");
        keyClick(Qt.Key_Escape);
        tryVerify(function() {
            return !popup.visible;
        });
        cover.destroy();
        // A new zoom asks for a confirmation in a dialog drawn over the dimmed page.
        var slider = h.findInPage("zoomSlider");
        input.click(slider, slider.width * 0.9, slider.height / 2);
        input.click(h.findInPage("validateButton"));
        var dialog = null;
        tryVerify(function() {
            dialog = h.page().confirmDialog;
            return dialog !== null && dialog.opened;
        }, 20000, "the zoom question opens");
        coverPage();
        // In the left padding, beside the text.
        expectShown(dialog.background, 8, dialog.background.height / 2, dialog.background.color, "question dialog");
        input.click(findChild(dialog, "questionNo"));
    }

    function test_roadWindowSurfaces() {
        openRoadWindow();
        // The mechanics/frost switch's handle, over its track.
        var toggle = h.findInPage("mechFrostSwitch");
        input.usable(toggle, "switch");
        var handle = toggle.indicator.children[1];
        expectShown(handle, handle.width / 2, handle.height / 2, handle.color, "switch handle");
        // The project drawer, opened from the menu button.
        input.click(h.findInPage("menuButton"));
        var drawer = h.findInPage("drawer");
        tryCompare(drawer, "position", 1);
        coverPage();
        expectShown(drawer.background, drawer.background.width - 4, drawer.background.height - 4, drawer.background.color, "drawer");
    }

    // The variation types of the expertise variants page, the longest cut in the list before: whole in the open list,
    // nothing of the page through it, at the default size and the smallest.
    function test_variationTypesWhole_data() {
        return [{
            "tag": "984 x 590",
            "width": 984,
            "height": 590
        }, {
            "tag": "905 x 512",
            "width": 905,
            "height": 512
        }];
    }

    function test_variationTypesWhole(data) {
        openWindow(data.width, data.height);
        h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
        var loader = h.findInPage("stepLoader");
        tryVerify(function() {
            return loader.item !== null && loader.item.objectName === "expVariants";
        }, 5000);
        var page = loader.item;
        input.click(findChild(page, "layerRow0"), 10);
        var combo = findChild(page, "typeBox");
        var popup = openList(combo);
        // The closed box is itself as wide as its longest type now; the list must still show every type whole.
        expectEntriesWhole(combo);
        coverPage();
        expectListOverMarker(popup, "variation types");
    }

    // Lists opened by a click, their entries longer than the closed box: beside the window's left edge, against its
    // right edge (the list moves back inside), and longer than the window itself (the list is the window's width).
    function test_listAsWideAsItsLongestEntry_data() {
        var longEntries = ["Cendres volantes silico-alumineuses", "Proportionnel à une autre couche", "NFP98-086 2019"];
        return [{
            "tag": "left",
            "right": false,
            "fitsWindow": true,
            "entries": longEntries
        }, {
            "tag": "against the right edge",
            "right": true,
            "fitsWindow": true,
            "entries": longEntries
        }, {
            "tag": "longer than the window",
            "right": false,
            "fitsWindow": false,
            "entries": ["Court", new Array(40).join("Grave-bitume de classe 3 ")]
        }];
    }

    function test_listAsWideAsItsLongestEntry(data) {
        openWindow(905, 512);
        var combo = createTemporaryObject(narrowCombo, h.win.contentItem, {
            "model": data.entries
        });
        if (data.right)
            combo.x = h.win.width - combo.width - 2;

        var popup = openList(combo);
        if (data.fitsWindow) {
            verify(expectEntriesWhole(combo) > combo.width, "an entry longer than the closed box");
        } else {
            expectInside(popup, h.win);
            compare(popup.width, h.win.width - popup.leftMargin - popup.rightMargin);
        }
        // A click on the longest entry picks it.
        input.click(popup.contentItem.itemAtIndex(combo.count - 1));
        tryVerify(function() {
            return !popup.visible;
        });
        compare(combo.currentIndex, combo.count - 1);
    }

    name: "Renderer"
    when: windowShown

    Component {
        id: marker

        Rectangle {
            anchors.fill: parent
            z: 1e+06
            color: tc.markerColour
        }

    }

    Component {
        id: narrowCombo

        ComboBox {
            x: 4
            y: 60
            width: 120
        }

    }

    h: MainWindowHarness {
        test: tc
    }

    input: UserInput {
        test: tc
    }

}
