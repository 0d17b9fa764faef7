// Sequences of structure actions on a coupled road + frost project, played through the calls the road and frost
// structure pages and the road design window make, each step checked against what it must not change: a layer the
// step does not name keeps its library, material, values, thermal data and marks; the base course and the platform
// top stay on their layers; a hand-over changes only what its notice says; every file reported saved reads back.
// Random sequences come from a seed; the walks of a user are fixed sequences beside them. A failure names the seed,
// the steps played and the layer that changed, so that the sequence can be played again.
#include "closeenough.h"
#include "frostmat.h"
#include "frostproject.h"
#include "froststructuremodel.h"
#include "jumelage.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "materiallibrarybrowser.h"
#include "roadstructuremodel.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QFile>
#include <QMetaMethod>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

enum class Action {
    RoadInsert,     // the road "+" giving a new layer at row
    RoadRemove,     // the road "−" of row
    RoadLibrary,    // library value of row (0 "autre")
    RoadMaterial,   // material value (by name in text) of row's library
    RoadThickness,  // text typed as row's thickness
    RoadModulus,    // text typed as row's modulus
    RoadNu,         // text typed as row's Poisson ratio
    RoadInterface,  // the interface button of row
    RoadBaseCourse, // the base-course cell of row
    UserLibrary,    // "Charger" of the materials library window, user library file value
    FrostInsert,    // the frost "+" giving a new layer at row
    FrostRemove,    // the frost "−" of row
    FrostLibrary,   // frost library value of row
    FrostCategory,  // frost category value of row (index in its library)
    FrostThickness, // text typed as row's thickness on the frost page
    FrostValue,     // thermal value text typed in field value (0 ro, 1 W, 2 λng, 3 λg) of row
    FrostZpf,       // the platform top put under row
    FrostSaveLoad,  // "Sauvegarder" in both forms, then "Charger" of form value (1 the older, 2 the current)
    FrostLoadSaved, // "Charger" of the file of form value saved by the last FrostSaveOnly
    FrostSaveOnly,  // "Sauvegarder" in both forms
    FrostNew,       // "Nouvelle" then "Oui"
    PageSwitch,     // the mechanics / frost switch
    ProjectReopen,  // the project saved, then opened again
};

struct Step
{
    Step() = default;
    Step(Action a, int r = -1, int v = -1, const QString &t = QString()) : action(a), row(r), value(v), text(t) {}

    Action action = Action::PageSwitch;
    int row = -1;
    int value = -1;
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(Step)

namespace {

// Identity of a layer for the checks, not its row: numbers handed out by the test as layers appear.
using Ids = QList<int>;

struct LayerState
{
    int id = 0;
    QMap<QString, QString> fields;
    bool mark = false;
    bool usableThermal = false;
};

struct State
{
    QList<LayerState> layers;
    int zpfRow = -1;
    bool zpfKnown = true;
    int topAssise = -1;
    int bottomAssise = -1;
    double hAssise = 0.0; // m
    double shown = 0.0;   // m, the height the road page shows
    double roadLast = 0.0;
    QStringList notes;

    int rowOf(int id) const
    {
        for (int r = 0; r < layers.size(); ++r) {
            if (layers.at(r).id == id)
                return r;
        }
        return -1;
    }
    int zpfId() const { return zpfRow >= 0 && zpfRow < layers.size() ? layers.at(zpfRow).id : -1; }
};

QString number(double v)
{
    return QString::number(v, 'g', 10);
}

const char *const USER_LIBRARY = "Labo W";

// Three materials of a user library: two bituminous and a treated one, with their frost data.
const char *const LIBRARY_HEAD =
    "Bibliothèque de matériaux utilisateur;;;\n"
    "Marque;Nom;Type;Bibliothèque;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;"
    "Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
const char *const LIBRARY_BB = "!;uw-bb;bitum;Labo W;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;"
                               "900;Enrobé W;2350;1;2.0;2.1\n";
const char *const LIBRARY_GB = "!;uw-gb;bitum;Labo W;9000;0.35;;90;5;;;;0.3;0.025;1.3;;23000;18000;12000;6000;2500;"
                               "1500;Grave-bitume W;2350;1;1.9;1.9\n";
const char *const LIBRARY_GC = "!;uw-gc;trait;Labo W;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2250;3;"
                               "1.8;1.9\n";

} // namespace

// The road design window's models and the handlers its pages call, on one session.
class Desk
{
public:
    explicit Desk(const QString &folder);

    StdRoadProject *road() const { return session.getStdRoadProject(); }
    FrostProject *frostProject() const { return session.getFrostProject(); }
    Structure *structure() const { return road()->getStruct(0); }
    MaterialDB *db() const { return session.getMaterialDB(); }

    void updateMStruct();
    void updateGStruct();
    void showFrost(bool on);
    void coupling(int direction);
    // The materials library window's "Charger", then the window's handler of a loaded library; the lines the road
    // side was told.
    QStringList loadUserLibrary(const QUrl &file);
    // The project saved at its address, then opened as the window opens a project; 0 when both went well.
    QString saveAndReopen();

