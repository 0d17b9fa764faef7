#include "projetrc.h"

#include "consoletrace.h"
#include "fwddatarc.h"
#include "jumelage.h"
#include "mechkernellibrary.h"
#include "messagenumber.h"
#include "paralleljobs.h"
#include "structurerc.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {
// The plate of the usual deflectometers: 0.15 m radius, 71 kN.
constexpr double PLATE_RADIUS = 0.15; // m
constexpr double PLATE_LOAD = 0.071;  // MN
constexpr int PROGRESS_STEPS = 20;
// Combinations per thread of the pool in a block of the grid at least: enough for the threads to stay busy to its end.
constexpr int BLOCK_PER_THREAD = 4;

// Significant digits a gap is written with at least, and at most: past 17 a double has no more to tell.
constexpr int GAP_DIGITS = 3;
constexpr int MAX_GAP_DIGITS = 17;

qint64 candidateCount(StructureRC *model, int layer)
{
    return qint64(std::max(0, model->getStIncNb(layer))) + 1;
}
} // namespace

ProjetRC::ProjetRC(QObject *parent, MechKernelLibrary *kernelLibrary) : QObject(parent), m_kernelLibrary(kernelLibrary)
{
    m_structureRC = new StructureRC(this);
    m_jumelage = new Jumelage(this);
    m_jumelage->setOptionJum(2);
    m_jumelage->setConfRayon(1);
    m_jumelage->setConfPoidsRoue(1);
    m_jumelage->setRayon(PLATE_RADIUS);
    m_jumelage->setPoidsRoue(PLATE_LOAD);
    m_jumelage->majCharge();
    m_fwdDataRC = new FwdDataRC(this);
    m_fileRadius = m_jumelage->getRayon();
    m_startInputs = typedInputs();
    m_startBasin = typedBasin();
}

ProjetRC::~ProjetRC() = default;

int ProjetRC::row(int i) const
{
    return m_toRated ? m_gridRank.at(i) : i;
}

int ProjetRC::getGridYoung(int i, int j) const
{
    if (!validIndex(i))
        return -1;
    const QList<int> &moduli = m_gridYoung.at(row(i));
    return j >= 0 && j < moduli.size() ? moduli.at(j) : -1;
}

double ProjetRC::getGridDeflexDistance(int i) const
{
    return validIndex(i) ? m_gridDeflexDistance.at(row(i)) : -1.0;
}

double ProjetRC::getGridDeflexSqDistance(int i) const
{
    return validIndex(i) ? m_gridDeflexSqDistance.at(row(i)) : -1.0;
}

double ProjetRC::getGridDeflexBasin(int i, int j) const
{
    if (!validIndex(i))
        return -1.0;
    const QList<double> &basin = m_gridDeflexBasin.at(row(i));
    return j >= 0 && j < basin.size() ? basin.at(j) : -1.0;
}

double ProjetRC::getGridDeflexBasinMin(int i) const
{
    if (!validIndex(i) || m_gridDeflexBasin.at(row(i)).isEmpty())
        return -1.0;
    const QList<double> &basin = m_gridDeflexBasin.at(row(i));
    return *std::min_element(basin.begin(), basin.end());
}

double ProjetRC::getGridDeflexBasinMax(int i) const
{
    if (!validIndex(i) || m_gridDeflexBasin.at(row(i)).isEmpty())
        return -1.0;
    const QList<double> &basin = m_gridDeflexBasin.at(row(i));
    return *std::max_element(basin.begin(), basin.end());
}

int ProjetRC::getGridMinYoung() const
{
    int result = 1000000000;
    for (int k = 0; k < m_structureRC->getNbOfLayers(); ++k)
        if (m_structureRC->getStIncNb(k) > 0)
            result = std::min(result, m_structureRC->getStYoung(k));
    return result;
}

int ProjetRC::getGridMaxYoung() const
{
    int result = 0;
    for (int k = 0; k < m_structureRC->getNbOfLayers(); ++k)
        if (m_structureRC->getStIncNb(k) > 0)
            result = std::max(result, m_structureRC->getStYoung(k) +
                                          m_structureRC->getStIncNb(k) * m_structureRC->getStDyoung(k));
    return result;
}

double ProjetRC::getGridMinDeflexionDistance() const
{
    if (m_gridDeflexDistance.isEmpty())
        return -1.0;
    return *std::min_element(m_gridDeflexDistance.begin(), m_gridDeflexDistance.end());
}

