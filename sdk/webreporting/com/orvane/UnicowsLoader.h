// The loader hook of the Microsoft Layer for Unicode, the compatibility layer that runs
// wide-character system calls on systems without them. The layer calls the hook through
// _PfnLoadUnicows to find its library; nothing in this server calls it. It uses narrow-character
// calls only, as the systems that need the layer have no others.
#pragma once

#include <windows.h>

// The module handle of unicows.dll, from the common-files folder that the product's registry key
// names, else from the host executable's folder. When neither holds it, the user is told and the
// process ends at once with exit code -1.
extern "C" HMODULE __stdcall LoadUnicowsLibrary();

// The hook's entry in the layer's table.
extern "C" HMODULE(__stdcall* _PfnLoadUnicows)();
