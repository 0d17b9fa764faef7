import QtQuick 2.15
import "qrc:/ihm/common"

// A page of the main loader that opens the frost materials window as the frost structure page does: a new window
// each time, taking nothing from the page.
Item {
    property var window: null

    function openWindow() {
        window = frostWindow.createObject(null);
        window.show();
        return window;
    }

    objectName: "frostWindowHost"

    Component {
        id: frostWindow

        FrostMaterialsWindow {
        }

    }

}
