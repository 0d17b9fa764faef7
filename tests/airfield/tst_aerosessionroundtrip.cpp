// A session on the airfield structure page, played through the model's entry points and the window's steps as the page
// calls them, then saved and read back through the session's project files as the window saves and reads a project:
// every layer value the page shows, every value the calculation takes and every result (damage per plane and per
// aircraft, reference wheel) of the session are those of the project read back. Random seeded sequences of edits, and
// the sequences users met as fixed rows.
#include "aeroscreens.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "projectfiles.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "structure.h"
#include "trafic.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
using fixture::catalogue;

// One value of the session, named for the message that tells where the two sessions part.
struct Value
{
    QString name;
    QVariant value;
    double relative = 0.0; // tolerance on a number, relative to its size
};

// A value the file keeps with six significant digits comes back within half a unit of the sixth.
constexpr double STORED = 1e-5;
// A damage is a power (up to about 5) of the strains and of the law's coefficient, each read back within STORED.
constexpr double RESULT = 1e-4;

// The catalogue indices of an aircraft named by make, model and type.
bool findAircraft(const QString &marque, const QString &modele, const QString &type, int &i, int &j, int &k)
{
    AvionDB *db = catalogue();
    for (i = 0; i < db->getNbMarques(); ++i) {
        for (j = 0; db->getStrMarque(i) == marque && j < db->getNbModeles(i); ++j) {
            for (k = 0; db->getStrModele(i, j) == modele && k < db->getNbTypes(i, j); ++k) {
                if (db->getStrType(i, j, k) == type)
                    return true;
            }
        }
    }
    return false;
}

// The grid settings are the program's, not the project's: both sessions compute on the same coarse grid.
void coarseGrid(ProjetAero &p)
{
    p.setIsNoseCalculated(false);
    p.setXMeshSize(0.5);
    p.setYMeshSize(0.5);
    p.setUsedWheelMaxDistance(1.0);
}

// An aircraft of the traffic: make, model, type, movements a week.
struct Movement
{
    const char *marque;
    const char *modele;
    const char *type;
    int perWeek;
};

// The structure page's model on a project, as the module window holds them.
struct Page
{
    std::unique_ptr<ProjetAero> project;
    AeroStructureModel model;
    AeroWindowSteps steps;
    QStringList log;

    explicit Page(MaterialDB *materials)
        : project(std::make_unique<ProjetAero>(nullptr, catalogue(), materials, fixture::kernel()))
    {
        coarseGrid(*project);
    }

    // A new project with its traffic over 20 years at 2 % a year, opened as the window opens it.
    bool create(const QList<Movement> &traffic)
    {
        project->initStructureList();
        project->initAvionList();
        project->setPeriodeCalcul(20);
        for (int a = 1; a < traffic.size(); ++a)
            project->addLastAvion(a - 1);
        for (int a = 0; a < traffic.size(); ++a) {
            int i = 0, j = 0, k = 0;
            if (!findAircraft(traffic[a].marque, traffic[a].modele, traffic[a].type, i, j, k))
                return false;
            AeroScreens::changeAircraft(project.get(), false, a, i, j, k, project->getPeriodeCalcul());
            Trafic *t = project->getAvion(a)->getTrafic();
            t->setNbMvtU(traffic[a].perWeek);
            t->setMvtUnit(1);
            t->setTauxAcc(0.02);
            t->calculerNbMvtT(project->getPeriodeCalcul());
        }
        steps.setProject(project.get());
        steps.setModel(&model);
        steps.projectRead();
        return true;
    }

    // The window's refresh after a switch, an added or a removed layer.
    void pageRefresh() { steps.updateStruct(); }

    int rows() const { return model.layers().size(); }

    // The criteria the row's list offers.
    QList<int> critereChoices(int row) const
    {
        const QVariantMap r = model.layers().value(row).toMap();
        QList<int> choices;
        for (const QVariant &c : AeroStructureModel::critereChoices(
                 r.value("matType").toString(), r.value("bibNum").toInt(), r.value("bedrock").toBool()))
            choices << c.toInt();
        return choices;
    }

