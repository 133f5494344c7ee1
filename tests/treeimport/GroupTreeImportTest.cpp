// A group-tree stream from the writer imported through the registered factory: the nodes, their
// flags and nesting, the searches, deep clone and compare, the XML round trip, the attached view
// context and debug information, and the lifetime of what a client keeps.
#include <gtest/gtest.h>

#include <msxml2.h>

#include <string>
#include <vector>

#include "HostSaveContext.h"
#include "RegisteredClassFactory.h"
#include "TreeImportClient.h"
#include "XmlTestDocument.h"
#include "atl/CComVariant.h"

using namespace stream_records;

namespace {

// Every whole-tree expectation starts with this name, because Shape writes the root first and its
// children in braces after it.
const std::wstring kRoot = L"Velmora Report Group Root";

// From is deduced from a raw pointer, so a caller that holds a CComPtr passes its .p member. A
// refused interface fails the expectation but does not stop the test, and the caller then gets a
// null pointer.
template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed)));
    return typed;
}

// The path is copied into the vector, so it can be compared after the node has gone. A null array
// gives an empty path.
std::vector<ULONG> PathOf(IVMXGroupTreeNode* node)
{
    ULONG count = 0;
    ULONG* entries = nullptr;
    EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeEx>(node)->getGroupPath(&count, &entries));
    return entries ? std::vector<ULONG>(entries, entries + count) : std::vector<ULONG>{};
}

// The subtree a search re-roots the tree to, as a shape ("" when nothing is found).
std::wstring Found(IVMXGroupTree* result)
{
    // A missing node has the shape "-", as the stream without a header shows, so a null result is
    // caught here to read as "" instead.
    if (!result)
        return L"";
    // The match hangs below the result's root as its first child; starting there keeps the root's
    // name out of the expected text.
    return Shape(ChildAt(RootOf(result), 0));
}

// Only a's Equals is asked, so callers that need symmetry call this twice with the arguments
// swapped. A failed call leaves VARIANT_FALSE and counts as unequal.
bool Equal(IVMXGroupTree* a, IVMXGroupTree* b)
{
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

std::wstring SavedText(IVMXGroupTree* tree)
{
    CComPtr<IXMLDOMElement> element = NewRoot();
    EXPECT_EQ(S_OK, As<ISPersistXml>(tree)->SaveXml(element, TRUE, nullptr));
    CComBSTR text;
    element->get_xml(&text);
    return text.m_str ? std::wstring(text.m_str) : L"";
}

// A round trip: the tree is saved to an element, and a new, empty tree made from its ProgID loads
// that element. Loading gets a context with a class factory, while saving passes none.
CComPtr<IVMXGroupTree> Loaded(IVMXGroupTree* tree)
{
    CComPtr<IXMLDOMElement> element = NewRoot();
    EXPECT_EQ(S_OK, As<ISPersistXml>(tree)->SaveXml(element, TRUE, nullptr));
    CComPtr<IXmlSaveContext> context;
    // Attach takes over the reference without adding one, so context owns the host from here on.
    // The raw pointer stays usable for as long as context lives, and the factory is set before
    // LoadXml gets the context.
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<IVMXGroupTree> loaded = CreateAs<IVMXGroupTree>(L"VelmoraDadided.GroupTree");
    EXPECT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(Reparse(element), context));
    return loaded;
}

}  // namespace

TEST(GroupTreeImport, FactoryInterfaces)
{
    ExpectInterfaceTable(NewFactory(), {__uuidof(IVMXETFFactory), IID_IDispatch},
                         {__uuidof(ISPersistXml), __uuidof(IVMXObject), __uuidof(IVMXEPFFactory)});
    CLSID clsid;
    EXPECT_EQ(S_OK, CLSIDFromProgID(L"VelmoraDadided13.ETFFactory.1", &clsid));
    EXPECT_EQ(CLSID_ETFFactory, clsid);
}

