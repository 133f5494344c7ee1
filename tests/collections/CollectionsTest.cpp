// The fourteen collection classes, each created by ProgID from the registered server: index and
// result rules, reference counting, FindIndexOf, the snapshot enumerator, copy and compare, and
// the interfaces each class answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "CollectionTestSupport.h"
#include "atl/CComVariant.h"

namespace {

// Each test enters and leaves its own apartment. S_OK is required, so a thread where COM is
// already initialized (S_FALSE) fails the setup. The tests keep their COM pointers in local
// variables, which are released before TearDown calls CoUninitialize.
class Collections : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
    void TearDown() override { CoUninitialize(); }
};

enum class Op { Add, Insert, PutItem, GetItem, Remove, RemoveAll, EnsureCapacity };

// One call and what must hold after it. The steps run in order on a single collection, so each row
// starts from the contents of the row before, and a row added in the middle changes what the later
// ones must expect. Contents are compared after failing calls too, which shows that a refused call
// leaves the slots as they were.
struct Step {
    Op op;
    // Add and RemoveAll ignore it; for EnsureCapacity it is the requested capacity, not an index.
    long index;
    // For GetItem this is the pointer expected back, so the rows that fail carry '-': the
    // out-pointer must then be null.
    char item;  // 'a' to 'c': the items A to C; '-': null
    HRESULT expected;
    const wchar_t* contents;  // after the step
};

// One walk through every operation that takes an index or changes the slots.
const Step kSteps[] = {
    {Op::GetItem, 0, '-', DISP_E_BADINDEX, L""},
    {Op::Remove, 0, '-', E_INVALIDARG, L""},
    {Op::RemoveAll, 0, '-', S_OK, L""},
    {Op::PutItem, 0, 'a', DISP_E_BADINDEX, L""},
    {Op::Insert, 0, 'a', S_OK, L"A"},  // at Count: appends
    {Op::Add, 0, 'b', S_OK, L"A,B"},
    {Op::Insert, 0, 'c', S_OK, L"C,A,B"},
    {Op::Insert, 3, '-', S_OK, L"C,A,B,-"},
    {Op::Insert, 5, 'a', E_INVALIDARG, L"C,A,B,-"},
    {Op::Insert, -1, 'a', E_INVALIDARG, L"C,A,B,-"},
    {Op::GetItem, 1, 'a', S_OK, L"C,A,B,-"},
    {Op::GetItem, 3, '-', S_OK, L"C,A,B,-"},
    {Op::GetItem, 4, '-', DISP_E_BADINDEX, L"C,A,B,-"},
    {Op::GetItem, -1, '-', DISP_E_BADINDEX, L"C,A,B,-"},
    {Op::PutItem, 4, 'a', DISP_E_BADINDEX, L"C,A,B,-"},  // never appends
    {Op::PutItem, -1, 'a', DISP_E_BADINDEX, L"C,A,B,-"},
    {Op::PutItem, 3, 'a', S_OK, L"C,A,B,A"},  // one object in two slots
    {Op::PutItem, 0, '-', S_OK, L"-,A,B,A"},
    {Op::Add, 0, '-', S_OK, L"-,A,B,A,-"},
    {Op::Remove, 5, '-', E_INVALIDARG, L"-,A,B,A,-"},
    {Op::Remove, -1, '-', E_INVALIDARG, L"-,A,B,A,-"},
    {Op::Remove, 1, '-', S_OK, L"-,B,A,-"},
    {Op::EnsureCapacity, 0, '-', S_OK, L"-,B,A,-"},
    {Op::EnsureCapacity, -5, '-', S_OK, L"-,B,A,-"},
    {Op::EnsureCapacity, 2, '-', S_OK, L"-,B,A,-"},
    {Op::EnsureCapacity, 1000, '-', S_OK, L"-,B,A,-"},
    {Op::EnsureCapacity, 0x7FFFFFFF, '-', E_OUTOFMEMORY, L"-,B,A,-"},  // beyond what the storage holds
    {Op::RemoveAll, 0, '-', S_OK, L""},
    {Op::Add, 0, 'c', S_OK, L"C"},  // the reserved room is kept and reused
};

