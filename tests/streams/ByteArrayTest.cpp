// The byte array: loading from arrays, clones sharing the immutable block, Equals, the read-only
// stream tear-offs and the base64 XML form in a real MSXML document.
#include <gtest/gtest.h>

#include <msxml2.h>

#include <string>

#include "StreamTestSupport.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "components/ByteArrayBorrowing.h"

namespace {

// SaveToSafeArray hands the caller a new array, which is destroyed here once its bytes are copied.
// The element count is taken from the first bound, which is enough because a byte array saves as
// one dimension.
StreamBytes BytesOf(ICommonByteArray* array)
{
    SAFEARRAY* saved = nullptr;
    EXPECT_EQ(S_OK, array->SaveToSafeArray(&saved));
    const auto* data = static_cast<const std::uint8_t*>(saved->pvData);
    StreamBytes bytes(data, data + saved->rgsabound[0].cElements);
    SafeArrayDestroy(saved);
    return bytes;
}

// Reads from the stream's current position and moves it on, at most 64 bytes, so test data must
// stay below that. A stream may answer a short read with S_FALSE, hence SUCCEEDED and not a
// comparison with S_OK.
StreamBytes ReadAll(IStream* stream)
{
    StreamBytes bytes(64);
    ULONG got = 0;
    EXPECT_TRUE(SUCCEEDED(stream->Read(bytes.data(), 64, &got)));
    bytes.resize(got);
    return bytes;
}

// Asking a byte array gives a new stream at position zero each time, while asking a stream gives
// that same stream back.
CComPtr<IStream> StreamOf(IUnknown* object)
{
    CComPtr<IStream> stream;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream)));
    return stream;
}

bool Equal(ICommonByteArray* a, ICommonByteArray* b)
{
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

}  // namespace

TEST(ByteArray, LoadsOnlyOneDimensionalByteArrays)
{
    CComPtr<ICommonByteArray> array = ByteArrayOf({1, 2, 3});
    EXPECT_EQ((StreamBytes{1, 2, 3}), BytesOf(array));

    SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
    SAFEARRAY* twoDims = SafeArrayCreate(VT_UI1, 2, bounds);
    SAFEARRAY* longs = SafeArrayCreateVector(VT_I4, 0, 2);
    // Three ways to be refused: the right element type with two dimensions, one dimension with the
    // wrong element type, and null. VARIANT_TRUE asks the byte array to destroy the source, which
    // it may do only after a successful load.
    for (SAFEARRAY* refused : {twoDims, longs, static_cast<SAFEARRAY*>(nullptr)}) {
        // Clears the thread's error object, so a description found afterwards must come from this
        // call and not from the previous pass.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(E_INVALIDARG, array->LoadFromSafeArray(refused, VARIANT_TRUE));
        EXPECT_NE(L"", ThreadErrorDescription());
        EXPECT_EQ((StreamBytes{1, 2, 3}), BytesOf(array));  // the caller still owns a refused array
    }
    SafeArrayDestroy(twoDims);
    SafeArrayDestroy(longs);

    CComVariant owned = TestStreamWriter::ByteArrayVariant({4, 5});
    ASSERT_EQ(S_OK, array->LoadFromSafeArray(owned.parray, VARIANT_TRUE));
    // Without this the variant's destructor would destroy the same array a second time.
    owned.vt = VT_EMPTY;  // the byte array destroyed it
    long size = 0;
    EXPECT_EQ(S_OK, array->get_Size(&size));
    EXPECT_EQ(2, size);
}

TEST(ByteArray, ClonesShareTheBlockUntilOneLoadsAnother)
{
    CComPtr<ICommonByteArray> array = ByteArrayOf({1, 2, 3});
    // Both kinds of clone must behave alike: the block never changes, so sharing it cannot be
    // noticed, and a load gives the clone another block without touching the source.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<ICommonByteArray> clone;
        ASSERT_EQ(S_OK, array->Clone(deep, &clone));
        EXPECT_TRUE(Equal(array, clone));
        EXPECT_TRUE(Equal(clone, array));
        // Same length, with only the last byte different, so Equals has to compare the contents
        // and not just the sizes.
        CComVariant other = TestStreamWriter::ByteArrayVariant({1, 2, 4});
        ASSERT_EQ(S_OK, clone->LoadFromSafeArray(other.parray, VARIANT_FALSE));
        EXPECT_FALSE(Equal(array, clone));
        EXPECT_EQ((StreamBytes{1, 2, 3}), BytesOf(array));
    }
    CComPtr<ICommonByteArray> target = NewByteArray();
    ASSERT_EQ(S_OK, array->CopyTo(target, VARIANT_TRUE));
    EXPECT_TRUE(Equal(target, array));
    // Copying onto itself must not drop the block before it is taken over again.
    EXPECT_EQ(S_OK, array->CopyTo(array, VARIANT_TRUE));
    EXPECT_EQ((StreamBytes{1, 2, 3}), BytesOf(array));
    EXPECT_FALSE(Equal(array, ByteArrayOf({1, 2})));
    // A byte array loaded with no bytes equals one that was never loaded.
    EXPECT_TRUE(Equal(ByteArrayOf({}), NewByteArray()));

    // An object that is not a byte array, passed as one: unequal, and refused as a target.
    CComPtr<PlainUnknown> plain = Own(new PlainUnknown);
    // The object behind this pointer has only the methods of IUnknown. Equals and CopyTo must
    // therefore query it for its real interface before calling anything else on it.
    auto* posing = reinterpret_cast<ICommonByteArray*>(static_cast<IUnknown*>(plain.p));
    EXPECT_FALSE(Equal(array, posing));
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(E_NOINTERFACE, array->CopyTo(posing, VARIANT_TRUE));
    EXPECT_NE(L"", ThreadErrorDescription());
    // Back at the one reference held by plain: neither call kept one.
    EXPECT_EQ(1u, plain->References());
}

