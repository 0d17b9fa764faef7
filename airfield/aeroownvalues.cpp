#include "aeroownvalues.h"

#include "admissiblecodes.h"
#include "aerolayervalues.h"
#include "avstdroad.h"
#include "layer.h"
#include "libraryvalues.h"
#include "material.h"
#include "structure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int TENSILE_STRAIN = static_cast<int>(CritereCode::TensileStrain);

// A value is its rule's when the two agree to four significant digits: a project file keeps six, and Kr recomputed
// from inputs read back with six may stray beyond the sixth where the dispersion is large. A value typed that close to
// its rule's is that value.
bool same(double a, double b)
{
    if (a == b)
        return true;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    return std::fabs(a - b) <= 1e-4 * std::max(std::fabs(a), std::fabs(b));
}

QString materialOf(const Layer *layer)
{
    return layer->getBibName() + QLatin1Char('\n') + layer->getMateriau() + QLatin1Char('\n') + layer->getMatType();
}

// The values the layer's catalogue material gives it, by the rules every module shares, with the project's risk; a
// value the material does not give is absent, and a layer without a catalogue material has none.
QHash<QString, double> libraryValues(const Layer *layer, const AeroOwnValues::Rules &rules)
{
    QHash<QString, double> values;
    const Material *m = AeroLayerValues::catalogueMaterial(layer, rules.db);
    const AVStdRoad *held = layer->getAVStdRoad();
    if (!m || !held)
        return values;
    static const QStringList given = {QStringLiteral("Epsi6"), QStringLiteral("Sigma6"), QStringLiteral("A"),
                                      QStringLiteral("MUnB"),  QStringLiteral("Sn"),     QStringLiteral("Kd"),
                                      QStringLiteral("Sh")};
    AVStdRoad scratch;
    // The unbound law's constant depends on the traffic the layer holds.
    scratch.setDblNE(held->getDblNE());
    for (const QString &key : given)
        AeroOwnValues::setValue(scratch, key, std::numeric_limits<double>::quiet_NaN());
    LibraryValues::take(scratch, *m, layer->getModule());
    for (const QString &key : given) {
        const double v = AeroOwnValues::valueOf(scratch, key);
        if (!std::isnan(v))
            values.insert(key, v);
    }
    values.insert(QStringLiteral("R"), rules.risk);
    return values;
}

// Sh from the base-course height the layer holds, as it is computed for a tensile strain.
double shFromHeight(const AVStdRoad &av)
{
    AVStdRoad scratch;
    scratch.setCritere(TENSILE_STRAIN);
    scratch.setHs(av.getHs());
    scratch.setRF(av.getRF());
    scratch.calcSh();
    return scratch.getDblSh();
}

// Kr from the risk, Sh, Sn and the fatigue slope the layer holds.
double krOf(const AVStdRoad &av)
{
    AVStdRoad scratch;
    scratch.setDblR(av.getDblR());
    scratch.setDblSh(av.getDblSh());
    scratch.setDblSn(av.getDblSn());
    scratch.setDblMUnB(av.getDblMUnB());
    scratch.calcKr();
    return scratch.getDblKr();
}

bool follows(const AVStdRoad &av, const QString &key, const QHash<QString, double> &library,
             const AeroOwnValues::Rules &rules)
{
    const double v = AeroOwnValues::valueOf(av, key);
    if (key == QLatin1String("Hs"))
        return v == 0.0 || same(v, rules.baseHeight);
    if (key == QLatin1String("Kr"))
        return v == 0.0 || same(v, krOf(av));
    if (key == QLatin1String("Sh")) {
        // Sh is computed from the height for a tensile strain; without one the material's is kept, and a layer given
        // neither has none yet, until it is given a tensile strain.
        if (same(v, shFromHeight(av)))
            return true;
        if (library.contains(key))
            return same(v, library.value(key));
        return v == 0.0 && av.getCritere() != TENSILE_STRAIN;
    }
    if (library.contains(key))
        return same(v, library.value(key));
    // No rule gives it: 0 is a value not given, anything else the layer's own.
    return v == 0.0;
}

} // namespace

const QStringList &AeroOwnValues::keys()
{
    static const QStringList all = {QStringLiteral("R"),  QStringLiteral("Epsi6"), QStringLiteral("Sigma6"),
                                    QStringLiteral("A"),  QStringLiteral("MUnB"),  QStringLiteral("Sh"),
                                    QStringLiteral("Sn"), QStringLiteral("Kr"),    QStringLiteral("Ks"),
                                    QStringLiteral("Kd"), QStringLiteral("Hs")};
    return all;
}

