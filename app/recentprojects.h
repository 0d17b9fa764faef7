// The four recent-project lists (road, frost, airfield design, airfield rating), the folder a new project is proposed
// in, and the bookkeeping of saves and opens. The session owns one and hands its lists to the pages.
#pragma once

#include "userconfiguration.h"

#include <QString>
#include <QUrl>

class ProjectDB;
class QObject;

class RecentProjects
{
public:
    // The lists are QObjects whose parent is owner, as the interface holds them.
    explicit RecentProjects(QObject *owner);
    RecentProjects(const RecentProjects &) = delete;
    RecentProjects &operator=(const RecentProjects &) = delete;

    ProjectDB *stdRoad() const { return m_stdRoad; }
    ProjectDB *frost() const { return m_frost; }
    ProjectDB *aero() const { return m_aero; }
    ProjectDB *aeroPcr() const { return m_aeroPcr; }

    // Drops road and airfield entries whose files are gone and recomputes the recent folder: that of the latest road
    // project, else the documents folder, else the home folder.
    void updateRecentPath();
    QString recentPath() const { return m_recentPath; }
    // The default address of a new project: recent folder + "/" + name + suffix (".zmsp", ".zasp", ".pasp").
    QUrl defaultProjectUrl(const QString &projectName, const QString &suffix) const;

    // After a save, a listed file moves to the front with the new time and date; after an open it only moves to the
    // front. An unlisted file is inserted at the front.
    static void recordAfterSave(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                                const QString &date);
    static void recordAfterOpen(ProjectDB *list, const QString &name, const QUrl &file, const QString &hour,
                                const QString &date);

    // The lists of a configuration just read; the lists of a configuration about to be written.
    void load(const UserConfiguration &conf);
    void store(UserConfiguration &conf) const;

private:
    static void dropVanishedFiles(ProjectDB *list);

    ProjectDB *m_stdRoad;
    ProjectDB *m_frost;
    ProjectDB *m_aero;
    ProjectDB *m_aeroPcr;
    QString m_recentPath;
};
