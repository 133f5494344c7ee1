// COM clients of the registered server: objects created by ProgID (COM on the test thread comes
// with them) and the interface-table check.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

#include "atl/CComPtr.h"

// The object of the class registered under progId, asked for iid; null on failure.
CComPtr<IUnknown> CreateByProgId(const wchar_t* progId);

template <class I>
CComPtr<I> CreateAs(const wchar_t* progId)
{
    CComPtr<I> object;
    CComPtr<IUnknown> unknown = CreateByProgId(progId);
    if (unknown)
        unknown->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&object));
    return object;
}

// Checks that object answers exactly the interfaces of table among the ones probed, that its
// IUnknown is table[0]'s identity, and that ISupportErrorInfo answers S_OK for table[0] only.
// Reported at the caller's line.
void ExpectInterfaceTableAt(const char* file, int line, IUnknown* object, const std::vector<IID>& table,
                            const std::vector<IID>& refused);
#define ExpectInterfaceTable(object, ...) ExpectInterfaceTableAt(__FILE__, __LINE__, (object), __VA_ARGS__)

// The description of the thread's error information (empty when there is none).
std::wstring ThreadErrorDescription();

// Checks that the server and the components DLL answer S_OK to DllCanUnloadNow: nothing of
// theirs is alive. Reported at the caller's line.
void ExpectDllsCanUnloadAt(const char* file, int line);
#define ExpectDllsCanUnload() ExpectDllsCanUnloadAt(__FILE__, __LINE__)
