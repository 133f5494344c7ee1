// The image of the graphic report objects through the registered server: the byte array built
// from a stream on global memory on first read (empty, small and large images), the failures of
// that build, which leave no byte array behind, an image never read that copies and saves carry
// all the same, compares that count a missing image as none, hostile XML, and the blob field's
// name, and the grid type of charts and maps.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ComClient.h"
#include "ObjectChecks.h"
#include "Orvane.h"
#include "RefusedComponent.h"
#include "TestComObject.h"
#include "ReportObjectTestSupport.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "components/ComponentClassIds.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const wchar_t kLayerFile[] = L"sdk/webreporting/com/orvane/ivmxgraphicobjectinstanceimpl";

// The graphic classes; each test runs over all of them.
const wchar_t* const kGraphicProgIds[] = {L"VelmoraDadided.OleObjectInstance", L"VelmoraDadided.BlobFieldObjectInstance",
                                          L"VelmoraDadided.ChartObjectInstance", L"VelmoraDadided.MapObjectInstance",
                                          L"VelmoraDadided.FlashObjectInstance"};

CComPtr<IVMXGraphicObjectInstance> NewGraphic(const wchar_t* progId)
{
    CComPtr<IVMXGraphicObjectInstance> object = CreateAs<IVMXGraphicObjectInstance>(progId);
    EXPECT_TRUE(object) << testing::PrintToString(std::wstring(progId));
    return object;
}

Bytes Pattern(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// A stream on global memory holding the bytes, its seek position left at the end.
CComPtr<IStream> StreamOn(const Bytes& bytes)
{
    CComPtr<IStream> stream;
    EXPECT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    if (!bytes.empty()) {
        ULONG written = 0;
        EXPECT_EQ(S_OK, stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written));
    }
    return stream;
}

// A stream on global memory whose size runs past its block: the stream grows its block to the
// size set, which is then shrunk under it.
CComPtr<IStream> StreamLargerThanItsBlock(const Bytes& bytes)
{
    CComPtr<IStream> stream = StreamOn(bytes);
    HGLOBAL block = nullptr;
    EXPECT_EQ(S_OK, GetHGlobalFromStream(stream, &block));
    ULARGE_INTEGER size = {};
    size.LowPart = 4096;
    EXPECT_EQ(S_OK, stream->SetSize(size));
    EXPECT_EQ(block, GlobalReAlloc(block, bytes.size(), GMEM_MOVEABLE));
    EXPECT_EQ(bytes.size(), GlobalSize(block));
    STATSTG stat = {};
    EXPECT_EQ(S_OK, stream->Stat(&stat, STATFLAG_NONAME));
    EXPECT_EQ(4096u, stat.cbSize.LowPart);
    return stream;
}

// A stream on a global memory block that has been discarded: it still claims its size.
CComPtr<IStream> StreamOnADiscardedBlock()
{
    CComPtr<IStream> stream = StreamOn({1, 2, 3});
    HGLOBAL block = nullptr;
    EXPECT_EQ(S_OK, GetHGlobalFromStream(stream, &block));
    EXPECT_EQ(block, GlobalDiscard(block));
    EXPECT_EQ(0u, GlobalSize(block));
    return stream;
}

// A stream that is not on global memory: the read-only stream of a byte array.
CComPtr<IStream> StreamNotOnGlobalMemory(const Bytes& bytes)
{
    CComPtr<ICommonByteArray> array;
    EXPECT_EQ(S_OK, CoCreateInstance(CLSID_CommonByteArray, nullptr, CLSCTX_INPROC_SERVER, IID_ICommonByteArray,
                                     reinterpret_cast<void**>(&array)));
    SAFEARRAY* held = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(held->pvData, bytes.data(), bytes.size());
    EXPECT_EQ(S_OK, array->LoadFromSafeArray(held, VARIANT_TRUE));
    CComPtr<IStream> stream;
    EXPECT_EQ(S_OK, stream.QueryFrom(array));
    return stream;
}

