// The rating list the program reads its aircraft classification ratings from: a header, then for each aircraft four
// rows (subgrade classes D, C, B, A) of 70 fields giving 21 masses, the 21 ratings and polynomial fits of the
// ratings against the mass.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class AcrList
{
public:
    static constexpr int NB_MASSES = 21;
    static constexpr int NB_FIELDS = 70;
    static constexpr int NB_CLASSES = 4; // 0 A to 3 D

    struct Block
    {
        QStringList key;            // manufacturer, model, type, weight variant
        double pressure = 0.0;      // MPa, main-gear tyre pressure
        double sharePercent = 0.0;  // share of the mass on all main gears, %
        int wheels = 0;             // main-gear wheels
        std::vector<double> masses; // t, ascending
        std::array<std::vector<double>, NB_CLASSES> acr;
    };

    // 21 masses (t, to the kg) evenly spaced from 40 % to 110 % of the maximum ramp mass (kg).
    static std::vector<double> masses(double maxRampMassKg);
    static QString header();
    // The four rows of a block, class D first.
    static QStringList rows(const Block &block);
    // Least-squares polynomial of the given degree, highest power first, and its coefficient of determination.
    static std::vector<double> fit(const std::vector<double> &x, const std::vector<double> &y, int degree,
                                   double *rSquared);
    // Header and rows, lines ended by CR LF, in Latin-1; the file is replaced only when everything was written.
    static bool write(const QString &path, const QStringList &rows, QString *error);
};
