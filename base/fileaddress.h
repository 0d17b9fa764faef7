// The file a file dialog stands for, from the name typed (or picked) and the filters it offers. Saving follows the
// desktop convention of a default extension: a name typed without an extension is given one, so that the file written
// is listed again under the dialog's filters and named as its reader expects; an extension typed is the user's.
// Opening takes the file named as typed and, where there is none, the name with one of the dialog's extensions.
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

    // Whether a file name ends with an extension: text after its last dot, the dot not its first character, without
    // spaces and not digits only. A dot inside a name ("PR 3.250", "PR 3.250 m") and a final dot ("B6.") are part of
    // the name.
    static bool hasExtension(const QString &fileName);

    // The file a save dialog writes for path (absolute, as the dialog reads the name typed in its folder), with the
    // filter selected and every filter it offers. A name without an extension is given the selected filter's first
    // extension, or, under a filter that names none ("Tous les fichiers (*)"), the first extension the dialog offers;
    // a name with one is kept. Where the file is read back only under the extensions of the dialog's own filters
    // (ownExtensionsOnly), a name ending with none of them, as written (the readers compare case and all), is given
    // one as well. A path naming an existing folder is kept, so that the dialog can enter it.
    static QString forSaving(const QString &path, const QString &selectedFilter, const QStringList &nameFilters,
                             bool ownExtensionsOnly = false);

    // The file an open dialog opens for path: the first of these that is a file, else path as typed. A name without an
    // extension under a filter that names one: the name with the filter's extension, the name as typed, then with each
    // other extension the dialog offers, in its order. Any other name: as typed, then with the selected filter's
    // extensions and the others'.
    static QString forOpening(const QString &path, const QString &selectedFilter, const QStringList &nameFilters);
};
