import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A table cell that hands its text over when editing ends; a refused value is framed in red until it is corrected,
// while the cell shows the value in use.
// Leaving a cell without changing it hands nothing over: the shown text is rounded, and a cell passed through is not
// an edit of the structure.
TextField {
    id: root

    property bool refused: false
    property string textOnEntry: ""

    signal committed(string value)

    // The cells are lower than a form field: the text is centred without the field's own padding.
    topPadding: 0
    bottomPadding: 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    selectByMouse: true
    font.pixelSize: styleGraphique.intBodyTxtSize
    // A cell that cannot be edited still shows a value to be read (the platform's "infini", a thickness edited on the
    // structure page): it is drawn in the secondary text colour, which reads on the page, rather than the faint grey
    // of a disabled field.
    color: enabled ? Material.foreground : Material.secondaryTextColor
    onActiveFocusChanged: {
        if (activeFocus)
            textOnEntry = text;

    }
    onEditingFinished: {
        // A cell made read-only while it was being typed into (its layer took a material that sets the value) hands
        // nothing over: the value is no longer the user's to give, and handing it over from within the change that
        // made the cell read-only would edit the layer in the middle of that change. The same change gives the cell
        // the value now in use.
        if (!root.enabled)
            return ;

        if (root.text !== root.textOnEntry || root.refused)
            root.committed(root.text);

        // A refused text is not kept on screen: the cell shows the value in use again, framed in red until a value is
        // taken. The text is edited in place rather than assigned, so that the cell goes on following its value.
        if (root.refused && root.text !== root.textOnEntry) {
            var kept = root.textOnEntry;
            root.remove(0, root.length);
            root.insert(0, kept);
        }
        textOnEntry = text;
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

    // The style draws the field's line a little under its text area; without the bottom padding that would be
    // below the cell, across whatever is under the table. The line stays inside the cell.
    background: Rectangle {
        y: root.height - height
        implicitWidth: 120
        height: root.activeFocus || root.hovered ? 2 : 1
        color: root.activeFocus ? root.Material.accentColor : (root.hovered ? root.Material.primaryTextColor : root.Material.hintTextColor)
    }

}
