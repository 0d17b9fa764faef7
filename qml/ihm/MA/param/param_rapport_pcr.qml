import QtQuick 2.15

// The report settings of the ACR/PCR module.
AeroReport {
    pcr: true
}
