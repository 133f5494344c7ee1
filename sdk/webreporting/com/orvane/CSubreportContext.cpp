/*
 * Decides whether another context denotes the same subreport page as this one. The other side is
 * read through its interface getters, so any implementation of the interface can be compared,
 * while this side is read from its fields.
 */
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

}  // namespace

STDMETHODIMP CSubreportContext::MatchSubreport(IVMXSubreportContext* context, VARIANT_BOOL* pvbMatched)
{
    if (!pvbMatched)
        return E_POINTER;
    *pvbMatched = VARIANT_FALSE;
    // The result is already false here, so a null context or a later failure never leaves the
    // caller a stale value.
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
        // Compares presence only: with a group here and none there, the negations are false and
        // true, and the return leaves the lambda with the result still false.
        if (!group != !m_containingGroupInfo)
            return;
        // Past the test above, a non-null group means that the member is non-null too, so it can
        // be called. With neither held, groupsMatch keeps its initial true.
        if (group)
            CheckHResult(kFile, kMatchSubreportMatchIDLine, m_containingGroupInfo->MatchID(group, &groupsMatch));

        // Case and accents count; a null name equals an empty one.
        const bool namesEqual = VarBstrCmp(name, m_subreportName, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
        if (namesEqual && index == m_subreportIndex && pageNumber == m_pageNumber && groupsMatch != VARIANT_FALSE)
            *pvbMatched = VARIANT_TRUE;
    });
}
