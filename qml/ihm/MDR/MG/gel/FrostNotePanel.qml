import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Preparation of the frost calculation note: the project texts, the sections and graphs to print and a conclusion,
// handed to the frost project, which writes the note.
Rectangle {
    id: root

    readonly property var frostProject: mySession.getFrostProject()
    readonly property int maxText: 2000

    signal closed()

    // Cuts a text area back to the longest text a note section takes, the cursor left at the end.
    function limit(area) {
        if (area.text.length > maxText) {
            area.text = area.text.substring(0, maxText);
            area.cursorPosition = area.text.length;
        }
    }

    function generate() {
        frostProject.setFrostProjectAuthor(authorField.text);
        frostProject.setFrostProjectName(nameField.text);
        frostProject.setFrostProjectDescriptive(descriptionArea.text);
        frostProject.setFrostProjectWarning(warningArea.text);
        frostProject.setFrostProjectVersion("2.0.8");
        var path = frostProject.generateFrostCalculationNote(conclusionArea.text, options.itemAt(0).checked, options.itemAt(1).checked, options.itemAt(2).checked, options.itemAt(3).checked, graphs.itemAt(0).checked, graphs.itemAt(1).checked, graphs.itemAt(2).checked, graphs.itemAt(3).checked, libcb5gel, libcb6gel, libcb7gel, libcb8gel);
        root.closed();
        // A note that could not be written (the project's folder gone, a full disk) is said with its reason, not
        // passed over; one no viewer could show is said with its path.
        reportNote(path);
    }

    color: myColor.colBackground
    onVisibleChanged: {
        if (!visible)
            return ;

        // The texts of the road project the frost verification belongs to, as the note's head shows them.
        var road = mySession.getStdRoadProject();
        nameField.text = road ? road.getProjectName() : frostProject.getFrostProjectName();
        authorField.text = road ? road.getProjectAuthor() : frostProject.getFrostProjectAuthor();
        descriptionArea.text = road ? road.getProjectDescriptive() : frostProject.getFrostProjectDescriptive();
        warningArea.text = road ? road.getProjectWarning() : frostProject.getFrostProjectWarning();
        conclusionArea.text = "";
    }

    // The form scrolls above the buttons, which stay in sight whatever the window's height.
    Flickable {
        id: area

        objectName: "frostNoteArea"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 2 * styleGraphique.k
        contentHeight: form.height
        clip: true

        GridLayout {
            id: form

            width: parent.width
            columns: 3
            columnSpacing: 2 * styleGraphique.k
            rowSpacing: styleGraphique.k

            Label {
                Layout.columnSpan: 3
                text: qsTr("Préparation du rapport de calcul") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intTitleTxtSize
            }

            Label {
                text: qsTr("Nom du projet : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: nameField

                objectName: "frostNoteProjectName"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Auteur du rapport : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: authorField

                objectName: "frostNoteAuthor"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Choix des options : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Column {
                Layout.columnSpan: 2

                Repeater {
                    id: options

                    model: [QT_TR_NOOP("Structure et modèle de température"), QT_TR_NOOP("Conditions météorologiques"), QT_TR_NOOP("Calcul Qpf"), QT_TR_NOOP("Résultats")]

                    CheckBox {
                        objectName: "frostNoteOption" + index
                        checked: true
                        text: qsTr(modelData) + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

            Label {
                Layout.alignment: Qt.AlignTop
                text: qsTr("Graphes :") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Column {
                Layout.columnSpan: 2

                Repeater {
                    id: graphs

                    model: [libcb5gel, libcb6gel, libcb7gel, libcb8gel]

                    CheckBox {
                        objectName: "frostNoteGraph" + index
                        checked: false
                        text: modelData + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

            Repeater {
                model: [QT_TR_NOOP("Description de l'étude : "), QT_TR_NOOP("Avertissement : "), QT_TR_NOOP("Conclusion : ")]

                Label {
                    Layout.row: 6 + index
                    Layout.column: 0
                    Layout.alignment: Qt.AlignTop
                    text: qsTr(modelData) + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

            }

            TextArea {
                id: descriptionArea

                objectName: "frostNoteDescription"
                Layout.row: 6
                Layout.column: 1
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 14 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
                onTextChanged: root.limit(descriptionArea)
            }

            TextArea {
                id: warningArea

                objectName: "frostNoteWarning"
                Layout.row: 7
                Layout.column: 1
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 14 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
                onTextChanged: root.limit(warningArea)
            }

            TextArea {
                id: conclusionArea

                objectName: "frostNoteConclusion"
                Layout.row: 8
                Layout.column: 1
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 14 * styleGraphique.k
                wrapMode: TextEdit.Wrap
                font.pixelSize: styleGraphique.intBodyTxtSize
                onTextChanged: root.limit(conclusionArea)
            }

        }

        ScrollBar.vertical: ScrollBar {
            policy: area.height > 0 && area.contentHeight > area.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2 * styleGraphique.k
        spacing: 2 * styleGraphique.k

        Button {
            objectName: "frostNoteCancel"
            text: qsTr("Annuler") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.closed()
        }

        Button {
            objectName: "frostNoteValidate"
            text: qsTr("Valider") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.generate()
        }

    }

}
