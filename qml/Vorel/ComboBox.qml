import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import QtQuick.Controls.impl 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15

// The Material combo box, with its background and its list drawn by every scene graph, and a list as wide as its
// longest entry: a closed box sized for its page would otherwise cut the longer entries ("Cendres Vo…") with no way
// of reading them. The list stays inside the window; an entry longer than the window is shortened there.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    Material.elevation: flat ? (control.pressed || control.hovered ? 2 : 0) : (control.pressed ? 8 : 2)
    Material.background: flat ? "transparent" : undefined
    Material.foreground: flat ? undefined : Material.primaryTextColor

    delegate: MenuItem {
        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        Material.foreground: control.currentIndex === index ? ListView.view.contentItem.Material.accent : ListView.view.contentItem.Material.foreground
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: ColorImage {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        source: "qrc:/qt-project.org/imports/QtQuick/Controls.2/Material/images/drop-indicator.png"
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
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        selectionColor: control.Material.accentColor
        selectedTextColor: control.Material.primaryHighlightedTextColor
        verticalAlignment: Text.AlignVCenter

        cursorDelegate: CursorDelegate {
        }

    }

    background: Surface {
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: control.flat ? 0 : 2
        color: !control.editable ? control.Material.dialogColor : "transparent"
        raised: control.enabled && !control.editable && control.Material.background.a > 0
        elevation: control.Material.elevation
        outlined: raised

        Rectangle {
            visible: control.editable
            y: parent.y + control.baselineOffset
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.editable && control.activeFocus ? control.Material.accentColor : control.Material.hintTextColor
        }

        Ripple {
            clip: control.flat
            clipRadius: control.flat ? 0 : 2
            x: control.editable && control.indicator ? control.indicator.x : 0
            width: control.editable && control.indicator ? control.indicator.width : parent.width
            height: parent.height
            pressed: control.pressed
            anchor: control.editable && control.indicator ? control.indicator : control
            active: control.pressed || control.visualFocus || control.hovered
            color: control.Material.rippleColor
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
            // A list item's padding on each side (16) and a pixel for the rounding of the drawn text's width.
            return Math.ceil(widest) + 2 * 16 + 1 + leftPadding + rightPadding;
        }

        y: control.editable ? control.height - 5 : 0
        width: Math.min(Math.max(control.width, entriesWidth), control.Window.width > 0 ? control.Window.width - leftMargin - rightMargin : Infinity)
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        transformOrigin: Item.Top
        topMargin: 12
        bottomMargin: 12
        // With margins the list is moved back inside the window when it is wider than the room right of the box.
        leftMargin: 6
        rightMargin: 6
        Material.theme: control.Material.theme
        Material.accent: control.Material.accent
        Material.primary: control.Material.primary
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
                property: "scale"
                from: 0.9
                easing.type: Easing.OutQuint
                duration: 220
            }

            NumberAnimation {
                property: "opacity"
                from: 0
                easing.type: Easing.OutCubic
                duration: 150
            }

        }

        exit: Transition {
            NumberAnimation {
                property: "scale"
                to: 0.9
                easing.type: Easing.OutQuint
                duration: 220
            }

            NumberAnimation {
                property: "opacity"
                to: 0
                easing.type: Easing.OutCubic
                duration: 150
            }

        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            T.ScrollIndicator.vertical: ScrollIndicator {
            }

        }

        background: Surface {
            radius: 2
            color: parent.Material.dialogColor
            raised: control.enabled
            elevation: 8
            outlined: true
        }

    }

}