    // The material of the row's list whose name is given; -1 when the list does not offer it.
    int choiceNamed(int row, const QString &name) const
    {
        const QVariantList choices = model.materialChoices(row);
        for (int i = 0; i < choices.size(); ++i) {
            if (choices[i].toMap().value("name").toString() == name)
                return i;
        }
        return -1;
    }

    // The user's actions, each as the page calls it. A "+" or "−" the page disables is not clicked.
    void addLayer(int row)
    {
        log << QString("+ %1").arg(row);
        if (model.canAddLayer(row))
            steps.addLayer(row);
    }
    void removeLayer(int row)
    {
        log << QString("- %1").arg(row);
        if (!model.canRemoveLayer(row))
            return;
        // The base layer's removal asks first; the user says yes.
        if (steps.removeLayer(row))
            steps.removeLayerConfirmed(row);
    }
    // False when the row's list does not offer the material.
    bool setMaterial(int row, const QString &name)
    {
        log << QString("%1 -> %2").arg(row).arg(name);
        const int choice = choiceNamed(row, name);
        if (choice >= 0)
            model.setMaterial(row, choice);
        return choice >= 0;
    }
    void setMaterialChoice(int row, int choice)
    {
        log << QString("%1 -> %2")
                   .arg(row)
                   .arg(model.materialChoices(row).value(choice).toMap().value("name").toString());
        model.setMaterial(row, choice);
    }
    void setThickness(int row, double millimetres)
    {
        log << QString("%1 e %2 mm").arg(row).arg(millimetres);
        model.setThickness(row, millimetres);
    }
    void setModule(int row, double value)
    {
        log << QString("%1 E %2").arg(row).arg(value);
        model.setModule(row, value);
    }
    void setCritere(int row, int critere)
    {
        log << QString("%1 critere %2").arg(row).arg(critere);
        if (critereChoices(row).contains(critere))
            model.setCritere(row, critere);
    }
    void setCalcPlan(int row, int plan)
    {
        log << QString("%1 plan %2").arg(row).arg(plan);
        model.setCalcPlan(row, plan);
    }
    void setKcRseR(int row, bool ticked)
    {
        log << QString("%1 Kc(RseR) %2").arg(row).arg(ticked);
        model.setKcRseRBox(row, ticked);
    }
    void type(int row, const QString &key, double value)
    {
        log << QString("%1 %2 = %3").arg(row).arg(key).arg(value);
        model.setAdmissible(row, key, value);
    }
    void interfaceClick(int row)
    {
        log << QString("%1 interface").arg(row);
        model.cycleInterface(row);
    }
    void statique(bool on)
    {
        log << QString("statique %1").arg(on);
        model.setVerifStatique(on);
        pageRefresh();
    }
    void bedrock(bool on)
    {
        log << QString("substratum %1").arg(on);
        model.setRigidBedrock(on);
        pageRefresh();
    }
    void design(bool on)
    {
        log << QString("dimensionnement %1").arg(on);
        steps.setDesign(on);
    }
    void typeFond(int type)
    {
        log << QString("type de fond %1").arg(type);
        model.setTypeFond(type);
    }

