/*
 * Checks a TEq project through its public interface: the default structure, load, traffic and ε6
 * law, the choice of layer materials, the temperature and frequency of bituminous layers, and two
 * signatures that tell whether inputs changed. Tests that need a project build their own
 * MaterialDB and ProjetTEq, so nothing carries over from one test to the next. Table-driven tests
 * take their rows from the slot of the same name ending in _data; the signature tables hold
 * functions that alter the project between two readings. Tests that need files write them in a
 * temporary folder.
 */
#include "avstdroad.h"
#include "canvasdata.h"
#include "closeenough.h"
#include "epsidata.h"
#include "jumelage.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "materialdb.h"
#include "projetteq.h"
#include "structure.h"
#include "thetadata.h"
#include "trafficdata.h"
#include "userlibraryfile.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Qt Test calls the private slots by itself and runs a test once for each row its _data slot adds.
// A test slot must therefore be declared here under private slots, and its _data partner must keep
// the same name before the suffix.
class TstProjetTEq : public QObject
{
    Q_OBJECT

private slots:
    void constructionDefaults();
    void plansToCalculate_data();
    void plansToCalculate();
    void newStructureKeepsTrafficLoadAndLaw();
    void newStructureReusesTheLibrary();
    void setAndClearStructure();
    void principalValues_data();
    void principalValues();
    void smallAccessors();
    void layerMaterialFromLibrary();
    void layerMaterialGivesTheLibraryValues_data();
    void layerMaterialGivesTheLibraryValues();
    void layerTemperatureFrequency_data();
    void layerTemperatureFrequency();
    void layerTemperatureFrequencyModulus();
    void inputSignature_data();
    void inputSignature();
    void unfiledSignature_data();
    void unfiledSignature();
    void userLibraryChangedUnderTheLayers();
};

void TstProjetTEq::constructionDefaults()
{
    // The database is declared before the project that receives its address, so it is destroyed
    // after it. The other tests keep this order.
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    Structure *s = p.getStructure();
    QVERIFY(s);
    // A failed QCOMPARE leaves the test at once, so the loop below does not ask for layers that
    // are not there.
    QCOMPARE(s->getLayerNb(), 4);
    const QStringList names = {"GB20-PG58-34", "MG20", "MG112", "SM"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s->getLayer(i)->getMateriau(), names.at(i));
    // Only the first and last layers are asserted as checked, with different criteria: 1 for the
    // bituminous layer and 3 for the last one.
    QVERIFY(s->getLayer(0)->getAVStdRoad()->getBoxChecked());
    QCOMPARE(s->getLayer(0)->getAVStdRoad()->getCritere(), 1);
    QCOMPARE(s->getLayer(0)->getCalcPlan(), 1);
    QVERIFY(s->getLayer(3)->getAVStdRoad()->getBoxChecked());
    QCOMPARE(s->getLayer(3)->getAVStdRoad()->getCritere(), 3);
    QCOMPARE(s->getLayer(3)->getCalcPlan(), 0);
    QCOMPARE(s->getLayer(1)->getInterface(), 0);
    QCOMPARE(s->getLayer(2)->getInterface(), 0);
    // One plane for layer 0 and one for layer 3: a plane setting of 0 or 1 counts once for a
    // checked layer.
    QCOMPARE(p.getNbPlansToCalculate(), 2);
    QCOMPARE(p.getJumelage()->getOptionJum(), 1);
    // The zero tolerance asks for the very same double, since these values are only stored and
    // read back.
    QCOMPARE_NEAR(p.getJumelage()->getRayon(), 0.0877, 0.0, "stored as given");
    QCOMPARE_NEAR(p.getJumelage()->getPression(), 0.8274, 0.0, "stored as given");
    QCOMPARE_NEAR(p.getJumelage()->getEntreAxe(), 0.305, 0.0, "stored as given");
    QCOMPARE(p.getEpsiData()->getLoi(), 0);
    QCOMPARE(p.getTrafficData()->getZonesNb(), 24);
    QVERIFY(p.getTrafficData()->getIsWEOptionActivated());
    // Saturday 19 July 2003, 14 h: the default traffic is the third preset's.
    QCOMPARE(p.getTrafficData()->getTrafficAtHour(14, QStringLiteral("19/07/2003"), 0), 1015);
    // A new project has no result yet: the result text is empty and the damage data hold no
    // function.
    QCOMPARE(p.getQSResu(), QString());
    QCOMPARE(p.get2DDataDamage()->getNbFct(), 0);
    QVERIFY(p.getIsShAutomatic());
    QVERIFY(p.getIsNewProject());
    QVERIFY(!p.getIsNuVariable());
}

