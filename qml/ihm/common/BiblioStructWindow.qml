import "../../Vorel/Palette.js" as Palette
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import StructureSchema 1.0
import WindowFit 1.0

// The standard structure catalogue: network, platform class, phase, traffic class and design sheet choose one
// catalogue structure, drawn layer by layer; its button copies the layers into the structure of the module that
// opened the window. The window only reads the catalogue. The module's document gives the receiving structure and
// the refresh of its screens; "teq" is the equivalent-temperature module's variant, which stays open after a copy.
ApplicationWindow {
    id: root

    property string variant: "road"
    readonly property bool teq: variant === "teq"
    // Folder of the material pictures, resolved by the module's document.
    property url picturesFolder
    property int htrStruct: 44
    property bool refilling: false
    // The colour of the columns' headings: the house blue where it reads on the window, a lighter blue otherwise.
    readonly property color headingColour: Palette.contrast(myColor.colQuenbor3, myColor.colBackground) >= Palette.READABLE ? myColor.colQuenbor3 : Qt.lighter(myColor.colQuenbor3, 1.5)

    // The module's structure that receives a copy; given by the module's document.
    function receivingStructure() {
        return null;
    }

    // Rebuilds the module's screens after a copy; given by the module's document.
    function refreshModule() {
    }

    // Copies source into the module's structure and rebuilds its screens; false when nothing was copied. A module
    // whose structure is shared with another side gives its own, which reads that side before the copy.
    function takeStructure(source) {
        var target = receivingStructure();
        if (!target)
            return false;

        target.copyMStructBP1(source);
        refreshModule();
        return true;
    }

    function catalogue() {
        return mySession.getStructureDB();
    }

    function clearAll() {
        lstTraficVrns.clear();
        lstStructure.clear();
    }

    function initLstStructure() {
        refilling = true;
        clearAll();
        var db = catalogue();
        var r = switchTypeVoie.currentIndex;
        for (var f = 0; f < db.getNbFicheStructs(r); ++f) {
            lstStructure.append({
                "nomStruct": db.getNomStruct(r, f)
            });
        }
        for (var c = 0; c < db.getNbClassesTraf(r); ++c) {
            lstTraficVrns.append({
                "traf": db.getNomClassTraf(r, c)
            });
        }
        lstvStructure.currentIndex = 0;
        lstvTrafic.currentIndex = 0;
        refilling = false;
    }

    function afficheStructureSchema(intNoStruct, intVoie, intTrafic, intPortance) {
        var s = catalogue().getStruct(intVoie, intNoStruct, intTrafic, intPortance);
        var rows = schemaRows.rows(s, teq ? 10 : 0.1, cbPhase.currentIndex);
        structSchema2D.clear();
        for (var i = 0; i < rows.length; ++i) {
            structSchema2D.append(rows[i]);
        }
        majInterfBiblioStruct();
        setHtrStructBiblioStruct();
        // A structure with a title only has no layer: taking it would leave the project without a structure.
        btnOk.enabled = structSchema2D.count > 0;
        lblStructure2D.text = surfaceText(s.getSurfaceLayerText());
    }

    // The catalogue writes the surface-layer texts at start-up, before the language is chosen: their heading and
    // their lines are translated here, their thicknesses ("2.5bbtm") in the language's decimal mark.
    function surfaceText(text) {
        var cut = text.indexOf("\n");
        if (cut < 0)
            return qsTranslate("StructureDB", text);

        return qsTranslate("StructureDB", text.substring(0, cut)) + said.marked(qsTranslate("StructureDB", text.substring(cut)));
    }

    function majInterfBiblioStruct() {
        for (var i = 0; i < structSchema2D.count; ++i) {
            structSchema2D.setProperty(i, "interfTxt", schemaRows.interfaceCaption(structSchema2D.get(i).interf));
        }
    }

    function setHtrStructBiblioStruct() {
        var rows = [];
        for (var i = 0; i < structSchema2D.count; ++i) {
            rows.push({
                "epaisseur": structSchema2D.get(i).epaisseur
            });
        }
        htrStruct = Math.round(schemaRows.heightSum(rows));
    }

    function afficherPhase(intNoStruct, intVoie, intTrafic, intPortance) {
        var phased = catalogue().getStruct(intVoie, intNoStruct, intTrafic, intPortance).getPhase() > 0;
        lblPhase.enabled = phased;
        cbPhase.enabled = phased;
    }

    // The structure of the current selection, asked of the catalogue again at each use.
    function selectedStructure() {
        return catalogue().getStruct(switchTypeVoie.currentIndex, lstvStructure.currentIndex, lstvTrafic.currentIndex, comboPortance.currentIndex);
    }

    function redraw() {
        // While the lists refill, or before they hold rows, there is no selection to draw.
        if (refilling || lstvStructure.currentIndex < 0 || lstvTrafic.currentIndex < 0)
            return ;

        afficheStructureSchema(lstvStructure.currentIndex, switchTypeVoie.currentIndex, lstvTrafic.currentIndex, comboPortance.currentIndex);
        afficherPhase(lstvStructure.currentIndex, switchTypeVoie.currentIndex, lstvTrafic.currentIndex, comboPortance.currentIndex);
    }

    // Copies the selected structure into the module's. Refused for a structure without layers, whatever the button
    // shows. The copy takes the catalogue's own interfaces, whatever phase the schema shows.
    function selectStructure() {
        var source = selectedStructure();
        if (source.getLayerNb() === 0)
            return false;

        if (!takeStructure(source))
            return false;

        if (!teq)
            close();

        return true;
    }

    objectName: "winBiblioStruct"
    // 600 by 400 at the least; where the screen has room the window opens as large as its three columns need, so
    // that the schema and its captions are not cut at the right, and never larger than the room the screen leaves
    // it once framed: a frame past the screen's edge hides the window's foot.
    width: Math.max(600, Math.min(3 * styleGraphique.intObjLrg + 60, fit.roomWidth))
    height: Math.max(400, Math.min(styleGraphique.intTolBarHtr + view.minContentHeight + 20, fit.roomHeight))
    minimumWidth: 600
    minimumHeight: 400
    visible: true
    modality: Qt.ApplicationModal
    title: (teq ? qsTr("Vorel2") : qsTr("Bibliothèque des structures")) + traducteur.emptyString
    Material.theme: myColor.colTheme
    Material.accent: myColor.colAccent
    Material.foreground: myColor.colForeground
    Material.background: myColor.colBackground
    Material.primary: myColor.colPrimary
    onClosing: bibStruct.active = false
    Component.onCompleted: {
        initLstStructure();
        afficheStructureSchema(0, 0, 0, 0);
        afficherPhase(lstvStructure.currentIndex, switchTypeVoie.currentIndex, lstvTrafic.currentIndex, comboPortance.currentIndex);
    }

    MessageNumber {
        id: said
    }

    // The schema's texts are written when it is drawn: a change of language draws it again in the new language.
    Connections {
        function onLanguageChanged() {
            root.redraw();
        }

        target: traducteur
    }

    // Opened whole within the screen's available area, its frame included, wherever the window manager puts it.
    WindowFit {
        id: fit

        window: root
    }

    StructureSchema {
        id: schemaRows
    }

    ListModel {
        id: lstStructure
    }

    ListModel {
        id: lstTraficVrns
    }

    ListModel {
        id: structSchema2D

        objectName: "structSchema2D"
    }

    Rectangle {
        id: enTete

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intTolBarHtr
        color: myColor.colTitre1B

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: qsTr("Bibliothèque des structures") + traducteur.emptyString
            color: myColor.colTitre1F
            font.family: myFont.family
            font.pixelSize: styleGraphique.title1Size
            renderType: Text.NativeRendering
        }

    }

    Flickable {
        id: view

        // Below this height a column no longer fits (the left one with three traffic rows, the right one with a
        // schema of four rows' height): the view scrolls instead.
        readonly property real minContentHeight: Math.max(7 * styleGraphique.intObjHtr + 3 * styleGraphique.intTableCelHtr, 11 * styleGraphique.intObjHtr) + 10

        anchors.top: enTete.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: Math.max(width, 3 * styleGraphique.intObjLrg + 40)
        contentHeight: Math.max(height, minContentHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: colonne1

            x: 5
            y: 5
            width: (view.contentWidth - 40) / 3
            height: view.contentHeight - 10

            Label {
                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: qsTr("Type de voie") + traducteur.emptyString
                color: root.headingColour
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Row {
                height: styleGraphique.intObjHtr
                spacing: styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.teq ? "vrs" : "VRS"
                    color: switchTypeVoie.checked ? myColor.colTextF : myColor.colAccent
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Switch {
                    id: switchTypeVoie

                    property int currentIndex: 0

                    objectName: "switchTypeVoie"
                    anchors.verticalCenter: parent.verticalCenter
                    onCheckedChanged: {
                        currentIndex = checked ? 1 : 0;
                        root.initLstStructure();
                        root.afficheStructureSchema(0, currentIndex, 0, comboPortance.currentIndex);
                        root.afficherPhase(0, currentIndex, 0, comboPortance.currentIndex);
                    }

                    indicator: Rectangle {
                        implicitWidth: styleGraphique.intObjHtr
                        implicitHeight: styleGraphique.intObjHtr / 4
                        x: switchTypeVoie.leftPadding
                        y: parent.height / 2 - height / 2
                        radius: height / 2
                        color: switchTypeVoie.checked ? Qt.lighter(myColor.colAccent, 1.4) : myColor.colListB

                        Rectangle {
                            width: styleGraphique.intObjHtr / 2
                            height: width
                            radius: width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            x: switchTypeVoie.checked ? parent.width - width : 0
                            color: switchTypeVoie.checked ? myColor.colAccent : myColor.colForeground
                        }

                    }

                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.teq ? "vrns" : "VRNS"
                    color: switchTypeVoie.checked ? myColor.colAccent : myColor.colTextF
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

            Label {
                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: qsTr("Classe de portance") + traducteur.emptyString
                color: root.headingColour
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            ComboBox {
                id: comboPortance

                objectName: "comboPortance"
                width: parent.width
                height: styleGraphique.intObjHtr
                font.pixelSize: styleGraphique.intBodyTxtSize
                onCurrentIndexChanged: root.redraw()

                model: WordList {
                    words: [qsTr("plateforme pf2") + traducteur.emptyString, qsTr("plateforme pf3") + traducteur.emptyString, qsTr("plateforme pf4") + traducteur.emptyString]
                }

            }

            Label {
                id: lblPhase

                objectName: "lblPhase"
                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: (root.teq ? qsTr("Choix de la phase") : qsTr("Phase")) + traducteur.emptyString
                color: root.headingColour
                opacity: enabled ? 1 : 0.4
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            ComboBox {
                id: cbPhase

                objectName: "cbPhase"
                width: parent.width
                height: styleGraphique.intObjHtr
                font.pixelSize: styleGraphique.intBodyTxtSize
                onCurrentIndexChanged: {
                    if (!root.refilling)
                        root.afficheStructureSchema(lstvStructure.currentIndex, switchTypeVoie.currentIndex, lstvTrafic.currentIndex, comboPortance.currentIndex);

                }

                model: WordList {
                    words: [qsTr("Phase 1") + traducteur.emptyString, qsTr("Phase 2") + traducteur.emptyString]
                }

            }

            Label {
                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: qsTr("Classe trafic (NPL en millions)") + traducteur.emptyString
                color: root.headingColour
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Rectangle {
                width: parent.width
                height: Math.max(0, Math.min(colonne1.height - y, styleGraphique.intTableCelHtr * lstTraficVrns.count + 6))
                color: myColor.colListB
                border.color: myColor.colB
                border.width: 1

                CatalogueList {
                    id: lstvTrafic

                    objectName: "lstvTrafic"
                    anchors.fill: parent
                    anchors.margins: 3
                    model: lstTraficVrns
                    role: "traf"
                    onCurrentIndexChanged: root.redraw()
                }

            }

        }

        Column {
            id: structure

            anchors.left: colonne1.right
            anchors.leftMargin: 10
            anchors.right: schema.left
            anchors.rightMargin: 10
            y: 5
            height: view.contentHeight - 10

            Label {
                id: structureLabel

                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: qsTr("Type de structure") + traducteur.emptyString
                color: root.headingColour
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Rectangle {
                width: parent.width
                height: parent.height - structureLabel.height
                color: myColor.colListB
                border.color: myColor.colB
                border.width: 1

                CatalogueList {
                    id: lstvStructure

                    objectName: "lstvStructure"
                    anchors.fill: parent
                    anchors.margins: 3
                    model: lstStructure
                    role: "nomStruct"
                    onCurrentIndexChanged: root.redraw()
                }

            }

        }

        Column {
            id: schema

            x: view.contentWidth - width - 5
            y: 5
            width: 1.5 * styleGraphique.intObjLrg
            height: view.contentHeight - 10

            Label {
                id: schemaLabel

                width: parent.width
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: qsTr("Schéma de la structure") + traducteur.emptyString
                color: root.headingColour
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Label {
                id: lblStructure2D

                objectName: "lblStructure2D"
                width: parent.width
                height: 5 * styleGraphique.intObjHtr
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: qsTr("Pas de structure") + traducteur.emptyString
                color: myColor.colForeground
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Rectangle {
                id: zoneSchema2dBiblioStruct

                width: parent.width
                height: Math.max(0, parent.height - schemaLabel.height - lblStructure2D.height - btnOk.height)
                color: myColor.colB

                ListView {
                    id: schema2dBiblioStruct

                    objectName: "schema2dBiblioStruct"
                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    interactive: false
                    model: structSchema2D

                    delegate: CatalogueSchemaRow {
                        width: schema2dBiblioStruct.width
                        rows: structSchema2D.count
                        available: schema2dBiblioStruct.height - 5
                        share: Math.max(model.epaisseur, 5) / Math.max(root.htrStruct, 1)
                        position: index
                        interf: model.interf
                        interfTxt: model.interfTxt
                        texte: model.texte
                        picture: root.picturesFolder + model.image
                    }

                }

            }

            Button {
                id: btnOk

                objectName: "btnOk"
                width: parent.width
                height: styleGraphique.intObjHtr
                enabled: false
                text: qsTr("Sélectionner la structure") + traducteur.emptyString
                font.capitalization: Font.MixedCase
                font.pixelSize: styleGraphique.intSubTtleTxtSize
                onClicked: root.selectStructure()
            }

        }

        // Shown only while the window is too small for its columns. Not before the window has a size: a bar turned
        // on for a moment stays drawn over the lists for seconds after.
        ScrollBar.horizontal: ScrollBar {
            objectName: "catalogueHorizontalBar"
            policy: view.width > 0 && view.contentWidth > view.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ScrollBar.vertical: ScrollBar {
            objectName: "catalogueVerticalBar"
            policy: view.height > 0 && view.contentHeight > view.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

}
