// What the error tests share: COM on the test's thread and a client's view of an error.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <oaidl.h>
#include <comdef.h>

#include <string>

#include "ErrorObject.h"
#include "components/RichErrorInfo.h"

class ComTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

inline std::wstring Text(BSTR text)
{
    std::wstring result = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return result;
}

inline std::wstring Text(const _bstr_t& text)
{
    return text.length() ? std::wstring(static_cast<const wchar_t*>(text), text.length()) : std::wstring();
}

// One level of a rich error chain as read back.
struct RichLevel {
    HRESULT hr = S_OK;
    std::wstring source, description, file;
    bool hasFile = false;
    LONG line = 0;
    IRichErrorInfoPtr inner;
};

inline RichLevel ReadLevel(IRichErrorInfo* error)
{
    RichLevel level;
    error->get_HResult(&level.hr);
    BSTR text = nullptr;
    error->get_Source(&text);
    level.source = Text(text);
    text = nullptr;
    error->get_Description(&text);
    level.description = Text(text);
    text = nullptr;
    error->get_File(&text);
    level.hasFile = text != nullptr;
    level.file = Text(text);
    error->get_Line(&level.line);
    IRichErrorInfo* inner = nullptr;
    error->get_InnerError(&inner);
    level.inner.Attach(inner);
    return level;
}

// The file name of the test program, as the error source names the module.
inline std::wstring ProgramFileName()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path);
    return name.substr(name.find_last_of(L"\\/") + 1);
}

// The COM support library's text for a code: what the server reports for a failure without text
// of its own.
inline std::wstring SupportLibraryText(HRESULT hr)
{
    return _com_error(hr).ErrorMessage();
}

