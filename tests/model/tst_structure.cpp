// A structure: the base-course edit operations and their clamping, layer insertion and removal, rigid bedrock, frost
// operations, copies, and the default structures of the modules.
#include "avstdroad.h"
#include "closeenough.h"
#include "frostmat.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "structure.h"

#include <QtTest>

namespace {
// n free layers of thicknesses 0.1, 0.2, 0.3, ... m, the last one the platform.
Structure *layered(int n, QObject *parent)
{
    // The parent owns the structure, so callers do not delete it. Layers come surface first, and
    // the last is the platform by its position, although its type here is "bitum" like the others.
    auto *s = new Structure(parent);
    for (int i = 0; i < n; ++i)
        s->addLayer(0.1 * (i + 1), 1000 * (i + 1), 0.35, 0, "Autre", i, QStringLiteral("m%1").arg(i), "bitum", 15, 10,
                    1, 1);
    return s;
}

QString flags(const Structure *s)
{
    // One digit per layer, surface first: 0 outside the base course, 1 its top, 2 its bottom, 3
    // between the two, 4 a layer that is both top and bottom. "01320" is a base course over layers
    // 1 to 3 of five.
    QString text;
    for (int i = 0; i < s->getLayerNb(); ++i)
        text += QString::number(s->getLayer(i)->getAssise());
    return text;
}

QString names(const Structure *s)
{
    // Material names may contain spaces themselves ("gnt cg1"), so the words in the joined text
    // can outnumber the layers.
    QStringList list;
    for (int i = 0; i < s->getLayerNb(); ++i)
        list << s->getLayer(i)->getMateriau();
    return list.join(' ');
}

// None applies no operation, for a row that looks at what the initial setTopBottomAssise call
// leaves behind.
enum Op { Insert, Delete, Erase, Add, AddAssise, RemoveAssise, RemoveToAssise, SetTop, SetBottom, SetTopBottom, None };

// What is done to the layers in the marks table.
enum class Action { RoadInsert, FrostInsert, Append, Delete, Erase, Thickness, Copy, CatalogueCopy };

// The names of the layers flagged as base course, and the name of the layer the top of the platform lies under.
QString baseCourseNames(const Structure *s)
{
    QStringList list;
    for (int i = 0; i < s->getLayerNb(); ++i) {
        // Any flag other than 0 counts, so a single-layer base course (4) and the layers between
        // top and bottom (3) are listed too.
        if (s->getLayer(i)->getAssise() != 0)
            list << s->getLayer(i)->getMateriau();
    }
    return list.join(' ');
}
} // namespace

// The enums travel through QVariant in the test tables, which needs them registered as metatypes.
// The macro has to stand at global scope, hence its place after the unnamed namespace closes.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Action)

class TestStructure : public QObject
{
    Q_OBJECT

private slots:
    void constructedEmpty();
    void baseCourse_data();
    void baseCourse();
    void insertAndRemovePositions();
    void marksFollowTheirLayers_data();
    void marksFollowTheirLayers();
    void platformTopStaysAbovePlatform_data();
    void platformTopStaysAbovePlatform();
    void rigidBedrock();
    void phaseAndTexts();
    void frostOperations();
    void copies();
    void copyOntoItself();
    void roadDefault();
    void airfieldDefault();
    void equivalentTemperatureDefault_data();
    void equivalentTemperatureDefault();
    void murvaLibraryIsNotRepeated();
    void murvaFollowsAero();
};

void TestStructure::constructedEmpty()
{
    // The owner is declared first so that it is destroyed last. A structure on the stack then
    // leaves its parent's list of children before the parent goes; the other way round, the parent
    // would delete an object it must not.
    QObject owner;
    const Structure s(&owner);
    QCOMPARE(s.getLayerNb(), 0);
    QCOMPARE(s.getTopAssise(), -1);
    QCOMPARE(s.getBottomAssise(), -1);
    QCOMPARE(s.getHAssise(), 0.0);
    // An empty structure answers 0 here, not the -1 used for an unset base course, so this index
    // alone does not show that a layer exists.
    QCOMPARE(s.getIndexLayerZpf(), 0);
    QCOMPARE(s.getIsRigidBedrock(), false);
    QVERIFY(!s.getLayer(0));
    QVERIFY(!s.getLayer(-1));
    QVERIFY(!s.materialDB());
    // Recomputing the base course of an empty structure leaves it unset (never an index below -1).
    Structure empty(&owner);
    empty.updateAssise();
    QCOMPARE(empty.getBottomAssise(), -1);
    // Adding a layer does not start a base course: it stays unset until a caller asks for one.
    empty.addLayer(0.1, 1000, 0.35, 0, "Autre", 0, "m", "bitum", 15, 10, 1, 1);
    QCOMPARE(empty.getBottomAssise(), -1);
    QCOMPARE(empty.getTopAssise(), -1);
}

