#include "CVMXStringFieldFormat.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

STDMETHODIMP CVMXStringFieldFormat::get_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat** pVal)
{
    return ComBoundary(L"RuntimeStringFieldFormat", 110, [&]() -> HRESULT {
        CheckHResult(L"RuntimeStringFieldFormat", 110,
                     MakeOnFirstRead<CVMXIndentAndSpacingFormat>(m_indentAndSpacingFormat));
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
