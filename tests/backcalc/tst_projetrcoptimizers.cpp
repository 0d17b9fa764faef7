// The modulus optimisers: the rows they store and replace and the numbers that name them, the runs that store nothing,
// the bounds and the start they never do worse than, and the recovery of known moduli from surveys made with the kernel
// for known structures, clean and with noise, by every optimiser.
#include "closeenough.h"
#include "fwddatarc.h"
#include "fwdfixturewriter.h"
#include "jumelage.h"
#include "mechkernellibrary.h"
#include "projetrc.h"
#include "rcbasinmodel.h"
#include "structurerc.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QUrl fixture(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + name);
}

// Reads the fixture as the project's measurements and empties its model; false when the file was not read.
bool readFixture(ProjetRC &project, const QString &name)
{
    project.setUrlMeasurementFile(fixture(name));
    const bool read = project.loadMeasurementFile() == 0;
    project.getStructureRC()->clearRCStructure();
    return read;
}

struct Searched
{
    double thickness; // m
    int truth;        // MPa, the modulus the fixture was made with
    int start;        // MPa, first modulus of the grid
    int step;         // MPa
    int incNb;        // 0: held at the truth
};

// Two force levels of three drops, as a survey records them at each station.
const QList<fwdfixture::Drop> DROPS{{1, 50.2}, {2, 49.8}, {3, 50.0}, {4, 65.3}, {5, 64.9}, {6, 65.1}};
} // namespace
Q_DECLARE_METATYPE(Searched)

namespace {

// A three-layer model with a small grid, every layer marked for optimisation.
void threeLayers(StructureRC *s)
{
    s->clearRCStructure();
    s->insertLayer(0, 0.10, 3000, 0.35, 0, 2000, 2);
    s->insertLayer(1, 0.30, 200, 0.35, 0, 100, 2);
    s->insertLayer(2, 1.0, 60, 0.35, 0, 20, 2);
    for (int k = 0; k < 3; ++k)
        s->setStToOpt(k, 1);
}
} // namespace

class tst_ProjetRCOptimizers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowBookkeeping();
    void failedRunRemovesNothing();
    void nothingToOptimise();
    void badIndexNeverReachesTheKernel();
    void flatGapTakesNoStep();
    void maxLimitCaps();
    void ordreOptUsesItsIndex();
    void alternativeResultsShowAnExistingRow();
    void alternativeResultsNeverWorseThanTheirStart();
    void implausibleBasinStaysWithinBounds();
    void messageSaysWhatTheGapDid_data();
    void smallGapsSaidApart_data();
    void smallGapsSaidApart();
    void messageSaysWhatTheGapDid();
    void singleLayerNearTheTopIsFlagged();
    void messageSaysWhatWasDone_data();
    void messageSaysWhatWasDone();
    void tickedMaximaHold_data();
    void tickedMaximaHold();
    void maximaOutOfUseBoundNothing_data();
    void maximaOutOfUseBoundNothing();
    void maximumBelowTheCombinationBoundsNothing_data();
    void maximumBelowTheCombinationBoundsNothing();
    void numbersNameOneCombination();
    void rigidBedrockStaysFixed_data();
    void rigidBedrockStaysFixed();
    void recovery_data();
    void recovery();

private:
    void loadKernel3(ProjetRC &project);
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void tst_ProjetRCOptimizers::initTestCase()
{
    m_kernel = std::make_unique<MechKernelLibrary>(QStringLiteral(ELASTCORE_PATH));
}

void tst_ProjetRCOptimizers::loadKernel3(ProjetRC &project)
{
    project.setUrlMeasurementFile(fixture(QStringLiteral("kernel3.fwd")));
    project.loadMeasurementFile();
    threeLayers(project.getStructureRC());
}

void tst_ProjetRCOptimizers::rowBookkeeping()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 27);
    const int r1 = project.optimizeInGrid(0, false);
    QCOMPARE(r1, 27);
    QCOMPARE(project.getGridLength(), 28);
    // Not kept: the next result takes its row.
    QCOMPARE(project.optimizeInGrid(3, false), 27);
    QCOMPARE(project.getGridLength(), 28);
    // Kept: the next result is a new row.
    QCOMPARE(project.optimizeInGrid(5, true), 28);
    QCOMPARE(project.getGridLength(), 29);
    // In ranked view the result is its ranking position, before the stored results of equal gap.
    project.setToRated(1);
    const int p = project.optimizeStBottomToTop(0, true);
    QVERIFY(p >= 0 && p < project.getGridLength());
    QCOMPARE(project.getGridLength(), 30);
    for (int i = 0; i < p; ++i)
        QVERIFY(project.getGridDeflexDistance(i) < project.getGridDeflexDistance(p));
    for (int i = 1; i < project.getGridLength(); ++i)
        QVERIFY(project.getGridDeflexDistance(i - 1) <= project.getGridDeflexDistance(i));
    // A new grid discards the optimisation results.
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 27);
}

void tst_ProjetRCOptimizers::failedRunRemovesNothing()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int k = 0; k < 3; ++k)
        project.getStructureRC()->setStToOpt(k, 0);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    QCOMPARE(project.getGridLength(), 27);
    project.getStructureRC()->setStToOpt(2, 1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), 27);
    QCOMPARE(project.getGridLength(), 28);
    // Deleting the unsaved result: the next run must not remove a grid combination in its place.
    project.deleteStructure(27);
    QCOMPARE(project.optimizeStBottomToTop(0, false), 27);
    QCOMPARE(project.getGridLength(), 28);
}

void tst_ProjetRCOptimizers::nothingToOptimise()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int k = 0; k < 3; ++k)
        project.getStructureRC()->setStToOpt(k, 0);
    QVERIFY(project.calculateOrdreOpt(0).isEmpty());
    QCOMPARE(project.optimizeStOrdreOpt(0, false), -1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    // With nothing marked the single-layer optimiser works on the surface layer.
    const int r = project.optimizeInGrid(0, false);
    QCOMPARE(r, 27);
    QCOMPARE(project.getGridYoung(r, 1), project.getGridYoung(0, 1));
    QCOMPARE(project.getGridYoung(r, 2), project.getGridYoung(0, 2));
    QCOMPARE(project.getGridLength(), 28);
}

void tst_ProjetRCOptimizers::badIndexNeverReachesTheKernel()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    for (int index : {-1, 27, 1000}) {
        QCOMPARE(project.optimizeInGrid(index, false), -1);
        QCOMPARE(project.optimizeStBottomToTop(index, false), -1);
        QCOMPARE(project.optimizeStOrdreOpt(index, false), -1);
        QVERIFY(project.calculateOrdreOpt(index).isEmpty());
        QCOMPARE(project.calculateAlternativeResults(index), -1);
    }
    // A combination edited to a modulus the kernel cannot take is refused, not computed.
    project.setGridYoung(0, 1, -1);
    QCOMPARE(project.optimizeStBottomToTop(0, false), -1);
    QCOMPARE(project.getGridLength(), 27);
}

void tst_ProjetRCOptimizers::flatGapTakesNoStep()
{
    // Without the kernel every gap is the same: the second difference is 0 and the moduli stay where they are.
    MechKernelLibrary missing(QStringLiteral("/nonexistent/libelastcore.so"));
    ProjetRC project(nullptr, &missing);
    threeLayers(project.getStructureRC());
    project.calculateGrid(false);
    const int r = project.optimizeStBottomToTop(4, false);
    QCOMPARE(r, 27);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(project.getGridYoung(r, k), project.getGridYoung(4, k));
    const int single = project.optimizeInGrid(4, false);
    QCOMPARE(project.getGridYoung(single, 2), project.getGridYoung(4, 2));
    QVERIFY2(project.getOptimizationMessage().contains(
                 QStringLiteral("Aucun ajustement ne réduit l'écart : les modules de départ sont conservés (%1 µm en "
                                "somme simple, %2 µm² en somme des carrés).")
                     .arg(ProjetRC::gapText(project.getGridDeflexDistance(4)),
                          ProjetRC::gapText(project.getGridDeflexSqDistance(4)))),
             qPrintable(project.getOptimizationMessage()));
    QVERIFY2(project.getOptimizationMessage().contains(
                 QStringLiteral("Couche 3 : laissée à %1 MPa, l'ajustement ne réduisant pas l'écart.")
                     .arg(project.getGridYoung(4, 2))),
             qPrintable(project.getOptimizationMessage()));
}

void tst_ProjetRCOptimizers::maxLimitCaps()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    StructureRC *s = project.getStructureRC();
    // The platform's true 80 MPa lies above its cap of 65 MPa, far from the start.
    s->setLayerParameters(2, 1.0, 20, 0.35, 0, 0, 0, 1);
    s->setStMaxYoung(2, 65);
    s->setStToOpt(0, 0);
    s->setStToOpt(1, 0);
    project.setMaxLimit(true);
    project.calculateGrid(false);
    const int r = project.optimizeInGrid(0, false);
    QVERIFY(r >= 0);
    // The gap falls all the way to the cap, where the fit stops and says so.
    QCOMPARE(project.getGridYoung(r, 2), 65);
    QVERIFY2(project.getOptimizationMessage().contains(
                 QStringLiteral("Couche 3 : ajustée de %1 MPa, module arrêté à la borne de 65 MPa.")
                     .arg(project.getGridYoung(0, 2))),
             qPrintable(project.getOptimizationMessage()));
}

void tst_ProjetRCOptimizers::ordreOptUsesItsIndex()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    const QList<int> order0 = project.calculateOrdreOpt(0);
    QCOMPARE(order0.size(), 3);
    QVERIFY(order0.contains(0) && order0.contains(1) && order0.contains(2));
    // The sensitivities are taken around the given combination: the order is computed for each index it is given.
    bool differs = false;
    for (int i = 1; i < project.getGridLength() && !differs; ++i)
        differs = project.calculateOrdreOpt(i) != order0;
    QVERIFY(differs);
}

