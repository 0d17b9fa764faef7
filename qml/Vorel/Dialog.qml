import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T

// A dialog: a framed sheet with its title in bold at the top and its buttons at the foot.
T.Dialog {
    id: control

    // From the moment it starts to go until it is shown again.
    property bool closing: false

    // The title's room is measured apart: the elided title works its own implicit width out on demand, and it did so
    // while the dialog's width was being worked out, a binding loop whenever a text or a font changed.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding, header && header.visible ? Math.ceil(titleMetrics.advanceWidth) + header.leftPadding + header.rightPadding : 0, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0) + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: 24
    topPadding: 20
    // The sheet's outline just outside the popup, where the header and footer a page gives it cannot cover it.
    topInset: -1
    bottomInset: -1
    leftInset: -1
    rightInset: -1
    onAboutToHide: closing = true
    onAboutToShow: closing = false

    // While the dialog goes it takes no click: a second click on the button just pressed, a quick double click,
    // landed on the dialog fading out, answered it again, and what the answer does was done twice.
    MouseArea {
        objectName: "dialogShield"
        parent: control.contentItem ? control.contentItem.parent : null
        anchors.fill: parent
        z: 1000
        enabled: control.closing
        acceptedButtons: Qt.AllButtons
    }

    TextMetrics {
        id: titleMetrics

        font.family: control.font.family
        font.bold: true
        font.pixelSize: 16
        text: control.title
    }

    enter: Fade {
        shown: true
    }

    exit: Fade {
        shown: false
    }

    background: Sheet {
    }

    header: Label {
        visible: control.title !== ""
        text: control.title
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font: titleMetrics.font
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Dim {
    }

    T.Overlay.modeless: Dim {
    }

}