// Runs the whole step table against a fresh collection and fresh items of each class, and checks
// four things after every step: the HRESULT, the absence of an error object, the contents and the
// reference count of each item.
TEST_F(Collections, IndexRulesResultsAndReferences)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> collection = CreateCollection(c);
        ASSERT_TRUE(collection);
        // These pointers are the test's one reference to each item. A letter missing from the map
        // would be added by operator[] as a null pointer, so a new letter in the steps needs an
        // entry here.
        std::map<char, CComPtr<Item>> items = {
            {'a', CreateItem(c, L"A")}, {'b', CreateItem(c, L"B")}, {'c', CreateItem(c, L"C")}, {'-', nullptr}};
        for (const Step& step : kSteps) {
            // The step number is the distance from the start of the table, which works only
            // because step is a reference into it and not a copy.
            SCOPED_TRACE(testing::Message() << "step " << (&step - kSteps) << ", index " << step.index);
            Item* item = items[step.item];
            // The error object belongs to the thread. Clearing it first makes sure that one found
            // after the call was left by this step.
            SetErrorInfo(0, nullptr);
            // No row expects E_NOTIMPL, so an operation without a case in the switch fails the
            // comparison below.
            HRESULT hr = E_NOTIMPL;
            switch (step.op) {
            case Op::Add: hr = collection->Add(item); break;
            case Op::Insert: hr = collection->Insert(step.index, item); break;
            case Op::PutItem: hr = collection->put_Item(step.index, item); break;
            case Op::Remove: hr = collection->Remove(step.index); break;
            case Op::RemoveAll: hr = collection->RemoveAll(); break;
            case Op::EnsureCapacity: hr = collection->EnsureCapacity(step.index); break;
            case Op::GetItem: {
                // A non-null start value shows that get_Item writes null when it fails instead of
                // leaving the pointer alone.
                Item* got = reinterpret_cast<Item*>(0x1234);
                hr = collection->get_Item(step.index, &got);
                EXPECT_EQ(got, item) << "the very pointer stored; null on failure";
                // get_Item hands out a reference of its own; keeping it would make the count
                // checked below one too high.
                if (got)
                    got->Release();
                break;
            }
            }
            EXPECT_EQ(hr, step.expected);
            CComPtr<IErrorInfo> info;
            EXPECT_EQ(GetErrorInfo(0, &info), S_FALSE) << "collections answer plain HRESULTs, without error objects";
            EXPECT_EQ(Contents(collection), step.contents);
            // Each slot owns one reference; the test holds one more.
            for (char name : {'a', 'b', 'c'}) {
                const std::wstring contents = step.contents;
                const wchar_t letter = static_cast<wchar_t>(name - 'a' + 'A');
                // Counting letters counts slots, as every item's name is a single capital. After
                // the step that gives "C,A,B,A", A fills two slots and must have 1 + 2 = 3
                // references, while B and C have 2 each.
                const ULONG slots = static_cast<ULONG>(std::count(contents.begin(), contents.end(), letter));
                EXPECT_EQ(test_support::RefCountOf(items[name]), 1 + slots) << "references of " << name;
            }
        }
        // The last two steps empty the collection and add C, so one slot is left, and C is the
        // item whose references show what the destruction releases.
        long count = -1;
        EXPECT_EQ(collection->get_Count(&count), S_OK);
        EXPECT_EQ(count, 1);
        collection.Release();
        EXPECT_EQ(test_support::RefCountOf(items['c']), 1u) << "the collection's destruction releases its slots";
    }
}

TEST_F(Collections, NullOutPointers)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> collection = CreateCollection(c);
        ASSERT_TRUE(collection);
        // With one slot filled, index 0 is valid in the get_Item call below, so E_POINTER can come
        // only from the missing out-pointer and not from the index.
        collection->Add(nullptr);
        CComPtr<Collection> other = CreateCollection(c);
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(collection->get_Count(nullptr), E_POINTER);
        EXPECT_EQ(collection->get_Item(0, nullptr), E_POINTER);
        EXPECT_EQ(collection->get__NewEnum(nullptr), E_POINTER);
        // A null item is a legal search, for the first null slot, so here too it is the null index
        // pointer that is refused.
        EXPECT_EQ(collection->FindIndexOf(nullptr, nullptr), E_POINTER);
        EXPECT_EQ(collection->get_ClassName(nullptr), E_POINTER);
        EXPECT_EQ(collection->Equals(other, nullptr), E_POINTER);
        EXPECT_EQ(collection->Clone(VARIANT_TRUE, nullptr), E_POINTER);
        // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so any write to the flag would
        // show.
        VARIANT_BOOL equal = 7;
        EXPECT_EQ(collection->Equals(nullptr, &equal), E_POINTER);
        EXPECT_EQ(equal, 7) << "a null other leaves the flag unwritten";
        EXPECT_EQ(collection->CopyTo(nullptr, VARIANT_TRUE), E_POINTER);
        CComPtr<IErrorInfo> info;
        EXPECT_EQ(GetErrorInfo(0, &info), S_FALSE) << "no error objects";
        EXPECT_EQ(Contents(collection), L"-");
    }
}

