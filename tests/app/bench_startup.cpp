// Start-up of the program to its first frame, the program run as a user starts it (offscreen, software drawing, a
// fresh user folder), against the program of the previous landing when its path is given: build that commit elsewhere
// and name its Vorel2 in VOREL_PREVIOUS_PROGRAM. Each repetition is one start; the starts of the two programs are
// shuffled together rather than run one program after the other, so that a machine busy with other work weighs on both
// alike, and their minimum and median are reported with the machine's load (one-minute average) as they ran.
//
//   VOREL_PREVIOUS_PROGRAM=/elsewhere/build/Vorel2 bench/bench_app_startup [--benchmark_repetitions=20]
//
// The first frame is the one the scene graph reports drawing (its render-loop timing lines, turned on for the run).
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Long enough for a start on a machine loaded many times over; a program that draws nothing in that time is reported.
constexpr int START_BOUND_MS = 120000;

// The machine's load average over the last minute.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    bool ok = false;
    const double load = file.readLine().split(' ').value(0).toDouble(&ok);
    return ok ? load : -1.0;
}

// Seconds from the start of the program to its first frame; negative with `why` set when it drew none.
double secondsToFirstFrame(const QString &program, const QString &home, QString &why)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
    // Every start is a first start: the program reads a user folder that nothing has written to.
    for (const char *folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(folder), home + QLatin1Char('/') + QString::fromLatin1(folder));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray said;
    double seconds = -1.0;
    while (seconds < 0.0 && clock.elapsed() < START_BOUND_MS) {
        if (!process.waitForReadyRead(int(std::max<qint64>(1, START_BOUND_MS - clock.elapsed())))) {
            if (process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        said += process.readAllStandardError();
        if (said.contains("Frame rendered"))
            seconds = clock.nsecsElapsed() * 1e-9;
    }
    if (seconds < 0.0)
        why =
            process.state() == QProcess::NotRunning
                ? QStringLiteral("the program ended before its first frame: ") + QString::fromLocal8Bit(said.right(400))
                : QStringLiteral("no frame drawn within %1 s").arg(START_BOUND_MS / 1000);
    process.kill();
    process.waitForFinished(START_BOUND_MS);
    return seconds;
}

void startup(benchmark::State &state, const QString &program)
{
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        state.SkipWithError("no program to start: name the previous landing's Vorel2 in VOREL_PREVIOUS_PROGRAM");
        return;
    }
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("runtime")) ||
        !QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        state.SkipWithError("no user folder for the program");
        return;
    }
    const double load = loadAverage();
    for (auto _ : state) {
        QString why;
        const double seconds = secondsToFirstFrame(program, home.path(), why);
        if (seconds < 0.0) {
            state.SkipWithError(why.toLocal8Bit().constData());
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["load"] = load;
}

double minimum(const std::vector<double> &v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv)
{
    const QString current = QStringLiteral(VOREL_PROGRAM);
    const QString previous = QString::fromLocal8Bit(qgetenv("VOREL_PREVIOUS_PROGRAM"));
    for (const auto &[name, program] : {std::pair<const char *, QString>{"startup/current", current},
                                        std::pair<const char *, QString>{"startup/previous", previous}}) {
        const QString path = program;
        benchmark::RegisterBenchmark(name, [path](benchmark::State &state) { startup(state, path); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", minimum);
    }
    // Ten starts of each unless asked otherwise, the two programs by turns rather than one after the other: the order
    // of the repetitions is shuffled unless asked not to be.
    std::vector<char *> args(argv, argv + argc);
    std::string defaults[] = {"--benchmark_repetitions=10", "--benchmark_enable_random_interleaving=true"};
    for (std::string &flag : defaults) {
        const std::string name = flag.substr(0, flag.find('='));
        bool given = false;
        for (int i = 1; i < argc; ++i)
            given = given || std::string(argv[i]).rfind(name, 0) == 0;
        if (!given)
            args.insert(args.begin() + 1, flag.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
