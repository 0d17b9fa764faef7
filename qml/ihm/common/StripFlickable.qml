import QtQuick 2.15
import QtQuick.Controls 2.15

// A table view whose scroll bars are drawn over its content: each bar keeps a strip of its own beside it, so that the
// last column and the last row can be brought clear of them. A bar is needed where the content is larger than the
// view, or where the other bar's strip makes it so, and is then drawn at all times rather than only while scrolling.
Flickable {
    id: view

    // The bars' object names, by which the tests find them.
    property string verticalBarName: ""
    property string horizontalBarName: ""
    readonly property bool needsVertical: contentHeight > height || (contentWidth > width && contentHeight + horizontalBar.height > height)
    readonly property bool needsHorizontal: contentWidth > width || (contentHeight > height && contentWidth + verticalBar.width > width)

    rightMargin: needsVertical ? verticalBar.width : 0
    bottomMargin: needsHorizontal ? horizontalBar.height : 0
    clip: true

    ScrollBar.vertical: ScrollBar {
        id: verticalBar

        objectName: view.verticalBarName
        policy: ScrollBar.AlwaysOn
        visible: view.needsVertical
    }

    ScrollBar.horizontal: ScrollBar {
        id: horizontalBar

        objectName: view.horizontalBarName
        policy: ScrollBar.AlwaysOn
        visible: view.needsHorizontal
    }

}
