#include "avvaluesform.h"

#include "admissiblecodes.h"
#include "admissibleinputs.h"
#include "avmaterialchoice.h"
#include "avroadproject.h"
#include "avstdroad.h"
#include "avtrafficform.h"
#include "consoletrace.h"
#include "messagenumber.h"
#include "riskrange.h"
#include "traficroutier.h"
#include "typednumber.h"

#include <cmath>
#include <limits>

AVValuesForm::AVValuesForm(QObject *parent) : QObject(parent)
{
    m_texts.insert(QStringLiteral("kc"), QStringLiteral("10"));
    m_texts.insert(QStringLiteral("ks"), QStringLiteral("1"));
    m_texts.insert(QStringLiteral("invKd"), QStringLiteral("1"));
}

void AVValuesForm::setProject(AVRoadProject *project)
{
    if (m_project == project)
        return;
    m_project = project;
    if (m_project)
        m_project->getAVStdRoad()->setCritere(critere());
    emit projectChanged();
}

int AVValuesForm::critere() const
{
    return m_type == Bitumineux ? 1 : m_type == GntSols ? 3 : 2;
}

void AVValuesForm::setMaterialType(int type)
{
    if (type < Bitumineux || type > GntSols || type == m_type)
        return;
    m_type = type;
    m_texts.insert(QStringLiteral("cam"), QString());
    m_texts.insert(QStringLiteral("ne"), QString());
    m_nePl = 0.0;
    clearResult();
    if (m_project)
        m_project->getAVStdRoad()->setCritere(critere());
    emit formChanged();
}

void AVValuesForm::setField(const QString &key, const QString &text)
{
    if (m_texts.value(key).toString() == text)
        return;
    m_texts.insert(key, text);
    m_fieldRefusals.remove(key);
    if (key == QLatin1String("ne"))
        m_nePl = 0.0;
    clearResult();
    emit formChanged();
}

namespace {

// The risk field takes any decimals; its range is said, and taken, to the hundredth of a percent.
constexpr int RISK_DECIMALS = 2;

// A whole number in [low, high], said as the calculator's E(θ_eq, f) takes its temperature and frequency.
QString wholeFault(const QString &text, int low, int high)
{
    double v = 0.0;
    const TypedNumber::Fault fault = TypedNumber::read(text, v);
    if (fault != TypedNumber::Fault::None)
        return TypedNumber::reason(fault, text);
    if (v == std::round(v) && v >= low && v <= high)
        return QString();
    return AVValuesForm::tr("%1 : un nombre entier de %2 à %3 est attendu")
        .arg(MessageNumber::typed(text), MessageNumber::text(low), MessageNumber::text(high));
}

} // namespace

QString AVValuesForm::fieldFault(const QString &key, const QString &text)
{
    // A field left empty is no input yet: the calculation names it among those to give.
    if (text.trimmed().isEmpty())
        return QString();
    if (key == QLatin1String("risk")) {
        double percent = 0.0;
        const TypedNumber::Fault fault = TypedNumber::read(text, percent);
        if (fault == TypedNumber::Fault::None && RiskRange::takes(percent, RISK_DECIMALS))
            return QString();
        return tr("%1 : %2").arg(fault == TypedNumber::Fault::None ? MessageNumber::typed(text)
                                                                   : TypedNumber::reason(fault, text),
                                 RiskRange::expected(RISK_DECIMALS));
    }
    if (key == QLatin1String("thetaEq"))
        return wholeFault(text, AVMaterialChoice::MIN_THETA, AVMaterialChoice::MAX_THETA);
    if (key == QLatin1String("freq"))
        return wholeFault(text, AVMaterialChoice::MIN_FREQ, AVMaterialChoice::MAX_FREQ);
    // Kc, Ks and the grading are chosen from a range or a list: they hold no text to refuse.
    if (key == QLatin1String("kc") || key == QLatin1String("ks") || key == QLatin1String("rf"))
        return QString();
    return AdmissibleInputs::refusal(key, text);
}

