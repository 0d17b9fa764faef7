// Admissible value of one layer (or of one stand-alone calculation) by the French rational method: the inputs
// (traffic, risk, fatigue law, calibration coefficients), the input tests and the direct and inverse calculations.
#ifndef AVSTDROAD_H
#define AVSTDROAD_H

#include <QObject>

// Keeps the inputs and results of one admissible-value calculation and works out the value itself,
// or the traffic or risk that would give a chosen value. A caller sets the criterion and the
// inputs, reads the mask of the matching testCalc method and calculates when it is 0; calcEpsiT,
// calcSigmaT, calcEpsiZ and the inverse methods do not run those tests themselves. Setting an
// input leaves the stored results as they were until a calc method runs. calcEpsiT and calcSigmaT
// renew Kr from the risk but take NE and Sh as stored, so calcNE and calcSh come first when these
// are to be derived.
class AVStdRoad : public QObject
{
    Q_OBJECT

public:
    explicit AVStdRoad(QObject *parent = nullptr);

    Q_INVOKABLE int getCritere() const { return m_critere; }
    Q_INVOKABLE double getDblCAM() const { return m_dblCAM; }
    Q_INVOKABLE double getDblR() const { return m_dblR; }
    Q_INVOKABLE double getDblNE() const { return m_dblNE; }
    Q_INVOKABLE double getDblEpsi6() const { return m_dblEpsi6; }
    Q_INVOKABLE double getDblSigma6() const { return m_dblSigma6; }
    Q_INVOKABLE double getDblMUnB() const { return m_dblMUnB; }
    Q_INVOKABLE double getDblEDD() const { return m_dblEDD; }
    Q_INVOKABLE double getDblETF() const { return m_dblETF; }
    Q_INVOKABLE double getHs() const { return m_hs; }
    Q_INVOKABLE int getRF() const { return m_rf; }
    Q_INVOKABLE double getDblSh() const { return m_dblSh; }
    Q_INVOKABLE double getDblSn() const { return m_dblSn; }
    Q_INVOKABLE double getDblKr() const { return m_dblKr; }
    Q_INVOKABLE double getDblKc() const { return m_dblKc; }
    Q_INVOKABLE double getDblKs() const { return m_dblKs; }
    Q_INVOKABLE double getDblKd() const { return m_dblKd; }
    Q_INVOKABLE double getDblA() const { return m_dblA; }
    Q_INVOKABLE double getDblb() const { return m_dblb; }
    Q_INVOKABLE double getEpsiT() const { return m_epsiT; }
    Q_INVOKABLE double getEpsiZ() const { return m_epsiZ; }
    Q_INVOKABLE double getSigmaT() const { return m_sigmaT; }
    Q_INVOKABLE double getDblPl() const { return m_dblPl; }
    Q_INVOKABLE bool getBoxChecked() const { return m_boxChecked; }

    Q_INVOKABLE void setCritere(int value) { m_critere = value; }
    Q_INVOKABLE void setDblCAM(double value) { m_dblCAM = value; }
    Q_INVOKABLE void setDblR(double value) { m_dblR = value; }
    Q_INVOKABLE void setDblNE(double value) { m_dblNE = value; }
    Q_INVOKABLE void setDblEpsi6(double value) { m_dblEpsi6 = value; }
    Q_INVOKABLE void setDblSigma6(double value) { m_dblSigma6 = value; }
    // Also derives the slope -1/value that the strain and stress laws use as exponent: 5 gives
    // -0.2. Writing m_dblMUnB by another path would leave the two out of step.
    Q_INVOKABLE void setDblMUnB(double value);
    Q_INVOKABLE void setDblEDD(double value) { m_dblEDD = value; }
    Q_INVOKABLE void setDblETF(double value) { m_dblETF = value; }
    Q_INVOKABLE void setHs(double value) { m_hs = value; }
    Q_INVOKABLE void setRF(int value) { m_rf = value; }
    Q_INVOKABLE void setDblSh(double value) { m_dblSh = value; }
    Q_INVOKABLE void setDblSn(double value) { m_dblSn = value; }
    Q_INVOKABLE void setDblKr(double value) { m_dblKr = value; }
    Q_INVOKABLE void setDblKc(double value) { m_dblKc = value; }
    Q_INVOKABLE void setDblKs(double value) { m_dblKs = value; }
    Q_INVOKABLE void setDblKd(double value) { m_dblKd = value; }
    Q_INVOKABLE void setDblA(double value) { m_dblA = value; }
    Q_INVOKABLE void setDblb(double value) { m_dblb = value; }
    Q_INVOKABLE void setDblPl(double value) { m_dblPl = value; }
    Q_INVOKABLE void setEpsiT(double value) { m_epsiT = value; }
    Q_INVOKABLE void setEpsiZ(double value) { m_epsiZ = value; }
    Q_INVOKABLE void setSigmaT(double value) { m_sigmaT = value; }
    Q_INVOKABLE void setBoxChecked(bool value) { m_boxChecked = value; }

