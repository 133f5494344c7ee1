// The child nodes of a group-tree node. Made empty without room (most nodes of a tree have no
// children); the import gives a list room for the children its node's record tells.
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

class CGroupTreeNodes
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGroupTreeNodes, &CLSID_GroupTreeNodes>,
      public ISupportErrorInfoImpl<&IID_IVMXGroupTreeNodes>,
      public CloneableCollection<CGroupTreeNodes,
                                 IQNComPtrCollectionDispatchImpl<IVMXGroupTreeNodes, &IID_IVMXGroupTreeNodes, IVMXGroupTreeNode, 0>,
                                 IVMXGroupTreeNodes, IVMXGroupTreeNode>,
      public ISXmlSerializableImpl<CGroupTreeNodes, &g_GroupTreeNodesXmlTypeName> {
public:
    // No registry script belongs to this class, so registering the module writes no entries for
    // it.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CGroupTreeNodes)
        COM_INTERFACE_ENTRY(IVMXGroupTreeNodes)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGroupTreeNodes)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGroupTreeNodes)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // One call serves both directions, with load choosing between them, so saving and loading
        // agree on the item name.
        SerializeItemsXml(element, load, context, L"GroupTreeNode");
    }
};
