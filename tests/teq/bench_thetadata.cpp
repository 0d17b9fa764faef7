// The profile reader on the largest file it takes (a leap year of hourly profiles at twelve depths) and on a file far
// beyond its limit, which it refuses on its size before reading.
#include "quietstdout.h"
#include "thetadata.h"
#include "yearofprofiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString yearFile(const QTemporaryDir &dir)
{
    const QByteArray text = yearOfHourlyProfiles(12);
    QFile f(dir.filePath(QStringLiteral("year.txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return f.fileName();
}

} // namespace

static void BM_readYearOfProfiles(benchmark::State &state)
{
    QTemporaryDir dir;
    const QUrl url = QUrl::fromLocalFile(yearFile(dir));
    QuietStdout quiet;
    for (auto _ : state) {
        ThetaData t;
        benchmark::DoNotOptimize(t.loadThetaDataFF(url));
    }
}
BENCHMARK(BM_readYearOfProfiles)->Unit(benchmark::kMillisecond);

static void BM_refuseHugeFile(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("huge.txt")));
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(200) * 1000 * 1000))
        state.SkipWithError("no sparse file");
    f.close();
    const QUrl url = QUrl::fromLocalFile(f.fileName());
    QuietStdout quiet;
    ThetaData t;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.loadThetaDataFF(url));
}
BENCHMARK(BM_refuseHugeFile)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