void TestStructure::baseCourse_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("arg");
    // The second argument serves SetTopBottom; the other operations ignore it.
    QTest::addColumn<int>("arg2");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<int>("expectedBottom");
    QTest::addColumn<QString>("expectedFlags");
    QTest::addColumn<double>("expectedH");
    // Thicknesses 0.1, 0.2, 0.3, ...: hAssise is the sum over the range.
    QTest::newRow("insert above") << 4 << 1 << 2 << Insert << 1 << 0 << 2 << 3 << "00120" << 0.5;
    // The new layer lands between top and bottom and so joins the base course: 0.2 + 0.05 + 0.3 =
    // 0.55 m.
    QTest::newRow("insert inside joins") << 4 << 1 << 2 << Insert << 2 << 0 << 1 << 3 << "01320" << 0.55;
    QTest::newRow("insert below") << 4 << 1 << 2 << Insert << 3 << 0 << 1 << 2 << "01200" << 0.5;
    // A negative position is brought to 0, so the layer goes in at the surface.
    QTest::newRow("insert at the top") << 4 << 1 << 2 << Insert << -3 << 0 << 2 << 3 << "00120" << 0.5;
    // Layer 2 moves up to index 1 and is left alone in the base course, both top and bottom: flag
    // 4 and its own 0.3 m.
    QTest::newRow("delete top") << 4 << 1 << 2 << Delete << 1 << 0 << 1 << 1 << "040" << 0.3;
    QTest::newRow("delete above") << 4 << 1 << 2 << Delete << 0 << 0 << 0 << 1 << "120" << 0.5;
    QTest::newRow("delete single") << 4 << 1 << 1 << Delete << 1 << 0 << -1 << -1 << "000" << 0.0;
    // Deleting the platform makes layer 2 the new platform. The base course may not include the
    // platform, so its bottom moves up to 1 and 0.2 m remain.
    QTest::newRow("delete last clamps") << 4 << 1 << 2 << Delete << 3 << 0 << 1 << 1 << "040" << 0.2;
    QTest::newRow("delete outside") << 4 << 1 << 2 << Delete << 4 << 0 << 1 << 2 << "0120" << 0.5;
    QTest::newRow("erase top") << 4 << 1 << 2 << Erase << 1 << 0 << 1 << 1 << "040" << 0.3;
    QTest::newRow("append leaves range") << 4 << 1 << 2 << Add << 0 << 0 << 1 << 2 << "01200" << 0.5;
    // Remove-to keeps the layer it is given and cuts the range at it. Layer 2 is as far from the
    // top as from the bottom, so both ends move to it and it stays alone.
    QTest::newRow("remove-to middle, equal") << 5 << 1 << 3 << RemoveToAssise << 2 << 0 << 2 << 2 << "00400" << 0.3;
    // On the top layer itself the range shrinks to that layer, although the top is the nearer end.
    // Applying the nearer-end rule here would change nothing.
    QTest::newRow("remove-to top") << 5 << 1 << 3 << RemoveToAssise << 1 << 0 << 1 << 1 << "04000" << 0.2;
    // Inside the range the nearer end moves: 1 is one step from the top and three from the bottom,
    // so the top moves to 1 and the height is 0.2 + 0.3 + 0.4 + 0.5 = 1.4 m.
    QTest::newRow("remove-to nearer top") << 6 << 0 << 4 << RemoveToAssise << 1 << 0 << 1 << 4 << "013320" << 1.4;
    QTest::newRow("remove-to nearer bottom") << 6 << 0 << 4 << RemoveToAssise << 3 << 0 << 0 << 3 << "133200" << 1.0;
    // When the layer is already the whole base course, the same call clears it.
    QTest::newRow("remove-to single") << 5 << 2 << 2 << RemoveToAssise << 2 << 0 << -1 << -1 << "00000" << 0.0;
    QTest::newRow("remove-to outside") << 5 << 1 << 3 << RemoveToAssise << 4 << 0 << 1 << 3 << "01320" << 0.9;
    // Remove, unlike remove-to, also takes out the layer it is given. With equal distances the top
    // side goes, so 1..3 without layer 2 becomes 3..3.
    QTest::newRow("remove middle, equal: top side")
        << 5 << 1 << 3 << RemoveAssise << 2 << 0 << 3 << 3 << "00040" << 0.4;
    QTest::newRow("remove top") << 5 << 1 << 3 << RemoveAssise << 1 << 0 << 2 << 3 << "00120" << 0.7;
    QTest::newRow("remove bottom") << 5 << 1 << 3 << RemoveAssise << 3 << 0 << 1 << 2 << "01200" << 0.5;
    // Layer 3 is nearer the bottom, so it goes together with layer 4 and 0..2 remains: 0.1 + 0.2 +
    // 0.3 = 0.6 m.
    QTest::newRow("remove nearer bottom") << 6 << 0 << 4 << RemoveAssise << 3 << 0 << 0 << 2 << "132000" << 0.6;
    QTest::newRow("add first layer") << 4 << -1 << -1 << AddAssise << 0 << 0 << 0 << 0 << "4000" << 0.1;
    // Layer 3 of four is the platform, which cannot belong to the base course.
    QTest::newRow("add the last layer: nothing") << 4 << -1 << -1 << AddAssise << 3 << 0 << -1 << -1 << "0000" << 0.0;
    // The base course is one unbroken range, so adding layer 3 to 1..1 takes in layer 2 as well:
    // 0.2 + 0.3 + 0.4 = 0.9 m.
    QTest::newRow("add widens down") << 5 << 1 << 1 << AddAssise << 3 << 0 << 1 << 3 << "01320" << 0.9;
    QTest::newRow("add widens up") << 5 << 2 << 3 << AddAssise << 0 << 0 << 0 << 3 << "13320" << 1.0;
    QTest::newRow("top/bottom clamped off the platform")
        << 4 << -1 << -1 << SetTopBottom << 1 << 3 << 1 << 2 << "0120" << 0.5;
    // A top below the bottom clears the base course; the two values are not swapped.
    QTest::newRow("top/bottom reversed: none") << 4 << 1 << 2 << SetTopBottom << 2 << 1 << -1 << -1 << "0000" << 0.0;
    // Moving one end past the other takes the other along, which leaves a single layer instead of
    // a reversed range.
    QTest::newRow("set top below bottom moves it") << 5 << 0 << 1 << SetTop << 2 << 0 << 2 << 2 << "00400" << 0.3;
    QTest::newRow("set bottom above top moves it") << 5 << 2 << 3 << SetBottom << 1 << 0 << 1 << 1 << "04000" << 0.2;
    // The bottom cannot be set alone: without a top the base course stays unset.
    QTest::newRow("set bottom without top") << 5 << -1 << -1 << SetBottom << 2 << 0 << -1 << -1 << "00000" << 0.0;
    // A single layer is the platform, so the range 0..0 asked for at the start is refused.
    QTest::newRow("one layer with a range") << 1 << 0 << 0 << None << 0 << 0 << -1 << -1 << "0" << 0.0;
}

