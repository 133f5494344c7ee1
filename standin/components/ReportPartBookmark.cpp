/*
 * Each accessor forwards to a shared property helper: the URI uses the string pair and the part id
 * the held-pointer pair, on the same members that WalkProperties names.
 */
#include "ReportPartBookmark.h"

#include "PropertyAccessors.h"

STDMETHODIMP CReportPartBookmark::get_ReportURI(BSTR* pVal) { return property_access::CopyStringOut(m_reportUri, pVal); }

STDMETHODIMP CReportPartBookmark::put_ReportURI(BSTR newVal)
{
    return property_access::PutOwnedString(m_reportUri, newVal);
}

STDMETHODIMP CReportPartBookmark::get_ReportPartID(IVMXReportPartID** pVal)
{
    return property_access::GetHeld(m_reportPartId, pVal);
}

STDMETHODIMP CReportPartBookmark::put_ReportPartID(IVMXReportPartID* newVal)
{
    return property_access::PutHeld(m_reportPartId, newVal);
}