double AeroOwnValues::valueOf(const AVStdRoad &av, const QString &key)
{
    if (key == QLatin1String("R"))
        return av.getDblR();
    if (key == QLatin1String("Epsi6"))
        return av.getDblEpsi6();
    if (key == QLatin1String("Sigma6"))
        return av.getDblSigma6();
    if (key == QLatin1String("A"))
        return av.getDblA();
    if (key == QLatin1String("MUnB"))
        return av.getDblMUnB();
    if (key == QLatin1String("Sh"))
        return av.getDblSh();
    if (key == QLatin1String("Sn"))
        return av.getDblSn();
    if (key == QLatin1String("Kr"))
        return av.getDblKr();
    if (key == QLatin1String("Ks"))
        return av.getDblKs();
    if (key == QLatin1String("Kd"))
        return av.getDblKd();
    return av.getHs();
}

void AeroOwnValues::setValue(AVStdRoad &av, const QString &key, double value)
{
    if (key == QLatin1String("R"))
        av.setDblR(value);
    else if (key == QLatin1String("Epsi6"))
        av.setDblEpsi6(value);
    else if (key == QLatin1String("Sigma6"))
        av.setDblSigma6(value);
    else if (key == QLatin1String("A"))
        av.setDblA(value);
    else if (key == QLatin1String("MUnB"))
        av.setDblMUnB(value);
    else if (key == QLatin1String("Sh"))
        av.setDblSh(value);
    else if (key == QLatin1String("Sn"))
        av.setDblSn(value);
    else if (key == QLatin1String("Kr"))
        av.setDblKr(value);
    else if (key == QLatin1String("Ks"))
        av.setDblKs(value);
    else if (key == QLatin1String("Kd"))
        av.setDblKd(value);
    else
        av.setHs(value);
}

QHash<QString, double> AeroOwnValues::ownOf(const Layer *layer, int row, const Rules &rules)
{
    QHash<QString, double> own;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av || row == rules.bedrockRow)
        return own;
    const QHash<QString, double> library = libraryValues(layer, rules);
    for (const QString &key : keys()) {
        if (!follows(*av, key, library, rules))
            own.insert(key, valueOf(*av, key));
    }
    return own;
}

AeroOwnValues::AeroOwnValues(Structure *s, const Rules &rules)
{
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        m_held.append({layer, materialOf(layer), ownOf(layer, i, rules)});
    }
}

void AeroOwnValues::typed(Layer *layer, const QString &key, double value)
{
    for (Held &h : m_held) {
        if (h.layer == layer) {
            h.own.insert(key, value);
            h.material = materialOf(layer);
            return;
        }
    }
    m_held.append({layer, materialOf(layer), {{key, value}}});
}

QList<AeroOwnValues::Dropped> AeroOwnValues::apply(Structure *s, const Rules &rules) const
{
    QList<Dropped> dropped;
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        AVStdRoad *av = layer->getAVStdRoad();
        if (!av)
            continue;
        if (i == rules.bedrockRow) {
            av->setToDefaultValues();
            continue;
        }
        QHash<QString, double> own;
        QStringList left;
        for (const Held &h : m_held) {
            if (h.layer != layer)
                continue;
            if (h.material == materialOf(layer)) {
                own = h.own;
            } else if (!h.own.isEmpty()) {
                left = h.own.keys();
                dropped.append({i, h.material.section(QLatin1Char('\n'), 1, 1), layer->getMateriau(), {}});
            }
            break;
        }
        const QHash<QString, double> library = libraryValues(layer, rules);
        const auto give = [&](const QString &key, bool hasRule, double rule) {
            if (own.contains(key))
                setValue(*av, key, own.value(key));
            else if (hasRule)
                setValue(*av, key, rule);
            else if (left.contains(key))
                // A value the layer held for its former material, which the new one gives no value for.
                setValue(*av, key, 0.0);
        };
        give(QStringLiteral("Hs"), true, rules.baseHeight);
        for (const QString &key :
             {QStringLiteral("R"), QStringLiteral("Epsi6"), QStringLiteral("Sigma6"), QStringLiteral("A"),
              QStringLiteral("MUnB"), QStringLiteral("Sn"), QStringLiteral("Kd"), QStringLiteral("Ks")})
            give(key, library.contains(key), library.value(key));
        if (av->getCritere() == TENSILE_STRAIN)
            give(QStringLiteral("Sh"), true, shFromHeight(*av));
        else
            give(QStringLiteral("Sh"), library.contains(QStringLiteral("Sh")), library.value(QStringLiteral("Sh")));
        give(QStringLiteral("Kr"), true, krOf(*av));
        if (!dropped.isEmpty() && dropped.last().row == i) {
            std::sort(left.begin(), left.end(),
                      [](const QString &a, const QString &b) { return keys().indexOf(a) < keys().indexOf(b); });
            dropped.last().keys = left;
        }
    }
    return dropped;
}
