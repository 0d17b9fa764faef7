import QtQuick 2.15

// The report settings of the airfield design module.
AeroReport {
    pcr: false
}