// The expected count adds, over the checked layers, one for a plane setting of 0 or 1 and two for
// a setting of 2.
void TstProjetTEq::plansToCalculate_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("planes");
    QTest::addColumn<int>("expected");
    // Layer 0 has a plane set but its box is unchecked, so it adds nothing.
    QTest::newRow("none checked") << QList<int>{0, 0, 0, 0} << QList<int>{1, 0, 0, 0} << 0;
    QTest::newRow("both planes counts two") << QList<int>{1, 0, 0, 0} << QList<int>{2, 0, 0, 0} << 2;
    // Layer 0 adds 1, layer 1 adds 2 with both planes, layer 2 is unchecked and layer 3 adds 1: 4
    // in all.
    QTest::newRow("three layers") << QList<int>{1, 1, 0, 1} << QList<int>{1, 2, 0, 0} << 4;
}

void TstProjetTEq::plansToCalculate()
{
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, planes);
    QFETCH(int, expected);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // All four default layers are overwritten, the boxes checked by default included, so each row
    // must give four entries in both lists.
    for (int i = 0; i < 4; ++i) {
        p.getStructure()->getLayer(i)->getAVStdRoad()->setBoxChecked(checked.at(i) != 0);
        p.getStructure()->getLayer(i)->setCalcPlan(planes.at(i));
    }
    QCOMPARE(p.getNbPlansToCalculate(), expected);
}

void TstProjetTEq::newStructureKeepsTrafficLoadAndLaw()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // The traffic, spacing and law are all moved away from their defaults (24 zones, 0.305 and law
    // 0), so a reset by newStructure would show.
    p.getTrafficData()->example2();
    p.getJumelage()->setEntreAxe(0.4);
    p.getEpsiData()->setLoi(1);
    // Zero layers is a valid request: it leaves an empty structure with nothing to calculate. The
    // call without an argument then brings back the four default layers and their two planes.
    p.newStructure(0);
    QCOMPARE(p.getStructure()->getLayerNb(), 0);
    QCOMPARE(p.getNbPlansToCalculate(), 0);
    p.newStructure();
    QCOMPARE(p.getStructure()->getLayerNb(), 4);
    QCOMPARE(p.getNbPlansToCalculate(), 2);
    QCOMPARE(p.getTrafficData()->getZonesNb(), 8);
    QCOMPARE_NEAR(p.getJumelage()->getEntreAxe(), 0.4, 0.0, "the load is not touched");
    QCOMPARE(p.getEpsiData()->getLoi(), 1);
    QVERIFY(p.getAVStdRoad());
}

void TstProjetTEq::newStructureReusesTheLibrary()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // Counted after the project is built, so that whatever its construction loads is already
    // included. The four rebuilds that follow must not add a library to the database.
    const int libraries = db.get_nbBib();
    for (int i = 0; i < 3; ++i)
        p.newStructure();
    p.newStructure(1);
    QCOMPARE(db.get_nbBib(), libraries);
}

