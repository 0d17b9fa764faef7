import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The preparation of the road calculation note: name and author, the data and result sections to print, and the
// three texts of the note. "Valider" stores the texts in the project and hands the choices to the window, which
// writes the note.
Rectangle {
    id: root

    property var project: null
    property var sectionLabels: []
    // The three texts are cut to this many characters while typing.
    readonly property int maxTextLength: 2000
    readonly property real labelWidth: 45 * styleGraphique.k

    signal cancelled()
    signal accepted(string name, string conclusion, var boxes)

    // Fills the form from the project, the boxes back to their defaults: data sections on, result sections off.
    function reset() {
        nameField.text = project.getProjectName();
        authorField.text = project.getProjectAuthor();
        descriptionArea.text = project.getProjectDescriptive();
        warningArea.text = project.getProjectWarning();
        conclusionArea.text = "";
        for (var i = 0; i < 4; ++i) {
            dataBoxes.itemAt(i).checked = true;
            resultBoxes.itemAt(i).checked = false;
        }
    }

    function accept() {
        project.setProjectAuthor(authorField.text);
        project.setProjectWarning(warningArea.text);
        project.setProjectDescriptive(descriptionArea.text);
        project.setProjectVersion("2.0.8");
        var boxes = [];
        for (var i = 0; i < 4; ++i) boxes.push(dataBoxes.itemAt(i).checked)
        for (var j = 0; j < 4; ++j) boxes.push(resultBoxes.itemAt(j).checked)
        accepted(nameField.text, conclusionArea.text, boxes);
    }

    function cut(area) {
        if (area.length > maxTextLength) {
            area.remove(maxTextLength, area.length);
            area.cursorPosition = area.length;
        }
    }

    color: myColor.colBackground

    Flickable {
        id: flick

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: 2 * styleGraphique.k
        contentWidth: width
        contentHeight: form.implicitHeight
        clip: true

        ColumnLayout {
            id: form

            // Clear of the scroll bar.
            width: flick.width - 5 * styleGraphique.k
            spacing: styleGraphique.k

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Préparation du rapport de calcul") + traducteur.emptyString
                color: myColor.colForeground
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            RowLayout {
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Nom du projet : ") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    id: nameField

                    objectName: "noteName"
                    Layout.fillWidth: true
                    font.pixelSize: styleGraphique.textSize
                }

            }

            RowLayout {
                Label {
                    Layout.preferredWidth: root.labelWidth
                    text: qsTr("Auteur du rapport : ") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    id: authorField

                    objectName: "noteAuthor"
                    Layout.fillWidth: true
                    font.pixelSize: styleGraphique.textSize
                }

            }

            Label {
                text: qsTr("Choix des options : ") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            Flow {
                Layout.fillWidth: true
                spacing: styleGraphique.k

                Repeater {
                    id: dataBoxes

                    model: [QT_TR_NOOP("Structure"), QT_TR_NOOP("Chargement"), QT_TR_NOOP("Trafic"), QT_TR_NOOP("Valeurs admissibles")]

                    CheckBox {
                        objectName: "noteBox" + (index + 1)
                        checked: true
                        text: qsTr(modelData) + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            Label {
                text: qsTr("Résultats :") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            Flow {
                Layout.fillWidth: true
                spacing: styleGraphique.k

                Repeater {
                    id: resultBoxes

                    model: root.sectionLabels

                    CheckBox {
                        objectName: "noteBox" + (index + 5)
                        checked: false
                        text: modelData
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.preferredWidth: root.labelWidth
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Description de l'étude : ") + traducteur.emptyString
                    color: myColor.colForeground
                    wrapMode: Text.WordWrap
                    font.pixelSize: styleGraphique.textSize
                }

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3 * styleGraphique.intObjHtr

                    TextArea {
                        id: descriptionArea

                        objectName: "noteDescription"
                        wrapMode: TextEdit.Wrap
                        // Dark text on the white field, whatever the theme.
                        color: "black"
                        font.pixelSize: styleGraphique.textSize
                        onTextChanged: root.cut(descriptionArea)

                        background: Rectangle {
                            color: "white"
                            border.color: myColor.colForeground
                        }

                    }

                }

            }

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.preferredWidth: root.labelWidth
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Avertissement : ") + traducteur.emptyString
                    color: myColor.colForeground
                    wrapMode: Text.WordWrap
                    font.pixelSize: styleGraphique.textSize
                }

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3 * styleGraphique.intObjHtr

                    TextArea {
                        id: warningArea

                        objectName: "noteWarning"
                        wrapMode: TextEdit.Wrap
                        // Dark text on the white field, whatever the theme.
                        color: "black"
                        font.pixelSize: styleGraphique.textSize
                        onTextChanged: root.cut(warningArea)

                        background: Rectangle {
                            color: "white"
                            border.color: myColor.colForeground
                        }

                    }

                }

            }

            RowLayout {
                Layout.fillWidth: true

                Label {
                    Layout.preferredWidth: root.labelWidth
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Conclusion : ") + traducteur.emptyString
                    color: myColor.colForeground
                    wrapMode: Text.WordWrap
                    font.pixelSize: styleGraphique.textSize
                }

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 3 * styleGraphique.intObjHtr

                    TextArea {
                        id: conclusionArea

                        objectName: "noteConclusion"
                        wrapMode: TextEdit.Wrap
                        // Dark text on the white field, whatever the theme.
                        color: "black"
                        font.pixelSize: styleGraphique.textSize
                        onTextChanged: root.cut(conclusionArea)

                        background: Rectangle {
                            color: "white"
                            border.color: myColor.colForeground
                        }

                    }

                }

            }

        }

        ScrollBar.vertical: ScrollBar {
            policy: flick.height > 0 && flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    // The buttons stay in sight below the form, whatever the window's height.
    Row {
        id: footer

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: styleGraphique.k
        spacing: 4 * styleGraphique.k

        Button {
            objectName: "noteCancel"
            text: qsTr("Annuler") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.cancelled()
        }

        Button {
            objectName: "noteValidate"
            text: qsTr("Valider") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.accept()
        }

    }

}
