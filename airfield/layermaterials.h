// The catalogue materials an airfield calculation reads for its bituminous layers (their modulus at the aircraft's
// temperature and loading frequency), looked up once in the materials library when the calculation is made. The
// calculation then never reads the library itself, whose lists the GUI thread rewrites when a user library is loaded
// or the airfield library comes and goes, while a worker thread may be computing.
#pragma once

#include <QHash>
#include <QPair>
#include <QString>

#include <memory>

class Material;
class MaterialDB;
class Structure;

class LayerMaterials
{
public:
    // The bituminous materials of the structure's library layers, as the library holds them now.
    static std::shared_ptr<const LayerMaterials> of(const MaterialDB *db, const Structure *structure);

    // The bituminous material of that name in library bib (0-based); null when the library did not have it.
    const Material *find(int bib, const QString &name) const;

private:
    // Library entries never change once filed, and the library frees none before itself; the session frees its
    // airfield projects, which stop their worker first, before the library. Holding the entries is therefore safe:
    // what the calculation must not do is walk the library's lists.
    QHash<QPair<int, QString>, const Material *> m_materials;
};
