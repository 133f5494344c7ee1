/*
 * Keeps an ordered list of strings and offers it by index, through an enumerator and as XML. Add
 * and the static helpers work on owned copies: CopyStrings and ReadStrings fill a separate list,
 * and TakeStrings then exchanges it with the list inside a collection, so the steps that can run
 * out of memory may be finished before a target changes.
 */
#include "DdmStringCollection.h"

#include <new>

#include "ErrorReporting.h"
#include "PropertyAccessors.h"
#include "StringHelpers.h"
#include "XmlContainers.h"
#include "XmlSerializableVector.h"
#include "XmlValueElements.h"
#include "atl/CComEnumVariant.h"

namespace {

constexpr const wchar_t kSourceFile[] = L"VxComponents/DdmStringCollection";

// One string of the list as the text of its item element (xsi:nil for null).
struct StringItemSerializer {
    static void Save(IXMLDOMElement* element, IUnknown*, const CComBSTR& item)
    {
        _xml_util::SetElementString(element, item.m_str);
    }
    static void Load(IXMLDOMElement* element, IUnknown*, CComBSTR& item) { _xml_util::GetElementString(element, &item.m_str); }
};

}  // namespace

STDMETHODIMP CDdmStringCollection::get__NewEnum(IUnknown** pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    COM_BOUNDARY_TRY
    std::vector<VARIANT> items(m_strings.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].vt = VT_BSTR;
        items[i].bstrVal = m_strings[i].m_str;  // borrowed: the enumerator copies its snapshot
    }
    IEnumVARIANT* enumerator = nullptr;
    const HRESULT hr = CComEnumVariant::Create(items.data(), static_cast<ULONG>(items.size()), &enumerator);
    *pVal = enumerator;
    return hr;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CDdmStringCollection::get_Item(long Index, BSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = nullptr;
    // Indexes count from 0: with 3 strings, 0 to 2 are valid, and 3 or -1 gives DISP_E_BADINDEX.
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_strings.size())
        return DadideDystemError(kUserDefaultLanguage, DISP_E_BADINDEX, kSourceFile, __LINE__);
    return property_access::CopyStringOut(m_strings[Index], pVal);
}

STDMETHODIMP CDdmStringCollection::get_Count(long* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = static_cast<long>(m_strings.size());
    return S_OK;
}

STDMETHODIMP CDdmStringCollection::Add(BSTR Value)
{
    COM_BOUNDARY_TRY
    CComBSTR copy;
    // The copy is made before the list is touched, so a failure leaves the list unchanged.
    const HRESULT hr = property_access::PutOwnedString(copy, Value);
    if (FAILED(hr))
        return hr;
    m_strings.push_back(std::move(copy));
    return S_OK;
    COM_BOUNDARY_CATCH
}

HRESULT CDdmStringCollection::CopyStrings(const std::vector<CComBSTR>& from, std::vector<CComBSTR>& to) noexcept
{
    try {
        to.clear();
        to.reserve(from.size());
        for (const CComBSTR& text : from) {
            to.emplace_back(text);
            // A null copy of a string that is not null means the allocation failed. A null source
            // stays null and is no error. After a failure the output list is incomplete.
            if (text.m_str && !to.back().m_str)
                return E_OUTOFMEMORY;
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

// Uses only the public get_Count and get_Item, so it also reads a collection of another
// implementation. Strings read before a failure remain in the output list.
HRESULT CDdmStringCollection::ReadStrings(IDdmStringCollection* other, std::vector<CComBSTR>& to) noexcept
{
    long count = 0;
    HRESULT hr = other->get_Count(&count);
    if (FAILED(hr))
        return hr;
    try {
        to.clear();
        for (long i = 0; i < count; ++i) {
            CComBSTR theirs;
            hr = other->get_Item(i, &theirs);
            if (FAILED(hr))
                return hr;
            to.push_back(std::move(theirs));
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

// Works only for a target that answers IDdmStringCollectionStrings; any other gives E_NOINTERFACE
// and leaves both lists alone.
HRESULT CDdmStringCollection::TakeStrings(IDdmStringCollection* target, std::vector<CComBSTR>& strings) noexcept
{
    CComPtr<IDdmStringCollectionStrings> held;
    if (FAILED(held.QueryFrom(target)))
        return E_NOINTERFACE;
    // The swap copies no string. The caller's vector comes back with the target's former strings
    // and frees them when it goes.
    held->Strings()->swap(strings);
    return S_OK;
}

// Order counts as well as content, and the sizes are compared first so that the loop can index
// both lists.
bool CDdmStringCollection::SameStrings(const std::vector<CComBSTR>& a, const std::vector<CComBSTR>& b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!CompareStrings(a[i].m_str, b[i].m_str))
            return false;
    return true;
}

void CDdmStringCollection::SerializeStrings(IXMLDOMElement* element, bool load, IUnknown* context)
{
    // The wrapper works on m_strings itself, and both directions use the same item name, so a
    // saved list can be loaded again.
    _xml_util::CXmlSerializableVector<CComBSTR, StringItemSerializer> items(&m_strings);
    if (load)
        _xml_util::LoadXmlVector(element, nullptr, L"String", items, context);
    else
        _xml_util::SaveXmlVector(element, nullptr, L"String", items, context);
}
