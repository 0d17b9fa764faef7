#include "projetteq.h"

#include "avstdroad.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "epsidata.h"
#include "equivalenttemperature.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "messagenumber.h"
#include "noyau5interfacecode.h"
#include "noyau5layertable.h"
#include "noyau5stresses.h"
#include "paralleljobs.h"
#include "profiletraffic.h"
#include "safefilewriter.h"
#include "structure.h"
#include "teqfiles.h"
#include "thetadata.h"
#include "trafficdata.h"
#include "traficroutier.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A new project is a worked example that computes at once. Its heavy traffic follows the usual daily pattern of
// lorries on a main road: little at night, rising from 5 h, most of it between 7 h and 20 h; the shares of the 24
// hours, from 0-1 h to 23-24 h, sum to 1.
const double EXAMPLE3_SHARES[24] = {0.003792792, 0.007585335, 0.007585345, 0.007585335, 0.007585225, 0.025284661,
                                    0.025284522, 0.058996882, 0.058996882, 0.058997559, 0.058996882, 0.058996205,
                                    0.058998903, 0.050569332, 0.050568754, 0.070795444, 0.070797067, 0.070797067,
                                    0.070792198, 0.07079868,  0.033712888, 0.033712111, 0.033712888, 0.005057046};

// Stresses per calculation point in one kernel row of the project: σr, σθ, σz, τrz.
constexpr int PER_POINT = Noyau5Stresses::PER_POINT;
constexpr int TABLE_COLUMNS = Noyau5LayerTable::columns(2);
} // namespace

ProjetTEq::ProjetTEq(QObject *parent, MaterialDB *db, MechKernelLibrary *kernel)
    : QObject(parent), m_materialDB(db), m_kernel(kernel)
{
    m_structure = new Structure(this, m_materialDB);
    m_structure->initTEqStruct();
    m_jumelage = new Jumelage(this);
    m_traficRoutier = new TraficRoutier(this);
    // Handed to the screens: owned by the project, so that the QML engine never takes it over.
    m_avStdRoad = new AVStdRoad(this);
    m_trafficData = new TrafficData(this);
    m_thetaData = new ThetaData(this);
    m_epsiData = new EpsiData(this);
    m_damageCurves = new CanvasData(this);
    applyConstructorSettings();

    // Week-ends carry far fewer lorries, as usual where heavy goods vehicles may not drive on Sundays: a Saturday a
    // fifth of a working day's heavy traffic, a Sunday a twentieth.
    m_trafficData->setIsWEOptionActivated(true);
    m_trafficData->setSatCoeff(0.2);
    m_trafficData->setSunCoeff(0.05);
    // The example's daily traffic (vehicles a day).
    m_trafficData->setTotalTraffic(100443.427);
    m_trafficData->setZonesNb(24);
    for (int i = 0; i < 24; ++i)
        m_trafficData->setPropTrafficI(i, EXAMPLE3_SHARES[i]);

    // One dual wheel of the 80 kN (18 000 lb) standard single axle, with the tyre pressure and dual spacing usual in
    // mechanistic-empirical design: 4 500 lb a tyre at 120 psi (0.8274 MPa) on a circular print of radius 3.45 in
    // (0.0877 m), wheel centres 12 in (0.305 m) apart. The wheel load is the pressure over the print, p·π·a², in MN.
    m_jumelage->setOptionJum(1);
    m_jumelage->setRayon(0.0877);
    m_jumelage->setPression(0.8274);
    m_jumelage->setPoidsRoue(0.019992382);
    m_jumelage->setEntreAxe(0.305);
    m_epsiData->setLoi(0);
}

ProjetTEq::~ProjetTEq() = default;

// Criteria and planes of the default structure: EpsiT at the bottom of the bituminous layer, EpsiZ on the platform,
// the two unbound layers sliding on each other and on the platform.
void ProjetTEq::applyConstructorSettings()
{
    if (!m_structure || m_structure->getLayerNb() < 4)
        return;
    struct Setting
    {
        int layer;
        int critere;
        int plan;
    };
    for (const Setting &s : {Setting{0, 1, 1}, Setting{3, 3, 0}}) {
        Layer *layer = m_structure->getLayer(s.layer);
        layer->getAVStdRoad()->setBoxChecked(true);
        layer->getAVStdRoad()->setCritere(s.critere);
        layer->setCalcPlan(s.plan);
    }
    m_structure->getLayer(1)->setInterface(0);
    m_structure->getLayer(2)->setInterface(0);
    // The fatigue and platform laws come with the materials: without them the default project could not compute.
    initVAFields();
}

bool ProjetTEq::getIsNuVariable() const
{
    ConsoleTrace::line(QStringLiteral("getIsNuVariable : ") + (m_isNuVariable ? "1" : "0"));
    return m_isNuVariable;
}

void ProjetTEq::setIsNuVariable(bool value)
{
    ConsoleTrace::line(QStringLiteral("setIsNuVariable : ") + (value ? "1" : "0"));
    m_isNuVariable = value;
}

int ProjetTEq::getNbPlansToCalculate() const
{
    int count = 0;
    const int n = m_structure ? m_structure->getLayerNb() : 0;
    for (int k = 0; k < n; ++k) {
        const Layer *layer = m_structure->getLayer(k);
        if (layer->getAVStdRoad() && layer->getAVStdRoad()->getBoxChecked())
            count += layer->getCalcPlan() > 1 ? 2 : 1;
    }
    ConsoleTrace::line(QStringLiteral("getNbPlansToCalculate"));
    ConsoleTrace::line(QString::number(n));
    ConsoleTrace::line(QString::number(count));
    return count;
}

QVariantList ProjetTEq::getTEqTemperatures(int i) const
{
    QVariantList shown;
    for (double t : m_teq.value(i))
        shown.append(EquivalentTemperature::text(t).toDouble());
    return shown;
}

QStringList ProjetTEq::getTEqTemperatureTexts(int i) const
{
    QStringList shown;
    for (double t : m_teq.value(i))
        shown.append(EquivalentTemperature::text(t));
    return shown;
}

QString ProjetTEq::getCountNote() const
{
    QStringList notes;
    const QString table = m_trafficData->getCountNote();
    if (!table.isEmpty())
        notes << table;
    if (m_thetaData->getState() > 0) {
        const QString hours = ProfileTraffic(*m_thetaData, *m_trafficData).note();
        if (!hours.isEmpty())
            notes << hours;
    }
    return notes.join(QLatin1Char('\n'));
}

QString ProjetTEq::getShownResults() const
{
    // The first line is the profile file's address, which keeps its own characters.
    const int firstLine = m_qsResu.indexOf(QLatin1Char('\n')) + 1;
    return firstLine <= 0 ? m_qsResu : m_qsResu.left(firstLine) + MessageNumber::marked(m_qsResu.mid(firstLine));
}

QStringList ProjetTEq::getTEqNotes(int i) const
{
    if (i < 0 || i >= m_teqNotes.size())
        return QStringList();
    return m_teqNotes.at(i) + m_profileNotes;
}

QString ProjetTEq::getInputSignature() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const int n = m_structure ? m_structure->getLayerNb() : 0;
    out << n;
    for (int k = 0; k < n; ++k) {
        const Layer *layer = m_structure->getLayer(k);
        out << layer->getEpaisseur() << layer->getModule() << layer->getNu() << layer->getInterface()
            << layer->getMateriau() << layer->getMatType() << layer->getBibNum() << layer->getBibName()
            << layer->getBibNumMatType() << layer->getMatNum() << layer->getTemperature() << layer->getFrequence()
            << layer->getCalcPlan();
        if (const AVStdRoad *av = layer->getAVStdRoad())
            out << av->getBoxChecked() << av->getCritere() << av->getDblEpsi6() << av->getDblSigma6()
                << av->getDblMUnB() << av->getDblb() << av->getDblA();
    }
    out << m_jumelage->getOptionJum() << m_jumelage->getRayon() << m_jumelage->getPression()
        << m_jumelage->getEntreAxe();
    out << m_trafficData->getZonesNb() << m_trafficData->getTotalTraffic() << m_trafficData->getSatCoeff()
        << m_trafficData->getSunCoeff() << m_trafficData->getIsWEOptionActivated() << m_trafficData->getH1()
        << m_trafficData->getH2() << m_trafficData->getHTraffic() << m_trafficData->getPropTraffic();
    out << m_epsiData->getLoi() << m_epsiData->getP0() << m_epsiData->getP1() << m_epsiData->getP2()
        << m_epsiData->getP3();
    // The profiles themselves, not only their file's name: the same file may be read again after it changed.
    const int profiles = m_thetaData->getNbProfiles();
    out << m_thetaData->getFileURL() << m_thetaData->getState() << m_thetaData->getDateFormat() << profiles
        << m_thetaData->getDepths();
    for (int u = 0; u < profiles; ++u)
        out << m_thetaData->getProfileDate(u) << m_thetaData->getProfileTime(u)
            << m_thetaData->getProfileTemperaturesAtDepths(u);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString ProjetTEq::getUnfiledSignature() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << m_jumelage->getOptionJum() << m_jumelage->getConfigRayon() << m_jumelage->getConfigPression()
        << m_jumelage->getConfigPoidsRoue() << m_jumelage->getRayon() << m_jumelage->getPression()
        << m_jumelage->getPoidsRoue() << m_jumelage->getEntreAxe();
    out << m_epsiData->getLoi() << m_epsiData->getP0() << m_epsiData->getP1() << m_epsiData->getP2()
        << m_epsiData->getP3();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

