#include "teqfiles.h"

namespace TeqFiles {

QString localPath(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.path();
}

} // namespace TeqFiles
