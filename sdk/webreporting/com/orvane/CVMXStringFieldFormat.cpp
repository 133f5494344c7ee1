#include "CVMXStringFieldFormat.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeStringFieldFormat";
// The source lines the error reports of this file carry.
constexpr long kGetIndentAndSpacingFormatLine = 110;

}  // namespace

STDMETHODIMP CVMXStringFieldFormat::get_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat** pVal)
{
    return ComBoundary(kFile, kGetIndentAndSpacingFormatLine, [&]() -> HRESULT {
        CheckHResult(kFile, kGetIndentAndSpacingFormatLine,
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
