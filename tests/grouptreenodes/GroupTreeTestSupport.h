// Helpers shared by the node and node-id tests: creation by ProgID, path arrays and the error
// information a failing call left.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <initializer_list>
#include <string>

#include <comdef.h>

#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

inline CComPtr<IVMXGroupTreeNode> NewNode() { return CreateRegistered<IVMXGroupTreeNode>(L"VelmoraDadided.GroupTreeNode"); }
inline CComPtr<IVMXGroupTreeNodeID> NewNodeID()
{
    return CreateRegistered<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
}

template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed)));
    return typed;
}

// A VARIANT holding a one-dimensional array of the element type with the entries.
inline CComVariant PathVariant(std::initializer_list<long> entries, VARTYPE type = VT_I4, long lower = 0)
{
    SAFEARRAYBOUND bound{static_cast<ULONG>(entries.size()), lower};
    SAFEARRAY* array = SafeArrayCreate(type, 1, &bound);
    long i = lower;
    for (long e : entries) {
        if (type == VT_I2) {
            short s = static_cast<short>(e);
            SafeArrayPutElement(array, &i, &s);
        } else {
            SafeArrayPutElement(array, &i, &e);
        }
        ++i;
    }
    CComVariant v;
    v.vt = VT_ARRAY | type;
    v.parray = array;
    return v;
}

// The description and source of the thread's error information (empty when there is none).
inline std::wstring ErrorSource()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    CComBSTR source;
    info->GetSource(&source);
    return source.m_str ? std::wstring(source.m_str) : L"?";
}

// A load context whose factory makes nested objects of this server.
inline CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}
