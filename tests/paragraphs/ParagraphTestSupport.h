// What the paragraph and tab-stop tests share: objects created by ProgID through COM, the client's
// view of the persistence interface, and text-line stand-ins (the collection tests' item server,
// whose items answer IVMXTextLine with Clone and Equals over a name).
#pragma once

#include <gtest/gtest.h>

#include <comdef.h>

#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "CollectionTestItem.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

inline CComPtr<IVMXTabStop> NewTabStop()
{
    return CreateRegistered<IVMXTabStop>(L"VelmoraDadided.RuntimeTabStop");
}

inline CComPtr<IVMXRuntimeParagraph> NewParagraph()
{
    return CreateRegistered<IVMXRuntimeParagraph>(L"VelmoraDadided.RuntimeParagraph");
}

inline CComPtr<IVMXIndentAndSpacingFormat> NewSpacing()
{
    return CreateRegistered<IVMXIndentAndSpacingFormat>(L"VelmoraDadided.RuntimeIndentAndSpacingFormat");
}

// A text-line stand-in named name.
inline CComPtr<IVMXTextLine> NewTextLineItem(const wchar_t* name)
{
    CComPtr<IVMXTextLine> item = CreateRegistered<IVMXTextLine>(L"OrvaneCollTest.Item");
    CComPtr<ITestItemControl> control;
    if (item && SUCCEEDED(item->QueryInterface(IID_ITestItemControl, reinterpret_cast<void**>(&control))))
        control->SetName(name);
    return item;
}

inline std::wstring NameOf(IUnknown* item)
{
    CComPtr<ITestItemControl> control;
    if (!item || FAILED(item->QueryInterface(IID_ITestItemControl, reinterpret_cast<void**>(&control))))
        return L"?";
    CComBSTR name;
    control->GetName(&name);
    return name.m_str ? name.m_str : L"";
}

// IUnknown is the main interface, and the internal interface is not answered.
inline void ExpectIdentity(IUnknown* object, REFIID main)
{
    CComPtr<IUnknown> identity, mainItf, internal;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)));
    ASSERT_EQ(S_OK, object->QueryInterface(main, reinterpret_cast<void**>(&mainItf)));
    EXPECT_EQ(mainItf.p, identity.p);
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&internal)));
}

// A save or load context whose factory makes nested objects of this server.
inline CComPtr<IXmlSaveContext> RegisteredContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}
