import QtQuick 2.15
import QtTest 1.15

// The user library loading page as the airfield screens show it: the message by load error code, another library
// file, the project without user library, and the way back to the page recorded in previousSource.
TestCase {
    id: tc

    property MainWindowHarness h
    readonly property string starter: "qrc:/ihm/MDR/starter/MM_starter.qml"

    function showPage(code) {
        h.open(true);
        h.find("mySession").setCodeErreurChargement(code);
        var loader = h.find("principalLoader");
        loader.previousSource = starter;
        loader.source = "qrc:/ihm/MDR/starter/loadUserMatLib.qml";
        tryVerify(function() {
            return h.page() && h.page().objectName === "loadUserMatLib";
        }, 5000);
        return h.page();
    }

    // Another library file chosen with "Autre chemin", the file dialog answered.
    function otherLibrary(page, url) {
        h.input.click(h.findInPage("otherPath"));
        h.answerFileDialog(findChild(page, "libraryChooser"), url);
    }

    function cleanup() {
        h.close();
    }

    function test_messageByCode_data() {
        var notFound = "La bibliothèque de matériaux utilisateurs n'a pas été trouvée.";
        return [{
            "tag": "3",
            "code": 3,
            "text": notFound
        }, {
            "tag": "4",
            "code": 4,
            "text": "Le projet contient de(s) matériau(x) non trouvé(s) dans la bibliothèque de matériaux utilisateurs."
        }, {
            "tag": "1",
            "code": 1,
            "text": notFound
        }, {
            "tag": "5",
            "code": 5,
            "text": notFound
        }];
    }

    function test_messageByCode(data) {
        showPage(data.code);
        compare(h.findInPage("message").text, data.text);
    }

    function test_backResetsTheCode() {
        showPage(4);
        h.input.click(h.findInPage("back"));
        compare(h.find("principalLoader").source.toString(), starter);
        compare(h.find("mySession").getCodeErreurChargement(), 0);
    }

    function test_otherPath() {
        var page = showPage(3);
        var opened = [];
        // Stands for the project read again: it leaves its code in the session, as the design window reads it.
        page.openProject = function(replace) {
            opened.push(replace);
            h.find("mySession").setCodeErreurChargement(0);
            return 0;
        };
        // No material in the file: the project is not read again and the page stays with its message.
        otherLibrary(page, Qt.resolvedUrl("../../model/data/nomaterial.csv"));
        compare(opened.length, 0);
        compare(h.page(), page);
        compare(h.page().objectName, "loadUserMatLib");
        // A library that gives materials: the project is read again, without replacement, and the design window shown.
        otherLibrary(page, Qt.resolvedUrl("../data/userlib.csv"));
        compare(opened, [false]);
        compare(h.find("principalLoader").source.toString(), "qrc:/ihm/MA/DA_win.qml");
        var db = h.find("mySession").getMaterialDB();
        var found = false;
        for (var b = 0; b < db.get_nbBib(); ++b) found = found || db.get_bibName(b) === "Aero"
        verify(found, "the airfield library survives the reset");
    }

    function test_projectStillLacksAMaterial() {
        var page = showPage(4);
        var opened = 0;
        page.openProject = function(replace) {
            ++opened;
            return 4;
        };
        otherLibrary(page, Qt.resolvedUrl("../data/userlib.csv"));
        compare(opened, 1);
        compare(h.page(), page);
        compare(h.page().objectName, "loadUserMatLib");
    }

    function test_continueWithout() {
        var page = showPage(3);
        var opened = [];
        page.openProject = function(replace) {
            opened.push(replace);
            h.find("mySession").setCodeErreurChargement(2);
            return 2;
        };
        h.input.click(h.findInPage("withoutLibrary"));
        compare(opened, [true]);
        compare(h.find("principalLoader").source.toString(), "qrc:/ihm/MA/DA_win.qml");
    }

    function test_dialogOffersCsv() {
        var page = showPage(3);
        h.input.click(h.findInPage("otherPath"));
        var chooser = findChild(page, "libraryChooser");
        verify(chooser !== null);
        compare(chooser.nameFilters, ["Fichiers (*.csv)", "Tous les fichiers (*)"]);
        verify(chooser.selectExisting);
        // Cancelled as the platform's dialog cancels, which cannot be driven offscreen.
        chooser.reject();
    }

    name: "UserLibrary"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
