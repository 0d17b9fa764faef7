#include "layerlimits.h"

#include "layer.h"
#include "structure.h"

#include <cmath>

namespace {

// What the value holds beyond the file's step (0.0004 m, 0.23 MPa, 999 998.6 MPa), in the C conventions the files use.
QString held(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

bool LayerLimits::thicknessCarried(double metres)
{
    return std::isfinite(metres) && metres >= MIN_THICKNESS && metres <= MAX_THICKNESS;
}

bool LayerLimits::modulusCarried(double mpa)
{
    return std::isfinite(mpa) && mpa >= MIN_MODULUS && mpa <= MAX_MODULUS;
}

QString LayerLimits::thicknessRefusal(int number, double metres)
{
    if (thicknessCarried(metres))
        return QString();
    return tr("la couche %1 a une épaisseur de %2 m, hors des épaisseurs de 0,001 à 999,999 m que les pages et les "
              "fichiers admettent")
        .arg(number)
        .arg(held(metres));
}

QString LayerLimits::modulusRefusal(int number, double mpa)
{
    if (modulusCarried(mpa))
        return QString();
    return tr("la couche %1 a un module de %2 MPa, hors des modules de 1 à 999 998 MPa que les pages et les fichiers "
              "admettent")
        .arg(number)
        .arg(held(mpa));
}

QString LayerLimits::structureRefusal(const Structure *s)
{
    const int n = s ? s->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *l = s->getLayer(i);
        if (!l)
            continue;
        QString why = i < n - 1 ? thicknessRefusal(i + 1, l->getEpaisseur()) : QString();
        if (why.isEmpty())
            why = modulusRefusal(i + 1, l->getModule());
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

QString LayerLimits::heldRefusal(int number, double metres, double mpa, bool last)
{
    if (!last && !thicknessHeld(metres))
        return thicknessRefusal(number, metres);
    if (!modulusHeld(mpa))
        return modulusRefusal(number, mpa);
    return QString();
}
