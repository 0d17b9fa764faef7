// The admissible-value inputs a layer takes from its library material, by material type and traffic: which values
// are taken, which library marks leave the layer's own value, and the limits on Kc, Kd and the traffic constant.
#include "avstdroad.h"
#include "closeenough.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"

#include <QtTest>

#include <memory>

namespace {

constexpr double U = UndefinedValue;
constexpr double NA = NotApplicableValue;
constexpr double LAYER_MODULUS = 7000.0; // MPa, the layer's modulus at its temperature and frequency

// The library numbers of one material; a value left at U is the library's mark of a missing number.
struct Library
{
    QString type;
    double sigma6 = U;
    double epsi6 = U;
    double invb = U;
    double b = U;
    int faibleT = UndefinedValue;
    int fortT = UndefinedValue;
    double sn = U;
    double sh = U;
    double kc = U;
    double kd = U;
    int tp10 = UndefinedValue;

    std::unique_ptr<Material> material() const
    {
        return std::make_unique<Material>(nullptr, "essai", type.toStdString(), "", "route", "essais", 5000, 0.35,
                                          sigma6, epsi6, invb, b, faibleT, fortT, sn, sh, kc, kd, 0, 0, tp10, 0, 0, 0,
                                          "", 0);
    }
};

// The record's values before and after: every value starts distinct, so that one left as it was shows.
struct Record
{
    double epsi6 = 1, sigma6 = 2, mUnB = 3, edd = 4, etf = 5, sh = 6, sn = 7, kc = 8, kd = 9, a = 10, b = 11;

    void apply(AVStdRoad &av) const
    {
        av.setDblEpsi6(epsi6);
        av.setDblSigma6(sigma6);
        av.setDblMUnB(mUnB);
        av.setDblEDD(edd);
        av.setDblETF(etf);
        av.setDblSh(sh);
        av.setDblSn(sn);
        av.setDblKc(kc);
        av.setDblKd(kd);
        av.setDblA(a);
        av.setDblb(b);
    }
};

} // namespace

Q_DECLARE_METATYPE(Library)
Q_DECLARE_METATYPE(Record)

class TestLibraryValues : public QObject
{
    Q_OBJECT

private slots:
    void take_data();
    void take();
    void layerWithoutMaterialTakesItsModulus();
    void roadMaterialOf();
};

