/*
 * The name and the data context go through the same two shared helpers, one copying out and one
 * storing, so both strings follow identical rules.
 */
#include "ReportPartID.h"

#include "PropertyAccessors.h"

STDMETHODIMP CReportPartID::get_Name(BSTR* pVal) { return property_access::CopyStringOut(m_name, pVal); }
STDMETHODIMP CReportPartID::put_Name(BSTR newVal) { return property_access::PutOwnedString(m_name, newVal); }

STDMETHODIMP CReportPartID::get_DataContext(BSTR* pVal)
{
    return property_access::CopyStringOut(m_dataContext, pVal);
}

STDMETHODIMP CReportPartID::put_DataContext(BSTR newVal)
{
    return property_access::PutOwnedString(m_dataContext, newVal);
}
