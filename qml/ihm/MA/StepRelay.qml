import QtQuick 2.15

// The step relay of the airfield calculations. A request {action, duration, plane} waits its duration on a timer,
// then goes to the relay script, which names the next step; the handler of `message` makes the program calls on the
// GUI thread. The pause lets the progress display paint between two steps without keeping a core busy, and requests
// are served one after the other, in the order they were sent.
Item {
    id: root

    // Requests waiting for their turn, the first one being the one the timer is pausing for.
    property var queue: []
    // Whether a request is being held for its pause, for the tests.
    readonly property bool pausing: pause.running

    signal message(var messageObject)

    function sendMessage(request) {
        queue.push(request);
        if (queue.length === 1)
            serve();

    }

    // Sends the requests at the head of the queue whose pause is over; starts the pause of the next one.
    function serve() {
        while (queue.length > 0) {
            var duration = Number(queue[0].duration);
            if (duration > 0 && !pause.over) {
                pause.interval = duration;
                pause.start();
                return ;
            }
            pause.over = false;
            script.sendMessage(queue.shift());
        }
    }

    visible: false

    Timer {
        id: pause

        // The request at the head of the queue has had its pause.
        property bool over: false

        repeat: false
        onTriggered: {
            over = true;
            root.serve();
        }
    }

    WorkerScript {
        id: script

        source: "test.js"
        onMessage: root.message(messageObject)
    }

}
