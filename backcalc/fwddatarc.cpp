#include "fwddatarc.h"

#include "consoletrace.h"
#include "regularfile.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
const QString RADIUS_KEY = QStringLiteral("Load plate radius [mm].");
const QString OFFSETS_KEY = QStringLiteral("Radial offset [cm].....");
const QString STATION_KEY = QStringLiteral("Chainage[m]............");
// The drop-count field starts with a fixed-width label.
constexpr int DROP_COUNT_PREFIX = 14;
// Two drops whose forces differ by less than this share of the first belong to one force level.
constexpr double FORCE_LEVEL_SHARE = 0.05;

int parseInteger(const QString &field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : 0;
}

double extreme(const QList<double> &list, bool largest)
{
    if (list.isEmpty())
        return 0.0;
    return largest ? *std::max_element(list.begin(), list.end()) : *std::min_element(list.begin(), list.end());
}

// Reads the export line by line, without its line end, in the system's 8-bit encoding.
class LineReader
{
public:
    explicit LineReader(QFile &file) : m_file(file) {}
    bool next(QString &line)
    {
        if (m_file.atEnd())
            return false;
        QByteArray bytes = m_file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        line = QString::fromLocal8Bit(bytes);
        return true;
    }

private:
    QFile &m_file;
};
} // namespace

// What one reading gathers before it replaces the current measurements.
struct FwdDataRC::FileData
{
    QList<double> x;
    QList<QList<double>> basins;
    QList<double> forces;
    QList<int> dropNumbers;
    QList<double> chainages;
    double plateRadius = 0.0;
    bool hasRadius = false;
    int dropCount = 0;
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
    const int at = qBound(0, i, m_x.size());
    m_x.insert(at, x);
    m_y.insert(at, y);
    m_deflexion.insert(at, deflexion);
}

int FwdDataRC::removeMeasure(int i)
{
    if (i < 0 || i >= m_x.size())
        return -1;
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
    m_forceLevels.clear();
    m_basinLevel.clear();
    m_chainages.clear();
    m_perUnitForce = false;
}