void TestStructure::baseCourse()
{
    QFETCH(int, layers);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(Op, op);
    QFETCH(int, arg);
    QFETCH(int, arg2);
    QFETCH(int, expectedTop);
    QFETCH(int, expectedBottom);
    QFETCH(QString, expectedFlags);
    QFETCH(double, expectedH);
    QObject owner;
    Structure *s = layered(layers, &owner);
    // Rows with -1 for both start without a base course. The range is set once the layers exist,
    // because it is limited by their number.
    s->setTopBottomAssise(top, bottom);
    switch (op) {
    case Insert:
        s->insertLayer(arg, 0.05, 500, 0.35, 0, "Autre", 0, "new", "bitum", 15, 10, 1, 0);
        break;
    case Delete:
        s->deleteLayer(arg);
        break;
    case Erase:
        s->eraseLayer(arg);
        break;
    case Add:
        s->addLayer(0.5, 50, 0.35, 0, "Autre", 0, "pf", "plateForme", 15, 10, 1, 3);
        break;
    case AddAssise:
        s->addLayerAssise(arg);
        break;
    case RemoveAssise:
        s->removeLayerAssise(arg);
        break;
    case RemoveToAssise:
        s->removeToLayerAssise(arg);
        break;
    case SetTop:
        s->setTopAssise(arg);
        break;
    case SetBottom:
        s->setBottomAssise(arg);
        break;
    case SetTopBottom:
        s->setTopBottomAssise(arg, arg2);
        break;
    case None:
        break;
    }
    QCOMPARE(s->getTopAssise(), expectedTop);
    QCOMPARE(s->getBottomAssise(), expectedBottom);
    QCOMPARE(flags(s), expectedFlags);
    QCOMPARE_NEAR(s->getHAssise(), expectedH, 1e-12, "sums of at most five tenths: rounding only");
}

void TestStructure::insertAndRemovePositions()
{
    QObject owner;
    Structure *s = layered(3, &owner);
    s->insertLayer(99, 0.05, 500, 0.35, 0, "Autre", 0, "end", "bitum", 15, 10, 1, 0);
    // The three inserts build on each other: once "top" is in, index 2 in the next call lies
    // between m0 and m1.
    s->insertLayer(-1, 0.05, 500, 0.35, 0, "Autre", 0, "top", "bitum", 15, 10, 1, 2);
    s->insertLayer(2, 0.05, 500, 0.35, 0, "Autre", 0, "mid", "bitum", 15, 10, 1, 0, 2300, 3, 1.7, 1.9, 12);
    QCOMPARE(names(s), QStringLiteral("top m0 mid m1 m2 end"));
    QCOMPARE(s->getLayer(0)->getAVStdRoad()->getCritere(), 2);
    // This is the trailing 12 of the insert call; the 2300, 3, 1.7 and 1.9 before it go to the
    // layer too but are not read here.
    QCOMPARE(s->getLayer(2)->getBibNumMatType(), 12);
    QPointer<Layer> erased = s->getLayer(1);
    s->eraseLayer(1);
    QVERIFY(erased);
    // Erasing takes the layer out of the list without destroying it. It remains a child of the
    // structure and goes with it, so pointers held elsewhere stay valid until then.
    QCOMPARE(erased->parent(), s);
    QPointer<Layer> deleted = s->getLayer(1);
    s->deleteLayer(1);
    // Deleting destroys the layer at once, so a plain pointer kept from before the call would
    // dangle.
    QVERIFY(!deleted);
    QCOMPARE(names(s), QStringLiteral("top m1 m2 end"));
    // With four layers left, -1 and 4 both lie outside 0..3. Removal ignores such an index,
    // whereas insertLayer brings it to the nearest end.
    s->deleteLayer(-1);
    s->eraseLayer(4);
    QCOMPARE(s->getLayerNb(), 4);
}