// A stream of the client's own over bytes that cannot be cloned, whose reads fail with
// readFailure unless that is S_OK, and which moves its position in chunks of three bytes.
class ClientStream final : public TestComObject<ClientStream, IStream> {
public:
    ClientStream(Bytes bytes, HRESULT readFailure) : bytes_(std::move(bytes)), readFailure_(readFailure) {}
    bool Answers(REFIID iid) const { return iid == IID_IStream || iid == IID_ISequentialStream; }

    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override
    {
        if (pcbRead)
            *pcbRead = 0;
        if (FAILED(readFailure_))
            return readFailure_;
        const ULONG left = position_ < bytes_.size() ? static_cast<ULONG>(bytes_.size()) - position_ : 0;
        const ULONG n = std::min({cb, left, 3ul});
        std::memcpy(pv, bytes_.data() + position_, n);
        position_ += n;
        if (pcbRead)
            *pcbRead = n;
        return n < cb ? S_FALSE : S_OK;
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* to) override
    {
        const LONGLONG base = origin == STREAM_SEEK_CUR ? position_ : origin == STREAM_SEEK_END ? bytes_.size() : 0;
        position_ = static_cast<ULONG>(base + move.QuadPart);
        if (to)
            to->QuadPart = position_;
        return S_OK;
    }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG* stat, DWORD) override
    {
        *stat = STATSTG{};
        stat->type = STGTY_STREAM;
        stat->cbSize.QuadPart = bytes_.size();
        return S_OK;
    }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

    ULONG Position() const { return position_; }

private:
    Bytes bytes_;
    HRESULT readFailure_;
    ULONG position_ = 0;
};

Bytes BytesOf(ICommonByteArray* array)
{
    if (!array)
        return {};
    SAFEARRAY* saved = nullptr;
    EXPECT_EQ(S_OK, array->SaveToSafeArray(&saved));
    if (!saved)
        return {};
    const auto* data = static_cast<const std::uint8_t*>(saved->pvData);
    Bytes bytes(data, data + saved->rgsabound[0].cElements);
    SafeArrayDestroy(saved);
    return bytes;
}

CComPtr<ICommonByteArray> ImageOf(IVMXGraphicObjectInstance* object)
{
    CComPtr<ICommonByteArray> array;
    EXPECT_EQ(S_OK, object->get_ImageByteArray(&array));
    return array;
}

}  // namespace

TEST(GraphicObjects, ByteArrayIsBuiltFromTheWholeBlockOnFirstRead)
{
    // Empty, small and several-MB images; the stream's seek position (at the end) plays no part.
    const Bytes images[] = {{}, {0, 1, 2, 0xFE, 0xFF}, Pattern(5 * 1024 * 1024 + 3)};
    for (const wchar_t* progId : kGraphicProgIds) {
        for (const Bytes& image : images) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(progId)) + " " + std::to_string(image.size()));
            CComPtr<IVMXGraphicObjectInstance> object = NewGraphic(progId);
            CComPtr<IStream> stream = StreamOn(image);
            ASSERT_EQ(S_OK, object->put_ImageData(stream));
            CComPtr<ICommonByteArray> array = ImageOf(object);
            ASSERT_TRUE(array);
            EXPECT_TRUE(image == BytesOf(array));
            EXPECT_EQ(array, ImageOf(object));  // kept

            // Another stream leaves the byte array alone; a null byte array builds again.
            const Bytes next = {9, 8, 7};
            ASSERT_EQ(S_OK, object->put_ImageData(StreamOn(next)));
            EXPECT_EQ(array, ImageOf(object));
            ASSERT_EQ(S_OK, object->put_ImageByteArray(nullptr));
            EXPECT_EQ(next, BytesOf(ImageOf(object)));
        }

        // A read with a null out pointer builds and keeps the byte array all the same.
        CComPtr<IVMXGraphicObjectInstance> object = NewGraphic(progId);
        object->put_ImageData(StreamOn({5, 6}));
        EXPECT_EQ(E_POINTER, object->get_ImageByteArray(nullptr));
        EXPECT_EQ((Bytes{5, 6}), BytesOf(ImageOf(object)));
    }
}