void tst_ProjetRCOptimizers::alternativeResultsShowAnExistingRow()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    StructureRC *s = project.getStructureRC();
    s->setStToOpt(0, 0);
    s->setStToOpt(1, 0);
    project.calculateGrid(false);
    project.setToRated(1);
    const int r = project.calculateAlternativeResults(0);
    QVERIFY2(r >= 0 && r < project.getGridLength(), qPrintable(QString::number(r)));
    // Held at its minimum, maximum and model modulus there is nothing else to optimise; each freed chain adds a row.
    QCOMPARE(project.getGridLength(), 30);
    QCOMPARE(s->getStToOpt(2), 1);
    for (int i = 0; i < project.getGridLength(); ++i)
        for (int k = 0; k < 3; ++k)
            QVERIFY(project.getGridYoung(i, k) >= 1);
}

void tst_ProjetRCOptimizers::implausibleBasinStaysWithinBounds()
{
    // A basin a hundred times too small for any pavement: the fit drives every modulus up, and stops at the bound of
    // what a pavement material can be rather than at millions of MPa, saying so.
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    FwdDataRC *data = project.getFwdDataRC();
    for (int i = 0; i < data->getNbOfMeasures(); ++i)
        data->setDeflexion(i, data->getDeflexion(i) / 100.0);
    project.calculateGrid(false);
    const double startSq = project.getGridDeflexSqDistance(0);
    for (int r : {project.optimizeInGrid(0, true), project.optimizeStBottomToTop(0, true),
                  project.optimizeStOrdreOpt(0, true), project.calculateAlternativeResults(0)}) {
        QVERIFY(r >= 0);
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(project.getGridYoung(r, k) >= ProjetRC::MIN_YOUNG, qPrintable(QString::number(k)));
            QVERIFY2(project.getGridYoung(r, k) <= ProjetRC::MAX_YOUNG, qPrintable(QString::number(k)));
        }
        QVERIFY(project.getGridDeflexSqDistance(r) <= startSq);
        QVERIFY2(project.getOptimizationMessage().contains(QString::number(ProjetRC::MAX_YOUNG)),
                 qPrintable(project.getOptimizationMessage()));
    }
}

namespace {
enum class Optimiser { InGrid, BottomToTop, OrdreOpt, Alternative };

int runOptimiser(ProjetRC &project, Optimiser which, int index)
{
    switch (which) {
    case Optimiser::InGrid:
        return project.optimizeInGrid(index, true);
    case Optimiser::BottomToTop:
        return project.optimizeStBottomToTop(index, true);
    case Optimiser::OrdreOpt:
        return project.optimizeStOrdreOpt(index, true);
    case Optimiser::Alternative:
        return project.calculateAlternativeResults(index);
    }
    return -1;
}

} // namespace
Q_DECLARE_METATYPE(Optimiser)

namespace {
// A layer of the capped cases: its grid, its bounds and whether it is ticked.
struct CappedLayer
{
    double thickness; // m
    int young;        // MPa, E0
    int dyoung;       // MPa
    int incNb;
    int maxYoung; // MPa
    int minYoung; // MPa
    bool ticked;
};

// The fixture read as the project's measurements and the layers as its model, under "Modules maximaux", its grid
// calculated; false when the fixture was not read.
bool cappedModel(ProjetRC &project, const QString &file, const QList<CappedLayer> &layers)
{
    if (!readFixture(project, file))
        return false;
    StructureRC *s = project.getStructureRC();
    for (int k = 0; k < layers.size(); ++k) {
        const CappedLayer &l = layers.at(k);
        s->insertLayer(k, l.thickness, l.young, 0.35, 0, l.dyoung, l.incNb);
        s->setStMaxYoung(k, l.maxYoung);
        s->setStMinYoung(k, l.minYoung);
        s->setStToOpt(k, l.ticked ? 1 : 0);
    }
    project.setMaxLimit(true);
    project.calculateGrid(false);
    return true;
}
} // namespace
Q_DECLARE_METATYPE(CappedLayer)

