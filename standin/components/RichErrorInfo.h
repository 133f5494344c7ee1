// The rich error object of the outside components DLL: an error object that, beside what
// IErrorInfo carries, keeps the failure code, the source file and line where the failure was
// raised and the error it replaces. The same object answers IErrorInfo and ICreateErrorInfo.
// Clients create it by CLSID_RichErrorObject; when it is not registered they fall back to the
// system error object.
#pragma once

#include <windows.h>
#include <oaidl.h>
#include <comdef.h>

// {31175C7F-C479-49C9-A7A6-FE32E2A5BD27}
inline constexpr CLSID CLSID_RichErrorObject = {
    0x31175c7f, 0xc479, 0x49c9, {0xa7, 0xa6, 0xfe, 0x32, 0xe2, 0xa5, 0xbd, 0x27}};

struct IRichErrorInfo;

// {F478DE00-6116-47D5-AF83-4214AED78ACB}
MIDL_INTERFACE("F478DE00-6116-47D5-AF83-4214AED78ACB")
IRichErrorInfo : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_HResult(HRESULT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_HResult(HRESULT value) = 0;
    // A value of the creator's own, kept as set.
    virtual HRESULT STDMETHODCALLTYPE get_Tag(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Tag(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Source(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Source(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Description(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Description(BSTR value) = 0;
    // The source file where the failure was raised; null when unknown.
    virtual HRESULT STDMETHODCALLTYPE get_File(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_File(BSTR value) = 0;
    // The source line; -1 when unknown.
    virtual HRESULT STDMETHODCALLTYPE get_Line(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Line(LONG value) = 0;
    // The error this one replaces, or null.
    virtual HRESULT STDMETHODCALLTYPE get_InnerError(IRichErrorInfo** value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_InnerError(IRichErrorInfo* value) = 0;
};
__CRT_UUID_DECL(IRichErrorInfo, 0xf478de00, 0x6116, 0x47d5, 0xaf, 0x83, 0x42, 0x14, 0xae, 0xd7, 0x8a, 0xcb)

// An error that stands for several rich errors (an object answering both interfaces).
// {23BB4A2A-2BC9-4E5D-87F3-975E532A291D}
MIDL_INTERFACE("23BB4A2A-2BC9-4E5D-87F3-975E532A291D")
IRichErrorCollection : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_Count(LONG* count) = 0;
    // 0-based.
    virtual HRESULT STDMETHODCALLTYPE get_Item(LONG index, IRichErrorInfo** item) = 0;
};
__CRT_UUID_DECL(IRichErrorCollection, 0x23bb4a2a, 0x2bc9, 0x4e5d, 0x87, 0xf3, 0x97, 0x5e, 0x53, 0x2a, 0x29, 0x1d)

_COM_SMARTPTR_TYPEDEF(IRichErrorInfo, __uuidof(IRichErrorInfo));
_COM_SMARTPTR_TYPEDEF(IRichErrorCollection, __uuidof(IRichErrorCollection));
