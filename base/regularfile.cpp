#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

bool RegularFile::isReadable(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return false;
    // QFileInfo follows links: a link to a device or a FIFO reports what it points to.
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.size() <= maxBytes;
}

bool RegularFile::open(QFile &file, qint64 maxBytes, int extraMode)
{
    if (!isReadable(file.fileName(), maxBytes))
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::OpenMode(extraMode)))
        return false;
    // The file may have been replaced between the check and the opening: check what was opened.
    if (file.isSequential() || file.size() > maxBytes) {
        file.close();
        return false;
    }
    return true;
}
