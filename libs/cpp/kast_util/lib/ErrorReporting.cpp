/*
 * Moves failures between HRESULTs with an error object on the thread and _com_error exceptions.
 * The raising functions and RethrowWithLocation build an error object, which can hold an earlier
 * error as its inner one, and throw it. At a method's boundary ReportCaughtException and the
 * reporting functions go the other way: they set the object on the thread and return the HRESULT.
 * The thread holds one such object, so a new report replaces the one before.
 */
#include "ErrorReporting.h"

#include "BstrFormatter.h"
#include "atl/CComPtr.h"

#include <exception>

namespace {

void SetThreadError(IErrorInfo* error) noexcept
{
    SetErrorInfo(0, error);
}

_bstr_t MessageOrSystemText(DWORD language, HRESULT hr, const wchar_t* message)
{
    // Null asks for the system text; an empty message is kept as given.
    return message ? _bstr_t(message) : SystemMessageText(language, hr);
}

_bstr_t ResourceOrSystemText(DWORD language, HRESULT hr, UINT id)
{
    return id != 0 ? ResourceMessageText(language, id) : SystemMessageText(language, hr);
}

// An error object that names its HRESULT describes only a failure with that HRESULT; a system
// error object names none and is taken as it is.
bool DescribesFailure(IErrorInfo* info, HRESULT hr) noexcept
{
    CComPtr<IRichErrorInfo> rich;
    if (FAILED(rich.QueryFrom(info)))
        return true;
    // Starting from hr makes a getter that writes nothing count as a match.
    HRESULT named = hr;
    if (FAILED(rich->get_HResult(&named)))
        named = hr;
    return named == hr;
}

[[noreturn]] void Raise(HRESULT hr, IErrorInfoPtr error)
{
    // The exception takes over the reference that Detach gives up.
    throw _com_error(hr, error.Detach());
}

[[noreturn]] void RaiseWithInner(DWORD language, HRESULT hr, const _bstr_t& message, const wchar_t* file,
                                 long line, const _com_error* inner)
{
    // ErrorInfo hands out a reference, which the smart pointer takes over here.
    IErrorInfoPtr innerInfo(inner ? inner->ErrorInfo() : nullptr, false);
    Raise(hr, CreateModuleErrorObject(language, hr, message, file, line, inner ? inner->Error() : 0, innerInfo));
}

[[noreturn]] void RaiseWithRichInner(DWORD language, HRESULT hr, const _bstr_t& message, const wchar_t* file,
                                     long line, IRichErrorInfo* inner)
{
    HRESULT innerHr = 0;
    IErrorInfoPtr innerInfo;
    if (inner) {
        // A rich inner error names its own HRESULT, so the caller need not pass it.
        inner->get_HResult(&innerHr);
        innerInfo = inner;
    }
    Raise(hr, CreateModuleErrorObject(language, hr, message, file, line, innerHr, innerInfo));
}

}  // namespace

_com_error ComErrorFromHResult(HRESULT hr) noexcept
{
    IErrorInfo* info = nullptr;
    // GetErrorInfo takes the object off the thread. With none there it answers S_FALSE, a success
    // code, so the test is against S_OK. A successful hr leaves the thread's object in place.
    if (FAILED(hr) && GetErrorInfo(0, &info) != S_OK)
        info = nullptr;
    if (info && !DescribesFailure(info, hr)) {
        info->Release();  // left behind by another failure
        info = nullptr;
    }
    return _com_error(hr, info);  // takes over the reference
}

void RethrowWithLocation(const wchar_t* file, long line, const _com_error& e)
{
    // Without a place there is no level to add, and a copy of e goes on.
    if (!file)
        throw _com_error(e);
    IErrorInfoPtr inner(e.ErrorInfo(), false);
    const _bstr_t description = inner ? e.Description() : _bstr_t(e.ErrorMessage());
    wchar_t source[MAX_PATH];
    ModuleFileName(MAX_PATH, source);
    // e becomes the inner error of a level with the same HRESULT, so the chain gains a place and
    // the code stays.
    IErrorInfoPtr outer =
        CreateErrorObject(e.Error(), description, source, file, line, GUID_NULL, nullptr, 0, e.Error(), inner);
    // When no object can be made, the error itself still travels on, without the place.
    if (!outer)
        throw _com_error(e);
    Raise(e.Error(), outer);
}

