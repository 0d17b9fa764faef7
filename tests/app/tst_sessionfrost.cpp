// The session's frost project: creation with the session's libraries and kernels, removal when the road and the
// frost projects share the road project's first structure (both go) or not (only the one removed goes), and the
// values of its weather page and temperature model kept by the road project's save and open.
#include "closeenough.h"
#include "frostproject.h"
#include "frostresult.h"
#include "jumelage.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SessionFrost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdWithTheSessionServices();
    void removal_data();
    void removal();
    void valuesKeptBySaveAndOpen_data();
    void valuesKeptBySaveAndOpen();
    void typedKcrGivesTheVerdictAgain();

private:
    QTemporaryDir m_data;
    QTemporaryDir m_work;
};

void tst_SessionFrost::initTestCase()
{
    QVERIFY(m_data.isValid() && m_work.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void tst_SessionFrost::createdWithTheSessionServices()
{
    auto session = std::make_unique<Session>();
    QVERIFY(session->getFrostProject() == nullptr);
    QVERIFY(session->frostKernelLibrary() != nullptr);
    session->createFrostProject();
    FrostProject *frost = session->getFrostProject();
    QVERIFY(frost);
    QCOMPARE(frost->parent(), session.get());
    // The default file name is the first free one in the working folder.
    QCOMPARE(frost->getFrostProjectUrl().fileName(), QStringLiteral("projet.zmgp"));
    session->setMdrProjectUrl(QUrl::fromLocalFile(m_work.filePath(QStringLiteral("route.zmsp"))));
    QCOMPARE(frost->getFrostProjectUrl(), QUrl::fromLocalFile(m_work.filePath(QStringLiteral("route.zmsp"))));
}

void tst_SessionFrost::removal_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("removeRoad");
    QTest::addColumn<bool>("roadLeft");
    QTest::addColumn<bool>("frostLeft");
    QTest::newRow("shared, remove frost") << true << false << false << false;
    QTest::newRow("shared, remove road") << true << true << false << false;
    QTest::newRow("own structure, remove frost") << false << false << true << false;
    QTest::newRow("own structure, remove road") << false << true << false << true;
}

void tst_SessionFrost::removal()
{
    QFETCH(bool, shared);
    QFETCH(bool, removeRoad);
    QFETCH(bool, roadLeft);
    QFETCH(bool, frostLeft);
    auto session = std::make_unique<Session>();
    session->createStdRoadProject();
    session->createFrostProject();
    QPointer<StdRoadProject> road = session->getStdRoadProject();
    QPointer<FrostProject> frost = session->getFrostProject();
    road->addNewStructure();
    QPointer<Structure> roadStructure = road->getStruct(0);
    QVERIFY(roadStructure);
    if (shared)
        frost->setStructure(roadStructure);

    if (removeRoad)
        session->removeStdRoadProject();
    else
        session->removeFrostProject();
    QCOMPARE(session->getStdRoadProject() != nullptr, roadLeft);
    QCOMPARE(session->getFrostProject() != nullptr, frostLeft);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!road.isNull(), roadLeft);
    QCOMPARE(!frost.isNull(), frostLeft);
    // A frost project left behind keeps its own structure, whatever went with the road project.
    if (frost)
        QVERIFY(frost->getStructure() != nullptr && frost->getStructure() != roadStructure);
}

