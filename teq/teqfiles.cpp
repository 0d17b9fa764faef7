#include "teqfiles.h"

namespace TeqFiles {

QString localPath(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // The sample files the program carries are read from its resources.
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.path();
}

} // namespace TeqFiles
