// The numbered errors and warnings that the structure text file reader returns, codes 0 to 43. Every text but those of
// codes 0, 1 and 41 (which the pages recognise) passes through the translation layer in the project's context.
#pragma once

#include <QString>

class StructureFileMessage
{
public:
    static constexpr int COUNT = 44;
    // The text of a code, {N} standing for n, {P} for p and {Q} for q. An unknown code gives an empty text.
    static QString text(int code, int n = 0, const QString &p = QString(), const QString &q = QString());
};
