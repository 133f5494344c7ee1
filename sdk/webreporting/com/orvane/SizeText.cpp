#include "SizeText.h"

#include <cstdio>
#include <cwchar>

void AppendSizeText(ObjectTextBuffer& text, double value, const wchar_t* unit)
{
    // "%.1f" of the largest double has 309 digits before the point; with the sign, the point, the
    // fraction digit and the terminator every finite value fits.
    wchar_t number[320];
    const int length = _snwprintf(number, sizeof number / sizeof number[0] - 1, L"%.1f", value);
    number[sizeof number / sizeof number[0] - 1] = L'\0';
    if (length > 0)
        text.Append(number, static_cast<unsigned>(length));
    text.AppendString(unit);
}
