// The design risks the method evaluates, in percent, as a field that takes them to so many decimals takes them: the
// risks of its grid within the reach of the method's normal quantile. Outside that reach the quantile is pinned at an
// end, which is another risk's, so the risk is refused where it is typed; the words that say so name the very ends
// the field takes, on its own step.
#pragma once

#include <QObject>
#include <QString>

class RiskRange : public QObject
{
    Q_OBJECT

public:
    explicit RiskRange(QObject *parent = nullptr) : QObject(parent) {}

    // The least and the largest risk, in percent, with at most `decimals` decimals, that the quantile reaches.
    static double lowest(int decimals);
    static double highest(int decimals);
    // Whether percent lies within those two (its decimals are the field's own matter).
    static bool takes(double percent, int decimals);
    // The risks taken, as a phrase ("un nombre de 0,9 à 99,1, les risques que la méthode évalue").
    static QString range(int decimals);
    // What a risk must be, as a clause ("le risque (%) est un nombre de 0,9 à 99,1, les risques que la méthode
    // évalue").
    static QString expected(int decimals);
};
