// The report object of a chart: the common layer, the graphic layer with its image and the analysis
// layer with the grid it draws on, nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXAnalysisObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Puts a chart together from templates and adds no field or accessor of its own.
// IVMXAnalysisObjectInstanceImpl brings the properties and is given the chart's kind constant,
// Cloneable wraps that layer, and ISXmlSerializableImpl adds ISPersistXml under the chart's type
// name. QueryInterface answers for the chart interface and the more general ones listed in the
// map, and IDispatch goes through IVMXChartObjectInstance. In ATL the first map entry also answers
// IUnknown, so it must stay a plain interface entry.
class CChartObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CChartObjectInstance, &CLSID_ChartObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXChartObjectInstance>,
      public Cloneable<CChartObjectInstance,
                       IVMXAnalysisObjectInstanceImpl<CChartObjectInstance, vxObjectInstanceKindChartObject,
                                                      IVMXChartObjectInstance, &IID_IVMXChartObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CChartObjectInstance, &g_ChartObjectInstanceXmlTypeName> {
public:
    // A registration pass of the server writes no registry entries for this class.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CChartObjectInstance)
        COM_INTERFACE_ENTRY(IVMXChartObjectInstance)
        COM_INTERFACE_ENTRY(IVMXAnalysisObjectInstance)
        COM_INTERFACE_ENTRY(IVMXGraphicObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXChartObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)

    DECLARE_PROPERTY_WALK(IVMXChartObjectInstance)
};