void TestStructure::marksFollowTheirLayers_data()
{
    QTest::addColumn<int>("zpf");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<double>("h");
    QTest::addColumn<QString>("zpfLayer");
    // Layers bb 0.08, gb1 0.13, gb2 0.13, gnt 0.20, pf 0.10; base course gb1..gb2 (0.26 m); a new layer is 0.10 m.
    auto row = [](const char *tag, int zpf, Action action, int at, const char *base, const char *flags, double h,
                  const char *zpfLayer) {
        QTest::newRow(tag) << zpf << action << at << QString(base) << QString(flags) << h << QString(zpfLayer);
    };
    row("road + at the surface", 3, Action::RoadInsert, 0, "gb1 gb2", "001200", 0.26, "gnt");
    row("road + under layer 1", 3, Action::RoadInsert, 1, "gb1 gb2", "001200", 0.26, "gnt");
    // The new layer lies between the two base layers and counts in full: 0.13 + 0.10 + 0.13 = 0.36
    // m.
    row("road + between the base layers joins", 3, Action::RoadInsert, 2, "gb1 new gb2", "013200", 0.36, "gnt");
    row("road + under the base course", 3, Action::RoadInsert, 3, "gb1 gb2", "012000", 0.26, "gnt");
    // The new layer goes between gnt and pf. The mark stays with gnt although the new layer is now
    // the one next to the platform.
    row("road + under the top of the platform", 3, Action::RoadInsert, 4, "gb1 gb2", "012000", 0.26, "gnt");
    row("road + under a platform top on pf's neighbour", 2, Action::RoadInsert, 1, "gb1 gb2", "001200", 0.26, "gb2");
    row("frost + under layer 1", 2, Action::FrostInsert, 1, "gb1 gb2", "001200", 0.26, "gb2");
    row("frost + under layer 2 joins", 2, Action::FrostInsert, 2, "gb1 new gb2", "013200", 0.36, "gb2");
    row("frost + at the top of the platform", 2, Action::FrostInsert, 3, "gb1 gb2", "012000", 0.26, "gb2");
    row("append", 3, Action::Append, 0, "gb1 gb2", "012000", 0.26, "gnt");
    row("road - of layer 1", 2, Action::Delete, 0, "gb1 gb2", "1200", 0.26, "gb2");
    row("- of the top base layer", 3, Action::Delete, 1, "gb2", "0400", 0.13, "gnt");
    row("- of the bottom base layer", 3, Action::Delete, 2, "gb1", "0400", 0.13, "gnt");
    row("- under the top of the platform: the layer above takes it", 3, Action::Delete, 3, "gb1 gb2", "0120", 0.26,
        "gb2");
    row("- of the surface layer holding it: the next one takes it", 0, Action::Delete, 0, "gb1 gb2", "1200", 0.26,
        "gb1");
    // With pf gone, gnt becomes the platform. The mark may not lie on the platform, so it moves up
    // from gnt to gb2.
    row("- of the platform: its neighbour becomes it", 3, Action::Delete, 4, "gb1 gb2", "0120", 0.26, "gb2");
    row("erase of the top base layer", 3, Action::Erase, 1, "gb2", "0400", 0.13, "gnt");
    // The thickness of gb1 changes from 0.13 to 0.144 m, so the height is 0.144 + 0.13 = 0.274 m.
    row("thickness of a base layer", 2, Action::Thickness, 1, "gb1 gb2", "01200", 0.274, "gb2");
    row("copy", 3, Action::Copy, 0, "gb1 gb2", "01200", 0.26, "gnt");
    // The layer named here comes from a setIndexLayerZpf call the test makes after copying; this
    // row does not show what the copy itself does with the mark.
    row("catalogue copy: no base course", 3, Action::CatalogueCopy, 0, "", "00000", 0.0, "gnt");
}

// Every action on the layers leaves the base course and the top of the platform on the layers that held them; the
// height is the sum of the thicknesses of the base-course layers.
void TestStructure::marksFollowTheirLayers()
{
    QFETCH(int, zpf);
    QFETCH(Action, action);
    QFETCH(int, at);
    QFETCH(QString, base);
    QFETCH(QString, flags);
    QFETCH(double, h);
    QFETCH(QString, zpfLayer);
    QObject owner;
    auto *s = new Structure(&owner);
    const struct
    {
        const char *name;
        double e;
    } layers[] = {{"bb", 0.08}, {"gb1", 0.13}, {"gb2", 0.13}, {"gnt", 0.20}, {"pf", 0.10}};
    for (const auto &l : layers)
        s->addLayer(l.e, 1000, 0.35, 0, "Autre", 0, l.name, "bitum", 15, 10, 1, 1);
    // Both marks are set after the layers are in place, since each setter limits its index to the
    // layers above the platform.
    s->setTopBottomAssise(1, 2);
    s->setIndexLayerZpf(zpf);
    Structure *result = s;
    switch (action) {
    case Action::RoadInsert:
        s->insertLayer(at, 0.1, 500, 0.35, 0, "Autre", 0, "new", QString(), 15, 10, 1, 0);
        break;
    case Action::FrostInsert:
        s->insertFrostLayer(at, 0.1, 0, "autre", -1, "new", QString(), 2000, 1, 2, 2, -1);
        break;
    case Action::Append:
        s->addLayer(0.5, 50, 0.35, 0, "Autre", 0, "soil", "plateForme", 15, 10, 1, 3);
        break;
    case Action::Delete:
        s->deleteLayer(at);
        break;
    case Action::Erase:
        s->eraseLayer(at);
        break;
    case Action::Thickness:
        // The layer is changed directly, with no call on the structure, so the height read below
        // has to follow a change made behind the structure's back.
        s->getLayer(at)->setEpaisseur(0.144);
        break;
    case Action::Copy:
        result = new Structure(&owner);
        result->copyMStruct(s);
        break;
    case Action::CatalogueCopy:
        result = new Structure(&owner);
        result->copyMStructBP1(s);
        result->setIndexLayerZpf(3);
        break;
    }
    QCOMPARE(baseCourseNames(result), base);
    // The fetched variable flags hides the helper of the same name, so the helper needs the global
    // scope prefix.
    QCOMPARE(::flags(result), flags);
    QCOMPARE_NEAR(result->getHAssise(), h, 1e-12, "sums of a few decimals: rounding only");
    QCOMPARE(result->getLayer(result->getIndexLayerZpf())->getMateriau(), zpfLayer);
    // The layers carry the mark themselves, next to the index held by the structure. Exactly one
    // may have it: an operation that moved the index without clearing the old layer would give 2.
    int marked = 0;
    for (int i = 0; i < result->getLayerNb(); ++i)
        marked += result->getLayer(i)->getZpf() ? 1 : 0;
    QCOMPARE(marked, 1);
}

