import QtQuick 2.15
import QtTest 1.15

// Creates the program's real main window for a test and finds its shared objects by name.
QtObject {
    id: root

    property var win: null
    // Frames the window has drawn since it was opened.
    property int frames: 0
    property TestCase test
    // The folder the last new-project page showed, where that project's first save and notes go.
    property string newProjectFolder: ""
    // The clicks and keys of the ways through the pages, given through the window's real input path.
    property UserInput input

    function open(freshStart) {
        if (freshStart)
            test.verify(testHelper.removeConfiguration());

        var component = Qt.createComponent("qrc:/main.qml");
        test.verify(component.status === Component.Ready, component.errorString());
        win = component.createObject(null);
        test.verify(win !== null);
        pageClock.quicken();
        frames = 0;
        win.frameSwapped.connect(function() {
            ++root.frames;
        });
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

    // Waits until the window of item has drawn what it shows now. A frame is asked for, since a window with nothing
    // changed draws none and a wait for the next frame would run out its time; it is waited for however busy the
    // machine.
    function drawn(item) {
        test.verify(testHelper.requestFrame(item), "a window to draw " + item);
        test.verify(test.waitForRendering(item, 60000), "a frame of " + item);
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

    // Waits until the main loader shows the page of that name. Pages load their models and, for a project read
    // from a file, the project itself: a loaded machine may take seconds.
    function waitForPage(name) {
        test.tryVerify(function() {
            return page() && page().objectName === name;
        }, 20000, "page " + name);
    }

    // From the home page to a module's start page with the mouse; the main window is opened from a first run unless
    // the test opened it already (at a size of its own).
    function openStarter(tile, starter) {
        if (!win)
            open(true);

        // The window takes input once it has been drawn. Waited for as a frame drawn since it opened, not as the
        // next one: a window already drawn and unchanged (after a resize, say) draws no other.
        test.tryVerify(function() {
            return root.frames > 0;
        }, 60000, "the window drawn");
        input.click(findInPage(tile));
        waitForPage(starter);
        return page();
    }

    // A tool of a module's start page opened with the mouse: its button, then the page it shows.
    function openTool(tile, starter, button, pageName) {
        openStarter(tile, starter);
        input.click(findInPage(button));
        waitForPage(pageName);
        return page();
    }

    // A module's new project as a new user makes one: its tile, the kind of project on its start page, "Nouveau
    // projet", then "Suivant" on the new-project page, which offers a name of its own and a folder of this system.
    // Returns the project's window; the folder shown is kept in newProjectFolder. beforeNew, when given, is called once
    // the kind of project is chosen (its projects made) and before "Nouveau projet".
    function newProject(tile, starter, choice, newPage, windowName, beforeNew) {
        openStarter(tile, starter);
        input.click(findInPage(choice));
        test.verify(findInPage("choice").visible, "the start page offers its projects");
        if (beforeNew)
            beforeNew();

        input.click(findInPage("btnNewProject"));
        waitForPage(newPage);
        // The road module translates the name it offers; the airfield one keeps it in French.
        var prefix = newPage === "newProjectPage" ? qsTranslate("newProject", "Projet_") : "Projet_";
        var name = findInPage("nameField").text;
        test.verify(name.indexOf(prefix) === 0, "a new project's name: " + name);
        newProjectFolder = findInPage("folderField").text;
        // The folder reads as a path of this system, its leading slash kept.
        test.compare(newProjectFolder.charAt(0), "/", "a new project's folder: " + newProjectFolder);
        input.click(findInPage("nextButton"));
        waitForPage(windowName);
        return page();
    }

    // The road design window on a new project made from the home page.
    function openRoadWindow() {
        return newProject("tileRoad", "roadStarter", "btnStandard", "newProjectPage", "drWin");
    }

    // An airfield window ("btnStandard" for design, "btnACRPCR" for the ratings) on a new project made from the home
    // page, its one aircraft under a grid coarse enough for the calculations of a test to stay short.
    function openAirfieldWindow(choice, windowName) {
        newProject("tileAirfield", "aeroStarter", choice, "newAeroProjectPage", windowName);
        var p = find("mySession").getProjetAero();
        test.compare(p.getNbAvions(), 1, "a new airfield project's aircraft");
        // Arranged, not tested: the grid of every calculation.
        p.setIsNoseCalculated(false);
        p.setXMeshSize(0.5);
        p.setYMeshSize(0.5);
        p.setUsedWheelMaxDistance(1);
        return page();
    }

    // The airfield window's new project saved with the drawer's "Enregistrer" at the address its new-project page gave
    // it: the first save makes the project's folder, where its history and its exports go. Returns the file.
    function saveAirfieldProject() {
        var file = decodeURIComponent(find("mySession").getAeroProjectUrl().toString().replace(/^file:\/\//, ""));
        test.verify(testHelper.removeFile(file));
        drawerEntry("save");
        test.tryVerify(function() {
            return testHelper.readText(file).length > 0;
        }, 20000, "the first save writes " + file);
        return file;
    }

    // A step of an airfield window chosen with the mouse; returns the named page once its step has slid into place.
    // A step may first finish a calculation (the damage, the PCR), hence the long wait. Its page is shown before the
    // calculation's last pause has run out on the relay's timer, behind the progress display: the page is returned
    // once that display has gone, so that what a test does next never overlaps the end of the calculation, whatever
    // time the machine takes for it.
    function showAirfieldStep(step, pageName) {
        input.click(findInPage("stepButton" + step));
        var steps = page().calcWin;
        test.tryCompare(steps, "currentPage", step, 60000);
        var view = test.findChild(steps, "pages");
        test.tryVerify(function() {
            var item = view.itemAt(step);
            return item && Math.abs(item.mapToItem(view, 0, 0).x) < 0.5;
        }, 10000, "step " + step + " in place");
        test.tryVerify(function() {
            return !page().progShown;
        }, 60000, "step " + step + ": its calculation over, the progress display gone");
        var shown = test.findChild(steps, pageName);
        test.verify(shown !== null, "no page " + pageName);
        return shown;
    }

    // An entry of the window's drawer, opened with its menu button; returns the entry once the drawer has slid
    // away, so that nothing is clicked under it.
    function drawerEntry(key) {
        input.click(findInPage("menuButton"));
        var drawer = findInPage("drawer");
        test.tryCompare(drawer, "opened", true, 5000);
        var entry = test.findChild(drawer.contentItem, "drawer_" + key);
        test.verify(entry !== null, "no drawer entry " + key);
        input.click(entry);
        test.tryVerify(function() {
            return !drawer.visible;
        }, 10000, "the drawer closes");
        return entry;
    }

    // A key sequence of the window's shortcuts, pressed with the main window active as a user's would be (a file
    // dialog or another window may have had the keyboard).
    function shortcut(sequence) {
        input.activate(win.contentItem);
        test.keySequence(sequence);
        test.wait(0);
    }

    // A library file loaded in the materials library window with its "Charger" button, the file dialog answered.
    function loadLibraryFile(library, url) {
        input.click(test.findChild(library, "loadLibrary"));
        var chooser = null;
        test.tryVerify(function() {
            chooser = test.findChild(library, "libraryFileChooser");
            return chooser !== null;
        }, 10000, "file dialog");
        test.compare(chooser.nameFilters, ["Fichiers (*.csv)", "Tous les fichiers (*)"]);
        answerFileDialog(chooser, url);
    }

    // Answers an open file dialog with the address a user would choose, as the dialog answers, to arrange a state
    // (the dialog itself is driven by keys in tst_filedialogs): then it goes, and the keyboard comes back to the main
    // window.
    function answerFileDialog(chooser, url) {
        test.verify(chooser !== null && chooser !== undefined, "no file dialog to answer");
        chooser.chosen(url);
        chooser.destroy();
        // Deleted with the events the wait processes: its window no longer holds the keyboard.
        test.wait(0);
        input.activate(win.contentItem);
    }

    // The bands of a structure schema (items named bandPrefix + row, their labels labelPrefix + row) read as a user
    // reads them: every label's line within its band and clear of the labels above it. Returns the bands' heights.
    function schemaBandsReadable(schema, bandPrefix, labelPrefix, count) {
        var heights = [];
        var bottom = -Infinity;
        for (var i = 0; i < count; ++i) {
            var band = test.findChild(schema, bandPrefix + i);
            var label = test.findChild(schema, labelPrefix + i);
            test.verify(band !== null && label !== null, "band and label " + i);
            var top = label.mapToItem(schema, 0, (label.height - label.contentHeight) / 2).y;
            test.verify(label.contentHeight <= band.height + 0.5, label.text + ": " + label.contentHeight + " high in a band of " + band.height);
            test.verify(top >= bottom - 0.5, label.text + " over the label above it");
            bottom = top + label.contentHeight;
            heights.push(band.height);
        }
        return heights;
    }

    // The address of a file of the tests' working folder, as a file dialog gives it.
    function fileUrl(name) {
        return testHelper.workFile(name).toString();
    }

    input: UserInput {
        test: root.test
    }

}