TEST(ByteArray, EachStreamIsANewReadOnlyTearOffAtZero)
{
    CComPtr<ICommonByteArray> array = ByteArrayOf({1, 2, 3});
    CComPtr<IStream> first = StreamOf(array);
    EXPECT_EQ((StreamBytes{1, 2, 3}), ReadAll(first));
    // The first stream now stands at its end. The second still reads all three bytes, so the
    // streams do not share a position.
    CComPtr<IStream> second = StreamOf(array);
    EXPECT_NE(first, second);
    EXPECT_EQ(first, StreamOf(first));  // the tear-off answers IStream with itself
    EXPECT_EQ((StreamBytes{1, 2, 3}), ReadAll(second));

    CComPtr<IUnknown> arrayIdentity, streamIdentity;
    array->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&arrayIdentity));
    first->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&streamIdentity));
    // COM requires an object to give the same IUnknown pointer through all its interfaces. The
    // tear-off is a separate pointer but belongs to the byte array's identity.
    EXPECT_EQ(arrayIdentity, streamIdentity);

    ULONG written = 7;
    EXPECT_EQ(STG_E_ACCESSDENIED, first->Write("x", 1, &written));
    EXPECT_EQ(0u, written);
    STATSTG stat{};
    EXPECT_EQ(S_OK, first->Stat(&stat, STATFLAG_NONAME));
    EXPECT_EQ(3u, stat.cbSize.QuadPart);

    // A stream keeps its block, and its byte array, alive.
    CComVariant other = TestStreamWriter::ByteArrayVariant({9});
    ASSERT_EQ(S_OK, array->LoadFromSafeArray(other.parray, VARIANT_FALSE));
    // The identity pointers hold the byte array too, so all three have to go before the streams
    // alone keep it alive.
    array.Release();
    arrayIdentity.Release();
    streamIdentity.Release();
    LARGE_INTEGER zero{};
    // The earlier read left this stream at its end. After the rewind it still shows 1, 2, 3 and
    // not the 9 loaded since.
    ASSERT_EQ(S_OK, second->Seek(zero, STREAM_SEEK_SET, nullptr));
    EXPECT_EQ((StreamBytes{1, 2, 3}), ReadAll(second));
}

TEST(ByteArray, ABorrowedArrayIsReadInPlaceAndLockedUntilTheLastHolderGoes)
{
    CComPtr<ICommonByteArray> array = NewByteArray();
    CComPtr<IByteArrayBorrowing> borrowing;
    ASSERT_EQ(S_OK, borrowing.QueryFrom(array));
    SAFEARRAY* twoDims = nullptr;
    {
        SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
        twoDims = SafeArrayCreate(VT_UI1, 2, bounds);
    }
    SAFEARRAY* longs = SafeArrayCreateVector(VT_I4, 0, 2);
    for (SAFEARRAY* refused : {twoDims, longs, static_cast<SAFEARRAY*>(nullptr)}) {
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(E_INVALIDARG, borrowing->BorrowSafeArray(refused));
        EXPECT_NE(L"", ThreadErrorDescription());
    }
    // SafeArrayDestroy fails on a locked array, so S_OK shows that the refused calls left no lock
    // behind.
    EXPECT_EQ(S_OK, SafeArrayDestroy(twoDims));
    EXPECT_EQ(S_OK, SafeArrayDestroy(longs));

    const StreamBytes record{2, 0, 2, 0, 0, 0, 0xAA, 0xBB};  // tag 2, a body of two bytes
    CComVariant lent = TestStreamWriter::ByteArrayVariant(record);
    SAFEARRAY* bytes = lent.parray;
    auto* data = static_cast<std::uint8_t*>(bytes->pvData);
    ASSERT_EQ(S_OK, borrowing->BorrowSafeArray(bytes));
    // This pointer also holds the byte array. Left in place, it would keep the lock after the
    // other holders are gone.
    borrowing.Release();
    CComPtr<ICommonByteArray> clone;
    ASSERT_EQ(S_OK, array->Clone(VARIANT_TRUE, &clone));
    CComPtr<IStream> stream = StreamOf(array);
    CComPtr<ITSLVReader> reader = NewReader();
    ASSERT_EQ(S_OK, reader->Attach(stream));
    // Used as a probe: on a locked array the call fails and leaves the data intact, so it can be
    // repeated after each release below.
    EXPECT_EQ(DISP_E_ARRAYISLOCKED, SafeArrayDestroy(bytes));

    // Read in place: a change of the lent bytes is what the holders read; the clone has a copy.
    data[0] = 7;
    USHORT tag = 0;
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    EXPECT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_EQ(7, tag);
    EXPECT_EQ(7, BytesOf(array)[0]);
    EXPECT_EQ(record, BytesOf(clone));

    // The byte array, its stream and the reader on it each hold the array locked.
    array.Release();
    EXPECT_EQ(DISP_E_ARRAYISLOCKED, SafeArrayDestroy(bytes));
    stream.Release();
    EXPECT_EQ(DISP_E_ARRAYISLOCKED, SafeArrayDestroy(bytes));
    // Detaching makes the reader give up its stream, the last holder, and the lock count falls to
    // zero. Only then can the variant destroy its array.
    ASSERT_EQ(S_OK, reader->Attach(nullptr));
    EXPECT_EQ(0u, bytes->cLocks);
    EXPECT_EQ(S_OK, lent.Clear());
    EXPECT_EQ(record, BytesOf(clone));
}

