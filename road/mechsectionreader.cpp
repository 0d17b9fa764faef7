#include "mechsectionreader.h"

#include "avstdroad.h"
#include "consoletrace.h"
#include "jumelage.h"
#include "keysetter.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "mechsectionrules.h"
#include "modelcodes.h"
#include "regularfile.h"
#include "stdroadproject.h"
#include "stringitemreader.h"
#include "structure.h"
#include "traficroutier.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Numbers are text in the C conventions; a text that is not a finite number reads as 0.
double real(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int integer(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

struct MechText
{
    static double real(const QString &text) { return ::real(text); }
    static int integer(const QString &text) { return ::integer(text); }
};

template <class T> using Keys = std::vector<KeySetter<T, MechText>>;
using Kind = KeyKind;

// A value item that the writer made from a number reads as one: a text that is not (an empty one among them, "nan"
// and "inf", which the writer refuses to write) is a damaged file, never a 0.
bool isNumber(Kind kind, const QString &text)
{
    return readsAs(kind, text.trimmed());
}

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct SectionReaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(MechSectionReader)
};

QString notANumber(const QString &key, const QString &text, int layer = 0)
{
    const QString what =
        layer > 0 ? QCoreApplication::translate("MechSectionReader", "couche %1, « %2 »").arg(layer).arg(key) : key;
    return QCoreApplication::translate("MechSectionReader", "%1 : la valeur « %2 » n'est pas un nombre")
        .arg(what, text);
}

template <class T> Kind kindOf(const Keys<T> &table, const QString &key)
{
    const auto *setter = KeySetter<T, MechText>::find(table, key);
    return setter ? setter->kind() : Kind::Text;
}

template <class T> bool isKey(const Keys<T> &table, const QString &key)
{
    return KeySetter<T, MechText>::indexOf(table, key) >= 0;
}

// Each value applied in file order, by the setter of its key.
template <class T> void applyItems(T &target, const Keys<T> &table, const QVector<MechKeyValue> &items)
{
    for (const MechKeyValue &kv : items) {
        if (const auto *setter = KeySetter<T, MechText>::find(table, kv.first))
            setter->apply(target, kv.second);
    }
}

// The project texts of a stand-alone file of version 1.0. The other header items of a project file are read past.
const Keys<StdRoadProject> HEADER_KEYS = {
    {"NameProject", &StdRoadProject::setProjectName},
    {"NameAuthor", &StdRoadProject::setProjectAuthor},
    {"DescriptiveProject", &StdRoadProject::setProjectDescriptive},
    {"WarningProject", &StdRoadProject::setProjectWarning},
    {"DateCreation", &StdRoadProject::setCreationDate},
    {"HeureCreation", &StdRoadProject::setCreationHour},
    {"DateSauvegarde", &StdRoadProject::setSaveDate},
    {"HeureSauvegarde", &StdRoadProject::setSaveHour},
};
const QStringList OTHER_HEADER_KEYS = {QStringLiteral("Couplage"), QStringLiteral("valeurPCR")};
// The other keys followed by one value item.
const QStringList SINGLE_KEYS = {QStringLiteral("TitreStructure"), QStringLiteral("NbCoucheStructure"),
                                 QStringLiteral("BibliothequeUtilisateur"), QStringLiteral("ShAutomatique"),
                                 QStringLiteral("VABegin")};

const Keys<MechLayerRecord> LAYER_KEYS = {
    {"EpaisseurStructure", &MechLayerRecord::epaisseur},
    {"ModuleStructure", &MechLayerRecord::module},
    {"NuStructure", &MechLayerRecord::nu},
    {"BibNumStructure", &MechLayerRecord::bibNum},
    {"BibNameStructure", &MechLayerRecord::bibName},
    {"MatNumStructure", &MechLayerRecord::matNum},
    {"MateriauStructure", &MechLayerRecord::materiau},
    {"MatTypeStructure", &MechLayerRecord::matType},
    {"TempStructure", &MechLayerRecord::temperature},
    {"FreqStructure", &MechLayerRecord::frequence},
    {"InterfStructure", &MechLayerRecord::interface},
};

const Keys<Jumelage> LOAD_KEYS = {
    {"OptionCharge", &Jumelage::setOptionJum},     {"EntreAxeCharge", &Jumelage::setEntreAxe},
    {"RayonCharge", &Jumelage::setRayon},          {"PressionCharge", &Jumelage::setPression},
    {"RoueCharge", &Jumelage::setPoidsRoue},       {"ConfigRaCharge", &Jumelage::setConfRayon},
    {"ConfigPCharge", &Jumelage::setConfPression}, {"ConfigRCharge", &Jumelage::setConfPoidsRoue},
};

const Keys<TraficRoutier> TRAFFIC_KEYS = {
    {"TraficMJA", &TraficRoutier::setMJA},
    {"TraficAccGeom", &TraficRoutier::setAccGeom},
    {"TraficAccArit", &TraficRoutier::setAccArit},
    {"TraficService", &TraficRoutier::setService},
    {"TraficPl", &TraficRoutier::setPl},
    {"TraficConfigAccGeom", &TraficRoutier::setConfigAccGeom},
    {"TraficConfigAccArit", &TraficRoutier::setConfigAccArit},
    {"TraficConfigPl", &TraficRoutier::setConfigPl},
};

const Keys<AVStdRoad> ADMISSIBLE_KEYS = {
    {"VACritere", &AVStdRoad::setCritere}, {"VACAM", &AVStdRoad::setDblCAM},
    {"VAR", &AVStdRoad::setDblR},          {"VANE", &AVStdRoad::setDblNE},
    {"VAEpsi6", &AVStdRoad::setDblEpsi6},  {"VASigma6", &AVStdRoad::setDblSigma6},
    {"VAMUnB", &AVStdRoad::setDblMUnB},    {"VAEDD", &AVStdRoad::setDblEDD},
    {"VAETF", &AVStdRoad::setDblETF},      {"VAHS", &AVStdRoad::setHs},
    {"VArf", &AVStdRoad::setRF},           {"VASh", &AVStdRoad::setDblSh},
    {"VASn", &AVStdRoad::setDblSn},        {"VAKr", &AVStdRoad::setDblKr},
    {"VAKc", &AVStdRoad::setDblKc},        {"VAKs", &AVStdRoad::setDblKs},
    {"VAKd", &AVStdRoad::setDblKd},        {"VAA", &AVStdRoad::setDblA},
    {"VAb", &AVStdRoad::setDblb},          {"VABoxChecked", &AVStdRoad::setBoxChecked},
};

qint64 bytesLeft(QIODevice *device)
{
    return device->isSequential() ? StringItemReader::MAX_SEQUENTIAL_ITEM_BYTES : device->size() - device->pos();
}

// A count announced by the file: every block it announces takes at least one item of four bytes.
bool plausibleCount(int n, QIODevice *device)
{
    return n >= 0 && n <= MechSectionReader::MAX_LAYERS && qint64(n) * 4 <= bytesLeft(device);
}

class Parser
{
public:
    Parser(QIODevice *device, MechSectionReader::Dialect dialect, int loadOption, MechSectionData &data)
        : m_device(device), m_reader(device), m_dialect(dialect), m_loadOption(loadOption), m_data(data)
    {}

    int run();

private:
    // Next item; false at the end of the data or on an item that cannot be decoded (the file then refused, with the
    // item's place).
    bool next(QString &item)
    {
        const qint64 at = m_device->pos();
        if (m_reader.readItem(item)) {
            ++m_items;
            m_lastKey = StringItemReader::keyOf(item);
            return true;
        }
        if (m_reader.status() == StringItemReader::Status::Corrupt)
            refuse(StringItemReader::unreadable(m_items + 1, at));
        return false;
    }
    // The value item after a keyword: its absence is a damaged file.
    bool value(QString &item)
    {
        const QString key = m_lastKey;
        if (next(item))
            return true;
        return refuse(StringItemReader::endsBeforeValue(key, m_items));
    }
    QVector<MechKeyValue> *listOf(const QString &key);
    bool readBlocks(const QString &count, QLatin1String end, const std::function<bool(const QString &)> &readKey,
                    const std::function<void()> &close);
    bool readLayerKey(const QString &key);
    static QString typedKey();
    void readTyped(const QString &text, int layer);
    bool readAssise();
    // Gives up on a value that the writer cannot have written; the first reason is kept.
    bool refuse(const QString &why)
    {
        if (m_data.refusal.isEmpty())
            m_data.refusal = why;
        m_damaged = true;
        return false;
    }
    bool checked(Kind kind, const QString &key, const QString &text, int layer = 0)
    {
        return isNumber(kind, text) || refuse(notANumber(key, text, layer));
    }
    // A key given twice in one place (a block, or the section outside its blocks) is refused with both its values:
    // which of them is the one meant, the file does not say.
    // where and endKey name the block and the key that closes it; both empty outside the blocks.
    bool once(QHash<QString, QString> &seen, const QString &key, const QString &text, const QString &where,
              const QString &endKey);

    QIODevice *m_device;
    StringItemReader m_reader;
    MechSectionReader::Dialect m_dialect;
    int m_loadOption;
    MechSectionData &m_data;
    bool m_damaged = false;
    MechLayerRecord m_pending;
    // The keys given so far in the block being read, and outside the blocks, with their values.
    QHash<QString, QString> m_blockKeys;
    QHash<QString, QString> m_sectionKeys;
    // Items read so far, and the key of the last one: where the reading is, for the refusals.
    int m_items = 0;
    QString m_lastKey;
};

// The list the value of a header, load or traffic key goes to, or null for another key. Load values count only while
// the option in force is not 0; the option itself always does.
QVector<MechKeyValue> *Parser::listOf(const QString &key)
{
    if (isKey(HEADER_KEYS, key) || OTHER_HEADER_KEYS.contains(key))
        return &m_data.header;
    if (key == QLatin1String("OptionCharge") || (m_loadOption != 0 && isKey(LOAD_KEYS, key)))
        return &m_data.load;
    if (isKey(TRAFFIC_KEYS, key))
        return &m_data.traffic;
    return nullptr;
}

bool Parser::once(QHash<QString, QString> &seen, const QString &key, const QString &text, const QString &where,
                  const QString &endKey)
{
    const auto found = seen.constFind(key);
    if (found == seen.constEnd()) {
        seen.insert(key, text);
        return true;
    }
    if (where.isEmpty())
        return refuse(SectionReaderTexts::tr("la clé « %1 » est donnée deux fois, « %2 » puis « %3 » : le fichier ne "
                                             "dit pas laquelle vaut")
                          .arg(key, found.value(), text));
    // In a block, a key given again is often the next block's, its end key lost: the words say both.
    return refuse(SectionReaderTexts::tr("la clé « %1 » revient dans %2 avant la clé « %3 » qui ferme le bloc, "
                                         "« %4 » puis « %5 » : le fichier ne dit pas laquelle vaut")
                      .arg(key, where, endKey, found.value(), text));
}

// The count item, then as many blocks of keyed items, each closed by the end key: readKey reads what follows a key
// (false on a damaged file), close ends a block.
bool Parser::readBlocks(const QString &count, QLatin1String end, const std::function<bool(const QString &)> &readKey,
                        const std::function<void()> &close)
{
    const bool layers = end != QLatin1String("EndVA");
    const QString countKey = layers ? QStringLiteral("NbCoucheStructure") : QStringLiteral("VABegin");
    if (!isNumber(Kind::Integer, count))
        return refuse(notANumber(countKey, count));
    const int n = integer(count);
    if (!plausibleCount(n, m_device))
        return refuse(SectionReaderTexts::tr("« %1 » annonce %2 blocs, plus que le fichier n'en peut tenir (de 0 à %3)")
                          .arg(countKey, count)
                          .arg(MechSectionReader::MAX_LAYERS));
    for (int k = 0; k < n; ++k) {
        QString item;
        for (;;) {
            if (!next(item)) {
                const QString block =
                    layers ? SectionReaderTexts::tr("la couche %1").arg(k + 1)
                           : SectionReaderTexts::tr("les valeurs admissibles de la couche %1").arg(k + 1);
                return refuse(StringItemReader::endsInBlock(block, n, QString(end)));
            }
            const QString key = StringItemReader::keyOf(item);
            if (key == end)
                break;
            // The frost section's marker inside a block: the block's end key is missing.
            if (m_dialect == MechSectionReader::Dialect::Mech && key == QLatin1String("Frost"))
                return refuse(
                    SectionReaderTexts::tr("la partie mécanique s'arrête dans %1 de %2 annoncées, avant la clé « %3 »")
                        .arg(layers ? SectionReaderTexts::tr("la couche %1").arg(k + 1)
                                    : SectionReaderTexts::tr("les valeurs admissibles de la couche %1").arg(k + 1))
                        .arg(n)
                        .arg(QString(end)));
            if (!readKey(key))
                return false;
        }
        close();
    }
    return true;
}

bool Parser::readLayerKey(const QString &key)
{
    const auto *setter = KeySetter<MechLayerRecord, MechText>::find(LAYER_KEYS, key);
    const bool mech = m_dialect == MechSectionReader::Dialect::Mech;
    const bool assise = mech && key == QLatin1String("AssiseLayer");
    QString v;
    const int layer = m_data.layers.size() + 1;
    const QString where = SectionReaderTexts::tr("la couche %1").arg(layer);
    const QString end = QStringLiteral("EndStructure");
    if (setter && value(v) && checked(setter->kind(), key, v, layer) && once(m_blockKeys, key, v, where, end))
        setter->apply(m_pending, v);
    else if (assise && value(v) && checked(Kind::Integer, key, v, layer) && once(m_blockKeys, key, v, where, end))
        m_pending.assise = integer(v);
    else if (mech && key == typedKey() && value(v))
        readTyped(v, layer);
    return !m_damaged;
}

QString Parser::typedKey()
{
    return StringItemReader::keyOf(QLatin1String(MechSectionReader::TYPED_KEY));
}

// The names of the values typed on a layer: each one of the mechanical values a layer holds typed, once; the key once
// in a block.
void Parser::readTyped(const QString &text, int layer)
{
    const QString key = typedKey();
    if (m_pending.typedSaid) {
        refuse(SectionReaderTexts::tr("la clé « %1 » revient dans la couche %2 avant la clé « EndStructure » qui la "
                                      "ferme")
                   .arg(key)
                   .arg(layer));
        return;
    }
    const QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (const QString why = TypedValue::namesRefusal(names, TypedValue::Kind::Mechanical); !why.isEmpty()) {
        refuse(SectionReaderTexts::tr("couche %1, « %2 » : %3").arg(layer).arg(key, why));
        return;
    }
    m_pending.typed = names;
    m_pending.typedSaid = true;
}

bool Parser::readAssise()
{
    QString top, bottom, h;
    if (!value(top) || !value(bottom) || !value(h))
        return false;
    const QString key = QStringLiteral("AssiseStructure");
    if (!checked(Kind::Integer, key, top) || !checked(Kind::Integer, key, bottom) || !checked(Kind::Real, key, h))
        return false;
    m_data.hasAssise = true;
    m_data.topAssise = integer(top);
    m_data.bottomAssise = integer(bottom);
    m_data.hAssise = real(h);
    return true;
}

int Parser::run()
{
    const bool mech = m_dialect == MechSectionReader::Dialect::Mech;
    bool started = false;
    bool complete = false;
    QString item;
    QVector<MechKeyValue> block;
    // A value missing from a layer block is that of the block before: the pending values carry over. The values typed
    // are the layer's own, and go with its block.
    const auto closeLayer = [this] {
        m_data.layers.append(m_pending);
        m_pending.typed.clear();
        m_pending.typedSaid = false;
        m_blockKeys.clear();
    };
    const auto readAdmissibleKey = [this, &block](const QString &key) {
        QString v;
        if (!isKey(ADMISSIBLE_KEYS, key))
            return true;
        const int layer = m_data.admissible.size() + 1;
        if (!value(v) || !checked(kindOf(ADMISSIBLE_KEYS, key), key, v, layer) ||
            !once(m_blockKeys, key, v, SectionReaderTexts::tr("les valeurs admissibles de la couche %1").arg(layer),
                  QStringLiteral("EndVA")))
            return false;
        block.append({key, v});
        return true;
    };
    const auto closeAdmissible = [this, &block] {
        m_data.admissible.append(block);
        block.clear();
        m_blockKeys.clear();
    };
    // The project texts of a road project file's head are its header's; the stand-alone file holds its own.
    const auto countsOnce = [this, mech](const QString &key) {
        return !(mech && (isKey(HEADER_KEYS, key) || OTHER_HEADER_KEYS.contains(key)));
    };
    while (next(item)) {
        const QString key = StringItemReader::keyOf(item);
        if (mech && key == QLatin1String("Frost"))
            break;
        // The admissible values end the section: the frost section follows them, or nothing does. Any other item
        // there is a section whose keys were damaged, which read on would take the frost layers for its own.
        if (mech && complete) {
            refuse(SectionReaderTexts::tr(
                       "après les valeurs admissibles des couches, l'élément n°%1 (« %2 ») n'est pas la clé « Frost » "
                       "qui ouvre la partie gel")
                       .arg(m_items)
                       .arg(key.left(40)));
            break;
        }
        QVector<MechKeyValue> *list = listOf(key);
        QString v;
        if (key == QLatin1String("Mech")) {
            started = true;
        } else if (key == QLatin1String("AssiseStructure")) {
            if (!readAssise() ||
                !once(m_sectionKeys, key,
                      QStringLiteral("%1 %2 %3").arg(m_data.topAssise).arg(m_data.bottomAssise).arg(m_data.hAssise),
                      QString(), QString()))
                break;
        } else if (!list && !SINGLE_KEYS.contains(key)) {
            // Any other item (the file's mark and version, an unknown item) is skipped.
            continue;
        } else if (!value(v)) {
            break;
        } else if (countsOnce(key) && !once(m_sectionKeys, key, v, QString(), QString())) {
            break;
        } else if (list) {
            const Kind kind = isKey(LOAD_KEYS, key) ? kindOf(LOAD_KEYS, key) : kindOf(TRAFFIC_KEYS, key);
            if (!checked(kind, key, v))
                break;
            if (key == QLatin1String("OptionCharge"))
                m_loadOption = integer(v);
            list->append({key, v});
        } else if (key == QLatin1String("TitreStructure")) {
            started = true;
            m_data.hasTitle = true;
            m_data.title = v;
        } else if (key == QLatin1String("NbCoucheStructure")) {
            started = true;
            if (!readBlocks(
                    v, QLatin1String("EndStructure"), [this](const QString &k) { return readLayerKey(k); }, closeLayer))
                break;
        } else if (key == QLatin1String("BibliothequeUtilisateur")) {
            m_data.hasUserLibrary = true;
            m_data.userLibrary = v;
        } else if (key == QLatin1String("ShAutomatique")) {
            if (!checked(Kind::Integer, key, v))
                break;
            // The page's check box is ticked or not: another number is none of its states.
            if (integer(v) != 0 && integer(v) != 1) {
                refuse(SectionReaderTexts::tr("« %1 » : la valeur « %2 » n'est pas l'état d'une case à cocher : 0 ou "
                                              "1 est attendu")
                           .arg(key, v.trimmed()));
                break;
            }
            m_data.hasShAutomatic = true;
            m_data.shAutomatic = integer(v) != 0;
        } else {
            // The admissible values of the layers end the section: one block per layer read.
            started = true;
            if (isNumber(Kind::Integer, v) && integer(v) != m_data.layers.size()) {
                refuse(
                    SectionReaderTexts::tr("« VABegin » annonce %1 blocs de valeurs admissibles pour %2 couches lues")
                        .arg(integer(v))
                        .arg(m_data.layers.size()));
                break;
            }
            if (!readBlocks(v, QLatin1String("EndVA"), readAdmissibleKey, closeAdmissible))
                break;
            complete = true;
        }
    }
    // A section that was begun ends with its admissible-value blocks: stopping before them means the file was cut.
    if (!m_damaged && started && !complete)
        refuse(
            SectionReaderTexts::tr("le fichier s'arrête avant les valeurs admissibles des couches (clé « VABegin »)"));
    if (m_damaged)
        return MechSectionReader::Damaged;
    return MechSectionReader::Read;
}

// A layer of a library beyond the built-in ones keeps its binding when a library of its name is loaded now, wherever
// it stands (libraries before it come and go with the modules and the user files): a user library's when the project
// was opened with its user library, a library the program files itself, which has no file, always. Its number in the
// library follows its material's name.
void checkLibrary(MechLayerRecord &r, const MaterialDB *db, bool userLibLoaded)
{
    if (r.bibNum <= LibraryIndex::FirstAdded)
        return;
    const int bib = db ? db->indexOfBib(r.bibName) : -1;
    const bool programLibrary = bib >= 0 && db->get_url(bib).isEmpty();
    if (bib >= LibraryIndex::FirstAdded && (userLibLoaded || programLibrary)) {
        r.bibNum = bib + 1;
        // A platform layer names the platform's type, which is an unbound material in the library's lists.
        const int type =
            db->getTypeByName(r.matType == QLatin1String("plateForme") ? QStringLiteral("gntSo") : r.matType);
        const int route = static_cast<int>(VoieIndex::Route);
        for (int i = 0; i < db->get_nbMat(type, bib, route); ++i) {
            if (db->getMat(type, bib, route, i)->getNom() == r.materiau) {
                r.matNum = i;
                break;
            }
        }
        return;
    }
    ConsoleTrace::Line() << "bibliothèque non chargée :" << r.bibNum << r.bibName;
    r.bibName = QStringLiteral("autre");
    r.bibNum = 0;
}

} // namespace

