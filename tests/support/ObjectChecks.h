// Checks the tests of every class share. Each is a macro that reports a failure at the caller's
// line (the helper's own line is added as a trace):
//   EqualsOf(a, b)               a->Equals(b) expected to answer S_OK; its flag
//   PersistOf(object)            the object's ISPersistXml (expected to be answered)
//   SavedAndParsed(object, tag [, context])   the object saved into a new element <tag> of a new
//                                document, read back from the document's text
//   ExpectRefCount(object, n)    the object's reference count is n (counted by AddRef/Release)
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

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

inline void ExpectRefCountAt(const char* file, int line, IUnknown* object, ULONG expected)
{
    testing::ScopedTrace trace(file, line, "ExpectRefCount");
    object->AddRef();
    EXPECT_EQ(expected, object->Release());
}

}  // namespace test_support

#define EqualsOf(a, b) test_support::EqualsAt(__FILE__, __LINE__, (a), (b))
#define PersistOf(object) test_support::PersistAt(__FILE__, __LINE__, (object))
#define SavedAndParsed(...) test_support::SavedAndParsedAt(__FILE__, __LINE__, __VA_ARGS__)
#define ExpectRefCount(object, n) test_support::ExpectRefCountAt(__FILE__, __LINE__, (object), (n))