QString AVValuesForm::leaveField(const QString &key, const QString &textOnEntry)
{
    const QString typed = m_texts.value(key).toString();
    const QString fault = fieldFault(key, typed);
    if (fault.isEmpty())
        return QString();
    const bool kept = !textOnEntry.trimmed().isEmpty() && fieldFault(key, textOnEntry).isEmpty();
    m_texts.insert(key, kept ? textOnEntry : QString());
    const QString why = kept ? tr("%1 ; la valeur %2 est conservée.").arg(fault, MessageNumber::typed(textOnEntry))
                             : tr("%1 ; le champ reste vide.").arg(fault);
    m_fieldRefusals.insert(key, why);
    clearResult();
    emit formChanged();
    return why;
}

void AVValuesForm::trafficChanged(double pl)
{
    if (!(m_nePl > 0.0) || pl == m_nePl || m_results.isEmpty())
        return;
    clearResult();
    m_refusal = tr("Le trafic cumulé PL a changé depuis le calcul de NE : « NE(CAM, PL) » calcule le NE de ce trafic.");
    emit formChanged();
}

// Every field is an input of the admissible value: once one changes, the value shown and its Kr belong to other
// inputs, and so does a refusal of the last calculation.
void AVValuesForm::clearResult()
{
    m_results.clear();
    m_kr.clear();
    m_refusal.clear();
}

double AVValuesForm::ksValue(int position)
{
    static const double values[] = {1.0, 1.0 / 1.2, 1.0 / 1.1, 1.0 / 1.065};
    return position >= 0 && position < 4 ? values[position] : values[1];
}

// A field that is empty or not a number reads as NaN, which every test of the record refuses.
double AVValuesForm::number(const QString &key) const
{
    double v = 0.0;
    if (AVTrafficForm::parse(m_texts.value(key).toString(), &v))
        return v;
    return std::numeric_limits<double>::quiet_NaN();
}

void AVValuesForm::writeLaw(bool withTraffic)
{
    AVStdRoad *av = m_project->getAVStdRoad();
    av->setCritere(critere());
    if (withTraffic) {
        av->setDblCAM(number(QStringLiteral("cam")));
        av->setDblNE(number(QStringLiteral("ne")));
    }
    if (m_type == GntSols) {
        av->setDblA(number(QStringLiteral("a")));
        av->setDblb(number(QStringLiteral("b")));
        return;
    }
    av->setDblR(number(QStringLiteral("risk")) / 100.0);
    if (m_type == Bitumineux) {
        av->setDblEpsi6(number(QStringLiteral("epsi6")));
        av->setDblEDD(number(QStringLiteral("edd")));
        av->setDblETF(number(QStringLiteral("etf")));
    } else {
        av->setDblSigma6(number(QStringLiteral("sigma6")));
        av->setDblKd(1.0 / number(QStringLiteral("invKd")));
    }
    av->setDblMUnB(number(QStringLiteral("munb")));
    av->setDblSh(number(QStringLiteral("sh")));
    av->setDblSn(number(QStringLiteral("sn")));
    av->setDblKc(number(QStringLiteral("kc")) / 10.0);
    av->setDblKs(ksValue(m_texts.value(QStringLiteral("ks")).toInt()));
}

bool AVValuesForm::calcNE(double pl)
{
    if (!m_project)
        return false;
    AVStdRoad *av = m_project->getAVStdRoad();
    av->setDblCAM(number(QStringLiteral("cam")));
    // NE is the one of the traffic shown: without a cumulated traffic in its field, none that the record kept from
    // an earlier one.
    QStringList refused;
    if (!(av->getDblCAM() > 0.0))
        refused << tr("coefficient CAM : %1").arg(tr("un nombre strictement positif"));
    if (!(pl > 0.0) || !std::isfinite(pl))
        refused << tr("PL (-) : %1").arg(tr("un nombre strictement positif"));
    if (!refused.isEmpty()) {
        m_refusal = tr("NE non calculé. À corriger :") + QStringLiteral("\n- ") + refused.join(QStringLiteral("\n- "));
        emit formChanged();
        return false;
    }
    m_project->getTraficRoutier()->setPl(pl);
    av->setDblPl(pl);
    if (av->testCalcNE() != 0)
        return false;
    const double ne = av->calcNE();
    if (!std::isfinite(ne))
        return false;
    av->setDblNE(ne);
    const QString text = QString::number(ne, 'f', 0);
    if (m_texts.value(QStringLiteral("ne")).toString() != text) {
        m_texts.insert(QStringLiteral("ne"), text);
        clearResult();
    }
    m_nePl = pl;
    m_refusal.clear();
    emit formChanged();
    return true;
}

