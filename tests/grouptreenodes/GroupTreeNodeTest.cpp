// The group-tree node as a client and the import see it.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "ObjectCreation.h"
#include "CGroupTreeNode.h"
#include "GroupTreeTestSupport.h"
#include "StringArenaRef.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"

namespace {

using FlagGetter = HRESULT (STDMETHODCALLTYPE IVMXGroupTreeNode::*)(VARIANT_BOOL*);
using FlagSetter = HRESULT (STDMETHODCALLTYPE IVMXGroupTreeNode::*)(VARIANT_BOOL);
// Ties a flag's getter and setter to the value a new node should report, so one loop can drive
// them all through member pointers. The tag serves as the message of a failed check and is not
// looked up anywhere.
struct FlagProperty {
    const wchar_t* tag;
    FlagGetter get;
    FlagSetter put;
    VARIANT_BOOL initial;
};
// IsVisible alone starts as VARIANT_TRUE. The plain 0 in the other rows is VARIANT_FALSE. A flag
// added here is picked up by the default-value test and by the save and load test without further
// change.
const FlagProperty kFlags[] = {
    {L"IsVisible", &IVMXGroupTreeNode::get_IsVisible, &IVMXGroupTreeNode::put_IsVisible, VARIANT_TRUE},
    {L"IsHierarchicalGroup", &IVMXGroupTreeNode::get_IsHierarchicalGroup, &IVMXGroupTreeNode::put_IsHierarchicalGroup, 0},
    {L"IsNewQueryNeededForChildren", &IVMXGroupTreeNode::get_IsNewQueryNeededForChildren,
     &IVMXGroupTreeNode::put_IsNewQueryNeededForChildren, 0},
    {L"IsNodeExpanded", &IVMXGroupTreeNode::get_IsNodeExpanded, &IVMXGroupTreeNode::put_IsNodeExpanded, 0},
    {L"IsDrillDownNode", &IVMXGroupTreeNode::get_IsDrillDownNode, &IVMXGroupTreeNode::put_IsDrillDownNode, 0},
};

// The seed 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a getter that answers
// S_OK without writing its result fails the caller's comparison.
VARIANT_BOOL Flag(IVMXGroupTreeNode* node, FlagGetter get)
{
    VARIANT_BOOL value = 0x1234;
    EXPECT_EQ(S_OK, (node->*get)(&value));
    return value;
}

// Starts from -1, which no real count can be, so an unwritten result shows up. EXPECT is used
// because the ASSERT macros return without a value and cannot stand in a function that returns
// one.
long LoadedCount(IVMXGroupTreeNode* node)
{
    long count = -1;
    EXPECT_EQ(S_OK, node->GetNumberOfLoadedSubgroups(&count));
    return count;
}

// A node named name, with every value set away from its default and two children.
CComPtr<IVMXGroupTreeNode> SampleNode(const wchar_t* name)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    node->put_GroupName(CComBSTR(name));
    node->put_IsVisible(VARIANT_FALSE);
    node->put_IsHierarchicalGroup(VARIANT_TRUE);
    // Put as 1 rather than VARIANT_TRUE (-1) so that the tests can tell a raw value carried along
    // from one turned into a proper truth value: the clone test expects -1 here.
    node->put_IsNewQueryNeededForChildren(1);
    node->put_IsNodeExpanded(VARIANT_TRUE);
    node->put_IsDrillDownNode(VARIANT_TRUE);
    // The number is a stored property and is independent of the collection: it stays 7 although
    // two children are attached below. The XML test relies on both, expecting the text 7 and two
    // child elements.
    node->put_NumberOfChildren(7);
    node->put_LevelInHierarchy(3);
    CComPtr<IVMXGroupTreeNode> child = NewNode();
    child->put_GroupName(CComBSTR(L"child"));
    node->AddSubgroup(child);
    // The second child keeps its defaults, with no name, so clones, comparisons and saves of the
    // sample also pass through an unnamed node.
    node->AddSubgroup(NewNode());
    return node;
}

TEST(GroupTreeNode, NewNodeHasItsDefaultsAndInterfaceTable)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    ASSERT_TRUE(node);
    CComBSTR name;
    EXPECT_EQ(S_OK, node->get_GroupName(&name));
    // A name never set reads as a null BSTR, which is distinct from an empty one: the name
    // comparisons fail on the former and work on the latter.
    EXPECT_EQ(nullptr, name.m_str);
    ULONG level = 99;
    EXPECT_EQ(S_OK, node->get_GroupLevel(&level));
    EXPECT_EQ(0u, level);
    for (const auto& flag : kFlags)
        EXPECT_EQ(flag.initial, Flag(node, flag.get)) << flag.tag;
    long value = -1;
    EXPECT_EQ(S_OK, node->get_NumberOfChildren(&value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(S_OK, node->get_LevelInHierarchy(&value));
    EXPECT_EQ(0, value);
    CComVariant path;
    EXPECT_EQ(S_OK, node->get_GroupPath(&path));
    EXPECT_EQ(VT_EMPTY, path.vt);
    CComPtr<IVMXGroupTreeNodes> children;
    EXPECT_EQ(S_OK, node->get_SubGroupNodes(&children));
    // The child collection exists from the start, even though it is empty. A missing collection is
    // another state, in which the subgroup operations fail.
    ASSERT_TRUE(children);
    long count = -1;
    EXPECT_EQ(S_OK, children->get_Count(&count));
    EXPECT_EQ(0, count);

    CComBSTR className;
    EXPECT_EQ(S_OK, node->get_ClassName(&className));
    EXPECT_STREQ(L"VelmoraDadided13.GroupTreeNode", className.m_str);

    ULONG ids = 0;
    IID* table = nullptr;
    // The table is handed over in task memory and belongs to the caller, hence the CoTaskMemFree
    // after the loop. The loop compares position by position, so the order of the interfaces
    // counts as well as their number.
    ASSERT_EQ(S_OK, As<ISPersistXml>(node.p)->GetInterfaceIds(&ids, &table));
    const IID expected[] = {IID_IVMXGroupTreeNode, IID_IVMXGroupTreeNodeEx, IID_IDispatch, __uuidof(ISPersistXml),
                            IID_ISupportErrorInfo};
    ASSERT_EQ(5u, ids);
    for (ULONG i = 0; i < ids; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], table[i])) << i;
    CoTaskMemFree(table);
    CComPtr<IVMXObject> internal;
    // The internal interface must not be reachable through QueryInterface, although the object is
    // built on C++ members that clients do not see.
    EXPECT_EQ(E_NOINTERFACE, node->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&internal)));
    CComPtr<ISupportErrorInfo> errors = As<ISupportErrorInfo>(node.p);
    EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(IID_IVMXGroupTreeNode));
    // Rich error information is promised for the dispatch interface alone; S_FALSE is the standard
    // answer for an interface that does not report it.
    EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_IVMXGroupTreeNodeEx));
}

