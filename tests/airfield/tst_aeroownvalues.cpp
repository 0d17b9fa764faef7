// Values typed on the airfield structure page stay until the user changes them. Played through the structure model's
// entry points as the pages call them, on the design, verification and ACR/PCR structures: values typed on layers,
// then the page's other actions; every typed value of a layer that kept its material is unchanged after each step,
// the Kc(RseR) box gives back the class and the damage it took, and a project saved and read back holds, shows and
// goes on the same as the live one. The sequences users met are fixed rows; random seeded sequences find the others.
#include "aeromechsection.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "projetaero.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafic.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A value the file keeps with six significant digits comes back within half a unit of the sixth.
constexpr double STORED = 1e-5;

enum class Mode { Design, Verification, Rating };

// A user library of one asphalt.
const char *const LIBRARY =
    "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;"
    "SN;Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n"
    "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;"
    "Labo;2350;1;2.0;2.1\n";

// Values that no rule of the page gives a layer: the page keeps them as typed. (A value typed that is its rule's
// follows the rule from then on.)
QList<double> typedValues(const QString &key)
{
    static const QHash<QString, QList<double>> values = {{"R", {3.7, 7.3, 12.9}},      {"Epsi6", {77.7, 123.4}},
                                                         {"Sigma6", {0.777, 1.234}},   {"A", {9876.0, 14321.0}},
                                                         {"MUnB", {4.3, 6.7}},         {"Sh", {0.031, 0.047, 0.062}},
                                                         {"Sn", {0.21, 0.43}},         {"Kr", {0.5321, 0.6143, 0.8817}},
                                                         {"Ks", {1.07, 1.19}},         {"Kd", {1.137, 1.251}},
                                                         {"Hs", {0.137, 0.211, 0.263}}};
    return values.value(key);
}

// One step of a session, as the page does it; played the same on a live project and on the one read back from it.
struct Action
{
    enum Kind {
        Type,
        Thickness,
        Material,
        Add,
        Remove,
        Criterion,
        DesignSwitch,
        StaticCheck,
        Bedrock,
        LibraryLoad,
        Retype,
        KcUntickTick,
        TypeFond,
        Modulus,
    };
    Kind kind = Type;
    int row = 0;
    int choice = 0;
    double value = 0.0;
    QString key;

    // A switch or button of the page, with the state it is set to.
    static Action of(Kind kind, int choice = 0)
    {
        Action a;
        a.kind = kind;
        a.choice = choice;
        return a;
    }

    QString said() const
    {
        static const char *const names[] = {"type",    "épaisseur", "matériau",     "+",          "-",
                                            "critère", "dimens.",   "statique",     "substratum", "charger",
                                            "retape",  "Kc(RseR)",  "type de fond", "module"};
        return QString("%1 %2 %3 %4 %5").arg(names[kind]).arg(row).arg(choice).arg(value).arg(key);
    }
};

// The structure page's model on a project, as the module window holds them.
struct Desk
{
    std::unique_ptr<ProjetAero> project;
    AeroStructureModel model;
    Mode mode;
    QUrl library;

    Desk(MaterialDB *materials, Mode m, const QUrl &userLibrary)
        : project(std::make_unique<ProjetAero>(nullptr, fixture::catalogue(), materials, fixture::kernel())), mode(m),
          library(userLibrary)
    {
        project->setIsNoseCalculated(false);
        project->setXMeshSize(0.5);
        project->setYMeshSize(0.5);
        project->setUsedWheelMaxDistance(1.0);
        model.setPcrMode(mode == Mode::Rating);
        model.setRisqueGlobal(AeroLayerValues::DEFAULT_RISK);
    }

    // A new project, opened as the window opens it.
    void create()
    {
        project->initStructureList();
        project->initAvionList();
        project->getAvion(0)->getTrafic()->setNbMvtT(10000);
        model.setProject(project.get());
        model.openFromProject();
        if (mode == Mode::Verification)
            designSwitch(false);
    }

    Structure *design() const { return project->getStructure(project->getVerifStatique() ? 1 : 0); }
    Layer *layer(int row) const { return design()->getLayer(row); }
    int rows() const { return design()->getLayerNb(); }
    AVStdRoad *av(int row) const { return layer(row)->getAVStdRoad(); }

    // A value as its field shows it: the risk in percent.
    double held(int row, const QString &key) const
    {
        const double v = AeroOwnValues::valueOf(*av(row), key);
        return key == "R" ? v * 100.0 : v;
    }

