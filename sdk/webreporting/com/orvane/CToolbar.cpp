/*
 * Implements the toolbar's data object. Most properties pass straight from a member to a
 * property_access helper, while the size texts are put together on demand from a number and its
 * unit. Splicing and searching work on the held control collection through its COM interface, so
 * they have something to work on only after put_Controls has supplied one. Their calls are checked
 * by CheckHResult inside a lambda run by ComBoundary, which gives the method its HRESULT.
 */
#include "CToolbar.h"

#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectTextBuffer.h"
#include "PropertyAccessors.h"
#include "SizeText.h"

namespace {

// Goes with __LINE__ into the boundary and check calls, so a failure can be tied to its place.
constexpr const wchar_t* kFile = L".\\Toolbar";

// The defaults the constructor copies; later changes of a member never reach them.
constexpr const wchar_t kDefaultUnit[] = L"px";
constexpr const wchar_t kDefaultStyleClassName[] = L"vxtoolbar";

constexpr int kTextStep = 40960;

}  // namespace

using namespace property_access;

// Together with the header's numbers this makes a new toolbar 800 by 26 px at 0, 0. The vertical
// alignment and the name are left without a text.
CToolbar::CToolbar() noexcept
    : m_widthUnit(kDefaultUnit),
      m_heightUnit(kDefaultUnit),
      m_leftUnit(kDefaultUnit),
      m_topUnit(kDefaultUnit),
      m_styleClassName(kDefaultStyleClassName)
{
}

STDMETHODIMP CToolbar::get_Left(double* pVal) { return GetValue(m_left, pVal); }
STDMETHODIMP CToolbar::put_Left(double newVal) { return PutValue(m_left, newVal); }
STDMETHODIMP CToolbar::get_Top(double* pVal) { return GetValue(m_top, pVal); }
STDMETHODIMP CToolbar::put_Top(double newVal) { return PutValue(m_top, newVal); }
STDMETHODIMP CToolbar::get_Width(double* pVal) { return GetValue(m_width, pVal); }
STDMETHODIMP CToolbar::put_Width(double newVal) { return PutValue(m_width, newVal); }
STDMETHODIMP CToolbar::get_Height(double* pVal) { return GetValue(m_height, pVal); }
STDMETHODIMP CToolbar::put_Height(double newVal) { return PutValue(m_height, newVal); }

STDMETHODIMP CToolbar::get_LeftUnit(BSTR* pVal) { return GetOwnedString(m_leftUnit, pVal); }
// A unit is changed without converting its number: a height of 26 with unit px becomes 26 cm when
// the unit is set to cm.
STDMETHODIMP CToolbar::put_LeftUnit(BSTR newVal) { return PutOwnedString(m_leftUnit, newVal); }
STDMETHODIMP CToolbar::get_TopUnit(BSTR* pVal) { return GetOwnedString(m_topUnit, pVal); }
STDMETHODIMP CToolbar::put_TopUnit(BSTR newVal) { return PutOwnedString(m_topUnit, newVal); }
STDMETHODIMP CToolbar::get_WidthUnit(BSTR* pVal) { return GetOwnedString(m_widthUnit, pVal); }
STDMETHODIMP CToolbar::put_WidthUnit(BSTR newVal) { return PutOwnedString(m_widthUnit, newVal); }
STDMETHODIMP CToolbar::get_HeightUnit(BSTR* pVal) { return GetOwnedString(m_heightUnit, pVal); }
STDMETHODIMP CToolbar::put_HeightUnit(BSTR newVal) { return PutOwnedString(m_heightUnit, newVal); }

STDMETHODIMP CToolbar::get_Controls(IVMXToolbarControls** pVal) { return GetHeld(m_controls, pVal); }
STDMETHODIMP CToolbar::put_Controls(IVMXToolbarControls* newVal) { return PutHeld(m_controls, newVal); }

STDMETHODIMP CToolbar::get_StyleClassName(BSTR* pVal) { return GetOwnedString(m_styleClassName, pVal); }
STDMETHODIMP CToolbar::put_StyleClassName(BSTR newVal) { return PutOwnedString(m_styleClassName, newVal); }
STDMETHODIMP CToolbar::get_VerticalAlignment(BSTR* pVal) { return GetOwnedString(m_verticalAlignment, pVal); }
STDMETHODIMP CToolbar::put_VerticalAlignment(BSTR newVal) { return PutOwnedString(m_verticalAlignment, newVal); }
STDMETHODIMP CToolbar::get_Name(BSTR* pVal) { return GetOwnedString(m_name, pVal); }
STDMETHODIMP CToolbar::put_Name(BSTR newVal) { return PutOwnedString(m_name, newVal); }

