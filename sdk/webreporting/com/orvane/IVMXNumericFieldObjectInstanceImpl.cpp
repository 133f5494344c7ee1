/*
 * Holds what the numeric layer's template instantiations share: the table their property walk
 * indexes and the routine that builds their object text.
 */
#include "IVMXNumericFieldObjectInstanceImpl.h"

namespace numeric_field_object {

using N = IVMXNumericFieldObjectInstance;

// The walk pairs row i with m_affixes[i], so swapped rows would save one affix under another's
// tag.
const AffixProperty kAffixProperties[kAffixCount] = {
    {L"FixedLeft", &N::get_FixedLeft, &N::put_FixedLeft},
    {L"FixedLeftReserve", &N::get_FixedLeftReserve, &N::put_FixedLeftReserve},
    {L"FixedRight", &N::get_FixedRight, &N::put_FixedRight},
    {L"FixedRightReserve", &N::get_FixedRightReserve, &N::put_FixedRightReserve},
    {L"LeftFill", &N::get_LeftFill, &N::put_LeftFill},
    {L"RightFill", &N::get_RightFill, &N::put_RightFill},
    {L"Prefix", &N::get_Prefix, &N::put_Prefix},
    {L"PrefixReserve", &N::get_PrefixReserve, &N::put_PrefixReserve},
    {L"Suffix", &N::get_Suffix, &N::put_Suffix},
    {L"SuffixReserve", &N::get_SuffixReserve, &N::put_SuffixReserve},
};

void AppendNumericText(const _VXStringListNode* list, const CurrentString (&affixes)[kAffixCount],
                       ObjectTextBuffer& text)
{
    if (!list || !list->pString || !*list->pString)
        return;
    // With FixedLeft "$", Prefix "(", string "12" and Suffix ")", the text becomes "$(12)".
    for (Affix a : {kFixedLeft, kLeftFill, kPrefix})
        text.AppendString(affixes[a].Current());
    text.AppendString(list->pString);
    // Mirrors the left side, working outward from the string; enum order would put FixedRight
    // first.
    for (Affix a : {kSuffix, kRightFill, kFixedRight})
        text.AppendString(affixes[a].Current());
}

}  // namespace numeric_field_object
