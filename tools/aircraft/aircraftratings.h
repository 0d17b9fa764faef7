// The rating block of one catalogue aircraft: its gears rated at the list's 21 masses on the four subgrade classes,
// the highest gear's rating kept at each point.
#pragma once

#include "acrlist.h"
#include "strainprofile.h"

#include <QString>
#include <QStringList>

class AcrCalculator;
class Avion2;

class AircraftRatings
{
public:
    // Fills *block for the aircraft under its rating key. False, with the reason in *why, when the procedure cannot
    // rate the aircraft or its ratings do not increase with the mass (the program pairs masses and ratings by
    // sorting each list on its own).
    static bool compute(const AcrCalculator &calculator, const Avion2 &aircraft, const QStringList &key,
                        AcrList::Block *block, QString *why);

    // The elastic kernel library called directly: each of the generator's processes runs one calculation at a time.
    static ElasticKernel directKernel();

private:
    static bool computeBlock(const AcrCalculator &calculator, const Avion2 &aircraft, const QStringList &key,
                             AcrList::Block *block, QString *why);
};
