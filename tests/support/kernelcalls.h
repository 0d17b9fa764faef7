// The elastic kernel calls a benchmark makes per iteration, counted by the binding and shown as the counter
// "kernel_calls": a change in the work a job asks of the kernel shows apart from the machine's noise.
#pragma once

#include "mechkernellibrary.h"

#include <benchmark/benchmark.h>

class KernelCalls
{
public:
    KernelCalls() : m_start(MechKernelLibrary::callCount()) {}
    void report(benchmark::State &state) const
    {
        const double calls = static_cast<double>(MechKernelLibrary::callCount() - m_start);
        state.counters["kernel_calls"] = state.iterations() > 0 ? calls / state.iterations() : calls;
    }

private:
    long long m_start;
};
