#include "trafficdata.h"

#include "consoletrace.h"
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
#include <QTextCodec>
#include <QTextStream>

#include <cmath>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

const double EXAMPLE3_SHARES[24] = {0.003792792, 0.007585335, 0.007585345, 0.007585335, 0.007585225, 0.025284661,
                                    0.025284522, 0.058996882, 0.058996882, 0.058997559, 0.058996882, 0.058996205,
                                    0.058998903, 0.050569332, 0.050568754, 0.070795444, 0.070797067, 0.070797067,
                                    0.070792198, 0.07079868,  0.033712888, 0.033712111, 0.033712888, 0.005057046};

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// The whole vehicles of a count, cut toward zero. A whole count that went through its share and back may be a hair
// below itself (381 as 380.99999999999994): it is still 381 vehicles.
double wholeVehicles(double count)
{
    return std::trunc(count + 1e-9 * std::max(1.0, std::fabs(count)));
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
    if (!(val >= 0.0))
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
    if (i >= 0 && val >= 0.0 && i < m_hTraffic.size() && i < m_propTraffic.size()) {
        m_hTraffic[i] = val;
        m_propTraffic[i] = val / m_totalTraffic;
    }
}

void TrafficData::setPropTrafficI(int i, double val)
{
    if (i >= 0 && val >= 0.0 && i < m_propTraffic.size() && i < m_hTraffic.size()) {
        m_propTraffic[i] = val;
        m_hTraffic[i] = val * m_totalTraffic;
    }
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
        setPropTrafficI(i, EXAMPLE3_SHARES[i]);
}

int TrafficData::getTrafficAtHour(int hour, const QString &date, int dateFormat) const
{
    const QDate day =
        QDate::fromString(date, dateFormat != 0 ? QStringLiteral("yyyy/M/d") : QStringLiteral("dd/MM/yyyy"));
    return vehiclesAtHour(hour, day.isValid() ? day.dayOfWeek() : 0);
}

int TrafficData::slotOfHour(int hour) const
{
    if (hour < 0 || hour > 23)
        return -1;
    const int n = std::min({m_h1.size(), m_h2.size(), m_hTraffic.size()});
    int slot = n - 1;
    for (int i = 0; i < n; ++i) {
        if (m_h1.at(i) > hour) {
            slot = i - 1;
            break;
        }
    }
    // An hour before the first slot's start belongs to no slot.
    return slot;
}

int TrafficData::vehiclesAtHour(int hour, int weekDay) const
{
    const int slot = slotOfHour(hour);
    if (slot < 0)
        return 0;
    const double length = m_h2.at(slot) - m_h1.at(slot);
    if (!(length != 0.0))
        return 0;
    double count = m_hTraffic.at(slot);
    if (m_weOption && weekDay == 6)
        count *= m_satCoeff;
    else if (m_weOption && weekDay == 7)
        count *= m_sunCoeff;
    const double rate = count / length;
    if (!std::isfinite(rate))
        return 0;
    return static_cast<int>(wholeVehicles(rate));
}

int TrafficData::getSlotVehicles(int slot, int weekDay) const
{
    int total = 0;
    for (int hour = 0; hour < 24; ++hour) {
        if (slotOfHour(hour) == slot)
            total += vehiclesAtHour(hour, weekDay);
    }
    return total;
}

QString TrafficData::getCountNote() const
{
    QStringList concerned;
    double counted = 0.0;
    double given = 0.0;
    const int n = std::min(m_zonesNb, m_hTraffic.size());
    for (int i = 0; i < n; ++i) {
        const double whole = wholeVehicles(m_hTraffic.at(i));
        const int used = getSlotVehicles(i, 1);
        if (!std::isfinite(whole) || used == whole)
            continue;
        concerned << QString::number(i + 1);
        counted += used;
        given += whole;
    }
    if (concerned.isEmpty())
        return QString();
    return tr("Le calcul compte les poids lourds entiers de chaque heure : plage(s) %1, %2 PL comptés pour %3 PL "
              "donnés.")
        .arg(concerned.join(QStringLiteral(", ")), QuantityRule::shown(counted), QuantityRule::shown(given));
}

// ---- slot file

