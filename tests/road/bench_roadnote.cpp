// Time to write the full road calculation note (every section, the results tables and the curves pages) of a
// four-layer structure under the standard twin axle, both passes included, the detailed calculation it refreshes too.
#include "avstdroad.h"
#include "jumelage.h"
#include "kernelcalls.h"
#include "layer.h"
#include "mechkernellibrary.h"
#include "quietstdout.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Takes the desktop service's requests instead of the system viewer.
class ViewerSink : public QObject
{
    Q_OBJECT
public slots:
    // The handler is looked up by its name, "open", and called with the address, so it must remain
    // a slot taking one QUrl. Its empty body keeps the opening of a viewer out of the measured
    // time.
    void open(const QUrl &) {}
};

// Builds the project once, then times one whole note per iteration. The kernel is declared before
// the project that holds a pointer to it, so it is destroyed after it.
void fullRoadNote(benchmark::State &state)
{
    QuietStdout quiet;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    MechKernelLibrary kernel(QStringLiteral(ELASTCORE_PATH));
    StdRoadProject p;
    p.setMechKernelLibrary(&kernel);
    p.addNewStructure();
    Structure *s = p.getStruct(0);
    s->addLayer(0.06, 5400, 0.35, 1, "NFP98-086 2019", 0, "BBSG", "bitum", 15, 10, 1, 0);
    s->addLayer(0.10, 9300, 0.35, 1, "NFP98-086 2019", 0, "GB3", "bitum", 15, 10, 1, 1);
    s->addLayer(0.25, 23000, 0.25, 1, "NFP98-086 2019", 0, "GC", "trait", 15, 10, 2, 2);
    s->addLayer(0.0, 120, 0.35, 1, "NFP98-086 2019", 0, "PF3", "plateForme", 15, 10, 1, 3);
    // The top layer, index 0, is left out; layers 1 to 3 are ticked and get their own index as
    // criterion.
    for (int i = 1; i < 4; ++i) {
        s->getLayer(i)->getAVStdRoad()->setBoxChecked(true);
        s->getLayer(i)->getAVStdRoad()->setCritere(i);
    }
    p.addNewJumelage();
    p.getTraficRoutier()->setPl(2190000);
    p.setProjectUrlPath(dir.filePath("projet.zmsp"));
    // One quick calculation is run before the loop, so its cost stays out of the time.
    p.calculateFast(0, 0);
    const KernelCalls calls;
    for (auto _ : state) {
        const QString path =
            p.generateCalculationNote("note", "Structure vérifiée.", true, true, true, true, true, true, true, true);
        // Checking and deleting the note are not timed. An empty path turns the run into an error
        // instead of a misleadingly short time; deleting the file lets the next iteration start
        // without the previous note.
        state.PauseTiming();
        if (path.isEmpty())
            state.SkipWithError("the note was not written");
        QFile::remove(path);
        state.ResumeTiming();
    }
    calls.report(state);
}
BENCHMARK(fullRoadNote)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ViewerSink sink;
    // Set before any benchmark runs, and the sink lives until main() ends, so requests to open a
    // "file" address reach it throughout.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_roadnote.moc"
