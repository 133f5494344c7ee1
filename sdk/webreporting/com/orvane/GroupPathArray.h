// A group path as the dispatch interfaces carry it: a VARIANT holding a one-dimensional array of
// 32-bit integers (signed or unsigned, by value or by reference), read as unsigned child indexes.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ErrorReporting.h"

namespace group_path {

// The array the path VARIANT holds, or null when it holds anything else.
inline SAFEARRAY* ArrayOf(const VARIANT& path) noexcept
{
    const VARTYPE element = path.vt & VT_TYPEMASK;
    if (!(path.vt & VT_ARRAY) || (element != VT_I4 && element != VT_UI4))
        return nullptr;
    SAFEARRAY* array = (path.vt & VT_BYREF) ? (path.pparray ? *path.pparray : nullptr) : path.parray;
    if (!array || SafeArrayGetDim(array) != 1)
        return nullptr;
    // The entries are read by the array's own element type and size, never by what the VARIANT says.
    VARTYPE own = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(array, &own)) || (own != VT_I4 && own != VT_UI4) ||
        SafeArrayGetElemsize(array) != sizeof(ULONG))
        return nullptr;
    return array;
}

// Access to the elements of a path array for the span of a scope; a failing access is raised with
// the file and line given.
class ElementAccess {
public:
    ElementAccess(SAFEARRAY* array, const wchar_t* file, long line) : m_array(array)
    {
        CheckHResult(file, line, SafeArrayAccessData(array, &m_data));
    }
    ~ElementAccess() { SafeArrayUnaccessData(m_array); }
    ElementAccess(const ElementAccess&) = delete;
    ElementAccess& operator=(const ElementAccess&) = delete;

    ULONG* Entries() const noexcept { return static_cast<ULONG*>(m_data); }

private:
    SAFEARRAY* m_array;
    void* m_data = nullptr;
};

}  // namespace group_path
