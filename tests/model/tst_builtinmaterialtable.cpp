// The built-in libraries as filed: list lengths, names at the indices that structures and catalogues rely on, the
// values each type carries, frost categories and descriptions.
#include "builtinmaterialtable.h"
#include "frostmat.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>

namespace {
constexpr int ROUTE = 1;
constexpr int AERO = 0;

double undefined()
{
    return UndefinedValue;
}
} // namespace

class TestBuiltInMaterialTable : public QObject
{
    Q_OBJECT

private slots:
    void rowCounts();
    void listLengths_data();
    void listLengths();
    void namesAtIndex_data();
    void namesAtIndex();
    void valuesByType_data();
    void valuesByType();
    void sameNameDifferentValues();
    void frostCategories_data();
    void frostCategories();
    void everyRowIsConsistent();
    void descriptions_data();
    void descriptions();

private:
    MaterialDB m_db;
};

void TestBuiltInMaterialTable::rowCounts()
{
    QCOMPARE(BuiltInMaterialTable::count(), std::size_t(178));
    int perLibrary[3] = {0, 0, 0};
    int perType[5] = {0, 0, 0, 0, 0};
    for (int type = 0; type < m_db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < 3; ++bib) {
            for (int voie = 0; voie < m_db.get_nbVoies(); ++voie) {
                perLibrary[bib] += m_db.get_nbMat(type, bib, voie);
                perType[type] += m_db.get_nbMat(type, bib, voie);
            }
        }
    }
    QCOMPARE(perLibrary[0], 38);
    QCOMPARE(perLibrary[1], 57);
    QCOMPARE(perLibrary[2], 83);
    QCOMPARE(perType[0], 43);
    QCOMPARE(perType[1], 68);
    QCOMPARE(perType[2], 15);
    QCOMPARE(perType[3], 30);
    QCOMPARE(perType[4], 22);
}

void TestBuiltInMaterialTable::listLengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("expected");
    const int lengths[3][5] = {{9, 14, 5, 10, 0}, {15, 24, 5, 10, 0}, {16, 30, 5, 10, 22}};
    for (int bib = 0; bib < 3; ++bib) {
        for (int type = 0; type < 5; ++type) {
            QTest::addRow("type %d library %d route", type, bib) << type << bib << ROUTE << lengths[bib][type];
            QTest::addRow("type %d library %d aero", type, bib)
                << type << bib << AERO << (bib == 1 && type == 0 ? 3 : 0);
        }
    }
}

void TestBuiltInMaterialTable::listLengths()
{
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(int, voie);
    QFETCH(int, expected);
    QCOMPARE(m_db.get_nbMat(type, bib, voie), expected);
}

void TestBuiltInMaterialTable::namesAtIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("voie");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The places that default structures, the catalogue and the airfield screens use.
    QTest::newRow("eb-bba1") << 0 << 1 << AERO << 0 << "eb-bba1";
    QTest::newRow("eb-bba3") << 0 << 1 << AERO << 2 << "eb-bba3";
    QTest::newRow("eb-bbsg1 2019") << 0 << 2 << ROUTE << 0 << "eb-bbsg1";
    QTest::newRow("eb-bbsg3 2019") << 0 << 2 << ROUTE << 2 << "eb-bbsg3";
    QTest::newRow("eb-gb3 2019") << 0 << 2 << ROUTE << 11 << "eb-gb3";
    QTest::newRow("sma 2019") << 0 << 2 << ROUTE << 15 << "sma";
    QTest::newRow("eme2 1998") << 0 << 0 << ROUTE << 8 << "eme2";
    QTest::newRow("bcc 1998") << 1 << 0 << ROUTE << 13 << "bcc";
    QTest::newRow("slhr-t3 2011") << 1 << 1 << ROUTE << 23 << "slhr-t3";
    QTest::newRow("slcv-t2 2019") << 1 << 2 << ROUTE << 29 << "slcv-t2";
    QTest::newRow("bc2 2019") << 2 << 2 << ROUTE << 4 << "bc2";
    QTest::newRow("gnt cg1 2019") << 3 << 2 << ROUTE << 0 << "gnt cg1";
    QTest::newRow("pf2 2019") << 3 << 2 << ROUTE << 6 << "pf2";
    QTest::newRow("pf4 1998") << 3 << 0 << ROUTE << 9 << "pf4";
    QTest::newRow("sgc-t4 2019") << 4 << 2 << ROUTE << 21 << "sgc-t4";
}

void TestBuiltInMaterialTable::namesAtIndex()
{
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(int, voie);
    QFETCH(int, index);
    QFETCH(QString, name);
    const Material *m = m_db.getMat(type, bib, voie, index);
    QVERIFY(m);
    QCOMPARE(m->getNom(), name);
    QCOMPARE(m->getStatut(), QStringLiteral("system"));
    QCOMPARE(m->getType(), m_db.get_typeName(type));
}

