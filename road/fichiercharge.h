// The road load file: the project's reference load as a short tab-separated text (a twin-wheel group or a single
// wheel), written by the load page and read back into another project; and the same rows for the load export.
#pragma once

#include <QString>

class Jumelage;
class QTextStream;

class FichierCharge
{
public:
    // A load file holds sixteen short lines.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024;

    // The whole file: head, comment, flags, load rows and observation points.
    static void write(QTextStream &out, const Jumelage &load, const QString &comment, const QString &date,
                      const QString &time);
    // From the "Nombre de charges" line to the last observation point.
    static void writeLoadRows(QTextStream &out, const Jumelage &load);

    // Reads the file into load (a load of standard values); 0 read, 1 to 10 the load page's reasons.
    static int read(const QString &path, Jumelage &load);

    // The extension the load files take, and the one of the previous generation's files, which the reader refuses.
    static constexpr const char *EXTENSION = ".car";
    static constexpr const char *OLD_EXTENSION = ".chg";
    // True when the reader refuses a file of that name whatever it holds.
    static bool isOldFormatName(const QString &path);
    // The path to write a load the reader will take back: a name without extension gets ".car", and ".chg" in a name
    // becomes ".car".
    static QString readableName(const QString &path);
};