void TestLibraryValues::take_data()
{
    QTest::addColumn<Library>("library");
    QTest::addColumn<double>("ne");
    QTest::addColumn<Record>("expected");

    Library gb;
    gb.type = "bitum";
    gb.epsi6 = 100;
    gb.invb = 5;
    gb.sn = 0.25;
    gb.sh = NA;
    gb.kc = 1.3;
    gb.tp10 = 11000;
    Record gbTaken;
    gbTaken.epsi6 = 100;
    gbTaken.edd = 11000;
    gbTaken.etf = LAYER_MODULUS;
    gbTaken.mUnB = 5;
    gbTaken.sn = 0.25;
    gbTaken.kc = 1.3;
    // Traffic plays no part in an asphalt's values.
    QTest::newRow("bitum, low traffic") << gb << 1e5 << gbTaken;
    QTest::newRow("bitum, high traffic") << gb << 1e7 << gbTaken;

    Library gbMissing = gb;
    gbMissing.epsi6 = U;
    gbMissing.invb = U;
    gbMissing.sn = U;
    gbMissing.kc = 0.05;
    Record gbKept;
    gbKept.edd = 11000;
    gbKept.etf = LAYER_MODULUS;
    QTest::newRow("bitum, ε6 -1/b SN missing, Kc below 0.1") << gbMissing << 1e5 << gbKept;

    Library kcLow = gb;
    kcLow.kc = 0.1;
    Record kcLowTaken = gbTaken;
    kcLowTaken.kc = 0.1;
    QTest::newRow("bitum, Kc 0.1") << kcLow << 1e5 << kcLowTaken;
    Library kcHigh = gb;
    kcHigh.kc = 3.5;
    Record kcHighTaken = gbTaken;
    kcHighTaken.kc = 3.5;
    QTest::newRow("bitum, Kc 3.5") << kcHigh << 1e5 << kcHighTaken;
    Library kcAbove = gb;
    kcAbove.kc = 3.51;
    Record kcAboveKept = gbTaken;
    kcAboveKept.kc = 8;
    QTest::newRow("bitum, Kc 3.51") << kcAbove << 1e5 << kcAboveKept;

    Library gc;
    gc.type = "trait";
    gc.sigma6 = 0.75;
    gc.invb = 12;
    gc.sn = 1;
    gc.sh = 0.03;
    gc.kc = 1.4;
    gc.kd = 0.8;
    Record gcTaken;
    gcTaken.sigma6 = 0.75;
    gcTaken.kd = 0.8;
    gcTaken.mUnB = 12;
    gcTaken.sn = 1;
    gcTaken.sh = 0.03;
    gcTaken.kc = 1.4;
    QTest::newRow("trait, low traffic") << gc << 1e5 << gcTaken;
    QTest::newRow("trait, high traffic") << gc << 1e7 << gcTaken;

    Library bc = gc;
    bc.type = "beton";
    bc.sigma6 = U;
    bc.kd = U;
    bc.sh = NA;
    Record bcTaken = gcTaken;
    bcTaken.sigma6 = 2;
    bcTaken.kd = LibraryValues::DEFAULT_KD;
    bcTaken.sh = 6;
    QTest::newRow("beton, σ6 Kd missing, Sh not applicable") << bc << 1e5 << bcTaken;

    Library st = gc;
    st.type = "soTrait";
    st.kd = 0;
    st.sh = 0;
    Record stTaken = gcTaken;
    stTaken.kd = LibraryValues::DEFAULT_KD;
    stTaken.sh = 6;
    QTest::newRow("soTrait, Kd 0, Sh 0") << st << 1e5 << stTaken;
    Library stKdLimit = st;
    stKdLimit.kd = 999999;
    QTest::newRow("soTrait, Kd 999999") << stKdLimit << 1e5 << stTaken;

    Library gnt;
    gnt.type = "gntSo";
    gnt.b = -0.222;
    gnt.faibleT = 12000;
    gnt.fortT = 16000;
    // Values an unbound material never passes on, though the library gives them.
    gnt.invb = 5;
    gnt.sn = 0.3;
    gnt.kc = 1.2;
    gnt.sh = 0.02;
    Record low;
    low.a = 12000;
    low.b = -0.222;
    Record high = low;
    high.a = 16000;
    QTest::newRow("gntSo, NE 249999") << gnt << 249999.0 << low;
    QTest::newRow("gntSo, NE 250000") << gnt << 250000.0 << high;
    QTest::newRow("gntSo, NE 1e7") << gnt << 1e7 << high;

    Library gntMissing = gnt;
    gntMissing.fortT = UndefinedValue;
    gntMissing.b = 0;
    QTest::newRow("gntSo, high traffic constant missing, b 0") << gntMissing << 1e6 << Record();
    Library gntPositive = gnt;
    gntPositive.b = 0.2;
    Record lowKeepsB = low;
    lowKeepsB.b = 11;
    QTest::newRow("gntSo, positive b") << gntPositive << 1e5 << lowKeepsB;
}

