// The heavy vehicles the damage calculation gives the temperature profiles. Each dated hour that holds profiles takes
// the hourly traffic of its day and hour once, shared in whole vehicles between the profiles that fall in it (a record
// every 30 minutes, the autumn clock change's second 02:00); the hours from the first profile to the last that hold
// none (a record every two hours, the spring clock change's missing 02:00) are not counted, and are said. Counted and
// uncounted make, to the vehicle, the traffic the table gives over the profiles' hours.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class ThetaData;
class TrafficData;

class ProfileTraffic
{
    Q_DECLARE_TR_FUNCTIONS(ProfileTraffic)

public:
    ProfileTraffic(const ThetaData &theta, const TrafficData &traffic);

    // Heavy vehicles of profile u; 0 outside the profiles.
    qint64 vehicles(int u) const { return m_vehicles.value(u, 0); }
    // The vehicles of the hours that hold profiles, of those that hold none, and the table's over all those hours.
    qint64 counted() const { return m_counted; }
    qint64 uncounted() const { return m_uncounted; }
    qint64 given() const { return m_counted + m_uncounted; }
    // Hours from the first profile's to the last's, both included; those without a profile; those with more than one.
    qint64 spanHours() const { return m_spanHours; }
    qint64 missingHours() const { return m_missingHours; }
    int sharedHours() const { return m_sharedHours; }
    // What the count leaves out or shares, for the count note: the profiles' hours with the vehicles counted and
    // given, the hours without a profile and their vehicles, the hours whose traffic profiles share. Empty when each
    // hour from the first profile to the last holds one profile.
    QString note() const;

    // A dated hour (the Julian day times 24 plus the hour) as the profile file writes its date, then the hour.
    static QString hourText(qint64 key, int dateFormat);

private:
    // The table's vehicles in a dated hour.
    qint64 hourVehicles(qint64 key) const;
    // Counts the hours from `from` to `to`, both included, as hours without a profile.
    void addMissing(qint64 from, qint64 to);

    // The table's vehicles by day of the week (0 a day not known, 1 Monday to 7 Sunday) and hour.
    qint64 m_table[8][24] = {};
    QVector<qint64> m_vehicles;
    qint64 m_counted = 0;
    qint64 m_uncounted = 0;
    qint64 m_spanHours = 0;
    qint64 m_missingHours = 0;
    int m_sharedHours = 0;
    qint64 m_first = -1;
    qint64 m_last = -1;
    int m_dateFormat = 0;
    // The first hours without a profile, and the first shared hours with their number of profiles, to name them.
    QList<qint64> m_missingListed;
    QList<QPair<qint64, int>> m_sharedListed;
};
