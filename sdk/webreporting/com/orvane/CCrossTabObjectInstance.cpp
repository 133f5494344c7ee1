#include "CCrossTabObjectInstance.h"

#include "CGridAreaInstances.h"
#include "CGridLineInstances.h"
#include "CReportObjectInstances.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

constexpr const wchar_t* kFile = L"CrossTabObjectInstance";
// The source lines the error reports of this file carry: each collection's creation on first read.
constexpr long kGetGridAreasLine = 107;
constexpr long kGetGridLinesLine = 139;
constexpr long kGetInGridReportObjectInstancesLine = 171;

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
    return GetCollection<CGridAreaInstances>(m_gridAreas, pVal, kGetGridAreasLine);
}

STDMETHODIMP CCrossTabObjectInstance::get_GridLines(IVMXGridLineInstances** pVal)
{
    return GetCollection<CGridLineInstances>(m_gridLines, pVal, kGetGridLinesLine);
}

STDMETHODIMP CCrossTabObjectInstance::get_InGridReportObjectInstances(IVMXReportObjectInstances** pVal)
{
    return GetCollection<CReportObjectInstances>(m_inGridReportObjectInstances, pVal, kGetInGridReportObjectInstancesLine);
}
