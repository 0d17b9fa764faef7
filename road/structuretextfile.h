// Writes the structure text file: a structure's layer table and its variants, in the long "Vorel 2" form or the short
// form of the previous generation, and the structure block of the history log.
#pragma once

#include <QList>
#include <QString>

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

    // The block appended to the history log.
    static void writeHistoryBlock(QTextStream &out, const Structure &structure);
};