void TestStructure::platformTopStaysAbovePlatform_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("on a layer above the platform") << 4 << 1 << 1;
    QTest::newRow("on the platform: the layer above it") << 4 << 3 << 2;
    // With four layers the platform is index 3, so the highest index allowed is 2.
    QTest::newRow("past the end") << 4 << 9 << 2;
    QTest::newRow("above the surface") << 4 << -1 << 0;
    // With one layer, or none, there is no layer above a platform, and the index falls back to 0.
    QTest::newRow("a single layer") << 1 << 0 << 0;
    QTest::newRow("no layer") << 0 << 2 << 0;
}

// The top of the platform lies under a layer above the platform, whatever index it is given: a structure file then
// always carries an index its reader takes.
void TestStructure::platformTopStaysAbovePlatform()
{
    QFETCH(int, layers);
    QFETCH(int, index);
    QFETCH(int, expected);
    QObject owner;
    Structure *s = layered(layers, &owner);
    s->setIndexLayerZpf(index);
    QCOMPARE(s->getIndexLayerZpf(), expected);
}

void TestStructure::rigidBedrock()
{
    QObject owner;
    Structure *s = layered(3, &owner);
    // Both bedrock calls answer 0 when they changed something and -1 when there was nothing to do,
    // so a second add does not stack another layer.
    QCOMPARE(s->removeRigidBedrock(), -1);
    QCOMPARE(s->addRigidBedrock(), 0);
    QCOMPARE(s->addRigidBedrock(), -1);
    QCOMPARE(s->getLayerNb(), 4);
    const Layer *rock = s->getLayer(3);
    QCOMPARE(rock->getMateriau(), QStringLiteral("SR"));
    QCOMPARE(rock->getModule(), 200000.0);
    QCOMPARE(rock->getMatType(), QStringLiteral("plateForme"));
    QCOMPARE(rock->getAVStdRoad()->getCritere(), 3);
    QCOMPARE(rock->getInterface(), 1);
    QVERIFY(s->getIsRigidBedrock());
    QCOMPARE(s->removeRigidBedrock(), 0);
    QCOMPARE(s->getLayerNb(), 3);
    QVERIFY(!s->getIsRigidBedrock());
    // The setter changes the flag alone and adds no layer, so the flag can be true with no "SR"
    // layer in the list. addRigidBedrock is the call that does both.
    s->setIsRigidBedrock(true);
    QCOMPARE(s->getLayerNb(), 3);
}

void TestStructure::phaseAndTexts()
{
    QObject owner;
    Structure *s = new Structure(&owner);
    s->setPhase(2);
    QCOMPARE(s->getPhase(), 2);
    s->setPhase(5);
    QCOMPARE(s->getPhase(), 0);
    // Phase 1 goes in first so that the return to 0 for a negative value is visible; from 0 it
    // would look like no change.
    s->setPhase(1);
    s->setPhase(-1);
    QCOMPARE(s->getPhase(), 0);
    QCOMPARE(s->getSurfaceLayerText(), QStringLiteral("Aucune structure disponible"));
    s->addLayer(0.1, 1000, 0.35, 0, "Autre", 0, "m", "bitum", 15, 10, 1, 1);
    // The message stands for a structure without layers. Once there is one, the stored text is
    // returned, here still empty.
    QCOMPARE(s->getSurfaceLayerText(), QString());
    s->setSurfaceLayerText("BBSG 6 cm");
    QCOMPARE(s->getSurfaceLayerText(), QStringLiteral("BBSG 6 cm"));
    s->setTitleText("Structure 1");
    QCOMPARE(s->getTitle(), QStringLiteral("Structure 1"));
    s->setCAM(0.8);
    QCOMPARE(s->getCAM(), 0.8);
}

