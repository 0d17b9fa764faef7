#include "curveplot.h"

#include "canvasdata.h"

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
    if (m_data && m_selected > 0) {
        if (m_invZ) {
            m_xo = m_data->getMinY();
            m_yo = m_data->getMinX();
            m_dx = m_data->getDY();
            m_dy = m_data->getDX();
        } else {
            m_xo = m_data->getMinX();
            m_yo = m_data->getMinY();
            m_dx = m_data->getDX();
            m_dy = m_data->getDY();
        }
    } else {
        m_xo = 0;
        m_yo = 0;
        m_dx = 1;
        m_dy = 1;
    }
    // A curve whose values are all equal still gets a window around it.
    if (!(m_dx > 0) || !std::isfinite(m_dx)) {
        m_dx = 1;
        m_xo -= 0.5;
    }
    if (!(m_dy > 0) || !std::isfinite(m_dy)) {
        m_dy = 1;
        m_yo -= 0.5;
    }
    pltUpdate();
}

double CurvePlot::stepFor(double span)
{
    double step = MIN_SPAN;
    while (span > NB_GRAD_MAX * step && std::isfinite(span))
        step *= 10;
    return step;
}

int CurvePlot::gradCount(double span, double step, bool vertical)
{
    if (!(step > 0))
        return 0;
    const int n = int(std::floor((span - std::fmod(span, step)) / step + 0.5));
    return vertical ? n + 1 : n;
}

double CurvePlot::firstTick(double start, double step)
{
    return std::ceil(start / step - 1e-9) * step;
}

QString CurvePlot::tickText(double value, double step)
{
    int decimals = 0;
    for (double s = step; s < 0.999999; s *= 10)
        ++decimals;
    double v = value;
    if (std::fabs(v) < step * 1e-6)
        v = 0;
    return QString::number(v, 'f', decimals);
}

void CurvePlot::pltUpdate()
{
    m_stepX = stepFor(m_dx);
    m_stepY = stepFor(m_dy);
    m_gradX = gradCount(m_dx, m_stepX, false);
    m_gradY = gradCount(m_dy, m_stepY, true);
    if (m_data && m_selected > 0) {
        if (m_invZ)
            m_data->updatePFunct(m_yo, m_yo + m_dy, m_xo, m_xo + m_dx);
        else
            m_data->updatePFunct(m_xo, m_xo + m_dx, m_yo, m_yo + m_dy);
    }
    emit viewChanged();
}

bool CurvePlot::zoom(double factor, double px, double py, bool horizontal, bool vertical)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return false;
    if ((horizontal && m_dx * factor < MIN_SPAN) || (vertical && m_dy * factor < MIN_SPAN))
        return false;
    if (horizontal) {
        m_xo = px - (px - m_xo) * factor;
        m_dx *= factor;
    }
    if (vertical) {
        m_yo = py - (py - m_yo) * factor;
        m_dy *= factor;
    }
    pltUpdate();
    return true;
}

void CurvePlot::pan(double ddx, double ddy)
{
    if (!std::isfinite(ddx) || !std::isfinite(ddy))
        return;
    m_xo += ddx;
    m_yo += ddy;
    pltUpdate();
}
