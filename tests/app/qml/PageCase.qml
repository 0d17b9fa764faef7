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

    // Whether compare() would find the two equal, as far as a wait needs to know: the same value, numbers within the
    // 1e-5 compare() allows, a colour or a URL against its text, lists item by item, other objects by their
    // properties. Where it is stricter than compare() the wait only lasts longer; the check itself is compare()'s.
    function matches(act, exp) {
        if (act === exp)
            return true;

        if (act === null || exp === null || act === undefined || exp === undefined)
            return false;

        if (typeof act === "number" && typeof exp === "number")
            return (isNaN(act) && isNaN(exp)) || Math.abs(act - exp) <= 1e-05;

        if (typeof act !== typeof exp)
            return (typeof act === "object" || typeof exp === "object") && String(act) === String(exp);

        if (typeof act !== "object")
            return false;

        if (Array.isArray(act) || Array.isArray(exp)) {
            if (!Array.isArray(act) || !Array.isArray(exp) || act.length !== exp.length)
                return false;

            for (var i = 0; i < act.length; ++i) {
                if (!matches(act[i], exp[i]))
                    return false;

            }
            return true;
        }
        return act.constructor === exp.constructor && JSON.stringify(act) === JSON.stringify(exp) && String(act) === String(exp);
    }

    // The same object as QtTest's findChild, looked for in C++: the script's walk through a page's items was an
    // eighth of a page suite's time.
    function findChild(parent, objectName) {
        return parent ? testHelper.findChild(parent, objectName) : null;
    }

    function tryCompare(obj, prop, value, timeout, msg) {
        if (typeof prop !== "string" && typeof prop !== "number")
            fail("tryCompare: no property named" + waitCaller());

        var until = waitLimit(timeout, "tryCompare");
        for (; !matches(obj[prop], value) && Date.now() < until; ) wait(20)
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