    // Replaces any NE set by hand with CAM times Pl, or with 0 when the product is not finite.
    Q_INVOKABLE double calcNE();
    // Acts for the tensile-strain criterion alone; otherwise the stored Sh stays and still enters
    // delta(). Between 0.10 and 0.15 it grows linearly: hs = 0.12 gives 0.01 + 0.3 * 0.02 = 0.016,
    // cut to 0.015 when the rf code is 1.
    Q_INVOKABLE void calcSh();
    // Kr = 10^(-u.b.delta), u being the normal quantile of the risk. With u = -1.645, b = -0.2 and
    // delta = 0.3 the exponent is -0.0987 and Kr about 0.80.
    Q_INVOKABLE void calcKr();
    // Kr of the risk held; 0, the record's "not calculated", where the method's quantile does not reach that risk: a
    // Kr shown beside a risk that gives no admissible value would be the Kr of another risk.
    Q_INVOKABLE void calcKrOfRisk();
    Q_INVOKABLE double calcEpsiT();
    Q_INVOKABLE double calcSigmaT();
    Q_INVOKABLE double calcEpsiZ();
    // Renews Kr from the risk for the two tensile criteria and leaves NE alone. With b = -0.2, an
    // x twice the value at one million gives 2^-5 million, that is 31250.
    Q_INVOKABLE double calcInvNE(double x);
    // Stores in Kr the factor that x requires, so Kr no longer matches the risk held until calcKr
    // runs again.
    Q_INVOKABLE double calcInvR(double x);

    // The masks are sums of bits in a double, to be converted to an integer before a bit is
    // tested: CAM and Pl both unusable give 1 + 16384 = 16385.
    Q_INVOKABLE double testCalcNE() const;
    Q_INVOKABLE double testCalcEpsiT() const;
    Q_INVOKABLE double testCalcSigmaT() const;
    Q_INVOKABLE double testCalcEpsiZ() const;
    // NE is left out of the mask because it is the unknown here, as the risk is in testCalcInvR.
    Q_INVOKABLE double testCalcInvNE() const;
    Q_INVOKABLE double testCalcInvR() const;

    // Clears everything except the rf code. Kc, Ks and Kd become 0 and not 1, so they must be set
    // again before the tests pass.
    Q_INVOKABLE void setToDefaultValues();

private:
    int trafficMask() const;
    int riskMask() const;
    int strainLawMask() const;
    int stressLawMask() const;
    int verticalLawMask() const;
    double thetaFactor() const;
    double delta() const;

    int m_critere = 0;
    double m_dblCAM = 0.0;
    double m_dblR = 0.0;
    double m_dblNE = 0.0;
    double m_dblEpsi6 = 0.0;
    double m_dblSigma6 = 0.0;
    double m_dblMUnB = 0.0;
    double m_fatigueSlope = 0.0; // b of the fatigue law, always -1/m_dblMUnB
    double m_dblEDD = 0.0;
    double m_dblETF = 0.0;
    double m_hs = 0.0;
    int m_rf = 0;
    double m_dblSh = 0.0;
    double m_dblSn = 0.0;
    double m_dblKr = 0.0;
    double m_dblKc = 0.0;
    double m_dblKs = 0.0;
    double m_dblKd = 0.0;
    double m_dblA = 0.0;
    double m_dblb = 0.0;
    double m_dblPl = 0.0;
    double m_epsiT = 0.0;
    double m_sigmaT = 0.0;
    double m_epsiZ = 0.0;
    bool m_boxChecked = false;
};

#endif
