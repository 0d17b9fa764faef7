import QtQuick 2.15
import QtTest 1.15

// The back-calculation graphs as they are drawn: their tick labels and titles in the configured family at the page's
// text size. A canvas refuses a family that the font database does not list by that name and then draws in its own
// default font, smaller, whatever the page's size.
PageCase {
    id: tc

    property MainWindowHarness h

    function cleanup() {
        h.close();
    }

    function test_measurePlotDrawsAtThePageSize() {
        h.openStarter("tileBackCalculation", "rcWin");
        h.input.click(h.findInPage("stepButton2"));
        var plot = h.findInPage("measurePlot");
        tryVerify(function() {
            return plot.visible && plot.width > 12 * plot.fontSize && plot.height > 8 * plot.fontSize;
        }, 20000, "the measurement graph shown");
        h.drawn(plot);
        // The canvas's font as it took it: family, point size, pixel size, ...
        var font = plot.getContext("2d").font.split(",");
        compare(Number(font[2]), Math.round(plot.fontSize), "the labels' pixel size");
        verify(Qt.fontFamilies().indexOf(font[0]) >= 0, "a family of the font database: " + font[0]);
    }

    name: "RCPlot"
    when: windowShown

    h: MainWindowHarness {
        test: tc
    }

}
