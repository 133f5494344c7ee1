// The group tree as a client and the import see it: its searches over trees of registered nodes,
// the re-rooting a hit makes, copy, compare, XML and the attached view context and debug
// information.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ObjectCreation.h"
#include "CGroupTree.h"
#include "ComClient.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "StringArenaRef.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

// Created through the registered ProgID, as a client would do it. Only the arena test builds the
// class directly, because it needs members that the interface does not offer.
CComPtr<IVMXGroupTree> NewTree() { return CreateAs<IVMXGroupTree>(L"VelmoraDadided.GroupTree"); }
CComPtr<IVMXGroupTreeNode> NewNode() { return CreateAs<IVMXGroupTreeNode>(L"VelmoraDadided.GroupTreeNode"); }

template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed)));
    return typed;
}

// A VARIANT holding an array of the element type with the entries; two dimensions on request.
CComVariant PathVariant(std::initializer_list<long> entries, VARTYPE type = VT_I4, UINT dims = 1)
{
    // The second bound has a single element and is read only when dims is 2. With no entries the
    // first bound is 0, which gives a valid but empty array rather than a null one.
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(entries.size()), 0}, {1, 0}};
    SAFEARRAY* array = SafeArrayCreate(type, dims, bounds);
    long index[2] = {0, 0};
    for (long e : entries) {
        // Copies as many bytes as the element type has. For VT_I2 these are the low two bytes of
        // the long on little-endian Windows, so small entries such as 1 keep their value.
        SafeArrayPutElement(array, index, &e);
        ++index[0];
    }
    CComVariant v;
    // From here the variant owns the array and destroys it when cleared, so the array needs no
    // SafeArrayDestroy of its own.
    v.vt = VT_ARRAY | type;
    v.parray = array;
    return v;
}

// Keeps a missing node apart from an unnamed one: null gives "<null>", while a node with a null or
// an empty name gives "". Tests that expect "" therefore mean the unnamed root.
std::wstring NameOf(IVMXGroupTreeNode* node)
{
    if (!node)
        return L"<null>";
    CComBSTR name;
    EXPECT_EQ(S_OK, node->get_GroupName(&name));
    return name.m_str ? std::wstring(name.m_str) : L"";
}

CComPtr<IVMXGroupTreeNode> RootOf(IVMXGroupTree* tree)
{
    CComPtr<IVMXGroupTreeNode> root;
    EXPECT_EQ(S_OK, tree->get_TreeRoot(&root));
    return root;
}

// Names in child order, so a comparison with a vector checks number, order and names at once. A
// null child would show up as "<null>".
std::vector<std::wstring> ChildNames(IVMXGroupTreeNode* node)
{
    std::vector<std::wstring> names;
    long count = 0;
    EXPECT_EQ(S_OK, node->GetNumberOfLoadedSubgroups(&count));
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXGroupTreeNode> child;
        EXPECT_EQ(S_OK, node->GetNthSubgroup(i, &child));
        names.push_back(NameOf(child));
    }
    return names;
}

// GetErrorInfo hands over the thread's error object and clears it, so this must follow the failing
// call directly and a second call finds nothing. No error object gives "", and one whose source is
// null gives "?", so a result other than "" proves that error information was set.
std::wstring ErrorSource()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    CComBSTR source;
    info->GetSource(&source);
    return source.m_str ? std::wstring(source.m_str) : L"?";
}

// The import's shape of a tree: an unnamed root with A (path {0}) and B (path {1}), B with C
// (path {1, 0}). The paths are the caller's arrays, as the import's live in its arena.
struct SampleTree {
    // Declared before the nodes because members are initialized in order and the nodes are given
    // pointers to these arrays. Moving them below the nodes would hand out arrays that are not
    // filled yet.
    ULONG pathA[1] = {0};
    ULONG pathB[1] = {1};
    ULONG pathC[2] = {1, 0};
    CComPtr<IVMXGroupTree> tree = NewTree();
    CComPtr<IVMXGroupTreeNode> root = NewNode(), a = Named(L"A", pathA, 1), b = Named(L"B", pathB, 1),
                               c = Named(L"C", pathC, 2);

    SampleTree()
    {
        // The order of the calls fixes the order of the children, A before B. The tests for broken
        // and cyclic trees depend on it, as a depth-first search has to pass A before it gets to B
        // and C.
        root->AddSubgroup(a);
        root->AddSubgroup(b);
        b->AddSubgroup(c);
        tree->put_TreeRoot(root);
    }