HRESULT CToolbar::SizeTextOut(double value, const CComBSTR& unit, BSTR* text) noexcept
{
    // The out pointer is checked and cleared before any work, so a failure further down leaves the
    // caller with null and not an old pointer.
    if (!text)
        return E_POINTER;
    *text = nullptr;
    // The method is noexcept, so an exception that got past this boundary would end the process.
    return ComBoundary(kFile, __LINE__, [&] {
        ObjectTextBuffer buffer(kTextStep);
        AppendSizeText(buffer, value, unit.m_str);
        *text = SysAllocString(buffer.Terminate());  // a failed copy answers null
    });
}

STDMETHODIMP CToolbar::GetLeftAndUnit(BSTR* pbsLeftAndUnit) { return SizeTextOut(m_left, m_leftUnit, pbsLeftAndUnit); }
STDMETHODIMP CToolbar::GetTopAndUnit(BSTR* pbsTopAndUnit) { return SizeTextOut(m_top, m_topUnit, pbsTopAndUnit); }
STDMETHODIMP CToolbar::GetWidthAndUnit(BSTR* pbsWidthAndUnit)
{
    return SizeTextOut(m_width, m_widthUnit, pbsWidthAndUnit);
}
STDMETHODIMP CToolbar::GetHeightAndUnit(BSTR* pbsHeightAndUnit)
{
    return SizeTextOut(m_height, m_heightUnit, pbsHeightAndUnit);
}

// Splices the controls of pToolbarControls into the own collection from position nIndex on. The
// controls are shared, not copied. The source count is read once, so splicing the own collection
// into itself ends after as many insertions as it held before. A failing collection call ends the
// method; what was inserted before it stays.
STDMETHODIMP CToolbar::InsertToolbarAt(long nIndex, IVMXToolbarControls* pToolbarControls)
{
    // Only the lower bound can be checked here; the upper one needs the collection's count.
    if (!pToolbarControls || nIndex < 0)
        return E_INVALIDARG;
    if (!m_controls)
        return E_FAIL;
    // The lambda names HRESULT as its return type so that E_INVALIDARG and S_OK can both be
    // returned from inside the boundary.
    return ComBoundary(kFile, __LINE__, [&]() -> HRESULT {
        long ownCount = 0;
        CheckHResult(kFile, __LINE__, m_controls->get_Count(&ownCount));
        // An index equal to the count is allowed and appends. With three controls held, 3 is
        // accepted and 4 is refused.
        if (nIndex > ownCount)
            return E_INVALIDARG;
        long count = 0;
        CheckHResult(kFile, __LINE__, pToolbarControls->get_Count(&count));
        for (long i = 0; i < count; ++i) {
            // Declared inside the loop so that each pass hands get_Item an empty pointer and
            // releases its reference at the end.
            CComPtr<IVMXToolbarControlBase> control;
            CheckHResult(kFile, __LINE__, pToolbarControls->get_Item(i, &control));
            // Adding i keeps the source order: putting X, Y at position 1 of A, B gives A, X, Y,
            // B. A fixed nIndex would reverse them.
            CheckHResult(kFile, __LINE__, m_controls->Insert(nIndex + i, control));
        }
        return S_OK;
    });
}

// The position of the first control whose non-empty name equals bstrNameToFind (locale-aware and
// case-sensitive). Without a match, a collection or a name to find, the out value keeps what the
// caller put there.
STDMETHODIMP CToolbar::FindElementWithName(BSTR bstrNameToFind, long* nElementIndex)
{
    if (!nElementIndex)
        return E_POINTER;
    // Nothing to search still counts as success, so S_OK does not mean a match. A caller should
    // preset the index, for example to -1, to tell no match from a match at 0.
    if (!m_controls || !bstrNameToFind)
        return S_OK;
    return ComBoundary(kFile, __LINE__, [&] {
        long count = 0;
        CheckHResult(kFile, __LINE__, m_controls->get_Count(&count));
        for (long i = 0; i < count; ++i) {
            CComPtr<IVMXToolbarControlBase> control;
            CheckHResult(kFile, __LINE__, m_controls->get_Item(i, &control));
            // An empty slot is skipped but keeps its position: with null at 0 and the match at 1,
            // the answer is 1.
            if (!control)
                continue;
            CComBSTR name;
            CheckHResult(kFile, __LINE__, control->get_Name(&name));
            // Skipping unnamed controls also keeps an empty search name from matching them.
            if (name.Length() == 0)
                continue;
            // VarBstrCmp reports its result as a success code, where VARCMP_EQ is 1 and less-than
            // is 0, so a test for S_OK would not find equal names.
            if (VarBstrCmp(name, bstrNameToFind, LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ)) {
                *nElementIndex = i;
                // Leaves only the lambda. It ends the search, so of two controls with the same
                // name the lower position is reported.
                return;
            }
        }
    });
}
