// What the byte array of this DLL answers, besides its own interface, to a C++ caller that wants
// the bytes of its array read in place instead of copied: a request that reads a stream from a
// caller's array and is done with it before it returns. The interface is in no type library; a
// byte array without it is loaded with a copy as usual.
#pragma once

#include <windows.h>
#include <oaidl.h>

// {C484B8D3-9DD2-44A8-A3D4-21DEA78D7CDB}
MIDL_INTERFACE("C484B8D3-9DD2-44A8-A3D4-21DEA78D7CDB")
IByteArrayBorrowing : public IUnknown
{
    // The byte array holds the bytes of a one-dimensional array of single-byte elements without a
    // copy (E_INVALIDARG for any other array, the held bytes unchanged). The array stays locked, so
    // that it cannot be destroyed, until the last of the byte array and its streams is released
    // (a reader attached to a stream of it counts until it is attached to another or to none);
    // the caller keeps it unchanged until then. A clone of the byte array holds a copy.
    virtual HRESULT STDMETHODCALLTYPE BorrowSafeArray(SAFEARRAY* bytes) = 0;
};
__CRT_UUID_DECL(IByteArrayBorrowing, 0xc484b8d3, 0x9dd2, 0x44a8, 0xa3, 0xd4, 0x21, 0xde, 0xa7, 0x8d, 0x7c, 0xdb)
