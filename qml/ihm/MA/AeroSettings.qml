import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The settings page of the airfield modules: the grid calculation, the reference wheel and the exports, read from
// the project when opened and written back on "Valider".
Rectangle {
    id: root

    readonly property var project: mySession.getProjetAero()

    signal closed()

    function read() {
        methode.currentIndex = project.getBalayageMethod();
        grille.currentIndex = project.getBalayageMethod() === 0 ? 0 : project.getOptiGrille();
        meshX.text = project.getXMeshSize();
        meshY.text = project.getYMeshSize();
        seuil.currentIndex = aeroScreens.seuilIndex(project.getPicThreshold());
        distance.text = project.getUsedWheelMaxDistance();
        nez.currentIndex = project.getIsNoseCalculated() ? 1 : 0;
        rserCalc.currentIndex = project.getIsRserCalculated() ? 1 : 0;
        rserAlgo.currentIndex = project.getAlgoRser();
        rser.text = project.getUserRser();
        sepCol.text = project.getSepColonnes();
        sepDec.text = project.getSepDecimals();
        sepMil.text = project.getSepMilliers();
        decimals.text = project.getNbDecimals();
        exportFile.text = project.getExportFile();
    }

    // The positive number typed, within [least, most] when given; else the fallback, the setting as it was.
    function number(field, fallback, least, most) {
        var v = Number(field.text.replace(",", "."));
        return field.text.length > 0 && isFinite(v) && v > 0 && !(v < least) && !(v > most) ? v : fallback;
    }

    function write() {
        project.setBalayageMethod(methode.currentIndex);
        project.setOptiGrille(methode.currentIndex === 0 ? 0 : grille.currentIndex);
        // The grid's points grow as the inverse square of its steps: a step below a centimetre is finer than any tyre
        // print needs, and a tenth of a millimetre ran the calculation out of memory.
        project.setXMeshSize(number(meshX, project.getXMeshSize(), 0.01));
        project.setYMeshSize(number(meshY, project.getYMeshSize(), 0.01));
        project.setPicThreshold(aeroScreens.seuilValue(seuil.currentIndex));
        // An aircraft's response has died out 100 m from its wheels; the tables of a wheel's reach grow with it, and
        // a reach of hundreds of kilometres ran the calculation out of memory.
        project.setUsedWheelMaxDistance(number(distance, project.getUsedWheelMaxDistance(), undefined, 100));
        project.setIsNoseCalculated(nez.currentIndex === 1);
        project.setIsRserCalculated(rserCalc.currentIndex === 1);
        project.setAlgoRser(rserAlgo.currentIndex);
        project.setUserRser(number(rser, project.getUserRser()));
        if (sepCol.text.length === 1)
            project.setSepColonnes(sepCol.text);

        if (sepDec.text.length === 1)
            project.setSepDecimals(sepDec.text);

        if (sepMil.text.length <= 1)
            project.setSepMilliers(sepMil.text.length === 1 ? sepMil.text : "\u0000");

        var d = parseInt(decimals.text);
        if (isFinite(d) && d >= 0 && d <= 12)
            project.setNbDecimals(d);

        project.setExportFile(exportFile.text);
        // A rating computed with the former settings is no longer the project's.
        if (mdr_win.calcWin && mdr_win.calcWin.inputsEdited)
            mdr_win.calcWin.inputsEdited();

    }

    color: myColor.colBackground

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    // The form scrolls, its bar in sight, in a window too low for it; the buttons stay below it, always in view.
    Flickable {
        id: formView

        objectName: "settingsForm"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 4 * styleGraphique.k
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        GridLayout {
            id: form

            // The bar's room is kept whether it shows or not: a width that followed the bar would change the form's
            // height, and so the bar again.
            width: formView.width - formView.ScrollBar.vertical.width
            columns: 2
            columnSpacing: 3 * styleGraphique.k
            // Close rows: the whole form fits a 1280x800 window.
            rowSpacing: 0

            Label {
                text: qsTr("Méthode de calcul : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: methode

                objectName: "settingMethode"
                Layout.preferredWidth: 70 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                // The grids of the other method: its first one.
                onActivated: grille.currentIndex = 0

                model: WordList {
                    words: [qsTr("Classique") + traducteur.emptyString, qsTr("Pics") + traducteur.emptyString]
                }

            }

            Label {
                text: qsTr("Grille : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: grille

                objectName: "settingGrille"
                Layout.preferredWidth: 70 * styleGraphique.k
                enabled: methode.currentIndex === 1
                font.pixelSize: styleGraphique.textSize

                model: WordList {
                    words: methode.currentIndex === 0 ? [qsTr("Régulière") + traducteur.emptyString] : [qsTr("Rég. X / Rég. Y") + traducteur.emptyString, qsTr("Roues et entre-roues X / Rég. Y") + traducteur.emptyString]
                }

            }

            Label {
                text: qsTr("Taille maille x [m] :") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: meshX

                objectName: "settingMeshX"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Taille maille y [m] :") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: meshY

                objectName: "settingMeshY"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Seuil de détection : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: seuil

                objectName: "settingSeuil"
                Layout.preferredWidth: 30 * styleGraphique.k
                model: aeroScreens.seuilLabels()
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Distance max. roue utile [m] : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: distance

                objectName: "settingDistance"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Nez : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: nez

                objectName: "settingNez"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize

                model: WordList {
                    words: [qsTr("Non") + traducteur.emptyString, qsTr("Oui") + traducteur.emptyString]
                }

            }

            Label {
                text: qsTr("Calcul de RseR : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: rserCalc

                objectName: "settingRserCalc"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize

                model: WordList {
                    words: [qsTr("Non") + traducteur.emptyString, qsTr("Oui") + traducteur.emptyString]
                }

            }

            Label {
                text: qsTr("Méthode de calcul de RseR : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: rserAlgo

                objectName: "settingRserAlgo"
                Layout.preferredWidth: 70 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize

                model: WordList {
                    words: [qsTr("Avion le plus endommageant") + traducteur.emptyString, qsTr("Proportions") + traducteur.emptyString]
                }

            }

            Label {
                text: qsTr("RseR : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: rser

                objectName: "settingRser"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Caractère de séparation des colonnes : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: sepCol

                Layout.preferredWidth: 12 * styleGraphique.k
                maximumLength: 1
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Caractère de séparation des décimales : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: sepDec

                Layout.preferredWidth: 12 * styleGraphique.k
                maximumLength: 1
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Caractère de séparation des milliers : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: sepMil

                Layout.preferredWidth: 12 * styleGraphique.k
                maximumLength: 1
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                text: qsTr("Nombre de décimales : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: decimals

                Layout.preferredWidth: 12 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize

                validator: IntValidator {
                    bottom: 0
                    top: 12
                }

            }

            Button {
                text: qsTr("Parcourir") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    var d = chooserTemplate.createObject(root, {
                        "title": qsTr("Emplacement du fichier d'exportation ") + traducteur.emptyString,
                        "selectExisting": false,
                        "nameFilters": [qsTr("Fichiers (*.txt)"), qsTr("Tous les fichiers (*)")]
                    });
                    d.chosen.connect(function(address) {
                        exportFile.text = aeroScreens.exportPath(address);
                    });
                    d.open();
                }
            }

            TextField {
                id: exportFile

                objectName: "settingExportFile"
                Layout.fillWidth: true
                font.pixelSize: styleGraphique.textSize
            }

        }

        ScrollBar.vertical: ScrollBar {
            objectName: "settingsBar"
            policy: formView.height > 0 && formView.contentHeight > formView.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    Row {
        id: buttons

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4 * styleGraphique.k
        spacing: 4 * styleGraphique.k

        Button {
            objectName: "settingsOk"
            text: qsTr("Valider") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                root.write();
                root.closed();
            }
        }

        Button {
            objectName: "settingsCancel"
            text: qsTr("Annuler") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.closed()
        }

    }

}
