import "../../../../common"
import QtQuick 2.15

// The structure catalogue opened from the road design window: a copy goes into the road project's main structure,
// then the road window rebuilds its models (and the frost structure when the two are coupled) and this one closes.
BiblioStructWindow {
    id: root

    function receivingStructure() {
        return mySession.getStdRoadProject().getStruct(0);
    }

    // The window's coupling copies the structure, so that it reads first what the frost side held of the one shown.
    function takeStructure(source) {
        if (!structureCoupling.takeCatalogueStructure(source))
            return false;

        drWinRoot.titreStructure = structModelM.title;
        return true;
    }

    variant: "road"
    picturesFolder: Qt.resolvedUrl("../../../../images/Mat/")
}
