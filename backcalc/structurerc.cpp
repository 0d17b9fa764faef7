/*
 * Holds the layers of a pavement as parallel lists in which one index means the same layer
 * everywhere. Adding, removing, loading and copying layers therefore touch every list together,
 * and the index checks measure the thickness list alone on behalf of all. Beside each maximum
 * modulus runs a flag that tells whether it is in use: changing E0 judges it again, while setting
 * a maximum turns it on without a comparison. Setters answer 0 when done and -1 when refused, and
 * getters give -1 for a bad index.
 */
#include "structurerc.h"

#include <QStringList>

// A new object already holds the first built-in structure, so callers that want an empty one must
// clear it.
StructureRC::StructureRC(QObject *parent) : QObject(parent)
{
    initRCStructure1();
}

StructureRC::~StructureRC() = default;

double StructureRC::getStThickness(int i) const
{
    return valid(i) ? m_thickness.at(i) : -1.0;
}

double StructureRC::getStPoisson(int i) const
{
    return valid(i) ? m_poisson.at(i) : -1.0;
}

int StructureRC::setStThickness(int i, double val)
{
    if (!valid(i))
        return -1;
    m_thickness[i] = val;
    return 0;
}

int StructureRC::setStPoisson(int i, double val)
{
    if (!valid(i))
        return -1;
    m_poisson[i] = val;
    return 0;
}

// The index is tested against the thickness list, which is enough only while `list` has one entry
// per layer.
int StructureRC::put(QList<int> &list, int i, int val)
{
    if (!valid(i))
        return -1;
    list[i] = val;
    return 0;
}

int StructureRC::setStYoung(int i, int val)
{
    if (!valid(i))
        return -1;
    // Writing the same E0 again must not judge the maximum: one of 150 set on purpose under an E0
    // of 200 stays in use here, but goes out of use once E0 becomes 210.
    if (m_young.at(i) == val)
        return 0;
    m_young[i] = val;
    checkMaxYoung(i);
    return 0;
}

int StructureRC::setStMaxYoung(int i, int val)
{
    if (!valid(i))
        return -1;
    m_maxYoung[i] = val;
    m_maxYoungInUse[i] = true;
    return 0;
}

// Works both ways: with a maximum of 4000, an E0 of 5000 puts it out of use and a later E0 of 3000
// brings it back. Equal values count as in use. The index must already be checked.
void StructureRC::checkMaxYoung(int i)
{
    m_maxYoungInUse[i] = m_maxYoung.at(i) >= m_young.at(i);
}

void StructureRC::checkMaxYoung()
{
    for (int i = 0; i < m_thickness.size(); ++i)
        checkMaxYoung(i);
}

bool StructureRC::isMaxYoungInUseAt(int i, int young) const
{
    // The flag's getter also checks the index, so it has to come first: the list is not read for a
    // bad one.
    return getStMaxYoungInUse(i) && m_maxYoung.at(i) >= young;
}

QString StructureRC::getMaxYoungNote(const QVariantList &shownYoung) const
{
    QStringList lines;
    for (int i = 0; i < m_thickness.size(); ++i) {
        bool shown = false;
        // toInt() sets `shown` to whether the entry converts to a number; a layer beyond the end
        // of the list keeps it false.
        const int from = i < shownYoung.size() ? shownYoung.at(i).toInt(&shown) : 0;
        shown = shown && from >= 0;
        if (m_maxYoungInUse.at(i)) {
            // An in-use maximum gets a line only when the combination exceeds it: 400 against a
            // shown 500 does, 500 against 500 does not.
            if (shown && m_maxYoung.at(i) < from)
                lines << tr("Couche %1 : module maximal de %2 MPa inférieur à %3 MPa, le module de la couche dans la "
                            "combinaison affichée, non utilisé tant qu'un maximum n'est pas saisi de nouveau, à "
                            "partir de ce module.")
                             .arg(i + 1)
                             .arg(m_maxYoung.at(i))
                             .arg(from);
            continue;
        }
        if (shown)
            lines << tr("Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé tant qu'un "
                        "maximum n'est pas saisi de nouveau, à partir de %4 MPa, le module de la couche dans la "
                        "combinaison affichée.")
                         .arg(i + 1)
                         .arg(m_maxYoung.at(i))
                         .arg(m_young.at(i))
                         .arg(from);
        else
            lines << tr("Couche %1 : module maximal de %2 MPa inférieur à son E0 de %3 MPa, non utilisé tant qu'il "
                        "n'est pas saisi de nouveau.")
                         .arg(i + 1)
                         .arg(m_maxYoung.at(i))
                         .arg(m_young.at(i));
    }
    return lines.join(QLatin1Char('\n'));
}

int StructureRC::setStInterf(int i, int val)
{
    // One index fewer than elsewhere: with five layers, 0 to 3 are accepted and 4 is refused.
    if (i < 0 || i >= m_thickness.size() - 1)
        return -1;
    m_interf[i] = val;
    return 0;
}

