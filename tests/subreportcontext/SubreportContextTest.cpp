// The subreport context as a client sees it: created by ProgID through COM, filled, matched,
// cloned, copied, compared and saved to and loaded from the real MSXML.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlObjectElements.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// The ProgID carries no version, while the object made from it reports the versioned class name
// that the first test checks.
CComPtr<IVMXSubreportContext> NewContext()
{
    return CreateRegistered<IVMXSubreportContext>(L"VelmoraDadided.SubreportContext");
}

// Only From is deduced, so callers name the interface, as in As<ISPersistXml>(context.p).
// Deduction does not look through CComPtr, hence the .p at the calls. A refused interface is
// recorded as a failure and comes back as null, so a call chained on the result still needs the
// object to support it.
template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed)));
    return typed;
}

// A node id with the path (its level the path's length) and a name; the texts must outlive it.
CComPtr<IVMXGroupTreeNodeID> NodeID(std::vector<ULONG>& path, wchar_t* name)
{
    CComPtr<IVMXGroupTreeNodeID> id = CreateRegistered<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    // The path and the name are set through the Ex interface, while callers get the plain node id
    // interface of the same object. A path of {0, 3} gives level 2, and an empty vector gives
    // level 0.
    CComPtr<IVMXGroupTreeNodeIDEx> ex = As<IVMXGroupTreeNodeIDEx>(id.p);
    ex->setGroupPath(static_cast<ULONG>(path.size()), path.data());
    ex->setGroupName(name);
    return id;
}

// Builds a filled context through its property setters. A null group is passed on as null, and a
// group that is given stays referenced by the context, so callers may pass a temporary node id.
CComPtr<IVMXSubreportContext> ContextWith(const wchar_t* name, long index, long page, IVMXGroupTreeNodeID* group)
{
    CComPtr<IVMXSubreportContext> context = NewContext();
    // Keeps null and empty apart: a null name becomes a CComBSTR whose m_str is null, while L""
    // becomes an allocated string of length 0. The cases that compare null with empty rest on
    // this.
    EXPECT_EQ(S_OK, context->put_SubreportName(name ? CComBSTR(name) : CComBSTR()));
    EXPECT_EQ(S_OK, context->put_SubreportIndex(index));
    EXPECT_EQ(S_OK, context->put_PageNumber(page));
    EXPECT_EQ(S_OK, context->put_ContainingGroupInfo(group));
    return context;
}

// Takes the length from the BSTR itself, so a name with an embedded null is compared whole. A null
// BSTR turns into the text <null>, which keeps it distinct from an empty name.
std::wstring NameOf(IVMXSubreportContext* context)
{
    CComBSTR name;
    EXPECT_EQ(S_OK, context->get_SubreportName(&name));
    return name.m_str ? std::wstring(name.m_str, SysStringLen(name.m_str)) : L"<null>";
}

// The result owns a reference of its own. In GroupOf(context).p that reference ends with the full
// expression, so the pointer is good for comparing there but must not be kept.
CComPtr<IVMXGroupTreeNodeID> GroupOf(IVMXSubreportContext* context)
{
    CComPtr<IVMXGroupTreeNodeID> group;
    EXPECT_EQ(S_OK, context->get_ContainingGroupInfo(&group));
    return group;
}

VARIANT_BOOL Matched(IVMXSubreportContext* a, IVMXSubreportContext* b)
{
    // 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that returns S_OK
    // without writing its result fails whichever value the test expects.
    VARIANT_BOOL matched = 0x1234;
    EXPECT_EQ(S_OK, a->MatchSubreport(b, &matched));
    return matched;
}

// A context of another implementation as the other side of MatchSubreport: forwards to a real
// context and answers failWith from the getter named failAt.
class SpyContext final : public TestComObject<SpyContext, IVMXSubreportContext> {
public:
    // Holds a reference to the real context, so a temporary may be passed in and the spy keeps it
    // alive.
    explicit SpyContext(IVMXSubreportContext* inner) : inner(inner) {}
    bool Answers(REFIID iid) const { return iid == IID_IVMXSubreportContext || iid == IID_IDispatch; }

    CComPtr<IVMXSubreportContext> inner;
    // Empty by default, which equals no getter's name, so a fresh spy forwards all its properties.
    // The text must be the full method name, such as get_PageNumber.
    std::wstring failAt;
    // Read only when failAt names the getter being called.
    HRESULT failWith = E_FAIL;

    // The methods outside the four properties answer E_NOTIMPL, so a caller that goes beyond the
    // getters and setters gets a failure instead of a forwarded result.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXSubreportContext**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IVMXSubreportContext*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXSubreportContext*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP MatchSubreport(IVMXSubreportContext*, VARIANT_BOOL*) override { return E_NOTIMPL; }

// For PageNumber, L## #name gives L"PageNumber", which joins the literal before it to make
// L"get_PageNumber", compared by value with the std::wstring failAt. A failing getter returns
// before it touches *value. Setters forward whatever failAt holds.
#define SPY_PROPERTY(name, type)                                                                           \
    STDMETHODIMP get_##name(type* value) override                                                          \
    {                                                                                                      \
        return failAt == L"get_" L## #name ? failWith : inner->get_##name(value);                          \
    }                                                                                                      \
    STDMETHODIMP put_##name(type value) override { return inner->put_##name(value); }
    SPY_PROPERTY(SubreportName, BSTR)
    SPY_PROPERTY(SubreportIndex, long)
    SPY_PROPERTY(PageNumber, long)
    SPY_PROPERTY(ContainingGroupInfo, IVMXGroupTreeNodeID*)
#undef SPY_PROPERTY
};

// Gives a load context with a class factory set, which the tests pass to LoadXml. The caller holds
// the one reference to it.
CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    // The plain pointer is kept because factory is set on the host class, while context is typed
    // as the interface. Attach takes over the reference from Create without adding one, so host
    // stays valid as long as context does.
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}

}  // namespace

TEST(SubreportContext, NewContextIsEmptyAndHasItsInterfaceTable)
{
    CComPtr<IVMXSubreportContext> context = NewContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(L"<null>", NameOf(context));
    // Starts at 9 so that the 0 expected below has to be written by the getter; it is set back to
    // 9 before the page number for the same reason.
    long value = 9;
    EXPECT_EQ(S_OK, context->get_SubreportIndex(&value));
    EXPECT_EQ(0, value);
    value = 9;
    EXPECT_EQ(S_OK, context->get_PageNumber(&value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(nullptr, GroupOf(context).p);
    EXPECT_EQ(E_POINTER, context->get_SubreportName(nullptr));
    EXPECT_EQ(E_POINTER, context->get_SubreportIndex(nullptr));
    EXPECT_EQ(E_POINTER, context->get_PageNumber(nullptr));
    EXPECT_EQ(E_POINTER, context->get_ContainingGroupInfo(nullptr));

    CComBSTR className;
    EXPECT_EQ(S_OK, context->get_ClassName(&className));
    EXPECT_STREQ(L"VelmoraDadided13.SubreportContext", className.m_str);
    CComBSTR xmlName;
    EXPECT_EQ(S_OK, As<ISPersistXml>(context.p)->GetXmlClassName(&xmlName));
    EXPECT_STREQ(L"VelmoraDadided13.SubreportContext", xmlName.m_str);

    ULONG count = 0;
    IID* ids = nullptr;
    ASSERT_EQ(S_OK, As<ISPersistXml>(context.p)->GetInterfaceIds(&count, &ids));
    // The order counts as well as the contents, since the loop below compares entry by entry: the
    // object's own interface first, then IDispatch, persistence and error support.
    const std::vector<IID> expected = {IID_IVMXSubreportContext, IID_IDispatch, __uuidof(ISPersistXml),
                                       IID_ISupportErrorInfo};
    // Stops the test on a different count, so the loop cannot index past the end of expected.
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    // The array comes from the COM task allocator and belongs to the caller.
    CoTaskMemFree(ids);

    CComPtr<IUnknown> internal;
    EXPECT_EQ(E_NOINTERFACE, context->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&internal)));
    CComPtr<ISupportErrorInfo> support = As<ISupportErrorInfo>(context.p);
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IVMXSubreportContext));
    // Error information is promised for the context's own interface and not for IDispatch,
    // although the object implements both.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

