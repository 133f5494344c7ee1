#include "CRuntimeParagraphTabElement.h"

#include "ClassXmlTypeNames.h"

const wchar_t* CRuntimeParagraphTabElement::XmlTypeName() noexcept
{
    return g_RuntimeParagraphTabElementXmlTypeName.c_str();
}

HRESULT CRuntimeParagraphTabElement::InitFromElementRecord(const _VXParagraphElement* record) noexcept
{
    if (!record)
        return E_POINTER;
    InitElementFromRecord(*record);
    return S_OK;
}
