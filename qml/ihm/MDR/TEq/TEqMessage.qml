import QtQuick 2.15
import QtQuick.Controls 2.15

// A message of the equivalent-temperature pages that the user acknowledges: what a file's reading had to say, or why
// a file could not be read or written.
Dialog {
    id: root

    property alias text: message.text
    // The name the tests find the text by.
    property alias textObjectName: message.objectName

    title: qsTr("Attention") + traducteur.emptyString
    modal: true
    standardButtons: Dialog.Ok
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 4 * styleGraphique.k : 0, 160 * styleGraphique.k)

    Label {
        id: message

        width: root.availableWidth
        wrapMode: Text.WordWrap
        font.pixelSize: styleGraphique.textSize
    }

}
