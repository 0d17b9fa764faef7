// What every reader of a structure text file shares: the file's lines, the layer count, the eleven columns of a layer
// row and their limits, the binding of a row to a material of the loaded libraries, the variant count and code lines,
// and the numbered messages they give. A module's reader derives from it and reads its own columns and lines.
#pragma once

#include "layerrecord.h"
#include "quantityrule.h"

#include <QString>
#include <QStringList>

class Material;
class MaterialDB;

class StructureTextReader
{
public:
    // A structure file of 18 layers and 50 variants is a few tens of kilobytes.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
    static constexpr int MAX_LAYERS = 18;
    static constexpr int MAX_VARIANTS = 50;
    // The integer columns of a layer row: the library number, the material's index in its list, the interface code
    // (the platform's may be -1, as the short form gives it).
    static constexpr QuantityRule LIBRARY_NUMBER{0, 999, 0};
    static constexpr QuantityRule MATERIAL_INDEX{0, 9999, 0};
    static constexpr QuantityRule INTERFACE{0, 2, 0};

    // The first eleven columns of a layer row (the other fields of the record stay unread), at the standard 15 °C
    // and 10 Hz until the row says otherwise.
    struct Row : LayerRecord
    {
        Row()
        {
            temperature = 15.0;
            frequence = 10.0;
        }
        // The row was not bound to a library material.
        bool free = false;
        // The modulus, the Poisson's ratio were typed over the library material's: the row is bound all the same and
        // keeps them as read.
        bool typedModule = false;
        bool typedNu = false;

        // No library: the values read stay, the library name is the one given, at the standard 15 °C and 10 Hz.
        void makeFree(const QString &libraryName);
    };

    // How far a row's Poisson's ratio and modulus may be from its library material's and still match it.
    struct Tolerance
    {
        double nu = 0.0;
        double module = 0.0; // MPa
        // The file writes a value not typed over the library's at its own step, within the tolerance of the
        // library's: a row that matches takes the library's own value, so that it re-opens bound as it was held.
        bool takeLibrary = false;
    };

    explicit StructureTextReader(MaterialDB *db);
    virtual ~StructureTextReader() = default;
    StructureTextReader(const StructureTextReader &) = delete;
    StructureTextReader &operator=(const StructureTextReader &) = delete;

    // The lines of the file at path, without their line ends; 0, else the message code of the failure (3 a name
    // without a structure file's suffix, 2 a file that cannot be opened or is not a regular file of a reasonable size).
    static int readLines(const QString &path, QStringList &lines);
    // Why the integer columns of layer number (from 1) cannot be written as a reader takes them (the platform's
    // interface may be -1); empty when they can.
    static QString integerRefusal(int number, int bibNum, int matNum, int interface, bool last);
    // The material index the files write for a layer of that library number: a free layer's index means nothing (the
    // frost side gives it -1, this reader gives every free layer 0), so the files write 0 for it and the file opens.
    static int fileMaterialIndex(int bibNum, int matNum) { return bibNum == 0 ? 0 : matNum; }
    // What follows the message of a field refused: its line (from 1), its text and what it must be (" (ligne 9 :
    // « 0.0004 » ; valeurs admises : de 0,001 à 999,999 m, ...)").
    static QString place(int line, const QString &field, const QString &expected);
    // The library name of a free layer in the long form.
    static QString freeLibraryName();
    // The modulus (MPa) a row of that type bound to m must give to match it: a bituminous one at the row's
    // temperature and frequency in whole MPa, any other at its temperature.
    static double libraryModulus(const Material &m, const QString &matType, double celsius, double hertz);

    // The messages in the order they arose; whether one was an error; the errors and warnings among them.
    QStringList messages() const { return m_messages; }
    bool hasError() const { return m_error; }
    QStringList errors() const { return m_errors; }
    QStringList warnings() const { return m_warnings; }
    // The variant count line was reached and had the right shape.
    bool baseRead() const { return m_baseRead; }

protected:
    // The text of a message code: the shared table, unless a module words some codes its own way or adds codes.
    virtual QString text(int code, int n, const QString &p, const QString &q) const;
    void message(int code, int n = 0, const QString &p = QString(), const QString &q = QString());
    // Adds tail to the last message given (where the value refused lies, what it must be).
    void extendLast(const QString &tail);
    void restart();
    void setBaseRead() { m_baseRead = true; }

    // The layer count of the count line (second field, 1 to 18); error 14 otherwise.
    bool readLayerCount(const QString &line, int &n);
    // Columns 1 to 11 of a row split at tabs, found on line (from 1); every failing test gives its message, false when
    // one was an error. The last layer is semi-infinite: its first column is not read and its thickness is
    // lastThickness (m).
    bool readLayerColumns(const QStringList &f, int k, int line, bool last, double lastThickness, Row &r);
    // The message of a field refused (code, n and p as the code takes them: the layer and the field), followed by
    // where it is, its text (value, p when not given) and what it must be.
    void fieldMessage(int code, int n, const QString &p, int line, const QString &expected,
                      const QString &value = QString());
    // Binds row k to its library material, or makes it a free layer (warnings 33 to 40). A row that names no library
    // keeps the material type the file gives it.
    void bind(Row &r, int k, Tolerance tolerance);
    // The variant lines that follow the n layer rows of the long form, each of which a file may leave out by ending
    // before it (then true, with present false). The count line (two fields, the count 0 to 50 second): errors 43
    // and 24; the base structure counts as read once the line has the right shape. The code line (the code 0 to 2
    // second): error 25.
    bool readVariantCount(const QStringList &lines, int n, int &v, bool &present);
    bool readVariantCode(const QStringList &lines, int n, int &c, bool &present);

    MaterialDB *m_db;

private:
    QStringList m_messages;
    QStringList m_errors;
    QStringList m_warnings;
    bool m_error = false;
    bool m_baseRead = false;
};