TEST(GroupTreeNode, FlagsKeepTheValueAsPutUntilSavedAndLoaded)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    for (const auto& flag : kFlags) {
        // 1 is true but is not VARIANT_TRUE, which is -1. The node hands back the same bits, while
        // the XML form only knows true and false, so a loaded node reports -1.
        EXPECT_EQ(S_OK, (node->*flag.put)(1));
        EXPECT_EQ(1, Flag(node, flag.get)) << flag.tag;
    }
    CComPtr<IXMLDOMElement> root = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(node.p)->SaveXml(root, TRUE, nullptr));
    CComPtr<IVMXGroupTreeNode> loaded = NewNode();
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(Reparse(root), LoadContext()));
    for (const auto& flag : kFlags)
        EXPECT_EQ(VARIANT_TRUE, Flag(loaded, flag.get)) << flag.tag;
    // Truth values compare equal whatever their bits.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(node, loaded));
}

// The two name setters differ in ownership. put_GroupName makes its own copy, whereas setGroupName
// stores the pointer it is given, so that buffer has to stay valid and unchanged for as long as
// the node may read the name.
TEST(GroupTreeNode, NameIsCopiedByDispatchAndSharedByEx)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNodeEx> ex = As<IVMXGroupTreeNodeEx>(node.p);
    CComBSTR given(L"Region");
    ASSERT_EQ(S_OK, node->put_GroupName(given));
    LPWSTR current = nullptr;
    ASSERT_EQ(S_OK, ex->getGroupName(&current));
    EXPECT_NE(given.m_str, current);
    EXPECT_STREQ(L"Region", current);

    wchar_t arenaText[] = L"North";
    ASSERT_EQ(S_OK, ex->setGroupName(arenaText));
    ASSERT_EQ(S_OK, ex->getGroupName(&current));
    EXPECT_EQ(arenaText, current);
    CComBSTR copy;
    EXPECT_EQ(S_OK, node->get_GroupName(&copy));
    EXPECT_STREQ(L"North", copy.m_str);
    // The dispatch getter allocates a new BSTR even when the node merely points at the text, so
    // the caller can free its result without touching the shared buffer.
    EXPECT_NE(arenaText, copy.m_str);
    EXPECT_EQ(E_POINTER, ex->getGroupName(nullptr));
    EXPECT_EQ(E_POINTER, node->get_GroupName(nullptr));
}

TEST(GroupTreeNode, GroupPathPropertyHoldsACopyOfAnyValue)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComVariant array = PathVariant({4, 5});
    ASSERT_EQ(S_OK, node->put_GroupPath(array));
    CComVariant read;
    ASSERT_EQ(S_OK, node->get_GroupPath(&read));
    ASSERT_EQ(VT_ARRAY | VT_I4, read.vt);
    // Different SAFEARRAY pointers show that the array itself was duplicated, not just the VARIANT
    // around it.
    EXPECT_NE(array.parray, read.parray);
    // Index 1 is the second entry of an array with lower bound 0, so {4, 5} must give 5.
    long index = 1, second = 0;
    SafeArrayGetElement(read.parray, &index, &second);
    EXPECT_EQ(5, second);
    // It is a property of its own: the Ex path does not follow it.
    ULONG count = 9;
    // A non-null dummy makes the getter prove that it writes null when there is no path; a pointer
    // seeded with null would pass even if left alone.
    ULONG* entries = reinterpret_cast<ULONG*>(1);
    EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeEx>(node.p)->getGroupPath(&count, &entries));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(nullptr, entries);

    ASSERT_EQ(S_OK, node->put_GroupPath(CComVariant(L"text")));
    CComVariant text;
    ASSERT_EQ(S_OK, node->get_GroupPath(&text));
    EXPECT_EQ(VT_BSTR, text.vt);
    EXPECT_EQ(E_POINTER, node->get_GroupPath(nullptr));

    // A value passed by reference, as a script passes its variables, is kept as the value.
    long level = 7;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_I4 | VT_BYREF;
    byRef.plVal = &level;
    ASSERT_EQ(S_OK, node->put_GroupPath(byRef));
    // Changed after the put on purpose: had the node kept the reference, it would now read 8
    // instead of the 7 it was given.
    level = 8;
    CComVariant kept;
    ASSERT_EQ(S_OK, node->get_GroupPath(&kept));
    ASSERT_EQ(VT_I4, kept.vt);
    EXPECT_EQ(7, kept.lVal);
}

// A node at level 2 with the path {1, 3}.
class PathNode : public ::testing::Test {
protected:
    // The path goes in through the Ex interface, which sets level and entries together: two
    // entries give level 2. The dispatch property GroupPath stays empty in these tests.
    void SetUp() override
    {
        node = NewNode();
        ex = As<IVMXGroupTreeNodeEx>(node.p);
        ASSERT_EQ(S_OK, ex->setGroupPath(2, path));
    }
    // Checks the HRESULT itself and returns the result for the caller to compare. Callers that
    // expect a failure ignore the returned value, which may still be the 0x1234 seed.
    VARIANT_BOOL ByPath(const VARIANT& given, HRESULT expected = S_OK)
    {
        VARIANT_BOOL equal = 0x1234;
        EXPECT_EQ(expected, node->IsEqualByPath(given, &equal));
        return equal;
    }
    // The node keeps this pointer without copying the entries, so the array must outlive it. Being
    // declared before node and ex, it is destroyed after both.
    ULONG path[2] = {1, 3};
    CComPtr<IVMXGroupTreeNode> node;
    CComPtr<IVMXGroupTreeNodeEx> ex;
};

TEST_F(PathNode, DispatchPathComparison)
{
    ULONG level = 0;
    EXPECT_EQ(S_OK, node->get_GroupLevel(&level));
    EXPECT_EQ(2u, level);
    EXPECT_EQ(VARIANT_TRUE, ByPath(PathVariant({1, 3})));
    EXPECT_EQ(VARIANT_TRUE, ByPath(PathVariant({1, 3}, VT_UI4)));
    // With lower bound 5 the entries sit at indices 5 and 6. Comparing by position from the
    // array's own lower bound still finds 1 and 3.
    EXPECT_EQ(VARIANT_TRUE, ByPath(PathVariant({1, 3}, VT_I4, 5)));  // any lower bound
    EXPECT_EQ(VARIANT_FALSE, ByPath(PathVariant({1, 4})));
    // The number of entries must equal the node's level: neither a prefix of the path nor the path
    // with a further entry matches, even when that entry is 0.
    EXPECT_EQ(VARIANT_FALSE, ByPath(PathVariant({1})));
    EXPECT_EQ(VARIANT_FALSE, ByPath(PathVariant({1, 3, 0})));

    // Not a one-dimensional array of 32-bit integers, or empty: E_FAIL.
    SAFEARRAYBOUND bounds[2] = {{1, 0}, {2, 0}};
    // One by two elements, so it holds two 32-bit entries just like a matching path; the number of
    // dimensions is what rules it out. The CComVariant takes over the array and destroys it.
    CComVariant twoDimensions;
    twoDimensions.vt = VT_ARRAY | VT_I4;
    twoDimensions.parray = SafeArrayCreate(VT_I4, 2, bounds);
    const CComVariant failing[] = {PathVariant({}), PathVariant({1, 3}, VT_I2), twoDimensions, CComVariant(13L),
                                   CComVariant()};
    // These inputs are errors, not mismatches: a caller gets E_FAIL instead of S_OK with
    // VARIANT_FALSE.
    for (const auto& given : failing)
        ByPath(given, E_FAIL);
    EXPECT_EQ(E_POINTER, node->IsEqualByPath(PathVariant({1, 3}), nullptr));
}

TEST_F(PathNode, ExPathComparison)
{
    const ULONG same[] = {1, 3}, other[] = {1, 4};
    // The Ex comparison answers with a byte that is 1 or 0, not with a VARIANT_BOOL, so code
    // moving between the two interfaces must not compare against VARIANT_TRUE. The seed 0x55 is
    // neither answer.
    unsigned char equal = 0x55;
    EXPECT_EQ(S_OK, ex->IsEqualByPath(2, const_cast<ULONG*>(same), &equal));
    EXPECT_EQ(1, equal);
    EXPECT_EQ(S_OK, ex->IsEqualByPath(2, const_cast<ULONG*>(other), &equal));
    EXPECT_EQ(0, equal);
    // The single entry 1 agrees with the start of {1, 3}, but a count of 1 against level 2 is
    // already a mismatch.
    EXPECT_EQ(S_OK, ex->IsEqualByPath(1, const_cast<ULONG*>(same), &equal));
    EXPECT_EQ(0, equal);
    // A null path with a nonzero count is a bad argument, while a missing place for the result is
    // E_POINTER. The two mistakes keep different codes.
    EXPECT_EQ(E_INVALIDARG, ex->IsEqualByPath(2, nullptr, &equal));
    EXPECT_EQ(E_POINTER, ex->IsEqualByPath(2, const_cast<ULONG*>(same), nullptr));

    ULONG count = 0;
    ULONG* entries = nullptr;
    EXPECT_EQ(S_OK, ex->getGroupPath(&count, &entries));
    EXPECT_EQ(2u, count);
    // The very array passed to setGroupPath comes back. It is lent, so a caller must neither free
    // it nor keep it longer than its owner does.
    EXPECT_EQ(path, entries);
    EXPECT_EQ(E_POINTER, ex->getGroupPath(&count, nullptr));
}

TEST_F(PathNode, LevelWithoutPathMatchesNothing)
{
    // Leaves level 2 with no entries behind it. Both comparisons must notice the null pointer and
    // answer unequal with S_OK, without reading through it.
    ASSERT_EQ(S_OK, ex->setGroupPath(2, nullptr));
    EXPECT_EQ(VARIANT_FALSE, ByPath(PathVariant({1, 3})));
    unsigned char equal = 0x55;
    const ULONG same[] = {1, 3};
    EXPECT_EQ(S_OK, ex->IsEqualByPath(2, const_cast<ULONG*>(same), &equal));
    EXPECT_EQ(0, equal);
}

