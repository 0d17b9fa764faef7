// The numbered errors and warnings of the structure text file readers, codes 0 to 43, shared by every module that reads
// such a file. Every text but those of codes 0, 1 and 41 (which the pages recognise) passes through the translation
// layer.
#pragma once

#include <QString>

class StructureFileMessage
{
public:
    static constexpr int COUNT = 44;
    // The text of a code, {N} standing for n, {P} for p and {Q} for q. An unknown code gives an empty text.
    static QString text(int code, int n = 0, const QString &p = QString(), const QString &q = QString());
    // A message pattern with {N}, {P} and {Q} replaced, for the codes a module adds to these.
    static QString fill(const QString &pattern, int n, const QString &p, const QString &q);
    // Codes 2 to 27 and from 42 on are errors (a module's own codes come after 43 and are errors too); 28 to 40 are
    // warnings; 0, 1 and 41 are neither.
    static bool isError(int code);
    static bool isWarning(int code);
};
