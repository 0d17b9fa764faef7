import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Saving and opening files as a user meets them, through the real windows: a save on a full disk says so and why
// while the file keeps its content and leaving still asks; on an account without a documents folder every module's
// first save and note succeed; a failed open names the file chosen; a recent project opened again is listed once;
// a note no viewer can show says where it went; a structure file cut short is refused, and one read shows its title;
// "Charger" over changes not saved asks first. The file dialogs themselves are driven in the file dialogs' suite:
// where a project must already have its file, it is saved through the window's own function that takes the dialog's
// answer (saveAsChosen), or at the address the dialog would give.
PageCase {
    id: tc

    property MainWindowHarness h

    function field(name) {
        return h.findInPage(name);
    }

    function session() {
        return h.find("mySession");
    }

    // A new road project from the home page; returns the folder its new-project page showed.
    function newRoadProject() {
        h.openRoadWindow();
        return h.newProjectFolder;
    }

    // A new airfield project from the home page, with the harness's test grid; returns the folder its new-project
    // page showed.
    function newAirfieldProject(choice, windowName) {
        h.openAirfieldWindow(choice, windowName);
        return h.newProjectFolder;
    }

    function waitIdle() {
        tryVerify(function() {
            return !field("busy").running;
        }, 60000, "the busy indicator stops");
    }

    // The road results page, which offers the calculation note.
    function showRoadResults() {
        input.click(field("stepButton4"));
        tryCompare(field("resultsPage"), "status", Loader.Ready, 30000);
        waitIdle();
    }

    // Writes the road note from the results page; returns the document handed to the viewer, or "".
    function writeRoadNote(name) {
        var opened = testHelper.openedDocuments().length;
        h.drawerEntry("report");
        verify(field("notePanel").visible);
        input.typeInto(field("noteName"), name);
        input.click(field("noteValidate"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > opened || h.page().isMessageBox;
        }, 60000, "the note is written or refused");
        waitIdle();
        return testHelper.openedDocuments().length > opened ? testHelper.openedDocuments()[opened] : "";
    }

    // The road project's first save, the dialog answered with a file of folder.
    function firstRoadSave(folder, name) {
        var win = h.page();
        h.drawerEntry("save");
        var chooser = findChild(win, "saveAsChooser");
        verify(chooser !== null, "a new project asks for its file");
        // The dialog opens on the folder the project shows, which now exists.
        compare(decodeURIComponent(chooser.folder.toString()).replace(/\/$/, ""), "file://" + folder);
        verify(testHelper.exists(folder));
        h.answerFileDialog(chooser, "file://" + folder + "/" + name);
    }

    function cleanup() {
        testHelper.liftFileSizeLimit();
        testHelper.setViewerAvailable(true);
        if (testHelper.shownFileDialog().title !== undefined)
            testHelper.cancelFileDialog();

        h.close();
    }

    function test_openOverUnsavedChangesAsks_data() {
        return [{
            "tag": "road",
            "module": "road",
            "file": "ouvert.zmsp"
        }, {
            "tag": "frost side of the road window",
            "module": "frost",
            "file": "ouvert.zmsp"
        }, {
            "tag": "airfield design",
            "module": "airfield",
            "file": "ouvert.zasp"
        }, {
            "tag": "ACR/PCR",
            "module": "rating",
            "file": "ouvert.pasp"
        }];
    }

    // "Charger" over a project as last saved opens the dialog at once; over changes not saved it asks first, as
    // "Accueil" does, with the same words: "Non" keeps the project and opens no dialog, "Oui" goes on to the dialog.
    // A save that failed on a full disk leaves the changes, and the question.
    function test_openOverUnsavedChangesAsks(data) {
        function dialogOpens() {
            tryVerify(function() {
                return testHelper.shownFileDialog().title === "Sélection du fichier projet";
            }, 20000, "the open dialog is shown");
            verify(testHelper.cancelFileDialog());
            tryVerify(function() {
                return testHelper.shownFileDialog().title === undefined;
            }, 20000, "the open dialog closes");
            input.activate(h.win.contentItem);
        }

        function asked() {
            return data.module === "rating" ? win.leaveDialog.opened : win.isMessageBox;
        }

        function answer(yes) {
            if (data.module === "rating")
                input.answer(win.leaveDialog, yes ? Dialog.Yes : Dialog.No);
            else
                input.click(field(yes ? "messageYes" : "messageNo"));
        }

        var airfield = data.module === "airfield" || data.module === "rating";
        if (airfield)
            newAirfieldProject(data.module === "rating" ? "btnACRPCR" : "btnStandard", data.module === "rating" ? "dapWin" : "daWin");
        else
            newRoadProject();
        var win = h.page();
        var path = testHelper.workDir() + "/" + data.file;
        verify(testHelper.removeFile(path));
        if (airfield) {
            session().setAeroProjectUrl(h.fileUrl(data.file));
            h.drawerEntry("save");
        } else {
            win.saveAsChosen(h.fileUrl(data.file));
        }
        verify(testHelper.readText(path).length > 0, "saved");
        verify(!win.isMessageBox);
        // As saved: no question.
        h.drawerEntry("load");
        verify(!asked(), "no question over a project as saved");
        dialogOpens();
        // An edit, then "Charger": the question, "Non" keeps the edit and opens nothing.
        if (airfield) {
            input.typeInto(field("thickness0"), "77");
        } else if (data.module === "frost") {
            input.click(field("mechFrostSwitch"));
            tryCompare(field("frostLoader"), "status", Loader.Ready);
            input.typeInto(field("thicknessG1"), "0.37");
        } else {
            input.typeInto(field("thickness1"), "0.17");
        }
        h.drawerEntry("load");
        tryVerify(asked, 20000, "the question on unsaved changes");
        var words = "Les modifications non sauvegardées vont être perdues. Voulez-vous vraiment continuer ?";
        if (data.module === "rating")
            compare(win.leaveDialog.message, words);
        else
            compare(field("messageText").text, data.module === "airfield" ? words : "Attention\n" + words);
        answer(false);
        tryVerify(function() {
            return !asked();
        }, 20000, "the question closes");
        compare(testHelper.shownFileDialog().title, undefined);
        compare(h.page(), win);
        // A save that fails on a full disk: the changes are still to lose.
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        h.drawerEntry("save");
        testHelper.liftFileSizeLimit();
        tryVerify(function() {
            return win.isMessageBox;
        }, 20000, "the failure is said");
        input.click(field(airfield ? "messageOk" : "messageYes"));
        tryCompare(win, "isMessageBox", false);
        h.drawerEntry("load");
        tryVerify(asked, 20000, "the question after a failed save");
        answer(true);
        // The file chosen is read: the edit goes, and "Charger" at once after, nothing touched, asks nothing.
        tryVerify(function() {
            return testHelper.shownFileDialog().title === "Sélection du fichier projet";
        }, 20000, "the open dialog is shown");
        verify(testHelper.typeIntoFileDialog(data.file.replace(/\.[a-z]+$/, "")));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined;
        }, 20000, "the open dialog closes");
        input.activate(h.win.contentItem);
        compare(h.page(), win);
        tryVerify(function() {
            if (airfield)
                return Math.abs(session().getProjetAero().getStructure(0).getLayer(0).getEpaisseur() - 0.077) > 1e-09;

            return !field("busy").running;
        }, 60000, "the file is read");
        verify(!win.isMessageBox);
        h.drawerEntry("load");
        verify(!asked(), "no question right after a project was read");
        dialogOpens();
        compare(h.page(), win);
    }

    // A project file holding a text where a number belongs (its frost part's Ki written "1,5", as a file edited by
    // hand may hold it), chosen with "Charger" over changes not saved and by its name typed in the dialog: the file is
    // refused, the strip names it with the key and the value, and the project open keeps its values, the changes not
    // saved among them.
    function test_projectWithATextForANumberRefused() {
        newRoadProject();
        var win = h.page();
        var project = session().getStdRoadProject();
        var frost = session().getFrostProject();
        var path = testHelper.workDir() + "/virgule.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("virgule.zmsp"));
        verify(!win.isMessageBox);
        // Arranged: the file as edited outside the program.
        verify(testHelper.setItemValue(path, "Ki\n", "1,5"));
        var ki = frost.getKi();
        var structure = project.getStruct(0);
        input.typeInto(field("thickness1"), "0.17");
        h.drawerEntry("load");
        tryVerify(function() {
            return field("messageYes").visible;
        }, 20000, "the question on unsaved changes");
        input.click(field("messageYes"));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === "Sélection du fichier projet";
        }, 20000, "the open dialog is shown");
        verify(testHelper.typeIntoFileDialog("virgule"));
        tryVerify(function() {
            return testHelper.shownFileDialog().title === undefined;
        }, 20000, "the open dialog closes");
        input.activate(h.win.contentItem);
        tryVerify(function() {
            return !field("busy").running && win.isMessageBox;
        }, 20000, "the refusal said");
        var text = field("messageText").text;
        verify(text.indexOf("Le fichier projet n'a pas pu être lu.") > 0, text);
        verify(text.indexOf(path) > 0, text);
        verify(text.indexOf("Ki : la valeur « 1,5 » n'est pas un nombre") > 0, text);
        compare(frost.getKi(), ki);
        compare(project.getStruct(0), structure);
        fuzzyCompare(structure.getLayer(1).getEpaisseur(), 0.17, 1e-09);
        compare(field("thickness1").text, "0,170");
        input.click(field("messageYes"));
        tryCompare(win, "isMessageBox", false);
        verify(session().isStdRoadChanged(), "the changes not saved are still to save");
    }

    // "Enregistrer" on a full disk: the strip says the save failed and why, the file keeps its content, and "Accueil"
    // still asks before the changes are lost.
    function test_roadSaveOnAFullDisk() {
        newRoadProject();
        var win = h.page();
        var path = testHelper.workDir() + "/plein.zmsp";
        verify(testHelper.removeFile(path));
        win.saveAsChosen(h.fileUrl("plein.zmsp"));
        var before = testHelper.readText(path);
        verify(before.length > 64);
        input.typeInto(field("thickness1"), "0.17");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        h.drawerEntry("save");
        testHelper.liftFileSizeLimit();
        tryVerify(function() {
            return field("messageYes").visible;
        }, 20000, "the failure is said");
        var text = field("messageText").text;
        verify(text.indexOf("L'enregistrement du projet a échoué.") > 0, text);
        verify(text.indexOf(path) >= 0, text);
        verify(text.indexOf("le disque est plein") >= 0, text);
        compare(testHelper.readText(path), before);
        compare(testHelper.filesIn(testHelper.workDir()).filter(function(f) {
            return f.indexOf("plein") >= 0;
        }), ["plein.zmsp"]);
        input.click(field("messageYes"));
        tryCompare(win, "isMessageBox", false);
        // Nothing was saved: leaving asks.
        input.click(field("homeButton"));
        tryVerify(function() {
            return field("messageNo").visible;
        });
        compare(field("messageText").text.indexOf("Attention\nLes modifications non sauvegardées"), 0);
        input.click(field("messageNo"));
        compare(h.page().objectName, "drWin");
        // With room again, the same save goes through and leaving no longer asks.
        h.drawerEntry("save");
        verify(!win.isMessageBox);
        verify(testHelper.readText(path) !== before);
        input.click(field("homeButton"));
        h.waitForPage("homePage");
    }

    // The equivalent-temperature structure page on a full disk: "Nouvelle" asks to save the edited structure first;
    // the save fails and says why, the file keeps its content, and the edited structure stays on screen, still
    // counted as unsaved.
    function test_teqStructureSaveOnAFullDisk() {
        h.open(true);
        h.drawn(h.win.contentItem);
        input.click(field("tileRoad"));
        h.waitForPage("roadStarter");
        input.click(field("btnTEq"));
        h.waitForPage("teqWin");
        h.drawn(h.page());
        var project = session().getProjetTEq();
        input.typeInto(field("a0"), "123");
        compare(field("a0").text, "123");
        var path = testHelper.workDir() + "/teq-sans-place.txt";
        verify(testHelper.writeText(path, "Vorel 2\nla structure d'avant\n"));
        var before = testHelper.readText(path);
        input.click(field("structAction0"));
        input.answer(field("saveQuestion"), Dialog.Yes);
        var chooser = findChild(h.page(), "structureFileChooser");
        verify(chooser !== null, "the save asks for its file");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        // The answer of the file dialog.
        chooser.chosen(h.fileUrl("teq-sans-place.txt"));
        testHelper.liftFileSizeLimit();
        chooser.destroy();
        var box = field("loadMessages");
        tryCompare(box, "opened", true);
        var text = box.text;
        verify(text.indexOf("La structure n'a pas pu être enregistrée dans ce fichier.") === 0, text);
        verify(text.indexOf(path) >= 0, text);
        verify(text.indexOf("le disque est plein") >= 0, text);
        compare(testHelper.readText(path), before);
        input.answer(box, Dialog.Ok);
        // Not replaced by the new structure that asked for the save, and still unsaved: "Nouvelle" asks again.
        compare(field("a0").text, "123");
        fuzzyCompare(project.getStructure().getLayer(0).getAVStdRoad().getDblEpsi6(), 123, 1e-09);
        input.click(field("structAction0"));
        input.answer(field("saveQuestion"), Dialog.No);
        verify(field("a0").text !== "123");
    }

    // The frost structure page on a full disk: "Sauvegarder" and "Inclure dans l'historique" say that the save
    // failed and why, and the file keeps its content.
    function test_frostStructureSaveOnAFullDisk() {
        newRoadProject();
        input.click(field("mechFrostSwitch"));
        tryCompare(field("frostLoader"), "status", Loader.Ready);
        var path = testHelper.workDir() + "/gel-sans-place.dag";
        verify(testHelper.writeText(path, "Vorel 2\nla structure d'avant\n"));
        var before = testHelper.readText(path);
        input.click(field("btnSaveG"));
        var question = findChild(field("frostStructurePageRoot"), "saveCopyQuestion");
        verify(question !== null, "the page asks whether to save a copy");
        input.answer(question, Dialog.No);
        var chooser = findChild(field("frostStructurePageRoot"), "frostStructureFileChooser");
        verify(chooser !== null, "the save asks for its file");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        // The answer of the file dialog.
        chooser.chosen(h.fileUrl("gel-sans-place.dag"));
        testHelper.liftFileSizeLimit();
        chooser.destroy();
        var box = field("loadReport");
        tryCompare(box, "opened", true);
        verify(box.text.indexOf("La structure n'a pas pu être enregistrée dans ce fichier.") === 0, box.text);
        verify(box.text.indexOf(path) >= 0, box.text);
        verify(box.text.indexOf("le disque est plein") >= 0, box.text);
        compare(testHelper.readText(path), before);
        input.answer(box, Dialog.Ok);
        // The history log on a full disk.
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        input.click(field("btnHistoryG"));
        testHelper.liftFileSizeLimit();
        tryCompare(box, "opened", true);
        verify(box.text.indexOf("La structure n'a pas pu être ajoutée à l'historique.") === 0, box.text);
        verify(box.text.indexOf("le disque est plein") >= 0, box.text);
        input.answer(box, Dialog.Ok);
    }

    // The road structure page on a full disk: "Sauvegarder" says in red that the structure could not be saved and why;
    // once a later save succeeds (the structure saved, the project saved, or the structure put in the history) the
    // message goes.
    function test_roadStructureSaveFailureGoesOnceSaved_data() {
        return [{
            "tag": "structure saved"
        }, {
            "tag": "project saved"
        }, {
            "tag": "structure put in the history"
        }];
    }

    function test_roadStructureSaveFailureGoesOnceSaved(data) {
        newRoadProject();
        var win = h.page();
        verify(testHelper.removeFile(testHelper.workDir() + "/avec-structure.zmsp"));
        win.saveAsChosen(h.fileUrl("avec-structure.zmsp"));
        var page = field("structurePageRoot");
        var saveStructure = function saveStructure(name) {
            verify(testHelper.removeFile(testHelper.workDir() + "/" + name));
            input.click(field("btnSave"));
            input.answer(findChild(page, "saveCopyQuestion"), Dialog.No);
            var chooser = findChild(page, "structureFileChooser");
            verify(chooser !== null, "the save asks for its file");
            return chooser;
        };
        var chooser = saveStructure("structure-pleine.txt");
        verify(testHelper.limitFileSize(64), "the file-size limit can be set");
        h.answerFileDialog(chooser, h.fileUrl("structure-pleine.txt"));
        testHelper.liftFileSizeLimit();
        var message = field("structureMessage");
        verify(message.text.indexOf("La structure n'a pas pu être enregistrée dans ce fichier.") === 0, message.text);
        verify(message.text.indexOf("le disque est plein") >= 0, message.text);
        if (data.tag === "structure saved") {
            h.answerFileDialog(saveStructure("structure.txt"), h.fileUrl("structure.txt"));
            verify(testHelper.readText(testHelper.workDir() + "/structure.txt").indexOf("Vorel 2") === 0);
        } else if (data.tag === "project saved") {
            h.drawerEntry("save");
            verify(!win.isMessageBox, field("messageText").text);
        } else {
            input.click(field("btnHistory"));
        }
        compare(message.text, "");
    }

    // "Inclure dans l'historique" on each page of the road window: when the record cannot be added to the project's
    // log, or the separator line after it to the session's log, the page says so and why, and the log keeps its
    // content; with room again the same button adds the record and says nothing.
    function test_roadHistoryOnAFullDisk_data() {
        var rows = [];
        var pages = [["structure", 0, "btnHistory"], ["load", 1, "btnLoadHistory"], ["traffic", 2, "btnTrafficHistory"], ["admissible values", 3, "avHistory"], ["results", 4, "btnResultsHistory"]];
        for (var p of pages) rows.push({
            "tag": p[0],
            "step": p[1],
            "button": p[2],
            "fails": "record"
        })
        rows.push({
            "tag": "traffic, separator",
            "step": 2,
            "button": "btnTrafficHistory",
            "fails": "separator"
        });
        return rows;
    }

    function test_roadHistoryOnAFullDisk(data) {
        newRoadProject();
        var win = h.page();
        verify(testHelper.removeFile(testHelper.workDir() + "/histo.zmsp"));
        // The logs start empty: the project's must stay under the limit below with its records, whatever earlier
        // runs left in the working folder.
        verify(testHelper.removeFile(testHelper.workDir() + "/historique.log"));
        verify(testHelper.removeFile(testHelper.workDir() + "/UserLog.out"));
        win.saveAsChosen(h.fileUrl("histo.zmsp"));
        // The session's log (of the separator lines) beside the project's, in the tests' working folder.
        session().setHistoricalFile(testHelper.workDir() + "/UserLog.out");
        if (data.step === 4)
            showRoadResults();
        else
            input.click(field("stepButton" + data.step));
        var said = function said() {
            return data.step === 0 ? field("structureMessage").text : win.isMessageBox ? field("messageText").text : "";
        };
        // A first record with room, so that the logs have a content to keep.
        input.click(field(data.button));
        compare(said(), "");
        var log = testHelper.workDir() + (data.fails === "record" ? "/historique.log" : "/UserLog.out");
        // The session's log is made larger than the limit below, the project's stays under it with its next record.
        var limit = 64;
        if (data.fails === "separator") {
            verify(testHelper.writeText(log, testHelper.readText(log) + "x".repeat(200000) + "\n"));
            limit = 100000;
        }
        var before = testHelper.readText(log);
        verify(before.length > limit || data.fails === "record" && before.length > 64, before.length);
        verify(testHelper.limitFileSize(limit), "the file-size limit can be set");
        input.click(field(data.button));
        testHelper.liftFileSizeLimit();
        tryVerify(function() {
            return said() !== "";
        }, 20000, "the failure is said");
        var text = said();
        verify(text.indexOf("historique") >= 0, text);
        verify(text.indexOf(log) >= 0, text);
        verify(text.indexOf("le disque est plein") >= 0, text);
        compare(testHelper.readText(log), before);
        if (data.step !== 0) {
            input.click(field("messageYes"));
            tryCompare(win, "isMessageBox", false);
        }
        // With room again.
        input.click(field(data.button));
        compare(said(), "");
        verify(testHelper.readText(log).length > before.length);
    }

    // On an account without a documents folder, each module's new project writes its note and saves on the first
    // try in the folder its new-project page showed.
    function test_freshAccount_data() {
        return [{
            "tag": "road"
        }, {
            "tag": "frost"
        }, {
            "tag": "airfield design"
        }, {
            "tag": "ACR/PCR"
        }];
    }

    function test_freshAccount(data) {
        var documents = testHelper.removeDocumentsFolder();
        verify(documents !== "", "the documents folder of the test home is removed");
        var folder;
        var pdf;
        if (data.tag === "road" || data.tag === "frost") {
            folder = newRoadProject();
            compare(folder, documents);
            verify(!testHelper.exists(documents));
            var drWin = h.page();
            if (data.tag === "road") {
                showRoadResults();
                pdf = writeRoadNote("note-route");
            } else {
                input.click(field("mechFrostSwitch"));
                tryCompare(field("frostLoader"), "status", Loader.Ready);
                var loader = field("verificationPage");
                var before = loader.item;
                input.click(field("calcBtn"));
                tryVerify(function() {
                    return loader.item !== before && loader.item !== null && loader.item.objectName === "mgCalcul";
                }, 30000, "the verification page after the calculation");
                waitIdle();
                var opened = testHelper.openedDocuments().length;
                h.drawerEntry("frostReport");
                input.click(field("frostNoteValidate"));
                tryVerify(function() {
                    return testHelper.openedDocuments().length > opened || drWin.isMessageBox;
                }, 60000, "the frost note is written or refused");
                pdf = testHelper.openedDocuments().length > opened ? testHelper.openedDocuments()[opened] : "";
            }
            verify(!drWin.isMessageBox, field("messageText").text);
            compare(pdf.indexOf(documents + "/"), 0, pdf);
            firstRoadSave(documents, "premier.zmsp");
            verify(!drWin.isMessageBox, field("messageText").text);
            verify(testHelper.readText(documents + "/premier.zmsp").length > 0);
            compare(session().getSTDRPDB().getPath(0), documents + "/premier.zmsp");
            return ;
        }
        var pcr = data.tag === "ACR/PCR";
        folder = newAirfieldProject(pcr ? "btnACRPCR" : "btnStandard", pcr ? "dapWin" : "daWin");
        compare(folder, documents);
        verify(!testHelper.exists(documents));
        var win = h.page();
        var noted = testHelper.openedDocuments().length;
        if (pcr) {
            // The note before the first save.
            input.click(field("stepButton2"));
            input.click(field("pcrExport"));
        } else {
            // The design note is offered once the damage is computed; the project is saved first.
            h.drawerEntry("save");
            input.click(field("stepButton3"));
            tryCompare(win.calcWin, "currentPage", 3, 60000);
            tryCompare(win, "progShown", false, 60000);
            h.drawerEntry("report");
        }
        input.click(field("generateNote"));
        tryVerify(function() {
            return testHelper.openedDocuments().length > noted;
        }, 60000, "the note is handed to the viewer");
        pdf = testHelper.openedDocuments()[noted];
        compare(pdf.indexOf(documents + "/"), 0, pdf);
        verify(field("noteStatus").text.indexOf(pdf) > 0, field("noteStatus").text);
        input.click(field("closeReport"));
        tryCompare(field("reportLoader"), "active", false);
        h.drawerEntry("save");
        verify(!win.isMessageBox, field("messageText").text);
        var file = decodeURIComponent(session().getAeroProjectUrl().toString().replace(/^file:\/\//, ""));
        compare(file.indexOf(documents + "/"), 0, file);
        verify(testHelper.readText(file).length > 0);
    }

    // Airfield drawer, "Charger" on a file that is not a project: the message names the file chosen, not the healthy
    // project that stays open.
    function test_airfieldLoadFailureNamesTheChosenFile() {
        newAirfieldProject("btnStandard", "daWin");
        var win = h.page();
        var healthy = testHelper.workDir() + "/sain.zasp";
        var chosen = testHelper.workDir() + "/faux.zasp";
        verify(testHelper.removeFile(healthy));
        session().setAeroProjectUrl(h.fileUrl("sain.zasp"));
        h.drawerEntry("save");
        verify(!win.isMessageBox);
        verify(testHelper.writeText(chosen, "%PDF-1.4\n%âãÏÓ\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"));
        h.drawerEntry("load");
        var chooser = findChild(win, "openChooser");
        h.answerFileDialog(chooser, h.fileUrl("faux.zasp"));
        tryCompare(win, "isMessageBox", true);
        var text = field("messageText").text;
        verify(text.indexOf(chosen) >= 0, text);
        verify(text.indexOf(healthy) < 0, text);
        compare(session().getAeroProjectUrl().toString(), h.fileUrl("sain.zasp"));
        input.click(field("messageOk"));
        tryCompare(win, "isMessageBox", false);
    }

    // A project opened again from "Récents" keeps its one address and its one entry in the list.
    function test_recentAirfieldProjectListedOnce() {
        newAirfieldProject("btnStandard", "daWin");
        var path = testHelper.workDir() + "/recent.zasp";
        verify(testHelper.removeFile(path));
        session().setAeroProjectUrl(h.fileUrl("recent.zasp"));
        h.drawerEntry("save");
        compare(session().getAEROPDB().getNb(), 1);
        // Saved: home without a question.
        input.click(field("homeButton"));
        h.waitForPage("homePage");
        h.openStarter("tileAirfield", "aeroStarter");
        input.click(field("btnStandard"));
        tryVerify(function() {
            return findChild(h.page(), "recent0") !== null;
        });
        input.click(field("recent0"));
        h.waitForPage("daWin");
        compare(session().getAeroProjectUrl().toString(), "file://" + path);
        compare(session().getAEROPDB().getNb(), 1);
        compare(session().getAEROPDB().getPath(0), path);
        // Its next save goes to the same file and keeps the one entry.
        h.drawerEntry("save");
        compare(session().getAEROPDB().getNb(), 1);
        // Opened and saved, nothing touched: home without a question.
        input.click(field("homeButton"));
        h.waitForPage("homePage");
    }

    // A note that no viewer can show: the strip says where it was written.
    function test_noteWithoutViewerSaysWhere() {
        newRoadProject();
        var win = h.page();
        verify(testHelper.removeFile(testHelper.workDir() + "/vue.zmsp"));
        win.saveAsChosen(h.fileUrl("vue.zmsp"));
        showRoadResults();
        testHelper.setViewerAvailable(false);
        h.drawerEntry("report");
        input.typeInto(field("noteName"), "sans-visualiseur");
        input.click(field("noteValidate"));
        tryVerify(function() {
            return win.isMessageBox;
        }, 60000, "the window says where the note went");
        waitIdle();
        var text = field("messageText").text;
        var match = /« (.*sans-visualiseur[^»]*\.pdf) »/.exec(text);
        verify(match !== null, text);
        compare(match[1].indexOf(testHelper.workDir() + "/"), 0, match[1]);
        compare(testHelper.readText(match[1]).indexOf("%PDF"), 0);
        verify(testHelper.removeFile(match[1]));
    }

    // Structure files loaded on the road structure page: the title written in the file is shown; a file cut short
    // is refused with the reader's message and the structure shown stays.
    function test_structureFileOnThePage_data() {
        return [{
            "tag": "title shown",
            "keep": 0,
            "title": "Essai B"
        }, {
            "tag": "cut after the layer count",
            "keep": 6,
            "title": "sur l'ecran"
        }, {
            "tag": "cut after two rows of four",
            "keep": 9,
            "title": "sur l'ecran"
        }];
    }

    function test_structureFileOnThePage(data) {
        newRoadProject();
        var page = field("structurePageRoot");
        var project = session().getStdRoadProject();
        var path = testHelper.workDir() + "/essai.txt";
        verify(project.saveStructureInFile(0, "Essai B", h.fileUrl("essai.txt"), 0, 0, 2));
        if (data.keep > 0) {
            var lines = testHelper.readText(path).split("\n").slice(0, data.keep);
            verify(testHelper.writeText(path, lines.join("\n") + "\n"));
        }
        input.typeInto(field("titleField"), "sur l'ecran", Qt.Key_Return);
        compare(project.getStruct(0).getTitleText(), "sur l'ecran");
        // The answer of the file dialog, which is the platform's and cannot be driven offscreen, given to the page's own
        // function as the dialog gives it.
        page.loadStructureFile(h.fileUrl("essai.txt"));
        waitIdle();
        var box = findChild(page, "structureFileReport");
        if (data.keep === 0) {
            verify(box === null);
        } else {
            verify(box !== null);
            tryCompare(box, "opened", true);
            verify(box.text.indexOf("Erreur n°44") >= 0, box.text);
            verify(box.critical);
            input.answer(box, Dialog.Ok);
            compare(field("structModelM").count, 4);
        }
        tryCompare(field("titleField"), "text", data.title);
        compare(project.getStruct(0).getTitleText(), data.title);
    }

    name: "Saving"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