    Session session;
    RoadStructureModel roadModel;
    FrostStructureModel frostModel;
    MaterialLibraryBrowser browser;
    bool frostShown = false;
    QString folder;
};

Desk::Desk(const QString &where) : folder(where)
{
    // As the start screen and the new-project form make a road project with its frost side.
    session.createStdRoadProject();
    road()->addNewJumelage();
    session.createFrostProject();
    road()->setProjectName(QStringLiteral("suite"));
    session.setMdrProjectUrl(QUrl::fromLocalFile(folder + QStringLiteral("/suite.zmsp")));
    road()->clearStructureList();
    road()->addNewStructure();
    structure()->initMStruct();
    road()->getJumelage(0)->initCharge();
    road()->getTraficRoutier()->initTrafic();
    frostProject()->initDefaultStruct();
    // The road design window and its mechanical window.
    roadModel.setMaterialDB(db());
    roadModel.setProject(road());
    frostModel.setMaterialDB(db());
    frostModel.setProject(frostProject());
    frostModel.setCoupled(session.getCouplingMG() == 1);
    QObject::connect(&frostModel, &FrostStructureModel::carriedToRoad, road(),
                     [this](const QStringList &notes) { road()->addHandOverNotes(notes); });
    browser.setMaterialDB(db());
    if (road()->getIsNewProject())
        roadModel.fromLibToCppVaAll();
    roadModel.calculateAutoSh();
    session.keepStdRoadState();
}

void Desk::updateMStruct()
{
    roadModel.reload();
    roadModel.calculateAutoSh();
}

void Desk::updateGStruct()
{
    frostModel.reload();
    if (frostShown) {
        if (session.getCouplingMG() == 1)
            road()->beginFrostForm();
        frostModel.fitLastLayer();
    }
}

void Desk::showFrost(bool on)
{
    frostShown = on;
    if (on) {
        if (session.getCouplingMG() == 1)
            session.stdRoadToFrost();
        updateGStruct();
        frostModel.completeThermalData();
    } else {
        if (session.getCouplingMG() == 1)
            road()->endFrostForm();
        updateMStruct();
    }
}

void Desk::coupling(int direction)
{
    if (direction == 1) {
        session.frostTostdRoad();
        updateMStruct();
    } else if (frostShown) {
        session.stdRoadToFrost();
        updateGStruct();
    }
}

QStringList Desk::loadUserLibrary(const QUrl &file)
{
    const QString said = browser.loadUserLibrary(file, false);
    if (!browser.lastLoadFilled())
        return {QStringLiteral("refused: ") + said};
    QStringList told;
    // The handler may say what it did to the layers; whatever it returns is taken as said.
    const QMetaObject *meta = roadModel.metaObject();
    const QMetaMethod method = meta->method(meta->indexOfMethod("userLayersToOther()"));
    if (method.returnType() == QMetaType::QStringList) {
        method.invoke(&roadModel, Qt::DirectConnection, Q_RETURN_ARG(QStringList, told));
    } else if (method.returnType() == QMetaType::QString) {
        QString text;
        method.invoke(&roadModel, Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        told = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    } else {
        method.invoke(&roadModel, Qt::DirectConnection);
    }
    roadModel.reloadLibraries();
    updateMStruct();
    return told;
}

QString Desk::saveAndReopen()
{
    const QUrl url = QUrl::fromLocalFile(folder + QStringLiteral("/suite.zmsp"));
    session.setMdrProjectUrl(url);
    if (session.saveSTDRIF() != 0)
        return QStringLiteral("project save failed: ") + session.lastWriteFailure();
    const int read = session.openSTDRFF(url, 1);
    if (read != 0)
        return QStringLiteral("the project reported saved does not open again (code %1): %2")
            .arg(read)
            .arg(session.lastReadRefusal());
    // The window after an opening: libraries, road rows, and the frost side again when it was shown.
    roadModel.reloadLibraries();
    updateMStruct();
    frostModel.reload();
    if (frostShown)
        showFrost(true);
    session.keepStdRoadState();
    return QString();
}

class tst_CoupledStructureActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walks_data();
    void walks();
    void randomSequences_data();
    void randomSequences();

private:
    // Plays the steps (the random ones drawn as they go) and returns every problem found, with the steps played.
    QStringList play(quint32 seed, const QList<Step> &fixed, int randomSteps);

    QTemporaryDir m_data;
    QTemporaryDir m_work;
    QUrl m_libraries[3];
};

namespace {

QString actionName(Action a)
{
    switch (a) {
    case Action::RoadInsert:
        return QStringLiteral("road + giving row");
    case Action::RoadRemove:
        return QStringLiteral("road − of row");
    case Action::RoadLibrary:
        return QStringLiteral("road library of row");
    case Action::RoadMaterial:
        return QStringLiteral("road material of row");
    case Action::RoadThickness:
        return QStringLiteral("road thickness of row");
    case Action::RoadModulus:
        return QStringLiteral("road modulus of row");
    case Action::RoadNu:
        return QStringLiteral("road ν of row");
    case Action::RoadInterface:
        return QStringLiteral("road interface of row");
    case Action::RoadBaseCourse:
        return QStringLiteral("road base-course mark of row");
    case Action::UserLibrary:
        return QStringLiteral("user library Charger");
    case Action::FrostInsert:
        return QStringLiteral("frost + giving row");
    case Action::FrostRemove:
        return QStringLiteral("frost − of row");
    case Action::FrostLibrary:
        return QStringLiteral("frost library of row");
    case Action::FrostCategory:
        return QStringLiteral("frost category of row");
    case Action::FrostThickness:
        return QStringLiteral("frost thickness of row");
    case Action::FrostValue:
        return QStringLiteral("frost thermal value of row");
    case Action::FrostZpf:
        return QStringLiteral("frost Zpf under row");
    case Action::FrostSaveLoad:
        return QStringLiteral("frost Sauvegarder (both forms) then Charger");
    case Action::FrostLoadSaved:
        return QStringLiteral("frost Charger of the file saved earlier");
    case Action::FrostSaveOnly:
        return QStringLiteral("frost Sauvegarder (both forms)");
    case Action::FrostNew:
        return QStringLiteral("frost Nouvelle → Oui");
    case Action::PageSwitch:
        return QStringLiteral("page switch");
    case Action::ProjectReopen:
        return QStringLiteral("project save and re-open");
    }
    return QString();
}

QString describe(const Step &s)
{
    QString out = actionName(s.action);
    // Rows as the pages number them (from 1); a "+" gives the row of the new layer.
    if (s.row >= 0)
        out += QStringLiteral(" %1").arg(s.row + 1);
    if (s.row >= 0 && (s.action == Action::RoadInsert || s.action == Action::FrostInsert))
        out += QStringLiteral(" (position %1)").arg(s.row);
    if (s.value >= 0)
        out += QStringLiteral(" value %1").arg(s.value);
    if (!s.text.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(s.text);
    return out;
}

bool isRoadPage(Action a)
{
    return a <= Action::RoadBaseCourse;
}

bool isFrostPage(Action a)
{
    return a >= Action::FrostInsert && a <= Action::FrostNew;
}

// Steps after which the frost side has handed its structure to the road side, whose notice then says what changed.
bool isHandOver(Action a)
{
    return a == Action::FrostSaveLoad || a == Action::FrostLoadSaved || a == Action::FrostNew;
}

QString libraryName(const MaterialDB *db, int bibNum)
{
    if (bibNum <= 0)
        return QStringLiteral("(none)");
    return db->get_bibName(bibNum - 1);
}

// The library of a layer holds a road material of the layer's frost category.
QString materialOfCategory(const MaterialDB *db, int bibNum, int category)
{
    const int bib = bibNum - 1;
    if (bib < 0 || bib >= db->get_nbBib() || category < 0)
        return QString();
    for (int type = 0; type < db->get_nbTypes(); ++type) {
        for (int i = 0; i < db->get_nbMat(type, bib, 1); ++i) {
            const Material *m = db->getMat(type, bib, 1, i);
            if (m && m->getIndCatMxGel() == category)
                return m->getNom();
        }
    }
    return QString();
}

bool usable(const Layer *l)
{
    return l->getRo() > 0.0 && l->getW() >= 0.0 && l->getLdang() > 0.0 && l->getLdag() > 0.0;
}

State capture(Desk &desk, const Ids &ids)
{
    State s;
    const Structure *st = desk.structure();
    const MaterialDB *db = desk.db();
    const int n = st ? st->getLayerNb() : 0;
    // Until the frost side is shown again after an opening, the frost project's own structure holds what the frost
    // part of the file gave: the thermal data and the platform top of the same layers.
    // Once the layers differ from those, the project holds no thermal data of its own for them until the frost side
    // is shown and gives them theirs.
    const Structure *frost = desk.frostProject() ? desk.frostProject()->getStructure() : nullptr;
    bool thermalHeld = !frost || frost == st || frost->getLayerNb() == n;
    for (int r = 0; thermalHeld && frost && frost != st && r < n; ++r) {
        const Layer *a = st->getLayer(r);
        const Layer *b = frost->getLayer(r);
        thermalHeld = a->getBibNum() == b->getBibNum() &&
                      (r == n - 1 || closeenough::within(a->getEpaisseur(), b->getEpaisseur(),
                                                         1e-5 * std::max(1.0, a->getEpaisseur())));
    }
    if (!frost || !thermalHeld)
        frost = st;
    for (int r = 0; r < n; ++r) {
        const Layer *l = st->getLayer(r);
        const Layer *thermal = frost->getLayer(r);
        LayerState ls;
        ls.id = r < ids.size() ? ids.at(r) : -1;
        const Material *bound = desk.roadModel.materialOfRow(r);
        QMap<QString, QString> &f = ls.fields;
        f.insert(QStringLiteral("library"), libraryName(db, l->getBibNum()));
        f.insert(QStringLiteral("material"), l->getMateriau());
        f.insert(QStringLiteral("bound material"), bound ? bound->getNom() : QStringLiteral("(none)"));
        f.insert(QStringLiteral("type"), l->getMatType());
        f.insert(QStringLiteral("modulus"), number(l->getModule()));
        f.insert(QStringLiteral("nu"), number(l->getNu()));
        f.insert(QStringLiteral("temperature"), number(l->getTemperature()));
        f.insert(QStringLiteral("frequency"), number(l->getFrequence()));
        if (thermalHeld) {
            f.insert(QStringLiteral("frost category"), QString::number(thermal->getBibNumMatType()));
            f.insert(QStringLiteral("ro"), number(thermal->getRo()));
            f.insert(QStringLiteral("W"), number(thermal->getW()));
            f.insert(QStringLiteral("ldang"), number(thermal->getLdang()));
            f.insert(QStringLiteral("ldag"), number(thermal->getLdag()));
        }
        // The platform's thickness is the road's or 40 m deep by side, and it has no interface below it.
        if (r + 1 < n) {
            f.insert(QStringLiteral("thickness"), number(l->getEpaisseur()));
            f.insert(QStringLiteral("interface"), QString::number(l->getInterface()));
        }
        ls.mark = l->getAssise() != 0;
        ls.usableThermal = usable(thermal);
        s.layers << ls;
    }
    if (st) {
        s.zpfRow = thermalHeld ? frost->getIndexLayerZpf() : -1;
        s.zpfKnown = thermalHeld;
        s.topAssise = st->getTopAssise();
        s.bottomAssise = st->getBottomAssise();
        s.hAssise = st->getHAssise();
    }
    s.shown = desk.roadModel.hs();
    s.roadLast = desk.road()->roadLastThickness();
    s.notes = desk.road()->getHandOverNotes();
    return s;
}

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

bool noticeNamesBaseCourse(const QStringList &notes)
{
    for (const QString &line : notes) {
        if (line.startsWith(QLatin1String("Assise")) || line.startsWith(QLatin1String("Base course")))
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

} // namespace

void tst_CoupledStructureActions::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
    // The user library, the same library and materials in another file (in another order, so that no index of the
    // first file points at the same material), and a file of that library without two of its materials.
    const QByteArray bodies[3] = {QByteArray(LIBRARY_BB) + LIBRARY_GB + LIBRARY_GC,
                                  QByteArray(LIBRARY_GC) + LIBRARY_GB + LIBRARY_BB, QByteArray(LIBRARY_BB)};
    const char *names[3] = {"labo-w.csv", "labo-w-copie.csv", "labo-w-reduite.csv"};
    for (int i = 0; i < 3; ++i) {
        QFile file(m_work.filePath(QString::fromLatin1(names[i])));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(LIBRARY_HEAD) + bodies[i]) > 0);
        m_libraries[i] = QUrl::fromLocalFile(file.fileName());
    }
}

QStringList tst_CoupledStructureActions::play(quint32 seed, const QList<Step> &fixed, int randomSteps)
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("seq-XXXXXX")));
    Desk desk(folder.path());
    // Reads back the files the program says it saved, with the program's libraries, without touching the project.
    FrostProject reader;
    reader.setMaterialDB(desk.db());
    QRandomGenerator random(seed);
    // The frost side shown once, as a user does to see it: from then on both sides work on one structure.
    desk.showFrost(true);

    Ids ids;
    int nextId = 1;
    for (int r = 0; r < desk.structure()->getLayerNb(); ++r)
        ids << nextId++;
    QList<Step> played;
    QStringList problems;
    QUrl savedForms[3];
    QStringList lastStateProblems;
    QHash<int, QMap<QString, QString>> knownThermal;
    int knownZpf = -1;
    Ids savedIds;

    const auto roadMaterials = [&desk](int bib) {
        return desk.roadModel.matBibs().value(bib).toMap().value(QStringLiteral("mat")).toList();
    };
    const int total = fixed.isEmpty() ? randomSteps : fixed.size();
    for (int k = 0; k < total; ++k) {
        const int n = desk.structure()->getLayerNb();
        Step step{Action::PageSwitch};
        if (!fixed.isEmpty()) {
            step = fixed.at(k);
        } else {
            // The actions the page shown offers, now and then the switch to the other page or a project re-open.
            const int draw = int(random.bounded(100));
            if (draw < 10) {
                step.action = Action::PageSwitch;
            } else if (draw < 14) {
                step.action = Action::ProjectReopen;
            } else if (draw < 19) {
                step.action = Action::UserLibrary;
                const int which = int(random.bounded(5));
                step.value = which < 2 ? 0 : which < 4 ? 1 : 2;
            } else if (!desk.frostShown) {
                const Action road[] = {Action::RoadInsert,    Action::RoadRemove,   Action::RoadLibrary,
                                       Action::RoadMaterial,  Action::RoadMaterial, Action::RoadThickness,
                                       Action::RoadModulus,   Action::RoadNu,       Action::RoadInterface,
                                       Action::RoadBaseCourse};
                step.action = road[random.bounded(int(std::size(road)))];
                // Never the platform's row: its "+" would put a layer under it, its "−" take it away.
                step.row = int(random.bounded(n - 1));
                switch (step.action) {
                case Action::RoadLibrary:
                    step.value = int(random.bounded(desk.roadModel.matBibs().size()));
                    break;
                case Action::RoadMaterial: {
                    const QVariantList mats = roadMaterials(desk.structure()->getLayer(step.row)->getBibNum());
                    if (!mats.isEmpty())
                        step.text =
                            mats.at(int(random.bounded(mats.size()))).toMap().value(QStringLiteral("name")).toString();
                    break;
                }
                case Action::RoadThickness:
                    step.text = QString::number(0.02 + 0.001 * random.bounded(200), 'f', 3);
                    break;
                case Action::RoadModulus:
                    step.text = QString::number(100 + random.bounded(30000));
                    break;
                case Action::RoadNu:
                    step.text = QString::number(0.2 + 0.005 * random.bounded(50), 'f', 3);
                    break;
                default:
                    break;
                }
            } else {
                const Action frost[] = {Action::FrostInsert,   Action::FrostRemove,   Action::FrostLibrary,
                                        Action::FrostCategory, Action::FrostCategory, Action::FrostThickness,
                                        Action::FrostValue,    Action::FrostZpf,      Action::FrostSaveLoad,
                                        Action::FrostSaveLoad, Action::FrostNew};
                step.action = frost[random.bounded(int(std::size(frost)))];
                step.row = int(random.bounded(n - 1));
                const Layer *l = desk.structure()->getLayer(step.row);
                switch (step.action) {
                case Action::FrostLibrary:
                    step.value = int(random.bounded(desk.db()->get_nbBib() + 1));
                    break;
                case Action::FrostCategory:
                    step.value = l->getBibNum() > 0
                                     ? int(random.bounded(std::max(1, desk.db()->getNbFrostMat(l->getBibNum() - 1))))
                                     : 0;
                    break;
                case Action::FrostThickness:
                    step.text = QString::number(0.02 + 0.001 * random.bounded(200), 'f', 3);
                    break;
                case Action::FrostValue:
                    step.value = int(random.bounded(4));
                    step.text = QString::number(1.0 + 0.1 * random.bounded(20), 'f', 1);
                    if (step.value == 0)
                        step.text = QString::number(1800 + random.bounded(600));
                    break;
                case Action::FrostSaveLoad:
                    step.value = random.bounded(2) ? 1 : 2;
                    step.row = -1;
                    break;
                case Action::FrostNew:
                    step.row = -1;
                    break;
                default:
                    break;
                }
            }
            if (step.action == Action::PageSwitch || step.action == Action::ProjectReopen ||
                step.action == Action::UserLibrary)
                step.row = -1;
            // A cell the page shows read-only takes nothing: another action is drawn.
            const auto editable = [&desk, &step](int role) {
                return desk.roadModel.data(desk.roadModel.index(step.row), role).toBool();
            };
            if ((step.action == Action::RoadModulus && !editable(RoadStructureModel::ModuleEditableRole)) ||
                (step.action == Action::RoadNu && !editable(RoadStructureModel::NuEditableRole)) ||
                (step.action == Action::FrostValue &&
                 !desk.frostModel.data(desk.frostModel.index(step.row), FrostStructureModel::EditableRole).toBool())) {
                --k;
                continue;
            }
        }
        // A fixed walk names the page it acts on; the switch to it comes first, as a user would make it.
        if ((isRoadPage(step.action) && desk.frostShown) || (isFrostPage(step.action) && !desk.frostShown)) {
            problems << QStringLiteral("step %1 (%2) asked of the page not shown").arg(k + 1).arg(describe(step));
            break;
        }
        played << step;

        State before = capture(desk, ids);
        // Thermal data the project does not hold at the moment are those it last held.
        for (LayerState &l : before.layers) {
            if (!l.fields.contains(QStringLiteral("ro")) && knownThermal.contains(l.id)) {
                const QMap<QString, QString> &known = knownThermal[l.id];
                for (auto f = known.cbegin(); f != known.cend(); ++f)
                    l.fields.insert(f.key(), f.value());
                l.usableThermal = known.value(QStringLiteral("usable")) == QLatin1String("1");
                l.fields.remove(QStringLiteral("usable"));
            }
        }
        Ids after = ids;
        QSet<int> named;         // layers the step names: they may change
        bool marksNamed = false; // the step sets the base course
        bool zpfNamed = false;   // the step sets the platform top
        // A platform top already off the layers above the platform was said when it went there.
        const bool zpfValid = before.zpfKnown && before.zpfRow >= 0 && before.zpfRow <= before.layers.size() - 2;
        int zpfExpected = zpfValid ? before.zpfId() : before.zpfKnown ? -1 : knownZpf;
        QList<int> zpfAlternatives; // other layers the platform top may go to when its own goes
        QStringList told;           // what the step said besides the road page's notice
        QStringList stepProblems;
        // What is wrong with the structure as it is, whatever step made it so: said once, by the step that made it.
        QStringList stateProblems;
        const int row = step.row;
        const auto removeRow = [&](int r) {
            named << ids.value(r);
            after.removeAt(r);
            if (before.zpfRow == r) {
                zpfExpected = -1;
                zpfAlternatives = {ids.value(r - 1, -1), ids.value(r + 1, -1)};
            }
        };

        switch (step.action) {
        case Action::RoadInsert:
            if (desk.roadModel.insertLayer(row)) {
                after.insert(row, nextId);
                named << nextId++;
            }
            break;
        case Action::RoadRemove:
            if (desk.roadModel.removeLayer(row))
                removeRow(row);
            break;
        case Action::RoadLibrary:
            named << ids.value(row);
            desk.roadModel.setLibrary(row, step.value);
            break;
        case Action::RoadMaterial: {
            named << ids.value(row);
            const QVariantList mats = roadMaterials(desk.structure()->getLayer(row)->getBibNum());
            for (int i = 0; i < mats.size(); ++i) {
                if (mats.at(i).toMap().value(QStringLiteral("name")).toString() == step.text) {
                    desk.roadModel.setMaterial(row, i);
                    break;
                }
            }
            break;
        }
        case Action::RoadThickness:
            named << ids.value(row);
            desk.roadModel.setThickness(row, step.text);
            break;
        case Action::RoadModulus:
            named << ids.value(row);
            desk.roadModel.setModulus(row, step.text);
            break;
        case Action::RoadNu:
            named << ids.value(row);
            desk.roadModel.setNu(row, step.text);
            break;
        case Action::RoadInterface:
            named << ids.value(row);
            desk.roadModel.cycleInterface(row);
            break;
        case Action::RoadBaseCourse:
            marksNamed = true;
            desk.roadModel.toggleAssise(row);
            break;
        case Action::UserLibrary:
            told = desk.loadUserLibrary(m_libraries[step.value]);
            break;
        case Action::FrostInsert:
            if (desk.frostModel.canAdd()) {
                desk.frostModel.addLayer(row);
                after.insert(row, nextId);
                named << nextId++;
            }
            break;
        case Action::FrostRemove:
            if (desk.frostModel.canRemove()) {
                desk.frostModel.removeLayer(row);
                removeRow(row);
            }
            break;
        case Action::FrostLibrary:
            named << ids.value(row);
            desk.frostModel.setLibrary(row, step.value);
            break;
        case Action::FrostCategory:
            named << ids.value(row);
            desk.frostModel.setCategory(row, step.value);
            break;
        case Action::FrostThickness:
            named << ids.value(row);
            desk.frostModel.setThickness(row, step.text.toDouble());
            break;
        case Action::FrostValue: {
            named << ids.value(row);
            const char *fields[] = {"ro", "w", "ldang", "ldag"};
            desk.frostModel.setValue(row, QString::fromLatin1(fields[step.value]), step.text.toDouble());
            break;
        }
        case Action::FrostZpf:
            zpfNamed = true;
            desk.frostModel.setZpf(row);
            zpfExpected = ids.value(desk.structure()->getIndexLayerZpf(), -1);
            if (desk.structure()->getIndexLayerZpf() != row && row != before.zpfRow)
                stepProblems << QStringLiteral("the platform top put under row %1 is under row %2")
                                    .arg(row + 1)
                                    .arg(desk.structure()->getIndexLayerZpf() + 1);
            break;
        case Action::FrostSaveOnly:
        case Action::FrostSaveLoad: {
            FrostProject *frost = desk.frostProject();
            const QString title = frost->getFrostStructureTitle();
            bool written[3] = {false, false, false};
            for (int form : {2, 1}) {
                savedForms[form] =
                    QUrl::fromLocalFile(folder.filePath(QStringLiteral("gel-%1-%2.dag").arg(k).arg(form)));
                written[form] = frost->saveStructureInFile(0, title, savedForms[form], 0, 0, form);
                if (!written[form]) {
                    // Refused with its reason: nothing reported saved, nothing to read back.
                    savedForms[form] = QUrl();
                    continue;
                }
                // What the program says it saved, it reads back.
                const QStringList read = reader.loadStructureFromFile(savedForms[form]);
                if (!read.contains(QStringLiteral("Lecture Structure de base OK")) ||
                    !read.filter(QRegularExpression(QStringLiteral("^Erreur"))).isEmpty())
                    stepProblems << QStringLiteral("the structure file of form %1 reported saved does not read "
                                                   "back: %2")
                                        .arg(form)
                                        .arg(read.join(QStringLiteral(" | ")));
            }
            savedIds = ids;
            if (step.action == Action::FrostSaveOnly || !written[step.value])
                break;
            Q_FALLTHROUGH();
        }
        case Action::FrostLoadSaved: {
            const QUrl file = savedForms[step.value];
            if (file.isEmpty())
                break;
            after = savedIds;
            for (int id : savedIds) {
                if (!ids.contains(id))
                    named << id; // a layer the file brings back
            }
            // The page's "Charger": the file read, then handed to the road side.
            const QStringList read = desk.frostProject()->loadStructureFromFile(file);
            if (!read.contains(QStringLiteral("Lecture Structure de base OK"))) {
                stepProblems << QStringLiteral("the structure file of form %1 does not load: %2")
                                    .arg(step.value)
                                    .arg(read.join(QStringLiteral(" | ")));
                after = ids;
                break;
            }
            desk.frostProject()->getStructure()->setTitleText(desk.frostProject()->getFrostStructureTitle());
            desk.coupling(1);
            desk.updateGStruct();
            break;
        }
        case Action::FrostNew:
            // The user agreed to lose the structure: every layer goes.
            for (int id : qAsConst(ids))
                named << id;
            desk.frostModel.newStructure();
            desk.coupling(1);
            desk.updateGStruct();
            after.clear();
            for (int r = 0; r < desk.structure()->getLayerNb(); ++r) {
                after << nextId;
                named << nextId++;
            }
            zpfNamed = true;
            marksNamed = true;
            break;
        case Action::PageSwitch:
            desk.showFrost(!desk.frostShown);
            break;
        case Action::ProjectReopen: {
            const QString failure = desk.saveAndReopen();
            if (!failure.isEmpty())
                stepProblems << failure;
            break;
        }
        }
        ids = after;
        const State now = capture(desk, ids);
        const Structure *st = desk.structure();

        // What a hand-over said about the layers, in the numbering after it; what a library load said.
        QStringList notice = told;
        if (isHandOver(step.action) || step.action == Action::UserLibrary)
            notice += now.notes;
        // A hand-over may change what its notice says; the structure saved in the current form and read at once is
        // the same structure, and changes nothing.
        const bool excusable = isHandOver(step.action) && !(step.action == Action::FrostSaveLoad && step.value == 2);

        if (now.layers.size() != ids.size()) {
            stepProblems << QStringLiteral("%1 layers where %2 were expected").arg(now.layers.size()).arg(ids.size());
        } else {
            // Every layer the step did not name keeps what it had.
            for (int r = 0; r < now.layers.size(); ++r) {
                const LayerState &l = now.layers.at(r);
                const int was = before.rowOf(l.id);
                if (was < 0 || named.contains(l.id))
                    continue;
                const LayerState &b = before.layers.at(was);
                QStringList changed;
                for (auto f = b.fields.cbegin(); f != b.fields.cend(); ++f) {
                    // The platform row's thickness and interface are not compared (they differ by side).
                    if (!l.fields.contains(f.key()))
                        continue;
                    // The frost side completes a layer that came without usable thermal values with those of a
                    // layer without frost material when it is shown.
                    if (step.action == Action::PageSwitch && !b.usableThermal &&
                        QStringList{QStringLiteral("frost category"), QStringLiteral("ro"), QStringLiteral("W"),
                                    QStringLiteral("ldang"), QStringLiteral("ldag")}
                            .contains(f.key()))
                        continue;
                    // A layer that was the platform, or becomes it, differs by side in its thickness only.
                    if (l.fields.value(f.key()) != f.value())
                        changed << QStringLiteral("%1 %2 → %3").arg(f.key(), f.value(), l.fields.value(f.key()));
                }
                const bool said = noticeNames(notice, r);
                // A user library load may detach a layer whose material the new library no longer has, said.
                if (!changed.isEmpty() && step.action == Action::UserLibrary && said) {
                    const QString materialWas = b.fields.value(QStringLiteral("bound material"));
                    bool stillThere = false;
                    for (const QVariant &lib : desk.roadModel.matBibs()) {
                        if (lib.toMap().value(QStringLiteral("name")).toString() !=
                            b.fields.value(QStringLiteral("library")))
                            continue;
                        for (const QVariant &m : lib.toMap().value(QStringLiteral("mat")).toList())
                            stillThere = stillThere || m.toMap().value(QStringLiteral("name")) == materialWas;
                    }
                    QStringList kept;
                    for (const QString &c : changed) {
                        if (!c.startsWith(QLatin1String("library ")) && !c.startsWith(QLatin1String("material ")) &&
                            !c.startsWith(QLatin1String("bound material ")) && !c.startsWith(QLatin1String("type ")))
                            kept << c;
                    }
                    if (!stillThere)
                        changed = kept;
                }
                if (!changed.isEmpty() && !(excusable && said))
                    stepProblems << QStringLiteral("layer #%1 (row %2, was row %3, %4), not named by the step: %5%6")
                                        .arg(l.id)
                                        .arg(r + 1)
                                        .arg(was + 1)
                                        .arg(b.fields.value(QStringLiteral("material")))
                                        .arg(changed.join(QStringLiteral("; ")))
                                        .arg(said ? QString() : QStringLiteral(" (nothing said)"));
                // The base course stays on its layers: a hand-over may take it off a layer it changed, and says so.
                const bool layerChanged = !changed.isEmpty();
                if (!marksNamed && l.mark != b.mark && !(excusable && layerChanged && noticeNamesBaseCourse(notice)))
                    stepProblems << QStringLiteral("layer #%1 (row %2, %3), not named by the step: base-course mark "
                                                   "%4 → %5")
                                        .arg(l.id)
                                        .arg(r + 1)
                                        .arg(l.fields.value(QStringLiteral("material")))
                                        .arg(b.mark)
                                        .arg(l.mark);
            }
            // Layers that went without the step naming them: a hand-over says so.
            for (const LayerState &b : before.layers) {
                if (now.rowOf(b.id) >= 0 || named.contains(b.id))
                    continue;
                // Said by a line on its row as it was, about it rather than about the layer now at that row.
                const QRegularExpression about(
                    QStringLiteral("^(?:Couche|Layer) %1\\b(?: \\(([^)]*)\\))?").arg(before.rowOf(b.id) + 1));
                bool said = false;
                for (const QString &line : notice) {
                    const QRegularExpressionMatch m = about.match(line);
                    said = said || (m.hasMatch() && (m.captured(1).isNull() ||
                                                     m.captured(1) == b.fields.value(QStringLiteral("material"))));
                }
                if (!said || !excusable)
                    stepProblems << QStringLiteral("layer #%1 (was row %2, %3) went without a word")
                                        .arg(b.id)
                                        .arg(before.rowOf(b.id) + 1)
                                        .arg(b.fields.value(QStringLiteral("material")));
            }
            // The base course the cell sets.
            if (step.action == Action::RoadBaseCourse) {
                QList<int> marked;
                for (int r = 0; r < before.layers.size(); ++r) {
                    if (before.layers.at(r).mark)
                        marked << r;
                }
                const QList<int> expected = toggledBaseCourse(marked, row);
                QList<int> got;
                for (int r = 0; r < now.layers.size(); ++r) {
                    if (now.layers.at(r).mark)
                        got << r;
                }
                if (got != expected) {
                    QStringList e, g;
                    for (int r : expected)
                        e << QString::number(r + 1);
                    for (int r : got)
                        g << QString::number(r + 1);
                    stepProblems << QStringLiteral("base course on rows %1 where the cell gives rows %2")
                                        .arg(g.join(QLatin1Char(',')), e.join(QLatin1Char(',')));
                }
            }
            // The base course is one range of marked layers, and its height is the sum of their thicknesses.
            QList<int> marked;
            double sum = 0.0;
            for (int r = 0; r < now.layers.size(); ++r) {
                if (now.layers.at(r).mark) {
                    marked << r;
                    sum += st->getLayer(r)->getEpaisseur();
                }
            }
            const bool contiguous = marked.isEmpty() || marked.last() - marked.first() + 1 == marked.size();
            const int top = marked.isEmpty() ? -1 : marked.first();
            const int bottom = marked.isEmpty() ? -1 : marked.last();
            if (!contiguous || now.topAssise != top || now.bottomAssise != bottom)
                stateProblems << QStringLiteral("base course rows %1 to %2 while the marked layers are rows %3")
                                     .arg(now.topAssise + 1)
                                     .arg(now.bottomAssise + 1)
                                     .arg([&marked] {
                                         QStringList m;
                                         for (int r : marked)
                                             m << QString::number(r + 1);
                                         return m.join(QLatin1Char(','));
                                     }());
            // Thicknesses are typed to the millimetre: a height off by less than a micrometre is the same.
            if (!closeenough::within(now.hAssise, sum, 1e-9) || !closeenough::within(now.shown, sum, 1e-9))
                stateProblems << QStringLiteral("base-course height %1 m (page %2 m) where its layers sum to %3 m")
                                     .arg(number(now.hAssise), number(now.shown), number(sum));
            // The platform top stays under its layer, on a layer above the platform.
            if (!now.zpfKnown)
                ; // nothing held to compare with, or the layer went with a step before
            else if (now.zpfRow < 0 || now.zpfRow > now.layers.size() - 2)
                stateProblems << QStringLiteral("the platform top is under row %1 of %2 layers")
                                     .arg(now.zpfRow + 1)
                                     .arg(now.layers.size());
            else if (!zpfNamed && (zpfExpected >= 0 || !zpfAlternatives.isEmpty()) && now.zpfId() != zpfExpected &&
                     !zpfAlternatives.contains(now.zpfId()))
                stepProblems << QStringLiteral("the platform top moved from under layer #%1 (row %2) to under "
                                               "layer #%3 (row %4, %5)")
                                    .arg(zpfExpected)
                                    .arg(before.rowOf(zpfExpected) + 1)
                                    .arg(now.zpfId())
                                    .arg(now.zpfRow + 1)
                                    .arg(now.layers.at(now.zpfRow).fields.value(QStringLiteral("material")));
            // A project opened again is the one saved, the platform's road thickness with it.
            if (step.action == Action::ProjectReopen && !closeenough::within(now.roadLast, before.roadLast, 1e-9))
                stepProblems << QStringLiteral("the platform's road thickness %1 m saved, %2 m opened")
                                    .arg(number(before.roadLast), number(now.roadLast));
            // No road layer is left without a material while its library has one of its frost category.
            for (int r = 0; r < now.layers.size(); ++r) {
                const Layer *l = st->getLayer(r);
                if (l->getBibNum() <= 0 ||
                    now.layers.at(r).fields.value(QStringLiteral("bound material")) != QLatin1String("(none)"))
                    continue;
                const int category =
                    now.layers.at(r).fields.value(QStringLiteral("frost category"), QStringLiteral("-1")).toInt();
                const QString could = materialOfCategory(desk.db(), l->getBibNum(), category);
                if (!could.isEmpty())
                    stateProblems << QStringLiteral("layer #%1 (row %2) of library %3 has no road material, yet %4 "
                                                    "is of its frost category %5")
                                         .arg(now.layers.at(r).id)
                                         .arg(r + 1)
                                         .arg(libraryName(desk.db(), l->getBibNum()), could)
                                         .arg(category);
            }
            // A road material chosen gives its layer the frost data of its category at once.
            const bool materialChanged = row >= 0 && row < now.layers.size() && row < before.layers.size() &&
                                         now.layers.at(row).fields.value(QStringLiteral("bound material")) !=
                                             before.layers.at(row).fields.value(QStringLiteral("bound material"));
            if ((step.action == Action::RoadMaterial || step.action == Action::RoadLibrary) && materialChanged) {
                const Layer *l = st->getLayer(row);
                const Material *m = desk.roadModel.materialOfRow(row);
                const FrostMat *f = m ? desk.db()->getFrostMat(l->getBibNum() - 1, m->getIndCatMxGel()) : nullptr;
                if (f && (l->getBibNumMatType() != m->getIndCatMxGel() || l->getRo() != f->getRo() ||
                          l->getLdang() != f->getLdang() || l->getLdag() != f->getLdag() || l->getW() != f->getW()))
                    stepProblems << QStringLiteral("row %1 became %2 of frost category %3 (%4), yet holds category "
                                                   "%5 and ρ %6, λng %7")
                                        .arg(row + 1)
                                        .arg(m->getNom())
                                        .arg(m->getIndCatMxGel())
                                        .arg(f->getName())
                                        .arg(l->getBibNumMatType())
                                        .arg(number(l->getRo()), number(l->getLdang()));
            }
            // A layer the frost side adds reaches the road page with a name, or the page says why not.
            if (step.action == Action::FrostInsert && row < now.layers.size()) {
                const QString shown =
                    desk.roadModel.data(desk.roadModel.index(row), RoadStructureModel::MateriauRole).toString();
                if (shown.trimmed().isEmpty() && !noticeNames(now.notes, row))
                    stepProblems << QStringLiteral("the layer added at row %1 has no name on the road page and "
                                                   "nothing is said of it")
                                        .arg(row + 1);
            }
            // A hand-over that changed the structure leaves it modified: leaving the page asks, as for an edit.
            if (isHandOver(step.action) && now.notes != before.notes && !now.notes.isEmpty() &&
                !desk.roadModel.edited())
                stepProblems << QStringLiteral("the hand-over changed the structure (its notice says so) yet leaves it "
                                               "unmodified");
            // What the notice says of a layer is about that layer as it is now, and said once.
            for (const QString &line : now.notes) {
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("^(?:Couche|Layer) (\\d+) \\(([^)]*)\\)")).match(line);
                if (m.hasMatch()) {
                    const int r = m.captured(1).toInt() - 1;
                    const QString name = m.captured(2);
                    if (r < 0 || r >= now.layers.size() ||
                        now.layers.at(r).fields.value(QStringLiteral("material")) != name)
                        stateProblems << QStringLiteral("the notice says \"%1\" where row %2 is %3")
                                             .arg(line)
                                             .arg(r + 1)
                                             .arg(r >= 0 && r < now.layers.size()
                                                      ? now.layers.at(r).fields.value(QStringLiteral("material"))
                                                      : QStringLiteral("no layer"));
                }
                if (now.notes.count(line) > 1)
                    stateProblems << QStringLiteral("the notice says twice \"%1\"").arg(line);
            }
        }
        for (int id : qAsConst(named))
            knownThermal.remove(id);
        if (now.zpfKnown)
            knownZpf = now.zpfRow >= 0 && now.zpfRow <= now.layers.size() - 2 ? now.zpfId() : -1;
        else if (zpfNamed || !zpfAlternatives.isEmpty())
            knownZpf = -1;
        for (const LayerState &l : now.layers) {
            if (!l.fields.contains(QStringLiteral("ro")))
                continue;
            QMap<QString, QString> &known = knownThermal[l.id];
            for (const char *key : {"frost category", "ro", "W", "ldang", "ldag"})
                known.insert(QString::fromLatin1(key), l.fields.value(QString::fromLatin1(key)));
            known.insert(QStringLiteral("usable"), l.usableThermal ? QStringLiteral("1") : QStringLiteral("0"));
        }
        for (const QString &p : qAsConst(stateProblems)) {
            if (!lastStateProblems.contains(p))
                stepProblems << p;
        }
        lastStateProblems = stateProblems;
        stepProblems.removeDuplicates();
        if (!stepProblems.isEmpty() && isHandOver(step.action))
            stepProblems << QStringLiteral("the notice said: %1").arg(now.notes.join(QStringLiteral(" / ")));
        for (const QString &p : qAsConst(stepProblems))
            problems << QStringLiteral("after step %1 (%2): %3").arg(played.size()).arg(describe(step), p);
    }
    if (problems.isEmpty())
        return problems;
    QStringList steps;
    for (int i = 0; i < played.size(); ++i)
        steps << QStringLiteral("  %1. %2").arg(i + 1).arg(describe(played.at(i)));
    return QStringList{QStringLiteral("seed %1, steps played:").arg(seed)} + steps + QStringList{"problems:"} +
           problems;
}

