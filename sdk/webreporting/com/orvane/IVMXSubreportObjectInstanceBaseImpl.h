// The subreport-base layer of the subreport and on-demand subreport objects: the subreport's name,
// its tab text and the font colour it is shown with.
//
//     class CSubreportObjectInstance : ...,
//         public Cloneable<CSubreportObjectInstance,
//                          IVMXSubreportObjectInstanceBaseImpl<CSubreportObjectInstance,
//                                                              vxObjectInstanceKindSubreportObject,
//                                                              IVMXSubreportObjectInstance,
//                                                              &IID_IVMXSubreportObjectInstance>,
//                          IVMXReportObjectInstance>
//
// SubreportName and TabText are twin strings: the import sets them through
// IVMXSubreportObjectInstanceBaseEx without a copy; copies, saves and loads carry the texts.
#pragma once

#include <windows.h>

#include "CurrentString.h"
#include "IVMXReportObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXSubreportObjectInstanceBaseImpl : public IVMXReportObjectInstanceImpl<T, kKind, I, piid>,
                                            public IVMXSubreportObjectInstanceBaseEx {
    using Common = IVMXReportObjectInstanceImpl<T, kKind, I, piid>;

public:
    // IVMXSubreportObjectInstanceBase
    STDMETHOD(get_SubreportName)(BSTR* pVal) override { return property_access::GetTwin(m_subreportName, pVal); }
    STDMETHOD(put_SubreportName)(BSTR newVal) override { return property_access::PutTwin(m_subreportName, newVal); }
    STDMETHOD(get_FontColor)(IVMXRuntimeFontColor** pVal) override { return property_access::GetHeld(m_fontColor, pVal); }
    STDMETHOD(put_FontColor)(IVMXRuntimeFontColor* newVal) override
    {
        return property_access::PutHeld(m_fontColor, newVal);
    }
    STDMETHOD(get_TabText)(BSTR* pVal) override { return property_access::GetTwin(m_tabText, pVal); }
    STDMETHOD(put_TabText)(BSTR newVal) override { return property_access::PutTwin(m_tabText, newVal); }

    // IVMXSubreportObjectInstanceBaseEx
    STDMETHOD(getSubreportName)(LPWSTR* pVal) override
    {
        return property_access::GetTwinPointer(m_subreportName, pVal);
    }
    STDMETHOD(setSubreportName)(LPWSTR newVal) override
    {
        return property_access::SetTwinPointer(m_subreportName, newVal);
    }
    STDMETHOD(getTabText)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_tabText, pVal); }
    STDMETHOD(setTabText)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_tabText, newVal); }

    // The common part, then the name, the tab text and the font colour.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXSubreportObjectInstanceBase;
        Common::WalkProperties(w);
        w.Twin(L"SubreportName", m_subreportName, &S::get_SubreportName, &S::put_SubreportName);
        w.Twin(L"TabText", m_tabText, &S::get_TabText, &S::put_TabText);
        w.Shared(L"FontColor", m_fontColor, &S::get_FontColor, &S::put_FontColor);
    }

private:
    CurrentString m_subreportName;
    CurrentString m_tabText;
    CComPtr<IVMXRuntimeFontColor> m_fontColor;
};
