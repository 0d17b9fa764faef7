import QtQuick 2.15
import QtQuick.Controls 2.15

// A table cell that hands its text over when editing ends; a refused value is framed in red until it is corrected.
TextField {
    id: root

    property bool refused: false

    signal committed(string value)

    // The cells are lower than a form field: the text is centred without the field's own padding.
    topPadding: 0
    bottomPadding: 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    selectByMouse: true
    font.pixelSize: styleGraphique.intBodyTxtSize
    onEditingFinished: root.committed(root.text)

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "red"
        border.width: 2
        visible: root.refused
    }

}
