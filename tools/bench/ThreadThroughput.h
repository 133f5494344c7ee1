// The benchmark's thread mode: page imports per second by thread count, every thread importing
// through its own factory, in the multithreaded apartment and in single-threaded apartments of
// their own.
//
//     orvane_bench --threads [records] [seconds] [thread counts]
#pragma once

// Prints the table; argv[2] and argv[3], when given, are the page's records (about; default
// 2,000) and the seconds each thread count runs (default 3), argv[4] the thread counts, separated
// by commas (default 1, 2, 4, 8 and 16; the ratios are to the first count given). Returns the exit code: 0, or 1 when
// an import failed.
int RunThreadThroughput(int argc, wchar_t** argv);
