#include "structure.h"

#include "consoletrace.h"

#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <algorithm>

namespace {
const QString FREE_LIBRARY = QStringLiteral("Autre");

// Everything a structure copy takes from a source layer, read before the target is emptied so that a structure can be
// copied onto itself.
struct LayerValues
{
    double epaisseur;
    double module;
    double nu;
    int bibNum;
    QString bibName;
    int matNum;
    QString materiau;
    QString matType;
    double temperature;
    double frequence;
    int interface;
    int critere;
};

QList<LayerValues> snapshot(const Structure *source)
{
    QList<LayerValues> values;
    for (int i = 0; i < source->getLayerNb(); ++i) {
        const Layer *l = source->getLayer(i);
        const int critere = l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0;
        values.append({l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(), l->getMatNum(),
                       l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(), l->getInterface(),
                       critere});
    }
    return values;
}
} // namespace

Structure::Structure(QObject *parent) : QObject(parent) {}

Structure::Structure(QObject *parent, MaterialDB *materialDB) : QObject(parent), m_materialDB(materialDB) {}

Structure::~Structure()
{
    clearLayers();
}

Layer *Structure::getLayer(int i) const
{
    return i >= 0 && i < m_layers.size() ? m_layers.at(i) : nullptr;
}

QString Structure::getSurfaceLayerText() const
{
    if (!m_surfaceLayerText.isEmpty())
        return m_surfaceLayerText;
    return m_layers.isEmpty() ? tr("Aucune structure disponible") : QString();
}

double Structure::getDepthZpf() const
{
    double depth = 0.0;
    for (int i = 0; i <= m_indexLayerZpf && i < m_layers.size(); ++i)
        depth += m_layers.at(i)->getEpaisseur();
    return depth;
}

void Structure::setPhase(int phase)
{
    m_phase = (phase >= 0 && phase <= 2) ? phase : 0;
}

// The layers below the platform top reach 40 m in all; the result is not checked (it may be zero or negative).
void Structure::setLastLayerThickness()
{
    const int n = m_layers.size();
    if (n == 0)
        return;
    double above = 0.0;
    for (int i = std::max(m_indexLayerZpf + 1, 0); i <= n - 2; ++i)
        above += m_layers.at(i)->getEpaisseur();
    m_layers.last()->setEpaisseur(40.0 - above);
}

void Structure::clearLayers()
{
    qDeleteAll(m_layers);
    m_layers.clear();
}

void Structure::detachLayers()
{
    m_layers.clear();
}

void Structure::insertAt(int index, Layer *layer)
{
    m_layers.insert(std::clamp(index, 0, static_cast<int>(m_layers.size())), layer);
}

void Structure::addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName, int matNum,
                         const QString &materiau, const QString &matType, double temperature, double frequence,
                         int interface, int critere)
{
    m_layers.append(new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                              interface, critere, m_materialDB, this));
    // An appended layer lies below the base course: the indices stay, the flags are refreshed.
    if (hasBaseCourse())
        updateAssise();
}

void Structure::addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName, int matNum,
                         const QString &materiau, const QString &matType, double temperature, double frequence,
                         int interface, int critere, double ro, double w, double ldang, double ldag, int bibNumMatType)
{
    m_layers.append(new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                              interface, ro, w, ldang, ldag, bibNumMatType, critere, m_materialDB, this));
    if (hasBaseCourse())
        updateAssise();
}

void Structure::addFrostLayer(double epaisseur, int bibNum, const QString &bibName, int matNum, const QString &materiau,
                              const QString &matType, double ro, double w, double ldang, double ldag, int bibNumMatType)
{
    m_layers.append(new Layer(epaisseur, 0.0, 0.0, bibNum, bibName, matNum, materiau, matType, 0.0, 0.0, 0, ro, w,
                              ldang, ldag, bibNumMatType, 0, m_materialDB, this));
    affichStruct();
}

void Structure::insertLayer(int index, double epaisseur, double module, double nu, int bibNum, const QString &bibName,
                            int matNum, const QString &materiau, const QString &matType, double temperature,
                            double frequence, int interface, int critere)
{
    insertLayer(index, epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                interface, critere, 0.0, 0.0, 0.0, 0.0, 0);
}

