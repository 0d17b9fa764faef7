import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

PageCase {
    id: tc

    property MainWindowHarness h

    function tileText(name) {
        return findChild(h.findInPage(name), "tileLabel").text;
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        h.close();
    }

    function test_tilesInFrench() {
        h.open(true);
        compare(tileText("tileRoad"), "Dimensionnement routier");
        compare(tileText("tileAirfield"), "Dimensionnement aéronautique");
        compare(tileText("tileBackCalculation"), "Rétro calculs");
        compare(tileText("tileDatabases"), "Gestion des bases de données");
        compare(h.findInPage("buttonConfiguration").text, "Configuration");
    }

    function test_languageSwitchRetranslatesInPlace() {
        h.open(true);
        var road = h.findInPage("tileRoad");
        var quit = h.findInPage("buttonQuit");
        traducteur.selectLanguage("en");
        // The same objects, now in English.
        compare(findChild(road, "tileLabel").text, "Road design");
        compare(quit.text, "Quit");
        compare(tileText("tileDatabases"), "Database management");
        traducteur.selectLanguage("fr");
        compare(findChild(road, "tileLabel").text, "Dimensionnement routier");
        compare(quit.text, "Quitter");
    }

    // A configuration file damaged outside the program: the first page says what could not be read, under a title of
    // its own (not the user library's), in the language the file still gives; a second start says it again only while
    // the file is as it was.
    function test_damagedConfigurationHasItsOwnNotice_data() {
        return [{
            "tag": "French",
            "language": 0,
            "title": "Fichier de configuration endommagé",
            "text": "Le fichier de configuration "
        }, {
            "tag": "English",
            "language": 1,
            "title": "Damaged configuration file",
            "text": "The configuration file "
        }];
    }

    function test_damagedConfigurationHasItsOwnNotice(data) {
        h.open(true);
        h.find("mySession").setLanguage(data.language);
        var path = testHelper.configurationFile();
        h.close();
        // Arranged: bytes that are no item, after the items the program wrote.
        verify(testHelper.writeText(path, testHelper.readText(path) + "garbage"));
        h.open(false);
        // The notice the first page opens, whichever it is.
        var notice = null;
        tryVerify(function() {
            notice = ["configurationNotice", "libraryNotice"].map(function(name) {
                return findChild(h.win, name);
            }).filter(function(d) {
                return d !== null && d.opened;
            })[0] || null;
            return notice !== null;
        }, 10000, "a notice on the first page");
        compare(notice.title, data.title);
        var text = h.find(notice.objectName + "Text").text;
        compare(text.substring(0, data.text.length), data.text);
        verify(text.indexOf(path) > 0, text);
        verify(!h.find("libraryNotice").opened, "no user library to speak of");
        h.input.answer(notice, Dialog.Ok);
        tryCompare(notice, "opened", false);
        verify(!h.find("libraryNotice").opened);
    }

    function test_configuredLanguageAppliedAtStart_data() {
        return [{
            "tag": "French",
            "language": 0,
            "road": "Dimensionnement routier"
        }, {
            "tag": "English",
            "language": 1,
            "road": "Road design"
        }, {
            "tag": "unknown value",
            "language": 7,
            "road": "Dimensionnement routier"
        }];
    }

    function test_configuredLanguageAppliedAtStart(data) {
        h.open(true);
        h.find("mySession").setLanguage(data.language);
        h.close();
        h.open(false);
        var session = h.find("mySession");
        compare(tileText("tileRoad"), data.road);
        compare(session.langue, data.language);
        // An unknown value shows French but is kept.
        compare(session.getLanguage(), data.language);
    }

    function test_databasesTileNeverReacts() {
        h.open(true);
        // A click lands on the tile only once the grid has placed the tiles.
        tryVerify(function() {
            return !isPolishScheduled(h.findInPage("tiles"));
        });
        var loader = h.find("principalLoader");
        var before = loader.source;
        var tile = h.findInPage("tileDatabases");
        compare(tile.opacity, 0.3);
        mouseClick(tile);
        compare(loader.source, before);
        compare(h.page().objectName, "homePage");
    }

    function test_moduleTileOpensItsPage_data() {
        return [{
            "tag": "road",
            "tile": "tileRoad",
            "page": "roadStarter"
        }, {
            "tag": "airfield",
            "tile": "tileAirfield",
            "page": "aeroStarter"
        }, {
            "tag": "back-calculation",
            "tile": "tileBackCalculation",
            "page": "rcWin"
        }];
    }

    function test_moduleTileOpensItsPage(data) {
        h.open(true);
        // A click lands on the tile only once the grid has placed the tiles.
        tryVerify(function() {
            return !isPolishScheduled(h.findInPage("tiles"));
        });
        var loader = h.find("principalLoader");
        mouseClick(h.findInPage(data.tile));
        tryCompare(loader, "status", Loader.Ready);
        tryVerify(function() {
            return h.page() && h.page().objectName === data.page;
        }, 5000, "the tile opens " + data.page);
    }

    function test_configurationButton() {
        h.open(true);
        mouseClick(h.findInPage("buttonConfiguration"));
        var loader = h.find("principalLoader");
        verify(loader.source.toString().endsWith("/ihm/MConf/MConf_win.qml"), loader.source);
        tryCompare(loader, "status", Loader.Ready);
        compare(h.page().objectName, "configurationPage");
    }

    function test_aboutPanel() {
        h.open(true);
        var tiles = h.findInPage("tiles");
        var footer = h.findInPage("footer");
        var about = h.findInPage("aboutPanel");
        verify(!about.visible);
        mouseClick(h.findInPage("buttonAbout"));
        verify(about.visible);
        verify(!tiles.visible);
        verify(!footer.visible);
        compare(h.findInPage("aboutName").text, "VOREL-MIRT 2.0.8");
        mouseClick(h.findInPage("aboutBack"));
        verify(!about.visible);
        verify(tiles.visible);
        verify(footer.visible);
    }

    // Nothing is open on the home page: "Quitter" closes at once.
    function test_quitButtonClosesWithNothingToLose() {
        var win = h.open(true);
        mouseClick(h.findInPage("buttonQuit"));
        verify(!win.closeRequest);
        tryCompare(win, "visible", false);
    }

    name: "Home"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
