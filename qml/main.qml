import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: root

    visible: true
    width: 800
    height: 600
    title: "Vorel2"
}
