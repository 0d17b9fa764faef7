/*
 * Builds a pavement layer, binds it to library materials and keeps that binding right as libraries
 * move. Both full constructors end in init(), which creates the layer's admissible-value record
 * and subscribes to library changes; setBibMat() copies a material's values and keeps a pointer to
 * it for moduli that depend on temperature and frequency. The library is held by number and name,
 * and the name decides when numbers shift. The TypedValue functions fix the order and the
 * vocabulary of the values typed over the library's.
 */
#include "layer.h"

#include "consoletrace.h"
#include "handoverline.h"

#include "avstdroad.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QCoreApplication>

Layer::Layer(QObject *parent) : QObject(parent) {}

Layer::Layer(double epaisseur, double module, double nu, int bibNum, QString bibName, int matNum, QString materiau,
             QString matType, double temperature, double frequence, int interface, int critere, MaterialDB *materialDB,
             QObject *parent)
    : QObject(parent), m_epaisseur(epaisseur), m_module(module), m_nu(nu), m_bibNum(bibNum),
      m_bibName(std::move(bibName)), m_matNum(matNum), m_materiau(std::move(materiau)), m_matType(std::move(matType)),
      m_temperature(temperature), m_frequence(frequence), m_interface(interface)
{
    init(critere, materialDB);
}

Layer::Layer(double epaisseur, double module, double nu, int bibNum, QString bibName, int matNum, QString materiau,
             QString matType, double temperature, double frequence, int interface, double ro, double w, double ldang,
             double ldag, int bibNumMatType, int critere, MaterialDB *materialDB, QObject *parent)
    : QObject(parent), m_epaisseur(epaisseur), m_module(module), m_nu(nu), m_bibNum(bibNum),
      m_bibName(std::move(bibName)), m_matNum(matNum), m_materiau(std::move(materiau)), m_matType(std::move(matType)),
      m_temperature(temperature), m_frequence(frequence), m_interface(interface), m_bibNumMatType(bibNumMatType),
      m_ro(ro), m_w(w), m_ldang(ldang), m_ldag(ldag)
{
    init(critere, materialDB);
}

// Called from the constructor bodies, since the wheel class is derived from the material name set
// in their initialiser lists. A layer made with the parent-only constructor skips this and has
// neither record nor database.
void Layer::init(int critere, MaterialDB *materialDB)
{
    m_avStdRoad = new AVStdRoad(this);
    m_avStdRoad->setCritere(critere);
    m_avStdRoad->setEpsiT(0.0);
    m_avStdRoad->setEpsiZ(0.0);
    m_avStdRoad->setSigmaT(0.0);
    initCritKcRseR();
    m_calcPlan = 0;
    m_assise = 0;
    m_materialDB = materialDB;
    if (materialDB)
        connect(materialDB, &MaterialDB::librariesChanged, this, &Layer::followLibraries);
}

Layer::~Layer()
{
    // Deleting a QObject child takes it off its parent's list, so QObject's destructor does not
    // delete it again.
    delete m_avStdRoad;
    m_avStdRoad = nullptr;
}

QString Layer::shownMateriau() const
{
    return HandOverLine::layerName(*this);
}

// The free-layer test comes first: setBibNum(0) alone leaves the material pointer in place, and it
// must not answer for a free modulus.
double Layer::getModule(int t, int f) const
{
    if (m_bibNum == 0)
        return m_module;
    // Only the airfield screens bind a material; an unbound bituminous layer answers with its stored modulus.
    if (m_matType == QLatin1String("bitum") && m_bibMat)
        return m_bibMat->getE(t, f);
    return m_module;
}

double Layer::getdModule(double t, double f) const
{
    if (m_bibNum == 0)
        return m_module;
    if (m_matType == QLatin1String("bitum") && m_bibMat)
        return m_bibMat->getdETF(t, f);
    return m_module;
}

// The position of the first family name found is the class, so the list's order matters: a name
// holding "eme2" gives 4, and one holding both "gb3" and "eme2" gives 1. The match is
// case-sensitive, and a name with no family falls back to the Gb2 class.
int Layer::kcRseRClassOf(const QString &materiau)
{
    static const char *const FAMILIES[] = {"gb2", "gb3", "gb4", "eme1", "eme2"};
    for (int code = 0; code < 5; ++code) {
        if (materiau.contains(QLatin1String(FAMILIES[code])))
            return code;
    }
    return static_cast<int>(CritKcRseRCode::Gb2);
}

void Layer::initCritKcRseR()
{
    m_critKcRseR = kcRseRClassOf(m_materiau);
}

// Recomputes the wheel class from the new name, so a class chosen by hand must be set after the
// name.
void Layer::setMateriau(const QString &value)
{
    m_materiau = value;
    initCritKcRseR();
}

void Layer::setBibMat(int type, int bib, int voie, int i)
{
    Material *material = m_materialDB ? m_materialDB->getMat(type, bib, voie, i) : nullptr;
    if (!material) {
        ConsoleTrace::Line() << "Layer::setBibMat : pas de materiau" << type << bib << voie << i;
        return;
    }
    m_bibMat = material;
    m_materiau = material->getNom();
    m_module = material->getE(10, 10);
    m_nu = material->getNu();
    m_matType = material->getType();
    m_matNum = i;
    // Library numbers are stored one up, as 0 marks a free layer: library 0 is stored as 1.
    m_bibNum = bib + 1;
    m_bibName = m_materialDB->get_bibName(bib);
    initCritKcRseR();
    // The values typed were typed over another binding's.
    m_typedValues.clear();
}

