import ".."
import "../../../../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The weather page: the coefficients of the atmospheric freezing index (Kcr, Ki) and the reference freezing index Ir,
// typed with a station name or taken from the station table for the chosen kind of winter.
Item {
    id: root

    property int sortingColumn: 0
    property int orderedBY: -1
    property bool isLoaded: false
    // Kcr and the typed Ir in use, as the fields show them.
    property real kcr: 0.7
    property real ir: 100
    readonly property var frostProject: mySession.getFrostProject()
    readonly property var table: frostProject.getIrMeteo()
    readonly property var kiValues: [1, 0.9, 0.8]
    // Why no localisation is shown: the project's Ki is none of theirs (a file can hold another), named in the
    // language shown; NaN when it is one of theirs.
    property real unmatchedKi: NaN
    readonly property string kiNote: isNaN(unmatchedKi) ? "" : qsTr("Ki = %1 ne correspond à aucune de ces localisations : choisissez-en une.").arg(said.held(unmatchedKi)) + traducteur.emptyString
    // The freezing index shown under the list, as the page last read it; blank until then.
    property string irShown: ""
    // Bumped when the page reads the project again: the sentence on the coefficients Ia is computed with follows.
    property int coefficientsRevision: 0

    function departementText(d) {
        if (d === 20)
            return "2B";

        return d < 10 ? "0" + d : "" + d;
    }

    function takeHighlightedStation() {
        var row = table.getHighlightedItem();
        if (row < 0)
            return ;

        frostProject.loadMeteoItemByIndex(row, typeCombo.currentIndex);
        meteoStationNb = frostProject.getMeteoStationNb();
        meteoIRType = typeCombo.currentIndex;
        meteoIRVal = frostProject.getMeteoIRVal();
        meteoStationName = frostProject.getMeteoStationName();
        irShown = said.cellHeld(meteoIRVal);
    }

    // Kcr and Ki as the project holds them: the verification's start form sets them too.
    function showCoefficients() {
        kcr = frostProject.getMirtDolveModel().getA();
        var ki = frostProject.getKi();
        var k = kiValues.indexOf(ki);
        agglomeration.currentIndex = k;
        unmatchedKi = k < 0 ? ki : NaN;
        coefficientsRevision++;
    }

    function sortBy(column) {
        if (column === sortingColumn) {
            orderedBY = -orderedBY;
            table.changeOrderDatas();
        } else {
            sortingColumn = column;
            table.sortDatas(0, table.rowCount() - 1, column, orderedBY);
        }
        stationList.currentIndex = table.getHighlightedItem();
        stationList.positionViewAtIndex(stationList.currentIndex, ListView.Center);
    }

    objectName: "weatherPageRoot"
    onVisibleChanged: {
        if (visible && isLoaded)
            showCoefficients();

    }
    Component.onCompleted: {
        showCoefficients();
        stationSwitch.checked = frostProject.getMeteoStationType() === 1;
        typeCombo.currentIndex = frostProject.getMeteoIRType();
        var row = table.getRowOfStation(frostProject.getMeteoStationNb());
        stationList.currentIndex = row;
        table.setHighlightedItem(row);
        stationField.text = frostProject.getMeteoStationName();
        ir = frostProject.getMeteoIRVal();
        irShown = said.cellHeld(frostProject.getMeteoIRVal());
        isLoaded = true;
    }

    MessageNumber {
        id: said
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        Label {
            text: qsTr("Paramètres de calcul de Ia (°C.j)") + traducteur.emptyString
            color: myColor.colTitre1F
            font.bold: true
            font.pixelSize: styleGraphique.intSubTtleTxtSize
        }

        RowLayout {
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Kcr : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            FrostNumberField {
                id: kcrField

                objectName: "kcrField"
                Layout.preferredWidth: 20 * styleGraphique.k
                shown: said.cellHeld(root.kcr) + traducteur.emptyString
                // Kcr means something only within the bounds of the coefficient A it is.
                low: root.frostProject.getMirtDolveModel().lowestA()
                high: root.frostProject.getMirtDolveModel().highestA()
                font.pixelSize: styleGraphique.textSize
                onEntered: {
                    root.kcr = value;
                    kcrVal = value;
                    root.frostProject.getMirtDolveModel().setA(value);
                }
            }

            Label {
                text: qsTr("Localisation : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            WrapComboBox {
                id: agglomeration

                objectName: "agglomeration"
                Layout.fillWidth: true
                font.pixelSize: styleGraphique.intBodyTxtSize
                onCurrentIndexChanged: {
                    if (!root.isLoaded || currentIndex < 0 || currentIndex > 2)
                        return ;

                    kiVal = root.kiValues[currentIndex];
                    root.frostProject.setKi(kiVal);
                    root.unmatchedKi = NaN;
                }

                model: WordList {
                    words: [qsTr("Hors agglomération ou agglomération de moins de 100 000 habitants") + traducteur.emptyString, qsTr("Agglomération comprenant entre 100 000 et 1 000 000 d'habitants") + traducteur.emptyString, qsTr("Agglomération de plus de 1 000 000 d'habitants") + traducteur.emptyString]
                }

            }

        }

        // With the special hypotheses, Ia is computed with their A and B, not with the Kcr above: the page says so.
        Label {
            objectName: "indexCoefficientsNote"
            visible: text !== ""
            Layout.fillWidth: true
            text: root.coefficientsRevision >= 0 ? root.frostProject.getIndexCoefficientsNote() + traducteur.emptyString : ""
            color: myColor.colTabR
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        Label {
            objectName: "kiNote"
            visible: text !== ""
            Layout.fillWidth: true
            text: root.kiNote
            color: myColor.colTabR
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        Label {
            text: qsTr("Choix de Ir (°C.j)") + traducteur.emptyString
            color: myColor.colTitre1F
            font.bold: true
            font.pixelSize: styleGraphique.intSubTtleTxtSize
        }

        RowLayout {
            spacing: 2 * styleGraphique.k

            Switch {
                id: stationSwitch

                objectName: "stationSwitch"
                text: qsTr("Choisir une station en France métropolitaine") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onCheckedChanged: {
                    if (!root.isLoaded)
                        return ;

                    root.frostProject.setMeteoStationType(checked ? 1 : 0);
                    if (checked) {
                        root.takeHighlightedStation();
                    } else {
                        meteoStationName = root.frostProject.getMeteoStationName();
                        meteoIRVal = root.frostProject.getMeteoIRVal();
                        stationField.text = meteoStationName;
                        root.ir = meteoIRVal;
                    }
                }
            }

            Label {
                text: qsTr("Type : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            ComboBox {
                id: typeCombo

                objectName: "winterType"
                Layout.preferredWidth: 60 * styleGraphique.k
                font.pixelSize: styleGraphique.intBodyTxtSize
                onCurrentIndexChanged: {
                    if (!root.isLoaded)
                        return ;

                    if (stationSwitch.checked)
                        root.takeHighlightedStation();

                    meteoIRType = currentIndex;
                    root.frostProject.setMeteoIRType(currentIndex);
                }

                model: WordList {
                    words: [qsTr("Exceptionnel") + traducteur.emptyString, qsTr("Rigoureux non exceptionnel") + traducteur.emptyString]
                }

            }

        }

        RowLayout {
            visible: !stationSwitch.checked
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Station : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            TextField {
                id: stationField

                objectName: "stationField"
                Layout.preferredWidth: 50 * styleGraphique.k
                text: "Station0"
                font.pixelSize: styleGraphique.textSize
                onTextChanged: {
                    if (!root.isLoaded)
                        return ;

                    meteoStationName = text;
                    root.frostProject.setMeteoStationName(text);
                }
            }

            Label {
                text: qsTr("Ir (°C.j) : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            FrostNumberField {
                id: irField

                objectName: "irField"
                Layout.preferredWidth: 20 * styleGraphique.k
                shown: said.cellHeld(root.ir) + traducteur.emptyString
                low: 0
                font.pixelSize: styleGraphique.textSize
                onEntered: {
                    root.ir = value;
                    meteoIRVal = value;
                    root.frostProject.setMeteoIRVal(value);
                }
            }

        }

        ColumnLayout {
            visible: stationSwitch.checked
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The column titles sit above the list rather than over it, so that no row hides under them.
            Row {
                id: stationHeader

                objectName: "stationHeader"
                Layout.fillWidth: true

                Repeater {
                    model: [QT_TR_NOOP("Département"), QT_TR_NOOP("Station"), QT_TR_NOOP("Ir exceptionnel"), QT_TR_NOOP("Ir rigoureux")]

                    Rectangle {
                        objectName: "sortHeader" + index
                        width: stationList.width / 4
                        height: styleGraphique.intTableCelHtr * 0.8
                        color: headerMouse.containsMouse ? Qt.lighter(myColor.colPrimary) : myColor.colPrimary

                        Label {
                            anchors.centerIn: parent
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: qsTr(modelData) + (root.sortingColumn === index ? (root.orderedBY === -1 ? " ▲" : " ▼") : "") + traducteur.emptyString
                            color: myColor.colTitre1F
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        MouseArea {
                            id: headerMouse

                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.sortBy(index)
                        }

                    }

                }

            }

            ListView {
                id: stationList

                objectName: "stationList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.table
                highlightMoveDuration: 0
                // Made while hidden, the list had no height to place its current row in: it is placed once shown.
                onVisibleChanged: {
                    if (visible && currentIndex >= 0)
                        positionViewAtIndex(currentIndex, ListView.Contain);

                }

                // Shown whenever the list is longer than the page, not only once it is scrolled.
                ScrollBar.vertical: ScrollBar {
                    policy: stationList.height > 0 && stationList.contentHeight > stationList.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    readonly property bool current: ListView.isCurrentItem

                    objectName: "stationRow" + index
                    width: stationList.width
                    height: styleGraphique.intTableCelHtr * 0.6
                    color: current ? myColor.colAccent : "transparent"

                    Row {
                        anchors.fill: parent

                        Repeater {
                            model: [root.departementText(departement), station, irException, irRigNonEx]

                            Label {
                                objectName: "stationCell" + index
                                width: stationList.width / 4
                                height: parent.height
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                elide: Text.ElideRight
                                // The accent is light in the dark themes: the current row's text takes the colour
                                // drawn on the accent.
                                color: current ? myColor.colFI : myColor.colForeground
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            stationList.currentIndex = index;
                            root.table.setHighlightedItem(index);
                            root.takeHighlightedStation();
                        }
                    }

                }

            }

            Label {
                id: irListField

                objectName: "irListField"
                text: root.irShown === "" ? "" : qsTr("Ir (°C.j) = ") + root.irShown + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

        }

        Item {
            visible: !stationSwitch.checked
            Layout.fillHeight: true
        }

    }

}