void MechSectionReader::calculateChecked(const StdRoadProject &project, Structure *s)
{
    for (int i = 0; i < s->getLayerNb(); ++i) {
        AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        if (!av || !av->getBoxChecked())
            continue;
        switch (av->getCritere()) {
        case 1:
            // As the page calculates it: S_h from the base-course height where it comes from there, and no value
            // without that height.
            if (LibraryValues::shFromBaseCourse(*s->getLayer(i), 1, project.getIsShAutomatic())) {
                if (!((project.getIsShAutomatic() ? s->getHAssise() : av->getHs()) > 0))
                    break;
                av->calcSh();
            }
            av->calcKrOfRisk();
            if (!std::isnan(av->getDblKr()) && av->testCalcEpsiT() == 0)
                av->calcEpsiT();
            break;
        case 2:
            av->calcKrOfRisk();
            if (!std::isnan(av->getDblKr()) && av->testCalcSigmaT() == 0)
                av->calcSigmaT();
            break;
        case 3:
            if (av->testCalcEpsiZ() == 0)
                av->calcEpsiZ();
            break;
        default:
            break;
        }
    }
}

namespace {

// A load other than the standard axle is written whole: its spacing, radius, pressure and wheel load, then the three
// flags saying which of them the user fixed. A block that lacks one of them cannot be taken back as it was saved: a
// missing flag reads as "not fixed", which zeroes the value the file gave, and a missing value leaves the one of the
// project open before. Such a file is refused rather than read into a load the user never made.
// The first item the block lacks; empty when it is whole.
QString missingLoadItem(const QVector<MechKeyValue> &load)
{
    int from = -1;
    for (int i = 0; i < load.size(); ++i) {
        if (load.at(i).first == QLatin1String("OptionCharge"))
            from = i;
    }
    if (from < 0 || integer(load.at(from).second) == 0)
        return QString();
    for (const char *key : {"EntreAxeCharge", "RayonCharge", "PressionCharge", "RoueCharge", "ConfigRaCharge",
                            "ConfigPCharge", "ConfigRCharge"}) {
        const auto found = std::find_if(load.begin() + from + 1, load.end(),
                                        [key](const MechKeyValue &kv) { return kv.first == QLatin1String(key); });
        if (found == load.end())
            return QString::fromLatin1(key);
    }
    return QString();
}

// The first layer value the section does not carry: one beyond the bounds a layer takes, or with more digits than the
// six the writer writes (0.0004 m, 0.23 MPa, 0.31234567). A value between the steps a page types (0.3125, 23 000.5 MPa,
// a value from a user library) is one the section carries. 0 is kept as a thickness or a modulus: it is the value of
// a layer that was given none (a frost layer handed over to the road side), which the calculation refuses in its own
// words. The platform's thickness is not the structure's.
QString layerRefusal(const QVector<MechLayerRecord> &layers)
{
    QString why;
    for (int i = 0; i < layers.size() && why.isEmpty(); ++i) {
        const MechLayerRecord &l = layers.at(i);
        why = LayerLimits::layerRefusal(i + 1, l.epaisseur, l.module, l.nu, l.temperature, l.frequence,
                                        i == layers.size() - 1, LayerLimits::Step::SixDigits);
    }
    return why;
}

} // namespace