TEST_F(Collections, FindIndexOf)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> collection = CreateCollection(c);
        ASSERT_TRUE(collection);
        // 5 is not a result of any search in this test, so an index that was not written cannot
        // pass for a correct one.
        long index = 5;
        CComPtr<Item> a = CreateItem(c, L"A");
        EXPECT_EQ(collection->FindIndexOf(a, &index), S_FALSE);
        EXPECT_EQ(index, -1) << "empty";

        CComPtr<Item> b = CreateItem(c, L"B");
        CComPtr<Item> equalToB = CreateItem(c, L"B");
        CComPtr<Item> z = CreateItem(c, L"Z");
        collection->Add(a);
        collection->Add(nullptr);
        collection->Add(b);
        // The slots now hold A, null and B at 0, 1 and 2. Each row gives the item searched, the
        // HRESULT and the index; a search without a match answers S_FALSE with -1, which is a
        // success code, so SUCCEEDED alone does not mean found.
        struct {
            Item* searched;
            HRESULT expected;
            long index;
        } const cases[] = {
            {b, S_OK, 2},         // by identity
            {equalToB, S_OK, 2},  // by the searched item's Equals
            {z, S_FALSE, -1},
            {nullptr, S_OK, 1},   // the first null slot
        };
        for (const auto& find : cases) {
            index = 5;
            EXPECT_EQ(collection->FindIndexOf(find.searched, &index), find.expected);
            EXPECT_EQ(index, find.index);
        }
        // Two calls in all: slot 0 answers no, the null slot 1 is passed over without a call, and
        // slot 2 answers yes. The count also proves that the searched item is the one asked, not
        // the items in the slots.
        EXPECT_EQ(ControlOf(equalToB)->EqualsCalls(), 2) << "asked with A and with B";

        // An earlier slot holding an equal copy is found before the object's own slot.
        collection->Insert(0, equalToB);
        // The slots are now the copy of B, A, null and B. Identity is not tried over all slots
        // first: the equal copy at 0 wins over the object itself at 3.
        EXPECT_EQ(collection->FindIndexOf(b, &index), S_OK);
        EXPECT_EQ(index, 0);

        // A failing Equals of the searched item ends the search with its HRESULT and error object.
        const HRESULT failure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x201);
        CComPtr<Item> failing = CreateItem(c, L"failing item");
        // Only Equals is made to fail. The item is never added to the collection, so the failure
        // can reach the search only through the searched item.
        ControlOf(failing)->SetFailures(S_OK, failure);
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(collection->FindIndexOf(failing, &index), failure);
        // The index is reset to -1 on failure as well, replacing the 0 of the search before.
        EXPECT_EQ(index, -1);
        CComPtr<IErrorInfo> info;
        ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
        CComBSTR description;
        info->GetDescription(&description);
        EXPECT_STREQ(description, L"failing item");
    }
}

// The VARIANTs an enumerator yields until it answers S_FALSE, as item names.
std::wstring Enumerate(IEnumVARIANT* enumerator)
{
    std::wstring text;
    // The limit stops an enumerator that never answers S_FALSE; the text returned then matches no
    // expected contents, so the test fails instead of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        // A new VARIANT each turn releases the item reference of the last one, so that Enumerate
        // leaves no references behind for the counts taken later.
        CComVariant value;
        ULONG fetched = 7;
        const HRESULT hr = enumerator->Next(1, &value, &fetched);
        if (hr == S_FALSE) {
            EXPECT_EQ(fetched, 0u);
            return text;
        }
        EXPECT_EQ(hr, S_OK);
        // A null slot must also arrive as VT_DISPATCH, with a null pointer inside, and not as an
        // empty VARIANT.
        EXPECT_EQ(value.vt, VT_DISPATCH);
        if (!text.empty())
            text += L",";
        text += V_DISPATCH(&value) ? NameOf(V_DISPATCH(&value)) : L"-";
    }
    return L"no end";
}

