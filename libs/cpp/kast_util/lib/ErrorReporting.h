// Raising and reporting failures. Inside the server every failure travels as a _com_error whose
// error object records the source file and line where it was raised, this module's file name as
// source, and the error it replaces as inner error. Each COM method ends with the catch convention
// of ErrorBoundary.h, which hands the error object to the calling thread.
//
// The file argument is the raising source file as the error reports name it (for example
// L".\\GroupTree" or L"EPFObjectModel/EPFFactory"), the line its line; null and -1 stand for
// unknown.
#pragma once

#include <comdef.h>

#include "ErrorMessages.h"
#include "ErrorObject.h"
#include "components/RichErrorInfo.h"

// A failed HRESULT with the thread's current error information (taken, and so cleared); a
// success code, or no information, gives an error without any. An error object that reports
// another HRESULT was left by an earlier failure: it is dropped, not taken as this one's.
_com_error ComErrorFromHResult(HRESULT hr) noexcept;

// Raises e again one level further out: a new error object with e's code and description (the
// system text when e has none), this module as source, the place, and e's error as inner error.
// Raises e unchanged when the file is null or no error object can be made.
[[noreturn]] void RethrowWithLocation(const wchar_t* file, long line, const _com_error& e);

// Passes a success code (S_FALSE included) through; raises a failure through RethrowWithLocation
// with the thread's current error information as inner error. Only HRESULTs go through it: a BOOL
// (FALSE would read as success) or any other integer does not compile; Win32 results go through
// CheckWin32.
inline HRESULT CheckHResult(const wchar_t* file, long line, HRESULT hr)
{
    if (SUCCEEDED(hr))
        return hr;
    RethrowWithLocation(file, line, ComErrorFromHResult(hr));
}
template <class NotAnHResult>
HRESULT CheckHResult(const wchar_t* file, long line, NotAnHResult) = delete;

// For a Win32 BOOL result: FALSE raises HRESULT_FROM_WIN32 of the thread's last error (E_FAIL
// when there is none) with the place, without any COM error information.
void CheckWin32(const wchar_t* file, long line, BOOL result);
template <class NotABool>
void CheckWin32(const wchar_t* file, long line, NotABool) = delete;

// The catch convention for the exception being handled (call it only inside a catch block): a
// _com_error gives HResultFromComError, anything else DadideDystemError (user's default language,
// E_UNEXPECTED, file, line). ErrorBoundary.h wraps it for the COM methods.
HRESULT ReportCaughtException(const wchar_t* file, long line) noexcept;

// Ends a COM method's _com_error handler: the error's object (or none) becomes the thread's error
// information; gives the error's HRESULT.
HRESULT HResultFromComError(const _com_error& e) noexcept;

// Reports hr with the system text in the language as description and the place; gives hr. Runs
// inside catch blocks and never raises: when the report cannot be made, the thread's error
// information is cleared and hr still returned.
HRESULT DadideDystemError(DWORD language, HRESULT hr, const wchar_t* file, long line) noexcept;

// Reports hr with the message, the place and an inner error (or null); gives hr. Never raises.
HRESULT ReportError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file, long line,
                    const _com_error* inner) noexcept;
// ReportError without inner error, with the resource string id as message (the system text when
// id is 0).
HRESULT ReportResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line) noexcept;

// Nothing for a success code; a failure raises "<system text of hr> - <context>" with the place,
// without inner error (the thread's error information is dropped). context names the outside
// class that failed, such as L"ByteArray".
void ThrowIfFailed(const wchar_t* file, long line, HRESULT hr, const wchar_t* context);
template <class NotAnHResult>
void ThrowIfFailed(const wchar_t* file, long line, NotAnHResult, const wchar_t* context) = delete;

// Raise hr with a message of their own (the system text in the language when null), the place and
// an inner error.
[[noreturn]] void RaiseNestedError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file,
                                   long line, IRichErrorInfo* inner);
[[noreturn]] void RaiseError(DWORD language, HRESULT hr, const wchar_t* message, const wchar_t* file, long line,
                             const _com_error* inner);
// The same with the resource string id as message (the system text when id is 0).
[[noreturn]] void RaiseResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line,
                                     const _com_error* inner);
[[noreturn]] void RaiseNestedResourceError(DWORD language, HRESULT hr, UINT id, const wchar_t* file, long line,
                                           IRichErrorInfo* inner);
// Raises a rich error as it is: its HRESULT (E_FAIL for null) with the object as error information.
[[noreturn]] void RaiseErrorObject(IRichErrorInfo* error);