void tst_CoupledStructureActions::walks_data()
{
    QTest::addColumn<QList<Step>>("steps");
    using A = Action;
    const Step toRoad{A::PageSwitch};
    // A fresh coupled project: eb-bbsg3 / eb-gb3 / eb-gb3 / pf2, base course on rows 2 and 3, the platform top under
    // row 3, the frost side shown.
    QTest::newRow("user library loaded again keeps its layers") << QList<Step>{toRoad,
                                                                               {A::UserLibrary, -1, 0},
                                                                               {A::RoadLibrary, 1, 4},
                                                                               {A::RoadLibrary, 2, 4},
                                                                               {A::RoadMaterial, 2, -1, "uw-gc"},
                                                                               {A::UserLibrary, -1, 0},
                                                                               {A::UserLibrary, -1, 1},
                                                                               {A::ProjectReopen}};
    QTest::newRow("user library without the materials says what it detaches")
        << QList<Step>{toRoad,
                       {A::UserLibrary, -1, 0},
                       {A::RoadLibrary, 1, 4},
                       {A::RoadMaterial, 1, -1, "uw-gb"},
                       {A::UserLibrary, -1, 2}};
    QTest::newRow("frost + above the base course") << QList<Step>{{A::FrostInsert, 1}, {A::ProjectReopen}};
    QTest::newRow("frost + inside the base course") << QList<Step>{{A::FrostInsert, 2}};
    QTest::newRow("road + above the platform top") << QList<Step>{toRoad, {A::RoadInsert, 1}};
    QTest::newRow("road + above the table") << QList<Step>{toRoad, {A::RoadInsert, 0}};
    QTest::newRow("road − of row 1") << QList<Step>{toRoad, {A::RoadRemove, 0}, toRoad, {A::FrostSaveLoad, -1, 2}};
    QTest::newRow("frost thickness of a base-course layer") << QList<Step>{{A::FrostThickness, 2, -1, "0.144"}};
    QTest::newRow("free layer saved and re-opened") << QList<Step>{
        {A::FrostCategory, 1, 16}, {A::FrostLibrary, 1, 0}, toRoad, {A::RoadRemove, 0}, {A::ProjectReopen}, toRoad};
    QTest::newRow("structure file of the older form") << QList<Step>{{A::FrostSaveLoad, -1, 1}};
    QTest::newRow("road material seen by the frost side at once")
        << QList<Step>{toRoad, {A::RoadMaterial, 1, -1, "bbtm"}, toRoad};
    QTest::newRow("frost category of a user-library layer stays") << QList<Step>{
        toRoad, {A::UserLibrary, -1, 0}, {A::RoadLibrary, 1, 4}, toRoad, {A::FrostCategory, 1, 2}, toRoad, toRoad};
    QTest::newRow("frost library and category chosen for a user-library layer stay")
        << QList<Step>{toRoad,
                       {A::UserLibrary, -1, 0},
                       {A::RoadLibrary, 1, 4},
                       toRoad,
                       {A::FrostLibrary, 1, 3},
                       {A::FrostCategory, 1, 11},
                       toRoad,
                       toRoad};
    QTest::newRow("structure file with a layer of no road material")
        << QList<Step>{{A::FrostCategory, 1, 3}, {A::FrostSaveLoad, -1, 2}};
    QTest::newRow("frost Nouvelle") << QList<Step>{{A::FrostNew}};
    QTest::newRow("structure file with fewer layers")
        << QList<Step>{{A::FrostSaveOnly, -1, 2}, toRoad, {A::RoadInsert, 1}, toRoad, {A::FrostLoadSaved, -1, 2}};
    QTest::newRow("structure file where one layer changed") << QList<Step>{toRoad, {A::RoadBaseCourse, 0},
                                                                           toRoad, {A::FrostSaveOnly, -1, 2},
                                                                           toRoad, {A::RoadMaterial, 2, -1, "eb-eme2"},
                                                                           toRoad, {A::FrostLoadSaved, -1, 2}};
    QTest::newRow("platform top after a re-open and a road edit")
        << QList<Step>{{A::FrostZpf, 0}, toRoad, {A::ProjectReopen}, {A::RoadThickness, 0, -1, "0.090"}, toRoad};
    QTest::newRow("thermal value typed on a user-library layer stays") << QList<Step>{
        toRoad, {A::UserLibrary, -1, 0}, {A::RoadLibrary, 1, 4}, toRoad, {A::FrostValue, 1, 1, "2.4"}, toRoad, toRoad};
    QTest::newRow("notice after later edits") << QList<Step>{{A::FrostCategory, 1, 2}, toRoad, {A::RoadInsert, 0}};
}

// The walks of a user through the pages, each a fixed sequence checked as the random ones are.
void tst_CoupledStructureActions::walks()
{
    QFETCH(QList<Step>, steps);
    const QStringList problems = play(0, steps, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_CoupledStructureActions::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    // Seeds fixed so that a failure replays; the sequences are short, as the faults sought show within a few actions.
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 12;
}

void tst_CoupledStructureActions::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    const QStringList problems = play(seed, {}, steps);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_CoupledStructureActions)
#include "tst_coupledstructureactions.moc"
