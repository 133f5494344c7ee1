#include "CRuntimeParagraph.h"

#include "CRuntimeTabStops.h"
#include "CTextLines.h"
#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "atl/CComObject.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeParagraph";

// A new empty collection of class C held in member; a failed creation is raised at line.
template <class C, class I>
void CreateHeldCollection(CComPtr<I>& member, long line)
{
    CComObject<C>* created = nullptr;
    CheckHResult(kFile, line, CComObject<C>::CreateInstance(&created));
    member = created->GetMainInterface();
}

}  // namespace

const wchar_t* CRuntimeParagraph::XmlTypeName() noexcept
{
    return g_RuntimeParagraphXmlTypeName.c_str();
}

void CRuntimeParagraph::Import(RdmAlignment alignment, IVMXIndentAndSpacingFormat* format) noexcept
{
    m_horizontalAlignment = alignment;
    m_indentAndSpacingFormat = format;
}

STDMETHODIMP CRuntimeParagraph::get_TextLines(IVMXTextLines** pVal)
{
    return ComBoundary(kFile, 129, [&]() -> HRESULT {
        if (!m_textLines)
            CreateHeldCollection<CTextLines>(m_textLines, 129);
        // The null out pointer is reported with error information, unlike get_TabStops.
        CheckHResult(kFile, 133, pVal ? S_OK : E_POINTER);
        *pVal = m_textLines;
        (*pVal)->AddRef();
        return S_OK;
    });
}

STDMETHODIMP CRuntimeParagraph::get_TabStops(IVMXTabStops** pVal)
{
    return ComBoundary(kFile, 158, [&]() -> HRESULT {
        if (!m_tabStops)
            CreateHeldCollection<CRuntimeTabStops>(m_tabStops, 158);
        if (!pVal)
            return E_POINTER;
        *pVal = m_tabStops;
        (*pVal)->AddRef();
        return S_OK;
    });
}
