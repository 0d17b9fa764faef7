// The profile reader on the largest file it takes (a leap year of hourly profiles at twelve depths) and on a file far
// beyond its limit, which it refuses on its size before reading.
#include "quietstdout.h"
#include "thetadata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString yearFile(const QTemporaryDir &dir)
{
    QByteArray text("Date");
    for (int i = 0; i < 12; ++i)
        text += "\tz=" + QByteArray::number(i * 0.05);
    text += '\n';
    const QDate first(2004, 1, 1);
    for (int h = 0; h < 366 * 24; ++h) {
        text += first.addDays(h / 24).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ' ' +
                QByteArray::number(h % 24) + ":00";
        for (int i = 0; i < 12; ++i)
            text += "\t" + QByteArray::number(10.0 + 0.01 * ((h + i) % 1000), 'f', 2);
        text += '\n';
    }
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
