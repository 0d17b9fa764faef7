// A recent-project list of one module, most recent first. The four fields of each entry are kept in four parallel
// lists that every operation changes together.
#pragma once

#include "recentprojectentry.h"
#include "recentprojectlist.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class ProjectDB : public QObject, public RecentProjectList
{
    Q_OBJECT
    Q_INTERFACES(RecentProjectList)

public:
    explicit ProjectDB(QObject *parent = nullptr);

    Q_INVOKABLE int getNb() const { return m_names.size(); }
    int recentCount() const override { return getNb(); }
    void recordSave(const QString &name, const QUrl &file, const QString &hour, const QString &date) override;
    void recordOpen(const QString &name, const QUrl &file, const QString &hour, const QString &date) override;
    Q_INVOKABLE QString getName(int index) const;
    Q_INVOKABLE QString getPath(int index) const;
    Q_INVOKABLE QString getHour(int index) const;
    Q_INVOKABLE QString getDate(int index) const;

    Q_INVOKABLE void setName(int index, const QString &text);
    Q_INVOKABLE void setPath(int index, const QString &text);
    Q_INVOKABLE void setHour(int index, const QString &text);
    Q_INVOKABLE void setDate(int index, const QString &text);

    Q_INVOKABLE void insert(const QString &name, const QString &path, const QString &hour, const QString &date);
    Q_INVOKABLE void add(const QString &name, const QString &path, const QString &hour, const QString &date);
    Q_INVOKABLE int findPath(const QString &path) const;
    Q_INVOKABLE void moveToZero(int index);
    void removeEntry(int index);

    RecentProjectEntry entry(int index) const;
    QVector<RecentProjectEntry> entries() const;
    void setEntries(const QVector<RecentProjectEntry> &entries);

signals:
    // Any change of the list, for the pages that show it.
    void changed();

private:
    bool inRange(int index) const { return index >= 0 && index < m_names.size(); }

    QStringList m_names;
    QStringList m_paths;
    QStringList m_hours;
    QStringList m_dates;
};
