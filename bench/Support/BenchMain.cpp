// The main of every benchmark program that has none of its own (a separate
// member of the bench_main archive, so that a program's own main keeps it
// out).
#include "bench/Support/BenchMain.h"

int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }
