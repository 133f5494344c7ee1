// The stream classes of the components DLL as the tests create them, and a reader over bytes.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>

#include "ComClient.h"
#include "Orvane.h"
#include "TestStreamWriter.h"
#include "atl/CComPtr.h"
#include "components/ComponentClassIds.h"

inline CComPtr<ITSLVReader> NewReader()
{
    CComPtr<ITSLVReader> reader;
    EXPECT_EQ(S_OK, CoCreateInstance(CLSID_TSLVReader, nullptr, CLSCTX_INPROC_SERVER, IID_ITSLVReader,
                                     reinterpret_cast<void**>(&reader)));
    return reader;
}

inline CComPtr<ICommonByteArray> NewByteArray()
{
    CComPtr<ICommonByteArray> array;
    EXPECT_EQ(S_OK, CoCreateInstance(CLSID_CommonByteArray, nullptr, CLSCTX_INPROC_SERVER, IID_ICommonByteArray,
                                     reinterpret_cast<void**>(&array)));
    return array;
}

// A byte array holding the bytes.
inline CComPtr<ICommonByteArray> ByteArrayOf(const StreamBytes& bytes)
{
    CComPtr<ICommonByteArray> array = NewByteArray();
    CComVariant v = TestStreamWriter::ByteArrayVariant(bytes);
    EXPECT_EQ(S_OK, array->LoadFromSafeArray(v.parray, VARIANT_FALSE));
    return array;
}

// A reader attached to a stream over the bytes.
inline CComPtr<ITSLVReader> ReaderOver(const StreamBytes& bytes)
{
    CComPtr<IStream> stream;
    EXPECT_EQ(S_OK, ByteArrayOf(bytes)->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream)));
    CComPtr<ITSLVReader> reader = NewReader();
    EXPECT_EQ(S_OK, reader->Attach(stream));
    return reader;
}
