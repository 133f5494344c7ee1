// The graphic layer of the report objects that show an image (OLE, blob field, chart, map,
// Flash): the image's format, its bytes as a stream (ImageData) and the same bytes as a byte
// array (ImageByteArray), which the object builds from the stream the first time it is read.
//
//     class COleObjectInstance : ...,
//         public Cloneable<COleObjectInstance,
//                          IVMXGraphicObjectInstanceImpl<COleObjectInstance, vxObjectInstanceKindOleObject,
//                                                        IVMXOleObjectInstance, &IID_IVMXOleObjectInstance>,
//                          IVMXReportObjectInstance>
//
// The stream is held by reference and is never copied, compared or saved; the layer reads it
// through IStream from its start, whatever memory is behind it, without moving the seek position
// that the objects sharing the stream share. A byte array, once held, stays until
// put_ImageByteArray, a copy onto the object or an XML load replaces it.
//
// The byte array is held only once it has been loaded, so a build that fails leaves none and the
// next read tries again. A copy and a save first build the byte array when a stream is held, so
// that a clone or a saved copy never loses the image. A compare counts an object with neither a
// stream nor a byte array as one without an image (its getter still answers E_NOTIMPL).
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <msxml2.h>
#include <comdef.h>

#include "EnumTagMaps.h"
#include "ErrorReporting.h"
#include "ItemsEqual.h"
#include "IVMXReportObjectInstanceImpl.h"
#include "CopyWalker.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "XmlLoadWalker.h"
#include "XmlSaveWalker.h"
#include "atl/CComPtr.h"
#include "atl/CSafeArrayHolder.h"
#include "components/ComponentClassIds.h"

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXGraphicObjectInstanceImpl : public IVMXReportObjectInstanceImpl<T, kKind, I, piid> {
    using Common = IVMXReportObjectInstanceImpl<T, kKind, I, piid>;

public:
    // What the import writes into the graphic layer after the common layer: the image's format
    // and the stream of its bytes, which gains one reference (null: no image).
    struct ImportRecord : Common::ImportRecord {
        long imageFormat = vxImageFormatDIB;
        IStream* imageData = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Common::Import(record, arena);
        m_imageFormat = record.imageFormat;
        m_imageData = record.imageData;
    }

    // IVMXGraphicObjectInstance
    STDMETHOD(get_ImageFormat)(long* pVal) override { return property_access::GetValue(m_imageFormat, pVal); }
    STDMETHOD(put_ImageFormat)(long newVal) override { return property_access::PutValue(m_imageFormat, newVal); }
    STDMETHOD(get_ImageData)(IStream** pVal) override { return property_access::GetHeld(m_imageData, pVal); }
    STDMETHOD(put_ImageData)(IStream* newVal) override { return property_access::PutHeld(m_imageData, newVal); }
    // Builds the byte array first when none is held, also for a null out pointer.
    STDMETHOD(get_ImageByteArray)(ICommonByteArray** pVal) override
    {
        return property_access::GetMadeOnFirstRead(
            m_imageByteArray, pVal, {kLayerFile, kGetImageByteArrayLine, kGetImageByteArrayLine},
            [this](CComPtr<ICommonByteArray>&) { CheckHResult(kLayerFile, kGetImageByteArrayLine, BuildImageByteArray()); });
    }
    STDMETHOD(put_ImageByteArray)(ICommonByteArray* newVal) override
    {
        return property_access::PutHeld(m_imageByteArray, newVal);
    }

    // The common part, then ImageFormat and ImageByteArray.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using G = IVMXGraphicObjectInstance;
        Common::WalkProperties(w);
        w.Enum(L"ImageFormat", m_imageFormat, CImageFormatEnumTagMap::Instance(), &G::get_ImageFormat,
               &G::put_ImageFormat);
        ImageByteArrayEntry image{*this};
        w.Custom(image);
    }