void TestBuiltInMaterialTable::valuesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bib");
    // Fields, in order: E, nu, sigma6, epsi6, -1/b, b, faibleT, fortT, SN, Sh, kc, kd, Tm10 .. Tp40.
    QTest::addColumn<QList<double>>("values");
    const double u = undefined();
    const double na = NotApplicableValue;
    QTest::newRow("bitum eb-gb3 2019") << 0 << "eb-gb3" << 2
                                       << QList<double>{u,  0.35, u, 90,    5,     u,     u,    u,    0.3,
                                                        na, 1.3,  u, 22800, 18300, 11880, 6120, 2700, 1000};
    QTest::newRow("bitum bbdr 1998") << 0 << "bbdr" << 0
                                     << QList<double>{u,  0.35, u, u,    u,    u,    u,    u,   u,
                                                      na, u,    u, 8220, 6670, 4000, 2000, 720, 560};
    QTest::newRow("trait gc-t4 2019") << 1 << "gc-t4" << 2 << QList<double>{25000, 0.25, 1.2, u, 15, u, u, u, 1,
                                                                            0.03,  1.4,  0.8, u, u,  u, u, u, u};
    QTest::newRow("trait sl-t1 2019") << 1 << "sl-t1" << 2 << QList<double>{3700,  0.25, 0.18, u, 10, u, u, u, 0.8,
                                                                            0.025, 1.5,  1,    u, u,  u, u, u, u};
    QTest::newRow("beton bc6 2019") << 2 << "bc6" << 2
                                    << QList<double>{40000, 0.25, 2.6, u, 16, u, u, u, 1, na, 1.5, u, u, u, u, u, u, u};
    QTest::newRow("gntSo gnt-inv 2011") << 3 << "gnt-inv" << 1
                                        << QList<double>{480, 0.35, u, u, u, -0.222, 19200, 14400, u,
                                                         u,   u,    u, u, u, u,      u,     u,     u};
    QTest::newRow("soTrait sgp-t2 2019") << 4 << "sgp-t2" << 2 << QList<double>{0,    0.25, 0, u, 11, u, u, u, 1,
                                                                                0.05, 1.4,  1, u, u,  u, u, u, u};
}

void TestBuiltInMaterialTable::valuesByType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, bib);
    QFETCH(QList<double>, values);
    const Material *m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    const QList<double> actual{double(m->getE(10)),
                               m->getNu(),
                               m->getSigma6(),
                               m->getEpsi6(),
                               m->getInvb(),
                               m->getB(),
                               double(m->getFaibleT()),
                               double(m->getFortT()),
                               m->getSN(),
                               m->getSh(),
                               m->getKc(),
                               m->getKd(),
                               double(m->getTm10()),
                               double(m->getTp0()),
                               double(m->getTp10()),
                               double(m->getTp20()),
                               double(m->getTp30()),
                               double(m->getTp40())};
    // A material with a table has no constant E: compare the table modulus at 10 degC instead.
    QList<double> expected = values;
    if (values.at(0) == undefined())
        expected[0] = values.at(14);
    QCOMPARE(actual, expected);
}

void TestBuiltInMaterialTable::sameNameDifferentValues()
{
    const Material *bbdr1998 = m_db.getMat(0, 0, QStringLiteral("bbdr"));
    const Material *bbdr2011 = m_db.getMat(0, 1, QStringLiteral("bbdr"));
    const Material *bbdr2019 = m_db.getMat(0, 2, QStringLiteral("bbdr"));
    QVERIFY(bbdr1998 && bbdr2011 && bbdr2019);
    QCOMPARE(bbdr1998->getKc(), undefined());
    QCOMPARE(bbdr2011->getKc(), 1.1);
    QCOMPARE(bbdr2019->getTp40(), 800);
    // sma keeps 510 MPa above 30 degC.
    const Material *sma = m_db.getMat(0, 2, QStringLiteral("sma"));
    QVERIFY(sma);
    QCOMPARE(sma->getE(35.0), 510.0);
    QCOMPARE(sma->getE(55.0), 510.0);
    // gnt1..3 are not in 2019, gnt cg1..3 only there.
    QVERIFY(!m_db.getMat(3, 2, QStringLiteral("gnt1")));
    QVERIFY(m_db.getMat(3, 1, QStringLiteral("gnt1")));
    QVERIFY(!m_db.getMat(3, 1, QStringLiteral("gnt cg1")));
}

