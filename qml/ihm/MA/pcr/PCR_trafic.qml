import "../mech"
import QtQuick 2.15

// The traffic page of the ACR/PCR module: the design page with the ACR of each aircraft.
MA_trafic {
}
