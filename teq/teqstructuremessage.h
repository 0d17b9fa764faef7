// The numbered errors and warnings of the equivalent-temperature structure reader: the codes 0 to 43 of the road
// reader (two of them worded for this module), 44 to 52 for the admissible-value columns, and one for a row whose
// field count differs from the title line's, one for a file cut short, one for a line of typed values.
#pragma once

#include <QString>

class TEqStructureMessage
{
public:
    static constexpr int ROW_FIELD_COUNT = 53;
    // A file that ends before its last layer row and the variant count line.
    static constexpr int CUT_SHORT = 54;
    // A line naming the values typed on a layer that names no layer of the structure, or other values.
    static constexpr int TYPED_LINE = 55;
    static constexpr int COUNT = 56;
    // The text of a code, {N} standing for n, {P} for p and {Q} for q. An unknown code gives an empty text.
    static QString text(int code, int n = 0, const QString &p = QString(), const QString &q = QString());
};