void TestBuiltInMaterialTable::frostCategories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bib");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("category");
    QTest::newRow("spch-t1 2011") << "spch-t1" << 1 << 1 << 10 << "gp";
    QTest::newRow("spch-t1 2019") << "spch-t1" << 2 << 1 << 7 << "sc";
    QTest::newRow("glr 1998") << "glr" << 0 << 1 << 3 << "gl";
    QTest::newRow("glhr-t3 2011") << "glhr-t3" << 1 << 1 << 4 << "gl";
    QTest::newRow("eb-eme2 2019") << "eb-eme2" << 2 << 0 << 2 << "eme";
    QTest::newRow("eme2 1998") << "eme2" << 0 << 0 << 0 << "bb";
    QTest::newRow("bcr-t4 2019") << "bcr-t4" << 2 << 1 << 14 << "bcr";
    QTest::newRow("bcr-t5 2011") << "bcr-t5" << 1 << 1 << 11 << "beton";
    QTest::newRow("pf3 1998") << "pf3" << 0 << 3 << 12 << "solA";
    QTest::newRow("ssc-t4 2019") << "ssc-t4" << 2 << 4 << 16 << "ssgt";
}

void TestBuiltInMaterialTable::frostCategories()
{
    QFETCH(QString, name);
    QFETCH(int, bib);
    QFETCH(int, type);
    QFETCH(int, expected);
    QFETCH(QString, category);
    const Material *m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    QCOMPARE(m->getIndCatMxGel(), expected);
    QCOMPARE(m_db.getFrostMat(bib, expected)->getName(), category);
}

void TestBuiltInMaterialTable::everyRowIsConsistent()
{
    for (int type = 0; type < m_db.get_nbTypes(); ++type) {
        for (int bib = 0; bib < 3; ++bib) {
            for (int voie = 0; voie < 2; ++voie) {
                for (int i = 0; i < m_db.get_nbMat(type, bib, voie); ++i) {
                    const Material *m = m_db.getMat(type, bib, voie, i);
                    const QString where = QStringLiteral("%1 in %2").arg(m->getNom(), m_db.get_bibName(bib));
                    QVERIFY2(m->getIndCatMxGel() >= 0 && m->getIndCatMxGel() < m_db.getNbFrostMat(bib),
                             qPrintable(QStringLiteral("%1: frost category %2 of %3")
                                            .arg(where)
                                            .arg(m->getIndCatMxGel())
                                            .arg(m_db.getNbFrostMat(bib))));
                    const double nu = (type == 0 || type == 3) ? 0.35 : 0.25;
                    QVERIFY2(m->getNu() == nu, qPrintable(where));
                    QVERIFY2(!m->getQDescription().isEmpty(), qPrintable(where));
                    QVERIFY2(!m->getQDescription().contains(QChar::ReplacementCharacter), qPrintable(where));
                    if (type == 4)
                        QVERIFY2(m->getE(10) == 0.0 && m->getSigma6() == 0.0, qPrintable(where));
                    if (type == 2)
                        QVERIFY2(m->getSN() == 1.0 && m->getKc() == 1.5, qPrintable(where));
                }
            }
        }
    }
}

void TestBuiltInMaterialTable::descriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bib");
    QTest::addColumn<QString>("description");
    QTest::newRow("eb-bbsg1") << "eb-bbsg1" << 0 << 2 << QStringLiteral("Enrobé bitumineux bb semi-grenu classe1");
    QTest::newRow("bbtm") << "bbtm" << 0 << 1 << QStringLiteral("Béton bitumineux très mince");
    QTest::newRow("gc-t3") << "gc-t3" << 1 << 2 << QStringLiteral("Grave ciment classe T3");
    QTest::newRow("bc5 2011") << "bc5" << 2 << 1 << QStringLiteral("Béton de ciment catégorie 5");
    QTest::newRow("bc5 1998") << "bc5" << 2 << 0 << QStringLiteral("Béton de ciment de classe 5");
    QTest::newRow("pf2 2019") << "pf2" << 3 << 2 << QStringLiteral("Plateforme classe de portance Pf2");
    QTest::newRow("pf2 1998") << "pf2" << 3 << 0 << QStringLiteral("Plateforme de classe de portance pf2");
    QTest::newRow("gnt-inv 2011") << "gnt-inv" << 3 << 1 << QStringLiteral("Gnt de structure inverse");
    QTest::newRow("sfp-t1") << "sfp-t1" << 4 << 2 << QStringLiteral("Sol fin T1 traité en place");
    QTest::newRow("eb-bba1") << "eb-bba1" << 0 << 1 << QStringLiteral("Enrobé bitumineux aéronautique bba de classe 1");
    QTest::newRow("eb-bba3") << "eb-bba3" << 0 << 1
                             << QStringLiteral("Enrobé bitumineux aéronautique bba semi-grenu classe 3");
}

void TestBuiltInMaterialTable::descriptions()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, bib);
    QFETCH(QString, description);
    const Material *m = m_db.getMat(type, bib, name);
    QVERIFY(m);
    QCOMPARE(m->getQDescription(), description);
}

QTEST_GUILESS_MAIN(TestBuiltInMaterialTable)
#include "tst_builtinmaterialtable.moc"
