import "../../../common"
import QtQuick 2.15

// The structure catalogue opened from the equivalent-temperature window: a copy goes into that project's structure,
// the window rebuilds its structure model, and this one stays open for another choice.
BiblioStructWindow {
    id: root

    function receivingStructure() {
        return mySession.getProjetTEq().getStructure();
    }

    function refreshModule() {
        updateMStruct();
    }

    variant: "teq"
    picturesFolder: Qt.resolvedUrl("../../../images/Mat/")
}