CComPtr<IEnumVARIANT> NewEnum(Collection* collection)
{
    IUnknown* unknown = reinterpret_cast<IUnknown*>(0x1234);
    EXPECT_EQ(collection->get__NewEnum(&unknown), S_OK);
    CComPtr<IEnumVARIANT> enumerator;
    if (unknown) {
        EXPECT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), S_OK);
        // QueryInterface added a second reference. Dropping the first leaves the returned pointer
        // as the only owner, so that releasing it really destroys the enumerator and its snapshot.
        unknown->Release();
    }
    return enumerator;
}

TEST_F(Collections, EnumeratorIsASnapshotOfDispatchPointers)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> collection = CreateCollection(c);
        ASSERT_TRUE(collection);
        CComPtr<IEnumVARIANT> empty = NewEnum(collection);
        ASSERT_TRUE(empty);
        EXPECT_EQ(Enumerate(empty), L"") << "an empty snapshot ends at once with S_FALSE";

        CComPtr<Item> a = CreateItem(c, L"A");
        collection->Add(a);
        collection->Add(nullptr);
        collection->Add(CreateItem(c, L"B"));
        CComPtr<IEnumVARIANT> enumerator = NewEnum(collection);
        ASSERT_TRUE(enumerator);
        // The collection changes from A, null, B to null, B, C after the enumerator was made,
        // while the enumerator must still yield the old three.
        collection->Remove(0);
        collection->Add(CreateItem(c, L"C"));
        EXPECT_EQ(Enumerate(enumerator), L"A,-,B") << "later changes are not seen";

        // The first VARIANT holds the item's IDispatch with a reference of its own, beside the
        // enumerator's; the collection no longer holds the item.
        enumerator->Reset();
        CComVariant first;
        // The fetched count may be null because just one element is requested.
        ASSERT_EQ(enumerator->Next(1, &first, nullptr), S_OK);
        CComPtr<IDispatch> dispatch;
        a->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
        EXPECT_EQ(V_DISPATCH(&first), dispatch.p);
        // This reference served only for the pointer comparison and would make the count below 4
        // instead of 3.
        dispatch.Release();
        EXPECT_EQ(test_support::RefCountOf(a), 3u) << "test, snapshot, copy";
        // The VARIANT outlives the enumerator, so two references remain: the test's own and the
        // one in the VARIANT.
        enumerator.Release();
        EXPECT_EQ(test_support::RefCountOf(a), 2u) << "the snapshot is freed with its enumerator";
    }
}

TEST_F(Collections, CompareItemByItem)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Item> a = CreateItem(c, L"A");
        CComPtr<Item> b = CreateItem(c, L"B");
        CComPtr<Item> equalToA = CreateItem(c, L"A");
        // Each case lists the two collections' contents: items a, b, A (a distinct item equal to
        // a) and '-' for null.
        struct {
            const char* first;
            const char* second;
            bool equal;
            // Tells identity from a real comparison. For "a" against "A" the pointers differ, so
            // a's Equals runs once and finds the names equal; for "ab" against "ab", null slots or
            // different counts it must not run at all.
            long equalsCallsOfA;  // calls of a's Equals
        } const cases[] = {
            {"", "", true, 0},
            {"", "a", false, 0},
            {"ab", "ab", true, 0},  // the same objects: identity, no Equals
            {"a", "A", true, 1},
            {"ab", "ba", false, 1},  // a.Equals(b) is the first pair's answer
            {"-", "-", true, 0},
            {"-", "a", false, 0},
            {"a", "-", false, 0},
            {"ab", "a", false, 0},  // counts differ
        };
        for (const auto& compare : cases) {
            SCOPED_TRACE(testing::Message() << compare.first << " vs " << compare.second);
            CComPtr<Collection> first = CreateCollection(c);
            CComPtr<Collection> second = CreateCollection(c);
            ASSERT_TRUE(first && second);
            auto fill = [&](Collection* collection, const char* names) {
                // Any letter other than a, b and A adds a null slot, so a mistyped name would
                // quietly become null.
                for (const char* n = names; *n; ++n)
                    collection->Add(*n == 'a' ? a.p : *n == 'b' ? b.p : *n == 'A' ? equalToA.p : nullptr);
            };
            fill(first, compare.first);
            fill(second, compare.second);
            // The items serve all the cases and their counters only grow, so each case compares
            // the difference.
            const long callsBefore = ControlOf(a)->EqualsCalls();
            VARIANT_BOOL equal = 7;
            EXPECT_EQ(first->Equals(second, &equal), S_OK);
            EXPECT_EQ(equal, compare.equal ? VARIANT_TRUE : VARIANT_FALSE);
            EXPECT_EQ(ControlOf(a)->EqualsCalls() - callsBefore, compare.equalsCallsOfA);
            // The comparison with itself comes after the counter check, so it cannot disturb the
            // number of calls expected for the pair.
            equal = VARIANT_FALSE;
            EXPECT_EQ(first->Equals(first, &equal), S_OK);
            EXPECT_EQ(equal, VARIANT_TRUE) << "with itself";
        }

        // A failing item Equals ends the compare with its HRESULT.
        const HRESULT failure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x202);
        CComPtr<Item> failing = CreateItem(c, L"F");
        ControlOf(failing)->SetFailures(S_OK, failure);
        CComPtr<Collection> first = CreateCollection(c);
        CComPtr<Collection> second = CreateCollection(c);
        // The failing item goes into the first collection because the items of the one that Equals
        // is called on are asked. The flag starts as VARIANT_TRUE to show that a failed compare
        // still sets it to VARIANT_FALSE.
        first->Add(failing);
        second->Add(a);
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_EQ(first->Equals(second, &equal), failure);
        EXPECT_EQ(equal, VARIANT_FALSE);
    }
}

