/*
 * Stores curves as parallel coordinate lists and answers reads by index, giving a default value
 * when an index is out of range. Curves enter through ajouterFonction undisplayed; addFctAffich
 * and rmvFctAffich flip the displayed flag, keep the displayed count in step and have the shared
 * bounding box adjusted. updatePFunct cuts the displayed curves to a rectangle and keeps the
 * copies that the getXP family reads, so it has to run again after a change of display or
 * rectangle. tabulateCriterionMaxima reads the stored curves by position, whatever their displayed
 * flag.
 */
#include "canvasdata.h"

#include "consoletrace.h"

namespace {

const QString REFUSED_LISTS =
    QStringLiteral("CanvasData::ajouterFonction : Les listes n'ont pas la même taille, insertions annulées");

struct Point
{
    double x;
    double y;
    double z;
};

struct ClipBox
{
    double xmin;
    double xmax;
    double ymin;
    double ymax;

    bool contains(const Point &p) const { return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax; }

    // Quick rejection for a segment with both ends outside: when both lie on or past the same
    // edge, it cannot cross the interior. False does not prove a crossing, since the segment may
    // still pass by a corner.
    bool bothBeyondOneEdge(const Point &p0, const Point &p1) const
    {
        return (p0.x <= xmin && p1.x <= xmin) || (p0.x >= xmax && p1.x >= xmax) || (p0.y <= ymin && p1.y <= ymin) ||
               (p0.y >= ymax && p1.y >= ymax);
    }

    // Where the segment leaves the box, walking from p0 towards p1. A vertical segment has an infinite slope, and
    // dividing by it keeps the segment's x, which is the border point wanted.
    Point exitPoint(const Point &p0, const Point &p1) const
    {
        const double s = (p1.y - p0.y) / (p1.x - p0.x);
        // No z is interpolated: border points get 0.0, while points inside the box keep their own
        // z.
        Point q{p1.x, p1.y, 0.0};
        if (p1.x > xmax) {
            q.x = xmax;
            q.y = p0.y + (xmax - p0.x) * s;
        } else if (p1.x < xmin) {
            q.x = xmin;
            q.y = p0.y + (xmin - p0.x) * s;
        }
        // This test must come second and look at q.y, because a point moved onto the x border can
        // still be too high or too low. With a box of 0 to 10 both ways, p0 (5, 5) and p1 (15,
        // 25), the slope is 2: the x step gives (10, 15), then this one gives (7.5, 10).
        if (q.y > ymax) {
            q.y = ymax;
            q.x = p0.x + (ymax - p0.y) / s;
        } else if (q.y < ymin) {
            q.y = ymin;
            q.x = p0.x + (ymin - p0.y) / s;
        }
        return q;
    }

    // Where the segment enters the box, walking from p0 towards p1: where the reversed segment leaves it.
    Point entryPoint(const Point &p0, const Point &p1) const { return exitPoint(p1, p0); }
};

void append(CanvasFunction &copy, const Point &p)
{
    copy.x.append(p.x);
    copy.y.append(p.y);
    copy.z.append(p.z);
}

// The part of one curve inside the box, as one polyline: an exit point is followed directly by the next entry point.
CanvasFunction clip(const CanvasFunction &f, const ClipBox &box)
{
    CanvasFunction copy;
    copy.name = f.name;
    const int n = f.size();
    // An end point inside the box is left for the next segment to append as its start, except on
    // the last segment, so shared points are not doubled. A one-point curve has no segment and
    // gives an empty copy.
    for (int j = 0; j + 1 < n; ++j) {
        const Point p0{f.x.at(j), f.y.at(j), f.z.at(j)};
        const Point p1{f.x.at(j + 1), f.y.at(j + 1), f.z.at(j + 1)};
        const bool last = (j == n - 2);
        const bool in0 = box.contains(p0);
        const bool in1 = box.contains(p1);
        if (in0 && in1) {
            append(copy, p0);
            if (last)
                append(copy, p1);
        } else if (in0) {
            append(copy, p0);
            append(copy, box.exitPoint(p0, p1));
        } else if (in1) {
            append(copy, box.entryPoint(p0, p1));
            if (last)
                append(copy, p1);
        } else if (!box.bothBeyondOneEdge(p0, p1)) {
            // For a box of 0 to 10 both ways, p0 (-5, 8) and p1 (5, 18) are not rejected by the
            // edge test, but the entry works out as (-3, 10), outside the box, so nothing is
            // appended.
            const Point entry = box.entryPoint(p0, p1);
            if (box.contains(entry)) {
                append(copy, entry);
                append(copy, box.exitPoint(p0, p1));
            }
        }
    }
    return copy;
}

double pointOf(const QList<double> &list, int j)
{
    return (j >= 0 && j < list.size()) ? list.at(j) : 0.0;
}

} // namespace