void Structure::insertLayer(int index, double epaisseur, double module, double nu, int bibNum, const QString &bibName,
                            int matNum, const QString &materiau, const QString &matType, double temperature,
                            double frequence, int interface, int critere, double ro, double w, double ldang,
                            double ldag, int bibNumMatType)
{
    const int at = std::clamp(index, 0, static_cast<int>(m_layers.size()));
    insertAt(at, new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                           interface, ro, w, ldang, ldag, bibNumMatType, critere, m_materialDB, this));
    if (!hasBaseCourse())
        return;
    if (at <= m_topAssise) {
        ++m_topAssise;
        ++m_bottomAssise;
    } else if (at <= m_bottomAssise) {
        // Inserted inside the base course: the new layer joins it.
        ++m_bottomAssise;
    }
    updateAssise();
}

void Structure::insertFrostLayer(int index, double epaisseur, int bibNum, const QString &bibName, int matNum,
                                 const QString &materiau, const QString &matType, double ro, double w, double ldang,
                                 double ldag, int bibNumMatType)
{
    const int at = std::clamp(index, 0, static_cast<int>(m_layers.size()));
    insertAt(at, new Layer(epaisseur, 0.0, 0.0, bibNum, bibName, matNum, materiau, matType, 0.0, 0.0, 0, ro, w, ldang,
                           ldag, bibNumMatType, 0, m_materialDB, this));
    if (m_indexLayerZpf >= at) {
        ++m_indexLayerZpf;
        ConsoleTrace::Line() << " indexzpf+1 :" << m_indexLayerZpf;
    }
    affichStruct();
}

void Structure::removeAt(int index, bool destroy)
{
    if (index < 0 || index >= m_layers.size())
        return;
    Layer *layer = m_layers.takeAt(index);
    if (destroy)
        delete layer;
    if (!hasBaseCourse())
        return;
    if (index < m_topAssise) {
        --m_topAssise;
        --m_bottomAssise;
    } else if (index <= m_bottomAssise) {
        if (m_topAssise == m_bottomAssise)
            m_topAssise = m_bottomAssise = -1;
        else
            --m_bottomAssise;
    }
    updateAssise();
}

void Structure::deleteLayer(int index)
{
    removeAt(index, true);
}

void Structure::eraseLayer(int index)
{
    removeAt(index, false);
}

void Structure::updateAssise()
{
    const int n = m_layers.size();
    for (Layer *layer : qAsConst(m_layers))
        layer->setAssise(0);
    // The bottom of the base course is never the platform; an unset bottom stays unset.
    if (m_bottomAssise != -1 && m_bottomAssise >= n - 1)
        m_bottomAssise = std::max(n - 2, -1);
    m_hAssise = 0.0;
    if (m_topAssise == -1 && m_bottomAssise == -1)
        return;
    // A range that does not lie within the list is no base course for this update; the indices are kept.
    if (m_topAssise < 0 || m_bottomAssise < m_topAssise || m_bottomAssise >= n)
        return;
    if (m_topAssise == m_bottomAssise) {
        m_layers.at(m_topAssise)->setAssise(4);
        m_hAssise = m_layers.at(m_topAssise)->getEpaisseur();
        return;
    }
    m_layers.at(m_topAssise)->setAssise(1);
    m_hAssise = m_layers.at(m_topAssise)->getEpaisseur();
    for (int i = m_topAssise + 1; i < m_bottomAssise; ++i) {
        m_layers.at(i)->setAssise(3);
        m_hAssise += m_layers.at(i)->getEpaisseur();
    }
    m_layers.at(m_bottomAssise)->setAssise(2);
    m_hAssise += m_layers.at(m_bottomAssise)->getEpaisseur();
}

void Structure::updateHAssise()
{
    m_hAssise = 0.0;
    for (const Layer *layer : qAsConst(m_layers)) {
        if (layer->getAssise() != 0)
            m_hAssise += layer->getEpaisseur();
    }
}

void Structure::addLayerAssise(int i)
{
    if (i >= 0 && i < m_layers.size() - 1) {
        if (!hasBaseCourse()) {
            m_topAssise = m_bottomAssise = i;
        } else {
            if (i < m_topAssise)
                m_topAssise = i;
            if (i > m_bottomAssise)
                m_bottomAssise = i;
        }
    }
    updateAssise();
}

