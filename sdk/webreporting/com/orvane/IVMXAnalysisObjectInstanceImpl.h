// The analysis layer of charts and maps: the kind of grid the chart or map draws on, which decides
// whether the object offers a drill-down (only a group grid does).
//
//     class CChartObjectInstance : ...,
//         public Cloneable<CChartObjectInstance,
//                          IVMXAnalysisObjectInstanceImpl<CChartObjectInstance, vxObjectInstanceKindChartObject,
//                                                         IVMXChartObjectInstance, &IID_IVMXChartObjectInstance>,
//                          IVMXReportObjectInstance>
#pragma once

#include <windows.h>

#include "EnumTagMaps.h"
#include "IVMXGraphicObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXAnalysisObjectInstanceImpl : public IVMXGraphicObjectInstanceImpl<T, kKind, I, piid> {
    using Graphic = IVMXGraphicObjectInstanceImpl<T, kKind, I, piid>;

public:
    // The graphic layer's import and the grid type.
    struct ImportRecord : Graphic::ImportRecord {
        long analysisGridType = vxAnalysisGridGroup;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Graphic::Import(record, arena);
        m_analysisGridType = record.analysisGridType;
    }

    // IVMXAnalysisObjectInstance
    STDMETHOD(get_AnalysisGridType)(long* pVal) override { return property_access::GetValue(m_analysisGridType, pVal); }
    STDMETHOD(put_AnalysisGridType)(long newVal) override
    {
        return property_access::PutValue(m_analysisGridType, newVal);
    }
    STDMETHOD(CanBeDrillDown)(VARIANT_BOOL* pvbCanBeDrillDown) override
    {
        return property_access::GetFlag(m_analysisGridType == vxAnalysisGridGroup ? 1 : 0, pvbCanBeDrillDown);
    }

    // The graphic layer's part, then the grid type.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using A = IVMXAnalysisObjectInstance;
        Graphic::WalkProperties(w);
        w.Enum(L"AnalysisGridType", m_analysisGridType, CAnalysisGridTypeEnumTagMap::Instance(),
               &A::get_AnalysisGridType, &A::put_AnalysisGridType);
    }

private:
    long m_analysisGridType = vxAnalysisGridGroup;
};