    static CComPtr<IVMXGroupTreeNode> Named(const wchar_t* name, ULONG* path, ULONG level)
    {
        CComPtr<IVMXGroupTreeNode> node = NewNode();
        node->put_GroupName(CComBSTR(name));
        // The level is the number of path entries, 1 for A and B and 2 for C. The path is set
        // through the Ex interface, and this stored path, not the node's position in the tree, is
        // what an array search compares.
        As<IVMXGroupTreeNodeEx>(node.p)->setGroupPath(level, path);
        return node;
    }

    // Searches and checks the result code. A null return with S_OK means no hit. A hit changes the
    // tree's root, so a second call on the same sample searches what the first one left.
    CComPtr<IVMXGroupTree> ByArrayPath(std::initializer_list<long> path, HRESULT expected = S_OK)
    {
        CComPtr<IVMXGroupTree> subtree;
        EXPECT_EQ(expected, tree->FindSubtreeByArrayPath(PathVariant(path), &subtree));
        return subtree;
    }
};

TEST(GroupTree, NewTreeAnswersItsInterfacesAndDefaults)
{
    CComPtr<IVMXGroupTree> tree = NewTree();
    ASSERT_TRUE(tree);
    ExpectInterfaceTable(tree, {IID_IVMXGroupTree, IID_IVXDebugInfo, IID_IDispatch, IID_ISPersistXml,
                                IID_ISupportErrorInfo},
                         {IID_IVMXGroupTreeNode, IID_IVMXGroupTreeNodeEx});
    EXPECT_FALSE(RootOf(tree));
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(S_OK, tree->get_IsHierarchicalTree(&flag));
    EXPECT_EQ(0, flag);
    CComBSTR className;
    EXPECT_EQ(S_OK, tree->get_ClassName(&className));
    EXPECT_STREQ(L"VelmoraDadided13.GroupTree", className);

    EXPECT_EQ(E_POINTER, tree->get_TreeRoot(nullptr));
    EXPECT_EQ(E_POINTER, tree->get_IsHierarchicalTree(nullptr));

    // The 16-bit value is kept as put.
    EXPECT_EQ(S_OK, tree->put_IsHierarchicalTree(1));
    // Unlike a flag that is normalized to VARIANT_TRUE, the 1 comes back as 1 and not as -1.
    EXPECT_EQ(S_OK, tree->get_IsHierarchicalTree(&flag));
    EXPECT_EQ(1, flag);
}

TEST(GroupTree, DebugInfoHoldsTheAttachedObjects)
{
    CComPtr<IVMXGroupTree> tree = NewTree();
    CComPtr<IVXDebugInfo> info = As<IVXDebugInfo>(tree.p);
    CComPtr<IVXViewContext> context = CreateAs<IVXViewContext>(L"VelmoraDadided.ViewContext");
    CComPtr<IVXDebugInformation> debug = CreateAs<IVXDebugInformation>(L"VelmoraDadided.DebugInformation");
    ASSERT_TRUE(context && debug);

    CComPtr<IVXViewContext> gotContext;
    CComPtr<IVXDebugInformation> gotDebug;
    EXPECT_EQ(S_OK, info->getViewContext(&gotContext));
    EXPECT_EQ(S_OK, info->getDebugInformation(&gotDebug));
    EXPECT_FALSE(gotContext || gotDebug);
    EXPECT_EQ(E_POINTER, info->getViewContext(nullptr));
    EXPECT_EQ(E_POINTER, info->getDebugInformation(nullptr));

    EXPECT_EQ(S_OK, info->setViewContext(context));
    EXPECT_EQ(S_OK, info->setDebugInformation(debug));
    // The same CComPtrs can be filled again without a release because the first reads left both of
    // them null.
    EXPECT_EQ(S_OK, info->getViewContext(&gotContext));
    EXPECT_EQ(S_OK, info->getDebugInformation(&gotDebug));
    EXPECT_EQ(context.p, gotContext.p);
    EXPECT_EQ(debug.p, gotDebug.p);

    // Neither travels with a clone.
    CComPtr<IVMXGroupTree> clone;
    ASSERT_EQ(S_OK, tree->Clone(VARIANT_TRUE, &clone));
    CComPtr<IVXViewContext> cloneContext;
    EXPECT_EQ(S_OK, As<IVXDebugInfo>(clone.p)->getViewContext(&cloneContext));
    EXPECT_FALSE(cloneContext);

    // Gives up the reference from the earlier read before the address is passed again, as the
    // getter overwrites the pointer without releasing it.
    gotContext.Release();
    EXPECT_EQ(S_OK, info->setViewContext(nullptr));
    EXPECT_EQ(S_OK, info->getViewContext(&gotContext));
    EXPECT_FALSE(gotContext);
}

