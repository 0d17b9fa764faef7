import QtQuick 2.15
import QtTest 1.15

// Creates the program's real main window for a test and finds its shared objects by name.
QtObject {
    id: root

    property var win: null
    property TestCase test

    function open(freshStart) {
        if (freshStart)
            test.verify(testHelper.removeConfiguration());

        var component = Qt.createComponent("qrc:/main.qml");
        test.verify(component.status === Component.Ready, component.errorString());
        win = component.createObject(null);
        test.verify(win !== null);
        test.tryCompare(find("principalLoader"), "status", Loader.Ready);
        return win;
    }

    // Closing ends the session, which writes the configuration.
    function close() {
        if (win) {
            win.closeVorel2 = true;
            win.close();
            win.destroy();
            test.wait(0);
            win = null;
        }
    }

    // Sets the window's size once the start-up has fitted it to the screen, and waits until the pages follow.
    function resize(width, height) {
        test.tryCompare(find("timer"), "running", false, 10000);
        win.width = width;
        win.height = height;
        test.tryVerify(function() {
            return win.contentItem.width === width && win.contentItem.height === height;
        }, 10000, "window at " + width + " x " + height);
        // Rows and layouts place their items at the next frame: one is asked for, since a size that did not change
        // needs none, and waited for however busy the machine.
        win.update();
        test.verify(test.waitForRendering(win.contentItem, 60000), "a frame at " + width + " x " + height);
    }

    function find(name) {
        var found = test.findChild(win, name);
        test.verify(found !== null, "no object named " + name);
        return found;
    }

    function page() {
        return find("principalLoader").item;
    }

    function findInPage(name) {
        var found = test.findChild(page(), name);
        test.verify(found !== null, "no object named " + name + " in the page");
        return found;
    }

}
