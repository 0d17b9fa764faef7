// The step relay's script: names the step that follows a request. The request's pause is taken before it gets here,
// on a timer (StepRelay.qml). It touches no program object; the window's handler makes every program call on the GUI
// thread, so the display repaints between two steps.
var NEXT = {
    "start": "startProgress",
    "inProgress": "init",
    "initialized": "calculateRser",
    "rser": "calculatePlane",
    "planeCalculated": "calculatePlane",
    "planesCalculated": "calculateDomCum",
    "domCumCalculated": "draw",
    "domCumCalculatedInit": "optimise",
    "drawn": "swipe",
    "swiped": "stopProgress"
};

WorkerScript.onMessage = function(message) {
    if (message.action === "optimisationFinie")
        return ;

    var next = NEXT[message.action];
    if (next === undefined) {
        WorkerScript.sendMessage({
            "action": "stopProgress"
        });
        return ;
    }
    var answer = {
        "action": next
    };
    if (message.action === "rser")
        answer.plane = 0;
    else if (message.action === "planeCalculated")
        answer.plane = message.plane;
    WorkerScript.sendMessage(answer);
};