private:
    static constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxgraphicobjectinstanceimpl";
    // The source lines the error reports of this layer carry: a failed build of the byte array (as
    // its getter, a copy or a save meets it), the creation of the byte array, the stream's size,
    // the stream's seek and read.
    static constexpr long kGetImageByteArrayLine = 79;
    static constexpr long kCreateByteArrayLine = 113;
    static constexpr long kStreamSizeLine = 126;
    static constexpr long kStreamReadLine = 131;

    // ImageByteArray in copy, compare and XML. Copy and compare take the byte array as held, built
    // first when a stream is held; a deep copy hands a clone of it to the target. The other
    // object of a compare is read through its getters; one without a stream whose getter finds
    // no image to build from counts as one without an image. Save writes the held byte array
    // (built first as for a copy) as a nested object, load replaces it with the loaded one.
    struct ImageByteArrayEntry {
        using Value = CComPtr<ICommonByteArray>;
        IVMXGraphicObjectInstanceImpl& self;

        HRESULT Get(Value& out)
        {
            HRESULT hr = self.BuildWhenStreamHeld();
            if (SUCCEEDED(hr))
                out = self.m_imageByteArray;
            return hr;
        }
        static HRESULT GetFrom(IVMXGraphicObjectInstance* other, Value& out)
        {
            HRESULT hr = other->get_ImageByteArray(&out);
            if (hr != E_NOTIMPL)
                return hr;
            CComPtr<IStream> stream;
            if (FAILED(other->get_ImageData(&stream)) || stream)
                return hr;
            SetErrorInfo(0, nullptr);  // no image: nothing failed
            out.Release();
            return S_OK;
        }
        static HRESULT PutTo(IVMXGraphicObjectInstance* target, const Value& value, VARIANT_BOOL deep)
        {
            return HandOverChild(value.p, deep, [&](ICommonByteArray* handed) { return target->put_ImageByteArray(handed); });
        }
        static bool Equal(const Value& mine, const Value& theirs) { return ItemsEqual<ICommonByteArray>(mine, theirs); }
        void Save(IXMLDOMElement* element, IUnknown* context)
        {
            CheckHResult(kLayerFile, kGetImageByteArrayLine, self.BuildWhenStreamHeld());
            SaveChildElement(element, L"ImageByteArray", self.m_imageByteArray.p, context);
        }
        void Load(IXMLDOMElement* element, IUnknown* context)
        {
            LoadChildElement(element, L"ImageByteArray", self.m_imageByteArray, context);
        }
    };

    HRESULT BuildWhenStreamHeld() { return m_imageData ? BuildImageByteArray() : S_OK; }

    // Builds the byte array from ImageData when none is held and holds it once it is loaded
    // (published: PublishMade). Raises a failed creation of the byte array, and a failed size,
    // seek or read of the stream with the stream's own failure; answers E_NOTIMPL for no stream,
    // E_OUTOFMEMORY for an array that cannot be made, and the load's failure.
    HRESULT BuildImageByteArray()
    {
        if (m_imageByteArray)
            return S_OK;
        CComPtr<ICommonByteArray> made;
        ThrowIfFailed(kLayerFile, kCreateByteArrayLine,
                      CreateRegistered(CLSID_CommonByteArray, IID_ICommonByteArray, made, nullptr, CLSCTX_ALL),
                      L"ByteArray");
        if (!m_imageData)
            return E_NOTIMPL;
        CSafeArrayHolder bytes = ReadWholeStream(m_imageData);
        if (!bytes)
            return E_OUTOFMEMORY;
        HRESULT hr = made->LoadFromSafeArray(bytes, VARIANT_TRUE);
        if (FAILED(hr))
            return hr;  // the holder destroys the array the byte array did not take
        bytes.Detach();
        property_access::PublishMade(m_imageByteArray, made);  // one byte array for threads that build at once
        return S_OK;
    }

    // Every byte of the stream from its start, whatever memory is behind it, as an array of
    // bytes (null when none can be made). The stream is read through a clone of it, so that the
    // seek position of the objects sharing it stays where it is; a stream that cannot be cloned
    // is read from its start and put back where it was. A stream on global memory is never read
    // past its block, whatever size it claims. A failed size, seek or read is raised.
    static CSafeArrayHolder ReadWholeStream(IStream* stream)
    {
        STATSTG stat = {};
        CheckHResult(kLayerFile, kStreamSizeLine, stream->Stat(&stat, STATFLAG_NONAME));
        if (stat.cbSize.HighPart != 0)
            return {};  // more than a 32-bit process can hold
        ULONG size = stat.cbSize.LowPart;
        HGLOBAL block = nullptr;
        if (SUCCEEDED(GetHGlobalFromStream(stream, &block)) && GlobalSize(block) < size)
            size = static_cast<ULONG>(GlobalSize(block));
        CSafeArrayHolder bytes(SafeArrayCreateVector(VT_UI1, 0, size));
        if (!bytes || size == 0)
            return bytes;

        CComPtr<IStream> reader;
        ULARGE_INTEGER position = {};
        const LARGE_INTEGER start = {};
        if (FAILED(stream->Clone(&reader)) || !reader) {
            reader = stream;
            CheckHResult(kLayerFile, kStreamReadLine, reader->Seek(start, STREAM_SEEK_CUR, &position));
        }
        HRESULT hr = reader->Seek(start, STREAM_SEEK_SET, nullptr);
        ULONG done = 0;
        BYTE* data = nullptr;
        if (SUCCEEDED(hr))
            hr = SafeArrayAccessData(bytes, reinterpret_cast<void**>(&data));
        if (SUCCEEDED(hr)) {
            while (done < size) {
                ULONG got = 0;
                hr = reader->Read(data + done, size - done, &got);
                if (FAILED(hr) || got == 0)
                    break;
                done += got < size - done ? got : size - done;
            }
            SafeArrayUnaccessData(bytes);
        }
        if (reader == stream) {
            LARGE_INTEGER back = {};
            back.QuadPart = static_cast<LONGLONG>(position.QuadPart);
            reader->Seek(back, STREAM_SEEK_SET, nullptr);
        }
        CheckHResult(kLayerFile, kStreamReadLine, hr);
        if (done < size) {  // the stream ended before the size it claimed
            SAFEARRAYBOUND bound = {done, 0};
            CheckHResult(kLayerFile, kStreamReadLine, SafeArrayRedim(bytes, &bound));
        }
        return bytes;
    }

    long m_imageFormat = vxImageFormatDIB;
    CComPtr<IStream> m_imageData;
    CComPtr<ICommonByteArray> m_imageByteArray;  // declared last: released before the stream
};
