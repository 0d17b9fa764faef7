import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The text of a check box, a radio button or a switch, with room left for its mark on the side the mark is drawn.
Text {
    property T.AbstractButton button
    property real room: button && button.indicator ? button.indicator.width + button.spacing : 0

    leftPadding: button && !button.mirrored ? room : 0
    rightPadding: button && button.mirrored ? room : 0
    text: button ? button.text : ""
    font: button ? button.font : Qt.application.font
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
