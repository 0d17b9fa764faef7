import FileChooserDialog 1.0
import QtQuick 2.15

// A file dialog built at run time from this fixed document: the page gives the title, the filters, the starting folder
// and the mode as properties, never by composing declarative text. The dialog is application-modal, answers with the
// file the name typed stands for (given an extension when saving, looked for with the dialog's extensions when
// opening), and removes itself once answered.
FileChooserDialog {
    id: root

    signal chosen(url address)

    onAccepted: {
        root.chosen(root.fileUrl);
        root.destroy();
    }
    onRejected: root.destroy()
}
