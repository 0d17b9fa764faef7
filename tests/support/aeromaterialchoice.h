// A material chosen by name on a row of the airfield structure page, as the user picks it from the row's list.
#pragma once

#include "aerostructuremodel.h"

#include <QString>
#include <QVariantList>

// The first material of the row's list with that name, set on the row; false when the list has none.
inline bool chooseMaterial(AeroStructureModel &model, int row, const QString &name)
{
    const QVariantList choices = model.materialChoices(row);
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.at(i).toMap().value(QStringLiteral("name")).toString() == name) {
            model.setMaterial(row, i);
            return true;
        }
    }
    return false;
}
