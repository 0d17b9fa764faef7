// The one "close enough" check of the test suites: a computed number against an independently known value, within a
// stated tolerance, and on failure a message with both values, the difference, the tolerance and why that tolerance.
#pragma once

#include <QByteArray>
#include <QtTest>

#include <cmath>

namespace closeenough {

inline bool within(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    if (std::isinf(expected))
        return actual == expected;
    return std::isfinite(actual) && std::fabs(actual - expected) <= tolerance;
}

inline QByteArray describe(const char *what, double actual, double expected, double tolerance, const char *why)
{
    return QByteArray(what) + ": got " + QByteArray::number(actual, 'g', 17) + ", expected " +
           QByteArray::number(expected, 'g', 17) + ", difference " +
           QByteArray::number(std::fabs(actual - expected), 'g', 3) + " > tolerance " +
           QByteArray::number(tolerance, 'g', 3) + " (" + why + ")";
}

} // namespace closeenough

// Absolute tolerance. `why` says where the tolerance comes from (the precision of the reference, a rounding, ...).
#define QCOMPARE_NEAR(actual, expected, tolerance, why)                                                                \
    do {                                                                                                               \
        const double closeActual_ = (actual);                                                                          \
        const double closeExpected_ = (expected);                                                                      \
        const double closeTolerance_ = (tolerance);                                                                    \
        QVERIFY2(closeenough::within(closeActual_, closeExpected_, closeTolerance_),                                   \
                 closeenough::describe(#actual, closeActual_, closeExpected_, closeTolerance_, why).constData());      \
    } while (false)

// Tolerance relative to the magnitude of the expected value.
#define QCOMPARE_NEAR_REL(actual, expected, relative, why)                                                             \
    do {                                                                                                               \
        const double closeExpectedRel_ = (expected);                                                                   \
        QCOMPARE_NEAR(actual, closeExpectedRel_, (relative)*std::fabs(closeExpectedRel_), why);                        \
    } while (false)
