import "../../../common"
import DesignGuides 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The guide for pavements outside the main carriageway: the rules for traffic, CAM and risk of each case, read-only.
Popup {
    id: root

    property int caseIndex: 0

    objectName: "guideHSC"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 4 * styleGraphique.k : 600, 170 * styleGraphique.k)
    height: Math.min(parent ? parent.height - 4 * styleGraphique.k : 400, content.implicitHeight + 2 * padding)
    padding: 3 * styleGraphique.k
    onClosed: destroy()

    DesignGuides {
        id: guides
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true

        Column {
            id: content

            width: parent.width - styleGraphique.k
            spacing: styleGraphique.k

            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Guide pour chaussées hors section courante (NF P98-086 2019)") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            ComboBox {
                objectName: "caseSelector"
                width: parent.width
                currentIndex: root.caseIndex
                font.pixelSize: styleGraphique.textSize
                onActivated: root.caseIndex = index

                model: WordList {
                    words: guides.offCarriagewayCases().map(function(t) {
                        return qsTranslate("DesignGuides", t) + traducteur.emptyString;
                    })
                }

            }

            Repeater {
                objectName: "ruleRows"
                model: guides.offCarriagewayRows(root.caseIndex)

                Rectangle {
                    width: content.width
                    height: Math.max(parameter.implicitHeight, rule.implicitHeight) + styleGraphique.k
                    color: index % 2 ? Qt.lighter(myColor.colTabB, 1.08) : myColor.colTabB

                    Label {
                        id: parameter

                        width: parent.width * 0.2
                        leftPadding: styleGraphique.k
                        text: qsTranslate("DesignGuides", modelData.parameter) + traducteur.emptyString
                        font.bold: true
                        color: myColor.colTabF
                        font.pixelSize: styleGraphique.textSize
                    }

                    Label {
                        id: rule

                        x: parent.width * 0.2
                        width: parent.width * 0.8
                        wrapMode: Text.WordWrap
                        text: qsTranslate("DesignGuides", modelData.rule) + traducteur.emptyString
                        color: myColor.colTabF
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            Button {
                anchors.right: parent.right
                text: qsTr("Fermer") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.close()
            }

        }

        ScrollBar.vertical: ScrollBar {
        }

    }

    background: Rectangle {
        color: myColor.colBackground
        border.color: myColor.colForeground
        radius: 2
    }

}
