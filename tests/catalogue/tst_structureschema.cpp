/*
 * Checks the rows a StructureSchema builds for the catalogue window, using structures taken from a
 * StructureDB that is filled once before the first test. Small tests cover the text, caption and
 * picture helpers alone. The table-driven rows() test then fetches a structure by network, fiche,
 * traffic class and platform class, asks the schema for its rows, and compares them position by
 * position with expected lists. The store is shared by the test functions, so a schema that wrote
 * to a structure would spoil later rows; rows() checks for that as well.
 */
#include "closeenough.h"
#include "layer.h"
#include "materialdb.h"
#include "structure.h"
#include "structuredb.h"
#include "structureschema.h"

#include <QtTest>

// The rows of the catalogue window's schema: thickness texts, interface captions, pictures, the phase display and
// the heights, from catalogue structures.
class tst_StructureSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void materialText_data();
    void materialText();
    void captionsAndPictures();
    void rows_data();
    void rows();
    void noRowsWithoutLayers();

private:
    // The store is given this object's address. Members are destroyed in reverse order of
    // declaration, so keeping the library first makes it outlive the store.
    MaterialDB m_library;
    StructureDB m_store;
    StructureSchema m_schema;
};

void tst_StructureSchema::initTestCase()
{
    // Qt Test calls initTestCase() once, ahead of the tests. The library is set before
    // initStructDB(), so it is already there when the structures are built.
    m_store.setMaterialDB(&m_library);
    m_store.initStructDB();
}

void tst_StructureSchema::materialText_data()
{
    QTest::addColumn<QString>("materiau");
    // In metres, while the expected text is in centimetres with a decimal comma: 0.025 becomes
    // "2,5 cm".
    QTest::addColumn<double>("epaisseur");
    QTest::addColumn<bool>("platform");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2.5 cm") << "eb-bbsg3" << 0.025 << false << "eb-bbsg3 : 2,5 cm";
    QTest::newRow("12 cm") << "gb3" << 0.12 << false << "gb3 : 12 cm";
    // 0.07 has no exact binary form, and 0.07 * 100 in double gives 7.000000000000001, so the text
    // has to come from a rounded value.
    QTest::newRow("7 cm, not 7.000001") << "gb3" << 0.07 << false << "gb3 : 7 cm";
    // 0.1625 m is 16.25 cm, halfway between 16.2 and 16.3. Rounding halves to even would print
    // 16,2.
    QTest::newRow("half a millimetre rounds up") << "bc5" << 0.1625 << false << "bc5 : 16,3 cm";
    // The platform flag decides the text, not the thickness: 10.0 here and 0.1 in the next row
    // both read "infini".
    QTest::newRow("platform") << "pf2" << 10.0 << true << "pf2 : infini";
    QTest::newRow("platform of a project") << "pf4" << 0.1 << true << "pf4 : infini";
}

void tst_StructureSchema::materialText()
{
    QFETCH(QString, materiau);
    QFETCH(double, epaisseur);
    QFETCH(bool, platform);
    QFETCH(QString, expected);
    QCOMPARE(m_schema.materialText(materiau, epaisseur, platform), expected);
}

void tst_StructureSchema::captionsAndPictures()
{
    QCOMPARE(m_schema.interfaceCaption(1), QStringLiteral("glissant"));
    QCOMPARE(m_schema.interfaceCaption(2), QStringLiteral("collé"));
    QCOMPARE(m_schema.interfaceCaption(3), QStringLiteral("1/2 collé"));
    // Codes just outside 1 to 3 give an empty caption. The platform row relies on this, as it
    // carries code 0.
    QCOMPARE(m_schema.interfaceCaption(0), QString());
    QCOMPARE(m_schema.interfaceCaption(4), QString());

    QCOMPARE(m_schema.pictureName("beton"), QStringLiteral("beton.png"));
    QCOMPARE(m_schema.pictureName("bitum"), QStringLiteral("bitum.png"));
    QCOMPARE(m_schema.pictureName("gntSo"), QStringLiteral("gntSo.png"));
    QCOMPARE(m_schema.pictureName("trait"), QStringLiteral("trait.png"));
    QCOMPARE(m_schema.pictureName("plateForme"), QStringLiteral("plateForme.png"));
    // A material type without a picture of its own falls back to autre.png, and so does an empty
    // type.
    QCOMPARE(m_schema.pictureName("soTrait"), QStringLiteral("autre.png"));
    QCOMPARE(m_schema.pictureName(""), QStringLiteral("autre.png"));
}