TEST(GroupTreeImport, BuildsTheTreeTheStreamDescribes)
{
    CComPtr<IVMXGroupTree> tree = Import(NewFactory(), SampleTreeStream());
    ASSERT_TRUE(tree);
    CComPtr<IVMXGroupTreeNode> root = RootOf(tree);
    // The letters nest by braces, and an apostrophe marks a node whose level has its bit clear in
    // the header's mask or that was otherwise flagged, as F is here.
    EXPECT_EQ(kRoot + L"{A{B{C},D},E{F'},G}", Shape(root));
    VARIANT_BOOL flag = 0;
    tree->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    long children = 0;
    root->get_NumberOfChildren(&children);
    // This property reads 5 although the shape has three nodes directly below the root (A, E and
    // G), so it must not be used as the bound of a walk over them.
    EXPECT_EQ(5, children);

    // ChildAt counts positions in the finished tree: E is child 1 of the root here, although the
    // path of its child F begins with 4.
    CComPtr<IVMXGroupTreeNode> a = ChildAt(root, 0), b = ChildAt(a, 0), e = ChildAt(root, 1);
    CComPtr<IVMXGroupTreeNode> f = ChildAt(e, 0);
    VARIANT_BOOL hierarchical = 0, newQuery = 0;
    a->get_IsHierarchicalGroup(&hierarchical);
    a->get_IsNewQueryNeededForChildren(&newQuery);
    EXPECT_EQ(VARIANT_TRUE, hierarchical);
    EXPECT_EQ(VARIANT_FALSE, newQuery);
    // hierarchical still holds VARIANT_TRUE from A, so the VARIANT_FALSE expected next must really
    // have been written by F's getter.
    f->get_IsHierarchicalGroup(&hierarchical);
    f->get_IsNewQueryNeededForChildren(&newQuery);
    EXPECT_EQ(VARIANT_FALSE, hierarchical);  // cleared by tag 403
    EXPECT_EQ(VARIANT_FALSE, newQuery);
    long level = 0;
    b->get_LevelInHierarchy(&level);
    EXPECT_EQ(1, level);
    ULONG groupLevel = 0;
    f->get_GroupLevel(&groupLevel);
    EXPECT_EQ(2u, groupLevel);
    // Nodes keep the path they had in the stream, even when they end up elsewhere. B is the first
    // child of A in the finished tree, yet its path is {1} and not {0, 0}.
    EXPECT_EQ((std::vector<ULONG>{4, 2}), PathOf(f));
    EXPECT_EQ((std::vector<ULONG>{1}), PathOf(b));

    CComPtr<IVXViewContext> context;
    ASSERT_EQ(S_OK, As<IVXDebugInfo>(tree.p)->getViewContext(&context));
    ASSERT_TRUE(context);
    CComBSTR text;
    context->get_ReportName(&text);
    EXPECT_STREQ(L"Sales", text);
    long value = 0;
    context->get_DrillDownLevel(&value);
    // The value must arrive as positive 65535; sign-extending the same 16 bits would give -1.
    // XOffset below, in contrast, keeps its sign.
    EXPECT_EQ(65535, value);
    context->get_XOffset(&value);
    EXPECT_EQ(-4, value);
    CComPtr<IVXDebugInformation> debug;
    ASSERT_EQ(S_OK, As<IVXDebugInfo>(tree.p)->getDebugInformation(&debug));
    ASSERT_TRUE(debug);
    debug->get_PrintJobID(&value);
    EXPECT_EQ(12, value);
    debug->get_DebugRecordID(&value);
    EXPECT_EQ(-1, value);
    // Taking the address of a CComBSTR does not free the string it holds, so "Sales" is let go
    // before the next getter writes over the pointer.
    text.Empty();
    debug->get_DataDateTimeStamp(&text);
    EXPECT_STREQ(L"2026-12-27", text);
}

