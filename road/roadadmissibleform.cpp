/*
 * Backs the form where the inputs of a layer's admissible value are typed. Selecting a row copies
 * its AVStdRoad record into a text buffer and a few plain members (risk, Kc, Ks, fine grading),
 * then works out which fields are locked. An accepted edit changes that buffer and is stored in
 * the record at once, after which the model drops a value whose inputs have changed. The buffer
 * belongs to the selected row, so changing rows means store, load, then lock, in that order.
 * calculate() stores, refreshes an automatic S_h, has the model calculate the checked rows and
 * gathers the reasons for values not obtained.
 */
#include "roadadmissibleform.h"

#include "admissiblecodes.h"
#include "admissibleinputs.h"
#include "admissibleledger.h"
#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "messagenumber.h"
#include "modelcodes.h"
#include "riskrange.h"
#include "roadnumbers.h"
#include "roadstructuremodel.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"
#include "typednumber.h"

#include <QVariantMap>

#include <cmath>

namespace {

// The strong-traffic constant of an unbound material applies from this cumulated number of equivalent axles.
constexpr double HIGH_TRAFFIC_NE = 250000.0;
// The Ks values offered by position; the position KS_OTHER stands for a typed number. ksValue and
// ksIndexOf read every position below KS_OTHER, so this list must hold at least that many entries.
constexpr double KS_VALUES[] = {1.0 / 1.2, 1.0 / 1.1, 1.0 / 1.065, 1.0};
// Library numbers 1 to 3 count as built in and lock more fields; 0 means that the layer takes no
// library material.
constexpr int BUILT_IN_LIBRARIES = 3;
// The risk is typed in tenths of a percent: the range it takes, and says, is on that step.
constexpr int RISK_DECIMALS = 1;

// The numbers are the positions of the names in typeIndex: a type added here needs its name at the
// same place there.
enum MatType { Bitum = 0, Trait = 1, Beton = 2, GntSo = 3, SoTrait = 4, NoType = -1 };

// An unknown or empty type gives -1 from indexOf, which equals NoType, so callers need no separate
// test for it.
int typeIndex(const QString &type)
{
    static const QStringList names = {"bitum", "trait", "beton", "gntSo", "soTrait"};
    return names.indexOf(type);
}

// One line of the form table. The flags are indexed by the criterion code; in the table below flag
// 0 is false throughout, so a layer with criterion 0 shows no field at all.
struct FieldSpec
{
    // Key shared by the page, the text buffer, the locks and the input checks; a new field must
    // use the same spelling in all of them.
    const char *key;
    const char *label;
    bool crit[4]; // shown for criteria 0..3
    const char *button;
};

// The form in the order of the page; labels in the context of this class, translated by the page.
const FieldSpec FIELDS[] = {
    {"cam",
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "coefficient CAM :"),
     {false, true, true, true},
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "guides")},
    {"risk",
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "risque (%) :"),
     {false, true, true, false},
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "guides")},
    {"ne",
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "trafic équivalent NE :"),
     {false, true, true, true},
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "NE(PL,CAM)")},
    {"epsi6", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "ε_6 (µ) :"), {false, true, false, false}, nullptr},
    {"sigma6", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "σ_6 (MPa) :"), {false, false, true, false}, nullptr},
    {"munb", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "-1/b :"), {false, true, true, false}, nullptr},
    {"edd", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "E(10°C, 10Hz) (MPa) :"), {false, true, false, false}, nullptr},
    {"etf", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "E(θ_eq, f) (MPa) :"), {false, true, false, false}, nullptr},
    {"hs", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "H_assise (m) :"), {false, true, false, false}, nullptr},
    {"rf", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "PF réglage fin +/- 0.015 m"), {false, true, false, false}, nullptr},
    {"invkd",
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "1/Kd (discontinuité) :"),
     {false, false, true, false},
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Aide Kd")},
    {"sh",
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "S_h :"),
     {false, true, true, false},
     QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Aide Sh")},
    {"sn", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "S_n :"), {false, true, true, false}, nullptr},
    {"kr", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Kr (risque) :"), {false, true, true, false}, nullptr},
    {"kc", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Kc (calage) :"), {false, true, true, false}, nullptr},
    {"ks", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Ks :"), {false, true, true, false}, nullptr},
    {"a", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "coefficient A :"), {false, false, false, true}, nullptr},
    {"b", QT_TRANSLATE_NOOP("RoadAdmissibleForm", "pente b :"), {false, false, false, true}, nullptr},
};

bool shown(const FieldSpec &f, int crit)
{
    // The range test comes first because the code is used as an index into four flags.
    return crit >= 0 && crit <= 3 && f.crit[crit];
}

// The spreads S_h and S_n may be 0, no spread; every other input of the laws is not given at 0, as a new record
// holds it, and as a blank field stores it (a project file holds numbers only).
bool zeroIsAValue(const QString &key)
{
    // For example, an S_n of 0 is shown as a number and a blank S_n leaves the stored one alone,
    // while an NE of 0 is shown blank and a blank NE is stored as 0.
    return key == QLatin1String("sh") || key == QLatin1String("sn");
}

// A record value as the form shows it: empty when it is not a number, or 0 where 0 is not given.
QString shownValue(double v, bool zeroShown = false)
{
    // The test for finite values also catches NaN and infinity, which would otherwise reach the
    // field as words.
    if (!std::isfinite(v) || (v == 0.0 && !zeroShown))
        return QString();
    return MessageNumber::marked(QString::number(v, 'g', 10));
}

QString fixed3(double v)
{
    // A value that is not finite is shown as zero with three decimals, so callers that want an
    // empty field must test before calling.
    return MessageNumber::cellFixed(std::isfinite(v) ? v : 0.0, 3);
}

} // namespace