void TestStructure::frostOperations()
{
    QObject owner;
    Structure *s = new Structure(&owner);
    // Called on a structure without layers, where there is no last layer to set.
    s->setLastLayerThickness();
    const double thicknesses[] = {0.06, 0.08, 0.2, 0.3, 0.5, 1.0};
    for (double t : thicknesses)
        s->addFrostLayer(t, 3, "NFP98-086 2019", 0, "gnt cg1", "gntSo", 2200, 4, 1.8, 2.0, 12);
    // Frost layers carry no stiffness: module and criterion are both 0.
    QCOMPARE(s->getLayer(0)->getModule(), 0.0);
    QCOMPARE(s->getLayer(0)->getAVStdRoad()->getCritere(), 0);
    s->setIndexLayerZpf(2);
    // The depth sums the layers down to and including the marked one: 0.06 + 0.08 + 0.2 = 0.34 m.
    QCOMPARE_NEAR(s->getDepthZpf(), 0.34, 1e-12, "sums of a few decimals: rounding only");
    s->setLastLayerThickness();
    // The last layer is sized so that 40 m lie under the top of the platform: 40 - (0.3 + 0.5) =
    // 39.2 m. The layers above the mark do not count, so the mark has to be set before this call.
    QCOMPARE_NEAR(s->getLayer(5)->getEpaisseur(), 39.2, 1e-12, "sums of a few decimals: rounding only");
    s->insertFrostLayer(3, 0.1, 3, "NFP98-086 2019", 0, "gnt cg1", "gntSo", 2200, 4, 1.8, 2.0, 12);
    // An insert just under the marked layer leaves the index at 2; the next one, at the marked
    // layer's own position, pushes it to 3.
    QCOMPARE(s->getIndexLayerZpf(), 2);
    s->insertFrostLayer(2, 0.1, 3, "NFP98-086 2019", 0, "gnt cg1", "gntSo", 2200, 4, 1.8, 2.0, 12);
    QCOMPARE(s->getIndexLayerZpf(), 3);
}

void TestStructure::copies()
{
    QObject owner;
    Structure *catalogue = new Structure(&owner);
    catalogue->addLayer(0.06, 5400, 0.35, 2, "NFP98-086 2019", 2, "eb-bbsg3", "bitum", 15, 10, 1, 0);
    catalogue->addLayer(0.12, 9300, 0.35, 2, "NFP98-086 2019", 11, "eb-gb3", "bitum", 15, 10, 1, 1);
    catalogue->addLayer(0.20, 600, 0.35, 2, "NFP98-086 2019", 0, "gnt cg1", "gntSo", 15, 10, 0, 0);
    catalogue->addLayer(10.0, 120, 0.35, 2, "NFP98-086 2019", 8, "pf3", "plateForme", 15, 10, 1, 3);
    catalogue->setTitleText("catalogue");

    Structure *taken = layered(2, &owner);
    taken->setTopBottomAssise(0, 0);
    taken->setTitleText("project");
    taken->copyMStructBP1(catalogue);
    QCOMPARE(taken->getLayerNb(), 4);
    // This copy sets the last layer to 0.1 m whatever the source holds, here 10 m, and keeps the
    // other thicknesses.
    QCOMPARE(taken->getLayer(3)->getEpaisseur(), 0.1);
    QCOMPARE(taken->getLayer(0)->getEpaisseur(), 0.06);
    // The library number goes from 2 to 3: the source counts libraries from 0, while the project's
    // layers count from 1.
    QCOMPARE(taken->getLayer(1)->getBibNum(), 3);
    QCOMPARE(taken->getLayer(1)->getAVStdRoad()->getCritere(), 1);
    QCOMPARE(taken->getLayer(1)->getCritKcRseR(), 1);
    // The range 0..0 set before the copy is cleared, because it described layers that are gone.
    // The title is the project's own and stays.
    QCOMPARE(taken->getTopAssise(), -1);
    QCOMPARE(taken->getTitleText(), QStringLiteral("project"));
    QCOMPARE(catalogue->getLayer(3)->getEpaisseur(), 10.0);

    Structure *statique = new Structure(&owner);
    statique->copyMStructStatique(catalogue);
    // There are four layers here, "MB GNT" being one name: the two "bitum" layers are replaced and
    // the other two are copied.
    QCOMPARE(names(statique), QStringLiteral("MB GNT MB GNT gnt cg1 pf3"));
    QCOMPARE(statique->getLayer(0)->getModule(), 800.0);
    QCOMPARE(statique->getLayer(1)->getBibNum(), 0);
    QCOMPARE(statique->getLayer(1)->getBibName(), QStringLiteral("Autre"));
    // The replaced layer names library 0, "Autre", but keeps the material number and criterion of
    // its source, so this number no longer points into a catalogue list.
    QCOMPARE(statique->getLayer(1)->getMatNum(), 11);
    QCOMPARE(statique->getLayer(1)->getAVStdRoad()->getCritere(), 1);
    QCOMPARE(statique->getLayer(2)->getModule(), 600.0);
    QCOMPARE(statique->getLayer(3)->getEpaisseur(), 10.0);

    // A plain copy takes the layers with their marks.
    catalogue->setTopBottomAssise(1, 2);
    catalogue->setIndexLayerZpf(2);
    Structure *variant = new Structure(&owner);
    variant->setTitleText("variant");
    variant->copyMStruct(catalogue);
    QCOMPARE(names(variant), names(catalogue));
    // Unlike copyMStructBP1, the plain copy keeps the 10 m platform and, below, the library number
    // as it was.
    QCOMPARE(variant->getLayer(3)->getEpaisseur(), 10.0);
    QCOMPARE(variant->getLayer(3)->getBibNum(), 2);
    QCOMPARE(variant->getTitleText(), QStringLiteral("variant"));
    QCOMPARE(variant->getIndexLayerZpf(), 2);
    QCOMPARE(flags(variant), QStringLiteral("0120"));
    // A null source leaves the target as it was; emptying it first would lose the variant's
    // layers.
    variant->copyMStruct(nullptr);
    QCOMPARE(variant->getLayerNb(), 4);

    // A title-only catalogue entry has no layers: the project's structure keeps its own.
    Structure *titleOnly = new Structure(&owner);
    taken->copyMStructBP1(titleOnly);
    QCOMPARE(taken->getLayerNb(), 4);
    QCOMPARE(names(taken), names(catalogue));
}

