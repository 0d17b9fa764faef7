// The text sections of the frost verification note, drawn on a note handler from plain values: the frost structure
// table, the temperature model, the weather conditions, the admissible frost quantity Qpf and the results with the
// verdict. The frost module hands its project's values over; each section draws only when its bit is set (0, 0, 1, 2
// and 3).
#pragma once

#include <QList>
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
        // False when the admissible Qpf could not be computed: the values above were not read at it, and nothing is
        // concluded.
        bool qpfComputable = true;
        // The Qpf lies past the simulated curves: nothing was read at it, and the run's last point says what can be
        // said. Where Qpf and Ia rose together along the run (risingRun), Ia at the Qpf is at least lastIa.
        bool beyondRun = false;
        double lastQpf = 0.0;  // (°C.d)^(1/2)
        double lastTime = 0.0; // d
        double lastIa = 0.0;   // °C.d
        bool risingRun = false;
    };

    // The admissible frost quantity of the platform and how it was obtained.
    struct QpfData
    {
        int config = 2;   // platform configuration code: 2, 3, 5, 6, 10, 15 or 30
        double qpf = 0.0; // (°C.d)^(1/2), like the three below; -1 when not computable
        double qm = 0.0;
        double qg = 0.0;
        double qng = 0.0;
        double e = 0.0;   // m, bound layers counted for Qm
        double hn = 0.0;  // m, non frost-susceptible part
        double hp = 0.0;  // m, slightly susceptible part
        double an = 14.0; // (°C.d)^(1/2)/m, thermal protection of the two parts
        double ap = 14.0;
        double pSGp = 0.0; // mm/(°C.h)^(1/2), frost-heave slopes
        double pSGt = 0.0;
        QString matSGn; // classification codes separated by "/"
        QString matSGp;
        bool heavyRoadWay = false; // bound materials thicker than 20 cm
        bool eAutomatic = false;   // e computed from a chosen layer and criterion
        bool eOriginKnown = true;  // false: e read from a file that does not say how it was found
        int eLayer = -1;           // index of that layer, -1 none
        QString eLayerName;        // its material name
        int eCriterion = -1;       // 0 tensile stress, positive tensile strain, negative none
        // What the Qpf page says of the automatic e: why no layer stands for it, why none was found or it passes the
        // thickness Qm takes; empty when it says nothing.
        QString eReason;
    };

    explicit FrostNoteSections(CalculationNoteHandler &handler) : m_h(handler) {}

    int writeStructureFrost(const Structure *structure);
    int writeModelTemp(int specialModel);
    // kcr is the standard model's A. With the special hypotheses (special), Ia is computed with their A and B
    // (specialA, specialB): the line says those, not a Kcr the index does not use.
    int writeMeteo(double kcr, double ki, const QString &stationName, int winterType, double ir, bool special = false,
                   double specialA = 0.0, double specialB = 0.0);
    int writeQpf(const QpfData &qpf);
    int writeFrostResults(const Result &result, const QString &stationName, double ir);

    // Texts, for the sections and the frost module's own Qpf part.
    static QString urbanText(double ki);
    // Classification of a soil part from its material text ("mtlh/C1/A1" -> "(C1)A1", MTLH "Oui").
    static QString classification(const QString &materialText, bool *mtlh = nullptr);
    // The Qng line of a single frost-susceptible platform (configurations 3 and 5).
    static QString noQngLine(int platformConfig);
    // The whole results text with its verdict.
    static QString resultsText(int platformConfig, const Result &result, const QString &stationName, double ir);

    // Unit texts of the frost quantities, degree-days in the note's language (°C.j in French).
    static QString unitQ();
    // A frost quantity with three decimals and its unit, or "non calculable" for one that could not be computed.
    static QString quantityWithUnit(double v);
    static QString unitSlope() { return QStringLiteral("mm/(°C.h)^(1/2)"); }
    static QString unitProtection();

    // Line offsets (in line heights), rule starts (column boundary 0, 1 or 2) of the soil-part table of a two- or
    // three-part platform; empty for the other configurations.
    static QList<double> soilTableLines(int platformConfig);
    static QList<int> soilTableRuleStarts(int platformConfig);
    // The e part of the Qm table: how e was obtained, the layer and the criterion texts.
    static QString eLayerText(const QpfData &qpf);
    static QString eCriterionText(int criterion);

private:
    void structureHeader(int y, bool continued);
    void writeSoilTable(const QpfData &qpf);
    void writeQm(const QpfData &qpf);

    CalculationNoteHandler &m_h;
};
