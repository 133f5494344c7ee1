// The group-tree factory: turns one group-tree stream into a group tree. It reads the stream with
// the record reader, builds the nodes while reading (a node goes under the parent its path of
// child indexes names, at the index the path ends with), re-nests the children of hierarchical
// groups by their level in the hierarchy, and attaches the stream's view context and debug
// information.
//
// A hostile stream is bounded: a request pads child lists with at most kMaxPadding placeholders
// in all, a node must name a free place, and the finished tree nests at most kMaxNestingDepth
// levels below its root, so no walk over it runs out of stack.
//
// One factory serves one request at a time: a caller on another thread waits until the request in
// progress has ended (StreamRequests), and then gets the same answer as a request alone.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFDebugInformation.h"
#include "EPFViewContext.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "StreamRequest.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CETFFactory
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CETFFactory, &CLSID_ETFFactory>,
      public ISupportErrorInfoImpl<&IID_IVMXETFFactory>,
      public IDispatchImpl<IVMXETFFactory, &IID_IVMXETFFactory, &LIBID_VelmoraDadidedLib, 13, 0> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CETFFactory)
        COM_INTERFACE_ENTRY(IVMXETFFactory)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXETFFactory)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // Placeholders one request may add to child lists, all lists together.
    static constexpr ULONG kMaxPadding = 1u << 20;
    // Entries one request may reserve in child lists ahead of their children, all lists together:
    // a list is given room for the number of children its node's record tells when its first
    // child comes; what a hostile count can make a request hold unused stays bounded.
    static constexpr ULONG kMaxReserve = 1u << 20;

    CETFFactory() noexcept;
    void FinalRelease();

    // IVMXETFFactory
    STDMETHOD(GetGroupTree)(VARIANT etfData, IVMXGroupTree** ppGroupTree) override;

private:
    void StartRequest();
    HRESULT ReadTreeStream(IStream* stream);
    // false when the record fails; after tells the loop what to do next.
    bool HandleTreeRecord(USHORT tag, RecordStep& after);
    bool ReadTreeHeader();
    void AllocLevelFlags(USHORT count);
    bool ReadTreeNode();
    bool ReadTreeOptions();
    // The parent, held by the root or the path below (until the next call), or null.
    IVMXGroupTreeNode* FindParentByPath(ULONG level, const ULONG* path);
    // Puts node at index of parent's children: into the placeholder there, or after padding up to
    // it. false when the place is taken or the padding budget would run out.
    bool PlaceNode(IVMXGroupTreeNode* parent, ULONG index, IVMXGroupTreeNode* node);
    // Room in the empty children for the NumberOfChildren of parent, within the reserve budget.
    void ReserveChildren(IVMXGroupTreeNode* parent, IVMXGroupTreeNodes* children);
    // false when a level jump finds no node to descend into; raises when the tree nests too deep.
    bool NormalizeChildNodes(IVMXGroupTreeNode* root);
    CComPtr<IVMXGroupTreeNode> FinishTreeRoot();
    // The records read as objects on the tree; their strings live in arena.
    HRESULT AttachViewContext(IVMXGroupTree* tree, const StringArenaRef& arena);

    // The byte array's class object, the record reader and the lock of the request in progress.
    StreamRequests m_requests;
    // The nodes' child collections are made through the GroupTreeNodes class object held here.
    HeldClassObject m_childCollections;
    ITSLVReader* m_reader = nullptr;  // the request's reader, while the records are read
    CComPtr<IVMXGroupTreeNode> m_root;
    // The nodes along the path the last node was placed by (m_pathNodes[i] at depth i + 1, reached
    // through m_pathIndexes[0..i]): consecutive nodes mostly share their parent, and a place once
    // filled keeps its node while the stream is read.
    std::vector<ULONG> m_pathIndexes;
    std::vector<CComPtr<IVMXGroupTreeNode>> m_pathNodes;
    // The node the last node was placed under and its children.
    CComPtr<IVMXGroupTreeNode> m_placedUnder;
    CComPtr<IVMXGroupTreeNodes> m_placedInto;
    // Whether the finished tree needs its children re-nested: a node with a level in the hierarchy
    // above 0 was read, or placeholders are left unfilled.
    bool m_levelsInHierarchy = false;
    ULONG m_openPlaceholders = 0;
    bool m_hierarchicalTree = false;
    USHORT m_levelCount = 0;
    std::vector<ULONG> m_levelFlags;
    USHORT m_optionValue = 0;
    bool m_newQueryOption = false;
    bool m_hierarchicalGroupOption = false;
    std::unique_ptr<CEPFViewContext> m_viewContext;
    std::unique_ptr<CEPFDebugInformation> m_debugInformation;
    StringArenaRef m_arena;
    ULONG m_paddingLeft = kMaxPadding;
    ULONG m_reserveLeft = kMaxReserve;
};
