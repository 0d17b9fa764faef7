// The back-calculation project: the pavement model, the measured basin and the plate load, the grid of modulus
// combinations with their gaps to the measured basin, their ranking, and the optimisers that refine one combination.
#pragma once

#include "rcbasinmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

class FwdDataRC;
class Jumelage;
class MechKernelLibrary;
class StructureRC;

class ProjetRC : public QObject
{
    Q_OBJECT
public:
    // Largest grid a calculation accepts, counted in kernel calls.
    static constexpr qint64 MAX_GRID_CALLS = 100000;
    // The elastic kernel's layer table has this many rows.
    static constexpr int MAX_LAYERS = RCBasinModel::MAX_LAYERS;
    // The moduli an optimiser may give a layer (MPa), whatever the start: from a soil as soft as mud to well beyond
    // the stiffest concrete. Under "Modules maximaux" the top is the layer's maximum modulus instead, the one the
    // results page shows, and every layer of a result lies within it.
    static constexpr int MIN_YOUNG = 1;
    static constexpr int MAX_YOUNG = 100000;
    // A free modulus within this share of a bound is reported as on it: the fit stops a hair short of a bound it
    // presses against, and rounding to whole MPa does not always bring it there.
    static constexpr double NEAR_BOUND_SHARE = 0.01;
    // Moduli above MAX_YOUNG / IMPLAUSIBLE_FACTOR (about 66 700 MPa, beyond the stiffest pavement concrete) are
    // reported as near the top bound even where the gap has a minimum there: a fit of one layer while the others are
    // far from their moduli ends there. Not for a layer whose maximum "Modules maximaux" puts in force, whose only top
    // is the maximum shown.
    static constexpr double IMPLAUSIBLE_FACTOR = 1.5;

    explicit ProjetRC(QObject *parent = nullptr, MechKernelLibrary *kernelLibrary = nullptr);
    ~ProjetRC() override;

    Q_INVOKABLE StructureRC *getStructureRC() const { return m_structureRC; }
    Q_INVOKABLE int getIdentificationType() const { return m_identificationType; }
    Q_INVOKABLE Jumelage *getJumelage() const { return m_jumelage; }
    Q_INVOKABLE FwdDataRC *getFwdDataRC() const { return m_fwdDataRC; }
    Q_INVOKABLE int getGridLength() const { return m_gridLength; }
    Q_INVOKABLE int getGridYoung(int i, int j) const;
    Q_INVOKABLE double getGridDeflexDistance(int i) const;
    Q_INVOKABLE double getGridDeflexSqDistance(int i) const;
    Q_INVOKABLE int getGridNbBasinPoints() const { return m_gridNbBasinPoints; }
    Q_INVOKABLE double getGridDeflexBasin(int i, int j) const;
    Q_INVOKABLE double getGridDeflexBasinMin(int i) const;
    Q_INVOKABLE double getGridDeflexBasinMax(int i) const;
    Q_INVOKABLE int getGridMinYoung() const;
    Q_INVOKABLE int getGridMaxYoung() const;
    Q_INVOKABLE double getGridMinDeflexionDistance() const;
    Q_INVOKABLE double getGridMaxDeflexionDistance() const;
    Q_INVOKABLE int getNbSavedResults() const { return m_nbSavedResults; }
    Q_INVOKABLE bool getMaxLimit() const { return m_maxLimit; }
    Q_INVOKABLE QUrl getUrlMeasurementFile() const { return m_urlMeasurementFile; }
    Q_INVOKABLE void setNbSavedResults(int value) { m_nbSavedResults = value; }
    Q_INVOKABLE void setIdentificationType(int val) { m_identificationType = val == 1 ? 1 : 0; }
    Q_INVOKABLE void setToRated(int val) { m_toRated = val == 1; }
    Q_INVOKABLE void setMaxLimit(bool value) { m_maxLimit = value; }
    Q_INVOKABLE void setUrlMeasurementFile(const QUrl &value) { m_urlMeasurementFile = value; }
    Q_INVOKABLE void setGridYoung(int i, int j, int young);
    Q_INVOKABLE void calculateGrid(bool onlyFirst);
    Q_INVOKABLE void deleteStructure(int index);
    // Reads the measurement file; the code of FwdDataRC::readFileFwd (0 read). The maxima of the model are checked
    // again against the E0s: those were set against other measurements.
    Q_INVOKABLE int loadMeasurementFile();

