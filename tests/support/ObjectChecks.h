// Checks the tests of every class share. Each is a macro that reports a failure at the caller's
// line (the helper's own line is added as a trace):
//   EqualsOf(a, b)               a->Equals(b) expected to answer S_OK; its flag
//   PersistOf(object)            the object's ISPersistXml (expected to be answered)
//   SavedAndParsed(object, tag [, context])   the object saved into a new element <tag> of a new
//                                document, read back from the document's text
//   ExpectRoundTrip(object, fresh, tag [, context])   object saved into <tag>, read back from
//                                the text and loaded into fresh: both compare equal both ways, and
//                                fresh saves the same text
//   ExpectRefCount(object, n)    the object's reference count is n (counted by AddRef/Release)
//   ExpectInterfaceIds(object, expected [, errorInfoOwn])   GetInterfaceIds reports expected in
//                                order; given errorInfoOwn, ISupportErrorInfo answers S_OK for it only
//   ExpectInterfaceTable(object, table, refused)   (ComClient.h) what QueryInterface answers
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>
#include <oaidl.h>

#include <string>
#include <vector>

#include "Orvane.h"
#include "XmlTestDocument.h"
#include "atl/CComPtr.h"

namespace test_support {

template <class A, class B>
VARIANT_BOOL EqualsAt(const char* file, int line, const A& a, const B& b)
{
    testing::ScopedTrace trace(file, line, "EqualsOf");
    VARIANT_BOOL equal = 0x1234;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal;
}

inline CComPtr<ISPersistXml> PersistAt(const char* file, int line, IUnknown* object)
{
    testing::ScopedTrace trace(file, line, "PersistOf");
    CComPtr<ISPersistXml> persist;
    EXPECT_EQ(S_OK, persist.QueryFrom(object));
    return persist;
}

inline CComPtr<IXMLDOMElement> SavedAndParsedAt(const char* file, int line, IUnknown* object, const wchar_t* tag,
                                                IUnknown* context = nullptr)
{
    testing::ScopedTrace trace(file, line, "SavedAndParsed");
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), tag, nullptr);
    CComPtr<ISPersistXml> persist = PersistAt(file, line, object);
    if (!persist)
        return nullptr;
    EXPECT_EQ(S_OK, persist->SaveXml(element, TRUE, context));
    return Child(Reparse(element), tag);
}

// The saved form of object under <tag> as text.
inline std::wstring SavedTextAt(const char* file, int line, IUnknown* object, const wchar_t* tag, IUnknown* context)
{
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), tag, nullptr);
    CComPtr<ISPersistXml> persist = PersistAt(file, line, object);
    if (!persist)
        return std::wstring();
    EXPECT_EQ(S_OK, persist->SaveXml(element, TRUE, context));
    BSTR xml = nullptr;
    EXPECT_EQ(S_OK, element->get_xml(&xml));
    std::wstring text = xml ? xml : L"";
    SysFreeString(xml);
    return text;
}

template <class I>
void ExpectRoundTripAt(const char* file, int line, I* object, I* fresh, const wchar_t* tag, IUnknown* context = nullptr)
{
    testing::ScopedTrace trace(file, line, "ExpectRoundTrip");
    CComPtr<IXMLDOMElement> parsed = SavedAndParsedAt(file, line, object, tag, context);
    ASSERT_TRUE(parsed);
    CComPtr<ISPersistXml> persist = PersistAt(file, line, fresh);
    ASSERT_TRUE(persist);
    ASSERT_EQ(S_OK, persist->LoadXml(parsed, context));
    EXPECT_EQ(VARIANT_TRUE, EqualsAt(file, line, object, fresh));
    EXPECT_EQ(VARIANT_TRUE, EqualsAt(file, line, fresh, object));
    EXPECT_EQ(SavedTextAt(file, line, object, tag, context), SavedTextAt(file, line, fresh, tag, context));
}

// The reference count, read by an AddRef and its Release.
inline ULONG RefCountOf(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

inline void ExpectRefCountAt(const char* file, int line, IUnknown* object, ULONG expected)
{
    testing::ScopedTrace trace(file, line, "ExpectRefCount");
    EXPECT_EQ(expected, RefCountOf(object));
}

inline void ExpectInterfaceIdsAt(const char* file, int line, IUnknown* object, const std::vector<IID>& expected,
                                 REFIID errorInfoOwn = GUID_NULL)
{
    testing::ScopedTrace trace(file, line, "ExpectInterfaceIds");
    CComPtr<ISPersistXml> persist = PersistAt(file, line, object);
    ASSERT_TRUE(persist);
    ULONG count = 0;
    IID* ids = nullptr;
    ASSERT_EQ(S_OK, persist->GetInterfaceIds(&count, &ids));
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    CoTaskMemFree(ids);
    if (IsEqualGUID(errorInfoOwn, GUID_NULL))
        return;
    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, support.QueryFrom(object));
    for (const IID& iid : expected)
        EXPECT_EQ(IsEqualIID(iid, errorInfoOwn) ? S_OK : S_FALSE, support->InterfaceSupportsErrorInfo(iid));
}

}  // namespace test_support

#define EqualsOf(a, b) test_support::EqualsAt(__FILE__, __LINE__, (a), (b))
#define PersistOf(object) test_support::PersistAt(__FILE__, __LINE__, (object))
#define SavedAndParsed(...) test_support::SavedAndParsedAt(__FILE__, __LINE__, __VA_ARGS__)
#define ExpectInterfaceIds(object, ...) test_support::ExpectInterfaceIdsAt(__FILE__, __LINE__, (object), __VA_ARGS__)
#define ExpectRoundTrip(object, fresh, ...) test_support::ExpectRoundTripAt(__FILE__, __LINE__, (object), (fresh), __VA_ARGS__)
#define ExpectRefCount(object, n) test_support::ExpectRefCountAt(__FILE__, __LINE__, (object), (n))
