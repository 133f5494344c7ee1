// Shared helpers of the text-line and tab-unit tests.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <vector>

#include <comdef.h>

#include <gtest/gtest.h>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComPtr.h"

inline CComPtr<IVMXTextLine> NewLine() { return CreateRegistered<IVMXTextLine>(L"VelmoraDadided.TextLine"); }
inline CComPtr<IVMXTabUnit> NewTabUnit() { return CreateRegistered<IVMXTabUnit>(L"VelmoraDadided.TabUnit"); }

template <class Ex>
CComPtr<Ex> ExOf(IUnknown* object)
{
    CComPtr<Ex> ex;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(Ex), reinterpret_cast<void**>(&ex)));
    return ex;
}

// The interface table as GetInterfaceIds reports it, and which interfaces support error info.
inline void ExpectInterfaceTable(IUnknown* object, const std::vector<IID>& expected, REFIID errorInfoOwn)
{
    ULONG count = 0;
    IID* ids = nullptr;
    ASSERT_EQ(S_OK, PersistOf(object)->GetInterfaceIds(&count, &ids));
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    CoTaskMemFree(ids);
    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
    for (const IID& iid : expected)
        EXPECT_EQ(IsEqualIID(iid, errorInfoOwn) ? S_OK : S_FALSE, support->InterfaceSupportsErrorInfo(iid));
}

// A load context that offers the factory of registered classes.
inline CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}
