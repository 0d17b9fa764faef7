import "../../../../../Vorel" as Style
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The classification of one platform material (SGn or SGp): treated or not, its class and sub-class, and its
// coefficient A, read-only unless the class is "Autre". The code "treated<TAB>class<TAB>sub-class" and A go to Qpf.
// The lists keep their French names and are translated where they are shown: a list given anew would take the box
// back to its first class at a change of language, away from the class the project holds.
ColumnLayout {
    id: root

    property string name: "SGn"
    property bool isLoaded: false
    property bool filling: false
    readonly property var untreated: [{
        "type1": "C1",
        "type2": root.subClasses(14, 12)
    }, {
        "type1": "C2",
        "type2": root.subClasses(12, 12)
    }, {
        "type1": "D1",
        "type2": [{
            "secondType": "",
            "valA": 12
        }]
    }, {
        "type1": "D2",
        "type2": [{
            "secondType": "",
            "valA": 12
        }]
    }, {
        "type1": "D3",
        "type2": [{
            "secondType": "",
            "valA": 12
        }]
    }, {
        "type1": "R1",
        "type2": [{
            "secondType": "",
            "valA": 14
        }]
    }, {
        "type1": QT_TR_NOOP("Autre"),
        "type2": []
    }]
    readonly property var treated: [{
        "type1": "C1",
        "type2": root.subClasses(14, 13)
    }, {
        "type1": "D1",
        "type2": [{
            "secondType": "",
            "valA": 13
        }]
    }, {
        "type1": "D2",
        "type2": [{
            "secondType": "",
            "valA": 13
        }]
    }, {
        "type1": "D3",
        "type2": [{
            "secondType": "",
            "valA": 13
        }]
    }, {
        "type1": "R1",
        "type2": [{
            "secondType": "",
            "valA": 14
        }]
    }, {
        "type1": QT_TR_NOOP("Cendres volantes"),
        "type2": [{
            "secondType": "",
            "valA": 17
        }]
    }, {
        "type1": QT_TR_NOOP("Autre"),
        "type2": []
    }]
    readonly property var classes: treatedBox.checked ? treated : untreated
    readonly property var current: classCombo.currentIndex >= 0 && classCombo.currentIndex < classes.length ? classes[classCombo.currentIndex] : null
    readonly property bool other: current !== null && current.type2.length === 0
    readonly property bool hasSubClasses: current !== null && current.type2.length > 1

    signal codeChanged(string code)
    // The number A holds, -1 when it is not a number in [1 ; 50].
    signal aChanged(real value)

    function subClasses(aA, aB) {
        var names = ["A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "B5", "B6"];
        var list = [];
        for (var i = 0; i < names.length; ++i) list.push({
            "secondType": names[i],
            "valA": i < 4 ? aA : aB
        })
        return list;
    }

    // A class's name as shown, in the interface's language.
    function className(entry) {
        return qsTr(entry.type1) + traducteur.emptyString;
    }

    function code() {
        return (treatedBox.checked ? "1" : "0") + "\t" + classCombo.currentIndex + "\t" + (hasSubClasses ? subCombo.currentIndex : -1);
    }

    function refreshA() {
        if (other || current === null)
            return ;

        var entry = hasSubClasses ? current.type2[Math.max(0, subCombo.currentIndex)] : current.type2[0];
        aField.text = said.cellHeld(entry.valA);
    }

    function changed() {
        if (filling || !isLoaded)
            return ;

        refreshA();
        codeChanged(code());
    }

    // Shows a stored code and A.
    function fill(code, a) {
        filling = true;
        var f = code.split("\t");
        treatedBox.checked = f[0] !== "0";
        classCombo.currentIndex = Math.max(0, Math.min(Number(f[1]), classes.length - 1));
        subCombo.currentIndex = hasSubClasses ? Math.max(0, Number(f[2])) : -1;
        aField.text = a === -1 ? "" : said.cellHeld(a);
        filling = false;
    }

    MessageNumber {
        id: said
    }

    Label {
        text: qsTr("Classification du matériau :") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    RowLayout {
        Layout.fillWidth: true

        CheckBox {
            id: treatedBox

            Layout.fillWidth: true
            objectName: root.name + "Treated"
            text: qsTr("MTLH (éventuellement associé à de la chaux)") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            onToggled: {
                classCombo.currentIndex = 0;
                root.changed();
            }

            // The long text goes on to a second line in a narrow column rather than being cut.
            contentItem: Style.MarkLabel {
                button: treatedBox
                color: treatedBox.textColour
                wrapMode: Text.WordWrap
            }

        }

    }

    // The class and its sub-class side by side within the column: the sub-class gives up room down to its longest
    // name, so that neither list runs out of the column at the smallest window.
    RowLayout {
        Layout.fillWidth: true

        // As wide as its longest class of either list ("Cendres volantes"), the list it opens too, so that no class
        // is cut and the box keeps its width when "MTLH" is ticked.
        TextMetrics {
            id: longestClass

            font: classCombo.font
            text: {
                var longest = "";
                var all = root.untreated.concat(root.treated);
                for (var i = 0; i < all.length; ++i) {
                    var name = root.className(all[i]);
                    if (name.length > longest.length)
                        longest = name;

                }
                return longest;
            }
        }

        ComboBox {
            id: classCombo

            objectName: root.name + "Class"
            // The text's own inset in the box, or an entry's in the list, whichever is larger, on either side.
            Layout.preferredWidth: longestClass.advanceWidth + leftPadding + rightPadding + 2 * Math.max(contentItem.leftPadding, 16)
            model: root.classes
            textRole: "type1"
            displayText: root.current !== null ? root.className(root.current) : ""
            font.pixelSize: styleGraphique.intBodyTxtSize
            onActivated: {
                subCombo.currentIndex = root.hasSubClasses ? 0 : -1;
                root.changed();
            }

            delegate: MenuItem {
                objectName: classCombo.objectName + "Entry" + index
                width: ListView.view.width
                padding: classCombo.entryPadding
                text: root.className(modelData)
                highlighted: classCombo.highlightedIndex === index
                hoverEnabled: classCombo.hoverEnabled
                // The chosen class in the accent, as the other lists mark theirs.
                Material.foreground: classCombo.currentIndex === index ? classCombo.Material.accent : classCombo.Material.foreground
            }

        }

        TextMetrics {
            id: longestSubClass

            font: subCombo.font
            text: "B6"
        }

        ComboBox {
            id: subCombo

            objectName: root.name + "SubClass"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: longestSubClass.advanceWidth + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding + 2
            visible: root.hasSubClasses
            model: root.hasSubClasses ? root.current.type2 : []
            textRole: "secondType"
            font.pixelSize: styleGraphique.intBodyTxtSize
            onActivated: root.changed()
        }

    }

    QpfField {
        id: aField

        fieldName: root.name + "A"
        Layout.fillWidth: true
        readOnly: !root.other
        label: root.name === "SGn" ? "An = " : "Ap = "
        unit: qsTr("(°C.j)<sup>1/2</sup>.m<sup>-1</sup> ") + traducteur.emptyString
        low: 1
        high: 50
        tip: qsTr("coefficient dépendant de la nature du matériau non gélif ∈[1 ; 50]") + traducteur.emptyString
        problem: (root.name === "SGn" ? qsTr("An doit être un nombre compris entre 1 et 50 : Qng et Qpf ne sont pas calculés.") : qsTr("Ap doit être un nombre compris entre 1 et 50 : Qg et Qpf ne sont pas calculés.")) + traducteur.emptyString
        onChanged: {
            if (!root.filling)
                root.aChanged(number(text));

        }
    }

}
