#include "handoverline.h"

#include "layer.h"

#include <QCoreApplication>

QString HandOverLine::layerName(const Layer &layer)
{
    // A stored name, which the files keep whatever the language: shown as such, it would read as French.
    if (layer.getBibNum() == 0 && layer.getMateriau() == QLatin1String("autre"))
        return QCoreApplication::translate("HandOverLine", "autre");
    return layer.getMateriau();
}
