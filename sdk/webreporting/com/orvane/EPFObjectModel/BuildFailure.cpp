/*
 * Raises an E_FAIL error whose description is the caller's formatted part, cut at 200 characters,
 * plus the fixed ending.
 */
#include "BuildFailure.h"

#include <windows.h>

#include <cstdarg>
#include <cwchar>

#include "ErrorReporting.h"

void RaiseBuildFailure(const wchar_t* file, long line, const wchar_t* part, ...)
{
    wchar_t message[256];
    va_list values;
    va_start(values, part);
    int length = _vsnwprintf(message, 200, part, values);
    va_end(values);
    // A negative length means the part was cut.
    if (length < 0 || length > 200)
        length = 200;
    _snwprintf(message + length, 256 - length, L" cannot be built");
    message[255] = L'\0';
    RaiseError(1024, E_FAIL, message, file, line, nullptr);
}
