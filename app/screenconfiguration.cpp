/*
 * Builds the zoom record of one screen, either with every value at zero or with the values given,
 * and leaves ownership to the QObject parent.
 */
#include "screenconfiguration.h"

ScreenConfiguration::ScreenConfiguration(QObject *parent) : QObject(parent) {}

ScreenConfiguration::ScreenConfiguration(QObject *parent, double kZoom, int highResolution, double screenHeight,
                                         double screenWidth, double screenPixelDensity, int loadedByQml)
    : QObject(parent), m_kZoom(kZoom), m_highResolution(highResolution), m_screenHeight(screenHeight),
      m_screenWidth(screenWidth), m_screenPixelDensity(screenPixelDensity), m_loadedByQml(loadedByQml)
{}