TEST(SubreportContext, NameIsAnOwnedCopyOfTheWholeString)
{
    CComPtr<IVMXSubreportContext> context = NewContext();
    CComBSTR given(L"Orders");
    ASSERT_EQ(S_OK, context->put_SubreportName(given));
    // Frees the client's string, so a context that had kept the pointer instead of a copy could no
    // longer answer the name.
    given.Empty();  // the context keeps its own copy
    CComBSTR first, second;
    ASSERT_EQ(S_OK, context->get_SubreportName(&first));
    ASSERT_EQ(S_OK, context->get_SubreportName(&second));
    EXPECT_STREQ(L"Orders", first.m_str);
    // Compares the two addresses, not the texts: each caller frees the string it was given, so two
    // answers must not share one.
    EXPECT_NE(first.m_str, second.m_str);  // a new copy each time

    // A name with an embedded null travels whole.
    CComBSTR embedded;
    // The length is 5: two letters, the null and two letters. SysAllocString would stop at the
    // null and make a string of 2.
    embedded.Attach(SysAllocStringLen(L"ab\0cd", 5));
    ASSERT_EQ(S_OK, context->put_SubreportName(embedded));
    EXPECT_EQ(std::wstring(L"ab\0cd", 5), NameOf(context));

    // Setting the string it answered (a copy) keeps the value.
    CComBSTR current;
    context->get_SubreportName(&current);
    EXPECT_EQ(S_OK, context->put_SubreportName(current));
    EXPECT_EQ(std::wstring(L"ab\0cd", 5), NameOf(context));

    // Empty stays empty (not null); null clears.
    ASSERT_EQ(S_OK, context->put_SubreportName(CComBSTR(L"")));
    // NameOf would give <null> for a null string, so this comparison proves that a string of
    // length 0 came back.
    EXPECT_EQ(L"", NameOf(context));
    ASSERT_EQ(S_OK, context->put_SubreportName(nullptr));
    EXPECT_EQ(L"<null>", NameOf(context));

    // Any number is stored.
    for (long value : {-1L, 0L, 7L, 0x7FFFFFFFL, static_cast<long>(0x80000000UL)}) {
        long read = 0;
        context->put_SubreportIndex(value);
        context->get_SubreportIndex(&read);
        EXPECT_EQ(value, read);
        context->put_PageNumber(-value);
        context->get_PageNumber(&read);
        EXPECT_EQ(-value, read);
    }
}

TEST(SubreportContext, ContainingGroupInfoIsHeld)
{
    std::vector<ULONG> path = {1, 2};
    wchar_t name[] = L"Europe";
    CComPtr<IVMXSubreportContext> context = NewContext();
    CComPtr<IVMXGroupTreeNodeID> group = NodeID(path, name);
    ASSERT_EQ(S_OK, context->put_ContainingGroupInfo(group));
    EXPECT_EQ(group.p, GroupOf(context).p);
    ASSERT_EQ(S_OK, context->put_ContainingGroupInfo(group));  // the same again
    EXPECT_EQ(group.p, GroupOf(context).p);

    // The held reference keeps the node id alive after the client lets go of it.
    IVMXGroupTreeNodeID* raw = group.p;
    // Drops the client's reference and clears group. From here the context's reference is what
    // keeps the node id alive until the null put at the end.
    group.Release();
    ULONG level = 9;
    EXPECT_EQ(S_OK, GroupOf(context)->get_GroupLevel(&level));
    // The path {1, 2} has two entries, hence level 2.
    EXPECT_EQ(2u, level);
    EXPECT_EQ(raw, GroupOf(context).p);
    ASSERT_EQ(S_OK, context->put_ContainingGroupInfo(nullptr));
    EXPECT_EQ(nullptr, GroupOf(context).p);
}