TEST(GroupTree, ArrayPathHitReRootsThisTreeAboveTheNodeFound)
{
    SampleTree s;
    CComPtr<IVMXGroupTree> subtree;
    CComPtr<IVMXGroupTreeNode> parent;
    // The path {1, 0} belongs to C, so the parent returned is B. The subtree returned is no new
    // object but the searched tree itself, now with another root.
    ASSERT_EQ(S_OK, s.tree->FindSubtreeByArrayPathEx(PathVariant({1, 0}), &subtree, &parent));
    EXPECT_EQ(s.tree.p, subtree.p);
    EXPECT_EQ(s.b.p, parent.p);

    CComPtr<IVMXGroupTreeNode> newRoot = RootOf(s.tree);
    ASSERT_TRUE(newRoot);
    EXPECT_NE(s.root.p, newRoot.p);
    EXPECT_EQ(L"Velmora Report SubGroup Root", NameOf(newRoot));
    CComPtr<IVMXGroupTreeNode> only;
    EXPECT_EQ(S_OK, newRoot->GetNthSubgroup(0, &only));
    EXPECT_EQ(s.c.p, only.p);
    EXPECT_EQ(std::vector<std::wstring>{L"C"}, ChildNames(newRoot));
    EXPECT_EQ(std::vector<std::wstring>{L"C"}, ChildNames(s.b));  // shared, not moved
    VARIANT_BOOL visible = 0;
    // Start values the new root cannot have, so that the zeros expected below are known to come
    // from the getters.
    long children = -1;
    ULONG level = 99;
    newRoot->get_IsVisible(&visible);
    newRoot->get_NumberOfChildren(&children);
    newRoot->get_GroupLevel(&level);
    EXPECT_EQ(VARIANT_TRUE, visible);
    // NumberOfChildren is a stored property and not a count of the loaded nodes: it is 0 although
    // C hangs below this root.
    EXPECT_EQ(0, children);
    EXPECT_EQ(0u, level);

    // A is no longer below the root.
    EXPECT_FALSE(s.ByArrayPath({0}));
    // The search for {0} was a miss, and a miss keeps the current root. That root is still the one
    // from the first hit, so the sample's original root does not come back by itself.
    EXPECT_EQ(newRoot.p, RootOf(s.tree).p);
}

TEST(GroupTree, ArrayPathArguments)
{
    struct Case {
        const char* what;
        CComVariant path;
        HRESULT expected;
        const wchar_t* foundParent;  // null: no hit
    };
    CComVariant byRef;
    // Owns the array that byRef points to, so it has to live as long as the cases do. Clearing a
    // VT_BYREF variant frees nothing, so the array is destroyed once, by this variable.
    CComVariant target = PathVariant({1});
    byRef.vt = VT_ARRAY | VT_I4 | VT_BYREF;
    byRef.pparray = &target.parray;
    // An unusable argument gives E_FAIL, while a usable path that matches no node gives S_OK and
    // null results. An expected parent of L"" is a hit below the unnamed root, as for {0} and {1}.
    // Only nullptr stands for no hit.
    const Case cases[] = {
        {"first in depth-first order", PathVariant({0}), S_OK, L""},
        {"unsigned entries", PathVariant({1, 0}, VT_UI4), S_OK, L"B"},
        {"by reference", byRef, S_OK, L""},
        {"no such path", PathVariant({1, 5}), S_OK, nullptr},
        {"empty array", PathVariant({}), S_OK, nullptr},
        {"two dimensions", PathVariant({1}, VT_I4, 2), E_FAIL, nullptr},
        {"16-bit entries", PathVariant({1}, VT_I2), E_FAIL, nullptr},
        {"not an array", CComVariant(1L), E_FAIL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case, because a hit replaces the root and would spoil the cases
        // after it.
        SampleTree s;
        CComPtr<IVMXGroupTree> subtree;
        CComPtr<IVMXGroupTreeNode> parent;
        EXPECT_EQ(c.expected, s.tree->FindSubtreeByArrayPathEx(c.path, &subtree, &parent));
        if (c.foundParent) {
            EXPECT_EQ(s.tree.p, subtree.p);
            EXPECT_EQ(c.foundParent, NameOf(parent));
        } else {
            EXPECT_FALSE(subtree || parent);
            EXPECT_EQ(s.root.p, RootOf(s.tree).p);  // unchanged
        }
    }

    SampleTree s;
    CComPtr<IVMXGroupTree> subtree;
    CComPtr<IVMXGroupTreeNode> parent;
    // The Ex search needs both out-pointers. The path {0} would be a hit, so the unchanged root at
    // the end shows that the arguments are checked before anything is re-rooted.
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByArrayPathEx(PathVariant({0}), nullptr, &parent));
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByArrayPathEx(PathVariant({0}), &subtree, nullptr));
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByArrayPath(PathVariant({0}), nullptr));
    EXPECT_EQ(s.root.p, RootOf(s.tree).p);
}

