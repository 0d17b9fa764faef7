// The grid's combinations side by side on the job pool: a grid computed on every thread gives, bit for bit, what it
// gives one combination after the other, kept results, ties and progress included. Standard threads under the
// pool, which the thread sanitiser follows (ctest -L parallel).
#include "fwddatarc.h"
#include "mechkernellibrary.h"
#include "paralleljobs.h"
#include "projetrc.h"
#include "structurerc.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Everything a grid calculation leaves: per row, in grid order then ranked, the moduli, the gaps, the basin and
// the number; and the progress it reported.
struct GridRecord
{
    QList<QList<int>> moduli;
    QList<QList<double>> values;
    QList<int> numbers;
    QList<QList<QVariant>> progress;
};

GridRecord record(ProjetRC &project, const QSignalSpy &progress)
{
    GridRecord r;
    const int layers = project.getStructureRC()->getNbOfLayers();
    for (int rated : {0, 1}) {
        project.setToRated(rated);
        for (int i = 0; i < project.getGridLength(); ++i) {
            QList<int> moduli;
            for (int k = 0; k < layers; ++k)
                moduli.append(project.getGridYoung(i, k));
            r.moduli.append(moduli);
            QList<double> values{project.getGridDeflexDistance(i), project.getGridDeflexSqDistance(i)};
            for (int j = 0; j < project.getGridNbBasinPoints(); ++j)
                values.append(project.getGridDeflexBasin(i, j));
            r.values.append(values);
            r.numbers.append(project.getGridNumber(i));
        }
    }
    project.setToRated(0);
    for (const QList<QVariant> &signal : progress)
        r.progress.append(signal);
    return r;
}

} // namespace

class tst_ProjetRCGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void serialAndParallelAgree_data();
    void serialAndParallelAgree();

private:
    std::unique_ptr<MechKernelLibrary> m_kernel;
};

void tst_ProjetRCGrid::initTestCase()
{
    m_kernel = std::make_unique<MechKernelLibrary>(QStringLiteral(ELASTCORE_PATH));
}

void tst_ProjetRCGrid::cleanup()
{
    ParallelJobs::setThreadLimit(0);
}

void tst_ProjetRCGrid::serialAndParallelAgree_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("repeatedStep"); // 0: the subgrade's candidates repeat, so that gaps tie exactly
    QTest::newRow("every combination kept") << 0 << 10;
    QTest::newRow("the best seven kept") << 7 << 10;
    QTest::newRow("two kept of four tied") << 2 << 0;
}

void tst_ProjetRCGrid::serialAndParallelAgree()
{
    QFETCH(int, saved);
    QFETCH(int, repeatedStep);
    GridRecord runs[2];
    for (int parallel : {0, 1}) {
        ParallelJobs::setThreadLimit(parallel ? 0 : 1);
        ProjetRC project(nullptr, m_kernel.get());
        StructureRC *s = project.getStructureRC();
        s->clearRCStructure();
        // 5 x 4 x 4 = 80 combinations over the default 7-sensor basin.
        s->insertLayer(0, 0.12, 2500, 0.35, 0, 700, 4);
        s->insertLayer(1, 0.35, 150, 0.35, 0, 60, 3);
        s->insertLayer(2, 1.0, 40, 0.35, 0, repeatedStep, 3);
        project.setNbSavedResults(saved);
        QSignalSpy progress(&project, &ProjetRC::gridProgress);
        project.calculateGrid(false);
        QVERIFY(project.getGridMessage().isEmpty());
        QCOMPARE(project.getGridLength(), saved > 0 ? saved : 80);
        runs[parallel] = record(project, progress);
    }
    QCOMPARE(runs[1].moduli, runs[0].moduli);
    QCOMPARE(runs[1].numbers, runs[0].numbers);
    QCOMPARE(runs[1].progress, runs[0].progress);
    QCOMPARE(runs[0].progress.size(), 20);
    QCOMPARE(runs[1].values.size(), runs[0].values.size());
    for (int i = 0; i < runs[0].values.size(); ++i) {
        for (int v = 0; v < runs[0].values.at(i).size(); ++v) {
            // Bit for bit: the same value, not merely a close one.
            QVERIFY2(runs[1].values.at(i).at(v) == runs[0].values.at(i).at(v),
                     qPrintable(QStringLiteral("row %1, value %2: %3 in parallel, %4 serially")
                                    .arg(i)
                                    .arg(v)
                                    .arg(runs[1].values.at(i).at(v), 0, 'g', 17)
                                    .arg(runs[0].values.at(i).at(v), 0, 'g', 17)));
        }
    }
    if (repeatedStep == 0) {
        // The subgrade's four candidates are one modulus: the best pair of the upper layers comes four times with the
        // same gap. Among equal gaps the later combination ranks first: the two kept are the last two copies (the
        // subgrade's candidates 2 and 3, 20 combinations apart), the later one first in the ranking.
        const QList<int> &n = runs[0].numbers; // two rows in grid order, then the same two ranked
        QCOMPARE(n.size(), 4);
        QCOMPARE(runs[0].values.at(0).at(0), runs[0].values.at(1).at(0));
        QCOMPARE(n.at(1) - n.at(0), 20);
        QVERIFY(n.at(1) >= 60);
        QCOMPARE(n.at(2), n.at(1));
        QCOMPARE(n.at(3), n.at(0));
    }
}

QTEST_GUILESS_MAIN(tst_ProjetRCGrid)
#include "tst_projetrcgrid.moc"
