// The list items of a toolbar combo box. Not persisted: its class name is the fixed
// "ToolbarListItemCollection".
#pragma once

#include <windows.h>

#include "CloneableCollection.h"
#include "GetMainInterface.h"
#include "IQNComPtrCollectionImpl.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/ISupportErrorInfoImpl.h"

// Assembles a COM collection of IVMXToolbarListItem objects entirely from base templates. The
// dispatch collection implementation is handed to CloneableCollection as its base, so cloning sits
// on top of the item handling, and the class adds only its interface map, main interface and fixed
// name. An IDispatch query is answered through IVMXToolbarListItemCollection.
class CToolbarListItemCollection
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarListItemCollection, &CLSID_ToolbarListItemCollection>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarListItemCollection>,
      public CloneableCollection<CToolbarListItemCollection,
                                 IQNComPtrCollectionDispatchImpl<IVMXToolbarListItemCollection, &IID_IVMXToolbarListItemCollection, IVMXToolbarListItem>,
                                 IVMXToolbarListItemCollection, IVMXToolbarListItem> {
public:
    // The class carries no registry script, so ATL's registration step has nothing to write for
    // it.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CToolbarListItemCollection)
        COM_INTERFACE_ENTRY(IVMXToolbarListItemCollection)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarListItemCollection)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarListItemCollection)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarListItemCollection"; }
};
