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
// The stream is held by reference and is never copied, compared or saved; the layer reads the
// global memory block under it, never through its seek position, which the objects that share
// the stream share. A byte array, once held, stays until put_ImageByteArray, a copy onto the
// object or an XML load replaces it.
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
    // its getter, a copy or a save meets it), the creation of the byte array, the stream's size.
    static constexpr long kGetImageByteArrayLine = 79;
    static constexpr long kCreateByteArrayLine = 113;
    static constexpr long kStreamSizeLine = 126;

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
    // (published: PublishMade).
    // Raises a failed creation of the byte array, a failed read of the stream's size and a size
    // beyond the block (HRESULT_FROM_WIN32(ERROR_INVALID_DATA)); answers
    // E_NOTIMPL for no stream or one not on global memory, E_UNEXPECTED for a block that cannot
    // be locked, E_OUTOFMEMORY for an array that cannot be made, and the load's failure. A stream
    // of 0 bytes gives an empty byte array without locking the block.
    HRESULT BuildImageByteArray()
    {
        if (m_imageByteArray)
            return S_OK;
        CComPtr<ICommonByteArray> made;
        ThrowIfFailed(kLayerFile, kCreateByteArrayLine,
                      CreateRegistered(CLSID_CommonByteArray, IID_ICommonByteArray, made, nullptr, CLSCTX_ALL),
                      L"ByteArray");
        HGLOBAL block = nullptr;
        if (!m_imageData || FAILED(GetHGlobalFromStream(m_imageData, &block)))
            return E_NOTIMPL;
        STATSTG stat = {};
        CheckHResult(kLayerFile, kStreamSizeLine, m_imageData->Stat(&stat, STATFLAG_NONAME));
        const ULONG size = stat.cbSize.LowPart;
        // A stream whose size runs past its block must not be read beyond the block.
        if (stat.cbSize.HighPart != 0 || size > GlobalSize(block))
            RaiseError(1024, HRESULT_FROM_WIN32(ERROR_INVALID_DATA),
                       L"The image stream is larger than its memory block", kLayerFile, kStreamSizeLine, nullptr);

        CSafeArrayHolder bytes(SafeArrayCreateVector(VT_UI1, 0, size));
        if (!bytes)
            return E_OUTOFMEMORY;
        if (size != 0) {
            HRESULT hr = CopyBlock(block, bytes, size);
            if (FAILED(hr))
                return hr;
        }
        HRESULT hr = made->LoadFromSafeArray(bytes, VARIANT_TRUE);
        if (FAILED(hr))
            return hr;  // the holder destroys the array the byte array did not take
        bytes.Detach();
        property_access::PublishMade(m_imageByteArray, made);  // one byte array for threads that build at once
        return S_OK;
    }

    // The first size bytes of the block into the array.
    static HRESULT CopyBlock(HGLOBAL block, SAFEARRAY* bytes, ULONG size)
    {
        const void* source = GlobalLock(block);
        if (!source)
            return E_UNEXPECTED;
        void* target = nullptr;
        HRESULT hr = SafeArrayAccessData(bytes, &target);
        if (SUCCEEDED(hr)) {
            CopyMemory(target, source, size);
            SafeArrayUnaccessData(bytes);
        }
        GlobalUnlock(block);
        return hr;
    }

    long m_imageFormat = vxImageFormatDIB;
    CComPtr<IStream> m_imageData;
    CComPtr<ICommonByteArray> m_imageByteArray;  // declared last: released before the stream
};
