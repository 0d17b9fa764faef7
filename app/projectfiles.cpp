#include "projectfiles.h"

#include "aeromechsection.h"
#include "consoletrace.h"
#include "frostproject.h"
#include "frostsection.h"
#include "platform.h"
#include "projectdb.h"
#include "projectfileheader.h"
#include "projetaero.h"
#include "regularfile.h"
#include "safefilewriter.h"
#include "stdroadproject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <cmath>

namespace {

// Why a file is no project of its kind: it is empty, or it does not begin with that kind's head.
QString noHeadRefusal(const QString &path, ProjectFileHeader::Kind kind)
{
    if (QFileInfo(path).size() == 0)
        return QCoreApplication::translate("ProjectFiles", "le fichier est vide");
    switch (kind) {
    case ProjectFileHeader::Kind::Aero:
        return QCoreApplication::translate("ProjectFiles",
                                           "le fichier ne commence pas par l'en-tête d'un projet de dimensionnement "
                                           "aéronautique : ce n'est pas un projet de ce module, ou son début est "
                                           "endommagé");
    case ProjectFileHeader::Kind::AeroPcr:
        return QCoreApplication::translate("ProjectFiles",
                                           "le fichier ne commence pas par l'en-tête d'un projet ACR/PCR : ce n'est "
                                           "pas un projet de ce module, ou son début est endommagé");
    case ProjectFileHeader::Kind::Road:
        break;
    }
    return QCoreApplication::translate("ProjectFiles", "le fichier ne commence pas par l'en-tête d'un projet routier : "
                                                       "ce n'est pas un projet de ce module, ou son début est "
                                                       "endommagé");
}

// Why an airfield project is not opened by the module that was asked: it is the other module's, which is named.
QString otherKindRefusal(ProjectFileHeader::Kind askedKind)
{
    if (askedKind == ProjectFileHeader::Kind::Aero)
        return QCoreApplication::translate("ProjectFiles",
                                           "c'est un projet ACR/PCR : il s'ouvre dans le module ACR/PCR, pas dans le "
                                           "dimensionnement des chaussées souples");
    return QCoreApplication::translate("ProjectFiles",
                                       "c'est un projet de dimensionnement de chaussée souple : il s'ouvre dans le "
                                       "module Chaussées souples, pas dans le module ACR/PCR");
}

// The head's fields that were found, given to a road or an airfield project once its own section has been read.
template <class Project>
void applyHeader(const ProjectFileHeader &header, unsigned found, Project *project, int &coupling)
{
    if (found & ProjectFileHeader::Name)
        project->setProjectName(header.name);
    if (found & ProjectFileHeader::Author)
        project->setProjectAuthor(header.author);
    if (found & ProjectFileHeader::Descriptive)
        project->setProjectDescriptive(header.descriptive);
    if (found & ProjectFileHeader::Warning)
        project->setProjectWarning(header.warning);
    if (found & ProjectFileHeader::CreationDate)
        project->setCreationDate(header.creationDate);
    if (found & ProjectFileHeader::CreationHour)
        project->setCreationHour(header.creationHour);
    if (found & ProjectFileHeader::SaveDate)
        project->setSaveDate(header.saveDate);
    if (found & ProjectFileHeader::SaveHour)
        project->setSaveHour(header.saveHour);
    if (found & ProjectFileHeader::Coupling)
        coupling = header.coupling;
}

} // namespace

int ProjectFiles::writeRoadFile(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                                bool withSections, FrostProject *frost)
{
    const QString trace = withSections ? QStringLiteral("saveSTDRIF") : QStringLiteral("createSTDRF");
    ConsoleTrace::line(trace);
    SafeFileWriter::clearLastFailure();
    const QString path = Platform::localPath(url);
    // Every byte goes to memory first; the file on disk changes only once the whole project reached the disk.
    SafeFileWriter out(path);
    // A new project's default folder (the user's documents folder) may not exist yet on a fresh account.
    out.setCreateFolder(true);
    if (!project || path.isEmpty()) {
        out.fail(SafeFileWriter::Failure::NoPath);
        ConsoleTrace::line(trace + QStringLiteral(": file not found"));
        return 1;
    }
    // A project that would not be read back as it stands is not written: the file on disk stays as it was.
    if (withSections) {
        QString refusal = project->mechSectionRefusal();
        if (refusal.isEmpty() && frost)
            refusal = FrostSection::refusal(*frost);
        if (!refusal.isEmpty()) {
            out.fail(SafeFileWriter::Failure::Refused, refusal);
            return 1;
        }
    }

    ProjectFileHeader header(ProjectFileHeader::Kind::Road);
    header.name = project->getProjectName();
    header.author = project->getProjectAuthor();
    header.descriptive = project->getProjectDescriptive();
    header.warning = project->getProjectWarning();
    header.creationDate = project->getCreationDate();
    header.creationHour = project->getCreationHour();
    header.saveDate = ProjectFileHeader::currentSaveDate();
    header.saveHour = ProjectFileHeader::currentSaveHour();
    header.coupling = coupling;
    if (withSections)
        ConsoleTrace::Line() << "Couplage : " << coupling;

    // The project's save stamp is the one written; it is restored if the file is not written.
    const QString oldDate = project->getSaveDate();
    const QString oldHour = project->getSaveHour();
    project->setSaveDate(header.saveDate);
    project->setSaveHour(header.saveHour);
    bool written = header.write(out.device());
    if (withSections)
        written = written && project->writeMechSection(out.device());
    if (withSections && frost)
        written = written && FrostSection::write(*frost, out.device());
    if (!written)
        out.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !out.commit()) {
        project->setSaveDate(oldDate);
        project->setSaveHour(oldHour);
        ConsoleTrace::line(trace + QStringLiteral(": écriture impossible, fichier inchangé"));
        return 1;
    }

    if (recent)
        recent->recordSave(project->getProjectName(), url, header.saveHour, header.saveDate);
    if (withSections) {
        project->setIsNewProject(false);
        // What the project took from its libraries as it opened is now in its file.
        project->clearOpenNotice();
    }
    return 0;
}

