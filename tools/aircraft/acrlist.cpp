/*
 * Turns blocks of ratings into a semicolon-separated list of 70 fields, one row per subgrade
 * class. The rows are filled by fixed field number, so the positions set below and the order of
 * titles in the header must change together. Each row also carries three polynomial fits of rating
 * against mass, computed as the row is built. Writing puts the header before the rows and replaces
 * the target file only once everything is written.
 */
#include "acrlist.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {
// Field numbers count from 0. The 21 masses fill 8 to 28, 29 stays blank, and the 21 ratings fill
// 31 to 51.
constexpr int FIRST_MASS = 8;
constexpr int CLASS_FIELD = 30;
constexpr int FIRST_ACR = 31;
// A fit of degree d takes d + 1 fields and one more for its R2: degree 2 uses 53 to 55 and 56,
// degree 4 uses 64 to 68 and 69, the last field.
constexpr int FITS[3][2] = {{53, 2}, {58, 3}, {64, 4}}; // first field, degree
const char *const CLASS_LETTERS = "ABCD";

// Shortest decimal form with at most the given decimals.
QString decimal(double value, int decimals)
{
    // With 3 decimals, 95 goes from 95.000 to 95. and then 95. Zeros are cut only after a decimal
    // point, so 100 keeps its own, and a tiny negative value ends as 0.
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double binomial(int n, int k)
{
    // Multiplying before dividing keeps each step a whole number: C(4, 2) goes 1, 3, 6.
    double b = 1.0;
    for (int i = 1; i <= k; ++i)
        b = b * (n - k + i) / i;
    return b;
}
} // namespace

std::vector<double> AcrList::masses(double maxRampMassKg)
{
    std::vector<double> out;
    // Kilograms in, tonnes out, rounded to the kilogram: for 79242 kg, step 7 is 64.5 %, or
    // 51111.09 kg, stored as 51.111.
    for (int i = 0; i < NB_MASSES; ++i)
        out.push_back(std::round(maxRampMassKg * (40.0 + 3.5 * i) / 100.0) / 1000.0);
    return out;
}

QString AcrList::header()
{
    QStringList h{"Constructeur",
                  "Type",
                  "Modele",
                  "Version",
                  "Pression atterrisseur",
                  "Pourcentage masse atterrisseur",
                  "Nombre de roues atterrisseur",
                  ""};
    for (int i = 1; i <= NB_MASSES; ++i)
        h << QStringLiteral("Masse %1").arg(i);
    h << ""
      << "Classe sol";
    for (int i = 1; i <= NB_MASSES; ++i)
        h << QStringLiteral("ACR %1").arg(i);
    h << ""
      << "C"
      << "B"
      << "A" << QStringLiteral("R\u00b2") << ""
      << "D"
      << "C"
      << "B"
      << "A"
      << "R2"
      << ""
      << "E"
      << "D"
      << "C"
      << "B"
      << "A"
      << "R2";
    return h.join(QLatin1Char(';'));
}

QStringList AcrList::rows(const Block &block)
{
    QStringList out;
    for (int c = NB_CLASSES - 1; c >= 0; --c) {
        QStringList f;
        // Every field exists before any is set by number, and those left alone become the blank
        // separators.
        for (int i = 0; i < NB_FIELDS; ++i)
            f << QString();
        // A key with fewer than four parts leaves the remaining fields empty.
        for (int i = 0; i < 4; ++i)
            f[i] = block.key.value(i);
        f[4] = decimal(block.pressure, 6);
        f[5] = decimal(block.sharePercent, 3);
        f[6] = QString::number(block.wheels);
        // The block must hold 21 masses and as many ratings for each class, since they are read
        // without a check on size.
        for (int i = 0; i < NB_MASSES; ++i) {
            f[FIRST_MASS + i] = decimal(block.masses[i], 3);
            f[FIRST_ACR + i] = QString::number(block.acr[c][i], 'f', 4);
        }
        f[CLASS_FIELD] = QString(QLatin1Char(CLASS_LETTERS[c]));
        for (const auto &fitAt : FITS) {
            double r2 = 0.0;
            const std::vector<double> coefficients = fit(block.masses, block.acr[c], fitAt[1], &r2);
            for (size_t k = 0; k < coefficients.size(); ++k)
                f[fitAt[0] + static_cast<int>(k)] = QString::number(coefficients[k], 'g', 6);
            f[fitAt[0] + fitAt[1] + 1] = QString::number(r2, 'f', 6);
        }
        out << f.join(QLatin1Char(';'));
    }
    return out;
}