void TrafficData::writeFile(QTextStream &out, const QString &dateLine) const
{
    const int n = m_zonesNb;
    auto row = [&](const QString &label, const QVector<double> &v, double factor, int decimals) {
        out << label;
        for (int i = 0; i < n; ++i)
            out << '\t' << fixed(i < v.size() ? v.at(i) * factor : -1.0, decimals);
        out << '\n';
    };
    out << "Vorel2\n"
        << QStringLiteral("Trafic routier par plages (température équivalente)") << '\n'
        << '\n'
        << dateLine << '\n'
        << tr("Nombre de plages horaires") << '\n'
        << n << '\n'
        << tr("Trafic journalier PL") << '\n'
        << QString::number(m_totalTraffic, 'g', 6) << '\n'
        << (m_weOption ? tr("Option week-end sélectionnée :") : tr("Option week-end non sélectionnée :")) << '\n'
        << (m_weOption ? "1" : "0") << '\n'
        << tr("Taux samedi (%)") << '\n'
        << (m_weOption ? fixed(m_satCoeff * 100.0, 1) : tr("Mêmes taux par plage que les autres jours de la semaine"))
        << '\n'
        << tr("Taux dimanche (%)") << '\n'
        << (m_weOption ? fixed(m_sunCoeff * 100.0, 1) : tr("Mêmes taux par plage que les autres jours de la semaine"))
        << '\n'
        << '\n'
        << tr("Plages horaires") << '\n'
        << tr("Plage");
    for (int i = 0; i < n; ++i)
        out << '\t' << (i + 1);
    out << '\n';
    row(tr("H1 (h)"), m_h1, 1.0, 2);
    row(tr("H2 (h)"), m_h2, 1.0, 2);
    row(tr("Taux (%)"), m_propTraffic, 100.0, TrafficRules::SHARE_DECIMALS);
    // Whole vehicles, cut as the calculation cuts an hour's count: a one-hour slot read back counts the vehicles it
    // counted when it was saved, on every day of the week.
    auto counts = [&](const QString &label, double factor) {
        out << label;
        for (int i = 0; i < n; ++i)
            out << '\t'
                << (i < m_hTraffic.size() ? fixed(wholeVehicles(m_hTraffic.at(i) * factor), 0) : fixed(-1.0, 0));
        out << '\n';
    };
    counts(tr("Trafic (PL)"), 1.0);
    if (m_weOption) {
        counts(tr("Samedi (PL)"), m_satCoeff);
        counts(tr("Dimanche (PL)"), m_sunCoeff);
    }
}