int ProjectFiles::saveSTDRIF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent,
                             FrostProject *frost)
{
    return writeRoadFile(project, url, coupling, recent, true, frost);
}

int ProjectFiles::createSTDRF(StdRoadProject *project, const QUrl &url, int coupling, ProjectDB *recent)
{
    return writeRoadFile(project, url, coupling, recent, false, nullptr);
}

int ProjectFiles::openSTDRFF(StdRoadProject *project, const QUrl &url, int userLibOption, int &coupling,
                             ProjectDB *recent, FrostProject *frost, QString *refusal)
{
    ConsoleTrace::line(QStringLiteral("openSTDRFF"));
    if (refusal)
        refusal->clear();
    const QString path = Platform::localPath(url);
    if (!project || !RegularFile::isReadable(path, ProjectFileHeader::MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("openSTDRFF: file not found"));
        return userLibOption == 1 ? 2 : 1;
    }

    // The header is read first into a record of its own and applied only once the mechanical section was read.
    ProjectFileHeader header(ProjectFileHeader::Kind::Road);
    unsigned found = ProjectFileHeader::NoField;
    const int headResult = header.readFile(path, &found, true);
    if (headResult == ProjectFileHeader::Damaged) {
        if (refusal)
            *refusal = header.refusal;
        return 4;
    }
    if (headResult != ProjectFileHeader::Done) {
        ConsoleTrace::line(QStringLiteral("openSTDRFF: file not found"));
        return 1;
    }
    // An empty file, or one that does not begin with the road project head, is no project: read as one it would
    // empty the project that is open.
    if (!header.headFound) {
        ConsoleTrace::line(QStringLiteral("openSTDRFF: pas un fichier projet routier, projet inchangé"));
        if (refusal)
            *refusal = noHeadRefusal(path, header.kind());
        return 4;
    }

    // The frost section is checked before the mechanical one changes anything, and applied only once both read.
    FrostSectionData frostData;
    if (frost) {
        const int frostResult = FrostSection::parseFile(path, frostData, refusal);
        if (frostResult != FrostSection::Read) {
            ConsoleTrace::line(QStringLiteral("openFrostFF: damaged frost section"));
            return frostResult == FrostSection::CannotOpen ? 1 : 4;
        }
    }

    int result = 0;
    if (userLibOption == 1)
        result = project->openMechFFWithUserLib(url);
    else
        result = project->openMechFF(url, userLibOption != 0);
    if (result != 0) {
        if (refusal)
            *refusal = project->lastReadRefusal();
        return result;
    }

    project->setIsNewProject(false);
    if (frost)
        FrostSection::apply(*frost, frostData);
    applyHeader(header, found, project, coupling);

    if (recent) {
        recent->recordOpen(project->getProjectName(), url, project->getSaveHour(), project->getSaveDate());
        ConsoleTrace::line(path);
        ConsoleTrace::Line() << "path : " << recent->findPath(path);
    }
    ConsoleTrace::line(QStringLiteral("openSTDRFF end"));
    return 0;
}

