#include "libraryrebinding.h"

#include "frostmat.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "structure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LibraryRebinding)
};

// A platform layer names the platform's type, which no list of a library has: its material is an unbound one.
bool sameType(const Material &m, const QString &layerType)
{
    return layerType.isEmpty() || m.getType() == layerType ||
           (layerType == QLatin1String("plateForme") && m.getType() == QLatin1String("gntSo"));
}

// The values of one line of a library file, read twice, are the same numbers; the tolerance only absorbs the last
// digit of a value that went through a project file.
bool sameValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

bool sameThermal(const FrostMat *f, const Layer &l)
{
    return f && sameValue(f->getRo(), l.getRo()) && sameValue(f->getW(), l.getW()) &&
           sameValue(f->getLdang(), l.getLdang()) && sameValue(f->getLdag(), l.getLdag());
}

// The frost category of the layer in the library as it now stands. Each material of a user library brings its own
// category, in the order of the file: the category of the layer's own material follows that material; another one is
// recognised by the thermal values the layer took from it.
int categoryNow(const MaterialDB &db, int bib, const Layer &l, const Material *before, const Material &now)
{
    const int old = l.getBibNumMatType();
    const int own = now.getIndCatMxGel();
    if (before && old == before->getIndCatMxGel())
        return own;
    const int n = db.getNbFrostMat(bib);
    const bool oldInRange = old >= 0 && old < n;
    if (oldInRange && sameThermal(db.getFrostMat(bib, old), l))
        return old;
    if (sameThermal(db.getFrostMat(bib, own), l))
        return own;
    for (int k = 0; k < n; ++k) {
        if (sameThermal(db.getFrostMat(bib, k), l))
            return k;
    }
    return oldInRange ? old : own;
}

} // namespace

namespace LibraryRebinding {

const QString MURVA = QStringLiteral("MURVA");

int programLibrary(MaterialDB &db, const QString &name)
{
    const int bib = db.indexOfBib(name);
    if (bib >= 0 || name != MURVA)
        return bib;
    // An empty equivalent-temperature structure files that library and takes no layer.
    Structure(nullptr, &db).initTEqStruct(0);
    return db.indexOfBib(name);
}

Found rebind(Layer &layer, MaterialDB &db)
{
    // Free layers and the built-in libraries, which never change, are not concerned.
    if (layer.getBibNum() <= LibraryIndex::FirstAdded)
        return Found::Kept;
    const int bib = programLibrary(db, layer.getBibName());
    if (bib < 0)
        return Found::LibraryGone;
    for (int type = 0; type < db.get_nbTypes(); ++type) {
        for (int voie = 0; voie < db.get_nbVoies(); ++voie) {
            for (int i = 0; i < db.get_nbMat(type, bib, voie); ++i) {
                const Material *m = db.getMat(type, bib, voie, i);
                if (!m || m->getNom() != layer.getMateriau() || !sameType(*m, layer.getMatType()))
                    continue;
                const int category = categoryNow(db, bib, layer, layer.getBibMat(), *m);
                const double modulus = layer.getModule();
                const double nu = layer.getNu();
                const QString matType = layer.getMatType();
                const int family = layer.getCritKcRseR();
                // Binding takes the library's values: the layer's own are put back.
                layer.setBibMat(type, bib, voie, i);
                layer.setModule(modulus);
                layer.setNu(nu);
                layer.setMatType(matType);
                layer.setCritKcRseR(family);
                layer.setBibNumMatType(category);
                return Found::Kept;
            }
        }
    }
    return Found::MaterialGone;
}

QString whyNotFound(const Layer &layer, Found found)
{
    switch (found) {
    case Found::LibraryGone:
        return Texts::tr("la bibliothèque « %1 » de son matériau « %2 » n'est plus chargée")
            .arg(layer.getBibName(), layer.getMateriau());
    case Found::MaterialGone:
        return Texts::tr("la bibliothèque « %1 » chargée n'a plus de matériau « %2 » de type %3")
            .arg(layer.getBibName(), layer.getMateriau(), layer.getMatType());
    case Found::Kept:
        break;
    }
    return QString();
}

} // namespace LibraryRebinding