void TestLibraryValues::take()
{
    QFETCH(Library, library);
    QFETCH(double, ne);
    QFETCH(Record, expected);
    const std::unique_ptr<Material> m = library.material();
    AVStdRoad av;
    Record().apply(av);
    av.setDblNE(ne);
    LibraryValues::take(av, *m, LAYER_MODULUS);
    const char *why = "copied or kept as it is";
    QCOMPARE_NEAR(av.getDblEpsi6(), expected.epsi6, 0.0, why);
    QCOMPARE_NEAR(av.getDblSigma6(), expected.sigma6, 0.0, why);
    QCOMPARE_NEAR(av.getDblMUnB(), expected.mUnB, 0.0, why);
    QCOMPARE_NEAR(av.getDblEDD(), expected.edd, 0.0, why);
    QCOMPARE_NEAR(av.getDblETF(), expected.etf, 0.0, why);
    QCOMPARE_NEAR(av.getDblSh(), expected.sh, 0.0, why);
    QCOMPARE_NEAR(av.getDblSn(), expected.sn, 0.0, why);
    QCOMPARE_NEAR(av.getDblKc(), expected.kc, 0.0, why);
    QCOMPARE_NEAR(av.getDblKd(), expected.kd, 0.0, why);
    QCOMPARE_NEAR(av.getDblA(), expected.a, 0.0, why);
    QCOMPARE_NEAR(av.getDblb(), expected.b, 0.0, why);
    QCOMPARE_NEAR(av.getDblNE(), ne, 0.0, "the traffic is the layer's own");
}

void TestLibraryValues::layerWithoutMaterialTakesItsModulus()
{
    MaterialDB db;
    Layer free(0.1, 4321, 0.35, 0, "autre", 0, "bb", QString(), 15, 10, 1, 1, &db, nullptr);
    Record().apply(*free.getAVStdRoad());
    LibraryValues::takeOnLayer(&free, nullptr);
    QCOMPARE_NEAR(free.getAVStdRoad()->getDblETF(), 4321.0, 0.0, "a free layer's ETF is its modulus");
    QCOMPARE_NEAR(free.getAVStdRoad()->getDblEpsi6(), 1.0, 0.0, "nothing else changes");
    LibraryValues::takeOnLayer(nullptr, nullptr);

    // A bound layer passes its own modulus, not the material's table value.
    Library gb;
    gb.type = "bitum";
    gb.epsi6 = 90;
    gb.tp10 = 8000;
    const std::unique_ptr<Material> m = gb.material();
    Layer bound(0.1, 6543, 0.35, 3, "NFP98-086 2019", 0, "essai", "bitum", 25, 10, 1, 1, &db, nullptr);
    LibraryValues::takeOnLayer(&bound, m.get());
    QCOMPARE_NEAR(bound.getAVStdRoad()->getDblETF(), 6543.0, 0.0, "ETF is the layer's modulus");
    QCOMPARE_NEAR(bound.getAVStdRoad()->getDblEpsi6(), 90.0, 0.0, "the material's ε6");
}

void TestLibraryValues::roadMaterialOf()
{
    MaterialDB db;
    const int bib = LibraryIndex::Nfp2019;
    const int bitum = static_cast<int>(MaterialTypeCode::Bitum);
    const int route = static_cast<int>(VoieIndex::Route);
    const Material *gb3 = db.getMat(bitum, bib, route, 11);
    QVERIFY(gb3);
    Layer named(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 11, gb3->getNom(), "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&named, &db), gb3);

    Layer renamed(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 11, "autre nom", "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&renamed, &db), nullptr);
    Layer free(0.1, 9000, 0.35, 0, "autre", 11, gb3->getNom(), "bitum", 15, 10, 1, 1, &db, nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&free, &db), nullptr);
    Layer outOfList(0.1, 9000, 0.35, bib + 1, db.get_bibName(bib), 9999, gb3->getNom(), "bitum", 15, 10, 1, 1, &db,
                    nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&outOfList, &db), nullptr);
    QCOMPARE(LibraryValues::roadMaterialOf(&named, nullptr), nullptr);

    // A layer that holds its material answers with it, whatever it names.
    Layer held(0.1, 9000, 0.35, 0, "autre", 0, QString(), QString(), 15, 10, 1, 1, &db, nullptr);
    held.setBibMat(bitum, bib, route, 11);
    held.setMateriau("autre nom");
    QCOMPARE(LibraryValues::roadMaterialOf(&held, nullptr), gb3);
}

QTEST_GUILESS_MAIN(TestLibraryValues)
#include "tst_libraryvalues.moc"
