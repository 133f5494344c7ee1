// The report object of an image taken from a database blob field: the common layer and the
// graphic layer, and the name of the field. FieldName is a twin string (the import sets it through
// IVMXFieldObjectInstanceEx without a copy); the field strings are a raw list held only for the
// Ex interface, never copied, compared, saved or freed.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXGraphicObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CBlobFieldObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CBlobFieldObjectInstance, &CLSID_BlobFieldObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXBlobFieldObjectInstance>,
      public IVMXFieldObjectInstanceEx,
      public Cloneable<CBlobFieldObjectInstance,
                       IVMXGraphicObjectInstanceImpl<CBlobFieldObjectInstance, vxObjectInstanceKindBlobFieldObject,
                                                     IVMXBlobFieldObjectInstance, &IID_IVMXBlobFieldObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CBlobFieldObjectInstance, &g_BlobFieldObjectInstanceXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CBlobFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXBlobFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXGraphicObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXBlobFieldObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    // The graphic layer's import and the field's name, a pointer into the arena kept without a
    // copy.
    struct ImportRecord : IVMXGraphicObjectInstanceImpl::ImportRecord {
        const wchar_t* fieldName = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        IVMXGraphicObjectInstanceImpl::Import(record, arena);
        m_fieldName.SetPointer(record.fieldName);
    }

    // IVMXBlobFieldObjectInstance
    STDMETHOD(get_FieldName)(BSTR* pVal) override { return property_access::GetTwin(m_fieldName, pVal); }
    STDMETHOD(put_FieldName)(BSTR newVal) override { return property_access::PutTwin(m_fieldName, newVal); }

    // IVMXFieldObjectInstanceEx
    STDMETHOD(getFieldName)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_fieldName, pVal); }
    STDMETHOD(setFieldName)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_fieldName, newVal); }
    STDMETHOD(getFieldStrings)(_VXStringListNode** pVal) override
    {
        return property_access::GetValue(m_fieldStrings, pVal);
    }
    STDMETHOD(setFieldStrings)(_VXStringListNode* newVal) override
    {
        return property_access::PutValue(m_fieldStrings, newVal);
    }

    DECLARE_PROPERTY_WALK(IVMXBlobFieldObjectInstance)

    // The graphic layer's part, then the field name.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using B = IVMXBlobFieldObjectInstance;
        IVMXGraphicObjectInstanceImpl::WalkProperties(w);
        w.Twin(L"FieldName", m_fieldName, &B::get_FieldName, &B::put_FieldName);
    }

private:
    CurrentString m_fieldName;
    _VXStringListNode* m_fieldStrings = nullptr;
};
