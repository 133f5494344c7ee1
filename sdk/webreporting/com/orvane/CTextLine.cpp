#include "CTextLine.h"

#include "CTabUnits.h"
#include "ClassXmlTypeNames.h"

void CTextLine::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_elements = record.firstElement;
    m_elementsArena = arena;
    m_tabUnits.MarkPresent();
}

STDMETHODIMP CTextLine::get_ParagraphElements(IVMXRuntimeParagraphElements** pVal)
{
    if (pVal)
        *pVal = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CTextLine::get_TabUnits(IVMXTabUnits** pVal)
{
    return m_tabUnits.Get(pVal, kTabUnitsPlace);
}

STDMETHODIMP CTextLine::getParagraphElements(_VXParagraphElement** pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = m_elements;
    return S_OK;
}

STDMETHODIMP CTextLine::setParagraphElements(_VXParagraphElement* newVal)
{
    // The arena is left as it was, so it does not protect these records; a later Import replaces
    // both.
    m_elements = newVal;
    return S_OK;
}
