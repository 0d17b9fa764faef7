import QtQuick 2.15
import QtTest 1.15

// What a user does with the mouse and the keyboard, through the windows' real input path: a click where the control
// is drawn, keys typed into the field that has focus, Tab or Enter to leave it, a list opened with the mouse and an
// item of its popup clicked. Nothing is set or called on the control itself, so validators, popups and focus changes
// run as they do for a user.
QtObject {
    id: root

    property TestCase test

    function usable(item, what) {
        test.verify(item !== null && item !== undefined, "no " + what);
        test.tryVerify(function() {
            return item.visible && item.enabled && item.width > 0 && item.height > 0;
        }, 2000, (item.objectName || what) + " visible and enabled");
    }

    // Scrolls the nearest view that holds the item until the item is in sight, as a user does with the wheel or the
    // scroll bar; an item already in sight stays where it is.
    function reveal(item) {
        for (var view = item.parent; view; view = view.parent) {
            if (view.contentItem === undefined || view.contentY === undefined || view.flickableDirection === undefined)
                continue;

            var at = item.mapToItem(view.contentItem, 0, 0);
            if (at.y < view.contentY)
                view.contentY = at.y;
            else if (at.y + item.height > view.contentY + view.height)
                view.contentY = Math.min(at.y + item.height - view.height, Math.max(0, view.contentHeight - view.height));
            if (at.x < view.contentX)
                view.contentX = at.x;
            else if (at.x + item.width > view.contentX + view.width)
                view.contentX = Math.min(at.x + item.width - view.width, Math.max(0, view.contentWidth - view.width));
            return ;
        }
    }

    // A click in the middle of the control (or at x, y inside it).
    function click(item, x, y) {
        usable(item, "item to click");
        reveal(item);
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
        reveal(item);
        var editor = focusedField(item);
        test.mouseClick(editor, editor.width / 2, editor.height / 2);
        test.tryVerify(function() {
            return editor.activeFocus;
        }, 2000, (item.objectName || "field") + " takes the focus when clicked");
        test.keySequence(StandardKey.SelectAll);
        test.keyClick(Qt.Key_Delete);
        for (var i = 0; i < text.length; ++i) test.keyClick(text.charAt(i))
        test.keyClick(leaveKey === undefined ? Qt.Key_Tab : leaveKey);
        test.wait(0);
    }

    // Opens a combo box with the mouse and clicks the item at `index` in its popup, then waits until the popup has
    // closed (its exit transition is where a control destroyed under its own event would crash).
    function pick(combo, index) {
        usable(combo, "list");
        reveal(combo);
        test.mouseClick(combo, combo.width / 2, combo.height / 2);
        test.tryVerify(function() {
            return combo.popup.opened;
        }, 2000, (combo.objectName || "list") + " opens");
        var view = combo.popup.contentItem;
        view.positionViewAtIndex(index, ListView.Contain);
        var delegate = null;
        test.tryVerify(function() {
            delegate = view.itemAtIndex(index);
            return delegate !== null && delegate.visible;
        }, 2000, "item " + index + " of " + (combo.objectName || "list") + " shown");
        test.mouseClick(delegate, delegate.width / 2, delegate.height / 2);
        test.tryVerify(function() {
            return !combo.popup || !combo.popup.visible;
        }, 2000, (combo.objectName || "list") + " closes");
        test.wait(50);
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
