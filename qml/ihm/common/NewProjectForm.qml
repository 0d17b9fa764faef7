import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The identity of a new project: name, author, description, warning and file. The page that uses it gives the
// project, the title and the file filter, stores the chosen file and prepares the project once the form is accepted.
Item {
    id: root

    // The project whose date, hour and warning seed the fields.
    property var project
    property string title: ""
    // The filter of the project's own files in the save dialog.
    property string fileFilter: ""
    property url pathFile: mySession.getQUrlRecentPath()
    property int maxLength: 2000
    property bool chosenRepertory: false
    readonly property alias projectName: nameField.text
    readonly property alias author: authorField.text
    readonly property alias description: descriptionArea.text
    readonly property alias warning: warningArea.text

    signal homeClicked()
    // A file was chosen in the save dialog: the page stores it and sets pathFile to the address the project keeps.
    signal fileChosen(url address)
    // "Suivant" with a name.
    signal accepted()

    // What is typed here becomes a project only once created: leaving loses it.
    function unsavedChanges() {
        return true;
    }

    // The folder as a path of this system: "file:///home/u" reads "/home/u"; only a drive-letter form loses its slash.
    function displayedPath(address) {
        var text = address.toString();
        if (text.indexOf("file://") !== 0)
            return text;

        var path = decodeURIComponent(text.substring(7));
        return /^\/[A-Za-z]:\//.test(path) ? path.substring(1) : path;
    }

    // A text longer than the limit keeps its first characters, the cursor at the end.
    function cut(area) {
        if (area.length > root.maxLength) {
            area.remove(root.maxLength, area.length);
            area.cursorPosition = root.maxLength;
        }
    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Image {
        anchors.fill: parent
        source: "image://pictures/fond.png"
        fillMode: Image.PreserveAspectCrop
    }

    PageToolBar {
        id: toolBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: root.title
        onHomeClicked: root.homeClicked()
    }

    Flickable {
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4 * styleGraphique.k
        contentHeight: form.implicitHeight
        clip: true

        GridLayout {
            id: form

            width: parent.width
            columns: 2
            columnSpacing: 3 * styleGraphique.k
            rowSpacing: 2 * styleGraphique.k

            Label {
                Layout.preferredWidth: styleGraphique.intlblLrg
                text: qsTr("Nom du projet") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: nameField

                objectName: "nameField"
                Layout.fillWidth: true
                // Named once, in the language of the moment: a later switch of language leaves the name as it is.
                text: qsTr("Projet_") + root.project.getCurrentDate() + "_" + root.project.getCurrentHour()
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Auteur") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: authorField

                objectName: "authorField"
                Layout.fillWidth: true
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Descriptif") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 22 * styleGraphique.k
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn

                TextArea {
                    id: descriptionArea

                    objectName: "descriptionArea"
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: styleGraphique.textSize
                    onTextChanged: root.cut(descriptionArea)
                }

            }

            Label {
                text: qsTr("Avertissement") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 22 * styleGraphique.k

                TextArea {
                    id: warningArea

                    objectName: "warningArea"
                    wrapMode: TextEdit.Wrap
                    text: root.project.getProjectWarning()
                    font.pixelSize: styleGraphique.textSize
                    onTextChanged: root.cut(warningArea)
                }

            }

            Label {
                text: qsTr("Répertoire") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                objectName: "folderField"
                Layout.fillWidth: true
                readOnly: true
                text: root.displayedPath(root.pathFile)
                font.pixelSize: styleGraphique.textSize
            }

            Item {
                Layout.preferredHeight: 1
            }

            Row {
                spacing: 4 * styleGraphique.k

                Button {
                    objectName: "browseButton"
                    text: qsTr("Parcourir") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: {
                        var d = chooserTemplate.createObject(root, {
                            "title": qsTr("Sauvegarde du fichier projet") + traducteur.emptyString,
                            "selectExisting": false,
                            "nameFilters": [root.fileFilter, qsTr("Tous les fichiers (*)")]
                        });
                        // The dialog opens on the folder the page shows (made when missing, as on a fresh account).
                        d.folder = mySession.dialogFolder(root.chosenRepertory ? root.pathFile : root.pathFile + "/");
                        d.chosen.connect(function(address) {
                            root.fileChosen(address);
                            root.chosenRepertory = true;
                        });
                        d.open();
                    }
                }

                Button {
                    objectName: "nextButton"
                    text: qsTr("Suivant") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    enabled: nameField.text.length > 0
                    onClicked: {
                        if (nameField.text.length > 0)
                            root.accepted();

                    }
                }

            }

        }

    }

}
