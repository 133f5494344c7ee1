#include "CCrossTabObjectInstance.h"

#include "CGridAreaInstances.h"
#include "CGridLineInstances.h"
#include "CReportObjectInstances.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

constexpr const wchar_t* kFile = L"CrossTabObjectInstance";

// The held collection, made empty of class C when none is held (a failed creation is raised at
// line), handed out with one reference.
template <class C, class I>
HRESULT GetCollection(CComPtr<I>& member, I** out, long line) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ComBoundary(kFile, line, [&] {
        CheckHResult(kFile, line, MakeOnFirstRead<C>(member));
        return property_access::GetHeld(member, out);
    });
}

}  // namespace

STDMETHODIMP CCrossTabObjectInstance::get_GridAreas(IVMXGridAreaInstances** pVal)
{
    return GetCollection<CGridAreaInstances>(m_gridAreas, pVal, 107);
}

STDMETHODIMP CCrossTabObjectInstance::get_GridLines(IVMXGridLineInstances** pVal)
{
    return GetCollection<CGridLineInstances>(m_gridLines, pVal, 139);
}

STDMETHODIMP CCrossTabObjectInstance::get_InGridReportObjectInstances(IVMXReportObjectInstances** pVal)
{
    return GetCollection<CReportObjectInstances>(m_inGridReportObjectInstances, pVal, 171);
}
