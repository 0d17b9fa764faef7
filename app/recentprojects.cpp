/*
 * Keeps four recent-project lists and derives from the road list the folder proposed for new
 * projects. Configuration entries come in through load and go out through store; in between, the
 * two record functions keep the latest file at index 0, which updateRecentPath reads as the latest
 * project. Loading or recording does not recompute the folder, so updateRecentPath must run before
 * defaultProjectUrl can follow a change.
 */
#include "recentprojects.h"

#include "platform.h"
#include "projectdb.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

RecentProjects::RecentProjects(QObject *owner)
    : m_stdRoad(new ProjectDB(owner)), m_frost(new ProjectDB(owner)), m_aero(new ProjectDB(owner)),
      m_aeroPcr(new ProjectDB(owner))
{}

void RecentProjects::dropVanishedFiles(ProjectDB *list)
{
    // Goes from the end because a removal shifts only the entries after it, already checked.
    for (int i = list->getNb() - 1; i >= 0; --i) {
        if (!QFileInfo(list->getPath(i)).isFile())
            list->removeEntry(i);
    }
}

void RecentProjects::updateRecentPath()
{
    // Pruning comes first so that entry 0 below names an existing file; the frost list is not
    // pruned.
    dropVanishedFiles(m_stdRoad);
    dropVanishedFiles(m_aero);
    dropVanishedFiles(m_aeroPcr);

    if (m_stdRoad->getNb() > 0) {
        const QString path = m_stdRoad->getPath(0);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // "C:/Work/A5.zmsp" gives "C:/Work"; a path without a slash gives an empty folder.
        m_recentPath = slash < 0 ? QString() : path.left(slash);
    } else {
        m_recentPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An undetermined documents location comes back empty.
        if (m_recentPath.size() < 2)
            m_recentPath = QDir::homePath();
    }
}

QUrl RecentProjects::defaultProjectUrl(const QString &projectName, const QString &suffix) const
{
    return Platform::fileAddress(m_recentPath + QLatin1Char('/') + projectName + suffix);
}

void RecentProjects::recordAfterSave(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                                     const QString &date)
{
    const QString path = Platform::normalPath(Platform::localPath(file));
    const int index = list->findPath(path);
    if (index < 0) {
        list->insert(name, path, hour, date);
    } else {
        // The entry must be at index 0 before the setters below write there; its listed name
        // stays, since name serves only an insertion.
        list->moveToZero(index);
        list->setPath(0, path);
        list->setHour(0, hour);
        list->setDate(0, date);
    }
}

void RecentProjects::recordAfterOpen(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                                     const QString &date)
{
    const QString path = Platform::normalPath(Platform::localPath(file));
    const int index = list->findPath(path);
    if (index < 0) {
        list->insert(name, path, hour, date);
    } else {
        list->moveToZero(index);
        list->setPath(0, path);
    }
}

void RecentProjects::load(const UserConfiguration &conf)
{
    m_stdRoad->setEntries(conf.stdRoadProjects);
    m_frost->setEntries(conf.frostProjects);
    m_aero->setEntries(conf.aeroProjects);
    m_aeroPcr->setEntries(conf.aeroPcrProjects);
}

void RecentProjects::store(UserConfiguration &conf) const
{
    conf.stdRoadProjects = m_stdRoad->entries();
    conf.frostProjects = m_frost->entries();
    conf.aeroProjects = m_aero->entries();
    conf.aeroPcrProjects = m_aeroPcr->entries();
}
