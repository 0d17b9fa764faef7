import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Templates 2.15 as T

// A dialog: a framed sheet with its title in bold at the top and its buttons at the foot.
T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0) + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: 24
    topPadding: 20
    // The sheet's outline just outside the popup, where the header and footer a page gives it cannot cover it.
    topInset: -1
    bottomInset: -1
    leftInset: -1
    rightInset: -1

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
        font.bold: true
        font.pixelSize: 16
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Dim {
    }

    T.Overlay.modeless: Dim {
    }

}