RoadAdmissibleForm::RoadAdmissibleForm(QObject *parent) : QObject(parent) {}

// Takes another model and starts with nothing selected, since the former row number means nothing
// in the new structure. Null is accepted and leaves an empty form.
void RoadAdmissibleForm::setStructureModel(RoadStructureModel *model)
{
    // The same model set again keeps the selection, the typed texts and the advice.
    if (m_model == model)
        return;
    // Without this the former model would go on refreshing the form after it has been replaced.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &RoadStructureModel::structureChanged, this, &RoadAdmissibleForm::rowsChanged);
        // A value dropped shows as gone, its Kr with it, and the page says why.
        connect(m_model, &RoadStructureModel::admissibleChanged, this, [this] {
            emit formChanged();
            emit rowsChanged();
        });
    }
    emit structureModelChanged();
    reset();
}

// Null without a model; the methods below rely on this and test the layer or its record instead of
// the model.
Layer *RoadAdmissibleForm::layer(int row) const
{
    return m_model ? m_model->layerAt(row) : nullptr;
}

// A record that is not null implies a model, which is why callers that have tested it use m_model
// directly.
AVStdRoad *RoadAdmissibleForm::record(int row) const
{
    Layer *l = layer(row);
    return l ? l->getAVStdRoad() : nullptr;
}

bool RoadAdmissibleForm::shAutomatic() const
{
    return m_model && m_model->project() && m_model->project()->getIsShAutomatic();
}

// Builds one map per layer for the table of the page. The criterion can be edited in the selected
// row at most, so the list has to be announced again when the selection moves.
QVariantList RoadAdmissibleForm::rows() const
{
    QVariantList out;
    if (!m_model)
        return out;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const QModelIndex index = m_model->index(i);
        const AVStdRoad *av = record(i);
        QVariantMap row;
        row.insert("label", m_model->data(index, RoadStructureModel::MateriauRole));
        row.insert("crit", m_model->criterionOfRow(i));
        row.insert("value", m_model->data(index, RoadStructureModel::ValAdmRole));
        row.insert("checked", av && av->getBoxChecked());
        row.insert("critEditable", criterionEditable(i));
        out << row;
    }
    return out;
}

// Without a selection or a model the answer is 0, the code for which no field is shown.
int RoadAdmissibleForm::criterion() const
{
    return m_selected >= 0 && m_model ? m_model->criterionOfRow(m_selected) : 0;
}

// The criterion is free when the layer has no library, no material type, or the type "autre";
// otherwise it cannot be changed here. Rows other than the selected one are refused because
// setCriterion reloads the form for the row it changes.
bool RoadAdmissibleForm::criterionEditable(int row) const
{
    const Layer *l = layer(row);
    if (!l || row != m_selected)
        return false;
    const QString type = l->getMatType();
    return l->getBibNum() == 0 || type.isEmpty() || type == QLatin1String("autre");
}

