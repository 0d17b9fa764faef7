// Sequences of structure actions on a coupled road and frost project, played as a user plays them on the road and frost
// structure pages: the walks of a user, fixed, and random sequences drawn from fixed seeds. Each step is checked
// against what it must not change (see StructureSequence); a failure names the seed, the steps played and the layer
// that changed, so that the sequence can be played again.
#include "coupleddesk.h"
#include "frostmat.h"
#include "frostproject.h"
#include "layer.h"
#include "materialdb.h"
#include "structure.h"
#include "structuresequence.h"
#include "structurestep.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three materials of a user library "Labo W": two bituminous and a treated one, with their frost data.
const char *const LIBRARY_HEAD =
    "Bibliothèque de matériaux utilisateur;;;\n"
    "Marque;Nom;Type;Bibliothèque;E;nu;sigma6;epsi6;-1/b;b;A faible trafic;A fort trafic;SN;"
    "Sh;kc;kd;E-10;E0;E10;E20;E30;E40;Description;ro;W;Ldang;Ldag\n";
const char *const LIBRARY_BB = "!;uw-bb;bitum;Labo W;5000;0.35;;100;5;;;;0.25;0.01;1.1;;14000;11000;7000;3500;1300;"
                               "900;Enrobé W;2350;1;2.0;2.1\n";
const char *const LIBRARY_GB = "!;uw-gb;bitum;Labo W;9000;0.35;;90;5;;;;0.3;0.025;1.3;;23000;18000;12000;6000;2500;"
                               "1500;Grave-bitume W;2350;1;1.9;1.9\n";
const char *const LIBRARY_GC = "!;uw-gc;trait;Labo W;23000;0.25;0.75;80;15;;;;1;0.03;1.4;1;;;;;;;Grave ciment W;2250;3;"
                               "1.8;1.9\n";

} // namespace

class tst_CoupledStructureActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walks_data();
    void walks();
    void randomSequences_data();
    void randomSequences();
    void handChosenCategory_data();
    void handChosenCategory();
    void newProjectSharedAtOnce();

private:
    QStringList play(quint32 seed, const QList<StructureStep> &fixed, int randomSteps);

    QTemporaryDir m_data;
    QTemporaryDir m_work;
    QList<QUrl> m_libraries;
};

void tst_CoupledStructureActions::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
    // The user library, the same library and materials in another file (in another order, so that no index of the
    // first file points at the same material), and a file of that library without two of its materials.
    const QByteArray bodies[3] = {QByteArray(LIBRARY_BB) + LIBRARY_GB + LIBRARY_GC,
                                  QByteArray(LIBRARY_GC) + LIBRARY_GB + LIBRARY_BB, QByteArray(LIBRARY_BB)};
    const char *names[3] = {"labo-w.csv", "labo-w-copie.csv", "labo-w-reduite.csv"};
    for (int i = 0; i < 3; ++i) {
        QFile file(m_work.filePath(QString::fromLatin1(names[i])));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(LIBRARY_HEAD) + bodies[i]) > 0);
        m_libraries << QUrl::fromLocalFile(file.fileName());
    }
}

QStringList tst_CoupledStructureActions::play(quint32 seed, const QList<StructureStep> &fixed, int randomSteps)
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("seq-XXXXXX")));
    if (!folder.isValid())
        return {QStringLiteral("no folder for the project: ") + folder.errorString()};
    // A configuration of its own: no user library another sequence loaded, so that a seed plays the same alone.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    QStringList problems;
    {
        StructureSequence sequence(folder.path(), m_libraries);
        problems = sequence.play(seed, fixed, randomSteps);
    }
    qputenv("XDG_DATA_HOME", data);
    return problems;
}