// A level put above the entries the path was given with must not make the node read past them.
TEST_F(PathNode, LevelPutBeyondThePathMatchesNothingAndHandsOutNoPath)
{
    // The level is now 5 while two entries were given. The node has to remember the number of
    // entries apart from the level, or the comparison would read three ULONGs beyond the array.
    ASSERT_EQ(S_OK, node->put_GroupLevel(5));
    EXPECT_EQ(VARIANT_FALSE, ByPath(PathVariant({1, 3, 0, 0, 0})));
    unsigned char equal = 0x55;
    const ULONG longer[] = {1, 3, 0, 0, 0};
    EXPECT_EQ(S_OK, ex->IsEqualByPath(5, const_cast<ULONG*>(longer), &equal));
    EXPECT_EQ(0, equal);
    ULONG count = 0;
    ULONG* entries = path;
    EXPECT_EQ(S_OK, ex->getGroupPath(&count, &entries));
    // The count still reports the level even though no entries are handed out, so a caller has to
    // test the pointer before it loops up to the count.
    EXPECT_EQ(5u, count);
    EXPECT_EQ(nullptr, entries);

    // A level within the path uses its first entries.
    ASSERT_EQ(S_OK, node->put_GroupLevel(1));
    // With level 1 only the first entry of {1, 3} takes part. The entries were not thrown away
    // while the level was too high, so lowering it makes the path usable again.
    EXPECT_EQ(VARIANT_TRUE, ByPath(PathVariant({1})));
}

