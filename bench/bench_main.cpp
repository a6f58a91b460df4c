// ledgerwick-bench: the real operations on a maximal year, on the in-memory console.
#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
  // Fixed allocator thresholds. Left to themselves they move with the sizes freed, so that
  // one build serves a run's large buffers from the heap and the next maps fresh pages for
  // them every time, a swing of milliseconds that is none of the program's work. Fixed,
  // every benchmark measures on a warm heap.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
