// The group-tree node id as a client and the import see it.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "ObjectCreation.h"
#include "CGroupTreeNodeID.h"
#include "GroupTreeTestSupport.h"
#include "StringArenaRef.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"

namespace {

// Stores level, path and, unless name is null, the group name through the Ex setters. These keep
// the caller's pointers instead of copying, so the arrays a test passes in must outlive the uses
// of the id that read them.
CComPtr<IVMXGroupTreeNodeID> NodeIDWith(ULONG level, ULONG* path, wchar_t* name = nullptr)
{
    CComPtr<IVMXGroupTreeNodeID> id = NewNodeID();
    CComPtr<IVMXGroupTreeNodeIDEx> ex = As<IVMXGroupTreeNodeIDEx>(id.p);
    ex->setGroupPath(level, path);
    if (name)
        ex->setGroupName(name);
    return id;
}

// Takes raw pointers, so a caller may pass temporaries from NodeIDWith: they live until the end of
// the full expression that holds the call.
VARIANT_BOOL Matched(IVMXGroupTreeNodeID* a, IVMXGroupTreeNodeID* b)
{
    // 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a MatchID that returned S_OK
    // without writing its result would fail either expectation.
    VARIANT_BOOL matched = 0x1234;
    EXPECT_EQ(S_OK, a->MatchID(b, &matched));
    return matched;
}

TEST(GroupTreeNodeID, NewNodeIDIsEmptyAndHasItsInterfaceTable)
{
    CComPtr<IVMXGroupTreeNodeID> id = NewNodeID();
    ASSERT_TRUE(id);
    // Starts non-null, so that a null string after the call shows the getter wrote its result for
    // an unset name.
    CComBSTR text(L"x");
    EXPECT_EQ(S_OK, id->get_GroupName(&text));
    EXPECT_EQ(nullptr, text.m_str);
    EXPECT_EQ(S_OK, id->get_GroupNamePath(&text));
    EXPECT_EQ(nullptr, text.m_str);
    ULONG level = 9;
    EXPECT_EQ(S_OK, id->get_GroupLevel(&level));
    EXPECT_EQ(0u, level);
    CComBSTR className;
    EXPECT_EQ(S_OK, id->get_ClassName(&className));
    EXPECT_STREQ(L"VelmoraDadided13.GroupTreeNodeID", className.m_str);

    ULONG ids = 0;
    // GetInterfaceIds allocates this array with the COM task allocator, and the caller has to free
    // it.
    IID* table = nullptr;
    ASSERT_EQ(S_OK, As<ISPersistXml>(id.p)->GetInterfaceIds(&ids, &table));
    const IID expected[] = {IID_IVMXGroupTreeNodeID, IID_IVMXGroupTreeNodeIDEx, IID_IDispatch,
                            __uuidof(ISPersistXml), IID_ISupportErrorInfo};
    // Has to be an ASSERT: the loop below indexes expected by ids, and a count above 5 would run
    // past its end. The loop checks the order of the ids as well as their presence.
    ASSERT_EQ(5u, ids);
    for (ULONG i = 0; i < ids; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], table[i])) << i;
    CoTaskMemFree(table);
    EXPECT_EQ(S_OK, As<ISupportErrorInfo>(id.p)->InterfaceSupportsErrorInfo(IID_IVMXGroupTreeNodeID));
}