    // What the page shows and what the calculation takes and gives.
    QList<Value> values() const
    {
        QList<Value> v;
        const ProjetAero *p = project.get();
        v.append({"mode dimensionnement", p->getModeDim()});
        v.append({"vérification statique", p->getVerifStatique()});
        v.append({"structures", p->getNbStructure()});
        v.append({"type de fond", p->getTypeFondGNT()});
        v.append({"couches bitumineuses", model.surfBitumLayersNb()});
        v.append({"risque global", model.risqueGlobal()});
        v.append({"hauteur d'assise", model.dblHauteurAssise(), STORED});
        v.append({"substratum rigide", model.isRigidBedrock()});
        v.append({"note des boutons", model.layerButtonsNote()});
        v.append({"couches à optimiser", model.optimisableLayers()});
        v.append({"plans calculés", model.calculatedPlanes()});
        const QVariantList rows = model.layers();
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantMap row = rows[i].toMap();
            for (auto it = row.cbegin(); it != row.cend(); ++it) {
                const bool number = it.value().type() == QVariant::Double;
                v.append({QString("ligne %1 %2").arg(i + 1).arg(it.key()), it.value(), number ? STORED : 0.0});
            }
        }
        // The structures the calculation works on, the static check's copy among them.
        for (int s = 0; s < p->getNbStructure(); ++s) {
            const Structure *st = p->getStructure(s);
            for (int i = 0; i < st->getLayerNb(); ++i) {
                const Layer *l = st->getLayer(i);
                const QString at = QString("structure %1 couche %2 ").arg(s).arg(i + 1);
                v.append({at + "classe Kc(RseR)", l->getCritKcRseR()});
                v.append({at + "plan", l->getCalcPlan()});
                v.append({at + "interface", l->getInterface()});
                v.append({at + "module", l->getModule(), STORED});
                v.append({at + "épaisseur", l->getEpaisseur(), STORED});
                // A rigid bedrock has no admissible values (the file keeps none): all of them are 0, live as read.
                const AVStdRoad *av = l->getAVStdRoad();
                v.append({at + "critère", av->getCritere()});
                const QList<QPair<const char *, double>> numbers = {
                    {"R", av->getDblR()},       {"Epsi6", av->getDblEpsi6()}, {"Sigma6", av->getDblSigma6()},
                    {"MUnB", av->getDblMUnB()}, {"b", av->getDblb()},         {"Sh", av->getDblSh()},
                    {"Sn", av->getDblSn()},     {"Kr", av->getDblKr()},       {"Kc", av->getDblKc()},
                    {"Ks", av->getDblKs()},     {"Kd", av->getDblKd()},       {"A", av->getDblA()},
                    {"Hs", av->getHs()}};
                for (const auto &n : numbers)
                    v.append({at + n.first, n.second, STORED});
            }
        }
        return v;
    }

    // The damages of a calculation as the damage page runs it, or why it does not run.
    QList<Value> results() const
    {
        QList<Value> v;
        ProjetAero *p = project.get();
        const QString missing = p->missingAdmissibleValues();
        v.append({"calcul refusé", missing});
        if (!missing.isEmpty())
            return v;
        p->createCalculsGrille();
        CalculGrille *g = p->getCalculGrille();
        const int planes = g->getCalculatedPlans().size();
        v.append({"plans", g->getCalculatedPlans().size()});
        if (planes == 0)
            return v;
        g->calculateRserElem6();
        for (int a = 0; a < p->getNbAvions(); ++a)
            g->updateDommageAvionRser(a);
        g->calculateDomCumElem();
        v.append({"RseR", g->getRseR(), RESULT});
        for (int plane = 0; plane < planes; ++plane) {
            const QString at = QString("plan %1 ").arg(plane + 1);
            v.append({at + "dommage cumulé avec balayage", g->getDommCumMax(true, plane), RESULT});
            v.append({at + "dommage cumulé sans balayage", g->getDommCumMax(false, plane), RESULT});
            for (int a = 0; a < p->getNbAvions(); ++a)
                v.append({at + QString("avion %1 dommage").arg(a + 1), g->getCalculAvion(a)->getDommMax(true, plane),
                          RESULT});
        }
        return v;
    }
};

QString shown(const QVariant &v)
{
    QString text;
    QDebug(&text).noquote() << v;
    return text;
}

