// What each quantity of a road traffic may be, one rule for every page that takes it: the road traffic page and the
// stand-alone calculator's traffic section refuse the same texts, with the same reasons. The cumulated heavy traffic,
// typed or calculated, is bounded too, since the equivalent traffic NE is made from it.
#pragma once

#include <QObject>
#include <QString>

class RoadTrafficRules : public QObject
{
    Q_OBJECT

public:
    enum Quantity { Mja, Rate, Service, Pl };
    Q_ENUM(Quantity)

    // The cumulated heavy traffic is at most MAX_PL: some hundred times the traffic of the busiest lane over a
    // century, and a number the pages show whole.
    static constexpr double MAX_PL = 1e10;
    // Heavy vehicles per day in the first year: far beyond the busiest lane, and with MAX_SERVICE years within MAX_PL.
    static constexpr double MAX_MJA = 1e5;
    // Percent a year, either growth law: a traffic that doubles every year is far beyond any forecast. At -100 % or
    // below the traffic vanishes or turns negative: the growth formulas mean nothing there.
    static constexpr double MIN_RATE = -100.0;
    static constexpr double MAX_RATE = 100.0;
    // Years: at least the one year the growth laws count from, at most a century.
    static constexpr double MIN_SERVICE = 1.0;
    static constexpr double MAX_SERVICE = 100.0;

    explicit RoadTrafficRules(QObject *parent = nullptr) : QObject(parent) {}

    // Whether the rule of q takes value (a rate in percent).
    static bool takes(Quantity q, double value);
    // What q must be, as a clause of a sentence ("un nombre d'années de 1 à 100 est attendu").
    static QString expected(Quantity q);
    // Why text cannot be a value of q, as a clause ending with what q must be; empty when it can. An empty text is
    // answered with what q must be alone.
    static QString refusal(Quantity q, const QString &text);
    // Why a cumulated traffic the other quantities give cannot be used; empty when it can.
    static QString totalRefusal(double pl);
    // Whether a declining arithmetic growth of rate percent keeps the traffic above 0 over years: it reaches 0 after
    // 1 - 2 / rate years, past which the cumulated traffic would shrink and end negative.
    static bool arithmeticTotalPositive(double rate, double years);
    static QString arithmeticDeclineRefusal();
};
