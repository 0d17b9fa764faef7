// The zoom settings remembered for one screen (size and pixel density), as stored in the per-user configuration.
#pragma once

#include <QObject>

// A plain value holder whose accessors QML can call. The setters emit no signal, so a QML binding
// is not refreshed by them, and they check no range. As a QObject it cannot be copied, which is
// why it is handled by pointer and its values are copied out one by one for the configuration.
class ScreenConfiguration : public QObject
{
    Q_OBJECT

public:
    explicit ScreenConfiguration(QObject *parent = nullptr);
    ScreenConfiguration(QObject *parent, double kZoom, int highResolution, double screenHeight, double screenWidth,
                        double screenPixelDensity, int loadedByQml);

    Q_INVOKABLE double getKZoom() const { return m_kZoom; }
    Q_INVOKABLE int getHighResolution() const { return m_highResolution; }
    Q_INVOKABLE double getScreenHeight() const { return m_screenHeight; }
    Q_INVOKABLE double getScreenWidth() const { return m_screenWidth; }
    Q_INVOKABLE double getScreenPixelDensity() const { return m_screenPixelDensity; }
    Q_INVOKABLE int getLoadedByQml() const { return m_loadedByQml; }

    Q_INVOKABLE void setKZoom(double value) { m_kZoom = value; }
    Q_INVOKABLE void setHighResolution(int value) { m_highResolution = value; }
    Q_INVOKABLE void setScreenHeight(double value) { m_screenHeight = value; }
    Q_INVOKABLE void setScreenWidth(double value) { m_screenWidth = value; }
    Q_INVOKABLE void setScreenPixelDensity(double value) { m_screenPixelDensity = value; }
    Q_INVOKABLE void setLoadedByQml(int value) { m_loadedByQml = value; }

private:
    double m_kZoom = 0;
    int m_highResolution = 0;
    double m_screenHeight = 0;
    double m_screenWidth = 0;
    // pixels per millimetre
    double m_screenPixelDensity = 0;
    // 0 for a record read from the configuration, 1 once the running program has created it or
    // matched it to a screen.
    int m_loadedByQml = 0;
};
