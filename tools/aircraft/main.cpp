// Writes the aircraft classification rating list of every catalogue aircraft.
//   acrgen [--jobs N] [--catalogue FILE] OUTPUT
// The elastic kernel keeps its working storage in static memory, so parallel work runs in child processes of this
// program, each rating every N-th aircraft and handing its rows back on its standard output.
#include "acrcalculator.h"
#include "aircraftratings.h"
#include "avion2.h"
#include "aviondb.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Pairs an aircraft with its four-part rating key. The pointer is borrowed and nothing here
// deletes it, so the database must outlive the entries.
struct Entry
{
    const Avion2 *aircraft;
    QStringList key;
};

// Lists the aircraft in the database's nested order. An entry's position in this list is the index
// that worker lines carry, so the parent and its workers must build the same list from the same
// catalogue.
std::vector<Entry> catalogueAircraft(const AvionDB &db)
{
    std::vector<Entry> out;
    for (int i = 0; i < db.getNbMarques(); ++i)
        for (int j = 0; j < db.getNbModeles(i); ++j)
            for (int k = 0; k < db.getNbTypes(i, j); ++k) {
                const Avion2 *a = db.getAvion(i, j, k);
                const QStringList key = db.getAcrKey(a);
                // Aircraft without a complete four-part key are dropped here and appear neither in
                // the totals nor among those not rated.
                if (a && key.size() == 4)
                    out.push_back({a, key});
            }
    return out;
}

// One aircraft's result as worker lines: its four rows, or one line giving why it has none.
QStringList rate(const AcrCalculator &calculator, const Entry &e, int index)
{
    QElapsedTimer timer;
    timer.start();
    AcrList::Block block;
    QString why;
    QStringList lines;
    const QString name = e.key.join(QLatin1Char(' '));
    if (AircraftRatings::compute(calculator, *e.aircraft, e.key, &block, &why)) {
        // The index and a tab go before each row, so that rows can be sorted back to their
        // aircraft whichever process made them.
        for (const QString &row : AcrList::rows(block))
            lines << QStringLiteral("%1\t%2").arg(index).arg(row);
        // Progress goes to standard error because in a worker standard output carries the rows.
        std::fprintf(stderr, "%4d %-50s %6.1f s\n", index, qPrintable(name), timer.elapsed() / 1000.0);
    } else {
        // The exclamation mark after the tab tells a reason from a row, as in "12, tab, !no
        // maximum ramp mass".
        lines << QStringLiteral("%1\t!%2").arg(index).arg(why);
        std::fprintf(stderr, "%4d %-50s not rated: %s\n", index, qPrintable(name), qPrintable(why));
    }
    return lines;
}
} // namespace