namespace {
// A run as its message is checked against it: the layers as the run saw them, the combination it started from and
// the one it shows.
struct RunFacts
{
    Optimiser optimiser;
    bool maxLimit = false;
    QList<int> start;  // MPa
    QList<int> result; // MPa
    QList<int> young;  // MPa, E0 of the model
    QList<int> minYoung;
    QList<int> maxYoung;
    QList<bool> maxInUse;
    QList<bool> ticked;
};

RunFacts factsBefore(const ProjetRC &project, Optimiser optimiser, int index)
{
    RunFacts facts;
    facts.optimiser = optimiser;
    facts.maxLimit = project.getMaxLimit();
    const StructureRC *s = project.getStructureRC();
    for (int k = 0; k < s->getNbOfLayers(); ++k) {
        facts.start.append(project.getGridYoung(index, k));
        facts.young.append(s->getStYoung(k));
        facts.minYoung.append(s->getStMinYoung(k));
        facts.maxYoung.append(s->getStMaxYoung(k));
        facts.maxInUse.append(s->isMaxYoungInUseAt(k, project.getGridYoung(index, k)));
        facts.ticked.append(s->getStToOpt(k) == 1);
    }
    return facts;
}

// The gaps of the moduli to the measurements, worked here: the working deflections read per kN brought to the force
// of the plate (pressure times its area), the sum of the differences and of their squares.
struct HandGaps
{
    double abs = 0.0; // µm
    double sq = 0.0;  // µm²
};

HandGaps gapsByHand(ProjetRC &project, MechKernelLibrary *kernel, const QList<int> &moduli)
{
    const FwdDataRC *data = project.getFwdDataRC();
    const Jumelage *load = project.getJumelage();
    const double force = load->getPression() * M_PI * load->getRayon() * load->getRayon() * 1000.0;
    const RCBasinModel model(*project.getStructureRC(), data->getXList(), load->getRayon(), load->getPression(),
                             kernel);
    const QList<double> computed = model.basin(std::vector<double>(moduli.begin(), moduli.end()));
    HandGaps gaps;
    for (int i = 0; i < data->getNbOfMeasures(); ++i) {
        const double measured = data->getDeflexion(i) * (data->isPerUnitForce() ? force : 1.0);
        const double d = measured - computed.value(i, std::numeric_limits<double>::quiet_NaN());
        gaps.abs += std::fabs(d);
        gaps.sq += d * d;
    }
    return gaps;
}

// A gap as a message writes it ("14 949,27", "0,0312"): whether it is `value` written to its last digit.
bool writtenGap(const QString &text, double value)
{
    QString digits = text;
    digits.remove(QChar::Nbsp);
    const int comma = digits.indexOf(QLatin1Char(','));
    const double half = 0.5 * std::pow(10.0, comma < 0 ? 0 : -(digits.size() - comma - 1));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double read = digits.toDouble(&ok);
    return ok && std::fabs(read - value) <= half * (1.0 + 1e-9) + 1e-9 * std::fabs(value);
}

// A gap in a message: whole digits in groups of three, a decimal comma.
const QString GAP_NUMBER = QStringLiteral("([0-9\\x{00a0}]+(?:,[0-9]+)?)");

// Every sentence of an optimisation message against the numbers it is drawn from: each gap said, with its verdict, as
// worked by hand for the combination the run started from and the one it shows (the verdict drawn from the gaps, not
// from their writing, and two gaps that differ written apart); one line per layer saying what was done to it, whose
// moduli are those of the result and of the model, and every layer on its maximum named so. Empty when the message
// holds, else what is wrong.
QString messageFault(const QString &message, const RunFacts &f, const HandGaps &before, const HandGaps &after)
{
    const QStringList lines = message.split(QLatin1Char('\n'));
    const int n = f.result.size();
    int at = 1;
    if (lines.isEmpty() || !lines.first().startsWith(QStringLiteral("Optimisation")))
        return QStringLiteral("no sweep line");
    const QRegularExpression kept(QStringLiteral("^Aucun ajustement ne réduit l'écart : les modules de départ sont "
                                                 "conservés \\(%1 µm en somme simple, %1 µm² en somme des "
                                                 "carrés\\)\\.$")
                                      .arg(GAP_NUMBER));
    const QRegularExpressionMatch keptMatch = kept.match(lines.value(at));
    if (keptMatch.hasMatch()) {
        if (f.result != f.start)
            return QStringLiteral("start said kept, but the moduli changed");
        if (!writtenGap(keptMatch.captured(1), before.abs) || !writtenGap(keptMatch.captured(2), before.sq))
            return QStringLiteral("kept start: gaps other than %1 µm, %2 µm²").arg(before.abs).arg(before.sq);
        ++at;
    } else {
        const struct
        {
            QString head;
            QString unit;
            double from;
            double to;
        } gaps[] = {{QStringLiteral("L'écart en somme des carrés, celui que l'optimisation réduit,"),
                     QStringLiteral("µm²"), before.sq, after.sq},
                    {QStringLiteral("L'écart en somme simple"), QStringLiteral("µm"), before.abs, after.abs}};
        for (const auto &gap : gaps) {
            const QRegularExpression said(
                QStringLiteral("^%1 (a diminué|a augmenté|n'a pas changé) : (?:de %3 %2 à %3 %2|%3 %2)\\.$")
                    .arg(QRegularExpression::escape(gap.head), gap.unit, GAP_NUMBER));
            const QRegularExpressionMatch m = said.match(lines.value(at++));
            if (!m.hasMatch())
                return QStringLiteral("no sentence for: ") + gap.head;
            // Worked here by the same kernel: equal within the last bits where the project finds them equal, and
            // then either sentence may hold.
            const double tolerance = 1e-9 * std::max(std::fabs(gap.from), std::fabs(gap.to));
            const bool same = std::fabs(gap.to - gap.from) <= tolerance;
            const bool saidSame = !m.captured(4).isEmpty();
            QString fault;
            if (saidSame) {
                if (!same)
                    fault = QStringLiteral("said unchanged");
                else if (!writtenGap(m.captured(4), gap.from))
                    fault = QStringLiteral("another number");
            } else {
                const QString verdict = gap.to < gap.from ? QStringLiteral("a diminué") : QStringLiteral("a augmenté");
                if (!same && m.captured(1) != verdict)
                    fault = QStringLiteral("\"%1\"").arg(m.captured(1));
                else if (!writtenGap(m.captured(2), gap.from) || !writtenGap(m.captured(3), gap.to))
                    fault = QStringLiteral("other numbers");
                else if (m.captured(2) == m.captured(3))
                    fault = QStringLiteral("a change with one number twice");
            }
            if (!fault.isEmpty())
                return QStringLiteral("%1: from %2 to %3 %4: %5 (%6)")
                    .arg(gap.head)
                    .arg(gap.from, 0, 'g', 17)
                    .arg(gap.to, 0, 'g', 17)
                    .arg(gap.unit, fault, lines.value(at - 1));
        }
    }
    if (lines.size() != at + n)
        return QStringLiteral("%1 lines for %2 layers").arg(lines.size() - at).arg(n);

    // The layers a run may fit: "Par couche" the deepest ticked one (the surface when none is), the others every
    // ticked one.
    int deepest = 0;
    for (int k = 0; k < n; ++k)
        if (f.ticked.at(k))
            deepest = k;
    const bool multi = f.optimiser == Optimiser::Alternative;
    int heldTicked = 0;
    for (int k = 0; k < n; ++k) {
        const QString line = lines.at(at + k);
        const QString head = QStringLiteral("Couche %1 : ").arg(k + 1);
        const QString why = QStringLiteral("layer %1, start %2, result %3, E0 %4, min %5, max %6: ")
                                .arg(k + 1)
                                .arg(f.start.at(k))
                                .arg(f.result.at(k))
                                .arg(f.young.at(k))
                                .arg(f.minYoung.at(k))
                                .arg(f.maxYoung.at(k)) +
                            line;
        if (!line.startsWith(head))
            return why;
        const QString said = line.mid(head.size());
        const int r = f.result.at(k);
        const int max = f.maxYoung.at(k);
        // "Modules maximaux" bounds a layer by its maximum only while that maximum is in use.
        const bool capped = f.maxLimit && f.maxInUse.at(k);
        const bool onMax = capped && r == max;
        const bool fittable = f.optimiser == Optimiser::InGrid ? k == deepest : f.ticked.at(k);
        // The bounds a fit keeps the layer within.
        const int lo = capped ? 1 : std::min(1, f.start.at(k));
        const int hi = capped ? max : std::max(ProjetRC::MAX_YOUNG, f.start.at(k));
        // Within 1 % of a bound, or beyond any pavement material while no maximum bounds it: said near the bound.
        const auto nearBound = [&](int y) {
            return y <= lo * (1.0 + ProjetRC::NEAR_BOUND_SHARE) || y >= hi * (1.0 - ProjetRC::NEAR_BOUND_SHARE) ||
                   (!capped && y >= ProjetRC::MAX_YOUNG / ProjetRC::IMPLAUSIBLE_FACTOR);
        };
        const auto nearThat = [&](int y, int b) {
            return y != b && (b == lo || b == hi) &&
                   (std::abs(y - b) <= ProjetRC::NEAR_BOUND_SHARE * b ||
                    (!capped && b == ProjetRC::MAX_YOUNG && y >= ProjetRC::MAX_YOUNG / ProjetRC::IMPLAUSIBLE_FACTOR));
        };
        const auto match = [&said](const QString &pattern) {
            return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(said);
        };
        QRegularExpressionMatch m;
        bool holds = false;
        // A layer whose modulus is not the combination's is said to have moved, from that modulus to its own; one
        // that has not moved is never said to have.
        if ((m = match(QStringLiteral("ajustée à (\\d+) MPa\\."))).hasMatch()) {
            const int y = m.captured(1).toInt();
            holds = fittable && y == r && r == f.start.at(k) && !onMax && !nearBound(y);
        } else if ((m = match(QStringLiteral("ajustée, module arrêté à la borne de (\\d+) MPa\\."))).hasMatch()) {
            const int b = m.captured(1).toInt();
            holds = fittable && b == r && r == f.start.at(k) && (b == lo || b == hi);
        } else if ((m = match(QStringLiteral("ajustée à (\\d+) MPa, proche de la borne de (\\d+) MPa\\.")))
                       .hasMatch()) {
            const int y = m.captured(1).toInt();
            holds = fittable && y == r && r == f.start.at(k) && nearThat(y, m.captured(2).toInt());
        } else if ((m = match(QStringLiteral("ajustée de (\\d+) à (\\d+) MPa\\."))).hasMatch()) {
            const int y = m.captured(2).toInt();
            holds = fittable && m.captured(1).toInt() == f.start.at(k) && y == r && r != f.start.at(k) && !onMax &&
                    !nearBound(y);
        } else if ((m = match(QStringLiteral("ajustée de (\\d+) MPa, module arrêté à la borne de (\\d+) MPa\\.")))
                       .hasMatch()) {
            const int b = m.captured(2).toInt();
            holds = fittable && m.captured(1).toInt() == f.start.at(k) && b == r && r != f.start.at(k) &&
                    (b == lo || b == hi);
        } else if ((m = match(QStringLiteral("ajustée de (\\d+) à (\\d+) MPa, proche de la borne de (\\d+) MPa\\.")))
                       .hasMatch()) {
            const int y = m.captured(2).toInt();
            holds = fittable && m.captured(1).toInt() == f.start.at(k) && y == r && r != f.start.at(k) &&
                    nearThat(y, m.captured(3).toInt());
        } else if ((m = match(QStringLiteral("laissée à (son module maximal de )?(\\d+) MPa, l'ajustement ne réduisant "
                                             "pas l'écart\\.")))
                       .hasMatch()) {
            // A layer left on or near a bound is said to be there.
            const int y = m.captured(2).toInt();
            holds = fittable && y == r && r == f.start.at(k) && m.captured(1).isEmpty() != onMax &&
                    (onMax || !nearBound(y));
        } else if ((m = match(QStringLiteral("laissée à la borne de (\\d+) MPa, l'ajustement ne réduisant pas "
                                             "l'écart\\.")))
                       .hasMatch()) {
            const int b = m.captured(1).toInt();
            holds = fittable && b == r && r == f.start.at(k) && !onMax && (b == lo || b == hi);
        } else if ((m = match(QStringLiteral("laissée à (\\d+) MPa, proche de la borne de (\\d+) MPa, l'ajustement ne "
                                             "réduisant pas l'écart\\.")))
                       .hasMatch()) {
            const int y = m.captured(1).toInt();
            holds = fittable && y == r && r == f.start.at(k) && nearThat(y, m.captured(2).toInt());
        } else if ((m = match(QStringLiteral("tenue à (\\d+) MPa(, son module maximal)?\\."))).hasMatch()) {
            // Held at the combination's modulus: never a ticked layer of "Multi-couches", which holds one at its E0,
            // minimum or maximum.
            holds = !(multi && f.ticked.at(k)) && !(fittable && !multi) && m.captured(1).toInt() == r &&
                    r == f.start.at(k) && m.captured(2).isEmpty() != onMax;
        } else if ((m = match(QStringLiteral("tenue à son module maximal de (\\d+) MPa au lieu des (\\d+) MPa de la "
                                             "combinaison\\.")))
                       .hasMatch()) {
            holds = !(multi && f.ticked.at(k)) && !(fittable && !multi) && onMax && m.captured(1).toInt() == r &&
                    m.captured(2).toInt() == f.start.at(k) && f.start.at(k) > r;
        } else if ((m = match(QStringLiteral("tenue à son E0 de (\\d+) MPa(, son module maximal)?\\."))).hasMatch()) {
            holds = multi && f.ticked.at(k) && m.captured(1).toInt() == r && r == f.young.at(k) &&
                    m.captured(2).isEmpty() != onMax;
            ++heldTicked;
        } else if ((m = match(
                        QStringLiteral("tenue à son module maximal de (\\d+) MPa au lieu de son (E0|module minimal) "
                                       "de (\\d+) MPa\\.")))
                       .hasMatch()) {
            const int source = m.captured(2) == QStringLiteral("E0") ? f.young.at(k) : f.minYoung.at(k);
            holds = multi && f.ticked.at(k) && onMax && m.captured(1).toInt() == r && m.captured(3).toInt() == source &&
                    source > r;
            ++heldTicked;
        } else if ((m = match(
                        QStringLiteral("tenue à son module minimal de (\\d+) MPa(, égal à son module maximal)?\\.")))
                       .hasMatch()) {
            holds = multi && f.ticked.at(k) && m.captured(1).toInt() == r && r == f.minYoung.at(k) &&
                    m.captured(2).isEmpty() != onMax;
            ++heldTicked;
        } else if ((m = match(QStringLiteral("tenue à son module maximal de (\\d+) MPa\\."))).hasMatch()) {
            holds = multi && f.ticked.at(k) && m.captured(1).toInt() == r && r == max;
            ++heldTicked;
        }
        if (!holds)
            return why;
    }
    // "Multi-couches" holds one ticked layer at most while it fits the others.
    if (heldTicked > 1)
        return QStringLiteral("%1 ticked layers said held").arg(heldTicked);
    return QString();
}
} // namespace

