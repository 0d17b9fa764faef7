import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15

PageCase {
    id: tc

    property MainWindowHarness h
    property var config: null
    property var page: null

    // Opens the configuration page with a known screen: largest zoom 2.5, zoom 1, no high resolution.
    function openPage() {
        h.open(true);
        config = h.find("config");
        config.maxDuMin = 2.5;
        config.zoomRatio = 1;
        config.booUHD = false;
        config.saveConfig();
        h.find("principalLoader").source = "qrc:/ihm/MConf/MConf_win.qml";
        tryCompare(h.find("principalLoader"), "status", Loader.Ready);
        page = h.page();
        compare(page.objectName, "configurationPage");
        return page;
    }

    // Moves the zoom slider to v (a tenth at a time) as a user does: a click at its left end takes it to 0 and gives
    // it the keyboard, then each Right arrow moves it a tenth on.
    function moveSlider(v) {
        var slider = h.findInPage("zoomSlider");
        input.activate(slider);
        input.click(slider, 0, slider.height / 2);
        compare(slider.value, 0);
        verify(slider.activeFocus, "the slider takes the keyboard when clicked");
        for (var i = 0; i < Math.round(v * 10); ++i) keyClick(Qt.Key_Right)
        fuzzyCompare(slider.value, v, 1e-09);
    }

    function cleanup() {
        traducteur.selectLanguage("fr");
        if (page && page.confirmDialog)
            page.closeDialog();

        page = null;
        h.close();
    }

    function test_sliderEndsWithoutHighResolution_data() {
        return [{
            "tag": "left end",
            "v": 0,
            "percent": "50 %"
        }, {
            "tag": "middle",
            "v": 0.5,
            "percent": "100 %"
        }, {
            "tag": "right end",
            "v": 1,
            "percent": "150 %"
        }];
    }

    function test_sliderEndsWithoutHighResolution(data) {
        openPage();
        moveSlider(data.v);
        compare(h.findInPage("zoomPercent").text, data.percent);
    }

    function test_sliderRangeInHighResolution() {
        openPage();
        mouseClick(h.findInPage("highResolutionBox"));
        verify(config.booUHD);
        moveSlider(1);
        fuzzyCompare(page.zoom, 2.5, 1e-09);
        moveSlider(0);
        fuzzyCompare(page.zoom, 0.5, 1e-09);
    }

    function test_uncheckHighResolutionCapsZoom() {
        openPage();
        var box = h.findInPage("highResolutionBox");
        mouseClick(box);
        verify(config.booUHD);
        // 1.9 in high-resolution mode: v = (1.9 - 0.5) / (2.5 - 0.5).
        moveSlider(0.7);
        fuzzyCompare(page.zoom, 1.9, 1e-09);
        mouseClick(box);
        verify(!config.booUHD);
        fuzzyCompare(page.zoom, 1.5, 1e-09);
        compare(h.findInPage("zoomSlider").value, 1);
    }

    function test_validateUnchangedGoesHome() {
        openPage();
        mouseClick(h.findInPage("validateButton"));
        tryCompare(h.find("principalLoader"), "status", Loader.Ready);
        compare(h.page().objectName, "homePage");
        fuzzyCompare(config.zoomRatio, 1, 1e-09);
    }

    function test_cancelGoesHome() {
        openPage();
        mouseClick(h.findInPage("cancelButton"));
        tryCompare(h.find("principalLoader"), "status", Loader.Ready);
        compare(h.page().objectName, "homePage");
    }

    function test_validateThenYesKeepsZoom() {
        openPage();
        var session = h.find("mySession");
        moveSlider(0.7);
        mouseClick(h.findInPage("validateButton"));
        verify(page.confirmDialog !== null);
        fuzzyCompare(config.zoomRatio, 1.2, 1e-09);
        // The window takes the minimum size at the new scale.
        var style = h.find("styleGraphique");
        fuzzyCompare(h.win.width, Math.min(style.intMinWdwLrg * style.k, Screen.desktopAvailableWidth), 1);
        input.answer(page.confirmDialog, Dialog.Yes);
        tryCompare(h.find("principalLoader"), "status", Loader.Ready);
        compare(h.page().objectName, "homePage");
        fuzzyCompare(session.getKZoom(), 1.2, 1e-09);
        fuzzyCompare(config.zoomRatio, 1.2, 1e-09);
    }

    function test_validateThenNoRestores() {
        openPage();
        moveSlider(0.2);
        mouseClick(h.findInPage("validateButton"));
        fuzzyCompare(config.zoomRatio, 0.7, 1e-09);
        input.answer(page.confirmDialog, Dialog.No);
        fuzzyCompare(config.zoomRatio, 1, 1e-09);
        fuzzyCompare(page.zoom, 1, 1e-09);
        verify(page.confirmDialog === null);
        compare(h.page().objectName, "configurationPage");
        compare(page.seconde, 15);
        // The page keeps following the window's scale after the answer.
        config.zoomRatio = 1.3;
        fuzzyCompare(page.k, h.find("styleGraphique").k, 1e-09);
    }

    function test_countdownRunsOut() {
        openPage();
        var timer = h.findInPage("timerValide");
        moveSlider(0.8);
        mouseClick(h.findInPage("validateButton"));
        var dialog = page.confirmDialog;
        verify(dialog !== null);
        verify(timer.running);
        var text = findChild(dialog.contentItem, "questionText");
        verify(text.text.indexOf("15 s") > 0, text.text);
        for (var i = 0; i < 5; ++i) {
            timer.triggered();
        }
        // Still asking at 10 s.
        compare(page.seconde, 10);
        verify(text.text.indexOf("10 s") > 0, text.text);
        verify(page.confirmDialog !== null);
        for (var j = 0; j < 10; ++j) {
            timer.triggered();
        }
        // At 0 s the previous zoom and the minimum window at that zoom come back; the page stays.
        verify(page.confirmDialog === null);
        verify(!timer.running);
        fuzzyCompare(config.zoomRatio, 1, 1e-09);
        compare(page.seconde, 15);
        var style = h.find("styleGraphique");
        fuzzyCompare(h.win.height, Math.min(style.intMinWdwHtr * style.k, Screen.desktopAvailableHeight), 1);
        compare(h.page().objectName, "configurationPage");
    }

    function test_languageChoiceTranslatesAtOnce() {
        openPage();
        var session = h.find("mySession");
        var box = h.findInPage("languageBox");
        var cancel = h.findInPage("cancelButton");
        compare(cancel.text, "Annuler");
        input.pick(box, 1);
        compare(cancel.text, "Cancel");
        compare(session.getLanguage(), 1);
        compare(session.langue, 1);
        // Restored at the next start.
        h.close();
        page = null;
        h.open(false);
        compare(findChild(h.findInPage("tileRoad"), "tileLabel").text, "Road design");
    }

    function test_colourListDisabled() {
        openPage();
        var themes = h.findInPage("themeBox");
        verify(!themes.enabled);
        compare(themes.currentIndex, 1);
        compare(themes.currentText, "Ocean");
    }

    name: "Configuration"
    when: windowShown

    UserInput {
        id: input

        test: tc
    }

    h: MainWindowHarness {
        test: tc
    }

}
