/*
 * Looks up the CAM coefficient or the risk in constant tables, one set for each design standard.
 * calculateCAM and calculateRisk choose a lookup by the standard code, give it a local value to
 * fill and store that value only when an entry was found. The lookups read the site, lane,
 * structure, material and class codes directly as table positions, so the order of the table
 * entries must follow the order of the lists in CamRiskGuide. The pick overloads do the range
 * checks for them.
 */
#include "calculationcamrisk.h"

#include <array>

namespace {
// Design standards, in the order of the windows' selector.
constexpr int NF_2019 = 0;
constexpr int NF_2011 = 1;
constexpr int CATALOGUE_1998 = 2;
constexpr int GUIDE_1994 = 3;

// The range is checked on the signed code, before the conversion to an unsigned index would turn
// -1 into a huge one. On failure value is left untouched, which lets callers apply a fallback of
// their own.
template <std::size_t N> bool pick(const std::array<double, N> &values, int code, double &value)
{
    if (code < 0 || code >= static_cast<int>(N))
        return false;
    value = values[static_cast<std::size_t>(code)];
    return true;
}

// Checks the row here and leaves the column to the one-row overload, so either code out of range
// gives false.
template <std::size_t R, std::size_t C>
bool pick(const std::array<std::array<double, C>, R> &table, int row, int column, double &value)
{
    if (row < 0 || row >= static_cast<int>(R))
        return false;
    return pick(table[static_cast<std::size_t>(row)], column, value);
}

// Risk (percent) by traffic class for the 2011 and 2019 standards, rows by structure and material.
constexpr std::array<double, 8> RISK_MB = {30, 30, 25, 12, 5, 2, 1, 1};
// The eight columns are the classes T5 to TEX in the order of riskNfClasses() in the guide: code
// 3, T2, gives 7.5 here.
constexpr std::array<double, 8> RISK_SEMI_RIGID_MTLH = {25, 25, 12, 7.5, 5, 2.5, 1, 1};
constexpr std::array<double, 8> RISK_INVERSE_MTLH = {25, 25, 24, 15, 10, 5, 2, 1};
constexpr std::array<double, 8> RISK_MIXED_MTLH = {50, 50, 35, 20, 10, 3, 2, 1};
constexpr std::array<double, 8> RISK_CONCRETE_BASE = {25, 25, 15, 7.5, 5, 2.8, 1, 1};
constexpr std::array<double, 8> RISK_CONCRETE_SUBBASE = {25, 25, 25, 15, 10, 5.6, 2, 2};
// One risk for all traffic classes, hence a single number and no row.
constexpr double RISK_CONCRETE_SUBBASE_BAC = 50;
} // namespace

CalculationCAMRisk::CalculationCAMRisk(QObject *parent) : QObject(parent) {}

// A standard code outside the known ones is treated as the 1994 guide, whereas calculateRisk finds
// nothing for it and keeps the stored risk.
double CalculationCAMRisk::calculateCAM()
{
    double value = m_cam;
    bool found;
    switch (m_norme) {
    case NF_2019:
        found = camNf2019(value);
        break;
    case NF_2011:
        found = camNf2011(value);
        break;
    case CATALOGUE_1998:
        found = camCatalogue1998(value);
        break;
    default: // the 1994 guide, and any other code
        found = camGuide1994(value);
        break;
    }
    if (found)
        m_cam = value;
    return m_cam;
}

// Site 1 and the urban lane 2 depend on material and class; the other cases depend on the material
// alone. Site 1, material 1, class 4 gives 0.8. SERVICE has a fourth material row that the other
// tables lack, so material 3 finds an entry only there.
bool CalculationCAMRisk::camNf2019(double &value) const
{
    static constexpr std::array<double, 3> TRANSIT = {0.8, 1.3, 1.0};
    static constexpr std::array<std::array<double, 5>, 4> SERVICE = {{
        {0.3, 0.3, 0.4, 0.5, 0.5},
        {0.4, 0.5, 0.6, 0.6, 0.8},
        {0.4, 0.5, 0.7, 0.7, 0.8},
        {0.4, 0.5, 0.6, 0.75, 1.0},
    }};
    static constexpr std::array<double, 3> RESIDENTIAL = {0.1, 0.1, 0.1};
    static constexpr std::array<double, 3> AVENUES = {0.1, 0.2, 0.2};
    if (m_type == 0)
        return pick(TRANSIT, m_material, value);
    if (m_type == 1 || (m_type == 2 && m_voie == 2))
        return pick(SERVICE, m_material, m_classtrafic, value);
    if (m_type == 2 && m_voie == 0)
        return pick(RESIDENTIAL, m_material, value);
    if (m_type == 2 && m_voie == 1)
        return pick(AVENUES, m_material, value);
    return false;
}

