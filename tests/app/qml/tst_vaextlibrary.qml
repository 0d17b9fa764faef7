import QtQuick 2.15
import QtTest 1.15

// The library material of the stand-alone calculator: choosing a library lists its materials of the type, fills the
// fields the material gives and locks them; "autre" gives every field back to the user.
TestCase {
    id: tc

    property MainWindowHarness h

    function openCalculator() {
        h.open(true);
        h.findInPage("tileRoad").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "roadStarter";
        }, 5000);
        h.findInPage("btnCalcValAdm").clicked();
        tryVerify(function() {
            return h.page() && h.page().objectName === "vaExt";
        }, 5000);
    }

    function choose(name, index) {
        var box = h.findInPage(name);
        box.currentIndex = index;
        box.activated(index);
        return box;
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

    name: "VaExtLibrary"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
