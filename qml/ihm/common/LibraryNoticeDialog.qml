import QtQuick 2.15
import QtQuick.Controls 2.15

// What loading a user materials library gave, when the user is to read it before going on: which file, and why it
// was refused or which of its lines were left out, in the library's own words. The text is named after the dialog
// ("<name>Text"); a long list scrolls within the window. A notice of another file read at start gives its own title.
Dialog {
    id: root

    property alias text: noticeText.text

    title: qsTr("Bibliothèque de matériaux utilisateurs") + traducteur.emptyString
    modal: true
    standardButtons: Dialog.Ok
    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay.width - 4 * styleGraphique.k, 160 * styleGraphique.k)
    height: Math.min(implicitHeight, Overlay.overlay.height - 2 * styleGraphique.k)

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Label {
            id: noticeText

            objectName: root.objectName + "Text"
            width: root.availableWidth
            // A path has no blank to wrap at.
            wrapMode: Text.Wrap
            font.family: myFont.family
            font.pixelSize: styleGraphique.textSize
        }

    }

}