// What each refused input of the current type must be, one line per input, named as the form labels it.
QStringList AVValuesForm::refusedInputs(int mask) const
{
    const QString positive = tr("un nombre strictement positif");
    const QString nonZero = tr("un nombre non nul");
    const QString notNegative = tr("un nombre positif ou nul");
    const struct
    {
        int bit;
        QString line;
    } inputs[] = {
        {TestCalcMask::CAM, tr("coefficient CAM : %1").arg(positive)},
        {TestCalcMask::Risk, tr("risque (%) : %1").arg(RiskRange::range(RISK_DECIMALS))},
        {TestCalcMask::NE, tr("trafic équivalent NE : %1").arg(positive)},
        {TestCalcMask::Epsi6, tr("ε_6 (µ) : %1").arg(positive)},
        {TestCalcMask::Sigma6, tr("σ_6 (MPa) : %1").arg(positive)},
        {TestCalcMask::MUnB, tr("-1/b : %1").arg(nonZero)},
        {TestCalcMask::EDD, tr("E(10°C, 10Hz) (MPa) : %1").arg(positive)},
        {TestCalcMask::ETF, tr("E(θ_eq, f) (MPa) : %1").arg(positive)},
        {TestCalcMask::Kd, tr("1/Kd (discontinuité) : %1").arg(positive)},
        {TestCalcMask::A, tr("coefficient A : %1").arg(positive)},
        {TestCalcMask::SlopeOrPl, tr("pente b : %1").arg(nonZero)},
    };
    QStringList lines;
    for (const auto &input : inputs) {
        if (mask & input.bit)
            lines << input.line;
    }
    // The spreads enter Kr without being tested by the record: an empty field would give Kr 0, and an admissible
    // value of 0 that no material has.
    if (m_type != GntSols) {
        if (!(number(QStringLiteral("sh")) >= 0.0))
            lines << tr("S_h : %1").arg(notNegative);
        if (!(number(QStringLiteral("sn")) >= 0.0))
            lines << tr("S_n : %1").arg(notNegative);
    }
    return lines;
}

bool AVValuesForm::calcAdmissible()
{
    if (!m_project)
        return false;
    writeLaw(true);
    AVStdRoad *av = m_project->getAVStdRoad();
    int mask = 0;
    if (m_type == Bitumineux) {
        mask = int(av->testCalcEpsiT());
        // The record takes any fatigue value but 0; a negative one would give a negative admissible strain.
        if (!(number(QStringLiteral("epsi6")) > 0.0))
            mask |= TestCalcMask::Epsi6;
    } else if (m_type == GntSols) {
        mask = int(av->testCalcEpsiZ());
    } else {
        mask = int(av->testCalcSigmaT());
        if (!(number(QStringLiteral("sigma6")) > 0.0))
            mask |= TestCalcMask::Sigma6;
    }
    // The admissible value is drawn from the NE typed or computed; CAM enters only "NE(CAM, PL)", which makes NE, so
    // it is not asked for here.
    mask &= ~int(TestCalcMask::CAM);
    // The risks taken are those the words name, to the hundredth, a little within the quantile's own reach.
    if (m_type != GntSols && !RiskRange::takes(number(QStringLiteral("risk")), RISK_DECIMALS))
        mask |= TestCalcMask::Risk;
    const QStringList refused = refusedInputs(mask);
    double value = 0.0;
    QString text;
    if (refused.isEmpty()) {
        if (m_type == Bitumineux) {
            value = av->calcEpsiT();
            text = QStringLiteral("εT = %1 μ");
        } else if (m_type == GntSols) {
            value = av->calcEpsiZ();
            text = QStringLiteral("εZ = %1 μ");
        } else {
            value = av->calcSigmaT();
            text = QStringLiteral("σT = %1 MPa");
        }
    }
    if (!refused.isEmpty() || !(value > 0.0) || !std::isfinite(value)) {
        // The value shown before belongs to other inputs: it goes, and the page says what to correct.
        m_results.clear();
        m_kr.clear();
        m_refusal = refused.isEmpty()
                        ? tr("Valeur admissible non calculée : ces données ne donnent pas de valeur strictement "
                             "positive.")
                        : tr("Valeur admissible non calculée. À corriger :") + QStringLiteral("\n- ") +
                              refused.join(QStringLiteral("\n- "));
        emit formChanged();
        return false;
    }
    m_refusal.clear();
    m_results = text.arg(MessageNumber::cellFixed(value, 3));
    m_kr = m_type == GntSols ? QString() : MessageNumber::cellFixed(av->getDblKr(), 3);
    emit formChanged();
    return true;
}

