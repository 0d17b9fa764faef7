#include "structure.h"

#include "consoletrace.h"

#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <algorithm>
#include <memory>
#include <vector>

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
    int assise;
    bool zpf;
    bool eLayer;
};

QList<LayerValues> snapshot(const Structure *source)
{
    QList<LayerValues> values;
    for (int i = 0; i < source->getLayerNb(); ++i) {
        const Layer *l = source->getLayer(i);
        const int critere = l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0;
        values.append({l->getEpaisseur(), l->getModule(), l->getNu(), l->getBibNum(), l->getBibName(), l->getMatNum(),
                       l->getMateriau(), l->getMatType(), l->getTemperature(), l->getFrequence(), l->getInterface(),
                       critere, l->getAssise(), l->getZpf(), l->getELayer()});
    }
    return values;
}

// Base-course flags of a layer: its place in the run top..bottom.
constexpr int NOT_IN_BASE = 0;
constexpr int BASE_TOP = 1;
constexpr int BASE_BOTTOM = 2;
constexpr int BASE_MIDDLE = 3;
constexpr int BASE_SINGLE = 4;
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

int Structure::getIndexLayerZpf() const
{
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i)->getZpf())
            return i;
    }
    return 0;
}

void Structure::setIndexLayerZpf(int index)
{
    const int n = m_layers.size();
    if (n == 0)
        return;
    // The top of the platform is an interface above the platform layer: an index on the platform or past it means
    // the last layer above it, as the frost page would offer.
    const int z = std::clamp(index, 0, std::max(0, n - 2));
    for (int i = 0; i < n; ++i)
        m_layers.at(i)->setZpf(i == z);
}

int Structure::getIndexLayerE() const
{
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i)->getELayer())
            return i;
    }
    return -1;
}

void Structure::setIndexLayerE(int index)
{
    for (int i = 0; i < m_layers.size(); ++i)
        m_layers.at(i)->setELayer(i == index);
}

double Structure::getDepthZpf() const
{
    const int z = getIndexLayerZpf();
    double depth = 0.0;
    for (int i = 0; i <= z && i < m_layers.size(); ++i)
        depth += m_layers.at(i)->getEpaisseur();
    return depth;
}

void Structure::baseCourseRange(int &top, int &bottom) const
{
    top = bottom = -1;
    // The platform is never part of the base course; a layer between two flagged ones is.
    for (int i = 0; i < m_layers.size() - 1; ++i) {
        if (m_layers.at(i)->getAssise() == NOT_IN_BASE)
            continue;
        if (top < 0)
            top = i;
        bottom = i;
    }
}

int Structure::getTopAssise() const
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    return top;
}

int Structure::getBottomAssise() const
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    return bottom;
}

double Structure::getHAssise() const
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    double h = 0.0;
    for (int i = std::max(top, 0); top >= 0 && i <= bottom; ++i)
        h += m_layers.at(i)->getEpaisseur();
    return h;
}

// Rewrites every flag from the run the flags make, and keeps one top-of-platform mark on a layer above the platform.
void Structure::settleMarks()
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    for (int i = 0; i < m_layers.size(); ++i) {
        int flag = NOT_IN_BASE;
        if (top >= 0 && i >= top && i <= bottom)
            flag = top == bottom ? BASE_SINGLE : (i == top ? BASE_TOP : (i == bottom ? BASE_BOTTOM : BASE_MIDDLE));
        m_layers.at(i)->setAssise(flag);
    }
    // The top of the platform stays on a layer above the platform once a layer holds it. A structure never given one
    // (made on the road side, read from a road structure file) holds none until the frost side places it, where it
    // places it on a new project's.
    if (std::any_of(m_layers.cbegin(), m_layers.cend(), [](const Layer *l) { return l->getZpf(); }))
        setIndexLayerZpf(getIndexLayerZpf());
}

