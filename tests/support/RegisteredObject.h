// An object of a class of the registered server, created by its ProgID and asked for I; null (and
// a failed expectation) when the class is not registered or does not answer I.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include "ComEnvironment.h"
#include "atl/CComPtr.h"

// Creating objects needs COM on the test thread.
[[gnu::used]] inline const void* const kRegisteredObjectUsesCom = &kComEnvironment;

template <class I>
CComPtr<I> CreateRegistered(const wchar_t* progId)
{
    CLSID clsid;
    EXPECT_EQ(S_OK, CLSIDFromProgID(progId, &clsid)) << progId;
    CComPtr<I> object;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(I),
                                     reinterpret_cast<void**>(&object)))
        << progId;
    return object;
}
