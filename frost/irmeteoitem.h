// One reference weather station of metropolitan France: its departement, its name and the freezing indices of an
// exceptional and of a rigorous non-exceptional winter (degC.day). A value type, copied freely.
#pragma once

#include <QMetaType>
#include <QString>

struct IrMeteoItem
{
    int departement = 0;
    QString station;
    int irException = 0;
    int irRigNonEx = 0;
    // Row of the station in the built-in table, whatever the order the list is shown in; -1 for no station.
    int number = -1;

    // Same station: the four fields the screens show.
    bool sameStation(const IrMeteoItem &other) const
    {
        return departement == other.departement && irException == other.irException && irRigNonEx == other.irRigNonEx &&
               station == other.station;
    }
};

Q_DECLARE_METATYPE(IrMeteoItem)