namespace {
// Whether "Multi-couches" shows the best point it saw: of the rows it stored (those from row `before` on), the one the
// ranking puts first (the smallest sum of absolute gaps, the later of equal ones), or the combination it started
// from, numbered `fromNumber`, when it stored none. `r` is the index it returned, in the view given by `rated`. Empty
// when it does, else what it shows instead.
QString bestPointFault(ProjetRC &project, bool rated, int before, int fromNumber, int r)
{
    const int shown = project.getGridNumber(r);
    project.setToRated(0);
    int best = fromNumber;
    double bestAbs = std::numeric_limits<double>::infinity();
    for (int row = before; row < project.getGridLength(); ++row) {
        if (project.getGridDeflexDistance(row) <= bestAbs) {
            bestAbs = project.getGridDeflexDistance(row);
            best = project.getGridNumber(row);
        }
    }
    project.setToRated(rated ? 1 : 0);
    return shown == best ? QString()
                         : QStringLiteral("shown combination %1, the best point seen is %2").arg(shown).arg(best);
}
} // namespace

void tst_ProjetRCOptimizers::smallGapsSaidApart_data()
{
    QTest::addColumn<Optimiser>("optimiser");
    QTest::newRow("Par couche") << Optimiser::InGrid;
    QTest::newRow("Multi-couches") << Optimiser::Alternative;
}

// The basin of three layers (5000 / 14 949 / 50 MPa) with a noise of a few hundredths of a µm, and a start whose base
// is close enough that its sum of squares is below half a µm²: the fit lowers it further, and the message says it fell,
// with the two gaps written apart, never "n'a pas changé : 0 µm²".
void tst_ProjetRCOptimizers::smallGapsSaidApart()
{
    QFETCH(Optimiser, optimiser);
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    s->insertLayer(0, 0.08, 5000);
    s->insertLayer(1, 0.25, 14000);
    s->insertLayer(2, 1.0, 50);
    FwdDataRC *data = project.getFwdDataRC();
    const QList<int> truth{5000, 14949, 50};
    const RCBasinModel model(*s, data->getXList(), project.getJumelage()->getRayon(),
                             project.getJumelage()->getPression(), m_kernel.get());
    const QList<double> basin = model.basin(std::vector<double>(truth.begin(), truth.end()));
    QCOMPARE(basin.size(), data->getNbOfMeasures());
    const double noise[] = {0.04, -0.03, 0.02, -0.04, 0.03, -0.02, 0.01}; // µm
    for (int i = 0; i < basin.size(); ++i)
        QCOMPARE(data->setDeflexion(i, basin.at(i) + noise[i % 7]), 0);
    // The base's start: the farthest from the truth of these whose gap is still below half a µm².
    int startBase = -1;
    for (const int delta : {800, 400, 200, 100, 50}) {
        if (gapsByHand(project, m_kernel.get(), {5000, 14949 - delta, 50}).sq < 0.5) {
            startBase = 14949 - delta;
            break;
        }
    }
    QVERIFY2(startBase > 0, "no start within half a µm²");
    s->setStYoung(1, startBase);
    s->setStToOpt(1, 1);
    if (optimiser == Optimiser::Alternative)
        s->setStToOpt(0, 1);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 1);
    RunFacts facts = factsBefore(project, optimiser, 0);
    const HandGaps before = gapsByHand(project, m_kernel.get(), facts.start);
    const int r = runOptimiser(project, optimiser, 0);
    QVERIFY(r >= 1);
    for (int k = 0; k < 3; ++k)
        facts.result.append(project.getGridYoung(r, k));
    const HandGaps after = gapsByHand(project, m_kernel.get(), facts.result);
    const QString message = project.getOptimizationMessage();
    // The case: both sums of squares below half a µm², the result's the smaller.
    QVERIFY2(before.sq < 0.5 && after.sq < before.sq,
             qPrintable(QStringLiteral("%1 -> %2 µm²\n").arg(before.sq).arg(after.sq) + message));
    const QString fault = messageFault(message, facts, before, after);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + message));
    QVERIFY2(message.contains(QStringLiteral("celui que l'optimisation réduit, a diminué : de ")), qPrintable(message));
    // The ranking shows each combination's sum of squares, apart from those ranked beside it where they differ.
    project.setToRated(1);
    for (int i = 0; i < project.getGridLength(); ++i) {
        const QString text = project.getGridGapText(i, ProjetRC::SqSum);
        QVERIFY2(writtenGap(text, project.getGridDeflexSqDistance(i)), qPrintable(text));
        if (i > 0 && project.getGridDeflexSqDistance(i) != project.getGridDeflexSqDistance(i - 1))
            QVERIFY2(text != project.getGridGapText(i - 1, ProjetRC::SqSum), qPrintable(text));
    }
}

void tst_ProjetRCOptimizers::messageSaysWhatTheGapDid_data()
{
    QTest::addColumn<Optimiser>("optimiser");
    QTest::addColumn<bool>("fourLayers");
    QTest::addColumn<int>("start"); // -1: the last combination of the grid
    QTest::newRow("Par couche") << Optimiser::InGrid << false << -1;
    QTest::newRow("bottom to top") << Optimiser::BottomToTop << false << -1;
    QTest::newRow("by sensitivity") << Optimiser::OrdreOpt << false << -1;
    QTest::newRow("Multi-couches") << Optimiser::Alternative << false << -1;
    // 3000 / 800 / 200 / 20 MPa against 6000 / 1500 / 200 / 50: the result shown comes from a fit that started from an
    // earlier fit's result, which it could not better. The verdict is on the combination the run started from.
    QTest::newRow("Multi-couches, four layers") << Optimiser::Alternative << true << 18;
}

// Far from the answer, every optimiser brings the gap down and says so with the gaps the page shows for the
// combination it started from and for the result it shows.
void tst_ProjetRCOptimizers::messageSaysWhatTheGapDid()
{
    QFETCH(Optimiser, optimiser);
    QFETCH(bool, fourLayers);
    QFETCH(int, start);
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    if (fourLayers) {
        QVERIFY(readFixture(project, QStringLiteral("kernel4.fwd")));
        StructureRC *s = project.getStructureRC();
        s->insertLayer(0, 0.08, 3000, 0.35, 0, 1500, 2);
        s->insertLayer(1, 0.20, 800, 0.35, 0, 400, 2);
        s->insertLayer(2, 0.30, 100, 0.35, 0, 50, 2);
        s->insertLayer(3, 1.0, 20, 0.35, 0, 15, 2);
        for (int k = 0; k < 4; ++k)
            s->setStToOpt(k, 1);
    }
    project.calculateGrid(false);
    const int from = start < 0 ? project.getGridLength() - 1 : start;
    RunFacts facts = factsBefore(project, optimiser, from);
    const int r = runOptimiser(project, optimiser, from);
    QVERIFY(r >= 0);
    for (int k = 0; k < facts.start.size(); ++k)
        facts.result.append(project.getGridYoung(r, k));
    const QString message = project.getOptimizationMessage();
    const QString fault = messageFault(message, facts, gapsByHand(project, m_kernel.get(), facts.start),
                                       gapsByHand(project, m_kernel.get(), facts.result));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + message));
    // The sum of squares, which the fits lower, fell from the combination the run started from to the one it shows.
    QVERIFY(project.getGridDeflexSqDistance(r) < project.getGridDeflexSqDistance(from));
    QVERIFY2(message.contains(QStringLiteral("celui que l'optimisation réduit, a diminué : de ")), qPrintable(message));
}

// "Par couche" on the surface of four layers from a combination whose base is far too stiff: along the surface alone
// the gap is least at about 71 000 MPa, beyond any pavement material and close to the top bound. The run says so, as
// the other optimisers do for a modulus stopped on a bound, and says the others were held.
void tst_ProjetRCOptimizers::singleLayerNearTheTopIsFlagged()
{
    ProjetRC project(nullptr, m_kernel.get());
    QVERIFY(readFixture(project, QStringLiteral("kernel4.fwd")));
    StructureRC *s = project.getStructureRC();
    // The measurements were made with 6000 / 1500 / 200 / 50 MPa; this model holds 3000 / 2400 / 200 / 35 MPa.
    s->insertLayer(0, 0.08, 3000, 0.35);
    s->insertLayer(1, 0.20, 2400, 0.35);
    s->insertLayer(2, 0.30, 200, 0.35);
    s->insertLayer(3, 1.0, 35, 0.35);
    s->setStToOpt(0, 1);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 1);
    const int r = project.optimizeInGrid(0, true);
    QVERIFY(r >= 0);
    const int young = project.getGridYoung(r, 0);
    QVERIFY2(young > ProjetRC::MAX_YOUNG / ProjetRC::IMPLAUSIBLE_FACTOR && young < ProjetRC::MAX_YOUNG,
             qPrintable(QString::number(young)));
    const QString expected = QStringLiteral("Couche 1 : ajustée de 3000 à %1 MPa, proche de la borne de %2 MPa.")
                                 .arg(young)
                                 .arg(ProjetRC::MAX_YOUNG);
    QVERIFY2(project.getOptimizationMessage().contains(expected), qPrintable(project.getOptimizationMessage()));
    const int held[] = {2400, 200, 35};
    for (int k = 2; k <= 4; ++k)
        QVERIFY2(project.getOptimizationMessage().contains(
                     QStringLiteral("Couche %1 : tenue à %2 MPa.").arg(k).arg(held[k - 2])),
                 qPrintable(project.getOptimizationMessage()));
}

