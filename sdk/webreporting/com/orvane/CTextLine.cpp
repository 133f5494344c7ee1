#include "CTextLine.h"

#include "CTabUnits.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "atl/CComObject.h"

const wchar_t* CTextLine::XmlTypeName() noexcept
{
    return g_TextLineXmlTypeName.c_str();
}

void CTextLine::SetArenaElements(const StringArenaRef& arena, _VXParagraphElement* first) noexcept
{
    m_elements = first;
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
    return ComBoundary(L"TextLine", 223, [&]() -> HRESULT {
        if (!m_tabUnits) {
            CComObject<CTabUnits>* created = nullptr;
            CheckHResult(L"TextLine", 213, CComObject<CTabUnits>::CreateInstance(&created));
            m_tabUnits = created->GetMainInterface();
        }
        if (!m_tabUnits)
            return E_FAIL;
        return property_access::GetHeld(m_tabUnits, pVal);
    });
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
    m_elements = newVal;
    return S_OK;
}
