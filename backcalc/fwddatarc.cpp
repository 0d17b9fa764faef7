/*
 * Parses a tab-separated deflectometer export into drops and averages them into the working basin,
 * one deflection per sensor in µm per kN. readFileFwd gathers its results in a FileData and
 * replaces the members only after the last check, so a refusal leaves the measurements alone.
 * calculateBasinStatistics then derives the mean basin and the force levels;
 * excludeSelectedBassins can later remove basins and average again. Two groups of parallel lists
 * must stay in step: offsets, y and deflections by sensor; basins, forces, drop numbers, stations
 * and levels by basin.
 */
#include "fwddatarc.h"

#include "consoletrace.h"
#include "linelist.h"
#include "loadrules.h"
#include "messagenumber.h"
#include "regularfile.h"
#include "textnumber.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The keys are compared with the whole first field of a line, so unit and padding dots count: a
// key with one dot fewer would be passed over like any other line.
const QString RADIUS_KEY = QStringLiteral("Load plate radius [mm].");
const QString OFFSETS_KEY = QStringLiteral("Radial offset [cm].....");
const QString STATION_KEY = QStringLiteral("Chainage[m]............");
// The drop-count field starts with a fixed-width label.
constexpr int DROP_COUNT_PREFIX = 14;
// Two drops whose forces differ by less than this share of the first belong to one force level.
constexpr double FORCE_LEVEL_SHARE = 0.05;

double extreme(const QList<double> &list, bool largest)
{
    // On an empty list max_element and min_element return end(), which must not be dereferenced; 0
    // stands in as the extreme.
    if (list.isEmpty())
        return 0.0;
    return largest ? *std::max_element(list.begin(), list.end()) : *std::min_element(list.begin(), list.end());
}

// Reads the export line by line, without its line end, in the system's 8-bit encoding.
class LineReader
{
public:
    // Both are kept by reference: the file and the counter must outlive the reader, and the
    // caller's count is up to date even when reading stops early.
    LineReader(QFile &file, int &reads) : m_file(file), m_reads(reads) {}
    bool next(QString &line)
    {
        // Counted before the end test: a file of 10 lines read to its end gives 11 reads, while
        // number() stays at 10.
        ++m_reads;
        if (m_file.atEnd())
            return false;
        ++m_number;
        QByteArray bytes = m_file.readLine();
        // Noted before the line end is stripped, as cut() needs to know whether there was one.
        m_ended = bytes.endsWith('\n');
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        line = QString::fromLocal8Bit(bytes);
        return true;
    }
    // The last line read was the file's last and had no line end: the file was cut there.
    bool cut() const { return !m_ended && m_file.atEnd(); }
    // The number of the last line read, from 1 as an editor shows it.
    int number() const { return m_number; }

private:
    QFile &m_file;
    int &m_reads;
    int m_number = 0;
    // Starts true so that cut() is false before a line has been read, even on an empty file.
    bool m_ended = true;
};
} // namespace

// What one reading gathers before it replaces the current measurements.
struct FwdDataRC::FileData
{
    QList<double> x;
    QList<QList<double>> basins;
    QList<double> forces;
    QList<int> dropNumbers;
    // Index into chainages, from 0. A station keeps its chainage even when its drops are passed
    // over, so the indexes follow the stations of the file.
    QList<int> basinStation;
    QList<double> chainages;
    // In metres, converted from the file's millimetres.
    double plateRadius = 0.0;
    bool hasRadius = false;
    // The highest drop number among the accepted drops, not how many there are: drops 1, 2 and 4
    // give 4.
    int dropCount = 0;
    QList<SkippedDrop> skipped;
};

FwdDataRC::FwdDataRC(QObject *parent) : QObject(parent)
{
    example1();
    m_forcesToExclude.clear();
    m_dropsToExclude.clear();
}

FwdDataRC::~FwdDataRC() = default;

double FwdDataRC::getX(int i) const
{
    return i >= 0 && i < m_x.size() ? m_x.at(i) : BAD_VALUE;
}

