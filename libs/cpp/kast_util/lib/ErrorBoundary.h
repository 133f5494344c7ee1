// The catch convention that ends every COM method: no exception leaves a method; a raised failure
// reaches the client as its HRESULT with its error object set on the calling thread, any other
// exception (memory exhausted) as E_UNEXPECTED reported with the method's source file and line.
//
// Where the method's report names its own file and line:
//
//     STDMETHODIMP CGroupTree::FindSubtreeByArrayPath(VARIANT path, IVMXGroupTree** subtree)
//     {
//         if (!subtree)
//             return E_FAIL;                  // argument checks answer plainly, before the boundary
//         *subtree = nullptr;
//         return ComBoundary(L".\\GroupTree", 152, [&] {
//             CheckHResult(L".\\GroupTree", 148, FindSubtreeByArrayPathEx(...));
//             ...                             // returns nothing (S_OK) or an HRESULT of its own
//         });
//     }
//
// Elsewhere the class library's COM_BOUNDARY_TRY / COM_BOUNDARY_CATCH (atl/ComBoundary.h) do the
// same with the C++ file and line, once InstallErrorReportingAtBoundary has run.
#pragma once

#include <comdef.h>

#include <type_traits>

#include "ErrorReporting.h"

// The body's HRESULT; S_OK for a body that returns nothing.
template <class Body>
HRESULT RunBoundaryBody(Body& body)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
        body();
        return S_OK;
    } else {
        return body();
    }
}

// The method starts without error information on the thread: an error object that an earlier
// call left there is not this call's, and a failure inside that comes without one of its own must
// not take it up.
template <class Body>
HRESULT ComBoundary(const wchar_t* file, long line, Body&& body) noexcept
{
    SetErrorInfo(0, nullptr);
    try {
        return RunBoundaryBody(body);
    } catch (...) {
        return ReportCaughtException(file, line);
    }
}

// For the methods that answer plain HRESULTs without error information (the collections): a
// _com_error gives its HRESULT, any other exception otherFailure. The thread's error information
// is left as it is.
template <class Body>
HRESULT PlainComBoundary(HRESULT otherFailure, Body&& body) noexcept
{
    try {
        return RunBoundaryBody(body);
    } catch (const _com_error& e) {
        return e.Error();
    } catch (...) {
        return otherFailure;
    }
}

// For the persistence interface (SaveXml, LoadXml), whose failures travel as bare HRESULTs through
// the XML library: a _com_error gives its HRESULT with its error object (or none) as the thread's
// error information, any other exception E_UNEXPECTED without any. After a failure the thread
// holds that failure's error object or nothing, never one an earlier call left there.
template <class Body>
HRESULT PersistenceComBoundary(Body&& body) noexcept
{
    try {
        body();
        return S_OK;
    } catch (const _com_error& e) {
        return HResultFromComError(e);
    } catch (...) {
        SetErrorInfo(0, nullptr);
        return E_UNEXPECTED;
    }
}

// Makes the class library's boundary macros follow the catch convention; the module runs it when
// the DLL is attached. The place they report is the C++ file name (without folders) and line.
void InstallErrorReportingAtBoundary() noexcept;
