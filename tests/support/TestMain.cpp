// The main of the test programs that have none of their own: GoogleTest's, ended through
// EndTestProgram.
#include <gtest/gtest.h>

#include "ThreadStart.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return EndTestProgram(RUN_ALL_TESTS());
}
