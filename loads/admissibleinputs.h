// What each input of an admissible value may be, one rule for the road's admissible-values page and the stand-alone
// calculator: the same text is taken, or refused with the same reason, wherever it is typed.
#pragma once

#include "roadtrafficrules.h"

#include <QObject>
#include <QString>

class AdmissibleInputs : public QObject
{
    Q_OBJECT

public:
    // CAM, the mean aggressiveness of a heavy vehicle against the reference axle: the guides' values lie below 2, and
    // 10 leaves room for any special traffic. NE, from CAM and the cumulated heavy traffic, is at most the product of
    // their bounds: a number the field shows whole.
    static constexpr double MAX_CAM = 10.0;
    static constexpr double MAX_NE = MAX_CAM * RoadTrafficRules::MAX_PL;

    explicit AdmissibleInputs(QObject *parent = nullptr) : QObject(parent) {}

    // Why text, not empty, cannot be the input key ("cam", "ne", "epsi6", "sigma6", "munb", "edd", "etf", "hs",
    // "invkd" or "invKd", "sh", "sn", "a", "b", "ksOther"), as a clause naming the number read; empty when it can.
    static QString refusal(const QString &key, const QString &text);
    // Whether the finite number value is one the input key takes, as a typed text of it would be; and what the key
    // takes, as a clause ("un nombre strictement positif est attendu"). The files that carry the inputs read them by
    // the same rule.
    static bool takes(const QString &key, double value);
    static QString expected(const QString &key);
};
