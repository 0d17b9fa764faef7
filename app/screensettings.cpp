/*
 * Holds one zoom record per known screen and lets callers read and change the one in use through
 * an index. Records come from the configuration through load or from create; findLoad selects the
 * one that fits a screen, and records copies them all back for writing. Accessors go through
 * current(), so an index without a record gives zeros on reading and changes nothing on writing.
 */
#include "screensettings.h"

#include "consoletrace.h"
#include "screenconfiguration.h"

#include <cmath>

namespace {
// Screens whose sizes differ by less than a pixel and whose densities differ by less than this are the same screen.
constexpr double SAME_SCREEN_SIZE = 1.0;
constexpr double SAME_SCREEN_DENSITY = 0.05;
} // namespace

ScreenSettings::ScreenSettings(QObject *owner) : m_owner(owner) {}

ScreenSettings::~ScreenSettings()
{
    // Deleting a record also takes it off its parent's child list. This object must therefore go
    // before owner deletes its children, or the records would be deleted twice.
    clear();
}

ScreenConfiguration *ScreenSettings::current() const
{
    // The index is checked at each use because setCurrentIndex accepts any value and clear leaves
    // it unchanged.
    if (m_current < 0 || m_current >= m_records.size())
        return nullptr;
    return m_records.at(m_current);
}

void ScreenSettings::clear()
{
    qDeleteAll(m_records);
    m_records.clear();
}

void ScreenSettings::create(double kZoom, int highResolution, double screenHeight, double screenWidth,
                            double screenPixelDensity)
{
    ConsoleTrace::line(QStringLiteral("createScreenConf"));
    // No search for a duplicate is made here: a caller that wants one record per screen tries
    // findLoad first.
    m_records.append(
        new ScreenConfiguration(m_owner, kZoom, highResolution, screenHeight, screenWidth, screenPixelDensity, 1));
    m_current = m_records.size() - 1;
}

int ScreenSettings::findLoad(double screenHeight, double screenWidth, double screenPixelDensity)
{
    ConsoleTrace::line(QStringLiteral("findLoadScreenConf"));
    // The first match wins, and without one the current record stays. All three differences must
    // be under their limits: heights 1080 and 1080.6 match, but densities 3.78 and 3.84 differ by
    // 0.06 and do not.
    for (int i = 0; i < m_records.size(); ++i) {
        ScreenConfiguration *s = m_records.at(i);
        if (std::fabs(screenHeight - s->getScreenHeight()) < SAME_SCREEN_SIZE &&
            std::fabs(screenWidth - s->getScreenWidth()) < SAME_SCREEN_SIZE &&
            std::fabs(screenPixelDensity - s->getScreenPixelDensity()) < SAME_SCREEN_DENSITY) {
            m_current = i;
            s->setLoadedByQml(1);
            return 1;
        }
    }
    return 0;
}

void ScreenSettings::save(double kZoom, int highResolution)
{
    ConsoleTrace::line(QStringLiteral("saveScreenConf"));
    if (ScreenConfiguration *s = current()) {
        s->setKZoom(kZoom);
        s->setHighResolution(highResolution);
    }
}

double ScreenSettings::kZoom() const
{
    const ScreenConfiguration *s = current();
    return s ? s->getKZoom() : 0.0;
}

int ScreenSettings::highResolution() const
{
    const ScreenConfiguration *s = current();
    return s ? s->getHighResolution() : 0;
}

double ScreenSettings::screenHeight() const
{
    const ScreenConfiguration *s = current();
    return s ? s->getScreenHeight() : 0.0;
}

double ScreenSettings::screenWidth() const
{
    const ScreenConfiguration *s = current();
    return s ? s->getScreenWidth() : 0.0;
}

double ScreenSettings::screenPixelDensity() const
{
    const ScreenConfiguration *s = current();
    return s ? s->getScreenPixelDensity() : 0.0;
}

void ScreenSettings::setKZoom(double value)
{
    ConsoleTrace::Line() << value;
    if (ScreenConfiguration *s = current())
        s->setKZoom(value);
}

void ScreenSettings::setHighResolution(int value)
{
    if (ScreenConfiguration *s = current())
        s->setHighResolution(value);
}

// Changing a dimension also changes which screen findLoad will later recognise by this record.
void ScreenSettings::setScreenHeight(double value)
{
    if (ScreenConfiguration *s = current())
        s->setScreenHeight(value);
}

void ScreenSettings::setScreenWidth(double value)
{
    if (ScreenConfiguration *s = current())
        s->setScreenWidth(value);
}

void ScreenSettings::setScreenPixelDensity(double value)
{
    if (ScreenConfiguration *s = current())
        s->setScreenPixelDensity(value);
}

void ScreenSettings::load(const QVector<UserConfiguration::Screen> &screens)
{
    // Pointers to the old records end here. The current index is kept, so the caller must choose
    // it again after loading.
    clear();
    for (const auto &s : screens)
        m_records.append(new ScreenConfiguration(m_owner, s.kZoom, s.highResolution, s.screenHeight, s.screenWidth,
                                                 s.screenPixelDensity, 0));
}

// Returns copies in list order, which keeps a record's index the same after a write and a reload.
QVector<UserConfiguration::Screen> ScreenSettings::records() const
{
    QVector<UserConfiguration::Screen> screens;
    for (const ScreenConfiguration *s : m_records) {
        screens.append({s->getKZoom(), s->getHighResolution(), s->getScreenHeight(), s->getScreenWidth(),
                        s->getScreenPixelDensity(), s->getLoadedByQml()});
    }
    return screens;
}
