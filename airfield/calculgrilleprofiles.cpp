// Results of one aircraft of the traffic at a point, along straight profiles and over planes, and the depths of
// positions given relative to a layer.
#include "calculgrille.h"

#include "calculavion.h"
#include "consoletrace.h"
#include "layer.h"
#include "structure.h"

#include <QVector>

namespace {
// Fifty points make 49 intervals, which is why the steps below divide by PROFILE_POINTS - 1: the
// first and last points then fall on the two ends of the range.
constexpr int PROFILE_POINTS = 50;
// Four columns for x, y, z and the abscissa, then the point results.
// CalculAvion::POINT_RESULT_COUNT may not exceed the 18 columns left, or profileColumns would
// index past the table.
constexpr int PROFILE_COLUMNS = 22;

// The columns have to exist before they are filled, since the callers append through columns[i]
// and that index must be valid.
QList<QList<double>> emptyColumns(int count)
{
    QList<QList<double>> columns;
    for (int i = 0; i < count; ++i)
        columns.append(QList<double>());
    return columns;
}
} // namespace

// Turns a depth measured from the top of layer layerNb into a depth from the surface by adding the
// thicknesses of the layers above it. With layers of 0.10 and 0.20 m, z = 0.05 in layer 2 gives
// 0.35. A layerNb beyond the structure adds every layer, and without a structure z comes back
// unchanged.
double CalculGrille::calculateProfTot(double z, int layerNb) const
{
    double depth = z;
    for (int i = 0; i < layerNb && m_structure && i < m_structure->getLayerNb(); ++i)
        depth += m_structure->getLayer(i)->getEpaisseur();
    return depth;
}

double CalculGrille::calculateProfTotP(int plan, int layerNb) const
{
    const Layer *layer = m_structure ? m_structure->getLayer(layerNb) : nullptr;
    // Planes are evenly spaced from the top of the layer (plan 0) to its bottom. With two planes
    // per layer, plan 1 of a 0.20 m layer gives t = 0.20, to which calculateProfTot adds the
    // layers above.
    const double t = layer ? plan * layer->getEpaisseur() / (m_nbPlansParCouches - 1) : 0.0;
    return calculateProfTot(t, layerNb);
}

QList<double> CalculGrille::calculatePoint2(int rgTrafic, double x, double y, double z, int noCouche) const
{
    // value() gives a null pointer for an index outside the list, so an unknown aircraft yields a
    // row of zeros of the usual length instead of an invalid access.
    const CalculAvion *response = m_calculAvions.value(rgTrafic);
    if (!response)
        return QVector<double>(CalculAvion::POINT_RESULT_COUNT, 0.0).toList();
    return response->calculatePoint(x, y, z, noCouche);
}

// The meaning of the coordinates depends on codeProfil: 0 runs along x with coord1 = y and coord2
// = z, 1 runs along y with coord1 = x and coord2 = z, 2 goes down at x = coord1 and y = coord2.
// Any other code gives an empty list. The vertical profile ignores noCouche, the limits and
// quantPoints, as it finds the layer of each point itself.
QList<CalculGrille::ProfilePoint> CalculGrille::profilePoints(int codeProfil, double coord1, double coord2,
                                                              int noCouche, double limiteInf, double limiteSup,
                                                              int quantPoints) const
{
    QList<ProfilePoint> points;
    if (codeProfil == 0 || codeProfil == 1) {
        // One point has no step: it stands at the lower limit.
        const double step = quantPoints > 1 ? (limiteSup - limiteInf) / (quantPoints - 1) : 0.0;
        for (int i = 0; i < quantPoints; ++i) {
            // From -2 to 2 with 5 points the step is 1: v takes -2, -1, 0, 1, 2, while the
            // abscissa v - limiteInf runs from 0 to 4.
            const double v = limiteInf + step * i;
            if (codeProfil == 0)
                points.append({v, coord1, coord2, v - limiteInf, noCouche});
            else
                points.append({coord1, v, coord2, v - limiteInf, noCouche});
        }
    } else if (codeProfil == 2) {
        const int nc = m_structure ? m_structure->getLayerNb() : 0;
        double h = 0.0;
        // The last layer is left out of h, so the profile ends at its top. A structure of one
        // layer therefore has h = 0 and all its points at the surface.
        for (int i = 0; i + 1 < nc; ++i)
            h += m_structure->getLayer(i)->getEpaisseur();
        for (int i = 0; i < PROFILE_POINTS; ++i) {
            const double z = h / (PROFILE_POINTS - 1) * i;
            // A point on an interface belongs to the layer above.
            int layer = nc - 1;
            double bottom = 0.0;
            for (int j = 0; j + 1 < nc; ++j) {
                bottom += m_structure->getLayer(j)->getEpaisseur();
                // With layers of 0.10 and 0.39 m above the last one, h = 0.49 and point 20 lies at
                // z = 0.20: the bottom at 0.10 is too high, the one at 0.49 reaches it, so the
                // layer is 1. When no bottom reaches z, the last layer set above stands.
                if (bottom >= z) {
                    layer = j;
                    break;
                }
            }
            points.append({coord1, coord2, z, z, layer});
        }
    }
    return points;
}

