import "../../../../common"
import DesignGuides 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The interfaces guide: the nature of each interface by pavement family, read-only.
Popup {
    id: root

    property int family: 0

    objectName: "guideInterfaces"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 4 * styleGraphique.k : 600, 150 * styleGraphique.k)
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

            width: parent.width
            spacing: styleGraphique.k

            Label {
                text: qsTr("Nature des Interfaces") + traducteur.emptyString
                font.bold: true
                font.pixelSize: styleGraphique.title3Size
            }

            ComboBox {
                objectName: "familySelector"
                width: parent.width
                currentIndex: root.family
                font.pixelSize: styleGraphique.textSize
                onActivated: root.family = index

                model: WordList {
                    words: guides.interfaceFamilies().map(function(t) {
                        return qsTranslate("DesignGuides", t) + traducteur.emptyString;
                    })
                }

            }

            Row {
                Repeater {
                    model: [qsTr("Matériaux/Couches en contact") + traducteur.emptyString, qsTr("Interface") + traducteur.emptyString]

                    Rectangle {
                        width: index === 0 ? content.width * 0.7 : content.width * 0.3
                        height: styleGraphique.intObjHtr
                        color: myColor.colTCB

                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: styleGraphique.k
                            verticalAlignment: Text.AlignVCenter
                            text: modelData + traducteur.emptyString
                            color: myColor.colTCF
                            font.pixelSize: styleGraphique.textSize
                        }

                    }

                }

            }

            Repeater {
                objectName: "interfaceRows"
                model: guides.interfaceRows(root.family)

                Row {
                    Label {
                        width: content.width * 0.7
                        leftPadding: modelData.active ? 3 * styleGraphique.k : styleGraphique.k
                        wrapMode: Text.WordWrap
                        text: qsTranslate("DesignGuides", modelData.contact) + traducteur.emptyString
                        font.bold: !modelData.active
                        font.pixelSize: styleGraphique.textSize
                    }

                    Label {
                        width: content.width * 0.3
                        text: qsTranslate("DesignGuides", modelData.natureText) + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                    }

                }

            }

            Label {
                objectName: "interfaceReference"
                text: qsTr("Cf norme NF P98-086, ") + qsTranslate("DesignGuides", guides.interfaceReference(root.family)) + traducteur.emptyString
                font.italic: true
                font.pixelSize: styleGraphique.textSize
            }

            Button {
                anchors.right: parent.right
                text: qsTr("Fermer") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: root.close()
            }

        }

    }

    background: Rectangle {
        color: myColor.colBackground
        border.color: myColor.colForeground
        radius: 2
    }

}