bool AVValuesForm::inverseOpens(int mask, const QString &notOpened)
{
    if (mask == 0) {
        m_refusal.clear();
        emit formChanged();
        return true;
    }
    // A window that stays closed says why, as the admissible value does.
    const QStringList refused = refusedInputs(mask);
    m_refusal = refused.isEmpty() ? notOpened
                                  : notOpened + QLatin1Char(' ') + tr("À corriger :") + QStringLiteral("\n- ") +
                                        refused.join(QStringLiteral("\n- "));
    emit formChanged();
    return false;
}

bool AVValuesForm::prepareInverseNE()
{
    if (!m_project)
        return false;
    writeLaw(false);
    return inverseOpens(int(m_project->getAVStdRoad()->testCalcInvNE()), tr("NE non identifié."));
}

bool AVValuesForm::prepareInverseRisk()
{
    if (!m_project)
        return false;
    if (m_type == GntSols) {
        ConsoleTrace::Line() << "ERREUR : calcul inverse de NE, type du matériau";
        // Nothing opens, whatever the fields hold: the page says why.
        m_refusal = tr("Risque non identifié : la déformation admissible des graves non traitées et des sols, "
                       "εZ = A · NE^b, ne dépend d'aucun risque.");
        emit formChanged();
        return false;
    }
    writeLaw(true);
    return inverseOpens(int(m_project->getAVStdRoad()->testCalcInvR()), tr("Risque non identifié."));
}

QVariantMap AVValuesForm::inverseNE(const QString &value, const QString &cam)
{
    QVariantMap out{{QStringLiteral("ne"), QString()}, {QStringLiteral("pl"), QString()}};
    double x = 0.0;
    if (!m_project || !AVTrafficForm::parse(value, &x))
        return out;
    const double ne = m_project->getAVStdRoad()->calcInvNE(x);
    if (!(ne > 0.0) || !std::isfinite(ne))
        return out;
    out.insert(QStringLiteral("ne"), QString::number(ne, 'f', 0));
    double c = 0.0;
    if (AVTrafficForm::parse(cam, &c) && c > 0.0)
        out.insert(QStringLiteral("pl"), QString::number(ne / c, 'f', 0));
    return out;
}

QString AVValuesForm::plFromNE(const QString &ne, const QString &cam) const
{
    double n = 0.0;
    double c = 0.0;
    if (AVTrafficForm::parse(ne, &n) && AVTrafficForm::parse(cam, &c) && n > 0.0 && c > 0.0)
        return QString::number(n / c, 'f', 0);
    return QString();
}

QString AVValuesForm::inverseRisk(const QString &value)
{
    double x = 0.0;
    if (!m_project || !AVTrafficForm::parse(value, &x))
        return QString();
    const double r = m_project->getAVStdRoad()->calcInvR(x);
    if (!(r > 0.0) || !std::isfinite(r))
        return QString();
    return MessageNumber::cellFixed(r * 100.0, 2);
}
