// Opens a file for reading only when it is a regular file of bounded size. A FIFO blocks in open, a link to a device
// such as /dev/zero never ends, and a huge sparse file costs its whole size in memory: none of them is a file that the
// program wrote, so they are reported as unreadable instead.
#pragma once

#include <QString>

class QFile;

class RegularFile
{
public:
    // True when path names a regular file (after following links) no larger than maxBytes.
    static bool isReadable(const QString &path, qint64 maxBytes);

    // Opens file read-only (with extra mode flags such as QIODevice::Text) after the checks above; false, with the file
    // left closed, when a check or the opening fails.
    static bool open(QFile &file, qint64 maxBytes, int extraMode = 0);
};