// An empty list set here means that nothing was typed, which differs from not knowing.
void Layer::setOwnAdmissible(const QStringList &keys)
{
    m_ownAdmissible = keys;
    m_ownAdmissibleKnown = true;
}

void Layer::setOwnAdmissibleUnknown()
{
    m_ownAdmissible.clear();
    m_ownAdmissibleKnown = false;
}

// A key that TypedValue::all() does not hold is dropped by inOrder().
void Layer::setTyped(const QString &key)
{
    if (!m_typedValues.contains(key))
        m_typedValues = TypedValue::inOrder(m_typedValues << key);
}

QStringList Layer::typedAmong(const QStringList &names) const
{
    QStringList typed;
    for (const QString &key : m_typedValues) {
        if (names.contains(key))
            typed << key;
    }
    return typed;
}

void Layer::setTypedValues(const QStringList &keys)
{
    m_typedValues = TypedValue::inOrder(keys);
}

const QStringList &TypedValue::mechanical()
{
    static const QStringList keys{MODULUS, NU, EPSI6, SIGMA6, MUNB, SH, SN, KC, KD, A, B};
    return keys;
}

const QStringList &TypedValue::thermal()
{
    static const QStringList keys{RO, W, LDANG, LDAG};
    return keys;
}

const QStringList &TypedValue::all()
{
    static const QStringList keys = mechanical() + thermal();
    return keys;
}

// Walks the full list rather than the keys, which sorts, removes repeats and drops unknown names
// in one pass: {"b", "Nu", "b"} gives {"Nu", "b"}.
QStringList TypedValue::inOrder(const QStringList &keys)
{
    QStringList ordered;
    for (const QString &key : all()) {
        if (keys.contains(key))
            ordered << key;
    }
    return ordered;
}

QString TypedValue::namesRefusal(const QStringList &names, Kind kind)
{
    const bool thermal = kind == Kind::Thermal;
    const QStringList &allowed = thermal ? TypedValue::thermal() : mechanical();
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // indexOf() finds the first occurrence, so only a later one counts as a repeat: in {"Nu",
        // "Nu"} the second is refused. An unknown name is refused at its first place, as not
        // allowed.
        const bool twice = names.indexOf(name) != i;
        if (allowed.contains(name) && !twice)
            continue;
        const char *what = twice     ? QT_TRANSLATE_NOOP("TypedValue", "est nommée deux fois")
                           : thermal ? QT_TRANSLATE_NOOP("TypedValue", "n'est pas une valeur thermique de la couche")
                                     : QT_TRANSLATE_NOOP("TypedValue", "n'est pas une valeur de la couche");
        const char *held = thermal ? QT_TRANSLATE_NOOP("TypedValue", "« %1 » %2 ; les valeurs thermiques qu'une couche "
                                                                     "tient saisies sont %3, chacune une fois")
                                   : QT_TRANSLATE_NOOP("TypedValue", "« %1 » %2 ; les valeurs qu'une couche tient "
                                                                     "saisies sont %3, chacune une fois");
        // The three-argument arg() fills the places in one pass, so a "%2" inside a refused name
        // is left as it is.
        return QCoreApplication::translate("TypedValue", held)
            .arg(name, QCoreApplication::translate("TypedValue", what), allowed.join(QStringLiteral(", ")));
    }
    return QString();
}

// Copies values and leaves av with its owner; the layer keeps its own record object.
void Layer::setAVStdRoad(AVStdRoad *av)
{
    if (!av || !m_avStdRoad || av == m_avStdRoad)
        return;
    copyAdmissible(*av, *m_avStdRoad);
}

void Layer::copyAdmissible(const AVStdRoad &from, AVStdRoad &to)
{
    to.setDblCAM(from.getDblCAM());
    to.setDblR(from.getDblR());
    to.setDblNE(from.getDblNE());
    to.setDblEpsi6(from.getDblEpsi6());
    to.setDblSigma6(from.getDblSigma6());
    to.setDblMUnB(from.getDblMUnB());
    to.setDblEDD(from.getDblEDD());
    to.setDblETF(from.getDblETF());
    to.setHs(from.getHs());
    to.setRF(from.getRF());
    to.setDblSh(from.getDblSh());
    to.setDblSn(from.getDblSn());
    to.setDblKr(from.getDblKr());
    to.setDblKc(from.getDblKc());
    to.setDblKs(from.getDblKs());
    to.setDblKd(from.getDblKd());
    to.setDblA(from.getDblA());
    to.setDblb(from.getDblb());
    to.setBoxChecked(from.getBoxChecked());
}

void Layer::followLibraries()
{
    // Built-in libraries never move; free layers have no library.
    if (!m_materialDB || m_bibNum <= LibraryIndex::FirstAdded)
        return;
    if (m_materialDB->get_bibName(m_bibNum - 1) == m_bibName)
        return;
    // The name finds the library's new place: index 5 is stored as 6. A negative index leaves the
    // number unchanged.
    const int index = m_materialDB->indexOfBib(m_bibName);
    if (index >= 0)
        m_bibNum = index + 1;
}
