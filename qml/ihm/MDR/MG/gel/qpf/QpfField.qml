import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import TypedNumber 1.0

// One number of the Qpf page: its label, the field, its unit and its tip. A text that is not a number within
// [low, high] still goes to Qpf, which takes it as -1 and leaves the results that need it empty: once the user has
// typed it, a line under the field says in words what is wrong and what cannot be calculated.
ColumnLayout {
    id: root

    property string label: ""
    property string unit: ""
    property string tip: ""
    property real low: 0
    property real high: Infinity
    // The largest value Qpf calculates with, where Qpf rather than the page bounds the value: a larger one is stored
    // as typed, and the line under the field says why nothing is calculated from it.
    property real calculatedUpTo: Infinity
    // What the rule is and which results stay empty, in words.
    property string problem: ""
    property alias text: field.text
    property alias readOnly: field.readOnly
    property alias fieldName: field.objectName
    property bool typed: false
    readonly property bool valid: root.number(field.text) !== -1 && root.number(field.text) <= calculatedUpTo

    // The user changed the text (or a list set it): the page stores the number it reads.
    signal changed(string text)

    // The number a text holds (decimal point or comma), or -1 when it is not a finite number or out of [low, high].
    function number(text) {
        // Read whole as every number cell reads it; a run of digits too long for a real is refused there too.
        var r = typedReader.judge(String(text));
        return !r.ok || r.value < low || r.value > high ? -1 : r.value;
    }

    spacing: 0

    TypedNumber {
        id: typedReader
    }

    RowLayout {
        Label {
            text: root.label
            textFormat: Text.RichText
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        TextField {
            id: field

            Layout.preferredWidth: 20 * styleGraphique.k
            font.pixelSize: styleGraphique.intBodyTxtSize
            ToolTip.visible: hovered && root.tip !== ""
            ToolTip.delay: 250
            ToolTip.timeout: 4000
            ToolTip.text: root.tip
            onTextEdited: root.typed = true
            onTextChanged: root.changed(text)

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: myColor.colTabR
                border.width: 2
                visible: problemLabel.visible
            }

        }

        Label {
            text: root.unit
            textFormat: Text.RichText
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

    Label {
        id: problemLabel

        objectName: field.objectName + "Problem"
        visible: root.typed && !root.valid && !field.readOnly
        Layout.fillWidth: true
        Layout.maximumWidth: root.parent ? root.parent.width : implicitWidth
        wrapMode: Text.WordWrap
        text: root.problem
        color: myColor.colTabR
        font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
    }

}
