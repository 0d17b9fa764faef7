#include "userconffile.h"

#include "consoletrace.h"
#include "regularfile.h"
#include "safefilewriter.h"

#include "stringitemreader.h"
#include "stringitemwriter.h"
#include "textnumber.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <QStringList>
#include <memory>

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

// The entry that keyword item starts, read into conf; false when one of its values cannot be decoded. An item that is
// no keyword is passed over.
bool readEntry(StringItemReader &reader, const QString &item, UserConfiguration &conf)
{
    QString value;
    if (item.contains(KEY_LANG)) {
        if (!reader.readItem(value))
            return false;
        readCode(QStringLiteral("#lang"), value, conf.language);
    } else if (item.contains(KEY_SCREEN)) {
        QString v[5];
        for (QString &field : v) {
            if (!reader.readItem(field))
                return false;
        }
        UserConfiguration::Screen s;
        s.loadedByQml = 0;
        if (readScreen(v, s) && usableScreen(s))
            conf.screens.append(s);
    } else if (item.contains(KEY_STD_ROAD)) {
        return readRecent(reader, conf.stdRoadProjects);
    } else if (item.contains(KEY_FROST)) {
        return readRecent(reader, conf.frostProjects);
    } else if (item.contains(KEY_AERO)) {
        return readRecent(reader, conf.aeroProjects);
    } else if (item.contains(KEY_AERO_PCR)) {
        return readRecent(reader, conf.aeroPcrProjects);
    } else if (item.contains(KEY_USER_LIBRARY)) {
        if (!reader.readItem(value))
            return false;
        conf.userMaterialLibrary = value;
        ConsoleTrace::line(QStringLiteral("User material library at ") + value);
    } else if (item.contains(KEY_THEME)) {
        if (!reader.readItem(value))
            return false;
        readCode(QStringLiteral("#theme"), value, conf.colorTheme);
        ConsoleTrace::Line() << "colorTheme =" << conf.colorTheme;
    }
    return true;
}

// The bytes of a keyword item as the writer writes it: its byte count, big-endian, then its UTF-16 code units.
QByteArray keywordBytes(const QString &key)
{
    const QString text = key + QLatin1Char('\n');
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(text.size() * 2), reinterpret_cast<uchar *>(bytes.data()));
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// Where the first keyword item at or after byte from starts; -1 when there is none.
qint64 nextKeyword(const QByteArray &data, qint64 from)
{
    static const QByteArray keys[] = {
        keywordBytes(KEY_LANG), keywordBytes(KEY_SCREEN),   keywordBytes(KEY_STD_ROAD),     keywordBytes(KEY_FROST),
        keywordBytes(KEY_AERO), keywordBytes(KEY_AERO_PCR), keywordBytes(KEY_USER_LIBRARY), keywordBytes(KEY_THEME)};
    qint64 first = -1;
    for (const QByteArray &k : keys) {
        const qint64 at = data.indexOf(k, int(from));
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

} // namespace

int UserConfFile::read(const QString &path, UserConfiguration &into, Damage *damage)
{
    QFile file(path);
    // Only a regular file of bounded size is read: a FIFO would block start-up in open, a link to a device never
    // ends, and a huge file would be read whole.
    if (!RegularFile::open(file, MAX_FILE_BYTES)) {
        ConsoleTrace::line(QStringLiteral("Erreur ouverture fichier"));
        return CannotOpen;
    }
    QBuffer buffer;
    buffer.setData(file.readAll());
    file.close();
    buffer.open(QIODevice::ReadOnly);

    UserConfiguration fresh;
    auto reader = std::make_unique<StringItemReader>(&buffer);
    QString item;
    // The first item is the file's mark; it is not checked.
    qint64 itemAt = 0;
    bool complete = reader->readItem(item);
    QVector<QPair<qint64, qint64>> skipped;
    while (true) {
        if (complete) {
            itemAt = buffer.pos();
            if (reader->readItem(item)) {
                complete = readEntry(*reader, item, fresh);
                if (complete)
                    continue;
            } else if (reader->status() == StringItemReader::Status::AtEnd) {
                break;
            }
            complete = false;
        }
        // An item that cannot be decoded (garbage, a damaged length, a file cut short) loses the entry it is in, not
        // the entries after it: the reading goes on at the next keyword of the file, if any.
        const qint64 next = nextKeyword(buffer.data(), itemAt + 1);
        skipped.append({itemAt, (next < 0 ? buffer.size() : next) - 1});
        if (next < 0)
            break;
        buffer.seek(next);
        reader = std::make_unique<StringItemReader>(&buffer);
        complete = true;
    }

    into = fresh;
    if (skipped.isEmpty())
        return Done;
    QStringList ranges;
    for (const auto &range : qAsConst(skipped))
        ranges << QStringLiteral("%1-%2").arg(range.first).arg(range.second);
    ConsoleTrace::line(QStringLiteral("user.conf endommagé : octets ") + ranges.join(QStringLiteral(", ")) +
                       QStringLiteral(" ignorés"));
    if (damage) {
        damage->path = path;
        damage->skipped = skipped;
        damage->recentProjects = fresh.stdRoadProjects.size() + fresh.frostProjects.size() + fresh.aeroProjects.size() +
                                 fresh.aeroPcrProjects.size();
        damage->userLibrary = fresh.userMaterialLibrary;
    }
    return Damaged;
}

QString UserConfFile::Damage::text() const
{
    if (skipped.isEmpty())
        return QString();
    QStringList bytes;
    for (const auto &range : skipped)
        bytes << QCoreApplication::translate("UserConfFile", "les octets %1 à %2").arg(range.first).arg(range.second);
    QString kept = QCoreApplication::translate("UserConfFile", "%n projet(s) récent(s)", nullptr, recentProjects);
    kept += userLibrary.isEmpty()
                ? QCoreApplication::translate("UserConfFile", ", aucune bibliothèque utilisateur")
                : QCoreApplication::translate("UserConfFile", ", la bibliothèque utilisateur %1").arg(userLibrary);
    return QCoreApplication::translate("UserConfFile",
                                       "Le fichier de configuration %1 est endommagé : %2 n'ont pas pu être "
                                       "lus, les réglages qu'ils portaient sont perdus. Le reste est gardé "
                                       "(%3). Le fichier ne sera récrit que si la configuration change.")
        .arg(QDir::toNativeSeparators(path), bytes.join(QStringLiteral(", ")), kept);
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
