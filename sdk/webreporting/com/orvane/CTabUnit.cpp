/*
 * Stores the imported run data of a tab unit and lends it to compiled readers as bare pointers.
 */
#include "CTabUnit.h"

#include <algorithm>

#include "ClassXmlTypeNames.h"

void CTabUnit::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_runCount = record.runCount;
    m_visualToLogical = record.visualToLogical;
    // Three runs with an array give 3; a null array or a count of -1 gives 0.
    m_visualToLogicalLength =
        record.visualToLogical && record.runCount > 0 ? static_cast<ULONG>(record.runCount) : 0;
    m_elements = record.firstElement;
    m_arena = arena;
}

STDMETHODIMP CTabUnit::get_VisualToLogical(VARIANT* pVal)
{
    if (!pVal)
        return E_POINTER;
    VariantInit(pVal);
    return E_NOTIMPL;
}

STDMETHODIMP CTabUnit::get_ParagraphElements(IVMXRuntimeParagraphElements** pVal)
{
    if (pVal)
        *pVal = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CTabUnit::getVisualToLogical(ULONG* pcSize, long** pVal)
{
    if (!pcSize || !pVal)
        return E_POINTER;
    ULONG size = static_cast<ULONG>(m_runCount);
    // With 3 entries imported and RunCount later put to 5, readers get 3. Without an array the
    // size stays RunCount, so a clone can report 3 beside a null pointer.
    if (m_visualToLogical)
        size = m_runCount > 0 ? std::min(size, m_visualToLogicalLength) : 0;
    *pcSize = size;
    *pVal = m_visualToLogical;
    return S_OK;
}

STDMETHODIMP CTabUnit::getParagraphElements(_VXParagraphElement** pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = m_elements;
    return S_OK;
}