void FwdDataRC::example1()
{
    clearMeasures();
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

double FwdDataRC::parseGermanNumber(const QString &field, bool *ok)
{
    QString text = field.trimmed();
    text.remove(QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool parsed = false;
    const double value = QLocale::c().toDouble(text, &parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

int FwdDataRC::readFileFwd(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("READ FILE FWD"));
    QFile file(url.toLocalFile());
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("READ FILE FWD: file not found"));
        return 1;
    }
    // Read into a fresh set: a file that brings no usable drop leaves the current measurements as they are.
    FileData data;
    LineReader reader(file);
    int sensorCount = 0;
    QString line;
    while (reader.next(line)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString &key = fields.at(0);
        if (key == RADIUS_KEY && fields.size() > 1) {
            data.plateRadius = parseGermanNumber(fields.at(1)) / 1000.0;
            data.hasRadius = true;
        } else if (key == OFFSETS_KEY) {
            data.x.clear();
            for (int k = 1; k < fields.size(); ++k)
                data.x.append(parseGermanNumber(fields.at(k)) / 100.0);
            sensorCount = data.x.size();
        } else if (key == STATION_KEY) {
            data.chainages.append(fields.size() > 1 ? parseGermanNumber(fields.at(1)) : 0.0);
            QString skipped;
            int lines = 0;
            while (lines < 7 && reader.next(skipped))
                ++lines;
            if (lines < 7)
                break;
            const QStringList countFields = skipped.split(QLatin1Char('\t'));
            const int dropLines = countFields.size() > 1
                                      ? parseInteger(countFields.at(1).mid(DROP_COUNT_PREFIX).remove(QLatin1Char(' ')))
                                      : 0;
            if (!reader.next(skipped) || !reader.next(skipped))
                break;
            // The count is the file's word: the loop also stops where the lines end.
            for (int d = 0; d < dropLines && reader.next(line); ++d) {
                const QStringList drop = line.split(QLatin1Char('\t'));
                if (sensorCount == 0 || drop.size() < sensorCount + 3) {
                    ConsoleTrace::Line() << "READ FILE FWD: drop line with too few fields skipped:" << line;
                    continue;
                }
                bool forceRead = false;
                const double force = parseGermanNumber(drop.at(sensorCount + 2), &forceRead);
                if (!forceRead || force <= 0.0) {
                    // Every deflection is divided by its force: a drop without a usable one cannot be used.
                    ConsoleTrace::Line() << "READ FILE FWD: drop without a usable force skipped:" << line;
                    continue;
                }
                const int dropNumber = parseInteger(drop.at(0));
                QList<double> basin;
                for (int k = 1; k <= sensorCount; ++k)
                    basin.append(parseGermanNumber(drop.at(k)));
                data.dropNumbers.append(dropNumber);
                data.dropCount = std::max(data.dropCount, dropNumber);
                data.basins.append(basin);
                data.forces.append(force);
            }
        }
    }
    if (data.basins.isEmpty()) {
        ConsoleTrace::line(QStringLiteral("READ FILE FWD: no usable drop, measurements kept"));
        return 2;
    }

    clearMeasures();
    for (double x : qAsConst(data.x)) {
        m_x.append(x);
        m_y.append(0.0);
        m_deflexion.append(0.0);
    }
    m_basins = data.basins;
    m_forces = data.forces;
    m_dropNumbers = data.dropNumbers;
    m_chainages = data.chainages;
    m_dropCount = data.dropCount;
    if (data.hasRadius)
        m_plateRadius = data.plateRadius;
    ConsoleTrace::Line() << "Bassins:" << m_basins;
    ConsoleTrace::Line() << "Drops:" << m_dropNumbers;
    ConsoleTrace::Line() << "Forces:" << m_forces;
    calculateBasinStatistics();
    return 0;
}

void FwdDataRC::recomputeMeanBasin()
{
    for (int i = 0; i < m_deflexion.size(); ++i) {
        double sum = 0.0;
        int count = 0;
        for (int b = 0; b < m_basins.size(); ++b) {
            if (i < m_basins.at(b).size()) {
                sum += m_basins.at(b).at(i) / m_forces.at(b);
                ++count;
            }
        }
        m_deflexion[i] = count > 0 ? sum / count : 0.0;
    }
    m_perUnitForce = true;
}

void FwdDataRC::calculateBasinStatistics()
{
    recomputeMeanBasin();

    QList<double> openers;
    m_basinLevel.clear();
    for (double force : qAsConst(m_forces)) {
        int level = 0;
        while (level < openers.size() &&
               !(std::fabs(force - openers.at(level)) < FORCE_LEVEL_SHARE * openers.at(level)))
            ++level;
        if (level == openers.size())
            openers.append(force);
        m_basinLevel.append(level);
    }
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
        const double mean = sum / count;
        m_forceLevels.append(mean);
        spread.append(std::sqrt(std::max(0.0, squares / count - mean * mean)));
    }
    ConsoleTrace::Line() << "Calcul des moyennes" << m_deflexion << m_forceLevels;
    ConsoleTrace::Line() << "Calcul des ecarts types" << spread;
}

void FwdDataRC::excludeSelectedBassins()
{
    for (int b = m_basins.size() - 1; b >= 0; --b) {
        if (m_forcesToExclude.contains(m_basinLevel.value(b, -1)) || m_dropsToExclude.contains(m_dropNumbers.at(b))) {
            m_basins.removeAt(b);
            m_forces.removeAt(b);
            m_dropNumbers.removeAt(b);
            m_basinLevel.remove(b);
        }
    }
    ConsoleTrace::Line() << "Bassins:" << m_basins;
    ConsoleTrace::Line() << "Drops:" << m_dropNumbers;
    ConsoleTrace::Line() << "Forces:" << m_forces;
    m_forcesToExclude.clear();
    m_dropsToExclude.clear();
    // The fit uses what remains; with no drop left the working basin stays as it was rather than turning to zeros.
    if (!m_basins.isEmpty() && m_perUnitForce)
        recomputeMeanBasin();
}