TEST(ByteArray, XmlFormIsTheVersionAndBase64Text)
{
    // Nine bytes make three whole groups without padding: 0, 1, 2 give "AAEC", 250 to 252 give
    // "+vv8" and 253 to 255 give "/f7/". This covers both + and /.
    const StreamBytes bytes = {0, 1, 2, 250, 251, 252, 253, 254, 255};
    CComPtr<ICommonByteArray> array = ByteArrayOf(bytes);
    CComPtr<ISPersistXml> persist;
    ASSERT_EQ(S_OK, array->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist)));
    CComPtr<IXMLDOMElement> root = NewRoot();
    ASSERT_EQ(S_OK, persist->SaveXml(root, FALSE, nullptr));
    root = Reparse(root);
    EXPECT_EQ(L"1", AttributeOf(root, L"version"));
    EXPECT_EQ(L"AAEC+vv8/f7/", TextOf(root));

    CComPtr<ICommonByteArray> loaded = NewByteArray();
    CComPtr<ISPersistXml> loader;
    ASSERT_EQ(S_OK, loaded->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&loader)));
    ASSERT_EQ(S_OK, loader->LoadXml(root, nullptr));
    EXPECT_EQ(bytes, BytesOf(loaded));

    // Blanks between the groups are read over.
    CComPtr<IXMLDOMElement> spaced = NewRoot();
    ASSERT_EQ(S_OK, spaced->put_text(CComBSTR(L"AAEC +vv8\r\n/f7/")));
    ASSERT_EQ(S_OK, loader->LoadXml(spaced, nullptr));
    EXPECT_EQ(bytes, BytesOf(loaded));
    // One padding character means that the last group holds two bytes, here A and B.
    ASSERT_EQ(S_OK, spaced->put_text(CComBSTR(L"QUI=")));
    ASSERT_EQ(S_OK, loader->LoadXml(spaced, nullptr));
    EXPECT_EQ((StreamBytes{'A', 'B'}), BytesOf(loaded));
    ASSERT_EQ(S_OK, loader->LoadXml(root, nullptr));
}

// Found by an audit: "QUJDR" (a group cut to one character) loaded as four bytes with S_OK, the
// platform's decoder making up the last one. Text that is not whole groups of four, or whose
// padding is misplaced, fails the load and leaves the bytes held before.
TEST(ByteArray, BrokenBase64FailsTheLoad)
{
    const StreamBytes bytes = {1, 2, 3};
    CComPtr<ICommonByteArray> loaded = ByteArrayOf(bytes);
    CComPtr<ISPersistXml> loader;
    ASSERT_EQ(S_OK, loaded->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&loader)));
    // Some texts have a length that is no multiple of four: "QUJDR" is one group and one
    // character. Others have the right length but misplaced padding, such as "QU=JDRA=", or too
    // much of it: "QUJDR===" leaves a single character, whose six bits do not fill a byte. The
    // last is four characters long but contains one outside the alphabet, so checking the length
    // alone is not enough.
    for (const wchar_t* text : {L"not*base64!", L"QUJDR", L"QUJDRA", L"QUJDREU", L"QUJDRA=A", L"QU=JDRA=", L"QUJD=",
                                L"QUJDR===", L"====", L"QUJ\x00C4"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        CComPtr<IXMLDOMElement> bad = NewRoot();
        ASSERT_EQ(S_OK, bad->put_text(CComBSTR(text)));
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_INVALID_DATA), loader->LoadXml(bad, nullptr));
        EXPECT_NE(L"", ThreadErrorDescription());
        // The old bytes may be replaced only after the whole text has been decoded.
        EXPECT_EQ(bytes, BytesOf(loaded));
    }
}