std::vector<double> AcrList::fit(const std::vector<double> &x, const std::vector<double> &y, int degree,
                                 double *rSquared)
{
    // Normal equations in u = (x - middle) / half, which keeps them well conditioned, then back to powers of x.
    const int n = degree + 1;
    // Both vectors must be non-empty and of equal length.
    const double lo = *std::min_element(x.begin(), x.end());
    const double hi = *std::max_element(x.begin(), x.end());
    const double middle = 0.5 * (lo + hi);
    // If all x are equal, a half-width of 1 avoids dividing by zero.
    const double half = hi > lo ? 0.5 * (hi - lo) : 1.0;
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
    for (size_t p = 0; p < x.size(); ++p) {
        const double u = (x[p] - middle) / half;
        // Sums need powers of u up to 2 * degree; the last column of m holds the right-hand side.
        std::vector<double> powers(2 * n, 1.0);
        for (int k = 1; k < 2 * n; ++k)
            powers[k] = powers[k - 1] * u;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                m[i][j] += powers[i + j];
            m[i][n] += y[p] * powers[i];
        }
    }
    for (int col = 0; col < n; ++col) { // Gauss-Jordan with partial pivoting
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < n; ++r) {
            // A column with a zero pivot is left as it is, and its coefficient becomes 0 below.
            if (r == col || m[col][col] == 0.0)
                continue;
            const double k = m[r][col] / m[col][col];
            for (int j = col; j <= n; ++j)
                m[r][j] -= k * m[col][j];
        }
    }
    std::vector<double> inU(n);
    for (int i = 0; i < n; ++i)
        inU[i] = m[i][i] != 0.0 ? m[i][n] / m[i][i] : 0.0;
    // sum a_k ((x - middle) / half)^k = sum_j x^j sum_{k>=j} a_k C(k, j) (-middle)^(k-j) / half^k
    std::vector<double> inX(n, 0.0);
    // With middle 10 and half 2, 5 + 4u becomes -15 + 2x.
    for (int k = 0; k < n; ++k)
        for (int j = 0; j <= k; ++j)
            inX[j] += inU[k] * binomial(k, j) * std::pow(-middle, k - j) / std::pow(half, k);

    double mean = 0.0;
    for (double v : y)
        mean += v;
    mean /= y.size();
    double residual = 0.0;
    double total = 0.0;
    for (size_t p = 0; p < x.size(); ++p) {
        // The residual is taken in u, so the digits lost in the change to powers of x do not
        // affect R2.
        const double u = (x[p] - middle) / half;
        double value = 0.0;
        for (int k = n - 1; k >= 0; --k)
            value = value * u + inU[k];
        residual += (y[p] - value) * (y[p] - value);
        total += (y[p] - mean) * (y[p] - mean);
    }
    // Ratings with no spread about their mean count as a perfect fit, which also avoids 0 / 0.
    if (rSquared)
        *rSquared = total > 0.0 ? 1.0 - residual / total : 1.0;
    // Reversed to put the highest power first, as the column titles expect.
    return std::vector<double>(inX.rbegin(), inX.rend());
}

bool AcrList::write(const QString &path, const QStringList &rows, QString *error)
{
    // QSaveFile writes to a temporary file, so a failure before the commit leaves an existing list
    // untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes = header().toLatin1() + "\r\n";
    for (const QString &row : rows)
        bytes += row.toLatin1() + "\r\n";
    // The commit is tried only after a full write; returning without it discards the temporary
    // file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