TEST(SubreportContext, MatchSubreport)
{
    // pathA and pathB hold the same numbers in separate vectors, so a match between their node ids
    // has to come from the contents and not from a shared array.
    std::vector<ULONG> pathA = {0, 3}, pathB = {0, 3}, pathOther = {0, 4}, pathShort = {0};
    std::vector<ULONG> none;
    wchar_t nameA[] = L"Europe", nameB[] = L"Asia";
    // One pair of contexts. Mine has index 2 and page 5 in each case, so the table gives only the
    // other side's numbers. The group pointers are borrowed from the CComPtr variables below,
    // which outlive the loop.
    struct Case {
        const char* what;
        const wchar_t* nameMine;
        const wchar_t* nameTheirs;
        long indexTheirs, pageTheirs;
        IVMXGroupTreeNodeID* groupMine;
        IVMXGroupTreeNodeID* groupTheirs;
        VARIANT_BOOL matched;
    };
    // Against a at {0, 3}: b has the same path under another name, other differs in the second
    // entry, and shorter has level 1 instead of 2. emptyA and emptyB are alike in name and level
    // 0, yet two such node ids are expected not to match.
    CComPtr<IVMXGroupTreeNodeID> a = NodeID(pathA, nameA), b = NodeID(pathB, nameB),
                                 other = NodeID(pathOther, nameA), shorter = NodeID(pathShort, nameA),
                                 emptyA = NodeID(none, nameA), emptyB = NodeID(none, nameA);
    const Case cases[] = {
        {"same, no groups", L"Orders", L"Orders", 2, 5, nullptr, nullptr, VARIANT_TRUE},
        {"only mine has a group", L"Orders", L"Orders", 2, 5, a, nullptr, VARIANT_FALSE},
        {"only theirs has a group", L"Orders", L"Orders", 2, 5, nullptr, a, VARIANT_FALSE},
        {"groups of another name, same path", L"Orders", L"Orders", 2, 5, a, b, VARIANT_TRUE},
        {"groups of another path", L"Orders", L"Orders", 2, 5, a, other, VARIANT_FALSE},
        {"groups of another level", L"Orders", L"Orders", 2, 5, a, shorter, VARIANT_FALSE},
        {"groups at level 0", L"Orders", L"Orders", 2, 5, emptyA, emptyB, VARIANT_FALSE},
        {"names differ in case", L"Orders", L"orders", 2, 5, nullptr, nullptr, VARIANT_FALSE},
        {"names differ in accent", L"Cafe", L"Caf\u00e9", 2, 5, nullptr, nullptr, VARIANT_FALSE},
        {"null and empty name", nullptr, L"", 2, 5, nullptr, nullptr, VARIANT_TRUE},
        {"empty and null name", L"", nullptr, 2, 5, nullptr, nullptr, VARIANT_TRUE},
        {"index differs", L"Orders", L"Orders", 3, 5, nullptr, nullptr, VARIANT_FALSE},
        {"page differs", L"Orders", L"Orders", 2, 6, a, b, VARIANT_FALSE},
    };
    // Builds both contexts afresh for each case and asks both ways round, since the answer must
    // not depend on which side is called.
    for (const Case& c : cases) {
        CComPtr<IVMXSubreportContext> mine = ContextWith(c.nameMine, 2, 5, c.groupMine);
        CComPtr<IVMXSubreportContext> theirs = ContextWith(c.nameTheirs, c.indexTheirs, c.pageTheirs, c.groupTheirs);
        EXPECT_EQ(c.matched, Matched(mine, theirs)) << c.what;
        EXPECT_EQ(c.matched, Matched(theirs, mine)) << c.what << " (turned round)";
    }

    // Matching node ids of other names match, yet the contexts are not equal.
    CComPtr<IVMXSubreportContext> mine = ContextWith(L"Orders", 2, 5, a);
    CComPtr<IVMXSubreportContext> theirs = ContextWith(L"Orders", 2, 5, b);
    // a and b share the path {0, 3} but are named Europe and Asia. Matching goes by the path and
    // equality by the name, so the same pair gives true here and false on the next line.
    EXPECT_EQ(VARIANT_TRUE, Matched(mine, theirs));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(mine, theirs));
    EXPECT_EQ(VARIANT_TRUE, Matched(mine, mine));

    // Starts as true so that the failing call must itself reset the result to false.
    VARIANT_BOOL matched = VARIANT_TRUE;
    EXPECT_EQ(E_POINTER, mine->MatchSubreport(nullptr, &matched));
    EXPECT_EQ(VARIANT_FALSE, matched);
    EXPECT_EQ(E_POINTER, mine->MatchSubreport(theirs, nullptr));
}