    // Number of combinations the model's grid parameters give, or -1 past MAX_GRID_CALLS.
    Q_INVOKABLE qint64 countGridCombinations() const;
    // The kinds of gap the results page shows for a combination.
    enum GapKind { AbsSum = 0, AbsMean = 1, SqSum = 2, RootMeanSq = 3 };
    Q_ENUM(GapKind)
    // A gap (µm or µm²) as the page and the messages write it: its whole units, at least three significant digits,
    // and as many more as it takes to tell it from each of `others` (the gaps it is read against) that differs from
    // it, so that two gaps that differ are never written alike. The language's decimal mark.
    static QString gapText(double value, const QList<double> &others = QList<double>());
    // The gap of that kind of combination i, written by gapText against the combinations ranked beside it: two
    // neighbours of the ranking that differ read apart. Empty for an index out of range.
    Q_INVOKABLE QString getGridGapText(int i, int kind) const;

    // Why the last grid calculation was refused; empty after one that ran.
    Q_INVOKABLE QString getGridMessage() const { return m_gridMessage; }

    // The number of the combination at index i: its place in the whole grid, or, for an optimisation result, the
    // next number after the grid's; it names the same combination in either view until the next grid calculation.
    // -1 for an index out of range.
    Q_INVOKABLE int getGridNumber(int i) const;
    // The index, in the current view, of the combination of that number; -1 when there is none.
    Q_INVOKABLE int getGridIndexOfNumber(int number) const;
    // What the last optimisation did: the sweeps it took against their bound, a start kept, layers on a bound.
    Q_INVOKABLE QString getOptimizationMessage() const { return m_optimizationMessage; }
    // True once a measurement file has been imported, a value typed that the project did not start with (the
    // structure, the load, the measurements, the settings), or a grid or an optimisation computed: work that leaving
    // the module would lose. A value typed back to the one the project started with loses nothing.
    Q_INVOKABLE bool holdsWork() const;
    // Whether the values the user types differ from those the project started with.
    Q_INVOKABLE bool holdsTypedValues() const;
    // The question asked before that work is left: it names what would be lost, the imported measurement, the values
    // typed, the results computed; empty when holdsWork is false.
    Q_INVOKABLE QString leaveQuestion() const;

    Q_INVOKABLE int optimizeInGrid(int index, bool saveLastResult);
    Q_INVOKABLE int optimizeStBottomToTop(int index, bool saveLastResult);
    Q_INVOKABLE int optimizeStOrdreOpt(int index, bool saveLastResult);
    Q_INVOKABLE QList<int> calculateOrdreOpt(int index);
    Q_INVOKABLE int calculateAlternativeResults(int index);

