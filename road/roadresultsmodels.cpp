/*
 * Builds the rows of the results pages from fast result 0 of the project and runs the calculations
 * those pages ask for. A calculation ends in rebuild, which refills the lists and emits
 * resultsChanged. Beside the rows, the class keeps copies of the inputs behind the last
 * calculation and the last curves; isCurrent and curvesCurrent compare these with the inputs as
 * they stand now, so a later change to the structure or load shows without any signal.
 */
#include "roadresultsmodels.h"

#include "jumelage.h"
#include "layer.h"
#include "layerlimits.h"
#include "stdroadproject.h"
#include "structure.h"

#include <QVariantMap>
#include <cmath>

namespace {
// Components of the stress and strain tables: X, Y, Z, XY, YZ, ZX.
constexpr int COMPONENTS[] = {0, 1, 2, 6, 7, 8};
// Row keys, parallel to COMPONENTS: entry 3 is component 6. The strain keys below follow the same
// order.
const char *const SIG_NAMES[] = {"sigX", "sigY", "sigZ", "sigXY", "sigYZ", "sigZX"};
const char *const EPS_NAMES[] = {"epsiX", "epsiY", "epsiZ", "epsiXY", "epsiYZ", "epsiZX"};
// In the order of the triples in the result row, from column 4 on; entry 2, epsiT, therefore
// starts at column 10.
const char *const U_NAMES[] = {"sigmaT", "sigmaZ", "epsiT", "epsiZ"};
// Thicker than this a layer is the semi-infinite platform.
constexpr double EDITABLE_THICKNESS_MAX = 100.0; // m

// Five planes give 0, 1, 0, 1, 2: first and second plane of a layer, then the platform's single
// plane. The last plane must be tested first, since 4 % 2 would make it a 0.
int planePosition(int plane, int planes)
{
    if (plane == planes - 1)
        return 2;
    return plane % 2;
}
} // namespace

RoadResultsModels::RoadResultsModels(QObject *parent) : QObject(parent) {}

void RoadResultsModels::setProject(StdRoadProject *project)
{
    if (m_project == project)
        return;
    m_project = project;
    // The refusal belongs to the project that was calculated before. It is cleared ahead of
    // rebuild, whose signal makes the pages read it again.
    m_refusal.clear();
    emit projectChanged();
    rebuild();
}

QString RoadResultsModels::locationText(int code)
{
    return code == 0 ? QStringLiteral("R") : QStringLiteral("J");
}

QString RoadResultsModels::directionText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("X");
    case 1:
        return QStringLiteral("Y");
    case 2:
        return QStringLiteral("Z");
    case 3:
        return QStringLiteral("X/Y");
    default:
        return tr("Erreur");
    }
}

// The lists are emptied first and the signal is sent in every case, so without a project or a
// result the pages are told to show nothing.
void RoadResultsModels::rebuild()
{
    m_uResults.clear();
    m_sigEpsi.clear();
    m_deflex.clear();
    m_rdc.clear();
    if (m_project && m_project->getFastResultNb() > 0) {
        const StdRoadProject *p = m_project;
        const int planes = p->getNbPlan(0);
        const int points = p->getFastObsNb(0);
        for (int plane = 0; plane < planes; ++plane) {
            QVariantMap row;
            row["pcou"] = planePosition(plane, planes);
            row["epaisseur"] = p->getFastUResults(0, plane, 0);
            row["module"] = p->getFastUResults(0, plane, 1);
            row["nu"] = p->getFastUResults(0, plane, 2);
            row["zcalc"] = p->getFastUResults(0, plane, 3);
            row["editable"] = p->getFastUResults(0, plane, 0) <= EDITABLE_THICKNESS_MAX;
            // Decided by position, whereas `editable` depends on the thickness.
            row["platform"] = plane == planes - 1;
            for (int q = 0; q < 4; ++q) {
                const QString name = QLatin1String(U_NAMES[q]);
                // Each quantity takes three columns: location, direction, value. For q = 1 these
                // are 7, 8 and 9. The joined text puts the direction first, as in "X/Y-R".
                row[name + "_l"] = p->getFastUResults(0, plane, 4 + 3 * q);
                row[name + "_d"] = p->getFastUResults(0, plane, 5 + 3 * q);
                row[name + "_v"] = p->getFastUResults(0, plane, 6 + 3 * q);
                row[name + "_dl"] = directionText(int(p->getFastUResults(0, plane, 5 + 3 * q))) + "-" +
                                    locationText(int(p->getFastUResults(0, plane, 4 + 3 * q)));
            }
            row["planIndex"] = plane;
            m_uResults.append(row);
        }
        // Each pass adds one entry to the three lists, so the same index means the same point in
        // all of them, and obsCount can take the size of any one.
        for (int obs = 0; obs < points; ++obs) {
            QVariantList plans;
            for (int plane = 0; plane < planes; ++plane) {
                QVariantMap row;
                row["pcou"] = planePosition(plane, planes);
                // The layer's figures are repeated for each point, so a stress and strain row can
                // be shown without looking up the design rows.
                row["epaisseur"] = p->getFastUResults(0, plane, 0);
                row["module"] = p->getFastUResults(0, plane, 1);
                row["nu"] = p->getFastUResults(0, plane, 2);
                row["zcalc"] = p->getFastUResults(0, plane, 3);
                row["editable"] = p->getFastUResults(0, plane, 0) <= EDITABLE_THICKNESS_MAX;
                row["platform"] = plane == planes - 1;
                for (int c = 0; c < 6; ++c) {
                    row[QLatin1String(SIG_NAMES[c])] = p->getFastSigma(0, plane, obs, COMPONENTS[c]);
                    row[QLatin1String(EPS_NAMES[c])] = p->getFastEpsi(0, plane, obs, COMPONENTS[c]);
                }
                row["planIndex"] = plane;
                plans.append(row);
            }
            m_sigEpsi.append(QVariantMap{{"obs", obs}, {"plans", plans}});
            m_deflex.append(QVariantMap{{"deflexion", p->getDeflex(0, obs)}});
            m_rdc.append(QVariantMap{{"rdc", p->getRdc(0, obs)}});
        }
    }
    emit resultsChanged();
}

