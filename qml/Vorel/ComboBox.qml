import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15

// A drop-down list: an outlined box on its surface with a small triangle, or an underlined field when it can be
// typed into. Its list opens under the box, as wide as its longest entry: a closed box sized for its page would
// otherwise cut the longer entries ("Cendres Vo…") with no way of reading them. The list stays inside the window; an
// entry longer than the window is shortened there.
T.ComboBox {
    id: control

    // Each side of a list entry's text: the padding of the entries drawn by the list.
    readonly property real entryPadding: 16
    readonly property color textColour: enabled ? Material.foreground : Palette.alpha(Material.foreground, Palette.DISABLED_TEXT)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    leftPadding: padding + (mirrored && indicator && indicator.visible ? indicator.width + spacing : 0)
    rightPadding: padding + (!mirrored && indicator && indicator.visible ? indicator.width + spacing : 0)

    delegate: MenuItem {
        width: ListView.view.width
        padding: control.entryPadding
        text: control.textAt(index)
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        // The chosen entry in the accent.
        Material.foreground: control.currentIndex === index ? control.Material.accent : control.Material.foreground
    }

    // A small triangle pointing down, centred in room as wide as the box is high.
    indicator: Canvas {
        readonly property color colour: control.textColour

        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 40
        implicitHeight: 24
        onColourChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var w = 10;
            var h = 5;
            var left = (width - w) / 2;
            var top = (height - h) / 2;
            ctx.fillStyle = colour;
            ctx.beginPath();
            ctx.moveTo(left, top);
            ctx.lineTo(left + w, top);
            ctx.lineTo(left + w / 2, top + h);
            ctx.closePath();
            ctx.fill();
        }
    }

    contentItem: T.TextField {
        padding: 6
        leftPadding: control.editable ? 2 : control.mirrored ? 0 : 12
        rightPadding: control.editable ? 2 : control.mirrored ? 12 : 0
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: control.textColour
        selectionColor: control.Material.accent
        selectedTextColor: Palette.readable(control.Material.foreground, control.Material.accent)
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        radius: control.editable ? 0 : 2
        color: control.editable ? "transparent" : Palette.mix(control.Material.background, control.Material.foreground, Palette.pressTint(control))
        border.width: control.editable ? 0 : control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? control.Material.accent : Palette.mix(control.Material.background, control.Material.foreground, Palette.OUTLINE)

        // The underline of a box that can be typed into.
        Rectangle {
            visible: control.editable
            y: parent.height - height
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.activeFocus ? control.Material.accent : Palette.alpha(control.Material.foreground, Palette.OUTLINE)
        }

    }

    popup: T.Popup {
        id: list

        // The width of the longest entry with the padding of a list item, measured each time the list opens: the
        // entries of a model may change while the box is closed.
        property real entriesWidth: 0

        // The list's items are drawn in the list's font, those a page makes itself mostly in the box's: the wider of
        // the two counts.
        function widestEntry() {
            var widest = 0;
            for (var i = 0; i < control.count; ++i) {
                var text = control.textAt(i);
                widest = Math.max(widest, listMetrics.advanceWidth(text), boxMetrics.advanceWidth(text));
            }
            // A list item's padding on each side and a pixel for the rounding of the drawn text's width.
            return Math.ceil(widest) + 2 * control.entryPadding + 1 + leftPadding + rightPadding;
        }

        // Under the box; moved up inside the window when there is no room below.
        y: control.height - control.bottomInset
        width: Math.min(Math.max(control.width, entriesWidth), control.Window.width > 0 ? control.Window.width - leftMargin - rightMargin : Infinity)
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, control.Window.height - topMargin - bottomMargin)
        padding: 0
        // The sheet's outline just outside the list, where the entries cannot cover it.
        topInset: -1
        bottomInset: -1
        leftInset: -1
        rightInset: -1
        topMargin: 12
        bottomMargin: 12
        // With margins the list is moved back inside the window when it is wider than the room right of the box.
        leftMargin: 6
        rightMargin: 6
        onAboutToShow: entriesWidth = widestEntry()

        FontMetrics {
            id: listMetrics

            font: list.font
        }

        FontMetrics {
            id: boxMetrics

            font: control.font
        }

        enter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 120
            }

        }

        exit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 120
            }

        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            ScrollIndicator.vertical: ScrollIndicator {
            }

        }

        background: Rectangle {
            color: list.Material.background
            border.width: 1
            border.color: Palette.mix(list.Material.background, list.Material.foreground, Palette.OUTLINE)
        }

    }

}
