#include "userconffile.h"

#include "consoletrace.h"
#include "regularfile.h"
#include "safefilewriter.h"

#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "textnumber.h"

#include <QFile>
#include <QStringList>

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

// Numbers are stored as text with the C conventions; the writers add a line feed after some of them, which the one
// rule for our numbers takes as a blank.
//
// The language or the theme: a value that is not an integer leaves the default in place, and the trace says so. Read
// as 0 it would be French or another theme, not the one saved.
void readCode(const QString &key, const QString &text, int &into)
{
    int value = 0;
    if (TextNumber::toInteger(text, value)) {
        into = value;
        return;
    }
    ConsoleTrace::line(QStringLiteral("user.conf : %1 « %2 » n'est pas un nombre, valeur par défaut %3 gardée")
                           .arg(key, text.trimmed())
                           .arg(into));
}

// A screen record's five values, in the order written; false, with the trace saying which, when one is not a number
// of its kind: the record is then dropped rather than hold a 0 that was never saved.
bool readScreen(const QString (&v)[5], UserConfiguration::Screen &s)
{
    const bool read = TextNumber::toReal(v[0], s.kZoom) && TextNumber::toInteger(v[1], s.highResolution) &&
                      TextNumber::toReal(v[2], s.screenHeight) && TextNumber::toReal(v[3], s.screenWidth) &&
                      TextNumber::toReal(v[4], s.screenPixelDensity);
    if (!read) {
        QStringList values;
        for (const QString &text : v)
            values << text.trimmed();
        ConsoleTrace::line(QStringLiteral("user.conf : écran « %1 » ignoré, une valeur n'est pas un nombre")
                               .arg(values.join(QStringLiteral(" ; "))));
    }
    return read;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// A record whose zoom is not positive would scale the whole interface to nothing: it is dropped.
bool usableScreen(const UserConfiguration::Screen &s)
{
    return s.kZoom > 0;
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
                readCode(QStringLiteral("#lang"), value, fresh.language);
        } else if (item.contains(KEY_SCREEN)) {
            QString v[5];
            for (QString &field : v)
                complete = complete && reader.readItem(field);
            UserConfiguration::Screen s;
            s.loadedByQml = 0;
            if (complete && readScreen(v, s) && usableScreen(s))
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
                readCode(QStringLiteral("#theme"), value, fresh.colorTheme);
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
