import QtQuick 2.15
import QtTest 1.15

TestCase {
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
