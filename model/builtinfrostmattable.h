// The built-in frost material categories shared by the three built-in libraries, with the libraries each belongs to.
#ifndef BUILTINFROSTMATTABLE_H
#define BUILTINFROSTMATTABLE_H

#include <cstddef>

class BuiltInFrostMatTable
{
public:
    struct Row
    {
        const char *name;
        double ro;    // kg/m3
        double w;     // %
        double ldang; // W/(m.degC)
        double ldag;  // W/(m.degC)
        int type;     // MaterialTypeCode
        bool inLibrary[3];
    };

    static const Row *rows();
    static std::size_t count();
};

#endif
