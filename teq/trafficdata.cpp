#include "trafficdata.h"

#include "consoletrace.h"
#include "messagenumber.h"
#include "profiledate.h"
#include "regularfile.h"
#include "safefilewriter.h"
#include "teqfiles.h"
#include "textnumber.h"
#include "texttarget.h"
#include "trafficrules.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QTextStream>

#include <cmath>
#include <limits>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

const double TRAFFIC_EXAMPLE3_SHARES[24] = {
    0.003792792, 0.007585335, 0.007585345, 0.007585335, 0.007585225, 0.025284661, 0.025284522, 0.058996882,
    0.058996882, 0.058997559, 0.058996882, 0.058996205, 0.058998903, 0.050569332, 0.050568754, 0.070795444,
    0.070797067, 0.070797067, 0.070792198, 0.07079868,  0.033712888, 0.033712111, 0.033712888, 0.005057046};

QString trafficFixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// v as the slot file writes it: scaled (a share and a week-end rate in %), with at least `decimals` decimals, and with
// more where fewer would not read back, divided by the scale, as v itself. A file read again then holds the values
// it was saved from, and counts what they counted: a count of 380.96 vehicles written 381 or 380 would be another
// traffic in some hour of some day. A value typed on the page comes back as typed; a share made by a division may
// have no text at all that gives it back divided by 100, and then comes back within a unit of its last digit.
QString exactText(double v, int decimals, double scale = 1.0)
{
    const double written = v * scale;
    if (!std::isfinite(written))
        return trafficFixed(written, decimals);
    // The fewest decimals that give v back; past 24 of them (a value below 1e-7), the shortest text of v × scale.
    for (int d = decimals; d <= decimals + 24; ++d) {
        const QString text = trafficFixed(written, d);
        double back = 0.0;
        if (TextNumber::toReal(text, back) && back / scale == v)
            return text;
    }
    return QString::number(written, 'f', QLocale::FloatingPointShortest);
}

// The slot file's own words. A file is one format whatever the language shown: its labels are written and looked for
// as they are here, never through the catalogue, so that a file saved in one language reads in the other.
namespace SlotFile {
const QString HEAD = QStringLiteral("Trafic routier par plages");
const QString SLOTS = QStringLiteral("Plages horaires");
const QString SLOT = QStringLiteral("Plage");
const QString COUNT = QStringLiteral("Trafic");
const QString SATURDAY = QStringLiteral("Samedi");
const QString SUNDAY = QStringLiteral("Dimanche");
} // namespace SlotFile

// The whole vehicles of a count, cut toward zero. A whole count that went through its share and back, or a slot's
// part of an hour, may be a few rounding errors below itself (381 as 380.99999999999994): it is still 381 vehicles.
// The allowance is a millionth of a millionth of the count, far below a vehicle at any count a double holds whole:
// a count of 1e9 stays 1e9.
double wholeVehicles(double count)
{
    return std::trunc(count + 1e-12 * std::max(1.0, std::fabs(count)));
}

// A number typed in a cell, as the page reads it: either decimal mark, an exponent; `value` 0 when the text holds no
// number. False when it reads as a number no double holds (1e999, inf, nan): a value the cell refuses.
bool typedMagnitude(const QString &text, double &value)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = plain.toDouble(&ok);
    const QString word = plain.toLower().remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    // QString reads "inf" and "nan", and gives an infinity for a number too large with ok false.
    if (!std::isfinite(value) || word == QLatin1String("infinity"))
        return false;
    if (!ok)
        value = 0.0;
    value = std::fabs(value);
    return true;
}

} // namespace

TrafficData::TrafficData(QObject *parent) : QObject(parent)
{
    example1();
}

double TrafficData::minTotalTraffic() const
{
    return TrafficRules::DAILY_TRAFFIC.min();
}

double TrafficData::maxTotalTraffic() const
{
    return TrafficRules::DAILY_TRAFFIC.max();
}

int TrafficData::rateDecimals() const
{
    return TrafficRules::WEEKEND_RATE.decimals();
}

int TrafficData::hourDecimals() const
{
    return TrafficRules::HOUR.decimals();
}

QVariantList TrafficData::slotCountChoices() const
{
    QVariantList choices;
    for (int n : TrafficRules::SLOT_COUNTS)
        choices << n;
    return choices;
}

bool TrafficData::isSlotCountChoice(int n)
{
    return std::find(std::begin(TrafficRules::SLOT_COUNTS), std::end(TrafficRules::SLOT_COUNTS), n) !=
           std::end(TrafficRules::SLOT_COUNTS);
}

QuantityRule TrafficData::countRule() const
{
    return QuantityRule(0.0, m_totalTraffic, 0);
}