void tst_ProjetRCOptimizers::messageSaysWhatWasDone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<CappedLayer>>("layers");
    QTest::addColumn<int>("start"); // grid row
    QTest::addColumn<Optimiser>("optimiser");
    QTest::addColumn<QList<QStringList>>("said"); // patterns, by run, each from the result of the one before
    // The three-layer structure of 5000 / 300 / 80 MPa, under "Modules maximaux". The surface is not ticked and
    // starts on its maximum, which no run moves it from.
    const QList<CappedLayer> surfaceOnMaximum{
        {0.10, 5000, 0, 0, 5000, 2500, false}, {0.30, 200, 100, 2, 400, 50, true}, {1.0, 60, 20, 2, 100, 10, true}};
    // The surface as well, and the base, not ticked, above its maximum.
    const QList<CappedLayer> heldAbove{
        {0.10, 5000, 0, 0, 5000, 2500, false}, {0.30, 300, 0, 0, 250, 50, false}, {1.0, 60, 20, 2, 100, 10, true}};
    // The two-layer ground in three layers under maxima below the model's moduli, out of use: fitting the deepest
    // layer alone, the squares fall while the simple sum rises.
    const QList<CappedLayer> stale{
        {0.10, 4000, 1000, 2, 400, 1000, true}, {0.30, 250, 50, 2, 40, 10, true}, {1.0, 100, 20, 2, 30000, 7500, true}};
    // The two-layer ground (0.15 m at 200 MPa on 150 MPa, six light drops recorded with ±2 µm of noise) in three
    // layers, the base's E0 on its maximum, then above it.
    const QList<CappedLayer> e0OnMaximum{
        {0.10, 4000, 1000, 2, 4000, 400, true}, {0.30, 250, 50, 2, 250, 25, true}, {1.0, 100, 20, 2, 30000, 10, true}};
    const QList<CappedLayer> e0Above{
        {0.10, 4000, 1000, 2, 4000, 400, true}, {0.30, 300, 50, 2, 250, 25, true}, {1.0, 100, 20, 2, 30000, 10, true}};
    const QString surfaceHeld = QStringLiteral("Couche 1 : tenue à 5000 MPa, son module maximal.");
    QTest::newRow("Multi-couches, held layer starting on its maximum, never moved")
        << "kernel3.fwd" << surfaceOnMaximum << 0 << Optimiser::Alternative
        << QList<QStringList>{{surfaceHeld}, {surfaceHeld}};
    QTest::newRow("Par couche, held layer starting on its maximum, never moved")
        << "kernel3.fwd" << surfaceOnMaximum << 0 << Optimiser::InGrid
        << QList<QStringList>{{surfaceHeld}, {surfaceHeld}};
    QTest::newRow("by sensitivity, held layer starting on its maximum, never moved")
        << "kernel3.fwd" << surfaceOnMaximum << 8 << Optimiser::OrdreOpt
        << QList<QStringList>{{surfaceHeld}, {surfaceHeld}};
    // A maximum below the modulus of the combination a run starts from is out of use: the base is held at the
    // combination's modulus, not pulled down to its maximum, in the first run and in a second from its result.
    const QString baseAtItsModulus = QStringLiteral("Couche 2 : tenue à 300 MPa\\.");
    QTest::newRow("Par couche, held layer above its maximum, held where it is")
        << "kernel3.fwd" << heldAbove << 0 << Optimiser::InGrid
        << QList<QStringList>{{surfaceHeld, baseAtItsModulus}, {surfaceHeld, baseAtItsModulus}};
    // The result shown, the one of smallest gap, comes from a fit that held the base at its maximum (its E0 as well),
    // not from one that stopped there; a second run, from that result, leaves it there.
    const QStringList baseHeld{QStringLiteral("Couche 2 : tenue à son (E0|module maximal) de 250 MPa")};
    QTest::newRow("Multi-couches, base held on its maximum, then left on it")
        << "kernel2noisy.fwd" << e0OnMaximum << 0 << Optimiser::Alternative << QList<QStringList>{baseHeld, baseHeld};
    // The E0 and the combination above the base's maximum: that maximum is out of use, the base is fitted freely.
    QTest::newRow("Multi-couches, E0 above its maximum, the base fitted")
        << "kernel2noisy.fwd" << e0Above << 0 << Optimiser::Alternative
        << QList<QStringList>{{QStringLiteral("Couche 2 : ajustée de 300 à \\d+ MPa\\.")}};
    // "Multi-couches" from the moduli the measurements were made with, the surface and the base ticked: the fit that
    // holds the base moves the surface by a few MPa, and the fit that then frees both cannot lower the gap further.
    // The surface is said to have moved, from the combination's modulus to the one shown, not to have been left.
    const QList<CappedLayer> truth{
        {0.10, 5000, 0, 0, 10000, 2500, true}, {0.30, 300, 0, 0, 600, 150, true}, {1.0, 80, 0, 0, 160, 40, false}};
    QTest::newRow("Multi-couches from the truth, the surface moved a few MPa")
        << "kernel3.fwd" << truth << 0 << Optimiser::Alternative
        << QList<QStringList>{{QStringLiteral("(?m)^Couche 1 : ajustée de 5000 à (?!5000 )\\d+ MPa\\.$")}};
    // "Par couche" from the moduli the measurements were made with, one layer ticked under a maximum a hair above its
    // modulus: no fit lowers the gap, and the layer left within 1 % of its maximum is said to be there.
    const QList<CappedLayer> tightGround{{0.15, 200, 0, 0, 202, 100, true}, {1.0, 150, 0, 0, 300, 75, false}};
    const QList<CappedLayer> tightBase{
        {0.10, 5000, 0, 0, 10000, 2500, false}, {0.30, 300, 0, 0, 302, 150, true}, {1.0, 80, 0, 0, 160, 40, false}};
    const QList<CappedLayer> tightSubbase{{0.08, 6000, 0, 0, 12000, 3000, false},
                                          {0.20, 1500, 0, 0, 3000, 750, false},
                                          {0.30, 200, 0, 0, 201, 100, true},
                                          {1.0, 50, 0, 0, 100, 25, false}};
    const QString leftNear =
        QStringLiteral("Couche %1 : laissée à %2 MPa, proche de la borne de %3 MPa, l'ajustement ne réduisant pas "
                       "l'écart\\.");
    QTest::newRow("Par couche, ground left within 1 % of its maximum")
        << "kernel2heavy.fwd" << tightGround << 0 << Optimiser::InGrid
        << QList<QStringList>{{leftNear.arg(1).arg(200).arg(202)}};
    QTest::newRow("Par couche, base left within 1 % of its maximum")
        << "kernel3.fwd" << tightBase << 0 << Optimiser::InGrid
        << QList<QStringList>{{leftNear.arg(2).arg(300).arg(302)}};
    QTest::newRow("Par couche, sub-base left within 1 % of its maximum")
        << "kernel4.fwd" << tightSubbase << 0 << Optimiser::InGrid
        << QList<QStringList>{{leftNear.arg(3).arg(200).arg(201)}};
    QTest::newRow("Par couche, squares fall while the simple sum rises")
        << "kernel2noisy.fwd" << stale << 0 << Optimiser::InGrid
        << QList<QStringList>{{QStringLiteral("celui que l'optimisation réduit, a diminué : de "),
                               QStringLiteral("L'écart en somme simple a augmenté : de ")}};
}

// What each run says: every sentence checked against the numbers it is drawn from, and the sentences that name the
// case of the row. A run from the result of the one before says again what it did to each layer.
void tst_ProjetRCOptimizers::messageSaysWhatWasDone()
{
    QFETCH(QString, file);
    QFETCH(QList<CappedLayer>, layers);
    QFETCH(int, start);
    QFETCH(Optimiser, optimiser);
    QFETCH(QList<QStringList>, said);
    ProjetRC project(nullptr, m_kernel.get());
    QVERIFY(cappedModel(project, file, layers));
    const int n = layers.size();
    int from = start;
    for (int run = 1; run <= said.size(); ++run) {
        RunFacts facts = factsBefore(project, optimiser, from);
        const int r = runOptimiser(project, optimiser, from);
        QVERIFY(r >= 0);
        for (int k = 0; k < n; ++k)
            facts.result.append(project.getGridYoung(r, k));
        const QString message = project.getOptimizationMessage();
        const QString fault = messageFault(message, facts, gapsByHand(project, m_kernel.get(), facts.start),
                                           gapsByHand(project, m_kernel.get(), facts.result));
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("run %1: ").arg(run) + fault + QStringLiteral("\n") + message));
        for (const QString &sentence : said.at(run - 1))
            QVERIFY2(
                message.contains(QRegularExpression(sentence)),
                qPrintable(QStringLiteral("run %1, missing: ").arg(run) + sentence + QStringLiteral("\n") + message));
        from = r;
    }
}

