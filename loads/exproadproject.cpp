/*
 * Keeps a project's vehicles and its structures, where index 0 is the reference and the later ones
 * are variants of it. The variant code picks the layer quantity that varies, and readValue and
 * writeValue switch on it for the methods that copy or recompute a layer's value. A missing
 * structure or layer comes back from the lookups as null, which makes the read fail and the write
 * do nothing.
 */
#include "exproadproject.h"

#include "consoletrace.h"

#include "layer.h"
#include "materialdb.h"
#include "structure.h"
#include "vehicule.h"

ExpRoadProject::ExpRoadProject(QObject *parent) : QObject(parent)
{
    addVehicule();
    initDefaultStructure();
    m_variantNb = 0;
    m_variantCode = Epaisseur;
}

ExpRoadProject::~ExpRoadProject()
{
    // The vehicles and structures are children of the project and go with it.
    m_vehicules.clear();
    m_structures.clear();
}

Vehicule *ExpRoadProject::getVehicule(int index) const
{
    if (index < 0 || index >= m_vehicules.size()) {
        ConsoleTrace::line(
            QStringLiteral("ExpRoadProject::getVehicule(%1) : Erreur pas de véhicule à l'indice passé en paramètre ")
                .arg(index));
        return nullptr;
    }
    return m_vehicules.at(index);
}

Structure *ExpRoadProject::getStruct(int index) const
{
    // value() gives null for an index out of range, with no trace, unlike getVehicule; layer tests
    // for it.
    return m_structures.value(index, nullptr);
}

Layer *ExpRoadProject::layer(int structure, int couche) const
{
    const Structure *s = getStruct(structure);
    return s ? s->getLayer(couche) : nullptr;
}

bool ExpRoadProject::readValue(int structure, int couche, double *value) const
{
    // On failure *value is left untouched, so callers test the result before they write anything
    // back.
    const Layer *l = layer(structure, couche);
    if (!l)
        return false;
    switch (m_variantCode) {
    case Epaisseur:
        *value = l->getEpaisseur();
        return true;
    case Module:
        *value = l->getModule();
        return true;
    case Temperature:
        *value = l->getTemperature();
        return true;
    default:
        return false;
    }
}

void ExpRoadProject::writeValue(int structure, int couche, double value)
{
    Layer *l = layer(structure, couche);
    if (!l)
        return;
    switch (m_variantCode) {
    case Epaisseur:
        l->setEpaisseur(value);
        break;
    case Module:
        l->setModule(value);
        break;
    case Temperature:
        l->setTemperature(value);
        break;
    default:
        break;
    }
}

QVector<ExpRoadProject::VariantRule> &ExpRoadProject::variantRules()
{
    // A known code is itself the index; any other code shares the last slot, so that it cannot
    // index out of bounds.
    const bool known = m_variantCode >= Epaisseur && m_variantCode <= Temperature;
    return m_variantRules[known ? m_variantCode : m_variantRules.size() - 1];
}

const QVector<ExpRoadProject::VariantRule> &ExpRoadProject::variantRules() const
{
    const bool known = m_variantCode >= Epaisseur && m_variantCode <= Temperature;
    return m_variantRules[known ? m_variantCode : m_variantRules.size() - 1];
}

void ExpRoadProject::setVariantCode(int code)
{
    if (code == m_variantCode)
        return;
    // Undo the variation of the old kind first: every variant takes the reference's values again. A variant layer
    // that the reference lacks is left as it is.
    for (int s = 1; s <= m_variantNb; ++s) {
        const Structure *variant = getStruct(s);
        const int layers = variant ? variant->getLayerNb() : 0;
        for (int j = 0; j < layers; ++j) {
            double v = 0.0;
            if (readValue(0, j, &v))
                writeValue(s, j, v);
        }
    }
    // Assigned only after the loop, because readValue and writeValue act on the current code:
    // changed earlier, the old quantity would keep its variation.
    m_variantCode = code;
}

void ExpRoadProject::initDefaultStructure()
{
    // The structures in the list stay children of the project: the interface may still hold them.
    m_structures.clear();
    auto *reference = new Structure(this);
    reference->initMStruct();
    m_structures.append(reference);
}

void ExpRoadProject::clearStructureList()
{
    // Deletes at once, where initDefaultStructure keeps the objects alive, so pointers still held
    // to these structures dangle afterwards.
    qDeleteAll(m_structures);
    m_structures.clear();
    m_variantNb = 0;
    m_variantCode = Epaisseur;
}

void ExpRoadProject::addVariante()
{
    auto *variant = new Structure(this);
    variant->copyMStruct(getStruct(0));
    m_structures.append(variant);
    ++m_variantNb;
}

void ExpRoadProject::removeVariante()
{
    if (m_structures.size() < 2)
        return;
    // The size test keeps the reference in place; deleteLater waits for the event loop, so code
    // still using the variant can finish.
    m_structures.takeLast()->deleteLater();
    --m_variantNb;
}

void ExpRoadProject::majVarianteAucune(int couche)
{
    double v = 0.0;
    if (!readValue(0, couche, &v))
        return;
    for (int s = 1; s <= m_variantNb; ++s)
        writeValue(s, couche, v);
}

void ExpRoadProject::majVarianteProgression(int couche, double r1, double r2, int decalage, int periode)
{
    // A period below 1 has no meaning (and would divide by zero): nothing is changed.
    if (periode < 1)
        return;
    // Each variant is made from the structure just before it, so changes accumulate and the order
    // must be ascending. With a reference value of 0.10, r1 = 1, r2 = 0.02, decalage 0 and periode
    // 2, variants 1 to 4 get 0.12, 0.12, 0.14 and 0.14.
    for (int i = 0; i < m_variantNb; ++i) {
        double v = 0.0;
        if (!readValue(i, couche, &v))
            return;
        if ((i - decalage) % periode == 0)
            v = v * r1 + r2;
        writeValue(i + 1, couche, v);
    }
}

void ExpRoadProject::majVarianteProportion(int couche, int coucheRef, double r2)
{
    for (int s = 1; s <= m_variantNb; ++s) {
        double v = 0.0;
        // The source layer is read in the same variant, so its value must be final before this
        // call: 0.20 with r2 = 0.5 gives 0.10.
        if (readValue(s, coucheRef, &v))
            writeValue(s, couche, v * r2);
    }
}

void ExpRoadProject::addVehicule()
{
    auto *v = new Vehicule(this);
    v->ajouterCharge(0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    m_vehicules.append(v);
    v->setName(tr("V\xc3\xa9hicule ") + QString::number(m_vehicules.size()));
}

void ExpRoadProject::removeVehicule(int index)
{
    if (index < 0 || index >= m_vehicules.size())
        return;
    m_vehicules.takeAt(index)->deleteLater();
}