void Structure::markBaseCourse(int top, int bottom)
{
    const int n = m_layers.size();
    const bool range = top >= 0 && top <= bottom && bottom < n;
    for (int i = 0; i < n; ++i)
        m_layers.at(i)->setAssise(range && i >= top && i <= bottom ? BASE_MIDDLE : NOT_IN_BASE);
    settleMarks();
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
    for (int i = getIndexLayerZpf() + 1; i <= n - 2; ++i)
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

// A new layer comes without marks; one put between two base-course layers joins the base course, as the run of
// flags closes over it.
void Structure::insertAt(int index, Layer *layer)
{
    m_layers.insert(std::clamp(index, 0, static_cast<int>(m_layers.size())), layer);
    settleMarks();
}

// A platform read from the short form of the structure file carries interface -1 (none under it). A layer added under
// it makes it a layer above the platform, bonded as every layer the page adds or a new structure has: the kernel, the
// files and the page know no -1 there. The readers add their layers one by one and keep what the file says.
void Structure::insertInPlace(int index, Layer *layer)
{
    const int last = getLayerNb() - 1;
    insertAt(index, layer);
    Layer *former = last >= 0 ? getLayer(last) : nullptr;
    if (former && former != m_layers.last() && former->getInterface() < 0)
        former->setInterface(static_cast<int>(InterfaceCode::Bonded));
}

void Structure::addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName, int matNum,
                         const QString &materiau, const QString &matType, double temperature, double frequence,
                         int interface, int critere)
{
    insertAt(m_layers.size(), new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature,
                                        frequence, interface, critere, m_materialDB, this));
}

void Structure::addLayer(double epaisseur, double module, double nu, int bibNum, const QString &bibName, int matNum,
                         const QString &materiau, const QString &matType, double temperature, double frequence,
                         int interface, int critere, double ro, double w, double ldang, double ldag, int bibNumMatType)
{
    insertAt(m_layers.size(),
             new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                       interface, ro, w, ldang, ldag, bibNumMatType, critere, m_materialDB, this));
}

void Structure::addFrostLayer(double epaisseur, int bibNum, const QString &bibName, int matNum, const QString &materiau,
                              const QString &matType, double ro, double w, double ldang, double ldag, int bibNumMatType)
{
    insertAt(m_layers.size(), new Layer(epaisseur, 0.0, 0.0, bibNum, bibName, matNum, materiau, matType, 0.0, 0.0, 0,
                                        ro, w, ldang, ldag, bibNumMatType, 0, m_materialDB, this));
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
    insertInPlace(index,
                  new Layer(epaisseur, module, nu, bibNum, bibName, matNum, materiau, matType, temperature, frequence,
                            interface, ro, w, ldang, ldag, bibNumMatType, critere, m_materialDB, this));
}

void Structure::insertFrostLayer(int index, double epaisseur, int bibNum, const QString &bibName, int matNum,
                                 const QString &materiau, const QString &matType, double ro, double w, double ldang,
                                 double ldag, int bibNumMatType)
{
    const int before = getIndexLayerZpf();
    insertInPlace(index, new Layer(epaisseur, 0.0, 0.0, bibNum, bibName, matNum, materiau, matType, 0.0, 0.0, 0, ro, w,
                                   ldang, ldag, bibNumMatType, 0, m_materialDB, this));
    if (getIndexLayerZpf() != before)
        ConsoleTrace::Line() << " indexzpf+1 :" << getIndexLayerZpf();
    affichStruct();
}

void Structure::removeAt(int index, bool destroy)
{
    if (index < 0 || index >= m_layers.size())
        return;
    Layer *layer = m_layers.takeAt(index);
    // The top of the platform under a removed layer goes to the layer above it, which now ends where the removed one
    // began: the platform's layers stay under it as they were. Under the surface layer, there is no layer above, and
    // the layer that takes its place at the surface carries it.
    if (layer->getZpf() && !m_layers.isEmpty())
        m_layers.at(std::max(index - 1, 0))->setZpf(true);
    layer->setZpf(false);
    // The layer e is computed at takes that mark with it: no other layer is chosen in its place unsaid, and the frost
    // side proposes one and says so.
    layer->setELayer(false);
    if (destroy)
        delete layer;
    settleMarks();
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
    settleMarks();
}

