// Everything the per-user configuration file holds, as plain values: the file is read into a fresh one of these and
// the session takes it over only when the whole file could be decoded.
#pragma once

#include "recentprojectentry.h"

#include <QString>
#include <QVector>

struct UserConfiguration
{
    struct Screen
    {
        double kZoom = 0;
        int highResolution = 0;
        double screenHeight = 0;
        double screenWidth = 0;
        // pixels per millimetre
        double screenPixelDensity = 0;
        int loadedByQml = 0;
    };

    // At most this many screen records and recent entries per list are written.
    static constexpr int MAX_SCREENS_WRITTEN = 10;
    static constexpr int MAX_RECENT_WRITTEN = 10;

    int language = 0;
    int colorTheme = 1;
    QVector<Screen> screens;
    QVector<RecentProjectEntry> stdRoadProjects;
    QVector<RecentProjectEntry> frostProjects;
    QVector<RecentProjectEntry> aeroProjects;
    QVector<RecentProjectEntry> aeroPcrProjects;
    // File text of the user materials library to load at start; empty when none.
    QString userMaterialLibrary;
};
