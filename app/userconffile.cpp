#include "userconffile.h"

#include "consoletrace.h"
#include "regularfile.h"
#include "safefilewriter.h"

#include "stringitemreader.h"
#include "stringitemwriter.h"

#include <QFile>
#include <cmath>

namespace {

const QString KEY_MAGIC = QStringLiteral("#Vorel2\n");
const QString KEY_LANG = QStringLiteral("#lang");
const QString KEY_SCREEN = QStringLiteral("#screen");
const QString KEY_STD_ROAD = QStringLiteral("#stdRP");
const QString KEY_FROST = QStringLiteral("#frostP");
const QString KEY_AERO = QStringLiteral("#aeroP");
const QString KEY_AERO_PCR = QStringLiteral("#aeropCRP");
const QString KEY_USER_LIBRARY = QStringLiteral("#userMaterialLibrary");
const QString KEY_THEME = QStringLiteral("#theme");

// Numbers are stored as text with the C conventions; the writers add a line feed after some of them. A text that does
// not convert gives 0.
int intValue(const QString &text)
{
    return text.trimmed().toInt();
}

double doubleValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// A record whose zoom or sizes are not usable numbers would scale the whole interface to nothing: it is dropped.
bool usableScreen(const UserConfiguration::Screen &s)
{
    return std::isfinite(s.kZoom) && s.kZoom > 0 && std::isfinite(s.screenHeight) && std::isfinite(s.screenWidth) &&
           std::isfinite(s.screenPixelDensity);
}

bool readRecent(StringItemReader &reader, QVector<RecentProjectEntry> &list)
{
    RecentProjectEntry e;
    if (!reader.readItem(e.name) || !reader.readItem(e.path) || !reader.readItem(e.hour) || !reader.readItem(e.date))
        return false;
    list.append(e);
    return true;
}

void writeRecent(StringItemWriter &writer, const QString &keyword, const QVector<RecentProjectEntry> &list)
{
    for (int i = 0; i < list.size() && i < UserConfiguration::MAX_RECENT_WRITTEN; ++i)
        writer << keyword + QLatin1Char('\n') << list.at(i).name << list.at(i).path << list.at(i).hour
               << list.at(i).date;
}

} // namespace

int UserConfFile::read(const QString &path, UserConfiguration &into)
{
    QFile file(path);
    // Only a regular file of bounded size is read: a FIFO would block start-up in open, a link to a device never
    // ends, and a huge file would be read whole.
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return CannotOpen;
    }

    UserConfiguration fresh;
    StringItemReader reader(&file);
    QString item;
    // The first item is the file's mark; it is not checked.
    reader.readItem(item);

    bool complete = true;
    while (complete && reader.readItem(item)) {
        QString value;
        if (item.contains(KEY_LANG)) {
            complete = reader.readItem(value);
            if (complete)
                fresh.language = intValue(value);
        } else if (item.contains(KEY_SCREEN)) {
            QString v[5];
            for (QString &field : v)
                complete = complete && reader.readItem(field);
            UserConfiguration::Screen s;
            s.kZoom = doubleValue(v[0]);
            s.highResolution = intValue(v[1]);
            s.screenHeight = doubleValue(v[2]);
            s.screenWidth = doubleValue(v[3]);
            s.screenPixelDensity = doubleValue(v[4]);
            s.loadedByQml = 0;
            if (complete && usableScreen(s))
                fresh.screens.append(s);
        } else if (item.contains(KEY_STD_ROAD)) {
            complete = readRecent(reader, fresh.stdRoadProjects);
        } else if (item.contains(KEY_FROST)) {
            complete = readRecent(reader, fresh.frostProjects);
        } else if (item.contains(KEY_AERO)) {
            complete = readRecent(reader, fresh.aeroProjects);
        } else if (item.contains(KEY_AERO_PCR)) {
            complete = readRecent(reader, fresh.aeroPcrProjects);
        } else if (item.contains(KEY_USER_LIBRARY)) {
            complete = reader.readItem(value);
            if (complete) {
                fresh.userMaterialLibrary = value;
                ConsoleTrace::line(QStringLiteral("User material library at ") + value);
            }
        } else if (item.contains(KEY_THEME)) {
            complete = reader.readItem(value);
            if (complete) {
                fresh.colorTheme = intValue(value);
                ConsoleTrace::Line() << "colorTheme =" << fresh.colorTheme;
            }
        }
    }

    // What was read before the damage is kept (the recent lists above all); the entry cut short is not.
    into = fresh;
    if (!complete || reader.status() == StringItemReader::Status::Corrupt) {
        ConsoleTrace::line(QStringLiteral("user.conf endommagé : lecture arrêtée à l'endroit du dommage"));
        return Damaged;
    }
    return Done;
}

QVector<UserConfiguration::Screen> UserConfFile::screensToWrite(const QVector<UserConfiguration::Screen> &screens)
{
    QVector<UserConfiguration::Screen> chosen;
    for (const auto &s : screens) {
        if (chosen.size() >= UserConfiguration::MAX_SCREENS_WRITTEN)
            break;
        if (s.loadedByQml == 1)
            chosen.append(s);
    }
    for (int i = screens.size() - 1; i >= 0 && chosen.size() < UserConfiguration::MAX_SCREENS_WRITTEN; --i) {
        if (screens.at(i).loadedByQml == 0)
            chosen.append(screens.at(i));
    }
    return chosen;
}

int UserConfFile::write(const QString &path, const UserConfiguration &conf)
{
    ConsoleTrace::line(QStringLiteral("saveConfFile"));

    // The per-user folder may not exist yet on a first run: the writer makes it rather than lose the configuration.
    // A configuration cut short would read back as a shorter one and forget the rest at the next start: the file is
    // replaced only once the whole of it reached the disk.
    SafeFileWriter file(path);
    file.setCreateFolder(true);
    const QString lf = QStringLiteral("\n");
    StringItemWriter writer(file.device());
    writer << KEY_MAGIC;
    writer << KEY_LANG + lf << QString::number(conf.language) + lf;
    for (const auto &s : screensToWrite(conf.screens)) {
        writer << KEY_SCREEN + lf << numberText(s.kZoom) + lf << QString::number(s.highResolution) + lf
               << numberText(s.screenHeight) + lf << numberText(s.screenWidth) + lf
               << numberText(s.screenPixelDensity) + lf;
    }
    writeRecent(writer, KEY_STD_ROAD, conf.stdRoadProjects);
    writeRecent(writer, KEY_FROST, conf.frostProjects);
    writeRecent(writer, KEY_AERO, conf.aeroProjects);
    writeRecent(writer, KEY_AERO_PCR, conf.aeroPcrProjects);
    if (!conf.userMaterialLibrary.isEmpty()) {
        writer << KEY_USER_LIBRARY + lf << conf.userMaterialLibrary;
        ConsoleTrace::line(QStringLiteral(" at ") + conf.userMaterialLibrary);
    }
    writer << KEY_THEME + lf << QString::number(conf.colorTheme) + lf;
    ConsoleTrace::Line() << "colorTheme =" << conf.colorTheme;

    if (!writer.ok())
        file.fail(SafeFileWriter::Failure::WriteError);
    if (!writer.ok() || !file.commit()) {
        ConsoleTrace::line(QStringLiteral("Erreur écriture fichier ") + path);
        return CannotOpen;
    }
    return Done;
}
