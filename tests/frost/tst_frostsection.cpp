// The frost part of the road project file: what is written, what reads back, and damaged parts that must leave the
// frost project as it was.
#include "closeenough.h"
#include "frostnotesections.h"
#include "frostproject.h"
#include "frostsection.h"
#include "layer.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "specialmodel.h"
#include "stringitemreader.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "structure.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Turns section bytes into the flat list of items that the tests index. A key is an item ending in
// a newline and its value is the item after it, so a test finds a value at indexOf(key) + 1.
QStringList itemsOf(const QByteArray &bytes)
{
    return stringitems::ofBytes(bytes);
}

// Inverse of itemsOf: a test decodes a section, changes one item in the list and encodes it again
// here, so the bytes around the change stay well formed and a refusal comes from the value, not
// from the encoding.
QByteArray bytesOf(const QStringList &items)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The writer works straight on the buffer, which stores into bytes. The order of the list is
    // the order in the file, which matters because a value is known only by the key before it.
    StringItemWriter out(&buffer);
    for (const QString &item : items)
        out << item;
    return bytes;
}

// Gives an empty array when the writer reports failure, so a test that goes on without checking
// would see an empty item list and its indexOf calls would return -1. That is why the callers
// check the index found before they replace anything.
QByteArray sectionOf(const FrostProject &project)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!FrostSection::write(project, &buffer))
        return QByteArray();
    return bytes;
}

int parseBytes(const QByteArray &bytes, FrostSectionData &data)
{
    // QBuffer needs a pointer to a byte array it may change, so the const argument is copied
    // first. The result goes back as an int, to be compared with int(FrostSection::Read) or
    // int(FrostSection::Damaged).
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return FrostSection::parse(&buffer, data);
}

// A project far from the defaults: every field a reading could miss differs from a new project's.
void fill(FrostProject &p, bool hyperbola)
{
    // Must come first: it gives the project the four layers of the default structure, and the
    // calls below change layer 1 of them.
    p.initDefaultStruct();
    Structure *s = p.getStructure();
    s->setTitleText(QStringLiteral("Qpf et Ki du Frost"));
    Layer *l = s->getLayer(1);
    // Layer indices count from 0 while the refusal texts count layers from 1, so this layer 1 is
    // "couche 2" in the messages.
    l->setModule(7654);
    l->setNu(0.35);
    l->setTemperature(15.0);
    l->setFrequence(10.0);
    l->setInterface(2);
    l->setMatNum(4);
    l->setMateriau(QStringLiteral("GB3"));
    // The platform index must name an existing layer: with four layers 0 to 3 are taken, and the
    // rows of damaged_data show 4 and -1 refused.
    s->setIndexLayerZpf(1);
    Qpf *q = p.getQpf();
    q->setConfigPlatForm(Qpf::SGnSGp);
    q->setIsHeavyRoadWay(true);
    // A material code is three whole numbers parted by tabs: treated or not (0 or 1), class (0 to
    // 6) and sub-class (-1 for none, up to 9). Here treated 1, class 2, sub-class 0.
    q->setMatSGn(QStringLiteral("1\t2\t0"));
    q->setMatSGp(QStringLiteral("0\t1\t1"));
    q->setHn(0.3);
    q->setAn(12.0);
    q->setAp(13.0);
    q->setHp(0.25);
    q->setPSGp(0.2);
    // A typed e must lie from 0 to 1 to be read back; 0.45 does, while the rows of
    // valueRefused_data show 1.2 and -0.45 refused.
    q->setE(0.45);
    // Without this flag the section holds none of the special model's items, so tests that edit
    // PointsInitNbTemp, ATemp or BTemp depend on it.
    p.setIsSpecialModel(true);
    SpecialModel *m = p.getSpecialModel();
    // Two points are the fewest the reader takes for the initial profile. In the section they
    // follow their count as pairs: key, 2, 0, 2, 3.5, 12, which makes six items in all.
    m->insertPointInit(0, 0.0, 2.0);
    m->insertPointInit(1, 3.5, 12.0);
    m->insertPointBase(0, 0.0, 10.0);
    m->insertPointBase(1, 40.0, 11.0);
    m->setIsFluxBase(true);
    // The surface is given either by points or by a hyperbola. The flag decides which of the two
    // key groups is written, so a test on PenteTemp needs hyperbola true and one on
    // PointsSurfaceNbTemp needs it false.
    m->setIsSeriePointsSurface(!hyperbola);
    if (hyperbola) {
        m->setPente(-15.0);
        m->setThetaOrigin(2.0);
        m->setThetaAsymptote(-8.0);
    } else {
        m->insertPointSurface(0, 0.0, -1.0);
        m->insertPointSurface(1, 10.0, -6.5);
    }
    // A must lie in [0.3 ; 3] and B in [-50 ; 50] or the section is refused on reading. 0.65 and
    // 12 lie inside, so a test that replaces another value is refused for that value alone.
    m->setA(0.65);
    m->setB(12.0);
    m->setIsValide(true);
    // Kcr typed on the weather page, with more digits than the section's other reals keep.
    p.getMirtDolveModel()->setA(0.612345678);
    p.setKi(1.25);
    p.setMeteoIRVal(215.0);
    p.setMeteoIRType(1);
    p.setMeteoStationType(1);
    p.setMeteoStationNb(17);
    // The name holds a letter outside ASCII, so a reading that lost the encoding of the text would
    // show in the comparison.
    p.setMeteoStationName(QStringLiteral("Besançon"));
}

} // namespace

// Writes frost projects into section bytes, edits the items, and checks what parse and apply make
// of them. A slot whose name ends in _data builds the table for the slot of the same name, which
// Qt Test then runs once per row. Reading goes in two stages: parse fills a FrostSectionData or
// reports damage with a refusal text, and apply alone changes a project, which is why a refused
// file can leave the open project as it was. openFrostFF runs the whole path from a file. The
// class has no members, so slots share no state and each builds its own projects.
class TestFrostSection : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void numbersAsText();
    void quantitiesRecomputedOnReading();
    void standardModelWritesNoTable();
    void kcrOfAnOlderFile();
    void layerTakesPreviousValues();
    void keysAreWholeItems();
    void eOrigin_data();
    void eOrigin();
    void noMarker();
    void damaged_data();
    void damaged();
    void layerValueRefused_data();
    void layerValueRefused();
    void writerNamesWhatItCannotCarry_data();
    void writerNamesWhatItCannotCarry();
    void valueRefused_data();
    void valueRefused();
    void doubledKeyRefused_data();
    void doubledKeyRefused();
    void boundsReadAndSavedAgain_data();
    void boundsReadAndSavedAgain();
    void keyGivenTwiceRefused_data();
    void keyGivenTwiceRefused();
    void truncatedFileChangesNothing();
    void fileCodes();
};

// The two rows cover the two ways to give the surface temperature, since one section carries just
// one of them.
void TestFrostSection::roundTrip_data()
{
    QTest::addColumn<bool>("hyperbola");
    QTest::newRow("surface series") << false;
    QTest::newRow("surface hyperbola") << true;
}

