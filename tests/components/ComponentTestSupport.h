// The components of the components DLL as the tests reach them: created by class ID through the
// registration (CLSCTX_ALL, no outer object, as the server creates them), and saved to and loaded
// from a real MSXML document through their ISPersistXml.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include "ComClient.h"
#include "Orvane.h"
#include "XmlTestDocument.h"
#include "atl/CComPtr.h"
#include "components/ComponentClassIds.h"

template <class I>
CComPtr<I> CreateComponent(const CLSID& clsid)
{
    CComPtr<I> object;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(I), reinterpret_cast<void**>(&object)));
    return object;
}

// The object saved into a new document's root, the document written out and parsed again, and a
// new object of clsid loaded from it; null (and a failed expectation) on any failure. saved, when
// given, receives the parsed element.
template <class I>
CComPtr<I> RoundTrip(I* object, const CLSID& clsid, IUnknown* context, IXMLDOMElement** saved = nullptr)
{
    CComPtr<I> loaded;
    CComPtr<ISPersistXml> source;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(ISPersistXml), reinterpret_cast<void**>(&source)));
    CComPtr<IXMLDOMElement> root = NewRoot();
    if (!source || !root)
        return loaded;
    EXPECT_EQ(S_OK, source->SaveXml(root, TRUE, context));
    CComPtr<IXMLDOMElement> reparsed = Reparse(root);
    CComPtr<ISPersistXml> target = CreateComponent<ISPersistXml>(clsid);
    if (!reparsed || !target)
        return loaded;
    EXPECT_EQ(S_OK, target->LoadXml(reparsed, context));
    EXPECT_EQ(S_OK, target->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&loaded)));
    if (saved)
        *saved = reparsed.Detach();
    return loaded;
}

// Equals of two objects of one component interface, VARIANT_FALSE when the call fails.
template <class I>
bool AreEqual(I* first, I* second)
{
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, first->Equals(second, &equal));
    return equal == VARIANT_TRUE;
}