void TstProjetTEq::setAndClearStructure()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<Structure> first = p.getStructure();
    // Created without a parent because setStructure takes ownership: the project becomes its
    // parent and deletes it in the end.
    auto *other = new Structure(nullptr, &db);
    other->initTEqStruct(2);
    p.setStructure(other);
    QCOMPARE(p.getStructure(), other);
    QCOMPARE(other->parent(), &p);
    // No event loop runs between the call and this check, so the old structure must be deleted
    // inside setStructure and not by deleteLater.
    QVERIFY(first.isNull()); // the replaced structure is not leaked
    // A null structure is ignored and the current one stays in place, so getStructure does not
    // become null this way.
    p.setStructure(nullptr);
    QCOMPARE(p.getStructure(), other);
    p.clearStructure();
    // Clearing puts an empty structure in place rather than a null pointer, so callers can go on
    // using getStructure.
    QVERIFY(p.getStructure());
    QCOMPARE(p.getStructure()->getLayerNb(), 0);
    QCOMPARE(p.getNbPlansToCalculate(), 0);
}

void TstProjetTEq::principalValues_data()
{
    QTest::addColumn<double>("sxx");
    QTest::addColumn<double>("syy");
    QTest::addColumn<double>("sxy");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    // Without shear the values are the two stresses themselves, but the larger comes first even
    // when it is syy.
    QTest::newRow("no shear, larger first") << 1.0 << 3.0 << 0.0 << 3.0 << 1.0;
    // The centre is 0 and the radius sqrt(0 + 4*2^2)/2 = 2, hence 2 and -2.
    QTest::newRow("pure shear") << 0.0 << 0.0 << 2.0 << 2.0 << -2.0;
    // Mohr's circle: centre 2, radius sqrt(1 + 4) / ... = sqrt(2^2 + 4*1^2)/2 = sqrt(2)
    QTest::newRow("general") << 3.0 << 1.0 << 1.0 << 2.0 + std::sqrt(2.0) << 2.0 - std::sqrt(2.0);
    // The radius is zero, so both values equal the centre and the sign is kept.
    QTest::newRow("equal, no shear") << -5.0 << -5.0 << 0.0 << -5.0 << -5.0;
}

void TstProjetTEq::principalValues()
{
    QFETCH(double, sxx);
    QFETCH(double, syy);
    QFETCH(double, sxy);
    QFETCH(double, first);
    QFETCH(double, second);
    const QList<double> v = ProjetTEq::principalValuesXY(sxx, syy, sxy);
    QCOMPARE(v.size(), 2);
    // The result goes through a square root, so a tiny rounding margin is allowed instead of exact
    // equality.
    QCOMPARE_NEAR(v.at(0), first, 1e-12, "closed form of the 2-D principal values");
    QCOMPARE_NEAR(v.at(1), second, 1e-12, "closed form of the 2-D principal values");
}

void TstProjetTEq::smallAccessors()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // With nothing calculated, an index of -1 or 0 gives 0.0 instead of reading outside the
    // results.
    QCOMPARE(p.getTEqDomm(-1), 0.0);
    QCOMPARE(p.getTEqDomm(0), 0.0);
    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("t.trt")));
    // Without a result there is nothing to save: the call must report failure and must not leave
    // an empty file behind.
    QVERIFY(!p.saveTraficTInFile(url));
    QVERIFY(!QFile::exists(url.toLocalFile()));
    // The path still has no file, so loading from it must give an empty answer.
    QVERIFY(p.loadTraficTFromFile(url).isEmpty());
    const QList<double> scaled = ProjetTEq::scaleValues(2.0, {1.0, -0.5});
    QCOMPARE_NEAR(scaled.at(1), -1.0, 0.0, "a product by 2 is exact");
    p.setIsNuVariable(true);
    QVERIFY(p.getIsNuVariable());
}

