import QtQuick 2.15
import QtQuick.Dialogs 1.3

// A file dialog built at run time from this fixed document: the page gives the title, the filters, the starting folder
// and the mode as properties, never by composing declarative text. The dialog is application-modal and removes itself
// once answered.
FileDialog {
    id: root

    // The folder the page gave, kept until the dialog shows: the widget dialog is made when it first shows and takes
    // only a folder given from then on. The home folder when the page gives none.
    property url startFolder: shortcuts.home

    signal chosen(url address)

    modality: Qt.ApplicationModal
    Component.onCompleted: {
        if (folder.toString() !== "")
            startFolder = folder;

    }
    onFolderChanged: {
        if (!visible)
            startFolder = folder;

    }
    onVisibleChanged: {
        if (visible)
            folder = startFolder;

    }
    onAccepted: {
        root.chosen(root.fileUrl);
        root.destroy();
    }
    onRejected: root.destroy()
}
