/*
 * Asks Windows for the text of an HRESULT, first in the wanted language, then in the user's
 * default one, and falls back to a text with the hex code.
 */
#include "ErrorMessages.h"

#include <cwchar>

namespace {

// The system text, or null; the buffer is the system's and freed here.
_bstr_t FormatSystemMessage(DWORD language, HRESULT hr)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(hr), language & 0xFFFF, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || !text) {
        LocalFree(text);
        return _bstr_t();
    }
    unsigned end = static_cast<unsigned>(std::wcslen(text));
    // "Done.\r\n" has length 7 and is cut to 5; the test for 2 keeps both index steps inside the
    // text.
    if (end >= 2 && text[end - 1] == L'\n') {
        --end;
        if (text[end - 1] == L'\r')
            --end;
    }
    BSTR result = SysAllocStringLen(text, end);
    LocalFree(text);
    // The system's buffer is already freed, so raising here does not leak it.
    if (!result)
        _com_issue_error(E_OUTOFMEMORY);
    return _bstr_t(result, false);
}

}  // namespace

_bstr_t SystemMessageText(DWORD language, HRESULT hr)
{
    _bstr_t text = FormatSystemMessage(language, hr);
    if (!text)
        text = FormatSystemMessage(kUserDefaultLanguage, hr);
    if (!text) {
        wchar_t unknown[32];
        std::swprintf(unknown, 32, L"Unknown error 0x%0lX", static_cast<unsigned long>(hr));
        text = unknown;
    }
    return text;
}