void TstProjetTEq::layerMaterialFromLibrary()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // Position in the list of names, counted from 0; the layer itself stores the library number
    // counted from 1, hence murva + 1 below.
    const int murva = p.libraryNames().indexOf(QStringLiteral("MURVA"));
    QVERIFY(murva >= 0);
    const QVariantList materials = p.libraryMaterials(murva);
    QVariantMap gb;
    // The page finds a material by name, but setLayerMaterial takes the type and index stored in
    // the same map.
    for (const QVariant &v : materials) {
        if (v.toMap().value("name").toString() == QLatin1String("GB20-PG58-34"))
            gb = v.toMap();
    }
    QVERIFY(!gb.isEmpty());
    // The second layer becomes bituminous: its modulus at 15 degC and 10 Hz, its fatigue law from the material.
    QVERIFY(p.setLayerMaterial(1, murva, gb.value("type").toInt(), gb.value("index").toInt()));
    const Layer *l = p.getStructure()->getLayer(1);
    QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
    QCOMPARE(l->getBibNum(), murva + 1);
    // Layer 0 holds this same material by default, so it serves as the reference for the modulus
    // and, below, for the fatigue slope.
    QCOMPARE_NEAR(l->getModule(), p.getStructure()->getLayer(0)->getModule(), 1.0,
                  "the same material at 15 degC, 10 Hz");
    QCOMPARE_NEAR(l->getAVStdRoad()->getDblMUnB(), p.getStructure()->getLayer(0)->getAVStdRoad()->getDblMUnB(), 0.0,
                  "the material's -1/b");
    QCOMPARE(l->getAVStdRoad()->getCritere(), 1);
    // Choosing a material sets the criterion that suits it but does not check its box, so the
    // number of planes to calculate does not grow.
    QVERIFY(!l->getAVStdRoad()->getBoxChecked());
    // A row beyond the four layers is refused, and so is an index the library does not have.
    QVERIFY(!p.setLayerMaterial(7, murva, 0, 0));
    QVERIFY(!p.setLayerMaterial(1, murva, 0, 999));
}

void TstProjetTEq::layerMaterialGivesTheLibraryValues_data()
{
    // The rows come from a shared helper; each carries only a position in cases(), which the test
    // uses to find its case again.
    librarymaterialcheck::addCaseRows();
}

// The same materials as the road and airfield layers, through the structure page's own choice.
void TstProjetTEq::layerMaterialGivesTheLibraryValues()
{
    QFETCH(int, which);
    const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    QVERIFY(p.setLayerMaterial(1, LibraryIndex::Nfp2019, c.type, c.index));
    const Layer *layer = p.getStructure()->getLayer(1);
    // The expected material is read straight from the database with the same type and index, then
    // compared with what the layer received.
    QVERIFY(librarymaterialcheck::holds(layer, db.getMat(c.type, LibraryIndex::Nfp2019, 1, c.index), c));
}

void TstProjetTEq::layerTemperatureFrequency_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("standard") << 0 << 15.0 << 10.0 << true;
    // The limits themselves are accepted. This row joins the coldest temperature to the highest
    // frequency, and the next one the hottest to the lowest.
    QTest::newRow("range ends") << 0 << -15.0 << 30.0 << true;
    QTest::newRow("upper ends") << 0 << 60.0 << 2.0 << true;
    QTest::newRow("too cold") << 0 << -16.0 << 10.0 << false;
    QTest::newRow("too hot") << 0 << 61.0 << 10.0 << false;
    // Inside the range, yet refused: only whole degrees are accepted.
    QTest::newRow("not whole degree") << 0 << 15.5 << 10.0 << false;
    QTest::newRow("frequency too low") << 0 << 15.0 << 1.0 << false;
    QTest::newRow("frequency too high") << 0 << 15.0 << 31.0 << false;
    // Comparisons with NaN are false, so a check written as "below the minimum or above the
    // maximum" would let it through. This row guards against that.
    QTest::newRow("not a number") << 0 << qQNaN() << 10.0 << false;
    QTest::newRow("no such layer") << 42 << 15.0 << 10.0 << false;
}

