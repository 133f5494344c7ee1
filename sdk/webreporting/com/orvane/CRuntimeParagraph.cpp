#include "CRuntimeParagraph.h"

#include "CRuntimeTabStops.h"
#include "CTextLines.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeParagraph";
// The source lines the error reports of this file carry.
constexpr long kGetTextLinesLine = 129;
constexpr long kGetTextLinesNullOutLine = 133;
constexpr long kGetTabStopsLine = 158;

}  // namespace

void CRuntimeParagraph::Import(const ImportRecord& record, const StringArenaRef&) noexcept
{
    m_horizontalAlignment = record.horizontalAlignment;
    m_indentAndSpacingFormat = record.indentAndSpacingFormat;
}

STDMETHODIMP CRuntimeParagraph::get_TextLines(IVMXTextLines** pVal)
{
    return ComBoundary(kFile, kGetTextLinesLine, [&]() -> HRESULT {
        CheckHResult(kFile, kGetTextLinesLine, MakeOnFirstRead<CTextLines>(m_textLines));
        // The null out pointer is reported with error information, unlike get_TabStops.
        CheckHResult(kFile, kGetTextLinesNullOutLine, pVal ? S_OK : E_POINTER);
        *pVal = m_textLines;
        (*pVal)->AddRef();
        return S_OK;
    });
}

STDMETHODIMP CRuntimeParagraph::get_TabStops(IVMXTabStops** pVal)
{
    return ComBoundary(kFile, kGetTabStopsLine, [&]() -> HRESULT {
        CheckHResult(kFile, kGetTabStopsLine, MakeOnFirstRead<CRuntimeTabStops>(m_tabStops));
        if (!pVal)
            return E_POINTER;
        *pVal = m_tabStops;
        (*pVal)->AddRef();
        return S_OK;
    });
}