// Fills a project, writes it, reads it into a second project and compares field by field. A new
// field of the section needs a value in fill that differs from the default and a comparison here,
// or its loss on reading would pass unseen.
void TestFrostSection::roundTrip()
{
    QFETCH(bool, hyperbola);
    FrostProject source;
    fill(source, hyperbola);
    const QByteArray bytes = sectionOf(source);
    // An empty result means that the writer refused the project; stopping here keeps the later
    // comparisons from failing for a less telling reason.
    QVERIFY(!bytes.isEmpty());
    const QStringList items = itemsOf(bytes);
    // Checks the written form as well as the reading: just one of the two surface key groups may
    // be in the section, the one that the flag selects.
    QCOMPARE(items.contains(QStringLiteral("PointsSurfaceNbTemp\n")), !hyperbola);
    QCOMPARE(items.contains(QStringLiteral("PenteTemp\n")), hyperbola);

    FrostProject read;
    // An e computed automatically for the project open before: the file's e is not.
    read.getQpf()->setECalculAuto(true);
    FrostSectionData data;
    // Nothing in the project has changed yet at this point; parse works on data, and the next call
    // moves it into the project.
    QCOMPARE(parseBytes(bytes, data), int(FrostSection::Read));
    FrostSection::apply(read, data);
    QVERIFY(!read.getIsNewProject());
    QVERIFY(!read.getQpf()->getECalculAuto());

    const Structure *a = source.getStructure();
    const Structure *b = read.getStructure();
    QCOMPARE(b->getTitleText(), a->getTitleText());
    QCOMPARE(b->getIndexLayerZpf(), 1);
    // The counts are compared before the loop because it indexes both structures with the first
    // one's count. QCOMPARE leaves the slot on a mismatch, so no layer beyond the second
    // structure's end is asked for.
    QCOMPARE(b->getLayerNb(), a->getLayerNb());
    for (int i = 0; i < a->getLayerNb(); ++i) {
        const Layer *x = a->getLayer(i);
        const Layer *y = b->getLayer(i);
        // Every value written is short enough to survive six significant digits exactly.
        QCOMPARE(y->getEpaisseur(), x->getEpaisseur());
        QCOMPARE(y->getModule(), x->getModule());
        QCOMPARE(y->getNu(), x->getNu());
        QCOMPARE(y->getBibNum(), x->getBibNum());
        QCOMPARE(y->getBibName(), x->getBibName());
        QCOMPARE(y->getMatNum(), x->getMatNum());
        QCOMPARE(y->getMateriau(), x->getMateriau());
        QCOMPARE(y->getMatType(), x->getMatType());
        QCOMPARE(y->getTemperature(), x->getTemperature());
        QCOMPARE(y->getFrequence(), x->getFrequence());
        QCOMPARE(y->getInterface(), x->getInterface());
        QCOMPARE(y->getBibNumMatType(), x->getBibNumMatType());
        QCOMPARE(y->getRo(), x->getRo());
        QCOMPARE(y->getW(), x->getW());
        QCOMPARE(y->getLdang(), x->getLdang());
        QCOMPARE(y->getLdag(), x->getLdag());
    }

    const Qpf *qa = source.getQpf();
    const Qpf *qb = read.getQpf();
    QCOMPARE(qb->getConfigPlatForm(), qa->getConfigPlatForm());
    QCOMPARE(qb->getIsHeavyRoadWay(), true);
    QCOMPARE(qb->getMatSGn(), qa->getMatSGn());
    QCOMPARE(qb->getMatSGp(), qa->getMatSGp());
    // Computed again from the inputs read, which the file holds exactly.
    QCOMPARE(qb->getQpf(), qa->getQpf());
    // Qng, Qg and Qm, like Qpf above, are results and not inputs, so they match only if apply
    // hands over the inputs (configuration, Hn, An, Ap, Hp, slopes, e) and the platform is
    // computed again from them.
    QCOMPARE(qb->getQng(), qa->getQng());
    QCOMPARE(qb->getQg(), qa->getQg());
    QCOMPARE(qb->getQm(), qa->getQm());
    QCOMPARE(qb->getE(), 0.45);
    QCOMPARE(qb->getHn(), 0.3);
    QCOMPARE(qb->getAn(), 12.0);
    QCOMPARE(qb->getAp(), 13.0);
    QCOMPARE(qb->getHp(), 0.25);
    QCOMPARE(qb->getPSGp(), 0.2);
    QCOMPARE(qb->getPSGT(), qa->getPSGT());

    QVERIFY(read.getIsSpecialModel());
    const SpecialModel *ma = source.getSpecialModel();
    const SpecialModel *mb = read.getSpecialModel();
    QCOMPARE(mb->tabTempInit(), ma->tabTempInit());
    QCOMPARE(mb->tabTempBase(), ma->tabTempBase());
    QCOMPARE(mb->getIsSeriePointsSurface(), !hyperbola);
    // The number of points is compared in both variants, the points themselves only when the
    // surface is given as a series.
    QCOMPARE(mb->getPointsSurfaceNb(), ma->getPointsSurfaceNb());
    if (!hyperbola)
        QCOMPARE(mb->tabTempSurface(), ma->tabTempSurface());
    QCOMPARE(mb->getPente(), ma->getPente());
    QCOMPARE(mb->getThetaOrigin(), ma->getThetaOrigin());
    QCOMPARE(mb->getThetaAsymptote(), ma->getThetaAsymptote());
    QCOMPARE(mb->getIsFluxBase(), true);
    QCOMPARE(mb->getIsFluxSurface(), false);
    QCOMPARE(mb->getA(), 0.65);
    QCOMPARE(mb->getB(), 12.0);
    QCOMPARE(mb->getIsValide(), true);

    // Nine digits come back, where six would give 0.612346. The difference is far above the
    // relative 1e-12 or so that QCOMPARE allows on doubles, so a Kcr written like the other reals
    // would fail here.
    QCOMPARE(read.getMirtDolveModel()->getA(), 0.612345678);
    // The section carries Kcr for this model but not its other coefficient, which therefore stays
    // at 10 in the project read.
    QCOMPARE(read.getMirtDolveModel()->getB(), 10.0);
    QCOMPARE(read.getKi(), 1.25);
    QCOMPARE(read.getMeteoIRVal(), 215.0);
    QCOMPARE(read.getMeteoIRType(), 1);
    QCOMPARE(read.getMeteoStationType(), 1);
    QCOMPARE(read.getMeteoStationNb(), 17);
    QCOMPARE(read.getMeteoStationName(), QStringLiteral("Besançon"));
}

// Pins the text of the items themselves, since files already saved depend on it: order of the
// first items, number format, and the last item.
void TestFrostSection::numbersAsText()
{
    FrostProject p;
    p.initDefaultStruct();
    // Seven digits, one more than the section keeps. write rounds such a value without complaint;
    // telling the user that it would change is the work of the separate call
    // FrostSection::refusal.
    p.getStructure()->getLayer(0)->setModule(1234567.0);
    const QStringList items = itemsOf(sectionOf(p));
    // The section opens with its marker, then the title's key and its value. The default title is
    // empty and is still written as an item of its own, so the value after a key is there even
    // when it holds no text.
    QCOMPARE(items.mid(0, 3), QStringList({"Frost\n", "TitreStructure\n", QString()}));
    // Keys of the layer blocks recur once per layer; indexOf finds the first, so this is the top
    // layer's thickness.
    const int first = items.indexOf(QStringLiteral("EpaisseurStructure\n"));
    QVERIFY(first > 0);
    QCOMPARE(items.at(first + 1), QStringLiteral("0.08"));
    // Six significant digits turn 1234567 into 1.23457e+06, which reads back as 1234570.
    QCOMPARE(items.at(items.indexOf(QStringLiteral("ModuleStructure\n")) + 1), QStringLiteral("1.23457e+06"));
    QCOMPARE(items.at(items.indexOf(QStringLiteral("NbCoucheStructure\n")) + 1), QStringLiteral("4"));
    // The station's name closes the section. The row "last value missing" of damaged_data relies
    // on this when it drops the last item.
    QCOMPARE(items.last(), QStringLiteral("Ambérieu"));
}

// The platform's quantities read back are those their inputs give, not the file's six-digit copies: SGp over SGt with
// Ap 14, Hp 0.3 m, slopes 0.3 and 0.08 gives Qg = 1 / 0.08 + (14 x 0.09 / 0.4) x (0.08 - 0.3) / 0.08 = 3.8375, computed
// a hair above it and written "3.8375", which reads back a hair below. A file whose stored quantities disagree with
// its inputs (written by hand) is read by its inputs too.
void TestFrostSection::quantitiesRecomputedOnReading()
{
    FrostProject source;
    source.initDefaultStruct();
    Qpf *q = source.getQpf();
    // The configuration decides which inputs count. With SGp over SGt these are Ap, Hp and the two
    // slopes set below.
    q->setConfigPlatForm(Qpf::SGpSGt);
    q->setAp(14.0);
    q->setHp(0.3);
    q->setPSGp(0.3);
    q->setPSGT(0.08);
    QCOMPARE_NEAR(q->getQg(), 3.8375, 1e-12, "the closed form");
    // A precondition of the test and not a check on the reading: if the calculation gave 3.8375 or
    // less, the stored copy and the computed value would round alike and the comparisons below
    // would prove nothing.
    QVERIFY2(q->getQg() > 3.8375, "computed a hair above: the case the six digits lose");
    // Shown with three decimals, a value just above 3.8375 becomes 3,838 and one just below
    // becomes 3,837. left(5) keeps the digits and drops the unit.
    QCOMPARE(FrostNoteSections::quantityWithUnit(q->getQg()).left(5), QStringLiteral("3,838"));

    QStringList items = itemsOf(sectionOf(source));
    const int qg = items.indexOf(QStringLiteral("QgQpf\n"));
    QVERIFY(qg > 0);
    QCOMPARE(items.at(qg + 1), QStringLiteral("3.8375"));
    // Shows what a reader trusting the stored copy would display: the last digit differs from that
    // of the project saved, though the inputs are the same.
    QCOMPARE(FrostNoteSections::quantityWithUnit(items.at(qg + 1).toDouble()).left(5), QStringLiteral("3,837"));
    // The first pass reads the section as written. The second puts in a Qg of 2 and a Qpf of 9
    // that do not fit the inputs, and expects the same results.
    for (const bool edited : {false, true}) {
        if (edited) {
            items[qg + 1] = QStringLiteral("2");
            items[items.indexOf(QStringLiteral("QpfQpf\n")) + 1] = QStringLiteral("9");
        }
        FrostSectionData data;
        QCOMPARE(parseBytes(bytesOf(items), data), int(FrostSection::Read));
        FrostProject read;
        FrostSection::apply(read, data);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so in the first pass
        // this line would pass with the stored copy too. It bites in the second pass, where 2 and
        // 9 are far off; the text comparison below covers the first.
        QCOMPARE(read.getQpf()->getQg(), q->getQg());
        QCOMPARE(read.getQpf()->getQpf(), q->getQpf());
        QCOMPARE(FrostNoteSections::quantityWithUnit(read.getQpf()->getQg()).left(5), QStringLiteral("3,838"));
    }
}

