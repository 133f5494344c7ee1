// A line drawn on a page: the drawing properties alone.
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

class CLineObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CLineObjectInstance, &CLSID_LineObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXLineObjectInstance>,
      public ISXmlSerializableImpl<CLineObjectInstance, &g_LineObjectInstanceXmlTypeName>,
      public Cloneable<CLineObjectInstance, IVMXDrawingObjectInstanceImpl<IVMXLineObjectInstance, &IID_IVMXLineObjectInstance>,
                       IVMXLineObjectInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CLineObjectInstance)
        COM_INTERFACE_ENTRY(IVMXLineObjectInstance)
        COM_INTERFACE_ENTRY(IVMXDrawingObjectInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXLineObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXLineObjectInstance)

    // What the import writes into a new object, as the setters would: the drawing part alone.
    using ImportRecord = DrawingRecord;
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept { ImportDrawing(record, arena); }

    DECLARE_PROPERTY_WALK(IVMXLineObjectInstance)

    // The drawing part; a line adds nothing of its own.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        // The call must name the base: an unqualified WalkProperties would find this same template
        // and recurse without end. A property added to lines alone would be walked after this
        // call, as the other report objects do with theirs.
        IVMXDrawingObjectInstanceImpl::WalkProperties(w);
    }
};
