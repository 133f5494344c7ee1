// The controls of a toolbar. Not persisted: its class name is the fixed "ToolbarControls".
#pragma once

#include <windows.h>

#include "CloneableCollection.h"
#include "GetMainInterface.h"
#include "IQNComPtrCollectionImpl.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/ISupportErrorInfoImpl.h"

// Collects toolbar controls of different kinds through their common interface,
// IVMXToolbarControlBase. Storage, element calls and cloning come from the bases; the class adds
// the interface map and the literal class name.
class CToolbarControls
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarControls, &CLSID_ToolbarControls>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarControls>,
      public CloneableCollection<CToolbarControls,
                                 IQNComPtrCollectionDispatchImpl<IVMXToolbarControls, &IID_IVMXToolbarControls, IVMXToolbarControlBase>,
                                 IVMXToolbarControls, IVMXToolbarControlBase> {
public:
    // ISPersistXml is not in the map, so QueryInterface refuses it. The first entry also answers
    // for IUnknown.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CToolbarControls)
        COM_INTERFACE_ENTRY(IVMXToolbarControls)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarControls)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControls)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarControls"; }
};