// Covers both sides of the standard model: the writer leaves out the special model's tables, and a
// reader that finds none switches the special model off without emptying it.
void TestFrostSection::standardModelWritesNoTable()
{
    FrostProject p;
    p.initDefaultStruct();
    const QStringList items = itemsOf(sectionOf(p));
    const int at = items.indexOf(QStringLiteral("IsSpecialModel\n"));
    QVERIFY(at > 0);
    // No table of the special model follows the flag: only the standard model's Kcr, then Ki.
    QCOMPARE(items.at(at + 1), QStringLiteral("0"));
    // The exact neighbours are checked by position, so an item slipped in between the flag and Ki
    // would fail here.
    QCOMPARE(items.at(at + 2), QStringLiteral("KcrMirtDolve\n"));
    QCOMPARE(items.at(at + 3), QStringLiteral("0.7"));
    QCOMPARE(items.at(at + 4), QStringLiteral("Ki\n"));

    FrostProject read;
    // The project read into starts with the special model on and one base point, so the two checks
    // at the end tell apart what apply resets and what it leaves.
    read.setIsSpecialModel(true);
    read.getSpecialModel()->insertPointBase(0, 1.0, 2.0);
    FrostSectionData data;
    QCOMPARE(parseBytes(sectionOf(p), data), int(FrostSection::Read));
    FrostSection::apply(read, data);
    QVERIFY(!read.getIsSpecialModel());
    // The point typed before the reading is still there: with the flag at 0 the section says
    // nothing about the tables, and apply leaves them alone.
    QCOMPARE(read.getSpecialModel()->getPointsBaseNb(), 1);
}

// A file written before Kcr was kept has none: it opens with the standard 0.7, as it always did, whatever Kcr the
// project open before had.
void TestFrostSection::kcrOfAnOlderFile()
{
    FrostProject p;
    fill(p, false);
    QStringList items = itemsOf(sectionOf(p));
    const int at = items.indexOf(QStringLiteral("KcrMirtDolve\n"));
    QVERIFY(at > 0);
    // Removes two items, the key and its value. Taking out the key alone would leave a stray value
    // in the list, which is not what an older file looks like.
    items.erase(items.begin() + at, items.begin() + at + 2);

    FrostProject read;
    // Neither the 0.612345678 of the source nor the standard 0.7, so the check below can tell a
    // reset from a value left standing.
    read.getMirtDolveModel()->setA(0.6);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytesOf(items), data), int(FrostSection::Read));
    // hasKcr is what lets apply tell "not in the file" from a value read. A missing Kcr is no
    // damage, whereas Ki and the items after it are required, as the row "cut after the Qpf"
    // shows.
    QVERIFY(!data.hasKcr);
    FrostSection::apply(read, data);
    QCOMPARE(read.getMirtDolveModel()->getA(), 0.7);
    QCOMPARE(read.getKi(), 1.25);
}

// A layer block that lacks a key takes the value from the block before it. The second half reads a
// structure without layers, reusing the same data object.
void TestFrostSection::layerTakesPreviousValues()
{
    FrostProject p;
    p.initDefaultStruct();
    QStringList items = itemsOf(sectionOf(p));
    // Drop the density of the second layer: it takes the first layer's.
    int seen = 0;
    for (int i = 0; i < items.size(); ++i) {
        // The && keeps seen from rising on other items: ++seen runs only when the item is the
        // density key, so seen counts layers and reaches 2 at the second.
        if (items.at(i) == QStringLiteral("RoStructure\n") && ++seen == 2) {
            // The same index is removed twice on purpose: once the key has gone, its value has
            // moved into its place.
            items.removeAt(i);
            items.removeAt(i);
            break;
        }
    }
    // Done after the items were taken, so it must not show in the result: the second layer gets
    // 2350 from the first block of the file, not 2100 from the project in memory.
    p.getStructure()->getLayer(0)->setRo(2100.0);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytesOf(items), data), int(FrostSection::Read));
    QCOMPARE(data.layers.size(), 4);
    QCOMPARE(data.layers.at(1).ro, 2350.0);
    // The third block has its own density and keeps it; taking over a value applies just where the
    // key is missing.
    QCOMPARE(data.layers.at(2).ro, 2200.0);

    // Zero layers: no layer items, none read.
    p.initStructure();
    // With no layers the platform index cannot name one, and the section is read all the same. The
    // range check that refuses 4 and -1 for four layers must therefore not apply here.
    items = itemsOf(sectionOf(p));
    QCOMPARE(items.at(items.indexOf(QStringLiteral("NbCoucheStructure\n")) + 1), QStringLiteral("0"));
    QVERIFY(!items.contains(QStringLiteral("EndStructure\n")));
    QCOMPARE(parseBytes(bytesOf(items), data), int(FrostSection::Read));
    // data still held four layers from the parse above, so an empty list shows that parse starts
    // afresh instead of adding to what the object held.
    QVERIFY(data.layers.isEmpty());
}

// A key counts only as a whole item, its closing newline included. A reader searching for key
// names inside items would take the texts below for keys and set wrong fields.
void TestFrostSection::keysAreWholeItems()
{
    // Texts that contain key names, before the section and inside it, set nothing but themselves.
    FrostProject p;
    p.initDefaultStruct();
    p.getStructure()->setTitleText(QStringLiteral("Ki Qpf MeteoStationName Frost"));
    p.getStructure()->getLayer(0)->setMateriau(QStringLiteral("Ki\nEndStructure"));
    p.setKi(1.5);
    // Near misses ahead of the section: "Frost" lacks the newline, "Projet Frost\n gel" has the
    // marker inside a longer text, and "KiKi\n" contains Ki. None may start the section or set Ki
    // to 3.
    const QByteArray before = bytesOf({"Mech\n", "Frost", "Projet Frost\n gel", "KiKi\n", "3"});
    FrostSectionData data;
    QCOMPARE(parseBytes(before + sectionOf(p), data), int(FrostSection::Read));
    FrostProject read;
    FrostSection::apply(read, data);
    QCOMPARE(read.getStructure()->getTitleText(), QStringLiteral("Ki Qpf MeteoStationName Frost"));
    // The first layer's material text contains EndStructure. Taken for the end of a block it would
    // upset the layer count, so four layers here show that it stayed plain text.
    QCOMPARE(read.getStructure()->getLayerNb(), 4);
    QCOMPARE(read.getStructure()->getLayer(0)->getMateriau(), QStringLiteral("Ki\nEndStructure"));
    QCOMPARE(read.getKi(), 1.5);
}

// How e was found goes to the file and comes back: computed from a layer and a criterion, or typed. A file that does
// not say (written before it was kept) leaves it unknown, never typed. A computed e whose layer went names no layer
// (-1), as the structure holds none, and reads back so: no other layer becomes it. The item added carries no key of
// the section in its name or value, so that a reader finding keys by what an item contains passes it by.
void TestFrostSection::eOrigin_data()
{
    // The row's value is a tag that the test turns into the setup and the expectations; "gone" is
    // a computed e whose layer is deleted before the saving.
    QTest::addColumn<QString>("how");
    QTest::newRow("computed on layer 2 with εT") << "computed";
    QTest::newRow("computed on a layer that went") << "gone";
    QTest::newRow("typed") << "typed";
    QTest::newRow("file that does not say") << "unsaid";
}

