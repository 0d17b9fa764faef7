// Materials chosen on the road and frost structure pages of a coupled project, as a user chooses them: a library (maybe
// another one after it), then its material on the road page or its frost category on the frost page, or "autre". The
// library pick binds the layer to the library's first material on the way, bituminous; what the whole choice keeps of
// the layer's admissible value (its ticked box, CAM, risk, NE and Ks) and what the page says of it are judged from
// the layer before the choice's first pick. Seeded random sequences of choices check after every pick that the words
// the page shows name each setting the choice so far did not keep and none it kept, that a material of the layer's
// class keeps them all and one of another class none, and that the layer holds no value typed over the material it
// was given; fixed rows for the choices a user met.
#include "avstdroad.h"
#include "coupleddesk.h"
#include "frostmat.h"
#include "layer.h"
#include "materialdb.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The settings of a layer's admissible value that its place in the pavement gives it, not its material.
struct Settings
{
    bool checked = false;
    double cam = 0.0;
    double risk = 0.0;
    double ne = 0.0;
    double ks = 0.0;

    bool operator==(const Settings &o) const
    {
        return checked == o.checked && cam == o.cam && risk == o.risk && ne == o.ne && ks == o.ks;
    }
};

Settings settingsOf(const Layer *l)
{
    const AVStdRoad *av = l->getAVStdRoad();
    return {av->getBoxChecked(), av->getDblCAM(), av->getDblR(), av->getDblNE(), av->getDblKs()};
}

QString describe(const Settings &s)
{
    return QStringLiteral("{%1, CAM %2, risk %3, NE %4, Ks %5}")
        .arg(s.checked ? QStringLiteral("ticked") : QStringLiteral("unticked"))
        .arg(s.cam)
        .arg(s.risk)
        .arg(s.ne)
        .arg(s.ks, 0, 'g', 12);
}

// The values a user gives the settings, with the words the French pages write them in: the list's Ks as the list
// names them.
struct Given
{
    double value;
    const char *words;
};
const Given CAMS[] = {{0.0, ""}, {0.8, "0,8"}, {1.0, "1"}, {0.5, "0,5"}};
const Given RISKS[] = {{0.0, ""}, {0.05, "5"}, {0.1, "10"}, {0.025, "2,5"}};
const Given NES[] = {
    {0.0, ""}, {2000000.0, "2\u00a0000\u00a0000"}, {1500000.0, "1\u00a0500\u00a0000"}, {123456.0, "123\u00a0456"}};
const Given KSS[] = {{0.0, ""},  {1.0 / 1.2, "1/1,2"}, {1.0 / 1.1, "1/1,1"}, {1.0 / 1.065, "1/1,065"},
                     {1.0, "1"}, {0.95, "0,95"}};

template <std::size_t N> QString wordsOf(const Given (&table)[N], double value)
{
    for (const Given &g : table) {
        if (g.value == value)
            return QString::fromUtf8(g.words);
    }
    return QStringLiteral("?%1").arg(value);
}

// The class of material of a type, which CAM and risk are given by: an unbound material and a platform are one.
QString classOf(const QString &type)
{
    if (type == QLatin1String("gntSo") || type == QLatin1String("plateForme"))
        return QStringLiteral("unbound");
    if (type == QLatin1String("bitum") || type == QLatin1String("trait") || type == QLatin1String("beton") ||
        type == QLatin1String("soTrait"))
        return type;
    return QString();
}

// The criterion the admissible-values page shows a layer with: its material's, or its value's own for a free layer.
int criterionOf(const Layer *l)
{
    const QString c = classOf(l->getMatType());
    if (c == QLatin1String("bitum"))
        return 1;
    if (c == QLatin1String("unbound"))
        return 3;
    if (!c.isEmpty())
        return 2;
    return l->getAVStdRoad()->getCritere();
}

// A layer as a choice starts from, and as a pick leaves it.
struct LayerState
{
    Settings settings;
    QString type;
    int criterion = 0;
    QString name;
};

LayerState stateOf(const Layer *l)
{
    return {settingsOf(l), l->getMatType(), criterionOf(l), l->getMateriau()};
}

