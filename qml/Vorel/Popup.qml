import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A popup over the page: a framed sheet that fades in and out.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 12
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

    T.Overlay.modal: Dim {
    }

    T.Overlay.modeless: Dim {
    }

}
