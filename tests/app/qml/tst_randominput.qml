import QtQuick 2.15
import QtTest 1.15

// Each module's pages played by a user who does anything: seeded random clicks, lists and their entries, fields typed
// into with digits, commas, points, minus signs and exponents, keys and scrolling, through the windows' real input
// path. No step may crash the program, leave it without a frame, or bring a QML error or warning. A step that leaves
// the module (its home button, a start page) is followed by the module opened again. A seed plays the same steps on any
// machine, however busy (RandomUser); the steps played are added to random-steps.txt in the working folder as they are
// played, so that a run ended from outside (a hang) still says where it was, and a failure says how to play its row
// again: VOREL_RANDOM_SEED, VOREL_RANDOM_MODULE and VOREL_RANDOM_SIZE (e.g. 905x560) choose the rows, and
// VOREL_RANDOM_STEPS their length.
PageCase {
    id: tc

    property MainWindowHarness h
    property RandomUser user
    // Steps per module and seed: enough to reach the pages' dialogs, lists and calculations, few enough for CI.
    readonly property int stepsPerRun: Number(testHelper.environment("VOREL_RANDOM_STEPS")) || 250
    readonly property string journal: testHelper.workDir() + "/random-steps.txt"
    // The program's session of the window open, whose airfield project hands its work to a thread.
    property var session: null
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

    function initTestCase() {
        // A window asks for a frame on a timer of the system's: the frame must come on the pages' next turn, not after
        // a time that a busy machine stretches.
        compare(testHelper.environment("QT_QPA_UPDATE_IDLE_TIME"), "0", "the suite runs with QT_QPA_UPDATE_IDLE_TIME=0, as CTest starts it");
        testHelper.writeText(journal, "");
    }

    function cleanup() {
        pageClock.giveBack();
        testHelper.dismissDialogs();
        traducteur.selectLanguage("fr");
        h.close();
        session = null;
    }

    // How a row is played again, alone.
    function replay(data) {
        return "VOREL_RANDOM_SEED=" + data.seed + " VOREL_RANDOM_MODULE='" + data.module + "' VOREL_RANDOM_SIZE=" + data.width + "x" + data.height + " ctest -R '^app.Pages.randominput$' --output-on-failure";
    }

    function opened(module) {
        session = h.find("mySession");
        module.open();
    }

    // The module's window in the main loader, opened again from the home page when a step left it: arranged, on the
    // system's clock, then the pages' clock held again and moved until they are at rest.
    function backInto(module) {
        var page = h.win ? h.page() : null;
        if (page && page.objectName === module.window)
            return ;

        pageClock.release();
        if (!h.win) {
            h.open(true);
        } else {
            // From wherever the step went, the home page, as its home buttons lead.
            testHelper.dismissDialogs();
            h.find("principalLoader").source = "qrc:/ihm/Home.qml";
            h.waitForPage("homePage");
        }
        opened(module);
        verify(pageClock.hold(), "the pages' clock held");
        user.note("", "", "module opened again", module.window);
        user.rest(user.pause);
    }

    function test_modules_data() {
        // One run in the default window, one in the smallest the program takes; or the rows asked for.
        var runs = [[20261, 1280, 800], [7, 905, 560]];
        var seed = testHelper.environment("VOREL_RANDOM_SEED");
        var size = testHelper.environment("VOREL_RANDOM_SIZE");
        var only = testHelper.environment("VOREL_RANDOM_MODULE");
        if (seed !== "" || size !== "") {
            var sizes = [[1280, 800], [905, 560]];
            if (size !== "")
                sizes = [size.split("x").map(Number)];

            runs = sizes.map(function(s) {
                return [seed !== "" ? Number(seed) : 20261, s[0], s[1]];
            });
        }
        var rows = [];
        for (var name in modules) {
            if (only !== "" && name !== only)
                continue;

            for (var i = 0; i < runs.length; ++i) rows.push({
                "tag": name + ", seed " + runs[i][0] + ", " + runs[i][1] + "x" + runs[i][2],
                "module": name,
                "seed": runs[i][0],
                "width": runs[i][1],
                "height": runs[i][2]
            })
        }
        verify(rows.length > 0, "no module named " + only);
        return rows;
    }

    function test_modules(data) {
        var module = modules[data.module];
        h.open(true);
        h.resize(data.width, data.height);
        opened(module);
        user.seed(data.seed);
        user.replay = data.tag + ". Played again with: " + replay(data);
        testHelper.appendText(journal, "# " + data.tag + "\n");
        verify(pageClock.hold(), "the pages' clock held");
        user.step = -1;
        user.rest(user.pause);
        var warnings = testHelper.qmlWarnings().length;
        for (var step = 0; step < stepsPerRun; ++step) {
            user.step = step;
            backInto(module);
            user.play(h.win.contentItem, tc);
            var now = testHelper.qmlWarnings();
            if (now.length > warnings)
                fail("a QML error or warning at step " + step + " of " + user.replay + "\n" + now.slice(warnings).join("\n") + "\nThe last steps:\n" + user.lastSteps());

        }
    }

    name: "RandomInput"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

    user: RandomUser {
        test: tc
        journal: tc.journal
        // The thread an airfield calculation runs in.
        workers: function() {
            var project = tc.session ? tc.session.getProjetAero() : null;
            var grid = project ? project.getCalculGrille() : null;
            return grid ? [grid] : [];
        }
    }

}
