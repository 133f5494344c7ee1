// The byte array: one immutable block of bytes, shared by clones and by the read-only streams
// handed out for it.
//
// LoadFromSafeArray replaces this object's block (clones and streams keep the one they have).
// With TakeOwnership a C++ caller hands its array over; through IDispatch the array belongs to
// the caller's VARIANT, which the dispatch layer frees after the call, so there it is only read.
// A C++ caller may instead lend its array for as long as it holds the byte array
// (IByteArrayBorrowing): the bytes are then read in place.
// Each QueryInterface for IStream makes a new read-only stream over the current block, positioned
// at 0, that keeps the block alive; the stream answers every other interface as the byte array
// does, so COM identity holds. The XML form (inside the element that the holder names) is the
// version attribute and the bytes as base64 text; a load takes only well-formed base64 (groups of
// four characters once blanks are left out, padding only at the end of the last group).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <memory>
#include <vector>

#include "ByteArrayBorrowing.h"
#include "ComponentClassIds.h"
#include "ComponentObject.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

// The bytes of a block: the byte array's own, or a caller's array read in place while it is
// borrowed (IByteArrayBorrowing), which the block keeps locked and unlocks when it goes.
class ByteBlockBytes {
public:
    explicit ByteBlockBytes(std::vector<BYTE> own = {}) noexcept;
    // array is locked already; the block unlocks it.
    ByteBlockBytes(SAFEARRAY* array, const BYTE* data, size_t size) noexcept;
    ~ByteBlockBytes();
    ByteBlockBytes(const ByteBlockBytes&) = delete;
    ByteBlockBytes& operator=(const ByteBlockBytes&) = delete;

    const BYTE* data() const noexcept { return m_data; }
    size_t size() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    bool Borrowed() const noexcept { return m_borrowed != nullptr; }
    bool SameBytes(const std::vector<BYTE>& bytes) const noexcept;

private:
    std::vector<BYTE> m_own;
    SAFEARRAY* m_borrowed = nullptr;
    const BYTE* m_data;
    size_t m_size;
};
using ByteBlock = std::shared_ptr<const ByteBlockBytes>;

// What a stream of a byte array answers, besides the stream interfaces, to the record reader of
// this DLL, so that the reader reads the block in place instead of copying it. Its method hands out
// a C++ object: the interface is for this DLL alone and is in no type library.
// {79D075F6-36C5-4952-8803-E04C6E56B180}
MIDL_INTERFACE("79D075F6-36C5-4952-8803-E04C6E56B180")
IByteBlockSource : public IUnknown
{
    // The whole block the stream reads, whatever the stream's position; it never changes.
    virtual ByteBlock STDMETHODCALLTYPE GetBlock() = 0;
};
__CRT_UUID_DECL(IByteBlockSource, 0x79d075f6, 0x36c5, 0x4952, 0x88, 0x03, 0xe0, 0x4c, 0x6e, 0x56, 0xb1, 0x80)

class CCommonByteArray;

class CCommonByteArrayInterfaces
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public IDispatchImpl<ICommonByteArray, &IID_ICommonByteArray, &LIBID_VelmoraDadidedLib, 13, 0>,
      public ISXmlSerializableImpl<CCommonByteArray, &ComponentXmlTypeName<CCommonByteArray>>,
      public ISupportErrorInfoImpl<&IID_ICommonByteArray>,
      public IByteArrayBorrowing {
public:
    BEGIN_COM_MAP(CCommonByteArrayInterfaces)
        COM_INTERFACE_ENTRY(ICommonByteArray)
        COM_INTERFACE_ENTRY2(IDispatch, ICommonByteArray)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
        COM_INTERFACE_ENTRY(IByteArrayBorrowing)
    END_COM_MAP()
};

class CCommonByteArray : public CCommonByteArrayInterfaces,
                         public CComCoClass<CCommonByteArray, &CLSID_CommonByteArray> {
public:
    DECLARE_NO_REGISTRY()

    // The class name of the XML form and of ClassName is "VxComponents.CommonByteArray".
    static constexpr const wchar_t kComponentName[] = L"CommonByteArray";

    // The table's interfaces, and for IStream a new stream over the current block.
    HRESULT _InternalQueryInterface(REFIID iid, void** ppv);

    // A new byte array sharing block (a copy of a borrowed one), with one reference.
    static HRESULT CreateSharing(const ByteBlock& block, ICommonByteArray** out);

    // IDispatch: marks a call of LoadFromSafeArray as one through the dispatch layer.
    STDMETHOD(Invoke)(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argError) override;

    // ICommonByteArray
    STDMETHOD(Clone)(VARIANT_BOOL DeepClone, ICommonByteArray** ppVal) override;
    STDMETHOD(CopyTo)(ICommonByteArray* CommonByteArray, VARIANT_BOOL DeepCopy) override;
    STDMETHOD(Equals)(ICommonByteArray* CommonByteArray, VARIANT_BOOL* pvbEquals) override;
    STDMETHOD(get_ClassName)(BSTR* pbsClassName) override;
    STDMETHOD(get_Size)(long* pVal) override;
    STDMETHOD(SaveToSafeArray)(SAFEARRAY** ppsaBytes) override;
    STDMETHOD(LoadFromSafeArray)(SAFEARRAY* Bytes, VARIANT_BOOL TakeOwnership) override;

    // IByteArrayBorrowing
    HRESULT STDMETHODCALLTYPE BorrowSafeArray(SAFEARRAY* bytes) override;

    // The version attribute and the bytes as base64 text, or the bytes read back.
    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override;

private:
    // Sets error information for the byte array; gives hr.
    static HRESULT Fail(HRESULT hr, const wchar_t* what) noexcept;

    ByteBlock m_block = std::make_shared<const ByteBlockBytes>();
};
