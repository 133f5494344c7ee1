/*
 * Turns the exception being handled into an HRESULT, through the installed handler if there is one
 * and DefaultTranslation if not.
 */
#include "ComBoundary.h"

#include <comdef.h>

namespace {

HRESULT DefaultTranslation()
{
    try {
        // Rethrows the exception in flight so that its type can be matched here; with none being
        // handled, this would end the program.
        throw;
    } catch (const _com_error& error) {
        return error.Error();
    } catch (...) {
        return E_UNEXPECTED;
    }
}

ComBoundaryHandler installedHandler = nullptr;

}  // namespace

ComBoundaryHandler SetComBoundaryHandler(ComBoundaryHandler handler) noexcept
{
    return reinterpret_cast<ComBoundaryHandler>(
        InterlockedExchangePointer(reinterpret_cast<void**>(&installedHandler), reinterpret_cast<void*>(handler)));
}

HRESULT HResultFromCaughtException(const char* file, int line) noexcept
{
    try {
        ComBoundaryHandler handler = installedHandler;
        return handler ? handler(file, line) : DefaultTranslation();
    } catch (...) {
        // A handler that fails itself must not let the failure escape either.
        return E_UNEXPECTED;
    }
}