void CheckWin32(const wchar_t* file, long line, BOOL result)
{
    if (result)
        return;
    // Read at once, since later calls may change the thread's last error.
    const DWORD code = GetLastError();
    // Code 5 becomes 0x80070005; code 0 would become S_OK, so E_FAIL is used for it.
    RethrowWithLocation(file, line, _com_error(code ? HRESULT_FROM_WIN32(code) : E_FAIL));
}

HRESULT ReportCaughtException(const wchar_t* file, long line) noexcept
{
    try {
        // Raises the exception being handled once more to sort it by type, so this must be called
        // from inside a catch block; without a current exception the program terminates.
        throw;
    } catch (const _com_error& e) {
        return HResultFromComError(e);
    } catch (...) {
        return DadideDystemError(kUserDefaultLanguage, E_UNEXPECTED, file, line);
    }
}

HRESULT HResultFromComError(const _com_error& e) noexcept
{
    IErrorInfoPtr info(e.ErrorInfo(), false);
    // A null info clears the thread's error, so one from an earlier call is not taken for this
    // failure.
    SetThreadError(info);
    return e.Error();
}

HRESULT DadideDystemError(DWORD language, HRESULT hr, const wchar_t* file, long line) noexcept
{
    try {
        const _bstr_t description = SystemMessageText(language, hr);
        SetThreadError(CreateModuleErrorObject(language, hr, description, file, line, 0, nullptr));
    } catch (...) {
        // The HRESULT is returned even when its text cannot be made; clearing keeps a stale object
        // from going with it.
        SetThreadError(nullptr);
    }
    return hr;
}

HRESULT ReportError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file, long line,
                    const _com_error* inner) noexcept
{
    IErrorInfoPtr innerInfo(inner ? inner->ErrorInfo() : nullptr, false);
    // message goes in as given: unlike in RaiseError, null does not bring the system text.
    SetThreadError(CreateModuleErrorObject(language, hr, message, file, line, inner ? inner->Error() : 0,
                                           innerInfo));
    return hr;
}

HRESULT ReportResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line) noexcept
{
    try {
        const _bstr_t message = ResourceOrSystemText(language, hr, id);
        return ReportError(language, hr, message, file, line, nullptr);
    } catch (...) {
        SetThreadError(nullptr);
    }
    return hr;
}

void ThrowIfFailed(const wchar_t* file, long line, HRESULT hr, const wchar_t* context)
{
    if (SUCCEEDED(hr))
        return;
    const _com_error e = ComErrorFromHResult(hr);
    // "Access is denied." with the context "Open file" gives "Access is denied. - Open file".
    const _bstr_t message = BstrFormatter(L"%1 - %2").AddString(e.ErrorMessage()).AddString(context).ToBstr();
    RaiseNestedError(kUserDefaultLanguage, hr, message, file, line, nullptr);
}

void RaiseNestedError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file, long line,
                      IRichErrorInfo* inner)
{
    RaiseWithRichInner(language, hr, MessageOrSystemText(language, hr, message), file, line, inner);
}

void RaiseError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file, long line,
                const _com_error* inner)
{
    RaiseWithInner(language, hr, MessageOrSystemText(language, hr, message), file, line, inner);
}

void RaiseResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line,
                        const _com_error* inner)
{
    RaiseWithInner(language, hr, ResourceOrSystemText(language, hr, id), file, line, inner);
}

void RaiseNestedResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line,
                              IRichErrorInfo* inner)
{
    RaiseWithRichInner(language, hr, ResourceOrSystemText(language, hr, id), file, line, inner);
}

void RaiseErrorObject(IRichErrorInfo* error)
{
    // With a null error the exception carries this code and no error object.
    HRESULT hr = E_FAIL;
    IErrorInfoPtr info;
    if (error) {
        error->get_HResult(&hr);
        info = error;
    }
    Raise(hr, info);
}