bool CalculationCAMRisk::camNf2011(double &value) const
{
    // Non-motorway rural roads: the last column holds for any class code beyond the table.
    static constexpr std::array<std::array<double, 5>, 3> RURAL = {{
        {0.3, 0.3, 0.4, 0.5, 0.5},
        {0.4, 0.5, 0.6, 0.6, 0.8},
        {0.4, 0.5, 0.6, 0.75, 1.0},
    }};
    static constexpr std::array<double, 3> MOTORWAY = {0.8, 1.3, 1.0};
    static constexpr std::array<std::array<double, 3>, 3> URBAN = {{
        {0.1, 0.1, 0.2},
        {0.2, 0.2, 0.5},
        {0.2, 0.4, 1.0},
    }};
    if (m_type == 0) {
        if (m_voie != 0)
            return pick(MOTORWAY, m_material, value);
        // The material is checked apart from the class because only a class out of range may fall
        // back to the last column; a material out of range must find nothing.
        if (m_material < 0 || m_material >= static_cast<int>(RURAL.size()))
            return false;
        const auto &row = RURAL[static_cast<std::size_t>(m_material)];
        // A failed pick has not written value, so the last column is put in: material 0 with class
        // 7 gives 0.5.
        if (!pick(row, m_classtrafic, value))
            value = row.back();
        return true;
    }
    if (m_type == 1) {
        // Any other lane code counts as lane 2, so the row is always in range and only the
        // material can make this lookup fail.
        const int voie = (m_voie == 0 || m_voie == 1) ? m_voie : 2;
        return pick(URBAN, voie, m_material, value);
    }
    return false;
}

// Pavement structures are looked up by structure and platforms by class. Structure 2 gives 1.2 for
// lane 0 and 0.8 for any other lane code.
bool CalculationCAMRisk::camCatalogue1998(double &value) const
{
    static constexpr std::array<double, 4> VRS = {0.8, 1.0, 1.2, 1.3};
    static constexpr std::array<double, 4> VRNS = {0.5, 1.0, 0.8, 0.8};
    static constexpr std::array<double, 3> PLATFORM = {0.5, 0.75, 1.0};
    if (m_type == 0)
        return pick(m_voie == 0 ? VRS : VRNS, m_structure, value);
    // Both lanes share one platform table; the lane is checked only so that another code finds
    // nothing.
    if (m_type == 1 && (m_voie == 0 || m_voie == 1))
        return pick(PLATFORM, m_classtrafic, value);
    return false;
}

// Site 0 reads the class and site 1 the material, so the code that a site does not use has no
// effect on the result.
bool CalculationCAMRisk::camGuide1994(double &value) const
{
    static constexpr std::array<double, 4> LOW_TRAFFIC = {0.4, 0.5, 0.7, 0.8};
    static constexpr std::array<double, 6> MEDIUM_HIGH = {0.8, 1.0, 0.8, 1.3, 1.3, 1.0};
    if (m_type == 0)
        return pick(LOW_TRAFFIC, m_classtrafic, value);
    if (m_type == 1)
        return pick(MEDIUM_HIGH, m_material, value);
    return false;
}

// The result is in percent: 7.5 means 7.5 %.
double CalculationCAMRisk::calculateRisk()
{
    double value = m_risk;
    bool found = false;
    switch (m_norme) {
    case NF_2019:
        found = riskNf(false, value);
        break;
    case NF_2011:
        found = riskNf(true, value);
        break;
    case CATALOGUE_1998:
        found = riskCatalogue1998(value);
        break;
    case GUIDE_1994:
        found = riskGuide1994(value);
        break;
    default:
        break;
    }
    if (found)
        m_risk = value;
    return m_risk;
}