TEST(GroupTreeNode, NameComparisonIgnoresCaseAsTheCRuntimeDoes)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNodeEx> ex = As<IVMXGroupTreeNodeEx>(node.p);
    VARIANT_BOOL equal = 0x1234;
    unsigned char exEqual = 0x55;
    // A node whose name was never set cannot be compared by name. That is an error on both
    // interfaces, not an answer of unequal.
    EXPECT_EQ(E_UNEXPECTED, node->IsEqualByName(CComBSTR(L"x"), &equal));
    EXPECT_EQ(E_UNEXPECTED, ex->IsEqualByName(const_cast<LPWSTR>(L"x"), &exEqual));

    node->put_GroupName(CComBSTR(L"Sales \u00C9t\u00E9"));
    struct Case {
        const wchar_t* given;
        bool equal;
    };
    // U+00C9 and U+00E9 are the upper and lower case of one letter. The second case changes only
    // ASCII letters and matches; the third also lowers U+00C9 to U+00E9, which makes the names
    // differ.
    const Case cases[] = {
        {L"Sales \u00C9t\u00E9", true},
        {L"SALES \u00C9T\u00E9", true},    // A to Z fold ...
        {L"sales \u00E9t\u00E9", false},   // ... nothing else does in the C locale
        {L"Sales", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(S_OK, node->IsEqualByName(CComBSTR(c.given), &equal));
        EXPECT_EQ(c.equal ? VARIANT_TRUE : VARIANT_FALSE, equal) << c.given;
        EXPECT_EQ(S_OK, ex->IsEqualByName(const_cast<LPWSTR>(c.given), &exEqual));
        EXPECT_EQ(c.equal ? 1 : 0, exEqual) << c.given;
    }
    // The Ex comparison refuses a null name. The dispatch one accepts it, since a null BSTR
    // conventionally means an empty string, so the E_POINTER on the next line comes from the
    // missing result pointer.
    EXPECT_EQ(E_POINTER, ex->IsEqualByName(nullptr, &exEqual));
    EXPECT_EQ(E_POINTER, node->IsEqualByName(nullptr, nullptr));

    // A null argument counts as the empty string.
    node->put_GroupName(CComBSTR(L""));
    // The node's name is now an empty but allocated string, which matches the null argument. Had
    // the name still been unset, the call would have failed with E_UNEXPECTED.
    EXPECT_EQ(S_OK, node->IsEqualByName(nullptr, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(GroupTreeNode, SubgroupOperations)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNode> last;
    // A raw pointer with a dummy value is used so that the call must overwrite it with null. A
    // CComPtr could not hold the dummy, as it would try to release it.
    IVMXGroupTreeNode* out = reinterpret_cast<IVMXGroupTreeNode*>(1);
    EXPECT_EQ(S_OK, node->GetLastSubgroup(&out));
    EXPECT_EQ(nullptr, out);

    CComPtr<IVMXGroupTreeNode> child = NewNode();
    // A null child is accepted and takes a slot of its own: the count becomes 2 after the real
    // child, slot 0 reads back as null with S_OK, and the real child is last.
    EXPECT_EQ(S_OK, node->AddSubgroup(nullptr));
    EXPECT_EQ(S_OK, node->AddSubgroup(child));
    EXPECT_EQ(2, LoadedCount(node));
    out = reinterpret_cast<IVMXGroupTreeNode*>(1);
    EXPECT_EQ(S_OK, node->GetNthSubgroup(0, &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_EQ(S_OK, node->GetLastSubgroup(&last));
    EXPECT_EQ(child, last);

    // Error information belongs to the thread and could be left over from an earlier call;
    // clearing it ties the source checked below to the failing GetNthSubgroup.
    SetErrorInfo(0, nullptr);
    out = reinterpret_cast<IVMXGroupTreeNode*>(1);
    // Indices start at 0, so with two slots the index 2 is the first one out of range. The output
    // is still set to null on this failure.
    EXPECT_EQ(DISP_E_BADINDEX, node->GetNthSubgroup(2, &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_FALSE(ErrorSource().empty());  // reported with error information

    EXPECT_EQ(E_POINTER, node->GetNthSubgroup(0, nullptr));
    EXPECT_EQ(E_POINTER, node->GetLastSubgroup(nullptr));
    EXPECT_EQ(E_POINTER, node->GetNumberOfLoadedSubgroups(nullptr));

    // Without a child collection every subgroup operation fails.
    ASSERT_EQ(S_OK, node->put_SubGroupNodes(nullptr));
    CComPtr<IVMXGroupTreeNodes> none;
    EXPECT_EQ(S_OK, node->get_SubGroupNodes(&none));
    EXPECT_EQ(nullptr, none.p);
    long count = 0;
    // A node without a collection is not the same as one without children: an empty collection
    // gives S_OK with count 0, a missing one E_FAIL.
    EXPECT_EQ(E_FAIL, node->GetNumberOfLoadedSubgroups(&count));
    EXPECT_EQ(E_FAIL, node->GetNthSubgroup(0, &out));
    EXPECT_EQ(E_FAIL, node->GetLastSubgroup(&out));
    EXPECT_EQ(E_FAIL, node->AddSubgroup(child));
}

// The path pointer is shared; a name the client set is copied (only an arena name is shared).
TEST(GroupTreeNode, GetGroupInfoSharesThePathAndCopiesTheName)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNodeEx> ex = As<IVMXGroupTreeNodeEx>(node.p);
    wchar_t name[] = L"Canada";
    ULONG path[] = {2, 0, 4};
    ex->setGroupName(name);
    ex->setGroupPath(3, path);

    CComPtr<IVMXGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, node->GetGroupInfo(&id));
    ASSERT_TRUE(id);
    CComPtr<IVMXGroupTreeNodeIDEx> idEx = As<IVMXGroupTreeNodeIDEx>(id.p);
    LPWSTR text = nullptr;
    EXPECT_EQ(S_OK, idEx->getGroupName(&text));
    EXPECT_NE(name, text);
    EXPECT_STREQ(name, text);
    ULONG count = 0;
    ULONG* entries = nullptr;
    EXPECT_EQ(S_OK, idEx->getGroupPath(&count, &entries));
    EXPECT_EQ(3u, count);
    EXPECT_EQ(path, entries);
    // Seeded with a real string so that the null expected next must have been written by the call.
    text = name;
    EXPECT_EQ(S_OK, idEx->getGroupNamePath(&text));
    EXPECT_EQ(nullptr, text);
    CComVariant dispatchPath;
    // The id has the same split as the node: its Ex path was filled from the node, but its
    // dispatch GroupPath is a separate value and stays empty.
    EXPECT_EQ(S_OK, id->get_GroupPath(&dispatchPath));
    EXPECT_EQ(VT_EMPTY, dispatchPath.vt);
    EXPECT_EQ(E_POINTER, node->GetGroupInfo(nullptr));
}

TEST(GroupTreeNode, CloneCopiesEverythingButLevelAndPath)
{
    CComPtr<IVMXGroupTreeNode> source = SampleNode(L"Region");
    ULONG path[] = {0, 1};
    As<IVMXGroupTreeNodeEx>(source.p)->setGroupPath(2, path);
    source->put_GroupPath(PathVariant({0, 1}));

    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXGroupTreeNode> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, source));
        // The source holds 1 here, as SampleNode put it; the clone holds -1. Equality ignores that
        // difference, so it needs a check of its own.
        EXPECT_EQ(VARIANT_TRUE, Flag(clone, &IVMXGroupTreeNode::get_IsNewQueryNeededForChildren));  // copied as TRUE
        ULONG level = 9, count = 9;
        ULONG* entries = path;
        clone->get_GroupLevel(&level);
        EXPECT_EQ(0u, level);
        As<IVMXGroupTreeNodeEx>(clone.p)->getGroupPath(&count, &entries);
        EXPECT_EQ(nullptr, entries);
        CComVariant groupPath;
        clone->get_GroupPath(&groupPath);
        EXPECT_EQ(VT_EMPTY, groupPath.vt);

        CComPtr<IVMXGroupTreeNodes> mine, theirs;
        source->get_SubGroupNodes(&mine);
        clone->get_SubGroupNodes(&theirs);
        // A shallow clone refers to the source's own child collection, so a child added to either
        // appears in both. A deep clone gets a new collection with new children, which the next
        // comparison checks on the first child.
        EXPECT_EQ(deep == VARIANT_FALSE, mine == theirs);
        CComPtr<IVMXGroupTreeNode> firstOfSource, firstOfClone;
        source->GetNthSubgroup(0, &firstOfSource);
        clone->GetNthSubgroup(0, &firstOfClone);
        EXPECT_EQ(deep == VARIANT_FALSE, firstOfSource == firstOfClone);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(firstOfSource, firstOfClone));
    }
}

