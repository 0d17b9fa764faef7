import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "TypedTexts.js" as TypedTexts

// Every number the pages show and the notes print, read in French as a user meets them: each module's window taken
// through its steps to its results, as a new user does, and every text in sight checked at each step (labels,
// fields, tables, lists, the windows and popups opened), then the notes read back with poppler's text tool. In
// French a number is written with a decimal comma: only a file's name or address, a version and a field as a file
// writes it ("z=0.10") may show a point.
PageCase {
    id: tc

    property MainWindowHarness h

    // The texts in sight that write a number with a decimal point, with the name of the item that shows each.
    function pointed(texts) {
        var found = [];
        for (var i = 0; i < texts.length; ++i) {
            var marks = TypedTexts.pointMarks(texts[i]);
            if (marks.length > 0)
                found.push(texts[i].replace(/\n/g, " / ") + "   [" + marks.join(", ") + "]");

        }
        return found;
    }

    // Every text the program's windows show now, checked; `where` names the step.
    function checkShown(where) {
        // A page lays out and fills its texts at the next frame.
        h.drawn(h.win.contentItem);
        var texts = testHelper.shownTexts();
        verify(texts.length > 10, where + ": the texts in sight were read");
        var found = pointed(texts);
        verify(found.length === 0, where + ": " + found.length + " text(s) written with a decimal point in French:\n" + found.join("\n"));
    }

    // A note's text as poppler lays it out, checked line by line.
    function checkNote(pdf, where) {
        var text = testHelper.pdfText(pdf);
        if (text === "")
            skip("poppler's text tool is not installed");

        verify(text.length > 200, where + ": the note's text was read");
        var found = pointed(text.split("\n"));
        verify(found.length === 0, where + ": " + found.length + " line(s) written with a decimal point in French:\n" + found.join("\n"));
    }

    // The note the viewer was handed last after `act`, once it was written.
    function noteOf(act) {
        var opened = testHelper.openedDocuments().length;
        act();
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened;
        }, 60000, "the note is handed to the viewer");
        return testHelper.openedDocuments()[opened];
    }

    function field(name) {
        return h.findInPage(name);
    }

    function session() {
        return h.find("mySession");
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        h.close();
    }

    // The road design of a new project: every step, the first layer's admissible value calculated, the results of
    // each option, the structure schema, then the calculation note.
    function test_roadDesign() {
        var win = h.openRoadWindow();
        checkShown("road structure");
        // The places named: the structure schema's bands and base-course height, the cells of the structure.
        verify(/^eb-bbsg3 : \d+,\dcm$/.test(field("bandLabel0").text), field("bandLabel0").text);
        verify(/^Hauteur d'assise \(m\) : \d+,\d{3}$/.test(field("schemaHs").text), field("schemaHs").text);
        compare(field("nu0").text, "0,350");
        input.click(field("stepButton1"));
        checkShown("road load");
        input.click(field("stepButton2"));
        checkShown("road traffic");
        input.click(field("stepButton3"));
        tryVerify(function() {
            return field("valAdmPage").visible;
        });
        input.click(field("avCheck0"));
        input.typeInto(field("av_cam"), "0,8");
        input.typeInto(field("avSpin_risk"), "5,0");
        input.pick(field("avKs"), 1);
        tryCompare(field("avForm"), "ksIndex", 1);
        input.typeInto(field("av_ne"), "1500000");
        input.click(field("avCalculate"));
        verify(field("avForm").rows[0].value !== "", "the first layer's admissible value: " + field("avAdvice").text);
        checkShown("road admissible values");
        input.click(field("stepButton4"));
        tryCompare(field("resultsPage"), "status", 1);
        tryVerify(function() {
            return !field("busy").running;
        });
        var option = field("resultOption");
        for (var i = 0; i < option.count; ++i) {
            input.pick(option, i);
            checkShown("road results, option " + i);
        }
        // Saved in a folder of the tests, where its note goes.
        verify(testHelper.removeFile(testHelper.workDir() + "/marks.zmsp"));
        win.saveAsChosen(h.fileUrl("marks.zmsp"));
        h.drawerEntry("report");
        input.click(field("noteBox5"));
        input.click(field("noteBox6"));
        input.click(field("noteBox7"));
        input.click(field("noteBox8"));
        checkShown("road note form");
        var pdf = noteOf(function() {
            input.click(field("noteValidate"));
        });
        tryVerify(function() {
            return !field("busy").running;
        });
        checkNote(pdf, "road note");
    }

    // The road structure page's windows: the materials library, each family of it, and the catalogue on an entry.
    function test_libraryAndCatalogue() {
        h.openRoadWindow();
        input.click(field("btnMaterials"));
        var loader = field("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        }, 5000, "library window");
        var library = loader.item;
        for (var page = 0; page < 4; ++page) {
            input.click(findChild(findChild(library, "familyBar"), "familyButton" + page));
            tryVerify(function() {
                return findChild(library, "materialRows").count > 0;
            });
            checkShown("materials library, family " + page);
        }
        library.close();
        input.click(field("btnCatalogue"));
        tryVerify(function() {
            return field("messageYes").visible;
        });
        input.click(field("messageYes"));
        var catalogue = field("bibStruct");
        tryCompare(catalogue, "status", 1);
        var win = catalogue.item;
        input.clickRow(findChild(win.contentItem, "lstvStructure"), 14);
        input.clickRow(findChild(win.contentItem, "lstvTrafic"), 3);
        checkShown("catalogue");
        catalogue.active = false;
    }

    // The frost side of a new road project: its structure, the weather, the Qpf page with the automatic e, the
    // verification with its probes, the side panels, then the frost note.
    function test_frost() {
        var win = h.openRoadWindow();
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        checkShown("frost structure");
        // The side panel's captions.
        verify(/^Zpf : Z = \d+,\d{3} m$/.test(field("zpfDepth").text), field("zpfDepth").text);
        verify(/^Température à la base \(z = \d+,\d{3}m\)$/.test(field("baseLabel").text), field("baseLabel").text);
        verify(/ : \d+,\dcm$/.test(field("frostBandLabel0").text), field("frostBandLabel0").text);
        input.click(field("irBtn"));
        // Kcr typed with either mark is shown with the comma, as it is held.
        input.typeInto(field("kcrField"), "0,55");
        compare(field("kcrField").text, "0,55");
        fuzzyCompare(session().getFrostProject().getMirtDolveModel().getA(), 0.55, 1e-12);
        input.typeInto(field("kcrField"), "0.65");
        compare(field("kcrField").text, "0,65");
        fuzzyCompare(session().getFrostProject().getMirtDolveModel().getA(), 0.65, 1e-12);
        checkShown("frost weather");
        input.click(field("qpfBtn"));
        // A platform of a non-susceptible part over a slightly susceptible one, and a thick pavement whose e is computed.
        input.pick(field("configCombo"), 1);
        input.typeInto(field("hnField"), "0,3");
        input.typeInto(field("pSGpField"), "0,2");
        input.pick(field("qmCombo"), 1);
        input.click(field("autoESwitch"));
        input.click(field("calculateEButton"));
        verify(session().getFrostProject().getEn() > 0, "the automatic e's list");
        // Qpf and its parts to the thousandth, and the list of the automatic e with its criterion.
        for (var name of ["resultQpf", "resultQg", "resultQng", "resultQm"]) verify(/^Q\w+ = \d+,\d{3}  /.test(field(name).text), field(name).text)
        verify(/^\d+(,\d+)?$/.test(field("eListText0").text), field("eListText0").text);
        checkShown("frost Qpf");
        var loader = field("verificationPage");
        var before = loader.item;
        input.click(field("calcBtn"));
        tryVerify(function() {
            return loader.item !== before && loader.item !== null && loader.item.objectName === "mgCalcul";
        }, 30000, "the verification page after the calculation");
        tryVerify(function() {
            return !field("busy").running;
        }, 20000);
        // The probes and Ia.
        for (var probe of ["qpfProbe", "timeProbe", "depthProbe", "tpfProbe"]) verify(/^-?\d+(,\d+)?$/.test(field(probe).text), probe + " " + field(probe).text)
        checkShown("frost verification");
        verify(testHelper.removeFile(testHelper.workDir() + "/marks-frost.zmsp"));
        session().setMdrProjectUrl(testHelper.workFile("marks-frost.zmsp"));
        compare(session().saveSTDRIF(), 0);
        h.drawerEntry("frostReport");
        checkShown("frost note form");
        var pdf = noteOf(function() {
            input.click(field("frostNoteValidate"));
        });
        checkNote(pdf, "frost note");
    }

    // The stand-alone calculator: a bituminous value with its Kr, the Kd and Sh helps.
    function test_calculator() {
        h.openTool("tileRoad", "roadStarter", "btnCalcValAdm", "vaExt");
        var fields = {
            "cam": "0,8",
            "risk": "7,5",
            "ne": "1000000",
            "epsi6": "100",
            "munb": "5",
            "edd": "7000",
            "etf": "6500",
            "sh": "0,025",
            "sn": "0,25"
        };
        for (var k in fields) input.typeInto(field("field_" + k), fields[k])
        input.click(field("btnEpsiT"));
        verify(/^εT = \d+,\d{3} μ$/.test(field("resultsArea").text), field("resultsArea").text);
        verify(/^\d,\d{3}$/.test(field("krField").text), field("krField").text);
        checkShown("calculator");
    }

    // The equivalent-temperature window: every step, a week of profiles loaded, the calculation as text and graph.
    function test_equivalentTemperature() {
        h.open(true);
        h.resize(1280, 800);
        h.openTool("tileRoad", "roadStarter", "btnTEq", "teqWin");
        h.win.update();
        verify(waitForRendering(h.page(), 60000));
        for (var i = 0; i < 3; ++i) {
            input.click(field("stepButton" + i));
            checkShown("equivalent temperature, step " + i);
        }
        // The traffic table of a new project: its daily traffic with its decimals, each slot's share and end.
        compare(field("tjSpin").displayText, "100443,427");
        var slots = field("slotRows").count;
        verify(slots > 0);
        for (var r = 0; r < slots; ++r) verify(/^\d+(,\d+)?$/.test(field("share" + r).text), "share " + r + ": " + field("share" + r).text)
        input.click(field("stepButton3"));
        input.click(field("import1"));
        var chooser = null;
        tryVerify(function() {
            chooser = findChild(field("teqThetaPage"), "thetaFileChooser");
            return chooser !== null;
        });
        h.answerFileDialog(chooser, Qt.resolvedUrl("../../teq/data/sample-week.txt"));
        // The depths of the profiles.
        compare(field("thetaField4").text, "0");
        verify(/^\d+(,\d+)?$/.test(field("thetaField5").text) && field("thetaField5").text.indexOf(",") > 0, field("thetaField5").text);
        checkShown("equivalent temperature, profiles");
        input.click(field("stepButton4"));
        checkShown("equivalent temperature, step 4");
        input.click(field("stepButton5"));
        input.click(field("calculateButton"));
        verify(field("exportButton").enabled, field("resultText").text);
        checkShown("equivalent temperature, results");
        input.pick(field("viewCombo"), 1);
        // The equivalent temperatures drawn on the graph.
        var plot = field("damagePlot");
        h.drawn(plot);
        tryVerify(function() {
            return plot.labels.length > 0;
        });
        for (var l = 0; l < plot.labels.length; ++l) verify(plot.labels[l].text.indexOf(".") < 0, plot.labels[l].text)
        checkShown("equivalent temperature, graph");
    }

    // An airfield design: the structure, ten movements a day, the damage and its curves, the results, the
    // optimisation page, the settings, then the design note.
    function test_airfieldDesign() {
        var win = h.openAirfieldWindow("btnStandard", "daWin");
        verify(/^Hauteur totale : \d+,\d{3} m$/.test(field("totalHeight").text), field("totalHeight").text);
        checkShown("airfield structure");
        var traffic = h.showAirfieldStep(1, "maTrafic");
        input.typeInto(findChild(traffic, "nbMvtU0"), "10");
        checkShown("airfield traffic");
        input.click(field("stepButton3"));
        tryCompare(win.calcWin, "currentPage", 3, 60000);
        tryCompare(win, "progShown", false, 60000);
        checkShown("airfield damage");
        h.showAirfieldStep(4, "maResultats");
        checkShown("airfield results");
        h.showAirfieldStep(2, "maOptimisation");
        checkShown("airfield optimisation");
        h.showAirfieldStep(0, "maStruct");
        checkShown("airfield structure after the damage");
        var file = testHelper.workFile("marks-airfield.zasp");
        verify(testHelper.removeFile(file.toString().replace(/^file:\/\//, "")));
        session().setAeroProjectUrl(file);
        h.shortcut("Ctrl+S");
        h.showAirfieldStep(3, "maDommages");
        h.drawerEntry("report");
        checkShown("airfield note form");
        var pdf = noteOf(function() {
            input.click(field("generateNote"));
        });
        checkNote(pdf, "airfield design note");
    }

    // An airfield rating: the PCR of a traffic, its admissibility, then the rating note.
    function test_airfieldRating() {
        var win = h.openAirfieldWindow("btnACRPCR", "dapWin");
        var p = session().getProjetAero();
        var aircraft = [p.getAvion(0), p.getAvionAdm(0)];
        // Arranged: a traffic that gives a rating.
        for (var i = 0; i < 2; ++i) {
            var t = aircraft[i].getTrafic();
            t.setMvtUnit(4);
            t.setNbMvtU(300000);
            t.calculerNbMvtT(10);
        }
        h.showAirfieldStep(1, "maTrafic");
        checkShown("rating traffic");
        h.showAirfieldStep(2, "pcrPcr");
        input.click(field("pcrCalculer"));
        tryVerify(function() {
            return win.calcWin.admEnabled;
        }, 180000, "end of the PCR");
        checkShown("rating PCR");
        h.showAirfieldStep(3, "admTrafficPage");
        input.click(field("admStart"));
        tryVerify(function() {
            return win.calcWin.ddvAdm !== "" && !win.progShown;
        }, 60000, "end of the admissibility");
        checkShown("rating admissibility");
        var file = testHelper.workFile("marks-rating.pasp");
        verify(testHelper.removeFile(file.toString().replace(/^file:\/\//, "")));
        session().setAeroProjectUrl(file);
        h.shortcut("Ctrl+S");
        h.showAirfieldStep(2, "pcrPcr");
        input.click(field("pcrExport"));
        checkShown("rating note form");
        var pdf = noteOf(function() {
            input.click(field("generateNote"));
        });
        checkNote(pdf, "rating note");
    }

    // The back-calculation of the built-in basin: every page, the calculation of its grid and its results.
    function test_backCalculation() {
        var win = h.openStarter("tileBackCalculation", "rcWin");
        var pages = field("pages");
        for (var i = 0; i < 4; ++i) {
            input.click(field("stepButton" + i));
            tryVerify(function() {
                return pages.currentIndex === i && !pages.contentItem.moving;
            }, 20000);
            if (i === 2)
                compare(field("plateRadius").text, "0,1500");

            if (i === 3)
                input.click(field("calculateButton"));

            checkShown("back-calculation, page " + i);
        }
    }

    // The expertise window: its variants and its vehicles.
    function test_expertise() {
        h.open(true);
        h.resize(984, 590);
        h.openTool("tileRoad", "roadStarter", "btnExpert", "expertWindow");
        checkShown("expertise variants");
        input.click(field("step2"));
        var loader = field("vehicleLoader");
        tryVerify(function() {
            return loader.item && loader.item.objectName === "expVehicles" && loader.visible;
        }, 5000);
        verify(/^Charge max : \d+(,\d+)? kN$/.test(field("chargeMax").text), field("chargeMax").text);
        checkShown("expertise vehicles");
    }

    name: "NumberMarks"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