    // The fields the row offers: the risk and Hs in rating; else the risk, the law's constant of its criterion and
    // the others.
    QStringList keys(int row) const
    {
        if (mode == Mode::Rating)
            return {"R", "Hs"};
        const int c = av(row)->getCritere();
        return {"R", c == 2 ? "Sigma6" : c == 3 ? "A" : "Epsi6", "MUnB", "Sh", "Sn", "Kr", "Ks", "Kd"};
    }

    bool pick(int row, const QString &name)
    {
        const QVariantList choices = model.materialChoices(row);
        for (int i = 0; i < choices.size(); ++i) {
            if (choices.at(i).toMap().value("name").toString() == name) {
                model.setMaterial(row, i);
                return true;
            }
        }
        return false;
    }

    // The window's switches and buttons: the model's action, then the window's refresh.
    void designSwitch(bool on)
    {
        model.setDimensionnement(on);
        model.updateStruct();
    }

    void play(const Action &a)
    {
        switch (a.kind) {
        case Action::Type:
        case Action::Retype:
            model.setAdmissible(a.row, a.key, a.value);
            break;
        case Action::Thickness:
            model.setThickness(a.row, a.value);
            break;
        case Action::Material:
            model.setMaterial(a.row, a.choice);
            break;
        case Action::Add:
            model.addLayer(a.row);
            model.updateStruct();
            break;
        case Action::Remove:
            // The base layer's removal asks first; the user says yes.
            if (model.removeLayer(a.row))
                model.removeLayerConfirmed(a.row);
            model.updateStruct();
            break;
        case Action::Criterion:
            model.setCritere(a.row, a.choice);
            break;
        case Action::DesignSwitch:
            designSwitch(a.choice == 1);
            break;
        case Action::StaticCheck:
            model.setVerifStatique(a.choice == 1);
            model.updateStruct();
            break;
        case Action::Bedrock:
            model.setRigidBedrock(a.choice == 1);
            model.updateStruct();
            break;
        case Action::LibraryLoad:
            // The library window loads the file again over the one in memory, then the module window rebinds.
            project->materialDB()->loadMatFile2(library, true);
            model.userLayersToOther();
            model.updateStruct();
            break;
        case Action::KcUntickTick:
            model.setKcRseRBox(a.row, false);
            model.setKcRseRBox(a.row, true);
            break;
        case Action::TypeFond:
            model.setTypeFond(a.choice);
            break;
        case Action::Modulus:
            model.setModule(a.row, a.value);
            break;
        }
    }

    // The largest cumulated damage with wander of every calculated plane, as the damage page computes it.
    QList<double> damages() const
    {
        QList<double> d;
        ProjetAero *p = project.get();
        if (!p->missingAdmissibleValues().isEmpty())
            return d;
        p->createCalculsGrille();
        CalculGrille *g = p->getCalculGrille();
        g->calculateRserElem6();
        for (int a = 0; a < p->getNbAvions(); ++a)
            g->updateDommageAvionRser(a);
        g->calculateDomCumElem();
        for (int plane = 0; plane < g->getCalculatedPlans().size(); ++plane)
            d << g->getDommCumMax(true, plane);
        return d;
    }

    // Every value of the design structure the page and the calculation read, by name.
    QList<QPair<QString, QVariant>> values() const
    {
        QList<QPair<QString, QVariant>> v;
        v.append({"risque global", model.risqueGlobal()});
        v.append({"couches", rows()});
        for (int i = 0; i < rows(); ++i) {
            const Layer *l = layer(i);
            const QString at = QString("couche %1 ").arg(i + 1);
            v.append({at + "matériau", l->getBibName() + "/" + l->getMateriau()});
            v.append({at + "classe Kc(RseR)", l->getCritKcRseR()});
            v.append({at + "critère", l->getAVStdRoad()->getCritere()});
            for (const QString &key : AeroOwnValues::keys())
                v.append({at + key, AeroOwnValues::valueOf(*l->getAVStdRoad(), key)});
        }
        const QVariantList shown = model.layers();
        for (int i = 0; i < shown.size(); ++i) {
            const QVariantMap row = shown.at(i).toMap();
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                v.append({QString("ligne %1 %2").arg(i + 1).arg(it.key()), it.value()});
        }
        return v;
    }
};

