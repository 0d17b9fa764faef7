import QtQuick 2.15

// The ACR/PCR module window: the airfield module window in its classification-rating form.
DA_win {
    pcr: true
}
