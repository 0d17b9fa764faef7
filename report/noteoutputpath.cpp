#include "noteoutputpath.h"

#include "safefilewriter.h"

#include <QDir>
#include <QFileInfo>

QString NoteOutputPath::safeBaseName(const QString &userText)
{
    QString name;
    name.reserve(userText.size());
    for (const QChar c : userText) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    while (name.contains(QLatin1String("..")))
        name.remove(QLatin1String(".."));
    name = name.trimmed();
    // A leading dot would hide the note from the file browser.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.trimmed();
}

QString NoteOutputPath::newNotePath(const QString &projectDir, const QString &userText, QString *error)
{
    SafeFileWriter::clearLastFailure();
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    if (projectDir.isEmpty() || QDir::isRelativePath(projectDir))
        return refuse(QStringLiteral("le projet n'a pas de dossier"));
    // A new project's folder (the documents folder of a fresh account) may not exist yet: it is made, or the reason
    // it cannot be is kept for the screens.
    if (SafeFileWriter::makeFolder(projectDir) != SafeFileWriter::Failure::NoFailure)
        return refuse(QStringLiteral("le dossier du projet n'existe pas : ") + projectDir);
    const QFileInfo dirInfo(projectDir);
    const QString base = safeBaseName(userText);
    if (base.isEmpty())
        return refuse(QStringLiteral("nom de note refusé : ") + userText);
    const QDir dir(dirInfo.absoluteFilePath());
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int k = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++k)
        path = dir.filePath(base + QStringLiteral("_%1.pdf").arg(k));
    if (QFileInfo(path).absoluteDir().canonicalPath() != dir.canonicalPath())
        return refuse(QStringLiteral("la note sortirait du dossier du projet : ") + path);
    return path;
}