int MechSectionReader::parse(QIODevice *device, Dialect dialect, int currentLoadOption, MechSectionData &data,
                             QString *refusal)
{
    MechSectionData fresh;
    Parser parser(device, dialect, currentLoadOption, fresh);
    int result = parser.run();
    if (result == Read) {
        const QString missing = missingLoadItem(fresh.load);
        if (!missing.isEmpty()) {
            fresh.refusal = SectionReaderTexts::tr("la charge n'a pas son élément « %1 »").arg(missing);
            result = Damaged;
        }
    }
    if (result == Read) {
        fresh.refusal = layerRefusal(fresh.layers);
        if (fresh.refusal.isEmpty())
            fresh.refusal = MechSectionRules::refusal(fresh);
        if (!fresh.refusal.isEmpty())
            result = Damaged;
    }
    if (!fresh.refusal.isEmpty())
        ConsoleTrace::line(QStringLiteral("openMechFF: ") + fresh.refusal);
    if (refusal)
        *refusal = fresh.refusal;
    if (result == Read)
        data = fresh;
    return result;
}

int MechSectionReader::parseFile(const QString &path, Dialect dialect, int currentLoadOption, MechSectionData &data,
                                 QString *refusal)
{
    if (refusal)
        refusal->clear();
    QFile file(path);
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return CannotOpen;
    // Read once into memory (the size is bounded): a buffer knows its size without asking the file system per item.
    QByteArray bytes = file.read(std::min(file.size(), MAX_FILE_BYTES));
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return parse(&buffer, dialect, currentLoadOption, data, refusal);
}

