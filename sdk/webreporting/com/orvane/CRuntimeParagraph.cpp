#include "CRuntimeParagraph.h"

#include "CRuntimeTabStops.h"
#include "CTextLines.h"
#include "ClassXmlTypeNames.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeParagraph";
// The source lines the error reports of this file carry.
constexpr long kGetTextLinesLine = 129;
constexpr long kGetTextLinesNullOutLine = 133;

}  // namespace

void CRuntimeParagraph::Import(const ImportRecord& record, const StringArenaRef&) noexcept
{
    m_horizontalAlignment = record.horizontalAlignment;
    m_indentAndSpacingFormat = record.indentAndSpacingFormat;
    m_tabStops.MarkPresent();
}

STDMETHODIMP CRuntimeParagraph::get_TextLines(IVMXTextLines** pVal)
{
    // The null out pointer is reported with error information, unlike get_TabStops.
    return property_access::GetMadeOnFirstRead<CTextLines>(
        m_textLines, pVal,
        {kFile, kGetTextLinesLine, kGetTextLinesLine, property_access::NullOut::Reported, kGetTextLinesNullOutLine});
}

STDMETHODIMP CRuntimeParagraph::get_TabStops(IVMXTabStops** pVal)
{
    return m_tabStops.Get(pVal, kTabStopsPlace);
}
