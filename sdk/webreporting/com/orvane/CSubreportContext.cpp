#include "CSubreportContext.h"

#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"

namespace {

constexpr const wchar_t* kFile = L".\\SubreportContext";
// The source lines the error reports of this file carry.
constexpr long kMatchSubreportGetSubreportNameLine = 162;
constexpr long kMatchSubreportGetSubreportIndexLine = 163;
constexpr long kMatchSubreportGetPageNumberLine = 164;
constexpr long kMatchSubreportGetContainingGroupInfoLine = 165;
constexpr long kMatchSubreportMatchIDLine = 179;
constexpr long kMatchSubreportLine = 193;

// A copy of the whole BSTR (its counted length, embedded nulls included); null for null.
BSTR CopyBstr(BSTR text) noexcept
{
    return SysAllocStringLen(text, SysStringLen(text));
}

}  // namespace

STDMETHODIMP CSubreportContext::get_SubreportName(BSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    if (!m_subreportName)
        return S_OK;
    *pVal = CopyBstr(m_subreportName);
    return *pVal ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CSubreportContext::put_SubreportName(BSTR newVal)
{
    if (newVal == m_subreportName.m_str)
        return S_OK;
    m_subreportName.Empty();
    if (!newVal)
        return S_OK;
    BSTR copy = CopyBstr(newVal);
    if (!copy)
        return E_OUTOFMEMORY;
    m_subreportName.Attach(copy);
    return S_OK;
}

STDMETHODIMP CSubreportContext::MatchSubreport(IVMXSubreportContext* context, VARIANT_BOOL* pvbMatched)
{
    if (!pvbMatched)
        return E_POINTER;
    *pvbMatched = VARIANT_FALSE;
    if (!context)
        return E_POINTER;
    return ComBoundary(kFile, kMatchSubreportLine, [&] {
        CComBSTR name;
        long index = 0;
        long pageNumber = 0;
        CComPtr<IVMXGroupTreeNodeID> group;
        CheckHResult(kFile, kMatchSubreportGetSubreportNameLine, context->get_SubreportName(&name));
        CheckHResult(kFile, kMatchSubreportGetSubreportIndexLine, context->get_SubreportIndex(&index));
        CheckHResult(kFile, kMatchSubreportGetPageNumberLine, context->get_PageNumber(&pageNumber));
        CheckHResult(kFile, kMatchSubreportGetContainingGroupInfoLine, context->get_ContainingGroupInfo(&group));

        // No group on either side matches; a group on one side only does not.
        VARIANT_BOOL groupsMatch = VARIANT_TRUE;
        if (!group != !m_containingGroupInfo)
            return;
        if (group)
            CheckHResult(kFile, kMatchSubreportMatchIDLine, m_containingGroupInfo->MatchID(group, &groupsMatch));

        // Case and accents count; a null name equals an empty one.
        const bool namesEqual = VarBstrCmp(name, m_subreportName, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
        if (namesEqual && index == m_subreportIndex && pageNumber == m_pageNumber && groupsMatch != VARIANT_FALSE)
            *pvbMatched = VARIANT_TRUE;
    });
}
