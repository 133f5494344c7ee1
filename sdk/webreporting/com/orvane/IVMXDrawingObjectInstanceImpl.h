// What the lines, boxes and grid lines share: start and end point, line colour, style and
// thickness, the object name and the style-sheet name, with their dispatch accessors and the first
// part of the property walk.
//
//     class CBoxObjectInstance : ...,
//         public Cloneable<CBoxObjectInstance,
//                          IVMXDrawingObjectInstanceImpl<IVMXBoxObjectInstance, &IID_IVMXBoxObjectInstance>,
//                          IVMXBoxObjectInstance>
//
// The class's WalkProperties calls this layer's first, then walks its own members. The two names
// are twin strings (CurrentString.h) without an Ex interface: the import leaves them pointing into
// its arena, which the object then keeps; a setter stores a copy, a null text empties the member.
// There are no children: deep and shallow copies are the same.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "EnumTagMaps.h"
#include "ClassKit.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "CurrentString.h"
#include "StringArenaRef.h"

// What the import writes into the drawing part of a new object (its class's ImportRecord holds
// it); what it leaves keeps the default. The names are texts of the import's arena.
struct DrawingRecord {
    long startX = 0;
    long startY = 0;
    long endX = 0;
    long endY = 0;
    OLE_COLOR lineColor = 0;
    RdmLineStyle lineStyle = static_cast<RdmLineStyle>(1);
    long lineThickness = 0;
    const wchar_t* objectName = nullptr;
    const wchar_t* styleSheetName = nullptr;
};

// I: the class's dispatch interface (derived from IVMXDrawingObjectInstance) with its IID.
template <class I, const IID* piid>
class IVMXDrawingObjectInstanceImpl : public ClassDispatch<I, piid> {
public:
    // IVMXDrawingObjectInstance
    STDMETHOD(get_StartX)(long* pVal) override { return property_access::GetValue(m_startX, pVal); }
    STDMETHOD(put_StartX)(long newVal) override { return property_access::PutValue(m_startX, newVal); }
    STDMETHOD(get_StartY)(long* pVal) override { return property_access::GetValue(m_startY, pVal); }
    STDMETHOD(put_StartY)(long newVal) override { return property_access::PutValue(m_startY, newVal); }
    STDMETHOD(get_EndX)(long* pVal) override { return property_access::GetValue(m_endX, pVal); }
    STDMETHOD(put_EndX)(long newVal) override { return property_access::PutValue(m_endX, newVal); }
    STDMETHOD(get_EndY)(long* pVal) override { return property_access::GetValue(m_endY, pVal); }
    STDMETHOD(put_EndY)(long newVal) override { return property_access::PutValue(m_endY, newVal); }
    STDMETHOD(get_LineColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_lineColor, pVal); }
    STDMETHOD(put_LineColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_lineColor, newVal); }
    STDMETHOD(get_LineStyle)(RdmLineStyle* pVal) override { return property_access::GetValue(m_lineStyle, pVal); }
    STDMETHOD(put_LineStyle)(RdmLineStyle newVal) override { return property_access::PutValue(m_lineStyle, newVal); }
    STDMETHOD(get_LineThickness)(long* pVal) override { return property_access::GetValue(m_lineThickness, pVal); }
    STDMETHOD(put_LineThickness)(long newVal) override { return property_access::PutValue(m_lineThickness, newVal); }
    // A copy of the held name, null when none is held.
    STDMETHOD(get_ObjectName)(BSTR* pVal) override { return property_access::GetTwin(m_objectName, pVal); }
    STDMETHOD(put_ObjectName)(BSTR newVal) override { return property_access::PutTwin(m_objectName, newVal); }
    STDMETHOD(get_StyleSheetName)(BSTR* pVal) override { return property_access::GetTwin(m_styleSheetName, pVal); }
    STDMETHOD(put_StyleSheetName)(BSTR newVal) override { return property_access::PutTwin(m_styleSheetName, newVal); }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using D = IVMXDrawingObjectInstance;
        w.Value(L"StartX", m_startX, &D::get_StartX, &D::put_StartX);
        w.Value(L"StartY", m_startY, &D::get_StartY, &D::put_StartY);
        w.Value(L"EndX", m_endX, &D::get_EndX, &D::put_EndX);
        w.Value(L"EndY", m_endY, &D::get_EndY, &D::put_EndY);
        w.Value(L"LineColor", m_lineColor, &D::get_LineColor, &D::put_LineColor);
        w.Value(L"LineThickness", m_lineThickness, &D::get_LineThickness, &D::put_LineThickness);
        w.Enum(L"LineStyle", m_lineStyle, CLineStyleEnumTagMap::Instance(), &D::get_LineStyle, &D::put_LineStyle);
        w.Arena(m_arena);
        w.Twin(L"ObjectName", m_objectName, &D::get_ObjectName, &D::put_ObjectName);
        w.Twin(L"StyleSheetName", m_styleSheetName, &D::get_StyleSheetName, &D::put_StyleSheetName);
    }

protected:
    // arena: where the record's names live (kept only when there is one).
    void ImportDrawing(const DrawingRecord& record, const StringArenaRef& arena) noexcept
    {
        m_startX = record.startX;
        m_startY = record.startY;
        m_endX = record.endX;
        m_endY = record.endY;
        m_lineColor = record.lineColor;
        m_lineStyle = record.lineStyle;
        m_lineThickness = record.lineThickness;
        m_objectName.SetPointer(record.objectName);
        m_styleSheetName.SetPointer(record.styleSheetName);
        if (record.objectName || record.styleSheetName)
            m_arena = arena;
    }

private:
    long m_startX = 0;
    long m_startY = 0;
    long m_endX = 0;
    long m_endY = 0;
    OLE_COLOR m_lineColor = 0;
    long m_lineThickness = 0;
    RdmLineStyle m_lineStyle = static_cast<RdmLineStyle>(1);
    StringArenaRef m_arena;  // keeps the imported names alive
    CurrentString m_objectName;
    CurrentString m_styleSheetName;
};
