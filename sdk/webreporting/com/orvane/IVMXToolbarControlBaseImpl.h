// What the five toolbar controls share: the properties of IVMXToolbarControlBase with their
// dispatch accessors, the held-text accessors of IVMXToolbarControlBaseEx, the cached size texts
// and the common part of the property walk.
//
//     class CToolbarLabelControl : ...,
//         public Cloneable<CToolbarLabelControl,
//                          IVMXToolbarControlBaseImpl<CToolbarLabelControl, vxTBLabelControl,
//                                                     IVMXToolbarLabelControl, &IID_IVMXToolbarLabelControl>,
//                          IVMXToolbarControlBase>
//
// The class's WalkProperties calls WalkProperties of this layer first, then walks its own
// properties. The texts are plain owned strings; a setter copies, a null text empties.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ObjectTextBuffer.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "SizeText.h"
#include "VariantBoolFlag.h"
#include "atl/CComBSTR.h"
#include "atl/ComBoundary.h"
#include "atl/IDispatchImpl.h"

// IVMXToolbarControlBase and IVMXToolbarControlBaseEx both declare GetWidthAndUnit and
// GetHeightAndUnit with the same C++ signature (BSTR and LPWSTR are one pointer type), yet the
// dispatch methods hand out a copy and the Ex methods the cached text itself. These two layers
// give each side's pair a function of its own.
template <class I>
class ToolbarControlDispatchSizeTexts : public I {
public:
    STDMETHOD(GetWidthAndUnit)(BSTR* pbsWidthAndUnit) final { return CopyWidthAndUnit(pbsWidthAndUnit); }
    STDMETHOD(GetHeightAndUnit)(BSTR* pbsHeightAndUnit) final { return CopyHeightAndUnit(pbsHeightAndUnit); }

protected:
    virtual HRESULT CopyWidthAndUnit(BSTR* text) = 0;
    virtual HRESULT CopyHeightAndUnit(BSTR* text) = 0;
};

class ToolbarControlExSizeTexts : public IVMXToolbarControlBaseEx {
public:
    STDMETHOD(GetWidthAndUnit)(LPWSTR* pVal) final { return PointToWidthAndUnit(pVal); }
    STDMETHOD(GetHeightAndUnit)(LPWSTR* pVal) final { return PointToHeightAndUnit(pVal); }

protected:
    virtual HRESULT PointToWidthAndUnit(LPWSTR* text) = 0;
    virtual HRESULT PointToHeightAndUnit(LPWSTR* text) = 0;
};