TEST(GroupTreeNode, EqualsFindsTheFirstDifference)
{
    using Change = void (*)(IVMXGroupTreeNode*);
    // Each entry changes one thing on a deep clone of the sample, to a value SampleNode did not
    // set, so an Equals that skipped a property would report that entry as equal. The fifth alters
    // a child, which proves that the comparison goes down into the children.
    const Change changes[] = {
        [](IVMXGroupTreeNode* n) { n->put_GroupName(CComBSTR(L"region")); },  // case counts
        [](IVMXGroupTreeNode* n) { n->put_IsVisible(VARIANT_TRUE); },
        [](IVMXGroupTreeNode* n) { n->put_NumberOfChildren(8); },
        [](IVMXGroupTreeNode* n) { n->AddSubgroup(nullptr); },
        [](IVMXGroupTreeNode* n) {
            CComPtr<IVMXGroupTreeNode> child;
            n->GetNthSubgroup(0, &child);
            child->put_LevelInHierarchy(1);
        },
        [](IVMXGroupTreeNode* n) { n->put_IsHierarchicalGroup(VARIANT_FALSE); },
        [](IVMXGroupTreeNode* n) { n->put_IsNewQueryNeededForChildren(VARIANT_FALSE); },
        [](IVMXGroupTreeNode* n) { n->put_LevelInHierarchy(4); },
        [](IVMXGroupTreeNode* n) { n->put_IsNodeExpanded(VARIANT_FALSE); },
        [](IVMXGroupTreeNode* n) { n->put_IsDrillDownNode(VARIANT_FALSE); },
    };
    CComPtr<IVMXGroupTreeNode> source = SampleNode(L"Region");
    int index = 0;
    for (Change change : changes) {
        CComPtr<IVMXGroupTreeNode> other;
        // The clone has to be deep. With a shallow one the source would share the collection, so
        // adding a subgroup or altering a child would change both sides and they would still
        // compare equal.
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &other));
        change(other);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, other)) << index;
        ++index;
    }
    // Level, path and GroupPath take no part.
    CComPtr<IVMXGroupTreeNode> other;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &other));
    other->put_GroupLevel(3);
    other->put_GroupPath(CComVariant(1L));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, other));
}

TEST(GroupTreeNode, XmlFormWithNestedChildren)
{
    CComPtr<IVMXGroupTreeNode> source = SampleNode(L"ignored");
    wchar_t current[] = L"Region";
    As<IVMXGroupTreeNodeEx>(source.p)->setGroupName(current);  // the save copies the current value
    source->put_GroupLevel(4);

    CComPtr<IXMLDOMElement> root = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(source.p)->SaveXml(root, TRUE, nullptr));
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // The whole list is compared, so the order of the elements is part of the format along with
    // their names. GroupLevel and GroupPath are not among them.
    const std::vector<std::wstring> tags = {L"GroupName", L"IsVisible", L"NumberOfChildren", L"SubGroupNodes",
                                            L"IsHierarchicalGroup", L"IsNewQueryNeededForChildren",
                                            L"LevelInHierarchy", L"IsNodeExpanded", L"IsDrillDownNode"};
    EXPECT_EQ(tags, ChildTags(parsed));
    EXPECT_EQ(L"Region", TextOf(Child(parsed, L"GroupName")));
    EXPECT_EQ(L"false", TextOf(Child(parsed, L"IsVisible")));
    EXPECT_EQ(L"true", TextOf(Child(parsed, L"IsNewQueryNeededForChildren")));
    EXPECT_EQ(L"7", TextOf(Child(parsed, L"NumberOfChildren")));
    CComPtr<IXMLDOMElement> children = Child(parsed, L"SubGroupNodes");
    ASSERT_TRUE(children);
    EXPECT_EQ((std::vector<std::wstring>{L"GroupTreeNode", L"GroupTreeNode"}), ChildTags(children));

    CComPtr<IVMXGroupTreeNode> loaded = NewNode();
    // Given a level other than the source's 4, so the check below can tell a level left alone (2)
    // from one loaded (4) or reset (0).
    loaded->put_GroupLevel(2);
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(parsed, LoadContext()));
    // The source holds 1 in IsNewQueryNeededForChildren and the loaded node -1 by way of the text
    // true; Equals treats them as the same truth value.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, loaded));
    EXPECT_EQ(2, LoadedCount(loaded));
    ULONG level = 0;
    loaded->get_GroupLevel(&level);
    EXPECT_EQ(2u, level);  // not persisted, so not loaded either
    LPWSTR name = nullptr;
    As<IVMXGroupTreeNodeEx>(loaded.p)->getGroupName(&name);
    EXPECT_STREQ(L"Region", name);
}