TEST(GroupTree, BrokenTreesFailTheSearchWithErrorInformation)
{
    {
        SCOPED_TRACE("a node without SubGroupNodes");
        SampleTree s;
        // A comes before B, so the search for C at {1, 0} runs into the broken node on its way and
        // fails, although C itself is intact.
        s.a->put_SubGroupNodes(nullptr);
        s.ByArrayPath({1, 0}, E_FAIL);
        EXPECT_NE(L"", ErrorSource());
        EXPECT_EQ(s.root.p, RootOf(s.tree).p);
    }
    {
        SCOPED_TRACE("a null child");
        SampleTree s;
        s.b->AddSubgroup(nullptr);
        // No node has the path {2}, so the search goes through the whole tree and must reach the
        // null child behind C. A path that is found earlier would not get that far.
        s.ByArrayPath({2}, E_FAIL);
        EXPECT_NE(L"", ErrorSource());
        CComPtr<IVMXGroupTree> subtree;
        // The first name matches B. Among B's children C is not X, and the null child after it
        // makes the search fail instead of reporting no hit.
        EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByBSTRPath(CComBSTR(L"B\\X"), &subtree));
        EXPECT_EQ(s.root.p, RootOf(s.tree).p);
    }
    {
        SCOPED_TRACE("no root");
        CComPtr<IVMXGroupTree> tree = NewTree();
        CComPtr<IVMXGroupTree> subtree;
        EXPECT_EQ(E_POINTER, tree->FindSubtreeByArrayPath(PathVariant({0}), &subtree));
        EXPECT_EQ(E_POINTER, tree->FindSubtreeByBSTRPath(CComBSTR(L"A"), &subtree));
        // A path without names succeeds even without a root, and finds nothing. With a name to
        // look for, the missing root is an error.
        EXPECT_EQ(S_OK, tree->FindSubtreeByBSTRPath(CComBSTR(L""), &subtree));
        EXPECT_FALSE(subtree);
    }
}

TEST(GroupTree, PathSearchEndsOnATreeThatReachesItself)
{
    SampleTree s;
    s.c->AddSubgroup(s.b);  // B below its own child
    // No node has this path, so the search passes A, B and C and then meets B again. It stops
    // there with kCyclicObjectGraph instead of going round for ever, and leaves the root as it
    // was.
    s.ByArrayPath({7, 7}, kCyclicObjectGraph);
    EXPECT_EQ(s.root.p, RootOf(s.tree).p);
    // A hit found before the search comes round the loop still counts.
    EXPECT_EQ(s.tree.p, s.ByArrayPath({0}).p);
    // The name search goes one level per name and so ends as well.
    CComPtr<IVMXGroupTree> subtree;
    EXPECT_EQ(S_OK, s.tree->FindSubtreeByBSTRPath(CComBSTR(L"A"), &subtree));

    // B and C now hold a reference to each other, and releasing the sample alone would never free
    // them. Emptying C's child list breaks the loop.
    CComPtr<IVMXGroupTreeNodes> loop;
    s.c->get_SubGroupNodes(&loop);
    loop->RemoveAll();
}