CanvasData::CanvasData(QObject *parent) : QObject(parent) {}

void CanvasData::ajouterFonction(const QString &name, const QList<double> &x, const QList<double> &y)
{
    // Empty lists are refused too: setBoxToFirstPoint reads point 0 without a test, and loops over
    // one list index the others by the same j.
    if (x.isEmpty() || y.size() != x.size()) {
        ConsoleTrace::line(REFUSED_LISTS);
        return;
    }
    QList<double> zeros;
    zeros.reserve(x.size());
    for (int j = 0; j < x.size(); ++j)
        zeros.append(0.0);
    appendFunction(name, x, y, zeros);
}

void CanvasData::ajouterFonction(const QString &name, const QList<double> &x, const QList<double> &y,
                                 const QList<double> &z)
{
    if (x.isEmpty() || y.size() != x.size() || z.size() != x.size()) {
        ConsoleTrace::line(REFUSED_LISTS);
        return;
    }
    appendFunction(name, x, y, z);
}

// Callers have checked the lengths. The new curve starts undisplayed, so neither the count nor the
// box changes.
void CanvasData::appendFunction(const QString &name, const QList<double> &x, const QList<double> &y,
                                const QList<double> &z)
{
    CanvasFunction f;
    f.name = name;
    f.x = x;
    f.y = y;
    f.z = z;
    m_functions.append(f);
}

int CanvasData::getNbP(int i) const
{
    return isCurve(i) ? m_functions.at(i).size() : 0;
}

double CanvasData::getX(int i, int j) const
{
    return isCurve(i) ? pointOf(m_functions.at(i).x, j) : 0.0;
}

double CanvasData::getY(int i, int j) const
{
    return isCurve(i) ? pointOf(m_functions.at(i).y, j) : 0.0;
}

double CanvasData::getZ(int i, int j) const
{
    return isCurve(i) ? pointOf(m_functions.at(i).z, j) : 0.0;
}

QString CanvasData::getNomFct(int i) const
{
    if (!isCurve(i)) {
        ConsoleTrace::line(
            QStringLiteral("CanvasData::getNomFct(int i) : pas de fonction a l'indice selectionne : i= ") +
            QString::number(i) + QStringLiteral(", nbFct= ") + QString::number(m_functions.size()));
        return QStringLiteral("erreur");
    }
    return m_functions.at(i).name;
}

QString CanvasData::getUnit(int i) const
{
    if (!isCurve(i))
        return QString();
    const QString &name = m_functions.at(i).name;
    if (name.contains(QLatin1String("Epsi")))
        return QStringLiteral(" (µ)");
    if (name.contains(QLatin1String("Sigma")))
        return QStringLiteral(" (MPa)");
    return QString();
}

bool CanvasData::isAVFunct(int i) const
{
    if (!isCurve(i)) {
        ConsoleTrace::line(
            QStringLiteral("CanvasData::isAVFunct(int i) : pas de fonction a l'indice selectionne : i= ") +
            QString::number(i) + QStringLiteral(", nbFct= ") + QString::number(m_functions.size()));
        return false;
    }
    return m_functions.at(i).name.contains(QLatin1String("VA"));
}

bool CanvasData::addFctAffich(int i)
{
    // Displaying a curve twice is refused, as a double count would keep m_nbFctAffich from
    // returning to 0 on removal.
    if (!isCurve(i) || m_functions.at(i).displayed) {
        ConsoleTrace::line(
            QStringLiteral("L'ajout de la fonction a la liste des fonctions a afficher n'a pas pu etre effectue ") +
            QString::number(i) + QStringLiteral(" / ") + QString::number(m_functions.size()));
        return false;
    }
    m_functions[i].displayed = true;
    // Must precede updateMinMax, which takes a count of 1 as the sign to drop the old box and
    // start from this curve.
    ++m_nbFctAffich;
    updateMinMax(i, true);
    return true;
}

