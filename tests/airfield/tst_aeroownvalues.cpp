// Values typed on the airfield structure page stay until the user changes them. Played through the structure model's
// entry points as the pages call them, on the design, verification and ACR/PCR structures: values typed on layers,
// then the page's other actions; every typed value of a layer that kept its material is unchanged after each step,
// the Kc(RseR) box gives back the class and the damage it took, and a project saved and read back holds, shows and
// goes on the same as the live one. The sequences users met are fixed rows; random seeded sequences find the others.
#include "aerodesk.h"
#include "aeromechsection.h"
#include "aeroownvalues.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "airfieldfixture.h"
#include "avion2.h"
#include "avstdroad.h"
#include "calculgrille.h"
#include "cataloguefixture.h"
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "projetaero.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "trafic.h"
#include "typednumber.h"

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

// A user library of one asphalt.
const char *const LIBRARY =
    "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;"
    "SN;Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n"
    "!;ub-labo;bitum;Labo A;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;"
    "Labo;2350;1;2.0;2.1\n";

// Values that no rule of the page gives a layer.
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
    QUrl save(Desk &desk, const QString &name) { return desk.saved(m_dir.filePath(name)); }

    // Items written as a project section, with its end marker.
    static bool writeSection(const QString &path, const QStringList &items)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        StringItemWriter w(&f);
        for (const QString &item : items)
            w << item;
        const QByteArray marker = AeroMechSection::endMarker();
        return w.ok() && f.write(marker) == marker.size();
    }

    // The project read back from its file, opened as the window opens it.
    std::unique_ptr<Desk> reopen(const Desk &live, const QUrl &url)
    {
        return Desk::opened(&m_materials, live.mode, m_library, url);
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
            const QVariantList offered = AeroStructureModel::critereChoices(
                row.value("matType").toString(), row.value("bibNum").toInt(), row.value("bedrock").toBool());
            a.choice = offered.at(random.bounded(offered.size())).toInt();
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
            d.steps.updateStruct();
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

    // A value is a layer's own because the user typed it, never because of what it is: the walks where values and
    // rules met or parted by other ways than typing.
    void ownValuesAreFacts_data()
    {
        QTest::addColumn<int>("walk");
        QTest::newRow("rating: Hs typed meets its rule, then a layer above removed") << 1;
        QTest::newRow("the text a rounded Kr shows typed again, then the risk typed") << 2;
        QTest::newRow("a criterion switched away, a thickness, the criterion back") << 3;
        QTest::newRow("a file without the keys: SH 0 on a tensile strain nobody typed") << 4;
        QTest::newRow("static check: the platform's A is the check's, the rows the design structure's") << 5;
        QTest::newRow("rating: a value typed equal to what its rule gives, then the rule moves") << 6;
        QTest::newRow("a file without the keys: SH typed, judged the layer's own once") << 7;
    }

    void ownValuesAreFacts()
    {
        QFETCH(int, walk);
        Desk d(&m_materials, walk == 1 || walk == 6 ? Mode::Rating : Mode::Verification, m_library);
        d.create();
        const auto own = [&d](int row) { return d.layer(row)->getOwnAdmissible(); };
        const auto ruleOf = [&d](int row, const QString &key) {
            return ruleValues(d, row, AeroOwnValues::ownOf(d.layer(row))).value(key);
        };
        switch (walk) {
        case 1: {
            const int platform = d.rows() - 1;
            QCOMPARE(d.layer(platform)->getMateriau(), QStringLiteral("pf2"));
            d.model.setAdmissible(platform, "Hs", 0.12);
            // The asphalt base at 120 mm: the rule's Hs is the one typed.
            d.model.setThickness(1, 120.0);
            QCOMPARE_NEAR(d.held(0, "Hs"), 0.12, 1e-12, "the rule's Hs");
            QVERIFY(d.steps.removeLayer(0) == false);
            d.model.setThickness(0, 150.0);
            QCOMPARE_NEAR(d.held(platform - 1, "Hs"), 0.12, 0.0, "the Hs typed on pf2");
            QCOMPARE(own(platform - 1), QStringList{"Hs"});
            QCOMPARE_NEAR(d.held(0, "Hs"), 0.15, 1e-12, "the other layers' Hs follows the base course");
            break;
        }
        case 2: {
            const double kr = d.av(1)->getDblKr();
            QCOMPARE_NEAR(kr, 0.744018, 1e-6, "eb-gb3 of 180 mm at a risk of 5 %");
            QCOMPARE(AeroStructureModel::admissibleText("Kr", kr), QStringLiteral("0,74"));
            d.model.setAdmissible(1, "Kr", 0.74);
            QCOMPARE_NEAR(d.av(1)->getDblKr(), kr, 0.0, "the text shown, typed again");
            QCOMPARE(own(1), QStringList());
            d.model.setAdmissible(1, "R", 10.0);
            QCOMPARE_NEAR(d.av(1)->getDblKr(), 0.794342, 1e-6, "Kr at a risk of 10 %");
            QCOMPARE_NEAR(d.av(1)->getDblKr(), ruleOf(1, "Kr"), 1e-12, "Kr from its inputs");
            QCOMPARE(own(1), QStringList{"R"});
            break;
        }
        case 3: {
            d.model.setCritere(1, 0);
            d.model.setThickness(1, 50.0);
            d.model.setCritere(1, 1);
            QCOMPARE_NEAR(d.av(1)->getDblSh(), 0.01, 1e-15, "SH of a 50 mm base course");
            QCOMPARE_NEAR(d.av(1)->getDblKr(), ruleOf(1, "Kr"), 1e-12, "Kr from SH");
            d.model.setThickness(1, 120.0);
            QCOMPARE_NEAR(d.av(1)->getDblSh(), 0.016, 1e-15, "SH of a 120 mm base course");
            QCOMPARE_NEAR(d.av(1)->getDblKr(), ruleOf(1, "Kr"), 1e-12, "Kr from SH");
            QCOMPARE(own(1), QStringList());
            break;
        }
        case 4:
        case 7: {
            // SH 0 (a record that came so) or 0.05 (typed) on the asphalt base, in a file written before layers
            // kept which values they hold of their own.
            const double sh = walk == 4 ? 0.0 : 0.05;
            if (walk == 7)
                d.model.setAdmissible(1, "Sh", sh);
            const QUrl url = save(d, QString("older%1.zasp").arg(walk));
            QVERIFY(url.isValid());
            QStringList items = stringitems::ofFile(url.toLocalFile());
            for (int at = items.indexOf(AeroMechSection::OWN_VALUES_KEY); at >= 0;
                 at = items.indexOf(AeroMechSection::OWN_VALUES_KEY))
                items.erase(items.begin() + at, items.begin() + at + 2);
            // As the page left it: Kr from that SH.
            const int second = items.indexOf("VASh\n", items.indexOf("VASh\n") + 1);
            const int kr = items.indexOf("VAKr\n", second);
            QVERIFY(second > 0 && kr > second);
            items[second + 1] = QString::number(sh);
            const AVStdRoad *av = d.av(1);
            items[kr + 1] = QString::number(krOf(av->getDblR(), sh, av->getDblSn(), av->getDblMUnB()), 'g', 6);
            QVERIFY(writeSection(url.toLocalFile(), items));
            auto back = reopen(d, url);
            QVERIFY(back);
            QCOMPARE(back->layer(1)->getOwnAdmissible(), walk == 4 ? QStringList() : QStringList{"Sh"});
            back->model.setThickness(2, 280.0);
            QCOMPARE_NEAR(back->av(1)->getDblSh(), walk == 4 ? 0.025 : sh, 0.0, "SH");
            QCOMPARE_NEAR(back->av(1)->getDblKr(), ruleOf(1, "Kr"), 1e-12, "Kr from SH");
            // The damage is the one of the live project read back from a file that keeps which values are typed.
            auto kept = reopen(d, save(d, QString("newer%1.zasp").arg(walk)));
            QVERIFY(kept);
            kept->model.setThickness(2, 280.0);
            const QList<double> expected = kept->damages();
            const QList<double> read = back->damages();
            QCOMPARE(read.size(), 2);
            QCOMPARE(read.size(), expected.size());
            for (int k = 0; k < read.size(); ++k)
                QCOMPARE_NEAR(read.at(k), expected.at(k), 1e-9 * expected.at(k), "the same damage");
            break;
        }
        case 5: {
            const int platform = d.rows() - 1;
            QCOMPARE(d.av(platform)->getCritere(), 3);
            d.model.setAdmissible(platform, "A", 9876.0);
            d.play(Action::of(Action::StaticCheck, 1));
            QVariantMap row = d.model.layers().at(platform).toMap();
            QCOMPARE_NEAR(row.value("A").toDouble(), 24000.0, 0.0, "the check's A, shown");
            QVERIFY(row.value("staticA").toBool());
            QVERIFY(!d.model.takesAdmissible(platform, "A"));
            // The text shown typed: the design structure keeps its own.
            d.model.setAdmissible(platform, "A", 24000.0);
            QCOMPARE_NEAR(d.held(platform, "A"), 9876.0, 0.0, "the A typed on the design structure");
            const QVariantList rows = d.model.layers();
            for (int i = 0; i < d.rows(); ++i) {
                for (const QString &key : AeroOwnValues::keys()) {
                    if (i == platform && key == "A")
                        continue;
                    QCOMPARE_NEAR(rows.at(i).toMap().value(key).toDouble(),
                                  AeroStructureModel::pageValue(key, AeroOwnValues::valueOf(*d.av(i), key)), 0.0,
                                  qPrintable(QString("row %1 %2 as the design structure holds it").arg(i).arg(key)));
                }
            }
            d.play(Action::of(Action::StaticCheck, 0));
            QCOMPARE_NEAR(d.model.layers().at(platform).toMap().value("A").toDouble(), 9876.0, 0.0, "A typed, shown");
            break;
        }
        case 6: {
            d.model.setAdmissible(3, "Hs", 0.2);
            QCOMPARE_NEAR(ruleOf(3, "Hs"), 0.18, 1e-12, "the base course's height");
            d.model.setAdmissible(3, "Hs", 0.18);
            d.model.setThickness(1, 120.0);
            QCOMPARE_NEAR(d.held(3, "Hs"), 0.18, 0.0, "the Hs typed");
            QCOMPARE_NEAR(d.held(2, "Hs"), 0.12, 1e-12, "the other layers' Hs follows the base course");
            QCOMPARE(own(3), QStringList{"Hs"});
            break;
        }
        default:
            break;
        }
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

    // The project file keeps six significant digits of every admissible value. A value typed with up to six is the
    // one held, saved and read back, the very number; with one more the field refuses it, saying what the file would
    // read back and the value kept, and the layer is left as it was. The text a field shows, typed again, changes
    // nothing, whatever digits the value behind it holds.
    void typedDigitsThroughTheFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("readBack"); // what the file would give back, as a French message writes it; empty
                                               // when the value is taken
        const int verification = int(Mode::Verification);
        QTest::newRow("SH 0,0251234") << verification << 1 << "Sh"
                                      << "0,0251234"
                                      << "";
        QTest::newRow("SH 0,0251234567") << verification << 1 << "Sh"
                                         << "0,0251234567"
                                         << "0,0251235";
        QTest::newRow("SH 2,51234e-2") << verification << 1 << "Sh"
                                       << "2,51234e-2"
                                       << "";
        QTest::newRow("risk 2,51234 %") << verification << 1 << "R"
                                        << "2,51234"
                                        << "";
        QTest::newRow("risk 2,5123456 %") << verification << 1 << "R"
                                          << "2,5123456"
                                          << "2,51235";
        QTest::newRow("risk 12,3456 %") << verification << 0 << "R"
                                        << "12.3456"
                                        << "";
        QTest::newRow("eps6 123,456") << verification << 1 << "Epsi6"
                                      << "123,456"
                                      << "";
        QTest::newRow("eps6 123,4567") << verification << 1 << "Epsi6"
                                       << "123,4567"
                                       << "123,457";
        QTest::newRow("-1/b 5,12345") << verification << 1 << "MUnB"
                                      << "5,12345"
                                      << "";
        QTest::newRow("-1/b 5,123456") << verification << 1 << "MUnB"
                                       << "5,123456"
                                       << "5,12346";
        QTest::newRow("SN 0,312345") << verification << 1 << "Sn"
                                     << "0,312345"
                                     << "";
        QTest::newRow("SN 0,3123456") << verification << 1 << "Sn"
                                      << "0,3123456"
                                      << "0,312346";
        QTest::newRow("Kr 0,612345") << verification << 1 << "Kr"
                                     << "0,612345"
                                     << "";
        QTest::newRow("Kr 0,6123456") << verification << 1 << "Kr"
                                      << "0,6123456"
                                      << "0,612346";
        QTest::newRow("1/Ks 1,12345") << verification << 1 << "Ks"
                                      << "1,12345"
                                      << "";
        QTest::newRow("1/Kd 1,234567") << verification << 1 << "Kd"
                                       << "1,234567"
                                       << "1,23457";
        QTest::newRow("A 123456") << verification << 4 << "A"
                                  << "123456"
                                  << "";
        QTest::newRow("A 123456,7") << verification << 4 << "A"
                                    << "123456,7"
                                    << "123\u00a0457";
        QTest::newRow("A 12345,67") << verification << 4 << "A"
                                    << "12345,67"
                                    << "12\u00a0345,7";
        QTest::newRow("rating: Hs 0,123456") << int(Mode::Rating) << 3 << "Hs"
                                             << "0,123456"
                                             << "";
        QTest::newRow("rating: Hs 0,1234567") << int(Mode::Rating) << 3 << "Hs"
                                              << "0,1234567"
                                              << "0,123457";
    }

    void typedDigitsThroughTheFile()
    {
        QFETCH(int, mode);
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, readBack);
        Desk d(&m_materials, static_cast<Mode>(mode), m_library);
        d.create();
        QVERIFY(d.model.takesAdmissible(row, key));
        double value = 0.0;
        QVERIFY(TypedNumber::read(typed, value) == TypedNumber::Fault::None);
        const auto shown = [](const Desk &desk, int r, const QString &k) {
            return AeroStructureModel::admissibleText(
                k, AeroStructureModel::pageValue(k, AeroOwnValues::valueOf(*desk.av(r), k)));
        };
        const QString kept = shown(d, row, key);
        const double before = d.held(row, key);
        const QString refusal = d.model.admissibleRefusal(key, value, typed, kept);
        d.model.setAdmissible(row, key, value);
        if (!readBack.isEmpty()) {
            QCOMPARE(refusal, QString("%1 : le fichier du projet garde 6 chiffres significatifs et relirait %2 ; la "
                                      "valeur %3 est conservée.")
                                  .arg(MessageNumber::typed(typed), readBack,
                                       kept.isEmpty() ? QString("non renseignée") : MessageNumber::typed(kept)));
            QCOMPARE_NEAR(d.held(row, key), before, 0.0, "the value kept");
            QCOMPARE(d.layer(row)->getOwnAdmissible(), QStringList());
            return;
        }
        QCOMPARE(refusal, QString());
        QVERIFY(d.layer(row)->getOwnAdmissible().contains(key));
        // The risk is held as a fraction: the number typed, within the rounding of a division by 100.
        QCOMPARE_NEAR(d.held(row, key), value, key == "R" ? 1e-14 * value : 0.0, "the value typed");
        const double held = AeroOwnValues::valueOf(*d.av(row), key);
        const QUrl url =
            save(d, QString("digits-%1.zasp").arg(QString(QTest::currentDataTag()).remove(QRegularExpression("\\W"))));
        QVERIFY2(url.isValid(), qPrintable(d.project->sectionRefusal()));
        auto back = reopen(d, url);
        QVERIFY(back);
        QVERIFY(back->layer(row)->getOwnAdmissible().contains(key));
        QCOMPARE_NEAR(AeroOwnValues::valueOf(*back->av(row), key), held, 0.0, "the value read back");
        QCOMPARE(shown(*back, row, key), shown(d, row, key));
        // The text shown, and the value typed, typed again.
        const QString again = shown(*back, row, key);
        double shownValue = 0.0;
        QVERIFY(TypedNumber::read(again, shownValue) == TypedNumber::Fault::None);
        for (const double retyped : {shownValue, value}) {
            QCOMPARE(back->model.admissibleRefusal(key, retyped, again, again), QString());
            back->model.setAdmissible(row, key, retyped);
            QCOMPARE_NEAR(AeroOwnValues::valueOf(*back->av(row), key), held, 0.0, "typed again, unchanged");
        }
    }

    // A value a layer holds of its own that the file would read back as another (one no field takes, given here on
    // the layer as another way in could give it) makes the save fail, naming the layer, the value and what it would
    // be read back as; the file is not written.
    void saveRefusesAnOwnValueItWouldChange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("said");
        QTest::newRow("SH 0,0251234567") << "Sh" << 0.0251234567
                                         << "la couche 2 a la valeur saisie SH = 0,0251234567 : le fichier ne garde "
                                            "pas cette valeur, qui serait relue 0,0251235";
        QTest::newRow("risk 2,5123456 %") << "R" << 0.025123456
                                          << "la couche 2 a la valeur saisie Risque = 2,5123456 % : le fichier ne "
                                             "garde pas cette valeur, qui serait relue 2,51235 %";
        QTest::newRow("SH 0,0251234") << "Sh" << 0.0251234 << "";
    }

    void saveRefusesAnOwnValueItWouldChange()
    {
        QFETCH(QString, key);
        QFETCH(double, held);
        QFETCH(QString, said);
        Desk d(&m_materials, Mode::Verification, m_library);
        d.create();
        AeroOwnValues::setValue(*d.av(1), key, held);
        d.layer(1)->setOwnAdmissible({key});
        QCOMPARE(d.project->sectionRefusal(), said);
        const QUrl url =
            save(d, QString("lost-%1.zasp").arg(QString(QTest::currentDataTag()).remove(QRegularExpression("\\W"))));
        QCOMPARE(url.isValid(), said.isEmpty());
    }

    void randomSequences_data() { modeAndSeedRows(30); }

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