TEST(GroupTreeImport, SearchesByIndexPathNamePathAndNodeID)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    struct Search {
        const char* name;
        std::function<HRESULT(IVMXGroupTree*, IVMXGroupTree**)> run;
        std::wstring found;
    };
    // Index paths are matched against the stream's paths, so {2} finds C although it now sits two
    // levels below A. Name paths start at the root and ignore case: "\a\B" finds B below A, while
    // "C" alone finds nothing.
    const std::vector<Search> searches = {
        {"index path of a moved node",
         [](IVMXGroupTree* t, IVMXGroupTree** r) { return t->FindSubtreeByArrayPath(PathVariant({2}), r); }, L"C"},
        {"index path two deep",
         [](IVMXGroupTree* t, IVMXGroupTree** r) {
             return t->FindSubtreeByArrayPath(PathVariant({4, 2}), r);
         },
         L"F'"},
        {"index path of a former placeholder",
         [](IVMXGroupTree* t, IVMXGroupTree** r) { return t->FindSubtreeByArrayPath(PathVariant({5}), r); }, L""},
        {"name path",
         [](IVMXGroupTree* t, IVMXGroupTree** r) { return t->FindSubtreeByBSTRPath(CComBSTR(L"\\a\\B"), r); }, L"B{C}"},
        {"name path not nested so",
         [](IVMXGroupTree* t, IVMXGroupTree** r) { return t->FindSubtreeByBSTRPath(CComBSTR(L"C"), r); }, L""},
        {"node id",
         [](IVMXGroupTree* t, IVMXGroupTree** r) {
             // The node ID is made through its registered class and given the same path as the
             // second search, so both must arrive at F.
             CComPtr<IVMXGroupTreeNodeID> id = CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
             EXPECT_EQ(S_OK, id->put_GroupPath(PathVariant({4, 2})));
             return t->FindSubtreeByNodeID(id, r);
         },
         L"F'"},
    };
    for (const Search& s : searches) {
        SCOPED_TRACE(s.name);
        // Each search gets its own import, so whatever one search does to its tree cannot change
        // the result of the next.
        CComPtr<IVMXGroupTree> tree = Import(factory, SampleTreeStream());
        CComPtr<IVMXGroupTree> result;
        // A search that finds nothing also answers S_OK; only the null result tells a miss from a
        // hit.
        EXPECT_EQ(S_OK, s.run(tree, &result));
        EXPECT_EQ(s.found, Found(result));
    }
}

TEST(GroupTreeImport, ClonesComparesAndSavesTheImportedTree)
{
    CComPtr<IVMXGroupTree> tree = Import(NewFactory(), SampleTreeStream());
    CComPtr<IVMXGroupTree> clone;
    ASSERT_EQ(S_OK, tree->Clone(VARIANT_TRUE, &clone));
    // This compares node addresses: a deep clone must have a root of its own, not a second
    // reference to the same one.
    EXPECT_NE(RootOf(tree), RootOf(clone));
    EXPECT_TRUE(Equal(tree, clone));
    EXPECT_TRUE(Equal(clone, tree));

    CComPtr<IVMXGroupTree> loaded = Loaded(tree);
    EXPECT_EQ(kRoot + L"{A{B{C},D},E{F'},G}", Shape(RootOf(loaded)));
    EXPECT_TRUE(Equal(tree, loaded));
    EXPECT_TRUE(Equal(loaded, tree));
    // Comparing the saved text as well catches a difference in the XML that Equals might not look
    // at.
    EXPECT_EQ(SavedText(tree), SavedText(loaded));
}

