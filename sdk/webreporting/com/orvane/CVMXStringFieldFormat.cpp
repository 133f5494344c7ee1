#include "CVMXStringFieldFormat.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "atl/CComObject.h"

const wchar_t* CVMXStringFieldFormat::XmlTypeName() noexcept
{
    return g_RuntimeStringFieldFormatXmlTypeName.c_str();
}

STDMETHODIMP CVMXStringFieldFormat::get_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat** pVal)
{
    return ComBoundary(L"RuntimeStringFieldFormat", 110, [&]() -> HRESULT {
        if (!m_indentAndSpacingFormat) {
            CComObject<CVMXIndentAndSpacingFormat>* created = nullptr;
            CheckHResult(L"RuntimeStringFieldFormat", 110,
                         CComObject<CVMXIndentAndSpacingFormat>::CreateInstance(&created));
            m_indentAndSpacingFormat = created->GetMainInterface();
        }
        if (!pVal)
            return E_POINTER;
        *pVal = m_indentAndSpacingFormat;
        (*pVal)->AddRef();
        return S_OK;
    });
}

STDMETHODIMP CVMXStringFieldFormat::put_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat* newVal)
{
    m_indentAndSpacingFormat = newVal;
    return S_OK;
}
