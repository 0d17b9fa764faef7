import QtQuick 2.15
import QtQuick.Controls 2.15

// A cell of the hourly traffic table that takes a typed value through C++: `take` stores the text and answers why it
// was not taken (empty when it was). A refusal is said in the open: the cell is framed in red, a tip says why, and the
// value in use is shown again. Leaving the cell as shown changes nothing.
TextField {
    id: root

    // The value in use, as the cell shows it.
    property string shown: ""
    property var take: null
    property bool refused: false
    property string refusal: ""

    // The user typed a value that was taken.
    signal taken()

    text: shown
    selectByMouse: true
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    // A value held anew (another slot count, a preset, an import) leaves no refusal of the one before on show.
    onShownChanged: refused = false
    onEditingFinished: {
        if (text !== shown) {
            var why = take ? take(text) : "";
            refusal = why;
            refused = why !== "";
            if (!refused)
                taken();

        } else {
            refused = false;
        }
        // The cell follows the value held again, whether the typed one was taken or not.
        text = Qt.binding(function() {
            return root.shown;
        });
    }
    ToolTip.visible: refused && refusal !== ""
    ToolTip.text: refusal
    ToolTip.timeout: 6000

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

}
