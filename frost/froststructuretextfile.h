// The frost structure as a plain text file (".dag"): the current form with its three-line head, the short older form,
// and the block appended to the frost history log. Reading goes into a plain record; the caller applies it only when
// the whole file was read, so that a file that fails leaves the structure it had.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MaterialDB;
class Structure;

struct FrostTextLayer
{
    double epaisseur = 0.0; // m
    int bibNum = 0;
    QString bibName;
    int matNum = 0;
    QString materiau;
    QString matType;
    double ro = 0.0;    // kg/m3
    double w = 0.0;     // %
    double ldang = 0.0; // W/(m.degC)
    double ldag = 0.0;  // W/(m.degC)
    int bibNumMatType = -1;
    // The warning of a row of the older form whose name matched no frost category, or one of other values, as the
    // messages hold it; empty when there was none.
    QString matchWarning;
};

struct FrostTextStructure
{
    // The form read (FrostStructureTextFile::Form).
    int form = 0;
    QString title;
    int indexZpf = 0;
    QList<FrostTextLayer> layers;
};

class FrostStructureTextFile
{
public:
    enum Form { OlderForm = 1, CurrentForm = 2 };

    static constexpr int MAX_LAYERS = 18;
    // A structure file is a few hundred bytes; anything much larger is not one.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
    // Thickness written for an unreadable one, so that the layer shows as wrong rather than as a plausible value.
    static constexpr double INVALID_THICKNESS = 999999.9;

    // The text of the structure in the current form (format 2) or the older form (any other format); lines end with
    // CR LF. db gives the frost-material names of the older form (and may be null: the names are then empty).
    static QString structureText(const Structure &structure, const MaterialDB *db, const QString &title, int format);
    // What the older form writes otherwise than the structure holds, one line per layer, and what reading it back
    // gives: a layer without a library or a frost category is given the first category of the first library, which
    // it is read back as; but a free layer of a structure shared with the road side (`shared`) read back into it, at
    // its place with its thickness and thermal values, stays that free layer.
    static QStringList olderFormChanges(const Structure &structure, const MaterialDB *db, bool shared);
    // The history-log block.
    static QString historyText(const Structure &structure, const QString &title);

    // Writes text to path: replacing the file (written whole, or not at all) or appended to it. False when the file
    // could not be written.
    static bool writeText(const QString &path, const QString &text, bool append);

    // Why the structure cannot be written to a structure file: a thickness above the last layer or a thermal value
    // beyond a layer's bounds, or with more than the six significant digits the file writes, which the reader would
    // refuse or read back as another value; empty when there is none.
    static QString refusal(const Structure &structure);

    // Reads the file at path. The messages follow the import's message list; `loaded` tells whether the whole base
    // structure was read, and only then is `out` complete.
    static QStringList read(const QString &path, const MaterialDB *db, FrostTextStructure &out, bool &loaded);

private:
    static QString dateTime();
};
