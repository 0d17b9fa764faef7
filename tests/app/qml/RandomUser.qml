import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// A user who does anything, in any order: clicks what the windows show (buttons, boxes, lists and their entries,
// fields, cells, drawings), clicks anywhere, scrolls, and keys into whatever has the keyboard, numbers typed as a
// hurried engineer types them (digits, commas, points, minus signs, exponents). Everything goes through the windows'
// real input path. A seed plays one sequence of steps on any machine. Every choice of a step is drawn before the step
// acts, from the seed and the step's number alone, then laid onto what the windows show by a rule that reads nothing of
// time (the n-th of the targets found in the windows' order). The pages' clock is held: after each action it moves by a
// fixed pause, then on until the windows are at rest, with every event due delivered and the worker threads done
// between two of its ticks (PageClock). The pointer leaves the window after each click, so that nothing shows or hides
// on hover at a pace of the machine's.
QtObject {
    id: root

    property TestCase test
    // The seed of the sequence being played.
    property int seedValue: 1
    // The steps played, one line each: "step | window | target | action | text".
    property var steps: []
    property int step: 0
    // The row played and how to play it again, said with a failure.
    property string replay: ""
    // The file the steps are added to as they are played; none when empty.
    property string journal: ""
    // The objects whose threads work for the pages, for the clock to wait on; a function, as they come and go.
    property var workers: function() {
        return [];
    }
    // How long a user waits after an action, on the pages' clock: long enough for their transitions to end, and for
    // their timed notes and countdowns to move on from one step to the next.
    readonly property int pause: 1000
    // The most the pages may take to come to rest after an action, on their clock.
    readonly property int mostPause: 120000
    // Controls never pressed: they end the program, not a page.
    readonly property var untouchable: ["buttonQuit", "quitConfirm"]
    readonly property string typedCharacters: "0123456789,.-e"
    readonly property var keys: [Qt.Key_Tab, Qt.Key_Backtab, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right, Qt.Key_Home, Qt.Key_End, Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Delete, Qt.Key_Backspace, Qt.Key_Space]
    // The keys a list takes, open or closed, with or without entries.
    readonly property var listKeys: [Qt.Key_Escape, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space, Qt.Key_Home, Qt.Key_End, Qt.Key_Up, Qt.Key_Down, Qt.Key_PageUp, Qt.Key_PageDown]
    readonly property var leaveKeys: [Qt.Key_Tab, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Escape, 0]
    // The numbers each step draws, in this order, whatever it then does with them.
    readonly property var drawn: ["window", "whichWindow", "action", "x", "y", "key", "target", "listWay", "entry", "listKey", "empty", "leave", "arrow", "wheelY", "wheelX", "wheelXSign", "px", "py", "length", "text", "keyWay"]
    readonly property int typedMost: 6

    function seed(value) {
        seedValue = value;
        steps = [];
    }

    // A 32-bit hash of the seed and the step's number: the generator of each step starts afresh from it, so that a
    // step draws the same numbers whatever the steps before it did. The constants are written in parts of at most five
    // digits: the document formatter writes longer numbers with six significant digits.
    function stepState(s) {
        var h = (seedValue | 0) ^ Math.imul(s + 1, (40503 << 16) | 31153);
        h = Math.imul(h ^ (h >>> 16), (34283 << 16) | 51819);
        h = Math.imul(h ^ (h >>> 13), (49842 << 16) | 44597);
        return h ^ (h >>> 16);
    }

    // The step's numbers, each uniform in [0, 1) (mulberry32), named as in `drawn`; "text" holds two per character.
    function draws(s) {
        var state = stepState(s);
        var next = function next() {
            state = (state + ((27947 << 16) | 31221)) | 0;
            var t = Math.imul(state ^ (state >>> 15), state | 1);
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
            return ((t ^ (t >>> 14)) >>> 0) / (65536 * 65536);
        };
        var d = {
        };
        for (var i = 0; i < drawn.length; ++i) {
            if (drawn[i] === "text") {
                d.text = [];
                for (var c = 0; c < 2 * typedMost; ++c) d.text.push(next())
            } else {
                d[drawn[i]] = next();
            }
        }
        return d;
    }

    // The n-th of `count` things for a number u in [0, 1).
    function below(u, count) {
        return Math.min(count - 1, Math.floor(u * count));
    }

    // Typed as it comes: digits mostly, and the marks a number may or may not take.
    function typedText(d) {
        var text = "";
        var length = 1 + below(d.length, typedMost);
        for (var i = 0; i < length; ++i) text += d.text[2 * i] < 0.6 ? String(below(d.text[2 * i + 1], 10)) : typedCharacters.charAt(below(d.text[2 * i + 1], typedCharacters.length))
        return text;
    }

    function keyName(key) {
        var names = {
        };
        names[Qt.Key_Tab] = "Tab";
        names[Qt.Key_Backtab] = "Backtab";
        names[Qt.Key_Return] = "Return";
        names[Qt.Key_Enter] = "Enter";
        names[Qt.Key_Escape] = "Escape";
        names[Qt.Key_Up] = "Up";
        names[Qt.Key_Down] = "Down";
        names[Qt.Key_Left] = "Left";
        names[Qt.Key_Right] = "Right";
        names[Qt.Key_Home] = "Home";
        names[Qt.Key_End] = "End";
        names[Qt.Key_PageUp] = "PageUp";
        names[Qt.Key_PageDown] = "PageDown";
        names[Qt.Key_Delete] = "Delete";
        names[Qt.Key_Backspace] = "Backspace";
        names[Qt.Key_Space] = "Space";
        return key === 0 ? "nothing" : (names[key] || String(key));
    }

    // A step said before it is played, in the journal too, so that a run ended from outside (a crash, a hang) says
    // where it was.
    function note(where, target, action, text) {
        var line = [step, where, target, action, text === undefined ? "" : text].join(" | ");
        steps.push(line);
        if (journal !== "")
            testHelper.appendText(journal, line + "\n");

    }

    function lastSteps() {
        return steps.slice(-25).join("\n");
    }

    function describe(item) {
        var name = item.objectName || "";
        // A date and time the page took from the clock on the wall (a note's name, say) reads the same in every run.
        var text = item.text !== undefined && typeof item.text === "string" ? item.text.replace(/\s+/g, " ").replace(/\d{1,2}([-\/.])\d{1,2}\1\d{4}([_ T]\d{1,2}([-:h]\d{2}){0,2})?/g, "<date>").substring(0, 30) : "";
        // A type's name without its address and without the number the engine gave it, which depends on the order the
        // documents were loaded in.
        var type = String(item).replace(/\(0x[0-9a-f]+\)/, "").replace(/_QML(TYPE)?_[0-9]+/, "").substring(0, 40);
        return (name || type) + (text ? " \"" + text + "\"" : "");
    }

    // What a user can do with an item, judged from what it offers; "" for an item that takes no input of its own.
    function kindOf(item) {
        if (item.popup !== undefined && item.currentIndex !== undefined && item.textRole !== undefined)
            return "list";

        if (item.cursorPosition !== undefined && item.readOnly === false && item.selectAll !== undefined)
            return "field";

        // A spin box without arrows is typed into: its field is a target of its own.
        if (item.up !== undefined && item.down !== undefined && item.stepSize !== undefined)
            return item.up.indicator && item.up.indicator.visible && item.up.indicator.width > 0 ? "spin" : "";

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

    // The items of a window a user could act on now, with their kind, in the order the window holds them. A modal
    // popup shown takes every click: only what lies above its shade is offered then.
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
        if (kind !== "" && inSight(item, item.width / 2, item.height / 2, window) && testHelper.reachable(item, item.width / 2, item.height / 2))
            found.push({
            "item": item,
            "kind": kind
        });

        // A list or a field is used as a whole: its inner parts are its own.
        if (kind === "list" || kind === "field")
            return ;

        for (var i = 0; i < item.children.length; ++i) collect(item.children[i], found, window)
    }

    // The pages' clock moved on after an action, until they are at rest; a failure says what still moved.
    function rest(leastMs) {
        var r = pageClock.settle(leastMs, mostPause, workers);
        for (var i = 0; i < r.dialogs.length; ++i) note("", "", "dialog closed", r.dialogs[i])
        if (!r.rested)
            test.fail("the pages did not come to rest after step " + step + " (" + r.why + ") of " + replay + "\nThe last steps:\n" + lastSteps());

    }

    // Everything an action set off delivered, the clock left where it is.
    function deliver() {
        if (!pageClock.deliver(workers))
            test.fail("the events of step " + step + " never stopped, in " + replay + "\nThe last steps:\n" + lastSteps());

    }

    // The pointer leaves the window, as a user's hand moves off a control once it has clicked: a control shows or
    // hides its tip on hover after a delay on the system's clock, which no seed can replay.
    function away(window) {
        if (!window || !window.visible)
            return ;

        var content = window.contentItem;
        var outside = content.mapFromItem(null, -1, -1);
        test.mouseMove(content, outside.x, outside.y);
    }

    // A window clicked takes the keyboard, as the window system gives it.
    function activate(window) {
        if (!window || testHelper.hasKeyboard(window))
            return ;

        window.requestActivate();
        deliver();
    }

    function click(item, x, y) {
        var window = item.Window.window;
        activate(window);
        test.mouseClick(item, x, y);
        away(window);
    }

    // A key (a key code, or a character typed) pressed and let go where the keyboard is. A key that closes a dialog
    // can take the dialog's window away while it is down: it is let go only over a window still there, as a keyboard
    // does (the test's own key click lets go over the window it pressed on, gone or not, and crashes).
    function press(key) {
        var typed = typeof key === "string";
        if (!testHelper.keyClick(typed ? 0 : key, typed ? key : ""))
            test.keyClick(key);

    }

    // One step: its numbers drawn, then an action laid onto what the windows show, mostly on the main window (its
    // content given), else on another window the pages opened; `except` is in the test's own window. The pages are
    // at rest when it starts and when it ends.
    function play(main, except) {
        var d = draws(step);
        // The windows a user can reach: none that a modal window keeps away (a click there does nothing for a user,
        // and its keys are dropped).
        var windows = testHelper.shownWindows(except).filter(function(w) {
            return w.Window.window !== main.Window.window && !testHelper.blockedByModal(w.Window.window);
        });
        // In an order of their own, not the system's.
        windows.sort(function(a, b) {
            var ta = a.Window.window.title + a.objectName, tb = b.Window.window.title + b.objectName;
            return ta < tb ? -1 : ta > tb ? 1 : 0;
        });
        var mainReachable = !testHelper.blockedByModal(main.Window.window);
        var content = windows.length > 0 && (d.window < 0.3 || !mainReachable) ? windows[below(d.whichWindow, windows.length)] : main;
        var window = content.Window.window;
        var where = content === main ? "main" : (window.title || content.objectName || "window");
        act(d, content, main, window, where);
        rest(pause);
    }

    function act(d, content, mainContent, window, where) {
        if (d.action < 0.08) {
            var x = below(d.x, Math.max(1, window.width)), y = below(d.y, Math.max(1, window.height));
            note(where, "", "click at " + x + ", " + y);
            click(content, x, y);
            return ;
        }
        if (d.action < 0.24) {
            activate(window);
            if (d.action < 0.18) {
                var key = keys[below(d.key, keys.length)];
                note(where, "", "key", keyName(key));
                press(key);
            } else {
                var typed = typedText(d);
                note(where, "", "typed where the keyboard is", typed);
                for (var c = 0; c < typed.length; ++c) press(typed.charAt(c))
            }
            return ;
        }
        if (content !== mainContent && d.action < 0.28) {
            // The close button of its title bar, which the window system draws.
            note(where, "", "window closed");
            window.close();
            return ;
        }
        var found = targets(content);
        if (found.length === 0) {
            note(where, "", "nothing to act on");
            return ;
        }
        var target = found[below(d.target, found.length)];
        var item = target.item;
        var name = describe(item);
        if (target.kind === "list")
            useList(d, item, where, name);
        else if (target.kind === "field")
            typeInto(d, item, where, name);
        else if (target.kind === "spin")
            arrowOf(d, item, where, name);
        else if (target.kind === "view")
            scroll(d, item, where, name);
        else
            clickIn(d, item, target.kind, window, where, name);
    }

    // A list opened with the mouse, then an entry of it clicked; or keys pressed on it, open or closed again with
    // Escape, as a user of the keyboard does (the only ways a list with no entries is used).
    function useList(d, item, where, name) {
        note(where, name, "list clicked");
        click(item, item.width / 2, item.height / 2);
        rest(0);
        var popup = item.popup;
        var view = popup && popup.opened ? popup.contentItem : null;
        var count = view && view.count !== undefined && view.itemAtIndex !== undefined ? view.count : 0;
        if (count > 0 && d.listWay < 0.6) {
            var index = below(d.entry, count);
            // Arranged, as the list's wheel would bring it: the entry into sight.
            view.positionViewAtIndex(index, ListView.Contain);
            rest(0);
            var entry = popup.opened ? view.itemAtIndex(index) : null;
            if (entry && entry.visible && entry.width > 0 && entry.height > 0 && inSight(entry, entry.width / 2, entry.height / 2, entry.Window.window)) {
                note(where, name, "entry " + index + " of " + count + " clicked", describe(entry));
                click(entry, entry.width / 2, entry.height / 2);
                return ;
            }
        }
        var key = listKeys[below(d.listKey, listKeys.length)];
        var opened = popup && popup.opened;
        if (opened && d.keyWay < 0.6) {
            note(where, name, "list of " + count + " closed with Escape, then key", keyName(key));
            press(Qt.Key_Escape);
            rest(0);
        } else {
            note(where, name, "list of " + count + (opened ? " open" : " not opened") + ", key", keyName(key));
        }
        press(key);
    }

    function typeInto(d, item, where, name) {
        var text = d.empty < 0.1 ? "" : typedText(d);
        var leave = leaveKeys[below(d.leave, leaveKeys.length)];
        note(where, name, "field clicked");
        click(item, item.width / 2, item.height / 2);
        if (!item.activeFocus) {
            note(where, name, "field without the keyboard");
            return ;
        }
        note(where, name, "typed, then " + keyName(leave), text);
        test.keySequence(StandardKey.SelectAll);
        press(Qt.Key_Delete);
        for (var t = 0; t < text.length; ++t) press(text.charAt(t))
        if (leave !== 0)
            press(leave);

    }

    function arrowOf(d, item, where, name) {
        var arrow = d.arrow < 0.5 ? item.up.indicator : item.down.indicator;
        if (!arrow || !arrow.visible || arrow.width <= 0) {
            note(where, name, "spin box without arrows");
            return ;
        }
        note(where, name, "spin box " + (arrow === item.up.indicator ? "up" : "down"));
        click(arrow, arrow.width / 2, arrow.height / 2);
    }

    function scroll(d, item, where, name) {
        var dy = d.wheelY < 0.5 ? 120 : -120, dx = d.wheelX < 0.2 ? (d.wheelXSign < 0.5 ? 120 : -120) : 0;
        note(where, name, "wheel " + dx + ", " + dy);
        test.mouseWheel(item, item.width / 2, item.height / 2, dx, dy);
        away(item.Window.window);
    }

    function clickIn(d, item, kind, window, where, name) {
        var px = kind === "button" ? item.width / 2 : d.px * item.width;
        var py = kind === "button" ? item.height / 2 : d.py * item.height;
        if (!inSight(item, px, py, window)) {
            px = item.width / 2;
            py = item.height / 2;
        }
        note(where, name, kind + " at " + Math.round(px) + ", " + Math.round(py));
        click(item, px, py);
    }

}