void Structure::addLayerAssise(int i)
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    if (i >= 0 && i < m_layers.size() - 1) {
        if (top < 0) {
            top = bottom = i;
        } else {
            top = std::min(top, i);
            bottom = std::max(bottom, i);
        }
    }
    markBaseCourse(top, bottom);
}

void Structure::removeToLayerAssise(int i)
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    if (top >= 0 && i >= top && i <= bottom) {
        if (top == bottom) {
            top = bottom = -1;
        } else if (i == top || i == bottom) {
            top = bottom = i;
        } else if (i - top < bottom - i) {
            top = i;
        } else if (i - top > bottom - i) {
            bottom = i;
        } else {
            top = bottom = i;
        }
    }
    markBaseCourse(top, bottom);
}

void Structure::removeLayerAssise(int i)
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    if (top >= 0 && i >= top && i <= bottom) {
        if (top == bottom)
            top = bottom = -1;
        else if (i == top)
            top = i + 1;
        else if (i == bottom)
            bottom = i - 1;
        else if (i - top <= bottom - i)
            top = i + 1;
        else
            bottom = i - 1;
    }
    markBaseCourse(top, bottom);
}

void Structure::setTopAssise(int i)
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    if (i >= 0 && i < m_layers.size()) {
        top = i;
        bottom = std::max(bottom, i);
    }
    markBaseCourse(top, bottom);
}

void Structure::setBottomAssise(int i)
{
    int top = -1;
    int bottom = -1;
    baseCourseRange(top, bottom);
    if (i >= 0 && i < m_layers.size()) {
        bottom = i;
        if (top > i)
            top = i;
    }
    markBaseCourse(top, bottom);
}

void Structure::setTopBottomAssise(int top, int bottom)
{
    markBaseCourse(top, bottom);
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
    // The copies of the layers carry their marks: the same base course, top of the platform and layer of e.
    for (int i = 0; i < values.size(); ++i) {
        m_layers.at(i)->setAssise(values.at(i).assise);
        m_layers.at(i)->setZpf(values.at(i).zpf);
        m_layers.at(i)->setELayer(values.at(i).eLayer);
    }
    settleMarks();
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
    // Every layer is replaced: the new ones have no base course, and no top of the platform, which a catalogue
    // structure does not carry (the frost side places it as on a new project).
    clearLayers();
    for (const LayerValues &v : values) {
        addLayer(v.epaisseur > 1.0 ? 0.1 : v.epaisseur, v.module, v.nu, v.bibNum + 1, v.bibName, v.matNum, v.materiau,
                 v.matType, v.temperature, v.frequence, v.interface, v.critere);
    }
}

// The static-check copy of an airfield structure: the top three layers, unless unbound, become a free 800 MPa
// layer. Every layer keeps the admissible values, the plane and the reference-wheel class of the layer it copies: the
// check computes each criterion with the values the user gave it, as the page shows them.
void Structure::copyMStructStatique(Structure *source)
{
    if (!source)
        return;
    const QList<LayerValues> values = snapshot(source);
    // Held apart from the source, which may be this very structure.
    std::vector<std::unique_ptr<AVStdRoad>> admissible;
    QList<int> planes;
    QList<int> kcClasses;
    for (int i = 0; i < source->getLayerNb(); ++i) {
        const Layer *l = source->getLayer(i);
        auto held = std::make_unique<AVStdRoad>();
        if (l->getAVStdRoad())
            Layer::copyAdmissible(*l->getAVStdRoad(), *held);
        admissible.push_back(std::move(held));
        planes << l->getCalcPlan();
        kcClasses << l->getCritKcRseR();
    }
    const int zpf = getIndexLayerZpf();
    clearLayers();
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
        Layer *copy = m_layers.last();
        if (copy->getAVStdRoad())
            Layer::copyAdmissible(*admissible.at(size_t(i)), *copy->getAVStdRoad());
        copy->setCalcPlan(planes.at(i));
        copy->setCritKcRseR(kcClasses.at(i));
    }
    setIndexLayerZpf(zpf);
    printStruct();
}

void Structure::affichStruct() const
{
    ConsoleTrace::Line() << "zpf :" << getIndexLayerZpf();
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
    markBaseCourse(1, 2);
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
