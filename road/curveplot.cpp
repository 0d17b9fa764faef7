/*
 * Keeps the list of curves a plot can show, the window of values in view and the grid steps for
 * that window. Each list row is a map whose "rang" says whether the curve is drawn and which
 * palette colour it holds. A change of data, selection or axis orientation goes through pltInit,
 * which refits the window, then pltUpdate, which recomputes the grid, passes the window to the
 * data and signals the view. Zoom and pan go straight to pltUpdate, so the window they set is
 * kept.
 */
#include "curveplot.h"

#include "canvasdata.h"
#include "messagenumber.h"

#include <QVariantMap>
#include <cmath>

namespace {
const int PALETTE[12][3] = {{255, 0, 0},   {0, 255, 0},     {0, 0, 255},     {255, 128, 0},
                            {255, 0, 128}, {128, 255, 0},   {0, 255, 128},   {128, 0, 255},
                            {0, 128, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 255}};
} // namespace

CurvePlot::CurvePlot(QObject *parent) : QObject(parent) {}

void CurvePlot::setCanvasData(CanvasData *data)
{
    // Setting the same object again does not reload the list; refreshList has to be called for
    // that.
    if (m_data == data)
        return;
    m_data = data;
    emit canvasDataChanged();
    refreshList();
}

void CurvePlot::setInvZ(bool inv)
{
    if (m_invZ == inv)
        return;
    m_invZ = inv;
    pltInit();
}

QColor CurvePlot::colourOfRank(int rank)
{
    // The palette has twelve colours, so a thirteenth rank is black.
    if (rank < 0 || rank >= 12)
        return QColor(0, 0, 0);
    return QColor(PALETTE[rank][0], PALETTE[rank][1], PALETTE[rank][2]);
}

void CurvePlot::refreshList()
{
    if (m_data) {
        for (int i = 0; i < m_data->getNbFct(); ++i)
            m_data->rmvFctAffich(i);
    }
    m_curves.clear();
    m_selected = 0;
    for (int i = 0; m_data && i < m_data->getNbFct(); ++i) {
        m_curves.append(QVariantMap{{"titre", tr(qPrintable(m_data->getNomFct(i))) + m_data->getUnit(i)},
                                    {"couleur", QColor(Qt::white)},
                                    {"index", i},
                                    {"rang", NOT_DRAWN}});
    }
    emit curvesChanged();
    pltInit();
}

// Finds the smallest rank no row holds: with 0, 1 and 2 drawn, removing 1 gives that colour to the
// next curve selected.
int CurvePlot::freeRank() const
{
    for (int rank = 0;; ++rank) {
        bool used = false;
        for (const QVariant &c : m_curves)
            used = used || c.toMap().value("rang").toInt() == rank;
        if (!used)
            return rank;
    }
}

void CurvePlot::setSelected(int row, bool selected)
{
    if (!m_data || row < 0 || row >= m_curves.size())
        return;
    QVariantMap c = m_curves.at(row).toMap();
    const bool drawn = c.value("rang").toInt() != NOT_DRAWN;
    if (selected == drawn)
        return;
    const int index = c.value("index").toInt();
    if (selected) {
        // When the data refuses the curve, the row stays undrawn and no rank is taken.
        if (!m_data->addFctAffich(index))
            return;
        const int rank = freeRank();
        c["rang"] = rank;
        c["couleur"] = colourOfRank(rank);
        ++m_selected;
    } else {
        m_data->rmvFctAffich(index);
        c["rang"] = NOT_DRAWN;
        --m_selected;
    }
    // The map was a copy, so the change counts only once written back.
    m_curves[row] = c;
    emit curvesChanged();
    pltInit();
}

void CurvePlot::setColour(int row, const QColor &colour)
{
    if (row < 0 || row >= m_curves.size())
        return;
    QVariantMap c = m_curves.at(row).toMap();
    if (c.value("rang").toInt() == NOT_DRAWN)
        return;
    c["couleur"] = colour;
    // Giving up the rank frees its palette colour for another curve.
    c["rang"] = OWN_COLOUR;
    m_curves[row] = c;
    emit curvesChanged();
}