void Structure::removeToLayerAssise(int i)
{
    if (hasBaseCourse() && i >= m_topAssise && i <= m_bottomAssise) {
        if (m_topAssise == m_bottomAssise) {
            m_topAssise = m_bottomAssise = -1;
        } else if (i == m_topAssise || i == m_bottomAssise) {
            m_topAssise = m_bottomAssise = i;
        } else if (i - m_topAssise < m_bottomAssise - i) {
            m_topAssise = i;
        } else if (i - m_topAssise > m_bottomAssise - i) {
            m_bottomAssise = i;
        } else {
            m_topAssise = m_bottomAssise = i;
        }
    }
    updateAssise();
}

void Structure::removeLayerAssise(int i)
{
    if (hasBaseCourse() && i >= m_topAssise && i <= m_bottomAssise) {
        if (m_topAssise == m_bottomAssise)
            m_topAssise = m_bottomAssise = -1;
        else if (i == m_topAssise)
            m_topAssise = i + 1;
        else if (i == m_bottomAssise)
            m_bottomAssise = i - 1;
        else if (i - m_topAssise <= m_bottomAssise - i)
            m_topAssise = i + 1;
        else
            m_bottomAssise = i - 1;
    }
    updateAssise();
}

void Structure::setTopAssise(int i)
{
    if (i >= 0 && i < m_layers.size()) {
        m_topAssise = i;
        if (m_bottomAssise < i)
            m_bottomAssise = i;
    }
    updateAssise();
}

void Structure::setBottomAssise(int i)
{
    if (i >= 0 && i < m_layers.size()) {
        m_bottomAssise = i;
        if (m_topAssise > i)
            m_topAssise = i;
    }
    updateAssise();
}

void Structure::setTopBottomAssise(int top, int bottom)
{
    if (top >= 0 && top <= bottom && bottom < m_layers.size()) {
        m_topAssise = top;
        m_bottomAssise = bottom;
    } else {
        m_topAssise = m_bottomAssise = -1;
    }
    updateAssise();
}

int Structure::addRigidBedrock()
{
    if (m_isRigidBedrock)
        return -1;
    addLayer(0.1, 200000.0, 0.35, 0, FREE_LIBRARY, 6, QStringLiteral("SR"), QStringLiteral("plateForme"), 15.0, 10.0, 1,
             3);
    m_isRigidBedrock = true;
    return 0;
}

int Structure::removeRigidBedrock()
{
    if (!m_isRigidBedrock)
        return -1;
    eraseLayer(m_layers.size() - 1);
    m_isRigidBedrock = false;
    return 0;
}

void Structure::copyMStruct(Structure *source)
{
    if (!source)
        return;
    const QList<LayerValues> values = snapshot(source);
    clearLayers();
    for (const LayerValues &v : values) {
        addLayer(v.epaisseur, v.module, v.nu, v.bibNum, v.bibName, v.matNum, v.materiau, v.matType, v.temperature,
                 v.frequence, v.interface, v.critere);
    }
}

// Takes a catalogue structure into a project: the catalogue's 10 m platform becomes 0.1 m and its 0-based library
// indices become library numbers.
void Structure::copyMStructBP1(Structure *source)
{
    if (!source)
        return;
    // A catalogue entry with a title only has no layers: copying it would leave the project without a structure.
    if (source->getLayerNb() == 0) {
        ConsoleTrace::line(QStringLiteral("copyMStructBP1 : la structure source n'a pas de couche, rien n'est copié"));
        return;
    }
    const QList<LayerValues> values = snapshot(source);
    clearLayers();
    m_topAssise = m_bottomAssise = -1;
    for (const LayerValues &v : values) {
        addLayer(v.epaisseur > 1.0 ? 0.1 : v.epaisseur, v.module, v.nu, v.bibNum + 1, v.bibName, v.matNum, v.materiau,
                 v.matType, v.temperature, v.frequence, v.interface, v.critere);
    }
}