    // Deflections (µm) under the plate of the given radius (m) and pressure (MPa) at the offsets (m); empty when the
    // structure cannot go to the kernel (no layer, more than MAX_LAYERS, a modulus not above 0).
    QList<double> computeBasin(StructureRC *structure, const QList<double> &offsets, double radius,
                               double pressure) const;
    static double basinAbsDistance(const QList<double> &measured, const QList<double> &computed);
    static double basinSqDistance(const QList<double> &measured, const QList<double> &computed);
    // The measured basin on the footing of the computed one: deflections read per kN are scaled to the plate force.
    QList<double> measuredBasin() const;
    // Force of the plate load, kN.
    Q_INVOKABLE double plateForce() const;
    // Kernel calculations made by the last optimiser called.
    int lastKernelCalls() const { return m_lastKernelCalls; }
    // Measure i of the working basin as the screens show it: µm under the plate load, or µm per kN of force; -1 for
    // an index out of range or a plate without force.
    Q_INVOKABLE double getMeasuredDeflexion(int i, bool perKn) const;
    // Stores a deflection typed on either footing in the unit the working basin holds; -1 as above.
    Q_INVOKABLE int setMeasuredDeflexion(int i, double value, bool perKn);

signals:
    // A grid calculation's progress, in kernel calls.
    void gridProgress(int done, int total);

private:
    enum class Strategy { InGrid, BottomToTop, OrdreOpt };
    // Where a layer that a fit does not move is held: at the modulus of the combination the run starts from, or, in
    // "Multi-couches", at its E0, its minimum or its maximum. `young` is that modulus before the bounds (MPa).
    struct Hold
    {
        enum class At { Combination, E0, Minimum, Maximum };
        At at;
        int young;
    };
    // What one fit gives: the moduli to store and how the fit ended.
    struct FitOutcome
    {
        QList<int> moduli;
        bool valid = false;    // the basin could be computed
        bool improved = false; // the squared gap fell below the start's; otherwise the start is given back
        bool converged = true; // the gap stopped falling before the sweep bound
        int sweeps = 0;
        double sqGap = 0.0;  // µm²
        QList<int> fitted;   // the layers the fit moved, in its order
        QList<int> lower;    // MPa, every layer: the bounds the fit kept it within
        QList<int> upper;    // MPa
        QList<double> basin; // µm, of the moduli when already computed
    };
    // The gaps of a combination to the measured basin: sum of absolute differences (µm) and of squares (µm²).
    struct Gaps
    {
        double abs = 0.0;
        double sq = 0.0;
    };
    // Every value the user types but the measurements, written out in full: two projects whose texts agree hold the
    // same typed values.
    QString typedInputs() const;
    // The working basin, written out as typedInputs.
    QString typedBasin() const;
    // The gap of that kind of row r; NaN for a kind the page does not show.
    double gapOfRow(int r, int kind) const;
    // Checks the model's grid; its number of combinations in size, or false with m_gridMessage saying why.
    bool makeGrid(int &size);
    int row(int i) const;
    bool validIndex(int i) const { return i >= 0 && i < m_gridLength; }
    void removeRow(int r);
    void clearGrid();
    RCBasinModel basinModel() const;
    QList<int> startModuli(int index) const;
    // Whether the optimisers may move layer k: marked, and not a rigid bedrock, whose modulus stays as the model gives
    // it (the grid never varies it either).
    bool toOptimise(int k) const;
    // Per layer, whether its maximum bounds a run from `combination` (MPa, one per layer): under "Modules maximaux",
    // and not while that maximum is out of use, or below the layer's modulus in that combination.
    QList<bool> maximaInForce(const QList<int> &combination) const;
    // The whole moduli a fit may give layer k when it starts from `young` (MPa).
    std::pair<int, int> youngBounds(int k, int young, bool maximumInForce) const;
    // The moduli brought within their bounds: every layer whose maximum is in force at most that maximum, at least
    // MIN_YOUNG; the others unchanged. Empty when a maximum lies below MIN_YOUNG, which no modulus can meet.
    QList<int> withinBounds(const QList<int> &moduli, const QList<bool> &inForce) const;
    QList<int> orderBySensitivity(const QList<int> &moduli);
    // Fits the layers of `order` from `start`, which lies within its bounds; the others keep their start.
    FitOutcome fitModuli(const QList<int> &start, const QList<int> &order, const QList<bool> &inForce);
    // One fit of the `freed` layers in the order of their sensitivity.
    FitOutcome chain(const QList<int> &start, const QList<int> &freed, const QList<bool> &inForce);
    int storeResult(const FitOutcome &outcome, bool saveLastResult);
    Gaps gapsOf(const QList<int> &moduli);
    // What a run did: its sweeps, each gap of the combination it started from (`combination`, MPa) against the same
    // gap of the result shown (or that the result holds the start's moduli), and what became of each layer of the
    // result: fitted (from the combination's modulus to its own, on or near a bound, or left where the fit could not
    // lower the gap), or held where `holds` says, brought within its bounds, on its maximum.
    QString describe(const FitOutcome &outcome, const QList<int> &combination, const QList<Hold> &holds,
                     const QList<bool> &inForce, bool sweepBoundReached, const Gaps &before, const Gaps &after,
                     bool keptStart) const;
    // The modulus a held layer was meant to keep, as a sentence says "instead of" it.
    static QString holdSource(const Hold &hold);
    int runOptimizer(int index, bool saveLastResult, Strategy strategy);

    MechKernelLibrary *m_kernelLibrary = nullptr;
    StructureRC *m_structureRC = nullptr;
    Jumelage *m_jumelage = nullptr;
    FwdDataRC *m_fwdDataRC = nullptr;
    QUrl m_urlMeasurementFile;
    int m_identificationType = 1;
    QList<QList<int>> m_gridYoung;
    QList<double> m_gridDeflexDistance;
    QList<double> m_gridDeflexSqDistance;
    QList<QList<double>> m_gridDeflexBasin;
    int m_gridLength = 0;
    int m_gridNbBasinPoints = 0;
    bool m_toRated = false;
    bool m_lastResultUnsaved = false;
    bool m_maxLimit = false;
    QList<int> m_gridRank;
    QList<int> m_gridNumber;
    int m_nextNumber = 0;
    int m_nbSavedResults = 0;
    QString m_gridMessage;
    QString m_optimizationMessage;
    bool m_resultsComputed = false;
    // The typed values the project started with.
    QString m_startInputs;
    QString m_startBasin;
    // The plate radius the last measurement file gave (m), or the project's own before any: a radius set by a file
    // is not one the user typed.
    double m_fileRadius = 0.0;
    int m_lastKernelCalls = 0;
};
