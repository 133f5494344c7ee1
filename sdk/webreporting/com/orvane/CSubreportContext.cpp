#include "CSubreportContext.h"

#include "ClassXmlTypeNames.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"

namespace {

constexpr const wchar_t* kFile = L".\\SubreportContext";

}  // namespace

STDMETHODIMP CSubreportContext::MatchSubreport(IVMXSubreportContext* context, VARIANT_BOOL* pvbMatched)
{
    if (!pvbMatched)
        return E_POINTER;
    *pvbMatched = VARIANT_FALSE;
    if (!context)
        return E_POINTER;
    return ComBoundary(kFile, 193, [&] {
        CComBSTR name;
        long index = 0;
        long pageNumber = 0;
        CComPtr<IVMXGroupTreeNodeID> group;
        CheckHResult(kFile, 162, context->get_SubreportName(&name));
        CheckHResult(kFile, 163, context->get_SubreportIndex(&index));
        CheckHResult(kFile, 164, context->get_PageNumber(&pageNumber));
        CheckHResult(kFile, 165, context->get_ContainingGroupInfo(&group));

        // No group on either side matches; a group on one side only does not.
        VARIANT_BOOL groupsMatch = VARIANT_TRUE;
        if (!group != !m_containingGroupInfo)
            return;
        if (group)
            CheckHResult(kFile, 179, m_containingGroupInfo->MatchID(group, &groupsMatch));

        // Case and accents count; a null name equals an empty one.
        const bool namesEqual = VarBstrCmp(name, m_subreportName, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
        if (namesEqual && index == m_subreportIndex && pageNumber == m_pageNumber && groupsMatch != VARIANT_FALSE)
            *pvbMatched = VARIANT_TRUE;
    });
}