double FwdDataRC::getY(int i) const
{
    return i >= 0 && i < m_y.size() ? m_y.at(i) : BAD_VALUE;
}

double FwdDataRC::getDeflexion(int i) const
{
    return i >= 0 && i < m_deflexion.size() ? m_deflexion.at(i) : BAD_VALUE;
}

double FwdDataRC::getDeflexion(int i, int bassin) const
{
    // Reads the raw µm of one drop, not the working basin. The last test is needed because
    // insertMeasure can make m_x longer than the basins read from the file.
    if (i < 0 || i >= m_x.size() || bassin < 0 || bassin >= m_basins.size() || i >= m_basins.at(bassin).size())
        return BAD_VALUE;
    return m_basins.at(bassin).at(i);
}

int FwdDataRC::setX(int i, double val)
{
    if (i < 0 || i >= m_x.size())
        return -1;
    m_x[i] = val;
    return 0;
}

int FwdDataRC::setY(int i, double val)
{
    if (i < 0 || i >= m_y.size())
        return -1;
    m_y[i] = val;
    return 0;
}

// Edits the working basin only; the drops in m_basins keep their values. The edit is lost when
// recomputeMeanBasin next writes the list.
int FwdDataRC::setDeflexion(int i, double val)
{
    if (i < 0 || i >= m_deflexion.size())
        return -1;
    m_deflexion[i] = val;
    return 0;
}

double FwdDataRC::getMinX() const
{
    return extreme(m_x, false);
}

double FwdDataRC::getMaxX() const
{
    return extreme(m_x, true);
}

double FwdDataRC::getMinY() const
{
    return extreme(m_y, false);
}

double FwdDataRC::getMaxY() const
{
    return extreme(m_y, true);
}

double FwdDataRC::getMinD() const
{
    return extreme(m_deflexion, false);
}

double FwdDataRC::getMaxD() const
{
    return extreme(m_deflexion, true);
}

// Compares the basin's largest deflection per kN with the working basin's largest value and
// returns the greater, negated when it is the working one. A basin peaking at 400 µm under 50 kN
// gives 8: against a working maximum of 7 the result is 8, against 10 it is -10.
double FwdDataRC::getMaxD(int bassin) const
{
    if (bassin < 0 || bassin >= m_basins.size())
        return NO_BASIN;
    // Forces are checked at reading: a basin never has a zero force.
    const double perForce = extreme(m_basins.at(bassin), true) / m_forces.at(bassin);
    const double working = getMaxD();
    // The sign tells the caller which of the two maxima the magnitude is.
    return perForce >= working ? perForce : -working;
}

void FwdDataRC::insertMeasure(int i, double x, double y, double deflexion)
{
    // An index out of range is clamped, not refused: with 7 measures, 99 appends the row and -3
    // puts it first.
    const int at = qBound(0, i, m_x.size());
    m_x.insert(at, x);
    m_y.insert(at, y);
    m_deflexion.insert(at, deflexion);
}

int FwdDataRC::removeMeasure(int i)
{
    if (i < 0 || i >= m_x.size())
        return -1;
    // The same row leaves the three lists together; otherwise an offset would be paired with
    // another sensor's deflection.
    m_x.removeAt(i);
    m_y.removeAt(i);
    m_deflexion.removeAt(i);
    return 0;
}

void FwdDataRC::clearMeasures()
{
    m_x.clear();
    m_y.clear();
    m_deflexion.clear();
    m_basins.clear();
    m_forces.clear();
    m_dropNumbers.clear();
    m_basinStation.clear();
    m_forceLevels.clear();
    m_basinLevel.clear();
    m_chainages.clear();
    m_skipped.clear();
    // With the basins gone, deflections entered next are plain µm until a file is read.
    m_perUnitForce = false;
}

