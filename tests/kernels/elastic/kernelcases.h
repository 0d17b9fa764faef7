// Reads the kernel test cases written by makereference: per case the structure, the load radius, the radial
// distances, and for every radial distance and point the independent solution and, in the pinned file, the kernel's
// answer when the values were pinned.
#ifndef KERNELCASES_H
#define KERNELCASES_H

#include "noyau5call.h"

#include <QFile>
#include <QString>
#include <QTextStream>
#include <QVector>
#include <cmath>

struct KernelCase
{
    // Seven values per radial distance k and point p, at index k * points + p.
    struct Values
    {
        double v[7];
    };

    QString name;
    double loadRadius = 0.0;
    QVector<TestLayer> layers;
    QVector<double> radii;
    int points = 0;
    // sigma r, sigma theta, sigma z, tau rz, u, w, (dw/dr) / r (on the axis d2w/dr2); unit pressure, compression
    // positive.
    QVector<Values> reference;
    // The kernel's 4 stresses and displacement values 0, 1, 2 when pinned.
    QVector<Values> pinned;

    const Values &referenceAt(int k, int p) const { return reference[k * points + p]; }
    const Values &pinnedAt(int k, int p) const { return pinned[k * points + p]; }
    // The point's depth, by rank.
    double depth(int p) const
    {
        for (const TestLayer &l : layers) {
            if (p < l.depths.size()) {
                return l.depths[p];
            }
            p -= l.depths.size();
        }
        return NAN;
    }
    // The displacement value 2 of the independent solution: |r / (2 dw/dr)|, on the axis 1 / (2 |d2w/dr2|).
    double referenceCurvatureRadius(int k, int p) const { return std::fabs(0.5 / referenceAt(k, p).v[6]); }
};

Q_DECLARE_METATYPE(KernelCase)

// All cases of a data file; empty, with the reason in error, when the file cannot be read whole.
inline QVector<KernelCase> readKernelCases(const QString &path, QString *error)
{
    QVector<KernelCase> cases;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QTextStream in(&file);
    KernelCase current;
    bool open = false;
    int lineNumber = 0;
    auto fail = [&](const QString &why) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
        return QVector<KernelCase>();
    };
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const int space = line.indexOf(QLatin1Char(' '));
        const QString key = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        if (key == QLatin1String("case")) {
            current = KernelCase();
            current.name = rest;
            open = true;
            continue;
        }
        if (!open) {
            return fail(QStringLiteral("outside a case"));
        }
        QVector<double> numbers;
        if (key != QLatin1String("end")) {
            for (const QString &item : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                bool ok = false;
                numbers.append(item == QLatin1String("-inf") ? -INFINITY : item.toDouble(&ok));
                if (!ok && item != QLatin1String("-inf")) {
                    return fail(QStringLiteral("not a number: ") + item);
                }
            }
        }
        if (key == QLatin1String("load") && numbers.size() == 1) {
            current.loadRadius = numbers[0];
        } else if (key == QLatin1String("layer") && numbers.size() >= 4) {
            current.layers.append({numbers[0], numbers[1], numbers[2], numbers[3], numbers.mid(4)});
            current.points += numbers.size() - 4;
        } else if (key == QLatin1String("radii") && !numbers.isEmpty()) {
            current.radii = numbers;
        } else if ((key == QLatin1String("ref") || key == QLatin1String("pin")) && numbers.size() == 9) {
            QVector<KernelCase::Values> &list = key == QLatin1String("ref") ? current.reference : current.pinned;
            if (numbers[0] * current.points + numbers[1] != list.size()) {
                return fail(QStringLiteral("values out of order"));
            }
            KernelCase::Values values;
            for (int v = 0; v < 7; ++v) {
                values.v[v] = numbers[2 + v];
            }
            list.append(values);
        } else if (key == QLatin1String("end")) {
            const int expected = current.points * current.radii.size();
            if (current.reference.size() != expected ||
                (!current.pinned.isEmpty() && current.pinned.size() != expected)) {
                return fail(QStringLiteral("case %1 has not every value").arg(current.name));
            }
            cases.append(current);
            open = false;
        } else {
            return fail(QStringLiteral("unexpected line"));
        }
    }
    if (open || cases.isEmpty()) {
        return fail(QStringLiteral("unfinished or empty"));
    }
    return cases;
}

#endif