TEST(SubreportContext, MatchSubreportPassesOnAFailingGetter)
{
    std::vector<ULONG> path = {1};
    wchar_t name[] = L"Europe";
    CComPtr<IVMXGroupTreeNodeID> group = NodeID(path, name);
    CComPtr<IVMXSubreportContext> mine = ContextWith(L"Orders", 2, 5, group);
    // These texts must equal the names that SPY_PROPERTY builds. A misspelt one would leave the
    // spy forwarding, and the call below would succeed instead of failing.
    for (const wchar_t* getter : {L"get_SubreportName", L"get_SubreportIndex", L"get_PageNumber",
                                  L"get_ContainingGroupInfo"}) {
        // All four values equal those of mine, so no earlier difference can settle the match
        // before the failing getter is reached, even when that is the last one asked.
        SpyContext* spy = new SpyContext(ContextWith(L"Orders", 2, 5, group));
        CComPtr<IVMXSubreportContext> theirs;
        // Takes over the new object's first reference. The spy pointer is still used to set the
        // failure, and is valid while theirs lives.
        theirs.Attach(spy);
        // The control run: nothing fails yet and the two match, so the failure below can be put
        // down to the one getter.
        EXPECT_EQ(VARIANT_TRUE, Matched(mine, theirs));
        spy->failAt = getter;
        // Differs from the default E_FAIL, so the test shows that the getter's own HRESULT is
        // passed on and not replaced by a general one.
        spy->failWith = E_ACCESSDENIED;
        // Clears what an earlier call may have left on this thread. GetErrorInfo answers S_FALSE
        // when there is nothing, so S_OK below means that this call set it.
        SetErrorInfo(0, nullptr);
        VARIANT_BOOL matched = VARIANT_TRUE;
        EXPECT_EQ(E_ACCESSDENIED, mine->MatchSubreport(theirs, &matched)) << getter;
        EXPECT_EQ(VARIANT_FALSE, matched) << getter;
        CComPtr<IErrorInfo> info;
        EXPECT_EQ(S_OK, GetErrorInfo(0, &info)) << getter << ": reported with error information";
    }
}

