import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal question with Yes and No, built at run time from this fixed document: the caller sets the title and the
// text as properties, never by composing declarative text. The buttons read "Oui" then "Non" on every platform, as
// the program's own message boxes do: the platform's habit would put them the other way round on some desktops.
Dialog {
    id: root

    property alias message: body.text

    signal yes()
    signal no()

    modal: true
    closePolicy: Popup.NoAutoClose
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

    footer: DialogButtonBox {
        objectName: "questionButtons"
        // Buttons in the order they are declared, whatever the platform's layout.
        buttonLayout: DialogButtonBox.WinLayout
        alignment: Qt.AlignRight

        Button {
            objectName: "questionYes"
            text: qsTr("Oui") + traducteur.emptyString
            font.family: myFont.family
            DialogButtonBox.buttonRole: DialogButtonBox.YesRole
        }

        Button {
            objectName: "questionNo"
            text: qsTr("Non") + traducteur.emptyString
            font.family: myFont.family
            DialogButtonBox.buttonRole: DialogButtonBox.NoRole
        }

    }

}
