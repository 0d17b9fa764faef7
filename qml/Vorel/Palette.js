.pragma library

// The colours of the style, worked out from the few a theme gives: the surface a control sits on, the text drawn on
// it and the accent. Raised parts are the surface moved towards the text colour, so that they stand out in a dark
// theme and in a light one alike, and a text is drawn in a colour that reads on what lies beneath it.

// Share of the text colour in a raised surface (a button, a switch track) and in the tints of hover and press.
var RAISED = 0.16;
var HOVERED = 0.06;
var PRESSED = 0.14;
var SELECTED = 0.16;
// Share of the text colour in an outline, and in a disabled control's text.
var OUTLINE = 0.35;
var DISABLED_TEXT = 0.45;
// The least contrast between a text and its background: the usual threshold for body text.
var READABLE = 4.5;

function channel(v) {
    return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance of an opaque colour, 0 for black to 1 for white.
function luminance(c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
function contrast(a, b) {
    var la = luminance(a);
    var lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// `from` moved towards `to` by the share t, opaque.
function mix(from, to, t) {
    return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1);
}

function alpha(c, a) {
    return Qt.rgba(c.r, c.g, c.b, a);
}

// The colour wanted for a text when it reads on `fill`, otherwise black or white, whichever reads better.
function readable(wanted, fill) {
    if (contrast(wanted, fill) >= READABLE)
        return wanted;

    var black = Qt.rgba(0, 0, 0, 1);
    var white = Qt.rgba(1, 1, 1, 1);
    return contrast(black, fill) >= contrast(white, fill) ? black : white;
}

// A colour given to a control itself, rather than passed down from what holds it.
function ownColour(own, inherited) {
    return inherited !== undefined && inherited !== null && !Qt.colorEqual(own, inherited);
}

// Where a check box's, a radio button's or a switch's mark goes across the control: before its text, after it when
// mirrored, in the middle when there is no text.
function markX(control, markWidth) {
    if (!control.text)
        return control.leftPadding + (control.availableWidth - markWidth) / 2;

    return control.mirrored ? control.width - markWidth - control.rightPadding : control.leftPadding;
}

// How much of the text colour tints a button's background under the pointer and while pressed.
function pressTint(control) {
    return control.down ? PRESSED : control.hovered ? HOVERED : 0;
}

// The same for a list entry, which also shows that it is highlighted or has the keyboard's focus.
function entryTint(control) {
    if (control.down)
        return PRESSED + HOVERED;

    return control.highlighted ? SELECTED : control.hovered || control.visualFocus ? HOVERED : 0;
}