TEST(SubreportContext, CloneCopyToAndEquals)
{
    std::vector<ULONG> path = {0, 1};
    wchar_t name[] = L"Europe";
    CComPtr<IVMXGroupTreeNodeID> group = NodeID(path, name);
    CComPtr<IVMXSubreportContext> source = ContextWith(L"Orders", 2, 5, group);

    // Deep: a node id of its own, equal to the source's; shallow: the same node id.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        // Declared inside the loop, so each pass hands Clone an empty pointer.
        CComPtr<IVMXSubreportContext> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        EXPECT_EQ(L"Orders", NameOf(clone));
        long value = 0;
        clone->get_SubreportIndex(&value);
        EXPECT_EQ(2, value);
        clone->get_PageNumber(&value);
        EXPECT_EQ(5, value);
        CComPtr<IVMXGroupTreeNodeID> cloned = GroupOf(clone);
        ASSERT_TRUE(cloned);
        // Compares two truth values: for a deep clone the left side is false, so the pointers must
        // differ; for a shallow one it is true, so they must be the same.
        EXPECT_EQ(deep == VARIANT_FALSE, cloned.p == group.p);
        VARIANT_BOOL groupsEqual = VARIANT_FALSE;
        cloned->Equals(group, &groupsEqual);
        EXPECT_EQ(VARIANT_TRUE, groupsEqual);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));
    }
    // A shallow clone shares the node id, so it also matches its source.
    CComPtr<IVMXSubreportContext> shallow;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    EXPECT_EQ(VARIANT_TRUE, Matched(source, shallow));

    // CopyTo replaces every value, the group with none too.
    CComPtr<IVMXSubreportContext> target = ContextWith(L"Other", 9, 9, group);
    // Has a null name, zeros and no group, so copying it onto the filled target shows that nulls
    // overwrite what was there and are not skipped.
    CComPtr<IVMXSubreportContext> bare = NewContext();
    ASSERT_EQ(S_OK, bare->CopyTo(target, VARIANT_TRUE));
    EXPECT_EQ(L"<null>", NameOf(target));
    EXPECT_EQ(nullptr, GroupOf(target).p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(bare, target));
    // Copying onto itself must leave the values alone. A copy that cleared the target first would
    // lose the name and group, and the pointer check below shows that even a deep copy keeps the
    // same node id here.
    EXPECT_EQ(S_OK, source->CopyTo(source, VARIANT_TRUE));
    EXPECT_EQ(L"Orders", NameOf(source));
    EXPECT_EQ(group.p, GroupOf(source).p);
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Equals(source, nullptr));

    // Each value on its own makes two contexts unequal; names compare exactly, null equals empty;
    // node ids by their Equals (their names).
    wchar_t otherName[] = L"Asia";
    // Has the same path as group under another name, so the two contexts differ in nothing but
    // what the node id's Equals looks at.
    CComPtr<IVMXGroupTreeNodeID> otherGroup = NodeID(path, otherName);
    struct Case {
        const char* what;
        const wchar_t* name;
        long index, page;
        IVMXGroupTreeNodeID* group;
        VARIANT_BOOL equal;
    };
    // Each row after the first changes one value against source, which has Orders, 2, 5 and group,
    // so a failing row points at the value that was not compared.
    const Case cases[] = {
        {"same", L"Orders", 2, 5, group, VARIANT_TRUE},
        {"name in another case", L"orders", 2, 5, group, VARIANT_FALSE},
        {"index", L"Orders", 3, 5, group, VARIANT_FALSE},
        {"page", L"Orders", 2, 6, group, VARIANT_FALSE},
        {"no group", L"Orders", 2, 5, nullptr, VARIANT_FALSE},
        {"group of another name", L"Orders", 2, 5, otherGroup, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        CComPtr<IVMXSubreportContext> other = ContextWith(c.name, c.index, c.page, c.group);
        EXPECT_EQ(c.equal, EqualsOf(source, other)) << c.what;
        EXPECT_EQ(c.equal, EqualsOf(other, source)) << c.what << " (turned round)";
    }
    // Null and empty names count as equal here too, as they do in MatchSubreport.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(ContextWith(nullptr, 0, 0, nullptr), ContextWith(L"", 0, 0, nullptr)));
}

TEST(SubreportContext, XmlFormAndRoundTrip)
{
    std::vector<ULONG> path = {0, 1};
    wchar_t name[] = L"Europe";
    CComPtr<IVMXGroupTreeNodeID> group = NodeID(path, name);
    // The name holds characters that XML has to escape and the index is negative, so both must
    // survive being written as text.
    CComPtr<IVMXSubreportContext> source = ContextWith(L"Orders & <Items>", -2, 5, group);
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Context", nullptr);
    ASSERT_EQ(S_OK, As<ISPersistXml>(source.p)->SaveXml(element, TRUE, nullptr));

    // The checks read the reparsed element and not the one just written, so they cover what a
    // later load would find.
    CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Context");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // Compares the tags in document order, so a change in the order of writing fails as well as a
    // missing or added element.
    EXPECT_EQ((std::vector<std::wstring>{L"SubreportName", L"SubreportIndex", L"PageNumber", L"ContainingGroupInfo"}),
              ChildTags(parsed));
    EXPECT_EQ(L"Orders & <Items>", TextOf(Child(parsed, L"SubreportName")));
    EXPECT_EQ(L"-2", TextOf(Child(parsed, L"SubreportIndex")));
    EXPECT_EQ(L"5", TextOf(Child(parsed, L"PageNumber")));
    CComPtr<IXMLDOMElement> nested = Child(parsed, L"ContainingGroupInfo");
    EXPECT_EQ(L"VelmoraDadided13.GroupTreeNodeID", AttributeOf(nested, L"xsi:type"));
    // The path {0, 1} is not saved, just the name. That is why the loaded node id is checked by
    // its name below and not by its level.
    EXPECT_EQ(std::vector<std::wstring>{L"GroupName"}, ChildTags(nested));

    // Loaded into a filled context: every value replaced; the node id is a new one with the name.
    std::vector<ULONG> otherPath = {4};
    wchar_t otherName[] = L"Asia";
    CComPtr<IVMXGroupTreeNodeID> oldGroup = NodeID(otherPath, otherName);
    // Each value differs from the saved one, so anything the load left in place would show up in
    // the checks below.
    CComPtr<IVMXSubreportContext> loaded = ContextWith(L"Old", 1, 1, oldGroup);
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(parsed, LoadContext()));
    EXPECT_EQ(L"Orders & <Items>", NameOf(loaded));
    long value = 0;
    loaded->get_SubreportIndex(&value);
    EXPECT_EQ(-2, value);
    loaded->get_PageNumber(&value);
    EXPECT_EQ(5, value);
    CComPtr<IVMXGroupTreeNodeID> loadedGroup = GroupOf(loaded);
    ASSERT_TRUE(loadedGroup);
    // oldGroup still holds its reference, so the old node id's address cannot have been used again
    // and unequal pointers do mean another object.
    EXPECT_NE(oldGroup.p, loadedGroup.p);
    CComBSTR groupName;
    loadedGroup->get_GroupName(&groupName);
    EXPECT_STREQ(L"Europe", groupName.m_str);

    // Absent elements: an empty name, zeros, no group, whatever was held before.
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(AppendElement(NewRoot(), L"Context", nullptr), LoadContext()));
    // After a load without the element the name is empty, whereas a new context answers null.
    EXPECT_EQ(L"", NameOf(loaded));
    loaded->get_SubreportIndex(&value);
    EXPECT_EQ(0, value);
    EXPECT_EQ(nullptr, GroupOf(loaded).p);
}

