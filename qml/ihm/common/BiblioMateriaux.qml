import MaterialLibraryBrowser 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import WindowFit 1.0

// The materials library window: one library at a time, its materials in four family tables, the bituminous moduli
// at a chosen temperature and frequency, one selected row reported to the opener, and the loading of a user library.
ApplicationWindow {
    id: root

    // The container that receives the choice, when it declares i, j, l and selected.
    property var opener: null
    readonly property bool selected: browser.selected
    property string loadMessage: ""

    signal libraryLoaded()

    function report() {
        if (!opener || opener.selected === undefined)
            return ;

        opener.i = browser.page;
        opener.j = browser.library;
        opener.l = browser.selectedIndex;
        opener.selected = browser.selected;
    }

    // A file that cannot be loaded leaves the library and the layers as they were, and the window says why. A file
    // some of whose lines cannot be read loads the others: the window names those lines, and goes once they are read.
    function load(address) {
        var keepAero = mySession.getProjetAero() !== null;
        var said = browser.loadUserLibrary(address, keepAero);
        if (!browser.lastLoadFilled()) {
            loadMessage = said;
            return ;
        }
        loadMessage = "";
        if (said === "") {
            root.libraryLoaded();
            return ;
        }
        linesLeftOut.text = said;
        linesLeftOut.open();
    }

    // The widest of the texts in the metrics' font (given too, so that a binding follows its changes).
    function widestText(metrics, texts, font) {
        var widest = 0;
        for (var i = 0; i < texts.length; ++i) widest = Math.max(widest, metrics.advanceWidth(texts[i]))
        return Math.ceil(widest);
    }

    function cellWidth(page, column) {
        return column === 1 ? 40 * styleGraphique.k : 22 * styleGraphique.k;
    }

    objectName: "biblioMateriaux"
    title: qsTr("Bibliothèque des matériaux") + traducteur.emptyString
    width: Math.min(600, fit.roomWidth)
    height: Math.min(400, fit.roomHeight)
    visible: true
    color: myColor.colBackground
    onSelectedChanged: report()

    // Opened whole within the screen's available area, its frame included, wherever the window manager puts it.
    WindowFit {
        id: fit

        window: root
    }

    FontMetrics {
        id: libraryFont

        font: librarySelector.font
    }

    MaterialLibraryBrowser {
        id: browser

        objectName: "browser"
        materialDB: mySession.getMaterialDB()
    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    Column {
        id: top

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        Label {
            objectName: "loadMessage"
            visible: root.loadMessage !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.loadMessage
            color: myColor.colTabR
            font.pixelSize: styleGraphique.textSize
        }

        // Each label with its field: the frequency goes under the temperature where the window is too narrow for both.
        Flow {
            visible: browser.page === 0
            width: parent.width
            spacing: 2 * styleGraphique.k

            Row {
                spacing: styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Température (°C) : ") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                SpinBox {
                    objectName: "tempSpin"
                    editable: true
                    // A field left empty (or holding no whole number) keeps the value shown, rather than reading as 0.
                    valueFromText: function(text, locale) {
                        var t = String(text).trim();
                        return /^[-+]?[0-9]+$/.test(t) ? Number(t) : value;
                    }
                    from: -15
                    to: 60
                    value: browser.temp
                    font.pixelSize: styleGraphique.textSize
                    onValueModified: browser.temp = value
                }

            }

            Row {
                spacing: styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Fréquence (Hz) : ") + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                SpinBox {
                    objectName: "freqSpin"
                    editable: true
                    // A field left empty (or holding no whole number) keeps the value shown, rather than reading as 0.
                    valueFromText: function(text, locale) {
                        var t = String(text).trim();
                        return /^[-+]?[0-9]+$/.test(t) ? Number(t) : value;
                    }
                    from: 0
                    to: 1000
                    value: browser.freq
                    font.pixelSize: styleGraphique.textSize
                    onValueModified: browser.freq = value
                }

            }

        }

    }

    StripFlickable {
        id: tableArea

        readonly property var headers: browser.headers(browser.page)

        verticalBarName: "tableVerticalBar"
        horizontalBarName: "tableHorizontalBar"
        objectName: "tableArea"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        contentWidth: tableColumn.width
        contentHeight: tableColumn.height

        Column {
            id: tableColumn

            Label {
                visible: browser.page === 0
                x: 2 * root.cellWidth(0, 0) + 7 * root.cellWidth(0, 2)
                text: qsTr("Variations E(10Hz) = f(température)") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Row {
                Repeater {
                    model: tableArea.headers

                    Rectangle {
                        width: root.cellWidth(browser.page, index)
                        height: styleGraphique.intObjHtr
                        color: myColor.colTCB
                        border.color: myColor.colTableBord

                        Label {
                            anchors.fill: parent
                            anchors.margins: 2
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: qsTranslate("MaterialLibraryBrowser", modelData) + traducteur.emptyString
                            color: myColor.colTCF
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                }

            }

            Repeater {
                objectName: "materialRows"
                model: browser.revision >= 0 ? browser.rows(browser.page) : []

                Row {
                    property int rowIndex: index
                    property var rowData: modelData

                    Repeater {
                        model: rowData.cells

                        Rectangle {
                            width: root.cellWidth(browser.page, index)
                            height: styleGraphique.intObjHtr
                            color: rowData.select ? myColor.colAccent : myColor.colTabB
                            border.color: myColor.colTableBord
                            ToolTip.visible: index === 1 && cellArea.containsMouse && rowData.description !== ""
                            ToolTip.delay: 500
                            ToolTip.timeout: 2000
                            // The built-in descriptions are kept in French and shown in the interface's language.
                            ToolTip.text: qsTranslate("BuiltInMaterialTable", rowData.description) + traducteur.emptyString

                            Label {
                                objectName: "cellText_" + rowIndex + "_" + index
                                anchors.fill: parent
                                anchors.margins: 2
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                text: qsTranslate("MaterialLibraryBrowser", modelData) + traducteur.emptyString
                                color: myColor.colTabF
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            MouseArea {
                                id: cellArea

                                objectName: "cell_" + rowIndex + "_" + index
                                anchors.fill: parent
                                hoverEnabled: index === 1
                                onPressed: browser.pressRow(browser.page, rowIndex)
                            }

                        }

                    }

                }

            }

        }

    }

    LibraryNoticeDialog {
        id: linesLeftOut

        objectName: "linesLeftOut"
        onClosed: root.libraryLoaded()
    }

    header: ToolBar {
        Material.background: myColor.colPrimary

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 2 * styleGraphique.k
            spacing: 2 * styleGraphique.k

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Bibliothèque : ") + traducteur.emptyString
                color: myColor.colTitre1F
                font.pixelSize: styleGraphique.textSize
            }

            // As wide as the longest library name (a user library's may be long), within the window.
            ComboBox {
                id: librarySelector

                objectName: "librarySelector"
                width: Math.min(root.width / 2, Math.max(50 * styleGraphique.k, root.widestText(libraryFont, libraryNames.words, libraryFont.font) + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding))
                currentIndex: browser.library
                font.pixelSize: styleGraphique.textSize
                onActivated: browser.library = index

                model: WordList {
                    id: libraryNames

                    words: browser.libraries.map(function(n) {
                        return qsTranslate("MaterialLibraryBrowser", n) + traducteur.emptyString;
                    })
                }

            }

            Button {
                objectName: "loadLibrary"
                text: qsTr("Charger") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    var d = chooserTemplate.createObject(root, {
                        "title": qsTr("Chargement d'un fichier de matériaux") + traducteur.emptyString,
                        "selectExisting": true,
                        "nameFilters": [qsTr("Fichiers (*.csv)"), qsTr("Tous les fichiers (*)")]
                    });
                    d.objectName = "libraryFileChooser";
                    d.folder = d.shortcuts.home;
                    d.chosen.connect(root.load);
                    d.open();
                }
            }

        }

    }

    footer: ToolBar {
        Row {
            objectName: "familyBar"
            anchors.centerIn: parent

            Repeater {
                model: [QT_TR_NOOP("bitumineux"), QT_TR_NOOP("mtlh et stlh"), QT_TR_NOOP("béton"), QT_TR_NOOP("gnt et snt")]

                ToolButton {
                    objectName: "familyButton" + index
                    highlighted: browser.page === index
                    text: qsTr(modelData) + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                    onClicked: browser.page = index
                }

            }

        }

    }

}
