import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "mech"

// The settings page of the airfield modules: the grid calculation, the reference wheel and the exports, read from
// the project when opened and written back on "Valider".
Rectangle {
    id: root

    readonly property var project: mySession.getProjetAero()

    signal closed()

    function read() {
        methode.currentIndex = project.getBalayageMethod();
        grille.currentIndex = project.getBalayageMethod() === 0 ? 0 : project.getOptiGrille();
        meshX.shownValue = project.getXMeshSize();
        meshY.shownValue = project.getYMeshSize();
        seuil.currentIndex = aeroScreens.seuilIndex(project.getPicThreshold());
        distance.shownValue = project.getUsedWheelMaxDistance();
        nez.currentIndex = project.getIsNoseCalculated() ? 1 : 0;
        rserCalc.currentIndex = project.getIsRserCalculated() ? 1 : 0;
        rserAlgo.currentIndex = project.getAlgoRser();
        rser.shownValue = project.getUserRser();
        sepCol.text = project.getSepColonnes();
        sepDec.text = project.getSepDecimals();
        sepMil.text = project.getSepMilliers();
        decimalsCount.shownValue = project.getNbDecimals();
        exportFile.text = project.getExportFile();
        // A refusal of an earlier visit is over: the cells show the project's values again.
        for (var cell of numberCells()) cell.refused = false
    }

    function numberCells() {
        return [meshX, meshY, distance, rser, decimalsCount];
    }

    // The first number cell that refused the text typed last, or null.
    function refusedCell() {
        for (var cell of numberCells()) {
            if (cell.refused)
                return cell;

        }
        return null;
    }

    function write() {
        project.setBalayageMethod(methode.currentIndex);
        project.setOptiGrille(methode.currentIndex === 0 ? 0 : grille.currentIndex);
        // The cells hold values their ranges took: a text refused never reaches them.
        project.setXMeshSize(meshX.shownValue);
        project.setYMeshSize(meshY.shownValue);
        project.setPicThreshold(aeroScreens.seuilValue(seuil.currentIndex));
        project.setUsedWheelMaxDistance(distance.shownValue);
        project.setIsNoseCalculated(nez.currentIndex === 1);
        project.setIsRserCalculated(rserCalc.currentIndex === 1);
        project.setAlgoRser(rserAlgo.currentIndex);
        project.setUserRser(rser.shownValue);
        if (sepCol.text.length === 1)
            project.setSepColonnes(sepCol.text);

        if (sepDec.text.length === 1)
            project.setSepDecimals(sepDec.text);

        if (sepMil.text.length <= 1)
            project.setSepMilliers(sepMil.text.length === 1 ? sepMil.text : "\u0000");

        project.setNbDecimals(Math.round(decimalsCount.shownValue));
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

            // The grid's points grow as the inverse square of its steps: a step below a centimetre is finer than any
            // tyre print needs, and a tenth of a millimetre ran the calculation out of memory. A step beyond the
            // farthest reach of a wheel lays no point between a wheel and where its response has died out.
            AeroNumberCell {
                id: meshX

                objectName: "settingMeshX"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                decimals: 3
                leastDecimals: 0
                from: 10
                to: 100000
                onCommitted: shownValue = shown
            }

            Label {
                text: qsTr("Taille maille y [m] :") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            AeroNumberCell {
                id: meshY

                objectName: "settingMeshY"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                decimals: 3
                leastDecimals: 0
                from: 10
                to: 100000
                onCommitted: shownValue = shown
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

            // An aircraft's response has died out 100 m from its wheels; the tables of a wheel's reach grow with it, and
            // a reach of hundreds of kilometres ran the calculation out of memory. Below a centimetre, the reach would
            // not take in the tyre print around the wheel's centre.
            AeroNumberCell {
                id: distance

                objectName: "settingDistance"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                decimals: 3
                leastDecimals: 0
                from: 10
                to: 100000
                onCommitted: shownValue = shown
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

            // A mass in tonnes, to the ten kilograms; the laws that take it are flat from 25 t on, and no aircraft
            // weighs 1000 t.
            AeroNumberCell {
                id: rser

                objectName: "settingRser"
                Layout.preferredWidth: 30 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                decimals: 2
                leastDecimals: 0
                from: 1
                to: 100000
                onCommitted: shownValue = shown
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

            // The decimals of the exported numbers: twelve already go beyond the digits a result holds.
            AeroNumberCell {
                id: decimalsCount

                objectName: "settingDecimals"
                Layout.preferredWidth: 12 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                decimals: 0
                from: 0
                to: 12
                onCommitted: shownValue = shown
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
                // A text refused stays in sight with its reason, rather than leave with the page unsaid: the cell
                // takes the focus, which shows the reason again.
                var refused = root.refusedCell();
                if (refused) {
                    refused.forceActiveFocus();
                    return ;
                }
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
