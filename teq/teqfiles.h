// The file behind a URL chosen in a screen of the equivalent-temperature module: the local file it names, a resource of
// the program for a qrc URL, or its path when it is not a file URL (a bare path handed over by a caller).
#pragma once

#include <QString>
#include <QUrl>

namespace TeqFiles {
QString localPath(const QUrl &url);
} // namespace TeqFiles
