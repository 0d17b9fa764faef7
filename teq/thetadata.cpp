/*
 * Reads a text file of dated temperature profiles, then cuts a road structure into sub-layers and
 * gives each bituminous one a mean temperature per profile, from which its modulus and ε6 are
 * taken. A load fills a fresh set of profiles and swaps it in only when the whole file was
 * accepted. prepareDamagePlans works on the profiles loaded at that moment, so it has to run again
 * after a new load or a change of structure before the per-profile getters are used. The profile
 * lists share one index and the sub-layer lists another.
 */
#include "thetadata.h"

#include "avstdroad.h"
#include "consoletrace.h"
#include "epsidata.h"
#include "layer.h"
#include "linelist.h"
#include "material.h"
#include "materialdb.h"
#include "profiledate.h"
#include "regularfile.h"
#include "structure.h"
#include "teqfiles.h"
#include "textnumber.h"

#include <QDate>
#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sub-layer tops are computed as z + j * 0.04 and may differ from a header depth in their last
// bits, so depths are compared with this slack. The same slack drops a leftover slice of no real
// thickness.
constexpr double DEPTH_SLACK = 1e-6; // m: a sub-layer top this close to a profile depth lies on it
const QString DASHES34 = QString(34, QLatin1Char('-'));

// The hour of a time: the integer before its first ":"; false when that is not a number ("07h30", an empty time).
bool hourOf(const QString &time, int &hour)
{
    // Only the form is checked: "24:00" gives 24 and "-1:00" gives -1, and read() rejects them
    // later with its 0 to 23 test, so that they are reported as unplaced and not as unreadable.
    return TextNumber::toInteger(time.section(QLatin1Char(':'), 0, 0), hour);
}