TEST(GroupTreeNodeID, StringsAreSetOnlyThroughEx)
{
    CComPtr<IVMXGroupTreeNodeID> id = NewNodeID();
    CComPtr<IVMXGroupTreeNodeIDEx> ex = As<IVMXGroupTreeNodeIDEx>(id.p);
    // Writable local arrays, because the Ex setters take LPWSTR; their addresses are compared
    // further down.
    wchar_t name[] = L"Europe", namePath[] = L"World\\Europe";
    ASSERT_EQ(S_OK, ex->setGroupName(name));
    ASSERT_EQ(S_OK, ex->setGroupNamePath(namePath));
    // On this class the dispatch setters for both strings answer E_NOTIMPL, so the values put
    // through Ex must still be there afterwards.
    EXPECT_EQ(E_NOTIMPL, id->put_GroupName(CComBSTR(L"Asia")));
    EXPECT_EQ(E_NOTIMPL, id->put_GroupNamePath(CComBSTR(L"Asia")));

    LPWSTR text = nullptr;
    EXPECT_EQ(S_OK, ex->getGroupName(&text));
    // Compares addresses, not text: the Ex getter hands back the very pointer that was set, which
    // the caller must not free.
    EXPECT_EQ(name, text);
    EXPECT_EQ(S_OK, ex->getGroupNamePath(&text));
    EXPECT_EQ(namePath, text);
    // The dispatch getter returns a new BSTR, which this CComBSTR owns and frees. That is why its
    // address must differ from namePath.
    CComBSTR copy;
    EXPECT_EQ(S_OK, id->get_GroupNamePath(&copy));
    EXPECT_STREQ(L"World\\Europe", copy.m_str);
    EXPECT_NE(namePath, copy.m_str);
    EXPECT_EQ(E_POINTER, ex->getGroupNamePath(nullptr));
    EXPECT_EQ(E_POINTER, id->get_GroupName(nullptr));

    // GroupPath holds what was put, apart from the Ex path.
    ASSERT_EQ(S_OK, id->put_GroupPath(PathVariant({7})));
    CComVariant read;
    EXPECT_EQ(S_OK, id->get_GroupPath(&read));
    EXPECT_EQ(VT_ARRAY | VT_I4, read.vt);
    // Starts at 9 so that the 0 has to be written by the call. Putting {7} in the dispatch
    // property leaves the Ex path at zero entries.
    ULONG count = 9;
    ULONG* entries = nullptr;
    EXPECT_EQ(S_OK, ex->getGroupPath(&count, &entries));
    EXPECT_EQ(0u, count);
}

// Two ids match when their levels are equal, both have a path, and the first level entries agree.
// Two ids at level 0 without a path do not match, so a match is not the same as equality of all
// fields.
TEST(GroupTreeNodeID, MatchIDComparesLevelAndPath)
{
    // a and b hold the same values at different addresses, so a match between them proves that
    // entries are compared and not pointers. c differs from them at index 1.
    ULONG a[] = {1, 3}, b[] = {1, 3}, c[] = {1, 4};
    struct Case {
        ULONG level1;
        ULONG* path1;
        ULONG level2;
        ULONG* path2;
        VARIANT_BOOL matched;
    };
    // At level 2, a against c compares 1 with 1 and then 3 with 4, giving no match. At level 1 the
    // comparison stops after the first entry, so the same two arrays match.
    const Case cases[] = {
        {2, a, 2, b, VARIANT_TRUE},
        {2, a, 2, c, VARIANT_FALSE},
        {1, a, 1, c, VARIANT_TRUE},    // the first GroupLevel entries only
        {2, a, 1, b, VARIANT_FALSE},   // levels differ
        {0, nullptr, 0, nullptr, VARIANT_FALSE},
        {2, a, 2, nullptr, VARIANT_FALSE},
        {2, nullptr, 2, b, VARIANT_FALSE},
    };
    // Inside this loop c is the table row and hides the array c above.
    for (const auto& c : cases) {
        EXPECT_EQ(c.matched, Matched(NodeIDWith(c.level1, c.path1), NodeIDWith(c.level2, c.path2)))
            << c.level1 << " " << c.level2;
    }
    CComPtr<IVMXGroupTreeNodeID> id = NodeIDWith(2, a);
    VARIANT_BOOL matched = 0;
    // Both a null id and a null result pointer give E_POINTER, rather than counting as no match.
    EXPECT_EQ(E_POINTER, id->MatchID(nullptr, &matched));
    EXPECT_EQ(E_POINTER, id->MatchID(id, nullptr));

    // A level put beyond the path's entries never reads past them.
    CComPtr<IVMXGroupTreeNodeID> other = NodeIDWith(2, b);
    // put_GroupLevel changes the level and leaves the path as it was. Both ids now claim 40
    // entries while their arrays hold 2, so the answer is no match even though those two entries
    // are equal.
    id->put_GroupLevel(40);
    other->put_GroupLevel(40);
    EXPECT_EQ(VARIANT_FALSE, Matched(id, other));
    EXPECT_EQ(VARIANT_FALSE, Matched(other, id));
}

// A name that is not an arena string is copied: the clone must not read the source's text.
TEST(GroupTreeNodeID, CloneCopiesTheNameAndNothingElse)
{
    wchar_t name[] = L"Europe";
    ULONG path[] = {0, 2};
    CComPtr<IVMXGroupTreeNodeID> id = NodeIDWith(2, path, name);
    wchar_t namePath[] = L"World\\Europe";
    // The name path, the Ex path and the GroupPath property are all set here so that their absence
    // from the clone below means something.
    As<IVMXGroupTreeNodeIDEx>(id.p)->setGroupNamePath(namePath);
    id->put_GroupPath(PathVariant({0, 2}));

    CComPtr<IVMXGroupTreeNodeID> clone;
    ASSERT_EQ(S_OK, id->Clone(VARIANT_TRUE, &clone));
    CComPtr<IVMXGroupTreeNodeIDEx> ex = As<IVMXGroupTreeNodeIDEx>(clone.p);
    LPWSTR text = nullptr;
    EXPECT_EQ(S_OK, ex->getGroupName(&text));
    EXPECT_NE(name, text);
    EXPECT_STREQ(name, text);
    EXPECT_EQ(S_OK, ex->getGroupNamePath(&text));
    EXPECT_EQ(nullptr, text);
    ULONG count = 9;
    // Preset to a valid address, so the null expected below has to come from the call.
    ULONG* entries = path;
    EXPECT_EQ(S_OK, ex->getGroupPath(&count, &entries));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(nullptr, entries);
    CComVariant groupPath;
    clone->get_GroupPath(&groupPath);
    EXPECT_EQ(VT_EMPTY, groupPath.vt);

    VARIANT_BOOL equal = 0;
    // The clone lacks the source's level, paths and name path, yet Equals answers true: none of
    // these counts, while the name does.
    EXPECT_EQ(S_OK, id->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    wchar_t otherCase[] = L"europe";
    // ex belongs to the clone, so this renames the clone and leaves the source alone. Unlike the
    // node's IsEqualByName, Equals is sensitive to case.
    ex->setGroupName(otherCase);
    EXPECT_EQ(S_OK, id->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    // Null equals empty.
    wchar_t empty[] = L"";
    ex->setGroupName(empty);
    // The new id's name is null and the clone's is a non-null empty string; Equals treats the two
    // as the same.
    EXPECT_EQ(S_OK, NewNodeID()->Equals(clone, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

// A node id of another implementation: it keeps what put_GroupName hands it; nothing else works.
class ForeignNodeID final : public TestComObject<ForeignNodeID, IVMXGroupTreeNodeID> {
public:
    // Leaves out IVMXGroupTreeNodeIDEx, so the class claims no Ex setter and a name has to reach
    // it through put_GroupName.
    bool Answers(REFIID iid) const { return iid == IID_IVMXGroupTreeNodeID || iid == IID_IDispatch; }
    // Good for comparing addresses once the call is over, not for reading: the caller owns the
    // BSTR and may free it when put_GroupName returns.
    BSTR given = nullptr;  // what put_GroupName was handed, as handed
    CComBSTR kept;         // a copy of it, taken at the call

    STDMETHODIMP put_GroupName(BSTR newVal) override
    {
        given = newVal;
        kept = newVal;
        return S_OK;
    }
    // The stubs from here on let the class be instantiated. Because they fail, a CopyTo that
    // returns S_OK cannot have needed any of them to succeed.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXGroupTreeNodeID**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IVMXGroupTreeNodeID*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXGroupTreeNodeID*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupLevel(ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_GroupLevel(ULONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupPath(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP put_GroupPath(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP MatchID(IVMXGroupTreeNodeID*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupNamePath(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_GroupNamePath(BSTR) override { return E_NOTIMPL; }
};

// A copy onto another implementation hands it a copy of the name through put_GroupName, never the
// source's own text.
TEST(GroupTreeNodeID, CopyToAnotherImplementationGoesThroughPutGroupName)
{
    wchar_t name[] = L"Europe";
    CComPtr<IVMXGroupTreeNodeID> source = NodeIDWith(0, nullptr, name);
    CComPtr<ForeignNodeID> target = Own(new ForeignNodeID);
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_TRUE));
    EXPECT_NE(name, target->given);
    EXPECT_STREQ(L"Europe", target->kept.m_str);
    // A count of 1 means the source gave back whatever reference it took on the target while
    // copying.
    EXPECT_EQ(1u, target->References());
}

// A copy onto another node id gives it a name of its own: changing the source's text or releasing
// the source leaves the target's name as copied.
TEST(GroupTreeNodeID, CopyToGivesTheTargetItsOwnName)
{
    // The name is copied for a shallow copy too, so both values of deep must give the same result.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep);
        wchar_t name[] = L"Europe";
        CComPtr<IVMXGroupTreeNodeID> source = NodeIDWith(0, nullptr, name);
        CComPtr<IVMXGroupTreeNodeID> target = NewNodeID();
        ASSERT_EQ(S_OK, source->CopyTo(target, deep));
        // Edits the text in place: had the target kept the source's pointer, it would now read
        // "Xurope".
        name[0] = L'X';
        // Drops the last reference to the source, so the reads below cannot lean on anything it
        // owned.
        source.Release();
        LPWSTR text = nullptr;
        EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeIDEx>(target.p)->getGroupName(&text));
        EXPECT_NE(name, text);
        EXPECT_STREQ(L"Europe", text);
        CComBSTR read;
        EXPECT_EQ(S_OK, target->get_GroupName(&read));
        EXPECT_STREQ(L"Europe", read.m_str);
    }
}

TEST(GroupTreeNodeID, XmlFormHoldsTheNameOnly)
{
    wchar_t name[] = L"Europe";
    ULONG path[] = {0, 2};
    CComPtr<IVMXGroupTreeNodeID> id = NodeIDWith(2, path, name);
    CComPtr<IXMLDOMElement> root = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(id.p)->SaveXml(root, TRUE, nullptr));
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // Compares the whole list of child elements, so a level or path element written by the save
    // would fail here although both are set on the id.
    EXPECT_EQ(std::vector<std::wstring>{L"GroupName"}, ChildTags(parsed));
    EXPECT_EQ(L"Europe", TextOf(Child(parsed, L"GroupName")));

    CComPtr<IVMXGroupTreeNodeID> loaded = NewNodeID();
    // A null context is enough for a node id; the node tests pass LoadContext() when they load.
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(parsed, nullptr));
    LPWSTR text = nullptr;
    As<IVMXGroupTreeNodeIDEx>(loaded.p)->getGroupName(&text);
    EXPECT_STREQ(L"Europe", text);  // the loaded owned copy is current
    EXPECT_NE(name, text);
    VARIANT_BOOL equal = 0;
    // True although loaded has neither the level nor the path of id, because Equals leaves those
    // out.
    EXPECT_EQ(S_OK, loaded->Equals(id, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(GroupTreeNodeID, ImportedPointersKeepTheirArenaAliveThroughClones)
{
    // Holds the C++ object itself, since Import is a member of the class and not of the COM
    // interface. Together with id this makes two references to one object.
    CComPtr<CComObject<CGroupTreeNodeID>> object;
    ASSERT_EQ(S_OK, CreateObject<CGroupTreeNodeID>(object));
    CComPtr<IVMXGroupTreeNodeID> id(object->GetMainInterface());
    StringArenaRef arena = StringArenaRef::Create();
    // sizeof of the literal is in bytes and includes the terminator: 5 characters of 2 bytes on
    // Windows, so 10.
    auto* name = static_cast<wchar_t*>(arena->Allocate(sizeof L"Oslo"));
    wcscpy(name, L"Oslo");
    ULONG* path = arena->AllocateRecords<ULONG>(1);
    path[0] = 5;
    // One arena string fills the first two fields; the path has one entry, which gives the level 1
    // read below.
    object->Import({name, name, path, 1}, arena);
    ULONG level = 0;
    id->get_GroupLevel(&level);
    EXPECT_EQ(1u, level);

    CComPtr<IVMXGroupTreeNodeID> clone;
    ASSERT_EQ(S_OK, id->Clone(VARIANT_TRUE, &clone));
    // A plain pointer that holds no reference, so it does not disturb the count checked below.
    StringArena* raw = arena.Get();
    arena.Reset();
    id.Release();
    // id and object refer to the same node id, so both must be released before it goes and gives
    // up its hold on the arena.
    object.Release();
    // AddRef returns the new count, so taking off 1 gives the count before it: 2 - 1 = 1. The
    // clone took no path, so its name is the one holder left. The Release that follows balances
    // this AddRef.
    EXPECT_EQ(1u, raw->AddRef() - 1);  // the clone's name
    raw->Release();
    CComBSTR text;
    EXPECT_EQ(S_OK, clone->get_GroupName(&text));
    EXPECT_STREQ(L"Oslo", text.m_str);
}

}  // namespace