// The bounds and the interface keep their values, whereas the link, step, increment and
// optimisation arguments left out are reset to 0 by their defaults.
int StructureRC::setLayerParameters(int i, double thickness, int young, double poisson, int link, int dyoung, int incNb,
                                    int toOpt)
{
    if (!valid(i))
        return -1;
    // Compared before the new E0 overwrites the old one; an unchanged E0 leaves the maximum's flag
    // alone, as in setStYoung().
    const bool youngChanged = m_young.at(i) != young;
    m_thickness[i] = thickness;
    m_young[i] = young;
    if (youngChanged)
        checkMaxYoung(i);
    m_poisson[i] = poisson;
    m_link[i] = link;
    m_dyoung[i] = dyoung;
    m_incNb[i] = incNb;
    m_toOpt[i] = toOpt;
    return 0;
}

void StructureRC::clearRCStructure()
{
    m_thickness.clear();
    m_young.clear();
    m_maxYoung.clear();
    m_minYoung.clear();
    m_poisson.clear();
    m_link.clear();
    m_dyoung.clear();
    m_incNb.clear();
    m_interf.clear();
    m_toOpt.clear();
    m_maxYoungInUse.clear();
}

// Replaces the present layers. Each pass appends to all eleven lists, which keeps them the same
// length; a start modulus of 2000 is given the bounds 1000 and 4000.
void StructureRC::loadBuiltIn(const BuiltIn *layers, int count)
{
    clearRCStructure();
    for (int i = 0; i < count; ++i) {
        m_thickness.append(layers[i].thickness);
        m_young.append(layers[i].young);
        // The built-in structures search within a factor of two of their start modulus.
        m_maxYoung.append(layers[i].young * 2);
        m_minYoung.append(layers[i].young / 2);
        m_poisson.append(0.35);
        m_link.append(0);
        m_dyoung.append(0);
        m_incNb.append(0);
        m_interf.append(1);
        m_toOpt.append(0);
        m_maxYoungInUse.append(true);
    }
}

void StructureRC::initRCStructure1()
{
    static const BuiltIn layers[] = {{0.06, 2000}, {0.14, 3000}, {0.25, 200}, {3.0, 20}, {0.1, 15000}};
    loadBuiltIn(layers, 5);
}

void StructureRC::initRCStructure2()
{
    static const BuiltIn layers[] = {{0.08, 7000}, {0.13, 9000}, {0.13, 9000}, {0.1, 50}};
    loadBuiltIn(layers, 4);
}

void StructureRC::insertLayer(int i, double thickness, int young, double poisson, int link, int dyoung, int incNb)
{
    // An index out of range is brought to the nearest end instead of being refused: with five
    // layers, -3 inserts at the top and 9 at the bottom.
    const int at = qBound(0, i, m_thickness.size());
    m_thickness.insert(at, thickness);
    m_young.insert(at, young);
    // A layer added by hand gets a wide search range: a decade either side of its start modulus.
    m_maxYoung.insert(at, young * 10);
    // Integer division drops the remainder: an E0 of 25 gets a minimum of 2.
    m_minYoung.insert(at, young / 10);
    m_poisson.insert(at, poisson);
    m_link.insert(at, link);
    m_dyoung.insert(at, dyoung);
    m_incNb.insert(at, incNb);
    m_interf.insert(at, 1);
    m_toOpt.insert(at, 0);
    // The maximum goes with its layer wherever the layer goes: the others keep theirs as they were.
    m_maxYoungInUse.insert(at, true);
    checkMaxYoung(at);
}

// The layers below move up by one, so indices held by a caller past this one no longer fit.
int StructureRC::removeLayer(int i)
{
    if (!valid(i))
        return -1;
    m_thickness.removeAt(i);
    m_young.removeAt(i);
    m_maxYoung.removeAt(i);
    m_minYoung.removeAt(i);
    m_poisson.removeAt(i);
    m_link.removeAt(i);
    m_dyoung.removeAt(i);
    m_incNb.removeAt(i);
    m_interf.removeAt(i);
    m_toOpt.removeAt(i);
    m_maxYoungInUse.removeAt(i);
    return 0;
}

int StructureRC::addRigidBedrock()
{
    if (m_isRigidBedrock)
        return -1;
    // Appended at the very bottom because the bedrock is recognised by its position as last layer,
    // not by a mark of its own.
    insertLayer(m_thickness.size(), 0.1, 200000, 0.25, 0, 0, 0);
    m_isRigidBedrock = true;
    return 0;
}

int StructureRC::removeRigidBedrock()
{
    if (!m_isRigidBedrock)
        return -1;
    // Takes away whichever layer is last, so the bedrock must still be at the bottom when this is
    // called.
    removeLayer(m_thickness.size() - 1);
    m_isRigidBedrock = false;
    return 0;
}

// A null source or the object itself changes nothing. The bedrock flag is copied with the lists,
// since it speaks of their last entry.
void StructureRC::copy(StructureRC *modelStructure)
{
    if (!modelStructure || modelStructure == this)
        return;
    m_thickness = modelStructure->m_thickness;
    m_young = modelStructure->m_young;
    m_maxYoung = modelStructure->m_maxYoung;
    m_minYoung = modelStructure->m_minYoung;
    m_poisson = modelStructure->m_poisson;
    m_link = modelStructure->m_link;
    m_dyoung = modelStructure->m_dyoung;
    m_incNb = modelStructure->m_incNb;
    m_interf = modelStructure->m_interf;
    m_toOpt = modelStructure->m_toOpt;
    m_maxYoungInUse = modelStructure->m_maxYoungInUse;
    m_title = modelStructure->m_title;
    m_isRigidBedrock = modelStructure->m_isRigidBedrock;
}
