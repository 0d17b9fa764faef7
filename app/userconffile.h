// Reads and writes the per-user configuration file "user.conf": a sequence of string items, keywords ending with a line
// feed and followed by their values, numbers stored as text.
#pragma once

#include "userconfiguration.h"

#include <QPair>
#include <QString>
#include <QVector>

class UserConfFile
{
public:
    enum Result { Done = 0, CannotOpen = 1, Damaged = 2 };

    // The file holds a few kilobytes: ten screens and forty recent entries at most.
    static constexpr qint64 MAX_FILE_BYTES = 256 * 1024;

    // What a damaged file lost and what was kept of it. The words are made when asked, in the language shown then:
    // the file is read before the language it holds is applied.
    struct Damage
    {
        QString path;
        // The byte ranges, first and last byte, that could not be read.
        QVector<QPair<qint64, qint64>> skipped;
        int recentProjects = 0;
        QString userLibrary;

        bool isEmpty() const { return skipped.isEmpty(); }
        QString text() const;
    };

    // Reads the file into a fresh configuration that then replaces into (not when the path is not a regular file of
    // at most MAX_FILE_BYTES: CannotOpen). A file whose items cannot all be decoded (garbage, cut short, a damaged
    // length) is Damaged: the entry the damage lies in is dropped, the reading goes on at the next keyword, and damage
    // (when given) tells which bytes could not be read and what was kept. A
    // language or a theme that is not an integer keeps its default, and a screen record with a value that is not a
    // number is dropped, each said in the console trace: a value that is not a number is never read as 0.
    static int read(const QString &path, UserConfiguration &into, Damage *damage = nullptr);

    // Replaces the file with the configuration. The folder is created when missing.
    static int write(const QString &path, const UserConfiguration &conf);

    // The screen records written, at most ten: those of this run in list order, then those only read from the file,
    // from the last towards the first.
    static QVector<UserConfiguration::Screen> screensToWrite(const QVector<UserConfiguration::Screen> &screens);
};
