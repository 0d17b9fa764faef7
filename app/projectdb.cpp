/*
 * Holds the list in memory and answers the pages by index, telling them of changes through
 * changed(). An index is checked against m_names alone, so a method that adds, moves or removes an
 * entry must do the same to all four lists before it emits, or a page would read one project's
 * name with another's path. Saves and opens are passed to RecentProjects together with this list.
 */
#include "projectdb.h"

#include "recentprojects.h"

#include "consoletrace.h"

#include "platform.h"

ProjectDB::ProjectDB(QObject *parent) : QObject(parent) {}

QString ProjectDB::getName(int index) const
{
    // An index out of range, such as the -1 of findPath, gives an empty string.
    return inRange(index) ? m_names.at(index) : QString();
}

QString ProjectDB::getPath(int index) const
{
    return inRange(index) ? m_paths.at(index) : QString();
}

QString ProjectDB::getHour(int index) const
{
    return inRange(index) ? m_hours.at(index) : QString();
}

QString ProjectDB::getDate(int index) const
{
    return inRange(index) ? m_dates.at(index) : QString();
}

void ProjectDB::setName(int index, const QString &text)
{
    // An equal text emits nothing, so a handler of changed() that writes the same text back does
    // not loop.
    if (!inRange(index) || m_names.at(index) == text)
        return;
    m_names[index] = text;
    emit changed();
}

void ProjectDB::setPath(int index, const QString &text)
{
    if (!inRange(index) || m_paths.at(index) == text)
        return;
    // Stored as given: findPath normalises both sides when it compares.
    m_paths[index] = text;
    emit changed();
}

void ProjectDB::setHour(int index, const QString &text)
{
    if (!inRange(index) || m_hours.at(index) == text)
        return;
    m_hours[index] = text;
    emit changed();
}

void ProjectDB::setDate(int index, const QString &text)
{
    if (!inRange(index) || m_dates.at(index) == text)
        return;
    m_dates[index] = text;
    emit changed();
}

void ProjectDB::insert(const QString &name, const QString &path, const QString &hour, const QString &date)
{
    // No search for the same path is made here or in add; a caller that wants one entry per file
    // asks findPath first.
    m_names.prepend(name);
    m_paths.prepend(path);
    m_hours.prepend(hour);
    m_dates.prepend(date);
    emit changed();
}

void ProjectDB::add(const QString &name, const QString &path, const QString &hour, const QString &date)
{
    m_names.append(name);
    m_paths.append(path);
    m_hours.append(hour);
    m_dates.append(date);
    emit changed();
}

int ProjectDB::findPath(const QString &path) const
{
    // Two spellings of one file ("//home/u/a.zmsp", "/home/u/a.zmsp") are one entry.
    const QString p = Platform::normalPath(path);

    ConsoleTrace::line(QStringLiteral("findPath"));
    ConsoleTrace::line(p);
    // The lowest index wins if two entries match.
    for (int i = 0; i < m_paths.size(); ++i) {
        ConsoleTrace::line(m_paths.at(i));
        if (Platform::normalPath(m_paths.at(i)) == p)
            return i;
    }
    return -1;
}

void ProjectDB::moveToZero(int index)
{
    if (!inRange(index) || index == 0)
        return;
    // The entries before index shift down by one: moving 2 to 0 turns a, b, c into c, a, b.
    m_names.move(index, 0);
    m_paths.move(index, 0);
    m_hours.move(index, 0);
    m_dates.move(index, 0);
    emit changed();
}

void ProjectDB::removeEntry(int index)
{
    if (!inRange(index))
        return;
    m_names.removeAt(index);
    m_paths.removeAt(index);
    m_hours.removeAt(index);
    m_dates.removeAt(index);
    emit changed();
}

RecentProjectEntry ProjectDB::entry(int index) const
{
    return {getName(index), getPath(index), getHour(index), getDate(index)};
}

QVector<RecentProjectEntry> ProjectDB::entries() const
{
    QVector<RecentProjectEntry> all;
    for (int i = 0; i < getNb(); ++i)
        all.append(entry(i));
    return all;
}

void ProjectDB::setEntries(const QVector<RecentProjectEntry> &entries)
{
    m_names.clear();
    m_paths.clear();
    m_hours.clear();
    m_dates.clear();
    // A configuration written before addresses were normalised may list one file under two spellings: the first,
    // most recent, is kept.
    for (const RecentProjectEntry &e : entries) {
        const QString path = Platform::normalPath(e.path);
        // Exact comparison is enough, as m_paths was emptied above and takes only normalised paths
        // here.
        if (m_paths.contains(path))
            continue;
        m_names.append(e.name);
        m_paths.append(path);
        m_hours.append(e.hour);
        m_dates.append(e.date);
    }
    // One signal for the whole replacement, sent even if the list is unchanged.
    emit changed();
}

void ProjectDB::recordSave(const QString &name, const QUrl &file, const QString &hour, const QString &date)
{
    // Hour comes before date, and both are QString: a swap would compile.
    RecentProjects::recordAfterSave(this, name, file, hour, date);
}

void ProjectDB::recordOpen(const QString &name, const QUrl &file, const QString &hour, const QString &date)
{
    RecentProjects::recordAfterOpen(this, name, file, hour, date);
}
