// The record reader over streams from the test-stream writer: every value kind at exact fit and
// one byte short, strings, sub-record headers, broken record headers, cut streams, Skip and the
// idle states.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "StreamTestSupport.h"

#include <shlwapi.h>

namespace {

// Drives the record reader over small streams built in memory and checks what it returns, how far
// it moves and how it fails. A record is a 2-byte tag and a 4-byte body length, both low byte
// first, then the body; NextRecord must succeed before the body can be read. A value that does not
// fit is no error: the read answers S_OK, sets its at-end flag and consumes nothing, while a
// broken record or sub-record header fails with the HRESULT below. Most tests therefore follow
// each read with a look at the bytes left. The value reads sit in one table, shared by the
// exact-fit test and the idle-state test.
constexpr HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

// One read of the reader: its HRESULT, its outputs as bytes and its at-end value.
struct ValueRead {
    const char* name;
    // Bytes the value takes in the stream; a body of this size is an exact fit and one less must
    // read as at end.
    ULONG size;
    // Fills the byte vector even when the read is at end, so a test can see what the reader left
    // in its outputs.
    std::function<HRESULT(ITSLVReader*, StreamBytes&, VARIANT_BOOL*)> read;
};

// Wraps a reader method with one output. The size in the stream is taken as sizeof(T), so this
// suits only values stored at the same width as in memory.
template <class T>
ValueRead Single(const char* name, HRESULT (STDMETHODCALLTYPE ITSLVReader::*method)(T*, VARIANT_BOOL*))
{
    return {name, sizeof(T), [method](ITSLVReader* r, StreamBytes& out, VARIANT_BOOL* atEnd) {
                T value;
                // A nonzero fill, so that zeros found after an at-end read must have been written
                // by the reader.
                std::memset(&value, 0x5A, sizeof value);
                const HRESULT hr = (r->*method)(&value, atEnd);
                out.resize(sizeof value);
                std::memcpy(out.data(), &value, sizeof value);
                return hr;
            }};
}

// Wraps the reads that return several LONGs. A count of 4 selects ReadRect; with 2 the name
// decides, "Point" for ReadPoint and any other name for ReadSize. The name is kept as a pointer,
// so it must outlive the returned object, as a literal does.
ValueRead Longs(const char* name, ULONG count)
{
    return {name, 4 * count, [name, count](ITSLVReader* r, StreamBytes& out, VARIANT_BOOL* atEnd) {
                // Room for four values, the largest count that may be passed.
                LONG v[4] = {7, 7, 7, 7};
                HRESULT hr;
                if (count == 4)
                    hr = r->ReadRect(&v[0], &v[1], &v[2], &v[3], atEnd);
                else if (std::strcmp(name, "Point") == 0)
                    hr = r->ReadPoint(&v[0], &v[1], atEnd);
                else
                    hr = r->ReadSize(&v[0], &v[1], atEnd);
                out.resize(4 * count);
                std::memcpy(out.data(), v, 4 * count);
                return hr;
            }};
}

std::vector<ValueRead> AllValueReads()
{
    using R = ITSLVReader;
    // A read added to this table is tested at exact fit, one byte short and in every idle state
    // with no further code.
    return {Single<BYTE>("Byte", &R::ReadByte),           Single<BYTE>("UInt8", &R::ReadUInt8),
            Single<signed char>("Int8", &R::ReadInt8),    Single<SHORT>("Int16", &R::ReadInt16),
            Single<USHORT>("UInt16", &R::ReadUInt16),     Single<USHORT>("Index", &R::ReadIndex),
            Single<LONG>("Int32", &R::ReadInt32),         Single<ULONG>("UInt32", &R::ReadUInt32),
            Single<LONG>("Long", &R::ReadLong),           Single<LONG>("Measure", &R::ReadMeasure),
            Single<LONG>("Enum", &R::ReadEnum),           Single<double>("Double", &R::ReadDouble),
            Single<DATE>("Date", &R::ReadDate),           Single<DATE>("Time", &R::ReadTime),
            Single<DATE>("DateTime", &R::ReadDateTime),   Longs("Point", 2),
            Longs("Size", 2),                             Longs("Rect", 4)};
}

// A stream of one record of tag 7 whose body is the bytes 1, 2, 3, ...
StreamBytes OneRecord(ULONG bodySize)
{
    StreamBytes body;
    // Counting from 1 keeps the bytes different from each other and from zero, so swapped, shifted
    // or cleared values show up.
    for (ULONG i = 0; i < bodySize; ++i)
        body.push_back(static_cast<std::uint8_t>(i + 1));
    TestStreamWriter w;
    w.BeginRecord(7).Raw(body).EndRecord();
    return w.Bytes();
}

// Returns a reader standing at the start of the first body, six bytes into the stream. The flag
// starts as true, so the check also shows that NextRecord cleared it.
CComPtr<ITSLVReader> AtFirstRecord(const StreamBytes& bytes)
{
    CComPtr<ITSLVReader> reader = ReaderOver(bytes);
    USHORT tag = 0;
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    EXPECT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_FALSE(atEnd);
    return reader;
}

ULONG BytesLeft(ITSLVReader* reader)
{
    // A start value that no test expects, so a call that leaves the output alone is noticed.
    ULONG left = 0xDEAD;
    EXPECT_EQ(S_OK, reader->GetBytesLeft(&left));
    return left;
}

// A sink that records the writes it gets, optionally refusing them.
class RecordingSink : public ISequentialStream {
public:
    // The answer is given to every Write; the default accepts them all.
    explicit RecordingSink(HRESULT answer = S_OK) : m_answer(answer) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        *ppv = iid == IID_IUnknown || iid == IID_ISequentialStream ? this : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    // The counts are fixed because the sink lives on the test's stack and must not delete itself.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* written) override
    {
        // ISequentialStream lets a caller pass null here; this sink insists that the reader passes
        // a real pointer.
        EXPECT_NE(nullptr, written);
        // The bytes are copied before the answer is given, so a refused write is recorded too.
        writes.emplace_back(static_cast<const std::uint8_t*>(pv), static_cast<const std::uint8_t*>(pv) + cb);
        return m_answer;
    }
    // One entry per Write call, which lets a test check the number of calls as well as their
    // content.
    std::vector<StreamBytes> writes;

private:
    HRESULT m_answer;
};

// Gives the bytes the sink should receive: two per character, low byte first, with a zero
// character after the text. "As" becomes 41 00 73 00 00 00 in hex. Zeros inside the text are kept.
StreamBytes Utf16WithTerminator(const std::wstring& text)
{
    StreamBytes bytes;
    for (wchar_t c : text + L'\0') {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

}  // namespace

TEST(StreamReader, EveryValueKindAtExactFitAndOneByteShort)
{
    for (const ValueRead& kind : AllValueReads()) {
        SCOPED_TRACE(kind.name);
        const StreamBytes fit = OneRecord(kind.size);
        CComPtr<ITSLVReader> reader = AtFirstRecord(fit);
        StreamBytes out;
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        ASSERT_EQ(S_OK, kind.read(reader, out, &atEnd));
        EXPECT_FALSE(atEnd);
        // The first 6 bytes are the record header, a 2-byte tag and a 4-byte length; the rest is
        // the body.
        EXPECT_EQ(StreamBytes(fit.begin() + 6, fit.end()), out);
        EXPECT_EQ(0u, BytesLeft(reader));

        // For the one-byte kinds this is an empty body.
        reader = AtFirstRecord(OneRecord(kind.size - 1));
        ASSERT_EQ(S_OK, kind.read(reader, out, &atEnd));
        EXPECT_TRUE(atEnd);
        // At end the outputs are zeroed, not left as they were.
        EXPECT_EQ(StreamBytes(kind.size, 0), out);
        EXPECT_EQ(kind.size - 1, BytesLeft(reader));  // nothing consumed
    }
}

TEST(StreamReader, Strings)
{
    struct Case {
        const char* name;
        StreamBytes body;
        bool atEnd;
        // Bytes of the body still unread after ReadString; when the string is at end this is the
        // whole body.
        ULONG leftAfter;
        std::vector<StreamBytes> writes;
    };
    // Builds only the body; the record header is put round it in the loop below.
    auto body = [](auto build) {
        TestStreamWriter w;
        build(w);
        return w.Bytes();
    };
    // A string is a 4-byte count of characters followed by two bytes for each. "Asia" takes 4 + 8
    // = 12 bytes, so a count of 5 is at end with all 12 left, and a count of 2 takes 8 and leaves
    // 4. For the count 0xFFFFFFFF, 4 + 2 * count would wrap to 2 in 32-bit arithmetic and seem to
    // fit. An empty string causes no write at all, not even of a terminator.
    std::vector<Case> cases = {
        {"text", body([](TestStreamWriter& w) { w.String(L"Asia"); }), false, 0, {Utf16WithTerminator(L"Asia")}},
        {"count 0 writes nothing", body([](TestStreamWriter& w) { w.String(L""); }), false, 0, {}},
        {"embedded 0 passes as it stands", body([](TestStreamWriter& w) { w.String(std::wstring(L"a\0b", 3)); }),
         false, 0, {Utf16WithTerminator(std::wstring(L"a\0b", 3))}},
        {"count larger than the text", body([](TestStreamWriter& w) { w.StringWithCount(5, L"Asia"); }), true, 12, {}},
        {"count at the 32-bit limit", body([](TestStreamWriter& w) { w.StringWithCount(0xFFFFFFFF, L"Asia"); }), true,
         12, {}},
        {"count shorter than the text", body([](TestStreamWriter& w) { w.StringWithCount(2, L"Asia"); }), false, 4,
         {Utf16WithTerminator(L"As")}},
        {"fewer than 4 bytes", StreamBytes{1, 0, 0}, true, 3, {}},
    };
    // Texts on either side of the length the reader terminates without memory of its own.
    for (std::size_t length : {255u, 256u, 5000u}) {
        const std::wstring text(length, L'x');
        cases.push_back({"long text", body([&](TestStreamWriter& w) { w.String(text); }), false, 0,
                         {Utf16WithTerminator(text)}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStreamWriter w;
        w.BeginRecord(9).Raw(c.body).EndRecord();
        CComPtr<ITSLVReader> reader = AtFirstRecord(w.Bytes());
        RecordingSink sink;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        ASSERT_EQ(S_OK, reader->ReadString(&sink, &atEnd));
        EXPECT_EQ(c.atEnd, atEnd != VARIANT_FALSE);
        EXPECT_EQ(c.leftAfter, BytesLeft(reader));
        // Equal vectors mean that text and terminator arrived in a single Write.
        EXPECT_EQ(c.writes, sink.writes);
    }
}

TEST(StreamReader, RefusedWriteIsTheReadersAnswerAndTheStringIsConsumed)
{
    TestStreamWriter w;
    // The LONG after the string shows where the reader stands: 4 bytes left means the string was
    // passed over although the sink refused it.
    w.BeginRecord(9).String(L"Asia").Long(3).EndRecord();
    CComPtr<ITSLVReader> reader = AtFirstRecord(w.Bytes());
    RecordingSink full(STG_E_MEDIUMFULL);
    VARIANT_BOOL atEnd = VARIANT_FALSE;
    EXPECT_EQ(STG_E_MEDIUMFULL, reader->ReadString(&full, &atEnd));
    // The reader does not try the write again.
    EXPECT_EQ(1u, full.writes.size());
    EXPECT_EQ(4u, BytesLeft(reader));
}

TEST(StreamReader, SubRecordHeadersOf0To6Bytes)
{
    for (ULONG size = 0; size <= 6; ++size) {
        SCOPED_TRACE(size);
        TestStreamWriter w;
        // Tag 107, then the 4-byte value 0x10, both low byte first.
        w.BeginRecord(50).Raw(StreamBytes{107, 0, 0x10, 0, 0, 0}).EndRecord();
        const StreamBytes full = w.Bytes();
        TestStreamWriter cut;
        // Skips the record header of the full stream and keeps the first "size" bytes of its body,
        // from none to the whole sub-record header.
        cut.BeginRecord(50).Raw(StreamBytes(full.begin() + 6, full.begin() + 6 + size)).EndRecord();
        CComPtr<ITSLVReader> reader = AtFirstRecord(cut.Bytes());
        USHORT tag = 1;
        ULONG value = 1;
        const HRESULT hr = reader->ReadSubRecordTag(&tag, &value);
        // Unlike a value read, a sub-record header that does not fit is a failure. It still
        // consumes nothing, and the error text names the enclosing record, tag 50.
        if (size < 6) {
            EXPECT_EQ(kInvalidData, hr);
            EXPECT_EQ(size, BytesLeft(reader));
            EXPECT_NE(std::wstring::npos, ThreadErrorDescription().find(L"record tag 50"));
        } else {
            EXPECT_EQ(S_OK, hr);
            EXPECT_EQ(107, tag);
            EXPECT_EQ(0x10u, value);  // nobody checks it against the body
            EXPECT_EQ(0u, BytesLeft(reader));
        }
    }
}

TEST(StreamReader, BrokenRecordHeadersFailWithoutMoving)
{
    struct Case {
        const char* name;
        StreamBytes tail;
    };
    TestStreamWriter lying;
    // The header promises 5 bytes and 4 follow.
    lying.RawHeader(401, 5).Raw(StreamBytes{1, 2, 3, 4});
    TestStreamWriter huge;
    // Adding this length to a 32-bit position would wrap round, so the reader has to compare it
    // with what remains.
    huge.RawHeader(401, 0xFFFFFFFF).Raw(StreamBytes{1, 2});
    const std::vector<Case> cases = {
        {"length one past the end", lying.Bytes()},
        {"length at the 32-bit limit", huge.Bytes()},
        {"five header bytes", StreamBytes{0x91, 1, 0, 0, 0}},
        {"one header byte", StreamBytes{0x91}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestStreamWriter w;
        // The good record takes 6 + 4 = 10 bytes, which puts the broken header at offset 10, the
        // number looked for in the error text.
        w.BeginRecord(3).Long(1).EndRecord().Raw(c.tail);
        CComPtr<ITSLVReader> reader = ReaderOver(w.Bytes());
        USHORT tag = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        ASSERT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
        // The second round shows that the failure repeats at the same offset, so the reader did
        // not move past the bad header.
        for (int again = 0; again < 2; ++again) {
            // Clears the thread's error, so the text found below must come from this call.
            SetErrorInfo(0, nullptr);
            EXPECT_EQ(kInvalidData, reader->NextRecord(&tag, &atEnd));
            EXPECT_FALSE(atEnd);
            EXPECT_NE(std::wstring::npos, ThreadErrorDescription().find(L"byte offset 10")) << ThreadErrorDescription();
            // The 4 body bytes of the good record are no longer on offer after the failure.
            EXPECT_EQ(0u, BytesLeft(reader));
        }
    }
}

TEST(StreamReader, NextRecordPassesOverTheUnreadBodyAndReturnsTagZero)
{
    TestStreamWriter w;
    w.BeginRecord(400).Index(2).UInt32(4).Long(5).EndRecord();
    // Tag 0 with an empty body is an ordinary record and must not be taken for the end of the
    // stream.
    w.BeginRecord(0).EndRecord().BeginRecord(401).Long(9).EndRecord();
    CComPtr<ITSLVReader> reader = ReaderOver(w.Bytes());
    std::vector<USHORT> tags;
    for (;;) {
        USHORT tag = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        ASSERT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
        if (atEnd)
            break;
        tags.push_back(tag);
        USHORT first = 0;
        // Takes 2 of the 10 body bytes in record 400, and NextRecord has to pass over the other 8.
        // In the empty record this read sets atEnd, which does no harm because each pass declares
        // its own flag.
        reader->ReadIndex(&first, &atEnd);  // reads less than the body
    }
    EXPECT_EQ((std::vector<USHORT>{400, 0, 401}), tags);
}

TEST(StreamReader, CutAtEveryByteEndsInAtEndOrAFailure)
{
    TestStreamWriter w;
    w.BeginRecord(400).Index(2).UInt32(4).Long(5).EndRecord();
    w.BeginRecord(401).Index(1).String(L"Asia").Long(0).Long(3).EndRecord();
    w.BeginRecord(0).EndRecord();
    for (std::size_t n = 0; n <= w.Bytes().size(); ++n) {
        SCOPED_TRACE(n);
        CComPtr<ITSLVReader> reader = ReaderOver(w.CutAt(n));
        int records = 0;
        HRESULT hr = S_OK;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        // The stream holds three records, so this bound only stops a reader that never reports the
        // end; the checks after the loop then fail.
        while (records <= 3) {
            USHORT tag = 0;
            hr = reader->NextRecord(&tag, &atEnd);
            if (FAILED(hr) || atEnd)
                break;
            ++records;
            ULONG left = BytesLeft(reader);
            EXPECT_LE(left, n);
            // Skipping exactly what is left is allowed and lands on the end of the body.
            EXPECT_EQ(S_OK, reader->Skip(left));
        }
        // The cuts that fall between records: the first takes 6 + 2 + 4 + 4 = 16 bytes, the second
        // 6 + 2 + 12 + 4 + 4 = 28, ending at 44, and the empty third ends at 50. An empty stream
        // is at end at once. Any other cut splits a header or a body and must fail.
        const bool whole = n == 0 || n == 16 || n == 44 || n == 50;
        EXPECT_EQ(whole ? S_OK : kInvalidData, hr);
        EXPECT_EQ(whole, atEnd != VARIANT_FALSE);
    }
}

TEST(StreamReader, SkipPastTheEndMovesNothing)
{
    CComPtr<ITSLVReader> reader = AtFirstRecord(OneRecord(4));
    EXPECT_EQ(E_INVALIDARG, reader->Skip(5));
    EXPECT_EQ(4u, BytesLeft(reader));
    EXPECT_EQ(S_OK, reader->Skip(3));
    EXPECT_EQ(1u, BytesLeft(reader));
    // The reader is at offset 9 here. In 32 bits, 9 + 0xFFFFFFFF wraps to 8, so a check on the sum
    // would let this through and step back a byte.
    EXPECT_EQ(E_INVALIDARG, reader->Skip(0xFFFFFFFF));
    EXPECT_EQ(1u, BytesLeft(reader));
}

TEST(StreamReader, RawBytes)
{
    CComPtr<ITSLVReader> reader = AtFirstRecord(OneRecord(3));
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    // A null buffer is accepted for zero bytes, and inside a record such a read is not at end.
    EXPECT_EQ(S_OK, reader->ReadBytes(nullptr, 0, &atEnd));
    EXPECT_FALSE(atEnd);
    BYTE buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(S_OK, reader->ReadBytes(buffer, 4, &atEnd));
    EXPECT_TRUE(atEnd);
    // A request for 4 of 3 bytes takes none of them, so the exact read below still gets all three.
    EXPECT_EQ(3u, BytesLeft(reader));
    EXPECT_EQ(S_OK, reader->ReadBytes(buffer, 3, &atEnd));
    EXPECT_FALSE(atEnd);
    EXPECT_EQ((StreamBytes{1, 2, 3}), StreamBytes(buffer, buffer + 3));
}

TEST(StreamReader, IdleStatesHaveNoBytesAndEveryReadIsAtEnd)
{
    TestStreamWriter broken;
    // The last header promises 100 bytes and none follow, so the second NextRecord fails.
    broken.BeginRecord(3).Long(1).EndRecord().RawHeader(5, 100);
    struct Case {
        const char* name;
        // Builds the reader only when its case runs, so checks made while preparing it are
        // reported under that case's name.
        std::function<CComPtr<ITSLVReader>()> make;
    };
    // Five ways to have no current record. Attaching null is a valid way to detach, and attaching
    // a stream is not enough to read from it before NextRecord.
    const std::vector<Case> cases = {
        {"never attached", [] { return NewReader(); }},
        {"detached", [] {
             CComPtr<ITSLVReader> r = AtFirstRecord(OneRecord(8));
             EXPECT_EQ(S_OK, r->Attach(nullptr));
             return r;
         }},
        {"before the first record", [] { return ReaderOver(OneRecord(8)); }},
        {"after the end", [] {
             CComPtr<ITSLVReader> r = AtFirstRecord(OneRecord(8));
             USHORT tag;
             VARIANT_BOOL atEnd = VARIANT_FALSE;
             EXPECT_EQ(S_OK, r->NextRecord(&tag, &atEnd));
             EXPECT_TRUE(atEnd);
             return r;
         }},
        {"after a failed NextRecord", [&broken] {
             CComPtr<ITSLVReader> r = AtFirstRecord(broken.Bytes());
             USHORT tag;
             VARIANT_BOOL atEnd;
             EXPECT_EQ(kInvalidData, r->NextRecord(&tag, &atEnd));
             return r;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComPtr<ITSLVReader> reader = c.make();
        EXPECT_EQ(0u, BytesLeft(reader));
        for (const ValueRead& kind : AllValueReads()) {
            StreamBytes out;
            VARIANT_BOOL atEnd = VARIANT_FALSE;
            EXPECT_EQ(S_OK, kind.read(reader, out, &atEnd)) << kind.name;
            EXPECT_TRUE(atEnd) << kind.name;
        }
        RecordingSink sink;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        EXPECT_EQ(S_OK, reader->ReadString(&sink, &atEnd));
        EXPECT_TRUE(atEnd);
        // Zero bytes also count as at end here, while the same call inside a record does not.
        EXPECT_EQ(S_OK, reader->ReadBytes(nullptr, 0, &atEnd));
        EXPECT_TRUE(atEnd);
        USHORT tag;
        ULONG value;
        // With no record there is no room for a sub-record header either, so this fails where the
        // value reads only report at end.
        EXPECT_EQ(kInvalidData, reader->ReadSubRecordTag(&tag, &value));
        EXPECT_EQ(E_INVALIDARG, reader->Skip(1));
    }
}

TEST(StreamReader, AttachReadsTheStreamFromItsStart)
{
    CComPtr<IStream> stream;
    // TRUE makes the stream free its memory on its last release, so after the release below the
    // reader can only use bytes it took over in Attach.
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    const StreamBytes bytes = OneRecord(2);
    ULONG written = 0;
    // Writing leaves the stream position behind the last byte; without going back to the start,
    // Attach would find nothing.
    ASSERT_EQ(S_OK, stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written));  // now at its end
    CComPtr<ITSLVReader> reader = NewReader();
    ASSERT_EQ(S_OK, reader->Attach(stream));
    stream.Release();  // the reader keeps no reference and needs none
    USHORT tag = 0;
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    ASSERT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_EQ(7, tag);
    EXPECT_EQ(2u, BytesLeft(reader));
}

// A byte array's stream is read in place: from its start wherever the stream stands, and as the
// bytes were at Attach, though the array then takes other bytes and the array and stream go.
TEST(StreamReader, ReadsAByteArrayAsItWasAtAttach)
{
    CComPtr<ICommonByteArray> array = ByteArrayOf(OneRecord(2));
    CComPtr<IStream> stream;
    ASSERT_EQ(S_OK, array->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream)));
    LARGE_INTEGER end{};
    // An offset of zero from the end, so a read from the current position would give no bytes.
    ASSERT_EQ(S_OK, stream->Seek(end, STREAM_SEEK_END, nullptr));
    CComPtr<ITSLVReader> reader = NewReader();
    ASSERT_EQ(S_OK, reader->Attach(stream));
    CComVariant other = TestStreamWriter::ByteArrayVariant(OneRecord(9));
    ASSERT_EQ(S_OK, array->LoadFromSafeArray(other.parray, VARIANT_FALSE));
    stream.Release();
    array.Release();
    USHORT tag = 0;
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    ASSERT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_EQ(7, tag);
    BYTE body[2] = {};
    EXPECT_EQ(S_OK, reader->ReadBytes(body, 2, &atEnd));
    EXPECT_FALSE(atEnd);
    EXPECT_EQ((StreamBytes{1, 2}), StreamBytes(body, body + 2));
    // Header and body, 6 + 2 bytes, were the whole stream at Attach, so no second record follows.
    EXPECT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_TRUE(atEnd);
}

TEST(StreamReader, ReadsAStreamTheWriterPutInAFile)
{
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    ASSERT_NE(0u, GetTempPathW(MAX_PATH, folder));
    // With 0 as the number, Windows picks a unique name and creates the file, so the test has to
    // delete it.
    ASSERT_NE(0u, GetTempFileNameW(folder, L"tsl", 0, path));
    TestStreamWriter w;
    w.BeginRecord(401).Index(1).String(L"Asia").EndRecord();
    ASSERT_TRUE(w.WriteFile(path));
    CComPtr<IStream> stream;
    // Opens the existing file for reading; the FALSE means that a missing file is not created.
    ASSERT_EQ(S_OK, SHCreateStreamOnFileEx(path, STGM_READ, 0, FALSE, nullptr, &stream));
    CComPtr<ITSLVReader> reader = NewReader();
    ASSERT_EQ(S_OK, reader->Attach(stream));
    // Released before the delete, because an open handle can keep Windows from removing the file.
    // The records are then read from what Attach took in.
    stream.Release();
    DeleteFileW(path);
    USHORT tag = 0, level = 0;
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    ASSERT_EQ(S_OK, reader->NextRecord(&tag, &atEnd));
    EXPECT_EQ(401, tag);
    EXPECT_EQ(S_OK, reader->ReadIndex(&level, &atEnd));
    EXPECT_EQ(1, level);
    // After the 2-byte index the string is left unread: a 4-byte count and 8 bytes of text.
    EXPECT_EQ(12u, BytesLeft(reader));
}
