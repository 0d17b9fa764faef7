#include "aeroownvalues.h"

#include "admissiblecodes.h"
#include "aeroadmissiblerules.h"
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

constexpr int OWN_TENSILE_STRAIN = static_cast<int>(CritereCode::TensileStrain);

// A value read from an older file is taken as its rule's when the two agree to four significant digits: a project file
// keeps six, and Kr recomputed from inputs read back with six may stray beyond the sixth where the dispersion is large.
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

// The values the layer's catalogue material gives it with the project's risk; a layer without a catalogue material
// has none.
QHash<QString, double> libraryValues(const Layer *layer, const AeroOwnValues::Rules &rules)
{
    const Material *m = AeroLayerValues::catalogueMaterial(layer, rules.db);
    QHash<QString, double> values = AeroOwnValues::materialValues(m, layer);
    if (m)
        values.insert(QStringLiteral("R"), rules.risk);
    return values;
}

// Sh from a base-course height, as it is computed for a tensile strain.
double shFromHeight(double hs, int rf)
{
    AVStdRoad scratch;
    scratch.setCritere(OWN_TENSILE_STRAIN);
    scratch.setHs(hs);
    scratch.setRF(rf);
    scratch.calcSh();
    return scratch.getDblSh();
}

// Kr from the risk, Sh, Sn and the fatigue slope.
double krOf(double r, double sh, double sn, double munb)
{
    AVStdRoad scratch;
    scratch.setDblR(r);
    scratch.setDblSh(sh);
    scratch.setDblSn(sn);
    scratch.setDblMUnB(munb);
    scratch.calcKr();
    return scratch.getDblKr();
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

QHash<QString, double> AeroOwnValues::materialValues(const Material *m, const Layer *layer)
{
    QHash<QString, double> values;
    const AVStdRoad *held = layer ? layer->getAVStdRoad() : nullptr;
    if (!m || !held)
        return values;
    static const QStringList given = {QStringLiteral("Epsi6"), QStringLiteral("Sigma6"), QStringLiteral("A"),
                                      QStringLiteral("MUnB"),  QStringLiteral("Sn"),     QStringLiteral("Kd"),
                                      QStringLiteral("Sh")};
    AVStdRoad scratch;
    // The unbound law's constant depends on the traffic the layer holds.
    scratch.setDblNE(held->getDblNE());
    for (const QString &key : given)
        setValue(scratch, key, std::numeric_limits<double>::quiet_NaN());
    LibraryValues::take(scratch, *m, layer->getModule());
    for (const QString &key : given) {
        const double v = valueOf(scratch, key);
        if (!std::isnan(v))
            values.insert(key, v);
    }
    return values;
}

QStringList AeroOwnValues::inOrder(QStringList keys)
{
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        return AeroOwnValues::keys().indexOf(a) < AeroOwnValues::keys().indexOf(b);
    });
    return keys;
}

QHash<QString, double> AeroOwnValues::ownOf(const Layer *layer)
{
    QHash<QString, double> own;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return own;
    for (const QString &key : layer->getOwnAdmissible())
        own.insert(key, valueOf(*av, key));
    return own;
}

QHash<QString, double> AeroOwnValues::ruled(const Layer *layer, const QHash<QString, double> &own, const Rules &rules)
{
    QHash<QString, double> values;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av)
        return values;
    const QHash<QString, double> library = libraryValues(layer, rules);
    const auto give = [&](const QString &key, bool hasRule, double rule) {
        if (own.contains(key))
            values.insert(key, own.value(key));
        else if (hasRule)
            values.insert(key, rule);
    };
    // What Sh and Kr read: the value given above, else the one the layer holds.
    const auto input = [&](const QString &key) { return values.value(key, valueOf(*av, key)); };
    give(QStringLiteral("Hs"), true, rules.baseHeight);
    for (const QString &key :
         {QStringLiteral("R"), QStringLiteral("Epsi6"), QStringLiteral("Sigma6"), QStringLiteral("A"),
          QStringLiteral("MUnB"), QStringLiteral("Sn"), QStringLiteral("Kd"), QStringLiteral("Ks")})
        give(key, library.contains(key), library.value(key));
    // Sh is computed from the height for a tensile strain; without one the material's is kept.
    if (av->getCritere() == OWN_TENSILE_STRAIN)
        give(QStringLiteral("Sh"), true, shFromHeight(input(QStringLiteral("Hs")), av->getRF()));
    else
        give(QStringLiteral("Sh"), library.contains(QStringLiteral("Sh")), library.value(QStringLiteral("Sh")));
    give(QStringLiteral("Kr"), true,
         krOf(input(QStringLiteral("R")), input(QStringLiteral("Sh")), input(QStringLiteral("Sn")),
              input(QStringLiteral("MUnB"))));
    return values;
}

QStringList AeroOwnValues::judgedFromValues(const Layer *layer, int row, const Rules &rules)
{
    QStringList own;
    const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
    if (!av || row == rules.bedrockRow)
        return own;
    // What the rules give a layer that holds nothing of its own, each rule reading the values the layer holds.
    const QHash<QString, double> library = libraryValues(layer, rules);
    for (const QString &key : keys()) {
        const double v = valueOf(*av, key);
        // The page shows 0 blank: a value not given, which a file of any age holds where nobody typed one.
        if (v == 0.0)
            continue;
        // A value its cell would refuse, or in a field its row never shows, is none a user typed: its rule's.
        if (!AeroAdmissibleRules::keysShownFor(layer->getMatType(), layer->getBibNum() == 0, rules.rating)
                 .contains(key) ||
            !AeroAdmissibleRules::rangeRefusal(key, AeroAdmissibleRules::pageValue(key, v), QString()).isEmpty())
            continue;
        bool follows = false;
        if (key == QLatin1String("Hs"))
            follows = same(v, rules.baseHeight);
        else if (key == QLatin1String("Kr"))
            follows = same(v, krOf(av->getDblR(), av->getDblSh(), av->getDblSn(), av->getDblMUnB()));
        else if (key == QLatin1String("Sh"))
            follows = same(v, shFromHeight(av->getHs(), av->getRF())) ||
                      (library.contains(key) && same(v, library.value(key)));
        else
            follows = library.contains(key) && same(v, library.value(key));
        if (!follows)
            own << key;
    }
    return own;
}

AeroOwnValues::AeroOwnValues(Structure *s)
{
    for (int i = 0; s && i < s->getLayerNb(); ++i) {
        Layer *layer = s->getLayer(i);
        m_held.append({layer, materialOf(layer), ownOf(layer)});
    }
}

void AeroOwnValues::typed(Layer *layer, const QString &key, double value)
{
    layer->setOwnAdmissible(inOrder(layer->getOwnAdmissible() << key));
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
            layer->setOwnAdmissible({});
            continue;
        }
        // A layer the action made holds nothing of its own yet.
        QHash<QString, double> own = ownOf(layer);
        for (const Held &h : m_held) {
            if (h.layer != layer)
                continue;
            own = h.own;
            if (h.material != materialOf(layer)) {
                own.clear();
                layer->setOwnAdmissible({});
                if (!h.own.isEmpty()) {
                    const QStringList left = inOrder(h.own.keys());
                    dropped.append({i, h.material.section(QLatin1Char('\n'), 1, 1), layer->getMateriau(), left});
                    // A value the layer held for its former material, which the new one gives no value for.
                    for (const QString &key : left)
                        setValue(*av, key, 0.0);
                }
            }
            break;
        }
        const QHash<QString, double> values = ruled(layer, own, rules);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            setValue(*av, it.key(), it.value());
    }
    return dropped;
}