void ProjetTEq::setStructure(Structure *structure)
{
    // The project owns its structure: the one handed over becomes its child, the one it replaces goes. A null
    // pointer would leave the pages and the calculation without a structure, so it is refused.
    if (!structure || structure == m_structure)
        return;
    Structure *previous = m_structure;
    structure->setParent(this);
    m_structure = structure;
    delete previous;
}

void ProjetTEq::clearStructure()
{
    // The project always keeps a structure for its pages: clearing leaves an empty one rather than a null pointer.
    makeStructure(0, false);
}

void ProjetTEq::makeStructure(int code, bool defaults)
{
    delete m_structure;
    m_structure = new Structure(this, m_materialDB);
    delete m_avStdRoad;
    m_avStdRoad = nullptr;
    m_structure->initTEqStruct(code);
    m_avStdRoad = new AVStdRoad(this);
    if (defaults)
        applyConstructorSettings();
}

void ProjetTEq::newStructure()
{
    makeStructure(1, true);
}

void ProjetTEq::newStructure(int vide)
{
    makeStructure(vide, vide != 0);
}

bool ProjetTEq::exportTEqResultsInTxt(const QUrl &url)
{
    const QString path = TeqFiles::localPath(url);
    ConsoleTrace::line(url.path());
    ConsoleTrace::line(path);
    // The export replaces the chosen file only once the whole of it reached the disk.
    return SafeFileWriter::write(path, m_qsResu.toUtf8());
}

bool ProjetTEq::saveTraficTInFile(const QUrl &fichierEnregTraficT)
{
    Q_UNUSED(fichierEnregTraficT)
    return false;
}

QStringList ProjetTEq::loadTraficTFromFile(const QUrl &fichiermportTraficT)
{
    Q_UNUSED(fichiermportTraficT)
    return QStringList();
}

void ProjetTEq::calculateDam()
{
    m_thetaData->prepareDamagePlans(m_structure);
    calculateDamWNB();
}

// ---- kernel runs and superposition

