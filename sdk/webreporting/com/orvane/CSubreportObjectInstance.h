// The report object of a subreport whose own page the page stream carries: the common layer, the
// subreport-base layer and the subreport's page.
//
// get_SubreportPageObject answers E_FAIL while no page is held; copy, compare and XML take the
// page as held, so two subreports without a page compare equal. A page that reaches itself
// through a subreport (the subreport's page is the page, or one that holds it) fails a deep
// clone, a compare that walks into it and a save with the cycle error.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "CopyWalker.h"
#include "ISXmlSerializableImpl.h"
#include "ItemsEqual.h"
#include "IVMXSubreportObjectInstanceBaseImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "XmlLoadWalker.h"
#include "XmlSaveWalker.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CSubreportObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CSubreportObjectInstance, &CLSID_SubreportObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXSubreportObjectInstance>,
      public Cloneable<CSubreportObjectInstance,
                       IVMXSubreportObjectInstanceBaseImpl<CSubreportObjectInstance, vxObjectInstanceKindSubreportObject,
                                                           IVMXSubreportObjectInstance,
                                                           &IID_IVMXSubreportObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CSubreportObjectInstance, &g_SubreportObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CSubreportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXSubreportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXSubreportObjectInstanceBase)
        COM_INTERFACE_ENTRY(IVMXSubreportObjectInstanceBaseEx)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXSubreportObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // IVMXSubreportObjectInstance. Without a page: null and E_FAIL, with no error information.
    STDMETHOD(get_SubreportPageObject)(IVMXPageObjectInstance** pVal) override
    {
        HRESULT hr = property_access::GetHeld(m_subreportPageObject, pVal);
        if (FAILED(hr) || m_subreportPageObject)
            return hr;
        SetErrorInfo(0, nullptr);
        return E_FAIL;
    }
    STDMETHOD(put_SubreportPageObject)(IVMXPageObjectInstance* newVal) override
    {
        return property_access::PutHeld(m_subreportPageObject, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXSubreportObjectInstance)

    // The subreport-base layer's part, then the page.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        IVMXSubreportObjectInstanceBaseImpl::WalkProperties(w);
        PageEntry page{*this};
        w.Custom(page);
    }

private:
    // SubreportPageObject: a held child whose compare reads the other object's page as held (its
    // getter's E_FAIL for no page counts as none).
    struct PageEntry {
        using Value = CComPtr<IVMXPageObjectInstance>;
        CSubreportObjectInstance& self;

        HRESULT Get(Value& out)
        {
            out = self.m_subreportPageObject;
            return S_OK;
        }
        static HRESULT GetFrom(IVMXSubreportObjectInstance* other, Value& out)
        {
            HRESULT hr = other->get_SubreportPageObject(&out);
            if (hr == E_FAIL && !out)
                return S_OK;
            return hr;
        }
        static HRESULT PutTo(IVMXSubreportObjectInstance* target, const Value& page, VARIANT_BOOL deep)
        {
            return HandOverChild(page.p, deep,
                                 [&](IVMXPageObjectInstance* handed) { return target->put_SubreportPageObject(handed); });
        }
        static bool Equal(const Value& mine, const Value& theirs)
        {
            return ItemsEqual<IVMXPageObjectInstance>(mine, theirs);
        }
        void Save(IXMLDOMElement* element, IUnknown* context)
        {
            SaveChildElement(element, L"SubreportPageObject", self.m_subreportPageObject.p, context);
        }
        void Load(IXMLDOMElement* element, IUnknown* context)
        {
            LoadChildElement(element, L"SubreportPageObject", self.m_subreportPageObject, context);
        }
    };

    CComPtr<IVMXPageObjectInstance> m_subreportPageObject;
};