QVariantList CurvePlot::drawnCurves() const
{
    QVariantList out;
    int k = 0;
    for (const QVariant &v : m_curves) {
        const QVariantMap c = v.toMap();
        if (c.value("rang").toInt() != NOT_DRAWN)
            out.append(QVariantMap{{"k", k++}, {"colour", c.value("couleur")}});
    }
    return out;
}

void CurvePlot::pltInit()
{
    PlotWindow &v = m_view;
    if (m_data && m_selected > 0) {
        if (m_invZ) {
            v.xo = m_data->getMinY();
            v.yo = m_data->getMinX();
            v.dx = m_data->getDY();
            v.dy = m_data->getDX();
        } else {
            v.xo = m_data->getMinX();
            v.yo = m_data->getMinY();
            v.dx = m_data->getDX();
            v.dy = m_data->getDY();
        }
    } else {
        v = PlotWindow();
    }
    // A curve whose values are all equal still gets a window around it.
    if (!(v.dx > 0) || !std::isfinite(v.dx)) {
        // The negated test also catches NaN. A flat curve at 3 gets the window 2.5 to 3.5.
        v.dx = 1;
        v.xo -= 0.5;
    }
    if (!(v.dy > 0) || !std::isfinite(v.dy)) {
        v.dy = 1;
        v.yo -= 0.5;
    }
    pltUpdate();
}

double CurvePlot::stepFor(double span)
{
    double step = MIN_SPAN;
    // An infinite span would never end this loop, hence the finite test.
    while (span > NB_GRAD_MAX * step && std::isfinite(span))
        step *= 10;
    return step;
}

int CurvePlot::gradCount(double span, double step, bool vertical)
{
    if (!(step > 0))
        return 0;
    // A span of 25 with step 10 gives 2, or 3 on the vertical axis.
    const int n = int(std::floor((span - std::fmod(span, step)) / step + 0.5));
    return vertical ? n + 1 : n;
}

double CurvePlot::firstTick(double start, double step)
{
    // A start of 12 with step 10 gives 20; the tolerance keeps rounding noise from skipping a tick
    // lying on the start.
    return std::ceil(start / step - 1e-9) * step;
}

QString CurvePlot::tickText(double value, double step)
{
    int decimals = 0;
    // Step 0.01 takes two multiplications to reach 1, so two decimals; the limit sits below 1 to
    // absorb rounding.
    for (double s = step; s < 0.999999; s *= 10)
        ++decimals;
    double v = value;
    // Rounding residue near zero would otherwise print as "-0.00".
    if (std::fabs(v) < step * 1e-6)
        v = 0;
    return MessageNumber::marked(QString::number(v, 'f', decimals));
}

void CurvePlot::pltUpdate()
{
    const PlotWindow &v = m_view;
    m_stepX = stepFor(v.dx);
    m_stepY = stepFor(v.dy);
    m_gradX = gradCount(v.dx, m_stepX, false);
    m_gradY = gradCount(v.dy, m_stepY, true);
    if (m_data && m_selected > 0) {
        if (m_invZ)
            m_data->updatePFunct(v.yo, v.yo + v.dy, v.xo, v.xo + v.dx);
        else
            m_data->updatePFunct(v.xo, v.xo + v.dx, v.yo, v.yo + v.dy);
    }
    emit viewChanged();
}

bool CurvePlot::zoom(double factor, double px, double py, bool horizontal, bool vertical)
{
    if (!m_view.zoom(factor, px, py, horizontal, vertical, MIN_SPAN, MIN_SPAN))
        return false;
    pltUpdate();
    return true;
}

void CurvePlot::pan(double ddx, double ddy)
{
    if (m_view.pan(ddx, ddy))
        pltUpdate();
}