void TrafficData::setZonesNb(int val)
{
    if (val <= 0)
        return;
    m_zonesNb = val;
    m_h1.clear();
    m_h2.clear();
    m_hTraffic.clear();
    m_propTraffic.clear();
    const double w = 24.0 / val;
    const double t = m_totalTraffic / val;
    const double p = 1.0 / val;
    for (int i = 0; i < val; ++i) {
        m_h1.append(i * w);
        m_h2.append(w * (i + 1));
        m_hTraffic.append(t);
        m_propTraffic.append(p);
    }
}

void TrafficData::setTotalTraffic(double val)
{
    // 0 is taken, as it always was; a value that is not a finite number never is.
    if (!(val >= 0.0) || !std::isfinite(val))
        return;
    m_totalTraffic = val;
    // After a failed import the vectors may be shorter than the slot count: only the slots they hold change.
    const int n = std::min(m_zonesNb, std::min(m_hTraffic.size(), m_propTraffic.size()));
    for (int i = 0; i < n; ++i)
        m_hTraffic[i] = m_propTraffic.at(i) * val;
}

void TrafficData::setSatCoeff(double val)
{
    if (TrafficRules::WEEKEND_RATE.within(val * 100.0))
        m_satCoeff = val;
}

void TrafficData::setSunCoeff(double val)
{
    if (TrafficRules::WEEKEND_RATE.within(val * 100.0))
        m_sunCoeff = val;
}

void TrafficData::setH1I(int i, double val)
{
    if (TrafficRules::HOUR.within(val) && i >= 0 && i < m_h1.size())
        m_h1[i] = val;
}

void TrafficData::setH2I(int i, double val)
{
    if (TrafficRules::HOUR.within(val) && i >= 0 && i < m_h2.size())
        m_h2[i] = val;
}

void TrafficData::setHTrafficI(int i, double val)
{
    if (i >= 0 && countRule().within(val) && i < m_hTraffic.size() && i < m_propTraffic.size()) {
        m_hTraffic[i] = val;
        // A day of no traffic has slots of none: their share is 0, not 0 / 0.
        m_propTraffic[i] = m_totalTraffic > 0.0 ? val / m_totalTraffic : 0.0;
    }
}

void TrafficData::setPropTrafficI(int i, double val)
{
    if (i >= 0 && TrafficRules::SHARE.within(val * 100.0) && i < m_propTraffic.size() && i < m_hTraffic.size()) {
        m_propTraffic[i] = val;
        m_hTraffic[i] = val * m_totalTraffic;
    }
}

QString TrafficData::setTypedShare(int i, const QString &text)
{
    if (i < 0 || i >= std::min(m_propTraffic.size(), m_hTraffic.size()))
        return QString();
    double percent = 0.0;
    const QString kept = tr("La valeur %1 est conservée.").arg(MessageNumber::text(m_propTraffic.at(i) * 100.0, 6));
    if (!typedMagnitude(text, percent))
        return tr("Plage %1 : « %2 » n'est pas un nombre fini ; un taux va %3.")
                   .arg(QString::number(i + 1), text.trimmed(), TrafficRules::SHARE.range(QStringLiteral("%"))) +
               QLatin1Char(' ') + kept;
    if (!TrafficRules::SHARE.within(percent))
        return tr("Plage %1 : un taux de %2 % dépasse la journée entière ; un taux va %3.")
                   .arg(QString::number(i + 1), MessageNumber::typed(text),
                        TrafficRules::SHARE.range(QStringLiteral("%"))) +
               QLatin1Char(' ') + kept;
    setPropTrafficI(i, percent / 100.0);
    return QString();
}

QString TrafficData::setTypedCount(int i, const QString &text)
{
    if (i < 0 || i >= std::min(m_propTraffic.size(), m_hTraffic.size()))
        return QString();
    double count = 0.0;
    const bool finite = typedMagnitude(text, count);
    const QString range = countRule().range(QStringLiteral("PL"));
    const QString kept = tr("La valeur %1 est conservée.").arg(MessageNumber::text(getSlotGiven(i), 0));
    if (!finite)
        return tr("Plage %1 : « %2 » n'est pas un nombre fini ; le trafic d'une plage va %3, le trafic journalier.")
                   .arg(QString::number(i + 1), text.trimmed(), range) +
               QLatin1Char(' ') + kept;
    count = std::round(count);
    if (!countRule().within(count))
        return tr("Plage %1 : %2 PL dépassent le trafic journalier ; le trafic d'une plage va %3.")
                   .arg(QString::number(i + 1), MessageNumber::typed(text), range) +
               QLatin1Char(' ') + kept;
    setHTrafficI(i, count);
    return QString();
}

