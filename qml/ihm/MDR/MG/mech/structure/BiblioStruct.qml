import "../../../../common"
import QtQuick 2.15

// The structure catalogue opened from the road design window: a copy goes into the road project's main structure,
// then the road window rebuilds its models (and the frost structure when the two are coupled) and this one closes.
BiblioStructWindow {
    id: root

    function receivingStructure() {
        return mySession.getStdRoadProject().getStruct(0);
    }

    function refreshModule() {
        structureCoupling.catalogueStructureTaken();
        drWinRoot.titreStructure = structModelM.title;
    }

    variant: "road"
    picturesFolder: Qt.resolvedUrl("../../../../images/Mat/")
}
