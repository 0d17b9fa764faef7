import QtQuick 2.15
import QtQuick.Controls 2.15

// A list of a table row that shows the entry its row holds. A row updated in place can get its entry before its
// entries (a row taking the aircraft of another make gets its model index, then its make's models), and a list given
// other entries goes back to its first one: the row's entry is shown again whenever the entries change.
ComboBox {
    id: root

    // The entry the row holds.
    property int shown: -1

    currentIndex: shown
    onModelChanged: currentIndex = Qt.binding(function() {
        return root.shown;
    })
}