// Sets up one of the four cases, checks the written item, then reads it into a project that starts
// out with a computed e.
void TestFrostSection::eOrigin()
{
    QFETCH(QString, how);
    FrostProject source;
    fill(source, false);
    Qpf *q = source.getQpf();
    q->setE(0.012);
    const bool computed = how == "computed" || how == "gone";
    q->setECalculAuto(computed);
    // Set before the deletion below, since the point of "gone" is that an index already chosen
    // turns into -1 when its layer goes.
    q->setIndiceCouchePourCalculerE(1);
    q->setIndiceCriterePourCalculerE(1);
    int eLayer = 1;
    if (how == "gone") {
        source.getStructure()->deleteLayer(1);
        QCOMPARE(q->getIndiceCouchePourCalculerE(), -1);
        eLayer = -1;
    }
    QStringList items = itemsOf(sectionOf(source));
    const int at = items.indexOf(QStringLiteral("ECalculAutoQpf\n"));
    QVERIFY(at > 0);
    // The item holds three fields parted by tabs: computed or not, layer, criterion. The four
    // cases give 1 1 1 when computed, 1 -1 1 when the layer went, and 0 1 1 for the other two.
    QCOMPARE(items.at(at + 1), QStringLiteral("%1\t%2\t1").arg(computed ? 1 : 0).arg(eLayer));
    // The names stand here without their newline because the test looks for them inside the new
    // item, as a reader matching on contents would.
    const QStringList keys = {"TitreStructure",
                              "IndexLayerZpfStructure",
                              "NbCoucheStructure",
                              "ConfigPlatFormQpf",
                              "QpfQpf",
                              "QmQpf",
                              "QgQpf",
                              "QngQpf",
                              "EQpf",
                              "isHeavyRoadWayQpf",
                              "HnQpf",
                              "MatSGnQpf",
                              "MatSGpQpf",
                              "AnQpf",
                              "ApQpf",
                              "HpQpf",
                              "pSGtQpf",
                              "pSGpQpf",
                              "IsSpecialModel",
                              "PointsInitNbTemp",
                              "IsFluxSurfaceTemp",
                              "IsSeriePointsSurfaceTemp",
                              "PointsSurfaceNbTemp",
                              "PenteTemp",
                              "TetaOriginTemp",
                              "TetaAsymptoteTemp",
                              "IsFluxBaseTemp",
                              "PointsBaseNbTemp",
                              "ATemp",
                              "BTemp",
                              "IsValideTemp",
                              "Ki",
                              "MeteoIRVal",
                              "MeteoIRType",
                              "MeteoStationType",
                              "MeteoStationNb",
                              "MeteoStationName",
                              "Frost"};
    // The new key ends in Qpf yet holds neither EQpf nor QpfQpf nor any other name of the list. A
    // renamed key has to pass this loop too.
    for (const QString &k : keys)
        QVERIFY2(!items.at(at).contains(k) && !items.at(at + 1).contains(k), qPrintable(k));
    // Erased only after the checks on the item, so the "unsaid" case still tests what the writer
    // puts down.
    if (how == "unsaid")
        items.erase(items.begin() + at, items.begin() + at + 2);

    FrostProject read;
    // Starts as computed, so a reading that left the flag alone would fail in the typed case and
    // in the case that does not say.
    read.getQpf()->setECalculAuto(true);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytesOf(items), data), int(FrostSection::Read));
    FrostSection::apply(read, data);
    const Qpf *r = read.getQpf();
    QCOMPARE(r->getE(), 0.012);
    QCOMPARE(r->getECalculAuto(), computed);
    // A file that does not say gives the same false flag as a typed e; getEOriginKnown is what
    // sets the two apart.
    QCOMPARE(r->getEOriginKnown(), how != "unsaid");
    // The layer and the criterion mean something only for a computed e, so for a typed one they
    // are not compared.
    if (computed) {
        QCOMPARE(r->getIndiceCouchePourCalculerE(), eLayer);
        QCOMPARE(r->getIndiceCriterePourCalculerE(), 1);
    }
}

// A road file without a frost part is no error: parse returns Read with hasMarker false, and apply
// leaves the frost values of the project alone. The key Ki with the value 5 stands outside any
// section, so Ki stays 2.
void TestFrostSection::noMarker()
{
    FrostProject read;
    read.getQpf()->setAn(9.0);
    read.setKi(2.0);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytesOf({"Mech\n", "TitreStructure\n", "x", "Ki\n", "5"}), data), int(FrostSection::Read));
    QVERIFY(!data.hasMarker);
    FrostSection::apply(read, data);
    // apply clears the new-project flag even when there was no section to apply.
    QVERIFY(!read.getIsNewProject());
    QCOMPARE(read.getStructure()->getLayerNb(), 0);
    QCOMPARE(read.getKi(), 2.0);
    QCOMPARE(read.getQpf()->getAn(), 9.0);
}

// Each row is a section damaged in one place. The tests on single values are apart; here the
// structure of the section is wrong: counts, indices, cuts.
void TestFrostSection::damaged_data()
{
    FrostProject p;
    p.initDefaultStruct();
    const QStringList items = itemsOf(sectionOf(p));
    // The + 1 steps from the key to its value, so count and zpf can be used directly to replace
    // one.
    const int count = items.indexOf(QStringLiteral("NbCoucheStructure\n")) + 1;
    const int zpf = items.indexOf(QStringLiteral("IndexLayerZpfStructure\n")) + 1;

    QTest::addColumn<QByteArray>("bytes");
    QStringList more = items;
    // Announces five layers while four blocks are closed by EndStructure, so the count and the
    // blocks disagree.
    more[count] = QStringLiteral("5");
    QTest::newRow("more layers announced than ended") << bytesOf(more);
    QStringList huge = items;
    huge[count] = QStringLiteral("100000000");
    QTest::newRow("layer count beyond any structure") << bytesOf(huge);
    // The two values next to the range: four layers have the indices 0 to 3, so 4 is one past the
    // last and -1 one before the first.
    for (const char *index : {"4", "-1"}) {
        QStringList outside = items;
        outside[zpf] = QString::fromLatin1(index);
        QTest::newRow(qPrintable(QStringLiteral("platform index %1").arg(index))) << bytesOf(outside);
    }
    // Leaves the station name's key as the last item with no value after it.
    QTest::newRow("last value missing") << bytesOf(items.mid(0, items.size() - 1));
    // Ends just before Ki, on an item boundary. The items that remain decode well; what makes the
    // section damaged is that Ki and the weather are missing.
    QTest::newRow("cut after the Qpf") << bytesOf(items.mid(0, items.indexOf(QStringLiteral("Ki\n"))));
    QByteArray odd = bytesOf(items);
    // Four bytes giving a text length of 3 with no text behind them. The length is odd as well,
    // which two-byte characters cannot fill, so the item cannot be decoded although the section
    // before it is complete.
    odd.append(char(0)).append(char(0)).append(char(0)).append(char(3));
    QTest::newRow("undecodable item at the end") << odd;

    // A second source is needed because the default project uses the standard model and so has no
    // PointsBaseNbTemp to change.
    FrostProject special;
    fill(special, false);
    QStringList points = itemsOf(sectionOf(special));
    // Two thousand million points announced with two present: the count must be held against what
    // is there and not believed.
    points[points.indexOf(QStringLiteral("PointsBaseNbTemp\n")) + 1] = QStringLiteral("2000000000");
    QTest::newRow("point count beyond the data") << bytesOf(points);
}

// Runs parse alone: no project is involved, so these rows say nothing of apply. What an open
// project keeps is checked in valueRefused and truncatedFileChangesNothing.
void TestFrostSection::damaged()
{
    QFETCH(QByteArray, bytes);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytes, data), int(FrostSection::Damaged));
    // Refused in words, for the page that opened the project to say what and where.
    QVERIFY(!data.refusal.isEmpty());
}

// A section whose layer value was replaced: a text where a number belongs, or a thickness or a modulus that no page
// takes and no file carries, makes it damaged, with the value and its layer (never read as 0, never taken). A layer of
// no thickness, and the modulus 0 of a frost layer the road side never gave one, are read.
void TestFrostSection::layerValueRefused_data()
{
    QTest::addColumn<QString>("key");
    // Counts the layer blocks from 0, so occurrence 1 goes with "couche 2" in the expected text.
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("value");
    // Part of the refusal expected. An empty text means that the section must be read, which is
    // how the rows tagged "read:" work.
    QTest::addColumn<QString>("said");
    QTest::newRow("density abc") << "RoStructure\n"
                                 << 1 << "abc"
                                 << "couche 2, « RoStructure » : la valeur « abc » n'est pas un nombre";
    QTest::newRow("category empty") << "BibNumMateriauTypeStructure\n"
                                    << 0 << ""
                                    << "couche 1, « BibNumMateriauTypeStructure » : la valeur «  » n'est pas un nombre";
    QTest::newRow("thickness x") << "EpaisseurStructure\n"
                                 << 2 << "x"
                                 << "couche 3, « EpaisseurStructure » : la valeur « x » n'est pas un nombre";
    // The messages write numbers the French way, with a decimal comma and a no-break space between
    // thousands. The value comes back as a quantity here, where a text that is no number is quoted
    // as it stands.
    QTest::newRow("thickness 0.0004") << "EpaisseurStructure\n"
                                      << 0 << "0.0004"
                                      << "la couche 1 a une épaisseur de 0,0004 m";
    QTest::newRow("thickness 1000") << "EpaisseurStructure\n"
                                    << 1 << "1000"
                                    << "la couche 2 a une épaisseur de 1\u00a0000 m";
    // Pairs with the row "read: modulus 0": 0 is taken as not given, while a small positive
    // modulus such as 0.23 is refused.
    QTest::newRow("modulus 0.23") << "ModuleStructure\n"
                                  << 1 << "0.23"
                                  << "la couche 2 a un module de 0,23 MPa";
    // Seven digits and a fraction; the row "read: modulus 999998" shows the whole number just
    // below being taken.
    QTest::newRow("modulus 999998.6") << "ModuleStructure\n"
                                      << 0 << "999998.6"
                                      << "la couche 1 a un module de 999\u00a0998,6 MPa";
    QTest::newRow("thickness 676.07025") << "EpaisseurStructure\n"
                                         << 0 << "676.07025"
                                         << "la couche 1 a une épaisseur de 676,07025 m";
    QTest::newRow("density 2150.1234") << "RoStructure\n"
                                       << 1 << "2150.1234"
                                       << "la couche 2 a une masse volumique de 2\u00a0150,1234 kg/m3";
    // A library, material, interface or category number the page's lists do not offer; -1 marks a material or a
    // category not chosen yet.
    QTest::newRow("library number -1") << "BibNumStructure\n"
                                       << 0 << "-1"
                                       << "couche 1, « BibNumStructure » : la valeur « -1 » n'est pas un numéro de "
                                          "bibliothèque : de 0 à 999 est attendu";
    QTest::newRow("library number 1000") << "BibNumStructure\n"
                                         << 1 << "1000"
                                         << "couche 2, « BibNumStructure » : la valeur « 1000 »";
    QTest::newRow("material number -2") << "MatNumStructure\n"
                                        << 1 << "-2"
                                        << "couche 2, « MatNumStructure » : la valeur « -2 » n'est pas un numéro de "
                                           "matériau : de -1 (non choisi) à 9\u00a0999 est attendu";
    QTest::newRow("interface 3") << "InterfStructure\n"
                                 << 0 << "3"
                                 << "couche 1, « InterfStructure » : la valeur « 3 » n'est pas une interface de la "
                                    "liste : 0 (glissante), 1 (collée) ou 2 (semi-collée) est attendu";
    QTest::newRow("category -2") << "BibNumMateriauTypeStructure\n"
                                 << 0 << "-2"
                                 << "couche 1, « BibNumMateriauTypeStructure » : la valeur « -2 » n'est pas une "
                                    "catégorie de gel";
    QTest::newRow("read: material not chosen") << "MatNumStructure\n"
                                               << 1 << "-1"
                                               << "";
    // -1 is taken for the interface of the fourth and last layer, which has no layer below it to
    // be bonded to.
    QTest::newRow("read: the platform's interface -1") << "InterfStructure\n"
                                                       << 3 << "-1"
                                                       << "";
    // Six significant digits, as the writer writes them: values a page does not type, from a library or a file.
    QTest::newRow("read: thickness 0.2525") << "EpaisseurStructure\n"
                                            << 1 << "0.2525"
                                            << "";
    QTest::newRow("read: ratio 0.3125") << "NuStructure\n"
                                        << 1 << "0.3125"
                                        << "";
    QTest::newRow("read: density 2150.5") << "RoStructure\n"
                                          << 1 << "2150.5"
                                          << "";
    QTest::newRow("read: conductivity 1.234") << "LDangStructure\n"
                                              << 1 << "1.234"
                                              << "";
    QTest::newRow("read: thickness none") << "EpaisseurStructure\n"
                                          << 1 << "0"
                                          << "";
    QTest::newRow("read: modulus 0") << "ModuleStructure\n"
                                     << 1 << "0"
                                     << "";
    QTest::newRow("read: modulus 999998") << "ModuleStructure\n"
                                          << 1 << "999998"
                                          << "";
    // Refused higher up, for being both 1000 m or more and longer than six digits, such a
    // thickness is read when it belongs to the last layer. A check on thickness must know which
    // layer it looks at.
    QTest::newRow("read: the last layer's thickness") << "EpaisseurStructure\n"
                                                      << 3 << "1234.5678"
                                                      << "";
}

