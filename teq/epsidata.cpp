/*
 * Multiplies a material's ε6 by the factor of the selected law, and returns it unchanged for a
 * code the enum does not name.
 */
#include "epsidata.h"

#include "material.h"

#include <cmath>

double EpsiData::epsi6(const Material &material, double theta) const
{
    const double e6 = material.getEpsi6();
    if (m_loi == static_cast<int>(EpsiLawCode::ModulusRatio))
        return e6 * std::sqrt(material.getdETF(10.0, 10.0) / material.getdETF(theta, 10.0));
    // p3 is the constant term and p0 multiplies the cube.
    if (m_loi == static_cast<int>(EpsiLawCode::Polynomial))
        return e6 * (m_p3 + m_p2 * theta + m_p1 * theta * theta + m_p0 * theta * theta * theta);
    return e6;
}
