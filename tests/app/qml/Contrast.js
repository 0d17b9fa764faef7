.pragma library

// Contrast of two opaque colours as a person sees them, from 1 (the same) to 21 (black and white), from the relative
// luminances of their sRGB channels. The suites keep their own copy of the formula, apart from the style's, so that a
// slip in the style's arithmetic cannot pass its own check.
function luminance(c) {
    var channel = function channel(v) {
        return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

function ratio(a, b) {
    var la = luminance(a);
    var lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// The contrast of a cell's text as shown, read back through `helper` from the window's last drawn frame: the fill
// near the cell's top left corner, the text as the pixel of its middle rows that differs most from the fill (the core
// of a stroke, not its blended edge).
function shownText(helper, cell) {
    var fill = helper.shownColour(cell, 2, 2);
    var text = fill;
    var rows = [cell.height / 2 - 1, cell.height / 2 + 1];
    for (var r = 0; r < rows.length; ++r) {
        for (var x = 0; x < cell.width; ++x) {
            var c = helper.shownColour(cell, x, rows[r]);
            if (ratio(c, fill) > ratio(text, fill))
                text = c;

        }
    }
    return {
        "ratio": ratio(text, fill),
        "text": text,
        "fill": fill
    };
}
