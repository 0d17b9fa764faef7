// What a project needs of the session's list of its recently used files: how many there are, and the recording of a
// file it saved or opened itself. The list itself lives with the session; a project sees it only through this
// interface, so that it depends on nothing above it.
#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

class RecentProjectList
{
public:
    virtual ~RecentProjectList() = default;

    // Number of files in the list.
    virtual int recentCount() const = 0;

    // After a save a listed file moves to the front with the new time and date; after an open it only moves to the
    // front. An unlisted file is inserted at the front. A list that keeps no record ignores both.
    virtual void recordSave(const QString &name, const QUrl &file, const QString &hour, const QString &date)
    {
        Q_UNUSED(name)
        Q_UNUSED(file)
        Q_UNUSED(hour)
        Q_UNUSED(date)
    }
    virtual void recordOpen(const QString &name, const QUrl &file, const QString &hour, const QString &date)
    {
        Q_UNUSED(name)
        Q_UNUSED(file)
        Q_UNUSED(hour)
        Q_UNUSED(date)
    }
};

#define RecentProjectList_iid "fr.quenbor.vorel.RecentProjectList"
Q_DECLARE_INTERFACE(RecentProjectList, RecentProjectList_iid)
