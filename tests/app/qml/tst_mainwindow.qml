import "Contrast.js" as Contrast
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import QtTest 1.15

PageCase {
    id: tc

    property MainWindowHarness h

    function cleanup() {
        h.close();
    }

    function test_startsOnHomePage() {
        var win = h.open(true);
        compare(win.title, "VOREL-MIRT 2.0");
        verify(h.find("principalLoader").source.toString().endsWith("/ihm/Home.qml"));
        compare(h.page().objectName, "homePage");
        compare(h.find("myColorTheme").themeNumber, 1);
        compare(h.find("myVersion").version, "2.0.8");
        compare(h.find("myFont").family, "Arial");
        // The window opens within the room its screen leaves it once framed.
        var fit = h.find("windowFit");
        verify(fit.roomWidth > 0 && fit.roomWidth <= Screen.desktopAvailableWidth, fit.roomWidth);
        verify(fit.roomHeight > 0 && fit.roomHeight <= Screen.desktopAvailableHeight, fit.roomHeight);
        verify(win.width <= fit.roomWidth && win.height <= fit.roomHeight, win.width + " x " + win.height);
        // Its frame too, once the platform has drawn it.
        var area = testHelper.availableArea(win);
        tryVerify(function() {
            var frame = testHelper.frameOf(win);
            return frame.x >= area.x && frame.y >= area.y && frame.x + frame.width <= area.x + area.width && frame.y + frame.height <= area.y + area.height;
        }, 10000, "frame " + testHelper.frameOf(win) + " within " + area);
    }

    // A module names its project in the window title while it is open; closing the project gives the main window
    // its own title back, so that no later page reads the name of a project closed before.
    function test_titleBackWhenAProjectCloses() {
        h.openRoadWindow();
        var win = h.win;
        var name = h.find("mySession").getStdRoadProject().getProjectName();
        compare(win.title, "VOREL-MIRT 2.0    " + name);
        // A new project left as it was created: home without a question.
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        compare(win.title, "VOREL-MIRT 2.0");
        // The calculator, reached from the road start page, leaves it so too.
        h.openTool("tileRoad", "roadStarter", "btnCalcValAdm", "vaExt");
        compare(win.title, "VOREL-MIRT 2.0");
        input.click(h.findInPage("homeButton"));
        h.waitForPage("homePage");
        compare(win.title, "VOREL-MIRT 2.0");
    }

    function test_themes_data() {
        return [{
            "tag": "Carbon",
            "index": 0,
            "dark": true,
            "accent": "#f48fb1",
            "fg": "white",
            "bg": "#4E4E4E",
            "primary": "#005a9b",
            "colF": "white",
            "colFI": "black",
            "colLB": "#7E7E7E",
            "colAccButB": "black",
            "colTitre1F": "white",
            "colTextB": "#5D5D5D",
            "alarm": "#ffb3b3",
            "good": "#9be39f",
            "attention": "#ffadd2",
            "charge": "w"
        }, {
            "tag": "Ocean",
            "index": 1,
            "dark": true,
            "accent": "#33ceff",
            "fg": "white",
            "bg": "#2b2b37",
            "primary": "#141414",
            "colF": "white",
            "colFI": "black",
            "colLB": "#7E7E7E",
            "colAccButB": "#141414",
            "colTitre1F": "white",
            "colTextB": "#64656c",
            "alarm": "#ff6b6b",
            "good": "#5cbf60",
            "attention": "#ff80ab",
            "charge": "w"
        }, {
            "tag": "Sky",
            "index": 2,
            "dark": false,
            "accent": "#4ea1d3",
            "fg": "black",
            "bg": "#d8e9ef",
            "primary": "#e85a71",
            "colF": "black",
            "colFI": "white",
            "colLB": "#d8e9ef",
            "colAccButB": "#e85a71",
            "colTitre1F": "black",
            "colTextB": "#d8e9ef",
            "alarm": "#b71c1c",
            "good": "#1b5e20",
            "attention": "#ad1457",
            "charge": ""
        }, {
            "tag": "Leaf",
            "index": 3,
            "dark": false,
            "accent": "brown",
            "fg": "black",
            "bg": "white",
            "primary": "#b2ffd6",
            "colF": "black",
            "colFI": "white",
            "colLB": "white",
            "colAccButB": "#b2ffd6",
            "colTitre1F": "black",
            "colTextB": "white",
            "alarm": "#b71c1c",
            "good": "#1b5e20",
            "attention": "#ad1457",
            "charge": ""
        }];
    }

    function test_themes(data) {
        var win = h.open(false);
        var c = h.find("myColor");
        var session = h.find("mySession");
        // Start from another theme, so that every role must really change.
        win.changeColorTheme(data.index === 0 ? 2 : 0);
        win.changeColorTheme(data.index);
        compare(h.find("myColorTheme").themeNumber, data.index);
        compare(session.getColorTheme(), data.index);
        compare(win.Material.theme, data.dark ? Material.Dark : Material.Light);
        var same = function same(role, value) {
            verify(Qt.colorEqual(c[role], value), role + " is " + c[role] + ", expected " + value);
        };
        same("colAccent", data.accent);
        same("colForeground", data.fg);
        same("colBackground", data.bg);
        same("colPrimary", data.primary);
        verify(Qt.colorEqual(win.Material.accent, data.accent));
        verify(Qt.colorEqual(win.Material.background, data.bg));
        ["colB", "colTitre1B", "colVoletB"].forEach(function(r) {
            same(r, data.bg);
        });
        ["colF", "colAccButF", "colVoletF"].forEach(function(r) {
            same(r, data.colF);
        });
        ["colSLB", "colLTBT1F", "colTB1Fe"].forEach(function(r) {
            same(r, data.accent);
        });
        same("colFI", data.colFI);
        same("colLB", data.colLB);
        same("colAccButB", data.colAccButB);
        same("colTitre1F", data.colTitre1F);
        same("colTextF", data.colTitre1F);
        same("colTextB", data.colTextB);
        same("colTB1Fd", data.fg);
        compare(h.find("myChargeImg").chargeImg, data.charge);
        // Warnings, refusals and verdicts are text on the page: each reads at 4.5:1 or more on the theme's ground.
        same("colTabR", data.alarm);
        same("colTabV", data.good);
        same("colAttB", data.attention);
        ["colTabR", "colTabV", "colAttB"].forEach(function(r) {
            var ratio = Contrast.ratio(c[r], c.colBackground);
            verify(ratio >= 4.5, r + " " + c[r] + " on " + c.colBackground + ": " + ratio.toFixed(2) + ":1");
        });
        // Roles every theme sets alike.
        same("colTitre2B", "grey");
        same("colTitre3F", "#007ec2");
        same("colI1F", "#52b84d");
        same("tB0", "#03A9F4");
        same("tB5", "#E1F5FE");
        compare(c.menuImage, "../images/wmenu.png");
        compare(c.tracePointImage, "../../images/wtracePointille.png");
        compare(c.traceContImage, "../../images/wtraceContinu.png");
    }

    function test_themeOutOfRangeChangesNothing() {
        var win = h.open(false);
        win.changeColorTheme(2);
        win.changeColorTheme(4);
        win.changeColorTheme(-1);
        compare(h.find("myColorTheme").themeNumber, 2);
        verify(Qt.colorEqual(h.find("myColor").colBackground, "#d8e9ef"));
    }

    // Quitting closes at once where nothing a file could keep would be lost: the home page, the configuration page, a
    // road project as it was made, the expertise module and the admissible-values calculator, which have no file.
    function test_quitWithNothingToLose_data() {
        return [{
            "tag": "home page"
        }, {
            "tag": "configuration page",
            "button": "buttonConfiguration",
            "page": "configurationPage"
        }, {
            "tag": "road project as made",
            "road": true
        }, {
            "tag": "expertise",
            "tool": ["tileRoad", "roadStarter", "btnExpert", "expertWindow"]
        }, {
            "tag": "admissible-values calculator with a value typed",
            "tool": ["tileRoad", "roadStarter", "btnCalcValAdm", "vaExt"],
            "typed": ["field_cam", "0.8"]
        }, {
            "tag": "equivalent temperature as opened",
            "tool": ["tileRoad", "roadStarter", "btnTEq", "teqWin"]
        }];
    }

    function test_quitWithNothingToLose(data) {
        var win = h.open(false);
        if (data.button) {
            input.click(h.findInPage(data.button));
            h.waitForPage(data.page);
        } else if (data.road)
            h.openRoadWindow();
        else if (data.tool)
            h.openTool(data.tool[0], data.tool[1], data.tool[2], data.tool[3]);
        if (data.typed)
            input.typeInto(h.findInPage(data.typed[0]), data.typed[1]);

        win.close();
        verify(!win.closeRequest);
        tryCompare(win, "visible", false);
    }

    // With changes not saved, quitting asks in the bar at the top of the window.
    function test_quitAsksFirst() {
        var win = h.open(false);
        h.openRoadWindow();
        input.typeInto(h.findInPage("thickness1"), "0.17");
        win.close();
        verify(win.visible);
        verify(win.closeRequest);
        var bar = h.find("quitBox");
        tryCompare(bar, "height", h.find("styleGraphique").intObjHtr);
        // A click outside the bar cancels (clear of the window's edge, which the project drawer takes).
        mouseClick(h.find("quitShield"), win.width / 2, win.height - 5);
        verify(!win.closeRequest);
        tryCompare(bar, "visible", false);
        // Confirming closes the window.
        win.close();
        tryCompare(bar, "height", h.find("styleGraphique").intObjHtr);
        mouseClick(h.find("quitConfirm"));
        verify(win.closeVorel2);
        tryCompare(win, "visible", false);
    }

    function test_quitCancelButton() {
        var win = h.open(false);
        h.openRoadWindow();
        input.typeInto(h.findInPage("thickness1"), "0.17");
        win.close();
        tryCompare(h.find("quitBox"), "height", h.find("styleGraphique").intObjHtr);
        mouseClick(h.find("quitCancel"));
        verify(!win.closeRequest);
        verify(win.visible);
    }

    function test_firstStartCreatesScreenRecord() {
        h.open(true);
        var session = h.find("mySession");
        // The record of a new screen is made with the high-resolution value 1, whatever the pixel ratio.
        compare(session.getHighResolution(), 1);
        compare(session.getKZoom(), h.find("config").zoomRatio);
        // This run keeps the mode it chose; the stored 1 applies from the next start on.
        compare(h.find("config").booUHD, false);
        compare(session.findLoadScreenConf(Screen.height, Screen.width, Screen.pixelDensity), 1);
    }

    function test_laterStartRestoresZoom() {
        h.open(true);
        var config = h.find("config");
        config.zoomRatio = 0.7;
        config.booUHD = false;
        config.saveConfig();
        h.close();
        h.open(false);
        config = h.find("config");
        fuzzyCompare(config.zoomRatio, 0.7, 1e-09);
        compare(config.booUHD, false);
    }

    function test_zoomLimits() {
        h.open(true);
        var config = h.find("config");
        var session = h.find("mySession");
        config.maxDuMin = 2.2;
        config.zoomRatio = 1;
        // The zoom keys: five steps down from 100 % land on 50 % exactly, and a sixth changes nothing.
        for (var s = 0; s < 6; ++s) {
            h.shortcut(StandardKey.ZoomOut);
        }
        fuzzyCompare(config.zoomRatio, 0.5, 1e-09);
        config.zoomRatio = 1.2;
        config.booUHD = false;
        for (var i = 0; i < 30; ++i) {
            h.shortcut(StandardKey.ZoomIn);
        }
        fuzzyCompare(config.zoomRatio, 2.2, 1e-09);
        // The window never grows past what the screen shows.
        verify(h.win.width <= Screen.desktopAvailableWidth && h.win.height <= Screen.desktopAvailableHeight);
        verify(config.booUHD);
        fuzzyCompare(session.getKZoom(), config.zoomRatio, 1e-09);
        compare(session.getHighResolution(), 1);
        for (var j = 0; j < 30; ++j) {
            h.shortcut(StandardKey.ZoomOut);
        }
        fuzzyCompare(config.zoomRatio, 0.5, 1e-09);
        fuzzyCompare(session.getKZoom(), 0.5, 1e-09);
        verify(!config.booUHD);
        compare(session.getHighResolution(), 0);
    }

    function test_damagedStoredZoom_data() {
        return [{
            "tag": "zero",
            "stored": 0,
            "expected": 1
        }, {
            "tag": "not a number",
            "stored": NaN,
            "expected": 1
        }, {
            "tag": "negative",
            "stored": -3,
            "expected": 1
        }, {
            "tag": "tiny",
            "stored": 0.001,
            "expected": 0.5
        }, {
            "tag": "the 40 % an older build saved",
            "stored": 0.4,
            "expected": 0.5
        }, {
            "tag": "past the screen",
            "stored": 3.5,
            "expected": 2
        }];
    }

    function test_damagedStoredZoom(data) {
        h.open(true);
        var config = h.find("config");
        config.maxDuMin = 2;
        var session = h.find("mySession");
        session.setKZoom(data.stored);
        config.loadConfig();
        fuzzyCompare(config.zoomRatio, data.expected, 1e-09);
    }

    function test_highResolutionThreshold() {
        h.open(true);
        var config = h.find("config");
        config.maxDuMin = 3;
        config.zoomRatio = 1.35;
        config.booUHD = false;
        h.shortcut(StandardKey.ZoomIn);
        verify(!config.booUHD, "1.45 stays below the high-resolution mode");
        h.shortcut(StandardKey.ZoomIn);
        verify(config.booUHD, "1.55 switches it on");
        h.shortcut(StandardKey.ZoomOut);
        verify(!config.booUHD, "back at 1.45 it is off");
    }

    function test_densityChange() {
        var win = h.open(false);
        var style = h.find("styleGraphique");
        var timer = h.find("timer");
        // The first density seen at start is absorbed like any change.
        tryCompare(win, "chgmtResol", false, 20000);
        var k1 = win.k1;
        win.k1 = k1 + 0.4;
        verify(!win.chgmtResol, "a change of 0.5 px/mm or less is ignored");
        // Narrower than the room the screen leaves the framed window, so that the width really changes.
        var w = Math.round(Math.min(h.find("windowFit").roomWidth, style.intMinWdwLrg * style.k + 60) - 4);
        win.width = w;
        // The platform reports the new size asynchronously.
        tryVerify(function() {
            return Math.abs(style.reaWdwLrg - w / style.k) < 0.01;
        });
        var millimetres = style.reaWdwLrg;
        // A change that comes while the timer still runs down from the last one is absorbed all the same.
        timer.start();
        win.k1 = k1 + 1.5;
        verify(win.chgmtResol);
        verify(timer.running);
        tryCompare(win, "chgmtResol", false, 20000);
        // The window keeps its size in millimetres, capped to the room its screen leaves it.
        fuzzyCompare(win.width, Math.min(millimetres * style.k, h.find("windowFit").roomWidth), 1);
    }

    function test_resizeWhileTheDensitySettles_data() {
        return [{
            "tag": "at start-up"
        }, {
            "tag": "after a change of density",
            "change": true
        }];
    }

    // A resize the user makes while the window settles after a change of screen density (at start-up, the first
    // density seen) is the user's: the window keeps it once the density has settled, and keeps it in millimetres.
    function test_resizeWhileTheDensitySettles(data) {
        var win = h.open(false);
        var style = h.find("styleGraphique");
        var timer = h.find("timer");
        // A window takes a user's resize once it is shown and drawn.
        tryVerify(function() {
            return h.frames > 0;
        }, 60000, "the window drawn");
        if (data.change) {
            tryCompare(win, "chgmtResol", false, 20000);
            win.k1 = win.k1 + 0.6;
        } else if (!win.chgmtResol) {
            skip("the start-up's density had settled before the window was first drawn");
        }
        verify(win.chgmtResol && timer.running, "the window settles after a change of density");
        // Between the window's least size and the room its screen leaves it, and none the window has.
        var fit = h.find("windowFit");
        var w = Math.round((win.minimumWidth + fit.roomWidth) / 2);
        var hh = Math.round((win.minimumHeight + fit.roomHeight) / 2);
        if (Math.abs(w - win.width) < 2)
            w -= 3;

        if (Math.abs(hh - win.height) < 2)
            hh -= 3;

        if (fit.roomWidth - win.minimumWidth < 8 || fit.roomHeight - win.minimumHeight < 8)
            skip("the zoom stored leaves the window no other size to be given");

        testHelper.resizeWindow(win, w, hh);
        tryCompare(win, "chgmtResol", false, 20000);
        tryCompare(timer, "running", false, 20000);
        compare(win.width, w, "the width the user gave");
        compare(win.height, hh, "the height the user gave");
        fuzzyCompare(style.reaWdwLrg, w / style.k, 0.01);
        fuzzyCompare(style.reaWdwHtr, hh / style.k, 0.01);
    }

    name: "MainWindow"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