void CanvasData::rmvFctAffich(int i)
{
    if (!isCurve(i) || !m_functions.at(i).displayed)
        return;
    m_functions[i].displayed = false;
    --m_nbFctAffich;
    // With nothing displayed, updateMinMax would fall back on one point of the last stored curve
    // and leave zero extents; this box keeps them at 0.1.
    if (m_nbFctAffich == 0) {
        resetBox(0.0, 0.1);
        return;
    }
    updateMinMax(i, false);
}

// Adding can only widen the box, so just the new curve is scanned. Removing may shrink it, and the
// box does not record which curve set a bound, so it is rebuilt from the curves still displayed.
// The flag and the count must be up to date on entry.
void CanvasData::updateMinMax(int i, bool added)
{
    if (added) {
        if (isCurve(i)) {
            if (m_nbFctAffich == 1)
                setBoxToFirstPoint(m_functions.at(i));
            widenBox(m_functions.at(i));
        }
    } else {
        if (m_functions.isEmpty()) {
            // Nothing to rebuild the box from: the empty-display box.
            resetBox(0.0, 0.1);
            return;
        }
        // The seed should be a displayed curve, since a hidden one's first point could stretch the
        // box beyond what is shown. The last curve serves only when none is displayed.
        int first = m_functions.size() - 1;
        for (int f = 0; f < m_functions.size(); ++f) {
            if (m_functions.at(f).displayed) {
                first = f;
                break;
            }
        }
        setBoxToFirstPoint(m_functions.at(first));
        for (const CanvasFunction &f : qAsConst(m_functions)) {
            if (f.displayed)
                widenBox(f);
        }
    }
    updateExtents();
}

void CanvasData::resetBox(double minValue, double maxValue)
{
    m_minX = m_minY = m_minZ = minValue;
    m_maxX = m_maxY = m_maxZ = maxValue;
    updateExtents();
}

// Gives widenBox a real starting point; keeping the earlier bounds would leave their old range
// inside the new box.
void CanvasData::setBoxToFirstPoint(const CanvasFunction &f)
{
    m_minX = m_maxX = f.x.at(0);
    m_minY = m_maxY = f.y.at(0);
    m_minZ = m_maxZ = f.z.at(0);
}

void CanvasData::widenBox(const CanvasFunction &f)
{
    // Strict comparisons: a NaN coordinate leaves the box as it is.
    for (int j = 0; j < f.size(); ++j) {
        const double x = f.x.at(j);
        const double y = f.y.at(j);
        const double z = f.z.at(j);
        if (x < m_minX)
            m_minX = x;
        if (x > m_maxX)
            m_maxX = x;
        if (y < m_minY)
            m_minY = y;
        if (y > m_maxY)
            m_maxY = y;
        if (z < m_minZ)
            m_minZ = z;
        if (z > m_maxZ)
            m_maxZ = z;
    }
}

void CanvasData::updateExtents()
{
    m_dX = m_maxX - m_minX;
    m_dY = m_maxY - m_minY;
    m_dZ = m_maxZ - m_minZ;
}

void CanvasData::updatePFunct(double bxmin, double bxmax, double bymin, double bymax)
{
    // Written as a negation so that a NaN bound is refused too.
    if (!(bxmax > bxmin && bymax > bymin)) {
        ConsoleTrace::line(QStringLiteral("CanvasData::updatePFunct : Probleme sur bornes"));
        ConsoleTrace::line(QStringLiteral("bxmin : ") + QString::number(bxmin) + QStringLiteral(" bxmax : ") +
                           QString::number(bxmax) + QStringLiteral(" bymin : ") + QString::number(bymin) +
                           QStringLiteral(" bymax : ") + QString::number(bymax));
        return;
    }
    const ClipBox box{bxmin, bxmax, bymin, bymax};
    m_clipped.clear();
    for (const CanvasFunction &f : qAsConst(m_functions)) {
        // A displayed curve wholly outside still gets an empty copy, which keeps k equal to the
        // display rank: with curves 0 and 2 displayed, k = 1 is curve 2.
        if (f.displayed)
            m_clipped.append(clip(f, box));
    }
}

