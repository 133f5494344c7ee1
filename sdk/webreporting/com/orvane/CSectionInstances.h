// The sections of a page.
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

// Keeps the sections as a collection of IVMXSectionInstance pointers, with the list behaviour,
// cloning and XML persistence all coming from the base templates. SerializeXml is the one step
// supplied here: it passes loads and saves alike to the inherited item serializer.
class CSectionInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CSectionInstances, &CLSID_SectionInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXSectionInstances>,
      public CloneableCollection<CSectionInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXSectionInstances, &IID_IVMXSectionInstances, IVMXSectionInstance, 32>,
                                 IVMXSectionInstances, IVMXSectionInstance>,
      public ISXmlSerializableImpl<CSectionInstances, &g_SectionInstancesXmlTypeName> {
public:
    // QueryInterface answers from this map alone, so an interface added to the bases stays
    // unreachable for clients until it has an entry here.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CSectionInstances)
        COM_INTERFACE_ENTRY(IVMXSectionInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXSectionInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXSectionInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The same tag serves both directions; changing it would keep documents saved earlier from
        // loading their items.
        SerializeItemsXml(element, load, context, L"SectionInstance");
    }
};
