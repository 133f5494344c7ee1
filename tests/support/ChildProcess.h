// Child processes for the tests: a program run to its end with its output captured.
#pragma once

#include <windows.h>

#include <string>

// Runs the command line and gives what the program wrote to its standard output and error;
// *exitCode is its exit code (left as it was when the program does not start).
std::string RunProgram(std::wstring commandLine, DWORD* exitCode);
