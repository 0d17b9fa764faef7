import QtQuick 2.15
import QtTest 1.15

// Each module's pages played by a user who does anything: seeded random clicks, lists and their entries, fields typed
// into with digits, commas, points, minus signs and exponents, keys and scrolling, through the windows' real input
// path. No step may crash the program, leave it without a frame, or bring a QML error or warning. A step that leaves
// the module (its home button, a start page) is followed by the module opened again. A seed plays the same steps on any
// machine, however busy (RandomUser); the steps played are added to random-steps.txt in the working folder as they are
// played, so that a run ended from outside (a hang) still says where it was, and a failure says how to play its row
// again.
// A run plays one row, a module in a window of one size from one seed: CTest gives each entry its row in
// VOREL_RANDOM_ROW ("module|<W>x<H>|seed[|steps]"). VOREL_RANDOM_SEED, VOREL_RANDOM_SIZE (e.g. 905x560) and
// VOREL_RANDOM_STEPS, when set, replace the row's own; VOREL_RANDOM_MODULE plays only that module's rows, the others
// skipped. Run without CTest, the four variables give the row.
PageCase {
    id: tc

    property MainWindowHarness h
    property RandomUser user
    // Steps per module and seed: enough to reach the pages' dialogs, lists and calculations, few enough for CI.
    readonly property int stepsPerRun: 250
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
        // The modules CTest gives entries are this document's, neither more nor fewer.
        var listed = testHelper.environment("VOREL_RANDOM_MODULES");
        if (listed !== "")
            compare(listed.split("|").sort().join(", "), Object.keys(modules).sort().join(", "), "the modules CTest plays (RANDOM_USER_MODULES) and the modules of the document");

        // Each run starts as the first did: what earlier runs left in the home and the working folder (the history
        // the pages add to, the documents saved) would change what the pages show, and so the steps.
        testHelper.removeDocumentsFolder();
        testHelper.filesIn(testHelper.workDir()).forEach(function(name) {
            verify(testHelper.removeFile(testHelper.workDir() + "/" + name), "removed " + name);
        });
        testHelper.writeText(journal, "");
    }

    function cleanup() {
        pageClock.giveBack();
        testHelper.dismissDialogs();
        traducteur.selectLanguage("fr");
        h.close();
        session = null;
    }

    // How a row is played again, alone: its entry with the variables in force, or the document itself.
    function replay(data) {
        var test = testHelper.environment("VOREL_RANDOM_TEST");
        var how = test !== "" ? "ctest -R '^" + test.replace(/\./g, "\\.") + "$' --output-on-failure" : "tests/tst_app_Pages -input " + Qt.resolvedUrl("tst_randominput.qml").toString().replace(/^file:\/\//, "");
        return "VOREL_RANDOM_SEED=" + data.seed + " VOREL_RANDOM_MODULE='" + data.module + "' VOREL_RANDOM_SIZE=" + data.width + "x" + data.height + " VOREL_RANDOM_STEPS=" + data.steps + " " + how + " (its steps in " + journal + ")";
    }

    // The value of VOREL_RANDOM_<name> when it is set, else the row's own.
    function chosen(name, own) {
        var value = testHelper.environment("VOREL_RANDOM_" + name);
        return value !== "" ? value : (own || "");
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
        var row = testHelper.environment("VOREL_RANDOM_ROW").split("|");
        var only = testHelper.environment("VOREL_RANDOM_MODULE");
        var module = row[0] || only;
        [module, only].forEach(function(name) {
            verify(name === "" || modules.hasOwnProperty(name), "no module named '" + name + "'; the modules: " + Object.keys(modules).join(", "));
        });
        var size = chosen("SIZE", row[1]).split("x").map(Number);
        var seed = Number(chosen("SEED", row[2]));
        var steps = chosen("STEPS", row[3]) !== "" ? Number(chosen("STEPS", row[3])) : stepsPerRun;
        verify(Number.isInteger(steps) && steps > 0, "VOREL_RANDOM_STEPS is no count of steps: " + chosen("STEPS", row[3]));
        verify(module !== "" && size.length === 2 && size[0] > 0 && size[1] > 0 && chosen("SEED", row[2]) !== "" && isFinite(seed), "no row to play: give VOREL_RANDOM_MODULE, VOREL_RANDOM_SIZE (<W>x<H>) and VOREL_RANDOM_SEED, or run the document's entries through CTest");
        return [{
            "tag": module + ", seed " + seed + ", " + size[0] + "x" + size[1],
            "module": module,
            "seed": seed,
            "width": size[0],
            "height": size[1],
            "steps": steps,
            "left": only !== "" && only !== module
        }];
    }

    function test_modules(data) {
        if (data.left)
            skip("VOREL_RANDOM_MODULE asks for another module than " + data.module);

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
        for (var step = 0; step < data.steps; ++step) {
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
