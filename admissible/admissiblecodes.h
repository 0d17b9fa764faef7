// Codes shared by the admissible-value record and its callers: the criterion of a record and the bits of the
// input-test mask.
#ifndef ADMISSIBLECODES_H
#define ADMISSIBLECODES_H

// Which admissible value a record computes.
enum class CritereCode : int {
    None = 0,
    TensileStrain = 1,  // horizontal tensile strain at the base of a bituminous layer, EpsiT
    TensileStress = 2,  // horizontal tensile stress at the base of a bound layer, SigmaT
    VerticalStrain = 3, // vertical strain at the top of an unbound layer or the platform, EpsiZ
};

// Bits of the mask returned (as a double) by the input tests; 0 means every tested input is usable.
namespace TestCalcMask {
constexpr int CAM = 1;
constexpr int Risk = 2;
constexpr int NE = 4;
constexpr int Epsi6 = 8;
constexpr int Sigma6 = 16;
constexpr int MUnB = 32;
constexpr int EDD = 64;
constexpr int ETF = 128;
constexpr int Kc = 1024;
constexpr int Ks = 2048;
constexpr int Kd = 4096;
constexpr int A = 8192;
constexpr int SlopeOrPl = 16384; // the vertical-strain exponent b, or Pl in the traffic test
constexpr int Criterion = 32768; // the inverse calculation has no formula for this criterion
} // namespace TestCalcMask

// Result value of a direct calculation whose criterion is another one.
constexpr double OtherCriterionValue = 999999.9;

#endif
