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

// Creates registered text-line and tab-unit objects by name and hands out interface pointers and a
// load context, each in a CComPtr that owns one reference.
inline CComPtr<IVMXTextLine> NewLine() { return CreateRegistered<IVMXTextLine>(L"VelmoraDadided.TextLine"); }
inline CComPtr<IVMXTabUnit> NewTabUnit() { return CreateRegistered<IVMXTabUnit>(L"VelmoraDadided.TabUnit"); }

// A refusal is a non-fatal failure and leaves the returned pointer null.
template <class Ex>
CComPtr<Ex> ExOf(IUnknown* object)
{
    CComPtr<Ex> ex;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(Ex), reinterpret_cast<void**>(&ex)));
    return ex;
}

// A load context that offers the factory of registered classes.
inline CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach adds no reference; host stays a plain pointer, used below to reach the factory
    // member.
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}
