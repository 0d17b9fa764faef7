import "../../common"
import QtQuick 2.15

// The identity of a new road project, then the default structure, load and traffic, and the road design window.
NewProjectForm {
    id: root

    objectName: "newProjectPage"
    project: mySession.getStdRoadProject()
    title: qsTr("Dimensionnement routier") + traducteur.emptyString
    fileFilter: qsTr("Fichiers (*.zmsp)") + traducteur.emptyString
    onHomeClicked: principalLoader.source = Qt.resolvedUrl("../../Home.qml")
    onFileChosen: {
        mySession.setMdrProjectUrl(address);
        root.pathFile = mySession.getMdrProjectUrl();
    }
    onAccepted: {
        project.setProjectName(root.projectName);
        if (!root.chosenRepertory)
            mySession.initMdrProjectUrl();

        project.setProjectAuthor(root.author);
        project.setProjectDescriptive(root.description);
        project.setProjectWarning(root.warning);
        project.clearStructureList();
        project.addNewStructure();
        project.getStruct(0).initMStruct();
        project.getJumelage(0).initCharge();
        project.getTraficRoutier().initTrafic();
        if (mySession.getFrostProject())
            mySession.getFrostProject().initDefaultStruct();

        principalLoader.source = Qt.resolvedUrl("../MG/DR_win.qml");
    }
}