// Replaces one value of one layer in a default section and compares the outcome with the row: read
// without a refusal, or damaged with the expected words.
void TestFrostSection::layerValueRefused()
{
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, value);
    QFETCH(QString, said);
    FrostProject p;
    p.initDefaultStruct();
    QStringList items = itemsOf(sectionOf(p));
    // valueIndex gives the position of the value and not of the key, for the occurrence asked for,
    // so the item found can be replaced directly.
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    items[at] = value;
    FrostSectionData data;
    const int result = parseBytes(bytesOf(items), data);
    if (said.isEmpty()) {
        QCOMPARE(result, int(FrostSection::Read));
        // A section that reads must leave the refusal empty, since a caller could take a leftover
        // text for a failure.
        QCOMPARE(data.refusal, QString());
        return;
    }
    QCOMPARE(result, int(FrostSection::Damaged));
    // Looks for the text inside the refusal and not for equality, because some rows give just the
    // part of the sentence that matters to them.
    QVERIFY2(data.refusal.contains(said), qPrintable(data.refusal));
}

// A layer value the section would give back as another one (more than its six significant digits, handed over by
// another module) is not written: the writers' refusal names it and what it would be read back as. A value with more
// digits than a page types, which six digits keep, is written.
void TestFrostSection::writerNamesWhatItCannotCarry_data()
{
    // Says which setter of the second layer the test calls; the names are tags of this test and
    // not keys of the section.
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("said");
    // Eight digits: six keep 676.070, read back as 676.07, so the value would change without a
    // word.
    QTest::newRow("thickness 676.07025") << "thickness" << 676.07025
                                         << "la couche 2 a une épaisseur de 676,07025 m : le fichier ne garde pas "
                                            "cette valeur, qui serait relue 676,07 m";
    QTest::newRow("density 2150.1234") << "density" << 2150.1234
                                       << "la couche 2 a une masse volumique de 2\u00a0150,1234 kg/m3 : le fichier ne "
                                          "garde pas cette valeur, qui serait "
                                          "relue 2\u00a0150,12 kg/m3";
    // Seven digits: 167063.5 becomes 167064 with six. The change is half a unit, and still
    // reported.
    QTest::newRow("modulus 167063.5") << "modulus" << 167063.5 << "qui serait relue 167\u00a0064 MPa";
    QTest::newRow("thickness 0.2525") << "thickness" << 0.2525 << "";
    QTest::newRow("density 2150.5") << "density" << 2150.5 << "";
}

// Asks FrostSection::refusal about a project in memory. Nothing is written, so a page can ask
// before it touches a file.
void TestFrostSection::writerNamesWhatItCannotCarry()
{
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(QString, said);
    FrostProject p;
    p.initDefaultStruct();
    Layer *l = p.getStructure()->getLayer(1);
    if (quantity == QLatin1String("thickness"))
        l->setEpaisseur(value);
    else if (quantity == QLatin1String("density"))
        l->setRo(value);
    else
        l->setModule(value);
    // An empty text means that the project can be written without loss; otherwise it is the
    // sentence to show.
    const QString refusal = FrostSection::refusal(p);
    if (said.isEmpty())
        QCOMPARE(refusal, QString());
    else
        QVERIFY2(refusal.contains(said), qPrintable(refusal));
}