void tst_ProjetRCOptimizers::tickedMaximaHold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<CappedLayer>>("layers");
    QTest::addColumn<int>("start"); // grid row; -1: the last row
    QTest::addColumn<Optimiser>("optimiser");
    // The two-layer ground (0.15 m at 200 MPa on 150 MPa) in three layers. The maxima of 400 / 40 / 30000 MPa are
    // those the rows keep when the model is made from the built-in structure by removing its first two layers: below
    // the moduli typed since, 4000 / 250 / 100 MPa, and out of use.
    const QList<CappedLayer> stale{
        {0.10, 4000, 1000, 2, 400, 1000, true}, {0.30, 250, 50, 2, 40, 10, true}, {1.0, 100, 20, 2, 30000, 7500, true}};
    const QList<CappedLayer> typed{
        {0.10, 4000, 1000, 2, 4000, 400, true}, {0.30, 250, 50, 2, 250, 25, true}, {1.0, 100, 20, 2, 30000, 10, true}};
    QList<CappedLayer> single = typed;
    for (CappedLayer &l : single)
        l.dyoung = l.incNb = 0;
    // Three layers of 5000 / 300 / 80 MPa under maxima below each of them; the grid goes beyond the maxima, which are
    // out of use from a combination beyond them. The platform alone is ticked in the last table: the layers above it
    // are held, beyond their maxima.
    const QList<CappedLayer> three{
        {0.10, 3000, 2000, 2, 3000, 1500, true}, {0.30, 200, 100, 2, 200, 100, true}, {1.0, 60, 20, 2, 60, 30, true}};
    QList<CappedLayer> platformOnly = three;
    platformOnly[0].ticked = platformOnly[1].ticked = false;
    // Four layers of 6000 / 1500 / 200 / 50 MPa, the surface untouched, maxima below the truth of the others.
    const QList<CappedLayer> four{{0.08, 3000, 1500, 2, 30000, 1500, false},
                                  {0.20, 800, 400, 2, 1200, 400, true},
                                  {0.30, 100, 50, 2, 150, 50, true},
                                  {1.0, 20, 15, 2, 40, 10, true}};
    // The surface alone from a combination whose base is far too stiff: along the surface the gap is least at about
    // 71 000 MPa, within a maximum typed above the moduli a fit is otherwise kept to.
    const QList<CappedLayer> stiffSurface{{0.08, 3000, 0, 0, 200000, 1500, true},
                                          {0.20, 2400, 0, 0, 24000, 1200, false},
                                          {0.30, 200, 0, 0, 2000, 100, false},
                                          {1.0, 35, 0, 0, 350, 17, false}};
    const struct
    {
        const char *name;
        const char *file;
        QList<CappedLayer> layers;
        int start;
    } cases[] = {
        {"two-layer ground, maxima below E0, combination 0", "kernel2noisy.fwd", stale, 0},
        {"two-layer ground, maxima below E0, last combination", "kernel2noisy.fwd", stale, -1},
        {"two-layer ground, maxima typed, combination 0", "kernel2noisy.fwd", typed, 0},
        {"two-layer ground, maxima typed, last combination", "kernel2noisy.fwd", typed, -1},
        {"two-layer ground, maxima typed, one combination", "kernel2noisy.fwd", single, 0},
        {"three layers, combination 0", "kernel3.fwd", three, 0},
        {"three layers, last combination", "kernel3.fwd", three, -1},
        {"three layers, platform alone", "kernel3.fwd", platformOnly, -1},
        {"four layers, last combination", "kernel4.fwd", four, -1},
        {"four layers, surface alone, maximum above 100000 MPa", "kernel4.fwd", stiffSurface, 0},
    };
    const QList<std::pair<const char *, Optimiser>> optimisers{{"Par couche", Optimiser::InGrid},
                                                               {"bottom to top", Optimiser::BottomToTop},
                                                               {"by sensitivity", Optimiser::OrdreOpt},
                                                               {"Multi-couches", Optimiser::Alternative}};
    for (const auto &c : cases)
        for (const auto &o : optimisers)
            QTest::addRow("%s, %s", c.name, o.first) << QString::fromLatin1(c.file) << c.layers << c.start << o.second;
}

// Under "Modules maximaux" every modulus an optimiser stores lies between 1 MPa and the layer's maximum where that
// maximum is in use for the combination the run starts from (not below the layer's modulus there), and is not held to
// a maximum out of use; "Multi-couches" holds each ticked layer at the model's own modulus (brought within its bounds)
// in one of its fits, stored unless it ends worse than the start; the message says what was done to each layer, names a
// bound only where the page shows it (a layer's maximum or the floor of 1 MPa) and every layer on its maximum, and its
// gaps are those of the moduli stored.
void tst_ProjetRCOptimizers::tickedMaximaHold()
{
    QFETCH(QString, file);
    QFETCH(QList<CappedLayer>, layers);
    QFETCH(int, start);
    QFETCH(Optimiser, optimiser);
    ProjetRC project(nullptr, m_kernel.get());
    QVERIFY(cappedModel(project, file, layers));
    StructureRC *s = project.getStructureRC();
    const int n = layers.size();
    const int from = start < 0 ? project.getGridLength() - 1 : start;
    const int before = project.getGridLength();
    const int fromNumber = project.getGridNumber(from);
    RunFacts facts = factsBefore(project, optimiser, from);
    const int r = runOptimiser(project, optimiser, from);
    QVERIFY(r >= before && r < project.getGridLength());
    const QString message = project.getOptimizationMessage();
    if (optimiser == Optimiser::Alternative) {
        const QString notBest = bestPointFault(project, false, before, fromNumber, r);
        QVERIFY2(notBest.isEmpty(), qPrintable(notBest + QStringLiteral("\n") + message));
    }

    // Every row the run stored.
    for (int row = before; row < project.getGridLength(); ++row)
        for (int k = 0; k < n; ++k) {
            const int young = project.getGridYoung(row, k);
            QVERIFY2(young >= 1 && (!facts.maxInUse.at(k) || young <= layers.at(k).maxYoung),
                     qPrintable(QStringLiteral("row %1, layer %2: %3 MPa, maximum %4 MPa\n%5")
                                    .arg(row)
                                    .arg(k + 1)
                                    .arg(young)
                                    .arg(layers.at(k).maxYoung)
                                    .arg(message)));
        }

    // The layer held at the model's modulus: some stored fit holds it there while the other ticked layers move.
    QList<int> ticked;
    for (int k = 0; k < n; ++k)
        if (layers.at(k).ticked)
            ticked.append(k);
    if (optimiser == Optimiser::Alternative && ticked.size() > 1) {
        for (int i : qAsConst(ticked)) {
            const int held = facts.maxInUse.at(i) ? std::clamp(layers.at(i).young, 1, layers.at(i).maxYoung)
                                                  : std::max(1, layers.at(i).young);
            bool found = false;
            for (int row = before; row < project.getGridLength() && !found; ++row)
                found = project.getGridYoung(row, i) == held;
            if (found)
                continue;
            // A held fit is stored only where it ends no worse than the start: the same fit made by hand, layer i
            // held there and the others fitted from the start's moduli, ends worse.
            ProjetRC alone(nullptr, m_kernel.get());
            QVERIFY(cappedModel(alone, file, layers));
            for (int k = 0; k < n; ++k)
                alone.setGridYoung(from, k, facts.start.at(k));
            alone.setGridYoung(from, i, held);
            alone.getStructureRC()->setStToOpt(i, 0);
            const int heldFit = alone.optimizeStOrdreOpt(from, true);
            QVERIFY(heldFit >= 0);
            QList<int> heldModuli;
            for (int k = 0; k < n; ++k)
                heldModuli.append(alone.getGridYoung(heldFit, k));
            const double startSq = gapsByHand(project, m_kernel.get(), facts.start).sq;
            const double heldSq = gapsByHand(project, m_kernel.get(), heldModuli).sq;
            QVERIFY2(heldSq > startSq,
                     qPrintable(QStringLiteral("no fit holds layer %1 at %2 MPa, though one ends at %3 µm² from %4 µm²")
                                    .arg(i + 1)
                                    .arg(held)
                                    .arg(heldSq)
                                    .arg(startSq)));
        }
    }

    // Every sentence against the numbers it is drawn from.
    for (int k = 0; k < n; ++k)
        facts.result.append(project.getGridYoung(r, k));
    const QString fault = messageFault(message, facts, gapsByHand(project, m_kernel.get(), facts.start),
                                       gapsByHand(project, m_kernel.get(), facts.result));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + message));

    // The gaps stored and said are those of the moduli stored.
    std::vector<double> moduli;
    for (int k = 0; k < n; ++k)
        moduli.push_back(project.getGridYoung(r, k));
    const RCBasinModel model(*s, project.getFwdDataRC()->getXList(), project.getJumelage()->getRayon(),
                             project.getJumelage()->getPression(), m_kernel.get());
    const QList<double> basin = model.basin(moduli);
    const double abs = ProjetRC::basinAbsDistance(project.measuredBasin(), basin);
    QCOMPARE_NEAR(project.getGridDeflexDistance(r), abs, 1e-9 * abs, "the same kernel on the same moduli");
    const QRegularExpressionMatch simple =
        QRegularExpression(QStringLiteral("(?: à |n'a pas changé : |\\()%1 µm(?:\\.| en somme simple)").arg(GAP_NUMBER))
            .match(message);
    QVERIFY2(simple.hasMatch() && writtenGap(simple.captured(1), abs), qPrintable(message));
}

// A four-layer pavement surveyed at three stations with noise, its grid through the moduli it was made with: the best
// combination meets the mean basin within a few µm², and every fit "Multi-couches" chains from a layer held at its
// minimum, maximum or E0 stops short of it (at 11 958 MPa on the base, 2 µm² where the combination has 1 µm²). The
// run hands back the best point it has seen, the combination itself, and stores none of the worse ones as a
// combination. A run from a combination the fits do improve on (the grid's worst) still stores and shows a result.
void tst_ProjetRCOptimizers::alternativeResultsNeverWorseThanTheirStart()
{
    ProjetRC project(nullptr, m_kernel.get());
    QVERIFY(readFixture(project, QStringLiteral("kernel4noisy3.fwd")));
    StructureRC *s = project.getStructureRC();
    const struct
    {
        double thickness; // m
        int young;        // MPa
        int dyoung;       // MPa
        int incNb;
        bool ticked;
    } layers[] = {
        {0.08, 7000, 0, 0, false}, {0.20, 10000, 1000, 4, true}, {0.30, 250, 0, 0, false}, {1.0, 30, 10, 4, true}};
    for (int k = 0; k < 4; ++k) {
        s->insertLayer(k, layers[k].thickness, layers[k].young, 0.35, 0, layers[k].dyoung, layers[k].incNb);
        s->setStToOpt(k, layers[k].ticked ? 1 : 0);
    }
    project.calculateGrid(false);
    project.setToRated(1);
    QCOMPARE(project.getGridLength(), 25);
    const QList<int> best{7000, 12000, 250, 50};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(project.getGridYoung(0, k), best.at(k));

    for (const int from : {0, 24}) {
        const QString what = QStringLiteral("from ranked combination %1").arg(from);
        const int before = project.getGridLength();
        RunFacts facts = factsBefore(project, Optimiser::Alternative, from);
        const HandGaps start = gapsByHand(project, m_kernel.get(), facts.start);
        const int fromNumber = project.getGridNumber(from);
        const int r = project.calculateAlternativeResults(from);
        QVERIFY2(r >= 0 && r < project.getGridLength(), qPrintable(what));
        for (int k = 0; k < 4; ++k)
            facts.result.append(project.getGridYoung(r, k));
        const HandGaps shown = gapsByHand(project, m_kernel.get(), facts.result);
        const QString message = project.getOptimizationMessage();
        QVERIFY2(shown.sq <= start.sq * (1.0 + 1e-9), qPrintable(what + QStringLiteral(": ") + message));
        const QString fault = messageFault(message, facts, start, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(what + QStringLiteral(": ") + fault + QStringLiteral("\n") + message));
        // Every combination the run stored (the rows after the grid's, read in the order of the rows) is no worse
        // than where it started.
        int stored = 0;
        project.setToRated(0);
        for (int row = before; row < project.getGridLength(); ++row, ++stored)
            QVERIFY2(project.getGridDeflexSqDistance(row) <= start.sq * (1.0 + 1e-9),
                     qPrintable(what + QStringLiteral(": row %1 at %2 µm² from %3 µm²")
                                           .arg(row)
                                           .arg(project.getGridDeflexSqDistance(row))
                                           .arg(start.sq)));
        project.setToRated(1);
        const QString notBest = bestPointFault(project, true, before, fromNumber, r);
        QVERIFY2(notBest.isEmpty(), qPrintable(what + QStringLiteral(": ") + notBest + QStringLiteral("\n") + message));
        if (from == 0) {
            QCOMPARE(r, 0);
            QCOMPARE(facts.result, best);
            QCOMPARE(stored, 0);
        } else {
            QVERIFY2(stored > 0, qPrintable(what));
            QVERIFY2(shown.sq < start.sq, qPrintable(what + QStringLiteral(": ") + message));
        }
    }
}