void FwdDataRC::example1()
{
    // Emptied first because insertMeasure adds to what is there, and because the values below are
    // plain µm, not µm per kN.
    clearMeasures();
    // Offsets in m and deflections in µm, paired by index: 385 µm at the plate's centre, 110 µm at
    // 1.2 m. The loop's 7 must match the length of both arrays.
    static const double offsets[] = {0.0, 0.2, 0.3, 0.45, 0.6, 0.9, 1.2};
    static const double deflections[] = {385, 345, 318, 279, 240, 174, 110};
    for (int i = 0; i < 7; ++i)
        insertMeasure(i, offsets[i], 0.0, deflections[i]);
}

double FwdDataRC::getForceBassin(int bassin) const
{
    return bassin >= 0 && bassin < m_forces.size() ? m_forces.at(bassin) : -1.0;
}

double FwdDataRC::getForceMoyenne(int level) const
{
    return level >= 0 && level < m_forceLevels.size() ? m_forceLevels.at(level) : -1.0;
}

QList<int> FwdDataRC::getDropNumbers() const
{
    QList<int> numbers;
    // The linear search stays cheap: reading admits drop numbers from 0 to MAX_DROPS, so the list
    // holds at most 51 values however many basins there are.
    for (int number : m_dropNumbers)
        if (!numbers.contains(number))
            numbers.append(number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int FwdDataRC::getStationOfBassin(int bassin) const
{
    return bassin >= 0 && bassin < m_basinStation.size() ? m_basinStation.at(bassin) : -1;
}

double FwdDataRC::getChainageOfBassin(int bassin) const
{
    // A basin out of range gives station -1, which the next test turns into BAD_VALUE.
    const int station = getStationOfBassin(bassin);
    return station >= 0 && station < m_chainages.size() ? m_chainages.at(station) : BAD_VALUE;
}

int FwdDataRC::getLevelOfBassin(int bassin) const
{
    return bassin >= 0 && bassin < m_basinLevel.size() ? m_basinLevel.at(bassin) : -1;
}

int FwdDataRC::getDropOfBassin(int bassin) const
{
    return bassin >= 0 && bassin < m_dropNumbers.size() ? m_dropNumbers.at(bassin) : -1;
}

// An unreadable field and a genuine 0 both return 0; only ok tells them apart. A caller that
// passes no ok needs to have checked the field beforehand, as readFileFwd does for the force.
double FwdDataRC::parseGermanNumber(const QString &field, bool *ok)
{
    double value = 0.0;
    const bool good = TextNumber::toRealDecimalComma(field, value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

QVariantList FwdDataRC::getSkippedLines() const
{
    QVariantList lines;
    for (const SkippedDrop &drop : m_skipped)
        lines << drop.line;
    return lines;
}

QString FwdDataRC::skipText(const SkippedDrop &drop)
{
    switch (drop.reason) {
    case SkippedDrop::Reason::TooFewFields:
        return tr("ligne %1, champs manquants").arg(drop.line);
    case SkippedDrop::Reason::ForceNotPositive:
        return tr("ligne %1, force nulle ou négative").arg(drop.line);
    case SkippedDrop::Reason::DeflectionOutOfRange:
        // Fields are counted from 0 in the code and columns from 1 in the message, hence field +
        // 1. The file's own text and the limit go into one arg() call, so that a "%4" inside that
        // text is not taken for a place marker.
        return tr("ligne %1, colonne %2 : la déflexion %3 µm est hors de celles que la mesure prend, de 0 à %4 µm")
            .arg(drop.line)
            .arg(drop.field + 1)
            .arg(drop.text.trimmed(), MessageNumber::text(MAX_DEFLECTION, 3));
    case SkippedDrop::Reason::NotAnInteger:
    // Both reasons leave the switch because they share the wording for an empty field below.
    case SkippedDrop::Reason::NotANumber:
        break;
    }
    const QString shown = drop.text.trimmed();
    if (shown.isEmpty())
        return tr("ligne %1, colonne %2 vide").arg(drop.line).arg(drop.field + 1);
    if (drop.reason == SkippedDrop::Reason::NotAnInteger)
        return tr("ligne %1, colonne %2 : « %3 » n'est pas un nombre entier")
            .arg(drop.line)
            .arg(drop.field + 1)
            .arg(shown);
    return tr("ligne %1, colonne %2 : « %3 » n'est pas un nombre à virgule décimale")
        .arg(drop.line)
        .arg(drop.field + 1)
        .arg(shown);
}

QString FwdDataRC::skipList(const QList<SkippedDrop> &drops)
{
    QStringList items;
    // Stops at LISTED, so that a file with thousands of unusable drops still gives a short
    // message; the "…" shows that the list goes on.
    for (int i = 0; i < drops.size() && i < LineList::LISTED; ++i)
        items << skipText(drops.at(i));
    if (drops.size() > LineList::LISTED)
        items << QStringLiteral("…");
    return items.join(tr(" ; "));
}

QString FwdDataRC::getSkipNote() const
{
    if (m_skipped.isEmpty())
        return QString();
    if (m_skipped.size() == 1)
        return tr("1 ligne de chute ignorée : %1.").arg(skipList(m_skipped));
    return tr("%1 lignes de chute ignorées : %2.").arg(m_skipped.size()).arg(skipList(m_skipped));
}

QString FwdDataRC::notANumber(int line, int field, const QString &text, bool integer)
{
    // Trimmed first, so that a field of blanks is reported as empty instead of being quoted as
    // nothing between the quotation marks.
    const QString shown = text.trimmed();
    if (shown.isEmpty())
        return tr("Ligne %1, colonne %2 : le champ est vide alors qu'un nombre est attendu. Le fichier n'est pas lu.")
            .arg(line)
            .arg(field + 1);
    if (integer)
        return tr("Ligne %1, colonne %2 : « %3 » n'est pas un nombre entier. Le fichier n'est pas lu.")
            .arg(line)
            .arg(field + 1)
            .arg(shown);
    return tr("Ligne %1, colonne %2 : « %3 » n'est pas un nombre écrit avec une virgule décimale. Le fichier n'est "
              "pas lu.")
        .arg(line)
        .arg(field + 1)
        .arg(shown);
}

// Hands the code back so that a check can refuse and leave in one statement, return refuse(2,
// ...). It changes the message only, no measurement.
int FwdDataRC::refuse(int code, const QString &message)
{
    m_readMessage = message;
    ConsoleTrace::line(QStringLiteral("READ FILE FWD: ") + message);
    return code;
}

int FwdDataRC::readFileFwd(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("READ FILE FWD"));
    // Reset before the file is opened, so that one that does not open reports 0 lines instead of
    // the previous file's count.
    m_linesRead = 0;
    QFile file(url.toLocalFile());
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("READ FILE FWD: file not found"));
        m_readMessage = tr("Le fichier n'a pas pu être ouvert (absent, illisible ou de plus de %1 Mo).")
                            .arg(MAX_FILE_BYTES / (1024 * 1024));
        return 1;
    }
    // Read into a fresh set: a file that is refused leaves the current measurements as they are.
    FileData data;
    LineReader reader(file, m_linesRead);
    int sensorCount = 0;
    QString line;
    // Field `field` of a header line (radius, offsets, chainage) as a number of the export; a field that is not one
    // (text, empty, a decimal point) refuses the file with its line: every drop depends on it, and an offset made up
    // as 0 would enter the fit.
    QString why;
    // A field missing at the end of the line is read as empty text, and so is refused with its
    // column instead of being looked up past the list. When this returns false, the sentence for
    // refuse() is in why.
    auto real = [&](const QStringList &fields, int field, double &value) {
        const QString text = field < fields.size() ? fields.at(field) : QString();
        bool ok = false;
        value = parseGermanNumber(text, &ok);
        if (!ok)
            why = notANumber(reader.number(), field, text, false);
        return ok;
    };
    // The line each header key was given on: a key given twice leaves the file saying two things of one plate.
    int radiusLine = 0;
    int offsetsLine = 0;
    // The message shows the key without its unit and dots: "Load plate radius [mm]." becomes "Load
    // plate radius".
    auto twice = [&](int first, const QString &key) {
        return refuse(2, tr("Ligne %1 : « %2 » est donné une deuxième fois, après la ligne %3 : le fichier ne dit pas "
                            "lequel vaut. Le fichier n'est pas lu.")
                             .arg(reader.number())
                             .arg(key.section(QLatin1Char('['), 0, 0).trimmed())
                             .arg(first));
    };
    while (reader.next(line)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // split() keeps empty parts, so even an empty line has a field 0. The reference outlives
        // the drop loop below, which overwrites line but not fields.
        const QString &key = fields.at(0);
        if (key == RADIUS_KEY) {
            if (radiusLine > 0)
                return twice(radiusLine, key);
            radiusLine = reader.number();
            double mm = 0.0;
            if (!real(fields, 1, mm))
                return refuse(2, why);
            // Written as a negated range so that a NaN, for which comparisons are false, is
            // refused too. The limit is in metres: 150 mm is tested as 0.15.
            if (!(mm > 0.0 && LoadRules::RADIUS.within(mm / 1000.0)))
                return refuse(2,
                              tr("Ligne %1, colonne 2 : le rayon de la plaque de %2 mm n'est pas un rayon que la "
                                 "page Charge prend, de plus de 0 à %3 mm. Le fichier n'est pas lu.")
                                  .arg(reader.number())
                                  .arg(fields.at(1).trimmed(), MessageNumber::text(LoadRules::RADIUS.max() * 1000.0)));
            data.plateRadius = mm / 1000.0;
            data.hasRadius = true;
        } else if (key == OFFSETS_KEY) {
            if (offsetsLine > 0)
                return twice(offsetsLine, key);
            offsetsLine = reader.number();
            // Checked before a single offset is converted; field 0 is the key, so 26 fields
            // declare 25 sensors, one more than allowed.
            if (fields.size() - 1 > MAX_SENSORS)
                return refuse(3, tr("Le fichier déclare %1 capteurs ; un déflectomètre en compte au plus %2.")
                                     .arg(fields.size() - 1)
                                     .arg(MAX_SENSORS));
            data.x.clear();
            for (int k = 1; k < fields.size(); ++k) {
                double cm = 0.0;
                if (!real(fields, k, cm))
                    return refuse(2, why);
                // A sensor's place is its distance from the plate's centre, which the page takes from 0.
                if (!(cm >= 0.0 && cm / 100.0 <= MAX_OFFSET))
                    return refuse(2, tr("Ligne %1, colonne %2 : le déport de %3 cm n'est pas une distance au centre "
                                        "de la plaque que la mesure prend, de 0 à %4 cm. Le fichier n'est pas lu.")
                                         .arg(reader.number())
                                         .arg(k + 1)
                                         .arg(fields.at(k).trimmed(), MessageNumber::text(MAX_OFFSET * 100.0)));
                data.x.append(cm / 100.0);
            }
            // Sets the layout expected of the drop lines that follow. Until an offsets line is
            // read it is 0, and drops of a station placed earlier are passed over.
            sensorCount = data.x.size();
        } else if (key == STATION_KEY) {
            // Tested before appending, so the file may hold exactly MAX_STATIONS stations and is
            // refused at the next one.
            if (data.chainages.size() >= MAX_STATIONS)
                return refuse(3, tr("Le fichier compte plus de %1 stations.").arg(MAX_STATIONS));
            double chainage = 0.0;
            if (!real(fields, 1, chainage))
                return refuse(2, why);
            data.chainages.append(chainage);
            const int station = data.chainages.size() - 1;
            QString skipped;
            int lines = 0;
            // The drop count is on the seventh line after the key, which skipped holds when the
            // loop ends. The limit is tested before next(), or an eighth line would be consumed.
            while (lines < 7 && reader.next(skipped))
                ++lines;
            if (lines < 7)
                return refuse(
                    2, tr("Le fichier s'arrête dans l'en-tête de la station %1 : il est incomplet.").arg(station + 1));
            // The count tells how many of the next lines are drops: unread, the drops would be taken for other lines.
            const QStringList countFields = skipped.split(QLatin1Char('\t'));
            const QString countText = countFields.size() > 1 ? countFields.at(1) : QString();
            int dropLines = 0;
            if (!TextNumber::toInteger(QString(countText).mid(DROP_COUNT_PREFIX).remove(QLatin1Char(' ')), dropLines))
                return refuse(2, notANumber(reader.number(), 1, countText, true));
            if (dropLines < 0 || dropLines > MAX_DROPS)
                return refuse(3, tr("La station %1 déclare %2 chutes ; une station en compte au plus %3.")
                                     .arg(station + 1)
                                     .arg(dropLines)
                                     .arg(MAX_DROPS));
            if (!reader.next(skipped) || !reader.next(skipped))
                return refuse(
                    2, tr("Le fichier s'arrête dans l'en-tête de la station %1 : il est incomplet.").arg(station + 1));
            for (int d = 0; d < dropLines; ++d) {
                if (!reader.next(line))
                    return refuse(2, tr("La station %1 annonce %2 chutes mais le fichier s'arrête après %3 : il "
                                        "est incomplet.")
                                         .arg(station + 1)
                                         .arg(dropLines)
                                         .arg(d));
                // For n sensors, field 0 is the drop number, fields 1 to n the deflections and
                // field n + 2 the force. Seven sensors thus need 10 fields, with the force at
                // index 9.
                const QStringList drop = line.split(QLatin1Char('\t'));
                // Has to come before the next test: a short line without a line end at the end of
                // the file means the file was cut, which refuses it, while a short but ended line
                // costs one drop.
                if (drop.size() < sensorCount + 3 && reader.cut())
                    return refuse(2, tr("Le fichier s'arrête au milieu d'une ligne de chute de la station %1 : il "
                                        "est incomplet.")
                                         .arg(station + 1));
                if (sensorCount == 0 || drop.size() < sensorCount + 3) {
                    ConsoleTrace::Line() << "READ FILE FWD: drop line with too few fields skipped:" << line;
                    data.skipped.append({reader.number(), SkippedDrop::Reason::TooFewFields, -1, QString()});
                    continue;
                }
                // A drop with a value that is not a number is passed over and named, as a drop without all its fields
                // is: the other drops of the survey are sound, and a value made up as 0 would enter the fit.
                bool numberRead = false;
                const qlonglong number = drop.at(0).trimmed().toLongLong(&numberRead, 10);
                if (!numberRead) {
                    ConsoleTrace::Line() << "READ FILE FWD: drop without a drop number skipped:" << line;
                    data.skipped.append({reader.number(), SkippedDrop::Reason::NotAnInteger, 0, drop.at(0)});
                    continue;
                }
                // Compared as a 64-bit value before the narrowing to int below, so that a huge
                // number cannot wrap into the range. This refuses the whole file, whereas an
                // unreadable number skips the drop.
                if (number < 0 || number > MAX_DROPS)
                    return refuse(3, tr("La station %1 porte la chute n° %2 ; les chutes d'une station sont "
                                        "numérotées jusqu'à %3.")
                                         .arg(station + 1)
                                         .arg(drop.at(0).trimmed())
                                         .arg(MAX_DROPS));
                QList<double> basin;
                int unread = -1;
                // Stops at the first unreadable field, the one the message names. The force is
                // tried here too, though not added to the basin: with 7 sensors k runs from 1 to
                // 9, leaving out 8.
                for (int k = 1; k <= sensorCount + 2 && unread < 0; ++k) {
                    // Field m + 1 is not read.
                    if (k == sensorCount + 1)
                        continue;
                    bool ok = false;
                    const double value = parseGermanNumber(drop.at(k), &ok);
                    if (!ok)
                        unread = k;
                    else if (k <= sensorCount)
                        basin.append(value);
                }
                if (unread >= 0) {
                    ConsoleTrace::Line() << "READ FILE FWD: drop with a value that is not a number skipped:" << line;
                    data.skipped.append({reader.number(), SkippedDrop::Reason::NotANumber, unread, drop.at(unread)});
                    continue;
                }
                // A deflection the measurement's cell would not take (a negative one, a sensor's overflow) is no
                // deflection the fit can use: the drop is passed over and named.
                const auto outside = std::find_if(basin.cbegin(), basin.cend(),
                                                  [](double d) { return !(d >= 0.0 && d <= MAX_DEFLECTION); });
                if (outside != basin.cend()) {
                    // The basin begins at field 1, after the drop number: a third sensor out of
                    // range has index 2, field 3, and is reported as column 4.
                    const int field = int(outside - basin.cbegin()) + 1;
                    ConsoleTrace::Line() << "READ FILE FWD: drop with a deflection out of range skipped:" << line;
                    data.skipped.append(
                        {reader.number(), SkippedDrop::Reason::DeflectionOutOfRange, field, drop.at(field)});
                    continue;
                }
                // Needs no ok: the loop above has already read this field with success.
                const double force = parseGermanNumber(drop.at(sensorCount + 2));
                if (force <= 0.0) {
                    // Every deflection is divided by its force: a drop without a positive one cannot be used.
                    ConsoleTrace::Line() << "READ FILE FWD: drop without a positive force skipped:" << line;
                    data.skipped.append({reader.number(), SkippedDrop::Reason::ForceNotPositive, -1, QString()});
                    continue;
                }
                // Comes after the skips, so that drops passed over do not count towards the limit.
                if (data.basins.size() >= MAX_BASINS)
                    return refuse(3, tr("Le fichier compte plus de %1 bassins.").arg(MAX_BASINS));
                const int dropNumber = int(number);
                data.dropNumbers.append(dropNumber);
                data.basinStation.append(station);
                data.dropCount = std::max(data.dropCount, dropNumber);
                data.basins.append(basin);
                data.forces.append(force);
            }
        }
    }
    // Refused only when no drop is left to fit: with its lines and values when drops were passed over.
    if (data.basins.isEmpty() && !data.skipped.isEmpty())
        return refuse(2, tr("Aucune chute de « %1 » n'est utilisable : %2. Le fichier n'est pas lu.")
                             .arg(QFileInfo(file).fileName(), skipList(data.skipped)));
    if (data.basins.isEmpty())
        return refuse(2, tr("Le fichier ne contient aucune chute lisible : ce n'est pas un export de "
                            "déflectomètre, ou il est endommagé."));
    // Grouped here just to count the levels, since that limit must be checked before the members
    // are replaced. calculateBasinStatistics groups the same forces again, with the same result.
    QList<double> openers;
    groupForceLevels(data.forces, &openers);
    const int levels = openers.size();
    if (levels > MAX_FORCE_LEVELS)
        return refuse(3, tr("Les forces du fichier forment %1 niveaux de charge ; au plus %2 sont admis.")
                             .arg(levels)
                             .arg(MAX_FORCE_LEVELS));

    // No refusal can follow this point, so the current measurements may go.
    clearMeasures();
    // The zeros give the three sensor lists one length; recomputeMeanBasin takes its number of
    // sensors from m_deflexion and fills it in.
    for (double x : qAsConst(data.x)) {
        m_x.append(x);
        m_y.append(0.0);
        m_deflexion.append(0.0);
    }
    m_basins = data.basins;
    m_forces = data.forces;
    m_dropNumbers = data.dropNumbers;
    m_basinStation = data.basinStation;
    m_chainages = data.chainages;
    m_dropCount = data.dropCount;
    // A file without a radius line leaves the plate radius as it was.
    if (data.hasRadius)
        m_plateRadius = data.plateRadius;
    m_skipped = data.skipped;
    m_readMessage.clear();
    ConsoleTrace::Line() << "Bassins:" << m_basins;
    ConsoleTrace::Line() << "Drops:" << m_dropNumbers;
    ConsoleTrace::Line() << "Forces:" << m_forces;
    // Works on the members, so the basins and forces must be in place before it runs.
    calculateBasinStatistics();
    return 0;
}

// Divides each deflection by its own drop's force, then averages the quotients, so that a heavy
// drop weighs no more than a light one. A sensor reading 400 µm at 50 kN and 330 µm at 30 kN gives
// 8 and 11, mean 9.5, where the sums would give 730 / 80 = 9.125.
void FwdDataRC::recomputeMeanBasin()
{
    for (int i = 0; i < m_deflexion.size(); ++i) {
        double sum = 0.0;
        int count = 0;
        for (int b = 0; b < m_basins.size(); ++b) {
            // A sensor row beyond a basin's readings takes nothing from it, and gets 0 when no
            // basin covers it.
            if (i < m_basins.at(b).size()) {
                sum += m_basins.at(b).at(i) / m_forces.at(b);
                ++count;
            }
        }
        m_deflexion[i] = count > 0 ? sum / count : 0.0;
    }
    m_perUnitForce = true;
}

// Gives each force the first level whose opening force it lies within 5 % of, or opens a new one.
// Forces 50, 52, 53, 51 give levels 0, 0, 1, 0: the margin around 50 is 2.5, so 53 opens level 1.
// The comparison is with the opener, not a running mean, so the order of the drops matters.
QVector<int> FwdDataRC::groupForceLevels(const QList<double> &forces, QList<double> *openers)
{
    QList<double> opened;
    QVector<int> levels;
    for (double force : forces) {
        int level = 0;
        while (level < opened.size() && !(std::fabs(force - opened.at(level)) < FORCE_LEVEL_SHARE * opened.at(level)))
            ++level;
        if (level == opened.size())
            opened.append(force);
        levels.append(level);
    }
    if (openers)
        *openers = opened;
    return levels;
}

void FwdDataRC::calculateBasinStatistics()
{
    recomputeMeanBasin();

    QList<double> openers;
    m_basinLevel = groupForceLevels(m_forces, &openers);
    m_forceLevels = QList<double>();
    QList<double> spread;
    for (int level = 0; level < openers.size(); ++level) {
        double sum = 0.0;
        double squares = 0.0;
        int count = 0;
        for (int b = 0; b < m_forces.size(); ++b) {
            if (m_basinLevel.at(b) == level) {
                sum += m_forces.at(b);
                squares += m_forces.at(b) * m_forces.at(b);
                ++count;
            }
        }
        // count is at least 1, as the force that opened the level belongs to it. The mean replaces
        // the opener as the level's force.
        const double mean = sum / count;
        m_forceLevels.append(mean);
        // Standard deviation from the mean of the squares: 49 and 51 kN give 2501 - 2500 = 1, so 1
        // kN. With nearly equal forces rounding can leave a tiny negative difference, which max()
        // brings to 0 before the root.
        spread.append(std::sqrt(std::max(0.0, squares / count - mean * mean)));
    }
    ConsoleTrace::Line() << "Calcul des moyennes" << m_deflexion << m_forceLevels;
    ConsoleTrace::Line() << "Calcul des ecarts types" << spread;
}

void FwdDataRC::excludeSelectedBassins()
{
    // Runs backwards so that a removal shifts only basins already visited.
    for (int b = m_basins.size() - 1; b >= 0; --b) {
        // Either selection is enough to remove a basin: its force level or its drop number.
        if (m_forcesToExclude.contains(m_basinLevel.value(b, -1)) || m_dropsToExclude.contains(m_dropNumbers.at(b))) {
            m_basins.removeAt(b);
            m_forces.removeAt(b);
            m_dropNumbers.removeAt(b);
            m_basinStation.removeAt(b);
            // The remaining basins keep their level numbers, which still index m_forceLevels: with
            // level 0 excluded, the others do not move down.
            m_basinLevel.remove(b);
        }
    }
    ConsoleTrace::Line() << "Bassins:" << m_basins;
    ConsoleTrace::Line() << "Drops:" << m_dropNumbers;
    ConsoleTrace::Line() << "Forces:" << m_forces;
    // The selections serve one call; kept, they would act again on the next one.
    m_forcesToExclude.clear();
    m_dropsToExclude.clear();
    // The fit uses what remains; with no drop left the working basin stays as it was rather than turning to zeros.
    if (!m_basins.isEmpty() && m_perUnitForce)
        recomputeMeanBasin();
}