void tst_CoupledStructureActions::walks_data()
{
    QTest::addColumn<QList<StructureStep>>("steps");
    using A = StructureStep::Action;
    const StructureStep toRoad{A::PageSwitch};
    // A fresh coupled project: eb-bbsg3 / eb-gb3 / eb-gb3 / pf2, base course on rows 2 and 3, the platform top under
    // row 3, the frost side shown.
    QTest::newRow("user library loaded again keeps its layers")
        << QList<StructureStep>{toRoad,
                                {A::UserLibrary, -1, 0},
                                {A::RoadLibrary, 1, 4},
                                {A::RoadLibrary, 2, 4},
                                {A::RoadMaterial, 2, -1, "uw-gc"},
                                {A::UserLibrary, -1, 0},
                                {A::UserLibrary, -1, 1},
                                {A::ProjectReopen}};
    QTest::newRow("user library without the materials says what it detaches")
        << QList<StructureStep>{toRoad,
                                {A::UserLibrary, -1, 0},
                                {A::RoadLibrary, 1, 4},
                                {A::RoadMaterial, 1, -1, "uw-gb"},
                                {A::UserLibrary, -1, 2}};
    QTest::newRow("frost + above the base course") << QList<StructureStep>{{A::FrostInsert, 1}, {A::ProjectReopen}};
    QTest::newRow("frost + inside the base course") << QList<StructureStep>{{A::FrostInsert, 2}};
    QTest::newRow("road + above the platform top") << QList<StructureStep>{toRoad, {A::RoadInsert, 1}};
    QTest::newRow("road + above the table") << QList<StructureStep>{toRoad, {A::RoadInsert, 0}};
    QTest::newRow("road − of row 1") << QList<StructureStep>{
        toRoad, {A::RoadRemove, 0}, toRoad, {A::FrostSaveLoad, -1, 2}};
    QTest::newRow("frost thickness of a base-course layer")
        << QList<StructureStep>{{A::FrostThickness, 2, -1, "0.144"}};
    QTest::newRow("free layer saved and re-opened") << QList<StructureStep>{
        {A::FrostCategory, 1, 16}, {A::FrostLibrary, 1, 0}, toRoad, {A::RoadRemove, 0}, {A::ProjectReopen}, toRoad};
    QTest::newRow("structure file of the older form") << QList<StructureStep>{{A::FrostSaveLoad, -1, 1}};
    QTest::newRow("road material seen by the frost side at once")
        << QList<StructureStep>{toRoad, {A::RoadMaterial, 1, -1, "bbtm"}, toRoad};
    QTest::newRow("frost category of a user-library layer stays") << QList<StructureStep>{
        toRoad, {A::UserLibrary, -1, 0}, {A::RoadLibrary, 1, 4}, toRoad, {A::FrostCategory, 1, 2}, toRoad, toRoad};
    QTest::newRow("frost library and category chosen for a user-library layer stay")
        << QList<StructureStep>{toRoad,
                                {A::UserLibrary, -1, 0},
                                {A::RoadLibrary, 1, 4},
                                toRoad,
                                {A::FrostLibrary, 1, 3},
                                {A::FrostCategory, 1, 11},
                                toRoad,
                                toRoad};
    QTest::newRow("structure file with a layer of no road material")
        << QList<StructureStep>{{A::FrostCategory, 1, 3}, {A::FrostSaveLoad, -1, 2}};
    QTest::newRow("frost Nouvelle") << QList<StructureStep>{{A::FrostNew}};
    QTest::newRow("structure file with fewer layers") << QList<StructureStep>{
        {A::FrostSaveOnly, -1, 2}, toRoad, {A::RoadInsert, 1}, toRoad, {A::FrostLoadSaved, -1, 2}};
    QTest::newRow("structure file where one layer changed")
        << QList<StructureStep>{toRoad, {A::RoadBaseCourse, 0},
                                toRoad, {A::FrostSaveOnly, -1, 2},
                                toRoad, {A::RoadMaterial, 2, -1, "eb-eme2"},
                                toRoad, {A::FrostLoadSaved, -1, 2}};
    QTest::newRow("platform top after a re-open and a road edit") << QList<StructureStep>{
        {A::FrostZpf, 0}, toRoad, {A::ProjectReopen}, {A::RoadThickness, 0, -1, "0.090"}, toRoad};
    QTest::newRow("thermal value typed on a user-library layer stays") << QList<StructureStep>{
        toRoad, {A::UserLibrary, -1, 0}, {A::RoadLibrary, 1, 4}, toRoad, {A::FrostValue, 1, 1, "2.4"}, toRoad, toRoad};
    QTest::newRow("notice after later edits")
        << QList<StructureStep>{{A::FrostCategory, 1, 2}, toRoad, {A::RoadInsert, 0}};
    // The line about the layer "Nouvelle" left out of five holds while the structure has four.
    QTest::newRow("notice of frost Nouvelle on five layers, then road + and −") << QList<StructureStep>{
        toRoad, {A::RoadInsert, 1}, toRoad, {A::FrostNew}, toRoad, {A::RoadInsert, 0}, {A::RoadRemove, 0}};
    QTest::newRow("notice of frost Nouvelle, then road − of the platform")
        << QList<StructureStep>{{A::FrostNew}, toRoad, {A::RoadRemove, 3}, {A::RoadInsert, 2}};
    QTest::newRow("notice of a shorter structure file, then road − of the platform")
        << QList<StructureStep>{{A::FrostSaveOnly, -1, 2},  toRoad, {A::RoadInsert, 1}, {A::RoadBaseCourse, 1}, toRoad,
                                {A::FrostLoadSaved, -1, 2}, toRoad, {A::RoadRemove, 3}};
    // The automatic e starts at the bottom of row 2 (see StructureSequence::play).
    QTest::newRow("e layer across frost + above it and in the base course") << QList<StructureStep>{
        {A::FrostInsert, 0}, {A::FrostInsert, 3}, {A::FrostInsert, 2}, {A::ProjectReopen}, toRoad, toRoad};
    QTest::newRow("e layer across road + above it")
        << QList<StructureStep>{toRoad, {A::RoadInsert, 0}, {A::RoadInsert, 1}, toRoad, {A::ProjectReopen}};
    QTest::newRow("e layer across road − and frost − above it") << QList<StructureStep>{
        toRoad, {A::RoadRemove, 0}, toRoad, {A::FrostInsert, 0}, {A::FrostRemove, 0}, {A::ProjectReopen}};
    QTest::newRow("e layer removed, then the project saved")
        << QList<StructureStep>{{A::FrostRemove, 1}, {A::ProjectReopen}, toRoad, {A::RoadInsert, 0}, toRoad};
    QTest::newRow("e layer chosen, then layers moved around it") << QList<StructureStep>{{A::QpfELayer, 2},
                                                                                         {A::FrostRemove, 0},
                                                                                         {A::FrostInsert, 1},
                                                                                         {A::FrostZpf, 0},
                                                                                         toRoad,
                                                                                         {A::RoadInsert, 0},
                                                                                         toRoad,
                                                                                         {A::ProjectReopen}};
    QTest::newRow("e layer across structure files")
        << QList<StructureStep>{{A::FrostInsert, 0}, {A::FrostSaveLoad, -1, 2}, {A::FrostSaveLoad, -1, 1}};
    // Rows 1, 2 and the platform have their admissible values ticked and calculated (see StructureSequence::play). The
    // project saved and opened again first, so that the road structure holds no edit until the frost page's.
    const StructureStep reopen{A::ProjectReopen};
    QTest::newRow("frost thickness of a ticked layer after a save")
        << QList<StructureStep>{reopen, {A::FrostThickness, 1, -1, "0.150"}};
    QTest::newRow("frost category of a ticked layer after a save")
        << QList<StructureStep>{reopen, {A::FrostCategory, 1, 2}, toRoad, reopen};
    QTest::newRow("frost category of the ticked platform")
        << QList<StructureStep>{reopen, {A::FrostCategory, 3, 12}, toRoad};
    QTest::newRow("frost library autre of a ticked layer, then its thermal value")
        << QList<StructureStep>{{A::FrostLibrary, 0, 0}, reopen, {A::FrostValue, 0, 0, "2100"}};
    QTest::newRow("frost library of another year on a ticked layer")
        << QList<StructureStep>{reopen, {A::FrostLibrary, 1, 1}};
    // What a road structure made new or read does to the frost side: the platform top on the top of the platform, no
    // layer of e, and what of the frost side's own values it did not take said.
    const QList<StructureStep> frostValuesTyped{{A::FrostLibrary, 2, 0},  {A::FrostValue, 2, 0, "2100"},
                                                {A::QpfELayer, 0},        {A::FrostZpf, 0},
                                                {A::FrostCategory, 1, 3}, toRoad};
    QTest::newRow("road Nouvelle after frost values typed") << frostValuesTyped + QList<StructureStep>{{A::RoadNew}};
    // The line naming what the frost side lost goes with the first edit of the structure that replaced it.
    QTest::newRow("road Nouvelle, then road +, Zpf, category and frost −")
        << frostValuesTyped +
               QList<StructureStep>{{A::RoadNew},     {A::RoadInsert, 1},       {A::RoadInsert, 0}, toRoad,
                                    {A::FrostZpf, 0}, {A::FrostCategory, 1, 0}, {A::FrostRemove, 0}};
    QTest::newRow("road Nouvelle, then a frost category")
        << frostValuesTyped + QList<StructureStep>{{A::RoadNew}, toRoad, {A::FrostCategory, 1, 0}};
    // Category 6 of the default library (from 0) is "gc", whose road materials are cement-bound.
    QTest::newRow("frost category of another class on a ticked layer")
        << QList<StructureStep>{{A::FrostCategory, 1, 6}, toRoad, {A::RoadMaterial, 1, -1, "eb-gb3"}};
    // Rows 1 and 2 are ticked: a material of another class starts their values again, and says so.
    QTest::newRow("road material of another class on ticked layers")
        << QList<StructureStep>{toRoad,
                                {A::RoadMaterial, 1, -1, "gc-t3"},
                                {A::RoadMaterial, 1, -1, "gc-t4"},
                                {A::RoadMaterial, 0, -1, "eb-bbsg2"},
                                {A::RoadMaterial, 0, -1, "bc5"}};
    // A layer of a category without road material is refused by the road structure file: not in this one.
    QTest::newRow("road Charger after frost values typed")
        << frostValuesTyped.mid(0, 4) +
               QList<StructureStep>{toRoad, {A::RoadSaveLoad, -1, 2}, toRoad, {A::FrostZpf, 0}};
    QTest::newRow("road Charger of the older form after a road +")
        << QList<StructureStep>{toRoad, {A::RoadInsert, 3}, {A::RoadSaveLoad, -1, 1}, {A::RoadInsert, 1}};
    // A notice line is held by its layer.
    QTest::newRow("frost − above a free layer")
        << QList<StructureStep>{{A::FrostLibrary, 2, 0}, {A::FrostInsert, 2}, {A::FrostRemove, 1}, {A::FrostRemove, 0}};
    QTest::newRow("base course marked again after a hand-over")
        << QList<StructureStep>{{A::FrostSaveOnly, -1, 2},
                                toRoad,
                                {A::RoadMaterial, 2, -1, "eb-eme2"},
                                {A::RoadBaseCourse, 0},
                                toRoad,
                                {A::FrostLoadSaved, -1, 2},
                                toRoad,
                                {A::RoadBaseCourse, 2},
                                {A::RoadBaseCourse, 2}};
    QTest::newRow("project re-opened, then the frost side shown")
        << QList<StructureStep>{toRoad, reopen, toRoad, toRoad, reopen, toRoad};
    // Nothing to save before the frost side is shown, nothing after: what it shows is what the road side made.
    const StructureStep save{A::ProjectSave};
    QTest::newRow("road Nouvelle saved, then the frost side shown")
        << QList<StructureStep>{toRoad, {A::RoadNew}, save, toRoad};
    QTest::newRow("road + saved, then the frost side shown")
        << QList<StructureStep>{toRoad, {A::RoadInsert, 2}, save, toRoad};
    QTest::newRow("road Charger saved, then the frost side shown") << QList<StructureStep>{
        toRoad, {A::RoadMaterial, 0, -1, "gnt cg3"}, {A::RoadRemove, 1}, {A::RoadSaveLoad, -1, 2}, save, toRoad};
    QTest::newRow("user library loaded again in another order keeps the notice") << QList<StructureStep>{
        toRoad, {A::UserLibrary, -1, 0}, toRoad, {A::FrostLibrary, 2, 4}, toRoad, {A::UserLibrary, -1, 1}};
    QTest::newRow("road material of a ticked layer")
        << QList<StructureStep>{toRoad, {A::RoadMaterial, 1, -1, "eb-eme2"}, {A::RoadMaterial, 3, -1, "pf3"}};
    QTest::newRow("road library autre of a ticked layer") << QList<StructureStep>{toRoad, {A::RoadLibrary, 0, 0}};
    QTest::newRow("frost + after a save") << QList<StructureStep>{reopen, {A::FrostInsert, 1}};
    QTest::newRow("frost − after a save") << QList<StructureStep>{reopen, {A::FrostRemove, 1}};
    QTest::newRow("frost Zpf after a save") << QList<StructureStep>{reopen, {A::FrostZpf, 1}};
    QTest::newRow("frost ρ of a free layer after a save")
        << QList<StructureStep>{{A::FrostLibrary, 2, 0}, reopen, {A::FrostValue, 2, 0, "1900"}};
    QTest::newRow("road Nouvelle, then the project saved")
        << QList<StructureStep>{toRoad, {A::RoadNew}, reopen, toRoad};
    QTest::newRow("road Nouvelle, then a frost thickness") << QList<StructureStep>{
        toRoad, {A::RoadNew}, {A::RoadAdmissible, 1, 50, "3000000"}, toRoad, {A::FrostThickness, 1, -1, "0.140"}};
    QTest::newRow("road structure file read, then the project saved")
        << QList<StructureStep>{toRoad, {A::RoadSaveLoad, -1, 2}, reopen, {A::RoadSaveLoad, -1, 1}, reopen};
}