void TstProjetTEq::layerTemperatureFrequency()
{
    QFETCH(int, row);
    QFETCH(double, celsius);
    QFETCH(double, hertz);
    QFETCH(bool, accepted);
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // The pointer is taken before the change and read after it, so the setter must alter the layer
    // in place and not replace it.
    const Layer *l = p.getStructure()->getLayer(0);
    QCOMPARE(l->getMatType(), QStringLiteral("bitum"));
    const double module = l->getModule();
    const double etf = l->getAVStdRoad()->getDblETF();
    const QString why = p.setLayerTemperatureFrequency(row, celsius, hertz);
    // The setter returns the reason for a refusal; an empty string means the value was accepted.
    QCOMPARE(why.isEmpty(), accepted);
    if (!accepted) {
        // 15 and 10 are the values a new layer starts with. The row with no such layer comes here
        // too and shows that layer 0 is not changed in its place.
        QCOMPARE_NEAR(l->getTemperature(), 15.0, 0.0, "a refused value leaves the layer as it was");
        QCOMPARE_NEAR(l->getFrequence(), 10.0, 0.0, "a refused value leaves the layer as it was");
        QCOMPARE_NEAR(l->getModule(), module, 0.0, "a refused value leaves the layer as it was");
        return;
    }
    QCOMPARE_NEAR(l->getTemperature(), celsius, 0.0, "stored as typed");
    QCOMPARE_NEAR(l->getFrequence(), hertz, 0.0, "stored as typed");
    QVERIFY(l->getModule() > 0);
    // The modulus used for the admissible values must not follow the layer's own modulus when
    // temperature or frequency changes.
    QCOMPARE_NEAR(l->getAVStdRoad()->getDblETF(), etf, 0.0, "the admissible-value data keep their modulus");
}

void TstProjetTEq::layerTemperatureFrequencyModulus()
{
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    const Layer *l = p.getStructure()->getLayer(0);
    const double standard = l->getModule();
    // A bituminous mix stiffens when colder and when loaded faster, and softens when hotter.
    QVERIFY(p.setLayerTemperatureFrequency(0, 0.0, 10.0).isEmpty());
    QVERIFY(l->getModule() > standard);
    QVERIFY(p.setLayerTemperatureFrequency(0, 15.0, 30.0).isEmpty());
    QVERIFY(l->getModule() > standard);
    QVERIFY(p.setLayerTemperatureFrequency(0, 40.0, 10.0).isEmpty());
    QVERIFY(l->getModule() < standard);
    QVERIFY(p.setLayerTemperatureFrequency(0, 15.0, 10.0).isEmpty());
    // Exact equality after three other settings shows that no rounding builds up from one change
    // to the next.
    QCOMPARE_NEAR(l->getModule(), standard, 0.0, "back at 15 degC, 10 Hz: the library modulus");
    // Only a bituminous library layer has a temperature and frequency: the platform refuses.
    const int last = p.getStructure()->getLayerNb() - 1;
    QVERIFY(p.getStructure()->getLayer(last)->getMatType() != QLatin1String("bitum"));
    QVERIFY(!p.setLayerTemperatureFrequency(last, 20.0, 10.0).isEmpty());
}

using TEqChange = std::function<void(ProjetTEq &, const QString &folder)>;
// Lets the test table store these functions in a column and QFETCH read them back. The type must
// be declared here, before the first addColumn that uses it.
Q_DECLARE_METATYPE(TEqChange)

