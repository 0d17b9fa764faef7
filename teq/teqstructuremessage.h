// The numbered errors and warnings of the equivalent-temperature structure reader: the codes 0 to 43 of the road
// reader (two of them worded for this module), 44 to 52 for the admissible-value columns, and one for a row whose
// field count differs from the title line's, and one for a file cut short.
#pragma once

#include <QString>

class TEqStructureMessage
{
public:
    static constexpr int ROW_FIELD_COUNT = 53;
    // A file that ends before its last layer row and the variant count line.
    static constexpr int CUT_SHORT = 54;
    static constexpr int COUNT = 55;
    // The text of a code, {N} standing for n, {P} for p and {Q} for q. An unknown code gives an empty text.
    static QString text(int code, int n = 0, const QString &p = QString(), const QString &q = QString());
};