// The static-check copy of an airfield structure: the top three layers, unless unbound, become a free 800 MPa
// layer.
void Structure::copyMStructStatique(Structure *source)
{
    if (!source)
        return;
    const QList<LayerValues> values = snapshot(source);
    clearLayers();
    m_topAssise = m_bottomAssise = -1;
    for (int i = 0; i < values.size(); ++i) {
        LayerValues v = values.at(i);
        if (i <= 2 && v.matType != QLatin1String("gntSo")) {
            v.bibName = FREE_LIBRARY;
            v.materiau = QStringLiteral("MB GNT");
            v.bibNum = 0;
            v.module = 800.0;
            v.nu = 0.35;
        }
        addLayer(v.epaisseur, v.module, v.nu, v.bibNum, v.bibName, v.matNum, v.materiau, v.matType, v.temperature,
                 v.frequence, v.interface, v.critere);
    }
    printStruct();
}

void Structure::affichStruct() const
{
    ConsoleTrace::Line() << "zpf :" << m_indexLayerZpf;
    for (const Layer *l : m_layers) {
        ConsoleTrace::Line() << "epaisseur :" << l->getEpaisseur() << "biblio :" << l->getBibName()
                             << "mat :" << l->getMateriau();
    }
}

void Structure::printStruct() const
{
    ConsoleTrace::line(QString(60, QLatin1Char('-')));
    for (const Layer *l : m_layers) {
        const AVStdRoad *av = l->getAVStdRoad();
        if (!av)
            continue;
        ConsoleTrace::Line()
            << l->getBibNum() << l->getEpaisseur() << l->getMateriau() << l->getModule() << l->getNu()
            << av->getCritere() << av->getDblR() << av->getDblKc() << "  ||  "
            << QStringLiteral("%1/%2/%3").arg(av->getDblEpsi6()).arg(av->getDblSigma6()).arg(av->getDblA()) << "  ||  "
            << QStringLiteral("%1/%2").arg(av->getDblb()).arg(av->getDblMUnB()) << "  ||  " << av->getDblSh()
            << av->getDblSn() << av->getDblKr() << av->getDblKs() << av->getDblKd();
    }
}

namespace {
const QString NFP_2019 = QStringLiteral("NFP98-086 2019");
const QString MURVA = QStringLiteral("MURVA");
const QString BITUM = QStringLiteral("bitum");
const QString GNT_SO = QStringLiteral("gntSo");
const QString PLATE_FORME = QStringLiteral("plateForme");
constexpr double DEFAULT_NU = 0.35;
constexpr double DEFAULT_TEMPERATURE = 15.0; // degC
constexpr double DEFAULT_FREQUENCY = 10.0;   // Hz
constexpr int BONDED = 1;
constexpr int NFP_2019_NUMBER = 3; // library number (index + 1) of "NFP98-086 2019"
constexpr int ROUTE = 1;

// One default layer: material, type, thickness (m), modulus (MPa), material number, criterion.
struct DefaultLayer
{
    const char *materiau;
    const QString &matType;
    double epaisseur;
    double module;
    int matNum;
    int critere;
};
} // namespace

void Structure::initMStruct()
{
    const DefaultLayer layers[] = {
        {"eb-bbsg3", BITUM, 0.08, 7000, 2, 1},
        {"eb-gb3", BITUM, 0.13, 9000, 11, 1},
        {"eb-gb3", BITUM, 0.13, 9000, 11, 1},
        {"pf2", PLATE_FORME, 0.10, 50, 6, 3},
    };
    for (const DefaultLayer &l : layers) {
        addLayer(l.epaisseur, l.module, DEFAULT_NU, NFP_2019_NUMBER, NFP_2019, l.matNum,
                 QString::fromLatin1(l.materiau), l.matType, DEFAULT_TEMPERATURE, DEFAULT_FREQUENCY, BONDED, l.critere);
    }
    m_topAssise = 1;
    m_bottomAssise = 2;
    updateAssise();
}

void Structure::initAStruct()
{
    const DefaultLayer layers[] = {
        {"eb-bbsg1", BITUM, 0.06, 7315, 0, 0}, {"eb-gb3", BITUM, 0.18, 9000, 11, 1},
        {"gnt cg1", GNT_SO, 0.05, 600, 0, 0},  {"gnt cg1", GNT_SO, 0.25, 240, 0, 0},
        {"pf2", PLATE_FORME, 0.10, 50, 6, 3},
    };
    detachLayers();
    for (const DefaultLayer &l : layers) {
        addLayer(l.epaisseur, l.module, DEFAULT_NU, NFP_2019_NUMBER, NFP_2019, l.matNum,
                 QString::fromLatin1(l.materiau), l.matType, DEFAULT_TEMPERATURE, DEFAULT_FREQUENCY, BONDED, l.critere);
    }
}