// A clone's nodes hold the names the import left in the tree's string arena, with a reference to
// the arena; a name put anew on either side is that side's own.
TEST(GroupTreeImport, ACloneSharesTheArenaNamesAndOwnsEveryNamePutLater)
{
    // These are declared outside the block so that they outlive the tree, which is released at its
    // closing brace.
    CComPtr<IVMXGroupTree> clone;
    CComPtr<IVMXGroupTreeNode> original, copy;
    {
        CComPtr<IVMXGroupTree> tree = Import(NewFactory(), SampleTreeStream());
        ASSERT_EQ(S_OK, tree->Clone(VARIANT_TRUE, &clone));
        original = ChildAt(ChildAt(RootOf(tree), 1), 0);  // F
        copy = ChildAt(ChildAt(RootOf(clone), 1), 0);
        ASSERT_TRUE(original && copy);
        CComPtr<IVMXGroupTreeNodeEx> originalEx, copyEx;
        ASSERT_EQ(S_OK, originalEx.QueryFrom(original));
        ASSERT_EQ(S_OK, copyEx.QueryFrom(copy));
        LPWSTR mine = nullptr, theirs = nullptr;
        ASSERT_EQ(S_OK, originalEx->getGroupName(&mine));
        ASSERT_EQ(S_OK, copyEx->getGroupName(&theirs));
        // Both are plain pointers, so this compares addresses and not characters: the two nodes
        // must hand out the very same buffer.
        EXPECT_EQ(mine, theirs);
    }
    // The tree and its factory are gone; the arena lives on with the clone and the kept node.
    EXPECT_EQ(L"F", NameOf(copy));
    // Renaming the copy and then the original, with a look at the other side after each, shows
    // that neither name is written into the shared buffer.
    ASSERT_EQ(S_OK, copy->put_GroupName(CComBSTR(L"Renamed")));
    EXPECT_EQ(L"F", NameOf(original));
    ASSERT_EQ(S_OK, original->put_GroupName(CComBSTR(L"Other")));
    EXPECT_EQ(L"Renamed", NameOf(copy));
    // The apostrophe stays on the renamed node, so putting a name leaves the node's flags alone.
    EXPECT_EQ(kRoot + L"{A{B{C},D},E{Renamed'},G}", Shape(RootOf(clone)));
}

TEST(GroupTreeImport, AKeptNodeOutlivesItsTree)
{
    CComPtr<IVMXGroupTreeNode> kept;
    {
        CComPtr<IVMXETFFactory> factory = NewFactory();
        CComPtr<IVMXGroupTree> tree = Import(factory, SampleTreeStream());
        // Only the node's own reference leaves this block. The tree goes first and the factory
        // after it, so name and path must rest on memory the node itself keeps alive.
        kept = ChildAt(ChildAt(RootOf(tree), 1), 0);  // F
    }
    EXPECT_EQ(L"F", NameOf(kept));
    EXPECT_EQ((std::vector<ULONG>{4, 2}), PathOf(kept));
}

TEST(GroupTreeImport, TwoRequestsGiveIndependentTrees)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    CComPtr<IVMXGroupTree> first = Import(factory, SampleTreeStream());
    // The second stream has neither view context nor hierarchy, both of which the sample has, so
    // anything the factory carried over from the first import would show up below.
    CComPtr<IVMXGroupTree> second = Import(factory, TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {1});
        TreeNode(w, {L"Only", {0}});
    }));
    EXPECT_EQ(kRoot + L"{A{B{C},D},E{F'},G}", Shape(RootOf(first)));
    CComPtr<IVXViewContext> context;
    As<IVXDebugInfo>(second.p)->getViewContext(&context);
    EXPECT_FALSE(context);
    // Starts as the opposite of the expected answer, so a getter that writes nothing fails the
    // test.
    VARIANT_BOOL flag = VARIANT_TRUE;
    second->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_FALSE, flag);
    first.Release();
    EXPECT_EQ(kRoot + L"{Only}", Shape(RootOf(second)));
}