TEST(GraphicObjects, TheImageStreamsOutliveTheObjectAndItsByteArray)
{
    const Bytes image = Pattern(1000);
    CComPtr<IVMXGraphicObjectInstance> object = NewGraphic(kGraphicProgIds[0]);
    object->put_ImageData(StreamOn(image));
    CComPtr<ICommonByteArray> array = ImageOf(object);
    CComPtr<IStream> first, second;
    ASSERT_EQ(S_OK, first.QueryFrom(array));
    Bytes skipped(10);
    ASSERT_EQ(S_OK, first->Read(skipped.data(), 10, nullptr));
    ASSERT_EQ(S_OK, second.QueryFrom(array));  // a new stream, at 0 again
    object.Release();
    array.Release();
    for (IStream* stream : {second.p, first.p}) {
        Bytes read(image.size());
        ULONG got = 0;
        EXPECT_TRUE(SUCCEEDED(stream->Read(read.data(), static_cast<ULONG>(read.size()), &got)));
        read.resize(got);
        EXPECT_TRUE((stream == first.p ? Bytes(image.begin() + 10, image.end()) : image) == read);
    }
}

TEST(GraphicObjects, AFailedBuildHoldsNoByteArray)
{
    for (const wchar_t* progId : kGraphicProgIds) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId)));
        // No stream: E_NOTIMPL at every read, until a stream comes.
        CComPtr<IVMXGraphicObjectInstance> object = NewGraphic(progId);
        for (int read = 0; read < 2; ++read) {
            CComPtr<ICommonByteArray> array;
            EXPECT_EQ(E_NOTIMPL, object->get_ImageByteArray(&array));
            EXPECT_EQ(nullptr, array.p);
            EXPECT_EQ(ErrorPlace(kLayerFile, 79), LastErrorPlace());
        }

        // The byte-array class refused: its failure with "ByteArray" in the message, then a
        // working build once the class is back.
        CComPtr<ICommonByteArray> array;
        object->put_ImageData(StreamOn({1, 2, 3}));
        {
            RefusedComponent refused(L"CommonByteArray:factory");
            for (int read = 0; read < 2; ++read) {
                EXPECT_TRUE(FAILED(object->get_ImageByteArray(&array)));
                EXPECT_EQ(nullptr, array.p);
                EXPECT_EQ(ErrorPlace(kLayerFile, 113), LastErrorPlace());  // takes the error information
                EXPECT_TRUE(FAILED(object->get_ImageByteArray(&array)));
                EXPECT_NE(std::wstring::npos, ErrorDescription().find(L" - ByteArray"));
            }
        }
        EXPECT_EQ((Bytes{1, 2, 3}), BytesOf(ImageOf(object)));

        // A stream whose reads fail: the read's failure at every read, and from a clone or a save.
        ASSERT_EQ(S_OK, object->put_ImageByteArray(nullptr));
        ASSERT_EQ(S_OK, object->put_ImageData(Own(new ClientStream({1, 2, 3}, STG_E_READFAULT))));
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(STG_E_READFAULT, object->get_ImageByteArray(&array));
            EXPECT_EQ(nullptr, array.p);
            EXPECT_EQ(ErrorPlace(kLayerFile, 131), LastErrorPlace());
        }
        CComPtr<IVMXReportObjectInstance> clone;
        EXPECT_EQ(STG_E_READFAULT, object->Clone(VARIANT_TRUE, &clone));
        EXPECT_EQ(nullptr, clone.p);
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
        EXPECT_EQ(STG_E_READFAULT, PersistOf(object)->SaveXml(element, TRUE, nullptr));
    }
}

