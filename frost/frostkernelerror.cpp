/*
 * Gives each result code of a frost kernel call a fixed text, and any other number a generic one.
 */
#include "frostkernelerror.h"

QString frostKernelErrorText(FrostKernelError error)
{
    // There is no default branch, so a compiler that checks enum switches can point out a code
    // added without a text.
    switch (error) {
    case FrostKernelError::None:
        return QStringLiteral("run completed");
    case FrostKernelError::StorageStep:
        return QStringLiteral("no time step per stored step");
    case FrostKernelError::StoredSteps:
        // The limits in these texts are written out by hand. Those that match a constant of
        // FrostKernelInput, such as MAX_STORED_RATIO here, have to be changed along with it.
        return QStringLiteral("more than 100000 stored steps");
    case FrostKernelError::Fronts:
        return QStringLiteral("more than 100 frost fronts");
    case FrostKernelError::Series:
        return QStringLiteral("a boundary series above 4000 points");
    case FrostKernelError::InitialProfile:
        return QStringLiteral("an initial profile above 410 points");
    case FrostKernelError::ProfileDays:
        return QStringLiteral("more than 15 profile days");
    case FrostKernelError::Mesh:
        return QStringLiteral("the layers need more nodes than the mesh holds");
    case FrostKernelError::OutputHeight:
        return QStringLiteral("an output height on no layer interface");
    case FrostKernelError::KernelRefused:
        return QStringLiteral("a value the kernel cannot run with");
    case FrostKernelError::TooManyLayers:
        return QStringLiteral("more than 15 layers");
    case FrostKernelError::TooManyNodes:
        return QStringLiteral("more than 2000 nodes");
    case FrostKernelError::TooManyOutputHeights:
        return QStringLiteral("more than 15 output heights");
    case FrostKernelError::InvalidInput:
        return QStringLiteral("an input nothing can be computed from");
    case FrostKernelError::VectorTooShort:
        return QStringLiteral("a vector too short for the run");
    case FrostKernelError::NotLoaded:
        return QStringLiteral("no frost kernel");
    }
    // Reached only by a number cast to the enum without an enumerator: 4, for instance, gives
    // "error 4".
    return QStringLiteral("error %1").arg(static_cast<int>(error));
}
