// The string collection of the data definition model: add-a-string with its own copy (null
// allowed), the 0-based reads, the enumerator, clones that are independent of their source,
// Equals, CopyTo and the XML round trip that keeps null and empty strings apart.
#include "ComponentTestSupport.h"

#include <oleauto.h>

#include <string>
#include <vector>

#include "atl/CComBSTR.h"
#include "atl/CComVariant.h"

namespace {

using Strings = std::vector<const wchar_t*>;  // null: a null string

// Adds the strings in the order given, handing a null entry to Add as a null BSTR. If the
// collection could not be created the result is a null pointer, so callers assert on it before
// using it.
CComPtr<IDdmStringCollection> NewCollection(const Strings& strings)
{
    CComPtr<IDdmStringCollection> collection = CreateComponent<IDdmStringCollection>(CLSID_DdmStringCollection);
    for (const wchar_t* text : strings) {
        // Tested inside the loop because calling Add through a null pointer would crash the run
        // instead of failing one test.
        if (!collection)
            break;
        BSTR given = text ? SysAllocString(text) : nullptr;
        EXPECT_EQ(S_OK, collection->Add(given));
        SysFreeString(given);  // the collection keeps its own copy
    }
    return collection;
}

// The strings as read through Count and Item; "<null>" for a null string.
std::vector<std::wstring> Read(IDdmStringCollection* collection)
{
    std::vector<std::wstring> read;
    // If get_Count fails and leaves count alone, -1 makes the loop below run zero times.
    long count = -1;
    EXPECT_EQ(S_OK, collection->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        // Declared inside the loop so that each get_Item writes into an empty holder; reusing a
        // filled one would lose the string it owns.
        CComBSTR text;
        EXPECT_EQ(S_OK, collection->get_Item(i, &text));
        // An empty BSTR has a non-null pointer, so testing the pointer, not the length, is what
        // tells L"" from a null string.
        read.push_back(text.m_str ? text.m_str : L"<null>");
    }
    return read;
}

// Holds a null and an empty string side by side, so a collection that merges or drops either one
// fails the comparison. kMixedRead is the same list as Read reports it and must change together
// with this one.
const Strings kMixed = {L"North", nullptr, L"", L"South"};
const std::vector<std::wstring> kMixedRead = {L"North", L"<null>", L"", L"South"};

}  // namespace

TEST(StringCollection, AddKeepsACopyOfEachStringInOrder)
{
    CComPtr<IDdmStringCollection> collection = NewCollection(kMixed);
    ASSERT_TRUE(collection);
    EXPECT_EQ(kMixedRead, Read(collection));
    EXPECT_EQ(std::vector<std::wstring>{}, Read(NewCollection({})));

    EXPECT_EQ(E_POINTER, collection->get_Count(nullptr));
    EXPECT_EQ(E_POINTER, collection->get_Item(0, nullptr));
    // kMixed has four strings, so the valid indexes are 0 to 3: -1 lies just below the range and 4
    // just above it.
    for (long index : {-1L, 4L, 1000L}) {
        // A non-null marker, so the null check below proves that get_Item cleared the result on
        // failure. It is no real string and must not be freed.
        BSTR text = reinterpret_cast<BSTR>(0x1);
        // Clears the thread's error object first, so that S_OK from GetErrorInfo shows that this
        // very call set one.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(DISP_E_BADINDEX, collection->get_Item(index, &text)) << index;
        EXPECT_EQ(nullptr, text);
        CComPtr<IErrorInfo> info;
        EXPECT_EQ(S_OK, GetErrorInfo(0, &info)) << index;
    }
}

TEST(StringCollection, EnumeratorGivesTheStringsAsTheyWereWhenMade)
{
    CComPtr<IDdmStringCollection> collection = NewCollection(kMixed);
    ASSERT_TRUE(collection);
    CComPtr<IUnknown> unknown;
    ASSERT_EQ(S_OK, collection->get__NewEnum(&unknown));
    CComPtr<IEnumVARIANT> items;
    ASSERT_EQ(S_OK, unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)));
    // Added after the enumerator was made; the expected list below has no "later" in it.
    EXPECT_EQ(S_OK, collection->Add(CComBSTR(L"later")));
    // The enumerator's snapshot copies each string with VariantCopy, which may turn a null string
    // into an empty one: both read as empty here.
    std::vector<std::wstring> seen;
    CComVariant item;
    // Next answers S_FALSE once no string is left, which ends the loop.
    while (items->Next(1, &item, nullptr) == S_OK) {
        EXPECT_EQ(VT_BSTR, item.vt);
        seen.push_back(item.bstrVal ? item.bstrVal : L"");
        // Frees the string before the next call writes over the variant; without this each pass
        // would leak one.
        item.Clear();
    }
    EXPECT_EQ((std::vector<std::wstring>{L"North", L"", L"", L"South"}), seen);
    EXPECT_EQ(E_POINTER, collection->get__NewEnum(nullptr));
}

