// The zoom settings remembered per screen: the records read from the configuration, the one in use, and the rule
// that recognises a screen seen before. The session hands its screen invokables over to this.
#pragma once

#include "userconfiguration.h"

#include <QList>

class QObject;
class ScreenConfiguration;

class ScreenSettings
{
public:
    // The records are QObjects whose parent is owner, as the interface may hold them.
    explicit ScreenSettings(QObject *owner);
    ~ScreenSettings();
    ScreenSettings(const ScreenSettings &) = delete;
    ScreenSettings &operator=(const ScreenSettings &) = delete;

    // A new record, made the current one.
    void create(double kZoom, int highResolution, double screenHeight, double screenWidth, double screenPixelDensity);
    // Makes current the record of the screen with these dimensions; 1 when there is one, else 0.
    int findLoad(double screenHeight, double screenWidth, double screenPixelDensity);
    // Zoom and high-resolution mode of the current record.
    void save(double kZoom, int highResolution);

    // The current record's values; 0 when there is none.
    double kZoom() const;
    int highResolution() const;
    double screenHeight() const;
    double screenWidth() const;
    double screenPixelDensity() const;
    void setKZoom(double value);
    void setHighResolution(int value);
    void setScreenHeight(double value);
    void setScreenWidth(double value);
    void setScreenPixelDensity(double value);

    int count() const { return m_records.size(); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index) { m_current = index; }

    // Replaces every record by those of a configuration; the records of a configuration about to be written.
    void load(const QVector<UserConfiguration::Screen> &screens);
    QVector<UserConfiguration::Screen> records() const;
    void clear();

private:
    ScreenConfiguration *current() const;

    QObject *m_owner;
    QList<ScreenConfiguration *> m_records;
    int m_current = 0;
};
