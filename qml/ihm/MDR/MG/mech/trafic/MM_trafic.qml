import "../../../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The traffic page: the cumulated heavy traffic typed in, or calculated from the mean daily traffic, a growth rate
// and a service life. The traffic form checks every input and keeps the traffic's validity flag.
Item {
    id: root

    // What the field being edited showed when the user entered it: the value in use if the text typed is refused.
    property string textOnEntry: ""

    objectName: "traficPage"
    Component.onCompleted: trafficForm.load(project.getIsNewProject())

    Connections {
        function onNouveauProjetCharge() {
            trafficForm.load(false);
        }

        target: drWinRoot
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
                text: qsTr("Trafic") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                objectName: "btnTrafficHistory"
                text: qsTr("Inclure dans l'historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: addToHistory(project.saveTraficRoutierInFile("", 2))
            }

        }

    }

    GridLayout {
        anchors.top: parent.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 4 * styleGraphique.k
        columns: 3
        columnSpacing: 3 * styleGraphique.k
        rowSpacing: 2 * styleGraphique.k

        Label {
            text: qsTr("Trafic cumulé PL :") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

        TextField {
            objectName: "plField"
            Layout.preferredWidth: 40 * styleGraphique.k
            // Narrower, not cut, when the schema leaves the page little room.
            Layout.fillWidth: true
            Layout.maximumWidth: 40 * styleGraphique.k
            readOnly: trafficForm.calculated
            text: trafficForm.plText
            font.pixelSize: styleGraphique.textSize
            onTextEdited: trafficForm.setPlText(text)
            onActiveFocusChanged: {
                if (activeFocus)
                    root.textOnEntry = text;

            }
            onEditingFinished: trafficForm.leaveField("pl", root.textOnEntry)
        }

        Row {
            spacing: styleGraphique.k

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Calculer PL") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.textSize
            }

            Switch {
                objectName: "calculatedSwitch"
                checked: trafficForm.calculated
                onToggled: trafficForm.setCalculated(checked)
            }

        }

        Label {
            visible: trafficForm.calculated
            text: qsTr("Moyenne journalière annuelle (MJA) :") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

        TextField {
            objectName: "mjaField"
            visible: trafficForm.calculated
            Layout.preferredWidth: 40 * styleGraphique.k
            Layout.fillWidth: true
            Layout.maximumWidth: 40 * styleGraphique.k
            text: trafficForm.mjaText
            font.pixelSize: styleGraphique.textSize
            onTextEdited: trafficForm.setMjaText(text)
            onActiveFocusChanged: {
                if (activeFocus)
                    root.textOnEntry = text;

            }
            onEditingFinished: trafficForm.leaveField("mja", root.textOnEntry)
        }

        Item {
            visible: trafficForm.calculated
            Layout.preferredHeight: 1
        }

        Label {
            visible: trafficForm.calculated
            text: qsTr("Taux d'accroissement (%) :") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

        TextField {
            objectName: "rateField"
            visible: trafficForm.calculated
            Layout.preferredWidth: 40 * styleGraphique.k
            Layout.fillWidth: true
            Layout.maximumWidth: 40 * styleGraphique.k
            text: trafficForm.rateText
            font.pixelSize: styleGraphique.textSize
            onTextEdited: trafficForm.setRateText(text)
            onActiveFocusChanged: {
                if (activeFocus)
                    root.textOnEntry = text;

            }
            onEditingFinished: trafficForm.leaveField("rate", root.textOnEntry)
        }

        ComboBox {
            objectName: "rateKind"
            visible: trafficForm.calculated
            Layout.preferredWidth: 40 * styleGraphique.k
            Layout.fillWidth: true
            Layout.maximumWidth: 40 * styleGraphique.k
            currentIndex: trafficForm.rateKind
            font.pixelSize: styleGraphique.textSize
            onActivated: trafficForm.setRateKind(index)

            model: WordList {
                words: [qsTr("géométrique") + traducteur.emptyString, qsTr("arithmétique") + traducteur.emptyString]
            }

        }

        Label {
            visible: trafficForm.calculated
            text: qsTr("Durée de service (années) :") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.textSize
        }

        TextField {
            objectName: "serviceField"
            visible: trafficForm.calculated
            Layout.preferredWidth: 40 * styleGraphique.k
            Layout.fillWidth: true
            Layout.maximumWidth: 40 * styleGraphique.k
            text: trafficForm.serviceText
            font.pixelSize: styleGraphique.textSize
            onTextEdited: trafficForm.setServiceText(text)
            onActiveFocusChanged: {
                if (activeFocus)
                    root.textOnEntry = text;

            }
            onEditingFinished: trafficForm.leaveField("service", root.textOnEntry)
        }

        Item {
            visible: trafficForm.calculated
            Layout.preferredHeight: 1
        }

        Label {
            objectName: "trafficMessage"
            Layout.columnSpan: 3
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: trafficForm.message
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

    }

}
