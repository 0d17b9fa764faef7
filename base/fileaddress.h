// The file a file dialog stands for, from the name typed (or picked) and the filter in force: the desktop convention
// that a name typed without an extension under a filter naming one extension is given it, whether the dialog saves
// (so that the file written is listed again under that filter) or opens (so that the file listed is the one opened).
#pragma once

#include <QString>
#include <QStringList>

class FileAddress
{
public:
    // The extensions a name filter names, without their dot: "Fichiers Structure (*.sru)" -> {"sru"},
    // "Images (*.png *.jpg)" -> {"png", "jpg"}, "Tous les fichiers (*)" -> {} (a pattern that is not "*.ext" names
    // none). A filter without parentheses is read as its own pattern list.
    static QStringList filterExtensions(const QString &nameFilter);

    // The address the dialog answers for path (absolute, as the dialog reads the name typed in its folder), the
    // filter selected and every filter it offers. The filter's extension is added when the selected filter names
    // exactly one and the file name ends with none of the extensions the dialog offers: a dot inside a name
    // ("PR 3.250", "B6.v2") or in a folder is part of the name. A path naming an existing folder is kept, so that the
    // dialog can enter it; so is everything under a filter that names no single extension ("Tous les fichiers (*)").
    static QString resolve(const QString &path, const QString &selectedFilter, const QStringList &nameFilters);
};