// The 2011 and 2019 standards share the main-road table; they differ in the urban lanes and in the class codes
// beyond the table, which the 2011 edition maps to its last class for some rows.
bool CalculationCAMRisk::riskNf(bool edition2011, double &value) const
{
    // In town the lane alone decides; the editions differ for lane 1, with 15 in 2019 and 25 in
    // 2011.
    if (m_type == 1) {
        static constexpr std::array<double, 3> URBAN_2019 = {25, 15, 5};
        static constexpr std::array<double, 3> URBAN_2011 = {25, 25, 5};
        return pick(edition2011 ? URBAN_2011 : URBAN_2019, m_voie, value);
    }
    if (m_type != 0)
        return false;

    // Comes before the choice of a row because the class plays no part here: even a class code
    // outside the tables gives 50.
    if (m_structure == 3 && m_material == 2) {
        value = RISK_CONCRETE_SUBBASE_BAC;
        return true;
    }
    const std::array<double, 8> *row = nullptr;
    double beyondTable = -1.0; // risk of a class code outside the table (2011 only); -1: no entry
    // Material 0 shares one row across structures 0 to 2; the material-1 rows differ by structure.
    if (m_structure >= 0 && m_structure <= 2 && m_material == 0) {
        row = &RISK_MB;
        beyondTable = 1;
    } else if (m_structure == 0 && m_material == 1) {
        row = &RISK_SEMI_RIGID_MTLH;
    } else if (m_structure == 1 && m_material == 1) {
        row = &RISK_INVERSE_MTLH;
    } else if (m_structure == 2 && m_material == 1) {
        row = &RISK_MIXED_MTLH;
    } else if (m_structure == 3 && m_material == 0) {
        row = &RISK_CONCRETE_BASE;
        beyondTable = 1;
    } else if (m_structure == 3 && m_material == 1) {
        row = &RISK_CONCRETE_SUBBASE;
        beyondTable = 2;
    }
    if (!row)
        return false;
    if (pick(*row, m_classtrafic, value))
        return true;
    // Structure 3, material 1, class 8 gives 2 in the 2011 edition, while in 2019 it finds nothing
    // and the stored risk stays. Rows without a beyondTable value find nothing in either edition.
    if (edition2011 && beyondTable > 0) {
        value = beyondTable;
        return true;
    }
    return false;
}

// Reads only the material and the class; site, lane and structure have no effect.
bool CalculationCAMRisk::riskCatalogue1998(double &value) const
{
    // Classes TC2 to TC8; any other class code takes the last column.
    static constexpr std::array<std::array<double, 7>, 3> TABLE = {{
        {30, 18, 10, 5, 2, 1, 1},
        {12.5, 10, 7.5, 5, 2.5, 1, 1},
        {50, 35, 20, 10, 3, 2, 1},
    }};
    if (m_material < 0 || m_material >= static_cast<int>(TABLE.size()))
        return false;
    const auto &row = TABLE[static_cast<std::size_t>(m_material)];
    if (!pick(row, m_classtrafic, value))
        value = 1;
    return true;
}

// The four columns are the classes T3 to T0, so class 0 is T3 here and not T5 as in riskNf. There
// is no fallback for a class outside them.
bool CalculationCAMRisk::riskGuide1994(double &value) const
{
    static constexpr std::array<double, 4> MB = {25, 12, 5, 2};
    static constexpr std::array<double, 4> USUAL_MTLH = {12, 7.5, 5, 2.5};
    static constexpr std::array<double, 4> INVERSE_MTLH = {24, 15, 10, 5};
    static constexpr std::array<double, 4> MIXED_MTLH = {35, 20, 10, 3};
    static constexpr std::array<double, 4> CONCRETE_BASE = {11.5, 7.5, 5, 2.8};
    static constexpr std::array<double, 4> CONCRETE_SUBBASE = {23, 15, 10, 5.6};
    // Only class 0 gives 40; every other class code, even one outside the four columns, gives 50.
    if (m_structure == 3 && m_material == 2) {
        value = m_classtrafic == 0 ? 40 : 50;
        return true;
    }
    const std::array<double, 4> *row = nullptr;
    if (m_structure >= 0 && m_structure <= 2 && m_material == 0)
        row = &MB;
    else if (m_structure == 0 && m_material == 1)
        row = &USUAL_MTLH;
    else if (m_structure == 1 && m_material == 1)
        row = &INVERSE_MTLH;
    else if (m_structure == 2 && m_material == 1)
        row = &MIXED_MTLH;
    else if (m_structure == 3 && m_material == 0)
        row = &CONCRETE_BASE;
    else if (m_structure == 3 && m_material == 1)
        row = &CONCRETE_SUBBASE;
    // The null test comes first so that a structure and material without a row are reported as not
    // found instead of being dereferenced.
    return row && pick(*row, m_classtrafic, value);
}
