// COM on the test thread for the whole test program: a GoogleTest environment that enters a
// single-threaded apartment before the first test and leaves it after the last.
#pragma once

#include <gtest/gtest.h>

// The registered environment. A helper whose callers need COM refers to it, so that the linker
// brings the environment into every test program that uses the helper.
extern ::testing::Environment* const kComEnvironment;