// A node added under its own descendant: the walks that follow children stop with an error
// instead of running until the stack gives out.
TEST(GroupTreeNode, CycleThroughADescendantFailsTheDeepWalks)
{
    CComPtr<IVMXGroupTreeNode> top = NewNode();
    CComPtr<IVMXGroupTreeNode> child = NewNode();
    top->AddSubgroup(child);
    child->AddSubgroup(top);

    CComPtr<IVMXGroupTreeNode> clone;
    EXPECT_EQ(kCyclicObjectGraph, top->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(nullptr, clone.p);
    // A second graph of the same shape is needed for Equals: at every level the pairs agree, so no
    // difference ends the walk early and only the cycle check can stop it.
    CComPtr<IVMXGroupTreeNode> other = NewNode();
    CComPtr<IVMXGroupTreeNode> otherChild = NewNode();
    other->AddSubgroup(otherChild);
    otherChild->AddSubgroup(other);
    VARIANT_BOOL equal = 0;
    EXPECT_EQ(kCyclicObjectGraph, top->Equals(other, &equal));
    EXPECT_EQ(kCyclicObjectGraph, As<ISPersistXml>(top.p)->SaveXml(NewRoot(), TRUE, nullptr));
    // A shallow clone does not follow children.
    EXPECT_EQ(S_OK, top->Clone(VARIANT_FALSE, &clone));

    // Break the reference cycles so the nodes go.
    child->put_SubGroupNodes(nullptr);
    // Emptying one node of each pair is enough. Once otherChild lets go of other, the last outside
    // reference to other frees it, and that in turn releases otherChild.
    otherChild->put_SubGroupNodes(nullptr);
}

// The import's C++ members, on a node made by the class's creator inside this program.
class ImportedNode : public ::testing::Test {
protected:
    // object gives access to C++ members such as Import and PlaceSubgroup, node to the client
    // interface of the same instance. Both hold a reference, so a test that wants the node gone
    // must release both.
    void SetUp() override
    {
        ASSERT_EQ(S_OK, CreateObject<CGroupTreeNode>(object));
        ASSERT_TRUE(object);
        node = object->GetMainInterface();
    }
    // Imports the name and the path as strings of a new arena that only the node (and what it
    // hands out) then references; the arena's and the name's pointers come back.
    StringArena* ImportFromArena(const wchar_t* name, const std::vector<ULONG>& path, wchar_t** arenaName = nullptr)
    {
        // This reference ends with the function. From then on the arena lives only through what
        // Import made the node hold.
        StringArenaRef arena = StringArenaRef::Create();
        // Counts the terminating zero: L"Asia" has four characters and takes five wchar_t. Without
        // it the readers of the name would run on past the copied text.
        const size_t bytes = (wcslen(name) + 1) * sizeof(wchar_t);
        auto* text = static_cast<wchar_t*>(arena->Allocate(bytes));
        memcpy(text, name, bytes);
        ULONG* entries = arena->AllocateRecords<ULONG>(path.size());
        std::copy(path.begin(), path.end(), entries);
        object->Import({text, entries, static_cast<ULONG>(path.size())}, arena);
        if (arenaName)
            *arenaName = text;
        // A bare pointer without a reference of its own: it may be used only while the node, or an
        // id obtained from it, still holds the arena.
        return arena.Get();
    }
    // The references the arena has.
    static ULONG References(StringArena* arena)
    {
        // AddRef returns the count including the new reference, so one is taken off: with a single
        // holder it returns 2 and the result is 1. The Release restores the count. Some holder
        // must exist beforehand, or the pointer is already dead.
        const ULONG count = arena->AddRef() - 1;
        arena->Release();
        return count;
    }

    CComPtr<CComObject<CGroupTreeNode>> object;
    CComPtr<IVMXGroupTreeNode> node;
};

TEST_F(ImportedNode, CreatorMakesTheChildCollection)
{
    // LoadedCount also expects S_OK, which a node without a collection would not give, so a result
    // of 0 proves that the creator supplied an empty one.
    EXPECT_EQ(0, LoadedCount(node));
}

TEST_F(ImportedNode, PlaceSubgroupPadsUpToItsIndex)
{
    CComPtr<IVMXGroupTreeNode> third = NewNode(), late = NewNode();
    // Nothing is loaded yet, so slots 0 and 1 are filled up first and the child lands at index 2,
    // giving a count of 3. Children may therefore arrive out of order.
    ASSERT_EQ(S_OK, object->PlaceSubgroup(2, third));
    EXPECT_EQ(3, LoadedCount(node));
    CComPtr<IVMXGroupTreeNode> at;
    node->GetNthSubgroup(2, &at);
    EXPECT_EQ(third, at);
    // An index already taken appends.
    ASSERT_EQ(S_OK, object->PlaceSubgroup(0, late));
    // Slot 0 was only padding, yet it counts as taken: the late child is added at the end, raising
    // the count from 3 to 4, and does not replace the padding.
    EXPECT_EQ(4, LoadedCount(node));
}

// A hostile index from the stream is refused at once, without growing the collection.
TEST_F(ImportedNode, PlaceSubgroupRefusesAnIndexBeyondTheLimit)
{
    // Covers the first index past the limit, the largest signed 32-bit value and the largest
    // unsigned one, which would turn into -1 if treated as a signed long. The ul suffix gives the
    // list the single element type it needs.
    for (ULONG index : {CGroupTreeNode::kMaxSubgroupIndex + 1, 0x7FFFFFFFul, 0xFFFFFFFFul}) {
        EXPECT_EQ(E_INVALIDARG, object->PlaceSubgroup(index, NewNode())) << index;
        EXPECT_EQ(0, LoadedCount(node));
    }
    node->put_SubGroupNodes(nullptr);
    EXPECT_EQ(E_FAIL, object->PlaceSubgroup(0, nullptr));
}

TEST_F(ImportedNode, ArenaPointersKeepTheirArenaAlive)
{
    StringArena* raw = ImportFromArena(L"Asia", {3, 1});
    CComPtr<IVMXGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, node->GetGroupInfo(&id));

    ULONG level = 0;
    node->get_GroupLevel(&level);
    // Import derives the level from the number of path entries: {3, 1} gives 2.
    EXPECT_EQ(2u, level);
    EXPECT_EQ(VARIANT_TRUE, [&] {
        VARIANT_BOOL equal = 0;
        node->IsEqualByPath(PathVariant({3, 1}), &equal);
        return equal;
    }());
    node.Release();  // the node goes; the node id still holds the arena
    object.Release();
    // The id holds one reference for the name and one for the path, unlike the node, which holds
    // one for both. With the node gone, these two are all that remain.
    EXPECT_EQ(2u, References(raw));  // the node id's name and path
    CComBSTR idName;
    EXPECT_EQ(S_OK, id->get_GroupName(&idName));
    EXPECT_STREQ(L"Asia", idName.m_str);
}

// One reference keeps the arena for the node's name and path alike, also once a client has set a
// path of its own.
TEST_F(ImportedNode, OneReferenceKeepsTheArenaForNameAndPath)
{
    wchar_t* name = nullptr;
    EXPECT_EQ(1u, References(ImportFromArena(L"Asia", {7}, &name)));

    ULONG clientPath[] = {1, 2};
    // Replaces the arena path with one the client owns. The arena must not be let go here, because
    // the name still points into it.
    ASSERT_EQ(S_OK, object->setGroupPath(2, clientPath));
    CComBSTR current;
    ASSERT_EQ(S_OK, node->get_GroupName(&current));
    EXPECT_STREQ(L"Asia", current.m_str);
    // The node id shares the arena string and holds the arena of its own.
    CComPtr<IVMXGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, node->GetGroupInfo(&id));
    LPWSTR shared = nullptr;
    ASSERT_EQ(S_OK, As<IVMXGroupTreeNodeIDEx>(id.p)->getGroupName(&shared));
    // An equal address shows that an arena string is passed on without copying, in contrast to a
    // name set through setGroupName, which the id copies.
    EXPECT_EQ(name, shared);
    node.Release();
    object.Release();
    CComBSTR idName;
    EXPECT_EQ(S_OK, id->get_GroupName(&idName));
    EXPECT_STREQ(L"Asia", idName.m_str);
}

}  // namespace