// A section whose value outside the layers was replaced (Qpf, the platform index, the special model and its tables,
// Ki and the weather). The writer writes each of them as a finite number in the C conventions (a quantity that cannot
// be computed as -1, a flag as 0 or 1): a text, an empty value, a decimal comma, "inf" or "nan" is never read as 0 or
// taken; the section is refused with the key and the value, and a project opening it stays as it was. Blanks around a
// number, -1 and a material code of the page's form are read.
void TestFrostSection::valueRefused_data()
{
    // Chooses the variant of fill. A row on PenteTemp or TetaOriginTemp needs true and one on
    // PointsSurfaceNbTemp needs false, since the key is absent from the other variant.
    QTest::addColumn<bool>("hyperbola");
    QTest::addColumn<QString>("key");
    // The value replaced is the item this many places after the key (1: the key's own value).
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("said");
    // Adds the closing newline to the key, so the rows can use the bare name. The + binds tighter
    // than <<, so the key and its newline go into the row as one value.
    const auto row = [](const char *tag, bool hyperbola, const char *key, int offset, const QString &value,
                        const QString &said) {
        QTest::newRow(tag) << hyperbola << QString::fromLatin1(key) + QLatin1Char('\n') << offset << value << said;
    };
    row("Ki abc", false, "Ki", 1, "abc", "Ki : la valeur « abc » n'est pas un nombre");
    row("Ki empty", false, "Ki", 1, "", "Ki : la valeur «  » n'est pas un nombre");
    row("freezing index 1,5", false, "MeteoIRVal", 1, "1,5", "MeteoIRVal : la valeur « 1,5 » n'est pas un nombre");
    row("winter type x", false, "MeteoIRType", 1, "x", "MeteoIRType : la valeur « x » n'est pas un nombre");
    // A station number is a whole number: 17.5 would do for a real, but is refused here instead of
    // being cut to 17.
    row("station number 17.5", false, "MeteoStationNb", 1, "17.5",
        "MeteoStationNb : la valeur « 17.5 » n'est pas un nombre");
    row("Qpf inf", false, "QpfQpf", 1, "inf", "QpfQpf : la valeur « inf » n'est pas un nombre");
    row("hn nan", false, "HnQpf", 1, "nan", "HnQpf : la valeur « nan » n'est pas un nombre");
    // 6 is a configuration that the list offers, but "6.0" is not how a whole number is written,
    // so it is refused before its value is looked at.
    row("configuration 6.0", false, "ConfigPlatFormQpf", 1, "6.0",
        "ConfigPlatFormQpf : la valeur « 6.0 » n'est pas un nombre");
    row("heavy traffic flag oui", false, "isHeavyRoadWayQpf", 1, "oui",
        "isHeavyRoadWayQpf : la valeur « oui » n'est pas un nombre");
    row("material code with a letter", false, "MatSGnQpf", 1, "1\tC\t0",
        "MatSGnQpf : la valeur « 1\tC\t0 » n'est pas un code de matériau");
    row("material code empty", false, "MatSGpQpf", 1, "", "MatSGpQpf : la valeur «  » n'est pas un code de matériau");
    row("platform index abc", false, "IndexLayerZpfStructure", 1, "abc",
        "IndexLayerZpfStructure : la valeur « abc » n'est pas un nombre");
    row("layer count four", false, "NbCoucheStructure", 1, "four",
        "NbCoucheStructure : la valeur « four » n'est pas un nombre");
    row("special model flag empty", false, "IsSpecialModel", 1, "",
        "IsSpecialModel : la valeur «  » n'est pas un nombre");
    row("base flux flag abc", false, "IsFluxBaseTemp", 1, "abc",
        "IsFluxBaseTemp : la valeur « abc » n'est pas un nombre");
    row("slope abc", true, "PenteTemp", 1, "abc", "PenteTemp : la valeur « abc » n'est pas un nombre");
    row("origin 1,5", true, "TetaOriginTemp", 1, "1,5", "TetaOriginTemp : la valeur « 1,5 » n'est pas un nombre");
    row("A inf", false, "ATemp", 1, "inf", "ATemp : la valeur « inf » n'est pas un nombre");
    row("base row count x", false, "PointsBaseNbTemp", 1, "x",
        "PointsBaseNbTemp : la valeur « x » n'est pas un nombre");
    // The fifth item after the key: the count is at 1, the first point at 2 and 3, the second at 4
    // and 5. Each point is a pair, so this is the second temperature and the message names point
    // 2.
    row("initial profile, second temperature abc", false, "PointsInitNbTemp", 5, "abc",
        "« PointsInitNbTemp », point 2 : la valeur « abc » n'est pas un nombre");
    row("surface series, first time 1,5", false, "PointsSurfaceNbTemp", 2, "1,5",
        "« PointsSurfaceNbTemp », point 1 : la valeur « 1,5 » n'est pas un nombre");
    row("base series, first temperature empty", false, "PointsBaseNbTemp", 3, "",
        "« PointsBaseNbTemp », point 1 : la valeur «  » n'est pas un nombre");
    row("e found with a letter", false, "ECalculAutoQpf", 1, "1\tx\t1",
        "ECalculAutoQpf : la valeur « 1\tx\t1 » ne dit pas comment e a été trouvée");
    // Three well-formed whole numbers, refused because a computed e needs its criterion. A layer
    // of -1 is allowed in the same item, as for a layer that was deleted.
    row("e computed without a criterion", false, "ECalculAutoQpf", 1, "1\t0\t-1",
        "ECalculAutoQpf : la valeur « 1\t0\t-1 » ne dit pas comment e a été trouvée");
    row("e found, two fields", false, "ECalculAutoQpf", 1, "1\t0",
        "ECalculAutoQpf : la valeur « 1\t0 » ne dit pas comment e a été trouvée");
    row("Kcr abc", false, "KcrMirtDolve", 1, "abc", "KcrMirtDolve : la valeur « abc » n'est pas un nombre");
    row("Kcr 0,6", false, "KcrMirtDolve", 1, "0,6", "KcrMirtDolve : la valeur « 0,6 » n'est pas un nombre");
    row("Kcr inf", false, "KcrMirtDolve", 1, "inf", "KcrMirtDolve : la valeur « inf » n'est pas un nombre");
    // Kcr, and the special hypotheses' A and B, beyond the bounds in which Ia = (Is / A + B) / Ki means something:
    // the file's value quoted, the item holding it named (%v), the bounds written with the language's mark. The bounds
    // themselves are read.
    const QString kcrOut = QStringLiteral("KcrMirtDolve (élément n°%v) : la valeur « %1 » est hors de l'intervalle "
                                          "[0,3 ; 3] que Kcr prend sur la page des conditions météo");
    // The first three are finite doubles at the ends of what the type can hold, so a test for
    // finiteness alone would take them. 0.29 and 3.01 lie just outside the bounds. arg fills %1
    // and leaves %v, which is no numbered marker, for the test to fill in.
    for (const char *v : {"1e308", "4.9e-324", "1.7976931348623157e308", "0", "-5", "-0.6", "0.29", "3.01"})
        row(qPrintable(QStringLiteral("Kcr ") + v), false, "KcrMirtDolve", 1, v, kcrOut.arg(v));
    row("Kcr nan", false, "KcrMirtDolve", 1, "nan", "KcrMirtDolve : la valeur « nan » n'est pas un nombre");
    const QString aOut =
        QStringLiteral("ATemp (élément n°%v) : la valeur « %1 » est hors de l'intervalle [0,3 ; 3] que "
                       "le contrôle des hypothèses spéciales admet pour A");
    for (const char *v : {"0.2", "3.5", "0", "-1", "1e308", "4.9e-324"})
        row(qPrintable(QStringLiteral("A ") + v), false, "ATemp", 1, v, aOut.arg(v));
    const QString bOut = QStringLiteral("BTemp (élément n°%v) : la valeur « %1 » est hors de l'intervalle [-50 ; 50] "
                                        "que le contrôle des hypothèses spéciales admet pour B");
    // B may be negative, unlike A, so both ends are tried: -50.5 and 50.01 just beyond the bounds,
    // and huge values on either side.
    for (const char *v : {"60", "-50.5", "50.01", "1e308", "-1e308"})
        row(qPrintable(QStringLiteral("B ") + v), false, "BTemp", 1, v, bOut.arg(v));
    row("B -inf", false, "BTemp", 1, "-inf", "BTemp : la valeur « -inf » n'est pas un nombre");
    // An initial profile of fewer than two points gives the kernel no law over the depth: said where it is read, not
    // left to the kernel's error code. The points left after the count are no keys and are passed by.
    row("initial profile of one point", false, "PointsInitNbTemp", 1, "1",
        "« PointsInitNbTemp » (élément n°%v) annonce 1 point : le profil des températures initiales To = f(z) en "
        "demande deux au moins");
    row("initial profile of no point", false, "PointsInitNbTemp", 1, "0",
        "« PointsInitNbTemp » (élément n°%v) annonce 0 point : le profil des températures initiales To = f(z) en "
        "demande deux au moins");
    row("read: Kcr 0.3", false, "KcrMirtDolve", 1, "0.3", "");
    row("read: Kcr 3", false, "KcrMirtDolve", 1, "3", "");
    row("read: A 0.3", false, "ATemp", 1, "0.3", "");
    row("read: B -50", false, "BTemp", 1, "-50", "");
    row("read: B 50", false, "BTemp", 1, "50", "");
    // A number the page's cell or list would not take.
    row("configuration 7", false, "ConfigPlatFormQpf", 1, "7",
        "« ConfigPlatFormQpf » : la valeur « 7 » n'est pas une configuration de la plateforme que la liste offre : 2 "
        "(SGn), 6 (SGn/SGp), 10 (SGn/SGt), 3 (SGp), 5 (SGt), 15 (SGp/SGt) ou 30 (SGn/SGp/SGt) est attendu");
    row("heavy traffic flag 2", false, "isHeavyRoadWayQpf", 1, "2",
        "« isHeavyRoadWayQpf » : la valeur « 2 » n'est pas un choix de sa liste : 0 ou 1 est attendu");
    // The form is right and the class is not: 7 where the lists go from 0 to 6. The rows with a
    // letter or an empty text fail earlier, as no code at all.
    row("material class 7", false, "MatSGnQpf", 1, "1\t7\t0",
        "« MatSGnQpf » : la valeur « 1\t7\t0 » n'est pas une classe de matériau que les listes offrent : traité 0 "
        "ou 1, classe de 0 à 6, sous-classe de -1 (aucune) à 9");
    row("material treated 2", false, "MatSGpQpf", 1, "2\t1\t1",
        "« MatSGpQpf » : la valeur « 2\t1\t1 » n'est pas une classe de matériau que les listes offrent : traité 0 "
        "ou 1, classe de 0 à 6, sous-classe de -1 (aucune) à 9");
    // Among the negative numbers -1 alone is let through for these quantities, as "not given". A
    // check for "below 0" would refuse it and one for "not -1" would let -0.3 pass.
    row("Hn negative", false, "HnQpf", 1, "-0.3",
        "« HnQpf » : la valeur « -0.3 » n'est pas une épaisseur Hn que le calcul de Qpf prend : un nombre d'au moins 0 "
        "est attendu, ou -1 (valeur non donnée)");
    row("A 0.5", false, "AnQpf", 1, "0.5",
        "« AnQpf » : la valeur « 0.5 » n'est pas un coefficient A que le calcul de Qpf prend : un nombre de 1 à 50 est "
        "attendu, ou -1 (valeur non donnée)");
    row("A 1e308", false, "ApQpf", 1, "1e308",
        "« ApQpf » : la valeur « 1e308 » n'est pas un coefficient A que le calcul de Qpf prend : un nombre de 1 à 50 "
        "est attendu, ou -1 (valeur non donnée)");
    row("slope 0", false, "pSGpQpf", 1, "0",
        "« pSGpQpf » : la valeur « 0 » n'est pas une pente p que le calcul de Qpf prend : un nombre d'au moins 0,05 "
        "est "
        "attendu, ou -1 (valeur non donnée)");
    row("Qpf -5", false, "QpfQpf", 1, "-5",
        "« QpfQpf » : la valeur « -5 » n'est pas une quantité de gel que le calcul de Qpf prend : un nombre d'au moins "
        "0 est attendu, ou -1 (valeur non donnée)");
    row("e negative", false, "EQpf", 1, "-0.45",
        "« EQpf » : la valeur « -0.45 » n'est pas une épaisseur e que le calcul de Qm prend : un nombre de 0 à 1 est "
        "attendu, ou -1 (valeur non donnée) (e saisie)");
    row("e typed 1.2", false, "EQpf", 1, "1.2",
        "« EQpf » : la valeur « 1.2 » n'est pas une épaisseur e que le calcul de Qm prend : un nombre de 0 à 1 est "
        "attendu, ou -1 (valeur non donnée) (e saisie)");
    row("winter type 2", false, "MeteoIRType", 1, "2",
        "« MeteoIRType » : la valeur « 2 » n'est pas un choix de sa liste : 0 ou 1 est attendu");
    row("station switch 5", false, "MeteoStationType", 1, "5",
        "« MeteoStationType » : la valeur « 5 » n'est pas un choix de sa liste : 0 ou 1 est attendu");
    row("Ki 0", false, "Ki", 1, "0",
        "« Ki » : la valeur « 0 » n'est pas un Ki que le calcul prend : un nombre positif "
        "est attendu");
    // For Ki, -1 has no meaning of "not given", as it has for the platform's quantities: Ki
    // divides in the formula of Ia, and must be positive.
    row("Ki -1", false, "Ki", 1, "-1",
        "« Ki » : la valeur « -1 » n'est pas un Ki que le calcul prend : un nombre positif est attendu");
    row("freezing index negative", false, "MeteoIRVal", 1, "-215",
        "« MeteoIRVal » : la valeur « -215 » n'est pas un indice de gel de référence que son champ prend : un nombre "
        "positif ou nul est attendu");
    row("station number negative", false, "MeteoStationNb", 1, "-17",
        "« MeteoStationNb » : la valeur « -17 » n'est pas un numéro de station : un nombre positif ou nul est attendu");
    // 45 is read because Hn is bounded below only, at 0; a large value is left to the calculation.
    row("read: Hn beyond what Qpf calculates with", false, "HnQpf", 1, "45", "");
    row("read: Ki between blanks", false, "Ki", 1, " 1.5 ", "");
    // A typed e needs no layer, so -1 is taken in the second field. It differs from the refused
    // "1, 0, -1", where the -1 stands for the criterion of a computed e.
    row("read: e typed, no layer chosen", false, "ECalculAutoQpf", 1, "0\t-1\t0", "");
    row("read: Qpf not computed", false, "QpfQpf", 1, "-1", "");
    row("read: material code of a class without sub-classes", false, "MatSGnQpf", 1, "0\t6\t-1", "");
}

