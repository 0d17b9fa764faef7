// The elastic kernel library called directly, for the suites of the aircraft rating procedure: each test runs one
// calculation at a time.
#pragma once

#include "elastcore.h"
#include "strainprofile.h"

inline ElasticKernel directKernel()
{
    return [](double *stresses, double *stressScratch, double *displacements, double *displacementScratch,
              double *layerTable, double *radialDistances, double *loadRadius, int *layerCount, int *radialCount) {
        NOYAU5(stresses, stressScratch, displacements, displacementScratch, layerTable, radialDistances, loadRadius,
               layerCount, radialCount);
        return true;
    };
}
