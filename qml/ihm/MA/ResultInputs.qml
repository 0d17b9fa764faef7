import QtQuick 2.15

// The inputs a result on screen was computed from: once the project's inputs are no longer those, the result belongs
// to other data and goes, so that no result stays beside data it was not computed from.
QtObject {
    id: root

    property var project
    // With the admissible traffic, which the remaining life with it reads and the rating does not.
    property bool admissible: false
    // The inputs held, empty while no result is shown.
    property string inputs: ""

    // The result just shown was computed from the project's inputs as they are now.
    function hold() {
        inputs = aeroScreens.calculationInputs(project, admissible);
    }

    function release() {
        inputs = "";
    }

    // Whether the result shown no longer belongs to the project's inputs; it is then let go.
    function outdated() {
        if (inputs === "" || aeroScreens.calculationInputs(project, admissible) === inputs)
            return false;

        inputs = "";
        return true;
    }

}
