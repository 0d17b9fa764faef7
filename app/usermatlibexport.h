// The tab-separated text file of the user materials: a listing for the user, never read back by the program.
#pragma once

#include <QList>
#include <QString>

class Material;
class MaterialDB;

namespace UserMatLibExport {

// The materials whose status is "User", visited by type, library, voie and index, in the library's order.
QList<const Material *> userMaterials(const MaterialDB &db, int *total = nullptr);

// Writes the title, the date line, the column titles and one line per material. False when the file cannot be
// written; the previous content is then left as it was.
bool write(const QString &path, const QList<const Material *> &materials);

} // namespace UserMatLibExport
