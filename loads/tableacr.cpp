#include "tableacr.h"

#include "consoletrace.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {
constexpr int FIRST_MASS_FIELD = 8;
constexpr int LAST_MASS_FIELD = 28;
constexpr int ACR_OFFSET = 23; // the ACR of a mass stands this many fields to its right
constexpr int MIN_ACR_FIELDS = LAST_MASS_FIELD + ACR_OFFSET + 1;

double toNumber(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}
} // namespace

TableAcr::TableAcr()
{
    initTable(4);
}

void TableAcr::initTable(int n)
{
    m_masses.clear();
    for (auto &list : m_acr)
        list.clear();
    for (int j = 0; j < n; ++j) {
        for (auto &list : m_acr)
            list.append(50.0 * j);
        m_masses.append(100.0 * j);
    }
}

QStringList TableAcr::readLines(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    in.setCodec("ISO-8859-1");
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

void TableAcr::readAcrTable(const QString &path, const QString &constructeur, const QString &type,
                            const QString &modele, const QString &version)
{
    readAcrTable(readLines(path), constructeur, type, modele, version);
}

void TableAcr::readAcrTable(const QStringList &lines, const QString &constructeur, const QString &type,
                            const QString &modele, const QString &version)
{
    // Fields 0 to 3 equal the key exactly when the row starts with the key and its separators.
    const QString prefix = constructeur + QLatin1Char(';') + type + QLatin1Char(';') + modele + QLatin1Char(';') +
                           version + QLatin1Char(';');
    for (int at = 1; at < lines.size(); ++at) { // line 0 is the header
        if (!lines[at].startsWith(prefix))
            continue;

        // The block is read into a fresh table and kept only when its four rows are complete, so that a truncated
        // file never leaves a half-filled table.
        TableAcr fresh;
        fresh.initTable(0);
        for (int row = 0; row < NB_CLASSES; ++row) {
            if (at + row >= lines.size() || !lines[at + row].startsWith(prefix))
                return;
            const QStringList fields = lines[at + row].split(QLatin1Char(';'));
            if (fields.size() < MIN_ACR_FIELDS)
                return;
            QList<double> &classList = fresh.m_acr[NB_CLASSES - 1 - row]; // rows come in the order D, C, B, A
            for (int c = FIRST_MASS_FIELD; c <= LAST_MASS_FIELD; ++c) {
                const double mass = toNumber(fields[c]);
                if (!fresh.m_masses.contains(mass)) {
                    fresh.m_masses.append(mass);
                    classList.append(toNumber(fields[c + ACR_OFFSET]));
                }
            }
            if (row < NB_CLASSES - 1)
                fresh.m_masses.clear();
            std::sort(classList.begin(), classList.end());
        }
        std::sort(fresh.m_masses.begin(), fresh.m_masses.end());
        *this = fresh;
        return;
    }
}

double TableAcr::interpolateAcr(double masseT, int iTypeSol) const
{
    ConsoleTrace::line(QStringLiteral("Cacul de l'acr par interpolation"));
    ConsoleTrace::Line() << m_masses;
    for (const auto &list : m_acr)
        ConsoleTrace::Line() << list;
    ConsoleTrace::Line() << masseT;

    if (iTypeSol < 0 || iTypeSol >= NB_CLASSES)
        return 0.0;
    const QList<double> &acr = m_acr[iTypeSol];
    // Only the points that have both a mass and a rating take part; with a single point the rating is constant.
    const int n = std::min(m_masses.size(), acr.size());
    if (n == 0)
        return 0.0;
    if (n == 1)
        return acr[0];

    int i = 0;
    while (i < n && m_masses[i] <= masseT)
        ++i;
    int lo = 0;
    if (i == n)
        lo = n - 2;
    else if (i > 0)
        lo = i - 1;
    const double m0 = m_masses[lo], m1 = m_masses[lo + 1];
    if (m1 == m0)
        return acr[lo];
    return acr[lo] + (masseT - m0) * (acr[lo + 1] - acr[lo]) / (m1 - m0);
}
