/*
 * Keeps the nine values in one ImportRecord and offers its strings in two ways: the dispatch
 * getters give out copies, the IVXViewContextEx getters the stored pointers. Strings enter only
 * through Import or the IVXViewContextEx setters, which store bare pointers, so their text must
 * outlive its use here. The numbers can also be set through dispatch, where the level and page
 * number are range-checked.
 */
#include "CViewContext.h"

#include <utility>

#include "PropertyAccessors.h"

using property_access::CopyStringOut;
using property_access::GetValue;
using property_access::PointerOut;
using property_access::PutValue;

void CViewContext::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    // Copies the pointers, not the characters. On a repeated import the old pointers are replaced
    // before the arena they may point into is let go.
    m_values = record;
    m_arena = arena;
}

STDMETHODIMP CViewContext::get_GroupPath(BSTR* pVal) { return CopyStringOut(m_values.groupPath, pVal); }
// Nothing is stored: the argument belongs to the caller, who may free it after the call, and the
// object keeps no copies.
STDMETHODIMP CViewContext::put_GroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_GroupName(BSTR* pVal) { return CopyStringOut(m_values.groupName, pVal); }
STDMETHODIMP CViewContext::put_GroupName(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_ReportName(BSTR* pVal) { return CopyStringOut(m_values.reportName, pVal); }
STDMETHODIMP CViewContext::put_ReportName(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_ContainingGroupPath(BSTR* pVal) { return CopyStringOut(m_values.containingGroupPath, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_ContainingGroupName(BSTR* pVal) { return CopyStringOut(m_values.containingGroupName, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_DrillDownLevel(long* pVal) { return GetValue(m_values.drillDownLevel, pVal); }

STDMETHODIMP CViewContext::put_DrillDownLevel(long newVal)
{
    // Level 0 is accepted; -1 is refused and leaves the earlier level in place.
    if (newVal < 0)
        return E_INVALIDARG;
    m_values.drillDownLevel = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_ContainingPageNumber(long* pVal)
{
    return GetValue(m_values.containingPageNumber, pVal);
}

// Page numbers count from 1.
STDMETHODIMP CViewContext::put_ContainingPageNumber(long newVal)
{
    // A new object reads 0, but 0 cannot be set here; Import can still store it.
    if (newVal <= 0)
        return E_INVALIDARG;
    m_values.containingPageNumber = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_XOffset(long* pVal) { return GetValue(m_values.xOffset, pVal); }

// Negative offsets are accepted as well.
STDMETHODIMP CViewContext::put_XOffset(long newVal) { return PutValue(m_values.xOffset, newVal); }

STDMETHODIMP CViewContext::get_YOffset(long* pVal) { return GetValue(m_values.yOffset, pVal); }

STDMETHODIMP CViewContext::put_YOffset(long newVal) { return PutValue(m_values.yOffset, newVal); }

// The result is the stored pointer, so the caller must not free it.
STDMETHODIMP CViewContext::getGroupPath(LPWSTR* pVal) { return PointerOut(m_values.groupPath, pVal); }

STDMETHODIMP CViewContext::setGroupPath(LPWSTR newVal)
{
    // The held arena stays as it is, so strings imported earlier remain valid, but it does not
    // keep this new pointer alive.
    m_values.groupPath = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::getGroupName(LPWSTR* pVal) { return PointerOut(m_values.groupName, pVal); }

STDMETHODIMP CViewContext::setGroupName(LPWSTR newVal)
{
    m_values.groupName = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::getReportName(LPWSTR* pVal) { return PointerOut(m_values.reportName, pVal); }

STDMETHODIMP CViewContext::setReportName(LPWSTR newVal)
{
    m_values.reportName = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::getContainingGroupPath(LPWSTR* pVal)
{
    return PointerOut(m_values.containingGroupPath, pVal);
}

STDMETHODIMP CViewContext::setContainingGroupPath(LPWSTR newVal)
{
    m_values.containingGroupPath = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::getContainingGroupName(LPWSTR* pVal)
{
    return PointerOut(m_values.containingGroupName, pVal);
}

STDMETHODIMP CViewContext::setContainingGroupName(LPWSTR newVal)
{
    m_values.containingGroupName = newVal;
    return S_OK;
}
