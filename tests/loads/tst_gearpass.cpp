#include "directkernel.h"
#include "gearpass.h"
#include "subgradecriterion.h"

#include "closeenough.h"

#include <QtTest>

#include <cmath>

namespace {
constexpr double PRESSURE = 1.4; // MPa
constexpr double RADIUS = 0.2;   // m

double damageOf(double strain)
{
    return 1.0 / SubgradeCriterion::coverages(strain);
}

// Far from a wheel the subgrade is slightly stretched: between two distant wheels the line can rise and fall again
// in tension. Such peaks do no damage; these are the ones that count.
int damagingPeaks(const GearPass &pass)
{
    int n = 0;
    for (double e : pass.peaks())
        n += e > SubgradeCriterion::enduranceStrain() ? 1 : 0;
    return n;
}
} // namespace

class TestGearPass : public QObject
{
    Q_OBJECT
private slots:
    void singleWheel();
    void farTandemCountsTwice();
    void farSideBySideCountsOnce();
    void mirroredGear();
    void closeTandemTrough();
    void noDamageUnderEndurance();
};

void TestGearPass::singleWheel()
{
    // One wheel: one peak, on its axis, and the damage of that strain alone.
    const ReferenceStructure structure(1, 0.076, 0.4);
    const StrainProfile profile(directKernel(), structure, RADIUS, 3.0);
    const GearPass pass({{2.0, -1.3}}, PRESSURE, profile);
    const double axis = PRESSURE * profile.at(0.0);
    QCOMPARE(int(pass.peaks().size()), 1);
    QVERIFY(pass.troughs().empty());
    QCOMPARE_NEAR_REL(pass.peaks()[0], axis, 1e-9, "a parabola through a sampled maximum on the axis");
    QCOMPARE_NEAR_REL(pass.maxStrain(), axis, 1e-9, "largest strain of one wheel: on its axis");
    QCOMPARE_NEAR(pass.lateralOffset(), -1.3, 1e-4, "the travel line runs through the wheel's axis");
    QCOMPARE_NEAR_REL(pass.damage(), damageOf(axis), 1e-8, "one repetition of the axis strain");
    QCOMPARE_NEAR_REL(pass.equivalentStrain(), axis, 1e-8, "one peak is its own equivalent");
}

void TestGearPass::farTandemCountsTwice()
{
    // Two wheels 8 m apart along the travel line: two repetitions of (nearly) the single wheel's strain, the strain
    // falling to almost nothing between them.
    const ReferenceStructure structure(2, 0.076, 0.5);
    const StrainProfile profile(directKernel(), structure, RADIUS, GearPass::reach({{0.0, 0.0}, {8.0, 0.0}}));
    const GearPass pass({{0.0, 0.0}, {8.0, 0.0}}, PRESSURE, profile);
    const double single = PRESSURE * profile.at(0.0);
    QCOMPARE(damagingPeaks(pass), 2);
    QCOMPARE(int(pass.troughs().size()), int(pass.peaks().size()) - 1);
    for (double trough : pass.troughs())
        QVERIFY(trough < SubgradeCriterion::enduranceStrain());
    QCOMPARE_NEAR_REL(pass.damage(), 2.0 * damageOf(single), 1e-2,
                      "two repetitions, each wheel slightly relieved by the other's far tension");
    QCOMPARE_NEAR_REL(pass.equivalentStrain(), SubgradeCriterion::strainAt(0.5 * SubgradeCriterion::coverages(single)),
                      1e-3, "the strain that fails in half the coverages");
}

void TestGearPass::farSideBySideCountsOnce()
{
    // Two wheels 8 m apart across the travel direction: each point of the pavement sees one of them.
    const ReferenceStructure structure(2, 0.076, 0.5);
    const StrainProfile profile(directKernel(), structure, RADIUS, GearPass::reach({{0.0, -4.0}, {0.0, 4.0}}));
    const GearPass pass({{0.0, -4.0}, {0.0, 4.0}}, PRESSURE, profile);
    const double single = PRESSURE * profile.at(0.0);
    QCOMPARE(damagingPeaks(pass), 1);
    QCOMPARE_NEAR(std::fabs(pass.lateralOffset()), 4.0, 1e-3, "under one of the wheels");
    QCOMPARE_NEAR_REL(pass.damage(), damageOf(single), 1e-2,
                      "one repetition, slightly relieved by the other wheel's far tension");
}

void TestGearPass::mirroredGear()
{
    // A dual-tandem gear and its mirror image across the travel direction do the same damage on mirrored lines.
    const std::vector<GearPass::Wheel> gear{{0.0, 0.0}, {0.0, 1.1}, {1.5, 0.05}, {1.5, 1.15}};
    std::vector<GearPass::Wheel> mirror;
    for (const auto &w : gear)
        mirror.push_back({w.x, -w.y});
    const ReferenceStructure structure(1, 0.076, 0.6);
    const StrainProfile profile(directKernel(), structure, 0.23, GearPass::reach(gear));
    const GearPass a(gear, PRESSURE, profile);
    const GearPass b(mirror, PRESSURE, profile);
    QCOMPARE_NEAR(b.lateralOffset(), -a.lateralOffset(), 1e-3, "mirror image");
    QCOMPARE_NEAR_REL(b.damage(), a.damage(), 1e-6, "mirror image");
    QVERIFY(a.lateralOffset() > 0.0 && a.lateralOffset() < 1.15);
}

void TestGearPass::closeTandemTrough()
{
    // Two axles 1.4 m apart on a thin structure: two peaks, and a trough between them well below them but above the
    // strain one wheel makes 0.7 m away.
    const std::vector<GearPass::Wheel> gear{{0.0, 0.0}, {1.4, 0.0}};
    const ReferenceStructure structure(0, 0.076, 0.3);
    const StrainProfile profile(directKernel(), structure, RADIUS, GearPass::reach(gear));
    const GearPass pass(gear, PRESSURE, profile);
    QCOMPARE(int(pass.peaks().size()), 2);
    QCOMPARE(int(pass.troughs().size()), 1);
    const double midway = pass.strainAt(0.7, 0.0);
    QCOMPARE_NEAR_REL(pass.troughs()[0], midway, 1e-6, "the trough of a symmetric tandem lies midway");
    QCOMPARE_NEAR_REL(midway, 2.0 * PRESSURE * profile.at(0.7), 1e-12, "superposition of the two wheels");
    const double expected = 2.0 * damageOf(pass.peaks()[0]) - damageOf(midway);
    QCOMPARE_NEAR_REL(pass.damage(), expected, 1e-6, "two peaks less the trough between them");
}

void TestGearPass::noDamageUnderEndurance()
{
    // A light wheel on a thick structure strains the subgrade less than the endurance strain: no damage, and the
    // largest strain stands for the pass.
    const ReferenceStructure structure(0, 0.076, 1.0);
    const StrainProfile profile(directKernel(), structure, 0.05, 2.0);
    const GearPass pass({{0.0, 0.0}}, 0.3, profile);
    QCOMPARE(pass.damage(), 0.0);
    QVERIFY(pass.maxStrain() > 0.0);
    QCOMPARE_NEAR_REL(pass.equivalentStrain(), pass.maxStrain(), 1e-9, "the largest strain");
}

QTEST_GUILESS_MAIN(TestGearPass)
#include "tst_gearpass.moc"
