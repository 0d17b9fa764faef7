// What the values of the frost part of a project file may be, beyond being numbers: the rule of the cell or list that
// takes each on the frost structure, Qpf and weather pages, with -1 where a quantity holds -1 for a value not given or
// not computable. The readers refuse a part holding another value, naming the key, the layer, the value and what it
// must be; the writers, which read back what they would write, refuse to write it.
#pragma once

#include "layerrecord.h"

#include <QHash>
#include <QList>
#include <QString>

namespace FrostSectionRules {

// The first layer whose library, material, interface or frost category number the page's lists do not offer.
QString layerRefusal(const QList<LayerRecord> &layers);
// The first Qpf value its cell or list would not take, among those the part gives (by key). eTyped: the part says e
// was typed, which the page takes from 0 to 1 m; an e computed may lie beyond.
QString qpfRefusal(const QHash<QString, QString> &qpf, bool eTyped);
// The same for the weather choice and the reference freezing index.
QString meteoRefusal(const QHash<QString, QString> &meteo);

} // namespace FrostSectionRules
