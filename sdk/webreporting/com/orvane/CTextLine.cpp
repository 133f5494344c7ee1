/*
 * Gives compiled readers the line's run list as a borrowed pointer and makes the tab unit
 * collection on demand.
 */
#include "CTextLine.h"

#include "CTabUnits.h"
#include "ClassXmlTypeNames.h"

namespace {

constexpr const wchar_t* kFile = L"TextLine";
// The source lines the error reports of this file carry.
constexpr long kGetTabUnitsMakeOnFirstReadLine = 213;
constexpr long kGetTabUnitsLine = 223;

}  // namespace

void CTextLine::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_elements = record.firstElement;
    // Assigned after the pointer, so the old arena stays referenced until the line has stopped
    // pointing into it.
    m_elementsArena = arena;
}

STDMETHODIMP CTextLine::get_ParagraphElements(IVMXRuntimeParagraphElements** pVal)
{
    if (pVal)
        *pVal = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CTextLine::get_TabUnits(IVMXTabUnits** pVal)
{
    return property_access::GetMadeOnFirstRead<CTabUnits>(m_tabUnits, pVal,
                                                         {kFile, kGetTabUnitsMakeOnFirstReadLine, kGetTabUnitsLine});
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