TEST(GroupTree, NamePathSearch)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* rootChild;  // the only child of the new root; null: no hit
    };
    // Names are compared without regard to case, and leading, doubled or trailing backslashes are
    // skipped: "\B\\C\" is read as B, then C. The first name has to be a child of the root, so "C"
    // alone finds nothing. A path with no names at all hits the root itself.
    const Case cases[] = {
        {L"B\\C", L"C"},    {L"b\\c", L"C"},      {L"\\B\\\\C\\", L"C"}, {L"A", L"A"},
        {L"B\\X", nullptr}, {L"C", nullptr},      {L"", L""},            {L"\\\\", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.path)));
        SampleTree s;
        CComPtr<IVMXGroupTree> subtree;
        ASSERT_EQ(S_OK, s.tree->FindSubtreeByBSTRPath(CComBSTR(c.path), &subtree));
        CComPtr<IVMXGroupTreeNode> root = RootOf(s.tree);
        if (!c.rootChild) {
            EXPECT_FALSE(subtree);
            EXPECT_EQ(s.root.p, root.p);
            continue;
        }
        EXPECT_EQ(s.tree.p, subtree.p);
        EXPECT_EQ(L"Velmora Report SubGroup Root", NameOf(root));
        EXPECT_EQ(std::vector<std::wstring>{c.rootChild}, ChildNames(root));
        // An empty name could belong to any unnamed node, so the pointer is compared as well.
        if (!*c.rootChild) {  // no names: the old root sits below the new one
            CComPtr<IVMXGroupTreeNode> child;
            root->GetNthSubgroup(0, &child);
            EXPECT_EQ(s.root.p, child.p);
        }
    }

    SampleTree s;
    CComPtr<IVMXGroupTree> subtree;
    // A null string is refused, in contrast to the empty one above, which counts as a path without
    // names.
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByBSTRPath(nullptr, &subtree));
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByBSTRPath(CComBSTR(L"A"), nullptr));
    // A node without a name cannot be compared by name.
    s.root->AddSubgroup(NewNode());
    // Z matches neither A nor B, so the comparison gets to the unnamed third child and fails
    // there. A search for A would end before reaching it.
    EXPECT_EQ(E_UNEXPECTED, s.tree->FindSubtreeByBSTRPath(CComBSTR(L"Z"), &subtree));
}

TEST(GroupTree, NodeIDSearchUsesTheDispatchGroupPath)
{
    SampleTree s;
    CComPtr<IVMXGroupTree> subtree;
    CComPtr<IVMXGroupTreeNodeID> fromNode;
    // The ID comes from C, which does have the path {1, 0} in its native form. That form is not
    // used here: the search reads only the GroupPath put as a variant and fails without it.
    ASSERT_EQ(S_OK, s.c->GetGroupInfo(&fromNode));
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByNodeID(fromNode, &subtree));  // no dispatch GroupPath
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByNodeID(nullptr, &subtree));
    EXPECT_EQ(E_FAIL, s.tree->FindSubtreeByNodeID(fromNode, nullptr));
    EXPECT_EQ(s.root.p, RootOf(s.tree).p);

    CComPtr<IVMXGroupTreeNodeID> id = CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    // The same kind of array that FindSubtreeByArrayPath takes, so this search ends at C in the
    // same way.
    ASSERT_EQ(S_OK, id->put_GroupPath(PathVariant({1, 0})));
    ASSERT_EQ(S_OK, s.tree->FindSubtreeByNodeID(id, &subtree));
    EXPECT_EQ(s.tree.p, subtree.p);
    EXPECT_EQ(std::vector<std::wstring>{L"C"}, ChildNames(RootOf(s.tree)));
}

