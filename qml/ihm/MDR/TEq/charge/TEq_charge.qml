import QtQuick 2.15

// The load page of the equivalent-temperature window: the road load page on this project's load. The project has
// no load file, so its file buttons stay disabled.
Loader {
    id: root

    objectName: "teqChargePage"
    Component.onCompleted: setSource("../../MG/mech/charge/MM_charge.qml", {
        "filesAvailable": false
    })
}
