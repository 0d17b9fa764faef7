// Random sequences of what a user does with a user library on a coupled road and frost project: materials of the
// library chosen on the road page or by frost category on the frost page, values typed on those layers (modulus, ν,
// admissible-value inputs, thermal values), "Charger" of files of that library whose values changed, save and re-open.
// After every step each layer bound to the library holds the values of the file last loaded, but for those typed on
// it, and its frost category is the one chosen; after a "Charger" the layers whose values changed are named, and a
// checked layer's admissible value is the one of the inputs it then holds.
#include "avstdroad.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostmat.h"
#include "layer.h"
#include "libraryvalues.h"
#include "materialdb.h"
#include "roadadmissibleform.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Values = QMap<QString, double>;

const QString LIBRARY = QStringLiteral("Labo W");
const QStringList MATERIALS{QStringLiteral("uw-bb"), QStringLiteral("uw-gc"), QStringLiteral("uw-nt")};

// An asphalt, a cement-bound gravel and an unbound gravel, in three files of the library: each file changes every
// value and the order of the lines (so that no material nor frost category keeps its number), and the third has no
// cement-bound gravel.
const char *const BB[3] = {
    "!;uw-bb;bitum;Labo W;;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;900;Enrobé W;2350;1;2.0;2.1",
    "!;uw-bb;bitum;Labo W;;0.33;;108;5.5;;;;0.3;0.015;1.2;;15000;12500;8600;4400;1600;1000;Enrobé W;2380;1.5;2.2;2.3",
    "!;uw-bb;bitum;Labo W;;0.34;;95;4.5;;;;0.2;0.012;1.3;;13000;10000;6400;3200;1200;800;Enrobé W;2300;0.5;1.9;2.0"};
const char *const GC[2] = {
    "!;uw-gc;trait;Labo W;23000;0.25;0.75;;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2250;3;1.8;1.9",
    "!;uw-gc;trait;Labo W;26000;0.27;0.85;;13;;;;1.1;0.04;1.5;0.9;;;;;;;Grave ciment W;2280;4;1.7;1.8"};
const char *const NT[3] = {"!;uw-nt;gntSo;Labo W;400;0.35;;;;-0.222;16000;12000;;;;;;;;;;;Gnt W;2200;4;1.8;2.0",
                           "!;uw-nt;gntSo;Labo W;480;0.32;;;;-0.25;17000;13000;;;;;;;;;;;Gnt W;2230;5;1.6;1.9",
                           "!;uw-nt;gntSo;Labo W;350;0.36;;;;-0.2;15000;11000;;;;;;;;;;;Gnt W;2150;3;1.9;2.1"};

