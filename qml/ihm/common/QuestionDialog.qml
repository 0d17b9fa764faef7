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
    // As wide as the text on one line, but at most most of the window: a longer text wraps inside the dialog.
    contentWidth: Math.min(metrics.advanceWidth + 1, Overlay.overlay ? 0.8 * Overlay.overlay.width : metrics.advanceWidth + 1)
    contentHeight: body.implicitHeight
    onAccepted: root.yes()
    onRejected: root.no()

    Label {
        id: body

        objectName: "questionText"
        width: root.availableWidth
        wrapMode: Text.WordWrap
        font.family: myFont.family
        font.pixelSize: styleGraphique.textSize
    }

    TextMetrics {
        id: metrics

        font: body.font
        text: body.text
    }

}
