// Late-bound access to the objects of the registered server, as a script client has it: properties
// read and written by name through IDispatch, and values written out as short texts that a table of
// cases can state ("12", "true", "<null>" for a null string, "<none>" for no object).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>

#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

// The property's value (VT_EMPTY and a failed expectation when the call fails).
CComVariant GetProperty(IDispatch* object, const wchar_t* name);
// Puts the value; answers the call's HRESULT.
HRESULT PutProperty(IDispatch* object, const wchar_t* name, const VARIANT& value);
// Calls the method with the arguments given in order; answers the call's HRESULT.
HRESULT CallMethod(IDispatch* object, const wchar_t* name, std::initializer_list<CComVariant> args,
                   VARIANT* result = nullptr);

// "true"/"false" for a VARIANT_BOOL, the number for an integer, the text of a string ("<null>"
// for a null BSTR), "<none>" for a null object and "<object>" for another.
std::wstring TextOf(const VARIANT& value);
