#include "fileaddress.h"

#include <QFileInfo>
#include <QRegularExpression>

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
        const QString extension = pattern.mid(2);
        // "*.*" or "*.t?t" match many extensions: none of them can be given to a name.
        if (extension.isEmpty() || extension.contains(QRegularExpression(QStringLiteral("[*?\\[\\]]"))))
            continue;
        out << extension;
    }
    return out;
}

QString FileAddress::resolve(const QString &path, const QString &selectedFilter, const QStringList &nameFilters)
{
    const QStringList selected = filterExtensions(selectedFilter);
    if (path.isEmpty() || selected.size() != 1 || QFileInfo(path).isDir())
        return path;
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        return path;
    QStringList offered = selected;
    for (const QString &filter : nameFilters)
        offered << filterExtensions(filter);
    for (const QString &extension : qAsConst(offered)) {
        const QString dotted = QLatin1Char('.') + extension;
        if (name.size() > dotted.size() && name.endsWith(dotted, Qt::CaseInsensitive))
            return path;
    }
    // A name typed with a final dot ("B6.") asks for no second one.
    return path + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + selected.first();
}