// The words of a setting that was not kept, as the page names it in its list ("CAM 0,8", "Ks 1/1,1").
QStringList lostWords(const LayerState &before, const Settings &now)
{
    QStringList lost;
    const Settings &b = before.settings;
    // The page gives a layer checked on the platform's strain no risk nor Ks: what it holds of them is no setting.
    const bool fatigue = before.criterion != 3;
    if (b.cam != 0.0 && b.cam != now.cam)
        lost << QStringLiteral("CAM ") + wordsOf(CAMS, b.cam);
    if (fatigue && b.risk != 0.0 && b.risk != now.risk)
        lost << QStringLiteral("risque ") + wordsOf(RISKS, b.risk) + QStringLiteral(" %");
    if (b.ne != 0.0 && b.ne != now.ne)
        lost << QStringLiteral("NE ") + wordsOf(NES, b.ne);
    if (fatigue && b.ks != 0.0 && b.ks != now.ks)
        lost << QStringLiteral("Ks ") + wordsOf(KSS, b.ks);
    return lost;
}

// Whether the page's words name the setting: as an item of its list, before a comma, "et" or "non repris".
bool names(const QString &words, const QString &item)
{
    return words.contains(item + QLatin1Char(',')) || words.contains(item + QStringLiteral(" et ")) ||
           words.contains(item + QStringLiteral(" non repris"));
}

// What is wrong with the words the page shows after a pick, and with the layer, for the choice from `before`; empty
// when nothing is.
QStringList judge(const LayerState &before, const Layer *l, const QString &words)
{
    QStringList wrong;
    const Settings now = settingsOf(l);
    const QStringList lost = lostWords(before, now);
    const bool unticked = before.settings.checked && !now.checked;
    for (const QString &item : lost) {
        if (!names(words, item))
            wrong << QStringLiteral("\"%1\" lost, not said").arg(item);
    }
    if (unticked && !words.contains(QStringLiteral("case décochée")))
        wrong << QStringLiteral("the box unticked, not said");
    // What the words name was lost: a setting kept is not said to have gone.
    for (const char *label : {"CAM ", "risque ", "NE ", "Ks "}) {
        const QString prefix = QString::fromUtf8(label);
        const bool said = words.contains(prefix);
        const bool gone = std::any_of(lost.begin(), lost.end(), [&](const QString &s) { return s.startsWith(prefix); });
        if (said && !gone)
            wrong << QStringLiteral("\"%1\" said, but not lost").arg(prefix.trimmed());
    }
    if (words.contains(QStringLiteral("case décochée")) && !unticked)
        wrong << QStringLiteral("the box said unticked, but it is not");
    if (lost.isEmpty() && !unticked && !words.isEmpty())
        wrong << QStringLiteral("words with nothing lost");
    // A material of the layer's class keeps the settings, one of another class starts from a new layer's.
    const QString from = classOf(before.type);
    const QString to = classOf(l->getMatType());
    if (!to.isEmpty() && l->getBibNum() > 0) {
        const bool same = from.isEmpty() ? before.criterion == criterionOf(l) : from == to;
        if (same && !(now == before.settings))
            wrong << QStringLiteral("of the same class (%1), the settings %2 became %3")
                         .arg(to, describe(before.settings), describe(now));
        if (!same && !(now == Settings()))
            wrong << QStringLiteral("of another class (%1 to %2), the settings %3 kept")
                         .arg(from.isEmpty() ? QStringLiteral("criterion %1").arg(before.criterion) : from, to,
                              describe(now));
    }
    if (!l->getTypedValues().isEmpty())
        wrong << QStringLiteral("values typed over another material: %1")
                     .arg(l->getTypedValues().join(QStringLiteral(", ")));
    return wrong;
}

// The position of a material in the road page's list of library bib, by name; -1 when it holds none of that name.
int materialPosition(const RoadStructureModel &model, int bib, const QString &name)
{
    const QVariantList mats = model.matBibs().value(bib).toMap().value(QStringLiteral("mat")).toList();
    for (int p = 0; p < mats.size(); ++p) {
        if (mats.at(p).toMap().value(QStringLiteral("name")).toString() == name)
            return p;
    }
    return -1;
}

// The library of that name in the road page's list (entry 0 "autre"), which the frost page numbers the same way.
int libraryPosition(const RoadStructureModel &model, const QString &name)
{
    const QVariantList bibs = model.matBibs();
    for (int b = 0; b < bibs.size(); ++b) {
        if (bibs.at(b).toMap().value(QStringLiteral("name")).toString() == name)
            return b;
    }
    return -1;
}

int categoryPosition(const MaterialDB *db, int bib, const QString &name)
{
    for (int c = 0; c < db->getNbFrostMat(bib - 1); ++c) {
        if (db->getFrostMat(bib - 1, c)->getName() == name)
            return c;
    }
    return -1;
}

} // namespace

class tst_MaterialChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomChoices_data();
    void randomChoices();
    void choiceInTwoPicks_data();
    void choiceInTwoPicks();

private:
    QTemporaryDir m_work;
};

