import QtQuick 2.15
import QtQuick.Controls 2.15

// A list whose entries are long sentences (pavement classes, agglomeration classes, library names): the shown entry
// and the entries of the open list wrap onto a second line rather than lose their end.
ComboBox {
    id: root

    contentItem: Label {
        objectName: root.objectName + "Text"
        leftPadding: root.mirrored ? 0 : 12
        rightPadding: root.mirrored ? 12 : 0
        topPadding: 2
        bottomPadding: 2
        text: root.displayText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font: root.font
    }

    delegate: ItemDelegate {
        objectName: root.objectName + "Entry" + index
        width: root.popup.width
        highlighted: root.highlightedIndex === index
        font: root.font

        contentItem: Label {
            text: root.textRole ? (Array.isArray(root.model) ? modelData[root.textRole] : model[root.textRole]) : modelData
            wrapMode: Text.Wrap
            font: root.font
        }

    }

}
