// The inner loops are compiled twice, for AVX2 and for any x86-64 processor, and the loader picks the one the processor
// runs. Contraction into fused multiply-adds stays off in both (see CMakeLists.txt), so the two round alike.
// Only one version under the thread sanitizer: the loader runs the picking code before the sanitizer's run-time is
// ready, and its instrumentation of that code crashes the program as the kernel is loaded.
#pragma once

#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define ELASTCORE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define ELASTCORE_LANES
#endif
