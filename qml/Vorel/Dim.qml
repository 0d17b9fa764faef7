import QtQuick 2.15

// What shades the window behind a modal popup, a dialog or a drawer.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.45)
}
