/*
 * Stores the numbers and the time stamp that identify a rendering, with the accessors passing
 * through the shared property_access helpers. Import bypasses those accessors and also takes hold
 * of the arena, because the time stamp it sets is only a pointer.
 */
#include "CDebugInformation.h"

#include <utility>

#include "PropertyAccessors.h"

using property_access::GetValue;
using property_access::PutValue;

void CDebugInformation::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_printJobID = record.printJobID;
    m_processID = record.processID;
    m_debugRecordID = record.debugRecordID;
    m_dataDateTimeStamp.SetPointer(record.dataDateTimeStamp);
    // Replaces the arena held before, so the string set above must live in this one or be kept
    // alive elsewhere. The setters leave this reference alone.
    m_arena = arena;
}

STDMETHODIMP CDebugInformation::get_PrintJobID(long* pVal) { return GetValue(m_printJobID, pVal); }
STDMETHODIMP CDebugInformation::put_PrintJobID(long newVal) { return PutValue(m_printJobID, newVal); }
STDMETHODIMP CDebugInformation::get_ProcessID(long* pVal) { return GetValue(m_processID, pVal); }
STDMETHODIMP CDebugInformation::put_ProcessID(long newVal) { return PutValue(m_processID, newVal); }
STDMETHODIMP CDebugInformation::get_DebugRecordID(long* pVal) { return GetValue(m_debugRecordID, pVal); }
STDMETHODIMP CDebugInformation::put_DebugRecordID(long newVal) { return PutValue(m_debugRecordID, newVal); }

STDMETHODIMP CDebugInformation::get_DataDateTimeStamp(BSTR* pVal)
{
    return property_access::GetTwin(m_dataDateTimeStamp, pVal);
}

// A copy becomes owned and current; the owned copy itself handed back keeps it and makes it
// current again. Null clears both.
STDMETHODIMP CDebugInformation::put_DataDateTimeStamp(BSTR newVal)
{
    return property_access::PutTwin(m_dataDateTimeStamp, newVal);
}

STDMETHODIMP CDebugInformation::getDataDateTimeStamp(LPWSTR* pVal)
{
    return property_access::GetTwinPointer(m_dataDateTimeStamp, pVal);
}

// No copy is made, so the caller must keep the string alive while it is the current value.
STDMETHODIMP CDebugInformation::setDataDateTimeStamp(LPWSTR newVal)
{
    return property_access::SetTwinPointer(m_dataDateTimeStamp, newVal);
}
