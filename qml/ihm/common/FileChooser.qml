import QtQuick 2.15
import QtQuick.Dialogs 1.3

// A file dialog built at run time from this fixed document: the page gives the title, the filters, the starting folder
// and the mode as properties, never by composing declarative text. The dialog is application-modal and removes itself
// once answered.
FileDialog {
    id: root

    signal chosen(url address)

    modality: Qt.ApplicationModal
    onAccepted: {
        root.chosen(root.fileUrl);
        root.destroy();
    }
    onRejected: root.destroy()
}
