// The size text of a toolbar element: the number with one digit after the decimal point ("%.1f"
// as the Microsoft C runtime formats it, halves rounded away from zero), followed directly by the
// unit when there is one: 800.0px, 12.3em, -3.5.
#pragma once

#include "ObjectTextBuffer.h"

// Appends the size text of value and unit (null or empty: no unit) to text. Raises std::bad_alloc
// when the buffer cannot grow.
void AppendSizeText(ObjectTextBuffer& text, double value, const wchar_t* unit);