// The walks of a user through the pages, each a fixed sequence checked as the random ones are.
void tst_CoupledStructureActions::walks()
{
    QFETCH(QList<StructureStep>, steps);
    const QStringList problems = play(0, steps, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_CoupledStructureActions::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    // Seeds fixed so that a failure replays; the sequences are short, as the faults sought show within a few actions.
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 12;
}

void tst_CoupledStructureActions::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    const QStringList problems = play(seed, {}, steps);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_CoupledStructureActions::handChosenCategory_data()
{
    QTest::addColumn<int>("library");
    QTest::addColumn<int>("row");
    // The built-in libraries, by number, on a bituminous layer of the base course; the platform in the default one.
    for (int library = 1; library <= 3; ++library)
        QTest::newRow(qPrintable(QStringLiteral("library %1, row 2").arg(library))) << library << 1;
    QTest::newRow("library 3, the platform") << 3 << 3;
}

// Every frost category of a built-in library chosen by hand on the frost page stays the layer's across page switches
// and a save and re-open (the sequence checks each step against what it must not change), until its material changes.
void tst_CoupledStructureActions::handChosenCategory()
{
    QFETCH(int, library);
    QFETCH(int, row);
    using A = StructureStep::Action;
    const StructureStep switchPage{A::PageSwitch};
    int categories = 0;
    {
        QTemporaryDir folder(m_work.filePath(QStringLiteral("count-XXXXXX")));
        QVERIFY(folder.isValid());
        categories = CoupledDesk(folder.path()).db()->getNbFrostMat(library - 1);
    }
    QVERIFY(categories > 0);
    for (int category = 0; category < categories; ++category) {
        const QStringList problems = play(0,
                                          {{A::FrostLibrary, row, library},
                                           {A::FrostCategory, row, category},
                                           switchPage,
                                           switchPage,
                                           {A::ProjectReopen},
                                           switchPage,
                                           {A::RoadThickness, 0, -1, QStringLiteral("0.090")},
                                           switchPage},
                                          0);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("category %1\n").arg(category) + problems.join(QLatin1Char('\n'))));
    }
}