TEST(GroupTreeImport, StreamsAndTheTreesTheyGive)
{
    struct Case {
        const char* name;
        StreamBytes stream;
        std::wstring shape;
    };
    const std::vector<Case> cases = {
        {"level flags from the mask, bit 0 forced", TreeStream([](TestStreamWriter& w) {
             // A path's length is the node's level. Bit 1 of the mask is clear and bit 2 is set,
             // so X at level 1 gets the apostrophe and Y at level 2 does not.
             TreeHeader(w, {2, 4, 5});
             TreeNode(w, {L"X", {0}});
             TreeNode(w, {L"Y", {0, 0}});
         }), kRoot + L"{X'{Y}}"},
        {"placeholders before a node are removed", TreeStream([](TestStreamWriter& w) {
             // Index 3 puts placeholders at 0, 1 and 2 before X; none is filled, so X ends up as
             // the only child.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {3}});
         }), kRoot + L"{X}"},
        {"a node fills the placeholder at its index", TreeStream([](TestStreamWriter& w) {
             // X at index 2 opens places 0 and 1, which Y and Z then fill, so the order follows
             // the index and not the arrival.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {2}});
             TreeNode(w, {L"Y", {0}});
             TreeNode(w, {L"Z", {1}});
         }), kRoot + L"{Y,Z,X}"},
        {"a filled placeholder and one left open", TreeStream([](TestStreamWriter& w) {
             // Place 0 is filled by Y, but place 1 never is and drops out, leaving Y and X side by
             // side.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {2}});
             TreeNode(w, {L"Y", {0}});
         }), kRoot + L"{Y,X}"},
        {"paths that go back to an earlier branch", TreeStream([](TestStreamWriter& w) {
             // Each path is resolved from the root and not from the node before it: F at {0, 1}
             // goes back to A after D and E, and G at {0, 0, 1} joins C below B.
             TreeHeader(w, {3});
             TreeNode(w, {L"A", {0}});
             TreeNode(w, {L"B", {0, 0}});
             TreeNode(w, {L"C", {0, 0, 0}});
             TreeNode(w, {L"D", {1}});
             TreeNode(w, {L"E", {1, 0}});
             TreeNode(w, {L"F", {0, 1}});
             TreeNode(w, {L"G", {0, 0, 1}});
             TreeNode(w, {L"H", {1, 0, 0}});
             TreeNode(w, {L"I", {0, 1, 0}});
         }), kRoot + L"{A{B{C,G},F{I}},D{E{H}}}"},
        {"a first child of level 2 stays", TreeStream([](TestStreamWriter& w) {
             // The last argument is the level in the hierarchy. X comes first and has no earlier
             // sibling to move under, so it stays where its path puts it.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {0}, 0, 2});
             TreeNode(w, {L"Y", {1}, 0, 0});
         }), kRoot + L"{X,Y}"},
        {"two level-1 children after a level-0 node", TreeStream([](TestStreamWriter& w) {
             // All three paths are siblings, but Y and Z at level 1 follow X at level 0, so both
             // move below X.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {0}, 0, 0});
             TreeNode(w, {L"Y", {1}, 0, 1});
             TreeNode(w, {L"Z", {2}, 0, 1});
         }), kRoot + L"{X{Y,Z}}"},
        {"a later header changes only the level flags", TreeStream([](TestStreamWriter& w) {
             // The second header neither starts a new root nor touches X. Its mask has bit 1
             // clear, so only Y, which comes after it, is marked.
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {0}});
             TreeHeader(w, {1, 0, 9});
             TreeNode(w, {L"Y", {1}});
         }), kRoot + L"{X,Y'}"},
        {"unknown records are passed over", TreeStream([](TestStreamWriter& w) {
             TreeHeader(w, {1});
             // The record has to be skipped together with its string, or the reader would not find
             // the start of the node that follows.
             w.BeginRecord(77).String(L"ignored").EndRecord();
             TreeNode(w, {L"X", {0}});
         }), kRoot + L"{X}"},
        {"nothing after tag 0 is read", [] {
             // This lambda is called on the spot, so the case holds the finished bytes. It writes
             // the end record itself in order to put another header behind it.
             TestStreamWriter w;
             TreeHeader(w, {1});
             End(w);
             w.RawHeader(401, 1000);
             return w.Bytes();
         }(), kRoot},
        {"no header: no root", TreeStream([](TestStreamWriter&) {}), L"-"},
    };
    // One factory serves all the cases, so state left over from one stream would show in the shape
    // of a later one.
    CComPtr<IVMXETFFactory> factory = NewFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComPtr<IVMXGroupTree> tree = Import(factory, c.stream);
        // Even the stream without a header must give a tree; only its root is missing.
        ASSERT_TRUE(tree);
        EXPECT_EQ(c.shape, Shape(RootOf(tree)));
    }
}

