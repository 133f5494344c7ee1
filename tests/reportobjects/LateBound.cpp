/*
 * Late-bound calls run in two steps: a name is first resolved to its DISPID, then that id is
 * invoked with the matching property or method flag. A failed lookup is reported as a test failure
 * for reads, puts and calls alike. A failed Invoke is a test failure for a read, while puts and
 * calls hand its HRESULT back for the test to judge.
 */
#include "LateBound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

DISPID IdOf(IDispatch* object, const wchar_t* name)
{
    // Stays DISPID_UNKNOWN when the lookup fails, so the Invoke that follows names no member.
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(S_OK, object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) << name;
    return id;
}

}  // namespace

CComVariant GetProperty(IDispatch* object, const wchar_t* name)
{
    CComVariant value;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(S_OK, object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                   &value, nullptr, nullptr))
        << name;
    return value;
}

HRESULT PutProperty(IDispatch* object, const wchar_t* name, const VARIANT& value)
{
    // A plain struct copy owns nothing: the caller's value must stay alive through the call.
    VARIANT arg = value;
    // A property put has to name its new value with this id.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&arg, &named, 1, 1};
    return object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, nullptr);
}

HRESULT CallMethod(IDispatch* object, const wchar_t* name, std::initializer_list<CComVariant> args, VARIANT* result)
{
    std::vector<VARIANT> reversed;  // IDispatch takes the arguments last first
    for (auto it = args.end(); it != args.begin();)
        reversed.push_back(*--it);
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    return object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result,
                          nullptr, nullptr);
}

std::wstring TextOf(const VARIANT& value)
{
    switch (value.vt) {
    case VT_BOOL: return value.boolVal ? L"true" : L"false";
    case VT_I2: return std::to_wstring(value.iVal);
    case VT_I4: case VT_INT: return std::to_wstring(value.lVal);
    case VT_UI4: case VT_UINT: return std::to_wstring(value.ulVal);
    case VT_BSTR: return value.bstrVal ? std::wstring(value.bstrVal) : L"<null>";
    case VT_DISPATCH: case VT_UNKNOWN: return value.punkVal ? L"<object>" : L"<none>";
    case VT_EMPTY: return L"<empty>";
    default: return L"<vt " + std::to_wstring(value.vt) + L">";
    }
}