// Found by an audit: an image stream on no global memory, one claiming more than its block and
// one on a discarded block made the object's clone, copy and save fail, and those of a subreport
// whose page held the object. Every stream that reads is read from its start through IStream, a
// stream on global memory never past its block; the seek position stays where it was.
TEST(GraphicObjects, EveryStreamThatReadsGivesItsBytes)
{
    const Bytes image = Pattern(1000);
    struct Case {
        const char* what;
        std::function<CComPtr<IStream>()> make;
        Bytes bytes;
    } cases[] = {
        {"a byte array's stream", [&] { return StreamNotOnGlobalMemory(image); }, image},
        {"a client's stream that cannot be cloned", [&] { return CComPtr<IStream>(Own(new ClientStream(image, S_OK))); }, image},
        {"a stream larger than its block", [] { return StreamLargerThanItsBlock({4, 5, 6, 7}); }, {4, 5, 6, 7}},
        {"a stream on a discarded block", [] { return StreamOnADiscardedBlock(); }, {}},
    };
    for (const wchar_t* progId : kGraphicProgIds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(progId)) + " " + c.what);
            CComPtr<IVMXGraphicObjectInstance> object = NewGraphic(progId);
            CComPtr<IStream> stream = c.make();
            LARGE_INTEGER two = {};
            two.QuadPart = 2;
            ASSERT_EQ(S_OK, stream->Seek(two, STREAM_SEEK_SET, nullptr));
            ASSERT_EQ(S_OK, object->put_ImageData(stream));

            CComPtr<IVMXGraphicObjectInstance> clone = CloneOf(object, VARIANT_TRUE);
            ASSERT_TRUE(clone);
            EXPECT_EQ(c.bytes, BytesOf(ImageOf(clone)));
            EXPECT_EQ(c.bytes, BytesOf(ImageOf(object)));
            EXPECT_EQ(VARIANT_TRUE, EqualsOf(object, clone));
            ULARGE_INTEGER position = {};
            const LARGE_INTEGER none = {};
            ASSERT_EQ(S_OK, stream->Seek(none, STREAM_SEEK_CUR, &position));
            EXPECT_EQ(2u, position.QuadPart);  // where the client left it

            CComPtr<IVMXGraphicObjectInstance> saved = NewGraphic(progId);
            saved->put_ImageData(c.make());
            CComPtr<IXMLDOMElement> element = SavedAndParsed(saved, L"Object");
            ASSERT_TRUE(element);
            CComPtr<IVMXGraphicObjectInstance> loaded = NewGraphic(progId);
            ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
            EXPECT_EQ(c.bytes, BytesOf(ImageOf(loaded)));
        }
    }

    // A subreport whose page holds such an object clones and saves.
    CComPtr<IVMXSubreportObjectInstance> subreport =
        CreateAs<IVMXSubreportObjectInstance>(L"VelmoraDadided.SubreportObjectInstance");
    CComPtr<IVMXPageObjectInstance> page = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    CComPtr<IVMXSectionInstance> section = CreateAs<IVMXSectionInstance>(L"VelmoraDadided.SectionInstance");
    CComPtr<IVMXSectionInstances> sections;
    CComPtr<IVMXReportObjectInstances> objects;
    ASSERT_TRUE(subreport && page && section);
    ASSERT_EQ(S_OK, page->get_SectionInstances(&sections));
    ASSERT_EQ(S_OK, sections->Add(section));
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&objects));
    CComPtr<IVMXGraphicObjectInstance> ole = NewGraphic(kGraphicProgIds[0]);
    ole->put_ImageData(StreamNotOnGlobalMemory(image));
    CComPtr<IVMXReportObjectInstance> item;
    ASSERT_EQ(S_OK, item.QueryFrom(ole));
    ASSERT_EQ(S_OK, objects->Add(item));
    ASSERT_EQ(S_OK, subreport->put_SubreportPageObject(page));
    CComPtr<IVMXReportObjectInstance> clone;
    EXPECT_EQ(S_OK, subreport->Clone(VARIANT_TRUE, &clone));
    EXPECT_TRUE(SavedAndParsed(subreport, L"Object"));
}

TEST(GraphicObjects, AnImageNeverReadSurvivesClonesAndSaves)
{
    const Bytes fixture = Pattern(70000);
    for (const wchar_t* progId : kGraphicProgIds) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId)));
        // A deep clone holds the bytes itself, with no stream.
        CComPtr<IVMXGraphicObjectInstance> source = NewGraphic(progId);
        source->put_ImageFormat(vxImageFormatJPEG);
        source->put_ImageData(StreamOn(fixture));
        CComPtr<IVMXGraphicObjectInstance> deep = CloneOf(source, VARIANT_TRUE);
        ASSERT_TRUE(deep);
        CComPtr<IStream> stream;
        EXPECT_EQ(S_OK, deep->get_ImageData(&stream));
        EXPECT_EQ(nullptr, stream.p);
        EXPECT_TRUE(fixture == BytesOf(ImageOf(deep)));
        EXPECT_NE(ImageOf(source), ImageOf(deep));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, deep));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(deep, source));
        // A shallow clone shares the byte array built for it.
        CComPtr<IVMXGraphicObjectInstance> fresh = NewGraphic(progId);
        fresh->put_ImageData(StreamOn(fixture));
        CComPtr<IVMXGraphicObjectInstance> shallow = CloneOf(fresh, VARIANT_FALSE);
        ASSERT_TRUE(shallow);
        EXPECT_EQ(ImageOf(fresh), ImageOf(shallow));

        // A save writes the bytes; the load gives them back byte for byte.
        CComPtr<IVMXGraphicObjectInstance> unread = NewGraphic(progId);
        unread->put_ImageData(StreamOn(fixture));
        CComPtr<IXMLDOMElement> element = SavedAndParsed(unread, L"Object");
        ASSERT_TRUE(element);
        CComPtr<IXMLDOMElement> image = Child(element, L"ImageByteArray");
        ASSERT_TRUE(image);
        EXPECT_EQ(L"VxComponents.CommonByteArray", AttributeOf(image, L"xsi:type"));
        CComPtr<IVMXGraphicObjectInstance> loaded = NewGraphic(progId);
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
        EXPECT_TRUE(fixture == BytesOf(ImageOf(loaded)));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, unread));
    }
}

