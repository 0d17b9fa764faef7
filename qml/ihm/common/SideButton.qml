import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of a page's side bar: its label wraps onto two lines instead of being cut short, and the button grows to
// hold it.
Button {
    id: root

    height: Math.max(styleGraphique.intLeftTbBtnH, label.implicitHeight + 2 * styleGraphique.k)
    font.pixelSize: styleGraphique.intBodyTxtSize

    contentItem: Label {
        id: label

        text: root.text
        font: root.font
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: root.enabled ? 1 : 0.4
    }

}
