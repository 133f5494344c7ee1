/*
 * Implements the grid settings as plain property storage, with each accessor working on one
 * member. Numbers, flags and held objects go through the shared property_access helpers, while the
 * strings go through the local pair StyleOut and StyleIn, which copy in both directions.
 * InvalidArgIfNull wraps those getters whose answer to a null out-pointer differs from that of the
 * others. No accessor depends on another having been called first.
 */
#include "CVXGridContent.h"

#include "PropertyAccessors.h"

using property_access::GetFlag;
using property_access::GetHeld;
using property_access::GetValue;
using property_access::PutFlag;
using property_access::PutHeld;
using property_access::PutValue;

namespace {

// The getters that answer E_INVALIDARG, not E_POINTER, to a null out-pointer.
template <class T, class Get>
HRESULT InvalidArgIfNull(T* out, Get get) noexcept
{
    // The callable runs only for a non-null pointer, so the lambdas below can pass pVal on without
    // a test of their own.
    return out ? get() : E_INVALIDARG;
}

// A copy of the same byte length as the stored string; null when none is stored.
HRESULT StyleOut(const CComBSTR& member, BSTR* out) noexcept
{
    // Checked before the write below, which clears the result so that a failed copy leaves the
    // caller with null and not an old pointer.
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Needed to keep null apart from empty: a null string has byte length 0, and copying that
    // would hand out an allocated empty string.
    if (!member.m_str)
        return S_OK;
    *out = SysAllocStringByteLen(reinterpret_cast<const char*>(member.m_str), SysStringByteLen(member.m_str));
    // The caller owns the copy and frees it. Counting bytes keeps the whole stored length: L"abc"
    // is copied as 6 bytes.
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The given text up to its first null character; null stores null. The string already held
// changes nothing; a copy that cannot be made leaves the member null.
HRESULT StyleIn(CComBSTR& member, BSTR text) noexcept
{
    // Without this test, passing the held string itself would free it below and then copy from
    // freed memory. Null given while null is held also ends here.
    if (text == member.m_str)
        return S_OK;
    // The old string goes before the new one is allocated, so a failed copy loses the earlier
    // value.
    member.Empty();
    if (!text)
        return S_OK;
    // SysAllocString stops at the first null character, so L"ab\0cd" is stored as L"ab". Attach
    // takes over the new string without copying it again.
    member.Attach(SysAllocString(text));
    // The text is not null at this point, so a null member can only mean that the allocation
    // failed.
    return member.m_str ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

STDMETHODIMP CVXGridContent::get_Cursor(IDdmCursor** pVal)
{
    // Capturing by reference is fine because the lambda runs before InvalidArgIfNull returns.
    return InvalidArgIfNull(pVal, [&] { return GetHeld(m_cursor, pVal); });
}

STDMETHODIMP CVXGridContent::put_Cursor(IDdmCursor* newVal) { return PutHeld(m_cursor, newVal); }

STDMETHODIMP CVXGridContent::get_Captions(IDdmStringCollection** pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetHeld(m_captions, pVal); });
}

STDMETHODIMP CVXGridContent::put_Captions(IDdmStringCollection* newVal) { return PutHeld(m_captions, newVal); }

STDMETHODIMP CVXGridContent::get_PageSize(long* pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetValue(m_pageSize, pVal); });
}

// No range is enforced, so zero and negative sizes are stored too; whoever uses the value has to
// cope with them.
STDMETHODIMP CVXGridContent::put_PageSize(long newVal) { return PutValue(m_pageSize, newVal); }

STDMETHODIMP CVXGridContent::get_StartRecordNumber(long* pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetValue(m_startRecordNumber, pVal); });
}

STDMETHODIMP CVXGridContent::put_StartRecordNumber(long newVal) { return PutValue(m_startRecordNumber, newVal); }

