import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The PCR page: the rating computed on the worker thread, its time, the remaining life, and the traffic's ACR.
Item {
    id: root

    readonly property var project: mdr_win.project
    property var rows: []
    // Whether the traffic moves at all: without movement no aircraft limits the pavement and no PCR can be given.
    property bool moving: true

    function reread() {
        var db = mySession.getAvionDB();
        var list = [];
        for (var i = 0; i < project.getNbAvions(); ++i) {
            var a = project.getAvion(i);
            // The ACR follows the subgrade category, which the structure page may have changed meanwhile.
            a.calculateAcr(mdr_win.indexCategorieSol);
            list.push({
                "name": aeroScreens.aircraftName(db, a),
                "masse": a.getMasse(),
                "acr": a.getAcr()
            });
        }
        rows = list;
        moving = aeroScreens.hasMovement(project);
    }

    objectName: "pcrPcr"
    Component.onCompleted: reread()
    onVisibleChanged: {
        if (visible)
            reread();

    }

    // The page shows the traffic as it is when the page is chosen, before any PCR too.
    Connections {
        function onStructureChanged() {
            root.reread();
        }

        function onCurrentPageChanged() {
            if (mdr_win.calcWin.currentPage === 2)
                root.reread();

        }

        target: mdr_win.calcWin
        ignoreUnknownSignals: true
    }

    // A long traffic makes the page taller than the window: it scrolls, its bar in sight.
    Flickable {
        id: view

        objectName: "pcrView"
        anchors.fill: parent
        anchors.margins: 4 * styleGraphique.k
        // The column's height, which follows its implicit height once laid out: reading the implicit height lays the
        // column out there and then, inside this binding, which it changes.
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            // The bar's room is kept whether it shows or not: a width that followed the bar would change the text's
            // wrapping, the height, and so the bar again.
            width: view.width - view.ScrollBar.vertical.width
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("PCR") + traducteur.emptyString
                font.pixelSize: styleGraphique.title2Size
                font.bold: true
            }

            Button {
                objectName: "pcrCalculer"
                enabled: mdr_win.calcWin && mdr_win.calcWin.nbAvions > 0
                text: qsTr("Calculer") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: mdr_win.calcWin.startPcr()
            }

            Label {
                objectName: "pcrValue"
                text: qsTr("PCR = ") + mdr_win.pcrID + traducteur.emptyString
                font.pixelSize: styleGraphique.title3Size
            }

            Label {
                objectName: "pcrTime"
                text: qsTr("Temps de calcul = ") + mdr_win.calcWin.pcrTime + " s" + traducteur.emptyString
                visible: String(mdr_win.calcWin.pcrTime) !== ""
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "pcrLife"
                text: qsTr("Durée de vie résiduelle") + " " + mdr_win.calcWin.ddv + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "pcrLifeNotKept"
                Layout.fillWidth: true
                visible: mdr_win.calcWin.pcrRead
                text: qsTr("Le fichier du projet garde le PCR, pas la durée de vie résiduelle : « %1 » la calcule de nouveau.").arg(qsTr("Calculer")) + traducteur.emptyString
                wrapMode: Text.WordWrap
                font.pixelSize: styleGraphique.textSize
                font.italic: true
            }

            Label {
                objectName: "pcrDropped"
                Layout.fillWidth: true
                visible: mdr_win.calcWin.pcrDropped
                text: qsTr("Les données ont changé depuis le dernier calcul : le PCR est à calculer de nouveau.") + traducteur.emptyString
                wrapMode: Text.WordWrap
                font.pixelSize: styleGraphique.textSize
                font.italic: true
            }

            Label {
                objectName: "pcrNoMovement"
                Layout.fillWidth: true
                visible: !root.moving
                text: qsTr("Le trafic n'a aucun mouvement : sans mouvement, aucun avion ne limite la chaussée et aucun PCR ne se calcule. Donnez les mouvements des avions dans la page « Trafic ».") + traducteur.emptyString
                wrapMode: Text.WordWrap
                color: mdr_win.alarmColour
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "pcrRatingNote"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.project.pcrRatingNote
                wrapMode: Text.WordWrap
                font.pixelSize: styleGraphique.textSize
                font.italic: true
            }

            GridLayout {
                columns: 3
                columnSpacing: 4 * styleGraphique.k

                Label {
                    text: qsTr("Aéronef") + traducteur.emptyString
                    font.bold: true
                    font.pixelSize: styleGraphique.textSize
                }

                Label {
                    text: qsTr("Masse") + " [kg]" + traducteur.emptyString
                    font.bold: true
                    font.pixelSize: styleGraphique.textSize
                }

                Label {
                    text: "ACR"
                    font.bold: true
                    font.pixelSize: styleGraphique.textSize
                }

                Repeater {
                    model: root.rows.length * 3

                    Label {
                        readonly property var row: root.rows[Math.floor(index / 3)]

                        objectName: "pcrCell" + index
                        text: index % 3 === 0 ? row.name : aeroScreens.withLanguageMark(aeroScreens.valueText(index % 3 === 1 ? row.masse : row.acr, index % 3 - 1)) + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            Button {
                objectName: "pcrExport"
                text: qsTr("Exporter") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: reportLoader.active = true
            }

        }

        ScrollBar.vertical: ScrollBar {
            objectName: "pcrBar"
            policy: view.height > 0 && view.contentHeight > view.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

}
