import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The dialog templates that pages create at run time, with the texts given as properties.
TestCase {
    id: tc

    property MainWindowHarness h

    function cleanup() {
        h.close();
    }

    function test_fileChooserTakesItsSettings() {
        h.open(true);
        var component = Qt.createComponent("qrc:/ihm/common/FileChooser.qml");
        compare(component.status, Component.Ready, component.errorString());
        var dialog = component.createObject(h.page(), {
            "title": "Sélection du fichier projet",
            "nameFilters": ["Fichiers (*.zmsp)"],
            "folder": "file:///tmp",
            "selectExisting": true
        });
        verify(dialog !== null);
        compare(dialog.title, "Sélection du fichier projet");
        compare(dialog.nameFilters, ["Fichiers (*.zmsp)"]);
        compare(dialog.modality, Qt.ApplicationModal);
        var spy = createTemporaryObject(signalSpy, tc, {
            "target": dialog,
            "signalName": "chosen"
        });
        // Cancelled as the platform's dialog cancels, which cannot be driven offscreen.
        dialog.rejected();
        wait(0);
        compare(spy.count, 0);
    }

    function test_questionDialogShowsItsMessage() {
        h.open(true);
        var component = Qt.createComponent("qrc:/ihm/common/QuestionDialog.qml");
        compare(component.status, Component.Ready, component.errorString());
        var dialog = component.createObject(h.page(), {
            "title": "Valider",
            "message": "Etes-vous sûr(e) ?"
        });
        var yes = createTemporaryObject(signalSpy, tc, {
            "target": dialog,
            "signalName": "yes"
        });
        dialog.open();
        tryCompare(dialog, "opened", true);
        compare(findChild(dialog.contentItem, "questionText").text, "Etes-vous sûr(e) ?");
        h.input.answer(dialog, Dialog.Yes);
        compare(yes.count, 1);
        dialog.destroy();
    }

    name: "Dialogs"
    when: windowShown

    Component {
        id: signalSpy

        SignalSpy {
        }

    }

    h: MainWindowHarness {
        test: tc
    }

}
