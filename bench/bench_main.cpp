// ledgerwick-bench: the real operations on a maximal year, on the in-memory console.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
