// One recent project: its name, its file path, and the time and date of its last save ("hh:mm:ss", "dd/MM/yyyy").
#pragma once

#include <QString>

struct RecentProjectEntry
{
    QString name;
    QString path;
    QString hour;
    QString date;

    bool operator==(const RecentProjectEntry &o) const
    {
        return name == o.name && path == o.path && hour == o.hour && date == o.date;
    }
    bool operator!=(const RecentProjectEntry &o) const { return !(*this == o); }
};