// A new coupled project as the start screen, the new-project form and the window make it: the frost side works on the
// road structure from the first, and every road layer is of its material's frost category, with that category's
// thermal values, before any page switch or save.
void tst_CoupledStructureActions::newProjectSharedAtOnce()
{
    QTemporaryDir folder(m_work.filePath(QStringLiteral("new-XXXXXX")));
    QVERIFY(folder.isValid());
    CoupledDesk desk(folder.path());
    const Structure *s = desk.structure();
    QVERIFY(s && desk.frostProject()->getStructure() == s);
    // The categories the frost page shows for the default structure.
    const QStringList categories{QStringLiteral("bb"), QStringLiteral("gb"), QStringLiteral("gb"),
                                 QStringLiteral("solA")};
    QCOMPARE(s->getLayerNb(), categories.size());
    for (int i = 0; i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        const FrostMat *f = desk.db()->getFrostMat(l->getBibNum() - 1, l->getBibNumMatType());
        QVERIFY2(f, qPrintable(QStringLiteral("layer %1").arg(i + 1)));
        QCOMPARE(f->getName(), categories.at(i));
        QCOMPARE(l->getRo(), f->getRo());
        QCOMPARE(l->getW(), f->getW());
        QCOMPARE(l->getLdang(), f->getLdang());
        QCOMPARE(l->getLdag(), f->getLdag());
    }
    QCOMPARE(desk.frostModel().rowCount(), s->getLayerNb());
    // The road side shows its own platform thickness, not the frost depth.
    QVERIFY(!desk.road()->inFrostForm());
}

QTEST_GUILESS_MAIN(tst_CoupledStructureActions)
#include "tst_coupledstructureactions.moc"
