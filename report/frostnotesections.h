// The text sections of the frost verification note, drawn on a note handler from plain values: the frost structure
// table, the temperature model, the weather conditions and the results with the verdict. The frost module hands its
// project's values over; each section draws only when its bit is set (0, 0, 1 and 3).
#pragma once

#include <QString>

class CalculationNoteHandler;
class Structure;

class FrostNoteSections
{
public:
    // Values picked at the calculated point of the last frost result.
    struct Result
    {
        double qpf = 0.0;   // (°C.d)^(1/2)
        double time = 0.0;  // d
        double depth = 0.0; // m
        double ia = 0.0;    // °C.d
    };

    explicit FrostNoteSections(CalculationNoteHandler &handler) : m_h(handler) {}

    int writeStructureFrost(const Structure *structure);
    int writeModelTemp(int specialModel);
    int writeMeteo(double kcr, double ki, const QString &stationName, int winterType, double ir);
    int writeFrostResults(const Result &result, const QString &stationName, double ir);

    // Texts, for the sections and the frost module's own Qpf part.
    static QString urbanText(double ki);
    // Classification of a soil part from its material text ("mtlh/C1/A1" -> "(C1)A1", MTLH "Oui").
    static QString classification(const QString &materialText, bool *mtlh = nullptr);
    // The Qng line of a single frost-susceptible platform (configurations 3 and 5).
    static QString noQngLine(int platformConfig);
    // The whole results text with its verdict.
    static QString resultsText(int platformConfig, const Result &result, const QString &stationName, double ir);

    // Unit texts of the frost quantities.
    static QString unitQ() { return QStringLiteral("(°C.j)^(1/2)"); }
    static QString unitSlope() { return QStringLiteral("mm/(°C.h)^(1/2)"); }
    static QString unitProtection() { return QStringLiteral("(°C.j)^(1/2).m^-1"); }

private:
    void structureHeader(int y, bool continued);

    CalculationNoteHandler &m_h;
};