int ProjectFiles::saveAeroIF(ProjetAero *project, const QUrl &url, int coupling, ProjectDB *recent, bool pcr)
{
    ConsoleTrace::line(pcr ? QStringLiteral("saveAeroPCRIF") : QStringLiteral("saveAeroIF"));
    SafeFileWriter::clearLastFailure();
    const QString path = Platform::localPath(url);
    // A new project's default folder (the user's documents folder) may not exist yet on a fresh account: the writer
    // makes it.
    SafeFileWriter out(path);
    out.setCreateFolder(true);
    if (!project || path.isEmpty()) {
        out.fail(SafeFileWriter::Failure::NoPath);
        ConsoleTrace::line(QStringLiteral("saveAeroIF: file not found"));
        return 1;
    }
    ProjectFileHeader header(pcr ? ProjectFileHeader::Kind::AeroPcr : ProjectFileHeader::Kind::Aero);
    header.name = project->getProjectName();
    header.author = project->getProjectAuthor();
    header.descriptive = project->getProjectDescriptive();
    header.warning = project->getProjectWarning();
    header.creationDate = project->getCreationDate();
    header.creationHour = project->getCreationHour();
    header.saveDate = ProjectFileHeader::currentSaveDate();
    header.saveHour = ProjectFileHeader::currentSaveHour();
    header.coupling = coupling;
    header.valuePCR = project->getValuePCR();
    if (!pcr)
        ConsoleTrace::Line() << "Couplage : " << coupling;
    // The reader takes no rating that is not a finite number, nor one a rating file does not hold: such a file is
    // not written.
    if (pcr && !std::isfinite(header.valuePCR)) {
        out.fail(SafeFileWriter::Failure::Refused,
                 ProjectFileHeader::notANumber(QStringLiteral("valeurPCR"), QString::number(header.valuePCR)));
        return 1;
    }
    if (pcr && !ProjectFileHeader::ratingTaken(header.valuePCR)) {
        out.fail(SafeFileWriter::Failure::Refused,
                 ProjectFileHeader::ratingRefusal(ProjectFileHeader::ratingText(header.valuePCR)));
        return 1;
    }

    const QString oldDate = project->getSaveDate();
    const QString oldHour = project->getSaveHour();
    project->setSaveDate(header.saveDate);
    project->setSaveHour(header.saveHour);
    // A structure its reader would refuse is not saved, and the failure says why.
    // The section checked is the one written.
    QByteArray section;
    const QString refused = project->sectionRefusal(&section, pcr);
    const bool written = refused.isEmpty() && !section.isEmpty() && header.write(out.device()) &&
                         out.device()->write(section) == section.size();
    if (!refused.isEmpty())
        out.fail(SafeFileWriter::Failure::Refused, refused);
    else if (!written)
        out.fail(SafeFileWriter::Failure::WriteError);
    if (!written || !out.commit()) {
        project->setSaveDate(oldDate);
        project->setSaveHour(oldHour);
        ConsoleTrace::line(QStringLiteral("saveAeroIF: écriture impossible, fichier inchangé"));
        return 1;
    }
    if (recent)
        recent->recordSave(project->getProjectName(), url, header.saveHour, header.saveDate);
    project->setIsNewProject(false);
    // What the project took from its libraries as it opened is now in its file.
    project->setChangedOnOpen(false);
    return 0;
}

int ProjectFiles::openAeroFF(ProjetAero *project, const QUrl &url, bool replaceUserMat, int &coupling,
                             ProjectDB *recent, bool pcr, QString *refusal)
{
    ConsoleTrace::line(QStringLiteral("openAeroFF"));
    if (refusal)
        refusal->clear();
    const QString path = Platform::localPath(url);
    if (!project || !RegularFile::isReadable(path, ProjectFileHeader::MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("openAeroFF: file not found"));
        return 1;
    }
    // The head is read into a record of its own and applied only once the airfield section was read.
    ProjectFileHeader header(pcr ? ProjectFileHeader::Kind::AeroPcr : ProjectFileHeader::Kind::Aero);
    unsigned found = ProjectFileHeader::NoField;
    const int headResult = header.readFile(path, &found, pcr);
    if (headResult == ProjectFileHeader::Damaged) {
        if (refusal)
            *refusal = header.refusal;
        return AeroMechSection::Damaged;
    }
    if (headResult != ProjectFileHeader::Done) {
        ConsoleTrace::line(QStringLiteral("openAeroFF: file not found"));
        return 1;
    }
    // Both kinds carry the same section: read by the other module, a project would open with values that module
    // recomputes (a rating project's granular moduli in design mode) and would be written back in the other kind.
    if (header.otherKindFound) {
        ConsoleTrace::line(QStringLiteral("openAeroFF: projet de l'autre module aéronautique, projet inchangé"));
        if (refusal)
            *refusal = otherKindRefusal(header.kind());
        return OTHER_AIRFIELD_KIND;
    }
    const int code = project->openMechFF(url, replaceUserMat ? 1 : 0, pcr);
    if (code != 0) {
        // Only a file that could not be read is said on the error output, with its code.
        qDebug().noquote() << path + QStringLiteral(" - ERREUR : ") + QString::number(code);
        // A damaged file that does not begin as this kind's projects do is said to be none, rather than by the first
        // thing its airfield section lacks.
        if (refusal)
            *refusal = code == AeroMechSection::Damaged && !header.headFound ? noHeadRefusal(path, header.kind())
                                                                             : project->lastReadRefusal();
        return code;
    }

    project->setIsNewProject(false);
    applyHeader(header, found, project, coupling);
    if (found & ProjectFileHeader::ValuePcr)
        project->setValuePCR(header.valuePCR);
    if (recent)
        recent->recordOpen(project->getProjectName(), url, project->getSaveHour(), project->getSaveDate());
    ConsoleTrace::line(pcr ? QStringLiteral("openAeroPCRFF end") : QStringLiteral("openAeroFF end"));
    return 0;
}
