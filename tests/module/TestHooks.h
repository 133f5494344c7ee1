// Counts of the test classes' ObjectMain calls, which the test server exports to its tests.
#pragma once

#include <windows.h>

void CountObjectMain(bool starting);

extern "C" void TestServerHookCounts(LONG* starts, LONG* stops);
