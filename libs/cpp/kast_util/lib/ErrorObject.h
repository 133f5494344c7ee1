// Error objects: the rich error object of the components DLL when it can be created, else the
// system error object, which keeps only description, source, GUID, help file and help context.
#pragma once

#include <comdef.h>

#include "components/RichErrorInfo.h"

_COM_SMARTPTR_TYPEDEF(IErrorInfo, __uuidof(IErrorInfo));
_COM_SMARTPTR_TYPEDEF(ICreateErrorInfo, __uuidof(ICreateErrorInfo));

// A new error object, or null when none could be made. A non-rich inner error is wrapped into a
// rich copy of itself (description, source, GUID, help file and context) so that it can hang in
// the chain. line -1 and a null file stand for an unknown place. Never raises.
IErrorInfoPtr CreateErrorObject(HRESULT hr, const wchar_t* description, const wchar_t* source,
                                const wchar_t* file, long line, REFGUID guid, const wchar_t* helpFile,
                                DWORD helpContext, HRESULT innerHr, IErrorInfo* inner) noexcept;

// CreateErrorObject with this module's file name as source, no GUID, no help. The language is
// accepted for the callers' sake and not used.
IErrorInfoPtr CreateModuleErrorObject(DWORD language, HRESULT hr, const wchar_t* description,
                                      const wchar_t* file, long line, HRESULT innerHr,
                                      IErrorInfo* inner) noexcept;

// The file name of the module this code is linked into, with its extension and without drive and
// folders (for example "VelmoraDadided.dll"). The buffer holds size characters; 260 is enough.
void ModuleFileName(DWORD size, wchar_t* buffer) noexcept;
