// A line drawn inside a cross-tab grid: the drawing properties and the place of the line in the
// grid (GridLineType, undefined until set).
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

class CGridLineInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridLineInstance, &CLSID_GridLineInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXGridLineInstance>,
      public ISXmlSerializableImpl<CGridLineInstance, &g_GridLineInstanceXmlTypeName>,
      public Cloneable<CGridLineInstance, IVMXDrawingObjectInstanceImpl<IVMXGridLineInstance, &IID_IVMXGridLineInstance>,
                       IVMXGridLineInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGridLineInstance)
        COM_INTERFACE_ENTRY(IVMXGridLineInstance)
        COM_INTERFACE_ENTRY(IVMXDrawingObjectInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridLineInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridLineInstance)

    // What the import writes into a new object, as the setters would; GridLineType stays
    // undefined.
    struct ImportRecord {
        DrawingRecord drawing;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept { ImportDrawing(record.drawing, arena); }

    // IVMXGridLineInstance
    STDMETHOD(get_GridLineType)(VxGridLineEnum* pVal) override { return property_access::GetValue(m_gridLineType, pVal); }
    STDMETHOD(put_GridLineType)(VxGridLineEnum newVal) override { return property_access::PutValue(m_gridLineType, newVal); }

    DECLARE_PROPERTY_WALK(IVMXGridLineInstance)

    // The drawing part, then the class's own members.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        IVMXDrawingObjectInstanceImpl::WalkProperties(w);
        using I = IVMXGridLineInstance;
        w.Enum(L"GridLineType", m_gridLineType, CGridLineTypeEnumTagMap::Instance(), &I::get_GridLineType, &I::put_GridLineType);
    }

private:
    VxGridLineEnum m_gridLineType = vxGridLineUndefined;
};
