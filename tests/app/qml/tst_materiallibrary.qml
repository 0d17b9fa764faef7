import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The materials library window opened from the structure page, and the design guides opened from the drawer and the
// structure page, as a user drives them with the mouse and the keyboard: what is checked is what the window shows
// and what the library and the layers hold afterwards.
PageCase {
    id: tc

    property MainWindowHarness h

    function openLibrary() {
        input.click(h.findInPage("btnMaterials"));
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        }, 5000, "library window");
        h.drawn(loader.item.contentItem);
        return loader.item;
    }

    // The items a repeater makes are found from the item that shows them: the table's column, the footer's row.
    function cell(win, name) {
        var found = findChild(findChild(win, "materialRows").parent, name);
        verify(found !== null, name + " shown");
        return found;
    }

    function familyButton(win, page) {
        return findChild(findChild(win, "familyBar"), "familyButton" + page);
    }

    // The text the window shows in a cell of the current family's table.
    function shown(win, row, column) {
        var label = findChild(findChild(win, "materialRows").parent, "cellText_" + row + "_" + column);
        verify(label !== null, "cell " + row + ", " + column + " shown");
        return label.text;
    }

    function rowsShown(win) {
        return findChild(win, "materialRows").count;
    }

    function cleanup() {
        h.close();
    }

    // The four families through the footer's buttons; the bituminous moduli follow the temperature and the frequency
    // typed, the other families' moduli do not.
    function test_tablesAndModuli() {
        h.openRoadWindow();
        var win = openLibrary();
        var browser = findChild(win, "browser");
        var counts = [];
        for (var page = 3; page >= 0; --page) {
            input.click(familyButton(win, page));
            compare(browser.page, page);
            verify(familyButton(win, page).highlighted);
            tryCompare(findChild(win, "materialRows"), "count", browser.rowCount(page));
            verify(rowsShown(win) > 0, "family " + page + " has rows");
            counts[page] = rowsShown(win);
        }
        // The temperature and frequency fields show only with the bituminous family.
        verify(findChild(win, "tempSpin").visible);
        input.click(familyButton(win, 1));
        verify(!findChild(win, "tempSpin").visible);
        var boundE = shown(win, 0, 2);
        input.click(familyButton(win, 0));
        var coldE = Number(shown(win, 0, 2));
        verify(coldE > 0, shown(win, 0, 2));
        // Typed values, each left with Tab: a value in range is taken; out of range is brought to the nearest limit; a
        // letter or nothing keeps the last.
        var temps = [["30", 30], ["-15", -15], ["60", 60], ["70", 60], ["a", 60], ["", 60]];
        for (var i = 0; i < temps.length; ++i) {
            input.typeInto(findChild(win, "tempSpin"), temps[i][0]);
            compare(browser.temp, temps[i][1], "temperature typed \"" + temps[i][0] + "\"");
            compare(findChild(win, "tempSpin").contentItem.text, String(temps[i][1]));
        }
        var hotE = Number(shown(win, 0, 2));
        verify(hotE < coldE, "at 60 °C " + hotE + " MPa, below " + coldE + " MPa");
        var freqs = [["30", 30], ["0", 0], ["2000", 1000], ["x", 1000], ["", 1000], ["30", 30]];
        for (var j = 0; j < freqs.length; ++j) {
            input.typeInto(findChild(win, "freqSpin"), freqs[j][0]);
            compare(browser.freq, freqs[j][1], "frequency typed \"" + freqs[j][0] + "\"");
            compare(findChild(win, "freqSpin").contentItem.text, String(freqs[j][1]));
        }
        verify(Number(shown(win, 0, 2)) > hotE, "a faster load stiffens the mix");
        input.click(familyButton(win, 1));
        compare(shown(win, 0, 2), boundE);
        compare(rowsShown(win), counts[1]);
    }

    // Each library of the header's list shows its own materials.
    function test_librarySelector() {
        h.openRoadWindow();
        var win = openLibrary();
        var browser = findChild(win, "browser");
        var selector = findChild(win, "librarySelector");
        verify(selector.count >= 3);
        var names = [];
        for (var lib = 0; lib < 3; ++lib) {
            input.pick(selector, lib);
            compare(browser.library, lib);
            compare(selector.currentIndex, lib);
            // The name chosen reads whole in the closed list.
            metrics.font = selector.font;
            metrics.text = selector.currentText;
            verify(metrics.advanceWidth <= selector.contentItem.width - selector.contentItem.leftPadding - selector.contentItem.rightPadding + 0.5, selector.currentText);
            tryCompare(findChild(win, "materialRows"), "count", browser.rowCount(0));
            var list = [];
            for (var r = 0; r < rowsShown(win); ++r) list.push(shown(win, r, 1))
            names.push(list.join(","));
        }
        verify(names[0] !== names[1] || names[1] !== names[2], "the editions differ");
    }

    // A click on a material's name selects it and reports it to the window; a second click on the same row clears
    // it. Each family keeps its own selection.
    function test_selectionToggles() {
        h.openRoadWindow();
        var win = openLibrary();
        var browser = findChild(win, "browser");
        input.click(cell(win, "cell_1_1"));
        verify(win.selected);
        compare(browser.selectedIndex, 1);
        verify(browser.rows(0)[1].select);
        input.click(cell(win, "cell_2_1"));
        verify(win.selected);
        compare(browser.selectedIndex, 2);
        verify(!browser.rows(0)[1].select);
        input.click(cell(win, "cell_2_1"));
        verify(!win.selected);
        input.click(cell(win, "cell_0_1"));
        input.click(familyButton(win, 1));
        verify(!win.selected);
        input.click(familyButton(win, 0));
        verify(win.selected);
        compare(browser.selectedIndex, 0);
    }

    // The pointer resting on a material's name shows its description, in the interface's language: the 1998
    // hydraulically bound materials as the edition names them.
    function test_descriptionOnHover_data() {
        return [{
            "tag": "gc3",
            "language": "fr",
            "row": 0,
            "name": "gc3",
            "text": "Grave-ciment de classe T3"
        }, {
            "tag": "sc2",
            "language": "fr",
            "row": 8,
            "name": "sc2",
            "text": "Sable traité au ciment de classe 2"
        }, {
            "tag": "gcv in English",
            "language": "en",
            "row": 2,
            "name": "gcv",
            "text": "Granular material bound with siliceous fly ash and lime"
        }];
    }

    function test_descriptionOnHover(data) {
        h.openRoadWindow();
        traducteur.selectLanguage(data.language);
        var win = openLibrary();
        input.pick(findChild(win, "librarySelector"), 0);
        input.click(familyButton(win, 1));
        compare(shown(win, data.row, 1), data.name);
        var area = cell(win, "cell_" + data.row + "_1");
        input.usable(area, "name cell");
        mouseMove(area, area.width / 2, area.height / 2);
        var tip = area.parent.ToolTip.toolTip;
        tryVerify(function() {
            return tip.visible && tip.opened;
        }, 20000, "the description shows");
        compare(tip.contentItem.text, data.text);
        mouseMove(win.contentItem, 1, 1);
        traducteur.selectLanguage("fr");
    }

    // Loading a user library through the window's dialog: a file that cannot be read is said in the window and changes
    // nothing; a good one replaces the user library, the layers that used the old one become free layers. A file one of
    // whose lines is cut short loads the others: the window names that line and goes once it has been read.
    function test_failedLoadKeepsLayersAttached() {
        h.openRoadWindow();
        var model = h.findInPage("structModelM");
        var project = h.find("mySession").getStdRoadProject();
        var win = openLibrary();
        var libraries = findChild(win, "browser").libraries.length;
        h.loadLibraryFile(win, Qt.resolvedUrl("../data/userlib.csv"));
        // A good file closes the window; the layer is given the user library (arranged, as the structure page would).
        tryCompare(h.findInPage("matBibWin"), "active", false);
        model.setLibrary(0, 4);
        var layer = project.getStruct(0).getLayer(0);
        compare(layer.getBibNum(), 4);
        var name = layer.getMateriau();
        win = openLibrary();
        compare(findChild(win, "browser").libraries.length, libraries + 1);
        // A file that is not there: the window says why, the library and the layer stay.
        var bad = Qt.resolvedUrl("../data/missing-library.csv");
        h.loadLibraryFile(win, bad);
        verify(win.loadMessage !== "", bad);
        verify(findChild(win, "loadMessage").visible);
        compare(findChild(win, "loadMessage").text, win.loadMessage);
        compare(layer.getBibNum(), 4);
        compare(layer.getMateriau(), name);
        compare(findChild(win, "browser").libraries.length, libraries + 1);
        // A line cut short: named, the file's other materials loaded.
        h.loadLibraryFile(win, Qt.resolvedUrl("../../model/data/shortline.csv"));
        var leftOut = findChild(win, "linesLeftOut");
        tryCompare(leftOut, "opened", true);
        var said = findChild(win, "linesLeftOutText").text;
        verify(said.indexOf("ligne 4 : la ligne du matériau est incomplète (6 champs au lieu de 27).") > 0, said);
        verify(h.find("mySession").getMaterialDB().getMatByNom("ug-c").length === 4);
        input.answer(leftOut, Dialog.Ok);
        tryCompare(h.findInPage("matBibWin"), "active", false);
        compare(project.getStruct(0).getLayer(0).getBibNum(), 0);
    }

    // Library files typed by a user, loaded with "Charger": a text that is not a number, or a modulus that no layer
    // takes, leaves its line out with the file, the line, the column and the value (a modulus with the range it must
    // lie in); a file of that line alone leaves the libraries as they were. Blank cells (an SN not given, a road
    // material's four frost values) load, as 0.
    function test_libraryCellsReadOrRefused() {
        h.openRoadWindow();
        var win = openLibrary();
        var libraries = findChild(win, "browser").libraries.length;
        var file = testHelper.workDir() + "/library.csv";
        var head = "La bibliothèque de matériaux utilisateurs « " + file + " » a des lignes qui ne se lisent pas ; ces lignes ne sont pas chargées :\n";
        var good = "!;ub-t;bitum;Labo T;;0.35;;100;5;;;;0.25;;1.1;;14000;11000;7000;3500;1300;900;Essai;2350;1;2.0;2.1";
        var refused = [[good.replace(";0.35;", ";abc;"), "ligne 2, colonne 6 (nu) : « abc » n'est pas un nombre écrit avec un point décimal."], [good.replace(";14000;", ";14000.5;"), "ligne 2, colonne 17 (E-10) : « 14000.5 » n'est pas un nombre entier."], [good.replace(";14000;", ";1000000;"), "ligne 2, colonne 17 (E-10) : 1000000 est hors des modules qu'une couche prend, de 1 à "], [good.replace(";900;", ";-5;"), "ligne 2, colonne 22 (E40) : -5 est hors des modules qu'une couche prend, de 1 à "]];
        for (var i = 0; i < refused.length; ++i) {
            verify(testHelper.writeText(file, "Marque;Nom;Type\n" + refused[i][0] + "\n"));
            h.loadLibraryFile(win, testHelper.workFile("library.csv"));
            var said = findChild(win, "loadMessage").text;
            compare(said.substring(0, head.length + refused[i][1].length), head + refused[i][1]);
            verify(findChild(win, "loadMessage").visible);
            compare(findChild(win, "browser").libraries.length, libraries);
        }
        // Each loads: the window closes on the new library.
        var loaded = [good, good.replace(";0.25;", ";;"), good.replace(";2350;1;2.0;2.1", ";;;;")];
        for (var j = 0; j < loaded.length; ++j) {
            if (j > 0)
                win = openLibrary();

            verify(testHelper.writeText(file, loaded[j] + "\n"));
            h.loadLibraryFile(win, testHelper.workFile("library.csv"));
            tryCompare(h.findInPage("matBibWin"), "active", false);
            var db = h.find("mySession").getMaterialDB();
            var place = db.getMatByNom("ub-t");
            compare(place.length, 4, loaded[j]);
            compare(db.getMat(place[0], place[1], place[2], place[3]).getSN(), j === 1 ? 0 : 0.25);
            compare(db.getFrostMat(place[1], 0).getRo(), j === 2 ? 0 : 2350);
        }
    }

    // The table's scroll bars are drawn over it: on every family page, scrolled to its far end with the mouse wheel,
    // the last column and the last row lie clear of the bars, so that nothing stays under one.
    function test_tableClearOfItsScrollBars() {
        function atEnd(down) {
            return down ? view.contentY >= view.contentHeight + view.bottomMargin - view.height - 1 : view.contentX >= view.contentWidth + view.rightMargin - view.width - 1;
        }

        h.openRoadWindow();
        var win = openLibrary();
        var view = findChild(win, "tableArea");
        var vertical = findChild(win, "tableVerticalBar");
        var horizontal = findChild(win, "tableHorizontalBar");
        for (var page = 0; page < 4; ++page) {
            input.click(familyButton(win, page));
            h.drawn(win.contentItem);
            for (var axis = 0; axis < 2; ++axis) {
                for (var i = 0; i < 100 && !atEnd(axis === 0); ++i) {
                    mouseWheel(view, view.width / 2, view.height / 2, axis === 1 ? -120 : 0, axis === 0 ? -120 : 0);
                    tryVerify(function() {
                        return !view.moving || atEnd(axis === 0);
                    }, 5000, "the table stops after the wheel");
                }
                verify(atEnd(axis === 0), "page " + page + ": the wheel reaches the table's end");
            }
            tryVerify(function() {
                return !view.moving;
            }, 5000, "the table settles at its end");
            var last = cell(win, "cell_" + (rowsShown(win) - 1) + "_" + (view.headers.length - 1));
            var corner = last.mapToItem(view, last.width, last.height);
            if (vertical.visible)
                verify(corner.x <= vertical.x + 0.5, "page " + page + ": the last column ends at " + corner.x + ", the bar starts at " + vertical.x);
            else
                verify(corner.x <= view.width + 0.5, "page " + page + ": the last column in sight");
            if (horizontal.visible)
                verify(corner.y <= horizontal.y + 0.5, "page " + page + ": the last row ends at " + corner.y + ", the bar starts at " + horizontal.y);
            else
                verify(corner.y <= view.height + 0.5, "page " + page + ": the last row in sight");
        }
    }

    // The temperature and frequency fields of the bituminous page stay inside the window in either language: the
    // frequency goes under the temperature rather than past the window's edge.
    function test_temperatureAndFrequencyInSight_data() {
        return [{
            "tag": "fr",
            "language": "fr"
        }, {
            "tag": "en",
            "language": "en"
        }];
    }

    function test_temperatureAndFrequencyInSight(data) {
        h.openRoadWindow();
        traducteur.selectLanguage(data.language);
        // The language goes back to French whatever the outcome.
        var failure = null;
        try {
            var win = openLibrary();
            for (var name of ["tempSpin", "freqSpin"]) {
                var spin = findChild(win, name);
                var right = spin.mapToItem(win.contentItem, spin.width, 0).x;
                verify(spin.visible && right <= win.width + 0.5, name + " ends at " + right + " in a window of " + win.width);
            }
            // Still a field that takes what is typed.
            input.typeInto(findChild(win, "freqSpin"), "25", Qt.Key_Return);
            compare(findChild(win, "browser").freq, 25);
        } catch (e) {
            failure = e;
        }
        traducteur.selectLanguage("fr");
        if (failure)
            throw failure;

    }

    function test_interfacesGuide() {
        h.openRoadWindow();
        input.click(h.findInPage("btnInterfaces"));
        var guide = h.findInPage("guideInterfaces");
        tryCompare(guide, "opened", true);
        compare(findChild(guide, "interfaceRows").count, 1);
        input.pick(findChild(guide, "familySelector"), 2);
        compare(findChild(guide, "interfaceRows").count, 10);
        compare(findChild(guide, "interfaceReference").text, "Cf norme NF P98-086, Section 8.5.1.3");
        keyClick(Qt.Key_Escape);
        tryVerify(function() {
            return findChild(h.page(), "guideInterfaces") === null;
        }, 20000, "the guide closes on Escape");
    }

    function test_offCarriagewayGuide() {
        h.openRoadWindow();
        h.drawerEntry("guideHSC");
        var guide = h.findInPage("guideHSC");
        tryCompare(guide, "opened", true);
        compare(findChild(guide, "ruleRows").count, 3);
        input.pick(findChild(guide, "caseSelector"), 3);
        compare(findChild(guide, "ruleRows").count, 4);
        keyClick(Qt.Key_Escape);
        tryVerify(function() {
            return findChild(h.page(), "guideHSC") === null;
        }, 20000, "the guide closes on Escape");
    }

    name: "MaterialLibrary"
    when: windowShown

    TextMetrics {
        id: metrics
    }

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
