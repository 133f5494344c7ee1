// The Flash layer of the Flash object: where the movie is loaded from (SWFLocation), the names
// and values of the parameters handed to it, and whether it travels embedded in the graphic
// layer's image data.
//
//     class CFlashObjectInstance : ...,
//         public Cloneable<CFlashObjectInstance,
//                          IVMXFlashObjectInstanceImpl<CFlashObjectInstance, vxObjectInstanceKindFlashObject,
//                                                      IVMXFlashObjectInstance, &IID_IVMXFlashObjectInstance>,
//                          IVMXReportObjectInstance>
//
// The import hands the parameters over as two string lists (_VXStringListNode) through
// IVMXFlashObjectInstanceEx, and SWFLocation as a text, without copies: it keeps them alive as long
// as the object lives. Clients read the lists as string collections, made from the lists on the
// first read, copy or save and kept from then on, whatever the lists later hold; a collection is kept
// only when it was made complete. Clients cannot put the collections (E_NOTIMPL); a copy hands
// them to its target through C++ (HandOver.h). IsEmbedded is copied as the value put, but neither
// compared nor saved.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "HandOver.h"
#include "IVMXGraphicObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "SaveStep.h"
#include "StringListCollection.h"
#include "atl/CComPtr.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXFlashObjectInstanceImpl : public IVMXGraphicObjectInstanceImpl<T, kKind, I, piid>,
                                    public IVMXFlashObjectInstanceEx,
                                    public HandOverTarget<T> {
    using Graphic = IVMXGraphicObjectInstanceImpl<T, kKind, I, piid>;

public:
    // The graphic layer's import, the location and the two parameter lists (pointers into the
    // arena, kept without copies) and the embedded flag.
    struct ImportRecord : Graphic::ImportRecord {
        const wchar_t* swfLocation = nullptr;
        _VXStringListNode* paramNames = nullptr;
        _VXStringListNode* paramValues = nullptr;
        bool isEmbedded = false;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Graphic::Import(record, arena);
        m_swfLocation.SetPointer(record.swfLocation);
        m_paramNames.SetList(record.paramNames);
        m_paramValues.SetList(record.paramValues);
        m_isEmbedded = record.isEmbedded ? VARIANT_TRUE : VARIANT_FALSE;
    }

    // IVMXFlashObjectInstance
    STDMETHOD(get_SWFLocation)(BSTR* pVal) override { return property_access::GetTwin(m_swfLocation, pVal); }
    STDMETHOD(put_SWFLocation)(BSTR newVal) override { return property_access::PutTwin(m_swfLocation, newVal); }
    STDMETHOD(get_ParamNames)(IDdmStringCollection** pVal) override { return m_paramNames.Get(pVal, kParamNames); }
    STDMETHOD(put_ParamNames)(IDdmStringCollection*) override { return E_NOTIMPL; }
    STDMETHOD(get_ParamValues)(IDdmStringCollection** pVal) override { return m_paramValues.Get(pVal, kParamValues); }
    STDMETHOD(put_ParamValues)(IDdmStringCollection*) override { return E_NOTIMPL; }
    STDMETHOD(get_IsEmbedded)(VARIANT_BOOL* pVal) override { return property_access::GetValue(m_isEmbedded, pVal); }
    STDMETHOD(put_IsEmbedded)(VARIANT_BOOL newVal) override { return property_access::PutValue(m_isEmbedded, newVal); }

    // IVMXFlashObjectInstanceEx: the text and the lists as they are; the setters neither copy nor
    // check, and leave a collection made before as it is.
    STDMETHOD(getSWFLocation)(LPWSTR* pVal) override { return property_access::GetTwinPointer(m_swfLocation, pVal); }
    STDMETHOD(setSWFLocation)(LPWSTR newVal) override { return property_access::SetTwinPointer(m_swfLocation, newVal); }
    STDMETHOD(getParamNames)(_VXStringListNode** pVal) override { return m_paramNames.GetList(pVal); }
    STDMETHOD(setParamNames)(_VXStringListNode* newVal) override { return m_paramNames.SetList(newVal); }
    STDMETHOD(getParamValues)(_VXStringListNode** pVal) override { return m_paramValues.GetList(pVal); }
    STDMETHOD(setParamValues)(_VXStringListNode* newVal) override { return m_paramValues.SetList(newVal); }
    STDMETHOD(getIsEmbedded)(VARIANT_BOOL* pVal) override { return get_IsEmbedded(pVal); }
    STDMETHOD(setIsEmbedded)(VARIANT_BOOL newVal) override { return put_IsEmbedded(newVal); }

    // The graphic layer's part, then SWFLocation, the two collections (made before a copy or a
    // save takes them, so that neither loses the parameters) and IsEmbedded (copied only).
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using F = IVMXFlashObjectInstance;
        Graphic::WalkProperties(w);
        WalkCopyAndSaveStep(w, [this] {
            m_paramNames.Ensure(kParamNames);
            m_paramValues.Ensure(kParamValues);
        });
        w.Twin(L"SWFLocation", m_swfLocation, &F::get_SWFLocation, &F::put_SWFLocation);
        w.HandOver(L"ParamNames", m_paramNames.Held(), &F::get_ParamNames);
        w.HandOver(L"ParamValues", m_paramValues.Held(), &F::get_ParamValues);
        IsEmbeddedEntry embedded{m_isEmbedded};
        w.Custom(embedded);
    }

private:
    static constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxflashobjectinstanceimpl";
    // Where the making of a collection reports: its creation, a string added.
    static constexpr ListedStrings::Place kParamNames{kLayerFile, 257, 263, property_access::NullOut::First};
    static constexpr ListedStrings::Place kParamValues{kLayerFile, 275, 281, property_access::NullOut::First};

    // IsEmbedded: copied as the 16-bit value it holds, neither compared nor saved.
    struct IsEmbeddedEntry {
        using Value = VARIANT_BOOL;
        VARIANT_BOOL& member;

        HRESULT Get(Value& out) noexcept
        {
            out = member;
            return S_OK;
        }
        static HRESULT GetFrom(IVMXFlashObjectInstance*, Value&) noexcept { return S_OK; }
        static HRESULT PutTo(IVMXFlashObjectInstance* target, const Value& value) { return target->put_IsEmbedded(value); }
        static bool Equal(const Value&, const Value&) noexcept { return true; }
        void Save(IXMLDOMElement*, IUnknown*) noexcept {}
        void Load(IXMLDOMElement*, IUnknown*) noexcept {}
    };

    CurrentString m_swfLocation;
    ListedStrings m_paramNames;
    ListedStrings m_paramValues;
    VARIANT_BOOL m_isEmbedded = VARIANT_FALSE;
};