QString firstDifference(const QList<QPair<QString, QVariant>> &live, const QList<QPair<QString, QVariant>> &back)
{
    for (int i = 0; i < live.size() && i < back.size(); ++i) {
        if (live[i].first != back[i].first)
            return QString("« %1 » en direct, « %2 » relu").arg(live[i].first, back[i].first);
        const QVariant &a = live[i].second;
        const QVariant &b = back[i].second;
        bool same = a == b;
        if (!same && a.type() == QVariant::Double) {
            const double x = a.toDouble();
            same = closeenough::within(b.toDouble(), x, STORED * std::max(std::fabs(x), 1e-12));
        }
        if (!same) {
            QString text;
            QDebug(&text).noquote() << live[i].first << ":" << a << "en direct," << b << "relu";
            return text;
        }
    }
    return live.size() == back.size() ? QString() : QString("%1 valeurs, %2 relues").arg(live.size()).arg(back.size());
}

// A value the user typed, with the layer and the material it was typed for.
struct Typed
{
    QPointer<Layer> layer;
    QString material;
    QString key;
    double value;
};

QString materialOf(const Layer *l)
{
    return l->getBibName() + "/" + l->getMateriau() + "/" + l->getMatType();
}

} // namespace

class TestAeroOwnValues : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MaterialDB m_materials;
    QUrl m_library;

    // The section is appended to the file, as it is after the head the session writes: each save has a file of its own.
    QUrl save(Desk &desk, const QString &name)
    {
        const QUrl url = QUrl::fromLocalFile(m_dir.filePath(name));
        QFile::remove(url.toLocalFile());
        if (desk.project->saveMechIF(url) != 0)
            return QUrl();
        return url;
    }

    // The project read back from its file, opened as the window opens it.
    std::unique_ptr<Desk> reopen(const Desk &live, const QUrl &url)
    {
        auto back = std::make_unique<Desk>(&m_materials, live.mode, m_library);
        if (back->project->openMechFF(url, 0) != 0)
            return nullptr;
        back->model.setProject(back->project.get());
        back->model.openFromProject();
        return back;
    }

    // Checks that every typed value of a layer that is still there with its material is the one typed; forgets the
    // others.
    static QString typedKept(const Desk &desk, QList<Typed> &typed)
    {
        for (int k = typed.size() - 1; k >= 0; --k) {
            const Typed &t = typed.at(k);
            int row = -1;
            for (int i = 0; t.layer && i < desk.rows() && row < 0; ++i)
                row = desk.layer(i) == t.layer ? i : -1;
            if (row < 0 || materialOf(t.layer) != t.material) {
                typed.removeAt(k);
                continue;
            }
            const double now = desk.held(row, t.key);
            if (!closeenough::within(now, t.value, 1e-12 * std::fabs(t.value)))
                return QString("couche %1 (%2) : %3 = %4 au lieu de %5 saisi")
                    .arg(row + 1)
                    .arg(t.layer->getMateriau(), t.key)
                    .arg(now)
                    .arg(t.value);
        }
        return QString();
    }

    // A step drawn for the desk as it stands: a value typed on a layer, or another of the page's actions.
    static Action draw(QRandomGenerator &random, const Desk &desk)
    {
        Action a;
        a.row = random.bounded(desk.rows());
        const bool rating = desk.mode == Mode::Rating;
        // Values are typed about a third of the time, so that layers hold some when the other actions come.
        const int kind = random.bounded(22);
        switch (kind < 6 ? 0 : kind - 5) {
        case 0: {
            a.kind = Action::Type;
            const QStringList keys = desk.keys(a.row);
            a.key = keys.at(random.bounded(keys.size()));
            const QList<double> values = typedValues(a.key);
            a.value = values.at(random.bounded(values.size()));
            break;
        }
        case 1:
        case 2:
        case 3:
            a.kind = Action::Thickness;
            a.value = random.bounded(4) == 0 ? 0.0 : 10.0 * (1 + random.bounded(60));
            break;
        case 4: {
            a.kind = Action::Material;
            const int n = desk.model.materialChoices(a.row).size();
            a.choice = n > 0 ? random.bounded(n) : 0;
            break;
        }
        case 5:
            a.kind = Action::Add;
            break;
        case 6:
            a.kind = Action::Remove;
            break;
        case 7: {
            a.kind = Action::Criterion;
            const QVariantMap row = desk.model.layers().value(a.row).toMap();
            const int c = AeroStructureModel::critereForType(row.value("matType").toString());
            a.choice = row.value("bibNum").toInt() == 0 ? random.bounded(4) : (random.bounded(2) == 0 ? 0 : c);
            break;
        }
        case 8:
            a.kind = rating ? Action::Retype : Action::DesignSwitch;
            a.choice = rating ? 0 : (desk.model.modeDim() ? 0 : 1);
            break;
        case 9:
            a.kind = rating ? Action::LibraryLoad : Action::StaticCheck;
            a.choice = desk.model.verifStatique() ? 0 : 1;
            break;
        case 10:
            a.kind = rating ? Action::Thickness : Action::Bedrock;
            a.choice = desk.model.isRigidBedrock() ? 0 : 1;
            a.value = 10.0 * (1 + random.bounded(60));
            break;
        case 11:
            a.kind = Action::LibraryLoad;
            break;
        case 12:
            a.kind = Action::Retype;
            break;
        case 13:
            a.kind = Action::KcUntickTick;
            break;
        case 14:
            a.kind = rating ? Action::Modulus : Action::TypeFond;
            a.choice = random.bounded(3);
            a.value = 100.0 * (1 + random.bounded(100));
            break;
        default:
            a.kind = Action::Modulus;
            a.value = 100.0 * (1 + random.bounded(100));
            break;
        }
        if (a.kind == Action::Retype) {
            // A value a field shows, typed again.
            const QStringList keys = desk.keys(a.row);
            a.key = keys.at(random.bounded(keys.size()));
            a.value = desk.held(a.row, a.key);
        }
        return a;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath("labo.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LIBRARY);
        file.close();
        m_library = QUrl::fromLocalFile(file.fileName());
        QVERIFY(m_materials.loadMatFile2(m_library, true) > 0);
    }

    // The sequences users met.
    void issueCases_data()
    {
        QTest::addColumn<int>("walk");
        QTest::newRow("SH and Kr typed, then a thickness on a layer without criterion") << 1;
        QTest::newRow("SH and Kr typed, then the risk the field shows typed again") << 2;
        QTest::newRow("SH and Kr typed, then the static check on and off") << 3;
        QTest::newRow("SH and Kr typed, then the same user library loaded again") << 4;
        QTest::newRow("design, rigid bedrock: the platform's typed values") << 5;
        QTest::newRow("rating: Hs typed, then the refresh before a PCR and a thickness") << 6;
        QTest::newRow("SH and Kr typed, then another material on that layer") << 7;
    }

    void issueCases()
    {
        QFETCH(int, walk);
        const Mode mode = walk == 5 ? Mode::Design : walk == 6 ? Mode::Rating : Mode::Verification;
        Desk d(&m_materials, mode, m_library);
        d.create();
        if (walk == 4)
            QVERIFY(d.pick(0, "ub-labo"));
        if (mode == Mode::Verification) {
            // eb-eme2 180 mm, checked in tensile strain.
            QVERIFY(d.pick(1, "eb-eme2"));
            QCOMPARE(d.av(1)->getCritere(), 1);
            const double kr = d.av(1)->getDblKr();
            d.model.setAdmissible(1, "Sh", 0.05);
            QVERIFY2(std::fabs(d.av(1)->getDblKr() - kr) > 0.01, "Kr follows the SH typed");
            d.model.setAdmissible(1, "Kr", 0.5);
        }
        switch (walk) {
        case 1:
            QCOMPARE(d.layer(2)->getMateriau(), QStringLiteral("gnt cg1"));
            QCOMPARE(d.av(2)->getCritere(), 0);
            d.model.setThickness(2, 310.0);
            break;
        case 2:
            QCOMPARE(d.held(1, "R"), 5.0);
            d.model.setAdmissible(1, "R", 5.0);
            break;
        case 3:
            d.play(Action::of(Action::StaticCheck, 1));
            d.play(Action::of(Action::StaticCheck, 0));
            break;
        case 4:
            d.play(Action::of(Action::LibraryLoad));
            QCOMPARE(d.layer(0)->getMateriau(), QStringLiteral("ub-labo"));
            QCOMPARE(d.layer(0)->getBibName(), QStringLiteral("Labo A"));
            break;
        case 5: {
            const int platform = d.rows() - 1;
            d.model.setAdmissible(platform, "A", 9876.0);
            d.model.setAdmissible(platform, "Sn", 0.21);
            d.play(Action::of(Action::Bedrock, 1));
            QCOMPARE(d.rows(), platform + 2);
            QCOMPARE_NEAR(d.held(platform, "A"), 9876.0, 0.0, "the platform's A typed");
            QCOMPARE_NEAR(d.held(platform, "Sn"), 0.21, 0.0, "the platform's SN typed");
            return;
        }
        case 6: {
            QCOMPARE(d.av(1)->getCritere(), 1);
            d.model.setAdmissible(1, "Hs", 0.137);
            const double sh = d.av(1)->getDblSh();
            QCOMPARE_NEAR(sh, 0.01 + 0.3 * 0.037, 1e-12, "Sh follows the Hs typed");
            d.model.updateStruct();
            d.model.setThickness(1, 200.0);
            QCOMPARE_NEAR(d.held(1, "Hs"), 0.137, 0.0, "the Hs typed");
            QCOMPARE_NEAR(d.av(1)->getDblSh(), sh, 0.0, "Sh from the Hs typed");
            QCOMPARE_NEAR(d.held(0, "Hs"), 0.2, 1e-12, "the other layers' Hs follows the thickness");
            return;
        }
        case 7:
            QVERIFY(d.pick(1, "eb-bbsg1"));
            QCOMPARE_NEAR(d.held(1, "Sh"), 0.025, 1e-12, "Sh of the new material, from the base-course height");
            QVERIFY(std::fabs(d.held(1, "Kr") - 0.5) > 0.1);
            QCOMPARE(d.model.ownValuesNotice(), QStringLiteral("Couche 2 : SH, Kr, donnés pour eb-eme2, ne valent pas "
                                                               "pour eb-bbsg1 ; la couche prend les valeurs de son "
                                                               "nouveau matériau."));
            // The next action says nothing more.
            d.model.setThickness(2, 300.0);
            QCOMPARE(d.model.ownValuesNotice(), QString());
            return;
        default:
            break;
        }
        QCOMPARE_NEAR(d.held(1, "Sh"), 0.05, 0.0, "the SH typed");
        QCOMPARE_NEAR(d.held(1, "Kr"), 0.5, 0.0, "the Kr typed");
        QCOMPARE(d.model.ownValuesNotice(), QString());
        // And a project saved and read back holds them, and keeps them through the next action.
        const QUrl url = save(d, QString("walk%1.zasp").arg(walk));
        QVERIFY(url.isValid());
        auto back = reopen(d, url);
        QVERIFY(back);
        back->model.setThickness(2, 280.0);
        QCOMPARE_NEAR(back->held(1, "Sh"), 0.05, 0.0, "the SH typed, read back");
        QCOMPARE_NEAR(back->held(1, "Kr"), 0.5, 0.0, "the Kr typed, read back");
    }

    // The project's risk is the page's, not a layer's: read back, a risk typed on the base layer stays that layer's,
    // and the next material chosen takes the project's risk, as it does live.
    void globalRiskReadBack()
    {
        Desk d(&m_materials, Mode::Verification, m_library);
        d.create();
        d.model.setAdmissible(1, "R", 10.0);
        const QUrl url = save(d, "risk.zasp");
        QVERIFY(url.isValid());
        auto back = reopen(d, url);
        QVERIFY(back);
        QCOMPARE(back->model.risqueGlobal(), AeroLayerValues::DEFAULT_RISK);
        QCOMPARE(back->held(1, "R"), 10.0);
        for (Desk *desk : {&d, back.get()}) {
            QVERIFY(desk->pick(0, "eb-bbsg2"));
            QCOMPARE_NEAR(desk->held(0, "R"), 5.0, 1e-12, "the project's risk");
        }
        QCOMPARE(firstDifference(d.values(), back->values()), QString());
    }

    // A rigid bedrock holds no admissible value, live as read back: the file keeps none.
    void bedrockHoldsNoValues()
    {
        Desk d(&m_materials, Mode::Verification, m_library);
        d.create();
        d.play(Action::of(Action::Bedrock, 1));
        const int bedrock = d.rows() - 1;
        for (const QString &key : AeroOwnValues::keys())
            QCOMPARE(AeroOwnValues::valueOf(*d.av(bedrock), key), 0.0);
        auto back = reopen(d, save(d, "bedrock.zasp"));
        QVERIFY(back);
        QCOMPARE(firstDifference(d.values(), back->values()), QString());
    }

    // With the static check on, the page shows the check's copy of the structure and the calculation computes on it:
    // the copy holds the values the user gave the design structure, typed before the check or while it is on, and a
    // project saved with the check on computes the same once read back. The lower granular layer is checked in
    // vertical strain on its lower plane with a typed A: the damage law N = (A / εz)^(1 / 0.222) makes the damage on
    // that plane go as A^(-1 / 0.222), so two values of A typed give two damages in that ratio exactly.
    void staticCheckComputesTheValuesShown_data()
    {
        QTest::addColumn<bool>("typedWithTheCheckOn");
        QTest::newRow("typed before the check") << false;
        QTest::newRow("typed with the check on") << true;
    }

    void staticCheckComputesTheValuesShown()
    {
        QFETCH(bool, typedWithTheCheckOn);
        const int row = 3;
        // The damage on the layer's lower plane, computed as the damage page does with the check on.
        const auto damage = [](Desk &desk) {
            ProjetAero *p = desk.project.get();
            if (!p->missingAdmissibleValues().isEmpty())
                return -1.0;
            const QList<CalculGrille::CalculatedPlane> planes = CalculGrille::calculatedPlanes(p->getStructure(0));
            int index = -1;
            for (int k = 0; k < planes.size(); ++k)
                index = planes.at(k).plane == 2 * row + 1 ? k : index;
            if (index < 0)
                return -2.0;
            p->createCalculsGrille();
            CalculGrille *g = p->getCalculGrille();
            for (int a = 0; a < p->getNbAvions(); ++a)
                g->calculateDomAvionElem(a);
            g->calculateDomCumElem();
            return g->getDommCumMax(true, index);
        };
        QList<double> damages;
        QList<double> readBack;
        for (const double a : {12000.0, 16000.0}) {
            Desk d(&m_materials, Mode::Verification, m_library);
            d.create();
            QCOMPARE(d.layer(row)->getMatType(), QStringLiteral("gntSo"));
            d.model.setCritere(row, 3);
            d.model.setCalcPlan(row, 1);
            // A Kr typed too, which the check's law does not read, and which the page shows all the same.
            const auto typeValues = [&] {
                d.model.setAdmissible(row, "A", a);
                d.model.setAdmissible(row, "Kr", 0.6143);
            };
            if (!typedWithTheCheckOn)
                typeValues();
            d.play(Action::of(Action::StaticCheck, 1));
            if (typedWithTheCheckOn)
                typeValues();
            QVERIFY(d.project->getVerifStatique());
            // What the page shows of every layer the check keeps as it is: the values of the design structure.
            const QVariantList shown = d.model.layers();
            for (int i = 3; i < d.rows(); ++i) {
                const QVariantMap r = shown.at(i).toMap();
                QCOMPARE(r.value("calcPlan").toInt(), d.layer(i)->getCalcPlan());
                if (i == d.rows() - 1)
                    continue; // the platform takes the check's own constant
                for (const QString &key : AeroOwnValues::keys()) {
                    if (key == "Sh")
                        continue; // shown rounded to the millimetre
                    QCOMPARE_NEAR(r.value(key).toDouble(), d.held(i, key), 1e-12 * std::fabs(d.held(i, key)),
                                  qPrintable(QString("row %1 %2 as the design structure holds it").arg(i).arg(key)));
                }
            }
            QCOMPARE_NEAR(shown.at(row).toMap().value("A").toDouble(), a, 0.0, "the A typed, shown");
            QCOMPARE_NEAR(shown.at(row).toMap().value("Kr").toDouble(), 0.6143, 0.0, "the Kr typed, shown");
            QCOMPARE(shown.at(row).toMap().value("critere").toInt(), 3);
            QCOMPARE(shown.at(row).toMap().value("calcPlan").toInt(), 1);
            const double live = damage(d);
            QVERIFY2(live > 0.0,
                     qPrintable(QString("a damage on the lower plane of layer %1: %2").arg(row + 1).arg(live)));
            damages << live;
            // Saved with the check on and read back, the project shows and computes with the A typed.
            auto back = reopen(d, save(d, QString("statique%1.zasp").arg(a)));
            QVERIFY(back);
            QVERIFY(back->project->getVerifStatique());
            QCOMPARE_NEAR(back->model.layers().at(row).toMap().value("A").toDouble(), a, 0.0, "the A typed, read back");
            readBack << damage(*back);
        }
        const double ratio = std::pow(16000.0 / 12000.0, 1.0 / 0.222);
        QCOMPARE_NEAR(damages.at(0) / damages.at(1), ratio, 1e-9 * ratio, "the strains are the same: only A differs");
        QCOMPARE_NEAR(readBack.at(0) / readBack.at(1), ratio, 1e-9 * ratio, "read back: only A differs");
    }

    void kcRseRBox_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("materialClass");
        QTest::addColumn<QString>("law");
        QTest::addColumn<QString>("untickedLaw");
        QTest::newRow("eb-eme2, high-modulus law") << "eb-eme2" << 4 << "eme2 : Kc de 1 à 1,5"
                                                   << "gb2 : Kc de 1,3 à 2";
        QTest::newRow("eb-gb3") << "eb-gb3" << 1 << "gb3 : Kc de 1,3 à 2"
                                << "gb2 : Kc de 1,3 à 2";
        // A material of class 0 is the one an untick gives: the box cannot change it.
        QTest::newRow("eb-bbme2, class 0") << "eb-bbme2" << 0 << "gb2 : Kc de 1,3 à 2" << QString();
    }

    // The box ticked gives the layer the class of its material; unticked, class 0. Untick then tick gives back the
    // class and the damage; what the row shows says which class and law the layer takes, and a project saved and read
    // back holds the class.
    void kcRseRBox()
    {
        QFETCH(QString, material);
        QFETCH(int, materialClass);
        QFETCH(QString, law);
        QFETCH(QString, untickedLaw);
        Desk d(&m_materials, Mode::Verification, m_library);
        d.create();
        QVERIFY(d.pick(1, material));
        const auto row = [&d]() { return d.model.layers().at(1).toMap(); };
        QCOMPARE(d.layer(1)->getCritKcRseR(), materialClass);
        QVERIFY(row().value("kcRseRTicked").toBool());
        QCOMPARE(AeroStructureModel::kcRseRLaw(row().value("critKcRseR").toInt()), law);
        const QList<double> before = d.damages();
        QCOMPARE(before.size(), 2);

        d.model.setKcRseRBox(1, false);
        QCOMPARE(d.layer(1)->getCritKcRseR(), 0);
        if (untickedLaw.isEmpty()) {
            QVERIFY(row().value("kcRseRTicked").toBool());
            QVERIFY(!row().value("kcRseROffered").toBool());
        } else {
            QVERIFY(!row().value("kcRseRTicked").toBool());
            QVERIFY(row().value("kcRseROffered").toBool());
            QCOMPARE(AeroStructureModel::kcRseRLaw(row().value("critKcRseR").toInt()), untickedLaw);
        }
        const QList<double> unticked = d.damages();
        // Only the high-modulus class has a law of its own: the asphalt base's damage changes with it alone.
        if (materialClass > 2)
            QVERIFY2(std::fabs(unticked.at(0) - before.at(0)) > 1e-3 * before.at(0), "the law changed");
        else
            QCOMPARE_NEAR(unticked.at(0), before.at(0), 1e-12 * before.at(0), "the same law");
        const auto saved = [&](const QString &name, int expected) {
            auto back = reopen(d, save(d, name));
            QVERIFY(back);
            QCOMPARE(back->layer(1)->getCritKcRseR(), expected);
            QCOMPARE(back->model.layers().at(1).toMap().value("kcRseRTicked"), row().value("kcRseRTicked"));
        };
        saved(material + "-unticked.zasp", 0);

        d.model.setKcRseRBox(1, true);
        QCOMPARE(d.layer(1)->getCritKcRseR(), materialClass);
        QCOMPARE(AeroStructureModel::kcRseRLaw(row().value("critKcRseR").toInt()), law);
        const QList<double> ticked = d.damages();
        for (int p = 0; p < before.size(); ++p)
            QCOMPARE_NEAR(ticked.at(p), before.at(p), 1e-12 * before.at(p), "the damage given back");
        saved(material + "-ticked.zasp", materialClass);
    }

    // The save's read-back check compares each layer's reference-wheel class: a section that would lose it (here,
    // one whose class item was left out, so that the layer would take its material's class again) is refused, naming
    // the layer and both classes.
    void kcRseRClassReadBack()
    {
        Desk d(&m_materials, Mode::Verification, m_library);
        d.create();
        QVERIFY(d.pick(1, "eb-eme2"));
        d.model.setKcRseRBox(1, false);
        QByteArray section;
        QCOMPARE(d.project->sectionRefusal(&section), QString());
        AeroSectionData data;
        QCOMPARE(AeroMechSection::parse(section, data), int(AeroMechSection::Read));
        QCOMPARE(ProjetAero::layersReadBack(d.design(), data), QString());

        QStringList items = stringitems::ofBytes(section);
        const int at = items.indexOf(QString::fromLatin1(AeroMechSection::KC_RSER_KEY));
        QVERIFY(at > 0);
        items.removeAt(at);
        items.removeAt(at);
        QByteArray lost;
        QBuffer buffer(&lost);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        StringItemWriter w(&buffer);
        for (const QString &item : items)
            w << item;
        QVERIFY(w.ok());
        buffer.write(AeroMechSection::endMarker());
        buffer.close();
        QCOMPARE(AeroMechSection::parse(lost, data), int(AeroMechSection::Read));
        QCOMPARE(ProjetAero::layersReadBack(d.design(), data),
                 QStringLiteral("la couche 2 a la classe Kc(RseR) 0 : le fichier la relirait 4"));
    }

    void randomSequences_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<quint32>("seed");
        const char *const names[] = {"design", "verification", "rating"};
        for (int mode = 0; mode < 3; ++mode) {
            for (quint32 seed = 1; seed <= 30; ++seed)
                QTest::newRow(qPrintable(QString("%1, seed %2").arg(names[mode]).arg(seed))) << mode << seed;
        }
    }

    void randomSequences()
    {
        QFETCH(int, mode);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed + 1000 * quint32(mode));
        Desk live(&m_materials, static_cast<Mode>(mode), m_library);
        live.create();
        QList<Typed> typed;
        QStringList log;
        const auto step = [&](Desk &desk, const Action &a) {
            log << a.said();
            const QList<QPair<QString, QVariant>> before = desk.values();
            const int kcClass = a.row < desk.rows() ? desk.layer(a.row)->getCritKcRseR() : -1;
            const bool tensile = a.row < desk.rows() && desk.av(a.row)->getCritere() == 1;
            const QList<double> damage = a.kind == Action::KcUntickTick && tensile ? desk.damages() : QList<double>();
            desk.play(a);
            if (a.kind == Action::Retype)
                return firstDifference(before, desk.values());
            if (a.kind == Action::KcUntickTick) {
                if (desk.layer(a.row)->getCritKcRseR() != kcClass &&
                    kcClass == Layer::kcRseRClassOf(desk.layer(a.row)->getMateriau()))
                    return QString("classe Kc(RseR) %1 au lieu de %2")
                        .arg(desk.layer(a.row)->getCritKcRseR())
                        .arg(kcClass);
                if (tensile && kcClass == Layer::kcRseRClassOf(desk.layer(a.row)->getMateriau()) &&
                    desk.damages() != damage)
                    return QString("dommage non rendu");
            }
            return QString();
        };
        // A value the layer took is the one typed from then on.
        const auto note = [&](const Action &a) {
            if (a.kind != Action::Type || a.row >= live.rows() ||
                !closeenough::within(live.held(a.row, a.key), a.value, 1e-12 * a.value))
                return;
            Layer *l = live.layer(a.row);
            for (int k = typed.size() - 1; k >= 0; --k) {
                if (typed.at(k).layer == l && typed.at(k).key == a.key)
                    typed.removeAt(k);
            }
            typed.append({l, materialOf(l), a.key, a.value});
        };
        const int steps = 24;
        for (int s = 0; s < steps; ++s) {
            const Action a = draw(random, live);
            QString d = step(live, a);
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
            note(a);
            d = typedKept(live, typed);
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
        }
        // Saved and read back, the project holds and shows what the live one does, and goes on as it does.
        const QUrl url = save(live, QString("seed%1-%2.zasp").arg(mode).arg(seed));
        if (!url.isValid())
            QSKIP(qPrintable("the save refused the project: " + live.project->sectionRefusal()));
        auto back = reopen(live, url);
        QVERIFY(back);
        QString d = firstDifference(live.values(), back->values());
        QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
        for (int s = 0; s < 4; ++s) {
            const Action a = draw(random, live);
            d = step(live, a);
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
            note(a);
            d = step(*back, a);
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
            d = firstDifference(live.values(), back->values());
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
            d = typedKept(live, typed);
            QVERIFY2(d.isEmpty(), qPrintable(log.join(" ; ") + "\n" + d));
        }
    }
};

QTEST_GUILESS_MAIN(TestAeroOwnValues)
#include "tst_aeroownvalues.moc"
