#include "mirtdolvemodel.h"

MirtDolveModel::MirtDolveModel(QObject *parent) : ModelTemp(parent)
{
    fillStandardTables();
}

// 250 hours of the standard cooling, (3 - 50 h/24) / (10 h/24 + 3): 1 degC at first, -0.833 degC an hour, towards
// -5 degC; the base at 14 degC.
void MirtDolveModel::fillStandardTables()
{
    for (int i = 0; i < 250; ++i) {
        const double h = i;
        m_surface.append(QPointF(h, (3.0 - 50.0 * h / 24.0) / (10.0 * h / 24.0 + 3.0)));
        m_base.append(QPointF(h, 14.0));
    }
    setA(STANDARD_KCR);
    setB(10.0);
}
