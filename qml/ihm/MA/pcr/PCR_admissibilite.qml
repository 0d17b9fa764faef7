import "../mech"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The admissibility page: the admissible traffic, and the remaining life of the traffic together with it.
Item {
    id: root

    objectName: "pcrAdmissibilite"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        RowLayout {
            spacing: 4 * styleGraphique.k

            Label {
                text: qsTr("Admissibilité") + traducteur.emptyString
                font.pixelSize: styleGraphique.title2Size
                font.bold: true
            }

            Button {
                objectName: "admStart"
                text: qsTr("Calculer") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: mdr_win.calcWin.startAdmissibility()
            }

            Label {
                objectName: "admLife"
                text: qsTr("Durée de vie résiduelle") + " " + mdr_win.calcWin.ddvAdm + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Label {
                objectName: "admTime"
                text: qsTr("Temps de calcul = ") + mdr_win.calcWin.ddvAdmTime + " s" + traducteur.emptyString
                visible: String(mdr_win.calcWin.ddvAdmTime) !== ""
                font.pixelSize: styleGraphique.textSize
            }

        }

        Label {
            objectName: "admDropped"
            Layout.fillWidth: true
            visible: mdr_win.calcWin.admDropped
            text: qsTr("Les données ont changé depuis le dernier calcul : l'admissibilité est à calculer de nouveau.") + traducteur.emptyString
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.textSize
            font.italic: true
        }

        MA_trafic {
            adm: true
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

    }

}
