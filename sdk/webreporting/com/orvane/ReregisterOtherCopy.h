// Unregistration hands the classes back to a copy of the server that is registered in the other
// registry view (64-bit or 32-bit): it runs the registration tool on that copy, which registers
// itself again.
#pragma once

#include <windows.h>

// Starts the registration tool (file) with its parameters, detached. The shell by default; tests
// put their own in place.
using RegistrationToolStarter = void (*)(LPCWSTR file, LPCWSTR parameters);
// Returns the previous starter; null puts the shell back.
RegistrationToolStarter SetRegistrationToolStarter(RegistrationToolStarter starter) noexcept;

// Reads the InprocServer32 path of the class (64-bit view first, then 32-bit) and starts
// "REGSVR32.EXE /s "<path>"". Only a terminated string naming an existing file, without a
// quotation mark, is started. Gives 1 when the tool was started, else 0.
int ReregisterOtherCopy(const CLSID& clsid) noexcept;
// The same for *clsid; 0 when either pointer is null.
int ReregisterOtherCopy(const CLSID* const* clsid) noexcept;
