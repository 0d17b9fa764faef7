// The frost part of the road project file: the frost structure, the platform's admissible frost quantity, the special
// temperature model when one is selected, Ki and the weather choice, as key and value string items after the "Frost"
// marker. Reading goes into a plain record that is checked to its end; only a complete reading is applied, so that a
// damaged file leaves the project as it was.
#pragma once

#include "layerrecord.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

class FrostProject;
class QIODevice;
class StringItemReader;
class StringItemWriter;

// What a reading found; a field whose key was absent keeps its "has" flag false and the project's value is kept.
struct FrostSectionData
{
    bool hasMarker = false;
    bool hasTitle = false;
    QString title;
    bool hasIndexZpf = false;
    int indexZpf = 0;
    QList<LayerRecord> layers;

    // Qpf values in the order of their keys; present[i] tells which were read.
    QVector<QString> qpfValues;
    QVector<bool> qpfPresent;
    // How e was found: computed from a layer and a criterion, or typed; absent from files that do not say.
    bool hasEOrigin = false;
    bool eAutomatic = false;
    int eLayer = -1;
    int eCriterion = 0;

    bool hasIsSpecialModel = false;
    bool isSpecialModel = false;
    bool hasInit = false, hasSurface = false, hasBase = false;
    QList<QPointF> init, surface, base;
    // Special-model scalars by key: present flag and text value.
    QVector<QString> specialValues;
    QVector<bool> specialPresent;

    // Ki and the weather choice.
    QVector<QString> meteoValues;
    QVector<bool> meteoPresent;
    bool sawLastKey = false;
    // Kcr, the standard temperature model's coefficient A that the weather page types; absent from older files.
    bool hasKcr = false;
    double kcr = 0.0;

    // Values of the extra text keys a caller asked for, by key.
    QMap<QString, QString> texts;

    // Why the reading gave up on a value (which key, which value, and where), for the screens; empty when it did not.
    QString refusal;
};

class FrostSection
{
public:
    enum Result { Read = 0, CannotOpen = 1, Damaged = 4 };

    // Most layers and most points of one temperature table a section may announce.
    static constexpr int MAX_LAYERS = 64;
    static constexpr int MAX_POINTS = 100000;
    // Largest project file read: a road project with its frost part holds a few kilobytes.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    // Writes the whole section at the device's position; false when a write failed.
    static bool write(const FrostProject &project, QIODevice *device);
    // Why the section written now would not be read back as the project holds it (a value the reader refuses, and
    // where); empty when it would be. The writers refuse to write then.
    static QString refusal(const FrostProject &project);

    // Reads the section of a road project file from the start of device: the first item that is exactly the marker
    // opens it. Damaged: an item that cannot be decoded, a key without its value, a count out of range or larger than
    // the data, a layer block cut short.
    // A value that no writer of the section makes (a text where a number belongs, "inf" or "nan" outside the layers, a
    // thickness or a modulus the pages do not take) is damage too; refusal (when given) then says which, and is empty
    // otherwise.
    static int parse(QIODevice *device, FrostSectionData &data);
    static int parseFile(const QString &path, FrostSectionData &data, QString *refusal = nullptr);

    // The structure, Qpf and special-model items, shared with the stand-alone frost project file.
    static void writeBody(const FrostProject &project, StringItemWriter &out);
    // Kcr, the standard temperature model's A, with every digit it has; also written by the stand-alone frost file.
    static void writeKcr(const FrostProject &project, StringItemWriter &out);
    // Reads key items to the end of the data; the values of textKeys go to data.texts. Damaged on an item that cannot
    // be decoded, a key without its value, a count out of range, a platform index naming no layer read, a value
    // refused (Kcr, A or B out of their bounds, an initial profile of fewer than two points among them), or a key
    // given twice that the section gives once (data.refusal says why, naming the items).
    static int parseItems(StringItemReader &in, FrostSectionData &data, const QStringList &textKeys);

    // Applies a complete reading: the project is marked not new and its structure replaced by the layers read.
    static void apply(FrostProject &project, const FrostSectionData &data);

    static QString number(double value);
};
