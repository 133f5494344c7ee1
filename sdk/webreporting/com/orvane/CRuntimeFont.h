// A font with the properties of a standard OLE font: face name, point size, the bold, italic,
// underline and strikethrough flags, weight and character set. It stands where an OLE font is
// expected: QueryInterface answers IFontDisp (with the IVMXFont pointer), and late-bound callers
// find its names and type information through a real OLE font, made with the default values at
// the first call that needs it (most fonts, the imported and cloned ones, never need one). That
// OLE font serves names and type information only; it is never updated.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <olectl.h>
#include <comdef.h>

#include <cstring>
#include <string>

#include "ClassKit.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"

class CRuntimeFont
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeFont, &CLSID_RuntimeFont>,
      public IVMXFontEx,
      public Cloneable<CRuntimeFont, ClassDispatch<IVMXFont, &IID_IVMXFont>,
                       IVMXFont>,
      public ISXmlSerializableImpl<CRuntimeFont, &g_RuntimeFontXmlTypeName> {
    using DispatchBase = ClassDispatch<IVMXFont, &IID_IVMXFont>;

public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeFont)
        COM_INTERFACE_ENTRY(IVMXFont)
        COM_INTERFACE_ENTRY(IVMXFontEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFont)
        COM_INTERFACE_ENTRY_IID(IID_IFontDisp, IVMXFont)
        COM_INTERFACE_ENTRY(ISPersistXml)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXFont)

    // The default font: 10 points, weight 400, no flags, the face name and character set of the
    // user's language (see the source).
    HRESULT FinalConstruct();

    // For the page-stream import: the values read from a font-colour record, stored as they are
    // (no setter rule runs, so Bold and Weight are kept as given; the OLE font is not touched).
    // May raise std::bad_alloc.
    struct ImportRecord {
        const wchar_t* name = nullptr;  // copied
        CY size{};
        short weight = 0;
        short charset = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena);

    // IDispatch: names and type information come from the OLE font; Invoke serves the font
    // properties (DISPIDs 0 and 2 to 8) and DISPID 100 through IVMXFont's type information and
    // refuses everything else, so the cloneable operations cannot be called late-bound.
    STDMETHOD(GetTypeInfoCount)(UINT* count) override;
    STDMETHOD(GetTypeInfo)(UINT index, LCID lcid, ITypeInfo** info) override;
    STDMETHOD(GetIDsOfNames)(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    STDMETHOD(Invoke)(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argError) override;

    // IVMXFontEx: the text of Name as held (valid until the name changes), and a copy in.
    STDMETHOD(getName)(LPWSTR* pVal) override;
    STDMETHOD(setName)(LPWSTR newVal) override;

    // IVMXFont
    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(put_Name)(BSTR newVal) override;
    STDMETHOD(get_Size)(CY* pVal) override { return property_access::GetValue(m_size, pVal); }
    STDMETHOD(put_Size)(CY newVal) override { return property_access::PutValue(m_size, newVal); }
    STDMETHOD(get_Bold)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_bold, pVal); }
    STDMETHOD(put_Bold)(VARIANT_BOOL newVal) override;
    STDMETHOD(get_Italic)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_italic, pVal); }
    STDMETHOD(put_Italic)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_italic, newVal); }
    STDMETHOD(get_Underline)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_underline, pVal); }
    STDMETHOD(put_Underline)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_underline, newVal); }
    STDMETHOD(get_Strikethrough)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_strikethrough, pVal); }
    STDMETHOD(put_Strikethrough)(VARIANT_BOOL newVal) override
    {
        return property_access::PutFlag(m_strikethrough, newVal);
    }
    STDMETHOD(get_Weight)(short* pVal) override { return property_access::GetValue(m_weight, pVal); }
    STDMETHOD(put_Weight)(short newVal) override;
    STDMETHOD(get_Charset)(short* pVal) override { return property_access::GetValue(m_charset, pVal); }
    STDMETHOD(put_Charset)(short newVal) override { return property_access::PutValue(m_charset, newVal); }

    DECLARE_PROPERTY_WALK(IVMXFont)

    // The properties in the order that copy, compare and XML take them. Copy goes through the
    // target's setters, so the target's Bold ends up following its Weight.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using F = IVMXFont;
        NameEntry name{*this};
        w.Custom(name);
        SizeEntry size{*this};
        w.Custom(size);
        w.Flag(L"Bold", m_bold, &F::get_Bold, &F::put_Bold);
        w.Flag(L"Italic", m_italic, &F::get_Italic, &F::put_Italic);
        w.Flag(L"Underline", m_underline, &F::get_Underline, &F::put_Underline);
        w.Flag(L"Strikethrough", m_strikethrough, &F::get_Strikethrough, &F::put_Strikethrough);
        w.Value(L"Weight", m_weight, &F::get_Weight, &F::put_Weight);
        w.Value(L"Charset", m_charset, &F::get_Charset, &F::put_Charset);
    }

private:
    // Name is a plain wide string: copied and compared as a BSTR of its text, saved under "Name".
    struct NameEntry {
        using Value = CComBSTR;
        CRuntimeFont& font;
        HRESULT Get(Value& out) const;
        static HRESULT GetFrom(IVMXFont* other, Value& out) { return other->get_Name(&out.m_str); }
        static HRESULT PutTo(IVMXFont* target, const Value& value) { return target->put_Name(value.m_str); }
        static bool Equal(const Value& mine, const Value& theirs) noexcept;
        void Save(IXMLDOMElement* element, IUnknown* context) const;
        void Load(IXMLDOMElement* element, IUnknown* context);
    };

    // Size is copied as its 8 bytes, compared byte for byte and saved as the low and high halves
    // of its 64-bit integer ("Size.Low", "Size.High").
    struct SizeEntry {
        using Value = CY;
        CRuntimeFont& font;
        HRESULT Get(Value& out) const noexcept
        {
            out = font.m_size;
            return S_OK;
        }
        static HRESULT GetFrom(IVMXFont* other, Value& out) { return other->get_Size(&out); }
        static HRESULT PutTo(IVMXFont* target, const Value& value) { return target->put_Size(value); }
        static bool Equal(const Value& mine, const Value& theirs) noexcept
        {
            return std::memcmp(&mine, &theirs, sizeof(CY)) == 0;
        }
        void Save(IXMLDOMElement* element, IUnknown* context) const;
        void Load(IXMLDOMElement* element, IUnknown* context);
    };

    // The OLE font behind the names and type information, made on first use and published as a
    // first read's child is; null when it cannot be made.
    IFontDisp* OleFont() noexcept;

    std::wstring m_name;
    CY m_size{};
    BYTE m_bold = 0;
    BYTE m_italic = 0;
    BYTE m_underline = 0;
    BYTE m_strikethrough = 0;
    short m_weight = 0;
    short m_charset = 0;
    CComPtr<IFontDisp> m_oleFont;
};