void tst_StructureSchema::rows_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<int>("trafficClass");
    QTest::addColumn<int>("platformClass");
    QTest::addColumn<double>("platformThickness");
    QTest::addColumn<int>("phaseChoice");
    // texts, codes, captions and pictures run in parallel, one entry per row from the top layer
    // down, with the platform last. A new data row must give the four lists the same length, since
    // rows() compares just the size of texts before indexing them.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<double>("heightSum");

    using S = QStringList;
    using I = QList<int>;
    const S mixed{"eb-bbsg3 : 6 cm", "gb3 : 7 cm", "gb3 : 8 cm", "gc3 : 21 cm", "pf2 : infini"};
    const S mixedPictures{"bitum.png", "bitum.png", "bitum.png", "trait.png", "plateForme.png"};
    // Going by heights of 5 and 10, five rows that total 25 are 5 each, whereas the three rows of
    // the concrete case can reach 20 with one height of 10 and two of 5.
    QTest::newRow("mixed, phase 1") << 0 << 14 << 3 << 0 << 0.1 << 0 << mixed << I{2, 2, 2, 2, 0}
                                    << S{"collé", "collé", "collé", "collé", ""} << mixedPictures << 25.0;
    // Compared with the row above, one code differs: index 2, the 8 cm gb3 lying on gc3, goes from
    // 2 to 1. The gb3 above it keeps 2.
    QTest::newRow("mixed, phase 2: lowest gb3 slides on the subbase")
        << 0 << 14 << 3 << 0 << 0.1 << 1 << mixed << I{2, 2, 1, 2, 0} << S{"collé", "collé", "glissant", "collé", ""}
        << mixedPictures << 25.0;
    // The choice is 1 here too, yet no interface turns to 1: the codes stay 2, 3, 2.
    QTest::newRow("phase 0 structure ignores the choice")
        << 0 << 3 << 3 << 0 << 0.1 << 1 << S{"eb-bbsg3 : 6 cm", "gc3 : 21 cm", "gc3 : 20 cm", "pf2 : infini"}
        << I{2, 3, 2, 0} << S{"collé", "1/2 collé", "collé", ""}
        << S{"bitum.png", "trait.png", "trait.png", "plateForme.png"} << 20.0;
    // The platform thickness is 10.0 here instead of 0.1. The text is the same, but the platform
    // row's "epaisseur" value must follow it.
    QTest::newRow("concrete, equivalent-temperature platform")
        << 0 << 18 << 4 << 0 << 10.0 << 0 << S{"bc5 : 17 cm", "bc2 : 18 cm", "pf2 : infini"} << I{1, 2, 0}
        << S{"glissant", "collé", ""} << S{"beton.png", "beton.png", "plateForme.png"} << 20.0;
    QTest::newRow("experimental, phase 2")
        << 1 << 27 << 7 << 2 << 0.1 << 1 << S{"eb-bbsg3 : 2,5 cm", "bc5 : 16 cm", "gb3 : 9 cm", "pf4 : infini"}
        << I{2, 1, 2, 0} << S{"collé", "glissant", "collé", ""}
        << S{"bitum.png", "beton.png", "bitum.png", "plateForme.png"} << 20.0;
}

void tst_StructureSchema::rows()
{
    QFETCH(int, network);
    QFETCH(int, fiche);
    QFETCH(int, trafficClass);
    QFETCH(int, platformClass);
    QFETCH(double, platformThickness);
    QFETCH(int, phaseChoice);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, pictures);
    QFETCH(double, heightSum);

    // The structure is used without a null check, so a data row must name one that exists in the
    // catalogue. It is not deleted here.
    Structure *structure = m_store.getStruct(network, fiche, trafficClass, platformClass);
    // Codes are copied before the schema runs, because the phase display may show another code
    // than the one stored; the end of the test compares them again.
    QList<int> catalogueCodes;
    for (int i = 0; i < structure->getLayerNb(); ++i)
        catalogueCodes << structure->getLayer(i)->getInterface();

    const QVariantList rows = m_schema.rows(structure, platformThickness, phaseChoice);
    // QCOMPARE leaves the function on a mismatch, so the loop below does not index texts past its
    // end.
    QCOMPARE(rows.size(), texts.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap row = rows.at(i).toMap();
        QCOMPARE(row.value("index").toInt(), i);
        QCOMPARE(row.value("texte").toString(), texts.at(i));
        QCOMPARE(row.value("interf").toInt(), codes.at(i));
        QCOMPARE(row.value("interfTxt").toString(), captions.at(i));
        QCOMPARE(row.value("image").toString(), pictures.at(i));
        // section(" : ", 0, 0) keeps what stands before the first separator: "gb3 : 7 cm" gives
        // "gb3".
        QCOMPARE(row.value("materiau").toString(), texts.at(i).section(" : ", 0, 0));
        // The platform row keeps the thickness it was given as a number, even though its text says
        // "infini".
        if (i == rows.size() - 1) {
            QCOMPARE(row.value("typeMat").toString(), QStringLiteral("plateForme"));
            QCOMPARE(row.value("epaisseur").toDouble(), platformThickness);
        }
    }
    QCOMPARE_NEAR(m_schema.heightSum(rows), heightSum, 1e-12, "sums of 5 and 10");
    // The display never reaches the catalogue.
    for (int i = 0; i < structure->getLayerNb(); ++i)
        QCOMPARE(structure->getLayer(i)->getInterface(), catalogueCodes.at(i));
}

void tst_StructureSchema::noRowsWithoutLayers()
{
    // Whatever these two lookups return is passed on unchecked, and the third call passes a plain
    // null, so rows() has to answer an empty list for a null structure too.
    QVERIFY(m_schema.rows(m_store.getStruct(0, 0, 0, 0), 0.1, 0).isEmpty());
    QVERIFY(m_schema.rows(m_store.getStruct(5, 0, 0, 0), 0.1, 1).isEmpty());
    QVERIFY(m_schema.rows(nullptr, 0.1, 0).isEmpty());
    QCOMPARE(m_schema.heightSum({}), 0.0);
}

QTEST_GUILESS_MAIN(tst_StructureSchema)
#include "tst_structureschema.moc"
