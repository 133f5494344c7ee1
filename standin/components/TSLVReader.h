// The record reader: steps through the records of a page stream or group-tree stream and reads
// typed values out of the current record's body.
//
// Attach takes the whole stream and keeps no reference to it: the stream of a byte array of this
// DLL is read in place (the reader shares its immutable block), any other stream is copied. A
// record is a u16 tag, a u32 body length and the body; values are little-endian. Every bound is
// checked as n > end - pos in unsigned 32-bit arithmetic, and nothing is allocated from a length
// or count before it has been checked against the bytes really there. A value the record has no room for sets at-end, zeroes
// the outputs and consumes nothing; a broken record header fails with ERROR_INVALID_DATA and the
// position stays, so a caller cannot step forward into garbage. Every failure sets error
// information naming the byte offset and the record tag.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "CommonByteArray.h"
#include "ComponentClassIds.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CTSLVReader : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                    public CComCoClass<CTSLVReader, &CLSID_TSLVReader>,
                    public ITSLVReader,
                    public ISupportErrorInfoImpl<&IID_ITSLVReader> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CTSLVReader)
        COM_INTERFACE_ENTRY(ITSLVReader)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    STDMETHOD(GetBytesLeft)(ULONG* pcbLeft) override;
    STDMETHOD(NextRecord)(USHORT* pTag, VARIANT_BOOL* pvbAtEnd) override;
    STDMETHOD(Skip)(ULONG cb) override;
    STDMETHOD(ReadBytes)(BYTE* pBuffer, ULONG cb, VARIANT_BOOL* pvbAtEnd) override;
    STDMETHOD(ReadDateTime)(DATE* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadTime)(DATE* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadMeasure)(LONG* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadPoint)(LONG* pX, LONG* pY, VARIANT_BOOL* pvbAtEnd) override;
    STDMETHOD(ReadRect)(LONG* pTop, LONG* pBottom, LONG* pLeft, LONG* pRight, VARIANT_BOOL* pvbAtEnd) override;
    STDMETHOD(ReadSize)(LONG* pWidth, LONG* pHeight, VARIANT_BOOL* pvbAtEnd) override;
    STDMETHOD(ReadEnum)(LONG* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadDouble)(double* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadByte)(BYTE* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadInt32)(LONG* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadUInt32)(ULONG* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadInt16)(SHORT* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadUInt16)(USHORT* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadDate)(DATE* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadUInt8)(BYTE* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadInt8)(signed char* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadIndex)(USHORT* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(ReadLong)(LONG* pValue, VARIANT_BOOL* pvbAtEnd) override { return ReadValue(pValue, pvbAtEnd); }
    STDMETHOD(Attach)(IStream* pStream) override;
    STDMETHOD(ReadSubRecordTag)(USHORT* pTag, ULONG* pValue) override;
    STDMETHOD(ReadString)(ISequentialStream* pSink, VARIANT_BOOL* pvbAtEnd) override;

    // The largest stream Attach takes.
    static constexpr ULONG kMaxStreamSize = 0x80000000u;

private:
    // Unread body bytes of the current record; 0 outside a record.
    ULONG Left() const noexcept { return m_inRecord ? m_bodyEnd - m_pos : 0; }
    // The next n body bytes, consumed; null (nothing consumed) when the record has fewer.
    const BYTE* Take(ULONG n) noexcept;
    // Sets error information naming what failed, the offset and the tag; gives hr.
    HRESULT Fail(HRESULT hr, const wchar_t* what) const noexcept;

    // count 32-bit values read whole or not at all.
    HRESULT ReadLongs(LONG* const* outs, ULONG count, VARIANT_BOOL* pvbAtEnd) noexcept;

    template <class T>
    HRESULT ReadValue(T* value, VARIANT_BOOL* atEnd) noexcept
    {
        if (!value || !atEnd)
            return Fail(E_POINTER, L"null output");
        *value = 0;
        *atEnd = VARIANT_FALSE;
        const BYTE* p = Take(sizeof(T));
        if (!p)
            *atEnd = VARIANT_TRUE;
        else
            std::memcpy(value, p, sizeof(T));
        return S_OK;
    }

    // Empties the reader: no bytes, no record.
    void Clear() noexcept;
    // Copies the whole of a stream that is not a byte array's.
    HRESULT CopyStream(IStream* stream);

    // The bytes read: a byte array's block, shared, or a copy of any other stream.
    ByteBlock m_block;
    std::unique_ptr<BYTE[]> m_copy;
    const BYTE* m_data = nullptr;
    ULONG m_size = 0;
    ULONG m_pos = 0;      // next unread byte
    ULONG m_bodyEnd = 0;  // end of the current record's body
    USHORT m_tag = 0;     // tag of the current (or last) record
    bool m_inRecord = false;
};
