/*
 * Turns the name typed in a file dialog into the path to write or to open. Both entry points
 * return a path unchanged when its last part is empty or it is an existing folder, then read the
 * dialog's filters as lists of extensions. Saving adds at most one extension and does not look
 * whether the resulting file exists; opening builds an ordered list of candidates and takes the
 * first that is a file.
 */
#include "fileaddress.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString fileName(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The extensions of every filter the dialog offers, in its order, each once.
QStringList offeredExtensions(const QStringList &nameFilters)
{
    QStringList out;
    for (const QString &filter : nameFilters) {
        for (const QString &extension : FileAddress::filterExtensions(filter)) {
            if (!out.contains(extension))
                out << extension;
        }
    }
    return out;
}

// path given an extension; a name typed with a final dot ("B6.") asks for no second one.
QString withExtension(const QString &path, const QString &extension)
{
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extension;
}

} // namespace

QStringList FileAddress::filterExtensions(const QString &nameFilter)
{
    // "Text (*.txt *.dat)": the patterns are what stands between the last parentheses; a bare "*.txt" is its own list.
    static const QRegularExpression withName(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch m = withName.match(nameFilter);
    const QString patterns = m.hasMatch() ? m.captured(1) : nameFilter;
    QStringList out;
    for (const QString &pattern : patterns.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts)) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        // Only the leading "*." is cut, so "*.tar.gz" names "tar.gz".
        const QString extension = pattern.mid(2);
        // "*.*" or "*.t?t" match many extensions: none of them can be given to a name.
        if (extension.isEmpty() || extension.contains(QRegularExpression(QStringLiteral("[*?\\[\\]]"))))
            continue;
        out << extension;
    }
    return out;
}

bool FileAddress::hasExtension(const QString &name)
{
    // At least one character must be something other than a digit, and none may be a dot or a
    // space: "7z" passes, "250" and an empty ending do not.
    static const QRegularExpression extension(QStringLiteral("^[^.\\s]*[^.\\s0-9][^.\\s]*$"));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && extension.match(name.mid(dot + 1)).hasMatch();
}

QString FileAddress::forSaving(const QString &path, const QString &selectedFilter, const QStringList &nameFilters,
                               bool ownExtensionsOnly)
{
    const QString name = fileName(path);
    if (name.isEmpty() || QFileInfo(path).isDir())
        return path;
    const QStringList offered = offeredExtensions(nameFilters);
    if (ownExtensionsOnly) {
        for (const QString &extension : offered) {
            // The size test wants at least one character before the dot: for "sru", the name
            // ".sru" has 4 characters, not more than 4, so it is given an extension like any
            // other.
            if (name.size() > extension.size() + 1 && name.endsWith(QLatin1Char('.') + extension))
                return path;
        }
    } else if (hasExtension(name)) {
        return path;
    }
    const QStringList selected = filterExtensions(selectedFilter);
    // value(0) is an empty string when the dialog offers no extension, and the path is then
    // returned as typed.
    const QString extension = !selected.isEmpty() ? selected.first() : offered.value(0);
    return extension.isEmpty() ? path : withExtension(path, extension);
}

QString FileAddress::forOpening(const QString &path, const QString &selectedFilter, const QStringList &nameFilters)
{
    const QString name = fileName(path);
    if (name.isEmpty() || QFileInfo(path).isDir())
        return path;
    const QStringList selected = filterExtensions(selectedFilter);
    QStringList others = offeredExtensions(nameFilters);
    // The selected filter's extensions are tried ahead of these, so they are not tried again.
    for (const QString &extension : selected)
        others.removeAll(extension);
    QStringList candidates;
    // With "*.sru" selected and "*.txt" also offered, "B6" is tried as B6.sru, B6, B6.txt, while
    // "B6.txt" is tried as B6.txt, B6.txt.sru, B6.txt.txt.
    const bool filterFirst = !selected.isEmpty() && !hasExtension(name);
    if (!filterFirst)
        candidates << path;
    for (const QString &extension : selected)
        candidates << withExtension(path, extension);
    if (filterFirst)
        candidates << path;
    for (const QString &extension : qAsConst(others))
        candidates << withExtension(path, extension);
    for (const QString &candidate : qAsConst(candidates)) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return path;
}
