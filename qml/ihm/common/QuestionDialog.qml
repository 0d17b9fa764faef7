import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal question with Yes and No, built at run time from this fixed document: the caller sets the title and the
// text as properties, never by composing declarative text.
Dialog {
    id: root

    property alias message: body.text

    signal yes()
    signal no()

    modal: true
    closePolicy: Popup.NoAutoClose
    standardButtons: Dialog.Yes | Dialog.No
    anchors.centerIn: Overlay.overlay
    onAccepted: root.yes()
    onRejected: root.no()

    Label {
        id: body

        objectName: "questionText"
        wrapMode: Text.WordWrap
        font.family: myFont.family
        font.pixelSize: styleGraphique.textSize
    }

}