int CanvasData::calcPFunctSize(int k) const
{
    return (k >= 0 && k < m_clipped.size()) ? m_clipped.at(k).size() : 0;
}

int CanvasData::getNbPP(int k) const
{
    return calcPFunctSize(k);
}

bool CanvasData::isClippedPoint(int k, int j) const
{
    return k >= 0 && k < m_clipped.size() && j >= 0 && j < m_clipped.at(k).size();
}

double CanvasData::getXP(int k, int j) const
{
    if (!isClippedPoint(k, j)) {
        ConsoleTrace::line(QStringLiteral("CanvasData:getXp paramètre index des listes incorrectes"));
        return 0.0;
    }
    return m_clipped.at(k).x.at(j);
}

double CanvasData::getYP(int k, int j) const
{
    return isClippedPoint(k, j) ? m_clipped.at(k).y.at(j) : 0.0;
}

double CanvasData::getZP(int k, int j) const
{
    return isClippedPoint(k, j) ? m_clipped.at(k).z.at(j) : 0.0;
}

// Treats the stored curves as consecutive groups of 2(k + 1), one per criterion: two reference
// curves, then k pairs compared with them. With 12 curves and k = 2 there are (12 / 2) / 3 = 2
// groups, starting at curves 0 and 6. Curves left after the last full group are not read.
CanvasData::CriterionMaxima CanvasData::tabulateCriterionMaxima(int k) const
{
    CriterionMaxima result;
    if (k < 0) {
        // A group needs its two reference curves at least; a negative item count has no group size.
        ConsoleTrace::Line() << "CanvasData::tabulateCriterionMaxima : nombre d'elements negatif" << k;
        return result;
    }
    const int n = m_functions.size();
    const int m = (n / 2) / (k + 1);
    const QList<double> zeroPair{0.0, 0.0};
    const QList<QList<double>> zeroPoint{zeroPair, zeroPair};
    QList<QList<QList<double>>> zeroEntry;
    for (int c = 0; c < m; ++c)
        zeroEntry.append(zeroPoint);
    // Items 0 to k are filled below; items k + 1 to 2k + 1 keep these zeros, so with k = 2 items 3
    // to 5 stay zero.
    for (int e = 0; e < 2 + 2 * k; ++e)
        result.append(zeroEntry);

    ConsoleTrace::Line() << "NB de FONCTIONS" << n;
    // Largest strictly positive X of a curve and its point index; 0.0 at index 0 when none is positive.
    auto largest = [](const QList<double> &x, double &value, int &index) {
        value = 0.0;
        index = 0;
        for (int j = 0; j < x.size(); ++j) {
            if (x.at(j) > value) {
                value = x.at(j);
                index = j;
            }
        }
    };
    // A reference maximum of 0 has no meaningful ratio: report 0 rather than an infinity or a NaN.
    auto ratio = [](double value, double reference) { return reference != 0.0 ? value / reference : 0.0; };

    for (int c = 0; c < m; ++c) {
        const int f0 = c * 2 * (k + 1);
        ConsoleTrace::Line() << "CRITERE" << c << ":" << f0;
        double max0 = 0.0;
        double max1 = 0.0;
        int j0 = 0;
        int j1 = 0;
        largest(m_functions.at(f0).x, max0, j0);
        largest(m_functions.at(f0 + 1).x, max1, j1);
        result[0][c][0] = QList<double>{max0, 1.0};
        result[0][c][1] = QList<double>{max1, 1.0};
        for (int l = 1; l <= k; ++l) {
            // The value is read where the reference peaks, not at this curve's own peak. With
            // reference X 1, 4, 2 and compared X 3, 2, 9, the peak 4 is at index 1, so the value
            // is 2 and the ratio 0.5. A curve too short for that index gives 0.0.
            const double v0 = pointOf(m_functions.at(f0 + 2 * l).x, j0);
            const double v1 = pointOf(m_functions.at(f0 + 2 * l + 1).x, j1);
            result[l][c][0] = QList<double>{v0, ratio(v0, max0)};
            result[l][c][1] = QList<double>{v1, ratio(v1, max1)};
        }
    }
    return result;
}
