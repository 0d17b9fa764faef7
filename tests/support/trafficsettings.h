// The traffic settings a user gives a layer's road admissible value (ticked, CAM, risk, NE, Ks): a material of the
// layer's class keeps them, one of another class starts again from a new layer's, none of them set.
#pragma once

#include "avstdroad.h"

#include <QtTest>

namespace trafficsettings {

inline void set(AVStdRoad *av)
{
    av->setBoxChecked(true);
    av->setDblCAM(0.8);
    av->setDblR(0.05);
    av->setDblNE(2000000);
    av->setDblKs(1.0 / 1.1);
}

// The value holds the settings `set` gave. Call as QVERIFY(kept(av)).
inline bool kept(const AVStdRoad *av)
{
    [&] {
        QVERIFY(av->getBoxChecked());
        QCOMPARE(av->getDblCAM(), 0.8);
        QCOMPARE(av->getDblR(), 0.05);
        QCOMPARE(av->getDblNE(), 2000000.0);
        QCOMPARE(av->getDblKs(), 1.0 / 1.1);
    }();
    return !QTest::currentTestFailed();
}

// The value holds none of them. Call as QVERIFY(cleared(av)).
inline bool cleared(const AVStdRoad *av)
{
    [&] {
        QVERIFY(!av->getBoxChecked());
        QCOMPARE(av->getDblCAM(), 0.0);
        QCOMPARE(av->getDblR(), 0.0);
        QCOMPARE(av->getDblNE(), 0.0);
        QCOMPARE(av->getDblKs(), 0.0);
    }();
    return !QTest::currentTestFailed();
}

} // namespace trafficsettings