void tst_MaterialChoices::initTestCase()
{
    QVERIFY(m_work.isValid());
}

void tst_MaterialChoices::randomChoices_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {7u, 2024u, 31337u, 600613u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// One sequence per seed on any machine: the failure lists the seed and every step played, which replay it.
void tst_MaterialChoices::randomChoices()
{
    QFETCH(quint32, seed);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("seq-XXXXXX")));
    QVERIFY(folder.isValid());
    CoupledDesk desk(folder.path());
    QRandomGenerator random(seed);
    QStringList played;
    // The steps played are printed a line each, so that none is cut from a long sequence.
    const auto fail = [&](const QStringList &wrong) {
        qInfo().noquote() << QStringLiteral("seed %1 replays these steps:").arg(seed);
        for (const QString &step : qAsConst(played))
            qInfo().noquote() << QStringLiteral("  ") + step;
        return QStringLiteral("seed %1, after the last step above: %2").arg(seed).arg(wrong.join(QStringLiteral("; ")));
    };
    const auto pickOf = [&random](int count, int avoided) {
        // A value of the list other than the one held, which the page would not take as a change.
        int v = int(random.bounded(count - 1));
        return v >= avoided && avoided >= 0 ? v + 1 : v;
    };
    constexpr int CHOICES = 60;
    for (int c = 0; c < CHOICES; ++c) {
        const bool frost = random.bounded(2) == 1;
        if (desk.frostShown() != frost) {
            desk.showFrost(frost);
            played << (frost ? QStringLiteral("frost page shown") : QStringLiteral("road page shown"));
        }
        Structure *s = desk.structure();
        const int row = int(random.bounded(s->getLayerNb()));
        Layer *l = s->getLayer(row);
        // The settings the user gave the layer on the admissible-values page before choosing: always others than it
        // holds, so that the choice begins here.
        Settings given = settingsOf(l);
        do {
            given.checked = random.bounded(3) != 0;
            given.cam = CAMS[random.bounded(4)].value;
            given.risk = RISKS[random.bounded(4)].value;
            given.ne = NES[random.bounded(4)].value;
            given.ks = KSS[random.bounded(6)].value;
        } while (given == settingsOf(l));
        AVStdRoad *av = l->getAVStdRoad();
        av->setBoxChecked(given.checked);
        av->setDblCAM(given.cam);
        av->setDblR(given.risk);
        av->setDblNE(given.ne);
        av->setDblKs(given.ks);
        played << QStringLiteral("row %1 (%2) given %3").arg(row + 1).arg(l->getMateriau(), describe(given));
        const LayerState before = stateOf(l);
        // One or two libraries, then most often the material or category, sometimes "autre".
        const int libraries = random.bounded(4) == 0 ? 2 : 1;
        const int end = int(random.bounded(10)); // 0..6 the second pick, 7 "autre", 8..9 none
        const int bibCount = desk.roadModel().matBibs().size();
        for (int p = 0; p <= libraries; ++p) {
            QString words;
            QString step;
            if (p < libraries || end == 7) {
                if (p == libraries && l->getBibNum() == 0)
                    break;
                const int bib = p == libraries ? 0 : 1 + pickOf(bibCount - 1, l->getBibNum() - 1);
                step = QStringLiteral("%1 library %2 on row %3").arg(frost ? "frost" : "road").arg(bib).arg(row + 1);
                if (frost) {
                    desk.frostModel().setLibrary(row, bib);
                    words = desk.frostModel().notice();
                } else {
                    words = desk.roadModel().setLibrary(row, bib);
                }
            } else if (end <= 6 && l->getBibNum() > 0) {
                if (frost) {
                    const int count = desk.db()->getNbFrostMat(l->getBibNum() - 1);
                    if (count < 2)
                        break;
                    const int category = pickOf(count, l->getBibNumMatType());
                    step = QStringLiteral("frost category %1 on row %2").arg(category).arg(row + 1);
                    desk.frostModel().setCategory(row, category);
                    words = desk.frostModel().notice();
                } else {
                    const int count =
                        desk.roadModel().matBibs().value(l->getBibNum()).toMap().value("mat").toList().size();
                    const int material = int(random.bounded(count));
                    step = QStringLiteral("road material %1 on row %2").arg(material).arg(row + 1);
                    words = desk.roadModel().setMaterial(row, material);
                }
            } else {
                break;
            }
            played << QStringLiteral("%1: %2, said \"%3\"").arg(step, l->getMateriau(), words);
            const QStringList wrong = judge(before, l, words);
            if (!wrong.isEmpty())
                QFAIL(qPrintable(fail(wrong)));
        }
    }
}