// Runs either as a worker, which prints its lines and ends, or as the parent, which gathers lines
// from itself or its workers, regroups them by index and writes the list. Exit code 2 stands for
// bad arguments, 1 for a failed run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Computes the aircraft classification ratings of every catalogue aircraft."));
    parser.addHelpOption();
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Child processes to run."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption catalogueOption(QStringLiteral("catalogue"), QStringLiteral("Catalogue file to rate."),
                                             QStringLiteral("FILE"), QString::fromLatin1(AvionDB::CATALOGUE_RESOURCE));
    const QCommandLineOption workerOption(QStringLiteral("worker"),
                                          QStringLiteral("Rate every N-th aircraft from the K-th, rows to stdout."),
                                          QStringLiteral("K/N"));
    parser.addOptions({jobsOption, catalogueOption, workerOption});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("Rating list to write."));
    parser.process(app);

    const AcrCalculator calculator(AircraftRatings::directKernel());
    AvionDB db;
    db.lireFichierAvions(parser.value(catalogueOption)); // the tables it links are not used
    const std::vector<Entry> aircraft = catalogueAircraft(db);
    if (aircraft.empty()) {
        std::fprintf(stderr, "no aircraft in %s\n", qPrintable(parser.value(catalogueOption)));
        return 1;
    }

    // Handled before the output argument is checked, since workers are started without one.
    if (parser.isSet(workerOption)) {
        const QStringList part = parser.value(workerOption).split(QLatin1Char('/'));
        const int k = part.value(0).toInt();
        const int n = part.value(1).toInt();
        // The range check also keeps the loop below sound: a step of zero would never end. Text
        // that is not a number converts to 0, so a bad N is refused here.
        if (part.size() != 2 || n < 1 || k < 0 || k >= n)
            return 2;
        QTextStream out(stdout);
        // With 1/4 this worker takes aircraft 1, 5, 9 and so on; the K from 0 to N-1 together
        // cover each index once.
        for (int i = k; i < static_cast<int>(aircraft.size()); i += n) {
            for (const QString &line : rate(calculator, aircraft[i], i))
                out << line << '\n';
            // Flushed after each aircraft so that finished rows reach the parent without waiting
            // for the stream's buffer to fill.
            out.flush();
        }
        return 0;
    }

    // showHelp ends the process, so the first positional argument exists on the next line.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString output = parser.positionalArguments().first();
    bool jobsOk = false;
    const int jobs = parser.value(jobsOption).toInt(&jobsOk);
    if (!jobsOk || jobs < 1) {
        std::fprintf(stderr, "--jobs takes a positive count\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    QStringList lines;
    // A single job is rated in this process, giving the same tagged lines as the workers do.
    if (jobs == 1) {
        for (int i = 0; i < static_cast<int>(aircraft.size()); ++i)
            lines << rate(calculator, aircraft[i], i);
    } else {
        // Every worker's output is drained as it comes: a worker whose pipe filled up would wait for the reader.
        std::vector<std::unique_ptr<QProcess>> workers;
        // Sized once, with one slot per worker, because the handlers below keep a reference to it
        // and write to their own slot.
        std::vector<QByteArray> outputs(jobs);
        // Counts the workers that have not ended yet; the handler that brings it to zero stops the
        // event loop. Handlers run in this thread's event loop, so the shared counters need no
        // lock.
        int running = jobs;
        bool failed = false;
        QEventLoop loop;
        for (int k = 0; k < jobs; ++k) {
            workers.push_back(std::make_unique<QProcess>());
            QProcess *w = workers.back().get();
            // Workers' progress messages go straight to this process's standard error, leaving
            // only rows in the captured output.
            w->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QObject::connect(w, &QProcess::readyReadStandardOutput,
                             [w, &outputs, k] { outputs[k] += w->readAllStandardOutput(); });
            QObject::connect(w, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                             [w, &outputs, k, &running, &failed, &loop](int code, QProcess::ExitStatus status) {
                                 // Picks up whatever is still buffered when the process ends, so
                                 // the last rows are not lost.
                                 outputs[k] += w->readAllStandardOutput();
                                 // A failure is only noted, and the remaining workers are still
                                 // waited for.
                                 failed = failed || code != 0 || status != QProcess::NormalExit;
                                 if (--running == 0)
                                     loop.quit();
                             });
            // A process that never started emits no finished signal, so it has to be counted down
            // here. A crash emits both signals, and counting it here too would stop the loop while
            // another worker is running.
            QObject::connect(w, &QProcess::errorOccurred, [&running, &failed, &loop](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return; // the other errors end in finished()
                failed = true;
                if (--running == 0)
                    loop.quit();
            });
            // Starts this same program with the same catalogue value, on which the agreement of
            // the indexes rests.
            w->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), QStringLiteral("%1/%2").arg(k).arg(jobs),
                      QStringLiteral("--catalogue"), parser.value(catalogueOption)});
        }
        loop.exec();
        // One failed worker discards the whole run before the output file is touched.
        if (failed) {
            std::fprintf(stderr, "a worker failed\n");
            return 1;
        }
        // Lines arrive grouped by worker, for two jobs 0, 2, 4 and then 1, 3, 5; the maps below
        // put them back in order. Skipping empty parts drops the piece after the last line end.
        for (const QByteArray &output : outputs)
            lines << QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Blocks in catalogue order; the reasons of the aircraft left out for the summary.
    QMap<int, QStringList> rowsOf;
    QMap<int, QString> skipped;
    for (const QString &line : lines) {
        // Only the first tab separates the index, so later tabs would stay in the row.
        const int tab = line.indexOf(QLatin1Char('\t'));
        const int index = line.left(tab).toInt();
        const QString rest = line.mid(tab + 1);
        if (rest.startsWith(QLatin1Char('!')))
            skipped.insert(index, rest.mid(1));
        else
            rowsOf[index] << rest;
    }
    QStringList rows;
    // A QMap iterates by ascending key, and each aircraft's rows keep the order in which they were
    // produced.
    for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it)
        rows << it.value();
    // Every aircraft must have come back either rated or with a reason; otherwise nothing is
    // written.
    if (rowsOf.size() + skipped.size() != static_cast<int>(aircraft.size())) {
        std::fprintf(stderr, "%d aircraft came back of %d\n", rowsOf.size() + skipped.size(),
                     static_cast<int>(aircraft.size()));
        return 1;
    }
    QString error;
    if (!AcrList::write(output, rows, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(output), qPrintable(error));
        return 1;
    }
    std::printf("%d aircraft, %d rated (%d rows), %d not rated, %.0f s\n", static_cast<int>(aircraft.size()),
                rowsOf.size(), rows.size(), skipped.size(), timer.elapsed() / 1000.0);
    // The index leads back to the entry, whose key names the aircraft. Aircraft left out are
    // reported but do not change the exit code.
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
        std::printf("  not rated: %s: %s\n", qPrintable(aircraft[it.key()].key.join(QLatin1Char(' '))),
                    qPrintable(it.value()));
    return 0;
}
