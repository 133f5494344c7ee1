// This DLL carries no localized resource texts: an error report that names a resource string
// gets the same fallback text the server gives for a string it cannot find.
#include "ErrorMessages.h"

_bstr_t ResourceMessageText(DWORD, UINT) noexcept
{
    try {
        return _bstr_t(L"Unknown Error");
    } catch (...) {
    }
    return _bstr_t();
}