bool RoadResultsModels::calculate()
{
    if (!m_project)
        return false;
    // rebuild reads result 0, so an earlier result must not be there to be shown if this
    // calculation fails.
    m_project->clearStdRoadResultsList();
    // Stored whether or not the calculation succeeds: isCurrent speaks of the inputs only, and
    // hasResult tells whether there are rows.
    m_calculatedFrom = inputs();
    const bool ok = m_project->calculateFast(0, 0);
    // Must be read before rebuild, because resultsChanged also announces the refusal.
    m_refusal = m_project->lastCalculationRefusal();
    rebuild();
    return ok;
}

// Four values per layer, then five for the load: three layers give 17. Without a project the list
// is empty. Adding or removing a layer changes the length, so the comparison fails then too.
QVector<double> RoadResultsModels::inputs() const
{
    QVector<double> values;
    const Structure *s = m_project ? m_project->getStruct(0) : nullptr;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        values << l->getEpaisseur() << l->getModule() << l->getNu() << l->getInterface();
    }
    if (const Jumelage *j = m_project ? m_project->getJumelage(0) : nullptr)
        values << j->getOptionJum() << j->getRayon() << j->getPression() << j->getPoidsRoue() << j->getEntreAxe();
    return values;
}

bool RoadResultsModels::isCurrent() const
{
    // The empty test keeps a model that has never calculated from matching a project without
    // layers or load. Exact comparison is enough, as unchanged inputs read back the same.
    return m_project && !m_calculatedFrom.isEmpty() && m_calculatedFrom == inputs();
}

QVector<double> RoadResultsModels::drawnInputs() const
{
    QVector<double> values = inputs();
    const Structure *s = m_project ? m_project->getStruct(0) : nullptr;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        // A layer without admissible values adds nothing, so giving it some lengthens the list and
        // makes the curves out of date.
        if (const AVStdRoad *av = s->getLayer(i)->getAVStdRoad())
            values << av->getCritere() << av->getEpsiT() << av->getSigmaT() << av->getEpsiZ();
    }
    return values;
}

bool RoadResultsModels::curvesCurrent() const
{
    return m_project && !m_curvesFrom.isEmpty() && m_curvesFrom == drawnInputs();
}

// Refuses the last layer, which is the platform, a thickness outside the limits, and a change
// below 1e-9 m, which is only rounding noise. The layer keeps its new thickness even when the
// calculation then fails and false is returned.
bool RoadResultsModels::changeThickness(int layer, double thickness)
{
    Structure *s = m_project ? m_project->getStruct(0) : nullptr;
    Layer *l = s ? s->getLayer(layer) : nullptr;
    if (!l || layer == s->getLayerNb() - 1 || !LayerLimits::THICKNESS.takes(thickness) ||
        std::fabs(l->getEpaisseur() - thickness) < 1e-9)
        return false;
    l->setEpaisseur(thickness);
    return calculate();
}

bool RoadResultsModels::prepareCurves()
{
    // Cleared first, so that after a failure curvesCurrent answers false. The inputs are stored
    // again only once the curve data has been updated.
    m_curvesFrom.clear();
    if (!m_project || !m_project->calculateHeavy(0, 0))
        return false;
    m_project->update2DData();
    m_curvesFrom = drawnInputs();
    return true;
}
