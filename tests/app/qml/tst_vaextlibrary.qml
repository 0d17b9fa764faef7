import "Contrast.js" as Contrast
import QtQuick 2.15
import QtTest 1.15

// The library material of the stand-alone calculator: choosing a library lists its materials of the type, fills the
// fields the material gives and locks them; "autre" gives every field back to the user.
PageCase {
    id: tc

    property MainWindowHarness h

    function openCalculator() {
        h.openTool("tileRoad", "roadStarter", "btnCalcValAdm", "vaExt");
    }

    function choose(name, index) {
        var box = h.findInPage(name);
        input.pick(box, index);
        return box;
    }

    function type(name, text) {
        var f = h.findInPage(name);
        input.typeInto(f, text);
        return f;
    }

    function cleanup() {
        h.close();
    }

    function test_libraryMaterial() {
        openCalculator();
        var materials = h.findInPage("materialSelector");
        verify(!materials.visible, "no material list with \"autre\"");
        var db = h.find("mySession").getMaterialDB();
        var libraries = h.findInPage("librarySelector");
        compare(libraries.count, db.get_nbBib() + 1);
        var nfp2019 = libraries.find("NFP98-086 2019");
        verify(nfp2019 > 0);
        choose("librarySelector", nfp2019);
        verify(materials.visible);
        compare(materials.count, db.get_nbMat(0, nfp2019 - 1, 1));
        compare(materials.currentIndex, 0);
        var m = db.getMat(0, nfp2019 - 1, 1, 0);
        var edd = h.findInPage("field_edd");
        compare(Number(edd.text), m.getTp10());
        verify(edd.readOnly, "a value given by the material is locked");
        verify(h.findInPage("field_sn").readOnly);
        // Another type lists that type's materials; "autre" frees the fields again.
        choose("typeSelector", 1);
        compare(materials.count, db.get_nbMat(1, nfp2019 - 1, 1));
        choose("librarySelector", 0);
        verify(!materials.visible);
        verify(!h.findInPage("field_sn").readOnly);
    }

    // A bituminous library material asks for the equivalent temperature, the frequency and the structure height: the
    // locked modulus follows the first two, S_h the last with the fine-grading box.
    function test_temperatureFrequencyAndHeight() {
        openCalculator();
        var keys = ["field_freq", "field_thetaEq", "field_hs", "fineGradingBox"];
        for (var k = 0; k < keys.length; ++k) verify(!h.findInPage(keys[k]).visible, keys[k] + " hidden with \"autre\"")
        var db = h.find("mySession").getMaterialDB();
        var lib = h.findInPage("librarySelector").find("NFP98-086 2019");
        choose("librarySelector", lib);
        keys.forEach(function(key) {
            verify(h.findInPage(key).visible, key + " shown with a library material");
        });
        compare(h.findInPage("field_thetaEq").text, "15");
        compare(h.findInPage("field_freq").text, "10");
        var m = db.getMat(0, lib - 1, 1, 0);
        var etf = h.findInPage("field_etf");
        verify(etf.readOnly);
        type("field_thetaEq", "30");
        type("field_freq", "25");
        compare(Number(etf.text), m.getE(30, 25));
        // Out of the modulus table, while typed: the field is emptied, never a marker, and the temperature is marked.
        var theta = h.findInPage("field_thetaEq");
        mouseClick(theta, theta.width / 2, theta.height / 2);
        tryVerify(function() {
            return theta.activeFocus;
        });
        keySequence(StandardKey.SelectAll);
        keyClick(Qt.Key_Delete);
        keyClick(Qt.Key_7);
        keyClick(Qt.Key_5);
        compare(etf.text, "");
        var colours = h.find("myColor");
        compare(String(theta.color), String(colours.colTabR));
        // The mark reads on the page: at least 4.5:1 on its background.
        verify(Contrast.ratio(theta.color, colours.colBackground) >= 4.5, "the marked temperature " + theta.color + " on " + colours.colBackground + ": " + Contrast.ratio(theta.color, colours.colBackground).toFixed(2) + ":1");
        // Left, it is refused there: the temperature in use again, its modulus, and why under the label.
        keyClick(Qt.Key_Tab);
        compare(theta.text, "30");
        compare(Number(etf.text), m.getE(30, 25));
        verify(h.findInPage("refusal_thetaEq").visible);
        compare(h.findInPage("refusal_thetaEq").text, "75 : un nombre entier de -15 à 60 est attendu ; la valeur 30 est conservée.");
        // 0.12 m of structure: S_h = 0.01 + 0.3 x 0.02, capped at 0.015 m on a finely graded platform.
        type("field_hs", "0.12");
        compare(h.findInPage("field_sh").text, "0,016");
        var box = h.findInPage("fineGradingBox");
        // The box may lie below the visible part of the form at the smallest size: the click scrolls to it first.
        input.click(box);
        verify(box.checked);
        compare(h.findInPage("field_sh").text, "0,015");
        // A Kc given by the material shows in the locked spin box, whose steps are drawn as dim as its value and say
        // why they cannot act; "autre" gives it back.
        var kcIndex = -1;
        for (var n = 0; n < db.get_nbMat(0, lib - 1, 1) && kcIndex < 0; ++n) {
            var kc = db.getMat(0, lib - 1, 1, n).getKc();
            if (kc >= 0.1 && kc <= 3.5 && Math.abs(kc - 1) > 0.05)
                kcIndex = n;

        }
        if (kcIndex >= 0) {
            choose("materialSelector", kcIndex);
            var spin = h.findInPage("kcSpin");
            compare(spin.value, Math.round(db.getMat(0, lib - 1, 1, kcIndex).getKc() * 10));
            verify(!spin.enabled);
            var reason = h.findInPage("kcLockedReason");
            verify(reason.visible);
            compare(reason.text, "donné par le matériau");
            compare(spin.up.indicator.markColour, spin.down.indicator.markColour);
            verify(Contrast.ratio(spin.up.indicator.markColour, h.find("myColor").colBackground) < 4.5, "dimmed");
        }
        // The other types and "autre" ask for none of them.
        choose("typeSelector", 1);
        keys.forEach(function(key) {
            verify(!h.findInPage(key).visible, key + " hidden for MTLH");
        });
        choose("typeSelector", 0);
        verify(h.findInPage("field_hs").visible);
        choose("librarySelector", 0);
        keys.forEach(function(key) {
            verify(!h.findInPage(key).visible, key + " hidden again");
        });
    }

    // The materials library window opens from the calculator; a row chosen there selects the library, the type and
    // the material here.
    function test_materialsWindowChoosesMaterial() {
        openCalculator();
        var button = h.findInPage("btnMaterials");
        input.click(button);
        var loader = h.findInPage("matBibWin");
        tryVerify(function() {
            return loader.item !== null;
        });
        var win = loader.item;
        var browser = findChild(win, "browser");
        var db = h.find("mySession").getMaterialDB();
        var lib = -1;
        for (var b = 0; b < db.get_nbBib(); ++b) if (db.get_bibName(b) === "NFP98-086 2019") {
            lib = b;
        }
        verify(lib >= 0);
        input.pick(findChild(win, "librarySelector"), lib);
        compare(browser.library, lib);
        // Concrete, its second row: the material's name clicked.
        input.click(findChild(findChild(win, "familyBar"), "familyButton2"));
        compare(browser.page, 2);
        verify(browser.rowCount(2) > 1);
        var row = function row(i) {
            return findChild(findChild(win, "materialRows").parent, "cell_" + i + "_1");
        };
        input.click(row(1));
        var page = h.page();
        tryCompare(h.findInPage("typeSelector"), "currentIndex", 2);
        compare(h.findInPage("librarySelector").currentIndex, lib + 1);
        var materials = h.findInPage("materialSelector");
        verify(materials.visible);
        compare(materials.currentIndex, 1);
        compare(materials.currentText, db.getMat(2, lib, 1, 1).getNom());
        compare(h.findInPage("avValuesForm").materialType, 2);
        // Another row moves the choice; the window closes on request.
        input.click(row(0));
        tryCompare(materials, "currentIndex", 0);
        // The window's close button is the window manager's, which the offscreen platform does not draw: the window
        // is closed as that button closes it.
        win.close();
        tryVerify(function() {
            return loader.item === null;
        });
        compare(h.page(), page);
    }

    name: "VaExtLibrary"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
