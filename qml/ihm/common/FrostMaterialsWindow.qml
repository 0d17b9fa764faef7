import FrostMaterialsModel 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import WindowFit 1.0

// The frost materials window: for one library, its frost materials in four family pages, each with the library's
// materials that refer to it in a foldable list. It only reads the library.
ApplicationWindow {
    id: root

    property int library: 2
    property int page: 0
    // Each quantity over its unit.
    readonly property var headers: [qsTr("Statut") + traducteur.emptyString, qsTr("matériaux") + traducteur.emptyString, qsTr("ρ") + "\n(kg/m3)" + traducteur.emptyString, qsTr("W") + "\n(%)" + traducteur.emptyString, qsTr("λng") + "\n(W/m.°C)" + traducteur.emptyString, qsTr("λg") + "\n(W/m.°C)" + traducteur.emptyString]
    property alias libraryBox: libraryBox

    // The table of a family page and the button that shows it.
    function table(page) {
        var loader = pagesRepeater.itemAt(page);
        return loader ? loader.item : null;
    }

    function groupButton(page) {
        return groupRepeater.itemAt(page);
    }

    // Rebuilds the four pages from the library.
    function rebuild() {
        var groups = frost.groups(library);
        var models = [group0, group1, group2, group3];
        for (var g = 0; g < 4; ++g) {
            models[g].clear();
            for (var i = 0; i < groups[g].length; ++i) {
                var r = groups[g][i];
                models[g].append({
                    "statut": r.statut,
                    "name": r.name,
                    "ro": r.ro,
                    "w": r.w,
                    "ldang": r.ldang,
                    "ldag": r.ldag,
                    "frIndex": r.frIndex,
                    "listMatText": r.listMat.join("\n"),
                    "nbMat": r.listMat.length,
                    "listMatHide": true,
                    "selectedMat": -1
                });
            }
        }
    }

    objectName: "frostMaterialsWindow"
    title: "VOREL-MIRT " + myVersion.version_windowTitle
    width: Math.min(600, fit.roomWidth)
    height: Math.min(400, fit.roomHeight)
    color: myColor.colBackground
    Material.accent: myColor.colAccent
    Component.onCompleted: {
        libraryBox.model = frost.libraryNames();
        libraryBox.currentIndex = Math.min(2, libraryBox.count - 1);
        root.library = libraryBox.currentIndex;
        rebuild();
    }
    onClosing: function(close) {
        close.accepted = false;
        root.hide();
    }

    // Opened whole within the screen's available area, its frame included, wherever the window manager puts it.
    WindowFit {
        id: fit

        window: root
    }

    FrostMaterialsModel {
        id: frost

        materialDB: mySession.getMaterialDB()
    }

    ListModel {
        id: group0
    }

    ListModel {
        id: group1
    }

    ListModel {
        id: group2
    }

    ListModel {
        id: group3
    }

    Component {
        id: pageTable

        Item {
            id: tablePage

            property ListModel rows
            property int currentRow: -1
            // The columns share the page's width less the scroll bar's, which is drawn over the rows.
            readonly property real columnsWidth: width - (tableBar.visible ? tableBar.width : 0)

            function select(row) {
                if (currentRow >= 0 && currentRow !== row && currentRow < rows.count)
                    rows.setProperty(currentRow, "selectedMat", -1);

                currentRow = row;
            }

            // Highlights a name of an unfolded list and makes its row current.
            function pickMaterial(row, i) {
                select(row);
                rows.setProperty(row, "selectedMat", i);
            }

            Row {
                id: header

                Repeater {
                    model: root.headers

                    // Wrapped rather than cut where a column is narrow.
                    Label {
                        objectName: "frostHeader" + index
                        width: index === 1 ? tablePage.columnsWidth * 0.3 : tablePage.columnsWidth * 0.14
                        height: 36
                        text: modelData + traducteur.emptyString
                        font.bold: true
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        color: myColor.colForeground
                    }

                }

            }

            ListView {
                id: list

                objectName: "frostTable"
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: tablePage.rows

                ScrollBar.vertical: ScrollBar {
                    id: tableBar

                    objectName: "frostTableBar"
                    // Always drawn while the table holds more than it shows, not only while it moves.
                    policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    visible: list.contentHeight > list.height
                }

                delegate: Rectangle {
                    id: rowItem

                    readonly property int row: index

                    objectName: "frostRow" + index
                    width: ListView.view.width
                    height: Math.max(26, nameColumn.implicitHeight + 4)
                    color: tablePage.currentRow === index ? Qt.rgba(myColor.colAccent.r, myColor.colAccent.g, myColor.colAccent.b, 0.3) : (index % 2 ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent")

                    MouseArea {
                        anchors.fill: parent
                        onPressed: tablePage.select(rowItem.row)
                    }

                    Row {
                        Label {
                            objectName: "statusLabel"
                            width: tablePage.columnsWidth * 0.14
                            height: 24
                            verticalAlignment: Text.AlignVCenter
                            text: (model.statut ? qsTr("User") : qsTr("System")) + traducteur.emptyString
                            font.pixelSize: 12
                            color: myColor.colForeground

                            MouseArea {
                                anchors.fill: parent
                                onPressed: tablePage.select(rowItem.row)
                            }

                        }

                        Column {
                            id: nameColumn

                            width: tablePage.columnsWidth * 0.3

                            Row {
                                spacing: 4

                                Label {
                                    width: nameColumn.width - 26
                                    height: 24
                                    verticalAlignment: Text.AlignVCenter
                                    text: model.name
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    color: myColor.colForeground
                                }

                                ToolButton {
                                    objectName: "foldButton"
                                    visible: model.nbMat > 0
                                    width: 22
                                    height: 22
                                    padding: 0
                                    onClicked: {
                                        tablePage.select(rowItem.row);
                                        var hide = !model.listMatHide;
                                        tablePage.rows.setProperty(rowItem.row, "listMatHide", hide);
                                        if (hide)
                                            tablePage.rows.setProperty(rowItem.row, "selectedMat", -1);

                                    }

                                    contentItem: Image {
                                        source: "../images/bas.png"
                                        rotation: model.listMatHide ? 270 : 0
                                        fillMode: Image.PreserveAspectFit
                                    }

                                }

                            }

                            Repeater {
                                objectName: "materialList"
                                model: !listMatHide && listMatText !== "" ? listMatText.split("\n") : []

                                Label {
                                    readonly property int matIndex: index

                                    objectName: "material" + index
                                    width: nameColumn.width
                                    leftPadding: 12
                                    text: modelData
                                    elide: Text.ElideRight
                                    font.pixelSize: 11
                                    color: selectedMat === matIndex ? myColor.colWhite : myColor.colForeground

                                    MouseArea {
                                        anchors.fill: parent
                                        onPressed: tablePage.pickMaterial(rowItem.row, parent.matIndex)
                                    }

                                    background: Rectangle {
                                        color: selectedMat === parent.matIndex ? myColor.colAccent : "transparent"
                                    }

                                }

                            }

                        }

                        Repeater {
                            model: [ro, w, ldang, ldag]

                            Label {
                                objectName: "value" + index
                                width: tablePage.columnsWidth * 0.14
                                height: 24
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                font.pixelSize: 12
                                color: myColor.colForeground
                            }

                        }

                    }

                }

            }

        }

    }

    StackLayout {
        objectName: "frostPages"
        anchors.fill: parent
        anchors.margins: 4
        currentIndex: root.page

        Repeater {
            id: pagesRepeater

            model: 4

            Loader {
                objectName: "frostPage" + index
                sourceComponent: pageTable
                onLoaded: item.rows = [group0, group1, group2, group3][index]
            }

        }

    }

    header: ToolBar {
        height: 40

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 8
            spacing: 6

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Bibliothèque : ") + traducteur.emptyString
                font.pixelSize: 13
            }

            ComboBox {
                id: libraryBox

                objectName: "libraryBox"
                width: 220
                font.pixelSize: 13
                onActivated: {
                    root.library = index;
                    root.rebuild();
                }
            }

        }

    }

    footer: ToolBar {
        height: 40

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                id: groupRepeater

                model: [qsTr("Bitumineux") + traducteur.emptyString, qsTr("Traités aux liants hydrauliques") + traducteur.emptyString, qsTr("Béton") + traducteur.emptyString, qsTr("Gnt et sols") + traducteur.emptyString]

                ToolButton {
                    objectName: "frostGroup" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    text: modelData + traducteur.emptyString
                    highlighted: root.page === index
                    font.pixelSize: 11
                    onClicked: root.page = index

                    contentItem: Label {
                        text: parent.text
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: parent.highlighted ? myColor.colAccent : myColor.colForeground
                        font: parent.font
                    }

                }

            }

        }

    }

}
