#include "avstdroad.h"

#include "consoletrace.h"

#include "admissiblecodes.h"
#include "normallaw.h"

#include <cmath>

namespace {
constexpr double LN_10 = 2.302585092994046;
constexpr int INVERSE_RISK_STEPS = 100000;
constexpr double MILLION = 1e6;

// An input that must be positive: zero, negative, not a number, and also infinite (an infinite Kd is what a screen
// gets from 1/Kd = 0) make it unusable.
bool notPositive(double v)
{
    return !(v > 0.0) || std::isinf(v);
}

// An input that must not be zero; a value that is not finite is just as unusable, since it would carry through to an
// admissible value that is not a number.
bool zeroOrNotFinite(double v)
{
    return v == 0.0 || !std::isfinite(v);
}

// The admissible values that the screens show are never infinite or not a number: such a result is stored as 0, the
// value of a record that has not been calculated.
double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

AVStdRoad::AVStdRoad(QObject *parent) : QObject(parent) {}

void AVStdRoad::setDblMUnB(double value)
{
    m_dblMUnB = value;
    m_fatigueSlope = -1.0 / value;
}

double AVStdRoad::thetaFactor() const
{
    return std::pow(m_dblEDD / m_dblETF, 0.5);
}

// Combined dispersion of the fatigue law and of the layer thickness: delta^2 = Sn^2 + (c.Sh/b)^2, c = 2 per metre.
double AVStdRoad::delta() const
{
    const double b = m_fatigueSlope;
    return std::sqrt(4.0 * m_dblSh * m_dblSh / (b * b) + m_dblSn * m_dblSn);
}

double AVStdRoad::calcNE()
{
    m_dblNE = finiteOrZero(m_dblCAM * m_dblPl);
    return m_dblNE;
}

void AVStdRoad::calcSh()
{
    if (m_critere != static_cast<int>(CritereCode::TensileStrain))
        return;
    if (m_hs <= 0.10) {
        m_dblSh = 0.01;
    } else if (m_hs > 0.10 && m_hs < 0.15) {
        m_dblSh = 0.01 + 0.3 * (m_hs - 0.10);
        if (m_rf == 1 && m_dblSh > 0.015)
            m_dblSh = 0.015;
    } else {
        m_dblSh = m_rf == 1 ? 0.015 : 0.025;
    }
}

void AVStdRoad::calcKr()
{
    const double u = NormalLaw::quantile(m_dblR);
    const double b = m_fatigueSlope;
    m_dblKr = finiteOrZero(std::pow(10.0, -u * b * delta()));
}

void AVStdRoad::calcKrOfRisk()
{
    if (riskMask() != 0)
        m_dblKr = 0.0;
    else
        calcKr();
}

double AVStdRoad::calcEpsiT()
{
    if (m_critere != static_cast<int>(CritereCode::TensileStrain)) {
        m_epsiT = OtherCriterionValue;
        return m_epsiT;
    }
    calcKr();
    const double b = m_fatigueSlope;
    const double value = thetaFactor() * (m_dblEpsi6 * std::pow(m_dblNE / MILLION, b)) * m_dblKr * m_dblKc * m_dblKs;
    m_epsiT = finiteOrZero(value);
    return m_epsiT;
}

double AVStdRoad::calcSigmaT()
{
    if (m_critere != static_cast<int>(CritereCode::TensileStress)) {
        m_sigmaT = OtherCriterionValue;
        return m_sigmaT;
    }
    calcKr();
    const double trafficFactor = std::pow(m_dblNE / MILLION, m_fatigueSlope);
    ConsoleTrace::Line() << trafficFactor;
    const double value = m_dblSigma6 * trafficFactor * m_dblKd * m_dblKr * m_dblKc * m_dblKs;
    m_sigmaT = finiteOrZero(value);
    return m_sigmaT;
}

double AVStdRoad::calcEpsiZ()
{
    if (m_critere != static_cast<int>(CritereCode::VerticalStrain)) {
        m_epsiZ = OtherCriterionValue;
        return m_epsiZ;
    }
    m_epsiZ = finiteOrZero(m_dblA * std::pow(m_dblNE, m_dblb));
    return m_epsiZ;
}

// Traffic for which the admissible value equals x; -1 when the criterion has no formula or when no finite traffic
// gives x (a non-positive x, or inputs that the matching test refuses).
double AVStdRoad::calcInvNE(double x)
{
    if (!(x > 0.0))
        return -1.0;
    double ne;
    switch (static_cast<CritereCode>(m_critere)) {
    case CritereCode::TensileStrain: {
        calcKr();
        const double a = thetaFactor() * m_dblEpsi6 * m_dblKr * m_dblKc * m_dblKs;
        ne = MILLION * std::pow(x / a, 1.0 / m_fatigueSlope);
        break;
    }
    case CritereCode::TensileStress: {
        calcKr();
        const double a = m_dblSigma6 * m_dblKr * m_dblKc * m_dblKs * m_dblKd;
        ne = MILLION * std::pow(x / a, 1.0 / m_fatigueSlope);
        break;
    }
    case CritereCode::VerticalStrain:
        ne = std::pow(x / m_dblA, 1.0 / m_dblb);
        break;
    default:
        return -1.0;
    }
    return std::isfinite(ne) && ne > 0.0 ? ne : -1.0;
}

// Design risk (as a fraction) for which the admissible value equals x at the current NE; the risk itself is not
// changed. -1 when the criterion has no formula or when no risk gives x: a Kr that is not positive, or no dispersion
// at all (Sh = Sn = 0 makes Kr 1 whatever the risk).
double AVStdRoad::calcInvR(double x)
{
    const double b = m_fatigueSlope;
    double a;
    switch (static_cast<CritereCode>(m_critere)) {
    case CritereCode::TensileStrain:
        a = thetaFactor() * std::pow(m_dblNE / MILLION, b) * m_dblEpsi6;
        break;
    case CritereCode::TensileStress:
        a = std::pow(m_dblNE / MILLION, b) * m_dblKd * m_dblSigma6;
        break;
    default:
        return -1.0;
    }
    const double kr = x / (a * m_dblKc * m_dblKs);
    if (!(kr > 0.0) || !std::isfinite(kr))
        return -1.0;
    m_dblKr = kr;
    const double u = -std::log(kr) / (LN_10 * b * delta());
    if (!std::isfinite(u))
        return -1.0;
    return NormalLaw::cdf(u, INVERSE_RISK_STEPS);
}

double AVStdRoad::testCalcNE() const
{
    int mask = 0;
    if (notPositive(m_dblCAM))
        mask |= TestCalcMask::CAM;
    if (zeroOrNotFinite(m_dblPl))
        mask |= TestCalcMask::SlopeOrPl;
    return mask;
}

// The inputs each law needs, as bits of the test mask; each test below combines the groups its calculation uses.
int AVStdRoad::trafficMask() const
{
    int mask = 0;
    if (notPositive(m_dblCAM))
        mask |= TestCalcMask::CAM;
    if (notPositive(m_dblNE))
        mask |= TestCalcMask::NE;
    return mask;
}

int AVStdRoad::riskMask() const
{
    // A risk the method's quantile does not reach (below about 0.82 % or above 99.18 %) would be calculated with the
    // quantile of the nearer end, below 0.82 % a larger admissible value than its own: it is refused as no risk is,
    // rather than used as another.
    return NormalLaw::quantileReaches(m_dblR) ? 0 : TestCalcMask::Risk;
}

int AVStdRoad::strainLawMask() const
{
    int mask = 0;
    if (zeroOrNotFinite(m_dblEpsi6))
        mask |= TestCalcMask::Epsi6;
    if (zeroOrNotFinite(m_dblMUnB))
        mask |= TestCalcMask::MUnB;
    if (notPositive(m_dblEDD))
        mask |= TestCalcMask::EDD;
    if (notPositive(m_dblETF))
        mask |= TestCalcMask::ETF;
    if (notPositive(m_dblKc))
        mask |= TestCalcMask::Kc;
    if (notPositive(m_dblKs))
        mask |= TestCalcMask::Ks;
    return mask;
}

int AVStdRoad::stressLawMask() const
{
    int mask = 0;
    if (zeroOrNotFinite(m_dblSigma6))
        mask |= TestCalcMask::Sigma6;
    if (zeroOrNotFinite(m_dblMUnB))
        mask |= TestCalcMask::MUnB;
    if (notPositive(m_dblKc))
        mask |= TestCalcMask::Kc;
    if (notPositive(m_dblKs))
        mask |= TestCalcMask::Ks;
    if (notPositive(m_dblKd))
        mask |= TestCalcMask::Kd;
    return mask;
}

int AVStdRoad::verticalLawMask() const
{
    int mask = 0;
    if (notPositive(m_dblA))
        mask |= TestCalcMask::A;
    if (zeroOrNotFinite(m_dblb))
        mask |= TestCalcMask::SlopeOrPl;
    return mask;
}

double AVStdRoad::testCalcEpsiT() const
{
    return trafficMask() | riskMask() | strainLawMask();
}

double AVStdRoad::testCalcSigmaT() const
{
    return trafficMask() | riskMask() | stressLawMask();
}

double AVStdRoad::testCalcEpsiZ() const
{
    return trafficMask() | verticalLawMask();
}

double AVStdRoad::testCalcInvNE() const
{
    switch (static_cast<CritereCode>(m_critere)) {
    case CritereCode::TensileStrain:
        return riskMask() | strainLawMask();
    case CritereCode::TensileStress:
        return riskMask() | stressLawMask();
    case CritereCode::VerticalStrain:
        return verticalLawMask();
    default:
        return TestCalcMask::Criterion;
    }
}

double AVStdRoad::testCalcInvR() const
{
    switch (static_cast<CritereCode>(m_critere)) {
    case CritereCode::TensileStrain:
        return trafficMask() | strainLawMask();
    case CritereCode::TensileStress:
        return trafficMask() | stressLawMask();
    default:
        return TestCalcMask::Criterion;
    }
}

void AVStdRoad::setToDefaultValues()
{
    const int rf = m_rf;
    m_critere = 0;
    m_boxChecked = false;
    m_dblCAM = m_dblR = m_dblNE = m_dblEpsi6 = m_dblSigma6 = m_dblMUnB = m_fatigueSlope = 0.0;
    m_dblEDD = m_dblETF = m_hs = m_dblSh = m_dblSn = m_dblKr = m_dblKc = m_dblKs = m_dblKd = 0.0;
    m_dblA = m_dblb = m_dblPl = m_epsiT = m_sigmaT = m_epsiZ = 0.0;
    m_rf = rf;
}
