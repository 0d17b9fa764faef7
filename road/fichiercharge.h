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

    // Reads the file into load (a load of standard values); 0 read, 1 to 10 the load page's reasons. detail, when
    // given, receives what was refused: the line (from 1, as an editor shows it), the value, and what is expected.
    static int read(const QString &path, Jumelage &load, QString *detail = nullptr);
    // Why twin wheels of load would overlap (closer than their diameter, as the load page refuses them); empty when
    // they do not, or the load is not a twin.
    static QString overlapRefusal(const Jumelage &load);

    // Why load is not written: a load that the reader would refuse, or read back with another value; empty when it
    // can be written. The standard twin is one: its file reads back as another twin with all three values given.
    static QString refusal(const Jumelage &load);

    // The quantities of a load, and what the page and the file take of each ("un rayon de 0 à ... m, par pas de
    // 0,0001 m"): the wheel load in kN as typed, or in MN as the file holds it.
    enum Quantity { Radius, Pressure, WheelLoad, Spacing };
    static QString expected(Quantity quantity, bool inFile = false);

    // The extension the load files take, and the one of the previous generation's files, which the reader refuses.
    static constexpr const char *EXTENSION = ".car";
    static constexpr const char *OLD_EXTENSION = ".chg";
    // True when the reader refuses a file of that name whatever it holds.
    static bool isOldFormatName(const QString &path);
    // The path to write a load the reader will take back: a name without extension gets ".car", and ".chg" in a name
    // becomes ".car".
    static QString readableName(const QString &path);
};
