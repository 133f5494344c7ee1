// A box drawn on a page: the drawing properties, the fill colour, the corner ellipse and whether
// its top and bottom are closed and it casts a drop shadow.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXDrawingObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Keeps the properties of a box as a COM object whose import, interface accessors and property
// walk all work on the same six fields. Import writes the fields directly from C++, while a client
// reaches them through accessors that pass each field to the property_access helpers.
// WalkProperties names each field together with its getter and setter, so one list serves
// whichever walker is passed in. The drawing layer underneath holds the shared drawing properties,
// and it goes first in both the import and the walk. A further property would need its field, its
// accessors, its walk entry and, if imported, a place in ImportRecord.
class CBoxObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CBoxObjectInstance, &CLSID_BoxObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXBoxObjectInstance>,
      public ISXmlSerializableImpl<CBoxObjectInstance, &g_BoxObjectInstanceXmlTypeName>,
      public Cloneable<CBoxObjectInstance, IVMXDrawingObjectInstanceImpl<IVMXBoxObjectInstance, &IID_IVMXBoxObjectInstance>,
                       IVMXBoxObjectInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CBoxObjectInstance)
        COM_INTERFACE_ENTRY(IVMXBoxObjectInstance)
        COM_INTERFACE_ENTRY(IVMXDrawingObjectInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXBoxObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXBoxObjectInstance)

    // What the import writes into a new object, as the setters would.
    struct ImportRecord {
        // The drawing layer's share of the record, handed on whole to ImportDrawing.
        DrawingRecord drawing;
        OLE_COLOR fillColor = 0;
        long cornerEllipseWidth = 0;
        long cornerEllipseHeight = 0;
        bool hasDropShadow = false;
        bool topClosed = false;
        bool bottomClosed = false;
    };
    // Reports no failure and takes the values unchecked. The arena goes to the drawing layer
    // alone, since the members of this class are plain numbers and flags that point at no string.
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        ImportDrawing(record.drawing, arena);
        m_fillColor = record.fillColor;
        m_cornerEllipseWidth = record.cornerEllipseWidth;
        m_cornerEllipseHeight = record.cornerEllipseHeight;
        // The record carries C++ bools and the fields are bytes, so true is stored as 1 and false
        // as 0.
        m_hasDropShadow = record.hasDropShadow ? 1 : 0;
        m_topClosed = record.topClosed ? 1 : 0;
        m_bottomClosed = record.bottomClosed ? 1 : 0;
    }

    // IVMXBoxObjectInstance
    STDMETHOD(get_FillColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_fillColor, pVal); }
    STDMETHOD(put_FillColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_fillColor, newVal); }
    STDMETHOD(get_CornerEllipseWidth)(long* pVal) override { return property_access::GetValue(m_cornerEllipseWidth, pVal); }
    STDMETHOD(put_CornerEllipseWidth)(long newVal) override { return property_access::PutValue(m_cornerEllipseWidth, newVal); }
    STDMETHOD(get_CornerEllipseHeight)(long* pVal) override { return property_access::GetValue(m_cornerEllipseHeight, pVal); }
    STDMETHOD(put_CornerEllipseHeight)(long newVal) override { return property_access::PutValue(m_cornerEllipseHeight, newVal); }
    // The flags go through GetFlag and PutFlag rather than GetValue and PutValue because field and
    // interface differ in type: the field is a byte, while VARIANT_BOOL is 16 bits wide with -1
    // for true.
    STDMETHOD(get_TopClosed)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_topClosed, pVal); }
    STDMETHOD(put_TopClosed)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_topClosed, newVal); }
    STDMETHOD(get_BottomClosed)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_bottomClosed, pVal); }
    STDMETHOD(put_BottomClosed)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_bottomClosed, newVal); }
    STDMETHOD(get_HasDropShadow)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_hasDropShadow, pVal); }
    STDMETHOD(put_HasDropShadow)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_hasDropShadow, newVal); }

    DECLARE_PROPERTY_WALK(IVMXBoxObjectInstance)

    // The drawing part, then the class's own members.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        IVMXDrawingObjectInstanceImpl::WalkProperties(w);
        using I = IVMXBoxObjectInstance;
        // Each entry ties a property name to its field and its accessor pair. The order of the
        // calls is the order in which a walker meets the properties, so moving an entry changes
        // that order for every walker.
        w.Value(L"FillColor", m_fillColor, &I::get_FillColor, &I::put_FillColor);
        w.Value(L"CornerEllipseWidth", m_cornerEllipseWidth, &I::get_CornerEllipseWidth, &I::put_CornerEllipseWidth);
        w.Value(L"CornerEllipseHeight", m_cornerEllipseHeight, &I::get_CornerEllipseHeight, &I::put_CornerEllipseHeight);
        w.Flag(L"TopClosed", m_topClosed, &I::get_TopClosed, &I::put_TopClosed);
        w.Flag(L"BottomClosed", m_bottomClosed, &I::get_BottomClosed, &I::put_BottomClosed);
        w.Flag(L"HasDropShadow", m_hasDropShadow, &I::get_HasDropShadow, &I::put_HasDropShadow);
    }

private:
    // These defaults equal those of ImportRecord, so importing a record nobody filled in leaves
    // the members of this class as they are on a new object.
    OLE_COLOR m_fillColor = 0;
    long m_cornerEllipseWidth = 0;
    long m_cornerEllipseHeight = 0;
    BYTE m_topClosed = 0;
    BYTE m_bottomClosed = 0;
    BYTE m_hasDropShadow = 0;
};
