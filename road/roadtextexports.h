// The readable text records of the road design: the road traffic, the admissible values of a structure's layers and
// the quick-calculation results. Written for people; nothing reads them back.
#pragma once

#include <QString>

class QTextStream;
class StdRoadProject;
class Structure;
class TraficRoutier;

class RoadTextExports
{
public:
    static void writeTraffic(QTextStream &out, const TraficRoutier &traffic, const QString &structureTitle,
                             const QString &stamp);
    static void writeAdmissibleValues(QTextStream &out, const Structure &structure, const QString &structureTitle,
                                      const QString &stamp);
    // Fast result 0 of the project over the calculation planes of structure 0.
    static void writeResults(QTextStream &out, const StdRoadProject &project, const QString &structureTitle,
                             const QString &stamp);
};
