#include "builtinfrostmattable.h"

namespace {
// Order matters: each category is appended to its libraries' lists in this order, and materials refer to a category
// by its index in their library's list.
const BuiltInFrostMatTable::Row FROST_ROWS[] = {
    {"bb", 2350, 1, 2.0, 2.1, 0, {true, true, true}},     {"gb", 2350, 1, 1.9, 1.9, 0, {true, true, true}},
    {"eme", 2390, 1, 2.35, 2.4, 0, {false, true, true}},  {"sb", 1990, 5.5, 1.5, 1.7, 0, {true, true, true}},
    {"gl", 2150, 4, 1.4, 1.5, 1, {true, true, true}},     {"sl", 1900, 7, 1.1, 1.3, 1, {true, true, true}},
    {"gc", 2250, 3, 1.8, 1.9, 1, {true, true, true}},     {"sc", 1900, 8, 1.42, 1.66, 1, {true, true, true}},
    {"scv", 1350, 14, 0.6, 0.93, 1, {true, true, true}},  {"gcv", 2250, 5, 1.9, 2.1, 1, {true, true, true}},
    {"gp", 2150, 4, 1.1, 1.2, 1, {false, true, true}},    {"gpz", 2150, 4, 1.1, 1.2, 1, {true, false, false}},
    {"beton", 2300, 3, 1.7, 1.9, 2, {true, true, true}},  {"gnt", 2200, 4, 1.8, 2.0, 3, {true, true, true}},
    {"solA", 1300, 32, 1.1, 1.8, 3, {true, true, true}},  {"bcr", 2250, 3, 1.8, 1.9, 2, {false, false, true}},
    {"sft", 1700, 14, 1.2, 1.5, 4, {false, false, true}}, {"ssgt", 1900, 7, 1.6, 1.8, 4, {false, false, true}},
};
} // namespace

const BuiltInFrostMatTable::Row *BuiltInFrostMatTable::rows()
{
    return FROST_ROWS;
}

std::size_t BuiltInFrostMatTable::count()
{
    return sizeof(FROST_ROWS) / sizeof(FROST_ROWS[0]);
}