void tst_ProjetRCOptimizers::maximaOutOfUseBoundNothing_data()
{
    QTest::addColumn<Optimiser>("optimiser");
    QTest::newRow("Par couche") << Optimiser::InGrid;
    QTest::newRow("Multi-couches") << Optimiser::Alternative;
}

// Maxima set for a three-layer structure (4500 / 260 / 90 MPa), a layer inserted on top, then the E0s of another
// structure typed (7000 / 12 000 / 250 / 50 MPa): the top two maxima lie below their E0s and are out of use. Under
// "Modules maximaux" the layers not fitted keep the moduli of the combination, not those maxima, and the platform is
// fitted within its own maximum; the message says so and names no maximum out of use. Measurements read again put
// out of use a maximum set below its E0 since.
void tst_ProjetRCOptimizers::maximaOutOfUseBoundNothing()
{
    QFETCH(Optimiser, optimiser);
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    const double thickness[] = {0.20, 0.30, 1.0};
    const int young[] = {3000, 200, 60};
    const int maxima[] = {4500, 260, 90};
    for (int k = 0; k < 3; ++k) {
        s->insertLayer(k, thickness[k], young[k]);
        s->setStMaxYoung(k, maxima[k]);
    }
    s->insertLayer(0, 0.08);
    const QList<int> typed{7000, 12000, 250, 50};
    for (int k = 0; k < 4; ++k)
        s->setStYoung(k, typed.at(k));
    project.setUrlMeasurementFile(fixture(QStringLiteral("kernel4.fwd")));
    QCOMPARE(project.loadMeasurementFile(), 0);
    s->setStToOpt(3, 1);
    project.setMaxLimit(true);
    project.calculateGrid(false);
    QCOMPARE(project.getGridLength(), 1);
    RunFacts facts = factsBefore(project, optimiser, 0);
    const int r = runOptimiser(project, optimiser, 0);
    QVERIFY(r >= 1);
    for (int k = 0; k < 4; ++k)
        facts.result.append(project.getGridYoung(r, k));
    const QString message = project.getOptimizationMessage();
    QCOMPARE(facts.result.mid(0, 3), typed.mid(0, 3));
    QVERIFY2(facts.result.at(3) >= 1 && facts.result.at(3) <= 90, qPrintable(message));
    const QString fault = messageFault(message, facts, gapsByHand(project, m_kernel.get(), facts.start),
                                       gapsByHand(project, m_kernel.get(), facts.result));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + message));
    QVERIFY2(!message.contains(QRegularExpression(QStringLiteral("\\b(5000|4500) MPa"))), qPrintable(message));
    const QList<int> kept{5000, 4500, 260, 90};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(s->getStMaxYoung(k), kept.at(k));
        QCOMPARE(s->getStMaxYoungInUse(k), k >= 2);
    }

    s->setStMaxYoung(1, 9000);
    QVERIFY(s->getStMaxYoungInUse(1));
    QCOMPARE(project.loadMeasurementFile(), 0);
    QVERIFY(!s->getStMaxYoungInUse(1));
    QVERIFY(s->getStMaxYoungInUse(2));
}

void tst_ProjetRCOptimizers::maximumBelowTheCombinationBoundsNothing_data()
{
    QTest::addColumn<Optimiser>("optimiser");
    QTest::newRow("Par couche") << Optimiser::InGrid;
    QTest::newRow("Multi-couches") << Optimiser::Alternative;
}

// The structure of a new project on a rigid bedrock, three layers on a grid (layer 1 ΔE 500, layer 4 ΔE 10, layer 5
// ΔE 2000, two steps each), against the built-in basin: "Par couche" on layer 4 from the model gives 139 MPa, far
// above the 40 MPa maximum the layer has (twice its E0 of 20). That maximum lies below the layer's modulus in the
// combination shown: it is out of use, and an optimisation from that combination under "Modules maximaux" leaves the
// layer free instead of pulling it down to 40 MPa, which took the gap from 309 µm to 2 190 µm. The message names no
// layer held on that maximum.
void tst_ProjetRCOptimizers::maximumBelowTheCombinationBoundsNothing()
{
    QFETCH(Optimiser, optimiser);
    ProjetRC project(nullptr, m_kernel.get());
    StructureRC *s = project.getStructureRC();
    QCOMPARE(s->addRigidBedrock(), 0);
    const struct
    {
        int layer;
        int dyoung; // MPa
    } grid[] = {{0, 500}, {3, 10}, {4, 2000}};
    for (const auto &g : grid) {
        s->setStDyoung(g.layer, g.dyoung);
        s->setStIncNb(g.layer, 2);
    }
    // The results page opens on the model itself.
    project.calculateGrid(true);
    QCOMPARE(project.getGridLength(), 1);
    s->setStToOpt(3, 1);
    const int fitted = project.optimizeInGrid(0, true);
    QCOMPARE(fitted, 1);
    QCOMPARE_NEAR(project.getGridYoung(fitted, 3), 139, 0.5, "the fit of layer 4 alone, in whole MPa");
    const double fittedGap = project.getGridDeflexDistance(fitted);
    QCOMPARE_NEAR(fittedGap, 309, 0.5, "the sum of absolute gaps the page shows, in whole µm");

    QCOMPARE(s->getStMaxYoung(3), 40);
    QVERIFY(s->getStMaxYoungInUse(3));
    QVERIFY(!s->isMaxYoungInUseAt(3, project.getGridYoung(fitted, 3)));
    project.setMaxLimit(true);
    RunFacts facts = factsBefore(project, optimiser, fitted);
    QCOMPARE(facts.maxInUse.at(3), false);
    const int r = runOptimiser(project, optimiser, fitted);
    QVERIFY(r > fitted);
    for (int k = 0; k < s->getNbOfLayers(); ++k)
        facts.result.append(project.getGridYoung(r, k));
    const QString message = project.getOptimizationMessage();
    QVERIFY2(facts.result.at(3) > 40, qPrintable(message));
    QVERIFY2(project.getGridDeflexDistance(r) <= fittedGap + 0.5, qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("40 MPa")), qPrintable(message));
    const QString fault = messageFault(message, facts, gapsByHand(project, m_kernel.get(), facts.start),
                                       gapsByHand(project, m_kernel.get(), facts.result));
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + message));
}

void tst_ProjetRCOptimizers::numbersNameOneCombination()
{
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    project.calculateGrid(false);
    project.setToRated(1);
    // In ranked view a combination's number is its place in the grid, not its rank.
    const int shown = 5;
    const int number = project.getGridNumber(shown);
    const QList<int> moduli{project.getGridYoung(shown, 0), project.getGridYoung(shown, 1),
                            project.getGridYoung(shown, 2)};
    QCOMPARE(project.getGridIndexOfNumber(number), shown);
    // An optimisation result ranks before it: the index moves, the number still names the same moduli.
    const int r = project.optimizeStBottomToTop(shown, true);
    QVERIFY(r >= 0 && r <= shown);
    QCOMPARE(project.getGridNumber(r), 27);
    const int moved = project.getGridIndexOfNumber(number);
    QCOMPARE(moved, shown + 1);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(project.getGridYoung(moved, k), moduli.at(k));
    // The same numbers in grid order, and after a deletion.
    project.setToRated(0);
    QCOMPARE(project.getGridNumber(project.getGridIndexOfNumber(27)), 27);
    QCOMPARE(project.getGridIndexOfNumber(27), 27);
    project.deleteStructure(0);
    QCOMPARE(project.getGridIndexOfNumber(0), -1);
    QCOMPARE(project.getGridNumber(project.getGridIndexOfNumber(number)), number);
    QCOMPARE(project.getGridIndexOfNumber(27), 26);
    // A result not kept takes the place of the last one, under a new number.
    QCOMPARE(project.optimizeStBottomToTop(3, false), 26);
    QCOMPARE(project.getGridIndexOfNumber(27), -1);
    QCOMPARE(project.getGridNumber(26), 28);
    QCOMPARE(project.getGridNumber(-1), -1);
    QCOMPARE(project.getGridNumber(27), -1);
}