TEST(GroupTree, CopyCompareAndClone)
{
    SampleTree s;
    s.tree->put_IsHierarchicalTree(1);
    CComPtr<IVMXGroupTree> deep, shallow;
    // Both copies are taken before the changes further down. The shallow one shares the root node,
    // while the deep one has nodes of its own and keeps their old values when the sample's nodes
    // change.
    ASSERT_EQ(S_OK, s.tree->Clone(VARIANT_TRUE, &deep));
    ASSERT_EQ(S_OK, s.tree->Clone(VARIANT_FALSE, &shallow));
    EXPECT_EQ(s.root.p, RootOf(shallow).p);
    CComPtr<IVMXGroupTreeNode> deepRoot = RootOf(deep);
    ASSERT_TRUE(deepRoot);
    EXPECT_NE(s.root.p, deepRoot.p);
    VARIANT_BOOL flag = 0;
    deep->get_IsHierarchicalTree(&flag);
    // The copy holds VARIANT_TRUE where the source was given 1, so copying normalizes the flag
    // that a plain put leaves alone.
    EXPECT_EQ(VARIANT_TRUE, flag);

    VARIANT_BOOL equal = 0;
    EXPECT_EQ(S_OK, s.tree->Equals(deep, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    deep->put_IsHierarchicalTree(VARIANT_TRUE);  // 1 and -1 are both true
    EXPECT_EQ(S_OK, s.tree->Equals(deep, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    deep->put_IsHierarchicalTree(VARIANT_FALSE);
    EXPECT_EQ(S_OK, s.tree->Equals(deep, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    // Makes the flags agree again. Otherwise the next comparison would be unequal because of the
    // flag and would say nothing about the nodes.
    deep->put_IsHierarchicalTree(1);
    s.c->put_NumberOfChildren(4);  // the first difference deep down
    EXPECT_EQ(S_OK, s.tree->Equals(deep, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);

    // The copy's nodes carry no paths: index searches find nothing there, names still work.
    CComPtr<IVMXGroupTree> found;
    EXPECT_EQ(S_OK, deep->FindSubtreeByArrayPath(PathVariant({0}), &found));
    EXPECT_FALSE(found);
    EXPECT_EQ(S_OK, deep->FindSubtreeByBSTRPath(CComBSTR(L"B\\C"), &found));
    EXPECT_EQ(deep.p, found.p);

    CComPtr<IVMXGroupTree> target = NewTree();
    ASSERT_EQ(S_OK, s.tree->CopyTo(target, VARIANT_FALSE));
    EXPECT_EQ(s.root.p, RootOf(target).p);
}

TEST(GroupTree, XmlRoundTrip)
{
    SampleTree s;
    s.tree->put_IsHierarchicalTree(1);
    // Attached so that the test can show it is not saved: the element gets exactly two children,
    // and the loaded tree has no view context.
    As<IVXDebugInfo>(s.tree.p)->setViewContext(CreateAs<IVXViewContext>(L"VelmoraDadided.ViewContext"));
    CComPtr<IXMLDOMElement> element = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(s.tree.p)->SaveXml(element, TRUE, nullptr));
    CComPtr<IXMLDOMElement> parsed = Reparse(element);
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    EXPECT_EQ((std::vector<std::wstring>{L"IsHierarchicalTree", L"TreeRoot"}), ChildTags(parsed));
    EXPECT_EQ(L"true", TextOf(Child(parsed, L"IsHierarchicalTree")));

    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach takes over the reference from Create without adding one. The raw host pointer stays
    // usable for as long as context lives, and the factory's first reference is handed over in the
    // same way.
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<IVMXGroupTree> loaded = NewTree();
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(parsed, context));
    VARIANT_BOOL flag = 0;
    loaded->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    CComPtr<IVMXGroupTreeNode> root = RootOf(loaded);
    ASSERT_TRUE(root);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), ChildNames(root));
    VARIANT_BOOL equal = 0;
    // Compares the whole tree, so C below B is covered too, although the check before it looks
    // only at the root's children.
    EXPECT_EQ(S_OK, s.tree->Equals(loaded, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    CComPtr<IVXViewContext> viewContext;
    As<IVXDebugInfo>(loaded.p)->getViewContext(&viewContext);
    EXPECT_FALSE(viewContext);

    // Loading a tree saved without a root drops the root held.
    CComPtr<IXMLDOMElement> noRoot = NewRoot();
    CComPtr<IVMXGroupTree> empty = NewTree();
    ASSERT_EQ(S_OK, As<ISPersistXml>(empty.p)->SaveXml(noRoot, TRUE, nullptr));
    // Loads into the tree that already holds a root, since a new tree would have none anyway and
    // prove nothing.
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(Reparse(noRoot), context));
    EXPECT_FALSE(RootOf(loaded));
}

// The import's side: the tree keeps the arena it was given as long as it lives.
TEST(GroupTree, HoldsItsArenaUntilItGoes)
{
    StringArenaRef arena = StringArenaRef::Create();
    // The concrete class is needed for Import and Arena, which are called on the object itself.
    // The tree pointer made from it below holds a reference of its own to the same object.
    CComPtr<CComObject<CGroupTree>> created;
    ASSERT_EQ(S_OK, CreateObject<CGroupTree>(created));
    CComPtr<IVMXGroupTree> tree(created->GetMainInterface());
    created->Import({}, arena);
    EXPECT_EQ(arena.Get(), created->Arena().Get());
    EXPECT_EQ(3u, arena->AddRef());  // this holder, the tree's and the one just taken
    arena->Release();
    // Both pointers keep the object alive, so the tree and its hold on the arena end only with the
    // second release.
    created.Release();
    tree.Release();
    // AddRef returns the new count: 2 is this holder and the reference just taken, one less than
    // the 3 before, so the tree has given up its own. The Release after it takes the probing
    // reference back.
    EXPECT_EQ(2u, arena->AddRef());
    arena->Release();
}

}  // namespace
