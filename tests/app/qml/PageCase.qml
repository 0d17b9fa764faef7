import QtQuick 2.15
import QtTest 1.15

// The test case of the page suites. Their pages calculate, read files and draw while other suites, and on CI a build
// under a sanitizer, keep the machine busy: a value or a condition a check waits for is given at least `waitMargin`,
// whatever shorter time the check names (QtTest's own default is 5 s), and the wait still ends as soon as it is there.
// A check that fails names the line that called it.
TestCase {
    // The least time, in ms, a check waits before it fails: QtTest's default times the slowdown of a sanitizer on a
    // machine shared with other suites.
    readonly property int waitMargin: 60000

    function waitLimit(timeout, what) {
        if (timeout !== undefined && typeof timeout !== "number")
            fail(what + ": the time to wait is not a number (" + timeout + ")");

        return Date.now() + Math.max(timeout || 0, waitMargin);
    }

    // Where the check that waited was called from: the third line of the stack, after this function and the check.
    function waitCaller() {
        var stack = (new Error().stack || "").split("\n");
        return stack.length > 2 ? " (" + stack[2].replace(/^[^@]*@/, "") + ")" : "";
    }

    function tryCompare(obj, prop, value, timeout, msg) {
        if (typeof prop !== "string" && typeof prop !== "number")
            fail("tryCompare: no property named" + waitCaller());

        var until = waitLimit(timeout, "tryCompare");
        // The comparison compare() makes, so that the wait ends on what the check then finds equal.
        for (; !qtest_compareInternal(obj[prop], value) && Date.now() < until; ) wait(20)
        compare(obj[prop], value, (msg === undefined ? "property " + prop : msg) + waitCaller());
    }

    function tryVerify(expressionFunction, timeout, msg) {
        if (!(expressionFunction instanceof Function))
            fail("tryVerify: no function to wait on" + waitCaller());

        var until = waitLimit(timeout, "tryVerify");
        for (; !expressionFunction() && Date.now() < until; ) wait(20)
        verify(expressionFunction(), (msg === undefined ? "function returned false" : msg) + waitCaller());
    }

}
