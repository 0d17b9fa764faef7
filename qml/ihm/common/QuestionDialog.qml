import QtQuick 2.15
import QtQuick.Controls 2.15

// A modal question with Yes and No, built at run time from this fixed document: the caller sets the title and the
// text as properties, never by composing declarative text. The buttons read "Oui" then "Non" on every platform, as
// the program's own message boxes do: the platform's habit would put them the other way round on some desktops.
// A question set as cancellable when made (a mis-click on the action that asks it must lose nothing) has "Annuler"
// after them, and Escape answers as "Annuler" does: neither "Oui" nor "Non" is acted on.
Dialog {
    id: root

    property alias message: body.text
    property bool cancellable: false
    // The button that answered, read when the dialog is rejected: "Non", or else "Annuler" or Escape.
    property var answeredBy: null

    signal yes()
    signal no()
    signal cancelled()

    modal: true
    closePolicy: cancellable ? Popup.CloseOnEscape : Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    // Its width set here, from what it holds: the title and the row of buttons whole. Left to the style, the width
    // would follow the title's and the buttons' own widths, which follow the width, and a text changed (another
    // language) would start that loop.
    width: Math.max(contentWidth + leftPadding + rightPadding, buttons.contentWidth + buttons.leftPadding + buttons.rightPadding, header ? titleMetrics.advanceWidth + header.leftPadding + header.rightPadding + 1 : 0)
    // As wide as the text on one line, but at most most of the window: a longer text wraps inside the dialog.
    contentWidth: Math.min(metrics.advanceWidth + 1, Overlay.overlay ? 0.8 * Overlay.overlay.width : metrics.advanceWidth + 1)
    contentHeight: body.implicitHeight
    onAboutToShow: answeredBy = null
    onAccepted: root.yes()
    onRejected: {
        if (!cancellable || answeredBy === noButton)
            root.no();
        else
            root.cancelled();
    }
    Component.onCompleted: {
        if (cancellable)
            buttons.addItem(cancelTemplate.createObject(buttons));

    }

    Label {
        id: body

        objectName: "questionText"
        width: root.availableWidth
        wrapMode: Text.WordWrap
        font.family: myFont.family
        font.pixelSize: styleGraphique.textSize
    }

    TextMetrics {
        id: titleMetrics

        font: root.header ? root.header.font : body.font
        text: root.title
    }

    TextMetrics {
        id: metrics

        font: body.font
        text: body.text
    }

    Component {
        id: cancelTemplate

        Button {
            objectName: "questionCancel"
            text: qsTr("Annuler") + traducteur.emptyString
            font.family: myFont.family
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }

    }

    footer: DialogButtonBox {
        id: buttons

        objectName: "questionButtons"
        // Buttons in the order they are declared, whatever the platform's layout.
        buttonLayout: DialogButtonBox.WinLayout
        alignment: Qt.AlignRight
        onClicked: root.answeredBy = button

        Button {
            objectName: "questionYes"
            text: qsTr("Oui") + traducteur.emptyString
            font.family: myFont.family
            DialogButtonBox.buttonRole: DialogButtonBox.YesRole
        }

        Button {
            id: noButton

            objectName: "questionNo"
            text: qsTr("Non") + traducteur.emptyString
            font.family: myFont.family
            DialogButtonBox.buttonRole: DialogButtonBox.NoRole
        }

    }

}
