import ".."
import "../../../common"
import HourScale 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The hourly traffic page: the daily heavy traffic, its time slots with their shares and counts, the week-end rule,
// the presets and the slot file, and the slots drawn as steps over the day.
Item {
    id: root

    readonly property var traffic: project.getTrafficData()
    readonly property var theta: project.getThetaData()
    readonly property var slotCounts: traffic.slotCountChoices
    property bool reloading: false
    property int revision: 0

    function updateFromTrafficData() {
        reloading = true;
        tjPL = traffic.getTotalTraffic();
        weOption = traffic.getIsWEOptionActivated();
        ttjS = Math.round(traffic.getSatCoeff() * 1000) / 10;
        ttjD = Math.round(traffic.getSunCoeff() * 1000) / 10;
        var n = traffic.getZonesNb();
        zonesCombo.currentIndex = Math.max(0, slotCounts.indexOf(n));
        var m = 0;
        for (var i = 0; i < n; ++i) m = Math.max(m, traffic.getHTrafficI(i))
        thMax = Math.round(m);
        revision++;
        reloading = false;
        chart.requestPaint();
    }

    objectName: "teqTrafficPage"
    Component.onCompleted: updateFromTrafficData()

    MessageNumber {
        id: said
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
                text: qsTr("Trafic(t)") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                objectName: "importButton"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Importer") + traducteur.emptyString
                onClicked: {
                    var d = chooser.createObject(root, {
                        "objectName": "trafficImportChooser",
                        "title": qsTr("Sélection des répertoire et nom du fichier de données de trafic(t) à importer") + traducteur.emptyString,
                        "selectExisting": true,
                        "nameFilters": [qsTr("Tous les fichiers (*)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers Trafic t (*.trt)"), qsTr("Fichiers data (*.dat)")]
                    });
                    d.folder = d.shortcuts.home;
                    d.chosen.connect(function(address) {
                        // A refused file leaves the slots as they were: the user is told which file and why, with
                        // its line.
                        if (root.traffic.importTrafficDataFromFile(address)) {
                            root.updateFromTrafficData();
                            trafficFiled();
                        } else {
                            importFailure.text = qsTr("Fichier :") + " " + decodeURIComponent(address.toString().replace(/^file:\/\//, "")) + "\n" + qsTr("Le trafic n'a pas été importé.") + "\n" + root.traffic.getImportError() + traducteur.emptyString;
                            importFailure.open();
                        }
                    });
                    d.open();
                }
            }

            SideButton {
                objectName: "saveButton"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Enregistrer") + traducteur.emptyString
                onClicked: {
                    var d = chooser.createObject(root, {
                        "objectName": "trafficSaveChooser",
                        "title": qsTr("Sélection du répertoire et du nom du fichier de trafic(t) à sauvegarder") + traducteur.emptyString,
                        "selectExisting": false,
                        "nameFilters": [qsTr("Tous les fichiers (*)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers Trafic t (*.trt)"), qsTr("Fichiers data (*.dat)")]
                    });
                    d.folder = d.shortcuts.home;
                    d.chosen.connect(function(address) {
                        // A save that failed says why; the file already there is kept as it was.
                        if (!root.traffic.saveTrafficDataInFile(address)) {
                            saveFailure.text = qsTr("Le trafic n'a pas pu être enregistré dans ce fichier.") + "\n" + mySession.lastWriteFailure() + traducteur.emptyString;
                            saveFailure.open();
                        } else {
                            trafficFiled();
                        }
                    });
                    d.open();
                }
            }

            Repeater {
                model: 3

                SideButton {
                    objectName: "example" + (index + 1)
                    width: side.width - 2 * styleGraphique.k
                    text: qsTr("Exemple %1").arg(index + 1) + traducteur.emptyString
                    onClicked: {
                        if (index === 0)
                            root.traffic.example1();
                        else if (index === 1)
                            root.traffic.example2();
                        else
                            root.traffic.example3();
                        root.updateFromTrafficData();
                    }
                }

            }

        }

    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: chart.left
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        // Each label travels with its field when the row wraps on a narrow window.
        Flow {
            Layout.fillWidth: true
            spacing: 2 * styleGraphique.k

            Row {
                spacing: styleGraphique.k

                Label {
                    height: zonesCombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Nombre de plages horaires") + " : " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                ComboBox {
                    id: zonesCombo

                    objectName: "zonesCombo"
                    width: 6 * styleGraphique.intBodyTxtSize
                    model: root.slotCounts
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onActivated: {
                        if (root.reloading)
                            return ;

                        root.traffic.setZonesNb(root.slotCounts[index]);
                        root.updateFromTrafficData();
                    }
                }

            }

            Row {
                spacing: styleGraphique.k

                Label {
                    height: zonesCombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("TJ (PL)") + " : " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                // Whole vehicles from 1 are typed: the slot file takes back no daily traffic of 0. A traffic held
                // with decimals (the new project's 100 443.427) is shown with them, and the arrows keep them.
                DecimalSpinBox {
                    objectName: "tjSpin"
                    // Room for a traffic with its three decimals ("100 443,427") clear of the arrows.
                    width: 14 * styleGraphique.intBodyTxtSize
                    height: zonesCombo.height
                    up.indicator.width: 0.16 * width
                    down.indicator.width: 0.16 * width
                    decimals: 3
                    typedDecimals: 0
                    leastDecimals: 0
                    exact: true
                    from: root.traffic.minTotalTraffic * factor
                    to: root.traffic.maxTotalTraffic * factor
                    stepSize: 100 * factor
                    value: Math.round(tjPL * factor)
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onEdited: function(shown) {
                        if (root.reloading)
                            return ;

                        root.traffic.setTotalTraffic(shown);
                        root.updateFromTrafficData();
                    }
                }

            }

            Switch {
                objectName: "weSwitch"
                height: zonesCombo.height
                text: qsTr("Option week-end") + traducteur.emptyString
                checked: weOption
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: {
                    weOption = checked;
                    root.traffic.setIsWEOptionActivated(checked);
                    root.revision++;
                }
            }

            Row {
                visible: weOption
                spacing: styleGraphique.k

                Label {
                    height: zonesCombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Taux sam. (%)") + " : " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                // In tenths of a percent, as the slot file keeps the rate.
                DecimalSpinBox {
                    objectName: "satSpin"
                    width: 7 * styleGraphique.intBodyTxtSize
                    height: zonesCombo.height
                    up.indicator.width: 0.25 * width
                    down.indicator.width: 0.25 * width
                    decimals: root.traffic.rateDecimals
                    leastDecimals: 0
                    exact: true
                    from: 0
                    to: 100 * factor
                    stepSize: 5 * factor
                    value: Math.round(ttjS * factor)
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onEdited: function(shown) {
                        if (root.reloading)
                            return ;

                        root.traffic.setSatCoeff(shown / 100);
                        root.updateFromTrafficData();
                    }
                }

            }

            Row {
                visible: weOption
                spacing: styleGraphique.k

                Label {
                    height: zonesCombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Taux dim. (%)") + " : " + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                // In tenths of a percent, as the slot file keeps the rate.
                DecimalSpinBox {
                    objectName: "sunSpin"
                    width: 7 * styleGraphique.intBodyTxtSize
                    height: zonesCombo.height
                    up.indicator.width: 0.25 * width
                    down.indicator.width: 0.25 * width
                    decimals: root.traffic.rateDecimals
                    leastDecimals: 0
                    exact: true
                    from: 0
                    to: 100 * factor
                    stepSize: 5 * factor
                    value: Math.round(ttjD * factor)
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onEdited: function(shown) {
                        if (root.reloading)
                            return ;

                        root.traffic.setSunCoeff(shown / 100);
                        root.updateFromTrafficData();
                    }
                }

            }

        }

        // The table's scroll bars lie in strips of their own beside the view, never over a row or a column: the
        // view ends where a bar begins. A bar is needed where the table is larger than the room, or where the other
        // bar's strip makes it so.
        Item {
            id: slotArea

            readonly property bool needsVertical: slotTable.height > height || (slotTable.width > width && slotTable.height + horizontalBar.height > height)
            readonly property bool needsHorizontal: slotTable.width > width || (slotTable.height > height && slotTable.width + verticalBar.width > width)

            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar {
                id: verticalBar

                objectName: "slotVerticalBar"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: slotView.bottom
                orientation: Qt.Vertical
                policy: ScrollBar.AlwaysOn
                visible: slotArea.needsVertical
            }

            ScrollBar {
                id: horizontalBar

                objectName: "slotHorizontalBar"
                anchors.left: parent.left
                anchors.right: slotView.right
                anchors.bottom: parent.bottom
                orientation: Qt.Horizontal
                policy: ScrollBar.AlwaysOn
                visible: slotArea.needsHorizontal
            }

            Flickable {
                id: slotView

                objectName: "slotTableView"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: slotArea.needsVertical ? verticalBar.width : 0
                anchors.bottomMargin: slotArea.needsHorizontal ? horizontalBar.height : 0
                clip: true
                contentWidth: slotTable.width
                contentHeight: slotTable.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: verticalBar
                ScrollBar.horizontal: horizontalBar

                Column {
                    id: slotTable

                    // Column widths in body-text units: slot, start hour, end hour, share, vehicles, Saturday, Sunday.
                    readonly property var widths: [3.5, 6.5, 4.5, 6.5, 5.5, 6, 6]

                    function w(i) {
                        return widths[i] * styleGraphique.intBodyTxtSize;
                    }

                    Row {
                        Repeater {
                            model: [qsTr("Plage") + traducteur.emptyString, qsTr("H1 (h)") + traducteur.emptyString, qsTr("H2 (h)") + traducteur.emptyString, qsTr("Taux (%)") + traducteur.emptyString, qsTr("Trafic (PL)") + traducteur.emptyString, qsTr("Samedi (PL)") + traducteur.emptyString, qsTr("Dimanche (PL)") + traducteur.emptyString]

                            Label {
                                objectName: "slotHeader" + index
                                visible: index < 5 || weOption
                                width: slotTable.w(index)
                                height: 2.6 * styleGraphique.intBodyTxtSize
                                wrapMode: Text.WordWrap
                                text: modelData + traducteur.emptyString
                                font.bold: true
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                    Repeater {
                        objectName: "slotRows"
                        model: root.revision >= 0 ? root.traffic.getZonesNb() : 0

                        Row {
                            id: slotRow

                            readonly property int n: index
                            readonly property int count: root.traffic.getZonesNb()
                            readonly property real th: root.revision >= 0 ? root.traffic.getHTrafficI(index) : 0

                            objectName: "slotRow" + index
                            height: 3.2 * styleGraphique.intBodyTxtSize

                            Label {
                                width: slotTable.w(0)
                                height: parent.height
                                text: slotRow.n + 1
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            // In hundredths of an hour, as the slot file keeps the hours; the arrows step whole hours.
                            // A start takes a hundredth after the previous slot's and before its own end: every slot
                            // keeps an hour or part of one to hold its vehicles.
                            DecimalSpinBox {
                                objectName: "beginH" + index
                                width: slotTable.w(1)
                                height: parent.height
                                decimals: root.traffic.hourDecimals
                                leastDecimals: 0
                                exact: true
                                from: root.revision >= 0 && slotRow.n > 0 ? Math.round(root.traffic.getH1I(slotRow.n - 1) * factor) + 1 : 0
                                to: root.revision >= 0 && slotRow.n > 0 ? Math.round(root.traffic.getH2I(slotRow.n) * factor) - 1 : 24 * factor
                                stepSize: factor
                                enabled: slotRow.n > 0 && slotRow.count > 1
                                value: root.revision >= 0 ? Math.round(root.traffic.getH1I(slotRow.n) * factor) : 0
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                topPadding: 0
                                bottomPadding: 0
                                // Narrow steppers: the cell keeps its width for the hour.
                                up.indicator.width: 0.3 * width
                                down.indicator.width: 0.3 * width
                                onEdited: function(shown) {
                                    root.traffic.setH1I(slotRow.n, shown);
                                    if (slotRow.n > 0)
                                        root.traffic.setH2I(slotRow.n - 1, shown);

                                    root.revision++;
                                    chart.requestPaint();
                                }
                            }

                            Label {
                                width: slotTable.w(2)
                                height: parent.height
                                text: root.revision >= 0 ? said.cellFixed(root.traffic.getH2I(slotRow.n), 2) + traducteur.emptyString : ""
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            // Leaving a cell as shown changes nothing: the share held may have more digits, the
                            // count held may not be whole.
                            TEqSlotCell {
                                objectName: "share" + index
                                width: slotTable.w(3)
                                height: parent.height
                                shown: root.revision >= 0 ? said.cellText(root.traffic.getPropTrafficI(slotRow.n) * 100, 6) + traducteur.emptyString : ""
                                take: function(typed) {
                                    return root.traffic.setTypedShare(slotRow.n, typed);
                                }
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onTaken: root.updateFromTrafficData()
                            }

                            // The vehicles given to the slot, as typed; the note under the table tells where the hours
                            // count fewer.
                            TEqSlotCell {
                                objectName: "count" + index
                                width: slotTable.w(4)
                                height: parent.height
                                shown: root.revision >= 0 ? said.cellHeld(root.traffic.getSlotGiven(slotRow.n)) + traducteur.emptyString : ""
                                take: function(typed) {
                                    return root.traffic.setTypedCount(slotRow.n, typed);
                                }
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onTaken: root.updateFromTrafficData()
                            }

                            Label {
                                objectName: "saturday" + index
                                visible: weOption
                                width: slotTable.w(5)
                                height: parent.height
                                text: root.revision >= 0 && weOption ? said.cellHeld(root.traffic.getSlotGivenOn(slotRow.n, 6)) + traducteur.emptyString : ""
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            Label {
                                objectName: "sunday" + index
                                visible: weOption
                                width: slotTable.w(6)
                                height: parent.height
                                text: root.revision >= 0 && weOption ? said.cellHeld(root.traffic.getSlotGivenOn(slotRow.n, 7)) + traducteur.emptyString : ""
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                }

            }

        }

        // Where the hourly cut counts fewer vehicles than a slot was given, and where the profiles loaded leave hours
        // without a profile or share one, the page says so under the table.
        Label {
            objectName: "countNote"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.revision >= 0 ? project.getCountNote() + traducteur.emptyString : ""
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

    // Profiles loaded on their page change what the note says is counted.
    Connections {
        function onProfilesChanged() {
            root.revision++;
        }

        target: root.theta
    }

    HourScale {
        id: hourScale
    }

    Canvas {
        id: chart

        // The hour labels last drawn ({hour, x, width}, in the chart's pixels), for the tests.
        property var hourLabels: []

        objectName: "trafficChart"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        width: Math.max(0, Math.min(parent.width * 0.2, 1.4 * styleGraphique.intObjLrg))
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var m = 4 * styleGraphique.k;
            var w = width - 2 * m, h = height - 2 * m;
            var yMax = Math.max(thMax, 10);
            ctx.strokeStyle = myColor.colForeground;
            ctx.fillStyle = myColor.colForeground;
            ctx.lineWidth = 1;
            ctx.strokeRect(m, m, w, h);
            ctx.font = Math.round(styleGraphique.intBodyTxtSize * 0.8) + "px sans-serif";
            // As many hours as their labels leave room for, none past the frame: a narrow chart labels fewer.
            var labelWidth = ctx.measureText("24 h").width;
            var placed = hourScale.labels(m, w, labelWidth, 0.5 * styleGraphique.intBodyTxtSize);
            var drawn = [];
            ctx.textAlign = "center";
            for (var l = 0; l < placed.length; ++l) {
                ctx.fillText(placed[l].hour + " h", placed[l].x + labelWidth / 2, m + h + 0.8 * m);
                drawn.push({
                    "hour": placed[l].hour,
                    "x": placed[l].x,
                    "width": labelWidth
                });
            }
            hourLabels = drawn;
            ctx.textAlign = "start";
            ctx.fillText(qsTr("%1 PL").arg(Math.round(yMax)), m + 2, m - 2);
            ctx.strokeStyle = myColor.colAccent;
            ctx.lineWidth = 4;
            ctx.beginPath();
            var n = root.traffic.getZonesNb();
            for (var i = 0; i < n; ++i) {
                var y = m + h - h * root.traffic.getHTrafficI(i) / yMax;
                var x1 = m + w * root.traffic.getH1I(i) / 24, x2 = m + w * root.traffic.getH2I(i) / 24;
                if (i === 0)
                    ctx.moveTo(x1, y);
                else
                    ctx.lineTo(x1, y);
                ctx.lineTo(x2, y);
            }
            ctx.stroke();
        }

        // Its unit is written in the interface's language.
        Connections {
            function onLanguageChanged() {
                chart.requestPaint();
            }

            target: traducteur
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: {
                var m = 4 * styleGraphique.k;
                var hour = 24 * (mouse.x - m) / (chart.width - 2 * m);
                var pl = Math.max(thMax, 10) * (chart.height - m - mouse.y) / (chart.height - 2 * m);
                pointer.text = " x = " + said.cellFixed(hour, 1) + " h \n y = " + qsTr("%1 PL").arg(Math.round(pl));
                pointer.x = mouse.x + 8;
                pointer.y = mouse.y + 8;
            }
            onExited: pointer.text = ""
        }

        Label {
            id: pointer

            objectName: "trafficPointer"
            font.pixelSize: styleGraphique.intBodyTxtSize * 0.8
        }

    }

    TEqMessage {
        id: saveFailure

        objectName: "trafficSaveFailure"
    }

    TEqMessage {
        id: importFailure

        objectName: "trafficImportFailure"
        textObjectName: "trafficImportFailureText"
        title: qsTr("Fichier de trafic refusé") + traducteur.emptyString
    }

    Component {
        id: chooser

        FileChooser {
        }

    }

}
