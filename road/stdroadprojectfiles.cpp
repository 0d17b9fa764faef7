// The project-file operations of StdRoadProject: the mechanical section of the road project file and the stand-alone
// file of version 1.0.
#include "stdroadproject.h"

#include "consoletrace.h"
#include "materialdb.h"
#include "mechsectiondata.h"
#include "mechsectionreader.h"
#include "mechsectionwriter.h"
#include "platform.h"
#include "recentprojectlist.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTime>

namespace {

int currentLoadOption(const StdRoadProject &project)
{
    const Jumelage *j = project.getJumelage(0);
    return j ? j->getOptionJum() : 0;
}

// The library a project file names is a local file given by its absolute path (or a file address): anything else, a
// network address among them, is never loaded.
QString localLibraryPath(const QString &text)
{
    if (text.startsWith(QLatin1String("file:")))
        return Platform::localPath(QUrl(text));
    const QString path = Platform::withoutDriveSlash(text);
    return QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace

bool StdRoadProject::writeMechSection(QIODevice *device) const
{
    return MechSectionWriter::writeMech(device, *this);
}

int StdRoadProject::saveMechIF(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("saveMechIF"));
    const QString path = Platform::localPath(url);
    // The section is appended to what the file holds; the whole goes through a temporary file that replaces the old
    // one only once everything is written, so that a failure leaves the file as it was.
    QByteArray existing;
    bool readable = !path.isEmpty();
    if (readable && QFileInfo::exists(path)) {
        QFile old(path);
        readable = RegularFile::open(old, MechSectionReader::MAX_FILE_BYTES);
        if (readable)
            existing = old.readAll();
    }
    QSaveFile out(path);
    if (!readable || !out.open(QIODevice::WriteOnly)) {
        ConsoleTrace::line(QStringLiteral("saveMechIF: file not found"));
        return 1;
    }
    const bool written = out.write(existing) == existing.size() && writeMechSection(&out);
    if (!written || !out.commit()) {
        ConsoleTrace::line(QStringLiteral("saveMechIF: écriture impossible, fichier inchangé"));
        return 1;
    }
    return 0;
}

int StdRoadProject::openMechFF(const QUrl &url, bool userLibLoaded)
{
    ConsoleTrace::line(QStringLiteral("openMechFF"));
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(url), MechSectionReader::Dialect::Mech,
                                                    currentLoadOption(*this), data);
    if (result == MechSectionReader::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("openMechFF: file not found"));
        return 1;
    }
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(QStringLiteral("openMechFF: fichier endommagé, projet inchangé"));
        return result;
    }
    setIsNewProject(false);
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::Mech, userLibLoaded);
    return 0;
}

QString StdRoadProject::readUserLibIF(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("readUserLibIF"));
    const QString path = Platform::localPath(url);
    ConsoleTrace::line(path);
    QString library;
    const int result = MechSectionReader::findUserLibrary(path, library);
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(result == MechSectionReader::CannotOpen
                               ? QStringLiteral("readUserLibIF: file not found")
                               : QStringLiteral("readUserLibIF: fichier endommagé"));
        return QStringLiteral("invalidURL");
    }
    setIsNewProject(false);
    return library.isEmpty() ? QStringLiteral("noNecessaryUserLibrary") : library;
}

int StdRoadProject::openMechFFWithUserLib(const QUrl &url)
{
    ConsoleTrace::line(QStringLiteral("openMechFFWithUserLib"));
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(url), MechSectionReader::Dialect::Mech,
                                                    currentLoadOption(*this), data);
    if (result == MechSectionReader::CannotOpen) {
        ConsoleTrace::line(QStringLiteral("readUserLibIF: file not found"));
        return 2;
    }
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(QStringLiteral("openMechFF: fichier endommagé, projet inchangé"));
        return result;
    }
    bool userLibLoaded = false;
    if (data.hasUserLibrary) {
        const QString library = localLibraryPath(data.userLibrary);
        ConsoleTrace::line(QStringLiteral("Bibliothèque utilisateur du projet : ") + data.userLibrary);
        // The material database keeps what it held when the library cannot be read.
        if (library.isEmpty() || !m_materialDB || m_materialDB->loadMatFile2(QUrl::fromLocalFile(library), false) == -1)
            return 3;
        userLibLoaded = true;
    }
    setIsNewProject(false);
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::Mech, userLibLoaded);
    return 0;
}

// --- Stand-alone file, version 1.0 ------------------------------------------------------------------------------

int StdRoadProject::createProjectFile()
{
    setIsNewProject(true);
    const QString path = Platform::localPath(m_projectUrl);
    QSaveFile out(path);
    if (path.isEmpty() || !out.open(QIODevice::WriteOnly)) {
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return 1;
    }
    const QString date = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    const QString hour = QTime::currentTime().toString(tr("hh:mm:ss"));
    const QString before[] = {m_creationDate, m_creationHour, m_saveDate, m_saveHour};
    m_creationDate = m_saveDate = date;
    m_creationHour = m_saveHour = hour;
    if (!MechSectionWriter::writeV1(&out, *this, true) || !out.commit()) {
        m_creationDate = before[0];
        m_creationHour = before[1];
        m_saveDate = before[2];
        m_saveHour = before[3];
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return 1;
    }
    m_historyLogPath = m_projectDir + QStringLiteral("UserLog.out");
    if (RecentProjectList *list = recentList())
        list->recordOpen(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}

int StdRoadProject::saveProjectFile()
{
    ConsoleTrace::line(QStringLiteral("saveProjectFile"));
    const QString path = Platform::localPath(m_projectUrl);
    QSaveFile out(path);
    if (path.isEmpty() || !out.open(QIODevice::WriteOnly)) {
        ConsoleTrace::line(QStringLiteral("saveProjectFile : fin"));
        return 1;
    }
    const QString beforeDate = m_saveDate;
    const QString beforeHour = m_saveHour;
    m_saveDate = QDate::currentDate().toString(tr("dd/MM/yyyy"));
    m_saveHour = QTime::currentTime().toString(tr("hh:mm:ss"));
    if (!MechSectionWriter::writeV1(&out, *this, false) || !out.commit()) {
        m_saveDate = beforeDate;
        m_saveHour = beforeHour;
        ConsoleTrace::line(QStringLiteral("saveProjectFile : fin"));
        return 1;
    }
    if (RecentProjectList *list = recentList())
        list->recordSave(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}

int StdRoadProject::openProjectFile()
{
    ConsoleTrace::line(QStringLiteral("openProjectFile"));
    MechSectionData data;
    const int result = MechSectionReader::parseFile(Platform::localPath(m_projectUrl), MechSectionReader::Dialect::V1,
                                                    currentLoadOption(*this), data);
    if (result != MechSectionReader::Read) {
        ConsoleTrace::line(result == MechSectionReader::CannotOpen
                               ? QStringLiteral("Erreur ouverture fichier")
                               : QStringLiteral("openProjectFile : fichier endommagé, projet inchangé"));
        return result;
    }
    setIsNewProject(false);
    MechSectionReader::apply(*this, data, MechSectionReader::Dialect::V1, false);
    if (RecentProjectList *list = recentList())
        list->recordOpen(m_projectName, m_projectUrl, m_saveHour, m_saveDate);
    return 0;
}
