#include "handoverline.h"

#include "layer.h"

QString HandOverLine::layerName(const Layer &layer)
{
    return layerWords(layer).text();
}

NoticeWords HandOverLine::layerWords(const Layer &layer)
{
    // A stored name, which the files keep whatever the language: shown as such, it would read as French.
    if (layer.getBibNum() == 0 && layer.getMateriau() == QLatin1String("autre"))
        return NoticeWords("HandOverLine", QT_TRANSLATE_NOOP("HandOverLine", "autre"));
    return NoticeWords::plain(layer.getMateriau());
}
