// What a project needs of the session's list of its recently used files: how many there are. The list itself lives
// with the session; a project sees it only through this interface, so that it depends on nothing above it.
#pragma once

#include <QtPlugin>

class RecentProjectList
{
public:
    virtual ~RecentProjectList() = default;

    // Number of files in the list.
    virtual int recentCount() const = 0;
};

#define RecentProjectList_iid "fr.quenbor.vorel.RecentProjectList"
Q_DECLARE_INTERFACE(RecentProjectList, RecentProjectList_iid)