// Describes the visible fields for the current criterion, in table order. Labels and tooltips go
// out untranslated, with the numbers for %1 and %2 apart in "args", so that the page can translate
// the text before filling it in.
QVariantList RoadAdmissibleForm::fields() const
{
    QVariantList out;
    const int crit = criterion();
    if (m_selected < 0)
        return out;
    const Layer *l = layer(m_selected);
    for (const FieldSpec &f : FIELDS) {
        if (!shown(f, crit))
            continue;
        const QString key = QString::fromLatin1(f.key);
        QVariantMap m;
        m.insert("key", key);
        QString label = QString::fromUtf8(f.label);
        QStringList args;
        // m_etfLabel serves as a flag here: its text is not shown, it only says that applyLocks
        // found a bituminous material, whose modulus label carries the layer's temperature and
        // frequency.
        if (key == QLatin1String("etf") && !m_etfLabel.isEmpty() && l) {
            label = QStringLiteral(QT_TRANSLATE_NOOP("RoadAdmissibleForm", "E(%1°C, %2HZ) (MPa) :"));
            args << MessageNumber::cellHeld(l->getTemperature()) << MessageNumber::cellHeld(l->getFrequence());
        }
        m.insert("label", label);
        m.insert("args", args);
        m.insert("text", text(key));
        // Kr is a result, so it stays disabled even when no lock has been recorded for it.
        m.insert("enabled", !m_locked.value(key) && key != QLatin1String("kr"));
        m.insert("button", f.button ? QString::fromUtf8(f.button) : QString());
        m.insert("buttonShown", f.button != nullptr && !m_helpHidden.value(key));
        QStringList tips;
        if (key == QLatin1String("hs")) {
            tips << QStringLiteral(QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Epaisseur totale de l’assise"));
            if (l && l->getMatType() == QLatin1String("bitum"))
                tips << QStringLiteral(QT_TRANSLATE_NOOP("RoadAdmissibleForm", " (bitum. : NF P98-086, Sec. 3.1.1)"));
        } else if (key == QLatin1String("sh")) {
            tips << QStringLiteral(QT_TRANSLATE_NOOP("RoadAdmissibleForm", "Ecart type sur H_assise"));
        }
        m.insert("tooltip", tips);
        out << m;
    }
    return out;
}

// Reads a field as a number. A blank gives 0, "not given", except for S_h and S_n, where it gives
// the held value; a text that does not parse also gives the held value. With 0.025 in the record,
// a blank S_n therefore stores 0.025 again.
double RoadAdmissibleForm::number(const QString &key, double held) const
{
    const QString text = m_text.value(key).trimmed();
    if (text.isEmpty())
        return zeroIsAValue(key) ? held : 0.0;
    bool ok = false;
    const double v = RoadNumbers::parse(text, &ok);
    return ok ? v : held;
}

// Text of S_h for a row: the stored number when it was given directly, or the spread worked out
// from the base-course height. The latter is empty while the height is not above 0.
QString RoadAdmissibleForm::shText(int row) const
{
    const AVStdRoad *av = record(row);
    if (!av)
        return QString();
    if (!m_model->shFromBaseCourse(row))
        return shownValue(av->getDblSh(), true);
    // The spread of the height the record holds, as the calculation takes it; none without a height.
    if (!(av->getHs() > 0.0))
        return QString();
    // A scratch record does the calculation, so that showing the field leaves the layer's own
    // record untouched.
    AVStdRoad spread;
    spread.setCritere(1);
    spread.setHs(av->getHs());
    spread.setRF(av->getRF());
    spread.calcSh();
    return fixed3(spread.getDblSh());
}

// Turns the choice in the list into the Ks to store: position 0 gives 1/1.2, about 0.833, KS_OTHER
// gives the typed number, and -1 (nothing chosen) gives 0, "not given".
double RoadAdmissibleForm::ksValue(int index, const QString &other)
{
    if (index >= 0 && index < KS_OTHER)
        return KS_VALUES[index];
    if (index == KS_OTHER) {
        bool ok = false;
        const double v = RoadNumbers::parse(other.trimmed(), &ok);
        return ok ? v : 0.0;
    }
    return 0.0;
}

// Finds the list position of a stored Ks, the reverse of ksValue. The tolerance lets a rounded
// value match: 0.8333 differs from 1/1.2 by about 0.00003 and gives 0, whereas 0.85 matches
// nothing and gives KS_OTHER.
int RoadAdmissibleForm::ksIndexOf(double ks)
{
    for (int i = 0; i < KS_OTHER; ++i) {
        if (std::fabs(ks - KS_VALUES[i]) <= 1e-4)
            return i;
    }
    return KS_OTHER;
}

// Texts come from the buffer, except Kr, which is read from the record and checked against the
// project's ledger at each call.
QString RoadAdmissibleForm::text(const QString &key) const
{
    if (key != QLatin1String("kr"))
        return m_text.value(key);
    // Kr stands beside the inputs it was calculated from only: before the layer's first calculation, and once one of
    // them changed, the field is empty.
    const Layer *l = layer(m_selected);
    const AVStdRoad *av = l ? l->getAVStdRoad() : nullptr;
    const StdRoadProject *project = m_model ? m_model->project() : nullptr;
    if (!av || !project || !project->admissibleLedger()->isCurrent(l) || !(av->getDblKr() > 0) ||
        !std::isfinite(av->getDblKr()))
        return QString();
    return fixed3(av->getDblKr());
}

// Joins the lines to show under the form: what the last calculation said, what the model reports
// as dropped, and the reminder to check a layer.
QString RoadAdmissibleForm::advice() const
{
    const AdmissibleLedger *ledger = m_model && m_model->project() ? m_model->project()->admissibleLedger() : nullptr;
    QStringList lines;
    for (const auto &said : m_advice) {
        // Once the ledger holds a drop for a layer, the line said about it at the last calculation
        // is left out and the model's own text below speaks instead.
        if (!said.first || !ledger || ledger->droppedFor(said.first).isEmpty())
            lines << said.second;
    }
    const QString dropped = m_model ? m_model->admissibleDropped() : QString();
    if (!dropped.isEmpty())
        lines << dropped;
    // A click that calculated nothing says why, until a layer is checked.
    if (m_calculatedNone && !anyChecked())
        lines << tr("Aucune couche n'est cochée : cochez dans le tableau les couches dont calculer la valeur "
                    "admissible.");
    return lines.join(QLatin1Char('\n'));
}

bool RoadAdmissibleForm::anyChecked() const
{
    for (int i = 0; m_model && i < m_model->rowCount(); ++i) {
        if (record(i) && record(i)->getBoxChecked())
            return true;
    }
    return false;
}

// Writes the buffer into a row's record. The buffer holds the selected row's inputs, so another
// row number would give that layer the wrong values.
void RoadAdmissibleForm::storeRow(int row)
{
    AVStdRoad *av = record(row);
    // While load() fills the buffer nothing may be written back, as it is then half empty and
    // would wipe inputs from the record.
    if (!av || m_filling)
        return;
    writeRow(row, av);
    // A value calculated from other inputs than those just stored goes, with its Kr.
    m_model->dropStaleAdmissible();
}

// Copies the inputs of the row's criterion and no others: what belongs to another criterion stays
// in the record and shows again if that criterion is chosen later. Needs a model and a record,
// which storeRow has checked.
void RoadAdmissibleForm::writeRow(int row, AVStdRoad *av)
{
    const int crit = m_model->criterionOfRow(row);
    av->setCritere(crit);
    if (crit == 0)
        return;
    av->setDblCAM(number("cam"));
    av->setDblNE(number("ne"));
    // Criterion 3 uses CAM, NE, A and b alone, so the risk, the spreads, Kc and Ks of the record
    // are left as they are.
    if (crit == 3) {
        av->setDblA(number("a"));
        av->setDblb(number("b"));
        return;
    }
    av->setDblR(m_risk);
    av->setDblMUnB(number("munb"));
    av->setDblSn(number("sn", av->getDblSn()));
    // The form counts Kc in tenths: 13 is stored as 1.3.
    av->setDblKc(m_kc / 10.0);
    av->setDblKs(ksValue(m_ksIndex, m_ksOther));
    // The height and the fine-grading flag must be in the record before calcSh at the end, which
    // draws S_h from them.
    if (crit == 1) {
        av->setDblEpsi6(number("epsi6"));
        av->setDblEDD(number("edd"));
        av->setDblETF(number("etf"));
        av->setHs(number("hs"));
        av->setRF(m_rf ? 1 : 0);
    } else {
        av->setDblSigma6(number("sigma6"));
        // The field holds 1/Kd: a field cleared or set to 0 (as the Kd help does when its value is clicked again)
        // leaves Kd not given (0), never the infinity that 1/0 would store.
        const double inverse = number("invkd");
        av->setDblKd(inverse > 0.0 && std::isfinite(inverse) ? 1.0 / inverse : 0.0);
    }
    // An S_h that comes from the base-course height is that height's, to every digit: not the three decimals shown.
    if (!m_model->shFromBaseCourse(row))
        av->setDblSh(number("sh", av->getDblSh()));
    else if (av->getHs() > 0.0)
        av->calcSh();
}

// Does nothing without a selection, so callers may use it before they test the row.
void RoadAdmissibleForm::store()
{
    if (m_selected >= 0)
        storeRow(m_selected);
}

// Fills the buffer from a row's record, starting from blank defaults so that nothing of the former
// layer remains. A row without a record keeps those defaults.
void RoadAdmissibleForm::load(int row)
{
    m_filling = true;
    m_text.clear();
    m_risk = 0.0;
    m_kc = 10;
    m_ksIndex = -1;
    m_ksOther.clear();
    m_rf = false;
    const AVStdRoad *av = record(row);
    if (av) {
        m_text["cam"] = shownValue(av->getDblCAM());
        m_text["ne"] = shownValue(av->getDblNE());
        m_text["epsi6"] = shownValue(av->getDblEpsi6());
        m_text["sigma6"] = shownValue(av->getDblSigma6());
        m_text["munb"] = shownValue(av->getDblMUnB());
        m_text["edd"] = shownValue(av->getDblEDD());
        m_text["etf"] = shownValue(av->getDblETF());
        m_text["hs"] = shownValue(av->getHs());
        m_text["sh"] = shText(row);
        m_text["sn"] = shownValue(av->getDblSn(), true);
        m_text["a"] = shownValue(av->getDblA());
        m_text["b"] = shownValue(av->getDblb());
        const double kd = av->getDblKd();
        // The field shows the inverse of the stored Kd: 1.25 is shown as 0.8. A Kd of 0 leaves the
        // field blank rather than dividing by it.
        m_text["invkd"] = std::isfinite(kd) && kd != 0.0 ? shownValue(1.0 / kd) : QString();
        // The risk is held as a fraction, 0.025 for 2.5 %, and brought into 0 to 1.
        if (std::isfinite(av->getDblR()))
            m_risk = qBound(0.0, av->getDblR(), 1.0);
        // Kc is brought into 1.0 to 3.5, the range setKc accepts: a stored 1.3 becomes 13, and a
        // stored 0 becomes 10.
        if (std::isfinite(av->getDblKc()))
            m_kc = qBound(10, int(std::lround(av->getDblKc() * 10.0)), 35);
        // A Ks of 0 means not given and leaves the index at -1, with no entry chosen.
        if (std::isfinite(av->getDblKs()) && av->getDblKs() != 0.0) {
            m_ksIndex = ksIndexOf(av->getDblKs());
            if (m_ksIndex == KS_OTHER)
                m_ksOther = MessageNumber::marked(QString::number(av->getDblKs(), 'g', 10));
        }
        m_rf = av->getRF() == 1;
    }
    m_filling = false;
}

// Fills A from the material according to NE: 250000 takes getFortT, 249999 takes getFaibleT. When
// the material does not define that number, A is unlocked and keeps its text so that it can be
// typed. The buffer must already hold NE.
void RoadAdmissibleForm::applyRuleA(const Material *m)
{
    const int a = number("ne") >= HIGH_TRAFFIC_NE ? m->getFortT() : m->getFaibleT();
    if (a != UndefinedValue) {
        m_text["a"] = QString::number(a);
        lock("a");
    } else {
        m_locked.remove("a");
    }
}

// Decides anew which fields are closed and which help buttons are hidden, from the layer's
// library, its material, the criterion and the automatic S_h. It must follow load(), because the
// rule for A reads NE from the buffer and writes A into it.
void RoadAdmissibleForm::applyLocks(int row)
{
    m_locked.clear();
    m_helpHidden.clear();
    m_etfLabel.clear();
    const Layer *l = layer(row);
    if (!l)
        return;
    const int crit = m_model->criterionOfRow(row);
    const bool autoSh = shAutomatic();
    const Material *m = l->getBibNum() > 0 ? m_model->materialOfRow(row) : nullptr;
    lock("kr");
    // Without a library material everything but Kr can be typed, except that under criterion 1 an
    // automatic S_h closes both the height and the spread.
    if (!m) {
        if (autoSh && crit == 1) {
            lock("hs");
            lock("sh");
            m_helpHidden["sh"] = true;
        }
        return;
    }
    const int type = typeIndex(m->getType());
    const bool builtIn = l->getBibNum() <= BUILT_IN_LIBRARIES;
    const bool fatigue = type == Bitum || type == Trait || type == Beton || type == SoTrait;
    if (type == GntSo) {
        applyRuleA(m);
        // The slope b is closed for a built-in material that gives a negative one; otherwise it
        // stays open to typing.
        if (builtIn && m->getB() < 0)
            lock("b");
    }
    // Both moduli are closed for a bituminous material of any library, whereas ε6 is closed only
    // when a built-in one defines it.
    if (type == Bitum) {
        if (builtIn && m->getEpsi6() < UndefinedValue)
            lock("epsi6");
        m_etfLabel = QStringLiteral("at");
        lock("edd");
        lock("etf");
        if (autoSh)
            lock("hs");
    }
    if (builtIn && (type == Trait || type == Beton)) {
        // σ6 is tested in the layer's record, not in the material as the other limits are; it
        // stays open while the record holds none.
        const double s6 = l->getAVStdRoad() ? l->getAVStdRoad()->getDblSigma6() : 0.0;
        if (s6 > 0.0 && s6 < UndefinedValue)
            lock("sigma6");
    }
    // The discontinuity coefficient can be typed for the type "beton" alone among library
    // materials.
    if (type != Beton) {
        lock("invkd");
        m_helpHidden["invkd"] = true;
    }
    if (fatigue) {
        if (builtIn) {
            if (m->getInvb() < UndefinedValue)
                lock("munb");
            const double sh = m->getSh();
            // A built-in S_h closes the field when it is a real positive number. The "not
            // applicable" mark closes it too for a bituminous material, but leaves it open for the
            // other types.
            if ((sh > 0.0 && sh < NotApplicableValue) || (type == Bitum && sh == NotApplicableValue)) {
                lock("sh");
                m_helpHidden["sh"] = true;
            }
            // Written as a negation so that a value that is not a number also closes the field; an
            // SN above 10 leaves it open.
            if (!(m->getSN() > 10.0))
                lock("sn");
            if (m->getKc() >= 0.1 && m->getKc() <= 3.5)
                lock("kc");
        } else if (type == Bitum) {
            lock("sh");
            m_helpHidden["sh"] = true;
        }
    }
    // Must stay after the fatigue rules: it reopens S_h, which the built-in test above may just
    // have closed.
    if (type == Beton) {
        m_locked.remove("sh");
        m_helpHidden.remove("sh");
    }
}

// Forgets the selection without storing: setStructureModel calls this once the new model is in
// place, and a store would write the old texts into a layer of the other structure.
void RoadAdmissibleForm::reset()
{
    m_selected = -1;
    m_advice.clear();
    m_calculatedNone = false;
    m_text.clear();
    m_locked.clear();
    m_helpHidden.clear();
    m_etfLabel.clear();
    emit formChanged();
    emit rowsChanged();
}

// Makes a row the one being edited. A row without a layer is refused, and the current row again
// changes nothing.
void RoadAdmissibleForm::selectRow(int row)
{
    if (row == m_selected || !layer(row))
        return;
    // Has to come before m_selected changes, since store() writes into the row selected at that
    // moment.
    store();
    m_selected = row;
    load(row);
    applyLocks(row);
    emit formChanged();
    emit rowsChanged();
}

// Checking a layer also selects it, so that its inputs appear; unchecking any layer empties the
// form, whichever row was selected.
void RoadAdmissibleForm::setChecked(int row, bool checked)
{
    AVStdRoad *av = record(row);
    if (!av)
        return;
    if (checked) {
        selectRow(row);
        av->setBoxChecked(true);
    } else {
        av->setBoxChecked(false);
        m_selected = -1;
        m_text.clear();
        emit formChanged();
    }
    if (m_model)
        m_model->reload();
    emit rowsChanged();
}

// Changes the criterion of the selected layer. Requests for another row, for a layer whose
// criterion is fixed, or for a code outside 0 to 3 are ignored.
void RoadAdmissibleForm::setCriterion(int row, int code)
{
    AVStdRoad *av = record(row);
    if (!av || row != m_selected || !criterionEditable(row) || code < 0 || code > 3)
        return;
    // Saves the fields under the former criterion first, because load() below replaces the whole
    // buffer.
    store();
    av->setCritere(code);
    // With an automatic S_h the height comes from the structure; it is set before calcSh, and both
    // are in the record before load() reads them for display.
    if (code == 1 && shAutomatic()) {
        av->setHs(m_model->hs());
        av->calcSh();
    }
    // The value of the former criterion goes.
    m_model->dropStaleAdmissible();
    load(row);
    applyLocks(row);
    if (m_model)
        m_model->reload();
    emit formChanged();
    emit rowsChanged();
}

// Recalculates S_h from the height and the flag held in the record, not from the texts, so callers
// store first.
void RoadAdmissibleForm::showSh()
{
    AVStdRoad *av = record(m_selected);
    // No spread from a height not given: an S_h typed stays.
    if (!av || !(av->getHs() > 0.0))
        return;
    av->calcSh();
    m_text["sh"] = fixed3(av->getDblSh());
}

// Explains why a text cannot be accepted and what the field keeps instead; an empty result means
// accepted. A blank is refused here, before the range of the key is looked at.
QString RoadAdmissibleForm::refusalOf(const QString &key, const QString &text) const
{
    const QString kept = m_text.value(key).isEmpty()
                             ? tr("le champ reste vide")
                             : tr("la valeur %1 est conservée").arg(MessageNumber::typed(m_text.value(key)));
    if (text.trimmed().isEmpty())
        return tr("Une valeur est attendue : %1.").arg(kept);
    const QString why = AdmissibleInputs::refusal(key, text);
    return why.isEmpty() ? QString() : tr("%1, %2.").arg(why, kept);
}

// The bounds of the risk go to the page in hundredths of a percent, the unit of risk(): a bound of
// 2.5 % would be 250.
int RoadAdmissibleForm::riskFrom()
{
    return int(std::lround(RiskRange::lowest(RISK_DECIMALS) * 100.0));
}

int RoadAdmissibleForm::riskTo()
{
    return int(std::lround(RiskRange::highest(RISK_DECIMALS) * 100.0));
}

// The kept risk comes in hundredths of a percent, 250 being shown as 2.5 %; 0 means that none was
// given, and the message then says so instead of quoting a value.
QString RoadAdmissibleForm::riskRefusal(const QString &text, int keptHundredths)
{
    const QString typed = MessageNumber::typed(text);
    if (keptHundredths == 0)
        return tr("%1 : %2 ; aucun risque n'est encore donné.").arg(typed, RiskRange::expected(RISK_DECIMALS));
    return tr("%1 : %2 ; la valeur %3 est conservée.")
        .arg(typed, RiskRange::expected(RISK_DECIMALS), MessageNumber::text(keptHundredths / 100.0, 2));
}

// A value of the form typed over the one the layer's library gives stays the layer's own when its library changes.
void RoadAdmissibleForm::markTyped(const QString &field)
{
    // Fields that are not listed, such as CAM, NE or the height, yield a null key and mark nothing
    // on the layer.
    static const QHash<QString, const char *> typed{
        {QStringLiteral("epsi6"), TypedValue::EPSI6}, {QStringLiteral("sigma6"), TypedValue::SIGMA6},
        {QStringLiteral("munb"), TypedValue::MUNB},   {QStringLiteral("sh"), TypedValue::SH},
        {QStringLiteral("sn"), TypedValue::SN},       {QStringLiteral("kc"), TypedValue::KC},
        {QStringLiteral("invkd"), TypedValue::KD},    {QStringLiteral("a"), TypedValue::A},
        {QStringLiteral("b"), TypedValue::B}};
    Layer *l = layer(m_selected);
    if (const char *key = typed.value(field); l && key)
        l->setTyped(QLatin1String(key));
}

// Takes a text typed in a field and returns the refusal to show, or an empty string when it was
// accepted or unchanged. An accepted text is in the record before the form is announced.
QString RoadAdmissibleForm::setField(const QString &key, const QString &text)
{
    if (m_selected < 0 || m_text.value(key) == text)
        return QString();
    const QString refusal = refusalOf(key, text);
    if (!refusal.isEmpty()) {
        // The form is announced again so that the field shows the value in use, not the refused text.
        emit formChanged();
        return refusal;
    }
    m_text[key] = text.trimmed();
    markTyped(key);
    // NE decides which A applies, so crossing 250000 must replace A before the inputs are stored.
    if (key == QLatin1String("ne")) {
        const Layer *l = layer(m_selected);
        const Material *m = l && l->getBibNum() > 0 ? m_model->materialOfRow(m_selected) : nullptr;
        if (m && m->getType() == QLatin1String("gntSo"))
            applyRuleA(m);
    }
    store();
    // showSh reads the height from the record, which the store above has just updated; the second
    // store then takes in the S_h it has put in the buffer.
    if (key == QLatin1String("hs")) {
        showSh();
        store();
    }
    emit formChanged();
    return QString();
}

// In hundredths of a percent, whereas setRisk takes tenths: a risk of 2.5 % is returned as 250 but
// set with 25.
int RoadAdmissibleForm::risk() const
{
    return int(std::lround(m_risk * 10000.0));
}

void RoadAdmissibleForm::setRisk(int tenthsOfPercent)
{
    // 1000 tenths of a percent are the whole, so 25 becomes 0.025 and anything above 1000 becomes
    // 1.
    const double v = qBound(0, tenthsOfPercent, 1000) / 1000.0;
    if (m_selected < 0 || v == m_risk)
        return;
    m_risk = v;
    store();
    emit formChanged();
}

// Takes tenths, brought into 10 to 35, and marks Kc as typed so that it outlives a change of
// library.
void RoadAdmissibleForm::setKc(int tenths)
{
    const int v = qBound(10, tenths, 35);
    if (m_selected < 0 || v == m_kc)
        return;
    m_kc = v;
    markTyped(QStringLiteral("kc"));
    store();
    emit formChanged();
}

void RoadAdmissibleForm::setKsIndex(int index)
{
    // -1 is allowed and means no choice, which stores a Ks of 0.
    if (m_selected < 0 || index == m_ksIndex || index < -1 || index > KS_OTHER)
        return;
    m_ksIndex = index;
    store();
    emit formChanged();
}

// Takes the typed Ks, which counts while the list stands on KS_OTHER. A refused text leaves the
// former one in force, and the form is announced so that the field shows it again.
QString RoadAdmissibleForm::setKsOther(const QString &text)
{
    if (m_selected < 0 || text == m_ksOther)
        return QString();
    const QString why = text.trimmed().isEmpty() ? tr("Ks : un nombre strictement positif est attendu")
                                                 : AdmissibleInputs::refusal(QStringLiteral("ksOther"), text);
    if (!why.isEmpty()) {
        emit formChanged();
        return m_ksOther.isEmpty()
                   ? tr("%1, %2.").arg(why, tr("le champ reste vide"))
                   : tr("%1, %2.").arg(why, tr("la valeur %1 est conservée").arg(MessageNumber::typed(m_ksOther)));
    }
    m_ksOther = text.trimmed();
    store();
    emit formChanged();
    return QString();
}

void RoadAdmissibleForm::setFineGrading(bool on)
{
    if (m_selected < 0 || on == m_rf)
        return;
    m_rf = on;
    // The flag must reach the record before showSh calculates from it; the store after that writes
    // the resulting S_h.
    store();
    showSh();
    store();
    emit formChanged();
}

// Proposes NE from the project's traffic and the CAM in the form. False without a record or
// traffic data, or when the record's own test finds an input missing.
bool RoadAdmissibleForm::computeNE()
{
    AVStdRoad *av = record(m_selected);
    if (!av || !m_model->project() || !m_model->project()->getTraficRoutier())
        return false;
    av->setDblPl(m_model->project()->getTraficRoutier()->getPl());
    av->setDblCAM(number("cam"));
    if (av->testCalcNE() != 0)
        return false;
    // Passing through setField applies the rule for A, stores the number and refreshes the form.
    // The fixed format without decimals keeps a large NE from being written with an exponent.
    setField("ne", QString::number(std::round(av->calcNE()), 'f', 0));
    return true;
}

// Lists the inputs a layer still needs, separated by commas; empty when there are none or the
// criterion is 0. It reads the record, so typed texts must have been stored.
QString RoadAdmissibleForm::missingInputs(int row) const
{
    const AVStdRoad *av = record(row);
    if (!av)
        return QString();
    // The record's test for each law returns a set of bits, one per missing input, which the table
    // below turns into names.
    int mask = 0;
    switch (m_model->criterionOfRow(row)) {
    case 1:
        mask = int(av->testCalcEpsiT());
        break;
    case 2:
        mask = int(av->testCalcSigmaT());
        break;
    case 3:
        mask = int(av->testCalcEpsiZ());
        break;
    default:
        return QString();
    }
    static const struct
    {
        int bit;
        const char *name;
    } names[] = {{TestCalcMask::CAM, "CAM"},
                 {TestCalcMask::Risk, QT_TR_NOOP("risque")},
                 {TestCalcMask::NE, "NE"},
                 {TestCalcMask::Epsi6, "ε6"},
                 {TestCalcMask::Sigma6, "σ6"},
                 {TestCalcMask::MUnB, "-1/b"},
                 {TestCalcMask::EDD, "E(10°C, 10Hz)"},
                 {TestCalcMask::ETF, "E(θeq, f)"},
                 {TestCalcMask::Kc, "Kc"},
                 {TestCalcMask::Ks, "Ks"},
                 {TestCalcMask::Kd, "1/Kd"},
                 {TestCalcMask::A, "A"},
                 {TestCalcMask::SlopeOrPl, QT_TR_NOOP("pente b")}};
    QStringList missing;
    for (const auto &n : names) {
        if (mask & n.bit)
            missing << tr(n.name);
    }
    // The spreads enter Kr without being tested by the record: a blank one would give Kr 0, and no value. An S_h
    // that comes from the base-course height needs that height instead; an automatic one, the base course marked.
    if (m_model->criterionOfRow(row) != 3) {
        if (!m_model->shFromBaseCourse(row)) {
            // The negated comparison also reports a spread that is not a number, while 0 is
            // accepted as no spread.
            if (!(av->getDblSh() >= 0.0))
                missing << QStringLiteral("S_h");
        } else if (!shAutomatic() && !(av->getHs() > 0.0)) {
            missing << QStringLiteral("H_assise");
        }
        if (!(av->getDblSn() >= 0.0))
            missing << QStringLiteral("S_n");
    }
    return missing.join(QStringLiteral(", "));
}

// Calculates the checked layers and renews the advice. A layer that fails does not stop the
// others; the page is told once, at the end.
void RoadAdmissibleForm::calculate()
{
    store();
    if (!m_model)
        return;
    // An automatic S_h follows the criterion and the base course just stored, before any value is drawn from it.
    m_model->calculateAutoSh();
    // The automatic step may have changed the record, so the S_h on show is read again.
    if (m_selected >= 0 && m_model->shFromBaseCourse(m_selected))
        m_text["sh"] = shText(m_selected);
    m_advice.clear();
    // The layer is kept with its line so that advice() can leave the line out when the ledger
    // later reports a drop for that layer.
    const auto say = [this](int row, const QString &line) { m_advice.append({layer(row), line}); };
    m_calculatedNone = !anyChecked();
    // Rows count from 0 and are named from 1: row 0 without a material label is "1", with one it
    // is "1 (label)".
    const auto layerName = [this](int row) {
        const QString label = m_model->data(m_model->index(row), RoadStructureModel::MateriauRole).toString();
        return label.isEmpty() ? QString::number(row + 1) : QStringLiteral("%1 (%2)").arg(row + 1).arg(label);
    };
    for (int i = 0; i < m_model->rowCount(); ++i) {
        AVStdRoad *av = record(i);
        if (!av || !av->getBoxChecked())
            continue;
        // Gathered before the calculation, which runs even when something is missing; the message
        // about a value that is not positive is then held back, as the missing inputs already
        // explain it.
        const QString missing = missingInputs(i);
        if (!missing.isEmpty())
            say(i, tr("Couche %1 : valeur admissible non calculée, à renseigner : %2.").arg(layerName(i), missing));
        // With an automatic S_h the spread of the base-course thickness comes from that thickness: without a base
        // course marked on the structure there is none, and a value computed from it would mean nothing.
        // The height S_h comes from, typed: among the inputs to give.
        if (!m_model->calculateAdmissible(i)) {
            if (shAutomatic())
                say(i, tr("Couche %1 : valeur admissible non calculée, la hauteur d'assise est nulle. Marquez les "
                          "couches d'assise dans la colonne « Assise » de la page Structure.")
                           .arg(layerName(i)));
        } else if (missing.isEmpty() && m_model->criterionOfRow(i) != 0 && m_model->admissibleOfLayer(i).isEmpty())
            say(i, tr("Couche %1 : valeur admissible non calculée, ces données ne donnent pas de valeur strictement "
                      "positive.")
                       .arg(layerName(i)));
    }
    m_model->reload();
    emit formChanged();
    emit rowsChanged();
}