namespace {

// A road project with its frost side at path, as the start screen makes it, the two sides sharing the road structure
// as the window shares it when it opens.
std::unique_ptr<Session> newProject(const QString &path)
{
    auto session = std::make_unique<Session>();
    session->createStdRoadProject();
    StdRoadProject *road = session->getStdRoadProject();
    road->addNewJumelage();
    session->createFrostProject();
    road->setProjectName(QStringLiteral("gel"));
    session->setMdrProjectUrl(QUrl::fromLocalFile(path));
    road->clearStructureList();
    road->addNewStructure();
    road->getStruct(0)->initMStruct();
    road->getJumelage(0)->initCharge();
    road->getTraficRoutier()->initTrafic();
    session->getFrostProject()->initDefaultStruct();
    session->shareRoadStructure();
    return session;
}

// Every value the weather page and the temperature model's reminder show, one a line, as the project holds them.
QStringList shownValues(const FrostProject &p)
{
    const auto n = [](double v) { return QString::number(v, 'g', 17); };
    const auto table = [&n](const QList<QPointF> &rows) {
        QStringList texts;
        for (const QPointF &r : rows)
            texts << n(r.x()) + QLatin1Char(' ') + n(r.y());
        return texts.join(QStringLiteral(", "));
    };
    QStringList lines = {QStringLiteral("Kcr ") + n(p.getMirtDolveModel()->getA()),
                         QStringLiteral("Ki ") + n(p.getKi()),
                         QStringLiteral("station from the list ") + QString::number(p.getMeteoStationType()),
                         QStringLiteral("winter ") + QString::number(p.getMeteoIRType()),
                         QStringLiteral("station row ") + QString::number(p.getMeteoStationNb()),
                         QStringLiteral("station ") + p.getMeteoStationName(),
                         QStringLiteral("Ir ") + n(p.getMeteoIRVal()),
                         QStringLiteral("special model ") + QString::number(p.getIsSpecialModel())};
    const SpecialModel *m = p.getSpecialModel();
    if (p.getIsSpecialModel() && m) {
        lines << QStringLiteral("A ") + n(m->getA()) << QStringLiteral("B ") + n(m->getB())
              << QStringLiteral("initial ") + table(m->tabTempInit())
              << QStringLiteral("surface ") + table(m->tabTempSurface())
              << QStringLiteral("base ") + table(m->tabTempBase())
              << QStringLiteral("surface series ") + QString::number(m->getIsSeriePointsSurface())
              << QStringLiteral("surface flux ") + QString::number(m->getIsFluxSurface())
              << QStringLiteral("base flux ") + QString::number(m->getIsFluxBase())
              << QStringLiteral("validated ") + QString::number(m->getIsValide());
        if (!m->getIsSeriePointsSurface())
            lines << QStringLiteral("slope ") + n(m->getPente()) << QStringLiteral("origin ") + n(m->getThetaOrigin())
                  << QStringLiteral("asymptote ") + n(m->getThetaAsymptote());
    }
    return lines;
}

// Ia at the admissible frost quantity from the run's own series, by the definition of Ia rather than through the
// series the calculation derived from it: the surface freezing index interpolated at Qpf along the Qpf series (both
// rise over the run), then Ia = (Isurf / Kcr + B) / Ki.
double iaAtQpf(const FrostProject &p, double kcr)
{
    const QList<double> qpf = p.getFrostResult()->getQpfTab();
    const QList<double> isurf = p.getFrostResult()->getIsurfTab();
    const double at = p.getQpf()->getQpf();
    for (int i = 0; i + 1 < qpf.size(); ++i) {
        if (qpf.at(i) <= at && at < qpf.at(i + 1)) {
            const double s =
                isurf.at(i) + (at - qpf.at(i)) / (qpf.at(i + 1) - qpf.at(i)) * (isurf.at(i + 1) - isurf.at(i));
            return (s / kcr + p.getMirtDolveModel()->getB()) / p.getKi();
        }
    }
    return qQNaN();
}

} // namespace

// What the frost side's pages show and take comes back from the file, opened as the window opens it, in a new session
// and over a project that holds other values; a damaged value names itself.
void tst_SessionFrost::valuesKeptBySaveAndOpen_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("standard model, Kcr typed") << 0;
    QTest::newRow("special model, surface series") << 1;
    QTest::newRow("special model, surface hyperbola") << 2;
}

