// The equivalent-temperature calculation with its profiles' kernel runs on the job pool: run on one thread and on
// every core it gives the same damages and curves to the last bit. Standard threads only, so that the thread
// sanitizer follows them (ctest -L parallel).
#include "materialdb.h"
#include "mechkernellibrary.h"
#include "paralleljobs.h"
#include "projetteq.h"
#include "quietstdout.h"
#include "thetadata.h"

#include <QtTest>

class TstTEqParallel : public QObject
{
    Q_OBJECT

private slots:
    void serialAndParallelAgree();
};

void TstTEqParallel::serialAndParallelAgree()
{
    MechKernelLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    QuietStdout quiet;
    const auto run = [&kernel]() {
        MaterialDB db;
        ProjetTEq project(nullptr, &db, &kernel);
        const QUrl url = QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/summer-dayfirst.txt"));
        project.getThetaData()->loadThetaDataFF(url);
        project.calculateDam();
        QVector<double> out;
        for (const QVector<double> &point : project.cumulDamage())
            out += point;
        for (const QList<double> &curve : project.curveDamages())
            out += curve.toVector();
        return out;
    };
    ParallelJobs::setThreadLimit(1);
    const QVector<double> serial = run();
    ParallelJobs::setThreadLimit(0);
    const QVector<double> parallel = run();
    QVERIFY(serial.size() > 10);
    QCOMPARE(parallel, serial);
}

QTEST_GUILESS_MAIN(TstTEqParallel)
#include "tst_teqparallel.moc"