// Each string getter returns a fresh copy, so changing or freeing the result does not touch the
// member.
STDMETHODIMP CVXGridContent::get_CaptionStyle(BSTR* pVal) { return StyleOut(m_captionStyle, pVal); }
STDMETHODIMP CVXGridContent::put_CaptionStyle(BSTR newVal) { return StyleIn(m_captionStyle, newVal); }
STDMETHODIMP CVXGridContent::get_ContentStyle(BSTR* pVal) { return StyleOut(m_contentStyle, pVal); }
STDMETHODIMP CVXGridContent::put_ContentStyle(BSTR newVal) { return StyleIn(m_contentStyle, newVal); }
STDMETHODIMP CVXGridContent::get_Title(BSTR* pVal) { return StyleOut(m_title, pVal); }
STDMETHODIMP CVXGridContent::put_Title(BSTR newVal) { return StyleIn(m_title, newVal); }
STDMETHODIMP CVXGridContent::get_TitleStyle(BSTR* pVal) { return StyleOut(m_titleStyle, pVal); }
STDMETHODIMP CVXGridContent::put_TitleStyle(BSTR newVal) { return StyleIn(m_titleStyle, newVal); }

// Not wrapped in InvalidArgIfNull, so a null out-pointer gets the helper's own answer, unlike in
// get_Cursor.
STDMETHODIMP CVXGridContent::get_TopToolbar(IVMXToolbar** pVal) { return GetHeld(m_topToolbar, pVal); }
STDMETHODIMP CVXGridContent::put_TopToolbar(IVMXToolbar* newVal) { return PutHeld(m_topToolbar, newVal); }
STDMETHODIMP CVXGridContent::get_BottomToolbar(IVMXToolbar** pVal) { return GetHeld(m_bottomToolbar, pVal); }
STDMETHODIMP CVXGridContent::put_BottomToolbar(IVMXToolbar* newVal) { return PutHeld(m_bottomToolbar, newVal); }

STDMETHODIMP CVXGridContent::get_GridColumnCollection(IGridColumnCollection** pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetHeld(m_gridColumnCollection, pVal); });
}

STDMETHODIMP CVXGridContent::put_GridColumnCollection(IGridColumnCollection* newVal)
{
    return PutHeld(m_gridColumnCollection, newVal);
}

STDMETHODIMP CVXGridContent::get_Groups(IDdmGroups** pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetHeld(m_groups, pVal); });
}

STDMETHODIMP CVXGridContent::put_Groups(IDdmGroups* newVal) { return PutHeld(m_groups, newVal); }

STDMETHODIMP CVXGridContent::get_TableStyle(BSTR* pVal) { return StyleOut(m_tableStyle, pVal); }
STDMETHODIMP CVXGridContent::put_TableStyle(BSTR newVal) { return StyleIn(m_tableStyle, newVal); }

STDMETHODIMP CVXGridContent::get_DisplayRecordNumber(VARIANT_BOOL* pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetFlag(m_displayRecordNumber, pVal); });
}

STDMETHODIMP CVXGridContent::put_DisplayRecordNumber(VARIANT_BOOL newVal) { return PutFlag(m_displayRecordNumber, newVal); }

// Of the three flags this is the one that starts at 0; the other two start at 1.
STDMETHODIMP CVXGridContent::get_IsGridAlignedWithToolbar(VARIANT_BOOL* pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetFlag(m_isGridAlignedWithToolbar, pVal); });
}

STDMETHODIMP CVXGridContent::put_IsGridAlignedWithToolbar(VARIANT_BOOL newVal)
{
    return PutFlag(m_isGridAlignedWithToolbar, newVal);
}

STDMETHODIMP CVXGridContent::get_RecordNumberStyle(BSTR* pVal) { return StyleOut(m_recordNumberStyle, pVal); }
STDMETHODIMP CVXGridContent::put_RecordNumberStyle(BSTR newVal) { return StyleIn(m_recordNumberStyle, newVal); }

STDMETHODIMP CVXGridContent::get_DisplayHyperlink(VARIANT_BOOL* pVal)
{
    return InvalidArgIfNull(pVal, [&] { return GetFlag(m_displayHyperlink, pVal); });
}

STDMETHODIMP CVXGridContent::put_DisplayHyperlink(VARIANT_BOOL newVal) { return PutFlag(m_displayHyperlink, newVal); }

STDMETHODIMP CVXGridContent::get_AlternateContentStyle(BSTR* pVal) { return StyleOut(m_alternateContentStyle, pVal); }
STDMETHODIMP CVXGridContent::put_AlternateContentStyle(BSTR newVal) { return StyleIn(m_alternateContentStyle, newVal); }