// Replaces one item of a full section. A value to be read is then saved and read again; a refused
// one must give the exact text, and a project opening the file must come out unchanged.
void TestFrostSection::valueRefused()
{
    QFETCH(bool, hyperbola);
    QFETCH(QString, key);
    QFETCH(int, offset);
    QFETCH(QString, value);
    QFETCH(QString, said);
    FrostProject source;
    fill(source, hyperbola);
    QStringList items = itemsOf(sectionOf(source));
    // A key absent from the chosen variant gives -1 and stops the row here, before the replacement
    // could hit an unrelated item.
    const int at = items.indexOf(key);
    QVERIFY2(at > 0, qPrintable(key));
    items[at + offset] = value;
    // The number, from 1, of the item replaced, in the file that starts with one item before the section.
    said.replace(QLatin1String("%v"), QString::number(at + offset + 2));
    // The item ahead of the section counts in the numbers of the messages. A value at place 11 of
    // the list is the 13th of the file: one more for counting from 1, one more for this item.
    const QByteArray bytes = bytesOf(QStringList{"Mech\n"} + items);
    FrostSectionData data;
    const int result = parseBytes(bytes, data);
    if (said.isEmpty()) {
        QCOMPARE(result, int(FrostSection::Read));
        QCOMPARE(data.refusal, QString());
        // What was read is written again, and reads into the same section.
        FrostProject again;
        again.initDefaultStruct();
        FrostSection::apply(again, data);
        const QByteArray written = sectionOf(again);
        FrostSectionData back;
        QCOMPARE(parseBytes(written, back), int(FrostSection::Read));
        FrostProject third;
        third.initDefaultStruct();
        FrostSection::apply(third, back);
        // Compares the second saving with the first and not with the edited items. Those may
        // differ rightly, as " 1.5 " loses its blanks and the platform's quantities are computed
        // again, but from the first saving on nothing may change.
        QCOMPARE(itemsOf(sectionOf(third)), itemsOf(written));
        return;
    }
    QCOMPARE(result, int(FrostSection::Damaged));
    // The whole sentence is compared here, unlike in layerValueRefused, so a change in the wording
    // of a message has to be made in the rows too.
    QCOMPARE(data.refusal, said);

    // The project a refused file was opened over keeps everything it held.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("refuse.zmsp"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before openFrostFF reads the path, so that what was written has reached the file.
    f.close();
    FrostProject read;
    read.initDefaultStruct();
    // Ki, Kcr and An get values that differ from those of the refused file (1.25, 0.612345678 and
    // 12), so one of them taken over by mistake would show below.
    read.setKi(3.0);
    read.getMirtDolveModel()->setA(0.55);
    read.getQpf()->setAn(9.0);
    // Keeps the address, so the test also notices a structure that was replaced by an equal one.
    // Pages holding the pointer would otherwise be left with a stale one.
    const Structure *before = read.getStructure();
    QCOMPARE(read.openFrostFF(QUrl::fromLocalFile(path)), int(FrostSection::Damaged));
    QVERIFY(read.getStructure() == before);
    QCOMPARE(before->getLayerNb(), 4);
    QCOMPARE(read.getKi(), 3.0);
    QCOMPARE(read.getMirtDolveModel()->getA(), 0.55);
    QCOMPARE(read.getQpf()->getAn(), 9.0);
    // The name of a default project; the refused file says Besançon.
    QCOMPARE(read.getMeteoStationName(), QStringLiteral("Ambérieu"));
    QVERIFY(!read.getIsSpecialModel());
}

// A key the section gives once, given twice (the same value again or another): the file does not say which holds,
// and a reader taking the last would take it silently. Refused, naming the key and the items of both; the project a
// file was opened over keeps what it held.
void TestFrostSection::doubledKeyRefused_data()
{
    // The bare name, as the message quotes it; the test adds the newline when it looks for the
    // key.
    QTest::addColumn<QString>("key");
    // Items of the key's block copied after it: the key and its value, or a table's count and its points.
    QTest::addColumn<int>("length");
    // The value given to the copy; an empty text leaves the copy equal to the original, which must
    // be refused just the same.
    QTest::addColumn<QString>("second");
    QTest::newRow("Kcr, another value") << "KcrMirtDolve" << 2 << "0.5";
    QTest::newRow("Kcr, the same value") << "KcrMirtDolve" << 2 << "";
    QTest::newRow("A") << "ATemp" << 2 << "1.5";
    QTest::newRow("B") << "BTemp" << 2 << "";
    // Six items are the key, the count 2 and two points of two numbers. Copying fewer would leave
    // a table cut short, and the refusal might then be for that instead.
    QTest::newRow("initial profile") << "PointsInitNbTemp" << 6 << "";
}

// Copies one block of the section right behind itself and expects a refusal that names the key and
// the places of both.
void TestFrostSection::doubledKeyRefused()
{
    QFETCH(QString, key);
    QFETCH(int, length);
    QFETCH(QString, second);
    FrostProject source;
    fill(source, true);
    QStringList items = itemsOf(sectionOf(source));
    const int at = items.indexOf(key + QLatin1Char('\n'));
    QVERIFY2(at > 0, qPrintable(key));
    QStringList copy = items.mid(at, length);
    if (!second.isEmpty())
        copy[1] = second;
    // Each copied item goes one place further than the last, so the copy keeps the order of the
    // original. Inserting at a fixed place would turn it round.
    for (int i = 0; i < length; ++i)
        items.insert(at + length + i, copy.at(i));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("double.zmsp"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytesOf(QStringList{"Mech\n"} + items));
    f.close();

    FrostSectionData data;
    QString refusal;
    // parseFile hands back the refusal through its last argument. With the key at index 50 and a
    // block of two items, the message would name items 52 and 54.
    QCOMPARE(FrostSection::parseFile(path, data, &refusal), int(FrostSection::Damaged));
    // Numbered from 1 in the file, whose first item comes before the section.
    QCOMPARE(refusal, QStringLiteral("la clé « %1 » est donnée deux fois, aux éléments n°%2 et n°%3 : le fichier ne "
                                     "dit pas laquelle de leurs valeurs vaut")
                          .arg(key)
                          .arg(at + 2)
                          .arg(at + length + 2));

    FrostProject read;
    read.initDefaultStruct();
    read.getMirtDolveModel()->setA(0.55);
    const Structure *before = read.getStructure();
    QCOMPARE(read.openFrostFF(QUrl::fromLocalFile(path)), int(FrostSection::Damaged));
    // Same three kinds of check as for a refused value: the structure is the same object, Kcr
    // keeps its 0.55, and the special model that the file switches on stays off.
    QVERIFY(read.getStructure() == before);
    QCOMPARE(read.getMirtDolveModel()->getA(), 0.55);
    QVERIFY(!read.getIsSpecialModel());
}

