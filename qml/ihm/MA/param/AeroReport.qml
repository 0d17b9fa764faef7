import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The report settings of the airfield modules: the note name, the warning, description, version and conclusion
// texts, and the sections to print. With pcr set it asks for the ACR/PCR note.
Rectangle {
    id: root

    property bool pcr: false
    readonly property var project: mySession.getProjetAero()

    signal closed()

    function generate() {
        project.setProjectWarning(warning.text);
        project.setProjectDescriptive(description.text);
        project.setMyVersion(version.text);
        // The note is written in the project's folder: a project without an address has none yet.
        if (!mySession.getAeroProjectUrl().toString()) {
            status.text = qsTr("La note est écrite dans le répertoire du projet : enregistrez d'abord le projet (menu, « Enregistrer »), puis générez la note.");
            return ;
        }
        var result;
        if (pcr)
            result = project.generateCalculationNotePCR(noteName.text, conclusion.text, cbStructure.checked, cbTrafic.checked, cbVA.checked, cbAdm.checked);
        else
            result = project.generateCalculationNote(noteName.text, conclusion.text, cbStructure.checked, cbTrafic.checked, cbVA.checked, cbAvion.checked, cbCourbes.checked, cbSynthese.checked);
        var url = mySession.getAeroProjectUrl().toString();
        var folder = decodeURIComponent(url.substring(0, url.lastIndexOf("/") + 1).replace(/^file:\/\//, ""));
        var reason = result ? "" : mySession.lastWriteFailure();
        status.text = result ? qsTr("Note générée : ") + result : qsTr("La note n'a pas pu être écrite dans le répertoire du projet « %1 » : vérifiez que ce répertoire existe et qu'on peut y écrire, ou enregistrez le projet dans un autre répertoire (menu, « Enregistrer sous »).").arg(folder) + (reason ? "\n" + reason : "");
    }

    objectName: pcr ? "paramRapportPcr" : "paramRapportAero"
    color: myColor.colBackground

    MouseArea {
        anchors.fill: parent
    }

    // In a low window the form scrolls with its bar in sight, beside the fields.
    Flickable {
        id: formView

        anchors.fill: parent
        anchors.margins: 4 * styleGraphique.k
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form

            // The bar's room is kept whether it shows or not: a width that followed the bar would change the text's
            // wrapping, the height, and so the bar again.
            width: formView.width - formView.ScrollBar.vertical.width
            spacing: styleGraphique.k

            Label {
                text: qsTr("Nom de la note") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: noteName

                objectName: "noteName"
                Layout.fillWidth: true
                text: "calculationNote_" + root.project.getCurrentDate() + "_" + root.project.getCurrentHour()
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Avertissement") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextArea {
                id: warning

                Layout.fillWidth: true
                Layout.preferredHeight: 15 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                text: root.project.getProjectWarning()
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Descriptif") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextArea {
                id: description

                Layout.fillWidth: true
                Layout.preferredHeight: 15 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                text: root.project.getProjectDescriptive()
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Version") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: version

                Layout.fillWidth: true
                text: myVersion.version
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Conclusion") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextArea {
                id: conclusion

                objectName: "conclusion"
                Layout.fillWidth: true
                Layout.preferredHeight: 15 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                font.pixelSize: styleGraphique.textSize
            }

            Flow {
                Layout.fillWidth: true
                spacing: 2 * styleGraphique.k

                CheckBox {
                    id: cbStructure

                    text: qsTr("Structure") + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbVA

                    text: qsTr("Valeurs admissibles") + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbTrafic

                    text: (root.pcr ? qsTr("Trafic PCR") : qsTr("Trafic")) + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbAdm

                    visible: root.pcr
                    text: qsTr("Trafic admissible") + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbCourbes

                    visible: !root.pcr
                    text: qsTr("Courbes") + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbSynthese

                    visible: !root.pcr
                    text: qsTr("Synthèse") + traducteur.emptyString
                    checked: true
                    font.pixelSize: styleGraphique.textSize
                }

                CheckBox {
                    id: cbAvion

                    visible: !root.pcr
                    text: qsTr("Résultats par avion") + traducteur.emptyString
                    checked: false
                    font.pixelSize: styleGraphique.textSize
                }

            }

            Row {
                spacing: 4 * styleGraphique.k

                Button {
                    objectName: "generateNote"
                    text: qsTr("Générer la note") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: root.generate()
                }

                Button {
                    objectName: "closeReport"
                    text: qsTr("Retour") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: root.closed()
                }

            }

            // A failure names the folder and says why: it wraps within the form, a long path anywhere.
            Label {
                id: status

                objectName: "noteStatus"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: styleGraphique.textSize
            }

        }

        ScrollBar.vertical: ScrollBar {
            policy: formView.height > 0 && formView.contentHeight > formView.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

}
