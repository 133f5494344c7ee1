/*
 * Each probe method throws inside a boundary and returns the HRESULT that the boundary makes of
 * the exception.
 */
#include "ErrorProbe.h"

#include <stdexcept>

#include "ErrorBoundary.h"
#include "atl/ComBoundary.h"

STDMETHODIMP CErrorProbe::Fail(LONG depth)
{
    // depth indexes the place tables, so it must lie in 0 to 3. Fail(3) calls Fail(2), which calls
    // Fail(1), and that one raises.
    return ComBoundary(ProbeFiles[depth], ProbeLines[depth], [&] {
        if (depth <= 1)
            RaiseNestedError(0, ProbeFailure, ProbeMessage, ProbeFiles[1], ProbeLines[1], nullptr);
        // The call below goes through the interface, as a call to another object would.
        IErrorProbe* self = this;
        CheckHResult(ProbeFiles[depth], ProbeLines[depth], self->Fail(depth - 1));
    });
}

STDMETHODIMP CErrorProbe::ThrowStandard()
{
    return ComBoundary(ProbeStandardFile, ProbeStandardLine, [&] { throw std::length_error("too long"); });
}

STDMETHODIMP CErrorProbe::ThrowOther()
{
    return ComBoundary(ProbeStandardFile, ProbeStandardLine, [&] { throw 42; });
}

STDMETHODIMP CErrorProbe::ThrowInMacroBoundary()
{
    COM_BOUNDARY_TRY
    throw std::bad_alloc();
    // ProbeMacroLine is this line's number, taken as __LINE__ - 2, so its definition must stay
    // exactly two lines below.
    COM_BOUNDARY_CATCH
}
const long ProbeMacroLine = __LINE__ - 2;
