import "../../../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import RoadLoadForm 1.0

// The load page: the reference load of the project, the standard twin, another twin or a single wheel. The load form
// applies the two-of-three rule between radius, pressure and wheel load.
Item {
    id: root

    // Whether the load is read from and written to files here: a window whose project keeps no load file (the
    // equivalent-temperature one) shows the file buttons disabled.
    property bool filesAvailable: project !== null
    // A load file read back gives another twin, never the standard one: the standard twin, always in the list, is not
    // saved.
    readonly property bool canSave: filesAvailable && loadForm.option !== 0

    // Writes the load to a file of the user's choice once it checks; the results of the project are recalculated
    // first, as the file records them with the load. A load to read next waits for the save: `then` runs once the
    // load is written.
    function saveLoad(then) {
        var code = loadForm.check();
        if (code !== 0) {
            chargementMd_pbCharge(code);
            return ;
        }
        project.clearStdRoadResultsList();
        project.calculateFast(0, 0);
        // The load files' own extension first: a name typed without one is given it.
        var d = chooser(qsTr("Sélection du répertoire et du nom du fichier charge à sauvegarder"), false, [qsTr("Fichiers Load (*.car)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers data (*.dat)"), qsTr("Tous les fichiers (*)")]);
        d.chosen.connect(function(address) {
            root.saveLoadTo(address, then);
        });
        d.open();
    }

    // Writes the load where "Charger" will read it back: a name the reader refuses (".chg", the previous generation's
    // load files) is written with ".car" instead, and the user is told.
    function saveLoadTo(chosen, then) {
        var target = loadForm.saveAddress(chosen);
        var address = target.address;
        confirmReplace(address, function() {
            var file = decodeURIComponent(address.toString().replace(/^file:\/\//, ""));
            if (!project.saveJumelage(address, optionCombo.currentText)) {
                root.showError(qsTr("Erreur lors de l'enregistrement de la charge"), qsTr("La charge n'a pas pu être enregistrée dans ce fichier.") + "\n" + (mySession.lastWriteFailure() || file));
                return ;
            }
            loadForm.keepAsFiled();
            // A load to read next is asked for once the user has read where this one went.
            if (target.renamed) {
                var box = root.showError(qsTr("Charge enregistrée sous un autre nom"), qsTr("Les noms contenant « .chg » désignent les charges de l'ancien format, que « Charger » ne relit pas. La charge a été enregistrée sous :") + "\n" + file);
                if (then)
                    box.closed.connect(then);

            } else if (then) {
                then();
            }
        });
    }

    // Offers to save the load shown first, where it can be saved and has changes that no file holds; "Annuler"
    // reads nothing.
    function askBeforeLoading() {
        if (!canSave || !loadForm.edited) {
            chooseLoadFile();
            return ;
        }
        var q = questionTemplate.createObject(root, {
            "objectName": "saveLoadQuestion",
            "title": qsTr("Sauvegarder la charge actuelle ?") + traducteur.emptyString,
            "message": qsTr("Avant de générer une nouvelle charge, voulez-vous sauvegarder celle actuellement affichée ?") + traducteur.emptyString,
            "cancellable": true
        });
        q.yes.connect(function() {
            q.destroy();
            root.saveLoad(root.chooseLoadFile);
        });
        q.no.connect(function() {
            q.destroy();
            root.chooseLoadFile();
        });
        q.cancelled.connect(function() {
            q.destroy();
        });
        q.open();
    }

    function chooseLoadFile() {
        var d = chooser(qsTr("Sélection du répertoire et du nom du fichier de charge à charger"), true, [qsTr("Tous les fichiers (*)"), qsTr("Fichiers Load (*.car)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers data (*.dat)")]);
        d.chosen.connect(root.loadLoadFile);
        d.open();
    }

    // A load file that cannot be used leaves the project's load as it was and says why.
    function loadLoadFile(address) {
        var code = project.loadJumelage(address);
        if (code === 0) {
            loadForm.jumelage = project.getJumelage(0);
            loadForm.load();
            loadForm.keepAsFiled();
            return ;
        }
        var reasons = [qsTr("Impossible d'ouvrir le fichier sélectionné"), qsTr("Type de fichier invalide pour une charge"), qsTr("La configuration des paramètres est invalide"), qsTr("L'option de jumelage (nombre de charges) est invalide"), qsTr("La valeur du rayon est invalide"), qsTr("La valeur de la pression est invalide"), qsTr("La valeur du poids/roue est invalide"), qsTr("La valeur de l'entraxe est invalide"), qsTr("Le nombre de champs est invalide pour une des charges"), qsTr("La charge enregistrée comporte des erreurs")];
        // The name alone is refused: say so rather than that the file cannot be opened.
        if (code === 1 && loadForm.isOldFormatName(address))
            reasons[0] = qsTr("Les fichiers dont le nom contient « .chg » sont des charges de l'ancien format, que ce programme ne lit pas.");

        var file = decodeURIComponent(address.toString().replace(/^file:\/\//, ""));
        // What was refused: the line, the value and what is expected there.
        var detail = project.lastReadRefusal();
        showError(qsTr("Erreur lors du chargement d'une charge enregistrée"), qsTr("Erreur lors du chargement du fichier \n") + file + "\n" + (code >= 1 && code <= reasons.length ? reasons[code - 1] : "") + (detail !== "" ? "\n" + detail : ""));
    }

    function includeInHistory() {
        addToHistory(project.saveJumelageInFile("", 2));
    }

    // The page asks before replacing the file it writes, whose name it may still change: the dialog does not.
    function chooser(title, existing, filters) {
        var d = chooserTemplate.createObject(root, {
            "objectName": "loadFileChooser",
            "title": title + traducteur.emptyString,
            "selectExisting": existing,
            "nameFilters": filters,
            "asksBeforeReplacing": false
        });
        d.folder = d.shortcuts.home;
        return d;
    }

    function showError(title, text) {
        var box = errorTemplate.createObject(root, {
            "title": title + traducteur.emptyString,
            "text": text
        });
        box.open();
        return box;
    }

    objectName: "chargePage"

    Connections {
        function onNouveauProjetCharge() {
            loadForm.load();
        }

        target: drWinRoot
    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Component {
        id: errorTemplate

        Dialog {
            id: box

            property alias text: body.text

            objectName: "loadFileError"
            modal: true
            standardButtons: Dialog.Ok
            anchors.centerIn: Overlay.overlay
            width: Math.min(root.width - 4 * styleGraphique.k, 160 * styleGraphique.k)
            onClosed: box.destroy()

            Label {
                id: body

                width: box.availableWidth
                wrapMode: Text.Wrap
                color: myColor.colAttB
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

    Rectangle {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: styleGraphique.intLeftTbLrg
        color: myColor.colPrimary

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Charge") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                objectName: "btnLoadFile"
                enabled: root.filesAvailable
                text: qsTr("Charger") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.askBeforeLoading()
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                objectName: "btnSaveFile"
                enabled: root.canSave
                text: qsTr("Sauvegarder") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.saveLoad()
            }

            Label {
                objectName: "saveFileWhy"
                width: side.width - 2 * styleGraphique.k
                visible: root.filesAvailable && !root.canSave
                text: qsTr("Le jumelage standard français ne s'enregistre pas\u00a0: il reste toujours proposé dans la liste «\u00a0Option\u00a0».") + traducteur.emptyString
                wrapMode: Text.WordWrap
                color: myColor.colTitre1F
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                objectName: "btnLoadHistory"
                enabled: root.filesAvailable
                text: qsTr("Inclure dans\nl'historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.includeInHistory()
            }

        }

    }

    Flickable {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 3 * styleGraphique.k
        contentHeight: content.height
        clip: true

        Column {
            id: content

            width: parent.width
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Charge de référence") + traducteur.emptyString
                color: myColor.colForeground
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Row {
                spacing: 2 * styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Option") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                ComboBox {
                    id: optionCombo

                    objectName: "optionCombo"
                    width: 60 * styleGraphique.k
                    currentIndex: loadForm.option
                    font.pixelSize: styleGraphique.textSize
                    onActivated: loadForm.setOption(index)

                    model: WordList {
                        words: [qsTr("Jumelage standard français") + traducteur.emptyString, qsTr("Autre jumelage") + traducteur.emptyString, qsTr("Roue isolée") + traducteur.emptyString]
                    }

                }

            }

            Row {
                spacing: 4 * styleGraphique.k

                Image {
                    width: 50 * styleGraphique.k
                    height: 38 * styleGraphique.k
                    fillMode: Image.PreserveAspectFit
                    source: loadForm.option === 0 ? "../../../../images/" + myChargeImg.chargeImg + "jumStand.png" : "../../../../images/" + myChargeImg.chargeImg + (loadForm.option === 2 ? "charge_roue.png" : "charge_jum.png")
                }

                GridLayout {
                    visible: loadForm.option !== 0
                    columns: 2
                    rowSpacing: styleGraphique.k

                    CheckBox {
                        objectName: "radiusBox"
                        checked: loadForm.radiusChecked
                        text: qsTr("rayon R (m) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Radius, checked);
                            checked = Qt.binding(function() {
                                return loadForm.radiusChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "radiusField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.radiusChecked
                        text: loadForm.radiusText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Radius, text)
                    }

                    CheckBox {
                        objectName: "pressureBox"
                        checked: loadForm.pressureChecked
                        text: qsTr("pression (MPa) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Pressure, checked);
                            checked = Qt.binding(function() {
                                return loadForm.pressureChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "pressureField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.pressureChecked
                        text: loadForm.pressureText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Pressure, text)
                    }

                    CheckBox {
                        objectName: "weightBox"
                        checked: loadForm.weightChecked
                        text: qsTr("poids/roue (kN) =") + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: {
                            loadForm.setChecked(RoadLoadForm.Weight, checked);
                            checked = Qt.binding(function() {
                                return loadForm.weightChecked;
                            });
                        }
                    }

                    TextField {
                        objectName: "weightField"
                        Layout.preferredWidth: 30 * styleGraphique.k
                        readOnly: !loadForm.weightChecked
                        text: loadForm.weightText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Weight, text)
                    }

                    Label {
                        visible: loadForm.option === 1
                        text: qsTr("entraxe d (m) =") + traducteur.emptyString
                        color: myColor.colForeground
                        font.pixelSize: styleGraphique.textSize
                    }

                    TextField {
                        objectName: "entraxeField"
                        visible: loadForm.option === 1
                        Layout.preferredWidth: 30 * styleGraphique.k
                        text: loadForm.entraxeText
                        font.pixelSize: styleGraphique.textSize
                        onEditingFinished: loadForm.setFieldText(RoadLoadForm.Entraxe, text)
                    }

                }

            }

            Label {
                objectName: "totalLoad"
                text: loadForm.totalLoadText
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "loadMessage"
                width: parent.width
                wrapMode: Text.WordWrap
                text: loadForm.message
                color: myColor.colAttB
                font.pixelSize: styleGraphique.textSize
            }

        }

    }

}