// Copying a structure onto itself keeps its layers (the copy reads the source before emptying the target).
void TestStructure::copyOntoItself()
{
    QObject owner;
    Structure *s = layered(3, &owner);
    s->copyMStruct(s);
    QCOMPARE(names(s), QStringLiteral("m0 m1 m2"));
    s->copyMStructBP1(s);
    // The catalogue copy adds one to the library number even when source and target are the same,
    // from 0 to 1 here, so repeating it on one structure would go on raising it.
    QCOMPARE(s->getLayer(0)->getBibNum(), 1);
    QCOMPARE(s->getLayerNb(), 3);
}

void TestStructure::roadDefault()
{
    QObject owner;
    Structure *s = new Structure(&owner);
    // The structure was built without a MaterialDB, so the default road layers do not depend on a
    // library being there.
    s->initMStruct();
    QCOMPARE(s->getLayerNb(), 4);
    QCOMPARE(names(s), QStringLiteral("eb-bbsg3 eb-gb3 eb-gb3 pf2"));
    QCOMPARE(flags(s), QStringLiteral("0120"));
    QCOMPARE(s->getTopAssise(), 1);
    QCOMPARE(s->getBottomAssise(), 2);
    QCOMPARE_NEAR(s->getHAssise(), 0.26, 1e-12, "sums of a few decimals: rounding only");
    QCOMPARE(s->getTitleText(), QString());
    QCOMPARE(s->getIndexLayerZpf(), 0);
    const Layer *top = s->getLayer(0);
    QCOMPARE(top->getModule(), 7000.0);
    QCOMPARE(top->getMatNum(), 2);
    // Library numbers in layers count from 1: 3 is "NFP98-086 2019", which stands at index 2 in
    // MaterialDB.
    QCOMPARE(top->getBibNum(), 3);
    QCOMPARE(top->getBibName(), QStringLiteral("NFP98-086 2019"));
    QCOMPARE(top->getNu(), 0.35);
    QCOMPARE(top->getTemperature(), 15.0);
    QCOMPARE(top->getFrequence(), 10.0);
    QCOMPARE(top->getInterface(), 1);
    QCOMPARE(s->getLayer(3)->getAVStdRoad()->getCritere(), 3);
    QCOMPARE(s->getLayer(3)->getMatType(), QStringLiteral("plateForme"));
}

void TestStructure::airfieldDefault()
{
    QObject owner;
    MaterialDB db;
    Structure *s = new Structure(&owner, &db);
    s->initMStruct();
    QPointer<Layer> old = s->getLayer(0);
    s->initAStruct();
    QCOMPARE(s->getLayerNb(), 5);
    // The new default replaces the road layers without destroying them, so pointers held elsewhere
    // to the old surface layer remain valid.
    QVERIFY(old);
    QCOMPARE(names(s), QStringLiteral("eb-bbsg1 eb-gb3 gnt cg1 gnt cg1 pf2"));
    QList<int> criteria;
    for (int i = 0; i < 5; ++i)
        criteria << s->getLayer(i)->getAVStdRoad()->getCritere();
    QCOMPARE(criteria, (QList<int>{0, 1, 0, 0, 3}));
    QCOMPARE(s->getLayer(0)->getModule(), 7315.0);
    QCOMPARE(s->getLayer(3)->getEpaisseur(), 0.25);
    QCOMPARE(s->getLayer(3)->getModule(), 240.0);
    // The layers name real places of the library.
    for (int i = 0; i < 5; ++i) {
        const Layer *l = s->getLayer(i);
        // getTypeByName does not know "plateForme" and would answer -1. Platform materials are
        // filed under "gntSo", so the type is translated before the lookup.
        const int type = db.getTypeByName(l->getMatType() == "plateForme" ? "gntSo" : l->getMatType());
        // The layer's library number counts from 1 and getMat's index from 0, hence the - 1. Voie
        // 1 is "route".
        const Material *m = db.getMat(type, l->getBibNum() - 1, 1, l->getMatNum());
        QVERIFY(m);
        QCOMPARE(m->getNom(), l->getMateriau());
    }
}