QList<QList<double>> ProjetTEq::computeKernelStresses(const QList<double> &distances, double a,
                                                      const QList<double> &moduli)
{
    const int n = m_thetaData->getNbCalcLayers();
    std::vector<double> table(static_cast<size_t>(Noyau5LayerTable::ROWS) * TABLE_COLUMNS, 0.0);
    auto cell = [&](int row, int column) -> double & {
        return table[static_cast<size_t>(Noyau5LayerTable::index(row, column))];
    };
    double top = 0.0;
    std::vector<double> tops;
    for (int s = 0; s < n && s < Noyau5LayerTable::ROWS; ++s) {
        const Layer *layer = m_structure->getLayer(m_thetaData->getCalcLayerIndex(s));
        const double e = moduli.value(s);
        const bool last = s == n - 1;
        const double nu = (!last && isBitumLayer(layer)) ? 0.5 - 0.25 * e / 37000.0 : layer->getNu();
        cell(s, Noyau5LayerTable::MODULUS) = e;
        cell(s, Noyau5LayerTable::POISSON) = nu;
        tops.push_back(top);
        if (last) {
            cell(s, Noyau5LayerTable::THICKNESS) = SEMI_INFINITE_THICKNESS;
        } else {
            const double h = m_thetaData->getCalcLayerThickness(s);
            cell(s, Noyau5LayerTable::THICKNESS) = h;
            cell(s, Noyau5LayerTable::INTERFACE) = noyau5InterfaceValue(m_thetaData->getCalcLayerInterface(s));
            top += h;
        }
    }
    // Only the planes of the calculation points (2s the top of sub-layer s, 2s + 1 its bottom), in the kernel's order:
    // each value is the kernel's for its point alone, as in a run with every plane.
    const int computed = 2 * n - 1;
    std::vector<int> planes;
    for (int p : qAsConst(m_points)) {
        if (p >= 0 && p < computed && p / 2 < Noyau5LayerTable::ROWS &&
            std::find(planes.begin(), planes.end(), p) == planes.end())
            planes.push_back(p);
    }
    std::sort(planes.begin(), planes.end());
    for (int p : planes) {
        const int s = p / 2;
        double &count = cell(s, Noyau5LayerTable::POINT_COUNT);
        const double depth = p % 2 == 0 ? tops[static_cast<size_t>(s)]
                                        : tops[static_cast<size_t>(s)] + m_thetaData->getCalcLayerThickness(s);
        cell(s, Noyau5LayerTable::FIRST_DEPTH + static_cast<int>(count)) = depth;
        count += 1.0;
    }
    const int points = static_cast<int>(planes.size());
    std::vector<double> radial(distances.begin(), distances.end());
    int radialCount = static_cast<int>(radial.size());
    // One point of room per distance: a one-layer run works with two points internally.
    const size_t pointSlots = static_cast<size_t>(radialCount) * (points + 1);
    std::vector<double> stresses(PER_POINT * pointSlots, 0.0);
    std::vector<double> stressScratch(stresses.size(), 0.0);
    std::vector<double> displacements(6 * pointSlots, 0.0);
    std::vector<double> displacementScratch(displacements.size(), 0.0);
    double radius = a;
    int layerCount = n;
    // Counted per radial distance, as when each distance had a run of its own.
    m_kernelCalls += radialCount;
    if (m_kernel && points > 0 && radialCount > 0) {
        const auto result = m_kernel->callNoyau5(stresses.data(), stressScratch.data(), displacements.data(),
                                                 displacementScratch.data(), table.data(), radial.data(), &radius,
                                                 &layerCount, &radialCount);
        if (result != MechKernelLibrary::CallResult::Done)
            std::fill(stresses.begin(), stresses.end(), 0.0);
    } else if (!m_kernel) {
        ConsoleTrace::line(QStringLiteral("Problem : subroutine NOYAU5 not loaded"));
    }
    QList<QList<double>> out;
    for (int k = 0; k < distances.size(); ++k) {
        QList<double> values;
        values.reserve(m_points.size() * PER_POINT);
        for (int p : qAsConst(m_points)) {
            const auto rank = std::find(planes.begin(), planes.end(), p);
            for (int v = 0; v < PER_POINT; ++v) {
                values.append(rank == planes.end() ? 0.0
                                                   : stresses[static_cast<size_t>(Noyau5Stresses::index(
                                                         k, static_cast<int>(rank - planes.begin()), points, v))]);
            }
        }
        out.append(values);
    }
    return out;
}

void ProjetTEq::computeStressesByDistance(double a, double q, const QList<double> &moduli)
{
    useStressesByDistance(q, computeKernelStresses(m_distances, a, moduli));
}

void ProjetTEq::useStressesByDistance(double q, const QList<QList<double>> &unit)
{
    m_stressesByDistance.clear();
    for (const QList<double> &values : unit)
        m_stressesByDistance.append(scaleValues(q, values));
}

QVector<QList<QList<double>>> ProjetTEq::profileStresses(double a)
{
    const int profiles = m_thetaData->getNbProfiles();
    QVector<QList<QList<double>>> unit(profiles);
    ParallelJobs::run(profiles, [&](int u) {
        unit[u] = computeKernelStresses(m_distances, a, m_thetaData->getProfileModuli(u, m_materialDB));
    });
    return unit;
}

QList<double> ProjetTEq::scaleValues(double factor, const QList<double> &values)
{
    QList<double> out;
    out.reserve(values.size());
    for (double v : values)
        out.append(v * factor);
    return out;
}

QList<double> ProjetTEq::principalValuesXY(double sxx, double syy, double sxy)
{
    const double d = sxx - syy;
    const double r = std::sqrt(d * d + 4.0 * sxy * sxy);
    if (r < 1e-20)
        return sxx >= syy ? QList<double>{sxx, syy} : QList<double>{syy, sxx};
    const double mean = (sxx + syy) / 2.0;
    return {mean + r / 2.0, mean - r / 2.0};
}