double ProjetRC::getGridMaxDeflexionDistance() const
{
    if (m_gridDeflexDistance.isEmpty())
        return -1.0;
    return *std::max_element(m_gridDeflexDistance.begin(), m_gridDeflexDistance.end());
}

void ProjetRC::setGridYoung(int i, int j, int young)
{
    if (!validIndex(i))
        return;
    QList<int> &moduli = m_gridYoung[row(i)];
    if (j >= 0 && j < moduli.size())
        moduli[j] = young;
}

int ProjetRC::loadMeasurementFile()
{
    const int code = m_fwdDataRC->readFileFwd(m_urlMeasurementFile);
    m_jumelage->setRayon(m_fwdDataRC->getLoadPlateRadius());
    m_fileRadius = m_jumelage->getRayon();
    // The plate keeps its force on the new radius: the pressure the kernel is given follows.
    m_jumelage->majCharge();
    m_structureRC->checkMaxYoung();
    return code;
}

int ProjetRC::getGridNumber(int i) const
{
    return validIndex(i) ? m_gridNumber.at(row(i)) : -1;
}

int ProjetRC::getGridIndexOfNumber(int number) const
{
    const int r = m_gridNumber.indexOf(number);
    if (r < 0)
        return -1;
    return m_toRated ? m_gridRank.indexOf(r) : r;
}

QString ProjetRC::gapText(double value, const QList<double> &others)
{
    if (!std::isfinite(value))
        return QStringLiteral("–");
    // Never fewer digits than the whole units: a gap of 14 949 µm² is not rounded to 14 900.
    const int whole = value == 0.0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(value)))) + 1);
    for (int digits = std::max(GAP_DIGITS, whole); digits <= MAX_GAP_DIGITS; ++digits) {
        const QString text = MessageNumber::significant(value, digits);
        const bool apart = std::none_of(others.begin(), others.end(), [&](double other) {
            return std::isfinite(other) && other != value && MessageNumber::significant(other, digits) == text;
        });
        if (apart)
            return text;
    }
    return MessageNumber::significant(value, MAX_GAP_DIGITS);
}