void TestStructure::equivalentTemperatureDefault_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("bibNum");
    QTest::addColumn<QList<int>>("matNums");
    // -1 is not passed on: it tells the test to call initTEqStruct without an argument, which has
    // to give the same layers as code 1.
    QTest::newRow("no argument") << -1 << 4 << 4 << QList<int>{0, 0, 1, 2};
    QTest::newRow("code 1") << 1 << 4 << 4 << QList<int>{0, 0, 1, 2};
    // These numbers go with library 3, the 2019 one, whose lists are shorter, so getMat finds
    // nothing there. The layers still carry the names of the "MURVA" materials.
    QTest::newRow("code 2") << 2 << 4 << 3 << QList<int>{16, 10, 11, 12};
    // An unknown code gives no layers, yet the library is filed all the same, which is why the
    // library checks come before any look at the layers.
    QTest::newRow("code 3") << 3 << 0 << 0 << QList<int>{};
}

void TestStructure::equivalentTemperatureDefault()
{
    QFETCH(int, code);
    QFETCH(int, layers);
    QFETCH(int, bibNum);
    QFETCH(QList<int>, matNums);
    QObject owner;
    MaterialDB db;
    Structure *s = new Structure(&owner, &db);
    if (code < 0)
        s->initTEqStruct();
    else
        s->initTEqStruct(code);
    // Every code files the "MURVA" library.
    QCOMPARE(db.get_nbBib(), 4);
    QCOMPARE(db.get_bibName(3), QStringLiteral("MURVA"));
    QCOMPARE(db.get_url(3), QString());
    QCOMPARE(db.get_nbMat(0, 3, 1), 1);
    QCOMPARE(db.get_nbMat(3, 3, 1), 3);
    const Material *gb = db.getMat(0, 3, 1, 0);
    QCOMPARE(gb->getNom(), QStringLiteral("GB20-PG58-34"));
    QCOMPARE(gb->getEpsi6(), 186.0);
    QCOMPARE(gb->getSh(), 111111111.0);
    QCOMPARE(gb->getTm10(), 21062);
    QCOMPARE(gb->getTp40(), 501);
    QCOMPARE(db.getMat(3, 3, 1, 2)->getNom(), QStringLiteral("SM"));
    QCOMPARE(db.getMat(3, 3, 1, 2)->getE(10), 54.0);
    QCOMPARE(db.getFrostMat(3, 0)->getLdag(), 2.1);

    QCOMPARE(s->getLayerNb(), layers);
    QList<int> actual;
    for (int i = 0; i < s->getLayerNb(); ++i) {
        actual << s->getLayer(i)->getMatNum();
        QCOMPARE(s->getLayer(i)->getBibNum(), bibNum);
    }
    QCOMPARE(actual, matNums);
    // The code that builds no layers ends here, since getLayer(0) would have nothing to give.
    if (layers == 0)
        return;
    QCOMPARE(names(s), QStringLiteral("GB20-PG58-34 MG20 MG112 SM"));
    QCOMPARE(s->getLayer(0)->getAVStdRoad()->getCritere(), 1);
    // Criterion 3 is not reserved for the last layer: MG112 has it with SM still underneath.
    QCOMPARE(s->getLayer(2)->getAVStdRoad()->getCritere(), 3);
    QCOMPARE(s->getLayer(2)->getEpaisseur(), 0.45);
    QCOMPARE(s->getLayer(0)->getModule(), 5219.0);
}

// Each new equivalent-temperature structure reuses the one "MURVA" library instead of adding another.
void TestStructure::murvaLibraryIsNotRepeated()
{
    QObject owner;
    MaterialDB db;
    for (int i = 0; i < 3; ++i)
        (new Structure(&owner, &db))->initTEqStruct();
    (new Structure(&owner, &db))->initTEqStruct(2);
    // Three built-in libraries and one "MURVA", after four structures and both codes.
    QCOMPARE(db.get_nbBib(), 4);
    QCOMPARE(db.get_nbMat(3, 3, 1), 3);
    // One frost material for the "bitum" entry and three for the "gntSo" ones; filing the
    // materials again would raise this even if the library itself were reused.
    QCOMPARE(db.getNbFrostMat(3), 4);
}

// With "Aero" (and a user library) before it, "MURVA" stands further down: the layers name it where it is.
void TestStructure::murvaFollowsAero()
{
    QObject owner;
    MaterialDB db;
    db.addAeroBib();
    db.addBib("Perso", "/home/u/perso.csv");
    Structure *s = new Structure(&owner, &db);
    s->initTEqStruct(1);
    QCOMPARE(db.get_bibName(5), QStringLiteral("MURVA"));
    // "Aero" takes index 3, "Perso" 4 and "MURVA" 5, which is 6 when counted from 1 as layers do.
    QCOMPARE(s->getLayer(0)->getBibNum(), 6);
    QCOMPARE(db.get_bibName(s->getLayer(3)->getBibNum() - 1), QStringLiteral("MURVA"));
    db.removeAeroBib();
    // Removing "Aero" moves "MURVA" from index 5 to 4, and the layer's number follows from 6 to 5
    // without any call on the structure. A number left at 6 would point past the last library.
    QCOMPARE(s->getLayer(0)->getBibNum(), 5);
    QCOMPARE(db.getMat(3, s->getLayer(3)->getBibNum() - 1, 1, s->getLayer(3)->getMatNum())->getNom(),
             QStringLiteral("SM"));
}

// The tests need no window system, so the runner starts without a GUI application. The class is
// declared in this source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestStructure)
#include "tst_structure.moc"
