import "../../common"
import QtQuick 2.15

// The identity of a new airfield project, then the default traffic and structure, and the window of the module chosen
// on the start page (0 ACR/PCR, 1 design).
NewProjectForm {
    id: root

    readonly property int module: mySession.getModuleProjet()

    objectName: "newAeroProjectPage"
    project: mySession.getProjetAero()
    title: qsTr("Dimensionnement aéronautique") + traducteur.emptyString
    fileFilter: (module === 0 ? qsTr("Fichiers (*.pasp)") : qsTr("Fichiers (*.zasp)")) + traducteur.emptyString
    onHomeClicked: {
        mySession.removeProjetAero();
        principalLoader.source = Qt.resolvedUrl("../../Home.qml");
    }
    onFileChosen: {
        mySession.setAeroProjectUrl(address);
        root.pathFile = mySession.getAeroProjectUrl();
    }
    onAccepted: {
        project.setProjectName(root.projectName);
        if (!root.chosenRepertory) {
            if (module === 0)
                mySession.initAeroPCRProjectUrl();
            else
                mySession.initAeroProjectUrl();
        }
        project.setProjectAuthor(root.author);
        project.setProjectDescriptive(root.description);
        project.setProjectWarning(root.warning);
        mySession.trace("initAvionList");
        project.initAvionList();
        mySession.trace("initStructureList");
        project.initStructureList();
        if (module === 0) {
            project.initAvionAdmList();
            principalLoader.source = Qt.resolvedUrl("../DAP_win.qml");
        } else {
            mySession.setCodeErreurChargement(0);
            principalLoader.source = Qt.resolvedUrl("../DA_win.qml");
        }
    }
}
