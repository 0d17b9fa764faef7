import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The airfield structure page's design switch as a user meets it: it replaces the structure shown by the default one
// of the other mode at once where nothing of the user's would be lost, and asks first, with "Annuler", where something
// would; the replacement waits for the answer. The page's switches and buttons stand where they stand in French and in
// English, whatever the window's size.
PageCase {
    id: tc

    property MainWindowHarness h
    property UserInput input: h.input

    function project() {
        return h.find("mySession").getProjetAero();
    }

    function structure() {
        return project().getStructure(0);
    }

    function model() {
        return h.findInPage("structModelM");
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        h.close();
    }

    // The question the design switch asked, once open; null when none was asked.
    function question() {
        return findChild(h.page(), "designSwitchQuestion");
    }

    // A new project's default structure is switched at once, both ways: nothing of the user's is in it.
    function test_defaultStructureSwitchedAtOnce() {
        h.openAirfieldWindow("btnStandard", "daWin");
        var page = h.showAirfieldStep(0, "maStruct");
        var button = findChild(page, "switchDimensionnement");
        verify(button.checked);
        input.click(button);
        tryVerify(function() {
            return !model().modeDim;
        });
        compare(question(), null, "no question");
        verify(!button.checked);
        compare(structure().getLayerNb(), 5);
        input.click(button);
        tryVerify(function() {
            return model().modeDim;
        });
        compare(question(), null, "no question");
        verify(button.checked);
    }

    function test_switchAsksFirst_data() {
        return [{
            "tag": "Annuler",
            "answer": Dialog.Cancel,
            "replaced": false,
            "saved": false
        }, {
            "tag": "Escape",
            "answer": -1,
            "replaced": false,
            "saved": false
        }, {
            "tag": "Non",
            "answer": Dialog.No,
            "replaced": true,
            "saved": false
        }, {
            "tag": "Oui",
            "answer": Dialog.Yes,
            "replaced": true,
            "saved": true
        }];
    }

    // A thickness typed and a rigid bedrock: the switch asks first, and shows the mode the structure is in while it
    // asks. "Annuler" and Escape keep the structure as it is; "Non" replaces it; "Oui" saves the project, then
    // replaces the structure, which the file keeps as it was.
    function test_switchAsksFirst(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        var file = decodeURIComponent(h.find("mySession").getAeroProjectUrl().toString().replace(/^file:\/\//, ""));
        verify(testHelper.removeFile(file));
        var page = h.showAirfieldStep(0, "maStruct");
        input.typeInto(findChild(page, "thickness0"), "70");
        fuzzyCompare(structure().getLayer(0).getEpaisseur(), 0.07, 1e-12);
        input.click(findChild(page, "switchRigidBedrock"));
        tryVerify(function() {
            return structure().getIsRigidBedrock();
        });
        var button = findChild(page, "switchDimensionnement");
        input.click(button);
        var asked = question();
        verify(asked !== null, "the switch asks first");
        tryVerify(function() {
            return asked.opened;
        });
        verify(findChild(asked, "questionCancel") !== null, "the question offers \"Annuler\"");
        verify(asked.message.indexOf("seront perdus") > 0, asked.message);
        verify(button.checked, "the switch shows the mode the structure is in while it asks");
        verify(model().modeDim);
        if (data.answer < 0)
            keyClick(Qt.Key_Escape);
        else
            input.answer(asked, data.answer);
        tryVerify(function() {
            return question() === null;
        }, 10000, "the question gone");
        tryVerify(function() {
            return model().modeDim === !data.replaced;
        });
        compare(button.checked, !data.replaced);
        compare(structure().getIsRigidBedrock(), !data.replaced);
        fuzzyCompare(structure().getLayer(0).getEpaisseur(), data.replaced ? 0.06 : 0.07, 1e-12);
        compare(testHelper.exists(file), data.saved);
        if (data.saved) {
            var items = testHelper.fileItems(file);
            compare(items[items.indexOf("EpaisseurStructure\n") + 1], "0.07", "the structure saved before it was replaced");
            compare(items[items.indexOf("SubstratumRigide\n") + 1], " 1 ");
        }
    }

    function test_controlsStandInEveryLanguage_data() {
        return [{
            "tag": "1280x800",
            "w": 1280,
            "h": 800
        }, {
            "tag": "905x560",
            "w": 905,
            "h": 560
        }];
    }

    // Each switch and button of the structure page stands at the same place, of the same size, in French and in
    // English, and shows its text whole in both.
    function test_controlsStandInEveryLanguage(data) {
        h.openAirfieldWindow("btnStandard", "daWin");
        h.resize(data.w, data.h);
        var page = h.showAirfieldStep(0, "maStruct");
        var names = ["normLabel", "typeFondLabel", "typeFond", "switchRigidBedrock", "switchStatique", "switchDimensionnement", "switchDetails", "historyStructure", "btnMaterials", "guideStructure"];
        var places = function places(language) {
            traducteur.selectLanguage(language);
            h.drawn(page);
            var all = [];
            for (var i = 0; i < names.length; ++i) {
                var item = findChild(page, names[i]);
                verify(item !== null, names[i]);
                // The text of a label, a switch or a button; the list's entries are no words.
                var text = item.truncated !== undefined ? item : item.contentItem;
                if (text.truncated !== undefined)
                    verify(!text.truncated && text.implicitWidth <= text.width + 0.5, names[i] + " reads whole in " + language + ": " + item.text);

                var at = item.mapToItem(page, 0, 0);
                all.push([names[i], Math.round(at.x), Math.round(at.y), Math.round(item.width), Math.round(item.height)]);
            }
            return all;
        };
        var french = places("fr");
        compare(places("en"), french);
        compare(places("fr"), french);
    }

    name: "AirfieldDesignSwitch"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
