import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// What a button (or a list entry) shows: its picture, its text, or both side by side, centred or from the left. A
// text longer than the room is cut with an ellipsis; the implicit width stays the whole text's, so a page can tell.
Item {
    id: root

    property T.AbstractButton button
    property color color
    property int alignment: Qt.AlignHCenter
    readonly property bool showsIcon: button !== null && String(button.icon.source) !== "" && button.display !== T.AbstractButton.TextOnly
    readonly property bool showsText: button !== null && button.text !== "" && button.display !== T.AbstractButton.IconOnly
    readonly property real iconRoom: showsIcon ? button.icon.width + (showsText ? button.spacing : 0) : 0

    implicitWidth: iconRoom + (showsText ? label.implicitWidth : 0)
    implicitHeight: Math.max(showsIcon ? button.icon.height : 0, showsText ? label.implicitHeight : 0)

    Row {
        x: root.alignment & Qt.AlignLeft ? 0 : Math.max(0, (root.width - width) / 2)
        height: parent.height
        spacing: root.showsIcon && root.showsText ? root.button.spacing : 0

        TintedIcon {
            visible: root.showsIcon
            anchors.verticalCenter: parent.verticalCenter
            width: root.button ? Math.min(root.button.icon.width, root.width) : 0
            height: root.button ? Math.min(root.button.icon.height, root.height) : 0
            source: root.button ? root.button.icon.source : ""
            color: root.button ? root.button.icon.color : "transparent"
        }

        Text {
            id: label

            visible: root.showsText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - root.iconRoom))
            text: root.button ? root.button.text : ""
            font: root.button ? root.button.font : Qt.application.font
            color: root.color
            elide: Text.ElideRight
            horizontalAlignment: root.alignment & Qt.AlignLeft ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

    }

}