// What each file gives each material, written out from its line: the modulus at 15 °C and 10 Hz (an asphalt's
// halfway between its 10 °C and 20 °C moduli), and an unbound gravel's A at a traffic below 250 000 (its first
// constant), as no traffic is typed; a layer that took the material in place of another keeps that one's traffic,
// and its A is then the one of that traffic (highTrafficA at 250 000 and more).
Values given(int file, const QString &material)
{
    if (material == QLatin1String("uw-bb")) {
        const Values v[3] = {{{"module", 5250},
                              {"nu", 0.35},
                              {"epsi6", 100},
                              {"munb", 5},
                              {"sn", 0.25},
                              {"kc", 1.1},
                              {"edd", 7000},
                              {"ro", 2350},
                              {"w", 1},
                              {"ldang", 2.0},
                              {"ldag", 2.1}},
                             {{"module", 6500},
                              {"nu", 0.33},
                              {"epsi6", 108},
                              {"munb", 5.5},
                              {"sn", 0.3},
                              {"kc", 1.2},
                              {"edd", 8600},
                              {"ro", 2380},
                              {"w", 1.5},
                              {"ldang", 2.2},
                              {"ldag", 2.3}},
                             {{"module", 4800},
                              {"nu", 0.34},
                              {"epsi6", 95},
                              {"munb", 4.5},
                              {"sn", 0.2},
                              {"kc", 1.3},
                              {"edd", 6400},
                              {"ro", 2300},
                              {"w", 0.5},
                              {"ldang", 1.9},
                              {"ldag", 2.0}}};
        return v[file];
    }
    if (material == QLatin1String("uw-gc")) {
        const Values v[2] = {{{"module", 23000},
                              {"nu", 0.25},
                              {"sigma6", 0.75},
                              {"munb", 15},
                              {"sn", 1},
                              {"sh", 0.03},
                              {"kc", 1.4},
                              {"kd", 1},
                              {"ro", 2250},
                              {"w", 3},
                              {"ldang", 1.8},
                              {"ldag", 1.9}},
                             {{"module", 26000},
                              {"nu", 0.27},
                              {"sigma6", 0.85},
                              {"munb", 13},
                              {"sn", 1.1},
                              {"sh", 0.04},
                              {"kc", 1.5},
                              {"kd", 0.9},
                              {"ro", 2280},
                              {"w", 4},
                              {"ldang", 1.7},
                              {"ldag", 1.8}}};
        return file < 2 ? v[file] : Values();
    }
    const Values v[3] = {{{"module", 400},
                          {"nu", 0.35},
                          {"a", 16000},
                          {"b", -0.222},
                          {"ro", 2200},
                          {"w", 4},
                          {"ldang", 1.8},
                          {"ldag", 2.0}},
                         {{"module", 480},
                          {"nu", 0.32},
                          {"a", 17000},
                          {"b", -0.25},
                          {"ro", 2230},
                          {"w", 5},
                          {"ldang", 1.6},
                          {"ldag", 1.9}},
                         {{"module", 350},
                          {"nu", 0.36},
                          {"a", 15000},
                          {"b", -0.2},
                          {"ro", 2150},
                          {"w", 3},
                          {"ldang", 1.9},
                          {"ldag", 2.1}}};
    return v[file];
}

// An unbound gravel's A at a traffic of 250 000 and more (its second constant), file by file.
double highTrafficA(int file)
{
    const double a[3] = {12000, 13000, 11000};
    return a[file];
}

double heldValue(const Layer *l, const QString &key)
{
    const AVStdRoad *av = l->getAVStdRoad();
    const QMap<QString, double> values{
        {"module", l->getModule()},     {"nu", l->getNu()},         {"epsi6", av->getDblEpsi6()},
        {"sigma6", av->getDblSigma6()}, {"munb", av->getDblMUnB()}, {"edd", av->getDblEDD()},
        {"etf", av->getDblETF()},       {"sh", av->getDblSh()},     {"sn", av->getDblSn()},
        {"kc", av->getDblKc()},         {"kd", av->getDblKd()},     {"a", av->getDblA()},
        {"b", av->getDblb()},           {"ro", l->getRo()},         {"w", l->getW()},
        {"ldang", l->getLdang()},       {"ldag", l->getLdag()}};
    return values.value(key, qQNaN());
}

// Values typed on the pages, none of them one a file gives.
const QMap<QString, QList<double>> TYPED{{"module", {1111, 2222, 15555, 33333}},
                                         {"nu", {0.21, 0.29, 0.31, 0.4}},
                                         {"epsi6", {92, 121}},
                                         {"sigma6", {0.66, 1.02}},
                                         {"munb", {6.5, 3.9, 11.5}},
                                         {"sn", {0.41, 0.17, 0.77}},
                                         {"kc", {1.7, 2.5}},
                                         {"ro", {2111, 2444}},
                                         {"ldag", {1.33, 2.77}}};

// The admissible-value inputs the form offers a layer of that material to type.
QStringList typedInputs(const QString &material)
{
    if (material == QLatin1String("uw-bb"))
        return {"epsi6", "munb", "sn", "kc"};
    if (material == QLatin1String("uw-gc"))
        return {"sigma6", "munb", "sn", "kc"};
    return {};
}

// What a layer of the library holds that the test follows: its material, and the values typed on it since.
struct Followed
{
    QString material;
    Values typed;
};

} // namespace

class tst_LibraryReloadSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sequences_data();
    void sequences();

private:
    QStringList play(quint32 seed, int steps);

    QTemporaryDir m_data;
    QTemporaryDir m_work;
    QList<QUrl> m_files;
};

