#include "frostprojectfile.h"

#include "frostproject.h"
#include "frostsection.h"
#include "regularfile.h"
#include "safefilewriter.h"
#include "stringitemreader.h"
#include "stringitemwriter.h"

#include <QFile>

namespace {

const QStringList TEXT_KEYS = {"NameProject",        "Title",          "NameAuthor",
                               "DescriptiveProject", "WarningProject", "DateCreation",
                               "HeureCreation",      "DateSauvegarde", "HeureSauvegarde"};

QString fileKey(const char *name)
{
    return QString::fromLatin1(name) + QLatin1Char('\n');
}

bool save(const FrostProject &project, const QString &path, bool whole)
{
    SafeFileWriter file(path);
    StringItemWriter out(file.device());
    out << fileKey("Vorel2") << fileKey("Version 1.0");
    if (whole)
        out << fileKey("Title") << project.getFrostStructureTitle();
    out << fileKey("NameProject") << project.getFrostProjectName();
    out << fileKey("NameAuthor") << project.getFrostProjectAuthor();
    out << fileKey("DescriptiveProject") << project.getFrostProjectDescriptive();
    if (whole)
        out << fileKey("WarningProject") << project.getFrostProjectWarning();
    out << fileKey("DateCreation") << project.creationDate();
    out << fileKey("HeureCreation") << project.creationHour();
    out << fileKey("DateSauvegarde") << project.saveDate();
    out << fileKey("HeureSauvegarde") << project.saveHour();
    // Kcr is read from this file as from the road project file: it is written here too, or a save would lose it.
    // Before the structure, so that a file cut after it is seen to be cut.
    if (whole) {
        FrostSection::writeKcr(project, out);
        FrostSection::writeBody(project, out);
    }
    if (!out.ok()) {
        file.fail(SafeFileWriter::Failure::WriteError);
        return false;
    }
    return file.commit();
}

} // namespace

bool FrostProjectFile::writeHead(const FrostProject &project, const QString &path)
{
    return save(project, path, false);
}

bool FrostProjectFile::write(const FrostProject &project, const QString &path)
{
    return save(project, path, true);
}

int FrostProjectFile::read(FrostProject &project, const QString &path, QString *refusal)
{
    if (refusal)
        refusal->clear();
    QFile file(path);
    if (!RegularFile::open(file, FrostSection::MAX_FILE_BYTES))
        return CannotOpen;
    StringItemReader in(&file);
    FrostSectionData data;
    if (FrostSection::parseItems(in, data, TEXT_KEYS) != FrostSection::Read) {
        if (refusal)
            *refusal = data.refusal;
        return Damaged;
    }
    // A full file ends with the special-model flag and, when it is set, the model's validation flag; a head-only file
    // has neither and carries no Kcr and no structure.
    const bool headOnly = !data.hasIsSpecialModel && data.layers.isEmpty() && !data.hasIndexZpf && !data.hasKcr;
    const bool complete = data.hasIsSpecialModel && (!data.isSpecialModel || data.specialPresent.at(8));
    if (!headOnly && !complete)
        return Damaged;
    if (!data.texts.contains(QStringLiteral("NameProject")))
        return Damaged;

    if (!headOnly) {
        // The structure, Qpf and special model of the file replace the project's; Ki and the weather are not in it.
        FrostSection::apply(project, data);
    }
    const QMap<QString, QString> &t = data.texts;
    auto apply = [&t](const char *name, auto setter) {
        const auto it = t.constFind(QString::fromLatin1(name));
        if (it != t.constEnd())
            setter(it.value());
    };
    apply("NameProject", [&](const QString &v) { project.setFrostProjectName(v); });
    apply("Title", [&](const QString &v) { project.setStructureFrostTitle(v); });
    apply("NameAuthor", [&](const QString &v) { project.setFrostProjectAuthor(v); });
    apply("DescriptiveProject", [&](const QString &v) { project.setFrostProjectDescriptive(v); });
    apply("WarningProject", [&](const QString &v) { project.setFrostProjectWarning(v); });
    apply("DateCreation", [&](const QString &v) { project.setCreationDate(v); });
    apply("HeureCreation", [&](const QString &v) { project.setCreationHour(v); });
    apply("DateSauvegarde", [&](const QString &v) { project.setSaveDate(v); });
    apply("HeureSauvegarde", [&](const QString &v) { project.setSaveHour(v); });
    project.setIsNewProject(false);
    return Read;
}