// Checks CopyTo and Clone in both modes, then the special sources (empty, the target itself) and
// last a copy that breaks off midway. The final part builds on the source and target left by the
// earlier ones.
TEST_F(Collections, DeepAndShallowCopy)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Item> a = CreateItem(c, L"A");
        CComPtr<Item> b = CreateItem(c, L"B");
        CComPtr<Collection> source = CreateCollection(c);
        ASSERT_TRUE(source);
        source->Add(a);
        source->Add(nullptr);
        source->Add(b);

        for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
            SCOPED_TRACE(deep ? "deep" : "shallow");
            CComPtr<Collection> target = CreateCollection(c);
            target->Add(CreateItem(c, L"old"));
            EXPECT_EQ(source->CopyTo(target, deep), S_OK);
            EXPECT_EQ(Contents(target), L"A,-,B") << "the target is emptied first";
            CComPtr<Item> copied;
            target->get_Item(0, &copied);
            EXPECT_EQ(copied.IsEqualObject(a), deep == VARIANT_FALSE) << "deep makes new objects, shallow shares";
            VARIANT_BOOL equal = VARIANT_FALSE;
            // Equality goes by name, so a deep copy compares equal although its items are
            // different objects.
            EXPECT_EQ(source->Equals(target, &equal), S_OK);
            EXPECT_EQ(equal, VARIANT_TRUE);

            CComPtr<Collection> clone;
            EXPECT_EQ(source->Clone(deep, &clone), S_OK);
            ASSERT_TRUE(clone);
            EXPECT_EQ(Contents(clone), L"A,-,B");
            // Asking the clone for the case's own interface shows that it is a collection of the
            // same kind, which the shared Collection type cannot tell.
            CComPtr<IUnknown> sameClass;
            EXPECT_EQ(clone->QueryInterface(*c.iid, reinterpret_cast<void**>(&sameClass)), S_OK);
            clone->get_Item(2, &copied);
            EXPECT_EQ(copied.IsEqualObject(b), deep == VARIANT_FALSE);
        }

        // An empty source empties the target; the copy onto itself changes nothing.
        CComPtr<Collection> target = CreateCollection(c);
        target->Add(a);
        EXPECT_EQ(CreateCollection(c)->CopyTo(target, VARIANT_TRUE), S_OK);
        EXPECT_EQ(Contents(target), L"");
        // Since a copy empties its target first, a copy onto itself would lose all items if it
        // were treated like any other.
        EXPECT_EQ(source->CopyTo(source, VARIANT_FALSE), S_OK);
        EXPECT_EQ(Contents(source), L"A,-,B");

        // A failing Clone of the third item ends a deep copy with its HRESULT; the two items added
        // before stay, and so does a failed Clone's out-value.
        const HRESULT failure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x203);
        CComPtr<Item> failing = CreateItem(c, L"F");
        ControlOf(failing)->SetFailures(failure, S_OK);
        source->Add(failing);
        // Removing the null slot turns A, null, B, F into A, B, F. The target is empty at this
        // point, so the A and B found in it after the failure must come from the copy that broke
        // off.
        source->Remove(1);
        EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), failure);
        EXPECT_EQ(Contents(target), L"A,B");
        // A marker that is compared but never dereferenced: Clone writes its out-pointer only when
        // the whole copy succeeds, unlike get_Item, which writes null on failure.
        Collection* untouched = reinterpret_cast<Collection*>(0x1234);
        EXPECT_EQ(source->Clone(VARIANT_TRUE, &untouched), failure);
        EXPECT_EQ(untouched, reinterpret_cast<Collection*>(0x1234));
        // The partial A and B from the failed copy are replaced, not added to, which gives three
        // items and not five.
        EXPECT_EQ(source->CopyTo(target, VARIANT_FALSE), S_OK) << "a shallow copy clones nothing";
        EXPECT_EQ(Contents(target), L"A,B,F");
    }
}

