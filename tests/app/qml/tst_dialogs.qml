import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The dialog templates that pages create at run time, with the texts given as properties.
PageCase {
    id: tc

    property MainWindowHarness h
    // A dialog made from its document here takes its context from this document, not from the window where the pages
    // make it: the window's font and sizes it reads are given here under the window's names.
    readonly property QtObject myFont: h.win ? findChild(h.win, "myFont") : null
    readonly property QtObject styleGraphique: h.win ? findChild(h.win, "styleGraphique") : null

    function cleanup() {
        h.close();
    }

    function test_fileChooserTakesItsSettings_data() {
        return [{
            "tag": "folder given at creation",
            "atCreation": "file:///tmp",
            "folder": "/tmp"
        }, {
            "tag": "folder given before opening",
            "beforeOpening": "file:///tmp",
            "folder": "/tmp"
        }, {
            "tag": "no folder: the home folder",
            "folder": testHelper.homeFolder()
        }, {
            "tag": "a folder that does not exist",
            "beforeOpening": "file:///tmp/vorel-absent/plus-loin"
        }];
    }

    // The dialog shows the page's title, filters and mode and opens on the folder given, or on a folder that exists;
    // Escape closes it without a choice, and it removes itself.
    function test_fileChooserTakesItsSettings(data) {
        h.open(true);
        var component = Qt.createComponent("qrc:/ihm/common/FileChooser.qml");
        compare(component.status, Component.Ready, component.errorString());
        var settings = {
            "objectName": "chooserUnderTest",
            "title": "Sélection du fichier projet",
            "nameFilters": ["Fichiers (*.zmsp)", "Tous les fichiers (*)"],
            "selectExisting": true
        };
        if (data.atCreation)
            settings.folder = data.atCreation;

        var dialog = component.createObject(h.page(), settings);
        verify(dialog !== null);
        compare(dialog.modality, Qt.ApplicationModal);
        if (data.beforeOpening)
            dialog.folder = data.beforeOpening;

        var spy = createTemporaryObject(signalSpy, tc, {
            "target": dialog,
            "signalName": "chosen"
        });
        dialog.open();
        tryVerify(function() {
            return testHelper.shownFileDialog().title === "Sélection du fichier projet";
        }, 20000, "the file dialog is shown");
        var shown = testHelper.shownFileDialog();
        compare(shown.nameFilters, ["Fichiers (*.zmsp)", "Tous les fichiers (*)"]);
        verify(shown.existingOnly);
        verify(shown.applicationModal);
        if (data.folder)
            compare(shown.folder, data.folder);
        else
            verify(testHelper.exists(shown.folder), "the folder shown: " + shown.folder);
        verify(testHelper.cancelFileDialog());
        tryVerify(function() {
            return findChild(h.page(), "chooserUnderTest") === null;
        }, 20000, "the dialog removes itself");
        compare(testHelper.shownFileDialog().title, undefined);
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

    function test_questionAnsweredOnce_data() {
        return [{
            "tag": "Oui",
            "button": "questionYes",
            "signal": "yes"
        }, {
            "tag": "Non",
            "button": "questionNo",
            "signal": "no"
        }];
    }

    // A second click on the answer just given, landing on the question while it fades out (a quick double click),
    // answers nothing more.
    function test_questionAnsweredOnce(data) {
        h.open(true);
        var component = Qt.createComponent("qrc:/ihm/common/QuestionDialog.qml");
        compare(component.status, Component.Ready, component.errorString());
        var dialog = component.createObject(h.page(), {
            "title": "Valider",
            "message": "Supprimer le véhicule ?"
        });
        var answers = createTemporaryObject(signalSpy, tc, {
            "target": dialog,
            "signalName": data.signal
        });
        dialog.open();
        tryCompare(dialog, "opened", true);
        var button = findChild(dialog, data.button);
        mouseClick(button);
        verify(dialog.visible, "the question still fading out");
        mouseClick(button);
        tryCompare(dialog, "visible", false);
        compare(answers.count, 1);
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