bool TrafficData::saveTrafficDataInFile(const QUrl &fichierEnregTraficT)
{
    const QDateTime now = QDateTime::currentDateTime();
    const bool toHistory = fichierEnregTraficT.isEmpty();
    const QString path = toHistory ? now.toString(tr("yyyy-MM-dd")) + QLatin1Char('_') + now.toString(tr("hh-mm-ss")) +
                                         QStringLiteral("_Historique.out")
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
    writeFile(target.out(),
              written.toString(tr("dd/MM/yyyy")) + QStringLiteral(" à ") + written.toString(tr("hh:mm:ss")));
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
        return integer ? tr("Ligne %1 : « %2 » n'est pas un nombre entier.").arg(i + 1).arg(text.trimmed())
                       : tr("Ligne %1 : « %2 » n'est pas un nombre écrit avec un point décimal.")
                             .arg(i + 1)
                             .arg(text.trimmed());
    };
    auto outOfRange = [&](int i, const QString &text) {
        return tr("Ligne %1 : %2 est hors des valeurs admises.").arg(i + 1).arg(text.trimmed());
    };
    // A value of one of the page's quantities beyond what the page takes, named with its range.
    auto beyond = [&](int i, const QString &text, const QString &what, const QuantityRule &rule, const QString &unit) {
        return tr("Ligne %1 : %2 n'est pas %3 %4.").arg(i + 1).arg(text.trimmed(), what, rule.range(unit));
    };
    if (lines.size() < 17)
        return tr("Le fichier s'arrête à la ligne %1, avant la ligne des plages : il est incomplet.").arg(lines.size());
    if (!line(0).contains(QLatin1String("Vorel2")))
        return missing(0, QStringLiteral("Vorel2"));
    if (!line(1).contains(tr("Trafic routier par plages")))
        return missing(1, tr("Trafic routier par plages"));
    int n = 0;
    if (!toInteger(line(5), n))
        return notANumber(5, line(5), true);
    if (n < 1 || n > 24 * 60)
        return outOfRange(5, line(5));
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
        return outOfRange(9, line(9));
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
    if (!line(15).contains(tr("Plages horaires")))
        return missing(15, tr("Plages horaires"));
    if (!line(16).contains(tr("Plage")))
        return missing(16, tr("Plage"));
    auto fieldCount = [&](int i, int count) {
        return tr("Ligne %1 : %2 champs séparés par des tabulations au lieu de %3.").arg(i + 1).arg(count).arg(n + 1);
    };
    if (line(16).split(QLatin1Char('\t')).size() != n + 1)
        return fieldCount(16, line(16).split(QLatin1Char('\t')).size());
    QVector<double> h1, h2, share, count;
    // The line each share was read from, to name it when it disagrees with the count beside it.
    QVector<int> shareLines;
    for (int i = 17; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char('\t'));
        if (f.size() != n + 1)
            return fieldCount(i, f.size());
        QVector<double> *target = nullptr;
        double factor = 1.0;
        if (f.at(0).contains(QLatin1String("H1")))
            target = &h1;
        else if (f.at(0).contains(QLatin1String("H2")))
            target = &h2;
        else if (f.at(0).contains(QLatin1String("Taux"))) {
            target = &share;
            factor = 0.01;
        } else if (f.at(0).contains(tr("Trafic")))
            target = &count;
        if (!target)
            continue;
        // One slot value that is not a number leaves a slot without it: the file is refused with the line. An hour
        // outside the day is no slot the page can show.
        const bool hours = target == &h1 || target == &h2;
        for (int j = 1; j <= n; ++j) {
            double v = 0.0;
            if (!toReal(f.at(j), v))
                return notANumber(i, f.at(j), false);
            if (hours && !TrafficRules::HOUR.within(v))
                return beyond(i, f.at(j), tr("une heure"), TrafficRules::HOUR, QStringLiteral("h"));
            // No slot carries fewer than no vehicles.
            if (!hours && v < 0.0)
                return outOfRange(i, f.at(j));
            target->append(v * factor);
            if (target == &share)
                shareLines.append(i);
        }
    }
    // A file cut before one of the four rows has no value for its slots: nothing is made up for them.
    if (h1.size() < n || h2.size() < n || share.size() < n || count.size() < n)
        return tr("Le fichier s'arrête avant d'avoir donné les lignes H1, H2, Taux et Trafic de toutes les plages : il "
                  "est incomplet.");
    // The counts are the traffic the file was saved with, whole vehicles; the shares, to a tenth of a percent, only
    // approach them. The slots take the counts and the shares they make of the daily traffic, so that the traffic
    // shown and used is the one saved, and stays so when the daily traffic is changed and set back. A share that
    // does not round to its count's (a row edited by hand) leaves the file's traffic in doubt: it is refused.
    const double shareStep = std::pow(10.0, -TrafficRules::SHARE_DECIMALS);
    for (int j = 0; j < n; ++j) {
        const double made = count.at(j) / m_totalTraffic * 100.0;
        // Half a step of the share, the vehicle the count's cut to whole vehicles may drop, and the daily traffic's
        // own six digits.
        const double tolerance = 0.5 * shareStep + 100.0 / m_totalTraffic + 1e-5 * made + 1e-9;
        if (!(std::fabs(share.at(j) * 100.0 - made) <= tolerance))
            return tr("Ligne %1 : le taux de la plage %2, %3 %, ne correspond pas à son trafic de %4 PL sur %5 PL par "
                      "jour (%6 %).")
                .arg(shareLines.at(j) + 1)
                .arg(j + 1)
                .arg(QString::number(share.at(j) * 100.0, 'f', TrafficRules::SHARE_DECIMALS))
                .arg(QuantityRule::shown(count.at(j)))
                .arg(QuantityRule::shown(m_totalTraffic))
                .arg(QString::number(made, 'f', TrafficRules::SHARE_DECIMALS + 2));
    }
    m_h1 = h1.mid(0, n);
    m_h2 = h2.mid(0, n);
    m_hTraffic = count.mid(0, n);
    m_propTraffic.clear();
    for (int j = 0; j < n; ++j)
        m_propTraffic.append(m_hTraffic.at(j) / m_totalTraffic);
    return QString();
}
