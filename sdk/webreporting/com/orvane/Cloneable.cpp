/*
 * Raises the error information for an object graph that leads back to itself.
 */
#include "Cloneable.h"

#include "ErrorReporting.h"

HRESULT ReportCyclicObjectGraph(long line) noexcept
{
    return ReportError(1024, kCyclicObjectGraph,
                       L"The object contains itself: a deep copy or a comparison of it would not end",
                       L".\\Cloneable", line, nullptr);
}
