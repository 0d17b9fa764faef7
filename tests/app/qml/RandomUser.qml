import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// A user who does anything, in any order: clicks what the windows show (buttons, boxes, lists and their entries,
// fields, cells, drawings), clicks anywhere, scrolls, and keys into whatever has the keyboard, numbers typed as a
// hurried engineer types them (digits, commas, points, minus signs, exponents). Everything goes through the windows'
// real input path. The choices come from a seeded generator and each step waits until the windows have come to rest,
// so a seed plays the same steps for a good while; the pages' own timers make later steps depend on the machine's
// pace, so the last steps played are said with a failure.
QtObject {
    id: root

    property TestCase test
    // The generator's state (mulberry32).
    property int state: 1
    // The steps played, the last ones said with a failure, and the number of the one being played.
    property var steps: []
    property int step: 0
    // Controls never pressed: they end the program, not a page.
    readonly property var untouchable: ["buttonQuit", "quitConfirm"]
    readonly property string typedCharacters: "0123456789,.-e"
    readonly property var keys: [Qt.Key_Tab, Qt.Key_Backtab, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right, Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Delete, Qt.Key_Backspace, Qt.Key_Space]

    function seed(value) {
        state = value;
        steps = [];
    }

    // Uniform in [0, 1). The constants are written in parts of at most five digits: the document formatter writes
    // longer numbers with six significant digits.
    function next() {
        state = (state + ((27947 << 16) | 31221)) | 0;
        var t = Math.imul(state ^ (state >>> 15), state | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / (65536 * 65536);
    }

    function below(n) {
        return Math.floor(next() * n);
    }

    function pickOne(list) {
        return list[below(list.length)];
    }

    // Typed as it comes: digits mostly, and the marks a number may or may not take.
    function typedText() {
        var text = "";
        var length = 1 + below(6);
        for (var i = 0; i < length; ++i) text += next() < 0.6 ? String(below(10)) : typedCharacters.charAt(below(typedCharacters.length))
        return text;
    }

    function note(text) {
        steps.push(step + ": " + text);
    }

    function lastSteps() {
        return steps.slice(-25).join("\n");
    }

    function describe(item) {
        var name = item.objectName || "";
        var text = item.text !== undefined && typeof item.text === "string" ? item.text.replace(/\s+/g, " ").substring(0, 30) : "";
        return (name || String(item).replace(/\(0x[0-9a-f]+\)/, "").substring(0, 40)) + (text ? " \"" + text + "\"" : "");
    }

    // What a user can do with an item, judged from what it offers; "" for an item that takes no input of its own.
    function kindOf(item) {
        if (item.popup !== undefined && item.currentIndex !== undefined && item.textRole !== undefined)
            return "list";

        if (item.cursorPosition !== undefined && item.readOnly === false && item.selectAll !== undefined)
            return "field";

        if (item.up !== undefined && item.down !== undefined && item.stepSize !== undefined)
            return "spin";

        if (item.checkable !== undefined && item.pressed !== undefined && item.autoRepeat !== undefined)
            return "button";

        if (item.pressedButtons !== undefined && item.hoverEnabled !== undefined && item.preventStealing !== undefined)
            return "area";

        if (item.position !== undefined && item.snapMode !== undefined && item.live !== undefined)
            return "slider";

        if (item.flickableDirection !== undefined && item.interactive === true)
            return "view";

        return "";
    }

    // Whether the point (x, y) of the item is drawn in its window: inside the window and inside every ancestor that
    // clips what it holds.
    function inSight(item, x, y, window) {
        var at = item.mapToItem(null, x, y);
        if (at.x < 0 || at.y < 0 || at.x >= window.width || at.y >= window.height)
            return false;

        for (var p = item.parent; p; p = p.parent) {
            if (!p.clip)
                continue;

            var local = item.mapToItem(p, x, y);
            if (local.x < 0 || local.y < 0 || local.x >= p.width || local.y >= p.height)
                return false;

        }
        return true;
    }

    // The items of a window a user could act on now, with their kind. A modal popup shown takes every click: only what
    // lies above its shade is offered then.
    function targets(content) {
        var top = content.parent ? content.parent : content;
        var found = [];
        var from = [content];
        // The window's popups, dialogs and drawers, drawn above its content.
        for (var i = 0; top !== content && i < top.children.length; ++i) {
            var layer = top.children[i];
            if (layer !== content)
                from.push(layer);

        }
        var overlayItems = [];
        for (var j = 1; j < from.length; ++j) {
            for (var k = 0; k < from[j].children.length; ++k) overlayItems.push(from[j].children[k])
        }
        var shade = -1;
        for (var m = 0; m < overlayItems.length; ++m) {
            var o = overlayItems[m];
            if (o.visible && o.color !== undefined && o.children.length === 0 && o.width >= content.width && o.height >= content.height)
                shade = m;

        }
        var roots = shade >= 0 ? overlayItems.slice(shade + 1) : [content].concat(overlayItems);
        for (var r = 0; r < roots.length; ++r) collect(roots[r], found, content.Window.window)
        return found;
    }

    function collect(item, found, window) {
        if (!item || !item.visible || !item.enabled || item.opacity <= 0 || item.width <= 0 || item.height <= 0) {
            if (item && item.visible && item.enabled && item.opacity > 0) {
                // An item of no size may still hold children drawn outside it (a positioner not laid out yet).
                for (var z = 0; z < item.children.length; ++z) collect(item.children[z], found, window)
            }
            return ;
        }
        if (untouchable.indexOf(item.objectName) >= 0)
            return ;

        var kind = kindOf(item);
        if (kind !== "" && inSight(item, item.width / 2, item.height / 2, window))
            found.push({
            "item": item,
            "kind": kind
        });

        // A list or a field is used as a whole: its inner parts are its own.
        if (kind === "list" || kind === "field")
            return ;

        for (var i = 0; i < item.children.length; ++i) collect(item.children[i], found, window)
    }

    function click(item, x, y) {
        test.mouseClick(item, x, y);
        test.wait(0);
    }

    // A key (a key code, or a character typed) pressed and let go where the keyboard is. A key that closes a dialog
    // can take the dialog's window away while it is down: it is let go only over a window still there, as a keyboard
    // does (the test's own key click lets go over the window it pressed on, gone or not, and crashes).
    function press(key) {
        var typed = typeof key === "string";
        if (!testHelper.keyClick(typed ? 0 : key, typed ? key : ""))
            test.keyClick(key);

    }

    function keyClick(key) {
        press(key);
        test.wait(0);
    }

    // One step: an action picked at random, mostly on the main window (its content given), else on another window the
    // pages opened; `except` is in the test's own window.
    function play(main, except) {
        var windows = testHelper.shownWindows(except).filter(function(w) {
            return w !== main;
        });
        // In an order that does not hang on the system's.
        windows.sort(function(a, b) {
            var ta = a.Window.window.title + a.objectName, tb = b.Window.window.title + b.objectName;
            return ta < tb ? -1 : ta > tb ? 1 : 0;
        });
        var content = windows.length > 0 && next() < 0.3 ? pickOne(windows) : main;
        var window = content.Window.window;
        var roll = next();
        if (roll < 0.08) {
            var x = below(Math.max(1, window.width)), y = below(Math.max(1, window.height));
            note("click at " + x + ", " + y);
            click(content, x, y);
            return ;
        }
        if (roll < 0.18) {
            var key = pickOne(keys);
            note("key " + key);
            if (!window.active)
                window.requestActivate();

            keyClick(key);
            return ;
        }
        if (roll < 0.24) {
            var typed = typedText();
            note("typed \"" + typed + "\" where the keyboard is");
            for (var c = 0; c < typed.length; ++c) press(typed.charAt(c))
            test.wait(0);
            return ;
        }
        var found = targets(content);
        if (found.length === 0)
            return ;

        var target = pickOne(found);
        var item = target.item;
        if (target.kind === "list") {
            note("list " + describe(item));
            click(item, item.width / 2, item.height / 2);
            var popup = item.popup;
            if (popup && popup.visible && next() < 0.85) {
                var view = popup.contentItem;
                if (view && view.count > 0 && view.itemAtIndex !== undefined) {
                    var index = below(view.count);
                    view.positionViewAtIndex(index, ListView.Contain);
                    test.wait(0);
                    // The list may have gone meanwhile (a page replaced under it), its view with it.
                    var entry = popup.visible && view.itemAtIndex ? view.itemAtIndex(index) : null;
                    if (entry && entry.visible && entry.width > 0 && entry.height > 0) {
                        note("  entry " + index + " " + describe(entry));
                        click(entry, entry.width / 2, entry.height / 2);
                        return ;
                    }
                }
            }
            note("  Escape");
            keyClick(Qt.Key_Escape);
        } else if (target.kind === "field") {
            var text = next() < 0.1 ? "" : typedText();
            var leave = pickOne([Qt.Key_Tab, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, 0]);
            note("field " + describe(item) + " typed \"" + text + "\" then " + leave);
            click(item, item.width / 2, item.height / 2);
            if (!item.activeFocus)
                return ;

            test.keySequence(StandardKey.SelectAll);
            press(Qt.Key_Delete);
            for (var t = 0; t < text.length; ++t) press(text.charAt(t))
            if (leave !== 0)
                press(leave);

            test.wait(0);
        } else if (target.kind === "spin") {
            var arrow = next() < 0.5 ? item.up.indicator : item.down.indicator;
            if (!arrow || !arrow.visible || arrow.width <= 0) {
                note("spin box " + describe(item) + " without arrows");
                return ;
            }
            note("spin box " + describe(item) + (arrow === item.up.indicator ? " up" : " down"));
            click(arrow, arrow.width / 2, arrow.height / 2);
        } else if (target.kind === "view") {
            var dy = next() < 0.5 ? 120 : -120, dx = next() < 0.2 ? (next() < 0.5 ? 120 : -120) : 0;
            note("wheel " + dx + ", " + dy + " on " + describe(item));
            test.mouseWheel(item, item.width / 2, item.height / 2, dx, dy);
            test.wait(0);
        } else {
            var px = target.kind === "button" ? item.width / 2 : below(Math.max(1, item.width));
            var py = target.kind === "button" ? item.height / 2 : below(Math.max(1, item.height));
            if (!inSight(item, px, py, window)) {
                px = item.width / 2;
                py = item.height / 2;
            }
            note(target.kind + " " + describe(item) + " at " + Math.round(px) + ", " + Math.round(py));
            click(item, px, py);
        }
    }

}
