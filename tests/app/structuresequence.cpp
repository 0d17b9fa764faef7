#include "structuresequence.h"

#include "admissibleledger.h"
#include "avstdroad.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostmat.h"
#include "frostproject.h"
#include "frostresult.h"
#include "frostsection.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "qpf.h"
#include "roadadmissibleform.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <iterator>

using A = StructureStep::Action;

namespace {

const QStringList THERMAL_FIELDS{QStringLiteral("frost category"), QStringLiteral("ro"), QStringLiteral("W"),
                                 QStringLiteral("ldang"), QStringLiteral("ldag")};
const QString LOADED = QStringLiteral("Lecture Structure de base OK");
// The values a layer takes from its library material, which a library file loaded again may change.
const QStringList LIBRARY_VALUE_FIELDS{QStringLiteral("modulus"), QStringLiteral("nu"),    QStringLiteral("ro"),
                                       QStringLiteral("W"),       QStringLiteral("ldang"), QStringLiteral("ldag")};
// The material types of a class of material: a layer of one keeps its traffic settings only for a material of the same.
const QStringList CLASS_TYPES{QStringLiteral("bitum"),   QStringLiteral("trait"), QStringLiteral("beton"),
                              QStringLiteral("soTrait"), QStringLiteral("gntSo"), QStringLiteral("plateForme")};
// The settings of a layer's admissible value that belong to its place and its traffic, not to its material.
const QStringList TRAFFIC_FIELDS{QStringLiteral("ticked"), QStringLiteral("risk"), QStringLiteral("NE"),
                                 QStringLiteral("CAM"), QStringLiteral("Ks")};

// A notice line about the layer at row (from 0), as the road page words it in French or English.
bool noticeNames(const QStringList &notes, int row)
{
    const QRegularExpression head(QStringLiteral("^(Couche|Layer) %1\\b").arg(row + 1));
    for (const QString &line : notes) {
        if (head.match(line).hasMatch())
            return true;
    }
    return false;
}

// The notice's line about the layer at row says it is no longer of the base course.
bool noticeSaysLeftBaseCourse(const QStringList &notes, int row)
{
    const QRegularExpression head(QStringLiteral("^(Couche|Layer) %1\\b").arg(row + 1));
    for (const QString &line : notes) {
        if (head.match(line).hasMatch() && (line.contains(QStringLiteral("hors de l'assise")) ||
                                            line.contains(QLatin1String("out of the base course"))))
            return true;
    }
    return false;
}

// The base course the base-course cell of row leaves: the marked rows widen to take an unmarked row and the rows
// between; a marked row at an end, or at the same distance from both, becomes the base course alone; another marked
// row brings the nearer end onto it.
QList<int> toggledBaseCourse(const QList<int> &marked, int row)
{
    if (marked.isEmpty())
        return {row};
    const int top = marked.first();
    const int bottom = marked.last();
    int from = top;
    int to = bottom;
    if (!marked.contains(row)) {
        from = std::min(top, row);
        to = std::max(bottom, row);
    } else if (top == bottom) {
        return {};
    } else if (row == top || row == bottom || row - top == bottom - row) {
        from = to = row;
    } else if (row - top < bottom - row) {
        from = row;
    } else {
        to = row;
    }
    QList<int> out;
    for (int r = from; r <= to; ++r)
        out << r;
    return out;
}

// The layers a notice line about the structure a hand-over replaced names (number from 1, material; empty when the line
// names none), and the layer count it gives the structure that replaced it; false for a line of another kind.
bool previousStructureLine(const QString &line, QList<QPair<int, QString>> &named, int &count)
{
    static const QRegularExpression whole(
        QStringLiteral("^(?:Structure précédente : (?:sa couche|ses couches)|Previous structure: its layers?) (.+) "
                       "(?:n'a pas été reprise|n'ont pas été reprises|was not taken|were not taken), (?:la structure "
                       "reçue n'en ayant que|the structure received having only) (\\d+)"));
    static const QRegularExpression item(QStringLiteral("(\\d+)(?: \\(([^)]*)\\))?(?:, |$)"));
    const QRegularExpressionMatch m = whole.match(line);
    if (!m.hasMatch())
        return false;
    named.clear();
    for (auto it = item.globalMatch(m.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch i = it.next();
        named << qMakePair(i.captured(1).toInt(), i.captured(2));
    }
    count = m.captured(2).toInt();
    return true;
}

// The notice lines a road structure made new or read leaves about the frost side: where the platform top was put, that
// no layer is chosen for e, and what the frost side held of the structure replaced.
const QRegularExpression
    PLATFORM_TOP_PUT(QStringLiteral("^(?:Zpf placé sous la couche|Zpf put under layer) (\\d+), .*: Z = ([0-9.,]+) m$"));
const QRegularExpression NO_LAYER_OF_E(QStringLiteral("^(?:e calculée :|e computed:)"));
const QRegularExpression
    FROST_VALUES_DROPPED(QStringLiteral("^(?:Structure précédente, valeurs de gel|Previous structure, frost values)"));

// Whether the frost category and thermal values a layer held are those its road material gives it (the values of a
// layer without frost material for a free layer): a road structure of the same material gives them again.
bool fromItsMaterial(const StructureSnapshot::Layer &l, const MaterialDB *db)
{
    const QString library = l.fields.value(QStringLiteral("library"));
    const QString ro = l.fields.value(QStringLiteral("ro"));
    const QString w = l.fields.value(QStringLiteral("W"));
    const QString ldang = l.fields.value(QStringLiteral("ldang"));
    const QString ldag = l.fields.value(QStringLiteral("ldag"));
    if (library == QLatin1String("(none)"))
        return l.category < 0 && ro == StructureSnapshot::number(2000) && w == StructureSnapshot::number(1) &&
               ldang == StructureSnapshot::number(2) && ldag == StructureSnapshot::number(2);
    const QString material = l.fields.value(QStringLiteral("bound material"));
    for (int bib = 0; bib < db->get_nbBib(); ++bib) {
        if (db->get_bibName(bib) != library)
            continue;
        for (int type = 0; type < db->get_nbTypes(); ++type) {
            for (int i = 0; i < db->get_nbMat(type, bib, 1); ++i) {
                const Material *m = db->getMat(type, bib, 1, i);
                if (!m || m->getNom() != material)
                    continue;
                const FrostMat *f = m->getIndCatMxGel() >= 0 ? db->getFrostMat(bib, m->getIndCatMxGel()) : nullptr;
                return f && l.category == m->getIndCatMxGel() && ro == StructureSnapshot::number(f->getRo()) &&
                       w == StructureSnapshot::number(f->getW()) && ldang == StructureSnapshot::number(f->getLdang()) &&
                       ldag == StructureSnapshot::number(f->getLdag());
            }
        }
    }
    return false;
}

QList<int> markedRows(const StructureSnapshot &s)
{
    QList<int> out;
    for (int r = 0; r < s.layers.size(); ++r) {
        if (s.layers.at(r).mark)
            out << r;
    }
    return out;
}

QString rowList(const QList<int> &rows)
{
    QStringList out;
    for (int r : rows)
        out << QString::number(r + 1);
    return out.join(QLatin1Char(','));
}

// The admissible value a calculation made now gives the layer from the inputs its record holds (with an automatic S_h,
// from the base-course height the structure has), for the criterion of the row: a copy of the record calculated
// afresh, not the road side's own path.
double freshAdmissible(const Layer &l, int criterion, bool automaticSh, double hs)
{
    const AVStdRoad &a = *l.getAVStdRoad();
    AVStdRoad av;
    av.setCritere(a.getCritere());
    av.setDblCAM(a.getDblCAM());
    av.setDblR(a.getDblR());
    av.setDblNE(a.getDblNE());
    av.setDblEpsi6(a.getDblEpsi6());
    av.setDblSigma6(a.getDblSigma6());
    av.setDblMUnB(a.getDblMUnB());
    av.setDblEDD(a.getDblEDD());
    av.setDblETF(a.getDblETF());
    av.setHs(a.getHs());
    av.setRF(a.getRF());
    av.setDblSh(a.getDblSh());
    av.setDblSn(a.getDblSn());
    av.setDblKc(a.getDblKc());
    av.setDblKs(a.getDblKs());
    av.setDblKd(a.getDblKd());
    av.setDblA(a.getDblA());
    av.setDblb(a.getDblb());
    if (automaticSh) {
        av.setHs(hs);
        av.calcSh();
    }
    switch (criterion) {
    case 1:
        if (automaticSh && !(hs > 0))
            return 0.0;
        av.calcKr();
        return av.testCalcEpsiT() == 0 ? av.calcEpsiT() : 0.0;
    case 2:
        av.calcKr();
        return av.testCalcSigmaT() == 0 ? av.calcSigmaT() : 0.0;
    case 3:
        return av.testCalcEpsiZ() == 0 ? av.calcEpsiZ() : 0.0;
    default:
        return 0.0;
    }
}

double heldAdmissible(const Layer &l, int criterion)
{
    const AVStdRoad &a = *l.getAVStdRoad();
    return criterion == 1 ? a.getEpsiT() : criterion == 2 ? a.getSigmaT() : a.getEpsiZ();
}

} // namespace

// What one step did and what was found after it.
struct StructureSequence::Outcome
{
    StructureStep step;
    StructureSnapshot before;
    StructureSnapshot now;
    QList<int> after;        // the identities of the rows after the step
    QSet<int> named;         // layers the step names: they may change, or go
    bool marksNamed = false; // the step sets the base course
    bool zpfNamed = false;   // the step sets the platform top
    int zpfExpected = -1;
    QList<int> zpfAlternatives; // the neighbours the platform top may go to when its own layer goes
    bool eNamed = false;        // the step chooses the layer of e
    int eExpected = -1;         // the layer of e after the step, -1 for none
    QStringList told;           // what the step said besides the road page's notice
    bool cleared = false;       // the step saved or read the structure, or made a new one
    QStringList notice;         // what the step said of the layers
    bool excusable = false;     // a change the notice says is allowed
    QStringList problems;
    // What is wrong with the structure as it is, whatever step made it so: said once, by the step that made it.
    QStringList stateProblems;
};

StructureSequence::StructureSequence(const QString &folder, const QList<QUrl> &libraries)
    : m_folder(folder), m_libraries(libraries), m_desk(std::make_unique<CoupledDesk>(folder)),
      m_reader(std::make_unique<FrostProject>()), m_admissible(std::make_unique<RoadAdmissibleForm>())
{
    m_reader->setMaterialDB(m_desk->db());
    m_admissible->setStructureModel(&m_desk->roadModel());
}

StructureSequence::~StructureSequence() = default;

bool StructureSequence::draw(QRandomGenerator &random, StructureStep &step)
{
    CoupledDesk &desk = *m_desk;
    const int n = desk.structure()->getLayerNb();
    // The actions the page shown offers, now and then the switch to the other page, a user library or a re-open.
    const int pick = int(random.bounded(100));
    if (pick < 10) {
        step.action = A::PageSwitch;
        return true;
    }
    if (pick < 13) {
        step.action = A::ProjectReopen;
        return true;
    }
    if (pick < 16) {
        step.action = A::ProjectSave;
        return true;
    }
    if (pick < 21) {
        step.action = A::UserLibrary;
        const int which = int(random.bounded(5));
        step.value = which < 2 ? 0 : which < 4 ? 1 : 2;
        return true;
    }
    // Never the platform's row for a "+" or a "−" (which would put a layer under it or take it away), its thickness,
    // bond, base-course mark or the platform top under it; the platform's material and values, on either page, as
    // another row's.
    const int aboveRow = int(random.bounded(n - 1));
    const int anyRow = int(random.bounded(n));
    step.row = aboveRow;
    const QString thickness = QString::number(0.02 + 0.001 * random.bounded(200), 'f', 3);
    if (!desk.frostShown()) {
        const A road[] = {A::RoadInsert,     A::RoadRemove,     A::RoadLibrary,  A::RoadMaterial,  A::RoadMaterial,
                          A::RoadThickness,  A::RoadModulus,    A::RoadNu,       A::RoadInterface, A::RoadBaseCourse,
                          A::RoadAdmissible, A::RoadAdmissible, A::RoadSaveLoad, A::RoadNew};
        step.action = road[random.bounded(int(std::size(road)))];
        if (QList<A>{A::RoadLibrary, A::RoadMaterial, A::RoadModulus, A::RoadNu}.contains(step.action))
            step.row = anyRow;
        RoadStructureModel &model = desk.roadModel();
        const QVariantList mats = model.matBibs()
                                      .value(desk.structure()->getLayer(step.row)->getBibNum())
                                      .toMap()
                                      .value(QStringLiteral("mat"))
                                      .toList();
        switch (step.action) {
        case A::RoadLibrary:
            step.value = int(random.bounded(model.matBibs().size()));
            break;
        case A::RoadMaterial:
            if (mats.isEmpty())
                return false;
            step.text = mats.at(int(random.bounded(mats.size()))).toMap().value(QStringLiteral("name")).toString();
            break;
        case A::RoadThickness:
            step.text = thickness;
            break;
        case A::RoadModulus:
            step.text = QString::number(100 + random.bounded(30000));
            return model.data(model.index(step.row), RoadStructureModel::ModuleEditableRole).toBool();
        case A::RoadNu:
            step.text = QString::number(0.2 + 0.005 * random.bounded(50), 'f', 3);
            return model.data(model.index(step.row), RoadStructureModel::NuEditableRole).toBool();
        case A::RoadAdmissible:
            // Any row, the platform's too (its vertical strain); a heavy traffic and a risk the method takes.
            step.row = int(random.bounded(n));
            step.text = QString::number(100000 * (1 + random.bounded(100)));
            step.value = 10 * (1 + int(random.bounded(25)));
            break;
        case A::RoadSaveLoad:
            step.row = -1;
            step.value = random.bounded(2) ? 1 : 2;
            break;
        case A::RoadNew:
            step.row = -1;
            break;
        default:
            break;
        }
        return true;
    }
    const A frost[] = {A::FrostInsert,   A::FrostRemove,    A::FrostLibrary, A::FrostCategory,
                       A::FrostCategory, A::FrostThickness, A::FrostValue,   A::FrostZpf,
                       A::FrostSaveLoad, A::FrostSaveLoad,  A::FrostNew,     A::QpfELayer};
    step.action = frost[random.bounded(int(std::size(frost)))];
    if (QList<A>{A::FrostLibrary, A::FrostCategory, A::FrostValue}.contains(step.action))
        step.row = anyRow;
    const Layer *l = desk.structure()->getLayer(step.row);
    switch (step.action) {
    case A::FrostLibrary:
        step.value = int(random.bounded(desk.db()->get_nbBib() + 1));
        break;
    case A::FrostCategory:
        if (l->getBibNum() <= 0)
            return false;
        step.value = int(random.bounded(std::max(1, desk.db()->getNbFrostMat(l->getBibNum() - 1))));
        break;
    case A::FrostThickness:
        step.text = thickness;
        break;
    case A::FrostValue:
        step.value = int(random.bounded(4));
        step.text = step.value == 0 ? QString::number(1800 + random.bounded(600))
                                    : QString::number(1.0 + 0.1 * random.bounded(20), 'f', 1);
        return desk.frostModel().data(desk.frostModel().index(step.row), FrostStructureModel::EditableRole).toBool();
    case A::FrostSaveLoad:
        step.value = random.bounded(2) ? 1 : 2;
        step.row = -1;
        break;
    case A::FrostNew:
        step.row = -1;
        break;
    case A::QpfELayer:
        // The Qpf page offers the layers down to the one above the platform top.
        step.row = int(random.bounded(desk.structure()->getIndexLayerZpf() + 1));
        break;
    default:
        break;
    }
    return true;
}

void StructureSequence::apply(Outcome &o, int index)
{
    CoupledDesk &desk = *m_desk;
    const StructureStep &step = o.step;
    const int row = step.row;
    const auto removeRow = [this, &o](int r) {
        o.named << m_ids.value(r);
        o.after.removeAt(r);
        if (o.before.zpfRow == r) {
            o.zpfExpected = -1;
            o.zpfAlternatives = {m_ids.value(r - 1, -1), m_ids.value(r + 1, -1)};
        }
        // The layer of e goes with its layer: no other takes its place unsaid.
        if (o.before.eRow == r)
            o.eExpected = -1;
        // The platform gone, the layer above it is the platform: out of the base course, and the platform top that
        // lay under it goes up a layer.
        if (r > 0 && r == o.before.layers.size() - 1) {
            o.named << m_ids.value(r - 1);
            if (o.before.zpfRow == r - 1)
                o.zpfExpected = m_ids.value(r - 2, -1);
        }
    };
    // The steps that set a value of their row name that layer.
    const QList<A> valueSteps{A::RoadLibrary,   A::RoadMaterial,   A::RoadThickness,  A::RoadModulus,
                              A::RoadNu,        A::RoadInterface,  A::RoadAdmissible, A::FrostLibrary,
                              A::FrostCategory, A::FrostThickness, A::FrostValue};
    if (valueSteps.contains(step.action))
        o.named << m_ids.value(row);
    switch (step.action) {
    case A::RoadInsert:
        if (desk.roadModel().insertLayer(row)) {
            o.after.insert(row, m_nextId);
            o.named << m_nextId++;
        }
        break;
    case A::RoadRemove:
        if (desk.roadModel().removeLayer(row))
            removeRow(row);
        break;
    case A::RoadLibrary:
        o.told << desk.roadModel().setLibrary(row, step.value);
        o.told.removeAll(QString());
        break;
    case A::RoadMaterial: {
        const QVariantList mats = desk.roadModel()
                                      .matBibs()
                                      .value(desk.structure()->getLayer(row)->getBibNum())
                                      .toMap()
                                      .value(QStringLiteral("mat"))
                                      .toList();
        for (int i = 0; i < mats.size(); ++i) {
            if (mats.at(i).toMap().value(QStringLiteral("name")).toString() == step.text) {
                o.told << desk.roadModel().setMaterial(row, i);
                o.told.removeAll(QString());
                break;
            }
        }
        break;
    }
    case A::RoadThickness:
        desk.roadModel().setThickness(row, step.text);
        break;
    case A::RoadModulus:
        desk.roadModel().setModulus(row, step.text);
        break;
    case A::RoadNu:
        desk.roadModel().setNu(row, step.text);
        break;
    case A::RoadInterface:
        desk.roadModel().cycleInterface(row);
        break;
    case A::RoadBaseCourse:
        o.marksNamed = true;
        desk.roadModel().toggleAssise(row);
        break;
    case A::RoadNew:
        desk.coupling().newRoadStructure();
        renewAll(o);
        o.cleared = true;
        break;
    case A::RoadSaveLoad:
        loadRoadStructureFile(o, index);
        break;
    case A::RoadAdmissible:
        tickAndCalculate(row, step.text, step.value);
        break;
    case A::UserLibrary:
        o.told = desk.loadUserLibrary(m_libraries.value(step.value));
        break;
    case A::FrostInsert:
        if (desk.frostModel().canAdd()) {
            desk.coupling().addFrostLayer(row);
            o.after.insert(row, m_nextId);
            o.named << m_nextId++;
        }
        break;
    case A::FrostRemove:
        if (desk.frostModel().canRemove()) {
            desk.coupling().removeFrostLayer(row);
            removeRow(row);
        }
        break;
    case A::FrostLibrary:
        desk.frostModel().setLibrary(row, step.value);
        break;
    case A::FrostCategory:
        desk.frostModel().setCategory(row, step.value);
        break;
    case A::FrostThickness:
        desk.frostModel().setThickness(row, step.text.toDouble());
        break;
    case A::FrostValue: {
        const char *fields[] = {"ro", "w", "ldang", "ldag"};
        desk.frostModel().setValue(row, QString::fromLatin1(fields[step.value]), step.text.toDouble());
        break;
    }
    case A::FrostZpf: {
        o.zpfNamed = true;
        desk.frostModel().setZpf(row);
        const int z = desk.structure()->getIndexLayerZpf();
        o.zpfExpected = m_ids.value(z, -1);
        if (z != row)
            o.problems << QStringLiteral("the platform top put under row %1 is under row %2").arg(row + 1).arg(z + 1);
        break;
    }
    case A::QpfELayer:
        // The layer picked in the list of the automatic e.
        o.eNamed = true;
        o.eExpected = m_ids.value(row, -1);
        desk.frostProject()->chooseELayer(row);
        break;
    case A::FrostSaveOnly:
        saveStructureFiles(o, index);
        break;
    case A::FrostSaveLoad:
        saveStructureFiles(o, index);
        loadStructureFile(o);
        break;
    case A::FrostLoadSaved:
        loadStructureFile(o);
        break;
    case A::FrostNew:
        desk.coupling().newFrostStructure();
        renewAll(o);
        o.cleared = true;
        // The new structure takes the place of the old one row by row, as its notice says: the new layer of the row
        // of e is the layer of e.
        o.eExpected = o.before.eRow >= 0 ? o.after.value(o.before.eRow, -1) : -1;
        break;
    case A::PageSwitch:
        desk.showFrost(!desk.frostShown());
        break;
    case A::ProjectReopen:
    case A::ProjectSave: {
        const QString failure = step.action == A::ProjectSave ? desk.save() : desk.saveAndReopen();
        o.cleared = failure.isEmpty();
        if (!failure.isEmpty())
            o.problems << failure;
        else
            checkFrostSection(o);
        break;
    }
    }
}

// "Sauvegarder" and "Oui" to a copy in the older form; each file the program says it wrote is read back.
void StructureSequence::saveStructureFiles(Outcome &o, int index)
{
    FrostProject *frost = m_desk->frostProject();
    const QString title = frost->getFrostStructureTitle();
    for (int form : {2, 1}) {
        m_savedForms[form] = QUrl::fromLocalFile(m_folder + QStringLiteral("/gel-%1-%2.dag").arg(index).arg(form));
        if (!m_desk->coupling().saveFrostStructureFile(m_savedForms[form], title, form)) {
            // Refused with its reason: nothing reported saved, nothing to read back.
            m_savedForms[form] = QUrl();
            continue;
        }
        o.cleared = true;
        const QStringList read = m_reader->loadStructureFromFile(m_savedForms[form]);
        if (!read.contains(LOADED) || !read.filter(QRegularExpression(QStringLiteral("^Erreur"))).isEmpty())
            o.problems << QStringLiteral("the structure file of form %1 reported saved does not read back: %2")
                              .arg(form)
                              .arg(read.join(QStringLiteral(" | ")));
    }
}

// The frost page's "Charger": the file read, then handed to the road side.
void StructureSequence::loadStructureFile(Outcome &o)
{
    const QUrl file = m_savedForms[o.step.value];
    if (file.isEmpty())
        return;
    // Where the file puts the platform top, as a reader of its own finds it.
    m_reader->loadStructureFromFile(file);
    const int fileZpf = m_reader->getStructure() ? m_reader->getStructure()->getIndexLayerZpf() : -1;
    const QStringList read = m_desk->coupling().loadFrostStructureFile(file);
    if (!read.contains(LOADED)) {
        o.problems << QStringLiteral("the structure file of form %1 does not load: %2")
                          .arg(o.step.value)
                          .arg(read.join(QStringLiteral(" | ")));
        return;
    }
    o.cleared = true;
    // The file's structure takes the place of the one shown row by row, as its notice tells: the layer of a row is
    // still that layer, kept or changed, and rows past the previous last are layers the file brings.
    const int n = m_desk->frostProject()->getStructure()->getLayerNb();
    o.after = m_ids.mid(0, n);
    if (o.before.eRow >= n)
        o.eExpected = -1;
    while (o.after.size() < n) {
        o.after << m_nextId;
        o.named << m_nextId++;
    }
    o.zpfNamed = true;
    const int z = m_desk->structure()->getIndexLayerZpf();
    if (z != fileZpf)
        o.problems << QStringLiteral("the structure file puts the platform top under row %1, the structure has it "
                                     "under row %2")
                          .arg(fileZpf + 1)
                          .arg(z + 1);
}

// The user agreed to lose the structure: every layer goes, and the new ones are the step's, with the marks on them.
void StructureSequence::renewAll(Outcome &o)
{
    for (int id : qAsConst(m_ids))
        o.named << id;
    o.after.clear();
    for (int r = 0; r < m_desk->structure()->getLayerNb(); ++r) {
        o.after << m_nextId;
        o.named << m_nextId++;
    }
    o.zpfNamed = true;
    o.marksNamed = true;
    o.eNamed = true;
    o.eExpected = -1;
}

// The road structure page's "Sauvegarder" in one form, then its "Charger" of that file with "Non" to saving first:
// the file read is the structure shown, on both sides.
void StructureSequence::loadRoadStructureFile(Outcome &o, int index)
{
    const QUrl file = QUrl::fromLocalFile(m_folder + QStringLiteral("/route-%1.sru").arg(index));
    if (!m_desk->coupling().saveRoadStructureFile(file, o.step.value)) {
        o.told << QStringLiteral("refused: ") + m_desk->session().lastWriteFailure();
        return;
    }
    o.cleared = true;
    const QVariantMap report = m_desk->coupling().loadRoadStructureFile(file);
    if (!report.value(QStringLiteral("loaded")).toBool()) {
        o.problems << QStringLiteral("the road structure file of form %1 reported saved does not load: %2")
                          .arg(o.step.value)
                          .arg(report.value(QStringLiteral("text")).toString());
        return;
    }
    renewAll(o);
}

// The admissible-values page shown, as its page does when it shows: the row's box ticked, its CAM, NE and risk typed,
// then "Calcul des valeurs admissibles".
void StructureSequence::tickAndCalculate(int row, const QString &ne, int riskTenths)
{
    RoadStructureModel &model = m_desk->roadModel();
    model.reload();
    model.calculateAutoSh();
    m_admissible->reset();
    m_admissible->setChecked(row, true);
    if (m_admissible->selectedRow() != row)
        return;
    m_admissible->setField(QStringLiteral("cam"), QStringLiteral("0.8"));
    m_admissible->setField(QStringLiteral("ne"), ne);
    m_admissible->setRisk(riskTenths);
    m_admissible->calculate();
}

// The project file just written holds as its frost part the road structure it was saved with: as many layers, each
// of the same library, material and thickness (the platform's is each side's own), and a library layer of a road
// material of a frost category is of that category.
void StructureSequence::checkFrostSection(Outcome &o)
{
    FrostSectionData data;
    QString refusal;
    if (FrostSection::parseFile(m_desk->projectUrl().toLocalFile(), data, &refusal) != FrostSection::Read) {
        o.problems << QStringLiteral("the frost part of the project file does not read back: %1").arg(refusal);
        return;
    }
    const Structure *st = m_desk->structure();
    const int n = st->getLayerNb();
    if (data.layers.size() != n) {
        o.problems << QStringLiteral("the project file's frost part holds %1 layers, the road structure %2")
                          .arg(data.layers.size())
                          .arg(n);
        return;
    }
    for (int r = 0; r < n; ++r) {
        const Layer *l = st->getLayer(r);
        const LayerRecord &f = data.layers.at(r);
        const bool sameThickness =
            r == n - 1 || closeenough::within(f.epaisseur, l->getEpaisseur(), 1e-5 * std::max(1.0, l->getEpaisseur()));
        if (f.bibNum != l->getBibNum() || f.materiau != l->getMateriau() || !sameThickness)
            o.problems << QStringLiteral("row %1 of the project file's frost part is %2 of library %3, %4 m, where the "
                                         "road structure has %5 of library %6, %7 m")
                              .arg(r + 1)
                              .arg(f.materiau)
                              .arg(f.bibNum)
                              .arg(StructureSnapshot::number(f.epaisseur), l->getMateriau())
                              .arg(l->getBibNum())
                              .arg(StructureSnapshot::number(l->getEpaisseur()));
        const Material *m = m_desk->roadModel().materialOfRow(r);
        const int category = m ? m->getIndCatMxGel() : -1;
        if (l->getBibNum() > 0 && l->getBibNum() <= LibraryIndex::FirstAdded && category >= 0 &&
            m_desk->db()->getFrostMat(l->getBibNum() - 1, category) && f.bibNumMatType != category)
            o.problems << QStringLiteral("row %1 (%2) is written of frost category %3, its material's is %4")
                              .arg(r + 1)
                              .arg(l->getMateriau())
                              .arg(f.bibNumMatType)
                              .arg(category);
    }
}

// The automatic e and Qpf are those a fresh calculation of the structure as the step left it gives, whatever page
// was shown: e at the bottom of the layer marked for it with the criterion kept (none while that layer is not above
// the platform top), to the millimetre, and Qpf = Qg + Qm of the platform set by play (Qg = 1/0.3; Qm = e/0.1 for an
// e of 0 to 1 m, else none). The project says why it has none; what a save writes and what a verification judges
// against are the same e, layer and Qpf.
void StructureSequence::checkAutomaticE(Outcome &o)
{
    FrostProject *frost = m_desk->frostProject();
    Structure *st = m_desk->structure();
    const Qpf *q = frost->getQpf();
    if (!q->getECalculAuto()) {
        o.problems << QStringLiteral("e is no longer computed");
        return;
    }
    FrostProject fresh;
    fresh.setMaterialDB(m_desk->db());
    fresh.setMechKernelLibrary(m_desk->session().mechKernelLibrary());
    fresh.setStructure(st);
    const int layer = st->getIndexLayerE();
    const int criterion = q->getIndiceCriterePourCalculerE();
    double e = -1.0;
    if (layer >= 0 && layer <= st->getIndexLayerZpf()) {
        fresh.calculateE(st, layer, criterion);
        if (fresh.getEFound())
            e = std::round(fresh.getEl(fresh.getEn() - 1) * 1000.0) / 1000.0;
    }
    const bool computable = e >= 0.0 && e <= 1.0;
    const double qpf = computable ? 1.0 / 0.3 + e / 0.1 : -1.0;
    const auto text = [](double v) { return StructureSnapshot::number(v); };
    // e is rounded to the millimetre on both sides: the same kernel runs give the same figure.
    if (!closeenough::within(q->getE(), e, 1e-12) || !closeenough::within(q->getQpf(), qpf, 1e-9))
        o.problems << QStringLiteral("e %1 m and Qpf %2 held, where the structure gives e %3 m and Qpf %4 (layer of e "
                                     "row %5, criterion %6)")
                          .arg(text(q->getE()), text(q->getQpf()), text(e), text(qpf))
                          .arg(layer + 1)
                          .arg(criterion);
    if (!computable && frost->getELayerNote().isEmpty() && frost->getEMessage().isEmpty())
        o.problems << QStringLiteral("no Qpf, and nothing says why (e %1 m)").arg(text(e));
    // What a save writes of the frost side.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FrostSection::write(*frost, &buffer);
    buffer.seek(0);
    FrostSectionData data;
    if (FrostSection::parse(&buffer, data) != FrostSection::Read) {
        o.problems << QStringLiteral("the frost part a save writes does not read back");
    } else {
        const double savedE = data.qpfValues.value(5).toDouble();
        const double savedQpf = data.qpfValues.value(1).toDouble();
        if (!closeenough::within(savedE, e, 1e-9) || !closeenough::within(savedQpf, qpf, 1e-5) ||
            data.eLayer != layer || !data.eAutomatic || data.eCriterion != criterion)
            o.problems << QStringLiteral("a save writes e %1 m at row %2 (criterion %3) with Qpf %4, where the "
                                         "structure gives e %5 m at row %6 (criterion %7) and Qpf %8")
                              .arg(text(savedE))
                              .arg(data.eLayer + 1)
                              .arg(data.eCriterion)
                              .arg(text(savedQpf), text(e))
                              .arg(layer + 1)
                              .arg(criterion)
                              .arg(text(qpf));
    }
    // A verification judges against that Qpf (and the note prints it): a verdict only where there is one. The frost
    // calculation takes most of a second: it is run again each time the Qpf it would judge against changed.
    if (m_verifiedQpf == qpf)
        return;
    m_verifiedQpf = qpf;
    frost->calculateFrost();
    const QString verdict =
        frost->getVerdict(frost->getFrostResult()->getIatmVal()).value(QStringLiteral("verdict")).toString();
    const bool noVerdict = verdict.contains(QStringLiteral("Qpf n'est pas calculable"));
    if (!closeenough::within(q->getQpf(), qpf, 1e-9) || noVerdict == computable)
        o.problems << QStringLiteral(
                          "the verification judges with Qpf %1 (verdict \"%2\"), where the structure gives %3")
                          .arg(text(q->getQpf()), verdict, text(qpf));
}

// Road and frost "Nouvelle" and "Charger" ask exactly when the structure changed since it was last saved or read (or
// made new): a step that saved or read it leaves nothing to ask about; an action of either structure page, or a user
// library loaded, that changed it leaves the question to ask until then. A material chosen on the road page is a
// change even when it is the one the layer had: the layer takes again the values of its library. Nothing else (a
// page switch, the admissible values, the Qpf page) is a change of the structure.
bool StructureSequence::edits(const Outcome &o)
{
    const A a = o.step.action;
    const bool changed = o.before.layers.size() != o.now.layers.size() || o.before.zpfRow != o.now.zpfRow || [&] {
        for (int r = 0; r < o.now.layers.size(); ++r) {
            if (o.now.layers.at(r).fields != o.before.layers.value(r).fields ||
                o.now.layers.at(r).mark != o.before.layers.value(r).mark)
                return true;
        }
        return false;
    }();
    const bool edit = (o.step.onRoadPage() || o.step.onFrostPage() || a == A::UserLibrary) &&
                      !QList<A>{A::RoadNew,        A::RoadSaveLoad,  A::RoadAdmissible, A::FrostSaveLoad,
                                A::FrostLoadSaved, A::FrostSaveOnly, A::FrostNew}
                           .contains(a);
    return !o.cleared && edit && (changed || a == A::RoadMaterial);
}

void StructureSequence::checkEditedState(Outcome &o)
{
    if (o.cleared)
        m_expectEdited = false;
    else if (edits(o))
        m_expectEdited = true;
    const StructureCoupling &c = m_desk->coupling();
    if (c.roadEdited() == m_expectEdited && c.frostEdited() == m_expectEdited)
        return;
    o.problems << QStringLiteral(
                      "road \"Nouvelle\" and \"Charger\" %1 ask, frost ones %2, where the structure %3 since "
                      "it was last saved or read")
                      .arg(c.roadEdited() ? QStringLiteral("would") : QStringLiteral("would not"),
                           c.frostEdited() ? QStringLiteral("would") : QStringLiteral("would not"),
                           m_expectEdited ? QStringLiteral("changed") : QStringLiteral("did not change"));
}

// The layer a change made on the frost page reached has, when ticked, the admissible value of what it now holds, and
// keeps the traffic settings of its value through a change of material, as a layer given another material on the road
// page does. Every ticked layer's value that the structure holds as current is the one a fresh calculation gives; a
// library layer of a road material of a frost category is of that category.
void StructureSequence::checkAdmissible(Outcome &o)
{
    const StructureStep &step = o.step;
    RoadStructureModel &model = m_desk->roadModel();
    const Structure *st = m_desk->structure();
    const bool automaticSh = m_desk->road()->getIsShAutomatic();
    const AdmissibleLedger *ledger = m_desk->road()->admissibleLedger();
    // The steps whose layer is calculated again at once: every change of the frost page, a material chosen on either.
    const QList<A> recalculating{A::FrostLibrary, A::FrostCategory, A::FrostThickness,
                                 A::FrostValue,   A::RoadMaterial,  A::RoadLibrary};
    const int reached = recalculating.contains(step.action) ? step.row : -1;
    for (int r = 0; r < o.now.layers.size(); ++r) {
        const Layer *l = st->getLayer(r);
        const AVStdRoad *av = l->getAVStdRoad();
        const int criterion = model.criterionOfRow(r);
        if (!av || !av->getBoxChecked() || criterion < 1 || criterion > 3)
            continue;
        const bool current = ledger->isCurrent(l);
        if (r == reached && !current)
            o.problems << QStringLiteral("row %1 (%2), reached by the step, has its admissible value dropped (%3) "
                                         "where it is calculated again at once")
                              .arg(r + 1)
                              .arg(l->getMateriau(), ledger->droppedFor(l).join(QStringLiteral(", ")));
        if (!current)
            continue;
        const double held = heldAdmissible(*l, criterion);
        const double fresh = freshAdmissible(*l, criterion, automaticSh, st->getHAssise());
        if (!closeenough::within(held, fresh, 1e-9 * std::max(1.0, std::fabs(fresh))))
            o.stateProblems << QStringLiteral("row %1 (%2) holds the admissible value %3 of criterion %4 where its "
                                              "inputs give %5")
                                   .arg(r + 1)
                                   .arg(l->getMateriau(), StructureSnapshot::number(held))
                                   .arg(criterion)
                                   .arg(StructureSnapshot::number(fresh));
    }
    // A change of material on either page leaves the layer where it is, under the same traffic: a material of its
    // class keeps the traffic settings of its value; one of another class (a free layer's is not known here) has a new
    // layer's, and the page of the step says which it had.
    const int materialRow =
        QList<A>{A::FrostCategory, A::FrostLibrary, A::RoadMaterial, A::RoadLibrary}.contains(step.action) ? step.row
                                                                                                           : -1;
    if (materialRow >= 0 && materialRow < o.now.layers.size() && materialRow < o.before.layers.size()) {
        const QString typeBefore = o.before.field(materialRow, QStringLiteral("type"));
        const QString typeNow = o.now.field(materialRow, QStringLiteral("type"));
        const auto unbound = [](const QString &type) {
            return type == QLatin1String("plateForme") ? QStringLiteral("gntSo") : type;
        };
        const bool otherClass = CLASS_TYPES.contains(typeNow) && unbound(typeBefore) != unbound(typeNow);
        QStringList lost;
        QStringList notNew;
        bool hadSettings = false;
        for (const QString &key : TRAFFIC_FIELDS) {
            const QString was = o.before.field(materialRow, key);
            const QString is = o.now.field(materialRow, key);
            const QString fresh = key == QLatin1String("ticked") ? QStringLiteral("no") : StructureSnapshot::number(0);
            hadSettings = hadSettings || was != fresh;
            if (is != was)
                lost << QStringLiteral("%1 %2 → %3").arg(key, was, is);
            if (is != fresh)
                notNew << QStringLiteral("%1 %2").arg(key, is);
        }
        const QStringList said =
            step.onRoadPage() ? o.told
                              : o.now.notes.filter(
                                    QRegularExpression(QStringLiteral("^(?:Couche|Layer) %1\\b").arg(materialRow + 1)));
        const bool reset = notNew.isEmpty() && (!hadSettings || !said.filter(QStringLiteral("CAM")).isEmpty());
        const QString change = QStringLiteral("row %1 (%2 → %3)")
                                   .arg(materialRow + 1)
                                   .arg(typeBefore.isEmpty() ? QStringLiteral("no type") : typeBefore, typeNow);
        if (!otherClass && !lost.isEmpty())
            o.problems << QStringLiteral("%1 lost the traffic settings of its admissible value: %2")
                              .arg(change, lost.join(QStringLiteral("; ")));
        // A free layer's class is its value's criterion, which the snapshot does not hold: either is right.
        else if (otherClass && !reset && (CLASS_TYPES.contains(typeBefore) || !lost.isEmpty()))
            o.problems << QStringLiteral("%1, of another class of material, has the traffic settings %2 where a new "
                                         "layer has none, or lost them without a word (%3; said: %4)")
                              .arg(change, notNew.join(QStringLiteral(", ")), lost.join(QStringLiteral("; ")),
                                   said.join(QStringLiteral(" / ")));
    }
    for (int r = 0; r < o.now.layers.size(); ++r) {
        const Layer *l = st->getLayer(r);
        const Material *m = model.materialOfRow(r);
        const int category = m ? m->getIndCatMxGel() : -1;
        if (l->getBibNum() > 0 && l->getBibNum() <= LibraryIndex::FirstAdded && category >= 0 &&
            m_desk->db()->getFrostMat(l->getBibNum() - 1, category) && l->getBibNumMatType() != category)
            o.stateProblems << QStringLiteral("row %1 (%2) is of frost category %3, its material's is %4")
                                   .arg(r + 1)
                                   .arg(l->getMateriau())
                                   .arg(l->getBibNumMatType())
                                   .arg(category);
    }
}

// Every layer the step did not name keeps what it had, and its base-course mark.
void StructureSequence::checkLayers(Outcome &o)
{
    const StructureStep &step = o.step;
    for (int r = 0; r < o.now.layers.size(); ++r) {
        const StructureSnapshot::Layer &l = o.now.layers.at(r);
        const int was = o.before.rowOf(l.id);
        if (was < 0 || o.named.contains(l.id))
            continue;
        const StructureSnapshot::Layer &b = o.before.layers.at(was);
        QStringList changed;
        QStringList bindingOnly; // the changes but those of the binding to a library material
        QStringList valuesOnly;  // the changes but those of values a library material gives
        for (auto f = b.fields.cbegin(); f != b.fields.cend(); ++f) {
            if (!l.fields.contains(f.key()) || l.fields.value(f.key()) == f.value())
                continue;
            // The frost side gives a layer that came without usable thermal data those of a layer without frost
            // material when it is shown.
            if (step.action == A::PageSwitch && !b.usableThermal && THERMAL_FIELDS.contains(f.key()))
                continue;
            const QString change = QStringLiteral("%1 %2 → %3").arg(f.key(), f.value(), l.fields.value(f.key()));
            changed << change;
            // A user library's frost category is one of that library's, as its material is.
            if (!QStringList{QStringLiteral("library"), QStringLiteral("material"), QStringLiteral("bound material"),
                             QStringLiteral("type"), QStringLiteral("frost category")}
                     .contains(f.key()))
                bindingOnly << change;
            if (!LIBRARY_VALUE_FIELDS.contains(f.key()))
                valuesOnly << change;
        }
        const bool said = noticeNames(o.notice, r);
        // A user library loaded gives a layer still bound to one of its materials the values that material now has,
        // saying so; it may detach, saying so, a layer whose material the new library no longer has.
        if (!changed.isEmpty() && step.action == A::UserLibrary && said) {
            bool stillThere = false;
            for (const QVariant &lib : m_desk->roadModel().matBibs()) {
                if (lib.toMap().value(QStringLiteral("name")).toString() != b.fields.value(QStringLiteral("library")))
                    continue;
                for (const QVariant &m : lib.toMap().value(QStringLiteral("mat")).toList())
                    stillThere = stillThere || m.toMap().value(QStringLiteral("name")) ==
                                                   b.fields.value(QStringLiteral("bound material"));
            }
            changed = stillThere ? valuesOnly : bindingOnly;
        }
        if (!changed.isEmpty() && !(o.excusable && said))
            o.problems << QStringLiteral("layer #%1 (row %2, was row %3, %4), not named by the step: %5%6")
                              .arg(l.id)
                              .arg(r + 1)
                              .arg(was + 1)
                              .arg(b.fields.value(QStringLiteral("material")))
                              .arg(changed.join(QStringLiteral("; ")))
                              .arg(said ? QString() : QStringLiteral(" (nothing said)"));
        // A hand-over may take the base course off a layer, saying so on its line; never off another.
        if (!o.marksNamed && l.mark != b.mark && !(o.excusable && !l.mark && noticeSaysLeftBaseCourse(o.notice, r)))
            o.problems << QStringLiteral("layer #%1 (row %2, %3), not named by the step: base-course mark %4 → %5")
                              .arg(l.id)
                              .arg(r + 1)
                              .arg(l.fields.value(QStringLiteral("material")))
                              .arg(b.mark)
                              .arg(l.mark);
    }
}

// A layer that went without the step naming it: only a hand-over may take one, and says so on its row as it was.
void StructureSequence::checkGoneLayers(Outcome &o)
{
    for (const StructureSnapshot::Layer &b : qAsConst(o.before.layers)) {
        if (o.now.rowOf(b.id) >= 0 || o.named.contains(b.id))
            continue;
        const int was = o.before.rowOf(b.id);
        bool said = false;
        for (const QString &line : qAsConst(o.notice)) {
            // About it as it was in the structure replaced, not about the layer now at that row.
            QList<QPair<int, QString>> named;
            int count = 0;
            if (!previousStructureLine(line, named, count))
                continue;
            for (const auto &n : qAsConst(named))
                said = said || (n.first == was + 1 &&
                                (n.second.isEmpty() || n.second == b.fields.value(QStringLiteral("material"))));
        }
        if (!said || !o.excusable)
            o.problems << QStringLiteral("layer #%1 (was row %2, %3) went without a word")
                              .arg(b.id)
                              .arg(was + 1)
                              .arg(b.fields.value(QStringLiteral("material")));
    }
}

// The base course is the range of the marked layers, its height the sum of their thicknesses; the base-course cell
// sets it as it says.
void StructureSequence::checkBaseCourse(Outcome &o)
{
    if (o.step.action == A::RoadBaseCourse) {
        const QList<int> expected = toggledBaseCourse(markedRows(o.before), o.step.row);
        const QList<int> got = markedRows(o.now);
        if (got != expected)
            o.problems << QStringLiteral("base course on rows %1 where the cell gives rows %2")
                              .arg(rowList(got), rowList(expected));
    }
    const QList<int> marked = markedRows(o.now);
    double sum = 0.0;
    for (int r : marked)
        sum += m_desk->structure()->getLayer(r)->getEpaisseur();
    const bool contiguous = marked.isEmpty() || marked.last() - marked.first() + 1 == marked.size();
    if (!contiguous || o.now.topAssise != (marked.isEmpty() ? -1 : marked.first()) ||
        o.now.bottomAssise != (marked.isEmpty() ? -1 : marked.last()))
        o.stateProblems << QStringLiteral("base course rows %1 to %2 while the marked layers are rows %3")
                               .arg(o.now.topAssise + 1)
                               .arg(o.now.bottomAssise + 1)
                               .arg(rowList(marked));
    // Thicknesses are typed to the millimetre: a height off by less than a micrometre is the same height.
    if (!closeenough::within(o.now.hAssise, sum, 1e-9) || !closeenough::within(o.now.shown, sum, 1e-9))
        o.stateProblems << QStringLiteral("base-course height %1 m (page %2 m) where its layers sum to %3 m")
                               .arg(StructureSnapshot::number(o.now.hAssise), StructureSnapshot::number(o.now.shown),
                                    StructureSnapshot::number(sum));
}

// The platform top lies on a layer above the platform, and stays under its layer.
void StructureSequence::checkPlatformTop(Outcome &o)
{
    const StructureSnapshot &now = o.now;
    if (!now.zpfKnown)
        return;
    // A road structure carries no platform top: the frost side puts it on the top of the platform, as on a new
    // project.
    if ((o.step.action == A::RoadNew || (o.step.action == A::RoadSaveLoad && o.cleared)) &&
        now.zpfRow != now.layers.size() - 2)
        o.problems << QStringLiteral("the road structure made or read has the platform top under row %1 of %2")
                          .arg(now.zpfRow + 1)
                          .arg(now.layers.size());
    if (!now.zpfOnLayerAbovePlatform()) {
        o.stateProblems << QStringLiteral("the platform top is under row %1 of %2 layers")
                               .arg(now.zpfRow + 1)
                               .arg(now.layers.size());
        return;
    }
    if (o.zpfNamed || (o.zpfExpected < 0 && o.zpfAlternatives.isEmpty()) || now.zpfId() == o.zpfExpected ||
        o.zpfAlternatives.contains(now.zpfId()))
        return;
    o.problems << QStringLiteral("the platform top moved from under layer #%1 (row %2) to under layer #%3 (row %4, %5)")
                      .arg(o.zpfExpected)
                      .arg(o.before.rowOf(o.zpfExpected) + 1)
                      .arg(now.zpfId())
                      .arg(now.zpfRow + 1)
                      .arg(now.field(now.zpfRow, QStringLiteral("material")));
}

// The layer of e stays on its layer through every step that does not choose it: on none once its layer went, never
// on another. A structure file read takes the place of the structure row by row, each row's layer that of the road
// layer it replaces (kept or changed, as the notice says); a computed e whose layer went is saved on the layer the Qpf
// page proposes in its place (the last above the platform top), and re-opens there.
void StructureSequence::checkELayer(Outcome &o)
{
    const StructureSnapshot &now = o.now;
    if (!now.eKnown || !o.before.eKnown)
        return;
    const int got = now.eId();
    const int expected = o.eExpected;
    // A project opened again has the layer of e it was saved with, none included.
    if (got == expected)
        return;
    const auto where = [](const StructureSnapshot &at, int id) {
        return id < 0 ? QStringLiteral("no layer") : QStringLiteral("layer #%1 (row %2)").arg(id).arg(at.rowOf(id) + 1);
    };
    o.problems << QStringLiteral("the layer of e is %1 where it should be %2")
                      .arg(where(now, got), where(expected == o.before.eId() ? o.before : now, expected));
}

// No road layer is left without a material while its library has one of its frost category; a road material chosen
// gives its layer the frost data of its category at once; a layer the frost side adds has a name on the road page.
void StructureSequence::checkMaterials(Outcome &o)
{
    const Structure *st = m_desk->structure();
    const MaterialDB *db = m_desk->db();
    for (int r = 0; r < o.now.layers.size(); ++r) {
        const Layer *l = st->getLayer(r);
        if (l->getBibNum() <= 0 || o.now.field(r, QStringLiteral("bound material")) != QLatin1String("(none)"))
            continue;
        const int category = o.now.layers.at(r).category;
        const QString could = StructureSnapshot::materialOfCategory(db, l->getBibNum(), category);
        if (!could.isEmpty())
            o.stateProblems << QStringLiteral("layer #%1 (row %2) of library %3 has no road material, yet %4 is of its "
                                              "frost category %5")
                                   .arg(o.now.layers.at(r).id)
                                   .arg(r + 1)
                                   .arg(StructureSnapshot::libraryName(db, l->getBibNum()), could)
                                   .arg(category);
    }
    const int row = o.step.row;
    const bool roadMaterial = o.step.action == A::RoadMaterial || o.step.action == A::RoadLibrary;
    if (roadMaterial && row >= 0 && row < o.now.layers.size() && row < o.before.layers.size() &&
        o.now.field(row, QStringLiteral("bound material")) != o.before.field(row, QStringLiteral("bound material"))) {
        const Layer *l = st->getLayer(row);
        const Material *m = m_desk->roadModel().materialOfRow(row);
        const FrostMat *f = m ? db->getFrostMat(l->getBibNum() - 1, m->getIndCatMxGel()) : nullptr;
        if (f && (l->getBibNumMatType() != m->getIndCatMxGel() || l->getRo() != f->getRo() || l->getW() != f->getW() ||
                  l->getLdang() != f->getLdang() || l->getLdag() != f->getLdag()))
            o.problems << QStringLiteral("row %1 became %2 of frost category %3 (%4), yet holds category %5 and ρ %6, "
                                         "λng %7")
                              .arg(row + 1)
                              .arg(m->getNom())
                              .arg(m->getIndCatMxGel())
                              .arg(f->getName())
                              .arg(l->getBibNumMatType())
                              .arg(StructureSnapshot::number(l->getRo()), StructureSnapshot::number(l->getLdang()));
    }
    if (o.step.action == A::FrostInsert && row >= 0 && row < o.now.layers.size()) {
        RoadStructureModel &model = m_desk->roadModel();
        const QString shown = model.data(model.index(row), RoadStructureModel::MateriauRole).toString();
        if (shown.trimmed().isEmpty() && !noticeNames(o.now.notes, row))
            o.problems << QStringLiteral("the layer added at row %1 has no name on the road page and nothing is said "
                                         "of it")
                              .arg(row + 1);
    }
}

// A hand-over that changed the structure leaves it modified, so that leaving asks as after an edit; the notice speaks
// of each layer as it is now, and says a thing once.
void StructureSequence::checkNotice(Outcome &o)
{
    const QRegularExpression about(QStringLiteral("^(?:Couche|Layer) (\\d+) \\(([^)]*)\\)"));
    const bool freshNotice = o.step.handsOver() && o.now.notes != o.before.notes;
    for (const QString &line : qAsConst(o.now.notes)) {
        const QRegularExpressionMatch m = about.match(line);
        QList<QPair<int, QString>> previous;
        int count = 0;
        if (previousStructureLine(line, previous, count)) {
            // A layer the new structure did not take is named as it was in the previous one, which is the structure
            // as it stood before the hand-over that wrote this notice.
            for (const auto &p : qAsConst(previous)) {
                const int r = p.first - 1;
                if (freshNotice && (r < o.now.layers.size() || r >= o.before.layers.size() ||
                                    (!p.second.isEmpty() && o.before.field(r, QStringLiteral("material")) != p.second)))
                    o.stateProblems << QStringLiteral(
                                           "the notice says \"%1\" where row %2 of the previous structure is %3")
                                           .arg(line)
                                           .arg(r + 1)
                                           .arg(r >= 0 && r < o.before.layers.size()
                                                    ? o.before.field(r, QStringLiteral("material"))
                                                    : QStringLiteral("no layer"));
            }
        } else if (m.hasMatch()) {
            const int r = m.captured(1).toInt() - 1;
            if (r < 0 || r >= o.now.layers.size() || o.now.field(r, QStringLiteral("material")) != m.captured(2))
                o.stateProblems << QStringLiteral("the notice says \"%1\" where row %2 is %3")
                                       .arg(line)
                                       .arg(r + 1)
                                       .arg(r >= 0 && r < o.now.layers.size()
                                                ? o.now.field(r, QStringLiteral("material"))
                                                : QStringLiteral("no layer"));
        }
        if (o.now.notes.count(line) > 1)
            o.stateProblems << QStringLiteral("the notice says twice \"%1\"").arg(line);
    }
}

// Every notice line holds for the structure shown, after any step: one line a layer; what it says of a bond or a
// base-course mark only of a layer above the platform, that it is the platform only of the platform; where the
// platform top was put only while it lies there, on the top of the platform, and that no layer is chosen for e only
// while none is; nothing of the airfield calibration, which a road user cannot act on.
void StructureSequence::checkNoticeHolds(Outcome &o)
{
    const int n = o.now.layers.size();
    const QRegularExpression head(QStringLiteral("^(?:Couche|Layer) (\\d+)\\b"));
    const QStringList aboveOnly{QStringLiteral("collée à la couche suivante"),
                                QStringLiteral("bonded to the layer below"), QStringLiteral("marquez-la de nouveau"),
                                QStringLiteral("mark it again")};
    const QStringList platformOnly{QStringLiteral("elle est maintenant la plate-forme"),
                                   QStringLiteral("it is now the platform")};
    QSet<int> rows;
    for (const QString &line : qAsConst(o.now.notes)) {
        QList<QPair<int, QString>> previous;
        int count = 0;
        if (line.contains(QStringLiteral("famille Kc")) || line.contains(QStringLiteral("Kc family")))
            o.stateProblems << QStringLiteral("the notice speaks of the airfield calibration: \"%1\"").arg(line);
        // What a hand-over did, and what the frost side held of the structure it replaced, stay true.
        if (previousStructureLine(line, previous, count) || FROST_VALUES_DROPPED.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch put = PLATFORM_TOP_PUT.match(line);
        if (put.hasMatch()) {
            const int r = put.captured(1).toInt() - 1;
            const double depth = m_desk->structure()->getDepthZpf();
            if (!o.now.zpfKnown || r != o.now.zpfRow || r != n - 2 || put.captured(2) != MessageNumber::fixed(depth, 3))
                o.stateProblems << QStringLiteral("the notice says \"%1\" where the platform top lies under row %2 "
                                                  "of %3 at %4 m")
                                       .arg(line)
                                       .arg(o.now.zpfRow + 1)
                                       .arg(n)
                                       .arg(StructureSnapshot::number(depth));
            continue;
        }
        if (NO_LAYER_OF_E.match(line).hasMatch()) {
            if (o.now.eKnown && o.now.eRow >= 0)
                o.stateProblems << QStringLiteral("the notice says \"%1\" where e is computed at row %2")
                                       .arg(line)
                                       .arg(o.now.eRow + 1);
            continue;
        }
        const QRegularExpressionMatch m = head.match(line);
        if (!m.hasMatch()) {
            o.stateProblems << QStringLiteral("the notice says \"%1\" of no layer").arg(line);
            continue;
        }
        const int r = m.captured(1).toInt() - 1;
        if (rows.contains(r))
            o.stateProblems << QStringLiteral("the notice has two lines about row %1").arg(r + 1);
        rows << r;
        for (const QString &words : r == n - 1 ? aboveOnly : platformOnly) {
            if (line.contains(words))
                o.stateProblems << QStringLiteral("the notice says \"%1\" of row %2 of %3").arg(line).arg(r + 1).arg(n);
        }
    }
}

// A road structure made new or read carries no frost data: the road page says where the platform top now stands,
// that no layer is chosen for an automatic e, and names every frost value of the structure replaced that it does not
// give again: the platform top off the top of the platform, the layer of e, and each layer's category and thermal
// values that its road material does not give it (typed, or of a category chosen on the frost page).
void StructureSequence::checkReplacementNotice(Outcome &o)
{
    if (o.step.action != A::RoadNew && !(o.step.action == A::RoadSaveLoad && o.cleared))
        return;
    const QStringList &notes = o.now.notes;
    if (notes.filter(PLATFORM_TOP_PUT).size() != 1)
        o.problems << QStringLiteral("the road page does not say where the platform top now stands");
    const bool automaticE = m_desk->frostProject()->getQpf()->getECalculAuto();
    if (notes.filter(NO_LAYER_OF_E).size() != (automaticE ? 1 : 0))
        o.problems << QStringLiteral("the road page says %1 of the layer of the automatic e")
                          .arg(automaticE ? QStringLiteral("nothing") : QStringLiteral("something"));
    const QString dropped = notes.filter(FROST_VALUES_DROPPED).value(0);
    QStringList unsaid;
    const StructureSnapshot &b = o.before;
    if (b.zpfKnown && b.zpfRow != b.layers.size() - 2 &&
        !dropped.contains(
            QRegularExpression(QStringLiteral("(?:Zpf sous sa couche|Zpf under its layer) %1 ").arg(b.zpfRow + 1))))
        unsaid << QStringLiteral("the platform top under row %1").arg(b.zpfRow + 1);
    if (b.eKnown && b.eRow >= 0 &&
        !dropped.contains(
            QRegularExpression(QStringLiteral("(?:de sa couche|of its layer) %1(?:$| ;|;)").arg(b.eRow + 1))))
        unsaid << QStringLiteral("e at row %1").arg(b.eRow + 1);
    const QStringList frostFields{QStringLiteral("frost category"), QStringLiteral("ro"), QStringLiteral("W"),
                                  QStringLiteral("ldang"), QStringLiteral("ldag")};
    for (int r = 0; r < b.layers.size(); ++r) {
        const StructureSnapshot::Layer &l = b.layers.at(r);
        if (!l.fields.contains(QStringLiteral("ro")) || !l.usableThermal || fromItsMaterial(l, m_desk->db()))
            continue;
        bool kept = r < o.now.layers.size();
        for (const QString &key : frostFields)
            kept = kept && o.now.field(r, key) == l.fields.value(key);
        if (!kept && !dropped.contains(QRegularExpression(QStringLiteral("(?:sa couche|its layer) %1[ :]").arg(r + 1))))
            unsaid << QStringLiteral("row %1's ρ %2, W %3, λng %4, λg %5 (category %6)")
                          .arg(r + 1)
                          .arg(l.fields.value(QStringLiteral("ro")), l.fields.value(QStringLiteral("W")),
                               l.fields.value(QStringLiteral("ldang")), l.fields.value(QStringLiteral("ldag")),
                               l.fields.value(QStringLiteral("frost category")));
    }
    if (!unsaid.isEmpty())
        o.problems << QStringLiteral("the road page does not say that the frost side lost %1 (it says: %2)")
                          .arg(unsaid.join(QStringLiteral(", ")), notes.join(QStringLiteral(" / ")));
}

// A notice line is held by what it is about: a step that replaces no structure leaves every line about the structure
// replaced, and every line about a layer it does not name whose values and place above or as the platform it leaves
// as they were, numbered where that layer now is; a base-course mark given again takes only what the line said of
// the mark.
void StructureSequence::checkNoticeKept(Outcome &o)
{
    const auto withoutMark = [](QString rest) {
        rest.remove(QRegularExpression(QStringLiteral("(?: ; |; )?(?:hors de l'assise|out of the base course)[^;]*")));
        return rest;
    };
    const A a = o.step.action;
    if (o.step.handsOver() || a == A::RoadNew || a == A::RoadSaveLoad || a == A::ProjectReopen)
        return;
    const QRegularExpression about(QStringLiteral("^(Couche|Layer) (\\d+)( .*)$"));
    QStringList lost;
    for (const QString &line : qAsConst(o.before.notes)) {
        QList<QPair<int, QString>> previous;
        int count = 0;
        const bool dropped = FROST_VALUES_DROPPED.match(line).hasMatch();
        if (previousStructureLine(line, previous, count) || dropped) {
            // What the frost side held of a structure a road structure replaced goes with the first edit: it names
            // that structure's layers, no longer those shown (checkDroppedLine).
            if (!o.now.notes.contains(line) && !(dropped && edits(o)))
                lost << line;
            continue;
        }
        const QRegularExpressionMatch m = about.match(line);
        if (!m.hasMatch())
            continue;
        const int was = m.captured(2).toInt() - 1;
        const StructureSnapshot::Layer &b = o.before.layers.value(was);
        const int r = o.now.rowOf(b.id);
        if (r < 0 || o.named.contains(b.id))
            continue;
        const StructureSnapshot::Layer &l = o.now.layers.at(r);
        const bool platformBefore = was == o.before.layers.size() - 1;
        const bool platformNow = r == o.now.layers.size() - 1;
        if (l.fields != b.fields || platformBefore != platformNow)
            continue;
        const QString head = m.captured(1) + QStringLiteral(" %1").arg(r + 1);
        if (l.mark == b.mark) {
            if (!o.now.notes.contains(head + m.captured(3)))
                lost << line;
            continue;
        }
        const QString rest = withoutMark(m.captured(3));
        if (rest.endsWith(QLatin1String(": ")) || rest.endsWith(QLatin1Char(':')))
            continue;
        bool kept = false;
        for (const QString &now : qAsConst(o.now.notes))
            kept = kept || (now.startsWith(head + QLatin1Char(' ')) && withoutMark(now.mid(head.size())) == rest);
        if (!kept)
            lost << line;
    }
    for (const QString &line : qAsConst(lost))
        o.problems << QStringLiteral("the notice no longer says \"%1\"").arg(line);
}

// The line that names what the frost side held of the structure a road structure made new or read replaced speaks of
// the structure that replacement made: it goes with the first edit of it, whatever the page.
void StructureSequence::checkDroppedLine(Outcome &o)
{
    const A a = o.step.action;
    if (a == A::RoadNew || (a == A::RoadSaveLoad && o.cleared))
        m_editedSinceReplacement = false;
    else if (edits(o))
        m_editedSinceReplacement = true;
    const QStringList line = o.now.notes.filter(FROST_VALUES_DROPPED);
    if (!line.isEmpty() && m_editedSinceReplacement)
        o.stateProblems << QStringLiteral("the notice still says \"%1\" of a structure edited since").arg(line.first());
}

void StructureSequence::remember(const Outcome &o)
{
    for (int id : qAsConst(o.named))
        m_knownThermal.remove(id);
    if (o.now.zpfKnown)
        m_knownZpf = o.now.zpfOnLayerAbovePlatform() ? o.now.zpfId() : -1;
    else if (o.zpfNamed || !o.zpfAlternatives.isEmpty())
        m_knownZpf = -1;
    for (const StructureSnapshot::Layer &l : qAsConst(o.now.layers)) {
        if (!l.fields.contains(QStringLiteral("ro")))
            continue;
        QMap<QString, QString> &known = m_knownThermal[l.id];
        for (const QString &key : THERMAL_FIELDS)
            known.insert(key, l.fields.value(key));
        known.insert(QStringLiteral("usable"), l.usableThermal ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

QStringList StructureSequence::play(quint32 seed, const QList<StructureStep> &fixed, int randomSteps)
{
    CoupledDesk &desk = *m_desk;
    QRandomGenerator random(seed);
    // The admissible values of the two upper layers and of the platform ticked and calculated on the admissible-values
    // page, as a designer does first: from then on every step is checked to keep them current or say why not.
    for (int row : {0, 1, desk.structure()->getLayerNb() - 1})
        tickAndCalculate(row, QStringLiteral("2000000"), 50);
    // The frost side shown once, as a user does to see it: from then on both sides work on one structure.
    desk.showFrost(true);
    // The automatic e at the bottom of the base course's first layer with εT, as the Qpf page's "Calculer" leaves it:
    // from then on every step is checked to leave it on that layer.
    if (m_checkE) {
        // A thick pavement over slightly frost-susceptible soil of slope 0.3: Qpf = Qg + Qm, with e in Qm.
        Qpf *q = desk.frostProject()->getQpf();
        q->setConfigPlatForm(Qpf::SGp);
        q->setPSGp(0.3);
        q->setIsHeavyRoadWay(true);
    }
    desk.frostProject()->calculateAutomaticE(1, 1);
    m_ids.clear();
    for (int r = 0; r < desk.structure()->getLayerNb(); ++r)
        m_ids << m_nextId++;
    QList<StructureStep> played;
    QStringList problems;
    const int total = fixed.size() + randomSteps;
    for (int k = 0; k < total; ++k) {
        Outcome o;
        if (k < fixed.size()) {
            o.step = fixed.at(k);
        } else if (!draw(random, o.step)) {
            --k;
            continue;
        }
        const StructureStep &step = o.step;
        // A fixed walk makes the switch to the page it acts on, as a user would.
        if ((step.onRoadPage() && desk.frostShown()) || (step.onFrostPage() && !desk.frostShown())) {
            problems << QStringLiteral("step %1 (%2) asked of the page not shown").arg(k + 1).arg(step.describe());
            break;
        }
        played << step;

        o.before = StructureSnapshot::capture(desk, m_ids);
        const bool changedBefore = desk.session().isStdRoadChanged();
        // Thermal data the project does not hold at the moment are those it last held.
        for (StructureSnapshot::Layer &l : o.before.layers) {
            if (l.fields.contains(QStringLiteral("ro")) || !m_knownThermal.contains(l.id))
                continue;
            QMap<QString, QString> known = m_knownThermal.value(l.id);
            l.usableThermal = known.take(QStringLiteral("usable")) == QLatin1String("1");
            for (auto f = known.cbegin(); f != known.cend(); ++f)
                l.fields.insert(f.key(), f.value());
        }
        // A platform top already off the layers above the platform was said when it went there.
        o.zpfExpected = o.before.zpfOnLayerAbovePlatform() ? o.before.zpfId() : o.before.zpfKnown ? -1 : m_knownZpf;
        o.eExpected = o.before.eId();
        o.after = m_ids;
        apply(o, k);
        m_ids = o.after;
        o.now = StructureSnapshot::capture(desk, m_ids);

        // What a hand-over said about the layers, in the numbering after it; what a library load said.
        o.notice = o.told;
        if (step.handsOver() || step.action == A::UserLibrary)
            o.notice += o.now.notes;
        // A hand-over may change what its notice says; the structure saved in the current form and read at once is
        // the same structure, and changes nothing.
        o.excusable = step.handsOver() && !(step.action == A::FrostSaveLoad && step.value == 2);
        if (o.now.layers.size() != m_ids.size()) {
            o.problems << QStringLiteral("%1 layers where %2 were expected").arg(o.now.layers.size()).arg(m_ids.size());
        } else {
            checkLayers(o);
            checkGoneLayers(o);
            checkBaseCourse(o);
            checkPlatformTop(o);
            checkELayer(o);
            checkMaterials(o);
            checkNotice(o);
            checkNoticeHolds(o);
            checkReplacementNotice(o);
            checkNoticeKept(o);
            checkDroppedLine(o);
            checkAdmissible(o);
            checkEditedState(o);
            if (m_checkE)
                checkAutomaticE(o);
            // Showing the other side of the project changes nothing of it: leaving asks as it did.
            if (step.action == A::PageSwitch && desk.session().isStdRoadChanged() != changedBefore)
                o.problems << QStringLiteral("leaving the window asks %1 where it asked %2 before the page switch")
                                  .arg(desk.session().isStdRoadChanged() ? QStringLiteral("about changes")
                                                                         : QStringLiteral("nothing"),
                                       changedBefore ? QStringLiteral("about changes") : QStringLiteral("nothing"));
            // A project opened again is the one saved, the platform's road thickness with it.
            if (step.action == A::ProjectReopen && !closeenough::within(o.now.roadLast, o.before.roadLast, 1e-9))
                o.problems << QStringLiteral("the platform's road thickness %1 m saved, %2 m opened")
                                  .arg(StructureSnapshot::number(o.before.roadLast),
                                       StructureSnapshot::number(o.now.roadLast));
        }
        remember(o);
        for (const QString &p : qAsConst(o.stateProblems)) {
            if (!m_lastStateProblems.contains(p))
                o.problems << p;
        }
        m_lastStateProblems = o.stateProblems;
        o.problems.removeDuplicates();
        if (!o.problems.isEmpty() && step.handsOver())
            o.problems << QStringLiteral("the notice said: %1").arg(o.now.notes.join(QStringLiteral(" / ")));
        for (const QString &p : qAsConst(o.problems))
            problems << QStringLiteral("after step %1 (%2): %3").arg(played.size()).arg(step.describe(), p);
    }
    if (problems.isEmpty())
        return problems;
    QStringList out{QStringLiteral("seed %1, steps played:").arg(seed)};
    for (int i = 0; i < played.size(); ++i)
        out << QStringLiteral("  %1. %2").arg(i + 1).arg(played.at(i).describe());
    return out + QStringList{QStringLiteral("problems:")} + problems;
}