void Structure::initTEqStruct()
{
    initTEqStruct(1);
}

// The "MURVA" user library of the equivalent-temperature default: reused when it exists already, so that each new
// equivalent-temperature structure does not add one more library of that name (a "MURVA" library read from a user
// file is left alone). Returns its index, -1 without a materials library.
int Structure::fileMurvaLibrary()
{
    if (!m_materialDB)
        return -1;
    int index = m_materialDB->indexOfBib(MURVA);
    if (index < 0 || !m_materialDB->get_url(index).isEmpty()) {
        m_materialDB->addBib(MURVA.toStdString(), QString());
        index = m_materialDB->get_nbBib() - 1;
    }
    const int u = UndefinedValue;
    const double ud = UndefinedValue;
    const double na = NotApplicableValue;
    const QString route = QStringLiteral("route");
    m_materialDB->addUserBibMat(QStringLiteral("GB20-PG58-34"), BITUM, route, MURVA, QString(), u, 0.35, ud, 186, 5, ud,
                                u, u, 0.25, na, 1.1, ud, 21062, 13892, 7100, 3338, 1233, 501, QString(), 2350, 1.0, 2.0,
                                2.1);
    const struct
    {
        const char *name;
        int E;
    } unbound[] = {{"MG20", 385}, {"MG112", 110}, {"SM", 54}};
    for (const auto &m : unbound) {
        m_materialDB->addUserBibMat(QString::fromLatin1(m.name), GNT_SO, route, MURVA, QString(), m.E, 0.35, ud, ud, ud,
                                    -0.222, 16000, 12000, ud, ud, ud, ud, u, u, u, u, u, u, QString(), 2200, 4.0, 1.8,
                                    2.0);
    }
    return m_materialDB->indexOfBib(MURVA);
}

void Structure::initTEqStruct(int codeStructIni)
{
    const int murva = fileMurvaLibrary();
    if (murva < 0)
        ConsoleTrace::line(QStringLiteral("Structure::initTEqStruct : pas de bibliotheque de materiaux"));
    detachLayers();

    struct TEqLayer
    {
        const char *materiau;
        const QString &matType;
        double epaisseur;
        double module;
        int murvaNum;
        int nfpNum;
        int critere;
    };
    const TEqLayer layers[] = {
        {"GB20-PG58-34", BITUM, 0.20, 5219, 0, 16, 1},
        {"MG20", GNT_SO, 0.20, 385, 0, 10, 3},
        {"MG112", GNT_SO, 0.45, 110, 1, 11, 3},
        {"SM", GNT_SO, 0.10, 54, 2, 12, 3},
    };
    for (const TEqLayer &l : layers) {
        const QString materiau = QString::fromLatin1(l.materiau);
        if (codeStructIni == 1) {
            // The layers name the library where it actually stands (after "Aero" or earlier user libraries too) and
            // the materials where they were actually filed.
            int bibNum = 4;
            int matNum = l.murvaNum;
            if (murva >= 0) {
                bibNum = murva + 1;
                const int type = m_materialDB->getTypeByName(l.matType);
                for (int i = 0; i < m_materialDB->get_nbMat(type, murva, ROUTE); ++i) {
                    if (m_materialDB->getMat(type, murva, ROUTE, i)->getNom() == materiau)
                        matNum = i;
                }
            }
            addLayer(l.epaisseur, l.module, DEFAULT_NU, bibNum, MURVA, matNum, materiau, l.matType, DEFAULT_TEMPERATURE,
                     DEFAULT_FREQUENCY, BONDED, l.critere);
        } else if (codeStructIni == 2) {
            addLayer(l.epaisseur, l.module, DEFAULT_NU, NFP_2019_NUMBER, NFP_2019, l.nfpNum, materiau, l.matType,
                     DEFAULT_TEMPERATURE, DEFAULT_FREQUENCY, BONDED, l.critere);
        }
    }
}
