import QtQuick 2.15
import QtTest 1.15

// Each module's pages played by a user who does anything: seeded random clicks, lists, fields typed into with digits,
// commas, points, minus signs and exponents, keys and scrolling, through the windows' real input path. No step may
// crash the program, leave it without a frame, or bring a QML error or warning. A step that leaves the module (its
// home button, a start page) is followed by the module opened again. The steps played so far are written to
// random-steps.txt in the working folder after every step, so that a run ended from outside (a hang) still says
// where it was.
TestCase {
    id: tc

    property MainWindowHarness h
    property RandomUser user
    // Steps per module and seed: enough to reach the pages' dialogs, lists and calculations, few enough for CI.
    readonly property int stepsPerRun: 250
    readonly property var modules: ({
        "road": {
            "window": "drWin",
            "open": function() {
                h.openRoadWindow();
            }
        },
        "admissible values": {
            "window": "vaExt",
            "open": function() {
                h.openTool("tileRoad", "roadStarter", "btnCalcValAdm", "vaExt");
            }
        },
        "expert": {
            "window": "expertWindow",
            "open": function() {
                h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
            }
        },
        "TEq": {
            "window": "teqWin",
            "open": function() {
                h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
            }
        },
        "airfield design": {
            "window": "daWin",
            "open": function() {
                h.openAirfieldWindow("btnStandard", "daWin");
            }
        },
        "ACR/PCR": {
            "window": "dapWin",
            "open": function() {
                h.openAirfieldWindow("btnACRPCR", "dapWin");
            }
        },
        "back-calculation": {
            "window": "rcWin",
            "open": function() {
                h.openStarter("tileBackCalculation", "rcWin");
            }
        },
        "configuration": {
            "window": "configurationPage",
            "open": function() {
                h.openStarter("buttonConfiguration", "configurationPage");
            }
        }
    })

    function cleanup() {
        testHelper.dismissDialogs();
        traducteur.selectLanguage("fr");
        h.close();
    }

    // The module's window in the main loader, opened again from the home page when a step left it.
    function backInto(module) {
        var page = h.win ? h.page() : null;
        if (page && page.objectName === module.window)
            return ;

        if (!h.win) {
            h.open(true);
        } else {
            // Arranged, not played: from wherever the step went, the home page, as its home buttons lead.
            testHelper.dismissDialogs();
            h.find("principalLoader").source = "qrc:/ihm/Home.qml";
            h.waitForPage("homePage");
        }
        module.open();
    }

    function test_modules_data() {
        // One run in the default window, one in the smallest the program takes.
        var runs = [[20261, 1280, 800], [7, 905, 560]];
        var rows = [];
        for (var name in modules) {
            for (var i = 0; i < runs.length; ++i) rows.push({
                "tag": name + ", seed " + runs[i][0] + ", " + runs[i][1] + "x" + runs[i][2],
                "module": name,
                "seed": runs[i][0],
                "width": runs[i][1],
                "height": runs[i][2]
            })
        }
        return rows;
    }

    function test_modules(data) {
        var module = modules[data.module];
        h.open(true);
        h.resize(data.width, data.height);
        module.open();
        user.seed(data.seed);
        var journal = testHelper.workDir() + "/random-steps.txt";
        var warnings = testHelper.qmlWarnings().length;
        for (var step = 0; step < stepsPerRun; ++step) {
            backInto(module);
            user.step = step;
            user.play(h.win.contentItem, tc);
            var dismissed = testHelper.dismissDialogs();
            if (dismissed.length > 0)
                user.note("  dialogs dismissed: " + dismissed.join(", "));

            tryVerify(function() {
                var windows = testHelper.shownWindows(tc);
                for (var w = 0; w < windows.length; ++w) {
                    if (!testHelper.settled(windows[w]))
                        return false;

                }
                return true;
            }, 20000, data.tag + ": the windows come to rest after step " + step + "; the last steps:\n" + user.lastSteps());
            testHelper.writeText(journal, data.tag + "\n" + user.steps.join("\n") + "\n");
            var now = testHelper.qmlWarnings();
            if (now.length > warnings)
                fail(data.tag + ": a QML error or warning at step " + step + ":\n" + now.slice(warnings).join("\n") + "\nThe last steps:\n" + user.lastSteps());

            // A frame asked for and drawn: the program still answers.
            if (h.win) {
                verify(testHelper.requestFrame(h.win.contentItem));
                verify(waitForRendering(h.win.contentItem, 60000), data.tag + ": no frame after step " + step + "; the last steps:\n" + user.lastSteps());
            }
        }
    }

    name: "RandomInput"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

    user: RandomUser {
        test: tc
    }

}