TEST(GraphicObjects, ComparesCountAMissingImageAsNone)
{
    for (const wchar_t* progId : kGraphicProgIds) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId)));
        CComPtr<IVMXGraphicObjectInstance> first = NewGraphic(progId), second = NewGraphic(progId);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(first, second));
        CComPtr<ICommonByteArray> none;
        EXPECT_EQ(E_NOTIMPL, first->get_ImageByteArray(&none));  // the getter keeps its answer

        CComPtr<IVMXGraphicObjectInstance> withImage = NewGraphic(progId);
        withImage->put_ImageData(StreamOn({1}));
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, withImage));
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(withImage, first));
        // An empty image is an image.
        CComPtr<IVMXGraphicObjectInstance> empty = NewGraphic(progId);
        empty->put_ImageData(StreamOn({}));
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, empty));
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(empty, withImage));

        // An image that cannot be read is never taken for a missing one.
        CComPtr<IVMXGraphicObjectInstance> unreadable = NewGraphic(progId);
        unreadable->put_ImageData(Own(new ClientStream({1}, STG_E_READFAULT)));
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_EQ(STG_E_READFAULT, first->Equals(unreadable, &equal));
        EXPECT_EQ(STG_E_READFAULT, unreadable->Equals(first, &equal));
    }
}

TEST(GraphicObjects, HostileXmlLeavesNoImageBehind)
{
    for (const wchar_t* progId : kGraphicProgIds) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId)));
        CComPtr<IVMXGraphicObjectInstance> source = NewGraphic(progId);
        source->put_ImageData(StreamOn({1, 2, 3}));
        source->put_ImageFormat(vxImageFormatSWF);  // no tag word: saved as its number

        // Invalid base64 fails the load.
        CComPtr<IXMLDOMElement> element = SavedAndParsed(source, L"Object");
        ASSERT_TRUE(element);
        EXPECT_EQ(L"5", TextOf(Child(element, L"ImageFormat")));
        ASSERT_EQ(S_OK, Child(element, L"ImageByteArray")->put_text(CComBSTR(L"not*base64!")));
        CComPtr<IVMXGraphicObjectInstance> loaded = NewGraphic(progId);
        EXPECT_TRUE(FAILED(PersistOf(loaded)->LoadXml(element, RegisteredLoadContext())));
        long format = 0;
        loaded->get_ImageFormat(&format);
        EXPECT_EQ(vxImageFormatSWF, format);  // read before the image

        // An object of another class in the element is not held as the byte array; the load
        // drops the byte array the object held before.
        CComPtr<IVMXGraphicObjectInstance> holder = NewGraphic(progId);
        holder->put_ImageData(StreamOn({4}));
        ASSERT_TRUE(ImageOf(holder));
        CComPtr<IXMLDOMElement> root = NewRoot();
        CComPtr<IXMLDOMElement> wrong = AppendElement(AppendElement(root, L"Object", nullptr), L"ImageByteArray", nullptr);
        wrong->setAttribute(CComBSTR(L"xsi:type"), CComVariant(L"VelmoraDadided13.RuntimeBorder"));
        PersistOf(holder)->LoadXml(Child(Reparse(root), L"Object"), RegisteredLoadContext());  // reported or not
        holder->put_ImageData(nullptr);
        CComPtr<ICommonByteArray> array;
        EXPECT_EQ(E_NOTIMPL, holder->get_ImageByteArray(&array));
    }
}

