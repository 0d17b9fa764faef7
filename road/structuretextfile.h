// Writes the structure text file: a structure's layer table and its variants, in the long "Vorel 2" form or the short
// form of the previous generation, and the structure block of the history log.
#pragma once

#include <QList>
#include <QString>

class MaterialDB;
class QTextStream;
class Structure;

class StructureTextFile
{
public:
    // Structure i of structures and the variants i+1 .. variantNb-1. False, with nothing written, when a structure is
    // missing or a variant has fewer layers than structure i.
    static bool write(QTextStream &out, const QList<Structure *> &structures, int i, const QString &title,
                      int variantNb, int variantCode, bool longForm, const QString &date, const QString &time);

    // Why the file would not hold what write is asked to write: a value of structure i, or of a variant value (a
    // thickness with code 1, a modulus with code 2), that the form does not carry (the long form the pages' steps, the
    // short form the modulus to the tenth). Empty when every value is carried.
    static QString refusal(const QList<Structure *> &structures, int i, int variantNb, int variantCode,
                           bool longForm = true);

    // Why text, the file write made of structure i and its variants, would not open as they are held: the reader's
    // error, or the first layer value, material, interface, base course or variant value it gives back otherwise.
    // Empty when the file gives back what is held.
    static QString readBackRefusal(const QString &text, const QList<Structure *> &structures, int i, int variantNb,
                                   int variantCode, MaterialDB *db);

    // The block appended to the history log.
    static void writeHistoryBlock(QTextStream &out, const Structure &structure);

    // What the rows leave out of a layer follows the final line, where a reader of the form alone stops: the mark
    // with the layer count, the column titles of the form, one line per layer. The long form adds whether the modulus
    // and the Poisson's ratio were typed over the library's and the place in the base course; the short form adds
    // before them the type, library, material index, temperature and frequency the long form's row carries.
    static QString supplementMark();
    static QString supplementColumns(bool longForm);
};