// Kcr, A and B at the ends of their bounds, and a Kcr with more digits than the section's other reals keep, are read
// as written; the project saved again opens with the same values.
void TestFrostSection::boundsReadAndSavedAgain_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The number that the text stands for, to be met exactly after each of two readings.
    QTest::addColumn<double>("expected");
    QTest::newRow("Kcr 0.3") << "KcrMirtDolve"
                             << "0.3" << 0.3;
    QTest::newRow("Kcr 3") << "KcrMirtDolve"
                           << "3" << 3.0;
    QTest::newRow("Kcr 0.6123456789") << "KcrMirtDolve"
                                      << "0.6123456789" << 0.6123456789;
    QTest::newRow("A 0.3") << "ATemp"
                           << "0.3" << 0.3;
    QTest::newRow("A 3") << "ATemp"
                         << "3" << 3.0;
    QTest::newRow("B -50") << "BTemp"
                           << "-50" << -50.0;
    QTest::newRow("B 50") << "BTemp"
                          << "50" << 50.0;
}

// Reads the edited file, saves the project it gave and reads that saving again, so a value that
// survives one reading but is rounded in the saving is caught in the second pass.
void TestFrostSection::boundsReadAndSavedAgain()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(double, expected);
    FrostProject source;
    fill(source, false);
    QStringList items = itemsOf(sectionOf(source));
    const int at = items.indexOf(key + QLatin1Char('\n'));
    QVERIFY2(at > 0, qPrintable(key));
    items[at + 1] = value;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Picks the value under test from the project by the row's key: Kcr is held by the standard
    // model, A and B by the special one.
    const auto held = [&key](const FrostProject &p) {
        if (key == QLatin1String("KcrMirtDolve"))
            return p.getMirtDolveModel()->getA();
        return key == QLatin1String("ATemp") ? p.getSpecialModel()->getA() : p.getSpecialModel()->getB();
    };
    QString path = dir.filePath(QStringLiteral("0.zmsp"));
    QByteArray bytes = bytesOf(QStringList{"Mech\n"} + items);
    for (int pass = 0; pass < 2; ++pass) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        FrostProject read;
        QCOMPARE(read.openFrostFF(QUrl::fromLocalFile(path)), 0);
        // A tolerance of 0.0 asks for the very same double. QCOMPARE would let a small relative
        // difference through, and that could grow with repeated savings.
        QCOMPARE_NEAR(held(read), expected, 0.0, "the value written, read as it stands");
        // Saved again behind a section of its own, then read again.
        bytes = bytesOf({"Mech\n"}) + sectionOf(read);
        // The first pass reads 0.zmsp and prepares 1.zmsp for the second. Each pass writes a file
        // of its own, so nothing of an earlier one can be left in it.
        path = dir.filePath(QStringLiteral("%1.zmsp").arg(pass + 1));
    }
}

// A key given twice in a layer block, or twice in the section outside its blocks: refused with both values, the first
// one given first.
void TestFrostSection::keyGivenTwiceRefused_data()
{
    QTest::addColumn<QString>("key");
    // Counts from 0 among the equal keys. It matters for the layer's density, which occurs once
    // per block; the other keys of the table occur once in the section.
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("said");
    // Here the repeat stands inside one layer block, so the message names the layer. The same key
    // in the next block is normal and must not be refused.
    QTest::newRow("a layer's density")
        << "RoStructure\n"
        << 1 << "2100"
        << "la clé « RoStructure » revient dans la couche 2 avant la clé « EndStructure » "
           "qui ferme le bloc";
    // Hn is 0.3 from fill, so the message must quote 0.3 first and then the 0.4 put in behind it.
    QTest::newRow("Hn") << "HnQpf\n"
                        << 0 << "0.4"
                        << "la clé « HnQpf » est donnée deux fois dans la partie gel, « 0.3 » puis « 0.4 » : le "
                           "fichier ne dit pas laquelle vaut";
    QTest::newRow("the title") << "TitreStructure\n"
                               << 0 << "Autre"
                               << "la clé « TitreStructure » est donnée deux fois dans la partie gel, « Qpf et Ki du "
                                  "Frost » puis « Autre »";
    QTest::newRow("the station's name") << "MeteoStationName\n"
                                        << 0 << "Lyon"
                                        << "la clé « MeteoStationName » est donnée deux fois dans la partie gel, "
                                           "« Besançon » puis « Lyon »";
}

// Puts a second key and value right behind the first pair. These rows cover keys refused by their
// values or their layer, where doubledKeyRefused covers keys refused by item numbers.
void TestFrostSection::keyGivenTwiceRefused()
{
    QFETCH(QString, key);
    QFETCH(int, occurrence);
    QFETCH(QString, second);
    QFETCH(QString, said);
    FrostProject source;
    fill(source, false);
    QStringList items = itemsOf(sectionOf(source));
    const int at = stringitems::valueIndex(items, key, occurrence);
    QVERIFY2(at > 0, qPrintable(key));
    // Inserted backwards: the value first and then the key at the same place, which pushes the
    // value on. The list then reads key, first value, key, second value.
    items.insert(at + 1, second);
    items.insert(at + 1, key);
    FrostSectionData data;
    QCOMPARE(parseBytes(bytesOf(QStringList{"Mech\n"} + items), data), int(FrostSection::Damaged));
    // Compares the beginning only, because some rows leave out the end of the sentence.
    QVERIFY2(data.refusal.startsWith(said), qPrintable(data.refusal));
}

// Cuts a file at many lengths after the start of the frost part and expects damage at each of
// them, with the open project left as it was.
void TestFrostSection::truncatedFileChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FrostProject source;
    fill(source, false);
    // The road part has a key named like one of the frost part, with 0 layers. Being ahead of the
    // marker, it must not be taken for the frost structure's count.
    const QByteArray bytes = bytesOf({"Mech\n", "NbCoucheStructure\n", "0"}) + sectionOf(source);
    const QString path = dir.filePath(QStringLiteral("cut.zmsp"));
    // An item is a length of four bytes and then its text with two bytes a character. The search
    // finds the 12 bytes of "Frost\n", whose length must be given because they contain zeros, and
    // steps back 4 to the start of the item.
    const int markerAt = bytes.indexOf(QByteArray("\0F\0r\0o\0s\0t\0\n", 12)) - 4;
    QVERIFY(markerAt > 0);

    FrostProject read;
    read.initDefaultStruct();
    read.setKi(3.0);
    // Starts one byte into the marker: cut exactly at markerAt, the file would be a whole road
    // file without a frost part, which is read and not damaged. Steps of 3 bytes make the cuts
    // fall inside lengths, characters and between items alike.
    for (int size = markerAt + 1; size < bytes.size(); size += 3) {
        QFile f(path);
        // Truncate empties the file of the pass before, so its length is exactly the cut under
        // test.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.left(size));
        f.close();
        // The same project serves for all the cuts, so the flag is put back and each attempt
        // starts from the same state.
        read.setIsNewProject(true);
        const Structure *before = read.getStructure();
        QCOMPARE(read.openFrostFF(QUrl::fromLocalFile(path)), int(FrostSection::Damaged));
        // The address is compared first; only when it is unchanged is the old pointer used to
        // count the layers. The message gives the length of the cut that failed.
        QVERIFY2(read.getStructure() == before && before->getLayerNb() == 4, qPrintable(QString::number(size)));
        QCOMPARE(read.getKi(), 3.0);
        QVERIFY(!read.getIsSpecialModel());
    }
}

// Pins the numbers that saveFrostIF and openFrostFF return: 0 when it worked and 1 when the file
// cannot be opened, apart from the code for damage.
void TestFrostSection::fileCodes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FrostProject p;
    fill(p, true);
    const QString path = dir.filePath(QStringLiteral("route.zmsp"));
    {
        // The inner block ends the life of the file object, which closes it, before saveFrostIF
        // opens the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytesOf({"Mech\n"}));
    }
    QCOMPARE(p.saveFrostIF(QUrl::fromLocalFile(path)), 0);
    // The folder does not exist, so saving must fail with 1, and the next line checks that no file
    // was left behind.
    QCOMPARE(p.saveFrostIF(QUrl::fromLocalFile(dir.filePath(QStringLiteral("absent/route.zmsp")))), 1);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("absent/route.zmsp"))));

    FrostProject read;
    QCOMPARE(read.openFrostFF(QUrl::fromLocalFile(path)), 0);
    QCOMPARE(read.getStructure()->getLayerNb(), 4);
    QCOMPARE(read.getMeteoStationName(), QStringLiteral("Besançon"));

    FrostProject missing;
    // No file is a different answer from a damaged one. The new-project flag is off afterwards
    // even so, and callers cannot read success from it.
    QCOMPARE(missing.openFrostFF(QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.zmsp")))), 1);
    QVERIFY(!missing.getIsNewProject());
}

// Runs the slots without a graphical application, so the test needs no display. The class has
// Q_OBJECT and is declared in a source file, so the moc output is included below; without it the
// meta-object would be missing at link time.
QTEST_GUILESS_MAIN(TestFrostSection)
#include "tst_frostsection.moc"
