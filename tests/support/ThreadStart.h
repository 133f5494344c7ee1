// The end of a test program: it waits until every thread of the process has begun to run.
//
// 32-bit Wine can bring the whole process down with a segmentation fault when the process ends
// while one of its threads has been created but has not yet begun to run: the thread is stopped
// in the middle of its start. GoogleTest starts such a thread at a program's first assertion (on
// Windows it watches each thread that asserts, to free that thread's values when it ends), and
// under heavy load a short program can reach its end before that thread has had the processor.
#pragma once

// Waits (at most about ten seconds) until no thread of the process is still to begin to run,
// then gives back the program's exit code. A program with its own main returns
// EndTestProgram(RUN_ALL_TESTS()); the others get a main that does (TestMain.cpp).
int EndTestProgram(int exitCode);