TEST(StringCollection, ClonesAndCopiesAreIndependentOfTheirSource)
{
    CComPtr<IDdmStringCollection> source = NewCollection(kMixed);
    ASSERT_TRUE(source);
    // Either value of the flag must give an independent clone. The Add makes the clone five
    // strings long while the source stays at four, so Equals turns from true to false.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IDdmStringCollection> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        EXPECT_EQ(kMixedRead, Read(clone)) << deep;
        EXPECT_TRUE(AreEqual<IDdmStringCollection>(source, clone));
        EXPECT_EQ(S_OK, clone->Add(CComBSTR(L"East")));
        EXPECT_EQ(kMixedRead, Read(source)) << deep;
        EXPECT_FALSE(AreEqual<IDdmStringCollection>(source, clone));
    }

    // CopyTo replaces what the target held.
    CComPtr<IDdmStringCollection> target = NewCollection({L"old", L"older"});
    ASSERT_TRUE(target);
    EXPECT_EQ(S_OK, source->CopyTo(target, VARIANT_TRUE));
    EXPECT_EQ(kMixedRead, Read(target));
    // Copying onto itself must keep all four strings; emptying the target before reading the
    // source would lose them.
    EXPECT_EQ(S_OK, source->CopyTo(source, VARIANT_TRUE));
    EXPECT_EQ(kMixedRead, Read(source));
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Clone(VARIANT_TRUE, nullptr));
}

TEST(StringCollection, EqualsComparesCountsAndStrings)
{
    // The last case pins down that Equals treats null and empty as the same, although Read and the
    // XML keep them apart.
    const struct {
        const char* what;
        Strings first, second;
        bool equal;
    } kCases[] = {
        {"both empty", {}, {}, true},
        {"same strings", {L"a", L"b"}, {L"a", L"b"}, true},
        {"other order", {L"a", L"b"}, {L"b", L"a"}, false},
        {"one more", {L"a"}, {L"a", L"b"}, false},
        {"letter case", {L"a"}, {L"A"}, false},
        {"null and empty", {nullptr}, {L""}, true},
    };
    for (const auto& c : kCases) {
        CComPtr<IDdmStringCollection> first = NewCollection(c.first), second = NewCollection(c.second);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(c.equal, AreEqual<IDdmStringCollection>(first, second)) << c.what;
        // Asked in both directions because a comparison that walks only its own strings could
        // accept {a} against {a, b} one way round.
        EXPECT_EQ(c.equal, AreEqual<IDdmStringCollection>(second, first)) << c.what;
    }
    CComPtr<IDdmStringCollection> collection = NewCollection({L"a"});
    // Starts as false so that the true expected below can only come from the call.
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, collection->Equals(collection, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, collection->Equals(nullptr, &equal));
    EXPECT_EQ(E_POINTER, collection->Equals(collection, nullptr));
}

TEST(StringCollection, XmlKeepsEveryStringNullAndEmptyApart)
{
    CComPtr<IDdmStringCollection> collection = NewCollection(kMixed);
    ASSERT_TRUE(collection);
    CComPtr<IXMLDOMElement> saved;
    // saved receives the written element, so the XML itself is checked as well as the collection
    // read back from it.
    CComPtr<IDdmStringCollection> loaded =
        RoundTrip<IDdmStringCollection>(collection, CLSID_DdmStringCollection, nullptr, &saved);
    ASSERT_TRUE(loaded && saved);
    EXPECT_EQ(L"1", AttributeOf(saved, L"version"));
    // Four children for four strings: the null one is written as an element too, which keeps the
    // later strings at their index.
    EXPECT_EQ(std::vector<std::wstring>(4, L"String"), ChildTags(saved));
    EXPECT_EQ(kMixedRead, Read(loaded));

    // Loading replaces what the collection held; an empty collection comes back empty.
    CComPtr<IDdmStringCollection> empty = NewCollection({});
    CComPtr<IDdmStringCollection> emptyLoaded = RoundTrip<IDdmStringCollection>(empty, CLSID_DdmStringCollection, nullptr);
    ASSERT_TRUE(emptyLoaded);
    EXPECT_EQ(std::vector<std::wstring>{}, Read(emptyLoaded));
    CComPtr<ISPersistXml> persist;
    // loaded still holds the four strings here, so reading it as empty afterwards proves that
    // LoadXml dropped them.
    ASSERT_EQ(S_OK, loaded->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist)));
    CComPtr<IXMLDOMElement> emptyRoot = NewRoot();
    EXPECT_EQ(S_OK, persist->LoadXml(emptyRoot, nullptr));
    EXPECT_EQ(std::vector<std::wstring>{}, Read(loaded));
}
