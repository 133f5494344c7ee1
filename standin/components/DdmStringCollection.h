// The string collection of the data definition model: a 0-based list of strings, each a copy of
// its own of the string added (a null string stays null). Copies, compares and XML go through the
// object framework's property table like every cloneable class; the table's one entry is the list.
//
//     <FieldStrings xsi:type="VxComponents.DdmStringCollection" version="1">
//         <String>first</String>
//         <String xsi:nil="true"/>                    (a null string)
//     </FieldStrings>
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <vector>

#include "ComponentObject.h"
#include "ComponentClassIds.h"
#include "atl/CComBSTR.h"

// The strings of a collection of this class, for a copy onto it: C++ only, declared in no type
// library. A copy onto a collection of another class fails with E_NOINTERFACE.
// {0375E0EA-CC16-4708-B137-73DC58EDF4C3}
MIDL_INTERFACE("0375E0EA-CC16-4708-B137-73DC58EDF4C3")
IDdmStringCollectionStrings : public IUnknown
{
    virtual std::vector<CComBSTR>* STDMETHODCALLTYPE Strings() = 0;
};
__CRT_UUID_DECL(IDdmStringCollectionStrings, 0x0375e0ea, 0xcc16, 0x4708, 0xb1, 0x37, 0x73, 0xdc, 0x58, 0xed, 0xf4, 0xc3)

class CDdmStringCollection
    : public CComponentObject<CDdmStringCollection, IDdmStringCollection, &IID_IDdmStringCollection,
                              &CLSID_DdmStringCollection>,
      public IDdmStringCollectionStrings {
public:
    static constexpr const wchar_t kComponentName[] = L"DdmStringCollection";

    BEGIN_COM_MAP(CDdmStringCollection)
        COM_INTERFACE_ENTRY(IDdmStringCollection)
        COM_INTERFACE_ENTRY2(IDispatch, IDdmStringCollection)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IDdmStringCollectionStrings)
    END_COM_MAP()

    // IDdmStringCollection
    STDMETHOD(get__NewEnum)(IUnknown** pVal) override;
    // DISP_E_BADINDEX with error information outside [0, Count).
    STDMETHOD(get_Item)(long Index, BSTR* pVal) override;
    STDMETHOD(get_Count)(long* pVal) override;
    STDMETHOD(Add)(BSTR Value) override;

    std::vector<CComBSTR>* STDMETHODCALLTYPE Strings() override { return &m_strings; }

    // The list as one entry: copied onto a collection of this class, compared string by string
    // (case-sensitive, null equals empty) through the other's Count and Item, saved and loaded as
    // one "String" element per string.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        StringsEntry entry{*this};
        w.Custom(entry);
    }

private:
    struct StringsEntry {
        CDdmStringCollection& self;
        using Value = std::vector<CComBSTR>;
        HRESULT Get(Value& out) { return CopyStrings(self.m_strings, out); }
        HRESULT GetFrom(IDdmStringCollection* other, Value& out) { return ReadStrings(other, out); }
        HRESULT PutTo(IDdmStringCollection* target, Value& value) { return TakeStrings(target, value); }
        bool Equal(const Value& mine, const Value& theirs) { return SameStrings(mine, theirs); }
        void Save(IXMLDOMElement* element, IUnknown* context) { self.SerializeStrings(element, false, context); }
        void Load(IXMLDOMElement* element, IUnknown* context) { self.SerializeStrings(element, true, context); }
    };

    static HRESULT CopyStrings(const std::vector<CComBSTR>& from, std::vector<CComBSTR>& to) noexcept;
    static HRESULT ReadStrings(IDdmStringCollection* other, std::vector<CComBSTR>& to) noexcept;
    static HRESULT TakeStrings(IDdmStringCollection* target, std::vector<CComBSTR>& strings) noexcept;
    static bool SameStrings(const std::vector<CComBSTR>& a, const std::vector<CComBSTR>& b) noexcept;
    void SerializeStrings(IXMLDOMElement* element, bool load, IUnknown* context);

    std::vector<CComBSTR> m_strings;
};