// Where the two lists of values first part, with both values; empty when they agree.
QString firstDifference(const QList<Value> &live, const QList<Value> &back)
{
    for (int i = 0; i < live.size() && i < back.size(); ++i) {
        const Value &a = live[i];
        const Value &b = back[i];
        if (a.name != b.name)
            return QString("« %1 » en direct, « %2 » relu").arg(a.name, b.name);
        bool same = a.value == b.value;
        if (!same && a.relative > 0.0) {
            const double x = a.value.toDouble();
            const double y = b.value.toDouble();
            same = closeenough::within(y, x, a.relative * std::max(std::fabs(x), 1e-12));
        }
        if (!same)
            return QString("%1 : %2 en direct, %3 relu").arg(a.name, shown(a.value), shown(b.value));
    }
    if (live.size() != back.size())
        return QString("%1 valeurs en direct, %2 relues").arg(live.size()).arg(back.size());
    return QString();
}

} // namespace

class TestAeroSessionRoundTrip : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MaterialDB m_materials;

    static QList<Movement> traffic() { return {{"Airbus", "A350", "900", 25}, {"Boeing", "B737", "800", 70}}; }

    // Saves the page's project, reads it into a new one opened as the window opens it, and compares. The save may
    // refuse a value the file cannot carry, saying so; then there is nothing read back to compare.
    void roundTrip(Page &live, const QString &name)
    {
        const QList<Value> liveValues = live.values();
        const QList<Value> liveResults = live.results();
        const QString path = m_dir.filePath(name + ".zasp");
        const QUrl url = QUrl::fromLocalFile(path);
        const QString refused = live.project->sectionRefusal();
        if (!refused.isEmpty()) {
            QCOMPARE(ProjectFiles::saveAeroIF(live.project.get(), url, 1, nullptr, false), 1);
            QVERIFY2(!SafeFileWriter::lastFailureMessage().isEmpty(), "a refused save says why");
            return;
        }
        QCOMPARE(ProjectFiles::saveAeroIF(live.project.get(), url, 1, nullptr, false), 0);
        Page back(&m_materials);
        int coupling = 0;
        QCOMPARE(ProjectFiles::openAeroFF(back.project.get(), url, false, coupling, nullptr, false), 0);
        QCOMPARE(coupling, 1);
        back.steps.setProject(back.project.get());
        back.steps.setModel(&back.model);
        back.steps.projectRead();
        const QString context = live.log.join(" ; ") + "\n";
        QString d = firstDifference(liveValues, back.values());
        QVERIFY2(d.isEmpty(), qPrintable(context + d));
        d = firstDifference(liveResults, back.results());
        QVERIFY2(d.isEmpty(), qPrintable(context + d));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The sequences users met, each saved and read back.
    void walk_data()
    {
        QTest::addColumn<int>("walk");
        QTest::newRow("no edit") << 0;
        QTest::newRow("verification: bbme1 over gc-t3, no criterion, gnt removed, pf3") << 1;
        QTest::newRow("verification: top layer removed") << 2;
        QTest::newRow("Kc(RseR) ticked on eb-eme2") << 3;
        QTest::newRow("typed Kr kept, typed SH without criterion") << 4;
        QTest::newRow("edits during the static check") << 5;
        QTest::newRow("static check, then rigid bedrock") << 6;
        QTest::newRow("design: criterion chosen, gnt given material and values") << 7;
    }

    void walk()
    {
        QFETCH(int, walk);
        Page page(&m_materials);
        QVERIFY(page.create(traffic()));
        switch (walk) {
        case 1:
            page.design(false);
            QVERIFY(page.setMaterial(0, "eb-bbme1"));
            QVERIFY(page.setMaterial(1, "gc-t3"));
            page.setCritere(1, 0);
            // The granular layer of 50 mm.
            page.removeLayer(2);
            QCOMPARE(page.rows(), 4);
            QVERIFY(page.setMaterial(page.rows() - 1, "pf3"));
            // eb-bbme1 alone leads: "Couche à optimiser" no longer offers gc-t3 as the last bituminous layer.
            QCOMPARE(page.model.surfBitumLayersNb(), 1);
            QCOMPARE_NEAR(page.model.dblHauteurAssise(), 0.06, 1e-12, "the eb-bbme1 layer's thickness");
            break;
        case 2:
            page.design(false);
            page.removeLayer(0);
            break;
        case 3:
            page.design(false);
            QVERIFY(page.setMaterial(1, "eb-eme2"));
            page.setKcRseR(1, false);
            QCOMPARE(page.project->getStructure(0)->getLayer(1)->getCritKcRseR(), 0);
            page.setKcRseR(1, true);
            QCOMPARE(page.project->getStructure(0)->getLayer(1)->getCritKcRseR(), 4);
            break;
        case 4:
            page.design(false);
            QVERIFY(page.setMaterial(0, "eb-bbsg1"));
            page.setCritere(0, 1);
            page.type(0, "Kr", 0.9);
            page.type(1, "Kr", 0.9);
            page.setCritere(1, 0);
            page.type(1, "Sh", 0.03);
            break;
        case 5:
            page.design(false);
            page.statique(true);
            QVERIFY(page.setMaterial(3, "gnt cg2"));
            page.setThickness(2, 120.0);
            break;
        case 6:
            page.design(false);
            page.statique(true);
            page.bedrock(true);
            QCOMPARE(page.rows(), 6);
            break;
        case 7:
            page.setCritere(0, 1);
            QVERIFY(page.setMaterial(2, "gnt cg2"));
            page.type(3, "R", 10.0);
            page.type(3, "Sh", 0.02);
            break;
        default:
            break;
        }
        roundTrip(page, QString("walk%1").arg(walk));
    }

    // Random sequences of edits through every entry point of the page; a seed per row so that a failure is replayed.
    void randomSessions_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }

    void randomSessions()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        Page page(&m_materials);
        QVERIFY(page.create(traffic()));
        if (random.bounded(2) == 0)
            page.design(false);
        const int steps = 4 + random.bounded(13);
        for (int step = 0; step < steps; ++step) {
            const int row = random.bounded(page.rows());
            switch (random.bounded(16)) {
            case 0:
                page.addLayer(row);
                break;
            case 1:
                page.removeLayer(row);
                break;
            case 2:
            case 3: {
                const int choices = page.model.materialChoices(row).size();
                if (choices > 0)
                    page.setMaterialChoice(row, random.bounded(choices));
                break;
            }
            case 4:
                page.setThickness(row, random.bounded(2) == 0 ? 0.0 : 10.0 * (1 + random.bounded(60)));
                break;
            case 5: {
                const QList<int> choices = page.critereChoices(row);
                page.setCritere(row, choices.at(random.bounded(choices.size())));
                break;
            }
            case 6:
                page.setCalcPlan(row, random.bounded(2));
                break;
            case 7:
                page.setKcRseR(row, random.bounded(2) == 1);
                break;
            case 8:
                page.type(row, "Sh", 0.005 * (1 + random.bounded(8)));
                break;
            case 9:
                page.type(row, "Kr", 0.70 + 0.01 * random.bounded(30));
                break;
            case 10:
                page.type(row, "R", 1.0 + random.bounded(25));
                break;
            case 11:
                page.statique(!page.model.verifStatique());
                break;
            case 12:
                page.bedrock(!page.model.isRigidBedrock());
                break;
            case 13:
                if (random.bounded(3) == 0)
                    page.design(!page.model.modeDim());
                else
                    page.interfaceClick(row);
                break;
            case 14:
                page.setModule(row, 50.0 * (1 + random.bounded(200)));
                break;
            default:
                page.typeFond(random.bounded(3));
                break;
            }
        }
        roundTrip(page, QString("seed%1").arg(seed));
    }
};

QTEST_GUILESS_MAIN(TestAeroSessionRoundTrip)
#include "tst_aerosessionroundtrip.moc"
