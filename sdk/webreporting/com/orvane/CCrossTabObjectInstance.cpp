#include "CCrossTabObjectInstance.h"

#include "CGridAreaInstances.h"
#include "CGridLineInstances.h"
#include "CReportObjectInstances.h"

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
    return property_access::GetMadeOnFirstRead<C>(member, out, {kFile, line, line, property_access::NullOut::First});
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
