/*
 * Gathers the materials of a structure's bituminous library layers into a hash keyed by library
 * and name; a null library or structure gives an empty set.
 */
#include "layermaterials.h"

#include "layer.h"
#include "materialdb.h"
#include "structure.h"

namespace {
// Type index of the bituminous materials in the library.
constexpr int BITUM_TYPE = 0;
} // namespace

std::shared_ptr<const LayerMaterials> LayerMaterials::of(const MaterialDB *db, const Structure *structure)
{
    auto materials = std::make_shared<LayerMaterials>();
    for (int i = 0; db && structure && i < structure->getLayerNb(); ++i) {
        const Layer *layer = structure->getLayer(i);
        if (layer->getBibNum() <= 0 || layer->getMatType() != QLatin1String("bitum"))
            continue;
        // Layers number libraries from 1 and the key from 0, as find() expects. A material that
        // getMat does not return is left out, so find() gives null for it.
        const QPair<int, QString> key(layer->getBibNum() - 1, layer->getMateriau());
        if (const Material *m = db->getMat(BITUM_TYPE, key.first, key.second))
            materials->m_materials.insert(key, m);
    }
    return materials;
}

const Material *LayerMaterials::find(int bib, const QString &name) const
{
    return m_materials.value(qMakePair(bib, name), nullptr);
}