TEST(GroupTreeImport, OptionsApplyToTheNodesThatFollow)
{
    CComPtr<IVMXGroupTree> tree = Import(NewFactory(), TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {1});
        // The byte works in reverse: 0x00 makes the nodes that follow need a new query, and 0x01
        // makes them need none.
        TreeOptions(w, {0, 0x00});
        TreeNode(w, {L"Queried", {0}});
        TreeOptions(w, {0, {}});  // without its byte: the options stay
        TreeNode(w, {L"Still", {1}});
        TreeOptions(w, {0, 0x01});
        TreeNode(w, {L"NoQuery", {2}});
    }));
    struct Expected {
        long index;
        VARIANT_BOOL newQuery;
    };
    for (Expected e : {Expected{0, VARIANT_TRUE}, Expected{1, VARIANT_TRUE}, Expected{2, VARIANT_FALSE}}) {
        // hierarchical starts as VARIANT_TRUE, so the VARIANT_FALSE expected below has to come
        // from the getter.
        VARIANT_BOOL newQuery = 0, hierarchical = VARIANT_TRUE;
        CComPtr<IVMXGroupTreeNode> node = ChildAt(RootOf(tree), e.index);
        node->get_IsNewQueryNeededForChildren(&newQuery);
        node->get_IsHierarchicalGroup(&hierarchical);
        EXPECT_EQ(e.newQuery, newQuery) << e.index;
        EXPECT_EQ(VARIANT_FALSE, hierarchical) << e.index;
    }
    VARIANT_BOOL flag = VARIANT_TRUE;
    tree->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_FALSE, flag);
}

TEST(GroupTreeImport, LevelsAbove31AreInvisible)
{
    CComPtr<IVMXGroupTree> tree = Import(NewFactory(), TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {40, 0xFFFFFFFF});
        std::vector<std::int32_t> path;
        // The path grows by one zero per turn, so each node is the only child of the one before:
        // N3 has the path {0, 0, 0}.
        for (int level = 1; level <= 33; ++level) {
            path.push_back(0);
            TreeNode(w, {L"N" + std::to_wstring(level), path});
        }
    }));
    CComPtr<IVMXGroupTreeNode> node = RootOf(tree);
    for (int level = 1; level <= 33; ++level) {
        node = ChildAt(node, 0);
        VARIANT_BOOL visible = 0;
        node->get_IsVisible(&visible);
        // All 32 bits of the mask are set, but they cover only levels 0 to 31. Levels 32 and 33
        // have no bit and must read as invisible, not wrap round to bits 0 and 1.
        EXPECT_EQ(level <= 31 ? VARIANT_TRUE : VARIANT_FALSE, visible) << level;
    }
}

TEST(GroupTreeImport, TheLastViewContextCountsAndDebugInformationComesAlone)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    CComPtr<IVMXGroupTree> tree = Import(factory, TreeStream([](TestStreamWriter& w) {
        ViewContextRecord(w, kTreeViewContextTag, {L"first"});
        ViewContextRecord(w, kTreeViewContextTag, {L"second"});
    }));
    CComPtr<IVXViewContext> context;
    As<IVXDebugInfo>(tree.p)->getViewContext(&context);
    ASSERT_TRUE(context);
    CComBSTR path;
    context->get_GroupPath(&path);
    EXPECT_STREQ(L"second", path);

    tree = Import(factory,
                  TreeStream([](TestStreamWriter& w) { DebugInformationRecord(w, kTreeDebugInformationTag, {}); }));
    // The pointer still holds the first tree's context. Unless it is emptied, the check for null
    // below could see that old object, and the getter would write over a reference that was never
    // released.
    context.Release();
    As<IVXDebugInfo>(tree.p)->getViewContext(&context);
    EXPECT_FALSE(context);
    CComPtr<IVXDebugInformation> debug;
    As<IVXDebugInfo>(tree.p)->getDebugInformation(&debug);
    // The record was written without any values, yet it must still produce a debug information
    // object.
    EXPECT_TRUE(debug);
}