void MechSectionReader::apply(StdRoadProject &project, const MechSectionData &data, Dialect dialect, bool userLibLoaded,
                              QStringList *detached)
{
    const bool mech = dialect == Dialect::Mech;
    MaterialDB *db = project.getMaterialDB();
    auto *structure = new Structure(nullptr, db);
    // The equivalent-temperature library is there once that module ran: a layer of it re-opens bound to it whatever
    // module ran before, the library filed first when missing.
    for (const MechLayerRecord &r : data.layers) {
        if (mech && db && r.bibNum > LibraryIndex::FirstAdded)
            LibraryRebinding::programLibrary(*db, r.bibName);
    }
    for (MechLayerRecord r : data.layers) {
        const MechLayerRecord read = r;
        if (mech)
            checkLibrary(r, db, userLibLoaded);
        if (detached && read.bibNum > LibraryIndex::FirstAdded && r.bibNum == 0)
            *detached << LibraryRebinding::detachedSaid(structure->getLayerNb(), read.materiau, read.bibName,
                                                        LibraryRebinding::Found::LibraryGone);
        structure->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                            r.temperature, r.frequence, r.interface, 0);
        Layer *layer = structure->getLayer(structure->getLayerNb() - 1);
        layer->setAssise(mech ? r.assise : 0);
        // A layer made free holds nothing over a library.
        if (r.bibNum != 0)
            layer->setTypedValues(r.typed);
    }
    if (data.hasTitle)
        structure->setTitleText(data.title);
    // The layers' own flags are the base course; the range the file also holds stands in only where they say
    // nothing (the forms without flags), and the height always follows the layers.
    if (data.hasAssise && structure->getTopAssise() < 0)
        structure->setTopBottomAssise(data.topAssise, data.bottomAssise);
    else
        structure->updateAssise();
    // Blocks beyond the layers read have no layer to go to.
    for (int i = 0; i < data.admissible.size() && i < structure->getLayerNb(); ++i)
        if (AVStdRoad *av = structure->getLayer(i)->getAVStdRoad())
            applyItems(*av, ADMISSIBLE_KEYS, data.admissible.at(i));

    if (!project.getJumelage(0))
        project.addNewJumelage();
    Jumelage *load = project.getJumelage(0);
    applyItems(*load, LOAD_KEYS, data.load);
    load->majCharge();
    applyItems(*project.getTraficRoutier(), TRAFFIC_KEYS, data.traffic);
    if (data.hasShAutomatic)
        project.setIsShAutomatic(data.shAutomatic);

    if (!mech) {
        applyItems(project, HEADER_KEYS, data.header);
    } else {
        calculateChecked(project, structure);
    }

    project.clearStructureList();
    structure->setParent(&project);
    project.setStructure(structure);
}

int MechSectionReader::findUserLibrary(const QString &path, QString &library)
{
    MechSectionData data;
    const int result = parseFile(path, Dialect::Mech, 1, data);
    library = result == Read && data.hasUserLibrary ? data.userLibrary : QString();
    return result;
}