// Compares what each class answers in QueryInterface with its table entry, then checks that the
// interface list and the class name agree with it.
TEST_F(Collections, InterfacesAndClassName)
{
    for (const CollectionCase& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> collection = CreateCollection(c);
        ASSERT_TRUE(collection);
        CComPtr<IUnknown> unknown;
        CComPtr<IDispatch> dispatch;
        // Held as plain IUnknown but obtained by asking for ISPersistXml, which is what makes the
        // static_cast further down valid.
        CComPtr<IUnknown> persist;
        CComPtr<ISupportErrorInfo> errorInfo;
        ASSERT_EQ(collection->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
        ASSERT_EQ(collection->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
        // COM identifies an object by its IUnknown pointer, so that pointer has to be the same for
        // each request; here it is also the collection's own interface pointer.
        EXPECT_EQ(unknown.p, static_cast<IUnknown*>(collection.p)) << "the collection interface is the identity";
        EXPECT_EQ(static_cast<IUnknown*>(dispatch.p), static_cast<IUnknown*>(collection.p));
        EXPECT_EQ(collection->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist)),
                  c.itemTag ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(collection->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&errorInfo)),
                  c.errorInfo ? S_OK : E_NOINTERFACE);
        CComPtr<IUnknown> internal;
        EXPECT_EQ(collection->QueryInterface(IID_IVMXObject, reinterpret_cast<void**>(&internal)), E_NOINTERFACE);
        if (errorInfo) {
            EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(*c.iid), S_OK);
            EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
        }
        if (persist) {
            // The interface table in its order; the tab stops have their own.
            ULONG count = 0;
            // The callee allocates the array and the caller frees it. The comparison is an EXPECT,
            // so a mismatch still reaches CoTaskMemFree.
            IID* ids = nullptr;
            ASSERT_EQ(static_cast<ISPersistXml*>(persist.p)->GetInterfaceIds(&count, &ids), S_OK);
            // Comparing vectors checks length and order together. The class without
            // ISupportErrorInfo has three entries, with ISPersistXml ahead of IDispatch; the
            // others have four, with IDispatch first.
            const std::vector<IID> expected =
                c.errorInfo ? std::vector<IID>{*c.iid, IID_IDispatch, IID_ISPersistXml, IID_ISupportErrorInfo}
                            : std::vector<IID>{*c.iid, IID_ISPersistXml, IID_IDispatch};
            EXPECT_TRUE(std::vector<IID>(ids, ids + count) == expected);
            CoTaskMemFree(ids);
        }

        // The persisted classes answer their registered ProgID without its version, the toolbar
        // collections a fixed name.
        CComBSTR name;
        EXPECT_EQ(collection->get_ClassName(&name), S_OK);
        // TabUnits must answer "VelmoraDadided13.TabUnits", which is not the string ProgIdOf
        // builds for creating it, and ToolbarControls just "ToolbarControls".
        const std::wstring expected =
            c.itemTag ? std::wstring(L"VelmoraDadided13.") + c.coclass : std::wstring(c.coclass);
        // A null BSTR is replaced by readable text, because constructing a std::wstring from a
        // null pointer is undefined.
        EXPECT_EQ(std::wstring(name ? static_cast<const wchar_t*>(name) : L"(null)"), expected);
    }
}

}  // namespace
