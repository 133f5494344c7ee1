// The report objects of a section, and the in-grid and section-head objects of the grid objects.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "CloneableCollection.h"
#include "GetMainInterface.h"
#include "IQNComPtrCollectionImpl.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/ISupportErrorInfoImpl.h"

// Gets its collection methods, cloning and XML support from base templates, and adds only the
// interface map and the XML item name itself. The class passes itself to those templates so that
// they can reach the final type at compile time.
class CReportObjectInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CReportObjectInstances, &CLSID_ReportObjectInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXReportObjectInstances>,
      public CloneableCollection<CReportObjectInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXReportObjectInstances, &IID_IVMXReportObjectInstances, IVMXReportObjectInstance, 64>,
                                 IVMXReportObjectInstances, IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CReportObjectInstances, &g_ReportObjectInstancesXmlTypeName> {
public:
    // In the map below, IDispatch is answered through IVMXReportObjectInstances. ATL takes the
    // object's IUnknown from the first entry, so that entry must remain a plain interface entry.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CReportObjectInstances)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXReportObjectInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // One call serves both directions, chosen by load, so saving and loading use the same item
        // name.
        SerializeItemsXml(element, load, context, L"ReportObjectInstance");
    }
};
