/*
 * Writes or deletes one registry key per class under the browser's ActiveX compatibility key in
 * HKEY_LOCAL_MACHINE. The two bulk functions walk the same fixed table of CLSIDs and pass each, as
 * text without braces, to the single-class function, which puts the braces back when it builds the
 * key path. Nothing is reported to the caller: registry errors are dropped and exceptions end
 * inside the functions.
 */
#include "CompatibilityFlags.h"

#include <string>

#include "Orvane.h"

namespace {

// Ends in a backslash because the braced CLSID is appended directly.
const wchar_t kCompatibilityKey[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility\\";
// Not as a control: the browser's "kill bit".
constexpr DWORD kCompatibilityFlags = 0x400;

// Setting and clearing share this table, so a class taken out of it is no longer cleared either.
const CLSID* const kFlaggedClasses[] = {
    &CLSID_BlobFieldObjectInstance,
    &CLSID_BoxObjectInstance,
    &CLSID_BoxObjectInstances,
    &CLSID_ChartObjectInstance,
    &CLSID_VXGridContent,
    &CLSID_CrossTabObjectInstance,
    &CLSID_EPFFactory,
    &CLSID_ETFFactory,
    &CLSID_FieldObjectInstance,
    &CLSID_FieldObjectInstanceInGrid,
    &CLSID_FlashObjectInstance,
    &CLSID_GridAreaInstances,
    &CLSID_GridColumnInstance,
    &CLSID_GridLabelInstance,
    &CLSID_GridLineInstance,
    &CLSID_GridLineInstances,
    &CLSID_GridRowInstance,
    &CLSID_GroupTree,
    &CLSID_GroupTreeNode,
    &CLSID_GroupTreeNodeID,
    &CLSID_GroupTreeNodes,
    &CLSID_LineObjectInstance,
    &CLSID_LineObjectInstances,
    &CLSID_MapObjectInstance,
    &CLSID_NumericFieldObjectInstance,
    &CLSID_NumericFieldObjectInstanceInGrid,
    &CLSID_OlapObjectInstance,
    &CLSID_OlapSectHeadObjectInstance,
    &CLSID_OleObjectInstance,
    &CLSID_OnDemandSubreportObjectInstance,
    &CLSID_PageObjectFactory,
    &CLSID_PageObjectInstance,
    &CLSID_PlaceHolderObjectInstance,
    &CLSID_ReportObjectInstances,
    &CLSID_RuntimeBorder,
    &CLSID_RuntimeFont,
    &CLSID_RuntimeFontColor,
    &CLSID_RuntimeIndentAndSpacingFormat,
    &CLSID_RuntimeParagraph,
    &CLSID_RuntimeParagraphElements,
    &CLSID_RuntimeParagraphs,
    &CLSID_RuntimeParagraphTabElement,
    &CLSID_RuntimeParagraphTextElement,
    &CLSID_RuntimeStringFieldFormat,
    &CLSID_RuntimeTabStop,
    &CLSID_RuntimeTabStops,
    &CLSID_SectionInstance,
    &CLSID_SectionInstances,
    &CLSID_StringFieldObjectInstance,
    &CLSID_StringFieldObjectInstanceInGrid,
    &CLSID_SubreportContext,
    &CLSID_SubreportObjectInstance,
    &CLSID_TabUnit,
    &CLSID_TabUnits,
    &CLSID_TextLine,
    &CLSID_TextLines,
    &CLSID_TextObjectInstance,
    &CLSID_TextObjectInstanceInGrid,
    &CLSID_Toolbar,
    &CLSID_ToolbarButtonControl,
    &CLSID_ToolbarComboBoxControl,
    &CLSID_ToolbarControls,
    &CLSID_ToolbarLabelControl,
    &CLSID_ToolbarListItem,
    &CLSID_ToolbarListItemCollection,
    &CLSID_ToolbarSeparatorControl,
    &CLSID_ToolbarTextBoxControl,
    &CLSID_ViewContext,
};
// Stops the build when an entry is added or removed without changing the count here.
static_assert(sizeof(kFlaggedClasses) / sizeof(kFlaggedClasses[0]) == 68);

std::wstring CompatibilityKey(LPCWSTR clsid)
{
    return std::wstring(kCompatibilityKey) + L"{" + clsid + L"}";
}

// The CLSID in registry form without its braces.
std::wstring BareClsid(const CLSID& clsid)
{
    wchar_t text[40];
    int length = StringFromGUID2(clsid, text, 40);
    // The length counts both braces and the terminating null: 39 - 3 leaves the 36 characters that
    // start after the opening brace.
    return length > 2 ? std::wstring(text + 1, length - 3) : std::wstring();
}

// The text handed to the action lives only for that one call, so the action must not keep the
// pointer.
template <class Action>
void ForEachFlaggedClass(Action action)
{
    for (const CLSID* clsid : kFlaggedClasses)
        action(BareClsid(*clsid).c_str());
}

}  // namespace

void SetKillBit(LPCWSTR clsid)
{
    try {
        HKEY key = nullptr;
        // Opens the key if it already exists, so setting the flag twice is harmless. Without write
        // access to the machine hive the call fails and the class is skipped.
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, CompatibilityKey(clsid).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        DWORD flags = kCompatibilityFlags;
        RegSetValueExW(key, L"Compatibility Flags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flags), sizeof flags);
        RegCloseKey(key);
    } catch (...) {
    }
}

void ClearKillBit(LPCWSTR clsid)
{
    try {
        // Deletes the key together with its values; a key that is not there is just another
        // ignored error.
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, CompatibilityKey(clsid).c_str());
    } catch (...) {
    }
}

void SetCompatibilityFlags()
{
    try {
        // SetKillBit handles its own exceptions, so what can still arrive here is a failed
        // allocation of the CLSID text. It ends the loop: classes already visited keep their flag,
        // later ones are not reached.
        ForEachFlaggedClass(SetKillBit);
    } catch (...) {
    }
}

void ClearCompatibilityFlags()
{
    try {
        ForEachFlaggedClass(ClearKillBit);
    } catch (...) {
    }
}
