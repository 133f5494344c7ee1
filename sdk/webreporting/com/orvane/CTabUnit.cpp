#include "CTabUnit.h"

#include <algorithm>

#include "ClassXmlTypeNames.h"

const wchar_t* CTabUnit::XmlTypeName() noexcept
{
    return g_TabUnitXmlTypeName.c_str();
}

void CTabUnit::SetArenaRuns(const StringArenaRef& arena, long runCount, long* visualToLogical,
                            _VXParagraphElement* first) noexcept
{
    m_runCount = runCount;
    m_visualToLogical = visualToLogical;
    m_visualToLogicalLength = visualToLogical && runCount > 0 ? static_cast<ULONG>(runCount) : 0;
    m_elements = first;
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
