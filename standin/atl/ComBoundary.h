// The catch at the COM boundary. No exception may unwind into the COM runtime, so every COM
// method of the server wraps its body:
//
//     STDMETHODIMP CFoo::get_Bar(long* value)
//     {
//         COM_BOUNDARY_TRY
//         ...
//         COM_BOUNDARY_CATCH
//     }
//
// A caught exception becomes the method's HRESULT: a _com_error gives its own HRESULT, anything
// else E_UNEXPECTED. Error reporting can take the translation over with SetComBoundaryHandler:
// the handler runs inside the catch block (so it may rethrow to inspect the exception) and gets
// the source file and line of the method that caught it.
#pragma once

#include <windows.h>

using ComBoundaryHandler = HRESULT (*)(const char* file, int line);

// Installs the handler (null restores the default) and returns the previous one.
ComBoundaryHandler SetComBoundaryHandler(ComBoundaryHandler handler) noexcept;

// The HRESULT for the exception being handled. Call it only inside a catch block.
HRESULT HResultFromCaughtException(const char* file, int line) noexcept;

#define COM_BOUNDARY_TRY try {
#define COM_BOUNDARY_CATCH                                              \
    }                                                                   \
    catch (...)                                                         \
    {                                                                   \
        return ::HResultFromCaughtException(__FILE__, __LINE__);        \
    }
