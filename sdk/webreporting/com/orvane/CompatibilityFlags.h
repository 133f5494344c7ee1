// The web browser's ActiveX compatibility flag of the server's classes: with it the browser does
// not create the class as a control.
#pragma once

#include <windows.h>

// Writes (SetKillBit) or deletes (ClearKillBit) the compatibility key of one class, named by its
// CLSID in registry form without braces. Registry failures are ignored.
void SetKillBit(LPCWSTR clsid);
void ClearKillBit(LPCWSTR clsid);

// SetKillBit or ClearKillBit for every coclass of the type library but DebugInformation.
void SetCompatibilityFlags();
void ClearCompatibilityFlags();