void TrafficData::example1()
{
    m_totalTraffic = 500.0;
    m_satCoeff = 1.0;
    m_sunCoeff = 1.0;
    m_weOption = false;
    m_urlTraffic = QUrl();
    setZonesNb(1);
}

void TrafficData::example2()
{
    m_totalTraffic = 600000.0;
    m_weOption = true;
    m_satCoeff = 0.7;
    m_sunCoeff = 0.3;
    m_urlTraffic = QUrl();
    setZonesNb(8);
    m_h1 = {0, 4, 7, 9, 11, 13, 17, 21};
    m_h2 = {4, 7, 9, 11, 13, 17, 21, 24};
    m_propTraffic = {0.05, 0.08, 0.19, 0.16, 0.22, 0.08, 0.12, 0.1};
    for (int i = 0; i < m_zonesNb; ++i)
        m_hTraffic[i] = m_propTraffic.at(i) * m_totalTraffic;
}

void TrafficData::example3()
{
    m_urlTraffic = QUrl();
    m_weOption = true;
    m_satCoeff = 0.2;
    m_sunCoeff = 0.05;
    setTotalTraffic(100443.427);
    setZonesNb(24);
    for (int i = 0; i < 24; ++i)
        setPropTrafficI(i, TRAFFIC_EXAMPLE3_SHARES[i]);
}

int TrafficData::getTrafficAtHour(int hour, const QString &date, int dateFormat) const
{
    const QDate day = ProfileDate::day(date, dateFormat);
    return vehiclesAtHour(hour, day.isValid() ? day.dayOfWeek() : 0);
}

double TrafficData::dayCoefficient(int weekDay) const
{
    if (m_weOption && weekDay == 6)
        return m_satCoeff;
    if (m_weOption && weekDay == 7)
        return m_sunCoeff;
    return 1.0;
}

int TrafficData::slotCount() const
{
    return std::min({m_h1.size(), m_h2.size(), m_hTraffic.size()});
}

qint64 TrafficData::slotVehiclesInHour(int slot, int hour, double coefficient) const
{
    const double h1 = m_h1.at(slot);
    const double h2 = m_h2.at(slot);
    const double length = h2 - h1;
    // A slot's vehicles are spread evenly over its own hours: an hour takes the part of them that falls in it, so a
    // slot shorter than an hour counts what it holds, not an hour at its rate. A slot without duration holds none.
    const double covered = std::min(h2, hour + 1.0) - std::max(h1, double(hour));
    if (!(length > 0.0) || !(covered > 0.0))
        return 0;
    // The day's coefficient first, then the part of the slot, as a whole hour has always been counted.
    const double vehicles = m_hTraffic.at(slot) * coefficient * covered / length;
    if (!std::isfinite(vehicles) || vehicles < 0.0)
        return 0;
    return static_cast<qint64>(std::min(wholeVehicles(vehicles), double(std::numeric_limits<int>::max())));
}

