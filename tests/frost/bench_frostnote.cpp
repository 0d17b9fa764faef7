// Time to write the full frost calculation note (every text section and the five graph pages) of the default
// structure after a frost run, both passes included.
#include "frostkernellibrary.h"
#include "frostproject.h"
#include "frostresult.h"
#include "materialdb.h"
#include "qpf.h"
#include "quietstdout.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Takes the desktop service's requests instead of the system viewer.
class ViewerSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

void fullFrostNote(benchmark::State &state)
{
    QuietStdout quiet;
    QTemporaryDir dir;
    MaterialDB materialDB;
    FrostKernelLibrary kernel(QStringLiteral(FROSTCORE_PATH));
    FrostProject p;
    p.setMaterialDB(&materialDB);
    p.setFrostKernelLibrary(&kernel);
    p.initDefaultStruct();
    p.setFrostProjectUrl(dir.filePath("gel.zmgp"));
    p.getQpf()->setConfigPlatForm(10);
    if (p.calculateFrost() != FrostProject::CalculationDone) {
        state.SkipWithError("the frost calculation failed");
        return;
    }
    p.getFrostResult()->setQpfVal(5.0);
    for (auto _ : state) {
        const QString path =
            p.generateFrostCalculationNote("Structure vérifiée.", true, true, true, true, true, true, true, true,
                                           "Ia et Is = f(Qpf)", "Quantité de gel = f(t)", "Profils θ = f(z)", "");
        state.PauseTiming();
        if (path.isEmpty())
            state.SkipWithError("the note was not written");
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(fullFrostNote)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ViewerSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_frostnote.moc"
