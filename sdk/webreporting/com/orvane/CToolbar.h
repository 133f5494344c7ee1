// One toolbar of the web report viewer as data: its position and size (four numbers, each with a
// unit text of its own), the style class and vertical alignment the viewer applies, a name, and
// the collection of controls it holds. The viewer reads the values back; the Get...AndUnit
// methods hand it ready-made size texts such as 800.0px.
//
// Not cloneable and not persisted. The getters create nothing: Controls stays null until a client
// sets a collection. The controls themselves are only looked at through get_Name when searching.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "ClassKit.h"
#include "Orvane.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CToolbar
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbar, &CLSID_Toolbar>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbar>,
      public ClassDispatch<IVMXToolbar, &IID_IVMXToolbar> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbar)
        COM_INTERFACE_ENTRY(IVMXToolbar)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbar)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    CToolbar() noexcept;

    // IVMXToolbar
    STDMETHOD(get_Left)(double* pVal) override;
    STDMETHOD(put_Left)(double newVal) override;
    STDMETHOD(get_Top)(double* pVal) override;
    STDMETHOD(put_Top)(double newVal) override;
    STDMETHOD(get_Width)(double* pVal) override;
    STDMETHOD(put_Width)(double newVal) override;
    STDMETHOD(get_Height)(double* pVal) override;
    STDMETHOD(put_Height)(double newVal) override;
    STDMETHOD(get_LeftUnit)(BSTR* pVal) override;
    STDMETHOD(put_LeftUnit)(BSTR newVal) override;
    STDMETHOD(get_TopUnit)(BSTR* pVal) override;
    STDMETHOD(put_TopUnit)(BSTR newVal) override;
    STDMETHOD(get_WidthUnit)(BSTR* pVal) override;
    STDMETHOD(put_WidthUnit)(BSTR newVal) override;
    STDMETHOD(get_HeightUnit)(BSTR* pVal) override;
    STDMETHOD(put_HeightUnit)(BSTR newVal) override;
    STDMETHOD(get_Controls)(IVMXToolbarControls** pVal) override;
    STDMETHOD(put_Controls)(IVMXToolbarControls* newVal) override;
    STDMETHOD(get_StyleClassName)(BSTR* pVal) override;
    STDMETHOD(put_StyleClassName)(BSTR newVal) override;
    STDMETHOD(GetLeftAndUnit)(BSTR* pbsLeftAndUnit) override;
    STDMETHOD(GetTopAndUnit)(BSTR* pbsTopAndUnit) override;
    STDMETHOD(GetWidthAndUnit)(BSTR* pbsWidthAndUnit) override;
    STDMETHOD(GetHeightAndUnit)(BSTR* pbsHeightAndUnit) override;
    STDMETHOD(InsertToolbarAt)(long nIndex, IVMXToolbarControls* pToolbarControls) override;
    STDMETHOD(get_VerticalAlignment)(BSTR* pVal) override;
    STDMETHOD(put_VerticalAlignment)(BSTR newVal) override;
    STDMETHOD(FindElementWithName)(BSTR bstrNameToFind, long* nElementIndex) override;
    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(put_Name)(BSTR newVal) override;

private:
    // A new BSTR of the size text of value and unit; built anew on every call.
    static HRESULT SizeTextOut(double value, const CComBSTR& unit, BSTR* text) noexcept;

    // Declared in this order so that the strings go first (Name first, WidthUnit last) and the
    // collection last.
    CComPtr<IVMXToolbarControls> m_controls;
    double m_width = 800.0;
    double m_height = 26.0;
    double m_left = 0.0;
    double m_top = 0.0;
    CComBSTR m_widthUnit;
    CComBSTR m_heightUnit;
    CComBSTR m_leftUnit;
    CComBSTR m_topUnit;
    CComBSTR m_styleClassName;
    CComBSTR m_verticalAlignment;
    CComBSTR m_name;
};
