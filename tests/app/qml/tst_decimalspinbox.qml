import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// The decimal spin box as a user types into it: what is typed is what is held, in either decimal mark, and what
// cannot be used is refused in the open with the value in use shown again and kept.
PageCase {
    id: tc

    property var win: null
    property var spin: null
    property int editedCount: 0
    // Frames the window has drawn since it was made.
    property int frames: 0

    function init() {
        win = Qt.createQmlObject("import QtQuick 2.15; import QtQuick.Window 2.15; Window { width: 300; height: 120; visible: true; TextInput { objectName: \"next\"; y: 80; width: 100; height: 20; activeFocusOnTab: true } }", tc);
        frames = 0;
        win.frameSwapped.connect(function() {
            ++tc.frames;
        });
        var component = Qt.createComponent("qrc:/ihm/common/DecimalSpinBox.qml");
        verify(component.status === Component.Ready, component.errorString());
        // A risk in percent held in tenths, 0 to 100 %, starting at 5.0 %.
        spin = component.createObject(win.contentItem, {
            "objectName": "risk",
            "decimals": 1,
            "from": 0,
            "to": 1000,
            "value": 50,
            "width": 200
        });
        editedCount = 0;
        spin.edited.connect(function() {
            ++editedCount;
        });
        // The window takes input once it has been drawn: a frame drawn since it was made, however busy the machine,
        // not the next one, which a window drawn already and unchanged would never draw.
        tryVerify(function() {
            return tc.frames > 0;
        }, 60000, "the window drawn");
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        win.destroy();
        wait(0);
    }

    function test_typed_data() {
        return [{
            "tag": "decimal point",
            "typed": "2.5",
            "held": 25,
            "shown": "2,5",
            "refused": false
        }, {
            "tag": "decimal comma",
            "typed": "2,5",
            "held": 25,
            "shown": "2,5",
            "refused": false
        }, {
            "tag": "more decimals than shown",
            "typed": "0.26",
            "held": 3,
            "shown": "0,3",
            "refused": false
        }, {
            "tag": "integer",
            "typed": "12",
            "held": 120,
            "shown": "12,0",
            "refused": false
        }, {
            "tag": "leading point",
            "typed": ".5",
            "held": 5,
            "shown": "0,5",
            "refused": false
        }, {
            "tag": "upper bound",
            "typed": "100",
            "held": 1000,
            "shown": "100,0",
            "refused": false
        }, {
            "tag": "out of range above",
            "typed": "150",
            "held": 50,
            "shown": "5,0",
            "refused": true
        }, {
            "tag": "out of range below",
            "typed": "-1",
            "held": 50,
            "shown": "5,0",
            "refused": true
        }, {
            "tag": "letter",
            "typed": "a",
            "held": 50,
            "shown": "5,0",
            "refused": true
        }, {
            "tag": "two points",
            "typed": "1.2.3",
            "held": 50,
            "shown": "5,0",
            "refused": true
        }, {
            "tag": "exponent read whole",
            "typed": "1e1",
            "held": 100,
            "shown": "10,0",
            "refused": false
        }, {
            "tag": "exponent after a decimal comma",
            "typed": "1,5e1",
            "held": 150,
            "shown": "15,0",
            "refused": false
        }, {
            "tag": "exponent out of range, not its digits",
            "typed": "1e9",
            "held": 50,
            "shown": "5,0",
            "refused": true,
            "says": "1\u00a0000\u00a0000\u00a0000 est hors de l'intervalle [0,0 ; 100,0] : la valeur 5,0 est conservée."
        }, {
            "tag": "exponent without digits",
            "typed": "2e",
            "held": 50,
            "shown": "5,0",
            "refused": true,
            "says": "« 2e » n'est pas un nombre"
        }, {
            "tag": "letters only",
            "typed": "abc",
            "held": 50,
            "shown": "5,0",
            "refused": true,
            "says": "« abc » n'est pas un nombre : la valeur 5,0 est conservée."
        }, {
            "tag": "negative zero",
            "typed": "-0",
            "held": 0,
            "shown": "0,0",
            "refused": false
        }, {
            "tag": "empty",
            "typed": "",
            "held": 50,
            "shown": "5,0",
            "refused": true
        }];
    }

    function test_typed(data) {
        input.typeInto(spin, data.typed);
        compare(spin.value, data.held, "value held");
        compare(spin.contentItem.text, data.shown, "text shown after leaving the field");
        compare(spin.refused, data.refused, "refusal shown");
        if (data.refused)
            verify(spin.refusal.length > 0, "the refusal says why");

        if (data.says !== undefined)
            verify(spin.refusal.indexOf(data.says) === 0, "the refusal names what was typed, as the number read, with the French decimal mark: " + spin.refusal);

        compare(editedCount, data.held === 50 ? 0 : 1, "the page is told of a change only");
    }

    // A refusal is cleared by the next accepted value, which the field then shows; Enter leaves the field too.
    function test_refusal_then_value() {
        input.typeInto(spin, "abc");
        verify(spin.refused);
        input.typeInto(spin, "7.5", Qt.Key_Return);
        compare(spin.value, 75);
        compare(spin.contentItem.text, "7,5");
        verify(!spin.refused);
    }

    // A refusal writes its numbers with the decimal mark of the language shown, the number typed as it was read.
    function test_refusalInTheLanguageShown_data() {
        return [{
            "tag": "French",
            "language": "fr",
            "typed": "1.5e3",
            "says": "1\u00a0500 est hors de l'intervalle [0,0 ; 100,0] : la valeur 5,0 est conservée."
        }, {
            "tag": "English",
            "language": "en",
            "typed": "1,5e3",
            "says": "1\u00a0500 is outside the range [0.0; 100.0]: the value 5.0 is kept."
        }, {
            "tag": "English, more decimals than the box takes",
            "language": "en",
            "typed": "2,25",
            "says": "2.25: one decimal at most; the value 5.0 is kept."
        }];
    }

    function test_refusalInTheLanguageShown(data) {
        traducteur.selectLanguage(data.language);
        spin.exact = true;
        input.typeInto(spin, data.typed);
        var said = spin.refusal;
        traducteur.selectLanguage("fr");
        compare(said, data.says);
        compare(spin.value, 50);
    }

    // The steppers still move by one held unit and the shown text follows.
    function test_steppers_follow() {
        input.typeInto(spin, "x");
        mouseClick(spin, spin.width - 5, spin.height / 2);
        compare(spin.value, 51);
        compare(spin.contentItem.text, "5,1");
    }

    // The box writes its value with the decimal mark of the language shown, again when the language changes.
    function test_shownInTheLanguageShown() {
        input.typeInto(spin, "2.5");
        compare(spin.contentItem.text, "2,5");
        traducteur.selectLanguage("en");
        compare(spin.contentItem.text, "2.5");
        traducteur.selectLanguage("fr");
        compare(spin.contentItem.text, "2,5");
        compare(spin.value, 25);
    }

    name: "DecimalSpinBox"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

}