QList<CalculGrille::ProfilePoint> CalculGrille::profilePoints(int codeProfil, double coord1, double coord2,
                                                              int noCouche) const
{
    if (codeProfil == 0)
        return profilePoints(0, coord1, coord2, noCouche, m_xMin, m_xMax, PROFILE_POINTS);
    if (codeProfil == 1)
        return profilePoints(1, coord1, coord2, noCouche, m_yMin, m_yMax, PROFILE_POINTS);
    // Zero limits and a zero count are enough here, because the vertical profile does not read
    // them.
    return profilePoints(codeProfil, coord1, coord2, noCouche, 0.0, 0.0, 0);
}

// profileColumns pairs points and results by position, so the queries keep the order of the points
// and the fallback holds one row of zeros per point.
QVector<QList<double>> CalculGrille::profileResults(int rgTrafic, const QList<ProfilePoint> &points) const
{
    const CalculAvion *response = m_calculAvions.value(rgTrafic);
    if (!response)
        return QVector<QList<double>>(points.size(), QVector<double>(CalculAvion::POINT_RESULT_COUNT, 0.0).toList());
    QVector<CalculAvion::PointQuery> queries;
    queries.reserve(points.size());
    for (const ProfilePoint &p : points)
        queries.append({p.x, p.y, p.z, p.layer});
    return response->calculatePoints(queries);
}

// The results may cover several profiles laid end to end; first is where this profile starts, and
// results must hold at least first + points.size() rows.
QList<QList<double>> CalculGrille::profileColumns(const QList<ProfilePoint> &points,
                                                  const QVector<QList<double>> &results, int first)
{
    QList<QList<double>> columns = emptyColumns(PROFILE_COLUMNS);
    for (int i = 0; i < points.size(); ++i) {
        const ProfilePoint &p = points.at(i);
        const QList<double> &r = results.at(first + i);
        columns[0].append(p.x);
        columns[1].append(p.y);
        columns[2].append(p.z);
        columns[3].append(p.s);
        // value(k) gives 0 for a result missing from a short row, which keeps all the columns the
        // same length.
        for (int k = 0; k < CalculAvion::POINT_RESULT_COUNT; ++k)
            columns[4 + k].append(r.value(k));
    }
    return columns;
}

QList<QList<double>> CalculGrille::calculateVecteur3(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                     int noCouche, double limiteInf, double limiteSup,
                                                     int quantPoints) const
{
    ConsoleTrace::line(QStringLiteral("CalculGrille::calculateVecteur2(") + QString::number(rgTrafic) +
                       QStringLiteral(" , ") + QString::number(codeProfil) + QStringLiteral(" , ") +
                       QString::number(coord1) + QStringLiteral(" , ") + QString::number(coord2) +
                       QStringLiteral(" , ") + QString::number(noCouche) + QStringLiteral(")"));
    const QList<ProfilePoint> points =
        profilePoints(codeProfil, coord1, coord2, noCouche, limiteInf, limiteSup, quantPoints);
    return profileColumns(points, profileResults(rgTrafic, points), 0);
}