void ProjetTEq::superposeWheel(int w, int g, const QList<double> &moduli)
{
    const double dx = m_grilleX.at(g) - m_chargesX.at(w);
    const double dy = m_grilleY.at(g) - m_chargesY.at(w);
    const double m = std::sqrt(dx * dx + dy * dy);
    double c = 1.0;
    double s = 0.0;
    if (m > 0.001) {
        c = dx / m;
        s = dy / m;
    }
    // Stresses at distance m: linear between the two tabulated distances around it, the last row beyond them.
    const int rows = m_stressesByDistance.size();
    int lower = rows - 1;
    double f = 0.0;
    for (int i = 0; i + 1 < rows; ++i) {
        if (m >= m_distances.at(i) && m <= m_distances.at(i + 1)) {
            lower = i;
            const double span = m_distances.at(i + 1) - m_distances.at(i);
            f = span > 0.0 ? (m - m_distances.at(i)) / span : 0.0;
            break;
        }
    }
    const QList<double> &r0 = m_stressesByDistance.at(lower);
    const QList<double> &r1 = m_stressesByDistance.at(std::min(lower + 1, rows - 1));
    QVector<double> &out = m_pointResponses[g];
    for (int i = 0; i < m_points.size(); ++i) {
        auto value = [&](int v) {
            const double a = r0.at(PER_POINT * i + v);
            return lower + 1 < rows ? a + f * (r1.at(PER_POINT * i + v) - a) : a;
        };
        const double sr = value(Noyau5Stresses::SIGMA_R);
        const double st = value(Noyau5Stresses::SIGMA_THETA);
        const double sz = value(Noyau5Stresses::SIGMA_Z);
        const double trz = value(Noyau5Stresses::TAU_RZ);
        const double sxx = c * c * sr + s * s * st;
        const double syy = s * s * sr + c * c * st;
        const double txy = (sr - st) * c * s;
        const double tyz = s * trz;
        const double txz = c * trz;
        const int sub = m_points.at(i) / 2;
        const double e = moduli.value(sub);
        const Layer *layer = m_structure->getLayer(m_thetaData->getCalcLayerIndex(sub));
        const double nu = layer ? layer->getNu() : 0.0;
        const double k = 1e6 / e;
        const double exx = (sxx - nu * (syy + sz)) * k;
        const double eyy = (syy - nu * (sxx + sz)) * k;
        const double ezz = (sz - nu * (sxx + syy)) * k;
        const double exy = (1.0 + nu) * txy * k;
        const double eyz = (1.0 + nu) * tyz * k;
        const double exz = (1.0 + nu) * txz * k;
        const QList<double> sh = principalValuesXY(sxx, syy, txy);
        const QList<double> eh = principalValuesXY(exx, eyy, exy);
        const double values[RESPONSE_SIZE] = {sr, st,  trz, sxx, syy, sz,  txy, tyz,      txz,      sh.at(0), sh.at(1),
                                              sz, exx, eyy, ezz, exy, eyz, exz, eh.at(0), eh.at(1), ezz};
        double *block = out.data() + RESPONSE_SIZE * i;
        for (int v = 0; v < RESPONSE_SIZE; ++v)
            block[v] += values[v];
    }
}

void ProjetTEq::clearPointResponses()
{
    for (QVector<double> &row : m_pointResponses)
        row.clear();
    m_pointResponses.clear();
}

void ProjetTEq::initDamageResults()
{
    m_curveTemperatures.clear();
    m_curveDamages.clear();
    for (int i = 0; i < m_cumulDamage.size(); ++i) {
        m_curveTemperatures.append(QList<double>());
        m_curveDamages.append(QList<double>());
    }
    m_dMax.clear();
    m_teq.clear();
    m_teqReadings.clear();
    m_teqNotes.clear();
    m_profileNotes.clear();
    m_jMax.clear();
    m_drawnCurves.clear();
}

void ProjetTEq::update2DDataDamage()
{
    delete m_damageCurves;
    m_damageCurves = new CanvasData(this);
    for (int i = 0; i < m_curveTemperatures.size(); ++i) {
        // The graph draws the whole degrees and the points computed inside a degree, so that the line meets the
        // cumulated damage where the equivalent temperatures are marked.
        QList<double> x;
        QList<double> y;
        for (const QPointF &p : m_drawnCurves.value(i)) {
            x.append(p.x());
            y.append(p.y());
        }
        if (x.isEmpty()) {
            x = m_curveTemperatures.at(i);
            y = m_curveDamages.at(i);
        }
        m_damageCurves->ajouterFonction(QStringLiteral("Critère ") + QString::number(i), x, y);
    }
}
