import "../mech"
import QtQuick 2.15

// The structure page of the ACR/PCR module: the design page without its design switches.
MA_struct {
}
