// The resource text of error reports, apart from the system texts: it needs the system's
// resource-DLL manager, which code using only the system texts does not.
#include "ErrorMessages.h"

#include "ResourceStrings.h"

#include <exception>

_bstr_t ResourceMessageText(DWORD language, UINT id) noexcept
{
    try {
        wchar_t buffer[1024];
        if (_res_util::LoadStringFromResourceDll(language, id, buffer, 1024) > 0)
            return _bstr_t(buffer);
        return _bstr_t(L"Unknown Error");
    } catch (const _com_error&) {
    } catch (const std::exception&) {
    }
    return _bstr_t();
}