QList<QList<double>> CalculGrille::calculateVecteur2(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                     int noCouche) const
{
    const QList<ProfilePoint> points = profilePoints(codeProfil, coord1, coord2, noCouche);
    return profileColumns(points, profileResults(rgTrafic, points), 0);
}

// Code 1 is the vertical plane y = coord, code 2 the vertical plane x = coord, and any other code
// the horizontal plane at depth coord. Each returned profile holds three lists: abscissa, ordinate
// and the requested column, which is empty when column is outside the table.
QList<QList<QList<double>>> CalculGrille::calculatePlanProfiles(int rgTrafic, int codePlan, double coord, int column,
                                                                int noCouche) const
{
    // The points of the plane's fifty profiles computed together: a kernel run per wheel radius and depth.
    QList<QList<ProfilePoint>> lines;
    QList<ProfilePoint> all;
    // These are column numbers of the profileColumns table (0 for x, 1 for y, 2 for z). The
    // initial pair suits the horizontal plane; the vertical ones replace the ordinate by z, and
    // code 2 also takes y as abscissa.
    int abscissa = 0;
    int ordinate = 1;
    for (int i = 0; i < PROFILE_POINTS; ++i) {
        QList<ProfilePoint> line;
        if (codePlan == 1) {
            const double xi = m_xMin + (m_xMax - m_xMin) / (PROFILE_POINTS - 1) * i;
            line = profilePoints(2, xi, coord, noCouche);
            ordinate = 2;
        } else if (codePlan == 2) {
            const double yi = m_yMin + (m_yMax - m_yMin) / (PROFILE_POINTS - 1) * i;
            line = profilePoints(2, coord, yi, noCouche);
            abscissa = 1;
            ordinate = 2;
        } else {
            const double xi = m_xMin + (m_xMax - m_xMin) / (PROFILE_POINTS - 1) * i;
            line = profilePoints(1, xi, coord, noCouche);
        }
        lines.append(line);
        // The lines are kept separately as well as joined, because their sizes are needed to cut
        // the common results apart again.
        all.append(line);
    }
    const QVector<QList<double>> results = profileResults(rgTrafic, all);
    QList<QList<QList<double>>> profiles;
    int first = 0;
    for (const QList<ProfilePoint> &line : lines) {
        const QList<QList<double>> table = profileColumns(line, results, first);
        // Must advance after the table is built and in the order the lines were joined: with 50
        // points a line, the offsets are 0, 50, 100, up to 2450.
        first += line.size();
        profiles.append({table.value(abscissa), table.value(ordinate), table.value(column)});
    }
    return profiles;
}

QList<double> CalculGrille::calculatePoint(int rgTrafic, double x, double y, double z, int noCouche) const
{
    Q_UNUSED(rgTrafic)
    Q_UNUSED(noCouche)
    QList<double> values;
    for (int k = 1; k <= CalculAvion::POINT_RESULT_COUNT; ++k)
        values.append(k * (x + y + z));
    return values;
}

QList<QList<double>> CalculGrille::calculateVecteur(int rgTrafic, int codeProfil, double coord1, double coord2,
                                                    int noCouche) const
{
    Q_UNUSED(rgTrafic)
    Q_UNUSED(noCouche)
    QList<QList<double>> columns = emptyColumns(PROFILE_COLUMNS - 1);
    for (int i = 0; i < PROFILE_POINTS; ++i) {
        for (int c = 0; c < columns.size(); ++c)
            columns[c].append(c * (codeProfil + coord1 + coord2 + i));
    }
    return columns;
}

QList<QList<double>> CalculGrille::calculatePlan(int rgTrafic, int codePlan, double pas, double param1, double param2,
                                                 int noCritere, int nbPlansParCouche) const
{
    Q_UNUSED(rgTrafic)
    Q_UNUSED(codePlan)
    Q_UNUSED(pas)
    Q_UNUSED(param1)
    Q_UNUSED(param2)
    Q_UNUSED(noCritere)
    Q_UNUSED(nbPlansParCouche)
    return QList<QList<double>>();
}