// T: the control class; kKind: its kind; I: its dispatch interface (derived from
// IVMXToolbarControlBase) with its IID.
template <class T, VxToolbarControlKindEnum kKind, class I, const IID* piid>
class IVMXToolbarControlBaseImpl
    : public IDispatchImpl<ToolbarControlDispatchSizeTexts<I>, piid, &LIBID_VelmoraDadidedLib, 13, 0>,
      public ToolbarControlExSizeTexts {
public:
    // IVMXToolbarControlBase
    STDMETHOD(get_Name)(BSTR* pVal) override { return property_access::GetOwnedString(m_name, pVal); }
    STDMETHOD(put_Name)(BSTR newVal) override { return property_access::PutOwnedString(m_name, newVal); }
    STDMETHOD(get_Width)(double* pVal) override { return property_access::GetValue(m_width, pVal); }
    STDMETHOD(put_Width)(double newVal) override { return property_access::PutValue(m_width, newVal); }
    STDMETHOD(get_Height)(double* pVal) override { return property_access::GetValue(m_height, pVal); }
    STDMETHOD(put_Height)(double newVal) override { return property_access::PutValue(m_height, newVal); }
    STDMETHOD(get_WidthUnit)(BSTR* pVal) override { return property_access::GetOwnedString(m_widthUnit, pVal); }
    STDMETHOD(put_WidthUnit)(BSTR newVal) override { return property_access::PutOwnedString(m_widthUnit, newVal); }
    STDMETHOD(get_HeightUnit)(BSTR* pVal) override { return property_access::GetOwnedString(m_heightUnit, pVal); }
    STDMETHOD(put_HeightUnit)(BSTR newVal) override { return property_access::PutOwnedString(m_heightUnit, newVal); }
    STDMETHOD(get_Kind)(VxToolbarControlKindEnum* pVal) override { return property_access::GetValue(m_kind, pVal); }
    STDMETHOD(put_Kind)(VxToolbarControlKindEnum newVal) override { return property_access::PutValue(m_kind, newVal); }
    // Enabled keeps the 16-bit value exactly as put.
    STDMETHOD(get_Enabled)(VARIANT_BOOL* pVal) override { return property_access::GetValue(m_enabled, pVal); }
    STDMETHOD(put_Enabled)(VARIANT_BOOL newVal) override { return property_access::PutValue(m_enabled, newVal); }
    STDMETHOD(get_Action)(BSTR* pVal) override { return property_access::GetOwnedString(m_action, pVal); }
    STDMETHOD(put_Action)(BSTR newVal) override { return property_access::PutOwnedString(m_action, newVal); }
    STDMETHOD(get_DisplayName)(BSTR* pVal) override { return property_access::GetOwnedString(m_displayName, pVal); }
    STDMETHOD(put_DisplayName)(BSTR newVal) override { return property_access::PutOwnedString(m_displayName, newVal); }
    STDMETHOD(get_ImageName)(BSTR* pVal) override { return property_access::GetOwnedString(m_imageName, pVal); }
    STDMETHOD(put_ImageName)(BSTR newVal) override { return property_access::PutOwnedString(m_imageName, newVal); }
    STDMETHOD(get_IsClientSide)(VARIANT_BOOL* pVal) override
    {
        return pVal ? property_access::GetFlag(m_isClientSide, pVal) : E_INVALIDARG;
    }
    STDMETHOD(put_IsClientSide)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isClientSide, newVal); }
    STDMETHOD(get_StyleClassName)(BSTR* pVal) override { return property_access::GetOwnedString(m_styleClassName, pVal); }
    STDMETHOD(put_StyleClassName)(BSTR newVal) override { return property_access::PutOwnedString(m_styleClassName, newVal); }

    // IVMXToolbarControlBaseEx
    STDMETHOD(getName)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_name, pVal); }
    STDMETHOD(getWidthUnit)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_widthUnit, pVal); }
    STDMETHOD(getHeightUnit)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_heightUnit, pVal); }
    STDMETHOD(getAction)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_action, pVal); }
    STDMETHOD(getDisplayName)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_displayName, pVal); }
    STDMETHOD(getImageName)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_imageName, pVal); }
    STDMETHOD(getStyleClassName)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_styleClassName, pVal); }

    // The common part of the copy-or-compare walk. Action, DisplayName, ImageName, IsClientSide
    // and the size texts are not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using B = IVMXToolbarControlBase;
        w.String(L"WidthUnit", m_widthUnit, &B::get_WidthUnit, &B::put_WidthUnit);
        w.String(L"HeightUnit", m_heightUnit, &B::get_HeightUnit, &B::put_HeightUnit);
        w.Value(L"Width", m_width, &B::get_Width, &B::put_Width);
        w.Value(L"Height", m_height, &B::get_Height, &B::put_Height);
        w.String(L"Name", m_name, &B::get_Name, &B::put_Name);
        w.Value(L"Kind", m_kind, &B::get_Kind, &B::put_Kind);
        WalkVariantBoolFlag(w, L"Enabled", m_enabled, &B::get_Enabled, &B::put_Enabled);
        w.String(L"StyleClassName", m_styleClassName, &B::get_StyleClassName, &B::put_StyleClassName);
    }

protected:
    // The size texts are built on first use and kept: later changes of the size or the unit do
    // not reach them.
    HRESULT CopyWidthAndUnit(BSTR* text) override { return CopySizeText(m_widthText, m_width, m_widthUnit, text); }
    HRESULT CopyHeightAndUnit(BSTR* text) override { return CopySizeText(m_heightText, m_height, m_heightUnit, text); }
    HRESULT PointToWidthAndUnit(LPWSTR* text) override { return PointToSizeText(m_widthText, m_width, m_widthUnit, text); }
    HRESULT PointToHeightAndUnit(LPWSTR* text) override
    {
        return PointToSizeText(m_heightText, m_height, m_heightUnit, text);
    }

private:
    static wchar_t* CachedSizeText(ObjectTextBuffer& cache, double value, const CComBSTR& unit)
    {
        if (cache.GetLength() == 0)
            AppendSizeText(cache, value, unit.m_str);
        return cache.Terminate();
    }

    static HRESULT CopySizeText(ObjectTextBuffer& cache, double value, const CComBSTR& unit, BSTR* text) noexcept
    {
        if (!text)
            return E_POINTER;
        *text = nullptr;
        COM_BOUNDARY_TRY
        *text = SysAllocString(CachedSizeText(cache, value, unit));  // a failed copy answers null
        return S_OK;
        COM_BOUNDARY_CATCH
    }

    static HRESULT PointToSizeText(ObjectTextBuffer& cache, double value, const CComBSTR& unit, LPWSTR* text) noexcept
    {
        if (!text)
            return E_POINTER;
        COM_BOUNDARY_TRY
        *text = CachedSizeText(cache, value, unit);
        return S_OK;
        COM_BOUNDARY_CATCH
    }

    static constexpr int kTextStep = 40960;

    VxToolbarControlKindEnum m_kind = kKind;
    double m_width = 0.0;
    double m_height = 0.0;
    CComBSTR m_widthUnit;
    CComBSTR m_heightUnit;
    CComBSTR m_name;
    CComBSTR m_action;
    CComBSTR m_displayName;
    CComBSTR m_imageName;
    CComBSTR m_styleClassName;
    BYTE m_isClientSide = 0;
    VARIANT_BOOL m_enabled = VARIANT_TRUE;
    ObjectTextBuffer m_widthText{kTextStep};
    ObjectTextBuffer m_heightText{kTextStep};
};
