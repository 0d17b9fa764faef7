import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// What a user does with the mouse and the keyboard, through the windows' real input path: a click where the control
// is drawn, keys typed into the field that has focus, Tab or Enter to leave it, a list opened with the mouse and an
// item of its popup clicked. Nothing is set or called on the control itself, so validators, popups and focus changes
// run as they do for a user.
QtObject {
    id: root

    property TestCase test

    // No positioner or layout above the item waits to place its children: until then the item is not where it
    // will be drawn, and a click would land elsewhere.
    function placed(item) {
        for (var p = item; p; p = p.parent) {
            if (test.isPolishScheduled(p))
                return false;

        }
        return true;
    }

    // Brings `item` into sight in every view that holds it, innermost first, as a user scrolls to a field below the
    // fold or beside the window's edge: with the mouse wheel where the view takes it, otherwise as the scroll bar
    // would move it. An item already in sight stays where it is.
    function reveal(item) {
        for (var view = item.parent; view; view = view.parent) {
            if (view.contentItem === undefined || view.contentY === undefined || view.flickableDirection === undefined)
                continue;

            var wheelSteps = view.interactive ? 60 : 0;
            for (var i = 0; i < wheelSteps; ++i) {
                var at = item.mapToItem(view, 0, 0);
                var dy = at.y < 0 ? 120 : (at.y + item.height > view.height + 0.5 ? -120 : 0);
                var dx = at.x < 0 ? 120 : (at.x + item.width > view.width + 0.5 ? -120 : 0);
                if (dx === 0 && dy === 0)
                    break;

                var before = Qt.point(view.contentX, view.contentY);
                test.mouseWheel(view, view.width / 2, view.height / 2, dx, dy);
                test.tryVerify(function() {
                    return !view.moving;
                }, 10000, "the view stops after the wheel");
                if (view.contentX === before.x && view.contentY === before.y)
                    break;

            }
            var r = item.mapToItem(view, 0, 0);
            if (r.x < 0 || r.x + item.width > view.width + 0.5)
                view.contentX = Math.max(0, Math.min(view.contentX + r.x - Math.max(0, (view.width - item.width) / 2), view.contentWidth - view.width));

            if (r.y < 0 || r.y + item.height > view.height + 0.5)
                view.contentY = Math.max(0, Math.min(view.contentY + r.y - Math.max(0, (view.height - item.height) / 2), view.contentHeight - view.height));

        }
    }

    function usable(item, what) {
        test.verify(item !== null && item !== undefined, "no " + what);
        reveal(item);
        test.tryVerify(function() {
            return item.visible && item.enabled && item.width > 0 && item.height > 0 && placed(item);
        }, 10000, (item.objectName || what) + " visible, enabled and in place");
    }

    // Keys go to the active window only: a window just opened (or the one a closed window leaves) is made active
    // first, as a user's click would.
    function activate(item) {
        var window = item.Window.window;
        if (!window || window.active)
            return ;

        window.requestActivate();
        test.tryVerify(function() {
            return window.active;
        }, 10000, "window active");
    }

    // A click in the middle of the control (or at x, y inside it).
    function click(item, x, y) {
        usable(item, "item to click");
        test.mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y);
        test.wait(0);
    }

    function focusedField(item) {
        // A spin box passes the focus to its editor; a plain field has it itself.
        return item.contentItem && item.contentItem.activeFocus !== undefined && item.editable !== undefined ? item.contentItem : item;
    }

    // Clicks into a field, replaces its whole text by typing `text`, and leaves it with `leaveKey` (Qt.Key_Tab by
    // default, or Qt.Key_Return / Qt.Key_Enter).
    function typeInto(item, text, leaveKey) {
        usable(item, "field to type into");
        var editor = focusedField(item);
        activate(editor);
        test.mouseClick(editor, editor.width / 2, editor.height / 2);
        test.tryVerify(function() {
            return editor.activeFocus;
        }, 10000, (item.objectName || "field") + " takes the focus when clicked");
        test.keySequence(StandardKey.SelectAll);
        test.keyClick(Qt.Key_Delete);
        for (var i = 0; i < text.length; ++i) test.keyClick(text.charAt(i))
        test.keyClick(leaveKey === undefined ? Qt.Key_Tab : leaveKey);
        test.wait(0);
    }

    // Replaces the text of a multi-line field as a user types it, Enter making new lines; the field keeps the focus.
    function typeText(item, text) {
        usable(item, "text area");
        activate(item);
        test.mouseClick(item, item.width / 2, item.height / 2);
        test.tryVerify(function() {
            return item.activeFocus;
        }, 10000, (item.objectName || "text area") + " takes the focus when clicked");
        test.keySequence(StandardKey.SelectAll);
        test.keyClick(Qt.Key_Delete);
        for (var i = 0; i < text.length; ++i) {
            if (text.charAt(i) === "\n")
                test.keyClick(Qt.Key_Return);
            else
                test.keyClick(text.charAt(i));
        }
        test.wait(0);
    }

    // Clicks the row `index` of a list view, scrolled into sight first; the rows are named after the view, as
    // "view_index". The row clicked becomes the list's current one.
    function clickRow(view, index) {
        view.positionViewAtIndex(index, ListView.Contain);
        var row = null;
        test.tryVerify(function() {
            row = test.findChild(view, view.objectName + "_" + index);
            return row !== null && row.visible;
        }, 10000, "row " + index + " of " + view.objectName + " shown");
        click(row);
        test.compare(view.currentIndex, index, "row " + index + " of " + view.objectName + " current");
    }

    // Scrolls a flickable with the mouse wheel, one step at a time, down to its end and then across to its right end
    // (within a pixel: the wheel moves it by whole pixels), its margins included.
    function wheelToEnd(view) {
        function atEnd(vertical) {
            return vertical ? view.contentY >= view.contentHeight + view.bottomMargin - view.height - 1 : view.contentX >= view.contentWidth + view.rightMargin - view.width - 1;
        }

        for (var axis = 0; axis < 2; ++axis) {
            for (var i = 0; i < 60 && !atEnd(axis === 0); ++i) {
                test.mouseWheel(view, view.width / 2, view.height / 2, axis === 1 ? -120 : 0, axis === 0 ? -120 : 0);
                test.tryVerify(function() {
                    return !view.moving || atEnd(axis === 0);
                }, 20000, "the view stops after the wheel");
            }
            test.verify(atEnd(axis === 0), "the wheel reaches the view's end");
        }
    }

    // Opens a combo box with the mouse and clicks the item at `index` in its popup, then waits until the popup has
    // closed (its exit transition is where a control destroyed under its own event would crash).
    function pick(combo, index) {
        usable(combo, "list");
        test.mouseClick(combo, combo.width / 2, combo.height / 2);
        test.tryVerify(function() {
            return combo.popup.opened;
        }, 10000, (combo.objectName || "list") + " opens");
        var view = combo.popup.contentItem;
        view.positionViewAtIndex(index, ListView.Contain);
        var delegate = null;
        test.tryVerify(function() {
            delegate = view.itemAtIndex(index);
            return delegate !== null && delegate.visible;
        }, 10000, "item " + index + " of " + (combo.objectName || "list") + " shown");
        test.mouseClick(delegate, delegate.width / 2, delegate.height / 2);
        test.tryVerify(function() {
            return !combo.popup || !combo.popup.visible;
        }, 10000, (combo.objectName || "list") + " closes");
        test.wait(0);
    }

    // Answers an open dialog with one of its standard buttons (Dialog.Yes, Dialog.No, Dialog.Ok...), clicked with the
    // mouse, and waits until the dialog has closed.
    function answer(dialog, button) {
        test.verify(dialog !== null && dialog !== undefined, "no dialog to answer");
        test.tryVerify(function() {
            return dialog.opened;
        }, 10000, (dialog.objectName || "dialog") + " opens");
        var b = dialog.standardButton(button);
        // A dialog with buttons of its own: the one of the matching role.
        var roles = {
        };
        roles[Dialog.Yes] = DialogButtonBox.YesRole;
        roles[Dialog.No] = DialogButtonBox.NoRole;
        roles[Dialog.Ok] = DialogButtonBox.AcceptRole;
        roles[Dialog.Cancel] = DialogButtonBox.RejectRole;
        var buttons = !b && dialog.footer && dialog.footer.contentChildren ? dialog.footer.contentChildren : [];
        for (var i = 0; i < buttons.length && !b; ++i) {
            if (buttons[i].DialogButtonBox.buttonRole === roles[button])
                b = buttons[i];

        }
        test.verify(b !== null, "the dialog has that button");
        click(b);
        test.tryVerify(function() {
            return !dialog || !dialog.visible;
        }, 10000, (dialog.objectName || "dialog") + " closes");
    }

    // The index of the first item of a combo box whose text is `text`, -1 if none.
    function indexOfText(combo, text) {
        for (var i = 0; i < combo.count; ++i) {
            if (combo.textAt(i) === text)
                return i;

        }
        return -1;
    }

    function pickText(combo, text) {
        var i = indexOfText(combo, text);
        test.verify(i >= 0, "no item \"" + text + "\" in " + (combo.objectName || "list"));
        pick(combo, i);
    }

}