TEST(GraphicObjects, BlobFieldNameAndStrings)
{
    CComPtr<IVMXBlobFieldObjectInstance> blob =
        CreateAs<IVMXBlobFieldObjectInstance>(L"VelmoraDadided.BlobFieldObjectInstance");
    ASSERT_TRUE(blob);
    CComPtr<IVMXFieldObjectInstanceEx> ex;
    ASSERT_EQ(S_OK, ex.QueryFrom(blob));
    wchar_t second[] = L"{Images.Second}";
    ASSERT_EQ(S_OK, blob->put_FieldName(CComBSTR(L"{Images.First}")));
    ASSERT_EQ(S_OK, ex->setFieldName(second));
    LPWSTR current = nullptr;
    ex->getFieldName(&current);
    EXPECT_EQ(second, current);
    CComBSTR name;
    blob->get_FieldName(&name);
    EXPECT_STREQ(second, name);

    wchar_t text[] = L"kept";
    _VXStringListNode node = {nullptr, text};
    ASSERT_EQ(S_OK, ex->setFieldStrings(&node));
    _VXStringListNode* strings = nullptr;
    ex->getFieldStrings(&strings);
    EXPECT_EQ(&node, strings);
    EXPECT_EQ(E_POINTER, ex->getFieldStrings(nullptr));
    EXPECT_EQ(E_POINTER, ex->getFieldName(nullptr));

    // Copies and saves carry the current name, never the strings.
    CComPtr<IVMXReportObjectInstance> clone;
    ASSERT_EQ(S_OK, blob->Clone(VARIANT_TRUE, &clone));
    CComPtr<IVMXFieldObjectInstanceEx> cloneEx;
    ASSERT_EQ(S_OK, cloneEx.QueryFrom(clone));
    cloneEx->getFieldName(&current);
    EXPECT_STREQ(second, current);
    EXPECT_NE(second, current);
    cloneEx->getFieldStrings(&strings);
    EXPECT_EQ(nullptr, strings);
    CComPtr<IXMLDOMElement> element = SavedAndParsed(blob, L"Object");
    EXPECT_EQ(L"{Images.Second}", TextOf(Child(element, L"FieldName")));

    // A load replaces a name set through the Ex interface.
    wchar_t other[] = L"{Other}";
    cloneEx->setFieldName(other);
    ASSERT_EQ(S_OK, PersistOf(clone)->LoadXml(element, RegisteredLoadContext()));
    cloneEx->getFieldName(&current);
    EXPECT_STREQ(second, current);
    EXPECT_NE(second, current);
}

TEST(GraphicObjects, OnlyAGroupGridDrillsDown)
{
    for (const wchar_t* progId : {L"VelmoraDadided.ChartObjectInstance", L"VelmoraDadided.MapObjectInstance"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId)));
        CComPtr<IVMXAnalysisObjectInstance> object = CreateAs<IVMXAnalysisObjectInstance>(progId);
        ASSERT_TRUE(object);
        for (long type : {0L, 1L, 2L, 3L, 4L, -1L}) {
            ASSERT_EQ(S_OK, object->put_AnalysisGridType(type));
            VARIANT_BOOL drills = 0x1234;
            EXPECT_EQ(S_OK, object->CanBeDrillDown(&drills));
            EXPECT_EQ(type == 0 ? VARIANT_TRUE : VARIANT_FALSE, drills) << type;
        }
        EXPECT_EQ(E_POINTER, object->CanBeDrillDown(nullptr));
        EXPECT_EQ(E_POINTER, object->get_AnalysisGridType(nullptr));

        // A type without a tag word saves as its number and loads back as itself.
        ASSERT_EQ(S_OK, object->put_AnalysisGridType(4));
        CComPtr<IXMLDOMElement> element = SavedAndParsed(object, L"Object");
        EXPECT_EQ(L"4", TextOf(Child(element, L"AnalysisGridType")));
        CComPtr<IVMXAnalysisObjectInstance> loaded = CreateAs<IVMXAnalysisObjectInstance>(progId);
        loaded->put_AnalysisGridType(2);
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
        long type = 0;
        loaded->get_AnalysisGridType(&type);
        EXPECT_EQ(4, type);
    }
}
