import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// What the renderer actually draws for the raised controls (buttons, lists, dialogs, tool bars, drawers, switches,
// check boxes), read back from the window's frame: the suites run with the software scene graph, where a background
// drawn through an effect, a mark shrunk to nothing or a press feedback that fades out can be left undrawn or drawn
// for ever. Texts on buttons read on their fill by the contrast of the pixels shown. And the open list of a combo
// box, as wide as its longest entry and inside the window.
PageCase {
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

    // Waits until what `read` returns has stopped changing (a strip opening, a panel laying itself out): the same value
    // at three checks in a row.
    function steady(read, what) {
        var values = [];
        tryVerify(function() {
            values.push(String(read()));
            var n = values.length;
            return n >= 3 && values[n - 1] === values[n - 2] && values[n - 2] === values[n - 3];
        }, 20000, what + " settles");
    }

    // Waits until the road window's message strip has finished opening.
    function stripOpen() {
        var strip = h.findInPage("messageStrip");
        tryVerify(function() {
            return strip.height > 0;
        }, 20000, "the message strip opens");
        steady(function() {
            return strip.height;
        }, "the message strip");
    }

    // The contrast of a button's text on its fill as shown: the fill read in the padding left of the text, the text
    // as the pixel of its line that differs most from the fill (the core of a stroke, not its blended edge).
    function shownTextContrast(button) {
        var fill = shown(button, button.leftPadding / 2, button.height / 2);
        var text = fill;
        var content = button.contentItem;
        var rows = [content.y + content.height / 2, content.y + content.height / 2 - 2];
        for (var r = 0; r < rows.length; ++r) {
            for (var x = content.x; x < content.x + content.width; ++x) {
                var c = testHelper.shownColour(button, x, rows[r]);
                if (Contrast.ratio(c, fill) > Contrast.ratio(text, fill))
                    text = c;

            }
        }
        return {
            "ratio": Contrast.ratio(text, fill),
            "text": text,
            "fill": fill
        };
    }

    // The tool bar that holds an item.
    function barOf(item) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.position !== undefined && p.background && p.contentItem)
                return p;

        }
        verify(false, "no bar above " + item.objectName);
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
            // Arranged: the bar as quitting with changes not saved shows it.
            h.win.closeRequest = true;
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

    // The mechanics/frost switch's handle, over its track.
    function test_switchHandleShown() {
        openRoadWindow();
        var toggle = h.findInPage("mechFrostSwitch");
        input.usable(toggle, "switch");
        var handle = toggle.indicator.children[1];
        expectShown(handle, handle.width / 2, handle.height / 2, handle.color, "switch handle");
    }

    // Each module's drawer, opened from its menu button, hides the page beneath: its own colour below its entries and
    // beside them, not the page.
    function test_drawersShowTheirBackground_data() {
        return [{
            "tag": "road design",
            "open": function() {
                h.openRoadWindow();
            },
            "drawer": "drawer"
        }, {
            "tag": "back-calculation",
            "open": function() {
                h.openStarter("tileBackCalculation", "rcWin");
            },
            "drawer": "drawer"
        }, {
            "tag": "equivalent temperature",
            "open": function() {
                h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
            },
            "drawer": "drawer"
        }, {
            "tag": "expertise",
            "open": function() {
                h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
            },
            "drawer": "projectDrawer"
        }, {
            "tag": "airfield",
            "open": function() {
                h.openAirfieldWindow("btnStandard", "daWin");
            },
            "drawer": "drawer"
        }];
    }

    function test_drawersShowTheirBackground(data) {
        openWindow(984, 590);
        data.open();
        input.click(h.findInPage("menuButton"));
        var drawer = h.findInPage(data.drawer);
        tryCompare(drawer, "position", 1);
        coverPage();
        var back = drawer.background;
        // Below the entries, at the foot, and beside the first entries' short texts.
        var points = [[back.width / 2, back.height - 4], [back.width - 6, back.height / 2], [back.width - 6, back.height * 0.1]];
        for (var i = 0; i < points.length; ++i) expectShown(back, points[i][0], points[i][1], back.color, data.tag + " drawer")
    }

    // A click on the menu button, the drawer closed again and the page changed twice: the bar around the button and
    // beside it shows the bar's own colour, with nothing left of the press (a grey disc, a lighter band).
    function test_noPressLeftOverInTheBar_data() {
        return [{
            "tag": "back-calculation",
            "open": function() {
                h.openStarter("tileBackCalculation", "rcWin");
            },
            "steps": [1, 3]
        }, {
            "tag": "road design",
            "open": function() {
                h.openRoadWindow();
            },
            "steps": [1, 0]
        }];
    }

    function test_noPressLeftOverInTheBar(data) {
        openWindow(984, 590);
        data.open();
        // The pointer goes to each control before its click, as a user's does: a press feedback follows the pointer.
        var menu = h.findInPage("menuButton");
        input.usable(menu, "menu button");
        mouseMove(menu, menu.width / 2, menu.height / 2);
        input.click(menu);
        var drawer = h.findInPage("drawer");
        tryCompare(drawer, "position", 1);
        // Closed as a user does, with a click on the page beside it.
        mouseMove(h.win.contentItem, h.win.width - 10, h.win.height / 2);
        mouseClick(h.win.contentItem, h.win.width - 10, h.win.height / 2);
        tryVerify(function() {
            return !drawer.visible;
        }, 20000, "the drawer closes");
        for (var i = 0; i < data.steps.length; ++i) {
            var step = h.findInPage("stepButton" + data.steps[i]);
            input.usable(step, "step button");
            mouseMove(step, step.width / 2, step.height / 2);
            input.click(step);
        }
        var bar = barOf(menu);
        var colour = bar.background.color;
        // Along the bar's top and foot, from its left end to well past the menu button, where a press was seen to stay.
        var end = menu.mapToItem(bar, menu.width, 0).x + 4 * menu.width;
        for (var x = 2; x < end; x += 6) {
            expectShown(bar, x, 2, colour, data.tag + ", top of the bar");
            expectShown(bar, x, bar.height - 2, colour, data.tag + ", foot of the bar");
        }
    }

    // An unchecked box is empty: checked and unchecked again with the mouse, it shows the surface inside its frame,
    // no dot or trace of the mark ("axes de rlt" of the airfield traffic, a box of the road note panel).
    function test_uncheckedBoxEmpty_data() {
        return [{
            "tag": "airfield, axes de rlt",
            "open": function() {
                h.openAirfieldWindow("btnStandard", "daWin");
                h.showAirfieldStep(1, "maTrafic");
            },
            "box": "gearAxes"
        }, {
            "tag": "road note panel",
            "open": function() {
                h.openRoadWindow();
                // The note is offered once the results are shown.
                input.click(h.findInPage("stepButton4"));
                tryCompare(h.findInPage("resultsPage"), "status", Loader.Ready, 60000);
                tryVerify(function() {
                    return !h.findInPage("busy").running;
                }, 60000, "the calculation ends");
                h.drawerEntry("report");
            },
            "box": "noteBox2"
        }];
    }

    function test_uncheckedBoxEmpty(data) {
        openWindow(984, 590);
        data.open();
        var box = h.findInPage(data.box);
        input.usable(box, data.box);
        // The pointer comes to the box, clicks, and leaves it for the window's corner, as a user's does.
        mouseMove(box, box.indicator.x + box.indicator.width / 2, box.height / 2);
        var wasChecked = box.checked;
        input.click(box);
        tryCompare(box, "checked", !wasChecked);
        input.click(box);
        tryCompare(box, "checked", wasChecked);
        if (wasChecked) {
            input.click(box);
            tryCompare(box, "checked", false);
        }
        mouseMove(h.win.contentItem, h.win.width - 2, h.win.height - 2);
        var mark = box.indicator;
        // The surface at the box's left edge, clear of anything drawn around its mark.
        var surface = shown(box, 1, mark.y + mark.height / 2);
        // The inside of the frame, clear of its 2-pixel edge: the middle, where the dot was seen, and around it; and
        // just outside the frame, where the pointer's feedback was seen to stay.
        var points = [[0.5, 0.5], [0.35, 0.35], [0.65, 0.65], [0.35, 0.65], [0.65, 0.35], [-0.2, 0.5], [1.2, 0.5]];
        for (var i = 0; i < points.length; ++i) {
            var x = mark.x + points[i][0] * mark.width;
            var y = mark.y + points[i][1] * mark.height;
            var c = testHelper.shownColour(box, x, y);
            verify(near(c, surface, 0.03), data.tag + ": " + describe(c) + " at " + Math.round(x) + ", " + Math.round(y) + " of the unchecked box, on a surface of " + describe(surface));
        }
    }

    // The road window's message strip at the smallest window: the buttons of the question that guards unsaved work
    // (Oui, Non) and the Ok of a notice, their text read on their fill on screen with a contrast of at least 4.5:1.
    function test_messageStripButtonsReadable_data() {
        return [{
            "tag": "unsaved work, Oui / Non",
            "question": true,
            "buttons": ["messageYes", "messageNo"]
        }, {
            "tag": "catalogue notice, Ok",
            "question": false,
            "buttons": ["messageYes"]
        }];
    }

    function test_messageStripButtonsReadable(data) {
        openWindow(905, 512);
        h.openRoadWindow();
        if (data.question) {
            input.typeInto(h.findInPage("thickness1"), "0.17");
            input.click(h.findInPage("homeButton"));
        } else {
            input.click(h.findInPage("btnCatalogue"));
        }
        stripOpen();
        for (var i = 0; i < data.buttons.length; ++i) {
            var button = h.findInPage(data.buttons[i]);
            input.usable(button, data.buttons[i]);
            // Read again on later frames while the strip may still be settling (a frame drawn before its last move
            // shows the button elsewhere), for as long as tryVerify would wait.
            var read = shownTextContrast(button);
            for (var until = Date.now() + 20000; read.ratio < 4.5 && Date.now() < until; read = shownTextContrast(button)) nextFrame(h.win)
            verify(read.ratio >= 4.5, data.buttons[i] + " \"" + button.text + "\": text " + describe(read.text) + " on " + describe(read.fill) + ", contrast " + read.ratio.toFixed(2) + ":1");
        }
    }

    // At the smallest window the frost structure diagram keeps its bands while the message strip is shown: the
    // strip covers the page's foot, it does not squeeze the diagram into one band of overlapping names.
    function test_frostDiagramKeptUnderTheStrip() {
        openWindow(905, 512);
        h.openRoadWindow();
        input.typeInto(h.findInPage("thickness1"), "0.17");
        input.click(h.findInPage("mechFrostSwitch"));
        tryCompare(h.findInPage("frostLoader"), "status", Loader.Ready);
        var bands = [];
        var heights = [];
        for (var i = 0; ; ++i) {
            var band = findChild(h.page(), "frostBand" + i);
            if (!band)
                break;

            bands.push(band);
        }
        verify(bands.length >= 2, "the diagram has its bands");
        var bandHeights = function bandHeights() {
            return bands.map(function(b) {
                return b.height;
            });
        };
        steady(bandHeights, "the diagram");
        heights = bandHeights();
        input.click(h.findInPage("homeButton"));
        var no = h.findInPage("messageNo");
        tryVerify(function() {
            return no.visible;
        }, 20000, "the question is asked");
        stripOpen();
        for (var j = 0; j < bands.length; ++j) {
            verify(Math.abs(bands[j].height - heights[j]) < 0.5, "band " + j + ": " + bands[j].height + " high beside the strip, " + heights[j] + " before");
        }
        input.click(no);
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
