// Result codes of a frost kernel call: the kernel's own (argument 7), then the binding's, for a call it refused
// before the kernel could read or write beyond its storage or the caller's vectors.
#pragma once

#include <QString>

enum class FrostKernelError : int {
    None = 0,
    StorageStep = 1,            // time steps per stored step <= 0
    StoredSteps = 2,            // (time steps) div (steps per stored step) above 100000
    Fronts = 3,                 // a 101st frost front in the run
    Series = 6,                 // a boundary series above 4000 points
    InitialProfile = 8,         // an initial profile of 411 points or more
    ProfileDays = 9,            // more than 15 profile days
    Mesh = 11,                  // the layers need more nodes than the mesh holds
    OutputHeight = 13,          // an output height on no layer interface
    KernelRefused = 20,         // a value the kernel cannot run with
    TooManyLayers = 101,        // more than 15 layers (or none)
    TooManyNodes = 102,         // more than 2000 nodes
    TooManyOutputHeights = 103, // more than 15 output heights once the surface is added
    InvalidInput = 104,         // a value nothing can be computed from, or a law without a data layout
    VectorTooShort = 105,       // the data or echo vector cannot hold what the kernel reads or writes
    NotLoaded = 106             // no kernel library or no entry in it
};

// A short text naming the code, for traces and messages.
QString frostKernelErrorText(FrostKernelError error);