namespace {

// A node id handed a name by another object keeps its own copy: renaming or releasing the
// source never changes what the id reads.
TEST(GroupTreeNode, NodeIDKeepsItsOwnCopyOfAHandedOverName)
{
    const std::wstring longName(100000, L'x');
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    ASSERT_EQ(S_OK, node->put_GroupName(CComBSTR(longName.c_str())));
    CComPtr<IVMXGroupTreeNodeID> fromNode;
    ASSERT_EQ(S_OK, node->GetGroupInfo(&fromNode));
    // The name reaches the three ids by three routes: GetGroupInfo from the node, Clone into a new
    // id, and CopyTo into an id that already exists.
    CComPtr<IVMXGroupTreeNodeID> cloned, copied = NewNodeID();
    ASSERT_EQ(S_OK, fromNode->Clone(VARIANT_TRUE, &cloned));
    ASSERT_EQ(S_OK, fromNode->CopyTo(copied, VARIANT_TRUE));

    // The rename comes before the release so that both events have happened when the ids are read;
    // an id still pointing at the node's string would not give the long name.
    ASSERT_EQ(S_OK, node->put_GroupName(CComBSTR(L"short")));
    node.Release();
    for (IVMXGroupTreeNodeID* id : {fromNode.p, cloned.p, copied.p}) {
        CComBSTR name;
        EXPECT_EQ(S_OK, id->get_GroupName(&name));
        // A null BSTR is turned into an empty string first, since a std::wstring must not be
        // compared with a null pointer.
        EXPECT_EQ(longName, name.m_str ? name.m_str : L"");
    }
    // The source id renamed through its own copy leaves the copies alone, and the reverse.
    LPWSTR mine = nullptr, theirs = nullptr;
    As<IVMXGroupTreeNodeIDEx>(fromNode.p)->getGroupName(&mine);
    As<IVMXGroupTreeNodeIDEx>(cloned.p)->getGroupName(&theirs);
    EXPECT_NE(mine, theirs);
}

TEST(GroupTreeNode, AddSubgroupRefusesTheNodeItself)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    EXPECT_EQ(E_INVALIDARG, node->AddSubgroup(node));
    // Goes to IDispatch and back, so the node is also recognised as itself when the pointer was
    // obtained by way of another of its interfaces.
    CComPtr<IVMXGroupTreeNode> asDispatchIdentity = As<IVMXGroupTreeNode>(As<IDispatch>(node.p).p);
    EXPECT_EQ(E_INVALIDARG, node->AddSubgroup(asDispatchIdentity));
    long count = -1;
    EXPECT_EQ(S_OK, node->GetNumberOfLoadedSubgroups(&count));
    EXPECT_EQ(0, count);
    // The refusals leave the node usable: a different node can still be added afterwards.
    EXPECT_EQ(S_OK, node->AddSubgroup(NewNode()));
}

// A GroupPath that cannot be read as it claims is refused on both classes; the value kept.
TEST(GroupTreeNode, GroupPathRefusesUnreadableVariants)
{
    SAFEARRAY* shorts = SafeArrayCreateVector(VT_I2, 0, 2);
    ASSERT_TRUE(shorts);
    VARIANT mismatched;
    VariantInit(&mismatched);
    mismatched.vt = VT_ARRAY | VT_I4;  // claims 32-bit entries; the array holds two 16-bit ones
    // The array is shared by two variants, so both are plain VARIANTs that free nothing. With
    // CComVariant each destructor would destroy it again; the one SafeArrayDestroy at the end owns
    // that job.
    mismatched.parray = shorts;
    VARIANT mismatchedByRef;
    VariantInit(&mismatchedByRef);
    mismatchedByRef.vt = VT_ARRAY | VT_I4 | VT_BYREF;
    mismatchedByRef.pparray = &shorts;
    VARIANT nullByRef;
    VariantInit(&nullByRef);
    nullByRef.vt = VT_I4 | VT_BYREF;
    VARIANT nullArrayByRef;
    VariantInit(&nullArrayByRef);
    nullArrayByRef.vt = VT_ARRAY | VT_I4 | VT_BYREF;

    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNodeID> id = NewNodeID();
    ASSERT_EQ(S_OK, node->put_GroupPath(PathVariant({1, 2})));
    ASSERT_EQ(S_OK, id->put_GroupPath(PathVariant({1, 2})));
    for (VARIANT* bad : {&mismatched, &mismatchedByRef, &nullByRef, &nullArrayByRef}) {
        SCOPED_TRACE(bad->vt);
        EXPECT_EQ(E_INVALIDARG, node->put_GroupPath(*bad));
        EXPECT_EQ(E_INVALIDARG, id->put_GroupPath(*bad));
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_EQ(E_FAIL, node->IsEqualByPath(mismatched, &equal));  // read by the array's own type: no path
        CComVariant kept;
        EXPECT_EQ(S_OK, node->get_GroupPath(&kept));
        // The array of two 32-bit integers put before the loop is still there, so a refused put
        // neither clears the property nor stores part of the new value.
        EXPECT_EQ(VT_ARRAY | VT_I4, kept.vt);
    }
    SafeArrayDestroy(shorts);
}

}  // namespace
