/*
 * Lays the x values and the y lines of a mesh in several patterns: evenly spaced, at a fixed step,
 * between given abscissas, with extra values, or around wheels. Each pattern replaces the previous
 * mesh, filling the x list first and then copying one y list onto every x, because the number of
 * copies is the length of the x list. The stored bounds are kept beside the lists and can differ
 * from the values laid.
 */
#include "grille.h"

#include <algorithm>
#include <cmath>

namespace {
// Beyond the last wheel the response of an aircraft has died out: one point this far (m) on each side closes a line.
constexpr double OUTER_DISTANCE = 100.0;
} // namespace

Grille::Grille(QObject *parent) : QObject(parent) {}

QList<double> Grille::regular(double min, double max, int count)
{
    QList<double> values;
    if (count < 1) {
        // A count below one gives one value, the start: a mesh always has a point to compute.
        values.append(min);
        return values;
    }
    // count is a number of intervals: 0 to 10 with 4 gives the five values 0, 2.5, 5, 7.5, 10.
    const double step = (max - min) / count;
    values.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        values.append(i * step + min);
    return values;
}

void Grille::setBounds(double xmin, double ymin, double xmax, double ymax)
{
    m_xMin = xmin;
    m_yMin = ymin;
    m_xMax = xmax;
    m_yMax = ymax;
    m_longueurX = xmax - xmin;
    m_longueurY = ymax - ymin;
}

void Grille::fillY(const QList<double> &ys)
{
    m_listY.clear();
    m_listY.reserve(m_listX.size());
    for (int i = 0; i < m_listX.size(); ++i)
        m_listY.append(ys);
}

void Grille::putNoseInFront(QList<double> &xs)
{
    // The nose gear stands at x = 0 of the aircraft frame.
    xs.prepend(1.0);
    // Prepending backwards puts -1, 0, 1 at the head without sorting: -20, 30 becomes -1, 0, 1,
    // -20, 30. The stored bounds do not take these three into account.
    xs.prepend(0.0);
    xs.prepend(-1.0);
}

void Grille::maillerRegulier(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY)
{
    m_typeMaillage = 1;
    setBounds(xmin, ymin, xmax, ymax);
    m_listX = regular(xmin, xmax, nbElemX);
    fillY(regular(ymin, ymax, nbElemY));
}

void Grille::maillerLigneLongitudinale(double ixmin, double ixmax, double y, int inbElemX)
{
    Q_UNUSED(y)
    m_typeMaillage = 1;
    m_xMin = ixmin;
    m_xMax = ixmax;
    m_longueurX = ixmax - ixmin;
    m_listX = regular(ixmin, ixmax, inbElemX);
    fillY(QList<double>{0.0});
}

void Grille::maillerPasX(double xmin, double ymin, double xmax, double ymax, double pasX, int nbElemY, bool avecNez)
{
    m_typeMaillage = 3;
    setBounds(xmin, ymin, xmax, ymax);
    m_listX.clear();
    // A step that is not positive would never reach xmax: the range is then laid as its two ends.
    const int n = pasX > 0.0 ? static_cast<int>(std::ceil((xmax - xmin) / pasX)) : 1;
    const double step = pasX > 0.0 ? pasX : xmax - xmin;
    // The step is kept whole, so the last x can pass xmax: 0 to 10 by 3 gives 0, 3, 6, 9, 12.
    for (int i = 0; i <= std::max(n, 0); ++i)
        m_listX.append(i * step + xmin);
    if (avecNez)
        putNoseInFront(m_listX);
    fillY(regular(ymin, ymax, nbElemY));
}

void Grille::maillerEntreX(const QList<double> &xs, double ymin, double ymax, double pasX, int nbElemY, bool avecNez)
{
    m_typeMaillage = 3;
    m_listX.clear();
    m_listY.clear();
    if (xs.isEmpty())
        return;
    setBounds(xs.first(), ymin, xs.last(), ymax);
    for (int k = 1; k < xs.size(); ++k) {
        const double gap = xs.at(k) - xs.at(k - 1);
        // Each gap is cut into equal parts no longer than pasX, which keeps the given abscissas
        // exactly: 0, 10, 14 with 4 gives 0, 3.33, 6.67, 10, 14. A repeated abscissa gives n = 0
        // and simply stays repeated.
        const int n = pasX > 0.0 ? static_cast<int>(std::ceil(gap / pasX)) : 1;
        double value = xs.at(k - 1);
        m_listX.append(value);
        for (int j = 1; j < n; ++j) {
            value += gap / n;
            m_listX.append(value);
        }
    }
    m_listX.append(xs.last());
    if (avecNez)
        putNoseInFront(m_listX);
    fillY(regular(ymin, ymax, nbElemY));
}

void Grille::maillerRegulierAvecX(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY,
                                  const QList<double> &xSup)
{
    m_typeMaillage = 3;
    setBounds(xmin, ymin, xmax, ymax);
    m_listX = regular(xmin, xmax, nbElemX);
    for (double g : xSup) {
        // The match is exact, so a value that differs from a mesh point only by rounding is added
        // as a further x.
        if (xmin < g && g < xmax && !m_listX.contains(g))
            m_listX.append(g);
    }
    std::sort(m_listX.begin(), m_listX.end());
    fillY(regular(ymin, ymax, nbElemY));
}

void Grille::maillerRegulierAvecY(double xmin, double ymin, double xmax, double ymax, int nbElemX, int nbElemY,
                                  const QList<double> &ySup)
{
    m_typeMaillage = 3;
    setBounds(xmin, ymin, xmax, ymax);
    m_listX = regular(xmin, xmax, nbElemX);
    QList<double> ys = regular(ymin, ymax, nbElemY);
    for (double g : ySup) {
        if (ymin < g && g < ymax && !ys.contains(g))
            ys.append(g);
    }
    // Sorting has to come before fillY, which copies the list as it stands.
    std::sort(ys.begin(), ys.end());
    fillY(ys);
}

void Grille::maillerRoues(const Grille *reference, const QList<double> &xRoues)
{
    // Copied before the lists are cleared, so a mesh can be its own reference.
    const QList<double> ys = reference ? reference->getListY() : QList<double>{0.0};
    m_listX.clear();
    if (xRoues.isEmpty()) {
        m_listY.clear();
        return;
    }
    m_listX.append(xRoues.first() - OUTER_DISTANCE);
    for (int k = 0; k < xRoues.size(); ++k) {
        // Wheels at 0 and 2 give -100, 0, 1, 2, 102, that is 2n + 1 values for n wheels.
        if (k > 0)
            m_listX.append((xRoues.at(k - 1) + xRoues.at(k)) * 0.5);
        m_listX.append(xRoues.at(k));
    }
    m_listX.append(xRoues.last() + OUTER_DISTANCE);
    fillY(ys);
    setBounds(m_listX.first(), ys.isEmpty() ? 0.0 : ys.first(), m_listX.last(), ys.isEmpty() ? 0.0 : ys.last());
}
