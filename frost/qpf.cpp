/*
 * Works out the three terms of the platform's frost quantity and their sum. Each term has its own
 * method, run when one of its inputs changes, and that method also refreshes the sum, so the
 * stored results follow the inputs without a separate call. The parts present are read from the
 * configuration code by divisibility. A term that cannot be computed holds the marker -1, which a
 * part that is merely absent must not do: it counts as 0.
 */
#include "qpf.h"

#include "consoletrace.h"

#include <QStringList>
#include <algorithm>

namespace {

// Thicknesses of the platform's parts beyond this are outside the method (m).
constexpr double MAX_THICKNESS = 40.0;
// Swelling-test slopes at or below this are not accepted (mm/(degC.h)^1/2).
constexpr double MIN_SLOPE = 0.05;
// The frost quantity a frost-susceptible soil can take is capped at this value ((degC.day)^1/2).
constexpr double QG_CAP = 4.0;

// Exact comparison is enough: the marker is stored as a constant, and the other values computed
// here are 0 or more.
bool isSet(double v)
{
    return v != Qpf::NOT_COMPUTABLE;
}

// Contribution of a layer of thickness h and coefficient a: a h^2 / (h + 0.1).
double layerQuantity(double a, double h)
{
    // The 0.1 keeps the division defined at h = 0, which gives 0. For a = 14 and h = 0.5 m: 3.5 /
    // 0.6 = 5.83.
    return a * h * h / (h + 0.1);
}

} // namespace

Qpf::Qpf(QObject *parent) : QObject(parent) {}

void Qpf::calculateQpf()
{
    // Without this test the marker would be added as a quantity: 5.83 + 4 - 1 would pass for a
    // valid 8.83.
    if (!isSet(m_qng) || !isSet(m_qg) || !isSet(m_qm))
        m_qpf = NOT_COMPUTABLE;
    else
        m_qpf = m_qng + m_qg + m_qm;
}

void Qpf::calculateQng()
{
    const int code = m_configPlatForm;
    // An odd code lacks the factor 2, hence has no SGn part.
    if (code % 2 != 0) {
        m_qng = 0.0;
    } else if (code == SGn) {
        // The sum is set here too, because the early return skips calculateQpf and would leave the
        // former sum in place.
        m_qng = NOT_COMPUTABLE;
        m_qpf = NOT_COMPUTABLE;
        return;
    } else if (m_an >= 1.0 && m_hn >= 0.0 && m_hn <= MAX_THICKNESS) {
        m_qng = layerQuantity(m_an, m_hn);
    } else {
        m_qng = NOT_COMPUTABLE;
    }
    calculateQpf();
}

void Qpf::calculateQg()
{
    const int code = m_configPlatForm;
    if (code == SGn) {
        m_qg = NOT_COMPUTABLE;
        m_qpf = NOT_COMPUTABLE;
        return;
    }
    // Among the codes, only 15 and 30 pass: those with both SGp and SGt.
    if (code % SGpSGt == 0) {
        // Slightly over very frost-susceptible soil.
        const bool accepted =
            m_ap >= 1.0 && m_hp >= 0.0 && m_hp <= MAX_THICKNESS && m_pSGp >= MIN_SLOPE && m_pSGt >= MIN_SLOPE;
        if (!accepted) {
            m_qg = NOT_COMPUTABLE;
        } else {
            // d is what the upper layer brings, m the most its own slope allows. Once d reaches m,
            // the soil below no longer counts: d = 5.83 with a slope of 0.5 gives 2.
            const double d = layerQuantity(m_ap, m_hp);
            const double m = std::min(1.0 / m_pSGp, QG_CAP);
            if (d >= m) {
                m_qg = m;
            } else if (m_pSGt > 1.0) {
                m_qg = d;
            } else {
                // Equal to d + (1 - d * m_pSGp) / m_pSGt, positive since d is below 1 / m_pSGp
                // here. With d = 1.87 and slopes 0.2 above and 0.5 below: 2 + 1.87 * 0.3 / 0.5 =
                // 3.12, under the cap.
                const double x = 1.0 / m_pSGt + d * (m_pSGt - m_pSGp) / m_pSGt;
                m_qg = x < QG_CAP ? x : QG_CAP;
            }
        }
    } else {
        // One susceptible soil only. The inverse meets the cap without a jump (1 / 0.25 = 4), but
        // falls from 1 to 0 just above a slope of 1.
        const double s = code % SGp == 0 ? m_pSGp : m_pSGt;
        if (s > 1.0)
            m_qg = 0.0;
        else if (s > 0.25)
            m_qg = 1.0 / s;
        else if (s > MIN_SLOPE)
            m_qg = QG_CAP;
        else
            m_qg = NOT_COMPUTABLE;
    }
    calculateQpf();
}

void Qpf::calculateQm()
{
    // Only a heavy roadway needs e: there the initial -1 fails the range test and makes the sum
    // not computable, while e = 0.05 m gives 0.5.
    if (!m_isHeavyRoadWay)
        m_qm = 0.0;
    else if (m_e >= 0.0 && m_e <= 1.0)
        m_qm = m_e / 0.1;
    else
        m_qm = NOT_COMPUTABLE;
    calculateQpf();
}

int Qpf::getIndiceCouchePourCalculerE() const
{
    // The QPointer reads as null once the structure has been destroyed, so this cannot follow a
    // dangling pointer.
    return m_structure ? m_structure->getIndexLayerE() : -1;
}

void Qpf::setIndiceCouchePourCalculerE(int value)
{
    if (m_structure)
        m_structure->setIndexLayerE(value);
}

void Qpf::setHn(double metres)
{
    ConsoleTrace::line(QStringLiteral("<<<<<<<<<<<<<<<<<< setHn = ") + QString::number(metres));
    setInput(m_hn, metres, &Qpf::calculateQng);
}

void Qpf::setConfigPlatForm(int code)
{
    m_configPlatForm = code;
    // All three terms are redone; the sums made on the way may mix new and former terms, and the
    // last call leaves the right one.
    calculateQg();
    calculateQm();
    calculateQng();
}

QString Qpf::materialName(const QString &code)
{
    const QStringList fields = code.split(QLatin1Char('\t'));
    // A field that is absent or not a number reads as 0.
    auto field = [&fields](int i) { return i < fields.size() ? fields.at(i).toInt() : 0; };
    const int treated = field(0);
    const int cls = field(1);
    const int sub = field(2);
    static const char *const SUBCLASSES[] = {"/A1", "/A2", "/A3", "/A4", "/B1", "/B2", "/B3", "/B4", "/B5", "/B6"};
    const QString subclass = (sub >= 0 && sub < 10) ? QString::fromLatin1(SUBCLASSES[sub]) : QString();
    const QString typed = tr("Saisie");
    if (treated == 0) {
        static const char *const CLASSES[] = {"C1", "C2", "D1", "D2", "D3", "R1"};
        if (cls >= 0 && cls < 6)
            return QString::fromLatin1(CLASSES[cls]) + ((cls == 0 || cls == 1) ? subclass : QString());
        return cls == 6 ? typed : QString();
    }
    // The class numbers index another list here: 1 is C2 untreated but D1 treated. Code "1\t0\t4"
    // gives "mtlh/C1/B1".
    static const char *const TREATED[] = {"C1", "D1", "D2", "D3", "R1", "CV"};
    QString name = QStringLiteral("mtlh/");
    if (cls >= 0 && cls < 6)
        name += QString::fromLatin1(TREATED[cls]) + (cls == 0 ? subclass : QString());
    else if (cls == 6)
        name += typed;
    return name;
}
