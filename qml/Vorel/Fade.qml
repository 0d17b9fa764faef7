import QtQuick 2.15

// How a popup, a dialog or an open list comes and goes: a short fade, which every renderer draws the same.
Transition {
    // Whether the popup fades in (true) or out (false).
    property bool shown: true

    NumberAnimation {
        property: "opacity"
        from: shown ? 0 : 1
        to: shown ? 1 : 0
        duration: 120
    }

}
