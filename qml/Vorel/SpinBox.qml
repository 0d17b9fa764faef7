import "Palette.js" as Palette
import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Templates 2.15 as T

// A whole number between a minus and a plus, underlined as a field is; typed into when editable.
T.SpinBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, up.implicitIndicatorHeight, down.implicitIndicatorHeight)
    spacing: 6
    topPadding: 8
    bottomPadding: 16
    leftPadding: mirrored ? (up.indicator ? up.indicator.width : 0) : (down.indicator ? down.indicator.width : 0)
    rightPadding: mirrored ? (down.indicator ? down.indicator.width : 0) : (up.indicator ? up.indicator.width : 0)

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.enabled ? control.Material.foreground : Palette.alpha(control.Material.foreground, Palette.DISABLED_TEXT)
        selectionColor: control.Material.accent
        selectedTextColor: Palette.readable(control.Material.foreground, control.Material.accent)
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: control.editable
    }

    up.indicator: SpinStep {
        box: control
        up: true
        x: control.mirrored ? 0 : control.width - width
    }

    down.indicator: SpinStep {
        box: control
        up: false
        x: control.mirrored ? control.width - width : 0
    }

    background: Item {
        implicitWidth: 192
        implicitHeight: 44

        Rectangle {
            x: control.leftPadding
            y: parent.height - control.bottomPadding / 2
            width: parent.width - control.leftPadding - control.rightPadding
            height: control.activeFocus ? 2 : 1
            color: control.activeFocus ? control.Material.accent : Palette.alpha(control.Material.foreground, Palette.OUTLINE)
        }

    }

}
