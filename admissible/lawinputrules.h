// The sign each input of an admissible value's law takes, one rule for the cells that type it, the libraries that give
// it and the files that carry it: the fatigue slope b of an unbound material is negative; 1/Kd, S_h and S_n may be 0
// (not given, or no spread); every other input of the laws is a positive quantity. The keys are those of the
// admissible-value fields ("epsi6", "sigma6", "munb", "edd", "etf", "hs", "a", "b", "invkd", "sh", "sn", "ksOther",
// "cam", "ne"); the bounds of the traffic inputs (CAM, NE) are the traffic's own.
#pragma once

#include <QCoreApplication>
#include <QString>

class LawInputRules
{
    Q_DECLARE_TR_FUNCTIONS(AdmissibleInputs)

public:
    // Kc calibrates the method against the behaviour of real pavements: the libraries give it from 0.1 to 3.5, the
    // page types it from 1 to 3.5 by tenths; beyond them it calibrates nothing the method knows.
    static constexpr double MIN_KC = 0.1;
    static constexpr double MAX_KC = 3.5;

    // Whether the sign of the finite number value is one key takes; false for a number that is not finite.
    static bool takes(const QString &key, double value);
    // 0 is a value key takes (a spread of 0, a 1/Kd not given).
    static bool zeroTaken(const QString &key);
    // What key takes, as a clause ("un nombre strictement positif est attendu").
    static QString expected(const QString &key);
};
