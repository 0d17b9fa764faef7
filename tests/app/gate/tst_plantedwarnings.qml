import QtQuick 2.15
import QtTest 1.15

// A suite whose own checks all pass, with a QML error or warning line of each kind planted in it: the page suites'
// gate must fail it and name every planted line with its function, and must let through what a test expects and the
// traces of the program and the tests.
TestCase {
    id: root

    // A page's handler that throws: the engine prints the TypeError and carries on.
    property var nothing: null
    property int pokes: 0
    property int expectedPokes: 0

    function test_typeErrorInAHandler() {
        pokes = 1;
        compare(pokes, 1);
    }

    function test_referenceErrorInABinding() {
        var item = Qt.createQmlObject("import QtQuick 2.15; Item { width: plantedUndefinedName + 1 }", root);
        verify(item !== null);
        item.destroy();
    }

    function test_bindingLoop() {
        var item = Qt.createQmlObject("import QtQuick 2.15; Item { width: height + 1; height: width + 1 }", root);
        verify(item !== null);
        item.destroy();
    }

    function test_canvasFontRefused() {
        var ctx = canvas.getContext("2d");
        verify(ctx !== null);
        ctx.font = "12px \"Planted Missing Family\"";
    }

    // Expected by the test: not the gate's business.
    function test_expectedWarning() {
        ignoreWarning(new RegExp("TypeError: Cannot call method 'expected' of null"));
        expectedPokes = 1;
        compare(expectedPokes, 1);
    }

    // Traces say what they like.
    function test_traces() {
        console.log("qrc:/planted.qml:1: TypeError: a debug trace quoting an error");
        verify(true);
    }

    name: "PlantedWarnings"
    when: windowShown
    width: 200
    height: 100
    onPokesChanged: nothing.planted()
    onExpectedPokesChanged: nothing.expected()

    Canvas {
        id: canvas

        anchors.fill: parent
        renderTarget: Canvas.Image
    }

    // A binding loop as the document loads, before the first test starts.
    Item {
        width: height + 1
        height: width + 1
    }

}