double ProjetRC::gapOfRow(int r, int kind) const
{
    // The means are over the measures of the working basin, as the results page counts them.
    const double n = std::max(1, m_fwdDataRC->getNbOfMeasures());
    switch (kind) {
    case AbsSum:
        return m_gridDeflexDistance.at(r);
    case AbsMean:
        return m_gridDeflexDistance.at(r) / n;
    case SqSum:
        return m_gridDeflexSqDistance.at(r);
    case RootMeanSq:
        return std::sqrt(m_gridDeflexSqDistance.at(r) / n);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QString ProjetRC::getGridGapText(int i, int kind) const
{
    if (!validIndex(i) || kind < AbsSum || kind > RootMeanSq)
        return QString();
    // The ranking orders the combinations by their gaps: a combination is read against those ranked beside it.
    const int r = row(i);
    const int position = m_gridRank.indexOf(r);
    QList<double> neighbours;
    for (const int p : {position - 1, position + 1})
        if (position >= 0 && p >= 0 && p < m_gridRank.size())
            neighbours.append(gapOfRow(m_gridRank.at(p), kind));
    return gapText(gapOfRow(r, kind), neighbours);
}

QString ProjetRC::typedInputs() const
{
    QStringList values;
    const auto add = [&values](double v) { values << QString::number(v, 'g', 17); };
    const StructureRC *s = m_structureRC;
    values << s->getTitle();
    add(s->getIsRigidBedrock() ? 1 : 0);
    for (int k = 0; k < s->getNbOfLayers(); ++k) {
        for (double v : {s->getStThickness(k), s->getStPoisson(k)})
            add(v);
        for (int v : {s->getStYoung(k), s->getStMaxYoung(k), s->getStMinYoung(k), s->getStLink(k), s->getStDyoung(k),
                      s->getStIncNb(k), s->getStInterf(k), s->getStToOpt(k)})
            add(v);
    }
    // The plate: the values ticked on the load page, which the user types (the third follows from them), and the
    // radius where it is not the one the last measurement file gave.
    const Jumelage *load = m_jumelage;
    for (int v : {load->getConfigRayon(), load->getConfigPression(), load->getConfigPoidsRoue()})
        add(v);
    add(load->getConfigRayon() == 1 && load->getRayon() != m_fileRadius ? load->getRayon() : -1.0);
    add(load->getConfigPression() == 1 ? load->getPression() : -1.0);
    add(load->getConfigPoidsRoue() == 1 ? load->getPoidsRoue() : -1.0);
    add(m_nbSavedResults);
    add(m_identificationType);
    add(m_maxLimit ? 1 : 0);
    return values.join(QLatin1Char(';'));
}

QString ProjetRC::typedBasin() const
{
    QStringList values;
    for (int i = 0; i < m_fwdDataRC->getNbOfMeasures(); ++i)
        for (double v : {m_fwdDataRC->getX(i), m_fwdDataRC->getY(i), m_fwdDataRC->getDeflexion(i)})
            values << QString::number(v, 'g', 17);
    return values.join(QLatin1Char(';'));
}

bool ProjetRC::holdsTypedValues() const
{
    // An imported basin is the measurement's: what is done to it is lost with it.
    return typedInputs() != m_startInputs || (!m_fwdDataRC->isPerUnitForce() && typedBasin() != m_startBasin);
}

bool ProjetRC::holdsWork() const
{
    return m_resultsComputed || m_fwdDataRC->isPerUnitForce() || holdsTypedValues();
}

QString ProjetRC::leaveQuestion() const
{
    // The built-in basin is no measurement: results computed on it lose no imported one.
    const bool imported = m_fwdDataRC->isPerUnitForce();
    const bool typed = holdsTypedValues();
    if (typed) {
        if (imported && m_resultsComputed)
            return tr("La mesure importée, les valeurs saisies et les résultats calculés vont être perdus. Voulez-vous "
                      "vraiment revenir à l'accueil ?");
        if (imported)
            return tr("La mesure importée et les valeurs saisies vont être perdues. Voulez-vous vraiment revenir à "
                      "l'accueil ?");
        if (m_resultsComputed)
            return tr("Les valeurs saisies et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à "
                      "l'accueil ?");
        return tr("Les valeurs saisies vont être perdues. Voulez-vous vraiment revenir à l'accueil ?");
    }
    if (imported && m_resultsComputed)
        return tr("La mesure importée et les résultats calculés vont être perdus. Voulez-vous vraiment revenir à "
                  "l'accueil ?");
    if (imported)
        return tr("La mesure importée va être perdue. Voulez-vous vraiment revenir à l'accueil ?");
    if (m_resultsComputed)
        return tr("Les résultats calculés vont être perdus. Voulez-vous vraiment revenir à l'accueil ?");
    return QString();
}

double ProjetRC::getMeasuredDeflexion(int i, bool perKn) const
{
    const double force = plateForce();
    if (i < 0 || i >= m_fwdDataRC->getNbOfMeasures() || !(force > 0.0))
        return -1.0;
    const double stored = m_fwdDataRC->getDeflexion(i);
    if (m_fwdDataRC->isPerUnitForce())
        return perKn ? stored : stored * force;
    return perKn ? stored / force : stored;
}

int ProjetRC::setMeasuredDeflexion(int i, double value, bool perKn)
{
    const double force = plateForce();
    if (i < 0 || i >= m_fwdDataRC->getNbOfMeasures() || !(force > 0.0))
        return -1;
    double stored = value;
    if (m_fwdDataRC->isPerUnitForce() && !perKn)
        stored = value / force;
    else if (!m_fwdDataRC->isPerUnitForce() && perKn)
        stored = value * force;
    return m_fwdDataRC->setDeflexion(i, stored);
}

double ProjetRC::plateForce() const
{
    // kN: pressure (MPa) times area (m²) gives MN.
    return m_jumelage->getPression() * M_PI * m_jumelage->getRayon() * m_jumelage->getRayon() * 1000.0;
}

QList<double> ProjetRC::measuredBasin() const
{
    QList<double> measured = m_fwdDataRC->getDeflexionList();
    if (m_fwdDataRC->isPerUnitForce()) {
        const double force = plateForce();
        for (double &d : measured)
            d *= force;
    }
    return measured;
}

qint64 ProjetRC::countGridCombinations() const
{
    qint64 count = 1;
    for (int k = 0; k < m_structureRC->getNbOfLayers(); ++k) {
        count *= candidateCount(m_structureRC, k);
        // Stop before the product can overflow.
        if (count > MAX_GRID_CALLS)
            return -1;
    }
    return count;
}

QList<double> ProjetRC::computeBasin(StructureRC *structure, const QList<double> &offsets, double radius,
                                     double pressure) const
{
    const RCBasinModel model(*structure, offsets, radius, pressure, m_kernelLibrary);
    std::vector<double> moduli;
    for (int k = 0; k < structure->getNbOfLayers(); ++k)
        moduli.push_back(structure->getStYoung(k));
    return model.basin(moduli);
}

RCBasinModel ProjetRC::basinModel() const
{
    return RCBasinModel(*m_structureRC, m_fwdDataRC->getXList(), m_jumelage->getRayon(), m_jumelage->getPression(),
                        m_kernelLibrary);
}

double ProjetRC::basinAbsDistance(const QList<double> &measured, const QList<double> &computed)
{
    if (measured.size() != computed.size())
        return -1.0;
    double sum = 0.0;
    for (int i = 0; i < measured.size(); ++i)
        sum += std::fabs(measured.at(i) - computed.at(i));
    return sum;
}

double ProjetRC::basinSqDistance(const QList<double> &measured, const QList<double> &computed)
{
    if (measured.size() != computed.size())
        return -1.0;
    double sum = 0.0;
    for (int i = 0; i < measured.size(); ++i)
        sum += (measured.at(i) - computed.at(i)) * (measured.at(i) - computed.at(i));
    return sum;
}

bool ProjetRC::makeGrid(int &size)
{
    const int n = m_structureRC->getNbOfLayers();
    const qint64 count = countGridCombinations();
    if (n < 1 || n > MAX_LAYERS) {
        m_gridMessage = tr("La structure doit compter de 1 à %1 couches.").arg(MAX_LAYERS);
        return false;
    }
    if (count < 0) {
        // Report the true size, counted without overflow in floating point.
        double size = 1.0;
        for (int k = 0; k < n; ++k)
            size *= candidateCount(m_structureRC, k);
        m_gridMessage = tr("La grille demanderait %1 calculs ; %2 au plus sont admis. Réduisez les nombres "
                           "d'incréments.")
                            .arg(MessageNumber::significant(size, 6))
                            .arg(MessageNumber::text(MAX_GRID_CALLS, 0));
        return false;
    }
    for (int k = 0; k < n; ++k) {
        const int young = m_structureRC->getStYoung(k);
        const qint64 lastCandidate = young + (candidateCount(m_structureRC, k) - 1) * m_structureRC->getStDyoung(k);
        if (young <= 0 || lastCandidate <= 0 || lastCandidate > std::numeric_limits<int>::max()) {
            m_gridMessage = tr("Couche %1 : chaque module de la grille doit être supérieur à 0 MPa.").arg(k + 1);
            return false;
        }
    }
    m_gridMessage.clear();
    size = int(count);
    ConsoleTrace::Line() << "nbOfInc =" << size;
    return true;
}

void ProjetRC::calculateGrid(bool onlyFirst)
{
    // The rows held stay whole until the new ones replace them: the progress lets the window paint meanwhile.
    int size = 0;
    if (!makeGrid(size)) {
        ConsoleTrace::line(m_gridMessage);
        // The combinations held were computed from other inputs than the ones refused: none is shown beside them.
        clearGrid();
        return;
    }
    const int n = m_structureRC->getNbOfLayers();
    const int total = onlyFirst ? 1 : size;
    const int kept = m_nbSavedResults > 0 ? m_nbSavedResults : 0;
    m_gridNbBasinPoints = m_fwdDataRC->getNbOfMeasures();
    const QList<double> measured = measuredBasin();
    const RCBasinModel model = basinModel();
    std::vector<int> first(n);
    std::vector<int> step(n);
    std::vector<int> candidates(n);
    for (int k = 0; k < n; ++k) {
        first[k] = m_structureRC->getStYoung(k);
        step[k] = m_structureRC->getStDyoung(k);
        candidates[k] = int(candidateCount(m_structureRC, k));
    }

    struct Result
    {
        int gridIndex;
        double abs;
        double sq;
        QList<double> basin;
        QList<int> moduli;
    };
    // One combination of the grid from its index alone: the combinations share nothing that changes, so that they
    // may be computed in any order. Layer 0 varies fastest: row 0 is the model itself.
    const auto evaluate = [&](int r) {
        Result result{r, 0.0, 0.0, {}, {}};
        std::vector<double> moduli;
        int stride = 1;
        for (int k = 0; k < n; ++k) {
            const int j = (r / stride) % candidates[k];
            stride *= candidates[k];
            result.moduli.append(first[k] + j * step[k]);
            moduli.push_back(result.moduli.last());
        }
        result.basin = model.basin(moduli);
        result.abs = basinAbsDistance(measured, result.basin);
        result.sq = basinSqDistance(measured, result.basin);
        return result;
    };
    // Ranked best first; among equal gaps the later combination first.
    std::vector<Result> results;
    results.reserve(kept > 0 ? std::min(kept + 1, total) : total);
    const auto before = [](const Result &a, const Result &b) {
        return a.abs < b.abs || (a.abs == b.abs && a.gridIndex > b.gridIndex);
    };
    const int progressEvery = std::max(1, total / PROGRESS_STEPS);
    // The combinations run side by side on the job pool, a block at a time, each into its own slot; between blocks
    // this thread takes their results in grid order, as one combination after the other would give them (so that
    // the kept results and their ties come out the same whatever the number of threads), and reports the progress
    // the block crossed.
    const int block = std::max(progressEvery, BLOCK_PER_THREAD * ParallelJobs::threadCount());
    std::vector<Result> computed;
    for (int start = 0; start < total; start += block) {
        const int end = std::min(total, start + block);
        computed.assign(size_t(end - start), Result{});
        ParallelJobs::run(end - start, [&](int i) { computed[size_t(i)] = evaluate(start + i); });
        for (int r = start; r < end; ++r) {
            Result &result = computed[size_t(r - start)];
            if (kept > 0) {
                const auto at = std::lower_bound(results.begin(), results.end(), result, before);
                if (at - results.begin() < kept) {
                    results.insert(at, std::move(result));
                    if (int(results.size()) > kept)
                        results.pop_back();
                }
            } else {
                results.push_back(std::move(result));
            }
            if ((r + 1) % progressEvery == 0 || r + 1 == total) {
                emit gridProgress(r + 1, total);
                // A long grid runs on the interface's thread: let the window paint its progress, but take no input
                // that could change the project under the loop.
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        }
    }

    // Rows in grid order; the ranking orders them by gap.
    std::sort(results.begin(), results.end(),
              [](const Result &a, const Result &b) { return a.gridIndex < b.gridIndex; });
    m_gridYoung.clear();
    m_gridDeflexDistance.clear();
    m_gridDeflexSqDistance.clear();
    m_gridDeflexBasin.clear();
    m_gridNumber.clear();
    for (Result &result : results) {
        m_gridYoung.append(result.moduli);
        m_gridDeflexDistance.append(result.abs);
        m_gridDeflexSqDistance.append(result.sq);
        m_gridDeflexBasin.append(result.basin);
        m_gridNumber.append(result.gridIndex);
    }
    // Optimisation results are numbered after every combination of the grid.
    m_nextNumber = size;
    m_gridLength = int(results.size());
    std::vector<int> rank(m_gridLength);
    for (int k = 0; k < m_gridLength; ++k)
        rank[k] = k;
    std::sort(rank.begin(), rank.end(), [this](int a, int b) {
        const double da = m_gridDeflexDistance.at(a);
        const double db = m_gridDeflexDistance.at(b);
        return da < db || (da == db && a > b);
    });
    m_gridRank = QList<int>(rank.begin(), rank.end());
    m_lastResultUnsaved = false;
    if (!onlyFirst)
        m_resultsComputed = true;
}

void ProjetRC::clearGrid()
{
    m_gridYoung.clear();
    m_gridDeflexDistance.clear();
    m_gridDeflexSqDistance.clear();
    m_gridDeflexBasin.clear();
    m_gridNumber.clear();
    m_gridRank.clear();
    m_gridLength = 0;
    m_lastResultUnsaved = false;
}

void ProjetRC::removeRow(int r)
{
    m_gridYoung.removeAt(r);
    m_gridDeflexDistance.removeAt(r);
    m_gridDeflexSqDistance.removeAt(r);
    m_gridDeflexBasin.removeAt(r);
    m_gridNumber.removeAt(r);
    m_gridRank.removeOne(r);
    for (int &entry : m_gridRank)
        if (entry > r)
            --entry;
    --m_gridLength;
}

void ProjetRC::deleteStructure(int index)
{
    if (!validIndex(index))
        return;
    const int r = row(index);
    ConsoleTrace::Line() << "deleteStructure row" << r << "position" << m_gridRank.indexOf(r);
    // Once the kept optimisation result is gone, the next run must not remove another combination in its place.
    if (r == m_gridLength - 1)
        m_lastResultUnsaved = false;
    removeRow(r);
}