// The choices met on the default structure of a new project (eb-bbsg3, eb-gb3, eb-gb3 over the platform pf2, all of
// NF P98-086 2019): the platform or the first eb-gb3 given settings, then another library picked and a material or
// category of it. Of the layer's class, every setting stays and nothing is said; of another, none stays and the
// page names them all (a platform's, which has no risk nor Ks, without those).
void tst_MaterialChoices::choiceInTwoPicks_data()
{
    QTest::addColumn<bool>("frost");     // picked on the frost page (library then category), else on the road page
    QTest::addColumn<int>("row");        // from 0
    QTest::addColumn<QString>("second"); // the material or category picked in library NFP98-086 2011
    QTest::addColumn<QString>("said");   // the words shown at the end; empty for the settings all kept
    const QString platform = QStringLiteral("(CAM 1 et NE 123\u00a0456 non repris, case décochée)");
    const QString bituminous =
        QStringLiteral("(CAM 0,8, risque 5 %, NE 2\u00a0000\u00a0000 et Ks 1/1,1 non repris, case décochée)");
    QTest::newRow("road, pf2 to pf2") << false << 3 << "pf2"
                                      << "";
    QTest::newRow("road, pf2 to scv-t1") << false << 3 << "scv-t1" << platform;
    QTest::newRow("road, eb-gb3 to eb-gb3") << false << 1 << "eb-gb3"
                                            << "";
    QTest::newRow("road, eb-gb3 to gc-t3") << false << 1 << "gc-t3" << bituminous;
    QTest::newRow("frost, pf2 to gnt") << true << 3 << "gnt"
                                       << "";
    QTest::newRow("frost, pf2 to scv") << true << 3 << "scv" << platform;
    QTest::newRow("frost, eb-gb3 to gb") << true << 1 << "gb"
                                         << "";
    QTest::newRow("frost, eb-gb3 to gc") << true << 1 << "gc" << bituminous;
}

void tst_MaterialChoices::choiceInTwoPicks()
{
    QFETCH(bool, frost);
    QFETCH(int, row);
    QFETCH(QString, second);
    QFETCH(QString, said);
    QTemporaryDir folder(m_work.filePath(QStringLiteral("fixed-XXXXXX")));
    QVERIFY(folder.isValid());
    CoupledDesk desk(folder.path());
    if (frost)
        desk.showFrost(true);
    Layer *l = desk.structure()->getLayer(row);
    AVStdRoad *av = l->getAVStdRoad();
    // A platform's value is given CAM and NE only; a layer above it, risk and Ks too.
    const Settings given =
        row == 3 ? Settings{true, 1.0, 0.0, 123456.0, 0.0} : Settings{true, 0.8, 0.05, 2000000.0, 1.0 / 1.1};
    av->setBoxChecked(given.checked);
    av->setDblCAM(given.cam);
    av->setDblR(given.risk);
    av->setDblNE(given.ne);
    av->setDblKs(given.ks);
    const QString was = l->getMateriau();
    const int bib = libraryPosition(desk.roadModel(), QStringLiteral("NFP98-086 2011"));
    QVERIFY(bib > 0);
    QString words;
    if (frost) {
        desk.frostModel().setLibrary(row, bib);
        const int category = categoryPosition(desk.db(), bib, second);
        QVERIFY2(category >= 0, qPrintable(second));
        desk.frostModel().setCategory(row, category);
        words = desk.frostModel().notice();
    } else {
        desk.roadModel().setLibrary(row, bib);
        const int material = materialPosition(desk.roadModel(), bib, second);
        QVERIFY2(material >= 0, qPrintable(second));
        words = desk.roadModel().setMaterial(row, material);
    }
    QCOMPARE(l->getBibNum(), bib);
    if (said.isEmpty()) {
        QCOMPARE(words, QString());
        QVERIFY2(settingsOf(l) == given, qPrintable(describe(settingsOf(l))));
        return;
    }
    QVERIFY2(settingsOf(l) == Settings(), qPrintable(describe(settingsOf(l))));
    const QString expected = QStringLiteral("Couche %1 : %2 n'est pas de la classe de matériau de %3 : sa valeur "
                                            "admissible repart des réglages d'une nouvelle couche %4, à saisir de "
                                            "nouveau sur la page des valeurs admissibles.")
                                 .arg(row + 1)
                                 .arg(l->getMateriau(), was, said);
    QCOMPARE(words, expected);
}

QTEST_GUILESS_MAIN(tst_MaterialChoices)
#include "tst_materialchoices.moc"