void tst_SessionFrost::valuesKeptBySaveAndOpen()
{
    QFETCH(int, model);
    const QString path = m_work.filePath(QStringLiteral("gel-%1.zmsp").arg(model));
    auto session = newProject(path);
    FrostProject *p = session->getFrostProject();
    // The weather page's fields, none of them at its default.
    p->getMirtDolveModel()->setA(0.6);
    p->setKi(0.9);
    p->loadMeteoItemByIndex(12, 1);
    p->setMeteoStationType(0);
    p->setMeteoStationName(QStringLiteral("Col du Lautaret"));
    p->setMeteoIRVal(180.5);
    if (model > 0) {
        p->setIsSpecialModel(true);
        p->initSpecialModelWithStandardCil();
        SpecialModel *m = p->getSpecialModel();
        m->setIsSeriePointsSurface(model == 1);
        if (model == 1) {
            m->modifTabTempSurf(-1, 0.0, 0.5);
            m->modifTabTempSurf(-1, 60.0, -7.25);
        } else {
            m->setPente(-12.5);
            m->setThetaOrigin(1.5);
            m->setThetaAsymptote(-6.0);
        }
        m->modifTabTempInit(-1, 5.0, 9.0);
        m->modifTabTempBase(-1, 30.0, 13.5);
        m->setIsFluxSurface(true);
        m->setA(0.8);
        m->setB(-5.0);
        m->setIsValide(true);
    }
    const QStringList saved = shownValues(*p);
    QCOMPARE(session->saveSTDRIF(), 0);

    // The next day: the program started again.
    auto reopened = std::make_unique<Session>();
    reopened->createStdRoadProject();
    reopened->createFrostProject();
    QCOMPARE(reopened->openSTDRFF(QUrl::fromLocalFile(path), 1), 0);
    QCOMPARE(shownValues(*reopened->getFrostProject()), saved);

    // The same window, where the project was changed since.
    p->getMirtDolveModel()->setA(1.3);
    p->setKi(1.0);
    p->setMeteoIRVal(99.0);
    p->setIsSpecialModel(model == 0);
    QCOMPARE(session->openSTDRFF(QUrl::fromLocalFile(path), 1), 0);
    QCOMPARE(shownValues(*session->getFrostProject()), saved);
}

// The verdict of a Kcr typed on the weather page is the one given again once the project is re-opened: 0.6 lifts Ia
// above an Ir that 0.7 does not reach.
void tst_SessionFrost::typedKcrGivesTheVerdictAgain()
{
    const QString path = m_work.filePath(QStringLiteral("gel-kcr.zmsp"));
    auto session = newProject(path);
    FrostProject *p = session->getFrostProject();
    p->getQpf()->setConfigPlatForm(Qpf::SGt);
    p->getQpf()->setPSGT(0.25);
    QVERIFY(p->getQpf()->getQpf() > 0.0);
    p->setKi(0.9);
    p->getMirtDolveModel()->setA(0.6);
    QCOMPARE(session->saveSTDRIF(), 0);

    auto reopened = std::make_unique<Session>();
    reopened->createStdRoadProject();
    reopened->createFrostProject();
    QCOMPARE(reopened->openSTDRFF(QUrl::fromLocalFile(path), 1), 0);
    FrostProject *read = reopened->getFrostProject();
    QCOMPARE(read->getMirtDolveModel()->getA(), 0.6);
    // The frost side shown, as the window shows it: the shared platform takes its frost depth.
    reopened->getStdRoadProject()->beginFrostForm();
    read->getStructure()->setLastLayerThickness();
    const int status = read->calculateFrost();
    if (status == FrostProject::NoKernel)
        QSKIP("the frost kernel library is not beside the suite");
    QCOMPARE(status, int(FrostProject::CalculationDone));
    FrostResult *r = read->getFrostResult();
    r->setQpfVal(read->getQpf()->getQpf());
    const double ia = r->getIatmVal();
    // The pick and the check interpolate the same two stored steps, one through the Ia series and one through Isurf:
    // they differ by rounding only.
    QCOMPARE_NEAR_REL(ia, iaAtQpf(*read, 0.6), 1e-12, "the same interpolation through Isurf, to rounding");
    const double shown = std::round(ia * 1000.0) / 1000.0;
    const double iaStandard = iaAtQpf(*read, 0.7);
    QVERIFY2(iaStandard < shown - 1.0,
             qPrintable(QStringLiteral("Ia %1 with 0.6, %2 with 0.7").arg(ia).arg(iaStandard)));
    // An Ir between the two: met with the Kcr typed, not with the standard one.
    read->setMeteoIRVal(std::round((shown + iaStandard) / 2.0));
    const QVariantMap verdict = read->getVerdict(shown);
    QCOMPARE(verdict.value(QStringLiteral("verdict")).toString().trimmed(), QStringLiteral("Condition vérifiée"));
    QCOMPARE(verdict.value(QStringLiteral("sign")).toString(), QStringLiteral("<"));
}

QTEST_GUILESS_MAIN(tst_SessionFrost)
#include "tst_sessionfrost.moc"