QString thetaG6(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

// The numbering is not kept in order: layer code 3 becomes 1 while 2 stays 2. A layer without road
// data is passed as 0 and gets -1.
int damageCode(int critere)
{
    switch (critere) {
    case 1:
        return 0;
    case 3:
        return 1;
    case 2:
        return 2;
    default:
        return -1;
    }
}

bool isBitumLayer(const Layer *layer)
{
    // The search is case-sensitive and accepts the word anywhere in the type name; a null layer
    // counts as not bituminous.
    return layer && layer->getMatType().contains(QLatin1String("bitum"));
}

ThetaData::ThetaData(QObject *parent) : QObject(parent) {}

void ThetaData::clearThetaData()
{
    reset();
    emit profilesChanged();
}

// The load error, the refused URL and the date format are not touched here: load() and apply() set
// them. The sub-layers also stay as the last prepareDamagePlans left them.
void ThetaData::reset()
{
    m_fileUrl = QUrl();
    m_state = 0;
    m_nbProfiles = 0;
    m_nbDepths = 0;
    // The two bounds start crossed, so that the first depth apply() compares replaces both.
    m_depthMin = 999999.9;
    m_depthMax = -999999.9;
    m_depths.clear();
    m_dates.clear();
    m_times.clear();
    m_hours.clear();
    m_hourKeys.clear();
    m_temperatures.clear();
    m_skippedLines.clear();
    m_unplacedLines.clear();
    m_unplacedValues.clear();
}

QVariantList ThetaData::getSkippedLines() const
{
    QList<int> all = m_skippedLines + m_unplacedLines;
    std::sort(all.begin(), all.end());
    QVariantList lines;
    for (int line : qAsConst(all))
        lines << line;
    return lines;
}

QString ThetaData::unplacedList(const QList<int> &lines, const QStringList &values)
{
    // The two lists run in parallel, values[i] being the text found on lines[i]. That text is
    // filled in last, so a "%1" inside it is not taken for a placeholder.
    QStringList named;
    for (int i = 0; i < lines.size() && i < LineList::LISTED; ++i)
        named << tr("ligne %1 « %2 »").arg(lines.at(i)).arg(values.value(i));
    if (lines.size() > LineList::LISTED)
        named << QStringLiteral("…");
    return named.join(QStringLiteral(", "));
}

QString ThetaData::unplacedReason(Layout layout)
{
    return layout == Layout::YearFirst
               ? tr("leur date ou leur heure ne désignant aucune heure du calendrier (date aaaa/m/j, heure de 0 à 23)")
               : tr("leur date ou leur heure ne désignant aucune heure du calendrier (date jj/mm/aaaa, heure de 0 à "
                    "23)");
}

QString ThetaData::getSkipNote() const
{
    // Up to two sentences, one per kind of passed-over line, joined by a line break; with neither
    // kind the result is empty. In the second one all the arguments are given in a single arg
    // call, so a percent sign in the file name is left as it is.
    QStringList sentences;
    if (m_skippedLines.size() == 1)
        sentences << tr("1 ligne de données ignorée, ses valeurs n'étant pas toutes des nombres : ligne %1")
                         .arg(m_skippedLines.first());
    else if (m_skippedLines.size() > 1)
        sentences << tr("%1 lignes de données ignorées, leurs valeurs n'étant pas toutes des nombres : lignes %2")
                         .arg(m_skippedLines.size())
                         .arg(LineList::text(m_skippedLines));
    // A profile that cannot be placed on its day and hour would be counted with another day's traffic, or none.
    if (!m_unplacedLines.isEmpty())
        sentences << tr("%1 ligne(s) de données ignorée(s) dans « %2 », %3 : %4")
                         .arg(QString::number(m_unplacedLines.size()), m_fileUrl.fileName(),
                              unplacedReason(m_dateFormat == static_cast<int>(ThetaDateFormat::YearFirst)
                                                 ? Layout::YearFirst
                                                 : Layout::DayFirst),
                              unplacedList(m_unplacedLines, m_unplacedValues));
    return sentences.join(QLatin1Char('\n'));
}

// Reads a profile file line by line into `out`; empty when the file is a usable profile file, else why not.
QString ThetaData::read(const QString &path, Layout layout, bool longTrace, Profiles &out) const
{
    QFile file(path);
    if (!RegularFile::isReadable(path, std::numeric_limits<qint64>::max()))
        return tr("Le fichier ne peut pas être ouvert.");
    // The test above sets no real size limit, so a refusal there is reported as a file that cannot
    // be opened, and one here as a file that is too large. The limit is 35136 profiles of 1024
    // bytes, which the integer division shows as 34 Mo.
    if (!RegularFile::open(file, MAX_FILE_BYTES))
        return tr("Le fichier dépasse %1 Mo : une année de profils horaires n'en demande pas tant.")
            .arg(MAX_FILE_BYTES / (1024 * 1024));
    int lineNumber = 0;
    // nextLine returns nothing, so this flag is how it reports an overlong line; it has to be
    // tested after each call, before the text is used.
    bool tooLong = false;
    auto nextLine = [&](QString &line) {
        // At most MAX_LINE_BYTES + 1 bytes: one more than a line may hold tells a longer one.
        const QByteArray bytes = file.readLine(MAX_LINE_BYTES + 2);
        // Every line read is counted, those before the header included, so the numbers in the
        // messages match the file from 1.
        ++lineNumber;
        if (bytes.size() > MAX_LINE_BYTES && !bytes.endsWith('\n'))
            tooLong = true;
        line = QString::fromUtf8(bytes);
        // Takes off "\n" as well as "\r\n"; otherwise the last field of a tab-separated line would
        // carry the line ending.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    };
    auto lineTooLong = [&]() {
        return tr("La ligne %1 dépasse %2 caractères : ce n'est pas une ligne de profil.")
            .arg(lineNumber)
            .arg(MAX_LINE_BYTES);
    };
    QString header;
    bool found = false;
    // Lines before the first one containing "Date" are passed over as a preamble. The match is
    // case-sensitive.
    while (!file.atEnd() && !found) {
        nextLine(header);
        if (tooLong)
            return lineTooLong();
        found = header.contains(QLatin1String("Date"));
    }
    // Without a header there is no depth to read a temperature at: the file is not a profile file.
    if (!found)
        return tr("Aucune ligne d'en-tête ne contient « Date » : ce n'est pas un fichier de profils de température.");
    // The header is split on tabs in both layouts, even where the data lines are separated by
    // spaces. Field 0 is the date title, and later fields without "=" are ignored; "z=0.05" gives
    // the depth 0.05.
    const QStringList headerFields = header.split(QLatin1Char('\t'));
    if (longTrace)
        ConsoleTrace::line(QStringLiteral("Profondeurs : "));
    for (int i = 1; i < headerFields.size(); ++i) {
        const QString &f = headerFields.at(i);
        if (!f.contains(QLatin1Char('=')))
            continue;
        // Every temperature column is placed by its depth: a depth that cannot be read leaves the file without one.
        const QString text = f.section(QLatin1Char('='), 1, 1);
        double depth = 0.0;
        if (text.trimmed().isEmpty())
            return tr("Ligne %1 (en-tête) : une profondeur est vide (champs de la forme z=0.05).").arg(lineNumber);
        // A text that is no number converts to 0 here, which is finite, and falls through to the
        // next test. This one catches texts such as "inf" that do convert, to give them their own
        // message.
        if (!std::isfinite(text.trimmed().toDouble()))
            return tr("Ligne %1 (en-tête) : la profondeur « %2 » n'est pas un nombre fini.")
                .arg(lineNumber)
                .arg(text.trimmed());
        if (!TextNumber::toReal(text, depth))
            return tr("Ligne %1 (en-tête) : la profondeur « %2 » n'est pas un nombre écrit avec un point décimal.")
                .arg(lineNumber)
                .arg(text.trimmed());
        if (!DEPTH.within(depth))
            return tr("Ligne %1 (en-tête) : la profondeur %2 m n'est pas une profondeur sous la surface %3.")
                .arg(QString::number(lineNumber), QuantityRule::held(depth), DEPTH.range(QStringLiteral("m")));
        // Two columns at one depth give that depth two temperatures, and the layer between them no thickness to
        // share them over.
        const int same = out.depths.indexOf(depth);
        if (same >= 0)
            return tr("Ligne %1 (en-tête) : la profondeur %2 m est donnée deux fois (profondeurs %3 et %4) ; chaque "
                      "colonne de températures a sa propre profondeur.")
                .arg(QString::number(lineNumber), QuantityRule::held(depth), QString::number(same + 1),
                     QString::number(out.depths.size() + 1));
        // The position in this list is the temperature column: entry i of each profile's
        // temperatures was measured at depths[i].
        out.depths.append(depth);
        if (longTrace)
            ConsoleTrace::line(thetaG6(depth));
    }
    if (out.depths.isEmpty())
        return tr("La ligne d'en-tête (ligne %1) ne définit aucune profondeur (champs de la forme z=0.05).")
            .arg(lineNumber);
    if (out.depths.size() > MAX_DEPTHS)
        return tr("La ligne d'en-tête définit %1 profondeurs ; un profil en compte au plus %2.")
            .arg(out.depths.size())
            .arg(MAX_DEPTHS);
    const int depths = out.depths.size();
    // Only spaces separate the fields of a year-first line, and a run of them counts as one
    // separator.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    // Number of fields before the temperatures: year-first lines hold date and time apart,
    // day-first lines hold both in one tab field. With 5 depths a data line therefore has 7 or 6
    // fields.
    const int first = layout == Layout::YearFirst ? 2 : 1;
    const int dateFormat =
        static_cast<int>(layout == Layout::YearFirst ? ThetaDateFormat::YearFirst : ThetaDateFormat::DayFirst);
    // Profiles come 24 to a day: the last date read is asked again far more often than a new one.
    QString lastDate;
    QDate lastDay;
    while (!file.atEnd()) {
        QString line;
        nextLine(line);
        if (tooLong)
            return lineTooLong();
        QStringList f;
        if (layout == Layout::YearFirst)
            f = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        else
            f = line.split(QLatin1Char('\t'));
        // A line with another number of fields, such as a blank one, is not taken for data: it is
        // passed over without entering the skipped or unplaced lists.
        if (f.size() != depths + first)
            continue;
        // Tested before the line's values are read: once 35136 profiles are kept, one more line
        // with the right number of fields refuses the file. Lines passed over earlier do not
        // count.
        if (out.dates.size() == MAX_PROFILES)
            return tr("Le fichier compte plus de %1 profils, ce qu'une année bissextile de mesures tous les quarts "
                      "d'heure en donne.")
                .arg(MAX_PROFILES);
        QString date, time;
        if (layout == Layout::YearFirst) {
            date = f.at(0);
            time = f.at(1);
        } else {
            // Date and time are the first two pieces around single spaces: "02/01/2020 07:30"
            // gives "02/01/2020" and "07:30". With no second piece the time is empty, and the line
            // is skipped for want of an hour.
            date = f.at(0).section(QLatin1Char(' '), 0, 0);
            time = f.at(0).section(QLatin1Char(' '), 1, 1);
        }
        // A profile is one dated reading standing alone: one whose hour or a temperature is not a number is passed
        // over, and the page says which, rather than entering the damage as 0 °C or as hour 0. A number that no
        // pavement's temperature is (1e308, -999, inf) is no measurement: the file is refused with it.
        int hour = 0;
        // When the hour cannot be read, the loop below does not run and the line goes straight to
        // the skipped list.
        bool numbers = hourOf(time, hour);
        QList<double> t;
        t.reserve(depths);
        for (int i = 0; i < depths && numbers; ++i) {
            const QString &field = f.at(first + i);
            // A field that is not a number gives 0.0 and clears `numbers`, which ends the loop;
            // the 0.0 is dropped with the whole line. "inf" and "nan" convert successfully, hence
            // the separate test that refuses the file.
            double celsius = field.trimmed().toDouble(&numbers);
            if (!std::isfinite(celsius))
                return tr("Ligne %1 : la température « %2 » n'est pas un nombre fini ; une température de chaussée "
                          "va %3.")
                    .arg(QString::number(lineNumber), field.trimmed(), TEMPERATURE.range(QStringLiteral("°C")));
            if (numbers && !TEMPERATURE.within(celsius))
                return tr("Ligne %1 : %2 °C n'est pas une température de chaussée, qui va %3.")
                    .arg(QString::number(lineNumber), QuantityRule::held(celsius),
                         TEMPERATURE.range(QStringLiteral("°C")));
            t.append(celsius);
        }
        if (!numbers) {
            out.skipped.append(lineNumber);
            continue;
        }
        // The traffic counts a profile on its day of the week and its hour: a date it cannot read as the layout
        // writes dates would take a weekday's traffic, an hour beyond the day none at all.
        if (date != lastDate || lastDate.isNull()) {
            // A null string compares equal to an empty one, so the null test is what sends an
            // empty date on the first line through the parser too.
            lastDate = date;
            lastDay = ProfileDate::day(date, dateFormat);
        }
        if (!lastDay.isValid() || hour < 0 || hour > 23) {
            out.unplaced.append(lineNumber);
            // Lists the part that is at fault: the time if the day is valid, otherwise the date,
            // even when the hour is out of range as well.
            out.unplacedValues.append(lastDay.isValid() ? time : date);
            continue;
        }
        // Profiles of one dated hour (a record every 30 minutes, the autumn clock change's second 02:00) share that
        // hour's traffic when it is counted: the reader keeps each profile's dated hour for it.
        out.dates.append(date);
        out.times.append(time);
        out.hours.append(hour);
        // Hours on one continuous scale, so that profiles of the same dated hour get equal keys. 1
        // January 2000 is Julian day 2451545, and 07:00 and 07:30 that day both give 2451545 * 24
        // + 7 = 58837087.
        out.hourKeys.append(lastDay.toJulianDay() * 24 + hour);
        out.temperatures.append(t);
    }
    // Tested before the content is judged, because a record cut off by a read error could
    // otherwise pass for a shorter complete one.
    if (file.error() != QFile::NoError)
        return tr("La lecture du fichier a échoué : %1").arg(file.errorString());
    // A file with no usable profile is refused, with the reasons its lines were passed over. An
    // accepted file therefore has at least one depth and one profile, which load() relies on when
    // it takes the first and last dates.
    if (out.dates.isEmpty()) {
        QString why = layout == Layout::YearFirst
                          ? tr("Aucune ligne de données n'a la forme attendue par « Importer 2 » : la date "
                               "(année/mois/jour), l'heure puis %1 températures, séparées par des blancs.")
                                .arg(depths)
                          : tr("Aucune ligne de données n'a la forme attendue par « Importer 1 » : la date "
                               "(jour/mois/année) et l'heure, puis %1 températures, séparées par des tabulations.")
                                .arg(depths);
        if (!out.skipped.isEmpty())
            why += QLatin1Char(' ') + tr("Lignes écartées parce que leurs valeurs ne sont pas toutes des nombres "
                                         "(heure entière, températures avec un point décimal) : %1.")
                                          .arg(LineList::text(out.skipped));
        if (!out.unplaced.isEmpty())
            why += QLatin1Char(' ') + tr("Lignes écartées, %1 : %2.")
                                          .arg(unplacedReason(layout), unplacedList(out.unplaced, out.unplacedValues));
        return why;
    }
    return QString();
}

// Takes over the lists of `in`, which is spent afterwards. To be called only with profiles that
// read() accepted.
void ThetaData::apply(const QUrl &url, Layout layout, Profiles &in)
{
    reset();
    m_fileUrl = url;
    m_depths = std::move(in.depths);
    m_dates = std::move(in.dates);
    m_times = std::move(in.times);
    m_hours = std::move(in.hours);
    m_hourKeys = std::move(in.hourKeys);
    m_temperatures = std::move(in.temperatures);
    m_skippedLines = std::move(in.skipped);
    m_unplacedLines = std::move(in.unplaced);
    m_unplacedValues = std::move(in.unplacedValues);
    m_nbDepths = m_depths.size();
    m_nbProfiles = m_dates.size();
    // Relies on the crossed bounds that reset() has just put back.
    for (double d : qAsConst(m_depths)) {
        if (d > m_depthMax)
            m_depthMax = d;
        if (d < m_depthMin)
            m_depthMin = d;
    }
    m_dateFormat = layout == Layout::YearFirst ? static_cast<int>(ThetaDateFormat::YearFirst)
                                               : static_cast<int>(ThetaDateFormat::DayFirst);
    m_state = 1;
    // Sent last, so that a listener already sees the new profiles complete with their counts,
    // bounds and state.
    emit profilesChanged();
}

int ThetaData::load(const QUrl &url, Layout layout, bool longTrace)
{
    const QString name = longTrace ? QStringLiteral("loadThetaDataFF2") : QStringLiteral("loadThetaDataFF");
    ConsoleTrace::line(QStringLiteral(">>>>> ") + name + QStringLiteral(" | url = ") + url.path());
    // A refused file leaves the profiles loaded before, their file and their state as they were.
    Profiles fresh;
    const QString path = TeqFiles::localPath(url);
    m_loadError = read(path, layout, longTrace, fresh);
    // Set on both outcomes, so that an accepted load wipes the trace of an earlier refusal.
    m_refusedUrl = m_loadError.isEmpty() ? QUrl() : url;
    if (!m_loadError.isEmpty()) {
        // Only chooses the console wording; the page gets m_loadError in either case.
        const bool missing = !RegularFile::isReadable(path, std::numeric_limits<qint64>::max());
        ConsoleTrace::line(name + (missing ? QStringLiteral(": file not found") : QStringLiteral(": ") + m_loadError));
        return 0;
    }
    apply(url, layout, fresh);
    int days = 0;
    bool haveDays = false;
    // The length of the record is worked out for the console in the year-first layout only. It is
    // a difference between two dates: from 2020/1/1 to 2020/12/31 gives 365, not 366.
    if (layout == Layout::YearFirst) {
        auto toDate = [](const QString &s) {
            const QStringList p = s.split(QLatin1Char('/'));
            if (p.size() < 3)
                return QDate();
            return QDate(p.at(0).toInt(nullptr, 10), p.at(1).toInt(nullptr, 10), p.at(2).toInt(nullptr, 10));
        };
        const QDate a = toDate(m_dates.first());
        const QDate b = toDate(m_dates.last());
        haveDays = a.isValid() && b.isValid();
        if (haveDays)
            days = static_cast<int>(a.daysTo(b));
    }
    const QString dashes(30, QLatin1Char('-'));
    ConsoleTrace::line(dashes);
    ConsoleTrace::line(QStringLiteral("Nombre de niveaux = ") + QString::number(m_nbDepths));
    ConsoleTrace::line(QStringLiteral("Zmin = ") + thetaG6(m_depthMin));
    ConsoleTrace::line(QStringLiteral("Zmax = ") + thetaG6(m_depthMax));
    ConsoleTrace::line(QStringLiteral("Nb lignes = ") + QString::number(m_nbProfiles));
    ConsoleTrace::line(QStringLiteral("Date de debut = ") + getDateBegin());
    ConsoleTrace::line(QStringLiteral("Date de fin = ") + getDateEnd());
    if (haveDays)
        ConsoleTrace::line(QStringLiteral("Nombre de jours = ") + QString::number(days));
    ConsoleTrace::line(dashes);
    return 1;
}

// ---- calculation sub-layers

void ThetaData::clearDamagePlans()
{
    // The list of bituminous layers and the structure pointer are not cleared here;
    // prepareDamagePlans replaces them itself.
    m_subLayerTop.clear();
    m_subLayerDepthInterp.clear();
    m_subLayerInnerDepths.clear();
    m_subLayerThickness.clear();
    m_subLayerIndex.clear();
    m_subLayerInterface.clear();
    m_subLayerIsBitum.clear();
    m_subLayerTemperatures.clear();
    m_subPlans.clear();
    m_subCriteria.clear();
    m_subOLayer.clear();
}

// These four lists must keep the same length, since the index of a sub-layer is its position in
// them. The interfaces, interpolations and temperatures are added once all sub-layers are known.
void ThetaData::appendSubLayer(double top, double thickness, int layer, bool bitum)
{
    m_subLayerTop.append(top);
    m_subLayerThickness.append(thickness);
    m_subLayerIndex.append(layer);
    m_subLayerIsBitum.append(bitum);
}

// Points are numbered by faces: 2 * s is the top of sub-layer s and 2 * s + 1 its bottom. The
// point, its damage code and its structure layer share one index.
void ThetaData::appendPoint(int point, int critere, int layer)
{
    m_subPlans.append(point);
    m_subCriteria.append(critere);
    m_subOLayer.append(layer);
}

void ThetaData::prepareDamagePlans(Structure *structure)
{
    clearDamagePlans();
    m_bitumLayers.clear();
    m_structure = structure;
    ConsoleTrace::line(DASHES34);
    ConsoleTrace::line(QStringLiteral("nbProfiles = ") + QString::number(m_nbProfiles));
    // Without a structure the loop does not run and all sub-layer lists stay empty.
    const int layerNb = structure ? structure->getLayerNb() : 0;
    double z = 0.0;
    for (int k = 0; k < layerNb; ++k) {
        const Layer *layer = structure->getLayer(k);
        const double h = layer->getEpaisseur();
        const AVStdRoad *av = layer->getAVStdRoad();
        // An unselected layer still gets its sub-layers, but no calculation point.
        const bool selected = av && av->getBoxChecked();
        // As used below, 0 asks for the top of the layer, 1 for its bottom and 2 for both.
        const int c = layer->getCalcPlan();
        const int d = damageCode(av ? av->getCritere() : 0);
        const bool bitum = isBitumLayer(layer);
        ConsoleTrace::line(QString::number(k) + QStringLiteral(" | ") + layer->getMatType());
        if (bitum)
            m_bitumLayers.append(k);
        // Slices serve to follow the temperature through the depth over several profiles. With one
        // profile or none, or in a layer thinner than 0.04 m, the layer stays whole.
        if (bitum && h >= SUBLAYER_THICKNESS && m_nbProfiles > 1) {
            // Truncated: a layer of 0.10 m gives 2 full slices and leaves 0.02 m for a third.
            const int n = static_cast<int>(h / SUBLAYER_THICKNESS);
            for (int j = 0; j < n; ++j) {
                appendSubLayer(z + j * SUBLAYER_THICKNESS, SUBLAYER_THICKNESS, k, true);
                // Has to run right after the first slice is appended, while the last index is
                // still that of the layer's top slice.
                if (j == 0 && selected && (c == 0 || c == 2))
                    appendPoint(2 * (m_subLayerIsBitum.size() - 1), d, k);
            }
            // If rounding makes the quotient fall just under a whole number, the missing slice
            // comes back here as a remainder of nearly 0.04 m. A remainder within the slack is
            // dropped, so that no slice of almost zero thickness appears.
            const double rest = h - n * SUBLAYER_THICKNESS;
            if (rest > DEPTH_SLACK)
                appendSubLayer(z + n * SUBLAYER_THICKNESS, rest, k, true);
            // Placed after the remainder, so that the last index is the bottom slice. A first
            // layer of 0.10 m asked for both faces has slices 0, 1 and 2, and gets the points 0
            // and 5.
            if (selected && (c == 1 || c == 2))
                appendPoint(2 * (m_subLayerIsBitum.size() - 1) + 1, d, k);
        } else {
            appendSubLayer(z, h, k, bitum);
            const int s = m_subLayerIsBitum.size() - 1;
            if (selected) {
                if (c < 2) {
                    appendPoint(2 * s + c, d, k);
                } else {
                    appendPoint(2 * s, d, k);
                    appendPoint(2 * s + 1, d, k);
                }
            }
        }
        // Moves on by the layer's own thickness rather than the sum of its slices, so rounding in
        // the slicing does not shift the layers below.
        z += h;
    }
    ConsoleTrace::line(DASHES34);
    for (int b : qAsConst(m_bitumLayers))
        ConsoleTrace::line(QString::number(b));
    ConsoleTrace::line(DASHES34);
    for (int s = 0; s < m_subLayerTop.size(); ++s)
        ConsoleTrace::line(thetaG6(m_subLayerTop.at(s)) + QStringLiteral(" | ") +
                           (m_subLayerIsBitum.at(s) ? "1" : "0"));
    ConsoleTrace::line(DASHES34);
    ConsoleTrace::line(QStringLiteral("Plan | Critere"));
    for (int i = 0; i < m_subPlans.size(); ++i)
        ConsoleTrace::line(QString::number(m_subPlans.at(i)) + QStringLiteral(" | ") +
                           QString::number(m_subCriteria.at(i)) + QStringLiteral(" | ") +
                           QString::number(m_subOLayer.at(i)));

    // Entry s describes the contact between sub-layers s and s + 1: 1 inside one layer, the upper
    // layer's own interface between two layers, 0 under the last. It looks one sub-layer ahead, so
    // the cutting must be finished.
    const int n = m_subLayerIsBitum.size();
    for (int s = 0; s < n; ++s) {
        if (s == n - 1)
            m_subLayerInterface.append(0);
        else if (m_subLayerIndex.at(s) == m_subLayerIndex.at(s + 1))
            m_subLayerInterface.append(1);
        else
            m_subLayerInterface.append(structure->getLayer(m_subLayerIndex.at(s))->getInterface());
    }
    // The order matters: the mean temperatures use the interpolations and inner depths computed
    // first.
    computeInterpolation();
    computeTemperatures();
}

void ThetaData::computeInterpolation()
{
    const int m = m_depths.size();
    const int n = m_subLayerTop.size();
    ConsoleTrace::line(DASHES34);
    for (int s = 0; s < n; ++s) {
        const double t = m_subLayerTop.at(s);
        // Starts as mode 0, which reads the temperature at i0 directly; the branches that need a
        // slope replace it whole.
        DepthInterpolation d;
        int on = -1;
        for (int i = 0; i < m && on < 0; ++i) {
            if (std::fabs(t - m_depths.at(i)) < DEPTH_SLACK)
                on = i;
        }
        if (on >= 0) {
            d.i0 = on;
        } else if (m < 2) {
            // One depth gives no slope: the temperature is taken as uniform (none at all reads 0 below).
            d.i0 = 0;
        } else if (t < m_depthMin) {
            // Extends the line through the two shallowest depths with a negative fraction: a top
            // at 0.02 with depths 0.05 and 0.10 gives (0.02 - 0.05) / 0.05 = -0.6.
            d = {1, 0, 1, (t - m_depths.at(0)) / (m_depths.at(1) - m_depths.at(0))};
        } else if (t > m_depthMax) {
            // Extends the line through the last two depths with a fraction above 1: a top at 0.12
            // with depths 0.05 and 0.10 gives 1.4.
            d = {1, m - 2, m - 1, (t - m_depths.at(m - 2)) / (m_depths.at(m - 1) - m_depths.at(m - 2))};
        } else {
            // Finds the first depth not above the top; the bound on i keeps it inside the list. A
            // top at 0.08 between 0.05 and 0.10 gives the fraction 0.6.
            int i = 1;
            while (i < m - 1 && m_depths.at(i) < t)
                ++i;
            d = {1, i - 1, i, (t - m_depths.at(i - 1)) / (m_depths.at(i) - m_depths.at(i - 1))};
        }
        // A fraction that is not finite would spread into every temperature of the sub-layer; 0
        // falls back on the value at i0.
        if (!std::isfinite(d.fraction))
            d.fraction = 0.0;
        m_subLayerDepthInterp.append(d);
        ConsoleTrace::line(QString::number(d.mode) + QStringLiteral(" | ") + QString::number(d.i0) +
                           QStringLiteral(" | ") + QString::number(d.i1) + QStringLiteral(" | ") + thetaG6(d.fraction));
    }
    ConsoleTrace::line(DASHES34);
    for (int s = 0; s < n; ++s) {
        const double top = m_subLayerTop.at(s);
        // The last sub-layer has no next top, so every deeper depth is listed for it. That list
        // only reaches the trace, as computeTemperatures does not average the last sub-layer.
        const double next = s + 1 < n ? m_subLayerTop.at(s + 1) : 1e9;
        QList<int> inner;
        QString trace = QString::number(s);
        for (int i = 0; i < m; ++i) {
            // A depth lying on either boundary is left out, since the boundary temperature already
            // stands for it.
            if (top + DEPTH_SLACK < m_depths.at(i) && m_depths.at(i) < next - DEPTH_SLACK) {
                inner.append(i);
                trace += QStringLiteral(" | ") + QString::number(i);
            }
        }
        m_subLayerInnerDepths.append(inner);
        ConsoleTrace::line(trace);
    }
}

double ThetaData::temperatureAt(const DepthInterpolation &d, int profile) const
{
    // The profile index must be valid, whereas a missing depth reads as 0.0. A fraction outside 0
    // to 1 extrapolates.
    const QList<double> &t = m_temperatures.at(profile);
    if (t.isEmpty())
        return 0.0;
    if (d.mode == 0)
        return t.value(d.i0);
    return t.value(d.i0) + d.fraction * (t.value(d.i1) - t.value(d.i0));
}

void ThetaData::computeTemperatures()
{
    const int n = m_subLayerIsBitum.size();
    const int profiles = m_temperatures.size();
    // One row per sub-layer, one column per profile. Rows of non-bituminous sub-layers keep the
    // NO_TEMPERATURE they are filled with.
    m_subLayerTemperatures = QVector<QVector<double>>(n, QVector<double>(profiles, NO_TEMPERATURE));
    for (int s = 0; s < n; ++s) {
        if (!m_subLayerIsBitum.at(s))
            continue;
        for (int p = 0; p < profiles; ++p) {
            const double tTop = temperatureAt(m_subLayerDepthInterp.at(s), p);
            // The temperature at a bottom face comes from the next sub-layer's top. The last one
            // has none, so its top temperature stands for the whole of it.
            if (s == n - 1) {
                m_subLayerTemperatures[s][p] = tTop;
                continue;
            }
            QList<QPair<double, double>> poly;
            poly.append({m_subLayerTop.at(s), tTop});
            for (int i : m_subLayerInnerDepths.at(s))
                poly.append({m_depths.at(i), m_temperatures.at(p).at(i)});
            poly.append({m_subLayerTop.at(s + 1), temperatureAt(m_subLayerDepthInterp.at(s + 1), p)});
            // Mean by trapezoids over the points from top to bottom. For a slice from 0.04 to 0.08
            // with 20 °C at the top, 22 at 0.05 and 19 at the bottom: 21 * 0.01 + 20.5 * 0.03 =
            // 0.825, and 0.825 / 0.04 = 20.625 °C.
            double sum = 0.0;
            for (int i = 1; i < poly.size(); ++i)
                sum += (poly.at(i).second + poly.at(i - 1).second) / 2.0 * (poly.at(i).first - poly.at(i - 1).first);
            const double h = m_subLayerThickness.at(s);
            // A layer of zero thickness has nothing to average over and takes its top temperature.
            m_subLayerTemperatures[s][p] = h > 0.0 ? sum / h : tTop;
        }
    }
    ConsoleTrace::line(DASHES34);
    for (int p = 0; p < profiles; ++p) {
        QString trace = QString::number(p);
        for (int s = 0; s < n; ++s)
            trace += QStringLiteral(" | ") + thetaG6(m_subLayerTemperatures.at(s).at(p));
        ConsoleTrace::line(trace);
    }
}

// ---- moduli and ε6

const Material *ThetaData::bitumMaterial(int s, MaterialDB *db) const
{
    // Null is the single answer for every case without a library law: no database, a structure
    // deleted since (the QPointer is then null), an index out of range or a non-bituminous
    // sub-layer. The callers choose their own fallback.
    if (!db || !m_structure || !m_subLayerIsBitum.value(s, false))
        return nullptr;
    const Layer *layer = m_structure->getLayer(m_subLayerIndex.at(s));
    if (!layer || layer->getBibNum() < 1)
        return nullptr;
    // Library numbers count from 1 in the layer, anything lower meaning none, and from 0 in this
    // call.
    return db->getMat(0, layer->getBibNum() - 1, layer->getMateriau());
}

double ThetaData::modulus(int s, double theta, MaterialDB *db) const
{
    if (const Material *m = bitumMaterial(s, db))
        return m->getdETF(theta, 10.0);
    // A non-bituminous layer, or a bituminous one without its library material, keeps its own modulus.
    const Layer *layer = m_structure ? m_structure->getLayer(m_subLayerIndex.value(s, -1)) : nullptr;
    // This value does not depend on theta, so the NO_TEMPERATURE of a non-bituminous sub-layer has
    // no effect on its modulus.
    return layer ? layer->getModule() : 0.0;
}

double ThetaData::epsi6(int s, double theta, MaterialDB *db, EpsiData *epsi) const
{
    const Material *m = bitumMaterial(s, db);
    if (!m)
        return 0.0;
    // Without an EpsiData the material's own ε6 is used, whatever the temperature.
    return epsi ? epsi->epsi6(*m, theta) : m->getEpsi6();
}

QList<int> ThetaData::unboundBitumLayers(MaterialDB *db) const
{
    QList<int> layers;
    for (int s = 0; s < m_subLayerIsBitum.size(); ++s) {
        // All slices of a layer carry the same index, so a layer cut into three is still listed
        // once. Without a database every bituminous layer is listed.
        const int k = m_subLayerIndex.at(s) + 1;
        if (m_subLayerIsBitum.at(s) && !bitumMaterial(s, db) && !layers.contains(k))
            layers.append(k);
    }
    return layers;
}

QList<double> ThetaData::getProfileTemperatures(int profile) const
{
    // One entry per sub-layer, from the top down, in the order of the getCalcLayer getters. A
    // profile out of range gives NO_TEMPERATURE throughout.
    QList<double> t;
    for (const QVector<double> &row : m_subLayerTemperatures)
        t.append(row.value(profile, NO_TEMPERATURE));
    return t;
}

QList<double> ThetaData::getModuliAtTemperature(double theta, MaterialDB *db) const
{
    QList<double> e;
    for (int s = 0; s < m_subLayerIsBitum.size(); ++s)
        e.append(modulus(s, theta, db));
    return e;
}

QList<double> ThetaData::getProfileModuli(int profile, MaterialDB *db) const
{
    QList<double> e;
    // Here each sub-layer is taken at its own mean temperature, while getModuliAtTemperature
    // applies one theta to all of them.
    for (int s = 0; s < m_subLayerIsBitum.size(); ++s)
        e.append(modulus(s, m_subLayerTemperatures.at(s).value(profile, NO_TEMPERATURE), db));
    return e;
}

QList<double> ThetaData::getEpsi6AtTemperature(double theta, MaterialDB *db, EpsiData *epsi) const
{
    QList<double> e;
    for (int s = 0; s < m_subLayerIsBitum.size(); ++s)
        e.append(epsi6(s, theta, db, epsi));
    return e;
}

QList<double> ThetaData::getProfileEpsi6(int profile, MaterialDB *db, EpsiData *epsi) const
{
    QList<double> e;
    // Non-bituminous sub-layers keep their place in the list with 0.0, so the index still matches
    // that of the moduli.
    for (int s = 0; s < m_subLayerIsBitum.size(); ++s)
        e.append(epsi6(s, m_subLayerTemperatures.at(s).value(profile, NO_TEMPERATURE), db, epsi));
    return e;
}