namespace {

// A day of two profiles whose temperature at every depth is `celsius`, in the folder under `name`.
QUrl profiles(const QString &folder, const QString &name, double celsius)
{
    const QByteArray t = QByteArray::number(celsius);
    // For 15 degrees this is a tab, 15, a tab, 15 and a line end: one value for each of the two
    // depths in the header, placed after the date and hour.
    const QByteArray row = '\t' + t + '\t' + t + '\n';
    // Calling again with the same name overwrites the file, which is how a row changes a file that
    // was already read.
    QFile f(folder + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("Date\tz=0.00\tz=1.00\n16/07/2003 14:00" + row + "16/07/2003 15:00" + row);
    // The file closes when the function returns, so its content is on disk before the caller
    // passes the address to the loader.
    return QUrl::fromLocalFile(f.fileName());
}

} // namespace

void TstProjetTEq::inputSignature_data()
{
    QTest::addColumn<TEqChange>("change");
    QTest::addColumn<bool>("same");
    // The rows below capture this helper by value because their functions run after this slot has
    // returned; a reference to it would then be dangling.
    const auto layer = [](ProjetTEq &p, int i) { return p.getStructure()->getLayer(i); };
    QTest::newRow("nothing") << TEqChange([](ProjetTEq &, const QString &) {}) << true;
    QTest::newRow("the same file read again") << TEqChange([](ProjetTEq &p, const QString &folder) {
        // The file is written again with the same content, so reading it a second time must not
        // count as a change.
        p.getThetaData()->loadThetaDataFF(profiles(folder, "day.txt", 15));
    }) << true;
    // Another file, or the same file changed since it was read.
    QTest::newRow("another profile file") << TEqChange([](ProjetTEq &p, const QString &folder) {
        // Same temperatures as day.txt under another name: the name alone must change the
        // signature.
        p.getThetaData()->loadThetaDataFF(profiles(folder, "other.txt", 15));
    }) << false;
    QTest::newRow("the file changed and read again") << TEqChange([](ProjetTEq &p, const QString &folder) {
        // Same name, but 16 degrees instead of 15: the content alone must change it too.
        p.getThetaData()->loadThetaDataFF(profiles(folder, "day.txt", 16));
    }) << false;
    QTest::newRow("a thickness") << TEqChange([=](ProjetTEq &p, const QString &) { layer(p, 0)->setEpaisseur(0.12); })
                                 << false;
    QTest::newRow("a fatigue slope") << TEqChange([=](ProjetTEq &p, const QString &) {
        layer(p, 0)->getAVStdRoad()->setDblMUnB(6.0);
    }) << false;
    // Layer 3 is checked by default, so this takes its plane out of the calculation.
    QTest::newRow("a criterion left out")
        << TEqChange([=](ProjetTEq &p, const QString &) { layer(p, 3)->getAVStdRoad()->setBoxChecked(false); })
        << false;
    QTest::newRow("the twin's spacing") << TEqChange([](ProjetTEq &p, const QString &) {
        p.getJumelage()->setEntreAxe(0.4);
    }) << false;
    QTest::newRow("an hour's share of the traffic")
        << TEqChange([](ProjetTEq &p, const QString &) { p.getTrafficData()->setPropTrafficI(3, 0.5); }) << false;
    QTest::newRow("the week-end rule") << TEqChange([](ProjetTEq &p, const QString &) {
        p.getTrafficData()->setIsWEOptionActivated(false);
    }) << false;
    QTest::newRow("the ε6 law") << TEqChange([](ProjetTEq &p, const QString &) { p.getEpsiData()->setLoi(1); })
                                << false;
}

void TstProjetTEq::inputSignature()
{
    QFETCH(TEqChange, change);
    QFETCH(bool, same);
    QTemporaryDir dir;
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    // The profile is loaded before the first signature is taken, because the rows on files are
    // compared with this state.
    QCOMPARE(p.getThetaData()->loadThetaDataFF(profiles(dir.path(), "day.txt", 15)), 1);
    const QString before = p.getInputSignature();
    // Checking the length rules out an empty signature, with which the rows expecting no change
    // would pass for nothing.
    QCOMPARE(before.size(), 40);
    change(p, dir.path());
    QCOMPARE(p.getInputSignature() == before, same);
}

void TstProjetTEq::unfiledSignature_data()
{
    QTest::addColumn<TEqChange>("change");
    QTest::addColumn<bool>("same");
    const auto law = [](ProjetTEq &p) { return p.getEpsiData(); };
    QTest::newRow("nothing") << TEqChange([](ProjetTEq &, const QString &) {}) << true;
    // No file holds the ε6 law: each of its inputs changed is a change that leaving would lose.
    QTest::newRow("the ε6 law") << TEqChange([=](ProjetTEq &p, const QString &) { law(p)->setLoi(1); }) << false;
    // The signature must depend on the present values and not on the fact that a setter was
    // called.
    QTest::newRow("the ε6 law changed and back") << TEqChange([=](ProjetTEq &p, const QString &) {
        law(p)->setLoi(1);
        law(p)->setLoi(0);
    }) << true;
    // The letters run against the parameter numbers: A is P3, B is P2, C is P1 and D is P0.
    QTest::newRow("A") << TEqChange([=](ProjetTEq &p, const QString &) { law(p)->setP3(1e-5); }) << false;
    QTest::newRow("B") << TEqChange([=](ProjetTEq &p, const QString &) { law(p)->setP2(-2e-4); }) << false;
    QTest::newRow("C") << TEqChange([=](ProjetTEq &p, const QString &) { law(p)->setP1(0.01); }) << false;
    QTest::newRow("D") << TEqChange([=](ProjetTEq &p, const QString &) { law(p)->setP0(1.0); }) << false;
    QTest::newRow("D typed and typed back") << TEqChange([=](ProjetTEq &p, const QString &) {
        // The value is read from the project rather than written as a number, so exactly the same
        // double is put back.
        const double d = law(p)->getP0();
        law(p)->setP0(1.0);
        law(p)->setP0(d);
    }) << true;
    // Nor the load.
    QTest::newRow("the twin's spacing") << TEqChange([](ProjetTEq &p, const QString &) {
        p.getJumelage()->setEntreAxe(0.4);
    }) << false;
    // The structure, the traffic and the profiles are in files of their own, which the window follows apart.
    QTest::newRow("a thickness") << TEqChange([](ProjetTEq &p, const QString &) {
        p.getStructure()->getLayer(0)->setEpaisseur(0.12);
    }) << true;
    // Unlike the input signature, which the thickness and this rule both change, the unfiled one
    // must stay the same.
    QTest::newRow("the week-end rule") << TEqChange([](ProjetTEq &p, const QString &) {
        p.getTrafficData()->setIsWEOptionActivated(false);
    }) << true;
    // No profile is loaded when the opening signature is taken, so here the project goes from no
    // profile to one.
    QTest::newRow("another profile file") << TEqChange([](ProjetTEq &p, const QString &folder) {
        p.getThetaData()->loadThetaDataFF(profiles(folder, "other.txt", 15));
    }) << true;
}

// What "Accueil" compares with the window's opening to know whether leaving loses the load or the ε6 law.
void TstProjetTEq::unfiledSignature()
{
    QFETCH(TEqChange, change);
    QFETCH(bool, same);
    QTemporaryDir dir;
    MaterialDB db;
    ProjetTEq p(nullptr, &db, nullptr);
    const QString opening = p.getUnfiledSignature();
    QCOMPARE(opening.size(), 40);
    change(p, dir.path());
    QCOMPARE(p.getUnfiledSignature() == opening, same);
}

// Layers of the structure page bound to a user library, values typed on them; a material picked on another layer
// leaves them as they are; the library file edited and loaded again: each layer takes what its material now gives but
// for its typed values, which stay, and the window says what changed; the same file again says nothing.
void TstProjetTEq::userLibraryChangedUnderTheLayers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("labo-r.csv"));
    // Replaces the whole file and succeeds only if every byte was written. The file closes on
    // return, so the next load reads it complete.
    const auto write = [&path](const UserLibraryFile &f) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(f.text()) == f.text().size();
    };
    UserLibraryFile lab;
    QVERIFY(write(lab));
    MaterialDB db;
    // The library is loaded before the project is built and can then be found among its library
    // names.
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(path)) > 0);
    ProjetTEq p(nullptr, &db, nullptr);
    const int bib = p.libraryNames().indexOf(QStringLiteral("Labo R"));
    QVERIFY(bib >= 0);
    // Finds a material of the user library by name and sets it on a layer. An unknown name gives
    // false, which fails the test at the call.
    const auto pick = [&](int row, const QString &name) {
        for (const QVariant &v : p.libraryMaterials(bib)) {
            const QVariantMap m = v.toMap();
            if (m.value("name").toString() == name)
                return p.setLayerMaterial(row, bib, m.value("type").toInt(), m.value("index").toInt());
        }
        return false;
    };
    QVERIFY(pick(0, QStringLiteral("ub-r")));
    QVERIFY(pick(1, QStringLiteral("ut-r")));
    // The key "a" is the typed ε6, as the check on getDblEpsi6 below shows.
    QVERIFY(p.typeLayerValue(0, QStringLiteral("a"), 123));
    QVERIFY(p.typeLayerValue(1, QStringLiteral("modulus"), 21000));
    Structure *s = p.getStructure();
    // Another layer's material leaves the values typed here.
    QVERIFY(p.setLayerMaterial(2, LibraryIndex::Nfp2019, 3, 0));
    QCOMPARE(s->getLayer(0)->getAVStdRoad()->getDblEpsi6(), 123.0);
    QCOMPARE(s->getLayer(1)->getModule(), 21000.0);

    // Each layer's material gets one change under a typed value and one elsewhere: ε6 90 against
    // the typed 123 and slope 5 to 6 for the first layer, modulus 22000 against the typed 21000
    // and σ6 1 to 1.2 for the second.
    lab.epsi6 = 90;
    lab.asphaltSlope = 6;
    lab.sigma6 = 1.2;
    lab.treatedModulus = 22000;
    QVERIFY(write(lab));
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(path)) > 0);
    // Called once the database holds the new content: this step carries it to the layers and
    // returns the text for the window.
    const QString said = p.userLibraryLoaded();
    // One line for each layer concerned, numbered from 1, with a decimal comma and a no-break
    // space between thousands. Both characters are part of the comparison.
    QCOMPARE(said.split(QLatin1Char('\n')),
             QStringList({QStringLiteral("Couche 1 (ub-r) : valeurs de la bibliothèque : -1/b 5 → 6 ; valeurs saisies "
                                         "gardées : ε6 123 (bibliothèque 90)."),
                          QStringLiteral("Couche 2 (ut-r) : valeurs de la bibliothèque : σ6 1 → 1,2 ; valeurs saisies "
                                         "gardées : module 21\u00a0000 (bibliothèque 22\u00a0000 MPa).")}));
    const AVStdRoad *asphalt = s->getLayer(0)->getAVStdRoad();
    QCOMPARE(asphalt->getDblEpsi6(), 123.0);
    QCOMPARE(asphalt->getDblMUnB(), 6.0);
    QCOMPARE(s->getLayer(1)->getModule(), 21000.0);
    QCOMPARE(s->getLayer(1)->getAVStdRoad()->getDblSigma6(), 1.2);
    // Loaded again as it is: nothing to take, nothing to say.
    QVERIFY(db.loadMatFile2(QUrl::fromLocalFile(path)) > 0);
    // The typed 123 and 21000 still differ from the library, yet the text is empty: it reports
    // what a load changes, not every difference.
    QCOMPARE(p.userLibraryLoaded(), QString());
}

// Runs without a graphical interface, so code used by these tests must not need widgets or a
// screen.
QTEST_GUILESS_MAIN(TstProjetTEq)
#include "tst_projetteq.moc"