void tst_ProjetRCOptimizers::rigidBedrockStaysFixed_data()
{
    QTest::addColumn<int>("strategy"); // 0 one layer, 1 bottom to top, 2 by sensitivity, 3 alternative results
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<int>("fitted"); // the layer a one-layer run fits; -1 for the other strategies
    QTest::newRow("one layer, the bedrock alone marked") << 0 << QList<int>{3} << 0;
    QTest::newRow("one layer, the platform and the bedrock marked") << 0 << QList<int>{2, 3} << 2;
    QTest::newRow("bottom to top") << 1 << QList<int>{1, 2, 3} << -1;
    QTest::newRow("by sensitivity") << 2 << QList<int>{1, 2, 3} << -1;
    QTest::newRow("alternative results") << 3 << QList<int>{2, 3} << -1;
}

// A rigid bedrock keeps the modulus the model gives it whatever the layers marked: the grid never varies it, and no
// optimiser moves it, a one-layer run then fitting the deepest other marked layer (the surface layer when none is).
void tst_ProjetRCOptimizers::rigidBedrockStaysFixed()
{
    QFETCH(int, strategy);
    QFETCH(QList<int>, marked);
    QFETCH(int, fitted);
    ProjetRC project(nullptr, m_kernel.get());
    loadKernel3(project);
    StructureRC *s = project.getStructureRC();
    QCOMPARE(s->addRigidBedrock(), 0);
    QVERIFY(s->isRigidBedrockLayer(3) && !s->isRigidBedrockLayer(2));
    for (int k = 0; k < 4; ++k)
        s->setStToOpt(k, marked.contains(k) ? 1 : 0);
    project.calculateGrid(false);
    const int before = project.getGridLength();
    QCOMPARE(project.getGridYoung(0, 3), 200000);
    int r = -1;
    switch (strategy) {
    case 0:
        r = project.optimizeInGrid(0, true);
        break;
    case 1:
        r = project.optimizeStBottomToTop(0, true);
        break;
    case 2:
        r = project.optimizeStOrdreOpt(0, true);
        break;
    default:
        r = project.calculateAlternativeResults(0);
        break;
    }
    QVERIFY(r >= 0);
    QVERIFY(project.getGridLength() > before);
    for (int row = before; row < project.getGridLength(); ++row)
        QCOMPARE(project.getGridYoung(row, 3), 200000);
    const QString message = project.getOptimizationMessage();
    QVERIFY2(!message.contains(QStringLiteral("Couche 4 : ajust")), qPrintable(message));
    if (fitted >= 0) {
        QVERIFY2(message.contains(QStringLiteral("Couche %1 : ajust").arg(fitted + 1)), qPrintable(message));
        for (int k = 0; k < 4; ++k)
            if (k != fitted)
                QCOMPARE(project.getGridYoung(r, k), project.getGridYoung(0, k));
    }
}

void tst_ProjetRCOptimizers::recovery_data()
{
    QTest::addColumn<QList<Searched>>("layers");
    QTest::addColumn<int>("stations");
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("tolerance");
    // Each modulus lies between the values of its grid, so that no grid combination is the answer. A layer of incNb 0
    // is held at its true modulus: the thin surface of the four layers, which the sensors barely feel.
    const QList<std::pair<const char *, QList<Searched>>> structures{
        {"granular on subgrade", {{0.35, 250, 100, 100, 3}, {1.0, 50, 20, 20, 3}}},
        {"asphalt on subgrade", {{0.20, 3300, 1000, 1000, 3}, {1.0, 40, 20, 15, 3}}},
        {"3 layers", {{0.10, 5000, 2000, 1500, 3}, {0.30, 300, 100, 100, 3}, {1.0, 80, 30, 30, 3}}},
        {"4 layers, surface held",
         {{0.08, 6000, 6000, 0, 0}, {0.20, 1500, 600, 500, 3}, {0.30, 200, 100, 60, 3}, {1.0, 50, 20, 20, 3}}}};
    for (const auto &structure : structures) {
        const QByteArray name(structure.first);
        QTest::newRow(name + ", clean") << structure.second << 1 << 0.0 << 0.02;
        QTest::newRow(name + ", ±2 µm") << structure.second << 1 << 2.0 << 0.10;
        QTest::newRow(name + ", 3 stations ±2 µm") << structure.second << 3 << 2.0 << 0.10;
    }
}

void tst_ProjetRCOptimizers::recovery()
{
    QFETCH(QList<Searched>, layers);
    QFETCH(int, stations);
    QFETCH(double, noise);
    QFETCH(double, tolerance);
    const int n = layers.size();
#if defined(__SANITIZE_ADDRESS__)
    // About 3 000 kernel calls per row: minutes under the sanitizers, past the suite's time budget. The numbers are the
    // same there; one row keeps the paths under their watch.
    if (QByteArray(QTest::currentDataTag()) != "3 layers, 3 stations ±2 µm")
        QSKIP("the recovery of every structure runs in the optimised build only");
#endif

    // The measurements: an export of the true structure made with the kernel, read as a user imports it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("survey.fwd"));
    {
        ProjetRC maker(nullptr, m_kernel.get());
        QList<fwdfixture::Layer> truth;
        for (const Searched &l : layers)
            truth.append({l.thickness, l.truth, 0.35});
        QList<double> chainages;
        for (int k = 0; k < stations; ++k)
            chainages.append(100.0 * k);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fwdfixture::makeExport(maker, truth, DROPS, chainages, noise, 7).toLatin1());
    }
    ProjetRC project(nullptr, m_kernel.get());
    project.setUrlMeasurementFile(QUrl::fromLocalFile(path));
    QCOMPARE(project.loadMeasurementFile(), 0);
    QCOMPARE(project.getFwdDataRC()->getNbBassin(), stations * DROPS.size());
    StructureRC *s = project.getStructureRC();
    s->clearRCStructure();
    for (int k = 0; k < n; ++k) {
        const Searched &l = layers.at(k);
        s->insertLayer(k, l.thickness, l.start, 0.35, 0, l.step, l.incNb);
        s->setStToOpt(k, l.incNb > 0 ? 1 : 0);
    }
    project.setToRated(1);
    project.calculateGrid(false);
    QVERIFY(project.getGridMessage().isEmpty());
    const int gridSize = project.getGridLength();

    // The gap of the true moduli, and how far rounding the found moduli to whole MPa may move the basin (µm, the
    // length of the basin change of a half-MPa move of every free layer at once, from the truth).
    const RCBasinModel model(*s, project.getFwdDataRC()->getXList(), 0.15, project.getJumelage()->getPression(),
                             m_kernel.get());
    const QList<double> measured = project.measuredBasin();
    std::vector<double> truth;
    for (const Searched &l : layers)
        truth.push_back(l.truth);
    const QList<double> truthBasin = model.basin(truth);
    const double truthSq = ProjetRC::basinSqDistance(measured, truthBasin);
    QList<double> roundingShift;
    for (int i = 0; i < truthBasin.size(); ++i)
        roundingShift.append(0.0);
    for (int k = 0; k < n; ++k) {
        if (layers.at(k).incNb == 0)
            continue;
        std::vector<double> moved = truth;
        moved[k] += 1.0;
        const QList<double> b = model.basin(moved);
        for (int i = 0; i < b.size(); ++i)
            roundingShift[i] += 0.5 * std::fabs(b.at(i) - truthBasin.at(i));
    }
    double rounding = 0.0;
    for (double d : roundingShift)
        rounding += d * d;
    rounding = std::sqrt(rounding);

    const auto check = [&](const char *what, int startNumber, int result) {
        const int start = project.getGridIndexOfNumber(startNumber);
        QVERIFY2(result >= 0, what);
        QString figures;
        bool within = true;
        for (int k = 0; k < n; ++k) {
            const double found = project.getGridYoung(result, k);
            figures += QStringLiteral(" %1/%2").arg(found).arg(layers.at(k).truth);
            within = within && std::fabs(found - layers.at(k).truth) <= tolerance * layers.at(k).truth;
        }
        const double sq = project.getGridDeflexSqDistance(result);
        const QByteArray message = QByteArray(what) + " from combination " + QByteArray::number(startNumber) +
                                   ": found/true" + figures.toUtf8() + ", squared gap " + QByteArray::number(sq) +
                                   " µm², of the truth " + QByteArray::number(truthSq) + " µm², of the start " +
                                   QByteArray::number(project.getGridDeflexSqDistance(start)) + " µm²";
        QVERIFY2(within, message.constData());
        // The fit is at least as good as the true moduli, within the rounding of the moduli to whole MPa.
        QVERIFY2(std::sqrt(sq) <= std::sqrt(truthSq) + rounding, message.constData());
        QVERIFY2(sq <= project.getGridDeflexSqDistance(start), message.constData());
    };
    // Each optimiser from the best combination of the grid, every layer to find marked.
    const int best = project.getGridNumber(0);
    check("optimizeStBottomToTop", best, project.optimizeStBottomToTop(project.getGridIndexOfNumber(best), true));
    check("optimizeStOrdreOpt", best, project.optimizeStOrdreOpt(project.getGridIndexOfNumber(best), true));
    // "Multi-couches" from the two far corners of the grid: the first combination (the model's own moduli) and the
    // last.
    for (int number : {0, gridSize - 1})
        check("calculateAlternativeResults", number,
              project.calculateAlternativeResults(project.getGridIndexOfNumber(number)));

    // "Par couche" fits one layer: the deepest free one, the others held at their truth.
    int deepest = -1;
    for (int k = 0; k < n; ++k)
        if (layers.at(k).incNb > 0)
            deepest = k;
    for (int k = 0; k < n; ++k) {
        const Searched &l = layers.at(k);
        s->setLayerParameters(k, l.thickness, k == deepest ? l.start : l.truth, 0.35, 0, l.step,
                              k == deepest ? l.incNb : 0, k == deepest ? 1 : 0);
    }
    project.calculateGrid(false);
    const int bestOfOne = project.getGridNumber(0);
    check("optimizeInGrid", bestOfOne, project.optimizeInGrid(0, true));
}

QTEST_GUILESS_MAIN(tst_ProjetRCOptimizers)
#include "tst_projetrcoptimizers.moc"