TEST(SubreportContext, XmlKeepsOnlyANodeIdAsContainingGroup)
{
    // A nested object of another class in ContainingGroupInfo fails the load; the held group is
    // gone.
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMElement> element = AppendElement(root, L"Context", nullptr);
    CComPtr<IVMXRuntimeBorder> border = CreateRegistered<IVMXRuntimeBorder>(L"VelmoraDadided.RuntimeBorder");
    // Writes the border under the tag that the context reads its group from, so the element is
    // well formed and just its class is wrong.
    _xml_util::WriteObjectElement(element, L"ContainingGroupInfo", As<ISPersistXml>(border.p), nullptr);
    CComPtr<IXMLDOMElement> parsed = Child(Reparse(root), L"Context");

    std::vector<ULONG> path = {1};
    wchar_t name[] = L"Europe";
    // The temporary node id is released at the end of this statement, leaving the context as its
    // holder. path and name are declared earlier and so outlive it.
    CComPtr<IVMXSubreportContext> loaded = ContextWith(L"Orders", 1, 1, NodeID(path, name));
    ASSERT_EQ(E_NOINTERFACE, As<ISPersistXml>(loaded.p)->LoadXml(parsed, LoadContext()));
    // A failed load does not restore the earlier state: the group held before the call is gone, so
    // callers cannot count on the old contents after an error.
    EXPECT_EQ(nullptr, GroupOf(loaded).p);

    // A context without a group saves an empty element, left out when the save skips nulls.
    CComPtr<IVMXSubreportContext> bare = NewContext();
    CComPtr<IXMLDOMElement> saved = AppendElement(NewRoot(), L"Context", nullptr);
    ASSERT_EQ(S_OK, As<ISPersistXml>(bare.p)->SaveXml(saved, TRUE, nullptr));
    // Without a save context the null name and the null group still get their elements.
    EXPECT_EQ((std::vector<std::wstring>{L"SubreportName", L"SubreportIndex", L"PageNumber", L"ContainingGroupInfo"}),
              ChildTags(saved));
    CComPtr<HostSaveContext> skipNulls;
    skipNulls.Attach(HostSaveContext::Create(XmlSaveSkipNulls));
    CComPtr<IXMLDOMElement> skipped = AppendElement(NewRoot(), L"Context", nullptr);
    ASSERT_EQ(S_OK, As<ISPersistXml>(bare.p)->SaveXml(skipped, TRUE, static_cast<IXmlSaveContext*>(skipNulls)));
    // The null name and the null group drop out, while index and page stay although both are 0: a
    // zero is a value and not a null.
    EXPECT_EQ((std::vector<std::wstring>{L"SubreportIndex", L"PageNumber"}), ChildTags(skipped));
}
