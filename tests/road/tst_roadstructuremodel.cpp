// The road structure page's model: a layer given a library material takes its admissible-value inputs through the
// library rules every module shares.
#include "closeenough.h"
#include "layer.h"
#include "librarymaterialcheck.h"
#include "materialdb.h"
#include "roadstructuremodel.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QtTest>

#include <cmath>
#include <limits>

// A road project on the built-in library, its structure page showing a new structure.
struct NewStructure
{
    NewStructure()
    {
        project.setMaterialDB(&db);
        project.addNewStructure();
        model.setMaterialDB(&db);
        model.setProject(&project);
        model.newStructure();
    }
    MaterialDB db;
    StdRoadProject project;
    RoadStructureModel model;
};

class TestRoadStructureModel : public QObject
{
    Q_OBJECT

private slots:
    void materialGivesTheLibraryValues_data();
    void materialGivesTheLibraryValues();
    void valuesTheFilesCannotHoldRefused_data();
    void valuesTheFilesCannotHoldRefused();
};

void TestRoadStructureModel::materialGivesTheLibraryValues_data()
{
    librarymaterialcheck::addCaseRows();
}

void TestRoadStructureModel::materialGivesTheLibraryValues()
{
    QFETCH(int, which);
    const librarymaterialcheck::Case c = librarymaterialcheck::cases().at(which);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    QVERIFY(model.rowCount() >= 2);

    // The library and the material as the page picks them: the library's entry, then the material's place in its list.
    const int bib = LibraryIndex::Nfp2019 + 1;
    model.setLibrary(1, bib);
    const QVariantList mats = model.matBibs().at(bib).toMap().value("mat").toList();
    int pos = -1;
    for (int p = 0; p < mats.size(); ++p) {
        if (mats.at(p).toMap().value("name").toString() == QLatin1String(c.name))
            pos = p;
    }
    QVERIFY(pos >= 0);
    model.setMaterial(1, pos);
    const Layer *layer = model.layerAt(1);
    QVERIFY(librarymaterialcheck::holds(layer, fixture.db.getMat(c.type, LibraryIndex::Nfp2019, 1, c.index), c));
}