void tst_LibraryReloadSequences::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
    const QList<QList<const char *>> bodies{{BB[0], GC[0], NT[0]}, {NT[1], GC[1], BB[1]}, {NT[2], BB[2]}};
    for (int i = 0; i < bodies.size(); ++i) {
        QFile file(m_work.filePath(QStringLiteral("labo-w-%1.csv").arg(i + 1)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = "Marque;Nom;Type;Biblioth\xc3\xa8que;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;"
                          "SN;Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
        for (const char *line : bodies.at(i))
            text += QByteArray(line) + '\n';
        QVERIFY(file.write(text) == text.size());
        m_files << QUrl::fromLocalFile(file.fileName());
    }
}

QStringList tst_LibraryReloadSequences::play(quint32 seed, int steps)
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("seq-XXXXXX")));
    if (!folder.isValid())
        return {QStringLiteral("no folder for the project")};
    CoupledDesk desk(folder.path());
    RoadAdmissibleForm form;
    form.setStructureModel(&desk.roadModel());
    QRandomGenerator random(seed);
    QStringList played;
    QStringList problems;
    int current = 0;
    QMap<int, Followed> followed; // by row: the rows of the structure never move in these sequences
    const auto labo = [&desk] { return desk.db()->indexOfBib(LIBRARY); };
    const auto categoryOf = [&desk, &labo](const QString &name) {
        for (int k = 0; k < desk.db()->getNbFrostMat(labo()); ++k) {
            if (desk.db()->getFrostMat(labo(), k)->getName() == name)
                return k;
        }
        return -1;
    };
    // The road page's library list, then its material list, as the page's two cells choose them.
    const auto chooseMaterial = [&](int row, const QString &name) {
        RoadStructureModel &model = desk.roadModel();
        model.setLibrary(row, labo() + 1);
        const QVariantList mats = model.matBibs().value(labo() + 1).toMap().value(QStringLiteral("mat")).toList();
        for (int p = 0; p < mats.size(); ++p) {
            if (mats.at(p).toMap().value(QStringLiteral("name")).toString() == name)
                model.setMaterial(row, p);
        }
    };

    // The frost side shown once, as a user does to see it: from then on both sides work on one structure. Then the
    // library loaded and the three layers above the platform given its materials.
    desk.showFrost(true);
    desk.showFrost(false);
    desk.loadUserLibrary(m_files.at(0));
    for (int row = 0; row < 3; ++row) {
        chooseMaterial(row, MATERIALS.at(row));
        followed[row].material = MATERIALS.at(row);
    }
    for (int k = 0; k < steps; ++k) {
        const int row = int(random.bounded(3));
        const Followed f = followed.value(row);
        const int pick = int(random.bounded(100));
        QString step;
        QStringList said;
        int loaded = -1;
        if (pick < 22) {
            loaded = int(random.bounded(m_files.size()));
            step = QStringLiteral("Charger of file %1").arg(loaded + 1);
            said = desk.loadUserLibrary(m_files.at(loaded));
        } else if (pick < 30) {
            step = QStringLiteral("project saved and opened again");
            const QString failure = desk.saveAndReopen();
            if (!failure.isEmpty())
                problems << failure;
        } else if (pick < 40) {
            const QString name = MATERIALS.at(int(random.bounded(MATERIALS.size())));
            if (given(current, name).isEmpty()) {
                --k;
                continue;
            }
            step = QStringLiteral("row %1: material %2").arg(row + 1).arg(name);
            chooseMaterial(row, name);
            followed[row] = Followed{name, {}};
        } else if (pick < 48) {
            const QString name = MATERIALS.at(int(random.bounded(MATERIALS.size())));
            const int category = categoryOf(name);
            if (category < 0 || f.material.isEmpty()) {
                --k;
                continue;
            }
            step = QStringLiteral("row %1: frost category %2").arg(row + 1).arg(name);
            desk.showFrost(true);
            desk.frostModel().setCategory(row, category);
            desk.showFrost(false);
            // The category chosen gives the layer the library's material of that category.
            if (name != f.material)
                followed[row] = Followed{name, {}};
        } else if (pick < 60) {
            const bool modulus = random.bounded(2) == 0;
            const auto role = modulus ? RoadStructureModel::ModuleEditableRole : RoadStructureModel::NuEditableRole;
            if (f.material.isEmpty() || !desk.roadModel().data(desk.roadModel().index(row), role).toBool()) {
                --k;
                continue;
            }
            const QString key = modulus ? QStringLiteral("module") : QStringLiteral("nu");
            const double v = TYPED.value(key).at(int(random.bounded(TYPED.value(key).size())));
            step = QStringLiteral("row %1: %2 %3 typed").arg(row + 1).arg(key).arg(v);
            const QString refusal = modulus ? desk.roadModel().setModulus(row, QString::number(v))
                                            : desk.roadModel().setNu(row, QString::number(v));
            if (!refusal.isEmpty())
                problems << QStringLiteral("%1 refused: %2").arg(step, refusal);
            followed[row].typed.insert(key, v);
        } else if (pick < 82) {
            const QStringList keys = typedInputs(f.material);
            if (keys.isEmpty()) {
                --k;
                continue;
            }
            const QString key = keys.at(int(random.bounded(keys.size())));
            const double v = TYPED.value(key).at(int(random.bounded(TYPED.value(key).size())));
            step = QStringLiteral("row %1: admissible-value input %2 %3 typed").arg(row + 1).arg(key).arg(v);
            // The admissible-value page shown, the row's box ticked, a traffic and a risk given where none is, the
            // value typed, then the structure page shown again.
            form.reset();
            form.setChecked(row, true);
            if (form.text(QStringLiteral("ne")).isEmpty()) {
                form.setField(QStringLiteral("cam"), QStringLiteral("0.8"));
                form.setField(QStringLiteral("ne"), QStringLiteral("1000000"));
                form.setRisk(50);
            }
            if (key == QLatin1String("kc"))
                form.setKc(int(std::lround(v * 10)));
            else if (const QString refusal = form.setField(key, QString::number(v)); !refusal.isEmpty())
                problems << QStringLiteral("%1 refused: %2").arg(step, refusal);
            form.reset();
            followed[row].typed.insert(key, v);
        } else {
            const bool density = random.bounded(2) == 0;
            const QString key = density ? QStringLiteral("ro") : QStringLiteral("ldag");
            desk.showFrost(true);
            const bool editable =
                desk.frostModel().data(desk.frostModel().index(row), FrostStructureModel::EditableRole).toBool();
            if (f.material.isEmpty() || !editable) {
                desk.showFrost(false);
                --k;
                continue;
            }
            const double v = TYPED.value(key).at(int(random.bounded(TYPED.value(key).size())));
            step = QStringLiteral("row %1: thermal value %2 %3 typed").arg(row + 1).arg(key).arg(v);
            desk.frostModel().setValue(row, key, v);
            desk.showFrost(false);
            followed[row].typed.insert(key, v);
        }
        played << step;
        const auto fail = [&](const QString &what) {
            problems << QStringLiteral("after step %1 (%2): %3").arg(played.size()).arg(step, what);
        };
        QSet<int> renamed; // rows a "Charger" named
        if (loaded >= 0) {
            if (said.value(0).startsWith(QLatin1String("refused")))
                fail(said.join(QLatin1Char(' ')));
            // The rows whose values the file changed, and those it detaches, are named, each with its material.
            for (int r = 0; r < 3; ++r) {
                const Followed was = followed.value(r);
                if (was.material.isEmpty())
                    continue;
                const Values before = given(current, was.material);
                const Values now = given(loaded, was.material);
                bool changes = now.isEmpty();
                for (auto v = now.cbegin(); v != now.cend(); ++v)
                    changes = changes || (!was.typed.contains(v.key()) && v.value() != before.value(v.key()));
                const QRegularExpression line(QStringLiteral("^Couche %1 (\\(%2\\) )?: ").arg(r + 1).arg(was.material));
                const bool named = !said.filter(line).isEmpty();
                if (named)
                    renamed << r;
                if (changes != named)
                    fail(QStringLiteral("row %1 (%2) %3 in the notice: %4")
                             .arg(r + 1)
                             .arg(was.material, named ? QStringLiteral("named") : QStringLiteral("not named"),
                                  said.join(QStringLiteral(" / "))));
                if (now.isEmpty())
                    followed.remove(r);
            }
            current = loaded;
        }
        for (auto it = followed.cbegin(); it != followed.cend(); ++it) {
            const int r = it.key();
            const Followed &was = it.value();
            const Layer *held = desk.structure()->getLayer(r);
            const QString what = QStringLiteral("row %1 (%2)").arg(r + 1).arg(was.material);
            if (held->getBibName() != LIBRARY || held->getBibNum() != labo() + 1 ||
                held->getMateriau() != was.material) {
                fail(QStringLiteral("%1 is bound to %2 of %3").arg(what, held->getMateriau(), held->getBibName()));
                continue;
            }
            const FrostMat *category = desk.db()->getFrostMat(labo(), held->getBibNumMatType());
            if (!category || category->getName() != was.material)
                fail(QStringLiteral("%1 is of the frost category %2")
                         .arg(what, category ? category->getName() : "none"));
            Values expected = given(current, was.material);
            for (auto t = was.typed.cbegin(); t != was.typed.cend(); ++t)
                expected.insert(t.key(), t.value());
            if (expected.contains(QStringLiteral("a")) && !was.typed.contains(QStringLiteral("a")) &&
                held->getAVStdRoad()->getDblNE() >= LibraryValues::HIGH_TRAFFIC_NE)
                expected.insert(QStringLiteral("a"), highTrafficA(current));
            // An asphalt's E(θeq, f) is its modulus, which follows its material's law: never typed.
            if (was.material == QLatin1String("uw-bb")) {
                expected.insert(QStringLiteral("module"), given(current, was.material).value("module"));
                expected.insert(QStringLiteral("etf"), expected.value(QStringLiteral("module")));
            }
            for (auto v = expected.cbegin(); v != expected.cend(); ++v) {
                const double value = heldValue(held, v.key());
                // The 1/Kd field gives Kd back to ten digits.
                if (!closeenough::within(value, v.value(), 1e-9 * std::max(1.0, std::fabs(v.value()))))
                    fail(QStringLiteral("%1 holds %2 %3 where %4 %5 is expected")
                             .arg(what, v.key())
                             .arg(value, 0, 'g', 10)
                             .arg(v.value(), 0, 'g', 10)
                             .arg(was.typed.contains(v.key()) ? QStringLiteral("(typed)")
                                                              : QStringLiteral("(file %1)").arg(current + 1)));
            }
            // After a "Charger", a checked layer's admissible value is that of its inputs as they are: calculated
            // again for a layer whose values changed, else that or none.
            const AVStdRoad *av = held->getAVStdRoad();
            if (loaded >= 0 && av->getBoxChecked() && av->getCritere() == 1) {
                Layer copy(0.1, 1000, 0.35, 0, QString(), 0, QString(), QString(), 15, 10, 1, 1, nullptr, nullptr);
                copy.setAVStdRoad(const_cast<AVStdRoad *>(av));
                copy.getAVStdRoad()->setCritere(1);
                const double fresh = copy.getAVStdRoad()->testCalcEpsiT() == 0 ? copy.getAVStdRoad()->calcEpsiT() : 0.0;
                const bool none = !renamed.contains(r) && av->getEpsiT() == 0.0;
                if (!none && !closeenough::within(av->getEpsiT(), fresh, 1e-9 * std::max(1.0, fresh)))
                    fail(QStringLiteral("%1 shows the admissible strain %2 where its inputs give %3")
                             .arg(what)
                             .arg(av->getEpsiT(), 0, 'g', 10)
                             .arg(fresh, 0, 'g', 10));
            }
        }
    }
    if (problems.isEmpty())
        return problems;
    QStringList out{QStringLiteral("seed %1, steps played:").arg(seed)};
    for (int i = 0; i < played.size(); ++i)
        out << QStringLiteral("  %1. %2").arg(i + 1).arg(played.at(i));
    return out + problems;
}

void tst_LibraryReloadSequences::sequences_data()
{
    QTest::addColumn<quint32>("seed");
    // Seeds fixed so that a failure replays; a few loads in each sequence reach every path.
    for (quint32 seed = 1; seed <= 30; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_LibraryReloadSequences::sequences()
{
    QFETCH(quint32, seed);
    const QStringList problems = play(seed, 14);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_LibraryReloadSequences)
#include "tst_libraryreloadsequences.moc"