int TrafficData::vehiclesAtHour(int hour, int weekDay) const
{
    if (hour < 0 || hour > 23)
        return 0;
    const double coefficient = dayCoefficient(weekDay);
    qint64 total = 0;
    for (int slot = 0; slot < slotCount(); ++slot)
        total += slotVehiclesInHour(slot, hour, coefficient);
    return static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

int TrafficData::getSlotVehicles(int slot, int weekDay) const
{
    if (slot < 0 || slot >= slotCount())
        return 0;
    const double coefficient = dayCoefficient(weekDay);
    qint64 total = 0;
    for (int hour = 0; hour < 24; ++hour)
        total += slotVehiclesInHour(slot, hour, coefficient);
    return static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

double TrafficData::getSlotGiven(int slot) const
{
    return slot >= 0 && slot < m_hTraffic.size() ? wholeVehicles(m_hTraffic.at(slot)) : -1.0;
}

double TrafficData::getSlotGivenOn(int slot, int weekDay) const
{
    return slot >= 0 && slot < m_hTraffic.size() ? wholeVehicles(m_hTraffic.at(slot) * dayCoefficient(weekDay)) : -1.0;
}

QString TrafficData::dayLoss(int weekDay) const
{
    QStringList concerned;
    double counted = 0.0;
    double given = 0.0;
    const int n = std::min(m_zonesNb, slotCount());
    for (int i = 0; i < n; ++i) {
        const double whole = getSlotGivenOn(i, weekDay);
        const int used = getSlotVehicles(i, weekDay);
        if (!std::isfinite(whole) || used == whole)
            continue;
        concerned << QString::number(i + 1);
        counted += used;
        given += whole;
    }
    if (concerned.isEmpty())
        return QString();
    // The slot numbers end with "et" and the counts follow a colon: "Plages 1, 3 et 4 : 4 882 PL", never a list
    // that runs on into the count. Spaces that do not break keep "Plage 1 :" and "480 PL" whole on a wrapped line.
    const QString last = concerned.takeLast();
    const QString one = concerned.isEmpty() ? last : QString();
    const QString list = concerned.join(QStringLiteral(", "));
    const QString c = QuantityRule::shown(counted);
    const QString g = QuantityRule::shown(given);
    // Without the week-end option every day counts alike: the slots are named alone.
    if (!m_weOption)
        return one.isEmpty()
                   ? tr("Plages %1 et\u00a0%2\u00a0: %3\u00a0PL comptés pour %4\u00a0PL donnés.").arg(list, last, c, g)
                   : tr("Plage\u00a0%1\u00a0: %2\u00a0PL comptés pour %3\u00a0PL donnés.").arg(one, c, g);
    if (weekDay == 6)
        return one.isEmpty()
                   ? tr("Le samedi, plages %1 et\u00a0%2\u00a0: %3\u00a0PL comptés pour %4\u00a0PL donnés.")
                         .arg(list, last, c, g)
                   : tr("Le samedi, plage\u00a0%1\u00a0: %2\u00a0PL comptés pour %3\u00a0PL donnés.").arg(one, c, g);
    if (weekDay == 7)
        return one.isEmpty()
                   ? tr("Le dimanche, plages %1 et\u00a0%2\u00a0: %3\u00a0PL comptés pour %4\u00a0PL donnés.")
                         .arg(list, last, c, g)
                   : tr("Le dimanche, plage\u00a0%1\u00a0: %2\u00a0PL comptés pour %3\u00a0PL donnés.").arg(one, c, g);
    return one.isEmpty()
               ? tr("En semaine, plages %1 et\u00a0%2\u00a0: %3\u00a0PL comptés pour %4\u00a0PL donnés.")
                     .arg(list, last, c, g)
               : tr("En semaine, plage\u00a0%1\u00a0: %2\u00a0PL comptés pour %3\u00a0PL donnés.").arg(one, c, g);
}

QString TrafficData::getCountNote() const
{
    // The weekday first, then, with the week-end option, the Saturday and the Sunday: each day the page shows a
    // column of.
    QStringList losses;
    for (int day : {1, 6, 7}) {
        if (day != 1 && !m_weOption)
            break;
        const QString loss = dayLoss(day);
        if (!loss.isEmpty())
            losses << loss;
    }
    if (losses.isEmpty())
        return QString();
    return tr("Le calcul compte les poids lourds entiers de chaque heure.") + QLatin1Char(' ') +
           losses.join(QLatin1Char(' '));
}

// ---- slot file

void TrafficData::writeFile(QTextStream &out, const QString &dateLine) const
{
    const int n = m_zonesNb;
    // Every value is written as it is held: a file read back gives the same slots, shares and counts.
    auto row = [&](const QString &label, const QVector<double> &v, int decimals, double scale) {
        out << label;
        for (int i = 0; i < n; ++i)
            out << '\t' << (i < v.size() ? exactText(v.at(i), decimals, scale) : trafficFixed(-1.0, decimals));
        out << '\n';
    };
    const QString sameRates = QStringLiteral("Mêmes taux par plage que les autres jours de la semaine");
    out << "Vorel2\n"
        << SlotFile::HEAD << QStringLiteral(" (température équivalente)") << '\n'
        << '\n'
        << dateLine << '\n'
        << QStringLiteral("Nombre de plages horaires") << '\n'
        << n << '\n'
        << QStringLiteral("Trafic journalier PL") << '\n'
        << exactText(m_totalTraffic, 0) << '\n'
        << (m_weOption ? QStringLiteral("Option week-end sélectionnée :")
                       : QStringLiteral("Option week-end non sélectionnée :"))
        << '\n'
        << (m_weOption ? "1" : "0") << '\n'
        << QStringLiteral("Taux samedi (%)") << '\n'
        << (m_weOption ? exactText(m_satCoeff, TrafficRules::WEEKEND_RATE.decimals(), 100.0) : sameRates) << '\n'
        << QStringLiteral("Taux dimanche (%)") << '\n'
        << (m_weOption ? exactText(m_sunCoeff, TrafficRules::WEEKEND_RATE.decimals(), 100.0) : sameRates) << '\n'
        << '\n'
        << SlotFile::SLOTS << '\n'
        << SlotFile::SLOT;
    for (int i = 0; i < n; ++i)
        out << '\t' << (i + 1);
    out << '\n';
    row(QStringLiteral("H1 (h)"), m_h1, TrafficRules::HOUR.decimals(), 1.0);
    row(QStringLiteral("H2 (h)"), m_h2, TrafficRules::HOUR.decimals(), 1.0);
    row(QStringLiteral("Taux (%)"), m_propTraffic, TrafficRules::SHARE_DECIMALS, 100.0);
    row(SlotFile::COUNT + QStringLiteral(" (PL)"), m_hTraffic, 0, 1.0);
    // The week-end rows hold the vehicles given on those days (the count times the day's rate, in whole vehicles), as
    // the page shows them; the reader checks that the slots above give them.
    if (m_weOption) {
        for (int day = 6; day <= 7; ++day) {
            out << (day == 6 ? SlotFile::SATURDAY : SlotFile::SUNDAY) << QStringLiteral(" (PL)");
            for (int i = 0; i < n; ++i)
                out << '\t' << (i < slotCount() ? trafficFixed(getSlotGivenOn(i, day), 0) : trafficFixed(-1.0, 0));
            out << '\n';
        }
    }
}

bool TrafficData::saveTrafficDataInFile(const QUrl &fichierEnregTraficT)
{
    const QDateTime now = QDateTime::currentDateTime();
    const bool toHistory = fichierEnregTraficT.isEmpty();
    const QString path = toHistory
                             ? now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral("_Historique.out")
                             : TeqFiles::localPath(fichierEnregTraficT);
    ConsoleTrace::line(QStringLiteral("TrafficData::saveTrafficDataInFile : ") + path);
    // The chosen file is replaced only once the whole distribution reached the disk.
    TextTarget target(QStringLiteral("TrafficData::saveTrafficDataInFile"), path,
                      toHistory ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    // The import takes only a daily traffic above 0 (and the page no more than it shows).
    if (!toHistory && !TrafficRules::DAILY_TRAFFIC.within(m_totalTraffic))
        return target.refuse(
            tr("le trafic journalier de %1 PL n'est pas un trafic %2, que le fichier relit")
                .arg(QuantityRule::shown(m_totalTraffic), TrafficRules::DAILY_TRAFFIC.range(QStringLiteral("PL"))));
    if (!target.open())
        return false;
    const QDateTime written = QDateTime::currentDateTime();
    writeFile(target.out(), written.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") +
                                written.toString(QStringLiteral("hh:mm:ss")));
    return target.finish();
}

QString TrafficData::getSignature() const
{
    // What the slot file would hold, but the date: two distributions that save to the same file are the same.
    QString text;
    QTextStream out(&text);
    writeFile(out, QString());
    out.flush();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool TrafficData::importTrafficDataFromFile(const QUrl &iUrl)
{
    m_urlTraffic = iUrl;
    m_importError.clear();
    QFile file(TeqFiles::localPath(iUrl));
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("TrafficData::importTrafficDataFromFile : fichier non lu"));
        m_importError = tr("Le fichier n'a pas pu être ouvert.");
        return false;
    }
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(file.readAll());
    file.close();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The file is read into a scratch object: a file that fails a check leaves this distribution as it was.
    TrafficData scratch;
    scratch.m_zonesNb = m_zonesNb;
    scratch.m_totalTraffic = m_totalTraffic;
    scratch.m_satCoeff = m_satCoeff;
    scratch.m_sunCoeff = m_sunCoeff;
    scratch.m_weOption = m_weOption;
    m_importError = scratch.readFile(text.split(QLatin1Char('\n')));
    if (!m_importError.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("TrafficData::importTrafficDataFromFile : fichier invalide : ") +
                           m_importError);
        return false;
    }
    m_zonesNb = scratch.m_zonesNb;
    m_totalTraffic = scratch.m_totalTraffic;
    m_satCoeff = scratch.m_satCoeff;
    m_sunCoeff = scratch.m_sunCoeff;
    m_weOption = scratch.m_weOption;
    m_h1 = scratch.m_h1;
    m_h2 = scratch.m_h2;
    m_hTraffic = scratch.m_hTraffic;
    m_propTraffic = scratch.m_propTraffic;
    return true;
}

double TrafficData::savedShare(const QString &text, double read, double count) const
{
    // A share the program wrote is one whose text it writes again. Divided by 100, a percent gives back the share it
    // was written from, or, for a share made by a division (a preset's, a count's part), a double next to it: of
    // those, one that makes the count with the daily traffic, or that the count makes, is the one saved or a double
    // that no file, count or change of the daily traffic and back tells from it.
    const double part = count / m_totalTraffic;
    const double up = std::nextafter(read, HUGE_VAL);
    const double down = std::nextafter(read, -HUGE_VAL);
    for (double share : {read, up, down, std::nextafter(up, HUGE_VAL), std::nextafter(down, -HUGE_VAL), part}) {
        if ((share * m_totalTraffic == count || share == part) &&
            exactText(share, TrafficRules::SHARE_DECIMALS, 100.0) == text)
            return share;
    }
    // A share with the digits of the count's part, written by hand; else one rounded to the file's step (an earlier
    // file's tenth of a percent), which only approaches the count: the count's part of the daily traffic.
    return std::fabs(read * m_totalTraffic - count) <= 1e-9 * std::max(1.0, count) ? read : part;
}

QString TrafficData::readFile(const QStringList &lines)
{
    m_h1.clear();
    m_h2.clear();
    m_hTraffic.clear();
    m_propTraffic.clear();
    auto line = [&](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    // Lines are named from 1, as an editor shows them.
    auto missing = [&](int i, const QString &text) {
        return tr("Ligne %1 : « %2 » attendu ; ce n'est pas un fichier de trafic par plages.").arg(i + 1).arg(text);
    };
    auto notANumber = [&](int i, const QString &text, bool integer) {
        if (text.trimmed().isEmpty())
            return tr("Ligne %1 : une valeur est vide alors qu'un nombre est attendu.").arg(i + 1);
        // "inf", "nan" and a number too large for any double ("1e999") read as numbers no quantity can be.
        if (!std::isfinite(text.trimmed().toDouble()))
            return tr("Ligne %1 : « %2 » n'est pas un nombre fini.").arg(i + 1).arg(text.trimmed());
        return integer ? tr("Ligne %1 : « %2 » n'est pas un nombre entier.").arg(i + 1).arg(text.trimmed())
                       : tr("Ligne %1 : « %2 » n'est pas un nombre écrit avec un point décimal.")
                             .arg(i + 1)
                             .arg(text.trimmed());
    };
    // A value of one of the page's quantities beyond what the page takes, named with its range.
    auto beyond = [&](int i, const QString &text, const QString &what, const QuantityRule &rule, const QString &unit) {
        return tr("Ligne %1 : %2 n'est pas %3 %4.").arg(i + 1).arg(text.trimmed(), what, rule.range(unit));
    };
    if (lines.size() < 17)
        return tr("Le fichier s'arrête à la ligne %1, avant la ligne des plages : il est incomplet.").arg(lines.size());
    if (!line(0).contains(QLatin1String("Vorel2")))
        return missing(0, QStringLiteral("Vorel2"));
    if (!line(1).contains(SlotFile::HEAD))
        return missing(1, SlotFile::HEAD);
    int n = 0;
    if (!toInteger(line(5), n))
        return notANumber(5, line(5), true);
    // The page shows only the counts of its list: a table of another count would be shown under the wrong one.
    if (!isSlotCountChoice(n)) {
        QStringList choices;
        for (int c : TrafficRules::SLOT_COUNTS)
            choices << QString::number(c);
        const QString last = choices.takeLast();
        return tr("Ligne %1 : %2 plages horaires ; un fichier en compte %3 ou %4, comme la liste de la page.")
            .arg(QString::number(6), line(5).trimmed(), choices.join(QStringLiteral(", ")), last);
    }
    setZonesNb(n);
    double total = 0.0;
    if (!toReal(line(7), total))
        return notANumber(7, line(7), false);
    if (!TrafficRules::DAILY_TRAFFIC.within(total))
        return beyond(7, line(7), tr("un trafic journalier"), TrafficRules::DAILY_TRAFFIC, QStringLiteral("PL"));
    setTotalTraffic(total);
    int option = 0;
    if (!toInteger(line(9), option))
        return notANumber(9, line(9), true);
    if (option != 0 && option != 1)
        return tr("Ligne %1 : %2 n'est pas une option week-end : 0 (non sélectionnée) ou 1 (sélectionnée).")
            .arg(QString::number(10), line(9).trimmed());
    m_weOption = option == 1;
    for (int k = 0; k < 2; ++k) {
        double &coeff = k == 0 ? m_satCoeff : m_sunCoeff;
        if (!m_weOption) {
            coeff = 1.0;
            continue;
        }
        const int at = 11 + 2 * k;
        double percent = 0.0;
        if (!toReal(line(at), percent))
            return notANumber(at, line(at), false);
        if (!TrafficRules::WEEKEND_RATE.within(percent))
            return beyond(at, line(at), tr("un taux du week-end"), TrafficRules::WEEKEND_RATE, QStringLiteral("%"));
        coeff = percent / 100.0;
    }
    if (!line(15).contains(SlotFile::SLOTS))
        return missing(15, SlotFile::SLOTS);
    if (!line(16).contains(SlotFile::SLOT))
        return missing(16, SlotFile::SLOT);
    auto fieldCount = [&](int i, int count) {
        return tr("Ligne %1 : %2 champs séparés par des tabulations au lieu de %3.").arg(i + 1).arg(count).arg(n + 1);
    };
    if (line(16).split(QLatin1Char('\t')).size() != n + 1)
        return fieldCount(16, line(16).split(QLatin1Char('\t')).size());
    // The slot rows, by their label: start and end hours, shares, counts, and the vehicles of Saturdays and Sundays.
    enum Row { START, END, SHARE, COUNT, SATURDAY, SUNDAY, ROWS };
    QVector<double> rows[ROWS];
    // The line each value was read from, to name it when it disagrees with the rest of its slot.
    QVector<int> rowLines[ROWS];
    QStringList shareTexts;
    // The count rule's words: a slot carries a part of the day's traffic.
    const QuantityRule counts = countRule();
    for (int i = 17; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char('\t'));
        if (f.size() != n + 1)
            return fieldCount(i, f.size());
        Row row = ROWS;
        if (f.at(0).contains(QLatin1String("H1")))
            row = START;
        else if (f.at(0).contains(QLatin1String("H2")))
            row = END;
        else if (f.at(0).contains(QLatin1String("Taux")))
            row = SHARE;
        else if (f.at(0).contains(SlotFile::COUNT))
            row = COUNT;
        else if (f.at(0).contains(SlotFile::SATURDAY))
            row = SATURDAY;
        else if (f.at(0).contains(SlotFile::SUNDAY))
            row = SUNDAY;
        if (row == ROWS)
            continue;
        // A row given twice gives each slot two values: which one the file means cannot be told.
        if (!rowLines[row].isEmpty())
            return tr("Ligne %1 : la ligne « %2 » est donnée une deuxième fois, après la ligne %3 ; chaque ligne de "
                      "plages n'est donnée qu'une fois.")
                .arg(QString::number(i + 1), f.at(0).trimmed(), QString::number(rowLines[row].first() + 1));
        // One slot value that is not a number leaves a slot without it: the file is refused with the line. An hour
        // outside the day is no slot the page can show.
        const bool hours = row == START || row == END;
        for (int j = 1; j <= n; ++j) {
            double v = 0.0;
            if (!toReal(f.at(j), v))
                return notANumber(i, f.at(j), false);
            if (hours && !TrafficRules::HOUR.within(v))
                return beyond(i, f.at(j), tr("une heure"), TrafficRules::HOUR, QStringLiteral("h"));
            // A slot carries from no vehicles to the whole day's traffic, as the page's cells take it; its week-end
            // vehicles are a part of them.
            if (row == SHARE && !TrafficRules::SHARE.within(v))
                return beyond(i, f.at(j), tr("un taux de plage"), TrafficRules::SHARE, QStringLiteral("%"));
            if ((row == COUNT || row == SATURDAY || row == SUNDAY) && !counts.within(v))
                return beyond(i, f.at(j), tr("un trafic de plage (au plus le trafic journalier)"), counts,
                              QStringLiteral("PL"));
            // Shares are written in %, and read back as the page takes them, divided by 100.
            rows[row].append(row == SHARE ? v / 100.0 : v);
            rowLines[row].append(i);
            if (row == SHARE)
                shareTexts << f.at(j).trimmed();
        }
    }
    // A file cut before one of the four rows has no value for its slots: nothing is made up for them.
    if (rows[START].size() < n || rows[END].size() < n || rows[SHARE].size() < n || rows[COUNT].size() < n)
        return tr("Le fichier s'arrête avant d'avoir donné les lignes H1, H2, Taux et Trafic de toutes les plages : il "
                  "est incomplet.");
    // A slot that ends where it starts, or before, has no hour to hold its vehicles: no page makes one.
    for (int j = 0; j < n; ++j) {
        if (!(rows[START].at(j) < rows[END].at(j)))
            return tr("Ligne %1 : la plage %2 finit à %3 h, sans durée après son début à %4 h ; ses poids lourds "
                      "n'auraient aucune heure où passer.")
                .arg(rowLines[END].at(j) + 1)
                .arg(j + 1)
                .arg(QuantityRule::held(rows[END].at(j)), QuantityRule::held(rows[START].at(j)));
    }
    // The slots follow each other through the day, each starting where the one before ends, as the page keeps them:
    // its start hours step between their neighbours, and moving a start moves the end before it. A slot that starts
    // before the previous one ends, or after, would be shown with a start it does not hold, and the first click on it
    // would move the other slot's end, with its vehicles, unsaid.
    for (int j = 1; j < n; ++j) {
        const double start = rows[START].at(j);
        const double previousEnd = rows[END].at(j - 1);
        if (start == previousEnd)
            continue;
        return (start < previousEnd ? tr("Ligne %1 : la plage %2 commence à %3 h, avant la fin de la plage %4 à %5 h ; "
                                         "chaque plage commence où finit la précédente, dans l'ordre des heures.")
                                    : tr("Ligne %1 : la plage %2 commence à %3 h, après la fin de la plage %4 à %5 h ; "
                                         "chaque plage commence où finit la précédente, dans l'ordre des heures."))
            .arg(QString::number(rowLines[START].at(j) + 1), QString::number(j + 1), QuantityRule::held(start),
                 QString::number(j), QuantityRule::held(previousEnd));
    }
    // The slots cover the day, from 0 to 24 h, as the page keeps them (the first start and the last end have no cell):
    // an hour at either end left out of every slot would count no vehicle, unsaid, as a gap between two slots would.
    if (rows[START].at(0) != 0.0)
        return tr("Ligne %1 : la plage 1 commence à %2 h, après le début de la journée à 0 h ; les plages couvrent la "
                  "journée, de 0 à 24 h, chacune commençant où finit la précédente.")
            .arg(QString::number(rowLines[START].at(0) + 1), QuantityRule::held(rows[START].at(0)));
    if (rows[END].at(n - 1) != 24.0)
        return tr("Ligne %1 : la plage %2 finit à %3 h, avant la fin de la journée à 24 h ; les plages couvrent la "
                  "journée, de 0 à 24 h, chacune commençant où finit la précédente.")
            .arg(QString::number(rowLines[END].at(n - 1) + 1), QString::number(n),
                 QuantityRule::held(rows[END].at(n - 1)));
    // The counts are the traffic the file was saved with. The program writes them, and the shares, as it holds them;
    // a file of whole counts and shares to a tenth of a percent has shares that only approach their counts. A share
    // that does not round to its count's (a row edited by hand) leaves the file's traffic in doubt: it is refused.
    const double shareStep = std::pow(10.0, -TrafficRules::SHARE_DECIMALS);
    m_propTraffic.clear();
    for (int j = 0; j < n; ++j) {
        const double count = rows[COUNT].at(j);
        const double share = rows[SHARE].at(j);
        const double made = count / m_totalTraffic * 100.0;
        // For a file of an earlier writer: half a step of the share, the vehicle a count's cut to whole vehicles may
        // drop, and a daily traffic cut to six digits.
        const double tolerance = 0.5 * shareStep + 100.0 / m_totalTraffic + 1e-5 * made + 1e-9;
        if (!(std::fabs(share * 100.0 - made) <= tolerance))
            return tr("Ligne %1 : le taux de la plage %2, %3 %, ne correspond pas à son trafic de %4 PL sur %5 PL par "
                      "jour (%6 %).")
                .arg(rowLines[SHARE].at(j) + 1)
                .arg(j + 1)
                .arg(MessageNumber::fixed(share * 100.0, TrafficRules::SHARE_DECIMALS))
                .arg(QuantityRule::shown(count))
                .arg(QuantityRule::shown(m_totalTraffic))
                .arg(MessageNumber::fixed(made, TrafficRules::SHARE_DECIMALS + 2));
        m_propTraffic.append(savedShare(shareTexts.at(j), share, count));
    }
    m_h1 = rows[START].mid(0, n);
    m_h2 = rows[END].mid(0, n);
    m_hTraffic = rows[COUNT].mid(0, n);
    // The week-end rows say what the slots give on those days, the count times the day's rate in whole vehicles: a
    // file whose slots give otherwise (a row edited by hand) would be taken with another traffic than it says. Earlier
    // writers wrote there that product rounded, or the vehicles the hours count: such a row lies within a vehicle and
    // the rate of it, or is that count.
    for (int row = SATURDAY; row <= SUNDAY; ++row) {
        const int day = row == SATURDAY ? 6 : 7;
        const double rate = dayCoefficient(day);
        for (int j = 0; j < std::min(n, rows[row].size()); ++j) {
            const double written = rows[row].at(j);
            if (written != getSlotVehicles(j, day) && !(std::fabs(written - m_hTraffic.at(j) * rate) < 1.0 + rate))
                return (day == 6 ? tr("Ligne %1 : la plage %2 donne %3 PL le samedi d'après son trafic et le taux du "
                                      "samedi ; le fichier en donne %4.")
                                 : tr("Ligne %1 : la plage %2 donne %3 PL le dimanche d'après son trafic et le taux du "
                                      "dimanche ; le fichier en donne %4."))
                    .arg(rowLines[row].at(j) + 1)
                    .arg(j + 1)
                    .arg(MessageNumber::text(getSlotGivenOn(j, day)), QuantityRule::held(written));
        }
    }
    return QString();
}