// Every number the structure page takes, at, inside and beyond its bounds and between its steps. The files write
// the thickness to the millimetre, the modulus in whole MPa and the ratio to the thousandth (0 standing for a
// thickness or a modulus not given); the page reads temperatures and frequencies at whole degrees and hertz. A
// value between the steps or beyond the bounds would be shown, used or saved as another one: it is refused, the layer
// keeps its value and the message says what is taken.
void TestRoadStructureModel::valuesTheFilesCannotHoldRefused_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("taken"); // the value stored; NaN when refused
    QTest::addColumn<QString>("said"); // what the refusal names as taken
    const double no = std::numeric_limits<double>::quiet_NaN();
    const QString thickness = QStringLiteral("de 0,001 à 999,999 m, au millième près, ou 0 (valeur non donnée)");
    const QString modulus = QStringLiteral("de 1 à 999\u00a0999 MPa, en nombre entier, ou 0 (valeur non donnée)");
    const QString ratio = QStringLiteral("de 0 à 0,5, au millième près");
    const QString temperature = QStringLiteral("de -15 à 60 °C, en nombre entier");
    const QString frequency = QStringLiteral("de 2 à 30 Hz, en nombre entier");
    const struct
    {
        const char *quantity;
        const char *typed;
        double taken;
    } rows[] = {
        {"thickness", "9998,5", no},
        {"thickness", "1000", no},
        {"thickness", "999.9995", no},
        {"thickness", "999,999", 999.999},
        {"thickness", "0.0004", no},
        {"thickness", "0,0009", no},
        {"thickness", "0", 0.0},
        {"thickness", "0.001", 0.001},
        {"thickness", "0.0625", no},
        {"thickness", "1,5", 1.5},
        {"thickness", "-0.1", no},
        {"thickness", "abc", no},
        {"thickness", "", no},
        {"thickness", "inf", no},
        {"modulus", "1e9", no},
        {"modulus", "1000000", no},
        {"modulus", "999999", 999999},
        {"modulus", "999998.6", no},
        {"modulus", "999998", 999998},
        {"modulus", "0,23", no},
        {"modulus", "0.5", no},
        {"modulus", "0.999", no},
        {"modulus", "0", 0.0},
        {"modulus", "1", 1},
        {"modulus", "1,5", no},
        {"modulus", "5400.4", no},
        {"modulus", "5400,0", 5400},
        {"modulus", "nan", no},
        {"modulus", "-3", no},
        {"nu", "0.3125", no},
        {"nu", "0,313", 0.313},
        {"nu", "0.5", 0.5},
        {"nu", "0.501", no},
        {"nu", "0", 0.0},
        {"nu", "-0.1", no},
        {"nu", "x", no},
        {"temperature", "20", 20},
        {"temperature", "20.5", no},
        {"temperature", "60", 60},
        {"temperature", "61", no},
        {"temperature", "-15", -15},
        {"temperature", "-16", no},
        {"frequency", "2", 2},
        {"frequency", "1", no},
        {"frequency", "30", 30},
        {"frequency", "12,5", no},
    };
    for (const auto &r : rows) {
        const QString q = QString::fromLatin1(r.quantity);
        const QString range = q == QLatin1String("thickness")     ? thickness
                              : q == QLatin1String("modulus")     ? modulus
                              : q == QLatin1String("nu")          ? ratio
                              : q == QLatin1String("temperature") ? temperature
                                                                  : frequency;
        QTest::newRow(qPrintable(q + QLatin1Char(' ') + QString::fromUtf8(r.typed)))
            << q << QString::fromUtf8(r.typed) << r.taken << (std::isnan(r.taken) ? range : QString());
    }
}

void TestRoadStructureModel::valuesTheFilesCannotHoldRefused()
{
    QFETCH(QString, quantity);
    QFETCH(QString, typed);
    QFETCH(double, taken);
    QFETCH(QString, said);
    NewStructure fixture;
    RoadStructureModel &model = fixture.model;
    // A free layer takes a thickness, a modulus and a ratio; the first, bituminous, its temperature and frequency.
    const bool thermal = quantity == QLatin1String("temperature") || quantity == QLatin1String("frequency");
    const int row = thermal ? 0 : 1;
    if (!thermal)
        model.setLibrary(1, 0);
    const Layer *layer = model.layerAt(row);
    const auto value = [&] {
        return quantity == QLatin1String("thickness")     ? layer->getEpaisseur()
               : quantity == QLatin1String("modulus")     ? layer->getModule()
               : quantity == QLatin1String("nu")          ? layer->getNu()
               : quantity == QLatin1String("temperature") ? layer->getTemperature()
                                                          : layer->getFrequence();
    };
    const double before = value();
    const QString refusal = quantity == QLatin1String("thickness")     ? model.setThickness(row, typed)
                            : quantity == QLatin1String("modulus")     ? model.setModulus(row, typed)
                            : quantity == QLatin1String("nu")          ? model.setNu(row, typed)
                            : quantity == QLatin1String("temperature") ? model.setTemperature(row, typed)
                                                                       : model.setFrequency(row, typed);
    QCOMPARE(refusal.isEmpty(), !std::isnan(taken));
    QCOMPARE_NEAR(value(), std::isnan(taken) ? before : taken, 0.0, "stored as typed, or kept");
    if (std::isnan(taken)) {
        QVERIFY2(refusal.contains(said), qPrintable(refusal));
        QVERIFY2(refusal.contains(typed.trimmed()), qPrintable(refusal));
    }
}

QTEST_GUILESS_MAIN(TestRoadStructureModel)
#include "tst_roadstructuremodel.moc"
